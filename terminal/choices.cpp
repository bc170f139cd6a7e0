#include "choices.hpp"

#include "game/text.hpp"
#include "stemmer.hpp"
#include "typing.hpp"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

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
    // ReadBack is left out because groupOf(Button) does not return it. A group that buttons can
    // have must be listed here, or their rows are skipped and empty entries remain at the table's
    // end. The order also settles clashes: named() takes the first match, so a button wins over a
    // command sharing its word.
    for (Group group : {Group::Actions, Group::Objects, Group::Directions, Group::Menu})
        for (const words::ButtonWords& row : words::buttonWords)
            if (groupOf(row.button) == group)
                table[i++] = {group,     ChoiceKind::Press, row.button,
                              row.key,   row.latinKey,      game::buttonCaption(row.button),
                              row.forms, row.with};
    // Commands carry no button, and isPossible() goes by that. They keep the order of
    // commandWords, so Menu and ReadBack entries may alternate here.
    for (const words::RequestWords& row : words::commandWords)
        table[i++] = {groupOf(row.request), row.request, std::nullopt, row.key,
                      row.latinKey,         row.word,    row.forms,    {}};
    return table;
}();

// Folds what a player may type differently: ASCII and Cyrillic capitals, and
// "ё" written as "е".
std::string folded(std::string_view text) {
    // Works on UTF-8 bytes. Each replacement is as long as what it replaces, so offsets in folded
    // and typed text agree, which keyThenObject() relies on. Other bytes are copied unchanged.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        // Zero past the end fits none of the tests for a second byte, so a lead byte cut off there
        // is simply copied.
        auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c >= 'A' && c <= 'Z') {
            out.push_back(static_cast<char>(c - 'A' + 'a'));
        } else if ((c == 0xD0 && next == 0x81) || (c == 0xD1 && next == 0x91)) { // Ё ё
            out += "е";
            ++i;
        } else if (c == 0xD0 && next >= 0x90 && next <= 0x9F) { // А..П
            // The small letters straddle two lead bytes: «П», D0 9F, becomes D0 BF here, while
            // «Р», D0 A0, becomes D1 80 in the next branch.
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
    // The results are views into `line`, so its text must outlive them. A blank line gives an
    // empty vector.
    std::vector<std::string_view> result;
    for (std::size_t start = line.find_first_not_of(blanks); start != std::string_view::npos;) {
        // The last word has no blank after it; min() turns the npos of that search into the end of
        // the line.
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
            // A blank instead of nothing keeps neighbours apart: «открой,холодильник» becomes two
            // words. A mark may take several bytes, so the index moves by its size.
            out.push_back(' ');
            i += mark->size();
        }
    }
    return out;
}

// A typed word, as the tables are compared with it: folded, and its stem.
struct Folded {
    std::string folded;
    std::string stem;
};

Folded foldedWord(std::string_view typed) {
    std::string word = folded(typed);
    std::string stem = stemOf(word);
    return {std::move(word), std::move(stem)};
}

// A list of words, folded and stemmed once.
struct WordSet {
    std::unordered_set<std::string> forms;
    std::unordered_set<std::string> stems;

    explicit WordSet(std::string_view list, bool byStem = true) {
        for (std::string_view word : wordsOf(list)) {
            forms.insert(folded(word));
            if (byStem)
                stems.insert(stemOf(folded(word)));
        }
    }
    bool has(const Folded& word) const {
        return forms.contains(word.folded) || stems.contains(word.stem);
    }
};

// A word the player may have meant: for the question after a slip.
struct KnownWord {
    std::string folded;
    std::u32string letters;     // of the folded word
    std::u32string stemLetters; // of its stem
};

// Every word of the tables, folded and stemmed when first needed: the choices
// by each of their names, the rooms, and the little words.
struct Lexicon {
    struct Named {
        const Choice* choice;
        bool byKey;
    };
    std::unordered_map<std::string, Named> exact;
    std::unordered_map<std::string, std::vector<const Choice*>> stems;
    std::unordered_map<std::string, game::Room> roomForms;
    std::unordered_map<std::string, game::Room> roomStems;
    std::unordered_map<std::string, const Choice*> phrases;
    WordSet instruments{""};
    WordSet goWords{words::goWords};
    WordSet prepositions{words::prepositions, false};
    WordSet sources{words::sourcePrepositions, false};
    WordSet fillers{words::fillers, false};
    WordSet manners{words::manners};
    WordSet places{words::places};
    WordSet roomNouns{words::roomNouns};
    WordSet oops{words::oopsWords, false};
    WordSet drink{words::drinkWords};
    WordSet yes{words::yesWords, false};
    WordSet no{words::noWords, false};
    std::vector<WordSet> foreign;
    std::vector<KnownWord> known;

