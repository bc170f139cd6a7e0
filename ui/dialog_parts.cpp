/*
 * Builds the pieces the dialogs are put together from, at fixed pixel positions. setUp prepares
 * the window itself; the other functions each create children of the widget passed in, which owns
 * them. Positions inside the panel count from the panel's corner, 24 pixels below the window's
 * top.
 */
#include "dialog_parts.hpp"

#include "accessible_roles.hpp"
#include "look.hpp"
#include "sharp_scaling.hpp"

#include "game/texts.hpp"

#include <QLabel>
#include <QPushButton>

namespace text = game::text;

namespace dialog {

void setUp(QWidget& dialog, QSize size, std::string_view caption) {
    look::makeFixedWindow(dialog, size, caption);
    look::fillBackground(dialog, look::labelGrey);
    // Closing frees the window, so it has to be created with new, and a pointer kept to it must be
    // able to notice that it is gone.
    dialog.setAttribute(Qt::WA_DeleteOnClose);
    // Read out as a dialog when it opens, yet no QDialog, which Escape would close.
    a11y::exposeAs(dialog, QAccessible::Dialog);
}

QLabel* addBanner(QWidget* dialog, int width) {
    auto* banner = look::addLabel(dialog, "Label1_1", {0, 0, width, 17}, text::banner,
                                  Qt::AlignHCenter | Qt::AlignTop, look::Fill::Opaque);
    banner->setFont(look::boldFont());
    return banner;
}

// Siblings made later lie on top, so whether a button is created before or after the panel decides
// if it is hidden behind it.
QWidget* addPanel(QWidget* dialog, QSize size) {
    auto* panel = new QWidget(dialog);
    panel->setObjectName(QStringLiteral("Frame1"));
    panel->setGeometry(QRect(QPoint(0, 24), size));
    look::fillBackground(*panel, look::panelGrey);
    return panel;
}

void addPicture(QWidget* panel) {
    auto* picture = new SharpPicture(panel);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(4, 4, 53, 77);
    picture->setPixmap(QPixmap(QStringLiteral(":/picture.bmp")));
}

void addAddresses(QWidget* panel) {
    look::addLabel(panel, "Label2_0", {60, 48, 177, 17}, text::webAddress,
                   Qt::AlignLeft | Qt::AlignTop, look::Fill::Transparent);
    look::addLabel(panel, "Label2_1", {60, 64, 177, 17}, text::mailAddress,
                   Qt::AlignLeft | Qt::AlignTop, look::Fill::Transparent);
}

// Starts at x 64 to clear the picture, which ends at 4 + 53 = 57.
QLabel* addTitle(QWidget* panel, int width, std::string_view title) {
    auto* label =
        look::addLabel(panel, "Label1_0", {64, 4, width, 33}, title,
                       Qt::AlignHCenter | Qt::AlignTop, look::Fill::Opaque, look::labelGrey);
    label->setFont(look::boldFont());
    label->setWordWrap(true);
    return label;
}

// The click is left unconnected; a caller that wants the button to close the dialog connects it.
QPushButton* addOk(QWidget* dialog, const char* name, QPoint topLeft) {
    auto* ok = new QPushButton(look::qs(text::ok), dialog);
    ok->setObjectName(QString::fromLatin1(name));
    ok->setGeometry(QRect(topLeft, QSize(81, 21)));
    ok->setAutoDefault(true); // Enter presses it while it has the focus
    return ok;
}

} // namespace dialog
