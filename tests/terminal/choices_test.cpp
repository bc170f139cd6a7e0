// Reading what the player typed, and the choices on offer, without a terminal.

#include "language.hpp"
#include "oracle.hpp"
#include "terminal/choices.hpp"
#include "terminal/menu.hpp"
#include "transcripts.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <set>

namespace {

using game::Button;
using tty::ChoiceKind;
using tty::Verdict;

// What a line must read as: the kind and button of its first choice, and the
// button of the object pressed with it.
struct ReadCase {
    // Becomes the last part of the test's name, through the lambda at the end of the table, so it
    // must be unique among the rows and hold only letters, digits and underscores.
    const char* name;
    const char* line;
    Verdict verdict;
    // Kind and button are compared only for the four verdicts that promise a first choice. A row
    // for Blank, Room or NotUnderstood can therefore stop after its verdict and leave the defaults
    // standing.
    ChoiceKind kind = ChoiceKind::Press;
    std::optional<Button> button = std::nullopt;
    // Compared only when the verdict is ActionAndObject; with any other verdict the test demands
    // that there is no second choice at all.
    std::optional<Button> object = std::nullopt;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase. It makes a failing row show its name and the typed line instead of a dump of the
// struct.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name << " «" << c.line << "»";
}

// Adds nothing to the base class; it ties the ReadCase parameter to the test body and to the table
// that is instantiated for it.
class ReadLineTest : public testing::TestWithParam<ReadCase> {};

// Checks one row in three steps: the verdict, then the first choice if the verdict promises one,
// then the second. For «5х» that means ActionAndObject, a first choice with Button::Open and a
// second with Button::Fridge.
TEST_P(ReadLineTest, ReadsAsItShould) {
    const ReadCase& c = GetParam();
    tty::Reading reading = tty::readLine(c.line);
    EXPECT_EQ(reading.verdict, c.verdict);
    // A verdict missing from this list has its first choice left unchecked, so a new verdict that
    // carries one has to be added here.
    const bool names = c.verdict == Verdict::One || c.verdict == Verdict::ActionAndObject ||
                       c.verdict == Verdict::BareAction || c.verdict == Verdict::BareObject;
    if (names) {
        // An ASSERT and not an EXPECT, because the next lines go through the pointer and a null
        // one would crash the whole test program.
        ASSERT_NE(reading.first, nullptr);
        EXPECT_EQ(reading.first->kind, c.kind);
        // Both sides are optionals. For a command such as «?» the row leaves the button empty, so
        // this also demands that the choice has no button.
        EXPECT_EQ(reading.first->button, c.button);
    }
    if (c.verdict == Verdict::ActionAndObject) {
        ASSERT_NE(reading.second, nullptr);
        EXPECT_EQ(reading.second->button, c.object);
    } else {
        // Applies to failed readings as well: «5 6» names two actions, yet its second pointer must
        // be null.
        EXPECT_EQ(reading.second, nullptr);
    }
}

// ReadCase is filled by position, and kind stands before button, so a row that expects a button
// has to spell out the kind too. The short name keeps those rows readable.
constexpr auto Press = ChoiceKind::Press;

// Each row runs as a test of its own. A key or a button's name read alone gives One («5», «cmd5»,
// «К»), while an action's or object's word read alone gives BareAction or BareObject («открыть»,
// «веревку»). In a pair the action comes first whatever the typed order: «холодильник открыть»
// still expects Open and then Fridge. Small words change meaning with their neighbours: «иди в» is
// East, but «в машинную» is a room.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadLineTest,
    testing::Values(
        // One choice: a key, the caption in any case, a button's name, another form.
        ReadCase{"ActionKey", "5", Verdict::One, Press, Button::Open},
        ReadCase{"ActionWordWithBlanks", "  открыть\t", Verdict::BareAction, Press, Button::Open},
        ReadCase{"ActionWordInCapitals", "ОТКРЫТЬ", Verdict::BareAction, Press, Button::Open},
        ReadCase{"ActionImperative", "Открой", Verdict::BareAction, Press, Button::Open},
        ReadCase{"ActionByButtonName", "cmd5", Verdict::One, Press, Button::Open},
        ReadCase{"ObjectKey", "К", Verdict::One, Press, Button::Computer},
        ReadCase{"ObjectByButtonName", "cmdA6", Verdict::One, Press, Button::Computer},
        ReadCase{"ObjectAccusativeWithoutYo", "веревку", Verdict::BareObject, Press, Button::Rope},
        ReadCase{"ObjectWithYoInCapitals", "ВЕРЁВКА", Verdict::BareObject, Press, Button::Rope},
        ReadCase{"ScrewdriverKey", "т", Verdict::One, Press, Button::Screwdriver},
        ReadCase{"NeverShownObject", "розетку", Verdict::BareObject, Press, Button::Socket},
        ReadCase{"EnterKey", "0", Verdict::One, Press, Button::Enter},
        ReadCase{"ClearKey", "-", Verdict::One, Press, Button::Clear},
        ReadCase{"RestartKey", "!", Verdict::One, Press, Button::Restart},
        // Moves: a key, a Latin key, a word, English, with words before it.
        ReadCase{"DirectionKey", "ю", Verdict::One, Press, Button::South},
        ReadCase{"DirectionLatinKey", "S", Verdict::One, Press, Button::South},
        ReadCase{"DirectionWordAndReturn", "Юг\r", Verdict::One, Press, Button::South},
        ReadCase{"DirectionInEnglish", "north", Verdict::One, Press, Button::North},
        ReadCase{"DirectionAfterNa", "на север", Verdict::One, Press, Button::North},
        ReadCase{"DirectionAfterGoOn", "иди на север", Verdict::One, Press, Button::North},
        ReadCase{"DirectionKeyAfterGo", "иди з", Verdict::One, Press, Button::West},
        ReadCase{"DirectionInEnglishAfterGo", "go east", Verdict::One, Press, Button::East},
        // The terminal's own commands.
        ReadCase{"MenuKey", "?", Verdict::One, ChoiceKind::Menu},
        ReadCase{"MenuWord", "Меню", Verdict::One, ChoiceKind::Menu},
        ReadCase{"HelpWord", "Помощь", Verdict::One, ChoiceKind::Help},
        ReadCase{"ExitKey", "q", Verdict::One, ChoiceKind::Exit},
        ReadCase{"ExitKeyOnCyrillicLayout", "Й", Verdict::One, ChoiceKind::Exit},
        ReadCase{"ExitWord", "выход", Verdict::One, ChoiceKind::Exit},
        ReadCase{"AgainKey", "г", Verdict::One, ChoiceKind::Again},
        ReadCase{"AgainLatin", "G", Verdict::One, ChoiceKind::Again},
        ReadCase{"AgainWord", "снова", Verdict::One, ChoiceKind::Again},
        ReadCase{"RepeatWord", "повтор", Verdict::One, ChoiceKind::Repeat},
        ReadCase{"BriefWord", "кратко", Verdict::One, ChoiceKind::Brief},
        ReadCase{"VerboseInEnglish", "verbose", Verdict::One, ChoiceKind::Verbose},
        ReadCase{"WaitKey", "z", Verdict::One, ChoiceKind::Wait},
        ReadCase{"ExitsWord", "Выходы?", Verdict::One, ChoiceKind::Exits},
        ReadCase{"AboutInTwoWords", "об игре", Verdict::One, ChoiceKind::About},
        ReadCase{"InventoryKey", "и", Verdict::One, ChoiceKind::Inventory},
        ReadCase{"SaveWithAFile", "сохранить Мой.txt", Verdict::One, ChoiceKind::Save},
        ReadCase{"RestoreInEnglish", "restore", Verdict::One, ChoiceKind::Load},
        ReadCase{"ScriptWord", "запись", Verdict::One, ChoiceKind::Script},
        ReadCase{"RepeatMore", "ЕЩЁ", Verdict::One, ChoiceKind::Repeat},
        ReadCase{"LookKey", "о", Verdict::One, ChoiceKind::Look},
        ReadCase{"LookWord", "осмотреться", Verdict::One, ChoiceKind::Look},
        ReadCase{"StatusWhere", "где", Verdict::One, ChoiceKind::Status},
        ReadCase{"UndoWord", "назад", Verdict::One, ChoiceKind::Undo},
        // An action and an object in one line.
        ReadCase{"VerbAndObject", "открыть холодильник", Verdict::ActionAndObject, Press,
                 Button::Open, Button::Fridge},
        ReadCase{"ImperativeAndObject", "открой  Холодильник", Verdict::ActionAndObject, Press,
                 Button::Open, Button::Fridge},
        ReadCase{"KeysWithBlank", "5 х", Verdict::ActionAndObject, Press, Button::Open,
                 Button::Fridge},
        ReadCase{"KeysTogether", "5х", Verdict::ActionAndObject, Press, Button::Open,
                 Button::Fridge},
        ReadCase{"ImperativeAndAccusative", "возьми отвертку", Verdict::ActionAndObject, Press,
                 Button::Take, Button::Screwdriver},
        ReadCase{"RepairImperative", "почини магнитофон", Verdict::ActionAndObject, Press,
                 Button::Repair, Button::Recorder},
        // As players type: punctuation, other forms, either order, words left out.
        ReadCase{"TrailingFullStop", "открыть компьютер.", Verdict::ActionAndObject, Press,
                 Button::Open, Button::Computer},
        ReadCase{"ExclaimedMove", "на юг!", Verdict::One, Press, Button::South},
        ReadCase{"Comma", "открыть, компьютер", Verdict::ActionAndObject, Press, Button::Open,
                 Button::Computer},
        ReadCase{"Infinitive", "ломать шкаф", Verdict::ActionAndObject, Press, Button::Break,
                 Button::Wardrobe},
        ReadCase{"Imperfective", "брать пиво", Verdict::ActionAndObject, Press, Button::Take,
                 Button::Beer},
        ReadCase{"RepairInfinitive", "чинить магнитофон", Verdict::ActionAndObject, Press,
                 Button::Repair, Button::Recorder},
        ReadCase{"ExamineShort", "x шкаф", Verdict::ActionAndObject, Press, Button::Examine,
                 Button::Wardrobe},
        ReadCase{"ExamineAbbreviated", "осм шкаф", Verdict::ActionAndObject, Press, Button::Examine,
                 Button::Wardrobe},
        ReadCase{"LookAt", "посмотреть на шкаф", Verdict::ActionAndObject, Press, Button::Examine,
                 Button::Wardrobe},
        ReadCase{"ObjectThenAction", "холодильник открыть", Verdict::ActionAndObject, Press,
                 Button::Open, Button::Fridge},
        ReadCase{"TheStorysWord", "открыть бутылку", Verdict::ActionAndObject, Press, Button::Open,
                 Button::Beer},
        ReadCase{"Please", "пожалуйста, открой холодильник", Verdict::ActionAndObject, Press,
                 Button::Open, Button::Fridge},
        ReadCase{"Instrument", "почини магнитофон отвёрткой", Verdict::ActionAndObject, Press,
                 Button::Repair, Button::Recorder},
        ReadCase{"EnglishVerbAndObject", "open fridge", Verdict::ActionAndObject, Press,
                 Button::Open, Button::Fridge},
        ReadCase{"EnglishWithArticle", "break the wardrobe", Verdict::ActionAndObject, Press,
                 Button::Break, Button::Wardrobe},
        ReadCase{"BareVerbWithMark", "Открыть?", Verdict::BareAction, Press, Button::Open},
        ReadCase{"RoomByName", "на кухню", Verdict::Room},
        ReadCase{"RoomAfterGo", "иди в прихожую", Verdict::Room},
        ReadCase{"RoomAlone", "балкон", Verdict::Room},
        ReadCase{"MachineRoom", "в машинную", Verdict::Room},
        ReadCase{"EastAfterGoInto", "иди в", Verdict::One, Press, Button::East},
        ReadCase{"ComputerKeyAfterAction", "5 к", Verdict::ActionAndObject, Press, Button::Open,
                 Button::Computer},
        ReadCase{"UnknownVerbWithObject", "выпить холодильник", Verdict::UnknownVerb},
        ReadCase{"UnknownVerbWithAnotherObject", "позвонить соседу", Verdict::UnknownVerb},
        ReadCase{"DrinkingIsOpeningTheBeer", "выпить пиво", Verdict::ActionAndObject, Press,
                 Button::Open, Button::Beer},
        ReadCase{"DrinkAlone", "пить", Verdict::ActionAndObject, Press, Button::Open, Button::Beer},
        ReadCase{"UnknownObject", "открой дверь", Verdict::UnknownObject, Press, Button::Open},
        // Nothing that reads.
        ReadCase{"UnknownWord", "позвонить", Verdict::NotUnderstood},
        ReadCase{"OnlyPunctuation", "...", Verdict::Blank},
        ReadCase{"Gibberish", "xyz", Verdict::NotUnderstood},
        ReadCase{"TwoActions", "5 6", Verdict::NotUnderstood},
        ReadCase{"ActionAndDirection", "открой север", Verdict::NotUnderstood},
        ReadCase{"GoWithoutDirection", "иди на", Verdict::NotUnderstood},
        ReadCase{"GoToAnObject", "иди холодильник", Verdict::NotUnderstood},
        ReadCase{"Misspelt", "югг", Verdict::NotUnderstood},
        ReadCase{"AuthorIsTheAboutText", "автор", Verdict::One, ChoiceKind::About},
        ReadCase{"NoSuchButton", "cmdEnd", Verdict::NotUnderstood},
        ReadCase{"Empty", "", Verdict::Blank}, ReadCase{"Blanks", " \t ", Verdict::Blank}),
    [](const testing::TestParamInfo<ReadCase>& tested) { return std::string(tested.param.name); });

