/*
 * Shows the out-of-moves text just below its anchor until five seconds pass or dismiss is called.
 */
#include "move_limit_note.hpp"

#include "look.hpp"

#include "game/texts.hpp"

namespace {

constexpr int shownMs = 5000;

} // namespace

// The tooltip flag makes it a top-level window that the anchor's edges do not clip, though the
// anchor still owns it.
MoveLimitNote::MoveLimitNote(QWidget* anchor)
    : QLabel(look::qs(game::text::outOfMoves), anchor, Qt::ToolTip), anchor_(anchor) {
    setObjectName(QStringLiteral("moveLimitNote"));
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(2);
    timeUp_.setSingleShot(true);
    timeUp_.setInterval(shownMs);
    connect(&timeUp_, &QTimer::timeout, this, &QWidget::hide);
}

void MoveLimitNote::showBesideAnchor() {
    adjustSize();
    move(anchor_->mapToGlobal(QPoint(0, anchor_->height())));
    show();
    raise();
    // Starting a running timer restarts it, so a repeated call gets the full time again.
    timeUp_.start();
}

void MoveLimitNote::dismiss() {
    timeUp_.stop();
    hide();
}
