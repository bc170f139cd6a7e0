/*
 * Turns a typed line into a Reply. answer() settles an open question first, then looks for the
 * name of a language, and otherwise hands the line it has read to read(), which leads to a
 * terminal command, a question or play(). play() presses the game's buttons, after remember() has
 * stored what takeBack() needs. Between lines the session keeps the open question, a half-given
 * command, the last command and the stretch of story last told. The undo entries and told_ hold
 * positions in the story, so whatever replaces or translates the story must renew them too;
 * presses_ is what save() writes.
 */
#include "session.hpp"

#include "files.hpp"
#include "game/fill.hpp"
#include "game/movement.hpp"
#include "game/saved_game.hpp"
#include "game/telling.hpp"
#include "game/text.hpp"
#include "hint.hpp"
#include "wrap.hpp"

#include <algorithm>
#include <utility>

namespace tty {
namespace {

namespace text = game::text;
using game::Button;
using game::fill;
using game::Outcome;

constexpr std::size_t echoLimit = 40; // code points of a refused line said back
// The name pathFor() falls back on when the player gives none; save(), load() and the question in
// askFile() must agree on it.
constexpr std::string_view savedGameFile = "saved-game.txt";
constexpr std::string_view transcriptFile = "transcript.txt";

// Each paragraph after a blank line, the way prose reads in a terminal.
void addParagraphs(Lines& lines, const std::vector<std::string_view>& paragraphs) {
    // The blank comes before the paragraph, not after, so a block starts with an empty line and
    // the caller adds its own before what follows.
    for (std::string_view paragraph : paragraphs) {
        lines.emplace_back();
        lines.emplace_back(paragraph);
    }
}

// Shared by the refusals that name what is possible instead: the pattern takes the typed line
// first, then the list.
Lines refused(std::string_view pattern, std::string_view line, std::string_view onOffer) {
    return {fill(pattern, {printable(line, echoLimit), onOffer})};
}

Lines notHere(std::string_view line, const game::GameState& state) {
    return refused(text::ttyNotHere, line, thingsAtHand(state));
}

// Whether the press changed the ways out or the things at hand.
bool offersChanged(const game::GameState& before, const game::GameState& after) {
    // Compares the flags, not the printed words, so play() can tell whether a new "where" line is
    // worth printing.
    return before.directionFlags != after.directionFlags || before.objectFlags != after.objectFlags;
}

// Null for a label that is not in game::flat; look() and tellBriefly() check for it.
const game::RoomPlan* planOf(game::Room label) {
    for (const game::RoomPlan& room : game::flat)
        if (room.label == label)
            return &room;
    return nullptr;
}

// The room a move in that direction leads to: the side rooms all lie next to
// the hall, and the hall next to each of them.
game::Room roomTowards(game::Room from, game::Direction direction) {
    // From a side room this answers Hall for any direction, even one without a door, so the caller
    // must first make sure that the direction can be pressed.
    return from == game::Room::Hall ? game::sideRoom(direction).label : game::Room::Hall;
}

// goTo() indexes this with game::indexOf(direction), so the order has to follow the indices of
// game::Direction.
constexpr std::array<Button, 4> directionButtons{Button::North, Button::South, Button::East,
                                                 Button::West};

// Without a blank, find() gives npos and the whole text is returned.
std::string firstWord(std::string_view list) {
    return std::string(list.substr(0, list.find(' ')));
}

Lines aboutLines() {
    // Trims blanks at both ends: "  ab " has its first letter at 2 and its last at 3, so two
    // characters are kept. A line of blanks alone becomes empty.
    auto plain = [](std::string_view line) {
        std::size_t start = line.find_first_not_of(' ');
        std::size_t end = line.find_last_not_of(' ');
        return start == std::string_view::npos ? std::string()
                                               : std::string(line.substr(start, end - start + 1));
    };
    std::string blurb(text::blurb);
    // Line breaks become blanks so that the text is one paragraph, to be wrapped later to the
    // width of the terminal.
    std::replace(blurb.begin(), blurb.end(), '\n', ' ');
    return {"",
            plain(text::banner),
            plain(text::authorLine),
            plain(text::webAddress),
            plain(text::mailAddress),
            blurb};
}

} // namespace

// startGame() has to come first: the told stretch and the room seen are read from the state it
// sets up. The stretch starts at 0, so asking for a repeat right away gives the whole opening.
Session::Session() {
    game::startGame(state_);
    told_ = {0, state_.storyLog.size()};
    seen_.insert(state_.roomLabel);
}

// `presses` must be the ones that led to `state`, since saving writes the presses and not the
// state. There is no undo entry yet, so nothing before this point can be taken back.
Session::Session(game::GameState state, std::vector<game::Button> presses)
    : state_(std::move(state)), presses_(std::move(presses)) {
    told_ = {0, state_.storyLog.size()};
    seen_.insert(state_.roomLabel);
}

Lines Session::opening() const {
    Lines lines;
    addParagraphs(lines, state_.storyLog.paragraphs());
    lines.emplace_back();
    lines.push_back(whereLine(state_));
    lines.push_back(firstHint());
    return lines;
}

// Follows asking_, so the prompt shows what kind of answer the next line is taken for. The three
// file questions share one prompt.
std::string_view Session::prompt() const {
    switch (asking_) {
    case Question::None:
        return text::ttyPrompt;
    case Question::Restart:
    case Question::Exit:
    case Question::Typo:
        return text::ttyYesOrNo;
    case Question::SaveFile:
    case Question::LoadFile:
    case Question::ScriptFile:
        break;
    }
    return text::ttyFilePrompt;
}

// add() returns an empty string when all went well. A failure waits here until takeScriptFailure()
// collects it.
void Session::note(std::string_view typed) {
    if (std::string failure = script_.add(typed); !failure.empty())
        scriptFailure_ = failure; // the transcript is dropped, and the terminal says so
}

// Hands the message over and empties it, so the same failure is reported once.
std::string Session::takeScriptFailure() {
    return std::exchange(scriptFailure_, {});
}

// Drops any half-given command and any open question. The first interrupt asks whether to leave,
// which sets asking_ to Exit; a second one straight after finds it set and leaves.
Reply Session::interrupted() {
    pending_.reset();
    if (std::exchange(asking_, Question::None) == Question::Exit)
        return leave(); // asked already: a player hammering Ctrl-C gets out
    return command(choiceFor(ChoiceKind::Exit), {});
}

// The `true` marks the reply as the last one. The transcript is not closed here but in finish().
Reply Session::leave() const {
    return {{std::string(text::ttyGoodbye)}, true};
}

Reply Session::answer(std::string_view line) {
    // Questions come before anything else, so that «english» given as a file name is a file name
    // and does not switch the language.
    if (asking_ != Question::None)
        return answerQuestion(line);
    // Returns before pending_ is touched, so a player may switch languages between a verb and its
    // object.
    if (std::optional<game::Language> language = languageNamed(line))
        return speak(*language);
    Reading reading = readLine(line);
    // A bare verb or object asked for its other half; the next line may be just that.
    if (std::optional<Reading> pending = std::exchange(pending_, std::nullopt)) {
        // The other half may come as a bare word or as a full choice of the right group; both
        // count.
        const bool isObject =
            reading.verdict == Verdict::BareObject ||
            (reading.verdict == Verdict::One && reading.first->group == Group::Objects);
        const bool isAction =
            reading.verdict == Verdict::BareAction ||
            (reading.verdict == Verdict::One && reading.first->group == Group::Actions);
        // «открыть» leaves the verb pending; «холодильник» on the next line is an object, and the
        // two become one reading with the verb first. In the other order the halves are swapped,
        // because pressBoth() expects the action in `first`. Any other line drops the pending
        // half, unless it holds a likely typo.
        if (pending->verdict == Verdict::BareAction && isObject)
            reading = {Verdict::ActionAndObject, pending->first, reading.first};
        else if (pending->verdict == Verdict::BareObject && isAction)
            reading = {Verdict::ActionAndObject, reading.first, pending->first};
        else if (!reading.corrected.empty())
            pending_ = pending; // «Что открыть?» «холодильнек» «да»: still the fridge to open
    }
    return read(reading, line);
}

// `line` is passed along for the refusals, which say it back; the decisions rest on `reading`.
Reply Session::read(const Reading& reading, std::string_view line) {
    switch (reading.verdict) {
    case Verdict::Blank:
        return command(choiceFor(ChoiceKind::Menu), reading);
    case Verdict::One:
        // Handled before last_ is set, so last_ does not hold "again" itself and the call below
        // goes just one level deep.
        if (reading.first->kind == ChoiceKind::Again) {
            if (!last_)
                return {{std::string(text::ttyNothingToRepeat)}};
            // A copy, because read() assigns its argument to last_ and must not be given a
            // reference to that same object.
            Reading again = *last_;
            return read(again, line);
        }
        last_ = reading;
        return choose(*reading.first, reading, line);
    case Verdict::ActionAndObject:
        last_ = reading;
        return pressBoth(reading, line);
    case Verdict::Room:
        last_ = reading;
        return goTo(reading.room, line);
    case Verdict::BareAction:
        // An action that is impossible now is refused at once, rather than asking for an object
        // that could not help.
        if (!isPossible(state_, *reading.first))
            return refuse(*reading.first, line);
        pending_ = reading;
        return {{fill(text::ttyWhatTo, {reading.first->word})}};
    case Verdict::BareObject:
        if (!isPossible(state_, *reading.first))
            return refuse(*reading.first, line);
        // Kept for one more line only: answer() empties pending_ as soon as it reads the next
        // line.
        pending_ = reading;
        return {
            {fill(text::ttyWhatWith, {firstWord(reading.first->with), choiceFor(Button::Open).word,
                                      choiceFor(Button::Examine).word})}};
    case Verdict::Correction:
        return correct(reading);
    case Verdict::UnknownVerb:
    case Verdict::UnknownObject:
    case Verdict::NotUnderstood:
        break;
    }
    return notUnderstood(reading, line);
}

// A line that names something the game does not have: said back as typed, or
// asked about when a word of it is a slip away from a known one.
Reply Session::notUnderstood(const Reading& reading, std::string_view line) {
    // Kept for correct(), which puts a new word into this line.
    lastRefused_ = line;
    // A likely correction goes before the verdict: the player is asked, and a yes runs corrected_
    // through answer().
    if (!reading.corrected.empty()) {
        asking_ = Question::Typo;
        corrected_ = reading.corrected;
        return {{fill(text::ttyAskTypo, {printable(reading.guessed, echoLimit)})}};
    }
    switch (reading.verdict) {
    case Verdict::UnknownVerb: {
        std::string said = fill(text::ttyUnknownVerb,
                                {printable(reading.word, echoLimit), wordsOf(Group::Actions)});
        if (!reading.hint.empty())
            said.append(" ").append(reading.hint);
        return {{said}};
    }
    case Verdict::UnknownObject:
        return {notHere(reading.word, state_)};
    default:
        break;
    }
    return {
        {fill(text::ttyNotUnderstood, {printable(reading.word, echoLimit), wordsOf(Group::Actions),
                                       choiceFor(ChoiceKind::Help).word})}};
}

// «ой холодильник»: the last refused line again, its unknown word put right.
Reply Session::correct(const Reading& reading) {
    // Needs both a refused line and a word to put into it.
    if (lastRefused_.empty() || reading.argument.empty())
        return {{std::string(text::ttyNothingToCorrect)}};
    const std::string line = withWordReplaced(lastRefused_, reading.argument);
    // Read here only to see what the line would do; answer() reads it again below.
    const Reading meant = readLine(line);
    // The rest of the line would be a file's name: not one a correction makes up.
    if (meant.first &&
        (meant.first->kind == ChoiceKind::Save || meant.first->kind == ChoiceKind::Load ||
         meant.first->kind == ChoiceKind::Script))
        return {{std::string(text::ttyNothingToCorrect)}};
    // Emptied before answer(), which stores the new line here if that one is not understood
    // either.
    lastRefused_.clear();
    return answer(line);
}

Reply Session::answerQuestion(std::string_view line) {
    // The question is closed before the answer is looked at. Otherwise the calls to answer() below
    // would come straight back here.
    const Question asked = std::exchange(asking_, Question::None);
    switch (asked) {
    case Question::None:
        break;
    case Question::Typo:
        // The text is moved out of corrected_ first, since answer() takes a view of it and may
        // store a new correction in corrected_ meanwhile.
        if (isYes(line))
            return answer(std::exchange(corrected_, {}));
        // A blank line counts as a no; anything else is taken as the next command.
        if (isNo(line) || readLine(line).verdict == Verdict::Blank)
            return {{std::string(text::ttyNotAsked)}};
        return answer(line);
    case Question::Restart:
    case Question::Exit:
        // A confirmed restart goes straight to play(), past choose(), which would ask again.
        if (isYes(line))
            return asked == Question::Exit ? leave() : play({Button::Restart});
        if (isNo(line) || readLine(line).verdict == Verdict::Blank)
            return {{std::string(text::ttyNotAsked)}};
        return answer(line); // no answer at all: the line is the next command
    case Question::SaveFile:
    case Question::LoadFile:
    case Question::ScriptFile: {
        // Here a no calls the whole thing off, while a blank line does not: it becomes an empty
        // name, and the file offered in the question is used.
        if (isNo(line))
            return {{std::string(text::ttyNotAsked)}};
        std::string file = printable(line, maxFileName);
        std::size_t start = file.find_first_not_of(' ');
        file = start == std::string::npos ? std::string() : file.substr(start);
        // Cuts the blanks at the end: in "my game " the last letter is at 6, so erasing starts at
        // 7. For an empty name npos + 1 is 0, and erasing from 0 is still valid.
        file.erase(file.find_last_not_of(' ') + 1);
        return asked == Question::SaveFile   ? save(file)
               : asked == Question::LoadFile ? load(file)
                                             : script(file);
    }
    }
    return {};
}

Reply Session::choose(const Choice& choice, const Reading& reading, std::string_view line) {
    // Terminal commands skip the check below, so help, undo and loading still work when the game
    // is over.
    if (choice.kind != ChoiceKind::Press)
        return command(choice, reading);
    if (!isPossible(state_, choice))
        return refuse(choice, line);
    // Asked only once the restart is known to be possible; the press itself waits for the yes in
    // answerQuestion().
    if (choice.button == Button::Restart) {
        asking_ = Question::Restart;
        return {{std::string(text::ttyAskRestart)}};
    }
    return play({*choice.button});
}

Reply Session::command(const Choice& choice, const Reading& reading) {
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
    case ChoiceKind::Brief:
        // Changes how later moves are told; nothing is told again now.
        brief_ = true;
        return {{std::string(text::ttyBriefOn)}};
    case ChoiceKind::Verbose:
        brief_ = false;
        return {{std::string(text::ttyVerboseOn)}};
    case ChoiceKind::Save:
        return askFile(Question::SaveFile, text::ttyAskSaveFile, reading.argument);
    case ChoiceKind::Load:
        return askFile(Question::LoadFile, text::ttyAskLoadFile, reading.argument);
    case ChoiceKind::Script:
        // While a transcript is open the same command stops it, whatever name was typed after it.
        if (script_.isOpen())
            return script({});
        return askFile(Question::ScriptFile, text::ttyAskScriptFile, reading.argument);
    case ChoiceKind::Wait:
        // No button is pressed, so the game state and the undo entries stay as they are.
        return {{std::string(text::ttyWaited)}};
    case ChoiceKind::Exits:
        return {{fill(text::ttyExits, {exitsOnOffer(state_)})}};
    case ChoiceKind::About:
        return {aboutLines()};
    case ChoiceKind::Inventory:
        return carried();
    case ChoiceKind::Hint:
        return {{std::string(hintFor(state_))}};
    case ChoiceKind::Back:
        // The command's own word is passed as the line, for goTo() to say back if the way is
        // closed.
        return goBack(choice.word);
    case ChoiceKind::Again: // read() does it again before it comes here
    case ChoiceKind::Press:
        break;
    }
    return {};
}

