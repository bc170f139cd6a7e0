/*
 * Turns the parsed options into the first window: firstGame picks a loaded game or a refusal, and
 * openFirstWindow builds the window from that result. A refusal does not stop the start, as the
 * window then opens on a new game and reports it.
 */
#include "first_window.hpp"

#include "window/main/main_window.hpp"

#include "files/game_files.hpp"
#include "game/texts.hpp"

#include <cstdio>
#include <utility>

namespace text = game::text;

namespace {

FirstGame openedOrRefused(files::OpenedGame opened) {
    if (!opened.refusal.empty())
        return {std::nullopt, std::move(opened.refusal)};
    return {std::move(opened.loaded), {}};
}

} // namespace

FirstGame firstGame(const StartOptions& line, files::KeptGame& kept) {
    if (!line.savedGame.empty())
        return openedOrRefused(files::openSavedGame(line.savedGame));
    // Reached only without a named file, so a file wins over --continue. Both fields left empty
    // mean a new game with nothing to report.
    if (!line.goOn)
        return {};
    if (!kept.exists())
        return {std::nullopt, std::string(text::windowNothingKept)};
    return openedOrRefused(kept.resume());
}

std::unique_ptr<MainWindow> openFirstWindow(const StartOptions& line,
                                            std::unique_ptr<files::KeptGame> kept) {
    FirstGame first = firstGame(line, *kept);
    auto window = first.opened ? std::make_unique<MainWindow>(std::move(*first.opened))
                               : std::make_unique<MainWindow>();
    // Ownership moves only now, because firstGame above still reads the kept game through this
    // pointer.
    window->keepGameIn(std::move(kept));
    window->show();
    if (!first.refusal.empty()) {
        std::fprintf(stderr, "brindlecove: %s\n", first.refusal.c_str());
        window->tellFailure(text::windowNotOpenedTitle,
                            first.refusal + " " + std::string(text::windowNewDayInstead));
    }
    return window;
}
