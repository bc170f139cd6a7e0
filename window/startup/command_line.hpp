#pragma once
// The program's command line: --help and --version, the language, a saved game to open or
// the kept one to go on with, and Qt's own options (-platform, -style, ...) passed through to
// the window toolkit.

#include "game/state.hpp"
#include "game/text.hpp"

#include <optional>
#include <string>

struct StartOptions {
    std::optional<int> exitStatus; // set when the program ends here, without a window
    std::string platform;          // the window system -platform names, if it does
    std::string savedGame;         // the file named to open, if one is
    game::Language language = game::languages().front();
    bool goOn = false; // --continue: the game kept when the window last closed
};

// Gives the program its name and version, as --version, the window system and
// the desktop see them.
void nameProgram();

// Reads the options with no window system at all: help, version and errors
// need no display. Errors end with status 2.
StartOptions readStartOptions(int argc, char* argv[]);