Reply Session::refuse(const Choice& choice, std::string_view line) const {
    // Once the game is over, a list of exits or things would be no use, so the reply names the
    // words that still work. Choices of the Menu group are left out of this.
    if (game::isOver(state_) && choice.group != Group::Menu)
        return {{afterTheEnd(printable(line, echoLimit))}};
    if (choice.group == Group::Directions)
        return {refused(text::ttyNoWayThere, line, exitsOnOffer(state_))};
    return {notHere(line, state_)};
}

Reply Session::pressBoth(const Reading& reading, std::string_view line) {
    const Choice& action = *reading.first;
    // When a word could mean two objects, the second meaning is taken only if the first is
    // impossible now and the second is possible. If neither is, the first one is refused.
    const Choice& object = !isPossible(state_, *reading.second) && reading.alternative &&
                                   isPossible(state_, *reading.alternative)
                               ? *reading.alternative
                               : *reading.second;
    if (!isPossible(state_, action))
        return refuse(action, line);
    // Both halves are checked before anything is pressed, so a refused command leaves no action
    // half chosen.
    if (!isPossible(state_, object))
        return refuse(object, line);
    // One call for three presses makes one undo entry, so a single undo takes back the whole
    // command.
    return play({*action.button, *object.button, Button::Enter});
}