    Lexicon();
    void addChoice(const Choice& choice);
    void addKnown(std::string_view word);
};

void Lexicon::addKnown(std::string_view word) {
    std::string form = folded(word);
    if (form.size() > 2) // never a key: one letter, or two Latin ones ("pc")
        known.push_back({form, lettersOf(form), lettersOf(stemOf(form))});
}

void Lexicon::addChoice(const Choice& choice) {
    auto key = [&](std::string_view name) {
        if (!name.empty())
            exact.emplace(folded(name), Named{&choice, true});
    };
    key(choice.key);
    key(choice.latinKey);
    if (choice.button)
        key(game::buttonName(*choice.button));
    for (std::string_view name : namesOf(choice)) {
        if (name == choice.key || name == choice.latinKey)
            continue;
        std::string form = folded(name);
        exact.emplace(form, Named{&choice, false});
        std::vector<const Choice*>& named = stems[stemOf(form)];
        if (std::find(named.begin(), named.end(), &choice) == named.end())
            named.push_back(&choice);
        addKnown(name);
    }
}

Lexicon::Lexicon() {
    for (const Choice& choice : choiceTable)
        addChoice(choice);
    std::string with;
    for (const Choice& choice : choiceTable)
        with.append(choice.with).append(" ");
    instruments = WordSet(with, false);
    for (const words::RoomWords& room : words::roomWords) {
        std::string list(room.forms);
        for (game::Language language : game::languages()) // a room's name in any of them
            list.append(" ").append(game::wordOf(room.room).in(language));
        for (std::string_view word : wordsOf(list)) {
            roomForms.emplace(folded(word), room.room);
            roomStems.emplace(stemOf(folded(word)), room.room);
            addKnown(word);
        }
    }
    for (const words::PhraseWords& phrase : words::phraseWords) {
        auto found = std::find_if(choiceTable.begin(), choiceTable.end(), [&](const Choice& c) {
            return phrase.request == ChoiceKind::Press ? c.button == phrase.button
                                                       : c.kind == phrase.request;
        });
        if (found != choiceTable.end())
            phrases.emplace(folded(phrase.phrase), &*found);
    }
    for (const words::ForeignVerb& verb : words::foreignVerbs)
        foreign.emplace_back(verb.forms);
    for (std::string_view list : {words::goWords, words::drinkWords})
        for (std::string_view word : wordsOf(list))
            addKnown(word);
}

const Lexicon& lexicon() {
    static const Lexicon built;
    return built;
}

// A word of the line: folded to be compared, and as typed to be said back.
struct Word {
    std::string folded;
    std::string typed;
    std::string stem;
};

Word wordOf(std::string_view typed, std::string_view asTyped) {
    Folded f = foldedWord(typed);
    return {std::move(f.folded), std::string(asTyped), std::move(f.stem)};
}

Folded asFolded(const Word& word) {
    return {word.folded, word.stem};
}

const Lexicon::Named* exactly(const Word& word) {
    const Lexicon& known = lexicon();
    auto found = known.exact.find(word.folded);
    return found == known.exact.end() ? nullptr : &found->second;
}

// Every choice a word names: by its form, else by its stem.
std::vector<const Choice*> allNamed(const Word& word) {
    if (const Lexicon::Named* found = exactly(word)) {
        std::vector<const Choice*> result{found->choice};
        auto byStem = lexicon().stems.find(word.stem);
        if (byStem != lexicon().stems.end())
            for (const Choice* other : byStem->second)
                if (other != found->choice && other->group == found->choice->group &&
                    std::find(byStem->second.begin(), byStem->second.end(), found->choice) !=
                        byStem->second.end())
                    result.push_back(other);
        return result;
    }
    auto byStem = lexicon().stems.find(word.stem);
    return byStem == lexicon().stems.end() ? std::vector<const Choice*>{} : byStem->second;
}

