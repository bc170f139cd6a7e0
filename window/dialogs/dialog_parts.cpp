#include "dialog_parts.hpp"

#include "window/accessibility/accessible_roles.hpp"
#include "window/main/look.hpp"
#include "window/main/sharp_scaling.hpp"

#include "game/text.hpp"

#include <QLabel>
#include <QPushButton>

namespace text = game::text;

namespace dialog {

void setUp(QWidget& dialog, QSize size, std::string_view caption) {
    look::makeFixedWindow(dialog, size, caption);
    look::fillBackground(dialog, look::labelGrey);
    dialog.setAttribute(Qt::WA_DeleteOnClose);
    // Read out as a dialog when it opens, yet no QDialog, which Escape would close.
    a11y::exposeAs(dialog, QAccessible::Dialog);
}

QLabel* addBanner(QWidget* dialog, Places places) {
    auto* banner =
        look::addLabel(dialog, "Label1_1", look::placeIn(places, "Label1_1"), text::banner,
                       Qt::AlignHCenter | Qt::AlignTop, look::Fill::Opaque);
    banner->setFont(look::boldFont());
    return banner;
}

QWidget* addPanel(QWidget* dialog, Places places) {
    auto* panel = new QWidget(dialog);
    panel->setObjectName(QStringLiteral("Frame1"));
    panel->setGeometry(look::placeIn(places, "Frame1"));
    look::fillBackground(*panel, look::panelGrey);
    return panel;
}

void addPicture(QWidget* panel, Places places) {
    auto* picture = new SharpPicture(panel);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(look::placeIn(places, "Image1"));
    picture->setPixmap(QPixmap(QStringLiteral(":/picture.bmp")));
}

void addAddresses(QWidget* panel, Places places) {
    look::addLabel(panel, "Label2_0", look::placeIn(places, "Label2_0"), text::webAddress,
                   Qt::AlignLeft | Qt::AlignTop, look::Fill::Transparent);
    look::addLabel(panel, "Label2_1", look::placeIn(places, "Label2_1"), text::mailAddress,
                   Qt::AlignLeft | Qt::AlignTop, look::Fill::Transparent);
}

QLabel* addTitle(QWidget* panel, Places places, std::string_view title) {
    auto* label =
        look::addLabel(panel, "Label1_0", look::placeIn(places, "Label1_0"), title,
                       Qt::AlignHCenter | Qt::AlignTop, look::Fill::Opaque, look::labelGrey);
    label->setFont(look::boldFont());
    label->setWordWrap(true);
    return label;
}

QPushButton* addOk(QWidget* dialog, Places places, const char* name) {
    auto* ok = new QPushButton(look::qs(text::ok), dialog);
    ok->setObjectName(QString::fromLatin1(name));
    ok->setGeometry(look::placeIn(places, name));
    ok->setAutoDefault(true); // Enter presses it while it has the focus
    return ok;
}

} // namespace dialog
