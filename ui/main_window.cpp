/*
 * Builds the fixed-size game window from tables and keeps it in step with one game state. A click
 * on a game button goes through press, which lets game::press change state_ and then, by the
 * outcome, refreshes boxes, buttons and story; the widgets are written from state_ and not read
 * back into it. Controls are looked up again by object name, so they have to be built and named
 * before the labels and the tab order refer to them. The menu buttons bypass the game and open a
 * dialog or quit.
 */
#include "main_window.hpp"

#include "about_dialog.hpp"
#include "accessible_roles.hpp"
#include "announcer.hpp"
#include "focus_keeper.hpp"
#include "help_dialog.hpp"
#include "look.hpp"
#include "move_limit_note.hpp"
#include "read_only_box.hpp"
#include "story_box.hpp"

#include "game/telling.hpp"
#include "game/texts.hpp"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string_view>

namespace text = game::text;
using game::Button;
using look::qs;

namespace {

struct Place {
    std::string_view name;
    QRect rect;
};

// Where every control of the window stands, row by row as the player sees them.
// clang-format off
constexpr Place layout[] = {
    {"Shape1",   {0,   0,   561, 369}},
    {"txtQuest", {0,   0,   417, 249}},
    {"Label1",   {418, 0,   133, 13}},
    {"Label2",   {424, 16,  57,  17}},  {"txtHod",  {488, 16,  57,  19}},
    {"Label3",   {424, 40,  121, 17}},
    {"cmdA2",    {424, 56,  121, 17}},  {"cmdA1",   {544, 56,  121, 17}},
    {"cmdA3",    {424, 72,  121, 17}},
    {"cmdA4",    {424, 88,  121, 17}},
    {"cmdA5",    {424, 104, 121, 17}},
    {"cmdA6",    {424, 120, 121, 17}},
    {"cmdA7",    {424, 136, 121, 17}},
    {"cmdA8",    {424, 152, 121, 17}},
    {"Label4",   {424, 176, 113, 17}},  {"cmdA9",   {544, 176, 121, 17}},
    {"txtRoom",  {424, 192, 121, 19}},
    {"cmdA10",   {544, 200, 121, 17}},
    {"Label5",   {424, 216, 73,  17}},
    {"txtBuh",   {424, 232, 121, 19}},
    {"txtDeist", {0,   256, 121, 19}},  {"txtPred", {128, 256, 121, 19}},
    {"cmdEnter", {256, 256, 121, 19}},  {"Command1", {384, 256, 161, 17}},
    {"cmd1",     {0,   280, 121, 17}},  {"cmd5",    {128, 280, 121, 17}},
    {"cmdN",     {256, 280, 121, 17}},  {"cmdNew",  {384, 280, 161, 17}},
    {"cmd2",     {0,   296, 121, 17}},  {"cmd6",    {128, 296, 121, 17}},
    {"cmdW",     {256, 296, 121, 17}},  {"cmdHelp", {384, 296, 161, 17}},
    {"cmd3",     {0,   312, 121, 17}},  {"cmd7",    {128, 312, 121, 17}},
    {"cmdE",     {256, 312, 121, 17}},  {"cmdAutor", {384, 312, 161, 17}},
    {"cmd4",     {0,   328, 121, 17}},  {"cmd8",    {128, 328, 121, 17}},
    {"cmdS",     {256, 328, 121, 17}},  {"cmdEnd",  {384, 328, 161, 17}},
};

// The focus order of the keyboard, from the story view round to Command1.
const char* const tabOrder[] = {
    "txtQuest", "txtDeist", "cmd1", "cmd2", "cmd3", "cmd4", "txtPred", "txtHod",
    "cmd5", "cmd6", "cmd7", "cmd8", "cmdN", "cmdW", "cmdE", "cmdS", "cmdEnter",
    "cmdEnd", "cmdAutor", "cmdHelp", "cmdNew",
    "cmdA1", "cmdA2", "cmdA3", "cmdA4", "cmdA5", "cmdA6", "cmdA7", "cmdA8", "cmdA9", "cmdA10",
    "txtRoom", "txtBuh", "Command1",
};
// clang-format on

struct BoxRow {
    // A pointer to member, so that the table in buildBoxes can say which field receives the new
    // box.
    QLineEdit* MainWindow::*box;
    const char* name;
    std::string_view accessibleName;
};

struct MenuRow {
    const char* name;
    std::string_view caption;
    // A plain function pointer: the entries are lambdas without captures and get the window as
    // their argument.
    void (*onClick)(MainWindow&);
};

struct CaptionRow {
    const char* name;
    std::string_view caption;
    const char* buddy; // the box it names to a screen reader, if any
};

const std::array<CaptionRow, 4> captionLabels{{
    {"Label2", text::movesCaption, "txtHod"},
    {"Label3", text::objectsCaption, nullptr},
    {"Label4", text::roomCaption, "txtRoom"},
    {"Label5", text::stateCaption, "txtBuh"},
}};

// Places in the layout may reach past this: cmdA1 starts at x 544 and is 121 wide, so it runs to
// 665 and just its first pixel column lies inside.
constexpr QSize clientSize{545, 347};

// Searches the table from the top. A name missing from it ends the program through qFatal, which
// does not return, so a caller always gets a real rectangle: "txtHod" yields x 488, y 16, 57 by
// 19.
QRect placeOf(std::string_view name) {
    for (const Place& place : layout)
        if (place.name == name)
            return place.rect;
    // A string_view need not end in a null character, so its length goes along as the precision.
    qFatal("no place for %.*s", int(name.size()), name.data());
}

// Names the control and puts it where the layout says.
void place(QWidget* control, std::string_view name) {
    control->setObjectName(qs(name));
    control->setGeometry(placeOf(name));
}

QLineEdit* makeBox(QWidget* parent, const BoxRow& row) {
    auto* box = new ReadOnlyBox(parent);
    place(box, row.name);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The action and object boxes have no caption label, so a screen reader depends on this name
    // to tell them apart.
    box->setAccessibleName(qs(row.accessibleName));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, look::boxWhite);
    palette.setColor(QPalette::Text, look::boxBlack);
    box->setPalette(palette);
    return box;
}

