#include "choices.hpp"

#include "game/text.hpp"

#include <algorithm>
#include <array>

namespace tty {
namespace {

using game::Button;
using game::ButtonKind;
namespace words = game::words;

constexpr Group groupOf(Button button) {
    switch (game::kindOf(button)) {
    case ButtonKind::Action:
        return Group::Actions;
    case ButtonKind::Object:
        return Group::Objects;
    case ButtonKind::Direction:
        return Group::Directions;
    case ButtonKind::Clear:
    case ButtonKind::Enter:
    case ButtonKind::Restart:
        break;
    }
    return Group::Menu;
}

// The commands that make no move and change nothing are read back; the rest
// stand with the menu.
constexpr Group groupOf(ChoiceKind kind) {
    switch (kind) {
    case ChoiceKind::Repeat:
    case ChoiceKind::Look:
    case ChoiceKind::Status:
    case ChoiceKind::Undo:
    case ChoiceKind::Wait:
    case ChoiceKind::Exits:
    case ChoiceKind::Inventory:
        return Group::ReadBack;
    default:
        return Group::Menu;
    }
}

constexpr std::size_t choiceCount = words::buttonWords.size() + words::commandWords.size();

// The menu's order: the buttons by their kind, then the commands. Their words are ids,
// read in the language chosen when they are read.
constexpr std::array<Choice, choiceCount> choiceTable = [] {
    std::array<Choice, choiceCount> table{};
    std::size_t i = 0;
    for (Group group : {Group::Actions, Group::Objects, Group::Directions, Group::Menu})
        for (const words::ButtonWords& row : words::buttonWords)
            if (groupOf(row.button) == group)
                table[i++] = {group,     ChoiceKind::Press, row.button,
                              row.key,   row.latinKey,      game::buttonCaption(row.button),
                              row.forms, row.with};
    for (const words::RequestWords& row : words::commandWords)
        table[i++] = {groupOf(row.request), row.request, std::nullopt, row.key,
                      row.latinKey,         row.word,    row.forms,    {}};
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

constexpr std::string_view blanks = " \t\r\n\v\f";

// The words of a text, split at blanks.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> result;
    for (std::size_t start = line.find_first_not_of(blanks); start != std::string_view::npos;) {
        std::size_t end = std::min(line.find_first_of(blanks, start), line.size());
        result.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(blanks, end);
    }
    return result;
}

// What dictation and habit leave around words; each stands for a blank.
constexpr std::array<std::string_view, 16> punctuation{".", ",", "!", "?", ";", ":", "\"", "'",
                                                       "(", ")", "«", "»", "…", "—", "–",  "„"};

std::string withoutPunctuation(std::string_view line) {
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        auto mark = std::find_if(punctuation.begin(), punctuation.end(),
                                 [&](std::string_view p) { return line.substr(i).starts_with(p); });
        if (mark == punctuation.end()) {
            out.push_back(line[i++]);
        } else {
            out.push_back(' ');
            i += mark->size();
        }
    }
    return out;
}

bool isOneOf(std::string_view typed, std::string_view list) {
    for (std::string_view word : wordsOf(list))
        if (folded(word) == typed)
            return true;
    return false;
}

bool names(const Choice& choice, std::string_view typed) {
    for (std::string_view name : namesOf(choice))
        if (folded(name) == typed)
            return true;
    return choice.button && folded(game::buttonName(*choice.button)) == typed;
}

const Choice* named(std::string_view typed) {
    auto found = std::find_if(choiceTable.begin(), choiceTable.end(),
                              [&](const Choice& choice) { return names(choice, typed); });
    return found == choiceTable.end() ? nullptr : &*found;
}

const Choice* namedIn(Group group, std::string_view typed) {
    const Choice* choice = named(typed);
    return choice && choice->group == group ? choice : nullptr;
}

// A key or a button's name: a press of that one button, step by step as in
// the window; a word names what the player means to do.
bool byKey(const Choice& choice, std::string_view typed) {
    return (!choice.key.empty() && folded(choice.key) == typed) ||
           (!choice.latinKey.empty() && folded(choice.latinKey) == typed) ||
           (choice.button && folded(game::buttonName(*choice.button)) == typed);
}

// An action or an object by its word, which readWord() tells apart from a key.
bool namesAThing(const Choice& choice, std::string_view typed) {
    return (choice.group == Group::Actions || choice.group == Group::Objects) &&
           !byKey(choice, typed);
}

bool isInstrument(std::string_view typed) {
    return std::any_of(choiceTable.begin(), choiceTable.end(),
                       [&](const Choice& choice) { return isOneOf(typed, choice.with); });
}

std::optional<game::Room> roomNamed(std::string_view typed) {
    for (const words::RoomWords& room : words::roomWords) {
        if (isOneOf(typed, room.forms))
            return room.room;
        for (game::Language language : game::languages())
            if (folded(game::wordOf(room.room).in(language)) == typed)
                return room.room;
    }
    return std::nullopt;
}

std::string_view foreignHint(std::string_view typed) {
    for (const words::ForeignVerb& verb : words::foreignVerbs)
        if (isOneOf(typed, verb.forms))
            return verb.hint;
    return {};
}

bool isForeignVerb(std::string_view typed) {
    return std::any_of(words::foreignVerbs.begin(), words::foreignVerbs.end(),
                       [&](const words::ForeignVerb& verb) { return isOneOf(typed, verb.forms); });
}

// A word of the line: folded to be compared, and as typed to be said back.
struct Word {
    std::string folded;
    std::string typed;
};

std::vector<Word> wordsOfLine(std::string_view line) {
    std::vector<Word> result;
    const std::string unmarked = withoutPunctuation(line);
    for (std::string_view word : wordsOf(unmarked))
        if (!isOneOf(folded(word), words::fillers))
            result.push_back({folded(word), std::string(word)});
    return result;
}

std::string joined(const std::vector<Word>& line) {
    std::string out;
    for (const Word& word : line)
        out += (out.empty() ? "" : " ") + word.folded;
    return out;
}

// Two words that are one caption together («tape recorder», «switch on») read as one word.
std::vector<Word> withCaptionsJoined(std::vector<Word> line) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        std::string both = line[i].folded + " " + line[i + 1].folded;
        if (named(both)) {
            line[i] = {both, line[i].typed + " " + line[i + 1].typed};
            line.erase(line.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        }
    }
    return line;
}

