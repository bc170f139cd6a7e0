#pragma once
// Games long and short for saving over one another.

#include "game/buttons.hpp"

#include <cstddef>
#include <vector>

// South and north again and again: a game that plays back to the move limit
// and no further, and is 160 KB saved.
inline std::vector<game::Button> toAndFro(std::size_t rounds) {
    std::vector<game::Button> presses;
    for (std::size_t i = 0; i < rounds; ++i)
        presses.insert(presses.end(), {game::Button::South, game::Button::North});
    return presses;
}
