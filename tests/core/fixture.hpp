#pragma once
// Small helpers for putting a game into a given spot without walking there.

#include "game/state.hpp"
#include "game/texts.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace fixture {

// A started game standing in the given room, with its exits in step.
game::GameState inRoom(std::string_view room);

// The paragraphs appended since the story was `before` bytes long.
std::vector<std::string> appendedSince(const game::GameState& state, std::size_t before);

inline std::vector<std::string> texts(std::initializer_list<std::string_view> list) {
    return {list.begin(), list.end()};
}

} // namespace fixture
