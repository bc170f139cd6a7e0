/*
 * Paints a one-pixel caret over the finished line edit while it has the focus and no selection.
 */
#include "read_only_box.hpp"

#include <QPainter>

ReadOnlyBox::ReadOnlyBox(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    // Repaints the whole box, or the caret drawn at the old position could remain.
    connect(this, &QLineEdit::cursorPositionChanged, this, qOverload<>(&QWidget::update));
    connect(this, &QLineEdit::selectionChanged, this, qOverload<>(&QWidget::update));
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
