#pragma once
// What the core itself does with a list of presses, to hold the terminal's
// output against.

#include "game/state.hpp"

#include <string>
#include <vector>

// The button names of a transcript, in order: its lines that are neither
// empty nor comments, up to (not including) the first line that is `stopAt`.
std::vector<std::string> pressesOf(const std::string& file, const std::string& stopAt = {});

// Every paragraph the story shows while the presses are played on a new
// game: the opening, what each press appends, the whole opening again after
// a restart.
std::vector<std::string> paragraphsTold(const std::vector<std::string>& presses);

// Every state the game passes through, the started one first.
std::vector<game::GameState> statesOf(const std::vector<std::string>& presses);

std::string joinLines(const std::vector<std::string>& lines);
