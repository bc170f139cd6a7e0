#include "focus_keeper.hpp"

#include <QFocusEvent>
#include <QPushButton>

FocusKeeper::FocusKeeper(QWidget& window) : QObject(&window) {
    for (QWidget* child : window.findChildren<QWidget*>())
        if (child->focusPolicy() != Qt::NoFocus)
            child->installEventFilter(this);
}

// Given back as a closed popup gives it back: the control takes the focus as
// one that never lost it, and the story does not take it for the player coming
// to read, which would put the caret, and the reader, at its end.
void FocusKeeper::undoClickOn(QPushButton* clicked) {
    if (clicked == focusedByClick_ && focusBeforeClick_ != nullptr)
        focusBeforeClick_->setFocus(Qt::PopupFocusReason);
}

void FocusKeeper::forgetClick() {
    focusedByClick_ = nullptr;
}

bool FocusKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        focusLeft_ = qobject_cast<QWidget*>(watched);
    } else if (event->type() == QEvent::FocusIn) {
        const bool byMouse = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        focusedByClick_ = byMouse ? qobject_cast<QPushButton*>(watched) : nullptr;
        // Qt sends FocusOut to the old widget before FocusIn to the new one, so focusLeft_ already
        // names where the click took the focus from.
        focusBeforeClick_ = byMouse ? focusLeft_ : nullptr;
    } else if (event->type() == QEvent::KeyPress) {
        focusedByClick_ = nullptr; // a key pressed the button, not the click that focused it
    }
    return QObject::eventFilter(watched, event);
}
