#include "move_limit_note.hpp"

#include "look.hpp"

#include <QScreen>

#include <algorithm>

#include "game/text.hpp"

namespace {

constexpr int shownMs = 5000;

} // namespace

MoveLimitNote::MoveLimitNote(QWidget* anchor)
    : QLabel(look::qs(game::text::outOfMoves), anchor, Qt::ToolTip), anchor_(anchor),
      timeUp_(this) {
    setObjectName(QStringLiteral("moveLimitNote"));
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(2);
    timeUp_.setObjectName(QStringLiteral("noteTimeUp")); // a child, so that a test can find it
    timeUp_.setSingleShot(true);
    timeUp_.setInterval(shownMs);
    connect(&timeUp_, &QTimer::timeout, this, &QWidget::hide);
}

void MoveLimitNote::showBesideAnchor() {
    adjustSize();
    create(); // the size of its frame is known once the note is a window
    move(placeOnScreen());
    show();
    raise();
    timeUp_.start();
}

// Under the anchor, moved left or above it as far as the screen's edges need.
QPoint MoveLimitNote::placeOnScreen() const {
    const QRect screen = anchor_->screen()->availableGeometry();
    const QSize size = frameGeometry().size(); // a frame, if the system gives the note one
    const QPoint below = anchor_->mapToGlobal(QPoint(0, anchor_->height()));
    const int x = std::max(screen.left(), std::min(below.x(), screen.right() + 1 - size.width()));
    int y = below.y();
    if (y + size.height() > screen.bottom() + 1)
        y = anchor_->mapToGlobal(QPoint(0, 0)).y() - size.height();
    return QPoint(x, std::max(screen.top(), y));
}

void MoveLimitNote::dismiss() {
    timeUp_.stop();
    hide();
}
