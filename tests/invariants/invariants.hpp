#pragma once
// What must hold of the game from one step of the player to the next, whatever
// the step was. The story can grow to megabytes in a long game, so a step can
// be checked against the story's size and new part alone.

#include "game/buttons.hpp"
#include "game/state.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace invariants {

// What a game must look like, written down apart from the game's own tables.
game::DirectionFlags exitsOf(game::Room room); // none for the police station
inline constexpr game::ObjectFlags objectsAtStart{false, false, false, false, false, true,
                                                  false, false, false, false}; // the computer

// The game as it stood before a step; `state.storyLog` is kept only when whole.
struct Snapshot {
    game::GameState state;
    std::size_t storySize = 0;
    bool wholeStory = false;
};

Snapshot snapshot(const game::GameState& state, bool wholeStory);

bool sameApartFromStory(const game::GameState& a, const game::GameState& b);
bool isCounted(game::Button button); // a direction or Enter

// The first rule the step broke. `pressed` is the game button the step
// delivered, if it delivered one.
std::optional<std::string> brokenRule(const Snapshot& before, std::optional<game::Button> pressed,
                                      const game::GameState& after);

} // namespace invariants
