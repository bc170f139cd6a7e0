/*
 * Turns the command line into a StartOptions before the window's application object exists. The
 * program's name and version are set first, since --version prints what was set there. A
 * console-only parser then takes the game's own options along with the toolkit's. One chain of
 * checks either prints a message and sets an exit status, or leaves the status as StartOptions
 * made it. The chosen values are copied out in every case, so a caller has to look at the status
 * before using them.
 */
#include "command_line.hpp"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The options QGuiApplication and QApplication take themselves; listed so that
// the parser lets them through, hidden from --help.
struct QtOption {
    const char* name;
    // Were this false for an option that has a value, the parser would take the value as a
    // positional argument: in "-platform offscreen", "offscreen" would become FILE.
    bool takesValue;
};
constexpr QtOption qtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"display", true},
    {"geometry", true},        {"session", true},
    {"style", true},           {"stylesheet", true},
    {"reverse", false},        {"widgetcount", false},
    {"nograb", false},         {"dograb", false},
};

void addQtOptions(QCommandLineParser& parser) {
    for (const QtOption& qt : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Converts to the terminal's encoding. A failed write goes unreported here; for stdout the check
// of the stream near the end of readStartOptions catches it.
void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

void nameProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("brindlecove"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRINDLECOVE_VERSION));
}

StartOptions readStartOptions(int argc, char* argv[]) {
    // The parser's help text needs an application object; this one needs no
    // display and is gone before the window's is made.
    QCoreApplication core(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A hung-over text quest in five rooms, played with the buttons of one window."));
    // By default "-platform" would be read as a cluster of one-letter options. Read as long names,
    // "-h" and "-v" still match, for their single letters are registered as names too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions); // -platform
    QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit."));
    QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and exit."));
    QStringList codes;
    for (game::Language each : game::languages())
        codes << QString::fromLatin1(game::codeOf(each));
    QCommandLineOption language(QStringLiteral("language"),
                                QStringLiteral("The game's language: %1.").arg(codes.join(", ")),
                                QStringLiteral("code"));
    QCommandLineOption goOn(QStringLiteral("continue"),
                            QStringLiteral("Go on with the game left when the window or the "
                                           "terminal game last closed."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(language);
    parser.addOption(goOn);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A saved game to go on with: its presses are "
                                                "played back one by one."),
                                 QStringLiteral("[FILE]"));
    addQtOptions(parser);

    StartOptions line;
    // parse() only reports, where process() would print and exit by itself. The first branch that
    // matches wins, and errors stand before help: "--help a b" complains of "b" with status 2 and
    // shows no help.
    if (!parser.parse(QCoreApplication::arguments())) {
        print(
            stderr,
            QStringLiteral("brindlecove: %1\nTry 'brindlecove --help'.\n").arg(parser.errorText()));
        line.exitStatus = 2;
    } else if (parser.positionalArguments().size() > 1) {
        print(stderr, QStringLiteral("brindlecove: unexpected argument '%1'.\nTry 'brindlecove "
                                     "--help'.\n")
                          .arg(parser.positionalArguments().at(1)));
        line.exitStatus = 2;
    } else if (parser.isSet(language) &&
               !game::languageOfCode(parser.value(language).toStdString())) {
        // Both texts go into one arg() call, so a "%2" typed as the language is printed as it is
        // and not replaced by the list of codes.
        print(stderr, QStringLiteral("brindlecove: no language '%1': there are %2.\nTry "
                                     "'brindlecove --help'.\n")
                          .arg(parser.value(language), codes.join(", ")));
        line.exitStatus = 2;
    } else if (parser.isSet(goOn) && !parser.positionalArguments().isEmpty()) {
        print(stderr, QStringLiteral("brindlecove: --continue goes on with the kept game, not with "
                                     "'%1'.\nTry 'brindlecove --help'.\n")
                          .arg(parser.positionalArguments().constFirst()));
        line.exitStatus = 2;
    } else if (parser.isSet(help)) {
        print(stdout, parser.helpText());
        line.exitStatus = 0;
    } else if (parser.isSet(version)) {
        print(stdout,
              QStringLiteral("brindlecove %1\n").arg(QCoreApplication::applicationVersion()));
        line.exitStatus = 0;
    }
    // Output is buffered, so a full disk may show only at the flush; ferror also catches a write
    // that failed earlier. Help or version text that was not delivered then ends with 1 instead of
    // 0.
    if (line.exitStatus == 0 && (std::fflush(stdout) != 0 || std::ferror(stdout))) {
        std::fprintf(stderr, "brindlecove: cannot write to standard output: %s\n",
                     std::strerror(errno));
        line.exitStatus = 1;
    }
    line.platform = parser.value(QStringLiteral("platform")).toStdString();
    // A code that languageOfCode does not know leaves the language StartOptions starts with.
    if (auto chosen = game::languageOfCode(parser.value(language).toStdString()))
        line.language = *chosen;
    line.goOn = parser.isSet(goOn);
    if (!parser.positionalArguments().isEmpty())
        line.savedGame = parser.positionalArguments().constFirst().toLocal8Bit().toStdString();
    return line;
}
