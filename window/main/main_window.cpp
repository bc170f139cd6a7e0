/*
 * Builds the game's window from the layout tables and turns button clicks into changes of the game
 * and of what is shown. A click on a game button goes through press(), which lets the game change
 * state_, records the press, refreshes the controls and the story, has the result announced and
 * last hands the press to the kept file. state_ and presses_ belong together, so showing another
 * game replaces both. Controls are looked up again by the object names place() gives them, so the
 * boxes must exist before the labels and the tab order that search for them.
 */
#include "main_window.hpp"

#include "layout/window_boxes.hpp"
#include "layout/window_layout.hpp"
#include "layout/window_words.hpp"
#include "look.hpp"
#include "move_limit_note.hpp"
#include "save_and_open.hpp"
#include "story_box.hpp"
#include "window/accessibility/accessible_roles.hpp"
#include "window/accessibility/announcer.hpp"
#include "window/accessibility/focus_keeper.hpp"
#include "window/accessibility/read_only_box.hpp"
#include "window/dialogs/about_dialog.hpp"
#include "window/dialogs/help_dialog.hpp"

#include "files/game_files.hpp"
#include "game/fill.hpp"
#include "game/telling.hpp"
#include "game/text.hpp"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <string_view>
#include <vector>

namespace text = game::text;
using game::Button;
using look::qs;

namespace {

using layout::Control;
using layout::Part;

// A lambda that captures nothing converts to this plain function pointer, so the window it acts on
// comes in as an argument.
struct MenuRow {
    Part part;
    void (*onClick)(MainWindow&);
};

// Searches the layout table from its start. A control missing there ends the program through
// qFatal, which does not return, so the function needs no fallback rectangle.
QRect placeOf(Control control) {
    for (const layout::ControlPlace& place : layout::mainWindow)
        if (place.control == control)
            return look::qRect(place.rect);
    qFatal("no place for the control %s", std::string(control.name()).c_str());
}

// Names the control and puts it where the layout says.
void place(QWidget* widget, Control control) {
    // findChild looks controls up by this name in buildBoxes, buildLabels and setTabOrder, so it
    // must match what layout::nameOf gives for the same part.
    widget->setObjectName(qs(control.name()));
    widget->setGeometry(placeOf(control));
}

QLineEdit* makeBox(QWidget* parent, Part part) {
    auto* box = new ReadOnlyBox(parent);
    place(box, part);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setAccessibleName(qs(words::textOf(words::boxes, part)));
    // Text and ground are set as a pair: with only one of them fixed, the desktop's palette could
    // supply another too close to it to read.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, look::boxWhite);
    palette.setColor(QPalette::Text, look::boxBlack);
    box->setPalette(palette);
    return box;
}

QPushButton* makeButton(QWidget* parent, Control control, std::string_view caption) {
    auto* button = new QPushButton(qs(caption), parent);
    place(button, control);
    button->setAutoDefault(true); // Enter presses the focused button
    return button;
}

// The box a counted press fills first, and the anchor of the move-limit note.
constexpr const layout::FieldBox& movesField = layout::fieldBoxOf(Part::MovesBox);

// Index and enumerator are the same number: buttons_[i] is the widget of the Button whose value is
// i, and press() casts back the other way.
Button gameButton(int index) {
    return static_cast<Button>(index);
}

// A story without paragraphs gives an empty string, since back() may not be called on an empty
// vector.
std::string lastParagraph(const game::Story& story) {
    const std::vector<std::string_view> paragraphs = story.paragraphs();
    return paragraphs.empty() ? std::string() : std::string(paragraphs.back());
}

} // namespace

MainWindow::MainWindow(std::optional<game::GameState> saved, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmMain"));
    a11y::installRoles();
    look::makeFixedWindow(*this, look::qSize(layout::mainClient), text::windowTitle);
    buildControls();
    if (saved)
        state_ = std::move(*saved);
    else
        game::startGame(state_);
    // Needs both the controls from buildControls() and a filled state_, so it comes after either
    // way of starting.
    showControls();
    story_->showWhole(state_.storyLog);
    story_->setFocus(Qt::OtherFocusReason);
    // Moving the state out of *saved leaves the optional engaged, so this test still tells a new
    // game from one already under way.
    storyIsOpening_ = !saved;
    // As the window comes to the front, or as it finds the window there when it
    // starts late, a screen reader reads its title and the focused story's last
    // line only: the announcer tells the rest.
    announcer_->tellPlace([this] { return whereStoryStands(); });
}

// The whole opening while the story holds only that; else the paragraph it has
// come to.
QString MainWindow::whereStoryStands() const {
    return qs(storyIsOpening_ ? game::announcementAtStart(state_) : lastParagraph(state_.storyLog));
}

// The other constructor builds and shows everything; the presses follow in the body because a
// delegating constructor cannot initialise members itself. Nothing shown during construction reads
// presses_.
MainWindow::MainWindow(game::LoadedGame opened, QWidget* parent)
    : MainWindow(std::move(opened.state), parent) {
    presses_ = std::move(opened.presses);
}

