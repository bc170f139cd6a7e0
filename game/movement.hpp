#pragma once
#include "state.hpp"
#include "text.hpp"

#include <array>

namespace game {

enum class RecorderHere { Never, IfOnBalcony, IfNotOnBalcony };

// What a room sets when the player walks in.
struct RoomPlan {
    Room label;
    DirectionFlags exits; // N, S, E, W
    Text paragraph;
    bool socket, fridge, wardrobe, computer, neighbour, telephone;
    RecorderHere recorder;
};

// The flat: the hall, then the side room lying north, south, east and west of it.
// The tests' invariants write the exits out a second time on purpose, apart from
// this table, so that a slip in either shows.
// clang-format off
inline constexpr std::array<RoomPlan, 5> flat{{
    {Room::Hall,         {true,  true,  true,  true },
     text::hallEntered,         true,  false, true,  false, false, true,  RecorderHere::Never},
    {Room::MachineRoom,  {false, true,  false, false},
     text::machineRoomEntered,  false, false, false, true,  false, false, RecorderHere::Never},
    {Room::Balcony,      {true,  false, false, false},
     text::balconyEntered,      false, false, false, false, false, false, RecorderHere::IfOnBalcony},
    {Room::EntranceHall, {false, false, false, true },
     text::entranceHallEntered, false, false, false, false, false, false, RecorderHere::IfNotOnBalcony},
    {Room::Kitchen,      {false, false, true,  false},
     text::kitchenEntered,      false, true,  false, false, false, false, RecorderHere::Never},
}};
// clang-format on

inline constexpr const RoomPlan& theHall = flat[0];

constexpr const RoomPlan& sideRoom(Direction direction) {
    return flat[1 + indexOf(direction)];
}

// The exits of the room; none for a place that is no room of the flat, such as
// the police station.
constexpr DirectionFlags exitsOf(Room room) {
    for (const RoomPlan& r : flat)
        if (r.label == room)
            return r.exits;
    return {};
}

// Writes the room twice, as its label and as its exits, which must never disagree.
void placeIn(GameState& state, Room room);

// Each move is counted, appends the paragraph of the room entered and sets the
// room, its exits and its fixed objects. Rooms are told apart by the pattern of
// directionFlags alone.
Turn moveNorth(GameState& state);
Turn moveSouth(GameState& state);
Turn moveEast(GameState& state);
Turn moveWest(GameState& state);

} // namespace game