const Choice* named(const Word& word) {
    if (const Lexicon::Named* found = exactly(word))
        return found->choice;
    auto byStem = lexicon().stems.find(word.stem);
    return byStem == lexicon().stems.end() ? nullptr : byStem->second.front();
}

const Choice* namedIn(Group group, const Word& word) {
    const Choice* choice = named(word);
    return choice && choice->group == group ? choice : nullptr;
}

// A key or a button's name: a press of that one button, step by step as in
// the window; a word names what the player means to do.
bool byKey(const Word& word) {
    const Lexicon::Named* found = exactly(word);
    return found && found->byKey;
}

std::optional<game::Room> roomNamed(const Word& word) {
    const Lexicon& known = lexicon();
    if (auto found = known.roomForms.find(word.folded); found != known.roomForms.end())
        return found->second;
    if (auto found = known.roomStems.find(word.stem); found != known.roomStems.end())
        return found->second;
    return std::nullopt;
}

std::string_view foreignHint(const Word& word) {
    for (std::size_t i = 0; i < words::foreignVerbs.size(); ++i)
        if (lexicon().foreign[i].has(asFolded(word)))
            return words::foreignVerbs[i].hint;
    return {};
}

bool isForeignVerb(const Word& word) {
    return !foreignHint(word).empty();
}

bool isDrink(const Word& word) {
    return !named(word) && lexicon().drink.has(asFolded(word));
}

// Whether a word names anything at all the reader knows.
bool isKnown(const Word& word) {
    const Lexicon& known = lexicon();
    const Folded f = asFolded(word);
    return named(word) || roomNamed(word) || known.goWords.has(f) || known.prepositions.has(f) ||
           known.sources.has(f) || known.fillers.has(f) || known.manners.has(f) ||
           known.places.has(f) || known.roomNouns.has(f) || isDrink(word) || isForeignVerb(word);
}

std::vector<Word> wordsOfLine(std::string_view line) {
    std::vector<Word> result;
    const std::string unmarked = withoutPunctuation(line);
    for (std::string_view typed : wordsOf(unmarked)) {
        Word word = wordOf(cyrillicLookAlikes(typed), typed);
        if (!isKnown(word)) {
            Word lookingAlike = wordOf(allLookAlikes(typed), typed);
            if (named(lookingAlike) || roomNamed(lookingAlike))
                word = lookingAlike;
        }
        const Folded f = asFolded(word);
        if (!lexicon().fillers.has(f) && !lexicon().manners.has(f) && !lexicon().places.has(f))
            result.push_back(std::move(word));
    }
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
        Word both = wordOf(line[i].folded + " " + line[i + 1].folded,
                           line[i].typed + " " + line[i + 1].typed);
        if (exactly(both)) {
            line[i] = std::move(both);
            line.erase(line.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        }
    }
    return line;
}

std::string trimmed(std::string_view line) {
    std::size_t start = line.find_first_not_of(blanks);
    if (start == std::string_view::npos)
        return {};
    return std::string(line.substr(start, line.find_last_not_of(blanks) - start + 1));
}

// The line after its first word, as typed: a file name keeps its case and dots.
std::string restAfterFirstWord(std::string_view line) {
    std::size_t start = line.find_first_not_of(blanks);
    std::size_t end = line.find_first_of(blanks, start);
    if (end == std::string_view::npos)
        return {};
    return trimmed(line.substr(end));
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
    reading.hint = foreignHint(word);
    return reading;
}

const Choice& pressing(Button button) {
    return *std::find_if(choiceTable.begin(), choiceTable.end(),
                         [&](const Choice& choice) { return choice.button == button; });
}

// Drinking is opening the beer, the game's one drink.
Reading drinking(const Choice* object = nullptr) {
    return {Verdict::ActionAndObject, &pressing(Button::Open),
            object ? object : &pressing(Button::Beer)};
}

// "5х": an action's key with the object right after it; the keys are the actions' own.
std::vector<Word> keyThenObject(const Word& word) {
    const std::string& w = word.folded;
    for (const Choice& choice : choiceTable) {
        const std::string key = folded(choice.key);
        if (choice.group == Group::Actions && !key.empty() && w.size() > key.size() &&
            w.starts_with(key) && word.typed.size() > key.size())
            return {wordOf(key, key), wordOf(w.substr(key.size()), word.typed.substr(key.size()))};
    }
    return {};
}

