/*
 * Checks the state a new game starts in, how a paragraph joins the story log, and that a restart
 * brings the starting state back with only the sobriety carried over. The play helpers set the
 * selected action and object themselves and call the move and apply functions directly, with no
 * buttons in between. Their routes begin in the machine room, so they need a freshly started
 * state.
 */
#include "fixture.hpp"
#include "game/interpreter.hpp"
#include "game/movement.hpp"
#include "tests/invariants/invariants.hpp"

#include <gtest/gtest.h>

using namespace game;

namespace {

GameState started() {
    GameState state;
    startGame(state);
    return state;
}

TEST(Start, IsTheMorningInTheMachineRoom) {
    GameState s = started();
    EXPECT_EQ(s.moveCount, 0);
    EXPECT_FALSE(s.recorderOnBalcony);
    EXPECT_EQ(s.roomLabel, Room::MachineRoom);
    EXPECT_EQ(s.stateLabel, Sobriety::Sober);
    EXPECT_EQ(s.selectedAction, std::nullopt);
    EXPECT_EQ(s.selectedObject, std::nullopt);
    EXPECT_EQ(s.directionFlags, invariants::exitsOf(Room::MachineRoom));
    EXPECT_EQ(s.objectFlags, invariants::objectsAtStart);
    // All eight written out on purpose, apart from the game's own filling of the flags.
    EXPECT_EQ(s.actionFlags, (ActionFlags{true, true, true, true, true, true, true, true}));
    EXPECT_EQ(s.storyLog.text(), openingText());
}

TEST(Start, OpeningIsSixParagraphsWithNothingAround) {
    const std::string& opening = openingText();
    EXPECT_TRUE(opening.starts_with("Раннее утро...\r\n"));
    EXPECT_FALSE(opening.ends_with("\n"));
    // The added break gives the first paragraph a CR LF before it like the other five, so
    // splitting from byte 0 can yield all six.
    const std::string afterABreak = "\r\n" + opening;
    auto paragraphs = fixture::paragraphsSince(afterABreak, 0);
    EXPECT_EQ(std::vector<std::string>(paragraphs.begin(), paragraphs.end()),
              fixture::texts({text::openingMorning, text::openingLateForWork, text::openingBleak,
                              text::openingNeighbour, text::openingTask, text::openingPill}));
}

// The break goes before the new text and none follows it, so the log still ends with the paragraph
// itself.
TEST(AppendParagraph, AddsCrLfAndTheTextOnly) {
    GameState s = started();
    std::string before = s.storyLog.text();
    appendParagraph(s, text::beerDream);
    EXPECT_EQ(s.storyLog.text(), before + "\r\n" + std::string(text::beerDream));
}

// Each case plays a few presses, then restarts: the new game must look like a
// fresh start in every field but the drunk state.
struct RestartCase {
    const char* name;
    void (*play)(GameState&);
    Sobriety stateAfter;
};
// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const RestartCase& c, std::ostream* os) {
    *os << c.name;
}

void getDrunkAndWander(GameState& s) {
    moveSouth(s);
    moveWest(s);
    s.selectedAction = Action::Open;
    s.selectedObject = Object::Fridge;
    applyAction(s);
    // Open is still selected from the fridge, so only the object has to change.
    s.selectedObject = Object::Beer;
    applyAction(s);
    moveEast(s);
}

// Carries on from where getDrunkAndWander stops, one move south of the machine room, and uses the
// Open it left selected to get the screwdriver before the repair.
void carryRecorderOut(GameState& s) {
    getDrunkAndWander(s);
    moveNorth(s);
    s.selectedObject = Object::Computer;
    applyAction(s); // the screwdriver
    moveSouth(s);
    moveEast(s);
    s.selectedAction = Action::Repair;
    s.selectedObject = Object::Recorder;
    applyAction(s);
}

void loseAtPolice(GameState& s) {
    s.selectedAction = Action::Open;
    s.selectedObject = Object::Computer;
    applyAction(s);
    s.selectedAction = Action::ThrowAway;
    s.selectedObject = Object::Screwdriver;
    applyAction(s);
}

void halfChoice(GameState& s) {
    s.selectedAction = Action::Break;
}

// Twenty rounds of two moves make 40 and end in the starting room, so the room alone would not
// show whether the restart did anything.
void fortyMoves(GameState& s) {
    for (int i = 0; i < 20; ++i) {
        moveSouth(s);
        moveNorth(s);
    }
}

class Restart : public testing::TestWithParam<RestartCase> {};

TEST_P(Restart, StartsAfreshButKeepsTheHangover) {
    GameState s = started();
    GetParam().play(s);
    restartGame(s);

    // Whole states are compared, so a field left over from the old game fails here without having
    // to be named.
    GameState expected = started();
    expected.stateLabel = GetParam().stateAfter;
    EXPECT_EQ(s, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Restart,
                         testing::Values(RestartCase{"drunk", getDrunkAndWander, Sobriety::Drunk},
                                         RestartCase{"recorderOnBalcony", carryRecorderOut,
                                                     Sobriety::Drunk},
                                         RestartCase{"afterLoss", loseAtPolice, Sobriety::Sober},
                                         RestartCase{"halfChoice", halfChoice, Sobriety::Sober},
                                         RestartCase{"fortyMoves", fortyMoves, Sobriety::Sober}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Restart, CountsAgainFromOne) {
    GameState s = started();
    for (int i = 0; i < 20; ++i) {
        moveSouth(s);
        moveNorth(s);
    }
    // Makes sure the counter had really risen, otherwise the 1 below would not prove a reset.
    ASSERT_EQ(s.moveCount, 40);
    restartGame(s);
    moveSouth(s);
    EXPECT_EQ(s.moveCount, 1);
}

TEST(Restart, OffersTheRecorderInTheEntranceHallAgain) {
    GameState s = started();
    carryRecorderOut(s);
    // Without this, the recorder could be on offer below simply because it had never left.
    ASSERT_TRUE(s.recorderOnBalcony);
    restartGame(s);
    moveSouth(s);
    moveEast(s);
    EXPECT_TRUE(s.objectFlags[Object::Recorder]);
}

} // namespace
