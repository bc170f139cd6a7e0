/*
 * Answers each typed line with the lines to print, and keeps the game state, the stretch of story
 * last told, the open question and the undo stack between lines. answer sends a line to
 * answerQuestion while a question is open, otherwise through readLine to choose or play. Buttons
 * are pressed only in play, which calls remember first so that takeBack can restore what was
 * there. The caller should fetch the prompt anew before each line, since an answer may open or
 * close a question.
 */
#include "session.hpp"

#include "game/fill.hpp"
#include "game/movement.hpp"
#include "game/telling.hpp"
#include "game/texts.hpp"
#include "wrap.hpp"

#include <algorithm>
#include <utility>

namespace tty {
namespace {

namespace text = game::text;
using game::Button;
using game::fill;
using game::Outcome;

constexpr std::size_t echoLimit = 40;   // code points of a refused line said back
constexpr std::size_t undoDepth = 1000; // lines that can be taken back, one after another

// Each paragraph after a blank line, the way prose reads in a terminal.
void addParagraphs(Lines& lines, const std::vector<std::string_view>& paragraphs) {
    for (std::string_view paragraph : paragraphs) {
        lines.emplace_back();
        lines.emplace_back(paragraph);
    }
}

Lines refused(std::string_view pattern, std::string_view line, const std::string& onOffer) {
    return {fill(pattern, {printable(line, echoLimit), onOffer})};
}

Lines notPossible(std::string_view line, const game::GameState& state) {
    return refused(text::ttyNotPossible, line, keyList(possibleChoices(state)));
}

Lines notHere(std::string_view line, const game::GameState& state) {
    return refused(text::ttyNotHere, line, thingsAtHand(state));
}

// Whether the press changed the ways out or the things at hand.
bool offersChanged(const game::GameState& before, const game::GameState& after) {
    return before.directionFlags != after.directionFlags || before.objectFlags != after.objectFlags;
}

} // namespace

// The whole opening counts as told, so asking for a repeat before any press gives it again.
Session::Session() {
    game::startGame(state_);
    told_ = {0, state_.storyLog.size()};
}

// Takes the state as it stands without starting a game. The length is read from state_, because
// the parameter has been moved from.
Session::Session(game::GameState state) : state_(std::move(state)) {
    told_ = {0, state_.storyLog.size()};
}

// Prints the whole story so far, which for a state handed in may be more than a beginning.
Lines Session::opening() const {
    Lines lines;
    addParagraphs(lines, state_.storyLog.paragraphs());
    lines.emplace_back();
    lines.push_back(whereLine(state_));
    lines.push_back(firstHint());
    return lines;
}

std::string_view Session::prompt() const {
    return asking_ == Question::None ? text::ttyPrompt : text::ttyYesOrNo;
}

Reply Session::answer(std::string_view line) {
    // An open question takes the whole line, so even "?" is read as an answer here, and as a no.
    if (asking_ != Question::None)
        return answerQuestion(line);
    Reading reading = readLine(line);
    switch (reading.verdict) {
    case Verdict::Blank:
        return choose(choiceFor(ChoiceKind::Menu), line);
    case Verdict::NotUnderstood:
        return {refused(text::ttyNotUnderstood, line, keyList(possibleChoices(state_)))};
    case Verdict::One:
        return choose(*reading.first, line);
    case Verdict::ActionAndObject:
        // Both are checked before anything is pressed, so a refused line leaves the game
        // untouched. When neither is possible, the refusal is about the action.
        if (!isPossible(state_, *reading.first))
            return {notPossible(line, state_)};
        if (!isPossible(state_, *reading.second))
            return {notHere(line, state_)};
        // Three presses in one play make one undo step.
        return play({*reading.first->button, *reading.second->button, Button::Enter});
    }
    return {};
}

Reply Session::answerQuestion(std::string_view line) {
    // The question is closed before the answer is read, so any answer but yes drops it and the
    // next line is read as usual.
    const Question asked = std::exchange(asking_, Question::None);
    if (!isYes(line))
        return {{std::string(text::ttyNotAsked)}};
    if (asked == Question::Exit)
        return {{std::string(text::ttyGoodbye)}, true};
    return play({Button::Restart});
}

Reply Session::choose(const Choice& choice, std::string_view line) {
    switch (choice.kind) {
    case ChoiceKind::Menu: {
        Lines lines{statusLine(state_)};
        for (std::string& choices : choiceLines(state_))
            lines.push_back(std::move(choices));
        return {lines};
    }
    case ChoiceKind::Help:
        return {helpLines()};
    case ChoiceKind::Exit:
        asking_ = Question::Exit;
        return {{std::string(text::ttyAskExit)}};
    case ChoiceKind::Repeat:
        return repeat();
    case ChoiceKind::Look:
        return look();
    case ChoiceKind::Status:
        return {{statusLine(state_)}};
    case ChoiceKind::Undo:
        return takeBack();
    case ChoiceKind::Press:
        break;
    }
    // A missing object is answered with the things at hand, other buttons with the keys on offer.
    if (!isPossible(state_, choice))
        return {choice.group == Group::Objects ? notHere(line, state_) : notPossible(line, state_)};
    // Nothing is pressed yet; answerQuestion presses Restart after a yes.
    if (choice.button == Button::Restart) {
        asking_ = Question::Restart;
        return {{std::string(text::ttyAskRestart)}};
    }
    return play({*choice.button});
}

// Must run before the first press, while state_ still holds what an undo should bring back.
void Session::remember(bool restarting) {
    if (restarting)
        undo_.clear(); // one whole story kept at most: back to before the restart, no further
    if (undo_.size() == undoDepth)
        undo_.erase(undo_.begin());
    // An ordinary step keeps just the length of the story, as undoing it cuts the new end off. A
    // restart begins another story, so the old one has to be copied whole.
    Before before{{}, state_.storyLog.size(), std::nullopt, told_};
    game::fieldsApartFromStory(before.fields) = game::fieldsApartFromStory(state_);
    if (restarting)
        before.story = state_.storyLog;
    undo_.push_back(std::move(before));
}

Reply Session::play(std::initializer_list<Button> buttons) {
    const bool restarting =
        std::find(buttons.begin(), buttons.end(), Button::Restart) != buttons.end();
    remember(restarting);
    // Refers into the top of undo_ and dies with the pop_back below, so offersMoved is worked out
    // before that.
    const game::GameState& before = undo_.back().fields;
    // Only the last press's result is kept: for an action and an object the reply is about Enter.
    game::PressResult result{};
    for (Button button : buttons)
        result = game::press(state_, button);
    const bool offersMoved = offersChanged(before, state_);
    // A restart stays on the stack even when fields and length come out equal, since equal lengths
    // don't prove equal stories.
    if (game::fieldsApartFromStory(state_) == game::fieldsApartFromStory(before) &&
        state_.storyLog.size() == undo_.back().storyLength && !restarting)
        undo_.pop_back(); // nothing changed: nothing to take back

    Reply reply;
    switch (result.outcome) {
    case Outcome::ChoseAction:
    case Outcome::ChoseObject:
    case Outcome::Cleared:
        reply.lines = {choiceLine(state_)};
        break;
    case Outcome::OutOfMoves:
        reply.lines = {std::string(text::outOfMoves)};
        break;
    case Outcome::Restarted:
        reply.lines = {"", std::string(text::ttyRestarted)};
        break;
    case Outcome::Ignored:
    case Outcome::Moved:
    case Outcome::ActionApplied:
        break;
    }
    std::vector<std::string_view> told = game::newParagraphs(state_, result);
    // With nothing new told, told_ stays as it was and a repeat still gives the last part of the
    // story.
    if (told.empty())
        return reply;
    // After a restart the new story is told from its start; otherwise the stretch begins where the
    // log ended before the press.
    told_ = {result.outcome == Outcome::Restarted ? 0 : result.storyBefore, state_.storyLog.size()};
    addParagraphs(reply.lines, told);
    // This blank line sets off the closing line. When no closing line is due, the last branch
    // takes it away again.
    reply.lines.emplace_back();
    if (result.endedGame)
        reply.lines.push_back(gameOverLine());
    else if (result.outcome == Outcome::Moved || result.outcome == Outcome::Restarted ||
             offersMoved)
        reply.lines.push_back(whereLine(state_));
    else
        reply.lines.pop_back();
    return reply;
}

Reply Session::takeBack() {
    if (undo_.empty())
        return {{std::string(text::ttyNothingToUndo)}};
    // A reference into undo_, so the pop_back has to come after its last use.
    Before& before = undo_.back();
    game::fieldsApartFromStory(state_) = game::fieldsApartFromStory(before.fields);
    if (before.story)
        state_.storyLog = std::move(*before.story);
    else
        state_.storyLog.cutBackTo(before.storyLength);
    // Brings back the older stretch too, so a repeat doesn't reach for paragraphs that were just
    // cut off.
    told_ = before.told;
    undo_.pop_back();
    return {{std::string(text::ttyUndone), whereLine(state_)}};
}

Reply Session::repeat() const {
    // The cut is made on a copy, leaving the game's own log whole. addParagraphs copies the text
    // into the reply before this copy goes away.
    game::Story story = state_.storyLog; // the story as it stood when last told
    story.cutBackTo(told_.to);
    Reply reply;
    addParagraphs(reply.lines,
                  told_.from == 0 ? story.paragraphs() : story.paragraphsSince(told_.from));
    return reply;
}

// Leaves told_ alone, so a repeat after a look still gives the story and not the room. If no room
// has the label, only the where line is printed after the blank.
Reply Session::look() const {
    Reply reply;
    for (const game::RoomPlan& room : game::flat)
        if (room.label == state_.roomLabel)
            addParagraphs(reply.lines, {room.paragraph});
    reply.lines.emplace_back();
    reply.lines.push_back(whereLine(state_));
    return reply;
}

} // namespace tty