// What a reading carries besides its choices: the room meant, the file name
// as typed, the word not known as typed, and the action that covers a verb
// the game does not have.
TEST(ReadLine, CarriesTheRoomTheFileAndTheWordAsTyped) {
    // The table above checks only the verdict for rooms, so these lines are what ties a room's
    // name, in Russian or English and with or without a preposition, to the right Room.
    EXPECT_EQ(tty::readLine("На кухню!").room, game::Room::Kitchen);
    EXPECT_EQ(tty::readLine("в зал").room, game::Room::Hall);
    EXPECT_EQ(tty::readLine("go to the balcony").room, game::Room::Balcony);
    // The two blanks before the file name and the one after it are dropped, but the blank inside
    // it and its capital letters must survive, since they are part of the name.
    EXPECT_EQ(tty::readLine("сохранить  Мои игры/Утро.txt ").argument, "Мои игры/Утро.txt");
    EXPECT_EQ(tty::readLine("сохранить").argument, "");
    // The capital letter stays although matching ignores case. In the next line the full stop is
    // cut off, but «Дверь» keeps its capital too.
    EXPECT_EQ(tty::readLine("Позвонить соседу").word, "Позвонить");
    EXPECT_EQ(tty::readLine("открой Дверь.").word, "Дверь");
    // The same verb with the beer reads as opening it, so the hint is for «выпить» with some other
    // object. A verb without such a hint, like «пнуть», leaves the field empty.
    EXPECT_EQ(tty::readLine("выпить холодильник").hint, game::text::ttyDrinkHint);
    EXPECT_EQ(tty::readLine("пнуть шкаф").hint, "");
}

