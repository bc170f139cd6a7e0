#pragma once
// The player's files in the terminal: where a typed name points, and the game
// in play kept as it goes. Writing and reading them is files/'s; every
// failure comes back as a line for the player, never as an exception.

#include "files/game_files.hpp"
#include "game/buttons.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tty {

inline constexpr std::size_t maxFileName = 4096; // bytes of a typed file name kept

// Where the player's files go unless a path is given: $XDG_DATA_HOME/brindlecove,
// else ~/.local/share/brindlecove; empty when neither variable is set.
std::string dataFolder();

struct FilePath {
    std::string path;  // empty when there is none
    std::string error; // why there is none: one line for the player
};

// The file a typed name means: the fallback's name when nothing is typed; a
// bare name in the data folder, which is made if need be; "~/" in the home folder; a path
// as it stands.
FilePath pathFor(const std::string& typed, std::string_view fallback);

// Keeps the session's presses in the kept file as they change: a press added
// is appended, anything else (an undo, a load) rewrites the file. A plain
// start leaves a game kept before as it is until its own first press.
class GameKeeper {
  public:
    // `resumed`: the file holds these presses already.
    explicit GameKeeper(files::KeptGame kept, std::vector<game::Button> resumed = {},
                        bool ownsFile = false);

    // "" or a line to say: the first failure after a success, and no more.
    std::string keep(const std::vector<game::Button>& presses);
    // The file holds the game in play.
    bool holdsTheGame() const { return ownsFile_ && !failing_; }

  private:
    std::string write(const std::vector<game::Button>& presses);

    files::KeptGame kept_;
    std::vector<game::Button> written_;
    bool ownsFile_;
    bool failing_ = false;
};

} // namespace tty
