#include "session.hpp"

#include "choices.hpp"
#include "game/buttons.hpp"
#include "game/fill.hpp"
#include "game/telling.hpp"
#include "game/texts.hpp"
#include "wrap.hpp"

namespace tty {
namespace {

namespace text = game::text;
using game::fill;

constexpr std::size_t echoLimit = 40; // code points of a rejected line said back

std::string joined(std::string_view a, std::string_view b) {
    std::string out(a);
    if (!a.empty() && !b.empty())
        out += ' ';
    return out.append(b);
}

// Each paragraph after a blank line, the way prose reads in a terminal.
void addParagraphs(Lines& lines, const std::vector<std::string_view>& paragraphs) {
    for (std::string_view paragraph : paragraphs) {
        lines.emplace_back();
        lines.emplace_back(paragraph);
    }
}

void addStatus(Lines& lines, const game::GameState& state) {
    lines.emplace_back();
    lines.push_back(statusLine(state));
    for (std::string& line : choiceLines(state))
        lines.push_back(std::move(line));
}

// The help text in the game's CR LF lines, then what the keys are.
Lines helpLines() {
    Lines lines{"", std::string(text::helpHeading)};
    for (std::string_view line : game::paragraphsOf(text::helpText))
        lines.emplace_back(line);
    lines.emplace_back(text::ttyKeys);
    return lines;
}

std::string_view groupCaption(Group group) {
    switch (group) {
    case Group::Actions:
        return text::ttyActions;
    case Group::Objects:
        return text::objectsCaption;
    case Group::Directions:
        return text::ttyDirections;
    case Group::Menu:
        return text::ttyMenu;
    }
    return {};
}

Reply refused(std::string_view pattern, std::string_view line, const game::GameState& state) {
    std::string typed = printable(line, echoLimit);
    return {{fill(pattern, {typed, keyList(possibleChoices(state))})}};
}

} // namespace

std::string statusLine(const game::GameState& s) {
    std::string line = fill("{} {}. {} {}. {} {}.",
                            {text::roomCaption, s.roomLabel, text::stateCaption, s.stateLabel,
                             text::movesCaption, std::to_string(s.moveCount)});
    std::string selected = joined(s.selectedAction, s.selectedObject);
    if (!selected.empty())
        line += fill(" {} {}.", {text::ttySelected, selected});
    return line;
}

Lines choiceLines(const game::GameState& state) {
    Lines lines;
    std::vector<const Choice*> choices = possibleChoices(state);
    // A key and its word are joined by a no-break space, so a line never parts them.
    for (Group group : {Group::Actions, Group::Objects, Group::Directions, Group::Menu}) {
        std::string line;
        for (const Choice* choice : choices)
            if (choice->group == group)
                line += fill(line.empty() ? " {}\u00A0{}" : ", {}\u00A0{}",
                             {choice->key, choice->word});
        if (!line.empty())
            lines.push_back(fill("{}{}.", {groupCaption(group), line}));
    }
    return lines;
}

Session::Session() {
    game::startGame(state_);
}

Session::Session(game::GameState state) : state_(std::move(state)) {}

Lines Session::opening() const {
    Lines lines;
    addParagraphs(lines, game::paragraphsOf(state_.storyLog));
    addStatus(lines, state_);
    return lines;
}

Reply Session::answer(std::string_view line) {
    Reading reading = readChoice(line, state_);
    switch (reading.verdict) {
    case Verdict::Blank: {
        Reply again;
        addStatus(again.lines, state_);
        return again;
    }
    case Verdict::NotUnderstood:
        return refused(text::ttyNotUnderstood, line, state_);
    case Verdict::NotPossible:
        return refused(text::ttyNotPossible, line, state_);
    case Verdict::Chosen:
        break;
    }
    if (reading.choice->kind == ChoiceKind::Exit)
        return {{std::string(text::ttyGoodbye)}, true};
    if (reading.choice->kind == ChoiceKind::Help)
        return {helpLines()};

    Reply reply;
    const game::PressResult result = game::press(state_, reading.choice->button);
    switch (result.outcome) {
    case game::Outcome::OutOfMoves:
        reply.lines = {"", std::string(text::outOfMoves)};
        break;
    case game::Outcome::Restarted:
        reply.lines = {"", std::string(text::ttyRestarted)};
        break;
    case game::Outcome::Ignored:
    case game::Outcome::ChoseAction:
    case game::Outcome::ChoseObject:
    case game::Outcome::Cleared:
    case game::Outcome::StoryGrew:
        break;
    }
    addParagraphs(reply.lines, game::newParagraphs(state_, result));
    addStatus(reply.lines, state_);
    return reply;
}

} // namespace tty