// The two dialogs are made without a parent, so Qt does not delete them with this window. A dialog
// never opened, or already destroyed, leaves its QPointer null, and deleting null does nothing.
MainWindow::~MainWindow() {
    delete about_.data();
    delete help_.data();
}

// Clearing the flag makes the next press rewrite the kept file from presses_, which by then holds
// that one press alone.
void MainWindow::showGame(game::GameState state) {
    presses_.clear();
    keptHoldsPresses_ = false;
    showState(std::move(state));
}

// The part showGame() and openGame() share. It leaves presses_ alone, so each caller must set it
// to fit the new state. state_ is assigned first because the calls below read from it.
void MainWindow::showState(game::GameState state) {
    state_ = std::move(state);
    storyIsOpening_ = false;
    showControls();
    story_->showWhole(state_.storyLog);
}

void MainWindow::openGame(game::LoadedGame opened) {
    moveLimitNote_->dismiss();
    showState(std::move(opened.state));
    // The state was moved out above and the presses are moved here: two separate members of
    // `opened`, so neither move disturbs the other.
    presses_ = std::move(opened.presses);
    keptHoldsPresses_ = false;
    focusStory();
    announcer_->announce(qs(lastParagraph(state_.storyLog)));
}

// With the flag cleared, the first press goes to startOver() with the whole of presses_ instead of
// being added to whatever game the file already holds.
void MainWindow::keepGameIn(std::unique_ptr<files::KeptGame> kept) {
    kept_ = std::move(kept);
    keptHoldsPresses_ = false;
}

void MainWindow::announce(const QString& text) {
    announcer_->announce(text);
}

void MainWindow::tellFailure(std::string_view title, const std::string& line) {
    auto* box = new QMessageBox(QMessageBox::Warning, qs(title), QString::fromStdString(line),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("failure"));
    box->setTextFormat(Qt::PlainText); // a file's name is no markup
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so the caller goes on while the box is still up; the box deletes
    // itself when closed.
    box->open();
}