QPushButton* makeButton(QWidget* parent, std::string_view name, std::string_view caption) {
    auto* button = new QPushButton(qs(caption), parent);
    place(button, name);
    button->setAutoDefault(true); // Enter presses the focused button
    return button;
}

// Relies on the Button values running from 0 to buttonCount - 1 without gaps; buttons_ is indexed
// by the same number.
Button gameButton(int index) {
    return static_cast<Button>(index);
}

} // namespace

// The order matters: showControls writes to the boxes and to every entry of buttons_, so the
// controls come first, and it reads state_, so the game is started before it.
MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmMain"));
    a11y::installRoles();
    look::makeFixedWindow(*this, clientSize, text::windowTitle);
    buildControls();
    game::startGame(state_);
    showControls();
    story_->showWhole(state_.storyLog);
    story_->setFocus(Qt::OtherFocusReason);
    // Coming to the front, the window has its title and the story's last line
    // read out, never the opening.
    announcer_->announceOnceShownActive(qs(game::announcementAtStart(state_)));
}

// The dialogs are created without a parent, so Qt's ownership tree does not delete them with the
// window. Deleting a null pointer does nothing, which covers a dialog that was never opened.
MainWindow::~MainWindow() {
    delete about_.data();
    delete help_.data();
}

// Swaps in another game. The story is laid out anew, not extended, since the new log need not
// continue the one on view.
void MainWindow::showGame(game::GameState state) {
    state_ = std::move(state);
    showControls();
    story_->showWhole(state_.storyLog);
}

// StoryBox::focusInEvent answers this focus reason by moving the caret to the end of the text it
// holds at that moment.
void MainWindow::focusStory() {
    story_->setFocus(Qt::OtherFocusReason);
}

// The grey panel is created first so that it lies beneath its later siblings. Labels follow the
// boxes they name, the tab order follows all the controls it links, and the move limit note needs
// movesBox_ as its anchor.
void MainWindow::buildControls() {
    auto* shape = new QWidget(this);
    place(shape, "Shape1");
    look::fillBackground(*shape, look::panelGrey);

    story_ = new StoryBox(this);
    place(story_, "txtQuest");
    story_->setAccessibleName(qs(text::storyName));

    buildBoxes();
    buildButtons();
    buildLabels();
    setTabOrder();
    focusKeeper_ = new FocusKeeper(*this);
    announcer_ = new Announcer(this);
    moveLimitNote_ = new MoveLimitNote(movesBox_);
}

void MainWindow::buildBoxes() {
    const std::array<BoxRow, 5> boxes{{
        {&MainWindow::actionBox_, "txtDeist", text::actionName},
        {&MainWindow::objectBox_, "txtPred", text::objectName},
        {&MainWindow::movesBox_, "txtHod", text::movesCaption},
        {&MainWindow::roomBox_, "txtRoom", text::roomCaption},
        {&MainWindow::stateBox_, "txtBuh", text::stateCaption},
    }};
    for (const BoxRow& row : boxes)
        this->*row.box = makeBox(this, row);
}

void MainWindow::buildButtons() {
    for (int i = 0; i < game::buttonCount; ++i) {
        const Button id = gameButton(i);
        QPushButton* button = makeButton(this, game::buttonName(id), game::buttonCaption(id));
        // Hidden buttons are still created, so that each index of buttons_ is filled and the tab
        // order finds its names.
        button->setVisible(!game::neverVisible(id));
        connect(button, &QPushButton::clicked, this, [this, id] { press(id); });
        buttons_.at(static_cast<std::size_t>(i)) = button;
    }
    const std::array<MenuRow, 3> menu{{
        {"cmdHelp", text::help, [](MainWindow& w) { w.showHelp(); }},
        {"cmdAutor", text::author, [](MainWindow& w) { w.showAbout(); }},
        {"cmdEnd", text::exit, [](MainWindow&) { endProgram(); }},
    }};
    for (const MenuRow& row : menu) {
        QPushButton* button = makeButton(this, row.name, row.caption);
        // onClick is copied into the lambda because the menu table is gone once buildButtons
        // returns. The note is dismissed here since these buttons do not pass through press.
        connect(button, &QPushButton::clicked, this, [this, onClick = row.onClick] {
            moveLimitNote_->dismiss();
            onClick(*this);
        });
    }
}