Reply Session::goTo(game::Room room, std::string_view line) {
    if (game::isOver(state_))
        return {{afterTheEnd(printable(line, echoLimit))}};
    if (room == state_.roomLabel)
        return {{fill(text::ttyAlreadyThere, {game::wordOf(room)})}};
    for (game::Direction direction : {game::Direction::North, game::Direction::South,
                                      game::Direction::East, game::Direction::West}) {
        Button button = directionButtons[game::indexOf(direction)];
        // One step at a time. From a side room only the hall can match, so naming another side
        // room there is refused; from the hall the side room in each direction is compared. The
        // button must be pressable too, because roomTowards() does not look at doors.
        if (game::isPressable(state_, button) && roomTowards(state_.roomLabel, direction) == room)
            return play({button});
    }
    return {refused(text::ttyRoomNotNextDoor, line, exitsOnOffer(state_))};
}

Reply Session::goBack(std::string_view line) {
    if (game::isOver(state_))
        return {{afterTheEnd(printable(line, echoLimit))}};
    // play() sets this to the room just left on every move, so going back twice returns the player
    // to where they started.
    if (!cameFrom_)
        return {{std::string(text::ttyNoWayBack)}};
    return goTo(*cameFrom_, line);
}

// What the player carries, and what else is at hand in the room.
Reply Session::carried() const {
    std::vector<std::string> inPockets, around;
    for (const Choice* choice : possibleChoices(state_)) {
        if (choice->group != Group::Objects)
            continue;
        // A fixed list of three: another thing that can be carried must be added here, or it is
        // listed among the things around.
        const bool kept = choice->button == Button::Beer || choice->button == Button::Rope ||
                          choice->button == Button::Screwdriver;
        (kept ? inPockets : around).emplace_back(choice->word);
    }
    return {{fill(text::ttyCarried,
                  {listed(inPockets, text::ttyNone), listed(around, text::ttyNone)})}};
}

