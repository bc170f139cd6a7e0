#pragma once
// What the game checks as it starts: that there is a display to open the
// window on, and that the fonts the window asks for are installed. Each
// failure is told in one line on standard error.

#include <QStringList>

class QWidget;

#include <optional>
#include <string>

// A standard stream the program was started without (`brindlecove --help >&-`)
// stays closed: its number is taken by /dev/null opened the other way round, so
// that writing to it fails with "Bad file descriptor" as it would, and no file
// the toolkit opens later gets the number and the program's output.
void keepClosedStreamsClosed();

// The line to stop with when no display is set up at all; none when there is
// one, or a window system was named (QT_QPA_PLATFORM, -platform).
std::optional<std::string> noDisplayLine(bool platformChosen);

// The display the window is sent to, for the message when it fails: DISPLAY,
// WAYLAND_DISPLAY, or else the window system named by -platform or
// QT_QPA_PLATFORM.
std::string displayName(const std::string& platform);

// While it lives, a failure of the window system to start ends the program with
// status 1 and one line naming the display, in place of Qt's abort. What else
// is written to standard error meanwhile is held back and passed on when the
// guard ends, and dropped on failure.
class DisplayFailureGuard {
  public:
    explicit DisplayFailureGuard(std::string display);
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};

// From here to the program's end, a display that goes away is told in one line
// of the game's own and ends the program with status 1, in place of the
// toolkit's English warning.
void tellWhenTheDisplayGoes(std::string display);

// The asked-for families that are not installed, in the order of the package
// table, and the Debian packages that provide them, each once.
struct MissingFonts {
    QStringList families;
    QStringList packages;
};
MissingFonts missingFonts(const QStringList& askedFamilies, const QStringList& installedFamilies);

// The families of the game's fonts; call once the look is applied.
QStringList askedFontFamilies();

// Warns, in one line, when a font the window asks for is not installed, or
// when no installed font has the letters of the game at all.
void warnAboutMissingFonts();

// Warns, in one line, when the window is larger than the screen it opens on
// (a scale factor too large for it): its buttons would be off the screen.
void warnIfLargerThanTheScreen(const QWidget& window);

// Warns, in one line, that Qt's own texts will be English.
void tellQtRussianMissing();
