#include "command_line.hpp"
#include "qt_russian.hpp"
#include "startup_checks.hpp"
#include "window/accessibility/accessible_roles.hpp"
#include "window/main/look.hpp"
#include "window/main/main_window.hpp"

#include "files/game_files.hpp"
#include "game/texts.hpp"

#include <QApplication>

#include <cstdio>
#include <memory>
#include <utility>

namespace {

std::unique_ptr<MainWindow> windowFor(FirstGame first) {
    if (first.opened)
        return std::make_unique<MainWindow>(std::move(*first.opened));
    return std::make_unique<MainWindow>();
}

} // namespace

int main(int argc, char* argv[]) {
    keepClosedStreamsClosed();
    nameProgram();
    StartOptions line = readStartOptions(argc, argv);
    if (line.exitStatus)
        return *line.exitStatus;
    if (auto noDisplay = noDisplayLine(!line.platform.empty())) {
        std::fprintf(stderr, "%s\n", noDisplay->c_str());
        return 1;
    }

    a11y::stayVisibleToScreenReaders();
    auto guard = std::make_unique<DisplayFailureGuard>(displayName(line.platform));
    QApplication app(argc, argv);
    guard.reset();
    tellWhenTheDisplayGoes(displayName(line.platform));

    // Ties the window to its menu entry and icon on desktops that ask.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRINDLECOVE_APP_ID));
    if (!useQtRussian(app))
        tellQtRussianMissing();
    look::applyTo(app);
    warnAboutMissingFonts();
    auto kept = std::make_unique<files::KeptGame>();
    FirstGame first = firstGame(line, *kept);
    const std::string refusal = first.refusal;
    std::unique_ptr<MainWindow> window = windowFor(std::move(first));
    window->keepGameIn(std::move(kept));
    warnIfLargerThanTheScreen(*window);
    window->show();
    if (!refusal.empty()) {
        std::fprintf(stderr, "brindlecove: %s\n", refusal.c_str());
        window->tellFailure(game::text::windowNotOpenedTitle,
                            refusal + " " + std::string(game::text::windowNewDayInstead));
    }
    return QApplication::exec();
}
