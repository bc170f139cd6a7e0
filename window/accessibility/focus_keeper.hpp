#pragma once
// Remembers where the keyboard focus stood before a mouse click moved it onto a
// button, so that a press that must change nothing can put the focus back.

#include <QObject>
#include <QPointer>

class QPushButton;
class QWidget;

class FocusKeeper final : public QObject {
    Q_OBJECT

  public:
    // Watches every control of the window that can take the focus.
    explicit FocusKeeper(QWidget& window);

    // Gives the focus back to where it was, if a click on `clicked` moved it,
    // as if it had never gone.
    void undoClickOn(QPushButton* clicked);

    // The press is over: its click no longer counts.
    void forgetClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> focusLeft_;
    QPointer<QWidget> focusBeforeClick_;
    QPointer<QPushButton> focusedByClick_;
};
