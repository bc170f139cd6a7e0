/*
 * Resolves typed names to paths and writes the session's presses out as they change. The keeper
 * compares each list it is given with the last one written, then does nothing, appends the tail or
 * starts the file over. That remembered list moves on only after a success, so a failed write is
 * tried again at the next call.
 */
#include "files.hpp"

#include "game/texts.hpp"

#include <algorithm>
#include <cstdlib>

namespace tty {

std::string dataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over for HOME.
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
    // Only the tilde is cut: with HOME=/home/p, "~/a" gives /home/p/a.
    if (typed.starts_with("~/") && home && *home)
        return {std::string(home) + typed.substr(1), {}};
    if (typed.find('/') != std::string::npos)
        return {typed, {}};
    std::string folder = dataFolder();
    if (folder.empty())
        return {{}, std::string(game::text::ttyNoDataFolder)};
    if (std::string failure = files::makeFolders(folder); !failure.empty())
        return {{}, failure};
    return {folder + "/" + (typed.empty() ? std::string(fallback) : typed), {}};
}

GameKeeper::GameKeeper(files::KeptGame kept, std::vector<game::Button> resumed, bool ownsFile)
    : kept_(std::move(kept)), written_(std::move(resumed)), ownsFile_(ownsFile) {}

std::string GameKeeper::keep(const std::vector<game::Button>& presses) {
    // An owned file is skipped when nothing changed, unless the last write failed.
    if (ownsFile_ ? presses == written_ && !failing_ : presses.empty())
        return {};
    const bool wasFailing = failing_;
    std::string failure = write(presses);
    failing_ = !failure.empty();
    if (failing_)
        return wasFailing ? std::string() : failure + " " + std::string(game::text::ttyNotKept);
    // From here on an empty list counts as a change too, so undoing every press reaches the file.
    ownsFile_ = true;
    written_ = presses;
    return wasFailing ? std::string(game::text::ttyKeptAgain) : std::string();
}

// The new presses appended when the game only went on; the whole file
// otherwise, or when an append fails.
std::string GameKeeper::write(const std::vector<game::Button>& presses) {
    // With A, B written, A, B, C appends C, while A alone or A, C rewrites. After a failure what
    // the file holds is uncertain, so nothing is appended to it.
    const bool wentOn = ownsFile_ && !failing_ && presses.size() > written_.size() &&
                        std::equal(written_.begin(), written_.end(), presses.begin());
    if (wentOn) {
        for (std::size_t i = written_.size(); i < presses.size(); ++i)
            if (!kept_.add(presses[i]).empty())
                return kept_.startOver(presses);
        return {};
    }
    return kept_.startOver(presses);
}

} // namespace tty
