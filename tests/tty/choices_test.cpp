// Reading what the player typed, and the choices on offer, without a terminal.

#include "oracle.hpp"
#include "tools/tty/choices.hpp"
#include "transcripts.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

using game::Button;
using tty::ChoiceKind;
using tty::Verdict;

// One typed line and the reading it must give. The defaults let a row leave out what the test does
// not compare: NotUnderstood and Blank rows need neither kind nor button, and Help and Exit rows
// need no button, so the Enter they carry by default means nothing.
struct ReadCase {
    const char* line;
    Verdict verdict;
    ChoiceKind kind = ChoiceKind::Press;
    Button button = Button::Enter;
};

// At the start: the machine room, only south and the computer on offer.
class ReadChoiceTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadChoiceTest, AtTheStart) {
    game::GameState state;
    game::startGame(state);
    const ReadCase& c = GetParam();
    tty::Reading reading = tty::readChoice(c.line, state);
    EXPECT_EQ(reading.verdict, c.verdict);
    // A choice that exists but is not on offer must still be named by the reading: "север" at the
    // start gives NotPossible together with the North button. The pointer is asserted before it is
    // followed, and for the other two verdicts it is not looked at.
    if (c.verdict == Verdict::Chosen || c.verdict == Verdict::NotPossible) {
        ASSERT_NE(reading.choice, nullptr);
        EXPECT_EQ(reading.choice->kind, c.kind);
        if (c.kind == ChoiceKind::Press) {
            EXPECT_EQ(reading.choice->button, c.button);
        }
    }
}

// Rows that are easy to break: blanks, tabs and a trailing carriage return around the word are
// ignored, letter case does not matter in Cyrillic either, and е stands for ё, so "веревка" and
// "ВЕРЁВКА" both name the rope. Cyrillic "с" is north while Latin "S" is south, so keep the
// alphabet when editing a row. A line must name one choice as a whole: "5 к" holds two valid keys
// and is still NotUnderstood.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadChoiceTest,
    testing::Values(
        ReadCase{"5", Verdict::Chosen, ChoiceKind::Press, Button::Open},
        ReadCase{"  открыть\t", Verdict::Chosen, ChoiceKind::Press, Button::Open},
        ReadCase{"ОТКРЫТЬ", Verdict::Chosen, ChoiceKind::Press, Button::Open},
        ReadCase{"cmd5", Verdict::Chosen, ChoiceKind::Press, Button::Open},
        ReadCase{"к", Verdict::Chosen, ChoiceKind::Press, Button::Computer},
        ReadCase{"К", Verdict::Chosen, ChoiceKind::Press, Button::Computer},
        ReadCase{"cmdA6", Verdict::Chosen, ChoiceKind::Press, Button::Computer},
        ReadCase{"ю", Verdict::Chosen, ChoiceKind::Press, Button::South},
        ReadCase{"S", Verdict::Chosen, ChoiceKind::Press, Button::South},
        ReadCase{"Юг\r", Verdict::Chosen, ChoiceKind::Press, Button::South},
        ReadCase{"0", Verdict::Chosen, ChoiceKind::Press, Button::Enter},
        ReadCase{"ввод", Verdict::Chosen, ChoiceKind::Press, Button::Enter},
        ReadCase{"-", Verdict::Chosen, ChoiceKind::Press, Button::Clear},
        ReadCase{"!", Verdict::Chosen, ChoiceKind::Press, Button::Restart},
        ReadCase{"заново", Verdict::Chosen, ChoiceKind::Press, Button::Restart},
        ReadCase{"?", Verdict::Chosen, ChoiceKind::Help},
        ReadCase{"Помощь", Verdict::Chosen, ChoiceKind::Help},
        ReadCase{"q", Verdict::Chosen, ChoiceKind::Exit},
        ReadCase{"Й", Verdict::Chosen, ChoiceKind::Exit},
        ReadCase{"выход", Verdict::Chosen, ChoiceKind::Exit},
        ReadCase{"с", Verdict::NotPossible, ChoiceKind::Press, Button::North},
        ReadCase{"n", Verdict::NotPossible, ChoiceKind::Press, Button::North},
        ReadCase{"север", Verdict::NotPossible, ChoiceKind::Press, Button::North},
        ReadCase{"з", Verdict::NotPossible, ChoiceKind::Press, Button::West},
        ReadCase{"холодильник", Verdict::NotPossible, ChoiceKind::Press, Button::Fridge},
        ReadCase{"веревка", Verdict::NotPossible, ChoiceKind::Press, Button::Rope},
        ReadCase{"ВЕРЁВКА", Verdict::NotPossible, ChoiceKind::Press, Button::Rope},
        ReadCase{"розетка", Verdict::NotPossible, ChoiceKind::Press, Button::Socket},
        ReadCase{"cmdA10", Verdict::NotPossible, ChoiceKind::Press, Button::Telephone},
        ReadCase{"xyz", Verdict::NotUnderstood}, ReadCase{"5 к", Verdict::NotUnderstood},
        ReadCase{"югг", Verdict::NotUnderstood}, ReadCase{"автор", Verdict::NotUnderstood},
        ReadCase{"cmdEnd", Verdict::NotUnderstood}, ReadCase{"", Verdict::Blank},
        ReadCase{" \t ", Verdict::Blank}));

