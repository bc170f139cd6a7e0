/*
 * Builds the pieces the dialogs share. A dialog calls setUp() on itself first, then adds parts;
 * each part looks up its object name and rectangle in the table the caller passes, so the same
 * functions serve dialogs with different layouts. Qt's parent ownership frees the widgets along
 * with the dialog.
 */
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

using layout::DialogPart;

// Names the widget after its part and puts it at the part's place.
void place(QWidget* widget, Places places, DialogPart part) {
    // The rectangle counts from the parent's corner, so a part inside the panel needs coordinates
    // relative to the panel, not to the dialog.
    const layout::Place& at = layout::placeOf(places, part);
    widget->setObjectName(look::qs(at.name));
    widget->setGeometry(look::qRect(at.rect));
}

QLabel* addLabel(QWidget* parent, Places places, DialogPart part, std::string_view text,
                 Qt::Alignment alignment, look::Fill fill, const QColor& background) {
    const layout::Place& at = layout::placeOf(places, part);
    return look::addLabel(parent, at.name, look::qRect(at.rect), text, alignment, fill, background);
}

QLabel* addBanner(QWidget* dialog, Places places) {
    auto* banner = addLabel(dialog, places, DialogPart::Banner, text::banner,
                            Qt::AlignHCenter | Qt::AlignTop, look::Fill::Opaque, look::panelGrey);
    banner->setFont(look::boldFont());
    return banner;
}

// A sibling created later lies on top, so the panel covers whatever the dialog added earlier where
// the two overlap; HelpDialog hides a button this way.
QWidget* addPanel(QWidget* dialog, Places places) {
    auto* panel = new QWidget(dialog);
    place(panel, places, DialogPart::Panel);
    look::fillBackground(*panel, look::panelGrey);
    return panel;
}

// The picture comes from the program's built-in resources, so no file has to be found at run time.
void addPicture(QWidget* panel, Places places) {
    auto* picture = new SharpPicture(panel);
    place(picture, places, DialogPart::Picture);
    picture->setPixmap(QPixmap(QStringLiteral(":/picture.bmp")));
}

void addAddresses(QWidget* panel, Places places) {
    addLabel(panel, places, DialogPart::WebAddress, text::webAddress, Qt::AlignLeft | Qt::AlignTop,
             look::Fill::Transparent, look::panelGrey);
    addLabel(panel, places, DialogPart::MailAddress, text::mailAddress,
             Qt::AlignLeft | Qt::AlignTop, look::Fill::Transparent, look::panelGrey);
}

// The wording is the caller's: a long title wraps within its rectangle instead of running on in
// one line.
QLabel* addTitle(QWidget* panel, Places places, std::string_view title) {
    auto* label = addLabel(panel, places, DialogPart::Title, title, Qt::AlignHCenter | Qt::AlignTop,
                           look::Fill::Opaque, look::labelGrey);
    label->setFont(look::boldFont());
    label->setWordWrap(true);
    return label;
}

// The part is a parameter because a dialog may hold two such buttons, as HelpDialog does with
// HiddenOk and Ok. No click is connected here: the caller decides what a press does.
QPushButton* addOk(QWidget* dialog, Places places, DialogPart part) {
    auto* ok = new QPushButton(look::qs(text::ok), dialog);
    place(ok, places, part);
    ok->setAutoDefault(true); // Enter presses it while it has the focus
    return ok;
}

} // namespace dialog
