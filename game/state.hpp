#pragma once
// One game, complete: the record the window mirrors control by control.

#include "button_table.hpp"
#include "story.hpp"
#include "world.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace game {

// One flag for each action, object or direction, by its id: whether its button is enabled.
template <class Id, ButtonKind kind> struct Flags {
    std::array<bool, countOf(kind)> on{};

    constexpr bool& operator[](Id id) { return on[indexOf(id)]; }
    constexpr bool operator[](Id id) const { return on[indexOf(id)]; }
    constexpr auto begin() const { return on.begin(); }
    constexpr auto end() const { return on.end(); }
    constexpr void fill(bool value) { on.fill(value); }
    bool operator==(const Flags&) const = default;

    static constexpr Flags allOn() {
        Flags flags;
        flags.fill(true);
        return flags;
    }
};

using DirectionFlags = Flags<Direction, ButtonKind::Direction>; // N, S, E, W
using ObjectFlags = Flags<Object, ButtonKind::Object>;          // A1..A10
using ActionFlags = Flags<Action, ButtonKind::Action>;          // cmd1..cmd8

struct GameState {
    std::int16_t moveCount = 0;
    bool recorderOnBalcony = false;
    Story storyLog;
    Room roomLabel = Room::MachineRoom;
    Sobriety stateLabel = Sobriety::Sober;
    std::optional<Action> selectedAction; // none: nothing chosen, the box is empty
    std::optional<Object> selectedObject;
    DirectionFlags directionFlags = DirectionFlags::allOn();
    ObjectFlags objectFlags{};
    ActionFlags actionFlags = ActionFlags::allOn();

    bool operator==(const GameState&) const = default;
};

// Every field of the game but its story, which can grow to megabytes: for copying
// or comparing a game without it, as in `fieldsApartFromStory(a) == fieldsApartFromStory(b)`.
template <class State> // GameState or const GameState
constexpr auto fieldsApartFromStory(State& s) {
    // Binding every member breaks the build when a field is added, until it is listed below.
    [[maybe_unused]] auto& [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10] = s;
    return std::tie(s.moveCount, s.recorderOnBalcony, s.roomLabel, s.stateLabel, s.selectedAction,
                    s.selectedObject, s.directionFlags, s.objectFlags, s.actionFlags);
}

// Whether a move or an Enter press was counted.
enum class Turn {
    Taken,
    AtLimit, // the move counter stood at its limit: nothing was changed
};

inline constexpr std::int16_t maxMoveCount = 32767;

void appendParagraph(GameState& state, Text text);

void startGame(GameState& state);
void restartGame(GameState& state);

// The whole opening text, paragraphs joined by CR LF.
const std::string& openingText();
// The story of a game just begun: the opening.
Story openingStory();

} // namespace game