// Every action's key runs into an object's key, «5х» as «5 х», whatever keys the actions have.
TEST(ReadLine, EveryActionKeyTakesAnObjectKeyRightAfterIt) {
    // Read once from the key alone, so that the loop can compare the second choice of each reading
    // with it by address.
    const tty::Choice* fridge = tty::readLine("х").first;
    ASSERT_NE(fridge, nullptr);
    for (const tty::Choice& choice : tty::allChoices()) {
        // An action without a key has to be skipped: an empty key followed by «х» would be just
        // the object's key, and the reading could not be an action with an object.
        if (choice.group != tty::Group::Actions || choice.key.empty())
            continue;
        tty::Reading reading = tty::readLine(std::string(choice.key) + "х");
        EXPECT_EQ(reading.verdict, Verdict::ActionAndObject) << choice.key;
        // Compares addresses, not buttons, so the reading must point at the very entry of the
        // table. That is why the loop takes each choice by reference; a copy would have another
        // address and fail here.
        EXPECT_EQ(reading.first, &choice) << choice.key;
        EXPECT_EQ(reading.second, fridge) << choice.key;
    }
}

// In English the captions of two words read as one, with the other half of a move.
TEST(ReadLine, CaptionsOfTwoWordsReadAsOne) {
    // Has to be a named variable to last through both readings; an unnamed temporary would be
    // destroyed at the end of this statement, before the first line is read.
    const support::LanguageChosen english(game::Language::English);
    // «switch on» has to be taken as one caption and the article passed over, which leaves
    // «computer» as the object.
    tty::Reading reading = tty::readLine("switch on the computer");
    ASSERT_EQ(reading.verdict, Verdict::ActionAndObject);
    EXPECT_EQ(reading.first->button, Button::SwitchOn);
    EXPECT_EQ(reading.second->button, Button::Computer);
    reading = tty::readLine("throw away the screwdriver");
    // Only the action's button is looked at afterwards; the verdict alone already shows that an
    // object was found behind the article.
    ASSERT_EQ(reading.verdict, Verdict::ActionAndObject);
    EXPECT_EQ(reading.first->button, Button::ThrowAway);
}

