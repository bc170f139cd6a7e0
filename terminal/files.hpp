#pragma once
// The player's files: saved games and transcripts. Every failure comes back
// as a few Russian words for the player, never as an exception.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace tty {

inline constexpr std::size_t maxFileName = 4096; // bytes of a typed file name kept

// Where the player's files go unless a path is given: $XDG_DATA_HOME/brindlecove,
// else ~/.local/share/brindlecove; empty when neither variable is set.
std::string dataFolder();

struct FilePath {
    std::string path;  // empty when there is none
    std::string error; // why there is none
};

// The file a typed name means: the fallback's name when nothing is typed; a
// bare name in the data folder, which is made if need be; "~/" in the home folder; a path
// as it stands.
FilePath pathFor(const std::string& typed, std::string_view fallback);

// An empty string on success, else why not.
std::string writeFile(const std::string& path, std::string_view text);
std::string readFile(const std::string& path, std::string& text);
std::FILE* openForWriting(const std::string& path, std::string& error);

} // namespace tty
