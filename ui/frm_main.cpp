/*
 * Lays out the main window at fixed pixel positions and plays the game through it. A click on a
 * game button goes to press, which lets game::press change state_ and then has showState copy the
 * state back into the widgets. Meanwhile an event filter on the focusable children notes where a
 * mouse click took the focus from, so that a press refused at the move limit can put it back. The
 * menu buttons bypass the game and open dialogs or end the program.
 */
#include "frm_main.hpp"

#include "frm_about.hpp"
#include "frm_help.hpp"
#include "look.hpp"
#include "story_box.hpp"

#include "game/texts.hpp"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

#include <string_view>

namespace text = game::text;
using game::Button;
using look::qs;

namespace {

// The table of these drives both buildButtons and showState, so a button left out of it would be
// neither created nor enabled and disabled with the game.
struct ButtonPlace {
    Button button;
    QRect rect;
};

// clang-format off
const std::array<ButtonPlace, game::buttonCount> buttonPlaces{{
    {Button::Cmd1,     {0,   280, 121, 17}},
    {Button::Cmd2,     {0,   296, 121, 17}},
    {Button::Cmd3,     {0,   312, 121, 17}},
    {Button::Cmd4,     {0,   328, 121, 17}},
    {Button::Cmd5,     {128, 280, 121, 17}},
    {Button::Cmd6,     {128, 296, 121, 17}},
    {Button::Cmd7,     {128, 312, 121, 17}},
    {Button::Cmd8,     {128, 328, 121, 17}},
    {Button::CmdA1,    {544, 56,  121, 17}},
    {Button::CmdA2,    {424, 56,  121, 17}},
    {Button::CmdA3,    {424, 72,  121, 17}},
    {Button::CmdA4,    {424, 88,  121, 17}},
    {Button::CmdA5,    {424, 104, 121, 17}},
    {Button::CmdA6,    {424, 120, 121, 17}},
    {Button::CmdA7,    {424, 136, 121, 17}},
    {Button::CmdA8,    {424, 152, 121, 17}},
    {Button::CmdA9,    {544, 176, 121, 17}},
    {Button::CmdA10,   {544, 200, 121, 17}},
    {Button::Command1, {384, 256, 161, 17}},
    {Button::CmdN,     {256, 280, 121, 17}},
    {Button::CmdS,     {256, 328, 121, 17}},
    {Button::CmdE,     {256, 312, 121, 17}},
    {Button::CmdW,     {256, 296, 121, 17}},
    {Button::CmdEnter, {256, 256, 121, 19}},
    {Button::CmdNew,   {384, 280, 161, 17}},
}};

// A button outside the game's rules: it is not kept in buttons_, so showState does not touch it
// and its click costs no move. onClick is a plain function pointer, so its lambda cannot capture
// and gets the window as an argument.
struct MenuButton {
    const char* name;
    std::string_view caption;
    QRect rect;
    void (*onClick)(frmMain&);
};

// box points to a member of frmMain, which lets one loop create each line edit and store it in its
// own field.
struct BoxPlace {
    QLineEdit* frmMain::*box;
    const char* name;
    QRect rect;
    std::string_view accessibleName;
};

struct LabelPlace {
    const char* name;
    std::string_view caption;
    QRect rect;
};

const std::array<LabelPlace, 4> captionLabels{{
    {"Label2", text::movesCaption,   {424, 16,  57,  17}},
    {"Label3", text::objectsCaption, {424, 40,  121, 17}},
    {"Label4", text::roomCaption,    {424, 176, 113, 17}},
    {"Label5", text::stateCaption,   {424, 216, 73,  17}},
}};

// The focus order of the keyboard, from the story view round to Command1.
const char* const tabOrder[] = {
    "txtQuest", "txtDeist", "cmd1", "cmd2", "cmd3", "cmd4", "txtPred", "txtHod",
    "cmd5", "cmd6", "cmd7", "cmd8", "cmdN", "cmdW", "cmdE", "cmdS", "cmdEnter",
    "cmdEnd", "cmdAutor", "cmdHelp", "cmdNew",
    "cmdA1", "cmdA2", "cmdA3", "cmdA4", "cmdA5", "cmdA6", "cmdA7", "cmdA8", "cmdA9", "cmdA10",
    "txtRoom", "txtBuh", "Command1",
};
// clang-format on

constexpr QSize clientSize{545, 347};
constexpr int tooltipMs = 5000;

QLineEdit* makeBox(QWidget* parent, const BoxPlace& place) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(place.name));
    box->setGeometry(place.rect);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setAccessibleName(qs(place.accessibleName));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, look::boxWhite);
    palette.setColor(QPalette::Text, look::boxBlack);
    box->setPalette(palette);
    return box;
}

} // namespace

