#include "startup_checks.hpp"

#include "game/fill.hpp"
#include "game/text.hpp"
#include "window/main/look.hpp"

#include <QApplication>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace {

// Font families the window asks for and the Debian package that installs each.
// A family with no package here (Tahoma) is one the window only hopes for: its
// fallback is what the game is drawn with.
struct FontPackage {
    const char* family;
    const char* package;
};
constexpr FontPackage fontPackages[] = {
    {"DejaVu Sans Condensed", "fonts-dejavu-extra"},
    {"DejaVu Sans", "fonts-dejavu-core"},
};

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

void tell(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

// What the guard needs while the toolkit starts.
struct Held {
    std::string display;
    int stderrCopy = -1;        // the real standard error
    std::FILE* early = nullptr; // what was written to it meanwhile
    QtMessageHandler toolkitHandler = nullptr;
    QString unknownPlatform;        // named by the toolkit's complaint, before it gives up
    struct sigaction brokenPipe {}; // what a write to a closed socket did before
};
Held held;

void restoreStderr() {
    std::fflush(stderr);
    dup2(held.stderrCopy, STDERR_FILENO);
    close(held.stderrCopy);
}

// Qt names a platform it has no plugin for in a warning, then lists those it
// has in the fatal message that follows.
const QRegularExpression
    notFound(QStringLiteral(R"re(Could not find the Qt platform plugin "([^"]*)")re"));
const QRegularExpression
    available(QStringLiteral(R"re(Available platform plugins are: ([^\n]*?)\.?\n)re"));

std::string failureLine(const QString& fatalMessage) {
    if (held.unknownPlatform.isEmpty())
        return game::fill(game::text::startDisplayFailed, {held.display});
    const QString known = available.match(fatalMessage + '\n').captured(1);
    return game::fill(game::text::startPlatformUnknown,
                      {held.unknownPlatform.toStdString(), known.toStdString()});
}

void failOrPass(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (auto match = notFound.match(message); match.hasMatch())
            held.unknownPlatform = match.captured(1);
        held.toolkitHandler(type, context, message);
        return;
    }
    restoreStderr();
    tell(failureLine(message));
    std::_Exit(1); // half-way through the toolkit's start, nothing is left to tidy
}

// The toolkit's words when the connection to the display breaks: X's warning
// before it exits, Wayland's fatal message.
const QRegularExpression displayGone(QStringLiteral("^The (X11|Wayland) connection broke"));

std::string displayOfTheRun;
QtMessageHandler handlerBeforeTheRun = nullptr;

void tellTheDisplayGone(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!displayGone.match(message).hasMatch()) {
        handlerBeforeTheRun(type, context, message);
        return;
    }
    tell(game::fill(game::text::startDisplayLost, {displayOfTheRun}));
    std::_Exit(1); // with the display gone, no window is left to close
}

std::string sizeInPixels(QSize size, qreal ratio) {
    return std::to_string(qRound(size.width() * ratio)) + " × " +
           std::to_string(qRound(size.height() * ratio));
}

} // namespace

void keepClosedStreamsClosed() {
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) != -1)
            continue;
        const int wrongWay = open("/dev/null", stream == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (wrongWay >= 0 && wrongWay != stream) {
            dup2(wrongWay, stream);
            close(wrongWay);
        }
    }
}

std::optional<std::string> noDisplayLine(bool platformChosen) {
    if (platformChosen || !environment("QT_QPA_PLATFORM").empty() ||
        !environment("DISPLAY").empty() || !environment("WAYLAND_DISPLAY").empty())
        return std::nullopt;
    return std::string(game::text::startNoDisplay);
}

std::string displayName(const std::string& platform) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (!environment(name).empty())
            return environment(name);
    return platform.empty() ? environment("QT_QPA_PLATFORM") : platform;
}

// Standard error goes to an unnamed file meanwhile: the window system's
// libraries write their complaints straight to it, not through Qt. A display
// that hangs up before the toolkit has said hello must fail the connection,
// not kill the program with SIGPIPE, so that it is told like any other.
DisplayFailureGuard::DisplayFailureGuard(std::string display) {
    held.display = std::move(display);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &held.brokenPipe);
    held.early = std::tmpfile();
    held.stderrCopy = held.early ? dup(STDERR_FILENO) : -1;
    if (held.stderrCopy >= 0) {
        std::fflush(stderr);
        dup2(fileno(held.early), STDERR_FILENO);
    }
    held.toolkitHandler = qInstallMessageHandler(failOrPass);
}

DisplayFailureGuard::~DisplayFailureGuard() {
    qInstallMessageHandler(held.toolkitHandler);
    if (held.stderrCopy >= 0) {
        restoreStderr();
        std::rewind(held.early);
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, held.early)) > 0;)
            std::fwrite(buffer, 1, got, stderr);
    }
    if (held.early)
        std::fclose(held.early);
    sigaction(SIGPIPE, &held.brokenPipe, nullptr);
    held = {};
}

void tellWhenTheDisplayGoes(std::string display) {
    displayOfTheRun = std::move(display);
    // A write to the display's closed socket must fail the connection, to be
    // told like this, not kill the program with SIGPIPE first.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, nullptr);
    handlerBeforeTheRun = qInstallMessageHandler(tellTheDisplayGone);
}

MissingFonts missingFonts(const QStringList& askedFamilies, const QStringList& installedFamilies) {
    MissingFonts missing;
    for (const FontPackage& known : fontPackages) {
        QString family = QString::fromLatin1(known.family);
        QString package = QString::fromLatin1(known.package);
        if (!askedFamilies.contains(family, Qt::CaseInsensitive) ||
            installedFamilies.contains(family, Qt::CaseInsensitive))
            continue;
        missing.families.append(family);
        if (!missing.packages.contains(package))
            missing.packages.append(package);
    }
    return missing;
}

QStringList askedFontFamilies() {
    QStringList families = look::textFamilies() + look::boldFont().families();
    families.removeDuplicates();
    return families;
}

void warnAboutMissingFonts() {
    // Without a single font for the game's letters, the fallback draws boxes:
    // every package of the table is wanted then.
    if (QFontDatabase::families(QFontDatabase::Cyrillic).isEmpty()) {
        const MissingFonts all = missingFonts(askedFontFamilies(), {});
        tell(game::fill(game::text::startNoFontAtAll,
                        {all.packages.join(QLatin1Char(' ')).toStdString()}));
        return;
    }
    MissingFonts missing = missingFonts(askedFontFamilies(), QFontDatabase::families());
    if (missing.families.isEmpty())
        return;
    QStringList quoted;
    for (const QString& family : missing.families)
        quoted.append(QStringLiteral("«%1»").arg(family));
    tell(game::fill(game::text::startFontsMissing,
                    {quoted.join(QStringLiteral(", ")).toStdString(),
                     missing.packages.join(QLatin1Char(' ')).toStdString()}));
}

void warnIfLargerThanTheScreen(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QSize room = screen->availableGeometry().size();
    if (window.width() <= room.width() && window.height() <= room.height())
        return;
    const qreal ratio = screen->devicePixelRatio();
    tell(game::fill(
        game::text::startWindowTooLarge,
        {sizeInPixels(window.size(), ratio), sizeInPixels(screen->geometry().size(), ratio)}));
}

void tellQtRussianMissing() {
    tell(game::fill(game::text::startQtRussianMissing, {"qt6-translations-l10n"}));
}
