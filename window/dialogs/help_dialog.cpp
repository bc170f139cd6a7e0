#include "help_dialog.hpp"

#include "dialog_parts.hpp"
#include "window/main/look.hpp"

#include "game/text.hpp"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace text = game::text;

namespace {

QString helpLines() {
    return look::qs(text::helpText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QPlainTextEdit* addHelpText(QWidget* panel) {
    auto* box = new QPlainTextEdit(panel);
    const layout::Place& at = layout::placeOf(layout::helpDialog, layout::DialogPart::HelpText);
    box->setObjectName(look::qs(at.name));
    box->setAccessibleName(look::qs(text::helpHeading));
    box->setGeometry(look::qRect(at.rect));
    box->setFrameShape(QFrame::NoFrame);
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setWordWrapMode(QTextOption::WordWrap);
    box->setTabChangesFocus(true);
    box->document()->setDocumentMargin(1); // thirteen lines have to fit its height
    QFont font = box->font();
    font.setLetterSpacing(QFont::PercentageSpacing, 98); // the longest line has to fit its width
    box->setFont(font);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, look::labelGrey);
    box->setPalette(palette);
    box->setPlainText(helpLines());
    return box;
}

} // namespace

HelpDialog::HelpDialog() {
    const dialog::Places places = layout::helpDialog;
    setObjectName(QStringLiteral("frmHelp"));
    dialog::setUp(*this, look::qSize(layout::helpClient), text::helpTitle);
    dialog::addBanner(this, places);

    // Behind the panel and first in the focus order, so that Enter and Space
    // land on a button nobody can see and do nothing. By ear it must not be
    // a second «OK», nor repeat the help each time Tab comes round to it: its
    // name sends the player on to the help text, which Tab and the arrows read.
    QPushButton* hidden = dialog::addOk(this, places, layout::DialogPart::HiddenOk);
    hidden->setAccessibleName(look::qs(text::saidHiddenButton));

    QWidget* panel = dialog::addPanel(this, places);
    dialog::addAddresses(panel, places);
    dialog::addPicture(panel, places);
    dialog::addTitle(panel, places, text::helpHeading);
    dialog::addLabel(panel, places, layout::DialogPart::Body, {}, Qt::AlignLeft | Qt::AlignTop,
                     look::Fill::Opaque, look::labelGrey);
    QPlainTextEdit* helpText = addHelpText(panel);

    QPushButton* ok = dialog::addOk(this, places, layout::DialogPart::Ok);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    setTabOrder(hidden, helpText);
    setTabOrder(helpText, ok);
    hidden->setFocus(Qt::OtherFocusReason);
}