// In brief mode, a room seen before: only the ways out or the things at hand
// that changed since it was last told.
std::string Session::whereBriefly() {
    // Both texts are made before the lookup, to be compared with what was last told for this room.
    std::pair<std::string, std::string> now{exitsOnOffer(state_), thingsAtHand(state_)};
    auto before = lastTold_.find(state_.roomLabel);
    // Outside brief mode the full line is given, but the texts are still stored, so switching to
    // brief later has something to compare with.
    const bool known = brief_ && before != lastTold_.end();
    if (!known) {
        lastTold_[state_.roomLabel] = std::move(now);
        return whereLine(state_);
    }
    std::string line;
    // If the exits are as before and the things went from "a" to "a, b", only the things are told.
    // With no change at all the line stays empty.
    if (before->second.first != now.first)
        line = fill(text::ttyExits, {now.first});
    if (before->second.second != now.second)
        line += (line.empty() ? "" : " ") + fill(text::ttyAtHand, {now.second});
    lastTold_[state_.roomLabel] = std::move(now);
    return line;
}

void Session::remember(bool restarting) {
    // The story starts afresh on a restart, so older entries, which hold just a length, could no
    // longer be cut back to.
    if (restarting) {
        undo_.clear(); // one whole story kept at most: back to before the restart, no further
        undoStop_ = UndoStop::Restart;
    }
    // At the limit the oldest entry makes room for the new one, and undoStop_ lets takeBack()
    // explain later why it can go no further.
    if (undo_.size() == undoDepth) {
        undo_.pop_front();
        undoStop_ = UndoStop::Limit;
    }
    // An ordinary entry keeps only the length of the story: the story grows at its end, so cutting
    // it back restores it without a copy per move.
    Before before{{}, state_.storyLog.size(), std::nullopt, told_, presses_.size()};
    game::fieldsApartFromStory(before.fields) = game::fieldsApartFromStory(state_);
    // After a restart there is nothing to cut back to, so this one entry carries the whole old
    // story.
    if (restarting)
        before.story = state_.storyLog;
    undo_.push_back(std::move(before));
}

