/*
 * Runs the start in a fixed order: options, display check, toolkit, look, window, event loop. An
 * exit status from the options or a missing display returns before QApplication is built.
 */
#include "command_line.hpp"
#include "first_window.hpp"
#include "qt_russian.hpp"
#include "startup_checks.hpp"
#include "window/accessibility/accessible_roles.hpp"
#include "window/main/look.hpp"
#include "window/main/main_window.hpp"

#include "files/game_files.hpp"

#include <QApplication>

#include <cstdio>
#include <memory>
#include <utility>

int main(int argc, char* argv[]) {
    keepClosedStreamsClosed();
    nameProgram();
    StartOptions line = readStartOptions(argc, argv);
    if (line.exitStatus)
        return *line.exitStatus;
    game::chooseLanguage(line.language);
    if (auto noDisplay = noDisplayLine(!line.platform.empty())) {
        std::fprintf(stderr, "%s\n", noDisplay->c_str());
        return 1;
    }

    a11y::stayVisibleToScreenReaders();
    auto guard = std::make_unique<DisplayFailureGuard>(displayName(line.platform));
    QApplication app(argc, argv);
    // Must end before the next call: its destructor puts back the earlier message handler and
    // SIGPIPE action, which would undo what tellWhenTheDisplayGoes installs.
    guard.reset();
    tellWhenTheDisplayGoes(displayName(line.platform));

    // Ties the window to its menu entry and icon on desktops that ask.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRINDLECOVE_APP_ID));
    if (game::language() == game::Language::Russian && !useQtRussian(app))
        tellQtRussianMissing();
    look::applyTo(app);
    warnAboutMissingFonts();
    // Declared after app, so it is destroyed first; a widget must not outlive the QApplication.
    std::unique_ptr<MainWindow> window = openFirstWindow(line, std::make_unique<files::KeptGame>());
    warnIfLargerThanTheScreen(*window);
    return QApplication::exec();
}
