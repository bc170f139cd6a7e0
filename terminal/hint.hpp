#pragma once
// «подсказка»: one nudge toward the next step of the day, read from how far
// the game has come; never more than one step at a time.

#include "game/state.hpp"

#include <string_view>

namespace tty {

std::string_view hintFor(const game::GameState& state);

} // namespace tty
