#pragma once
// A single-line box the player cannot type in but can put the caret in: unlike
// a plain read-only line edit, it draws the caret while it has the focus, and
// it selects nothing when the Tab key brings the focus in.

#include <QLineEdit>

class ReadOnlyBox final : public QLineEdit {
    Q_OBJECT

  public:
    explicit ReadOnlyBox(QWidget* parent);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
