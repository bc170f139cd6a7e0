#pragma once
// The places and states of the game's world, by id: the state holds these, the
// rules compare them, and their words are looked up only where the player reads
// them. The actions, objects and directions, which have buttons, are in
// game/button_table.hpp.

#include "text.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace game {

enum class Room : std::uint8_t { MachineRoom, Hall, Kitchen, EntranceHall, Balcony, PoliceStation };

enum class Sobriety : std::uint8_t { Sober, Drunk };

// Where the id stands in its enum, for indexing a table of them.
template <class Id> constexpr std::size_t indexOf(Id id) {
    return static_cast<std::size_t>(id);
}

// The compiler warns of a room or a state left out of these.
constexpr Text wordOf(Room room) {
    switch (room) {
    case Room::MachineRoom:
        return text::machineRoom;
    case Room::Hall:
        return text::hall;
    case Room::Kitchen:
        return text::kitchen;
    case Room::EntranceHall:
        return text::entranceHall;
    case Room::Balcony:
        return text::balcony;
    case Room::PoliceStation:
        return text::policeStation;
    }
    return text::machineRoom;
}

constexpr Text wordOf(Sobriety sobriety) {
    switch (sobriety) {
    case Sobriety::Sober:
        return text::sober;
    case Sobriety::Drunk:
        return text::drunk;
    }
    return text::sober;
}

} // namespace game