// The line after its first word, as typed: a file name keeps its case and dots.
std::string restAfterFirstWord(std::string_view line) {
    std::size_t start = line.find_first_not_of(blanks);
    std::size_t end = line.find_first_of(blanks, start);
    if (end == std::string_view::npos)
        return {};
    std::size_t from = line.find_first_not_of(blanks, end);
    if (from == std::string_view::npos)
        return {};
    return std::string(line.substr(from, line.find_last_not_of(blanks) - from + 1));
}

bool takesAFile(const Choice& choice) {
    return choice.kind == ChoiceKind::Save || choice.kind == ChoiceKind::Load ||
           choice.kind == ChoiceKind::Script;
}

// A reading that says back a word of the line.
Reading naming(Verdict verdict, const std::string& word, const Choice* first = nullptr) {
    Reading reading(verdict, first);
    reading.word = word;
    return reading;
}

Reading notUnderstood(const Word& word) {
    return naming(Verdict::NotUnderstood, word.typed);
}

Reading unknownVerb(const Word& word) {
    Reading reading = naming(Verdict::UnknownVerb, word.typed);
    reading.hint = foreignHint(word.folded);
    return reading;
}

// "5х": an action's key with the object right after it; the keys are the actions' own.
std::vector<Word> keyThenObject(const Word& word) {
    const std::string& w = word.folded;
    for (const Choice& choice : choiceTable) {
        const std::string key = folded(choice.key);
        if (choice.group == Group::Actions && !key.empty() && w.size() > key.size() &&
            w.starts_with(key) && word.typed.size() > key.size())
            return {{key, key}, {w.substr(key.size()), word.typed.substr(key.size())}};
    }
    return {};
}

// The line cut down to what names something: the words for going and the
// prepositions before what they lead to, and any instrument, dropped.
std::vector<Word> essentials(std::vector<Word> line, bool& going) {
    while (line.size() > 1 && (isOneOf(line[0].folded, words::goWords) ||
                               isOneOf(line[0].folded, words::prepositions))) {
        going = going || isOneOf(line[0].folded, words::goWords) ||
                namedIn(Group::Directions, line[1].folded) || roomNamed(line[1].folded).has_value();
        line.erase(line.begin());
    }
    std::vector<Word> kept;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const bool leadsOn = i + 1 < line.size() && isOneOf(line[i].folded, words::prepositions);
        if (!leadsOn && !(line.size() > 1 && isInstrument(line[i].folded)))
            kept.push_back(line[i]);
    }
    return kept;
}

