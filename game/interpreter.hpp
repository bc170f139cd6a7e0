#pragma once
#include "state.hpp"

namespace game {

// One press of Enter: counts it, runs every rule in order and empties the
// chosen object.
Turn applyAction(GameState& state);

} // namespace game