frmMain::frmMain(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmMain"));
    look::makeFixedWindow(*this, clientSize, text::windowTitle);
    // The widgets have to exist before showState writes to them.
    buildControls();
    game::startGame(state_);
    showState();
    txtQuest_->setFocus(Qt::OtherFocusReason);
}

// The dialogs are created without a parent, so Qt does not delete them along with this window. A
// pointer whose dialog is already gone is null, and deleting null does nothing.
frmMain::~frmMain() {
    delete about_.data();
    delete help_.data();
}

void frmMain::showGame(game::GameState state) {
    state_ = std::move(state);
    showState();
}

// press passes this window to game::press as its StoryView, and this is the call the game can make
// on it. The focus reason is not the mouse, so the event filter forgets any click it had recorded.
void frmMain::focusStory() {
    txtQuest_->setFocus(Qt::OtherFocusReason);
}

void frmMain::buildControls() {
    // Created first, so it lies behind all the other controls as their background; 561 by 369 more
    // than covers the 545 by 347 window.
    auto* shape = new QWidget(this);
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setGeometry(0, 0, 561, 369);
    look::fillBackground(*shape, look::panelGrey);

    txtQuest_ = new StoryBox(this);
    txtQuest_->setObjectName(QStringLiteral("txtQuest"));
    txtQuest_->setGeometry(0, 0, 417, 249);
    txtQuest_->setAccessibleName(qs(text::storyName));

    buildBoxes();
    buildButtons();
    buildLabels();
    // These two steps look up children that already exist, so they come last: a control added
    // after them would have no set place in the tab order and no focus tracking.
    setTabOrder();
    watchFocus();
}

void frmMain::buildBoxes() {
    const std::array<BoxPlace, 5> boxes{{
        {&frmMain::txtDeist_, "txtDeist", {0, 256, 121, 19}, text::actionName},
        {&frmMain::txtPred_, "txtPred", {128, 256, 121, 19}, text::objectName},
        {&frmMain::txtHod_, "txtHod", {488, 16, 57, 19}, text::movesCaption},
        {&frmMain::txtRoom_, "txtRoom", {424, 192, 121, 19}, text::roomCaption},
        {&frmMain::txtBuh_, "txtBuh", {424, 232, 121, 19}, text::stateCaption},
    }};
    for (const BoxPlace& place : boxes)
        this->*place.box = makeBox(this, place);
}

void frmMain::buildButtons() {
    for (const ButtonPlace& place : buttonPlaces) {
        auto* button = new QPushButton(qs(game::buttonCaption(place.button)), this);
        button->setObjectName(qs(game::buttonName(place.button)));
        button->setGeometry(place.rect);
        button->setAutoDefault(true); // Enter presses the focused button
        // A button that is never visible is still created, so showState and the tab order can
        // treat all game buttons alike.
        button->setVisible(!game::neverVisible(place.button));
        connect(button, &QPushButton::clicked, this, [this, id = place.button] { press(id); });
        // Indexed by the enum value, not by the row, so the rows may stand in any order.
        buttons_.at(static_cast<std::size_t>(place.button)) = button;
    }
    const std::array<MenuButton, 3> menu{{
        {"cmdHelp", text::help, {384, 296, 161, 17}, [](frmMain& w) { w.showHelp(); }},
        {"cmdAutor", text::author, {384, 312, 161, 17}, [](frmMain& w) { w.showAbout(); }},
        {"cmdEnd", text::exit, {384, 328, 161, 17}, [](frmMain&) { endProgram(); }},
    }};
    for (const MenuButton& item : menu) {
        auto* button = new QPushButton(qs(item.caption), this);
        button->setObjectName(QString::fromLatin1(item.name));
        button->setGeometry(item.rect);
        button->setAutoDefault(true);
        // Copies the function pointer, because the menu array is gone by the time a click arrives.
        connect(button, &QPushButton::clicked, this,
                [this, onClick = item.onClick] { onClick(*this); });
    }
}

void frmMain::buildLabels() {
    // Takes the palette's button colours for background and text, unlike the captions below, which
    // have fixed colours.
    auto* heading = look::addLabel(this, "Label1", {418, 0, 133, 13}, text::menuHeading,
                                   Qt::AlignHCenter | Qt::AlignTop, look::Fill::Opaque,
                                   palette().color(QPalette::Button));
    QPalette palette = heading->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
    heading->setPalette(palette);

    for (const LabelPlace& place : captionLabels) {
        auto* label = look::addLabel(this, place.name, place.rect, place.caption,
                                     Qt::AlignLeft | Qt::AlignTop, look::Fill::Transparent);
        QPalette red = label->palette();
        red.setColor(QPalette::WindowText, look::captionRed);
        label->setPalette(red);
    }
}

