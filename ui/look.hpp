#pragma once
// The look every window of the game shares: style, fonts, colours, icon.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRect>
#include <QString>

#include <string_view>

class QApplication;
class QLabel;
class QWidget;

namespace look {

inline const QColor panelGrey{224, 224, 224};
inline const QColor labelGrey{209, 209, 209};
inline const QColor captionRed{64, 0, 0};
inline const QColor boxWhite{255, 255, 255};
inline const QColor boxBlack{0, 0, 0};

// Fusion with a narrow Cyrillic font: the captions of the 17 px buttons and the
// longest values of the 121 px boxes must stay whole.
void applyTo(QApplication& app);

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
QLabel* addLabel(QWidget* parent, const char* name, QRect rect, std::string_view text,
                 Qt::Alignment alignment, Fill fill, const QColor& background = panelGrey);

} // namespace look