Reading readWord(const Word& word, bool going) {
    if (std::optional<game::Room> room = roomNamed(word.folded)) {
        Reading reading = naming(Verdict::Room, word.typed);
        reading.room = *room;
        return reading;
    }
    const Choice* choice = named(word.folded);
    if (going && (!choice || choice->group != Group::Directions))
        return notUnderstood(word);
    if (!choice) {
        std::vector<Word> split = keyThenObject(word);
        const Choice* action = split.empty() ? nullptr : namedIn(Group::Actions, split[0].folded);
        const Choice* object = split.empty() ? nullptr : namedIn(Group::Objects, split[1].folded);
        if (action && object)
            return {Verdict::ActionAndObject, action, object};
        if (isForeignVerb(word.folded))
            return unknownVerb(word);
        return notUnderstood(word);
    }
    if (!byKey(*choice, word.folded) && choice->group == Group::Actions)
        return {Verdict::BareAction, choice};
    if (!byKey(*choice, word.folded) && choice->group == Group::Objects)
        return {Verdict::BareObject, choice};
    return {Verdict::One, choice};
}

// Two words: an action and an object in either order, or what is wrong with them.
Reading readPair(const Word& a, const Word& b) {
    const Choice* actionA = namedIn(Group::Actions, a.folded);
    const Choice* actionB = namedIn(Group::Actions, b.folded);
    const Choice* objectA = namedIn(Group::Objects, a.folded);
    const Choice* objectB = namedIn(Group::Objects, b.folded);
    if (actionA && objectB)
        return {Verdict::ActionAndObject, actionA, objectB};
    if (objectA && actionB)
        return {Verdict::ActionAndObject, actionB, objectA};
    if (actionA && !named(b.folded) && !roomNamed(b.folded))
        return naming(Verdict::UnknownObject, b.typed, actionA);
    if (!named(a.folded) && (objectB || !named(b.folded)) && !isForeignVerb(b.folded))
        return unknownVerb(a);
    for (const Word& word : {a, b})
        if (!named(word.folded))
            return notUnderstood(word);
    return notUnderstood({joined({a, b}), a.typed + " " + b.typed});
}

} // namespace

std::span<const Choice> allChoices() {
    return choiceTable;
}

std::vector<std::string_view> namesOf(const Choice& choice) {
    std::vector<std::string_view> result;
    for (std::string_view name : {choice.key, choice.latinKey})
        if (!name.empty())
            result.push_back(name);
    auto add = [&](std::string_view name) {
        if (std::find(result.begin(), result.end(), name) == result.end())
            result.push_back(name);
    };
    for (game::Language language : game::languages()) // the player's words in any of them
        add(choice.word.in(language));
    for (std::string_view form : wordsOf(choice.otherForms))
        add(form);
    return result;
}

bool sameWord(std::string_view typed, std::string_view word) {
    return folded(typed) == folded(word);
}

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
    const std::vector<std::string_view> raw = wordsOf(line);
    if (raw.empty())
        return {Verdict::Blank};
    // A key that is a punctuation mark ("!", "?", "-") counts before punctuation is dropped.
    std::string whole;
    for (std::string_view word : raw) {
        if (!whole.empty())
            whole += ' ';
        whole += folded(word);
    }
    if (const Choice* choice = named(whole); choice && !namesAThing(*choice, whole))
        return {Verdict::One, choice};

    std::vector<Word> typed = withCaptionsJoined(wordsOfLine(line));
    if (typed.empty())
        return {Verdict::Blank};
    if (const Choice* choice = named(joined(typed)); choice && !namesAThing(*choice, joined(typed)))
        return {Verdict::One, choice};
    if (const Choice* command = named(typed[0].folded); command && takesAFile(*command)) {
        Reading reading(Verdict::One, command);
        reading.argument = restAfterFirstWord(line);
        return reading;
    }

    bool going = false;
    std::vector<Word> kept = essentials(typed, going);
    if (kept.size() == 1)
        return readWord(kept[0], going);
    if (kept.size() == 2 && !going)
        return readPair(kept[0], kept[1]);
    for (const Word& word : kept)
        if (!named(word.folded) && !roomNamed(word.folded))
            return going ? notUnderstood(word) : readPair(kept[0], word);
    return notUnderstood({joined(kept), std::string(line)});
}

bool isYes(std::string_view line) {
    std::vector<Word> answer = wordsOfLine(line);
    return answer.size() == 1 && isOneOf(answer[0].folded, words::yesWords);
}

bool isNo(std::string_view line) {
    std::vector<Word> answer = wordsOfLine(line);
    return answer.size() == 1 && isOneOf(answer[0].folded, words::noWords);
}

} // namespace tty
