// Reading what the player typed, and the choices on offer, without a terminal.

#include "oracle.hpp"
#include "tools/tty/choices.hpp"
#include "transcripts.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

using game::Button;
using tty::Command;
using tty::Verdict;

struct ReadCase {
    const char* line;
    Verdict verdict;
    Command command = Command::Press;
    Button button = Button::CmdEnter;
};

// At the start: the machine room, only south and the computer on offer.
class ReadChoiceTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadChoiceTest, AtTheStart) {
    game::GameState state;
    game::startGame(state);
    const ReadCase& c = GetParam();
    tty::Reading reading = tty::readChoice(c.line, state);
    EXPECT_EQ(reading.verdict, c.verdict);
    if (c.verdict == Verdict::Chosen || c.verdict == Verdict::NotPossible) {
        ASSERT_NE(reading.choice, nullptr);
        EXPECT_EQ(reading.choice->command, c.command);
        if (c.command == Command::Press) {
            EXPECT_EQ(reading.choice->button, c.button);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ReadChoiceTest,
    testing::Values(ReadCase{"5", Verdict::Chosen, Command::Press, Button::Cmd5},
                    ReadCase{"  открыть\t", Verdict::Chosen, Command::Press, Button::Cmd5},
                    ReadCase{"ОТКРЫТЬ", Verdict::Chosen, Command::Press, Button::Cmd5},
                    ReadCase{"cmd5", Verdict::Chosen, Command::Press, Button::Cmd5},
                    ReadCase{"к", Verdict::Chosen, Command::Press, Button::CmdA6},
                    ReadCase{"К", Verdict::Chosen, Command::Press, Button::CmdA6},
                    ReadCase{"cmdA6", Verdict::Chosen, Command::Press, Button::CmdA6},
                    ReadCase{"ю", Verdict::Chosen, Command::Press, Button::CmdS},
                    ReadCase{"S", Verdict::Chosen, Command::Press, Button::CmdS},
                    ReadCase{"Юг\r", Verdict::Chosen, Command::Press, Button::CmdS},
                    ReadCase{"0", Verdict::Chosen, Command::Press, Button::CmdEnter},
                    ReadCase{"ввод", Verdict::Chosen, Command::Press, Button::CmdEnter},
                    ReadCase{"-", Verdict::Chosen, Command::Press, Button::Command1},
                    ReadCase{"!", Verdict::Chosen, Command::Press, Button::CmdNew},
                    ReadCase{"заново", Verdict::Chosen, Command::Press, Button::CmdNew},
                    ReadCase{"?", Verdict::Chosen, Command::Help},
                    ReadCase{"Помощь", Verdict::Chosen, Command::Help},
                    ReadCase{"q", Verdict::Chosen, Command::Exit},
                    ReadCase{"Й", Verdict::Chosen, Command::Exit},
                    ReadCase{"выход", Verdict::Chosen, Command::Exit},
                    ReadCase{"с", Verdict::NotPossible, Command::Press, Button::CmdN},
                    ReadCase{"n", Verdict::NotPossible, Command::Press, Button::CmdN},
                    ReadCase{"север", Verdict::NotPossible, Command::Press, Button::CmdN},
                    ReadCase{"з", Verdict::NotPossible, Command::Press, Button::CmdW},
                    ReadCase{"холодильник", Verdict::NotPossible, Command::Press, Button::CmdA2},
                    ReadCase{"веревка", Verdict::NotPossible, Command::Press, Button::CmdA4},
                    ReadCase{"ВЕРЁВКА", Verdict::NotPossible, Command::Press, Button::CmdA4},
                    ReadCase{"розетка", Verdict::NotPossible, Command::Press, Button::CmdA1},
                    ReadCase{"cmdA10", Verdict::NotPossible, Command::Press, Button::CmdA10},
                    ReadCase{"xyz", Verdict::NotUnderstood},
                    ReadCase{"5 к", Verdict::NotUnderstood},
                    ReadCase{"югг", Verdict::NotUnderstood},
                    ReadCase{"автор", Verdict::NotUnderstood},
                    ReadCase{"cmdEnd", Verdict::NotUnderstood}, ReadCase{"", Verdict::Blank},
                    ReadCase{" \t ", Verdict::Blank}));

// Whatever the state, the choices on offer are exactly the buttons a click
// would reach, plus help and exit, in every state of every transcript.
TEST(PossibleChoices, AreTheButtonsTheGameLetsBePressed) {
    for (const std::string& file : transcriptFiles()) {
        for (const game::GameState& state : statesOf(pressesOf(file))) {
            std::set<Button> offered, pressable;
            int menuOnly = 0;
            for (const tty::Choice* choice : tty::possibleChoices(state)) {
                if (choice->command == Command::Press)
                    offered.insert(choice->button);
                else
                    ++menuOnly;
            }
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
    std::set<std::string> seen;
    for (const tty::Choice& choice : tty::allChoices()) {
        bool shown = choice.command != Command::Press || !game::neverVisible(choice.button);
        EXPECT_EQ(choice.key.empty(), !shown) << choice.word;
        EXPECT_FALSE(choice.word.empty());
        std::vector<std::string_view> names = {choice.key, choice.latinKey, choice.word};
        if (choice.command == Command::Press)
            names.push_back(game::buttonName(choice.button));
        for (std::string_view name : names) {
            if (name.empty())
                continue;
            EXPECT_TRUE(seen.insert(std::string(name)).second) << name;
            // Each name reads back as its own choice.
            game::GameState state;
            game::startGame(state);
            EXPECT_EQ(tty::readChoice(name, state).choice, &choice) << name;
        }
    }
}

TEST(PossibleChoices, KeyListIsShortAndFollowsTheGame) {
    std::vector<std::string> presses = pressesOf("police.txt");
    std::vector<game::GameState> states = statesOf(presses);
    EXPECT_EQ(tty::keyList(tty::possibleChoices(states.front())), "1-8, к, ю, 0, -, !, ?, q");
    // After throwing the screwdriver away: the game is over.
    EXPECT_EQ(tty::keyList(tty::possibleChoices(states[8])), "0, -, !, ?, q");
    EXPECT_EQ(states[8].roomLabel, "отделение милиции");
}

} // namespace
