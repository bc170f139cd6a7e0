#include "buttons.hpp"

#include "interpreter.hpp"
#include "movement.hpp"

#include <algorithm>

namespace game {
namespace {

// Indexed by Direction.
constexpr Turn (*moves[])(GameState&) = {moveNorth, moveSouth, moveEast, moveWest};

Outcome told(Turn turn) {
    return turn == Turn::AtLimit ? Outcome::OutOfMoves : Outcome::StoryGrew;
}

// The press itself, before the front end learns whether it ended the game.
Outcome apply(GameState& state, Button button) {
    switch (kindOf(button)) {
    case ButtonKind::Action:
        state.selectedAction = buttonCaption(button);
        return Outcome::ChoseAction;
    case ButtonKind::Object:
        state.selectedObject = buttonCaption(button);
        return Outcome::ChoseObject;
    case ButtonKind::Clear:
        state.selectedAction.clear();
        state.selectedObject.clear();
        return Outcome::Cleared;
    case ButtonKind::Direction:
        return told(moves[flagIndex(button)](state));
    case ButtonKind::Enter:
        return told(applyAction(state));
    case ButtonKind::Restart:
        restartGame(state);
        return Outcome::Restarted;
    }
    return Outcome::Ignored;
}

} // namespace

std::optional<Button> buttonNamed(std::string_view name) {
    for (const ButtonRow& r : buttonTable)
        if (r.name == name)
            return r.button;
    return std::nullopt;
}

bool neverVisible(Button button) {
    return button == Button::Socket || button == Button::Neighbour || button == Button::Telephone;
}

bool isEnabled(const GameState& state, Button button) {
    switch (kindOf(button)) {
    case ButtonKind::Action:
        return state.actionFlags[flagIndex(button)];
    case ButtonKind::Object:
        return state.objectFlags[flagIndex(button)];
    case ButtonKind::Direction:
        return state.directionFlags[flagIndex(button)];
    case ButtonKind::Clear:
    case ButtonKind::Enter:
    case ButtonKind::Restart:
        return true; // never disabled
    }
    return true;
}

bool isPressable(const GameState& state, Button button) {
    return !neverVisible(button) && isEnabled(state, button);
}

PressResult press(GameState& state, Button button) {
    const std::size_t storyBefore = state.storyLog.size();
    if (!isPressable(state, button))
        return {Outcome::Ignored, storyBefore, false};
    const bool overBefore = isOver(state);
    const Outcome outcome = apply(state, button);
    return {outcome, storyBefore, !overBefore && isOver(state)};
}

bool isOver(const GameState& state) {
    return std::none_of(state.actionFlags.begin(), state.actionFlags.end(),
                        [](bool enabled) { return enabled; });
}

} // namespace game
