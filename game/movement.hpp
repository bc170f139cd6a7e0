#pragma once
#include "state.hpp"

namespace game {

// Each move is counted, appends the paragraph of the room entered and sets the
// room, its exits and its fixed objects. Rooms are told apart by the pattern of
// directionFlags alone.
Outcome moveNorth(GameState& state, StoryView* view = nullptr);
Outcome moveSouth(GameState& state, StoryView* view = nullptr);
Outcome moveEast(GameState& state, StoryView* view = nullptr);
Outcome moveWest(GameState& state, StoryView* view = nullptr);

} // namespace game
