#pragma once
// What a press of one of the main window's buttons does.

#include "button_table.hpp"
#include "state.hpp"

#include <cstddef>
#include <optional>
#include <string_view>

namespace game {

// An action, an object or the clear button: a press that changes only the choice.
constexpr bool isChoice(Button button) {
    const ButtonKind kind = kindOf(button);
    return kind == ButtonKind::Action || kind == ButtonKind::Object || kind == ButtonKind::Clear;
}

std::optional<Button> buttonNamed(std::string_view name);

// The three object buttons that the window never shows.
bool neverVisible(Button button);

// The flag of the game behind the button: whether the window shows it enabled.
bool isEnabled(const GameState& state, Button button);

// Whether the window would deliver a click: visible and enabled.
bool isPressable(const GameState& state, Button button);

// What a press did, for a front end to switch on.
enum class Outcome {
    Ignored,       // the button cannot be pressed now: nothing changed
    ChoseAction,   // the button's action is chosen now
    ChoseObject,   // the button's object is chosen now
    Cleared,       // the choice is empty now
    Moved,         // a move was counted; the paragraph of the room entered follows storyBefore
    ActionApplied, // Enter was counted; the paragraphs of the rules that fired follow storyBefore
    Restarted,     // the story is the opening again
    OutOfMoves,    // the counter stood at its limit: nothing changed
};

struct PressResult {
    Outcome outcome;
    std::size_t storyBefore; // the story's length in bytes before the press
    bool endedGame;          // the press won or lost the game

    bool operator==(const PressResult&) const = default;
};

// A click on the button, as the window handles it; a press the window would
// not deliver changes nothing and answers Ignored.
PressResult press(GameState& state, Button button);

// Won or arrested: no action is left to choose, only Enter, the choice and the menu.
bool isOver(const GameState& state);

} // namespace game
