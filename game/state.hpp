#pragma once
// One game, complete: the record the window mirrors control by control.

#include "story.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace game {

enum Direction { North, South, East, West };

// The objects in the order of their buttons cmdA1..cmdA10, which is also the
// order of objectFlags.
enum Object {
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

using DirectionFlags = std::array<bool, 4>; // N, S, E, W
using ObjectFlags = std::array<bool, 10>;   // A1..A10
using ActionFlags = std::array<bool, 8>;    // cmd1..cmd8

struct GameState {
    std::int16_t moveCount = 0;
    bool recorderOnBalcony = false;
    Story storyLog;
    std::string roomLabel;
    std::string stateLabel;
    std::string selectedAction;
    std::string selectedObject;
    DirectionFlags directionFlags{true, true, true, true};
    ObjectFlags objectFlags{};
    ActionFlags actionFlags{true, true, true, true, true, true, true, true};

    GameState();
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

void appendParagraph(GameState& state, std::string_view text);

// The paragraphs of a CR LF separated text, such as a story's, appended since it
// was `before` bytes long: each CR LF that follows starts one. Views into `story`.
std::vector<std::string_view> paragraphsSince(std::string_view story, std::size_t before);

// Every paragraph of a whole CR LF separated text, the first (which no CR LF starts) included.
std::vector<std::string_view> paragraphsOf(std::string_view story);
void startGame(GameState& state);
void restartGame(GameState& state);

// The whole opening text, paragraphs joined by CR LF.
const std::string& openingText();
// The story of a game just begun: the opening.
Story openingStory();

} // namespace game