// Links each widget to the one before it, so 34 names make 33 links. Each name must match an
// object name given while building, as findChild returns null otherwise. QWidget's static function
// needs its qualified name here, since this method hides it.
void frmMain::setTabOrder() {
    QWidget* previous = nullptr;
    for (const char* name : tabOrder) {
        auto* widget = findChild<QWidget*>(QString::fromLatin1(name));
        if (previous != nullptr)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

// Done redraws the window, Overflow restores the focus and explains the refusal, and any other
// result leaves the display alone.
void frmMain::press(Button button) {
    QPushButton* clicked = buttons_.at(static_cast<std::size_t>(button));
    const game::PressResult result = game::press(state_, button, this);
    if (result == game::PressResult::Overflow) {
        undoFocusOfClick(clicked);
        tellOutOfMoves();
    } else if (result == game::PressResult::Done) {
        showState();
    }
    // The record serves one press only. Clicking a button that already has the focus raises no
    // FocusIn, so a stale record could later send the focus back to a place left long ago.
    focusedByClick_ = nullptr;
}

// A press at the counter's limit must leave everything as it was, the focus
// included, though the mouse click itself has already moved it to the button.
void frmMain::undoFocusOfClick(QPushButton* clicked) {
    // Holds only if this very click moved the focus; after a key press, or a click on a button
    // already focused, the focus stays put. The earlier widget may have been destroyed, in which
    // case the QPointer is null.
    if (clicked == focusedByClick_ && focusBeforeClick_ != nullptr)
        focusBeforeClick_->setFocus(Qt::OtherFocusReason);
}

void frmMain::watchFocus() {
    for (QWidget* child : findChildren<QWidget*>())
        if (child->focusPolicy() != Qt::NoFocus)
            child->installEventFilter(this);
}

// Qt sends FocusOut to the old widget before FocusIn to the new one. With the focus in txtQuest, a
// click on cmdN first stores txtQuest in focusLeft_; the FocusIn then stores cmdN in
// focusedByClick_ and txtQuest in focusBeforeClick_, all before the button's clicked signal
// reaches press.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        focusLeft_ = qobject_cast<QWidget*>(watched);
    } else if (event->type() == QEvent::FocusIn) {
        const bool byMouse = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        focusedByClick_ = byMouse ? qobject_cast<QPushButton*>(watched) : nullptr;
        focusBeforeClick_ = byMouse ? focusLeft_ : nullptr;
    } else if (event->type() == QEvent::KeyPress) {
        focusedByClick_ = nullptr; // a key pressed the button, not the click that focused it
    }
    // The filter only watches: the base class returns false, so the event still reaches its
    // widget.
    return QWidget::eventFilter(watched, event);
}

// Rewrites everything from state_ without tracking what changed, so it suits a single press and a
// whole new game from showGame equally. Which buttons can be pressed is left to game::isEnabled.
void frmMain::showState() {
    txtHod_->setText(QString::number(state_.moveCount));
    txtDeist_->setText(qs(state_.selectedAction));
    txtPred_->setText(qs(state_.selectedObject));
    txtRoom_->setText(qs(state_.roomLabel));
    txtBuh_->setText(qs(state_.stateLabel));
    for (const ButtonPlace& place : buttonPlaces)
        buttons_.at(static_cast<std::size_t>(place.button))
            ->setEnabled(game::isEnabled(state_, place.button));
    txtQuest_->showStory(state_.storyLog);
}

// The counter can go no further: nothing changes, but the player must learn why.
void frmMain::tellOutOfMoves() {
    QApplication::beep();
    // The lower left corner of the moves box: at y 16 and 19 high, it puts the tip at (488, 35) in
    // the window.
    const QPoint beside = txtHod_->mapToGlobal(QPoint(0, txtHod_->height()));
    QToolTip::showText(beside, qs(text::outOfMoves), txtHod_, QRect(), tooltipMs);
}

void frmMain::showAbout() {
    // A dialog still open is brought to the front instead of opened twice; once it has been
    // destroyed the QPointer is null and a new one is made.
    if (about_.isNull())
        about_ = new frmAbout;
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void frmMain::showHelp() {
    if (help_.isNull())
        help_ = new frmHelp;
    help_->show();
    help_->raise();
    help_->activateWindow();
}

// Closing comes first so that the windows get their normal close events; quit then ends the event
// loop without relying on the last window's closing to do it.
void frmMain::endProgram() {
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}
