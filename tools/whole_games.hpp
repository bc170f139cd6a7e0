#pragma once
// Whole games from the start, as the names of the buttons pressed: the screenshot
// tool plays the win, the window tests play both.

#include <array>
#include <string_view>

namespace games {

// The shortest way to the win on the balcony; the transcript shortest-win.txt
// plays it through the replay driver.
inline constexpr std::array<std::string_view, 24> shortestWin{
    "cmdS", "cmdW",  "cmd5",     "cmdA2",    "cmdEnter", "cmdA3", "cmdEnter", "cmdE",
    "cmdN", "cmdA6", "cmdEnter", "cmdS",     "cmdE",     "cmd8",  "cmdA7",    "cmdEnter",
    "cmdW", "cmd7",  "cmdA5",    "cmdEnter", "cmdS",     "cmd6",  "cmdA7",    "cmdEnter",
};

// The screwdriver taken out of the computer and thrown away: the police station.
inline constexpr std::array<std::string_view, 6> screwdriverThrown{
    "cmd5", "cmdA6", "cmdEnter", "cmd2", "cmdA8", "cmdEnter",
};

} // namespace games
