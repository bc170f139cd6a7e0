#pragma once
// The look every window of the game shares: style, fonts, colours, icon.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRect>
#include <QString>
#include <QStringList>

#include "layout/window_layout.hpp"

#include <span>
#include <string_view>

class QApplication;
class QLabel;
class QWidget;

namespace look {

inline QColor qColor(layout::Rgb c) {
    return {c.red, c.green, c.blue};
}
inline const QColor panelGrey = qColor(layout::panelGrey);
inline const QColor labelGrey = qColor(layout::labelGrey);
inline const QColor captionRed = qColor(layout::captionRed);
inline const QColor boxWhite = qColor(layout::boxWhite);
inline const QColor boxBlack = qColor(layout::boxBlack);

inline QSize qSize(layout::Size s) {
    return {s.width, s.height};
}
inline QRect qRect(layout::Rect r) {
    return {r.left, r.top, r.width, r.height};
}
// Where a dialog's table of places puts that part.
inline QRect placeIn(std::span<const layout::Place> places, layout::DialogPart part) {
    return qRect(layout::placeOf(places, part).rect);
}

// Fusion with a narrow Cyrillic font: the captions of the 17 px buttons and the
// longest values of the 121 px boxes must stay whole. The program's icon is every
// window's once the first window has been painted.
void applyTo(QApplication& app);

// The families the game's text asks for, the narrow one first; the text takes the first
// of them that is installed.
QStringList textFamilies();

// The bold face of the dialogs' banner and title.
QFont boldFont();

QIcon programIcon();

inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Fixed size, caption, close box and system menu; no minimise or maximise box.
void makeFixedWindow(QWidget& window, QSize size, std::string_view caption);

void fillBackground(QWidget& widget, const QColor& colour);

enum class Fill { Transparent, Opaque };
QLabel* addLabel(QWidget* parent, std::string_view name, QRect rect, std::string_view text,
                 Qt::Alignment alignment, Fill fill, const QColor& background = panelGrey);

} // namespace look
