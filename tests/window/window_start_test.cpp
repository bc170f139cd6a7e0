// The program as started from a shell: its options, no display or one that does
// not answer or goes away mid-game, a missing font or none at all, and a screen
// too small for the window at its scale, each told in one line on standard
// error.

#include "own_display.hpp"

#include "window/startup/startup_checks.hpp"

#include "game/text.hpp"
#include "layout/window_layout.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A game-text pattern with its "{}" filled in.
QString filled(std::string_view pattern, const QStringList& values) {
    QString out = qs(pattern);
    for (const QString& value : values)
        out.replace(out.indexOf(QStringLiteral("{}")), 2, value);
    return out;
}

// The environment of a machine with no display set up at all.
QProcessEnvironment withoutDisplay() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    return env;
}

// An X display that answers no client: the test holds the display's socket in
// the abstract namespace, where X clients look first, and hangs up on every
// client. The first number from :90 whose socket nobody holds (an X server, or
// a container sharing the network) is taken, so the window cannot open on
// anyone's display, and a server started meanwhile cannot take it.
class SilentDisplay {
  public:
    SilentDisplay() {
        listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        for (int n = 90; listener_ >= 0 && n < 1000; ++n)
            if (bindAbstract("/tmp/.X11-unix/X" + std::to_string(n)) && listen(listener_, 8) == 0) {
                name_ = QStringLiteral(":%1").arg(n);
                hangingUp_ = std::thread([this] { hangUpOnEveryone(); });
                return;
            }
    }
    ~SilentDisplay() {
        if (hangingUp_.joinable()) {
            shutdown(listener_, SHUT_RDWR); // wakes the accept below
            hangingUp_.join();
        }
        if (listener_ >= 0)
            close(listener_);
    }
    SilentDisplay(const SilentDisplay&) = delete;
    SilentDisplay& operator=(const SilentDisplay&) = delete;

    // Empty when no display number was free.
    QString name() const { return name_; }

  private:
    bool bindAbstract(const std::string& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // A leading zero byte puts the name in the abstract namespace.
        std::memcpy(address.sun_path + 1, path.data(), path.size());
        const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
        return bind(listener_, reinterpret_cast<const sockaddr*>(&address), size) == 0;
    }
    void hangUpOnEveryone() {
        for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0;)
            close(client);
    }

    int listener_ = -1;
    QString name_;
    std::thread hangingUp_;
};

// The game started and left running, with the toolkit telling of each flush of
// a window to the screen: once one is told, the game has shown its window and
// runs its event loop.
class ShownGame {
  public:
    explicit ShownGame(QProcessEnvironment env) {
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting=true"));
        program_.setProcessEnvironment(env);
        program_.start(QStringLiteral(BRINDLECOVE_PROGRAM), QStringList{});
    }
    ~ShownGame() {
        program_.kill();
        program_.waitForFinished();
    }
    ShownGame(const ShownGame&) = delete;
    ShownGame& operator=(const ShownGame&) = delete;