void MainWindow::buildLabels() {
    // An opaque fill in the button colour, with the button text colour set below, makes the
    // heading match the buttons under it.
    auto* heading = look::addLabel(this, "Label1", placeOf("Label1"), text::menuHeading,
                                   Qt::AlignHCenter | Qt::AlignTop, look::Fill::Opaque,
                                   palette().color(QPalette::Button));
    QPalette palette = heading->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
    heading->setPalette(palette);

    for (const CaptionRow& row : captionLabels) {
        auto* label = look::addLabel(this, row.name, placeOf(row.name), row.caption,
                                     Qt::AlignLeft | Qt::AlignTop, look::Fill::Transparent);
        QPalette red = label->palette();
        red.setColor(QPalette::WindowText, look::captionRed);
        label->setPalette(red);
        // The buddy ties the caption to its box for screen readers. The lookup is by object name,
        // so buildBoxes has to have run.
        if (row.buddy != nullptr)
            label->setBuddy(findChild<QLineEdit*>(QString::fromLatin1(row.buddy)));
    }
}

// Links neighbours pair by pair, front to back, because each call builds on the chain left by the
// one before. The first name has no predecessor and is just remembered.
void MainWindow::setTabOrder() {
    QWidget* previous = nullptr;
    for (const char* name : tabOrder) {
        auto* widget = findChild<QWidget*>(QString::fromLatin1(name));
        if (previous != nullptr)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

// Runs one press from start to end: the old note goes, the game decides, the view follows the
// outcome, and the announcement comes last, when the window already shows the new state.
void MainWindow::press(Button button) {
    moveLimitNote_->dismiss();
    const game::PressResult result = game::press(state_, button);
    switch (result.outcome) {
    // The view stays as it is; the announcement below is still asked for, and Announcer drops an
    // empty one.
    case game::Outcome::Ignored:
        break;
    case game::Outcome::OutOfMoves:
        // Nothing changes at the counter's limit, the focus included, though
        // the click itself has already moved it to the button.
        focusKeeper_->undoClickOn(buttons_.at(static_cast<std::size_t>(button)));
        tellOutOfMoves();
        break;
    // These outcomes leave the story alone, so refreshing the boxes and buttons is enough.
    case game::Outcome::ChoseAction:
    case game::Outcome::ChoseObject:
    case game::Outcome::Cleared:
        showControls();
        break;
    case game::Outcome::StoryGrew:
        // A counted press shows its count, then takes the focus to the story
        // while it still holds the text read so far, so that its caret stands
        // at the end of that text; the rest follows.
        showMoves();
        focusStory();
        // Comes after the focus has moved: disabling the pressed button while it had the focus
        // would make Qt pass the focus to some other control.
        showControls();
        // storyBefore is the length already on view: with 1200 bytes shown and 1500 in the log,
        // just the last 300 are appended.
        story_->showGrown(state_.storyLog, result.storyBefore);
        break;
    // The log has begun again, so there is no shown part to append to.
    case game::Outcome::Restarted:
        showControls();
        story_->showWhole(state_.storyLog);
        break;
    }
    announcer_->announce(qs(game::announcement(state_, result)));
    // Has to follow the switch, where undoClickOn may still need the remembered click.
    focusKeeper_->forgetClick();
}

void MainWindow::showMoves() {
    a11y::setTextIfChanged(*movesBox_, QString::number(state_.moveCount));
}

// Safe to repeat after showMoves, since a box whose text is unchanged is left untouched and a
// screen reader hears nothing twice.
void MainWindow::showControls() {
    showMoves();
    a11y::setTextIfChanged(*actionBox_, qs(state_.selectedAction));
    a11y::setTextIfChanged(*objectBox_, qs(state_.selectedObject));
    a11y::setTextIfChanged(*roomBox_, qs(state_.roomLabel));
    a11y::setTextIfChanged(*stateBox_, qs(state_.stateLabel));
    for (int i = 0; i < game::buttonCount; ++i)
        buttons_.at(static_cast<std::size_t>(i))
            ->setEnabled(game::isEnabled(state_, gameButton(i)));
}

// The counter can go no further: nothing changes, but the player must learn why.
void MainWindow::tellOutOfMoves() {
    QApplication::beep();
    moveLimitNote_->showBesideAnchor();
}

// The dialog is made on first use and reused while it exists. Raising and activating bring forward
// one that is already open behind the window.
void MainWindow::showAbout() {
    if (about_.isNull())
        about_ = new AboutDialog;
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void MainWindow::showHelp() {
    if (help_.isNull())
        help_ = new HelpDialog;
    help_->show();
    help_->raise();
    help_->activateWindow();
}

// The dialogs are top-level windows of their own, so closing the main window alone would leave
// them open; quit then asks the event loop in main to end.
void MainWindow::endProgram() {
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}
