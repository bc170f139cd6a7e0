/*
 * Replaces a file so that its name leads to the old contents or the new, and turns failures into a
 * line for the player. A WholeFile owns a descriptor and the name of a temporary file: open()
 * makes them, add() gathers text in memory and passes it on in large pieces, and finish() syncs,
 * closes and renames. System errors on the way go through failed(), which drops the temporary file
 * before it words the reason. The target is not touched before the rename, so a drop at an earlier
 * point loses only the new text.
 */
#include "whole_file.hpp"

#include "game/fill.hpp"
#include "game/saved_game.hpp"
#include "game/texts.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace files {
namespace {

namespace text = game::text;
using game::fill;

constexpr std::size_t heldBytes = 64 << 10;

// The slash at index 0 needs its own case: for "/a" the text before it is empty, yet the folder is
// "/". A bare "a" lies in ".".
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A symbolic link stays a link: the file it names is the one written.
std::string targetOf(const std::string& path) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// The permissions a new file gets from the umask, as open() would give it.
mode_t newFileMode() {
    // umask() tells the old mask only by setting a new one, so 0 goes in and the old value
    // straight back. A mask of 022 gives 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, std::string_view bytes, int& error) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A return of 0 sets no errno, so EIO is reported instead of whatever errno held
            // before.
            error = written < 0 ? errno : EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The folder's own entry synced, so that the rename survives a power cut. A
// file system that cannot sync a folder has nothing more to do.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::string reasonFor(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return std::string(text::ttyErrNoSpace);
    case EACCES:
    case EPERM:
        return std::string(text::ttyErrNoRights);
    case ENOENT:
        return std::string(text::ttyErrNoSuchFile);
    case ENOTDIR:
        return std::string(text::ttyErrNotAFolder);
    case EROFS:
        return std::string(text::ttyErrReadOnly);
    case EISDIR:
        return std::string(text::ttyErrIsAFolder);
    case ELOOP:
        return std::string(text::fileErrLinkLoop);
    case ENAMETOOLONG:
        return std::string(text::fileErrNameTooLong);
    case EIO:
        return std::string(text::fileErrDisk);
    case EFBIG:
        return std::string(text::fileErrTooLarge);
    case EPIPE:
        return std::string(text::fileErrPipeClosed);
    case EMFILE:
    case ENFILE:
    case ENOMEM:
        return std::string(text::fileErrNoResources);
    default:
        return fill(text::fileErrOther, {std::to_string(error)});
    }
}

std::string_view whyNotAFile(mode_t mode) {
    if (S_ISDIR(mode))
        return text::ttyErrIsAFolder;
    if (S_ISFIFO(mode))
        return text::fileErrPipe;
    if (S_ISSOCK(mode))
        return text::fileErrSocket;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return text::fileErrDevice;
    return text::fileErrNotRegular;
}

std::string shownPath(std::string_view path) {
    return game::printableBytes(path);
}

WholeFile::WholeFile(WholeFile&& other) noexcept {
    *this = std::move(other);
}

// The source gives up its descriptor and temporary name, so its destructor neither closes nor
// unlinks what now belongs here. A moved-from string need not be empty, hence the exchange with
// {}.
WholeFile& WholeFile::operator=(WholeFile&& other) noexcept {
    if (this == &other)
        return *this;
    drop();
    path_ = std::move(other.path_);
    target_ = std::move(other.target_);
    temporary_ = std::exchange(other.temporary_, {});
    fd_ = std::exchange(other.fd_, -1);
    targetWasThere_ = other.targetWasThere_;
    held_ = std::exchange(other.held_, {});
    return *this;
}

WholeFile::~WholeFile() {
    drop();
}

std::string WholeFile::open(const std::string& path) {
    drop();
    path_ = path;
    target_ = targetOf(path);
    struct stat there {};
    targetWasThere_ = ::stat(target_.c_str(), &there) == 0;
    if (targetWasThere_ && !S_ISREG(there.st_mode))
        return fill(text::fileNotWritten, {shownPath(path_), whyNotAFile(there.st_mode)});
    // The mask strips the file type and keeps the permission bits: 0100644 becomes 0644.
    // mkostemp() gives access to the owner alone, so fchmod() has to apply this mode afterwards.
    const mode_t mode = targetWasThere_ ? there.st_mode & 07777 : newFileMode();
    temporary_ = folderOf(target_) + "/." + nameOf(target_) + ".XXXXXX";
    fd_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        const int error = errno;
        // No file was made, so the name is cleared before failed() calls drop(), which unlinks
        // whatever name it finds.
        temporary_.clear();
        return failed(error);
    }
    if (::fchmod(fd_, mode) != 0)
        return failed(errno);
    return {};
}

std::string WholeFile::add(std::string_view text) {
    if (fd_ < 0)
        return {};
    if (held_.size() + text.size() < heldBytes) {
        held_.append(text);
        return {};
    }
    // The held text goes out first to keep the order, then the new piece goes straight to the
    // file. With 65,000 bytes held, a piece of 600 makes 65,600, past the 65,536 of heldBytes, so
    // both are written now.
    if (std::string failure = flushHeld(); !failure.empty())
        return failure;
    int error = 0;
    return writeAll(fd_, text, error) ? std::string() : failed(error);
}

std::string WholeFile::flushHeld() {
    int error = 0;
    const bool written = writeAll(fd_, held_, error);
    held_.clear();
    return written ? std::string() : failed(error);
}

std::string WholeFile::finish() {
    if (fd_ < 0)
        return {};
    if (std::string failure = flushHeld(); !failure.empty())
        return failure;
    // The data on the disk before the name points at it: a crash leaves the old file or the new.
    if (::fsync(fd_) != 0)
        return failed(errno);
    // The member is emptied before close(), so that after a failure drop() does not close the same
    // number again; by then it may belong to another file.
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0)
        return failed(errno);
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        return failed(errno);
    temporary_.clear();
    syncFolder(folderOf(target_));
    return {};
}

// The error comes by value because drop() makes system calls that can overwrite errno. path_
// survives the drop, and the message needs it.
std::string WholeFile::failed(int error) {
    drop();
    std::string line = fill(text::fileNotWritten, {shownPath(path_), reasonFor(error)});
    if (targetWasThere_)
        line.append(" ").append(text::fileOldKept);
    return line;
}

void WholeFile::drop() {
    if (fd_ >= 0)
        ::close(std::exchange(fd_, -1));
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    temporary_.clear();
    held_.clear();
}

std::string writeWhole(const std::string& path, std::string_view text) {
    WholeFile file;
    std::string failure = file.open(path);
    if (failure.empty())
        failure = file.add(text);
    return failure.empty() ? file.finish() : failure;
}

} // namespace files
