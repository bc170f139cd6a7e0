/*
 * Plays the game's window by mouse and keyboard and checks after each step that it still agrees
 * with a second game, mirror_, played directly on the core. A Chooser picks a step from seeded
 * chance. Player::play snapshots the window's state, delivers the step, lets queued events run and
 * then compares state, boxes, story, buttons and focus. Both mirror_ and shownLength_ are carried
 * from step to step, so a Player must see every press its window gets. A failing list of steps can
 * be replayed in a fresh window, and shrink replays ever shorter lists to find a small one that
 * still fails.
 */
#include "player.hpp"

#include "tests/window/support.hpp"

#include "layout/window_layout.hpp"
#include "window/dialogs/about_dialog.hpp"
#include "window/dialogs/help_dialog.hpp"
#include "window/main/look.hpp"

#include "game/text.hpp"
#include "tests/invariants/shrink.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>

namespace soak {
namespace text = game::text;
using game::Button;
using game::GameState;
using look::qs;

namespace {

// These must stay enabled and visible at every step, and they alone may still respond once the
// game is over.
const QStringList neverDisabled{"cmdEnter", "Command1", "cmdNew", "cmdHelp", "cmdAutor", "cmdEnd"};
const QStringList menuButtons{"cmdHelp", "cmdAutor", "cmdEnd"};

// The index runs from 0 to buttonCount - 1, as the enum's values are taken to do.
Button gameButton(int index) {
    return static_cast<Button>(index);
}

QString nameOf(Button button) {
    return qs(game::buttonName(button));
}

// Null is allowed, since the focus can be nowhere; a fault's text then says "nothing".
QString nameOf(const QWidget* widget) {
    return widget == nullptr ? QStringLiteral("nothing") : widget->objectName();
}

// What the view holds between two positions, line breaks of every kind as "\n".
QString shownBetween(QTextDocument& document, int from, int to) {
    QTextCursor range(&document);
    range.setPosition(from);
    range.setPosition(to, QTextCursor::KeepAnchor);
    // QTextCursor hands back U+2029 between paragraphs and U+2028 for line breaks, so without both
    // replacements no text of several lines would equal the story's.
    return range.selectedText()
        .replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
        .replace(QChar::LineSeparator, QLatin1Char('\n'));
}

} // namespace

// The window must hold a game just started, because the mirror begins with a new game and copies
// nothing from the window. The whole story is compared once in storyEvery steps; 1 or less means
// at every step.
Player::Player(MainWindow& window, int storyEvery)
    : window_(window), story_(window.findChild<QPlainTextEdit*>(QStringLiteral("txtQuest"))),
      note_(window.findChild<QLabel*>(QStringLiteral("moveLimitNote"))), storyEvery_(storyEvery) {
    for (int i = 0; i < game::buttonCount; ++i)
        buttons_.insert(nameOf(gameButton(i)), support::button(window, nameOf(gameButton(i))));
    for (const QString& name : menuButtons)
        buttons_.insert(name, support::button(window, name));
    for (const layout::Control& control : layout::tabOrder) // the keyboard's round through it
        tabOrder_.push_back(support::control(window, qs(control.name())));
    game::startGame(mirror_);
    // The length the view should have; storyShown adds to it or measures it anew.
    shownLength_ = support::shown(window.state().storyLog).size();
}

// Never returns null: an unknown name ends the program through qFatal.
QPushButton* Player::buttonCalled(const QString& name) const {
    QPushButton* found = buttons_.value(name);
    if (found == nullptr)
        qFatal("no button named %s", qPrintable(name));
    return found;
}

// What the program's event loop does between two clicks: the window system's
// events and those the window posted (the announcer's show() among them) reach
// their objects, and objects left to be deleted go. Without it they pile up for
// the whole run. Nothing here waits: only what is queued already is delivered.
void Player::deliverPostedEvents() {
    QCoreApplication::processEvents();
    // Called outside a running event loop, processEvents leaves deferred deletions alone, so they
    // are sent by type here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns the first fault found, or nothing. A step is counted even when it fails, but its outcome
// enters the figures only after every check has passed.
std::optional<std::string> Player::play(const Step& step) {
    // With storyEvery at 100, steps 0, 100, 200 and so on compare the whole story. Testing for 1
    // or less first also keeps a zero away from the remainder.
    const bool wholeStory = storyEvery_ <= 1 || figures_.steps % storyEvery_ == 0;
    // Taken before the step is delivered, since the checks need the old story size to tell what
    // was added.
    const Snapshot before = snapshot(window_.state(), wholeStory);
    const StepResult outcome = step == tabKey ? tab() : step == spaceKey ? space() : click(step);
    // Posted events can still change the view and the focus, so they must arrive before anything
    // is checked.
    deliverPostedEvents();
    ++figures_.steps;
    if (outcome.fault)
        return outcome.fault;
    if (auto fault = check(before, outcome))
        return fault;
    count(outcome);
    return std::nullopt;
}

Player::StepResult Player::tab() {
    QWidget* from = QApplication::focusWidget();
    if (from == nullptr)
        return StepResult::failed("nothing has the focus");
    // Worked out before the key is sent, while the focus is still at the starting point.
    QWidget* expected = nextInTabOrder(from);
    QTest::keyClick(from, Qt::Key_Tab);
    ++figures_.keys;
    return StepResult::focusOn(expected);
}

// Space presses the focused button, so this ends in pressed() just as a mouse click does; anywhere
// else the focus must simply stay.
Player::StepResult Player::space() {
    QWidget* from = QApplication::focusWidget();
    if (from == nullptr)
        return StepResult::failed("nothing has the focus");
    auto* button = qobject_cast<QPushButton*>(from);
    if (button != nullptr && button->objectName() == "cmdEnd")
        return StepResult::focusOn(from); // that ends the program: a run does it once, at its end
    // Must come before the key, or a note left from an earlier press could pass for a new one.
    if (button != nullptr)
        hideOldNote(button->objectName());
    QTest::keyClick(from, Qt::Key_Space);
    ++figures_.keys;
    if (button == nullptr)
        return StepResult::focusOn(from); // a read-only box takes no Space
    return pressed(button, button->objectName(), from);
}

// A button that is never visible is not clicked but probed for being out of reach. One that is
// hidden or disabled for now is clicked all the same: the mirror is then not pressed, so the
// checks in play() prove that the click changed nothing.
Player::StepResult Player::click(const QString& name) {
    QPushButton* button = buttonCalled(name);
    if (const auto b = game::buttonNamed(name.toStdString()); b && game::neverVisible(*b)) {
        StepResult outcome = StepResult::focusOn(QApplication::focusWidget());
        outcome.fault = unreachable(button);
        return outcome;
    }
    QWidget* focusBefore = QApplication::focusWidget();
    // Read before the click, because the press itself may disable the button.
    const bool deliverable = button->isVisible() && button->isEnabled();
    if (deliverable)
        hideOldNote(name);
    QTest::mouseClick(button, Qt::LeftButton);
    ++figures_.clicks;
    if (!deliverable)
        return StepResult::focusOn(focusBefore);
    return pressed(button, name, focusBefore);
}

// Runs after the window has taken the press: repeats it on the mirror and works out where the
// focus must now be. The focusBefore argument matters only when the moves are used up.
Player::StepResult Player::pressed(QPushButton* button, const QString& name, QWidget* focusBefore) {
    // The dialogs' buttons leave the mirror unpressed, so they are dealt with before the name is
    // turned into a game button.
    if (name == "cmdHelp" || name == "cmdAutor") {
        StepResult outcome = dialogShown(button, name);
        if (note_->isVisible())
            outcome.fault = "the note of the move limit outlived the next press";
        return outcome;
    }
    const Button b = *game::buttonNamed(name.toStdString());
    // Asked before game::press, which changes the mirror and with it the answer.
    if (!game::isPressable(mirror_, b))
        return StepResult::failed("the window let " + name.toStdString() +
                                  " respond, the game would not");
    StepResult outcome = StepResult::focusOn(button);
    outcome.pressed = b;
    outcome.result = game::press(mirror_, b);
    const game::Outcome what = outcome.result->outcome;
    // After a move or an applied action the focus belongs in the story view; after other presses
    // it stays on the button, save at the move limit below.
    if (what == game::Outcome::Moved || what == game::Outcome::ActionApplied)
        outcome.focus = story_;
    // hideOldNote() put the note away before a counted press, so a note visible here was shown by
    // this very press.
    if (what == game::Outcome::OutOfMoves) {
        if (!note_->isVisible() || note_->text() != qs(text::outOfMoves))
            outcome.fault = "the player was not told that the moves are used up";
        // Nothing moves at the limit, the focus included.
        outcome.focus = focusBefore;
    } else if (note_->isVisible()) {
        outcome.fault = "the note of the move limit outlived the next press";
    }
    return outcome;
}

// Counts the visible dialogs of the kind asked for and closes those of both kinds, so that a wrong
// or doubled one does not stay open over the following steps.
Player::StepResult Player::dialogShown(QPushButton* opener, const QString& name) {
    StepResult outcome = StepResult::focusOn(opener);
    ++figures_.dialogs;
    int open = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        const bool dialog =
            qobject_cast<HelpDialog*>(top) != nullptr || qobject_cast<AboutDialog*>(top) != nullptr;
        const bool asked = name == "cmdHelp" ? qobject_cast<HelpDialog*>(top) != nullptr
                                             : qobject_cast<AboutDialog*>(top) != nullptr;
        if (asked && top->isVisible())
            ++open;
        if (dialog && top->isVisible())
            top->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Zero means the dialog did not appear, two or more that one press opened several.
    if (open != 1)
        outcome.fault = name.toStdString() + " did not show exactly one dialog";
    // With no active window QApplication::focusWidget() is null, and the focus check after this
    // step would fail for the wrong reason.
    window_.activateWindow();
    if (!QTest::qWaitForWindowActive(&window_))
        outcome.fault = "the window did not come back after its dialog closed";
    return outcome;
}

std::optional<std::string> Player::unreachable(QPushButton* hidden) const {
    const std::string name = hidden->objectName().toStdString();
    if (hidden->isVisible())
        return name + ", never to be shown, is visible";
    // Only the part inside the window is probed, at its centre; a button lying wholly outside
    // leaves an empty rectangle and passes.
    const QRect inside = hidden->geometry() & window_.rect();
    if (!inside.isEmpty() && window_.childAt(inside.center()) == hidden)
        return name + " can be reached by the mouse";
    return std::nullopt;
}

// A move or Enter at the counter's limit must show the note anew, not find an
// old one; any other press must put the note away.
void Player::hideOldNote(const QString& name) const {
    const auto b = game::buttonNamed(name.toStdString());
    // For a press that is not counted the note is left up on purpose: pressed() then reports it if
    // the window did not put it away itself.
    if (b && isCounted(*b))
        note_->hide();
}

// Gives null for a widget outside the tab order. Disabled and hidden controls are skipped, as the
// Tab key skips them.
QWidget* Player::nextInTabOrder(QWidget* from) const {
    const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), from);
    if (at == tabOrder_.end())
        return nullptr;
    const std::size_t start = static_cast<std::size_t>(at - tabOrder_.begin());
    // The search wraps round and comes to the start last: with 5 controls and start 3 it looks at
    // 4, 0, 1, 2, 3.
    for (std::size_t i = 1; i <= tabOrder_.size(); ++i) {
        QWidget* next = tabOrder_[(start + i) % tabOrder_.size()];
        if (next->isEnabled() && next->isVisible())
            return next;
    }
    return from;
}

