/*
 * Reads saved games from disk and writes them, and keeps the game in play in a file that gains a
 * line with every kept press. Opening and resuming share one streaming reader, and saving and
 * starting over share one whole-file writer. KeptGame remembers the file's size after its own
 * reads and writes, and add compares that size before it appends, so resume or startOver should
 * come first. Failures travel as text: an empty string means success, anything else is a line for
 * the player.
 */
#include "game_files.hpp"

#include "game/fill.hpp"
#include "game/texts.hpp"
#include "whole_file.hpp"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace files {
namespace {

namespace text = game::text;
using game::fill;

constexpr std::string_view keptGameName = "game-in-play.txt";
constexpr std::size_t readBytes = 64 << 10;

// The outcome is set along with the line, so that a caller looking only at loaded does not take
// the empty game for a loaded one.
OpenedGame refused(std::string line) {
    OpenedGame opened;
    opened.loaded.outcome = game::LoadOutcome::NotASavedGame;
    opened.refusal = std::move(line);
    return opened;
}

OpenedGame cannotOpen(const std::string& path, std::string_view why) {
    return refused(fill(text::fileNotOpened, {shownPath(path), why}));
}

// The file read piece by piece into the reader. A pipe or a device is refused
// before it is opened, and opened without waiting in case one took a regular
// file's place in between.
OpenedGame readGame(const std::string& path, game::FileKind kind, bool& endsInNewline) {
    struct stat there {};
    if (::stat(path.c_str(), &there) != 0)
        return cannotOpen(path, reasonFor(errno));
    if (!S_ISREG(there.st_mode))
        return cannotOpen(path, whyNotAFile(there.st_mode));
    // O_NONBLOCK keeps the open from waiting for a writer if the path has become a pipe, and
    // O_NOCTTY keeps a terminal from becoming the controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return cannotOpen(path, reasonFor(errno));
    // This asks the open descriptor, not the path, so the answer holds for the very file that is
    // read below.
    if (::fstat(fd, &there) != 0 || !S_ISREG(there.st_mode)) {
        ::close(fd);
        return cannotOpen(path, whyNotAFile(there.st_mode));
    }
    game::SavedGameReader reader(kind);
    std::array<char, readBytes> buffer;
    endsInNewline = true;
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // Saved before close, which may set errno itself.
            const int error = errno;
            ::close(fd);
            return cannotOpen(path, reasonFor(error));
        }
        if (got == 0)
            break;
        const std::string_view piece(buffer.data(), static_cast<std::size_t>(got));
        // A read of zero has already left the loop, so the piece has a last byte. Each piece
        // overwrites the answer, and an empty file leaves it true.
        endsInNewline = piece.back() == '\n';
        if (!reader.read(piece))
            break;
    }
    ::close(fd);
    OpenedGame opened{reader.finish(), {}};
    if (opened.loaded.outcome != game::LoadOutcome::Loaded)
        opened.refusal =
            fill(text::fileGameRefused, {shownPath(path), game::loadFailureText(opened.loaded)});
    return opened;
}

// "/a/b.txt" gives "/a", while "/a" and "a" both give an empty string, which is where the
// recursion of makeFolders stops.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string() : path.substr(0, slash);
}

// The game written whole, a piece at a time.
std::string writeGame(const std::string& path, std::span<const game::Button> presses,
                      game::FileKind kind) {
    WholeFile file;
    std::string failure = file.open(path);
    if (!failure.empty())
        return failure;
    // Returning false tells the writer to stop, and the failure kept here then skips finish.
    game::writeGameFile(presses, kind, [&](std::string_view piece) {
        failure = file.add(piece);
        return failure.empty();
    });
    return failure.empty() ? file.finish() : failure;
}

} // namespace

std::string makeFolders(const std::string& folder) {
    if (folder.empty())
        return {};
    struct stat there {};
    if (::stat(folder.c_str(), &there) == 0)
        return S_ISDIR(there.st_mode)
                   ? std::string()
                   : fill(text::fileFolderNotMade, {shownPath(folder), text::fileErrNotAFolder});
    // Folders are made from the top down, since mkdir makes one level only. EEXIST is let through
    // below because another process may have made the folder after the stat.
    if (std::string above = makeFolders(folderOf(folder)); !above.empty())
        return above;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return fill(text::fileFolderNotMade, {shownPath(folder), reasonFor(errno)});
    return {};
}

