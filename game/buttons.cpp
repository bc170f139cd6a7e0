#include "buttons.hpp"

#include "interpreter.hpp"
#include "movement.hpp"

namespace game {
namespace {

// Indexed by Direction.
constexpr Outcome (*moves[])(GameState&, StoryView*) = {moveNorth, moveSouth, moveEast, moveWest};

PressResult fromOutcome(Outcome outcome) {
    return outcome == Outcome::Overflow ? PressResult::Overflow : PressResult::Done;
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

PressResult press(GameState& state, Button button, StoryView* view) {
    if (!isPressable(state, button))
        return PressResult::Ignored;
    switch (kindOf(button)) {
    case ButtonKind::Action:
        state.selectedAction = buttonCaption(button);
        return PressResult::Done;
    case ButtonKind::Object:
        state.selectedObject = buttonCaption(button);
        return PressResult::Done;
    case ButtonKind::Clear:
        state.selectedAction.clear();
        state.selectedObject.clear();
        return PressResult::Done;
    case ButtonKind::Direction:
        return fromOutcome(moves[flagIndex(button)](state, view));
    case ButtonKind::Enter:
        return fromOutcome(applyAction(state, view));
    case ButtonKind::Restart:
        restartGame(state);
        return PressResult::Done;
    }
    return PressResult::Ignored;
}

} // namespace game
