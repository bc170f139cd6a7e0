#include "help_dialog.hpp"

#include "dialog_parts.hpp"
#include "look.hpp"

#include "game/texts.hpp"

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
    box->setObjectName(QStringLiteral("Text1"));
    box->setAccessibleName(look::qs(text::helpHeading));
    box->setGeometry(8, 88, 385, 185);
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
    setObjectName(QStringLiteral("frmHelp"));
    dialog::setUp(*this, {397, 300}, text::helpTitle);
    dialog::addBanner(this, 401);

    // Behind the panel and first in the focus order, so that Enter and Space
    // land on a button nobody can see and do nothing. By ear it must not be
    // a second «OK», nor repeat the help each time Tab comes round to it: its
    // name sends the player on to the help text, which Tab and the arrows read.
    QPushButton* hidden = dialog::addOk(this, "Command1", {173, 144});
    hidden->setAccessibleName(look::qs(text::saidHiddenButton));

    QWidget* panel = dialog::addPanel(this, {401, 397});
    dialog::addAddresses(panel);
    dialog::addPicture(panel);
    dialog::addTitle(panel, 329, text::helpHeading);
    look::addLabel(panel, "Label2_2", {4, 88, 389, 185}, {}, Qt::AlignLeft | Qt::AlignTop,
                   look::Fill::Opaque, look::labelGrey);
    QPlainTextEdit* helpText = addHelpText(panel);

    QPushButton* ok = dialog::addOk(this, "Command2", {308, 272});
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    setTabOrder(hidden, helpText);
    setTabOrder(helpText, ok);
    hidden->setFocus(Qt::OtherFocusReason);
}
