/*
 * Turns a button press into a change of the game's state. press refuses a button that isPressable
 * rejects, then apply dispatches on the button's kind: a choice is only stored, a direction goes
 * through moves, and Enter runs the rules. Moves and Enter report whether the counter still had
 * room, which counted turns into the outcome.
 */
#include "buttons.hpp"

#include "interpreter.hpp"
#include "movement.hpp"

#include <algorithm>

namespace game {
namespace {

// Indexed by Direction.
constexpr Turn (*moves[])(GameState&) = {moveNorth, moveSouth, moveEast, moveWest};

// The outcome of a counted press, unless the counter was at its limit.
Outcome counted(Turn turn, Outcome outcome) {
    return turn == Turn::AtLimit ? Outcome::OutOfMoves : outcome;
}

// The press itself, before the front end learns whether it ended the game.
Outcome apply(GameState& state, Button button) {
    switch (kindOf(button)) {
    case ButtonKind::Action:
        state.selectedAction = actionOf(button);
        return Outcome::ChoseAction;
    case ButtonKind::Object:
        state.selectedObject = objectOf(button);
        return Outcome::ChoseObject;
    case ButtonKind::Clear:
        state.selectedAction.reset();
        state.selectedObject.reset();
        return Outcome::Cleared;
    case ButtonKind::Direction:
        // East has id 2 and so calls moves[2], moveEast; the array must keep the order of
        // Direction.
        return counted(moves[indexOf(directionOf(button))](state), Outcome::Moved);
    case ButtonKind::Enter:
        return counted(applyAction(state), Outcome::ActionApplied);
    case ButtonKind::Restart:
        restartGame(state);
        return Outcome::Restarted;
    }
    return Outcome::Ignored;
}

} // namespace

// The match is exact, so "cmdA3" finds Beer, while an unknown or empty name gives no button.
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
        return state.actionFlags[actionOf(button)];
    case ButtonKind::Object:
        return state.objectFlags[objectOf(button)];
    case ButtonKind::Direction:
        return state.directionFlags[directionOf(button)];
    case ButtonKind::Clear:
    case ButtonKind::Enter:
    case ButtonKind::Restart:
        return true; // never disabled
    }
    return true;
}

// Both tests are needed: the hall sets the flags of the socket and the telephone, yet their
// buttons are never shown.
bool isPressable(const GameState& state, Button button) {
    return !neverVisible(button) && isEnabled(state, button);
}

PressResult press(GameState& state, Button button) {
    const std::size_t storyBefore = state.storyLog.size();
    if (!isPressable(state, button))
        return {Outcome::Ignored, storyBefore, false};
    // Enter stays pressable after the end, so without this earlier look each later Enter would
    // report endedGame again.
    const bool overBefore = isOver(state);
    const Outcome outcome = apply(state, button);
    return {outcome, storyBefore, !overBefore && isOver(state)};
}

// Reads the action flags alone; win and arrested both clear them.
bool isOver(const GameState& state) {
    return std::none_of(state.actionFlags.begin(), state.actionFlags.end(),
                        [](bool enabled) { return enabled; });
}

} // namespace game