// Stops at the first fault. storyShown() is the one check that changes the player, by updating
// shownLength_, so after an earlier fault that length may lag behind the window.
std::optional<std::string> Player::check(const Snapshot& before, const StepResult& outcome) {
    if (auto why = brokenRule(before, outcome.pressed, window_.state()))
        return why;
    if (auto why = sameAsCore(before))
        return why;
    if (auto why = controlsMirror())
        return why;
    if (auto why = storyShown(before))
        return why;
    if (auto why = buttonsAsTheyMustBe())
        return why;
    return focusAsItMustBe(outcome);
}

std::optional<std::string> Player::sameAsCore(const Snapshot& before) const {
    const GameState& shown = window_.state();
    // Sizes are compared at every step, which is cheap even when the text itself is compared only
    // in part.
    if (!sameApartFromStory(shown, mirror_) || shown.storyLog.size() != mirror_.storyLog.size())
        return "the window's game differs from the core's";
    // A story that grew from 5000 to 5120 is compared from 5000 on. One that shrank to 300, as a
    // restart can make it, is compared from the beginning.
    const std::size_t from =
        before.wholeStory || shown.storyLog.size() < before.storySize ? 0 : before.storySize;
    const bool same =
        from == 0 ? shown.storyLog == mirror_.storyLog
                  : shown.storyLog.paragraphsSince(from) == mirror_.storyLog.paragraphsSince(from);
    if (!same)
        return "the window's story differs from the core's";
    return std::nullopt;
}