bool isPreposition(const Word& word) {
    return lexicon().prepositions.has(asFolded(word));
}

// Several words for one object («белый холодильник», «дверцу шкафа»): the
// object they all can name, kept once, with the other it may be if the words
// leave two.
struct ObjectWords {
    std::vector<const Choice*> candidates;
    std::size_t first = 0; // where the first of them stands in the line
};

// The object words of the line merged into the first of them; an object that
// cannot be the same thing is where the first goes, which the game never asks.
std::vector<Word> oneObject(std::vector<Word> line, const Choice*& alternative) {
    std::optional<ObjectWords> object;
    std::vector<Word> kept;
    for (Word& word : line) {
        const Choice* choice = named(word);
        if (!choice || choice->group != Group::Objects || byKey(word)) {
            kept.push_back(std::move(word));
            continue;
        }
        std::vector<const Choice*> candidates = allNamed(word);
        if (!object) {
            object = ObjectWords{candidates, kept.size()};
            kept.push_back(std::move(word));
            continue;
        }
        std::vector<const Choice*> both;
        for (const Choice* c : object->candidates)
            if (std::find(candidates.begin(), candidates.end(), c) != candidates.end())
                both.push_back(c);
        if (both.empty())
            continue; // another thing the first is given to or put on: «отправь магнитофон соседу»
        object->candidates = both;
        kept[object->first] = wordOf(object->candidates.front()->word.in(game::languages().front()),
                                     kept[object->first].typed);
    }
    if (object && object->candidates.size() > 1)
        alternative = object->candidates[1];
    return kept;
}

// The line cut down to what names something: the words for going and the
// prepositions before what they lead to, what comes after «из», «с» and the
// like, any instrument, and «комната» beside a room's name, dropped.
std::vector<Word> essentials(std::vector<Word> line, bool& going) {
    const Lexicon& known = lexicon();
    // «выйти на балкон»: a word for going first, even one that is a command alone;
    // «к 5»: a key, not a preposition, before an action.
    auto leadsAway = [&](const std::vector<Word>& rest) {
        const bool goes = known.goWords.has(asFolded(rest[0])) && !namedIn(Group::Actions, rest[0]);
        return goes || (isPreposition(rest[0]) && !namedIn(Group::Actions, rest[1]));
    };
    while (line.size() > 1 && leadsAway(line)) {
        going = going || !isPreposition(line[0]) || namedIn(Group::Directions, line[1]) ||
                roomNamed(line[1]).has_value();
        line.erase(line.begin());
    }
    const bool namesARoom = std::any_of(line.begin(), line.end(),
                                        [](const Word& w) { return roomNamed(w).has_value(); });
    // «отправь магнитофон на балкон»: with an action, a room after a
    // preposition is where the thing goes.
    const bool acting = !going && !line.empty() && namedIn(Group::Actions, line[0]);
    std::vector<Word> kept;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Folded word = asFolded(line[i]);
        if (acting && i > 0 && isPreposition(line[i - 1]) && roomNamed(line[i]))
            continue;
        if (!kept.empty() && line.size() > 1 && known.sources.has(word))
            break; // what a thing comes from, or what it is done with
        // A preposition before what it leads to, or left at the end by a place skipped.
        const bool leadsOn =
            isPreposition(line[i]) && (i + 1 < line.size() ? !namedIn(Group::Actions, line[i + 1])
                                                           : !kept.empty() && !byKey(line[i]));
        const bool instrument = line.size() > 1 && known.instruments.forms.contains(word.folded);
        const bool roomNoun = namesARoom && known.roomNouns.has(word);
        if (!leadsOn && !instrument && !roomNoun)
            kept.push_back(line[i]);
    }
    return kept;
}

