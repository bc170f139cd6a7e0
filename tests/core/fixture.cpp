#include "fixture.hpp"

namespace fixture {

game::GameState inRoom(std::string_view room) {
    using namespace game;
    GameState state;
    startGame(state);
    struct Exits {
        std::string_view room;
        DirectionFlags exits;
    };
    static constexpr Exits table[] = {
        {text::hall, {true, true, true, true}},
        {text::machineRoom, {false, true, false, false}},
        {text::balcony, {true, false, false, false}},
        {text::entranceHall, {false, false, false, true}},
        {text::kitchen, {false, false, true, false}},
        {text::policeStation, {false, false, false, false}},
    };
    for (const Exits& row : table)
        if (row.room == room)
            state.directionFlags = row.exits;
    state.roomLabel = room;
    return state;
}

std::vector<std::string> appendedSince(const game::GameState& state, std::size_t before) {
    auto paragraphs = game::paragraphsSince(state.storyLog, before);
    return {paragraphs.begin(), paragraphs.end()};
}

} // namespace fixture