    bool waitShown() {
        QTRY_LOOP_IMPL(read().contains(QStringLiteral("qt.widgets.painting: Flushing")), 20'000,
                       50);
        return errors_.contains(QStringLiteral("qt.widgets.painting: Flushing"));
    }
    bool running() const { return program_.state() == QProcess::Running; }
    // The status of a program that ended by itself; -1 for a crash or none in time.
    int waitEnd() {
        if (!program_.waitForFinished(20'000) || program_.exitStatus() != QProcess::NormalExit)
            return -1;
        return program_.exitCode();
    }
    // What the game wrote to standard error, without the toolkit's painting log.
    QString ownErrors() {
        read();
        QStringList own;
        for (const QString& line : errors_.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (!line.startsWith(QStringLiteral("qt.widgets.painting")))
                own.append(line + QLatin1Char('\n'));
        return own.join(QString());
    }

  private:
    const QString& read() {
        errors_ += QString::fromUtf8(program_.readAllStandardError());
        return errors_;
    }
    QProcess program_;
    QString errors_;
};

// The window's size at a scale factor, in the screen's pixels, as the game
// tells it.
QString windowPixels(int factor) {
    return QStringLiteral("%1 × %2")
        .arg(layout::mainClient.width * factor)
        .arg(layout::mainClient.height * factor);
}

struct Run {
    int exitCode = -1;
    QString out, errors;
};

Run runToEnd(const QStringList& arguments, const QProcessEnvironment& env) {
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(BRINDLECOVE_PROGRAM), arguments);
    Run run;
    if (!program.waitForFinished(20'000)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.out = QString::fromUtf8(program.readAllStandardOutput());
    run.errors = QString::fromUtf8(program.readAllStandardError());
    return run;
}

} // namespace

class StartTest : public QObject {
    Q_OBJECT

  private slots:
    void options_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("outStart");
        QTest::addColumn<QString>("errors");
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: "
                              << "";
        QTest::newRow("shortHelp") << QStringList{"-h"} << 0 << "Usage: "
                                   << "";
        QTest::newRow("version") << QStringList{"--version"} << 0
                                 << "brindlecove " BRINDLECOVE_VERSION "\n"
                                 << "";
        QTest::newRow("unknownOption")
            << QStringList{"--frobnicate"} << 2 << ""
            << "brindlecove: Unknown option 'frobnicate'.\nTry 'brindlecove --help'.\n";
        QTest::newRow("second argument") << QStringList{"save.dat", "other.dat"} << 2 << ""
                                         << "brindlecove: unexpected argument 'other.dat'.\nTry "
                                            "'brindlecove --help'.\n";
        QStringList codes;
        for (game::Language language : game::languages())
            codes << qs(game::codeOf(language));
        QTest::newRow("unknownLanguage")
            << QStringList{"--language", "xx"} << 2 << ""
            << QStringLiteral("brindlecove: no language 'xx': there are %1.\nTry 'brindlecove "
                              "--help'.\n")
                   .arg(codes.join(", "));
        // The language is chosen before anything is said: even the refusal to start is English.
        QTest::newRow("englishWithoutDisplay")
            << QStringList{"--language", "en"} << 1 << ""
            << qs(game::text::startNoDisplay.in(game::Language::English)) + '\n';
        QTest::newRow("a file and --continue")
            << QStringList{"--continue", "save.dat"} << 2 << ""
            << "brindlecove: --continue goes on with the kept game, not with 'save.dat'.\nTry "
               "'brindlecove --help'.\n";
    }
    // None of them needs a display.
    void options() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, outStart);
        QFETCH(QString, errors);
        Run run = runToEnd(arguments, withoutDisplay());
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(outStart.isEmpty() ? run.out.isEmpty() : run.out.startsWith(outStart),
                 qPrintable(run.out));
        QCOMPARE(run.errors, errors);
    }

    void helpListsTheOptions() {
        Run run = runToEnd({"--help"}, withoutDisplay());
        for (const char* option :
             {"-h, --help", "-v, --version", "--language <code>", "--continue"})
            QVERIFY2(run.out.contains(QLatin1String(option)), option);
        QVERIFY2(!run.out.contains(QLatin1String("platform")), "Qt's own options stay hidden");
    }