Reading readWord(const Word& word, bool going) {
    if (std::optional<game::Room> room = roomNamed(word)) {
        Reading reading = naming(Verdict::Room, word.typed);
        reading.room = *room;
        return reading;
    }
    const Choice* choice = named(word);
    if (going && (!choice || choice->group != Group::Directions))
        return notUnderstood(word);
    if (!choice) {
        std::vector<Word> split = keyThenObject(word);
        const Choice* action = split.empty() ? nullptr : namedIn(Group::Actions, split[0]);
        const Choice* object = split.empty() ? nullptr : namedIn(Group::Objects, split[1]);
        if (action && object)
            return {Verdict::ActionAndObject, action, object};
        if (isDrink(word))
            return drinking();
        if (isForeignVerb(word))
            return unknownVerb(word);
        return notUnderstood(word);
    }
    if (!byKey(word) && choice->group == Group::Actions)
        return {Verdict::BareAction, choice};
    if (!byKey(word) && choice->group == Group::Objects)
        return {Verdict::BareObject, choice};
    return {Verdict::One, choice};
}

// Two words: an action and an object in either order, or what is wrong with them.
Reading readPair(const Word& a, const Word& b, std::string_view line) {
    const Choice* actionA = namedIn(Group::Actions, a);
    const Choice* actionB = namedIn(Group::Actions, b);
    const Choice* objectA = namedIn(Group::Objects, a);
    const Choice* objectB = namedIn(Group::Objects, b);
    if (actionA && objectB)
        return {Verdict::ActionAndObject, actionA, objectB};
    if (objectA && actionB)
        return {Verdict::ActionAndObject, actionB, objectA};
    // «look at the fridge», «осмотрись у холодильника»: looking at a thing is examining it.
    const Choice* commandA = named(a);
    if (commandA && commandA->kind == ChoiceKind::Look && objectB)
        return {Verdict::ActionAndObject, &pressing(Button::Examine), objectB};
    if ((isDrink(a) && (!objectB || objectB->button == Button::Beer)) ||
        (isDrink(b) && objectA && objectA->button == Button::Beer))
        return drinking();
    if (actionA && !named(b) && !roomNamed(b))
        return naming(Verdict::UnknownObject, b.typed, actionA);
    if (!named(a) && (objectB || !named(b)) && !isForeignVerb(b))
        return unknownVerb(a);
    for (const Word& word : {a, b})
        if (!named(word))
            return notUnderstood(word);
    return naming(Verdict::NotUnderstood, trimmed(line));
}

Reading readWords(const std::vector<Word>& typed, std::string_view line) {
    const Lexicon& known = lexicon();
    if (auto phrase = known.phrases.find(joined(typed)); phrase != known.phrases.end())
        return {Verdict::One, phrase->second};
    if (const Choice* choice = named(typed[0]);
        choice && takesAFile(*choice) && exactly(typed[0])) {
        Reading reading(Verdict::One, choice);
        reading.argument = restAfterFirstWord(line);
        return reading;
    }
    if (known.oops.forms.contains(typed[0].folded)) {
        Reading reading(Verdict::Correction);
        reading.argument = restAfterFirstWord(withoutPunctuation(line));
        return reading;
    }
    bool going = false;
    const Choice* alternative = nullptr;
    std::vector<Word> kept = oneObject(essentials(typed, going), alternative);
    Reading reading;
    if (kept.empty())
        reading = notUnderstood(typed[0]);
    else if (kept.size() == 1)
        reading = readWord(kept[0], going);
    else if (kept.size() == 2 && !going)
        reading = readPair(kept[0], kept[1], line);
    else if (auto unknown = std::find_if(kept.begin(), kept.end(),
                                         [](const Word& w) { return !named(w) && !roomNamed(w); });
             unknown != kept.end())
        reading = going ? notUnderstood(*unknown) : readPair(kept[0], *unknown, line);
    else
        reading = naming(Verdict::NotUnderstood, trimmed(line));
    if (reading.verdict == Verdict::ActionAndObject || reading.verdict == Verdict::BareObject)
        reading.alternative = alternative;
    return reading;
}

bool understood(const Reading& reading) {
    return reading.verdict != Verdict::NotUnderstood && reading.verdict != Verdict::UnknownObject &&
           reading.verdict != Verdict::UnknownVerb;
}

