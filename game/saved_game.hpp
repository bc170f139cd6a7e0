#pragma once
// The saved-game file, the one format every front end writes and reads: a
// header line naming the format and the game's version, then the presses of
// the game from its start, one button name a line. The replay driver plays
// such a file as it stands.

#include "buttons.hpp"
#include "state.hpp"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// "brindlecove saved game 1, version 1.0.0": the first line of every file.
std::string_view savedGameHeader();

// The game's own version, "1.0.0".
std::string_view gameVersion();

// The whole file for the presses, each line ended by "\n".
std::string savedGameText(std::span<const Button> presses);

enum class LoadOutcome {
    Loaded,
    NotASavedGame,   // the first line is not a saved game's header at all
    OtherVersion,    // another format or another version of the game
    UnknownLine,     // a line that is no button's name
    DoesNotPlayBack, // a press the game, replayed so far, would not take
};

struct LoadedGame {
    LoadOutcome outcome;
    GameState state;             // the game after every press; only for Loaded
    std::vector<Button> presses; // only for Loaded
    std::size_t lineNumber = 0;  // the line that failed, counted from 1
    std::string header;          // the file's first line, shortened if long
};

// Plays the file's presses on a new game through press(), one by one.
// Blank lines and lines starting with "#" are skipped, as the replay driver
// skips them; a line may end in CR LF.
LoadedGame loadSavedGame(std::string_view text);

// One line for the player saying why the file was not loaded; empty for Loaded.
std::string loadFailureText(const LoadedGame& loaded);

} // namespace game