// In brief mode a room seen before is told by its name, not its paragraph.
void Session::tellBriefly(Lines& lines, std::size_t from) const {
    const game::RoomPlan* room = planOf(state_.roomLabel);
    // play() adds the room to seen_ after this call, so a first visit is still told in full.
    if (!brief_ || !room || !seen_.contains(room->label))
        return;
    // Starts at `from` to leave alone the lines that were in the reply before the new paragraphs.
    // The match is on the full text of the room's paragraph, so what else happened on the way is
    // still told.
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i] == std::string_view(room->paragraph))
            lines[i] = fill(text::ttyRoomAgain, {game::wordOf(room->label)});
}

Reply Session::play(std::initializer_list<Button> buttons) {
    const bool restarting =
        std::find(buttons.begin(), buttons.end(), Button::Restart) != buttons.end();
    // Has to run before the first press, while the state is still the one to return to.
    remember(restarting);
    // A reference into the undo entry, valid only as long as that entry is not popped.
    const game::GameState& before = undo_.back().fields;
    game::PressResult result{};
    for (Button button : buttons) {
        result = game::press(state_, button);
        // Ignored presses are not recorded, so a saved game holds only those that had an effect.
        // `result` ends up as that of the last button, which decides the reply.
        if (result.outcome != Outcome::Ignored)
            presses_.push_back(button);
    }
    // Worked out before the entry may be popped, since `before` lives inside it.
    const bool offersMoved = offersChanged(before, state_);
    // A restart keeps its entry even when the state looks the same, because the entry holds the
    // old story.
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
        // The room left before a restart belongs to the old game, so going back must not lead
        // there.
        cameFrom_.reset();
        break;
    case Outcome::Ignored:
    case Outcome::Moved:
    case Outcome::ActionApplied:
        break;
    }
    std::vector<std::string_view> told = game::newParagraphs(state_, result);
    // No new story, as after choosing an action: the short reply is enough, and told_ stays, so a
    // repeat still gives the last real passage.
    if (told.empty())
        return reply;
    told_ = {result.outcome == Outcome::Restarted ? 0 : result.storyBefore, state_.storyLog.size()};
    const std::size_t toldFrom = reply.lines.size();
    addParagraphs(reply.lines, told);
    const bool moved = result.outcome == Outcome::Moved;
    if (moved) {
        tellBriefly(reply.lines, toldFrom);
        // The room is read from the undo entry, as state_ already holds the new one.
        cameFrom_ = before.roomLabel;
    }
    seen_.insert(state_.roomLabel);
    reply.lines.emplace_back();
    // After the end the ways out no longer matter. Otherwise they are told after a move, after a
    // restart, or when a press changed what is on offer.
    if (result.endedGame)
        reply.lines.push_back(gameOverLine(state_));
    else if (moved || result.outcome == Outcome::Restarted || offersMoved)
        reply.lines.push_back(whereBriefly());
    // When neither branch added a line, the last one is the blank put in just before, and it is
    // taken off.
    if (reply.lines.back().empty())
        reply.lines.pop_back();
    return reply;
}

