#include "choices.hpp"

#include "game/texts.hpp"

#include <algorithm>
#include <array>

namespace tty {
namespace {

using game::Button;
namespace text = game::text;

constexpr Choice pressing(Group group, Button button, std::string_view key,
                          std::string_view latinKey = {}) {
    return {group, ChoiceKind::Press, button, key, latinKey, {}};
}

// The words come from the game's button table (see allChoices); the keys are
// the terminal's own. The three objects the window never shows have no key.
// clang-format off
constexpr std::array<Choice, 27> keyTable{{
    pressing(Group::Actions,    Button::Take,     "1"),
    pressing(Group::Actions,    Button::ThrowAway,     "2"),
    pressing(Group::Actions,    Button::Examine,     "3"),
    pressing(Group::Actions,    Button::SwitchOn,     "4"),
    pressing(Group::Actions,    Button::Open,     "5"),
    pressing(Group::Actions,    Button::Send,     "6"),
    pressing(Group::Actions,    Button::Break,     "7"),
    pressing(Group::Actions,    Button::Repair,     "8"),
    pressing(Group::Objects,    Button::Socket,    ""),
    pressing(Group::Objects,    Button::Fridge,    "х"),
    pressing(Group::Objects,    Button::Beer,    "п"),
    pressing(Group::Objects,    Button::Rope,    "р"),
    pressing(Group::Objects,    Button::Wardrobe,    "ш"),
    pressing(Group::Objects,    Button::Computer,    "к"),
    pressing(Group::Objects,    Button::Recorder,    "м"),
    pressing(Group::Objects,    Button::Screwdriver,    "о"),
    pressing(Group::Objects,    Button::Neighbour,    ""),
    pressing(Group::Objects,    Button::Telephone,   ""),
    pressing(Group::Directions, Button::North,     "с", "n"),
    pressing(Group::Directions, Button::South,     "ю", "s"),
    pressing(Group::Directions, Button::East,     "в", "e"),
    pressing(Group::Directions, Button::West,     "з", "w"),
    pressing(Group::Menu,       Button::Enter, "0"),
    pressing(Group::Menu,       Button::Clear, "-"),
    pressing(Group::Menu,       Button::Restart,   "!"),
    {Group::Menu, ChoiceKind::Help, Button::Enter, "?", {}, text::help},
    {Group::Menu, ChoiceKind::Exit, Button::Enter, "q", "й", text::exit},
}};
// clang-format on

const std::array<Choice, keyTable.size()> choiceTable = [] {
    auto table = keyTable;
    for (Choice& choice : table)
        if (choice.kind == ChoiceKind::Press)
            choice.word = game::buttonCaption(choice.button);
    return table;
}();

// Folds what a player may type differently: ASCII and Cyrillic capitals, and
// "ё" written as "е".
std::string folded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c >= 'A' && c <= 'Z') {
            out.push_back(static_cast<char>(c - 'A' + 'a'));
        } else if ((c == 0xD0 && next == 0x81) || (c == 0xD1 && next == 0x91)) { // Ё ё
            out += "е";
            ++i;
        } else if (c == 0xD0 && next >= 0x90 && next <= 0x9F) { // А..П
            out.push_back('\xD0');
            out.push_back(static_cast<char>(next + 0x20));
            ++i;
        } else if (c == 0xD0 && next >= 0xA0 && next <= 0xAF) { // Р..Я
            out.push_back('\xD1');
            out.push_back(static_cast<char>(next - 0x20));
            ++i;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

std::string_view trimmed(std::string_view line) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    std::size_t start = line.find_first_not_of(blanks);
    if (start == std::string_view::npos)
        return {};
    return line.substr(start, line.find_last_not_of(blanks) - start + 1);
}

bool names(const Choice& choice, const std::string& typed) {
    auto same = [&](std::string_view candidate) {
        return !candidate.empty() && folded(candidate) == typed;
    };
    bool byButtonName = choice.kind == ChoiceKind::Press && same(game::buttonName(choice.button));
    return same(choice.key) || same(choice.latinKey) || same(choice.word) || byButtonName;
}

bool isPossible(const game::GameState& state, const Choice& choice) {
    return choice.kind != ChoiceKind::Press || game::isPressable(state, choice.button);
}

} // namespace

std::span<const Choice> allChoices() {
    return choiceTable;
}

std::vector<const Choice*> possibleChoices(const game::GameState& state) {
    std::vector<const Choice*> result;
    for (const Choice& choice : choiceTable)
        if (isPossible(state, choice))
            result.push_back(&choice);
    return result;
}

Reading readChoice(std::string_view line, const game::GameState& state) {
    std::string typed = folded(trimmed(line));
    if (typed.empty())
        return {Verdict::Blank};
    auto found = std::find_if(choiceTable.begin(), choiceTable.end(),
                              [&](const Choice& choice) { return names(choice, typed); });
    if (found == choiceTable.end())
        return {Verdict::NotUnderstood};
    return {isPossible(state, *found) ? Verdict::Chosen : Verdict::NotPossible, &*found};
}

std::string keyList(const std::vector<const Choice*>& choices) {
    auto actions = std::count_if(choices.begin(), choices.end(),
                                 [](const Choice* c) { return c->group == Group::Actions; });
    std::string out;
    auto add = [&](std::string_view key) {
        if (!out.empty())
            out += ", ";
        out += key;
    };
    // All eight actions are on offer as long as a game is being played.
    const bool allActions = actions == 8;
    if (allActions)
        add("1-8");
    for (const Choice* choice : choices)
        if (choice->group != Group::Actions || !allActions)
            add(choice->key);
    return out;
}

} // namespace tty
