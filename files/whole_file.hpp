#pragma once
// Files written whole or not at all: what the player saves is never left half
// written, and a failed write never spoils the file it was to replace.

#include <string>
#include <string_view>
#include <sys/types.h>

namespace files {

// Writes text to path whole or not at all: a temporary file in the same folder, written,
// flushed and synced, renamed over the target, the folder synced. On failure the temporary is
// removed and the old file untouched. Returns "" on success, else one Russian line for the player
// that names the file and says truthfully what happened (the old file is kept).
std::string writeWhole(const std::string& path, std::string_view text);

// The same for a file that is written as it goes, such as a transcript: the
// pieces go to the temporary file, and only finish() puts it in the target's
// place. Dropped unfinished, it leaves the target as it was.
class WholeFile {
  public:
    WholeFile() = default;
    WholeFile(WholeFile&& other) noexcept;
    WholeFile& operator=(WholeFile&& other) noexcept;
    ~WholeFile();

    // Starts the temporary file beside path; "" or why not, as writeWhole says it. A
    // target that is there and no regular file (a folder, a pipe, a device) is refused.
    std::string open(const std::string& path);
    bool isOpen() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }
    // "" or why not; after a failure the file is dropped.
    std::string add(std::string_view text);
    // Synced and renamed over the target; "" or why not, the file dropped either way.
    std::string finish();
    // The temporary file removed, the target left as it was.
    void drop();

  private:
    std::string flushHeld();
    std::string failed(int error);

    std::string path_;      // the target, as the player named it
    std::string target_;    // where it goes: through a symbolic link to the file it names
    std::string temporary_; // beside the target
    int fd_ = -1;
    bool targetWasThere_ = false;
    std::string held_; // written in large pieces, not a system call for each
};

// The system's reason for a failure, in the player's words: "на диске нет места".
std::string reasonFor(int error);

// Why a thing that is there (a folder, a pipe, a device) is no file to save to
// or to read a game from.
std::string_view whyNotAFile(mode_t mode);

// A path as it may be shown in a line for the player: no control bytes.
std::string shownPath(std::string_view path);

} // namespace files
