#pragma once
// Saved games and the game in play as files: opened without ever blocking on
// something that is no file, read as they come, written whole.

#include "game/buttons.hpp"
#include "game/saved_game.hpp"

#include <optional>
#include <span>
#include <string>

namespace files {

struct OpenedGame {
    game::LoadedGame loaded; // meaningful when refusal is empty
    std::string refusal; // "" when loaded; else one Russian line naming the file, no control bytes
};

// Refuses anything but a regular file at once (pipe, device, folder, socket: never blocks),
// reads it as a stream (memory little more than the presses), accepts a UTF-8 BOM.
OpenedGame openSavedGame(const std::string& path);

// savedGameText written through writeWhole.
std::string saveGame(const std::string& path, std::span<const game::Button> presses);

// The folder and those above it that are missing, made private to the player;
// "" or one line that names the folder and why it cannot be made.
std::string makeFolders(const std::string& folder);

// The game in play, kept as it goes in $XDG_STATE_HOME/brindlecove/ (else
// ~/.local/state/brindlecove/); empty when neither variable names a folder.
std::string keptGamePath();

// The game in play as a file that grows by a line a press. A crash or a power
// cut at any moment loses at most the press being written.
class KeptGame {
  public:
    explicit KeptGame(std::string path = keptGamePath());

    const std::string& path() const { return path_; }
    // A kept game is there, with a press in it at least.
    bool exists() const;
    // The kept game, for --continue. A last press cut short by a crash is left
    // out, and the file written again without it.
    OpenedGame resume();
    // Rewrites it whole (new game, load, undo); its folder is made if need be.
    std::string startOver(std::span<const game::Button> presses = {});
    // One press added and synced: cheap even at the move limit. A file that
    // changed since this object last wrote or read it (another copy of the
    // game keeps its own game there now) is not added to: the caller starts
    // it over with its own presses, as it does after any failure here.
    std::string add(game::Button press);

  private:
    void noteSize();
    std::string append(int fd, std::string_view line);

    std::string path_;
    std::optional<long long> size_; // the file's size as this object left it, if known
};

} // namespace files
