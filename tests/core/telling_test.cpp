// What each press tells the player: the outcome a front end switches on, and
// the words that go with it.

#include "fixture.hpp"
#include "game/buttons.hpp"
#include "game/telling.hpp"
#include "tools/whole_games.hpp"

#include <gtest/gtest.h>

using namespace game;

namespace {

struct TellingCase {
    const char* name;
    Button button;
    Outcome outcome;
    std::string said;
};
void PrintTo(const TellingCase& c, std::ostream* os) {
    *os << c.name;
}

// In the kitchen, with the fridge shut and the choice "открыть" / "холодильник" made.
GameState kitchenWithChoice() {
    GameState s = fixture::inRoom(Room::Kitchen);
    s.objectFlags[Object::Fridge] = true;
    s.selectedAction = Action::Open;
    s.selectedObject = Object::Fridge;
    return s;
}

// A said prefix and the word after it.
std::string said(std::string_view prefix, std::string_view word) {
    std::string line(prefix);
    line.append(word);
    return line;
}

const TellingCase cases[] = {
    {"action", Button::Break, Outcome::ChoseAction, said(text::saidAction, "сломать")},
    {"object", Button::Fridge, Outcome::ChoseObject, said(text::saidObject, "холодильник")},
    {"clear", Button::Clear, Outcome::Cleared, std::string(text::saidChoiceEmpty)},
    {"enter", Button::Enter, Outcome::ActionApplied, std::string(text::fridgeOpened)},
    {"move", Button::East, Outcome::Moved, std::string(text::hallEntered)},
    {"hidden", Button::Socket, Outcome::Ignored, ""},
    {"disabled", Button::West, Outcome::Ignored, ""},
};

class Telling : public testing::TestWithParam<TellingCase> {};

TEST_P(Telling, EachPressSaysWhatItDid) {
    const TellingCase& c = GetParam();
    GameState s = kitchenWithChoice();
    const std::size_t before = s.storyLog.size();
    const PressResult result = press(s, c.button);
    EXPECT_EQ(result, (PressResult{c.outcome, before, false}));
    EXPECT_EQ(announcement(s, result), c.said);
}

INSTANTIATE_TEST_SUITE_P(Presses, Telling, testing::ValuesIn(cases),
                         [](const auto& entry) { return std::string(entry.param.name); });

TEST(Telling, ARestartTellsTheWholeOpening) {
    GameState s = kitchenWithChoice();
    const PressResult result = press(s, Button::Restart);
    EXPECT_EQ(result.outcome, Outcome::Restarted);
    EXPECT_EQ(newParagraphs(s, result), fixture::paragraphsOf(openingText()));
    // The paragraphs one a line, as the story view shows them. Copied piece by piece: GCC 12
    // warns of overlapping copies (wrongly) when a replace() shortens the string in place.
    std::string lines;
    std::string_view rest = openingText();
    for (std::size_t at; (at = rest.find(crlf)) != std::string_view::npos;
         rest.remove_prefix(at + crlf.size()))
        lines.append(rest.substr(0, at)).append("\n");
    lines.append(rest);
    EXPECT_EQ(announcement(s, result), lines);
}

TEST(Telling, AtTheLimitOnlyTheLimitIsSaid) {
    GameState s = kitchenWithChoice();
    s.moveCount = maxMoveCount;
    const GameState before = s;
    const PressResult result = press(s, Button::Enter);
    EXPECT_EQ(result.outcome, Outcome::OutOfMoves);
    EXPECT_EQ(s, before);
    EXPECT_TRUE(newParagraphs(s, result).empty());
    EXPECT_EQ(announcement(s, result), text::outOfMoves);
}

// The last press of a game ends it, once; what follows is a finished game.
TEST(Telling, OnlyThePressThatEndsTheGameSaysSo) {
    for (auto game : {std::span<const std::string_view>(games::shortestWin),
                      std::span<const std::string_view>(games::screwdriverThrown)}) {
        GameState s;
        startGame(s);
        for (std::size_t i = 0; i < game.size(); ++i) {
            EXPECT_FALSE(isOver(s));
            const PressResult result = press(s, *buttonNamed(game[i]));
            EXPECT_EQ(result.endedGame, i + 1 == game.size()) << i;
            const bool saysOver = announcement(s, result).ends_with(text::saidGameOver);
            EXPECT_EQ(saysOver, result.endedGame) << i;
        }
        EXPECT_TRUE(isOver(s));
        EXPECT_FALSE(press(s, Button::Enter).endedGame);
        EXPECT_EQ(press(s, Button::Restart).outcome, Outcome::Restarted);
        EXPECT_FALSE(isOver(s));
    }
}

} // namespace
