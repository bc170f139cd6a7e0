#pragma once
// The window the program opens: on the game the command line names, the kept
// one for --continue, or a new one; kept as it goes from then on.

#include "command_line.hpp"

#include "game/saved_game.hpp"

#include <memory>
#include <optional>
#include <string>

class MainWindow;
namespace files {
class KeptGame;
}

// The game the window starts with. When the file or the kept game cannot be
// opened, the one line that says why, and no game: a new one starts.
struct FirstGame {
    std::optional<game::LoadedGame> opened;
    std::string refusal;
};
FirstGame firstGame(const StartOptions& line, files::KeptGame& kept);

// The window shown, on its first game, keeping it in `kept`; a refusal is said
// on standard error and in a message box of the window.
std::unique_ptr<MainWindow> openFirstWindow(const StartOptions& line,
                                            std::unique_ptr<files::KeptGame> kept);