    void noDisplay() {
        Run run = runToEnd({}, withoutDisplay());
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errors, qs(game::text::startNoDisplay) + '\n');
    }

    void displayThatDoesNotAnswer() {
        QProcessEnvironment env = withoutDisplay();
        SilentDisplay silent;
        const QString display = silent.name();
        QVERIFY2(!display.isEmpty(), "every display from :90 to :999 is taken");
        env.insert(QStringLiteral("DISPLAY"), display);
        Run run = runToEnd({}, env);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errors, filled(game::text::startDisplayFailed, {display}) + '\n');
    }

    // A window system Qt has no plugin for is named as such, with those it has,
    // whether it comes from the environment or from the command line.
    void unknownWindowSystem_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");
        QTest::newRow("environment") << QStringList{} << "bogus";
        QTest::newRow("commandLine") << QStringList{"-platform", "nothing"} << "nothing";
    }
    void unknownWindowSystem() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QProcessEnvironment env = withoutDisplay();
        SilentDisplay silent; // a display is set, so the window system is what fails
        env.insert(QStringLiteral("DISPLAY"), silent.name());
        if (arguments.isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        Run run = runToEnd(arguments, env);
        QCOMPARE(run.exitCode, 1);
        const QString line = filled(game::text::startPlatformUnknown, {platform, "{}"});
        const QString before = line.left(line.indexOf(QStringLiteral("{}")));
        QVERIFY2(run.errors.startsWith(before) && run.errors.count('\n') == 1,
                 qPrintable(run.errors));
        QVERIFY2(run.errors.contains(QStringLiteral("offscreen")), qPrintable(run.errors));
    }

    // Started with standard output closed, the program says so in the words of
    // the failed write, not of whatever error came last.
    void closedStandardOutput() {
        QProcess program;
        program.setProcessEnvironment(withoutDisplay());
        program.setChildProcessModifier([] { close(STDOUT_FILENO); });
        program.start(QStringLiteral(BRINDLECOVE_PROGRAM), {QStringLiteral("--help")});
        QVERIFY(program.waitForFinished(20'000));
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
                 QStringLiteral("brindlecove: cannot write to standard output: %1\n")
                     .arg(QString::fromLocal8Bit(std::strerror(EBADF))));
    }

    // With only the wide face installed, the game says which package brings the
    // narrow one; with no font at all, that nothing can be read and which
    // packages bring the letters back. It plays on either way: a screen reader
    // needs no glyphs.
    void fontsMissingAreToldAndTheGameRuns_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("line");
        QTest::newRow("narrowMissing")
            << QStringList{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}
            << filled(game::text::startFontsMissing, {QStringLiteral("«DejaVu Sans Condensed»"),
                                                      QStringLiteral("fonts-dejavu-extra")});
        QTest::newRow("noFontAtAll")
            << QStringList{}
            << filled(game::text::startNoFontAtAll,
                      {QStringLiteral("fonts-dejavu-extra fonts-dejavu-core")});
    }
    void fontsMissingAreToldAndTheGameRuns() {
        QFETCH(QStringList, installed);
        QFETCH(QString, line);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("fonts")));
        for (const QString& font : installed) {
            if (!QFile::exists(font))
                QSKIP(qPrintable(font + " is not installed"));
            QVERIFY(QFile::link(font, dir.filePath("fonts/" + QFileInfo(font).fileName())));
        }
        QFile config(dir.filePath(QStringLiteral("fonts.conf")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1/fonts</dir>"
                                    "<cachedir>%1/cache</cachedir></fontconfig>\n")
                         .arg(dir.path())
                         .toUtf8());
        config.close();

        QProcessEnvironment env = withoutDisplay();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
        ShownGame game(env);
        QVERIFY2(game.waitShown(), qPrintable(game.ownErrors()));
        QVERIFY(game.running());
        QCOMPARE(game.ownErrors(), line + '\n');
    }

    // A scale factor that makes the window larger than the screen is told, in
    // the screen's pixels; one that fits says nothing.
    void windowLargerThanTheScreen_data() {
        QTest::addColumn<int>("factor");
        QTest::addColumn<QString>("errors");
        QTest::newRow("fits") << 1 << QString();
        QTest::newRow("tooLarge") << 4
                                  << filled(game::text::startWindowTooLarge,
                                            {windowPixels(4), QStringLiteral("1280 × 1024")}) +
                                         '\n';
    }
    void windowLargerThanTheScreen() {
        QFETCH(int, factor);
        QFETCH(QString, errors);
        support::OwnDisplay display;
        QVERIFY2(!display.name().isEmpty(), "Xvfb did not start");
        QProcessEnvironment env = withoutDisplay();
        env.insert(QStringLiteral("DISPLAY"), display.name());
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(factor));
        ShownGame game(env);
        QVERIFY2(game.waitShown(), qPrintable(game.ownErrors()));
        QCOMPARE(game.ownErrors(), errors);
    }

    // The X server going away under a shown window: the game's own line, and
    // status 1.
    void displayGoesMidGame() {
        support::OwnDisplay display;
        QVERIFY2(!display.name().isEmpty(), "Xvfb did not start");
        QProcessEnvironment env = withoutDisplay();
        env.insert(QStringLiteral("DISPLAY"), display.name());
        ShownGame game(env);
        QVERIFY2(game.waitShown(), qPrintable(game.ownErrors()));
        display.goAway();
        QCOMPARE(game.waitEnd(), 1);
        QCOMPARE(game.ownErrors(), filled(game::text::startDisplayLost, {display.name()}) + '\n');
    }

    void fontPackages() {
        const QStringList asked{"DejaVu Sans Condensed", "DejaVu Sans", "Tahoma"};
        MissingFonts none = missingFonts(asked, {"DejaVu Sans", "DejaVu Sans Condensed"});
        QVERIFY(none.families.isEmpty() && none.packages.isEmpty());

        MissingFonts narrow = missingFonts(asked, {"DejaVu Sans", "Liberation Sans"});
        QCOMPARE(narrow.families, QStringList{"DejaVu Sans Condensed"});
        QCOMPARE(narrow.packages, QStringList{"fonts-dejavu-extra"});

        MissingFonts both = missingFonts(asked, {});
        QCOMPARE(both.families, (QStringList{"DejaVu Sans Condensed", "DejaVu Sans"}));
        QCOMPARE(both.packages, (QStringList{"fonts-dejavu-extra", "fonts-dejavu-core"}));

        QVERIFY(missingFonts({"Tahoma"}, {}).families.isEmpty()); // no package brings it
    }
};

QTEST_GUILESS_MAIN(StartTest)
#include "window_start_test.moc"