// Every place kept in the story is moved to where it falls in the other language, then the
// whole story is told again in it.
Reply Session::speak(game::Language language) {
    const game::Story& story = state_.storyLog;
    auto moved = [&](const game::Story& in, std::size_t bytes) {
        return in.sizeIn(language, bytes);
    };
    for (Before& before : undo_) {
        // An entry made at a restart measures its positions in its own old story, the others in
        // the current one.
        const game::Story& in = before.story ? *before.story : story;
        before.storyLength = moved(in, before.storyLength);
        before.told = {moved(in, before.told.from), moved(in, before.told.to)};
    }
    // Moved like the rest, not widened to the whole story, so a repeat still gives the last
    // passage, now in the new language. The positions are all converted before the language is
    // switched.
    told_ = {moved(story, told_.from), moved(story, told_.to)};
    game::chooseLanguage(language);
    Reply reply{{std::string(text::ttyLanguageChosen)}};
    addParagraphs(reply.lines, story.paragraphs());
    reply.lines.emplace_back();
    reply.lines.push_back(whereLine(state_));
    return reply;
}

Reply Session::takeBack() {
    if (undo_.empty()) {
        // Four different reasons for having nothing left, each with its own message; undoStop_
        // holds the latest one.
        switch (undoStop_) {
        case UndoStop::Start:
            return {{std::string(text::ttyNothingToUndo)}};
        case UndoStop::Restart:
            return {{std::string(text::ttyUndoStopsAtRestart)}};
        case UndoStop::Load:
            return {{std::string(text::ttyUndoStopsAtLoad)}};
        case UndoStop::Limit:
            break;
        }
        return {{fill(text::ttyUndoStopsAtLimit, {std::to_string(undoDepth)})}};
    }
    Before& before = undo_.back();
    game::fieldsApartFromStory(state_) = game::fieldsApartFromStory(before.fields);
    // Entries from a restart bring their whole story back; the rest shorten the current one.
    if (before.story)
        state_.storyLog = std::move(*before.story);
    else
        state_.storyLog.cutBackTo(before.storyLength);
    told_ = before.told;
    // presses_ only grows during play, so this drops the presses made since, and a later save does
    // not replay what was undone.
    presses_.resize(before.presses);
    // Popped last, because `before` refers to this entry.
    undo_.pop_back();
    return {{fill(text::ttyUndone, {game::wordOf(state_.roomLabel)}), whereLine(state_)}};
}