OpenedGame openSavedGame(const std::string& path) {
    bool endsInNewline = true;
    return readGame(path, game::FileKind::SavedGame, endsInNewline);
}

std::string saveGame(const std::string& path, std::span<const game::Button> presses) {
    return writeGame(path, presses, game::FileKind::SavedGame);
}

std::string keptGamePath() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is passed over in favour of HOME.
    if (state && *state == '/')
        return std::string(state) + "/brindlecove/" + std::string(keptGameName);
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::string(home) + "/.local/state/brindlecove/" + std::string(keptGameName);
    return {};
}

KeptGame::KeptGame(std::string path) : path_(std::move(path)) {}

bool KeptGame::exists() const {
    struct stat there {};
    // The 1 is the newline after the header: with a header of 20 bytes, a file of 21 holds no
    // press and does not count.
    return !path_.empty() && ::stat(path_.c_str(), &there) == 0 && S_ISREG(there.st_mode) &&
           static_cast<std::size_t>(there.st_size) > game::savedGameHeader().size() + 1;
}

OpenedGame KeptGame::resume() {
    if (path_.empty())
        return refused(std::string(text::fileNoStateFolder));
    bool endsInNewline = true;
    OpenedGame opened = readGame(path_, game::FileKind::KeptGame, endsInNewline);
    if (!opened.refusal.empty())
        return opened;
    // A press cut short would have the next one written onto the end of it.
    if (!endsInNewline)
        opened.refusal = startOver(opened.loaded.presses);
    else
        noteSize();
    return opened;
}

// The new size is noted only after a successful write; it is what lets the next add accept the
// file.
std::string KeptGame::startOver(std::span<const game::Button> presses) {
    if (path_.empty())
        return std::string(text::fileNoStateFolder);
    if (std::string failure = makeFolders(folderOf(path_)); !failure.empty())
        return failure;
    std::string failure = writeGame(path_, presses, game::FileKind::KeptGame);
    if (failure.empty())
        noteSize();
    return failure;
}

// When stat fails the size becomes unknown, and append then skips its comparison.
void KeptGame::noteSize() {
    struct stat there {};
    size_ =
        ::stat(path_.c_str(), &there) == 0 ? std::optional<long long>(there.st_size) : std::nullopt;
}

std::string KeptGame::add(game::Button press) {
    if (path_.empty())
        return std::string(text::fileNoStateFolder);
    // There is no O_CREAT, so a missing file is a failure here and only startOver brings it back.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fill(text::fileNotWritten, {shownPath(path_), reasonFor(errno)});
    std::string why = append(fd, game::keptGameLine(press));
    // A failed close counts as a failed press, but an earlier reason is kept over it.
    if (::close(fd) != 0 && why.empty())
        why = reasonFor(errno);
    return why.empty() ? std::string() : fill(text::fileNotWritten, {shownPath(path_), why});
}

std::string KeptGame::append(int fd, std::string_view line) {
    struct stat before {};
    if (::fstat(fd, &before) != 0)
        return reasonFor(errno);
    if (!S_ISREG(before.st_mode))
        return std::string(whyNotAFile(before.st_mode));
    if (size_ && before.st_size != *size_)
        return std::string(text::fileErrKeptElsewhere);
    // One write for the whole line: a crash leaves all of it or none, and a
    // power cut at most a line cut short, which the reader allows for.
    errno = 0; // a short write sets none
    // If a file of 100 bytes takes only 3 of a line's 8, it is cut back to 100 and the disk is
    // reported full.
    if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        const int error = errno == 0 ? ENOSPC : errno;
        // A line half written by a full disk is taken back, so the next press starts a line.
        if (::ftruncate(fd, before.st_size) != 0)
            size_.reset();
        return reasonFor(error);
    }
    // On failure size_ keeps its old value though the line is in the file, so a known size no
    // longer matches and the next add is refused until startOver.
    if (::fdatasync(fd) != 0)
        return reasonFor(errno);
    size_ = before.st_size + static_cast<long long>(line.size());
    return {};
}

} // namespace files
