#pragma once
// The things of the game's world, by id: the state holds these, the rules
// compare them, and their words are looked up only where the player reads them.

#include "texts.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace game {

enum class Room : std::uint8_t { MachineRoom, Hall, Kitchen, EntranceHall, Balcony, PoliceStation };

enum class Sobriety : std::uint8_t { Sober, Drunk };

// The actions, objects and directions each have a button, whose row in
// game/button_table.hpp gives the word; their order there is the order of
// their flags.
enum class Action : std::uint8_t { Take, ThrowAway, Examine, SwitchOn, Open, Send, Break, Repair };

enum class Object : std::uint8_t {
    Socket,
    Fridge,
    Beer,
    Rope,
    Wardrobe,
    Computer,
    Recorder,
    Screwdriver,
    Neighbour,
    Telephone,
};

enum class Direction : std::uint8_t { North, South, East, West };

// Where the id stands in its enum, for indexing a table of them.
template <class Id> constexpr std::size_t indexOf(Id id) {
    return static_cast<std::size_t>(id);
}

// The compiler warns of a room or a state left out of these.
constexpr std::string_view wordOf(Room room) {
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
    return {};
}

constexpr std::string_view wordOf(Sobriety sobriety) {
    switch (sobriety) {
    case Sobriety::Sober:
        return text::sober;
    case Sobriety::Drunk:
        return text::drunk;
    }
    return {};
}

} // namespace game
