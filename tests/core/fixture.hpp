#pragma once
// Small helpers for putting a game into a given spot without walking there.

#include "game/state.hpp"
#include "game/text.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace fixture {

// A started game standing in the given room, with its exits in step.
game::GameState inRoom(game::Room room);

// The paragraphs appended since the story was `before` bytes long.
std::vector<std::string> appendedSince(const game::GameState& state, std::size_t before);

// The paragraphs of a CR LF separated text appended since it was `before`
// bytes long: each CR LF that follows starts one. Views into `story`. Worked
// out from the text itself, as a check on game::Story, which keeps no text.
std::vector<std::string_view> paragraphsSince(std::string_view story, std::size_t before);

// Every paragraph of a whole CR LF separated text, the first (which no CR LF starts) included.
std::vector<std::string_view> paragraphsOf(std::string_view story);

inline std::vector<std::string> texts(std::initializer_list<std::string_view> list) {
    return {list.begin(), list.end()};
}

} // namespace fixture
