/*
 * Assembles the About window from the shared dialog parts: banner, panel with blurb, addresses,
 * title and picture, then an OK button that closes it.
 */
#include "about_dialog.hpp"

#include "dialog_parts.hpp"
#include "look.hpp"

#include "game/texts.hpp"

#include <QLabel>
#include <QPushButton>

namespace text = game::text;

AboutDialog::AboutDialog() {
    setObjectName(QStringLiteral("frmAbout"));
    dialog::setUp(*this, {260, 172}, text::aboutTitle);
    dialog::addBanner(this, 265);

    QWidget* panel = dialog::addPanel(this, {265, 157});
    QLabel* blurb =
        look::addLabel(panel, "Label2_2", {4, 88, 253, 57}, text::blurb,
                       Qt::AlignLeft | Qt::AlignTop, look::Fill::Opaque, look::labelGrey);
    blurb->setWordWrap(true);
    dialog::addAddresses(panel);
    dialog::addTitle(panel, 193, text::authorLine);
    dialog::addPicture(panel);

    // Made after the panel, so it lies on top where the two overlap.
    QPushButton* ok = dialog::addOk(this, "Command1", {173, 144});
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    // With the focus here from the start, Enter closes the dialog at once.
    ok->setFocus(Qt::OtherFocusReason);
}
