#pragma once
// The program's command line: --help and --version, the language, a saved game to open, and
// Qt's own options (-platform, -style, ...) passed through to the window toolkit.

#include "game/state.hpp"
#include "game/text.hpp"

#include <optional>
#include <string>

struct StartOptions {
    std::optional<int> exitStatus; // set when the program ends here, without a window
    std::string platform;          // the window system -platform names, if it does
    std::string savedGame;         // the file named to open, if one is
    game::Language language = game::languages().front();
};

// The game a saved-game file holds, played back press by press through the
// game; when the file cannot be read or does not play back, the one line that
// says why instead, and no game: a new one starts.
struct OpenedGame {
    std::optional<game::GameState> game;
    std::string refusal;
};
OpenedGame openSavedGame(const std::string& path);

// Gives the program its name and version, as --version, the window system and
// the desktop see them.
void nameProgram();

// Reads the options with no window system at all: help, version and errors
// need no display. Errors end with status 2.
StartOptions readStartOptions(int argc, char* argv[]);
