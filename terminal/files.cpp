#include "files.hpp"

#include "game/text.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tty {
namespace {

namespace fs = std::filesystem;
namespace text = game::text;

constexpr std::size_t largestSavedGame = 64 << 20; // far beyond the longest game there can be

// The failures a player can do something about, in words; the system's own
// words for the rest.
std::string why(int error) {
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
    default:
        return std::strerror(error);
    }
}

} // namespace

std::string dataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/')
        return std::string(data) + "/brindlecove";
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::string(home) + "/.local/share/brindlecove";
    return {};
}

FilePath pathFor(const std::string& typed, std::string_view fallback) {
    // "~/" is the home folder, as a shell would have it, since no shell reads this name.
    const char* home = std::getenv("HOME");
    if (typed.starts_with("~/") && home && *home)
        return {std::string(home) + typed.substr(1), {}};
    if (typed.find('/') != std::string::npos)
        return {typed, {}};
    std::string folder = dataFolder();
    if (folder.empty())
        return {{}, std::string(text::ttyNoDataFolder)};
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return {folder, why(error.value())};
    return {folder + "/" + (typed.empty() ? std::string(fallback) : typed), {}};
}

std::FILE* openForWriting(const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        error = why(errno);
    return file;
}

std::string writeFile(const std::string& path, std::string_view text) {
    std::string error;
    std::FILE* file = openForWriting(path, error);
    if (!file)
        return error;
    // The data reaches the disk only at the flush: a full disk shows there.
    bool written =
        std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
    int failure = errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        failure = errno;
    }
    return written ? std::string() : why(failure);
}

std::string readFile(const std::string& path, std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return why(errno);
    text.clear();
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0 &&
           text.size() <= largestSavedGame)
        text.append(buffer, got);
    const bool failed = std::ferror(file);
    const int failure = errno;
    std::fclose(file);
    if (failed)
        return why(failure);
    if (text.size() > largestSavedGame)
        return std::string(text::ttyErrTooBig);
    return {};
}

} // namespace tty
