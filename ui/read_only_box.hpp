#pragma once
// A single-line box the player cannot type in but can put the caret in: unlike
// a plain read-only line edit, it draws the caret while it has the focus.

#include <QLineEdit>

class ReadOnlyBox final : public QLineEdit {
    Q_OBJECT

  public:
    explicit ReadOnlyBox(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