// Compares the boxes and buttons with the window's own state, which sameAsCore() has already
// matched to the mirror.
std::optional<std::string> Player::controlsMirror() const {
    const GameState& state = window_.state();
    const std::pair<const char*, QString> boxes[] = {
        {"txtHod", QString::number(state.moveCount)},
        {"txtDeist", qs(game::wordOf(state.selectedAction))},
        {"txtPred", qs(game::wordOf(state.selectedObject))},
        {"txtRoom", qs(game::wordOf(state.roomLabel))},
        {"txtBuh", qs(game::wordOf(state.stateLabel))},
    };
    for (const auto& [name, value] : boxes)
        if (support::boxText(window_, QString::fromLatin1(name)) != value)
            return std::string(name) + " does not show its field";
    for (int i = 0; i < game::buttonCount; ++i) {
        const Button b = gameButton(i);
        // The constructor entered every game button in the map, so the pointer is not null.
        const QPushButton* button = buttons_.value(nameOf(b));
        if (button->isEnabled() != game::isEnabled(state, b))
            return nameOf(b).toStdString() + " is not enabled as its flag says";
    }
    return std::nullopt;
}

std::optional<std::string> Player::storyShown(const Snapshot& before) {
    const game::Story& story = window_.state().storyLog;
    if (before.wholeStory || story.size() < before.storySize) {
        const QString whole = support::shown(story);
        shownLength_ = whole.size();
        if (story_->toPlainText() != whole)
            return "the story view does not hold the story";
        return std::nullopt;
    }
    // Only what was added: the view must be as long as the story and end with it.
    const QString added = support::shownSince(story, before.storySize);
    // Counted in QChars, the unit of document positions as well, so the two can be compared
    // directly.
    shownLength_ += added.size();
    QTextDocument& document = *story_->document();
    const int end = document.characterCount() - 1; // less the closing paragraph mark
    if (end != shownLength_)
        return "the story view is not as long as the story";
    // If the view held 1000 characters and 40 were added, the end must be 1040 and positions 1000
    // to 1040 must hold the new text. The length check above has to come first, as it vouches for
    // the starting position.
    if (shownBetween(document, end - static_cast<int>(added.size()), end) != added)
        return "the story view does not end with the new paragraphs";
    return std::nullopt;
}

