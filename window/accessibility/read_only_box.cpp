#include "read_only_box.hpp"

#include <QFocusEvent>
#include <QPainter>

ReadOnlyBox::ReadOnlyBox(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    connect(this, &QLineEdit::cursorPositionChanged, this, qOverload<>(&QWidget::update));
    connect(this, &QLineEdit::selectionChanged, this, qOverload<>(&QWidget::update));
}

// A line edit selects its whole text when Tab or a shortcut brings the focus,
// ready to be typed over. Nobody types here, and a screen reader would read
// the selecting as well as the text. The base class sees any other reason.
void ReadOnlyBox::focusInEvent(QFocusEvent* event) {
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: {
        QFocusEvent quiet(QEvent::FocusIn, Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&quiet);
        break;
    }
    default:
        QLineEdit::focusInEvent(event);
    }
}

void ReadOnlyBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!hasFocus() || hasSelectedText())
        return;
    const QRect caret = cursorRect();
    QPainter painter(this);
    painter.fillRect(QRect(caret.center().x(), caret.top(), 1, caret.height()),
                     palette().color(QPalette::Text));
}
