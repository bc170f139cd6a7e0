/*
 * Turns a typed line into choices from one fixed table, and says which of those choices a game
 * state allows. readLine splits the line at blanks, folds each word to one spelling and tries it
 * as a single name, then as a move, then as an action with an object. Reading never looks at the
 * game; isPossible and possibleChoices bring the state in as a separate step. The pointers handed
 * out lead into choiceTable, which is not changed after it is built, so they stay good while the
 * program runs.
 */
#include "choices.hpp"

#include "game/texts.hpp"

#include <algorithm>
#include <array>

namespace tty {
namespace {

using game::Button;
namespace text = game::text;

// The fields of Choice in the same order, except that a button's word stays empty here until
// choiceTable fills it in.
struct Row {
    Group group;
    ChoiceKind kind;
    // Empty for the terminal's own commands; choiceTable, names and isPossible all test it before
    // reading a button.
    std::optional<Button> button;
    std::string_view key;
    std::string_view latinKey;
    std::string_view word; // empty for a button: its caption is the word
    std::string_view otherForms;
};

// The arguments go by position, so a row with other forms but no Latin key must still pass {} for
// the key.
constexpr Row pressing(Group group, Button button, std::string_view key,
                       std::string_view latinKey = {}, std::string_view otherForms = {}) {
    return {group, ChoiceKind::Press, button, key, latinKey, {}, otherForms};
}

constexpr Row command(ChoiceKind kind, std::string_view key, std::string_view latinKey,
                      std::string_view word, std::string_view otherForms) {
    // Help, Exit and Menu join the Menu group; Repeat, Look, Status and Undo fall to ReadBack,
    // whose keys keyList leaves out.
    return {kind == ChoiceKind::Help || kind == ChoiceKind::Exit || kind == ChoiceKind::Menu
                ? Group::Menu
                : Group::ReadBack,
            kind,
            std::nullopt,
            key,
            latinKey,
            word,
            otherForms};
}

// The terminal's keys and words, the one place they are written: the menu, the
// help and reading a line all come from here. The words of the buttons are the
// game's captions; the other forms are what a player types besides them:
// imperatives for the actions, the accusative for the objects. The three
// objects the window never shows have no key.
// clang-format off
constexpr std::array<Row, 32> rows{{
    pressing(Group::Actions,    Button::Take,        "1", {}, "возьми бери"),
    pressing(Group::Actions,    Button::ThrowAway,   "2", {}, "выброси выбрось выкинь выкинуть брось бросить"),
    pressing(Group::Actions,    Button::Examine,     "3", {}, "исследуй осмотри осмотреть изучи изучить"),
    pressing(Group::Actions,    Button::SwitchOn,    "4", {}, "включи"),
    pressing(Group::Actions,    Button::Open,        "5", {}, "открой"),
    pressing(Group::Actions,    Button::Send,        "6", {}, "отправь пошли послать"),
    pressing(Group::Actions,    Button::Break,       "7", {}, "сломай ломай разбей разбить"),
    pressing(Group::Actions,    Button::Repair,      "8", {}, "почини чини"),
    pressing(Group::Objects,    Button::Socket,      "",  {}, "розетку"),
    pressing(Group::Objects,    Button::Fridge,      "х"),
    pressing(Group::Objects,    Button::Beer,        "п"),
    pressing(Group::Objects,    Button::Rope,        "р", {}, "верёвку"),
    pressing(Group::Objects,    Button::Wardrobe,    "ш"),
    pressing(Group::Objects,    Button::Computer,    "к", {}, "компьютер"),
    pressing(Group::Objects,    Button::Recorder,    "м"),
    pressing(Group::Objects,    Button::Screwdriver, "т", {}, "отвёртку"),
    pressing(Group::Objects,    Button::Neighbour,   "",  {}, "соседа"),
    pressing(Group::Objects,    Button::Telephone,   ""),
    pressing(Group::Directions, Button::North,       "с", "n", "north"),
    pressing(Group::Directions, Button::South,       "ю", "s", "south"),
    pressing(Group::Directions, Button::East,        "в", "e", "east"),
    pressing(Group::Directions, Button::West,        "з", "w", "west"),
    pressing(Group::Menu,       Button::Enter,       "0"),
    pressing(Group::Menu,       Button::Clear,       "-"),
    pressing(Group::Menu,       Button::Restart,     "!", {}, "restart"),
    command(ChoiceKind::Menu,   "?", {},  text::ttyMenuWord,   "menu"),
    command(ChoiceKind::Help,   "",  {},  text::help,          "справка help"),
    command(ChoiceKind::Exit,   "q", "й", text::exit,          "выйти quit"),
    command(ChoiceKind::Repeat, "г", {},  text::ttyRepeatWord, "ещё повтори again"),
    command(ChoiceKind::Look,   "о", "l", text::ttyLookWord,   "оглядеться look"),
    command(ChoiceKind::Status, "",  {},  text::ttyStatusWord, "где status"),
    command(ChoiceKind::Undo,   "",  {},  text::ttyUndoWord,   "undo"),
}};
// clang-format on

// What may stand before a direction: «иди на север», «go north».
constexpr std::array<std::string_view, 8> beforeDirection{"иди",    "идти", "пойди", "пойти",
                                                          "ступай", "на",   "go",    "to"};
// Compared with folded input, so an entry with a capital or "ё" would never match. The same holds
// for beforeDirection.
constexpr std::array<std::string_view, 6> yes{"да", "д", "ага", "угу", "yes", "y"};

// Built once, in the order of rows. That order is also the order of the menu, of possibleChoices
// and of the keys in keyList.
const std::array<Choice, rows.size()> choiceTable = [] {
    std::array<Choice, rows.size()> table{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        std::string_view word = row.button ? game::buttonCaption(*row.button) : row.word;
        table[i] = {row.group, row.kind, row.button, row.key, row.latinKey, word, row.otherForms};
    }
    return table;
}();

// Folds what a player may type differently: ASCII and Cyrillic capitals, and
// "ё" written as "е".
std::string folded(std::string_view text) {
    // Works on UTF-8 bytes. Each two-byte branch skips the second byte with ++i, or that byte
    // would be copied again on the next round.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        // Zero after the last byte matches no two-byte branch, so a lead byte cut off at the end
        // is copied as it is.
        auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c >= 'A' && c <= 'Z') {
            out.push_back(static_cast<char>(c - 'A' + 'a'));
        } else if ((c == 0xD0 && next == 0x81) || (c == 0xD1 && next == 0x91)) { // Ё ё
            out += "е";
            ++i;
        } else if (c == 0xD0 && next >= 0x90 && next <= 0x9F) { // А..П
            // The small letters а..п keep the lead byte: А is D0 90 and becomes D0 B0.
            out.push_back('\xD0');
            out.push_back(static_cast<char>(next + 0x20));
            ++i;
        } else if (c == 0xD0 && next >= 0xA0 && next <= 0xAF) { // Р..Я
            // The small letters р..я have the other lead byte: Х is D0 A5 and becomes D1 85.
            out.push_back('\xD1');
            out.push_back(static_cast<char>(next - 0x20));
            ++i;
        } else {
            // Bytes of small letters and of other scripts pass through one at a time. A
            // continuation byte is never D0 or D1, so it can't be taken for a lead byte.
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

constexpr std::string_view blanks = " \t\r\n\v\f";

// The words of a line, split at blanks.
std::vector<std::string_view> wordsOf(std::string_view line) {
    // The views point into the text behind line, which must outlive them.
    std::vector<std::string_view> words;
    for (std::size_t start = line.find_first_not_of(blanks); start != std::string_view::npos;) {
        // For the last word no blank follows and the search gives npos; min turns that into the
        // end of the line.
        std::size_t end = std::min(line.find_first_of(blanks, start), line.size());
        words.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(blanks, end);
    }
    return words;
}

// Expects typed to be folded already. The table's side is folded here, so "верёвку" in a row
// matches a typed "веревку".
bool names(const Choice& choice, std::string_view typed) {
    for (std::string_view name : namesOf(choice))
        if (folded(name) == typed)
            return true;
    // The button's own name is accepted too, though namesOf doesn't list it.
    return choice.button && folded(game::buttonName(*choice.button)) == typed;
}

// The first match in table order wins, so a name given to two rows would only ever reach the
// earlier one.
const Choice* named(std::string_view typed) {
    auto found = std::find_if(choiceTable.begin(), choiceTable.end(),
                              [&](const Choice& choice) { return names(choice, typed); });
    return found == choiceTable.end() ? nullptr : &*found;
}

// Looks in the whole table and checks the group afterwards. A name that an earlier row of another
// group also has gives null here, so names must be unique across groups.
const Choice* namedIn(Group group, std::string_view typed) {
    const Choice* choice = named(typed);
    return choice && choice->group == group ? choice : nullptr;
}

template <std::size_t n>
bool isOneOf(std::string_view typed, const std::array<std::string_view, n>& words) {
    return std::find(words.begin(), words.end(), typed) != words.end();
}

// «иди на север»: the words before the direction, then one direction.
const Choice* direction(const std::vector<std::string>& words) {
    // A lone word is refused because readLine has already looked it up. In "go n" the word "go"
    // passes the list and "n" is looked up as North; in "open n" the first word fails.
    if (words.size() < 2 || !std::all_of(words.begin(), words.end() - 1,
                                         [](const auto& w) { return isOneOf(w, beforeDirection); }))
        return nullptr;
    return namedIn(Group::Directions, words.back());
}

// "5х": an action's key with the object right after it.
std::vector<std::string> keyThenObject(const std::string& word) {
    // The digit is one byte, so cutting after it keeps the Cyrillic letter whole: "5х" is three
    // bytes and gives "5" and "х". The range must match the action keys in rows.
    if (word.size() < 2 || word[0] < '1' || word[0] > '8')
        return {};
    return {word.substr(0, 1), word.substr(1)};
}

} // namespace

std::span<const Choice> allChoices() {
    return choiceTable;
}

// Empty names are dropped, so a choice without a key doesn't offer a blank one. The views refer to
// the choice's texts, not to the Choice itself.
std::vector<std::string_view> namesOf(const Choice& choice) {
    std::vector<std::string_view> result;
    for (std::string_view name : {choice.key, choice.latinKey, choice.word})
        if (!name.empty())
            result.push_back(name);
    for (std::string_view form : wordsOf(choice.otherForms))
        result.push_back(form);
    return result;
}

// A command has no button and is possible in any state; the test also guards the dereference.
bool isPossible(const game::GameState& state, const Choice& choice) {
    return !choice.button || game::isPressable(state, *choice.button);
}

std::vector<const Choice*> possibleChoices(const game::GameState& state) {
    std::vector<const Choice*> result;
    for (const Choice& choice : choiceTable)
        if (isPossible(state, choice))
            result.push_back(&choice);
    return result;
}

Reading readLine(std::string_view line) {
    std::vector<std::string> words;
    for (std::string_view word : wordsOf(line))
        words.push_back(folded(word));
    // From here on words has at least one element, which direction and the lookups below rely on.
    if (words.empty())
        return {Verdict::Blank};
    // The whole word goes first, so "1" is Take alone. A word that names nothing falls through to
    // be split below.
    if (words.size() == 1)
        if (const Choice* choice = named(words[0]))
            return {Verdict::One, choice};
    if (const Choice* move = direction(words))
        return {Verdict::One, move};
    // "5х" becomes "5" and "х", that is Open and Fridge. A word that can't be split leaves words
    // empty, which ends as NotUnderstood.
    if (words.size() == 1)
        words = keyThenObject(words[0]);
    if (words.size() == 2) {
        // The order is fixed: "5 х" is understood, "х 5" is not.
        const Choice* action = namedIn(Group::Actions, words[0]);
        const Choice* object = namedIn(Group::Objects, words[1]);
        if (action && object)
            return {Verdict::ActionAndObject, action, object};
    }
    return {Verdict::NotUnderstood};
}

// Exactly one word counts, in any case. A blank line, or "yes" with another word after it, is a
// no.
bool isYes(std::string_view line) {
    std::vector<std::string_view> words = wordsOf(line);
    return words.size() == 1 && isOneOf(folded(words[0]), yes);
}

std::string keyList(const std::vector<const Choice*>& choices) {
    // The count is compared with 8, the number of action rows. Adding an action means changing
    // that number and the "1-8" text along with it.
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
    // Choices without a key and the ReadBack commands are left out, and so are the actions when
    // "1-8" already stands for them. With fewer than eight on offer, each action's key is listed
    // singly.
    for (const Choice* choice : choices)
        if (!choice->key.empty() && choice->group != Group::ReadBack &&
            (choice->group != Group::Actions || !allActions))
            add(choice->key);
    return out;
}

} // namespace tty