std::optional<std::string> Player::buttonsAsTheyMustBe() const {
    for (const QString& name : neverDisabled) {
        const QPushButton* button = buttons_.value(name);
        if (!button->isEnabled() || !button->isVisible())
            return name.toStdString() + " can no longer be pressed";
    }
    for (const Button b : {Button::Socket, Button::Neighbour, Button::Telephone})
        if (buttons_.value(nameOf(b))->isVisible())
            return nameOf(b).toStdString() + ", never to be shown, is visible";
    if (!game::isOver(window_.state()))
        return std::nullopt;
    // A button that is enabled but hidden is no fault here, since the player cannot press it.
    for (auto at = buttons_.cbegin(); at != buttons_.cend(); ++at)
        if (at.value()->isEnabled() && at.value()->isVisible() && !neverDisabled.contains(at.key()))
            return "the finished game still lets " + at.key().toStdString() + " respond";
    return std::nullopt;
}

std::optional<std::string> Player::focusAsItMustBe(const StepResult& outcome) const {
    QWidget* focus = QApplication::focusWidget();
    QWidget* expected = outcome.focus;
    if (focus != expected)
        return "the focus is on " + nameOf(focus).toStdString() + ", not on " +
               nameOf(expected).toStdString();
    // characterCount() includes the closing paragraph mark, so the last caret position is one
    // less: 0 in an empty document.
    if (focus == story_) {
        const QTextCursor caret = story_->textCursor();
        if (caret.hasSelection() || caret.position() != story_->document()->characterCount() - 1)
            return "the story view has the focus but its caret is not at the end";
    }
    return std::nullopt;
}

