/*
 * Checks how button presses meet the game state: names to buttons and back, the button table at
 * compile time, and what press reports and alters. The tests start from fixture::inRoom, set the
 * flags a case needs, then press and look at the outcome and the state. Where a press must leave
 * things alone, a copy taken beforehand is compared with the whole state.
 */
#include "fixture.hpp"
#include "game/buttons.hpp"

#include <gtest/gtest.h>

using namespace game;

namespace {

TEST(Buttons, NamesRoundTrip) {
    // The cast needs the enumerators to run from 0 to buttonCount - 1 without gaps.
    for (int i = 0; i < buttonCount; ++i) {
        auto button = static_cast<Button>(i);
        EXPECT_EQ(buttonNamed(buttonName(button)), button);
    }
    EXPECT_EQ(buttonNamed("cmdEnd"), std::nullopt); // the window's own, not the game's
    // Lookup minds case: "cmdN" is a button, "CMDN" is not.
    EXPECT_EQ(buttonNamed("CMDN"), std::nullopt);
    EXPECT_EQ(buttonNamed(""), std::nullopt);
}

// The compiler checks the table; these show that the check would catch a slip.
constexpr game::ButtonRow swapped[] = {
    {Button::ThrowAway, "cmd2", text::throwAway, ButtonKind::Action},
    {Button::Take, "cmd1", text::take, ButtonKind::Action}};
static_assert(!inEnumOrder(swapped));
// Rows in the right order still fail when the table is cut short, so a missing row is caught as
// well as a swapped one.
static_assert(!inEnumOrder(std::span(buttonTable).first(24)));
constexpr game::ButtonRow crossed[] = {{Button::Take, "cmd1", text::take, Action::ThrowAway},
                                       {Button::ThrowAway, "cmd2", text::throwAway, Action::Take}};
// An empty run of rows passes, so it is the crossed actions that make the second half fail.
static_assert(idsInRowOrder(std::span(crossed).first(0)) && !idsInRowOrder(crossed));

TEST(Buttons, ChoosingTakesTheButtonsThingAndNothingElse) {
    GameState s = fixture::inRoom(Room::Hall);
    s.objectFlags[Object::Beer] = true;
    GameState before = s;
    EXPECT_EQ(press(s, Button::Take).outcome, Outcome::ChoseAction);
    // The later action replaces the earlier one: Take, then Break, leaves Break.
    EXPECT_EQ(press(s, Button::Break).outcome, Outcome::ChoseAction);
    EXPECT_EQ(press(s, Button::Beer).outcome, Outcome::ChoseObject);
    EXPECT_EQ(s.selectedAction, Action::Break);
    EXPECT_EQ(s.selectedObject, Object::Beer);

    // With the two choices put back, any other change a press made would still show in the
    // comparison.
    s.selectedAction = before.selectedAction;
    s.selectedObject = before.selectedObject;
    EXPECT_EQ(s, before);
}

TEST(Buttons, ClearEmptiesBothChoicesOnly) {
    GameState s = fixture::inRoom(Room::Kitchen);
    press(s, Button::Open);
    press(s, Button::Fridge);
    press(s, Button::Clear);
    EXPECT_EQ(s.selectedAction, std::nullopt);
    EXPECT_EQ(s.selectedObject, std::nullopt);
    // Clearing when nothing is chosen still counts as delivered, but must change nothing.
    GameState cleared = s;
    EXPECT_EQ(press(s, Button::Clear).outcome, Outcome::Cleared);
    EXPECT_EQ(s, cleared);
}

// The hall offers the socket and the telephone, but their buttons are never shown.
TEST(Buttons, HiddenAndDisabledButtonsAreNotDelivered) {
    GameState s = fixture::inRoom(Room::Hall);
    // These flags are raised so that a refusal cannot be put down to the object being absent.
    s.objectFlags[Object::Socket] = s.objectFlags[Object::Neighbour] =
        s.objectFlags[Object::Telephone] = true;
    GameState before = s;
    for (Button b : {Button::Socket, Button::Neighbour, Button::Telephone, Button::Fridge,
                     Button::Screwdriver})
        EXPECT_EQ(press(s, b).outcome, Outcome::Ignored) << buttonName(b);
    EXPECT_EQ(s, before);

    s.actionFlags.fill(false);
    s.directionFlags.fill(false);
    // The fills changed the state, so the earlier copy no longer serves.
    before = s;
    for (Button b :
         {Button::Take, Button::Repair, Button::North, Button::South, Button::East, Button::West})
        EXPECT_EQ(press(s, b).outcome, Outcome::Ignored) << buttonName(b);
    EXPECT_EQ(s, before);
    for (Button b : {Button::Enter, Button::Clear, Button::Restart})
        EXPECT_TRUE(isPressable(s, b)) << buttonName(b);
}

TEST(Buttons, OverflowIsReportedForMovesAndEnterOnly) {
    GameState s = fixture::inRoom(Room::Hall);
    s.moveCount = maxMoveCount;
    // North is open from the hall; a closed exit would give Ignored instead of OutOfMoves.
    EXPECT_EQ(press(s, Button::North).outcome, Outcome::OutOfMoves);
    EXPECT_EQ(press(s, Button::Enter).outcome, Outcome::OutOfMoves);
    EXPECT_EQ(press(s, Button::Examine).outcome, Outcome::ChoseAction);
    EXPECT_EQ(press(s, Button::Restart).outcome, Outcome::Restarted);
    // Restart brings the counter back from its limit, so the next move counts from 0 to 1.
    EXPECT_EQ(s.moveCount, 0);
    EXPECT_EQ(press(s, Button::South).outcome, Outcome::Moved);
    EXPECT_EQ(s.moveCount, 1);
}

} // namespace
