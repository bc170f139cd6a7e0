/*
 * Builds the terminal's text from two sources: the game state, for what holds now, and the table
 * behind allChoices(), for words and keys. Lines about the present go through
 * possibleChoices(state); the help and wordsOf() walk the whole table and do not look at the
 * state. Items are joined by listed(), and fill() puts the pieces into patterns from game::text in
 * the order they are passed, so a changed pattern and its arguments must be kept in step. Nothing
 * is stored here between calls.
 */
#include "menu.hpp"

#include "game/fill.hpp"
#include "game/text.hpp"

#include <algorithm>
#include <stdexcept>

namespace tty {
namespace {

namespace text = game::text;
using game::Button;
using game::fill;

// The blank goes in only when both sides have text, so a lone action or a lone object comes out
// without a stray space, and two empty words give an empty string, which callers take to mean that
// nothing is chosen.
std::string joined(std::string_view a, std::string_view b) {
    std::string out(a);
    if (!a.empty() && !b.empty())
        out += ' ';
    return out.append(b);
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
    case Group::ReadBack:
        return text::ttyReadBack;
    }
    return {};
}

// "восток\u00A0(в)": a word with its key after it, apart, so that «в восток»
// never reads as Russian for "into east"; a no-break space keeps the two on
// one line. The word alone when there is no key.
// The help names the key of the other layout too.
std::string keyed(const Choice& choice, bool withLatinKey = false) {
    if (choice.key.empty())
        return std::string(choice.word);
    // The second key shows only when the caller asks for it and the choice has one: the menu
    // leaves it out, helpLine() asks for it.
    if (choice.latinKey.empty() || !withLatinKey)
        return fill("{}\u00A0({})", {choice.word, choice.key});
    return fill("{}\u00A0({}, {})", {choice.word, choice.key, choice.latinKey});
}

// The words of the choices of `group` on offer now.
std::vector<std::string> wordsOnOffer(const game::GameState& state, Group group) {
    // Keeps the order of possibleChoices(). The result may be empty; the callers hand it to
    // listed() with their own words for that case.
    std::vector<std::string> words;
    for (const Choice* choice : possibleChoices(state))
        if (choice->group == group)
            words.emplace_back(choice->word);
    return words;
}

// An empty result means there is nothing to explain, and helpLine() then prints the choice without
// a dash.
std::string_view meaningOf(const Choice& choice) {
    switch (choice.kind) {
    case ChoiceKind::Menu:
        return text::ttyMenuMeans;
    case ChoiceKind::Help:
        return text::ttyHelpMeans;
    case ChoiceKind::Exit:
        return text::ttyExitMeans;
    case ChoiceKind::Repeat:
        return text::ttyRepeatMeans;
    case ChoiceKind::Look:
        return text::ttyLookMeans;
    case ChoiceKind::Status:
        return text::ttyStatusMeans;
    case ChoiceKind::Undo:
        return text::ttyUndoMeans;
    case ChoiceKind::Again:
        return text::ttyAgainMeans;
    case ChoiceKind::Brief:
        return text::ttyBriefMeans;
    case ChoiceKind::Verbose:
        return text::ttyVerboseMeans;
    case ChoiceKind::Save:
        return text::ttySaveMeans;
    case ChoiceKind::Load:
        return text::ttyLoadMeans;
    case ChoiceKind::Script:
        return text::ttyScriptMeans;
    case ChoiceKind::Wait:
        return text::ttyWaitMeans;
    case ChoiceKind::Exits:
        return text::ttyExitsMeans;
    case ChoiceKind::About:
        return text::ttyAboutMeans;
    case ChoiceKind::Inventory:
        return text::ttyInventoryMeans;
    case ChoiceKind::Hint:
        return text::ttyHintMeans;
    case ChoiceKind::Back:
        return text::ttyBackMeans;
    case ChoiceKind::Press:
        break;
    }
    // Presses end up here. Restart is the one button explained; the others get an empty view.
    return choice.button == Button::Restart ? text::ttyRestartMeans : std::string_view{};
}

// One line of the help: a group's caption, then every choice in it with its
// keys and, for the terminal's commands, what it does.
std::string helpLine(Group group) {
    std::vector<std::string> items;
    for (const Choice& choice : allChoices()) {
        // A press without a key is left out of the help, but a terminal command without one stays,
        // since its meaning still has to be listed.
        if (choice.group != group || (choice.key.empty() && choice.kind == ChoiceKind::Press))
            continue;
        std::string item = keyed(choice, true);
        std::string_view means = meaningOf(choice);
        items.push_back(means.empty() ? item : fill("{} - {}", {item, means}));
    }
    // Objects have a caption of their own in the help; the other groups share theirs with the
    // menu.
    std::string_view caption = group == Group::Objects ? text::ttyHelpObjects : groupCaption(group);
    return fill("{} {}.", {caption, listed(items, text::ttyNone)});
}

// The first other form of a choice: «открой» beside «открыть». The forms are the game's own
// language's first, so in another language the caption stands for them.
std::string_view otherForm(const Choice& choice) {
    if (game::language() != game::languages().front())
        return choice.word;
    std::vector<std::string_view> names = namesOf(choice);
    // Takes the first name that is neither a key nor the choice's main word.
    auto form = std::find_if(names.begin(), names.end(), [&](std::string_view name) {
        if (name == choice.key || name == choice.latinKey)
            return false;
        // The main word is checked in all the game's languages, because namesOf() may list those
        // words too, and a translation must not pass for another form.
        for (game::Language language : game::languages())
            if (name == choice.word.in(language))
                return false;
        return true;
    });
    // With no other form the main word stands in, so the patterns that use this are not left with
    // a gap.
    return form == names.end() ? std::string_view(choice.word) : *form;
}

// The words of a list, split at its blanks.
std::vector<std::string_view> wordsOfList(std::string_view list) {
    // The views point into `list`, so its text must outlive the result.
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < list.size();) {
        // With no blank left, find() gives npos and min() turns it into the end of the list. For "
        // a  b" the ends are 0, 2, 3 and 5; those at 0 and 3 equal their start and add nothing,
        // which leaves "a" and "b".
        const std::size_t end = std::min(list.find(' ', start), list.size());
        if (end > start)
            words.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

} // namespace

// The language a line of one word names, in any language: «english», «по-русски».
std::optional<game::Language> languageNamed(std::string_view line) {
    // Only a line of exactly one word counts, so a blank line or a longer command goes on to be
    // read as usual.
    const std::vector<std::string_view> typed = wordsOfList(line);
    if (typed.size() != 1)
        return std::nullopt;
    // Languages are tried in the order of game::languages(), so a word listed under two of them
    // would pick the earlier one.
    for (game::Language language : game::languages())
        for (std::string_view word : wordsOfList(text::ttyLanguageWords.in(language)))
            if (sameWord(typed.front(), word))
                return language;
    return std::nullopt;
}

// Gives the first match in table order. Asking for Press would therefore give whichever press
// comes first; the overload for buttons is the one to use there. A kind that is missing from the
// table throws, so a new kind named in the code needs its row as well.
const Choice& choiceFor(ChoiceKind kind) {
    for (const Choice& choice : allChoices())
        if (choice.kind == kind)
            return choice;
    throw std::logic_error("no choice of this kind in the key table");
}

// A choice without a button does not compare equal to any, so terminal commands are passed over.
const Choice& choiceFor(Button button) {
    for (const Choice& choice : allChoices())
        if (choice.button == button)
            return choice;
    throw std::logic_error("no choice for this button in the key table");
}

std::string statusLine(const game::GameState& s) {
    std::string line =
        fill("{} {}. {} {}. {} {}.",
             {text::roomCaption, game::wordOf(s.roomLabel), text::stateCaption,
              game::wordOf(s.stateLabel), text::movesCaption, std::to_string(s.moveCount)});
    // The last part appears only while an action, an object or both are chosen; otherwise the line
    // ends after the move count.
    std::string selected = joined(game::wordOf(s.selectedAction), game::wordOf(s.selectedObject));
    if (!selected.empty())
        line += fill(" {} {}.", {text::ttySelected, selected});
    return line;
}

// The reply play() gives when a press chose or cleared something. Both words empty means the
// choice was cleared.
std::string choiceLine(const game::GameState& s) {
    std::string selected = joined(game::wordOf(s.selectedAction), game::wordOf(s.selectedObject));
    if (selected.empty())
        return std::string(text::ttyCleared);
    return fill("{} {}.", {text::ttySelected, selected});
}

Lines choiceLines(const game::GameState& state) {
    Lines lines;
    // Asked for once and then sorted by group, so all the lines describe the same moment.
    std::vector<const Choice*> choices = possibleChoices(state);
    for (Group group :
         {Group::Actions, Group::Objects, Group::Directions, Group::Menu, Group::ReadBack}) {
        std::vector<std::string> items;
        for (const Choice* choice : choices)
            if (choice->group == group)
                items.push_back(keyed(*choice));
        // A group with nothing on offer gets no line at all, which is why listed() needs no
        // wording for an empty list here.
        if (!items.empty())
            lines.push_back(fill("{} {}.", {groupCaption(group), listed(items, {})}));
    }
    return lines;
}

std::string thingsAtHand(const game::GameState& state) {
    return listed(wordsOnOffer(state, Group::Objects), text::ttyNone);
}

// The comma depends on whether `out` has text yet: "a" and "b" give "a, b", while an empty first
// item would leave no comma behind.
std::string listed(const std::vector<std::string>& items, std::string_view none) {
    if (items.empty())
        return std::string(none);
    std::string out;
    for (const std::string& item : items)
        out += out.empty() ? item : ", " + item;
    return out;
}

std::string exitsOnOffer(const game::GameState& state) {
    return listed(wordsOnOffer(state, Group::Directions), text::ttyNoExit);
}

std::string whereLine(const game::GameState& state) {
    // The pattern takes the ways out first, then the things at hand.
    return fill(text::ttyWhere, {exitsOnOffer(state), thingsAtHand(state)});
}

// The room alone does not decide it: the game must be over too. gameOverLine() treats an end in
// any other room as won.
bool isLost(const game::GameState& state) {
    return game::isOver(state) && state.roomLabel == game::Room::PoliceStation;
}

// Both patterns receive the same five words in the same order, so they must keep their places
// alike.
std::string gameOverLine(const game::GameState& state) {
    return fill(isLost(state) ? text::ttyGameLost : text::ttyGameWon,
                {choiceFor(Button::Restart).word, choiceFor(ChoiceKind::Undo).word,
                 choiceFor(ChoiceKind::Load).word, choiceFor(ChoiceKind::Help).word,
                 choiceFor(ChoiceKind::Exit).word});
}

// `typed` goes in as it is; the callers in the session shorten it with printable() first.
std::string afterTheEnd(std::string_view typed) {
    return fill(text::ttyAfterTheEnd,
                {typed, choiceFor(Button::Restart).word, choiceFor(ChoiceKind::Undo).word,
                 choiceFor(ChoiceKind::Load).word, choiceFor(ChoiceKind::Help).word,
                 choiceFor(ChoiceKind::Exit).word});
}

// Lists the whole group, including choices that are not possible now, because it answers the
// question of which words are known.
std::string wordsOf(Group group) {
    std::vector<std::string> items;
    for (const Choice& choice : allChoices())
        if (choice.group == group)
            items.emplace_back(choice.word);
    return listed(items, text::ttyNone);
}

std::string firstHint() {
    // The words come from the table, so the hint still names what the player can type after a word
    // is changed there.
    const Choice& open = choiceFor(Button::Open);
    return fill(text::ttyFirstHint,
                {otherForm(open), choiceFor(Button::Fridge).word, choiceFor(Button::South).word,
                 choiceFor(ChoiceKind::Help).word});
}

Lines helpLines() {
    const Choice& open = choiceFor(Button::Open);
    const Choice& fridge = choiceFor(Button::Fridge);
    const Choice& take = choiceFor(Button::Take);
    const Choice& rope = choiceFor(Button::Rope);
    const Choice& north = choiceFor(Button::North);
    // The empty first line sets the help apart from what was printed before it.
    Lines lines{"", std::string(text::helpHeading), std::string(text::ttyHelpIntro)};
    // Twelve pieces, matched by position. The keys of `open` and `fridge` go in twice, and each
    // argument must stay in its place when the pattern is edited.
    lines.push_back(
        fill(text::ttyHelpOneLine,
             {otherForm(open), fridge.word, otherForm(take), otherForm(rope), open.key, fridge.key,
              open.key, fridge.key, open.word, otherForm(open), rope.word, otherForm(rope)}));
    lines.push_back(fill(text::ttyHelpMoves, {north.word, north.word}));
    lines.emplace_back(text::ttyHelpParser);
    lines.push_back(fill(text::ttyHelpForgiving, {choiceFor(ChoiceKind::Hint).word}));
    lines.emplace_back(text::ttyHelpEnglish);
    lines.push_back(fill(text::ttyHelpStepByStep, {choiceFor(Button::Enter).word}));
    // The same order as in choiceLines(), but an empty group keeps its line here, with ttyNone in
    // it.
    for (Group group :
         {Group::Actions, Group::Objects, Group::Directions, Group::Menu, Group::ReadBack})
        lines.push_back(helpLine(group));
    lines.emplace_back(text::ttyHelpBlank);
    // The first word of a language's list is the one shown, so the list must hold at least one.
    for (game::Language language : game::languages()) // how to switch to each of the others
        if (language != game::language())
            lines.push_back(fill(text::ttyHelpLanguage,
                                 {wordsOfList(text::ttyLanguageWords.in(language)).front()}));
    return lines;
}

} // namespace tty