void MainWindow::focusStory() {
    story_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::buildControls() {
    // Made first so that it lies beneath: Qt stacks later siblings above earlier ones.
    auto* shape = new QWidget(this);
    place(shape, Part::Backdrop);
    look::fillBackground(*shape, look::panelGrey);

    story_ = new StoryBox(this);
    place(story_, Part::StoryBox);
    story_->setAccessibleName(qs(words::textOf(words::boxes, Part::StoryBox)));

    buildBoxes();
    buildButtons();
    buildLabels();
    setTabOrder();
    focusKeeper_ = new FocusKeeper(*this);
    announcer_ = new Announcer(this);
    connect(story_, &StoryBox::paragraphReached, announcer_, &Announcer::announce);
    // Needs movesBox_ as its anchor, so buildBoxes() must have run.
    moveLimitNote_ = new MoveLimitNote(movesBox_);
    saveAndOpen_ = new SaveAndOpen(*this, *story_);
}

void MainWindow::buildBoxes() {
    // boxes_[i] belongs to row i of layout::fieldBoxes; showControls() relies on this pairing to
    // fill each box with its own field.
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        boxes_.at(i) = makeBox(this, layout::fieldBoxes[i].box);
    // Another pointer to one of the boxes just made, not an extra widget.
    movesBox_ = findChild<QLineEdit*>(qs(layout::nameOf(movesField.box)));
}

void MainWindow::buildButtons() {
    for (int i = 0; i < game::buttonCount; ++i) {
        const Button id = gameButton(i);
        QPushButton* button = makeButton(this, id, game::buttonCaption(id));
        button->setVisible(!game::neverVisible(id));
        // `id` is captured by value, as it ends with each turn of the loop while the connection
        // lives on.
        connect(button, &QPushButton::clicked, this, [this, id] { press(id); });
        buttons_.at(static_cast<std::size_t>(i)) = button;
    }
    const std::array<MenuRow, 3> menu{{
        {Part::HelpButton, [](MainWindow& w) { w.showHelp(); }},
        {Part::AuthorButton, [](MainWindow& w) { w.showAbout(); }},
        {Part::ExitButton, [](MainWindow&) { endProgram(); }},
    }};
    for (const MenuRow& row : menu) {
        QPushButton* button = makeButton(this, row.part, words::textOf(words::menu, row.part));
        // Copies the function pointer out of the row: `menu` is local, so a reference to the row
        // would dangle by the time of a click.
        connect(button, &QPushButton::clicked, this, [this, onClick = row.onClick] {
            moveLimitNote_->dismiss();
            onClick(*this);
        });
    }
}

void MainWindow::buildLabels() {
    const words::Caption& title = words::heading;
    auto* heading = look::addLabel(this, layout::nameOf(title.part), placeOf(title.part),
                                   title.text, Qt::AlignHCenter | Qt::AlignTop, look::Fill::Opaque,
                                   palette().color(QPalette::Button));
    QPalette palette = heading->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
    heading->setPalette(palette);

    for (const words::CaptionLabel& row : words::labels) {
        auto* label = look::addLabel(this, layout::nameOf(row.part), placeOf(row.part), row.text,
                                     Qt::AlignLeft | Qt::AlignTop, look::Fill::Transparent);
        QPalette red = label->palette();
        red.setColor(QPalette::WindowText, look::captionRed);
        label->setPalette(red);
        // A row without a named part stays a plain caption; the others are tied to their box,
        // which must already exist to be found.
        if (row.names)
            label->setBuddy(findChild<QLineEdit*>(qs(layout::nameOf(*row.names))));
    }
}

void MainWindow::setTabOrder() {
    QWidget* previous = nullptr;
    // Links neighbours pairwise: for A, B, C it calls setTabOrder(A, B), then setTabOrder(B, C).
    // The first control has none before it and is only remembered.
    for (const Control& control : layout::tabOrder) {
        auto* widget = findChild<QWidget*>(qs(control.name()));
        if (previous != nullptr)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void MainWindow::press(Button button) {
    moveLimitNote_->dismiss();
    // Changes state_ in place; `result` says what kind of change it was, which decides how much
    // has to be shown anew.
    const game::PressResult result = game::press(state_, button);
    // An ignored press is left out, but one at the move limit is recorded like the rest. It is
    // added before keepPress() runs, because startOver() writes the whole list.
    if (result.outcome != game::Outcome::Ignored)
        presses_.push_back(button);
    switch (result.outcome) {
    case game::Outcome::Ignored:
        break;
    case game::Outcome::OutOfMoves:
        // Nothing changes at the counter's limit, the focus included, though
        // the click itself has already moved it to the button.
        focusKeeper_->undoClickOn(buttons_.at(static_cast<std::size_t>(button)));
        tellOutOfMoves();
        break;
    case game::Outcome::ChoseAction:
    case game::Outcome::ChoseObject:
    case game::Outcome::Cleared:
        showControls();
        break;
    case game::Outcome::Moved:
    case game::Outcome::ActionApplied:
        // A counted press shows its count, then takes the focus to the story
        // while it still holds the text read so far, so that its caret stands
        // at the end of that text; the rest follows.
        showMoves();
        focusStory();
        // Buttons may be disabled here. Qt passes the focus on from a widget that is disabled
        // while holding it, so the story has to have the focus by now.
        showControls();
        story_->showGrown(state_.storyLog, result.storyBefore);
        storyIsOpening_ = false;
        break;
    case game::Outcome::Restarted:
        storyIsOpening_ = true;
        showControls();
        // A restart replaces the story instead of adding to it, so there is no earlier text to
        // grow from.
        story_->showWhole(state_.storyLog);
        break;
    }
    announcer_->announce(qs(game::announcement(state_, result)));
    focusKeeper_->forgetClick();
    if (result.outcome != game::Outcome::Ignored)
        keepPress(button);
}

// The kept file gets the press alone while it holds every press before it;
// otherwise (a new game shown, a write that failed, another copy of the game
// keeping its own game there since) it is written again whole.
void MainWindow::keepPress(Button button) {
    if (!kept_)
        return;
    // An empty string means success. With A and B in the file and C pressed, add(C) alone is
    // enough; if it fails, startOver() writes A, B and C. With the flag unset, add() is not tried
    // at all.
    const bool added = keptHoldsPresses_ && kept_->add(button).empty();
    const std::string failure = added ? std::string() : kept_->startOver(presses_);
    // Set on each press, even once the player has been told, so a failed write is tried again in
    // full at the next press.
    keptHoldsPresses_ = failure.empty();
    if (failure.empty() || notKeptTold_)
        return;
    notKeptTold_ = true; // once: the player cannot help it press by press
    const std::string line = game::fill(text::windowNotKept, {failure});
    std::fprintf(stderr, "brindlecove: %s\n", line.c_str());
    tellFailure(text::windowNotSavedTitle, line);
}

void MainWindow::showMoves() {
    a11y::setTextIfChanged(*movesBox_, qs(movesField.text(state_)));
}

// The moves box is also among boxes_, so the loop meets it a second time with the same text.
void MainWindow::showControls() {
    showMoves();
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        a11y::setTextIfChanged(*boxes_.at(i), qs(layout::fieldBoxes[i].text(state_)));
    for (int i = 0; i < game::buttonCount; ++i)
        buttons_.at(static_cast<std::size_t>(i))
            ->setEnabled(game::isEnabled(state_, gameButton(i)));
}

// The counter can go no further: nothing changes, but the player must learn why.
void MainWindow::tellOutOfMoves() {
    QApplication::beep();
    moveLimitNote_->showBesideAnchor();
}

// The dialog is made at the first call and reused while it exists. Raising and activating bring
// forward one that is already open behind other windows.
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

void MainWindow::endProgram() {
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}
