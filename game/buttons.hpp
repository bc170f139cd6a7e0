#pragma once
// The buttons of the main window that touch the game, and what a press does.

#include "state.hpp"

#include <optional>
#include <string_view>

namespace game {

enum class Button {
    Cmd1,
    Cmd2,
    Cmd3,
    Cmd4,
    Cmd5,
    Cmd6,
    Cmd7,
    Cmd8,
    CmdA1,
    CmdA2,
    CmdA3,
    CmdA4,
    CmdA5,
    CmdA6,
    CmdA7,
    CmdA8,
    CmdA9,
    CmdA10,
    Command1,
    CmdN,
    CmdS,
    CmdE,
    CmdW,
    CmdEnter,
    CmdNew,
};
inline constexpr int buttonCount = 25;

std::string_view buttonName(Button button);    // "cmdA7"
std::string_view buttonCaption(Button button); // "магнитофон", "очистить"
std::optional<Button> buttonNamed(std::string_view name);

// The three object buttons that the window never shows.
bool neverVisible(Button button);

// The flag of the game behind the button: whether the window shows it enabled.
bool isEnabled(const GameState& state, Button button);

// Whether the window would deliver a click: visible and enabled.
bool isPressable(const GameState& state, Button button);

enum class PressResult { Done, Ignored, Overflow };

// A click on the button, as the window handles it; a press the window would
// not deliver changes nothing and answers Ignored.
PressResult press(GameState& state, Button button, StoryView* view = nullptr);

} // namespace game
