#include "fixture.hpp"

#include "tests/invariants/invariants.hpp"

namespace fixture {

game::GameState inRoom(std::string_view room) {
    game::GameState state;
    game::startGame(state);
    state.directionFlags = invariants::exitsOf(room);
    state.roomLabel = room;
    return state;
}

std::vector<std::string> appendedSince(const game::GameState& state, std::size_t before) {
    auto paragraphs = state.storyLog.paragraphsSince(before);
    return {paragraphs.begin(), paragraphs.end()};
}

} // namespace fixture