// The known word a slip of the hand is nearest to, if it is near enough.
std::optional<std::string> nearestWord(const Word& word) {
    constexpr double tooFar = 3;
    // Whether two words are near enough, and how near: words whose lengths
    // differ by more than the slips allowed are never counted through.
    auto near = [](std::u32string_view typed, std::u32string_view known) {
        const double allowed = slipsAllowed(typed.size(), known.size());
        const std::size_t apart =
            std::max(typed.size(), known.size()) - std::min(typed.size(), known.size());
        if (static_cast<double>(apart) > allowed)
            return tooFar;
        const double slips = slipsBetween(typed, known);
        return slips <= allowed ? slips : tooFar;
    };
    const std::u32string letters = lettersOf(word.folded), stemLetters = lettersOf(word.stem);
    double best = tooFar;
    std::optional<std::string> nearest;
    for (const KnownWord& known : lexicon().known) {
        const double byWord = near(letters, known.letters);
        const double slips = std::min(byWord, near(stemLetters, known.stemLetters));
        if (slips == 0 || slips >= tooFar)
            continue;
        // The stems first, then the whole words for a tie.
        const double ranked = slips + (byWord < tooFar ? byWord : tooFar) / 100;
        if (ranked < best) {
            best = ranked;
            nearest = known.folded;
        }
    }
    return nearest;
}

// The choice a whole line names by itself: a key, a command, a button's name;
// an action or an object by its word waits for the other half.
const Choice* oneChoice(const std::string& line) {
    auto found = lexicon().exact.find(line);
    if (found == lexicon().exact.end())
        return nullptr;
    const Lexicon::Named& named = found->second;
    const bool aThing =
        named.choice->group == Group::Actions || named.choice->group == Group::Objects;
    return aThing && !named.byKey ? nullptr : named.choice;
}

Reading readPlainLine(std::string_view line) {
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
    if (const Choice* choice = oneChoice(whole))
        return {Verdict::One, choice};
    std::vector<Word> typed = withCaptionsJoined(wordsOfLine(line));
    if (typed.empty())
        return {Verdict::Blank};
    if (const Choice* choice = oneChoice(joined(typed)))
        return {Verdict::One, choice};
    return readWords(typed, line);
}

// Each word that names nothing put right, where a known word is near enough.
void guess(Reading& reading, std::string_view line) {
    std::vector<Word> typed = wordsOfLine(line);
    std::string corrected, guessed;
    for (const Word& word : typed) {
        std::optional<std::string> nearest = isKnown(word) ? std::nullopt : nearestWord(word);
        corrected += (corrected.empty() ? "" : " ") + (nearest ? *nearest : word.folded);
        if (nearest)
            guessed += (guessed.empty() ? "" : " ") + *nearest;
    }
    const Reading meant = readPlainLine(corrected);
    // A file's name is taken as typed: a slip is never guessed into a save or a load.
    if (guessed.empty() || !understood(meant) || (meant.first && takesAFile(*meant.first)))
        return;
    reading.corrected = corrected;
    reading.guessed = guessed;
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

// The pointers lead into the constant table, so they stay valid after `state` changes, though the
// selection may then be out of date.
std::vector<const Choice*> possibleChoices(const game::GameState& state) {
    std::vector<const Choice*> result;
    for (const Choice& choice : choiceTable)
        if (isPossible(state, choice))
            result.push_back(&choice);
    return result;
}

Reading readLine(std::string_view line) {
    const std::string plain = withPlainBlanks(line);
    Reading reading = readPlainLine(plain);
    if (understood(reading))
        return reading;
    if (std::string meant = fromLatinLayout(plain); !meant.empty()) {
        Reading other = readPlainLine(meant);
        if (understood(other) && other.verdict != Verdict::Blank)
            return other;
    }
    guess(reading, plain);
    return reading;
}

bool isYes(std::string_view line) {
    std::vector<Word> answer = wordsOfLine(withPlainBlanks(line));
    return answer.size() == 1 && lexicon().yes.forms.contains(answer[0].folded);
}

bool isNo(std::string_view line) {
    std::vector<Word> answer = wordsOfLine(withPlainBlanks(line));
    return answer.size() == 1 && lexicon().no.forms.contains(answer[0].folded);
}

std::string withWordReplaced(std::string_view line, std::string_view word) {
    std::vector<Word> typed = wordsOfLine(withPlainBlanks(line));
    std::string out;
    bool replaced = false;
    for (const Word& w : typed) {
        const bool replacing = !replaced && !isKnown(w);
        replaced = replaced || replacing;
        out += (out.empty() ? "" : " ") + (replacing ? std::string(word) : w.typed);
    }
    return replaced ? out : std::string(line);
}

} // namespace tty