// The two functions are not opposites: the empty line and «n» are neither yes nor no, so a caller
// cannot take a false isYes for a no.
TEST(ReadLine, YesAndNoAreAFewWordsAndNothingElse) {
    for (const char* yes : {"да", "Да", " ДА ", "Да.", "д", "y", "yes", "ага"})
        EXPECT_TRUE(tty::isYes(yes)) << yes;
    // «да нет» and «дада» both begin with a yes, so a check of the beginning alone would accept
    // them; the whole answer has to match.
    for (const char* no : {"", "нет", "н", "n", "да нет", "дада", "q"})
        EXPECT_FALSE(tty::isYes(no)) << no;
    for (const char* no : {"нет", "Нет.", "н", "no", "неа"})
        EXPECT_TRUE(tty::isNo(no)) << no;
    // The Latin «n» is refused here while the Cyrillic «н» and the full «no» are accepted above,
    // so the two letters must not be treated as the same.
    for (const char* neither : {"", "на юг", "n", "да"})
        EXPECT_FALSE(tty::isNo(neither)) << neither;
}

// Whatever the state, the buttons on offer are exactly the buttons a click
// would reach, and the terminal's own commands are always there, in every
// state of every transcript.
TEST(PossibleChoices, AreTheButtonsTheGameLetsBePressed) {
    // Counted from the table, so a new command without a button needs no change here.
    const auto commands = std::count_if(tty::allChoices().begin(), tty::allChoices().end(),
                                        [](const tty::Choice& c) { return !c.button; });
    for (const std::string& file : transcriptFiles()) {
        // Replays the presses of each transcript and checks every state they lead to, so the
        // coverage grows with the transcripts in the folder.
        for (const game::GameState& state : statesOf(pressesOf(file))) {
            // Sets, because only which buttons are offered matters here: neither their order nor a
            // button offered twice makes a difference to the comparison.
            std::set<Button> offered, pressable;
            long terminalOnly = 0;
            for (const tty::Choice* choice : tty::possibleChoices(state)) {
                if (choice->button)
                    offered.insert(*choice->button);
                else
                    ++terminalOnly;
            }
            // Goes through every button by its number, which relies on the values of Button
            // running from 0 to buttonCount - 1 without gaps.
            for (int i = 0; i < game::buttonCount; ++i)
                if (game::isPressable(state, static_cast<Button>(i)))
                    pressable.insert(static_cast<Button>(i));
            // Equality fails both ways: for a button offered that the game would not take, and for
            // one the game would take that is not offered.
            EXPECT_EQ(offered, pressable) << file << " at move " << state.moveCount;
            // Compares the number alone, so a command offered twice or left out is noticed, but
            // not which one it was.
            EXPECT_EQ(terminalOnly, commands);
        }
    }
}