// Only presses the core took are counted; pressed() sets the result together with the button, so
// it can be read here.
void Player::count(const StepResult& outcome) {
    if (!outcome.pressed)
        return;
    if (outcome.result->outcome == game::Outcome::Restarted) {
        ++figures_.restarts;
        ++figures_.games;
    }
    if (outcome.result->outcome == game::Outcome::OutOfMoves)
        ++figures_.overflows;
    if (outcome.result->endedGame) {
        // Both endings set endedGame; the room shown at that moment tells a win from a loss.
        if (window_.state().roomLabel == game::Room::Balcony)
            ++figures_.wins;
        else
            ++figures_.losses;
    }
}

// The same seed repeats the same rolls, but the steps also depend on the focus and on which
// buttons respond in the window being played.
Chooser::Chooser(std::uint32_t seed, Mix mix) : rng_(seed), mix_(mix) {}

bool Chooser::allowed(const QString& name) const {
    // Refused in every mix, since this button ends the program.
    if (name == "cmdEnd")
        return false;
    if (mix_ == Mix::Anything)
        return true;
    // Neither the two endings nor a restart nor a dialog: one game, going on and on.
    return !QStringList{"cmd2", "cmd6", "cmdNew", "cmdHelp", "cmdAutor"}.contains(name);
}

namespace {

enum class Kind { Tab, Space, Restart, Help, About, Hidden, Click };

struct Weight {
    Kind kind;
    double share;      // of all steps
    bool onlyAnything; // one endless game leaves it out: its share goes to clicks
};

// How often each kind of step comes; whatever is left over is a click on a game button.
constexpr Weight weights[] = {
    {Kind::Tab, 0.08, false},  {Kind::Space, 0.06, false}, {Kind::Restart, 0.007, true},
    {Kind::Help, 0.001, true}, {Kind::About, 0.001, true}, {Kind::Hidden, 0.011, true},
};

// After a restart, how often the new game is played straight to an end.
constexpr double winAfterRestart = 0.2;
constexpr double lossAfterRestart = 0.1;

// The shares are added up in table order, giving tops of 0.08, 0.14, 0.147, 0.148, 0.149 and 0.16.
// A roll of 0.145 is thus a restart, or a click in an endless game, and 0.5 is a click in either.
Kind kindFor(double roll, Mix mix) {
    double top = 0;
    for (const Weight& weight : weights) {
        top += weight.share;
        if (roll < top)
            return weight.onlyAnything && mix != Mix::Anything ? Kind::Click : weight.kind;
    }
    return Kind::Click;
}

} // namespace

Step Chooser::next(const Player& player) {
    // A planned game is played out step by step before chance decides again; no random number is
    // drawn meanwhile.
    if (!plan_.empty()) {
        Step step = plan_.front();
        plan_.pop_front();
        return step;
    }
    const double roll = std::uniform_real_distribution<double>(0, 1)(rng_);
    switch (kindFor(roll, mix_)) {
    case Kind::Tab:
        return tabKey;
    case Kind::Space: {
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        // Space would press the focused button, so when the mix forbids that button the focus is
        // moved on instead.
        return focused == nullptr || allowed(focused->objectName()) ? spaceKey : tabKey;
    }
    case Kind::Restart: {
        const double plan = std::uniform_real_distribution<double>(0, 1)(rng_);
        // One roll decides: below 0.2 the plan is a win, from 0.2 to 0.3 a loss, and above that
        // the new game is left to chance. The plan is stored before the restart is returned, so
        // its first step meets the fresh game.
        if (plan < winAfterRestart)
            plan_.assign(support::shortestWin.begin(), support::shortestWin.end());
        else if (plan < winAfterRestart + lossAfterRestart)
            plan_.assign(support::screwdriverThrown.begin(), support::screwdriverThrown.end());
        return QStringLiteral("cmdNew");
    }
    case Kind::Help:
        return QStringLiteral("cmdHelp");
    case Kind::About:
        return QStringLiteral("cmdAutor");
    case Kind::Hidden: {
        const QString hidden[] = {"cmdA1", "cmdA9", "cmdA10"};
        // Player::click() only checks that such a button is out of reach.
        return hidden[std::uniform_int_distribution<int>(0, 2)(rng_)];
    }
    case Kind::Click:
        break;
    }
    return anyClick(player);
}