Reply Session::repeat() const {
    game::Story story = state_.storyLog; // the story as it stood when last told
    // Works on a copy, so the real story keeps its full length. With told_ from 100 to 180 and a
    // story of 200 bytes, the copy is cut to 180 and the paragraphs after 100 are given.
    story.cutBackTo(told_.to);
    Reply reply;
    addParagraphs(reply.lines,
                  told_.from == 0 ? story.paragraphs() : story.paragraphsSince(told_.from));
    return reply;
}

// Gives the room's paragraph in full even in brief mode. It adds nothing to the story and leaves
// told_ alone, so a repeat still gives the last passage.
Reply Session::look() const {
    Reply reply;
    if (const game::RoomPlan* room = planOf(state_.roomLabel))
        addParagraphs(reply.lines, {room->paragraph});
    reply.lines.emplace_back();
    reply.lines.push_back(whereLine(state_));
    return reply;
}

Reply Session::askFile(Question question, std::string_view asking, const std::string& given) {
    // A name typed in the same line as the command is used at once, without a question.
    const std::string file = printable(given, maxFileName);
    if (!file.empty())
        return question == Question::SaveFile   ? save(file)
               : question == Question::LoadFile ? load(file)
                                                : script(file);
    const std::string fallback(question == Question::ScriptFile ? transcriptFile : savedGameFile);
    // The path is tried out first, so that the question can show it. On an error nothing is asked
    // and asking_ stays as it was.
    FilePath path = pathFor({}, fallback);
    if (!path.error.empty())
        return {{path.error + " " +
                 std::string(question == Question::ScriptFile ? text::ttyScriptGoesOnWithout
                                                              : text::ttyLoadRefused)}};
    asking_ = question;
    return {{fill(asking, {files::shownPath(path.path)})}};
}

