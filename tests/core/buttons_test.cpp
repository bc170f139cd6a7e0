#include "fixture.hpp"
#include "game/buttons.hpp"

#include <gtest/gtest.h>

using namespace game;

namespace {

TEST(Buttons, NamesRoundTrip) {
    for (int i = 0; i < buttonCount; ++i) {
        auto button = static_cast<Button>(i);
        EXPECT_EQ(buttonNamed(buttonName(button)), button);
    }
    EXPECT_EQ(buttonNamed("cmdEnd"), std::nullopt); // the window's own, not the game's
    EXPECT_EQ(buttonNamed("CMDN"), std::nullopt);
    EXPECT_EQ(buttonNamed(""), std::nullopt);
}

// The compiler checks the table; these show that the check would catch a slip.
constexpr game::ButtonRow swapped[] = {{Button::Cmd2, "cmd2", text::throwAway, ButtonKind::Action},
                                       {Button::Cmd1, "cmd1", text::take, ButtonKind::Action}};
static_assert(!inEnumOrder(swapped));
static_assert(!inEnumOrder(std::span(buttonTable).first(24)));

TEST(Buttons, ChoosingWritesTheCaptionAndNothingElse) {
    GameState s = fixture::inRoom(text::hall);
    s.objectFlags[Beer] = true;
    GameState before = s;
    EXPECT_EQ(press(s, Button::Cmd1), PressResult::Done);
    EXPECT_EQ(press(s, Button::Cmd7), PressResult::Done);
    EXPECT_EQ(press(s, Button::CmdA3), PressResult::Done);
    EXPECT_EQ(s.selectedAction, text::breakIt);
    EXPECT_EQ(s.selectedObject, text::beer);

    s.selectedAction = before.selectedAction;
    s.selectedObject = before.selectedObject;
    EXPECT_EQ(s, before);
}

TEST(Buttons, ClearEmptiesBothChoicesOnly) {
    GameState s = fixture::inRoom(text::kitchen);
    press(s, Button::Cmd5);
    press(s, Button::CmdA2);
    press(s, Button::Command1);
    EXPECT_EQ(s.selectedAction, "");
    EXPECT_EQ(s.selectedObject, "");
    GameState cleared = s;
    EXPECT_EQ(press(s, Button::Command1), PressResult::Done);
    EXPECT_EQ(s, cleared);
}

// The hall offers the socket and the telephone, but their buttons are never shown.
TEST(Buttons, HiddenAndDisabledButtonsAreNotDelivered) {
    GameState s = fixture::inRoom(text::hall);
    s.objectFlags[Socket] = s.objectFlags[Neighbour] = s.objectFlags[Telephone] = true;
    GameState before = s;
    for (Button b : {Button::CmdA1, Button::CmdA9, Button::CmdA10, Button::CmdA2, Button::CmdA8})
        EXPECT_EQ(press(s, b), PressResult::Ignored) << buttonName(b);
    EXPECT_EQ(s, before);

    s.actionFlags.fill(false);
    s.directionFlags.fill(false);
    before = s;
    for (Button b :
         {Button::Cmd1, Button::Cmd8, Button::CmdN, Button::CmdS, Button::CmdE, Button::CmdW})
        EXPECT_EQ(press(s, b), PressResult::Ignored) << buttonName(b);
    EXPECT_EQ(s, before);
    for (Button b : {Button::CmdEnter, Button::Command1, Button::CmdNew})
        EXPECT_TRUE(isPressable(s, b)) << buttonName(b);
}

TEST(Buttons, OverflowIsReportedForMovesAndEnterOnly) {
    GameState s = fixture::inRoom(text::hall);
    s.moveCount = maxMoveCount;
    EXPECT_EQ(press(s, Button::CmdN), PressResult::Overflow);
    EXPECT_EQ(press(s, Button::CmdEnter), PressResult::Overflow);
    EXPECT_EQ(press(s, Button::Cmd3), PressResult::Done);
    EXPECT_EQ(press(s, Button::CmdNew), PressResult::Done);
    EXPECT_EQ(s.moveCount, 0);
    EXPECT_EQ(press(s, Button::CmdS), PressResult::Done);
    EXPECT_EQ(s.moveCount, 1);
}

} // namespace