// Whatever the state, the choices on offer are exactly the buttons a click
// would reach, plus help and exit, in every state of every transcript.
TEST(PossibleChoices, AreTheButtonsTheGameLetsBePressed) {
    // Both sets are built anew for each state, one from the terminal's list and one from the
    // game's own rule, so a button missing on either side shows up as a difference.
    for (const std::string& file : transcriptFiles()) {
        for (const game::GameState& state : statesOf(pressesOf(file))) {
            std::set<Button> offered, pressable;
            int menuOnly = 0;
            for (const tty::Choice* choice : tty::possibleChoices(state)) {
                if (choice->kind == ChoiceKind::Press)
                    offered.insert(choice->button);
                else
                    ++menuOnly;
            }
            // Walks the buttons by number through a cast, which relies on their values running
            // from 0 to buttonCount - 1 without gaps.
            for (int i = 0; i < game::buttonCount; ++i)
                if (game::isPressable(state, static_cast<Button>(i)))
                    pressable.insert(static_cast<Button>(i));
            EXPECT_EQ(offered, pressable) << file << " at move " << state.moveCount;
            EXPECT_EQ(menuOnly, 2);
        }
    }
}

// No two choices answer to the same typing, and every choice the game can
// offer has a key and a word.
TEST(PossibleChoices, KeysAndWordsNameOneChoiceEach) {
    // Shared by all the choices and all their kinds of name, so a key of one choice may not equal
    // a word or button name of another. A choice may not repeat a name of its own either: a Latin
    // key equal to its main key has to be left empty.
    std::set<std::string> seen;
    for (const tty::Choice& choice : tty::allChoices()) {
        // Help and exit count as shown because they are no buttons of the game. A button that is
        // never visible must have no key, yet it still needs a word.
        bool shown = choice.kind != ChoiceKind::Press || !game::neverVisible(choice.button);
        EXPECT_EQ(choice.key.empty(), !shown) << choice.word;
        EXPECT_FALSE(choice.word.empty());
        std::vector<std::string_view> names = {choice.key, choice.latinKey, choice.word};
        if (choice.kind == ChoiceKind::Press)
            names.push_back(game::buttonName(choice.button));
        // Empty names are skipped before the insertion; otherwise the second choice without a key
        // would count as a duplicate.
        for (std::string_view name : names) {
            if (name.empty())
                continue;
            EXPECT_TRUE(seen.insert(std::string(name)).second) << name;
            // Each name reads back as its own choice.
            game::GameState state;
            game::startGame(state);
            // Compares addresses, not contents: readChoice has to point at the very entry that
            // allChoices lists. The starting state serves for every name, since a choice not on
            // offer there is still returned, and the verdict is not compared.
            EXPECT_EQ(tty::readChoice(name, state).choice, &choice) << name;
        }
    }
}

TEST(PossibleChoices, KeyListIsShortAndFollowsTheGame) {
    // The state at index 0 is the one before any press, so states[8] is the state after the eighth
    // press.
    std::vector<std::string> presses = pressesOf("police.txt");
    std::vector<game::GameState> states = statesOf(presses);
    // Neighbouring digits are folded into a range, here 1 to 8, while the other keys are listed
    // one by one in menu order.
    EXPECT_EQ(tty::keyList(tty::possibleChoices(states.front())), "1-8, к, ю, 0, -, !, ?, q");
    // After throwing the screwdriver away: the game is over.
    EXPECT_EQ(tty::keyList(tty::possibleChoices(states[8])), "0, -, !, ?, q");
    // Ties index 8 to the police station, so that a changed transcript is noticed here.
    EXPECT_EQ(states[8].roomLabel, "отделение милиции");
}

} // namespace