Reply Session::save(const std::string& file) {
    FilePath path = pathFor(file, savedGameFile);
    // An error in the path stops it before anything is written; an empty string means success.
    std::string failure = path.error.empty() ? files::saveGame(path.path, presses_) : path.error;
    if (!failure.empty())
        return {{failure + " " + std::string(text::ttyLoadRefused)}};
    return {{fill(text::ttySaved, {files::shownPath(path.path)})}};
}

Reply Session::load(const std::string& file) {
    FilePath path = pathFor(file, savedGameFile);
    files::OpenedGame opened;
    if (path.error.empty())
        opened = files::openSavedGame(path.path);
    const std::string& refusal = path.error.empty() ? opened.refusal : path.error;
    // Everything that can be refused is settled above this point, so a failed load leaves the
    // current game untouched.
    if (!refusal.empty())
        return {{refusal + " " + std::string(text::ttyLoadRefused)}};
    state_ = std::move(opened.loaded.state);
    presses_ = std::move(opened.loaded.presses);
    // The entries hold positions in the old story and counts of the old presses, neither of which
    // fits the loaded game.
    undo_.clear();
    undoStop_ = UndoStop::Load;
    told_ = {0, state_.storyLog.size()};
    // A half-given command, the command to repeat and the room to go back to all belong to the
    // game just left.
    pending_.reset();
    last_.reset();
    cameFrom_.reset();
    seen_.insert(state_.roomLabel);
    Reply reply = look();
    reply.lines.insert(reply.lines.begin(), fill(text::ttyLoaded, {files::shownPath(path.path)}));
    return reply;
}

Reply Session::script(const std::string& file) {
    if (script_.isOpen()) {
        // Taken before finish(), so the message can still name the file once the transcript is
        // closed.
        const std::string shown = files::shownPath(script_.path());
        std::string failure = script_.finish();
        if (!failure.empty())
            return {{failure}};
        return {{fill(text::ttyScriptStopped, {shown})}};
    }
    FilePath path = pathFor(file, transcriptFile);
    // Opened only if the path could be made; either failure leaves the game going on without a
    // transcript.
    std::string failure = path.error.empty() ? script_.open(path.path) : path.error;
    if (!failure.empty())
        return {{failure + " " + std::string(text::ttyScriptGoesOnWithout)}};
    return {{fill(text::ttyScriptStarted, {files::shownPath(path.path)})}};
}

// Empty when no transcript is open or when it closed well, so the caller gets lines only if there
// is a failure to report.
Lines Session::finish() {
    if (!script_.isOpen())
        return {};
    std::string failure = script_.finish();
    if (failure.empty())
        return {};
    return {failure};
}

} // namespace tty