// Mostly buttons that respond, now and then any visible one, disabled or not.
Step Chooser::anyClick(const Player& player) {
    QStringList candidates, responding;
    for (int i = 0; i < game::buttonCount; ++i) {
        const Button b = gameButton(i);
        const QString name = nameOf(b);
        // Restart is left out because it has its own share among the kinds of step.
        if (game::neverVisible(b) || b == Button::Restart || !allowed(name))
            continue;
        candidates << name;
        if (player.buttonCalled(name)->isEnabled())
            responding << name;
    }
    // In an endless game, six times in ten the responding buttons are narrowed to the four
    // directions and Enter, so that the game keeps moving.
    if (mix_ == Mix::EndlessGame && std::bernoulli_distribution(0.6)(rng_)) {
        responding.removeIf([](const QString& name) {
            return !QStringList{"cmdN", "cmdS", "cmdE", "cmdW", "cmdEnter"}.contains(name);
        });
    }
    const QStringList& from = std::bernoulli_distribution(0.8)(rng_) ? responding : candidates;
    // The range needs at least one name. Enter provides it in both lists, being allowed in each
    // mix and checked after each step to be enabled.
    return from[std::uniform_int_distribution<qsizetype>(0, from.size() - 1)(rng_)];
}

// Delivers a step without checking it and without pressing the player's mirror. The player serves
// only to find buttons by name; once a step performed here has changed the game, play() would
// report a difference.
void perform(const Player& player, const Step& step) {
    QWidget* focus = QApplication::focusWidget();
    if (step == tabKey || step == spaceKey) {
        auto* button = qobject_cast<QPushButton*>(focus);
        if (step == spaceKey && button != nullptr && button->objectName() == "cmdEnd")
            return;
        QTest::keyClick(focus, step == tabKey ? Qt::Key_Tab : Qt::Key_Space);
        return;
    }
    if (const auto b = game::buttonNamed(step.toStdString()); b && game::neverVisible(*b))
        return;
    QTest::mouseClick(player.buttonCalled(step), Qt::LeftButton);
}

// Plays the steps in a new window with a new player, so nothing carries over from an earlier run.
// The failure holds the index of the step that broke a rule, and index 0 also when the window
// never became active.
std::optional<Failure> replay(const std::vector<Step>& steps) {
    MainWindow window;
    if (!support::showActive(window))
        return Failure{0, "the window did not become active"};
    Player player(window);
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (auto why = player.play(steps[i]))
            return Failure{i, *why};
    return std::nullopt;
}

// Every candidate list is replayed from a new game, and any fault counts as failing, whether or
// not it is the one first seen.
std::vector<Step> shrink(std::vector<Step> steps) {
    constexpr qint64 budgetMs = 120'000; // under the test's own time limit, sanitizers and all
    QElapsedTimer timer;
    timer.start();
    // For 8 steps, runs of 4 are tried first, then 2, then 1. The time is looked at only between
    // replays, so the last one may overrun the budget; the shortest failing list so far is kept.
    return invariants::shrink(
        std::move(steps),
        [](const std::vector<Step>& shorter) { return replay(shorter).has_value(); },
        [&timer] { return timer.elapsed() > budgetMs; });
}

QString asLines(const std::vector<Step>& steps) {
    QStringList lines(steps.begin(), steps.end());
    return lines.join('\n');
}

} // namespace soak
