/*
 * Builds the About window from the shared dialog parts, placed by one table of places. The panel
 * has to exist before the blurb, addresses, title and picture, which are its children.
 */
#include "about_dialog.hpp"

#include "dialog_parts.hpp"
#include "window/main/look.hpp"

#include "game/text.hpp"

#include <QLabel>
#include <QPushButton>

namespace text = game::text;

AboutDialog::AboutDialog() {
    const dialog::Places places = layout::aboutDialog;
    setObjectName(QStringLiteral("frmAbout"));
    dialog::setUp(*this, look::qSize(layout::aboutClient), text::aboutTitle);
    dialog::addBanner(this, places);

    QWidget* panel = dialog::addPanel(this, places);
    QLabel* blurb =
        dialog::addLabel(panel, places, layout::DialogPart::Body, text::blurb,
                         Qt::AlignLeft | Qt::AlignTop, look::Fill::Opaque, look::labelGrey);
    blurb->setWordWrap(true);
    dialog::addAddresses(panel, places);
    dialog::addTitle(panel, places, text::authorLine);
    dialog::addPicture(panel, places);

    QPushButton* ok = dialog::addOk(this, places, layout::DialogPart::Ok);
    // Closing also deletes the dialog, through the attribute setUp() gives it, so it must be
    // created with new.
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    ok->setFocus(Qt::OtherFocusReason);
}