// No two choices answer to the same typing but a part two objects share
// («дверца»), which reads as the first with the other beside it; every one
// reads back as its own choice, every button the window shows has a key, and
// only a choice that presses a button has one.
TEST(PossibleChoices, KeysAndWordsNameOneChoiceEach) {
    // Shared by all choices, not started afresh for each, so the order of the table decides who
    // owns a name: the first choice that has it is the one it must read as.
    std::set<std::string> seen;
    for (const tty::Choice& choice : tty::allChoices()) {
        // Compares two truths, so it catches both a Press without a button and a terminal command
        // that has one.
        EXPECT_EQ(choice.kind == ChoiceKind::Press, choice.button.has_value()) << choice.word;
        if (choice.button) {
            // Also works in both directions: a button that is never visible must have no key, and
            // any other button must have one.
            EXPECT_EQ(choice.key.empty(), game::neverVisible(*choice.button)) << choice.word;
        }
        EXPECT_FALSE(std::string_view(choice.word).empty());
        // A local list, so the button's internal name, such as «cmd5», can be added and checked
        // like the typed words. Terminal commands have no button and add nothing.
        std::vector<std::string_view> names = tty::namesOf(choice);
        if (choice.button)
            names.push_back(game::buttonName(*choice.button));
        for (std::string_view name : names) {
            const tty::Reading reading = tty::readLine(name);
            // insert gives true only the first time a name turns up. With «дверца», the first
            // object that has it must be reading.first; when the second object brings the same
            // name, the other branch expects that object as the alternative.
            if (seen.insert(std::string(name)).second) {
                EXPECT_EQ(reading.first, &choice) << name;
            } else {
                // Only objects may share a name; an action or a command that repeats an earlier
                // one fails here.
                EXPECT_EQ(choice.group, tty::Group::Objects) << name;
                // There is a single alternative, so a name can be shared by two objects at most: a
                // third would need the same pointer to be itself as well. A name listed twice
                // within one choice lands here too.
                EXPECT_EQ(reading.alternative, &choice) << name;
            }
        }
    }
}

} // namespace
