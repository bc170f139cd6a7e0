#pragma once
// What the About and Help dialogs share: the banner, the grey panel with the
// picture, the title and the two addresses, and the OK button.

#include "layout/window_layout.hpp"
#include "window/main/look.hpp"

#include <QRect>

#include <span>
#include <string_view>

class QLabel;
class QPushButton;
class QWidget;

namespace dialog {

// A dialog's table of places (layout/window_layout.hpp): each part finds its own name there.
using Places = std::span<const layout::Place>;

void setUp(QWidget& dialog, QSize size, std::string_view caption);
QLabel* addBanner(QWidget* dialog, Places places);
// A plain filled widget, not a frame: screen readers take a frame for a
// window of its own and will not read the help text inside it.
QWidget* addPanel(QWidget* dialog, Places places);
void addPicture(QWidget* panel, Places places);
void addAddresses(QWidget* panel, Places places);
QLabel* addTitle(QWidget* panel, Places places, std::string_view title);
QPushButton* addOk(QWidget* dialog, Places places, layout::DialogPart part);
// A label of its part's name at its part's place.
QLabel* addLabel(QWidget* parent, Places places, layout::DialogPart part, std::string_view text,
                 Qt::Alignment alignment, look::Fill fill, const QColor& background);

} // namespace dialog
