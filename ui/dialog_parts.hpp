#pragma once
// What the About and Help dialogs share: the banner, the grey panel with the
// picture, the title and the two addresses, and the OK button.

#include <QRect>

#include <string_view>

class QLabel;
class QPushButton;
class QWidget;

namespace dialog {

void setUp(QWidget& dialog, QSize size, std::string_view caption);
QLabel* addBanner(QWidget* dialog, int width);
// A plain filled widget, not a frame: screen readers take a frame for a
// window of its own and will not read the help text inside it.
QWidget* addPanel(QWidget* dialog, QSize size);
void addPicture(QWidget* panel);
void addAddresses(QWidget* panel);
QLabel* addTitle(QWidget* panel, int width, std::string_view title);
QPushButton* addOk(QWidget* dialog, const char* name, QPoint topLeft);

} // namespace dialog
