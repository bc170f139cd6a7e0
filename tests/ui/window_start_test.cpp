// The program as started from a shell: its options, no display or one that does
// not answer, and a missing font, each told in one line on standard error.

#include "ui/startup_checks.hpp"

#include "game/texts.hpp"

#include <QDir>
#include <QFile>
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
        QTest::newRow("argument") << QStringList{"save.dat"} << 2 << ""
                                  << "brindlecove: unexpected argument 'save.dat'.\nTry "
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
        for (const char* option : {"-h, --help", "-v, --version"})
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
    // narrow one, and plays on.
    void missingFontIsToldAndTheGameRuns() {
        const QString wide = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        if (!QFile::exists(wide))
            QSKIP("fonts-dejavu-core is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("fonts")));
        QVERIFY(QFile::link(wide, dir.filePath(QStringLiteral("fonts/DejaVuSans.ttf"))));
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
        // The toolkit tells of each flush of a window to the screen: the game has
        // shown its window and runs its event loop.
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting=true"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(BRINDLECOVE_PROGRAM), QStringList{});
        const QString expected =
            filled(game::text::startFontsMissing, {QStringLiteral("«DejaVu Sans Condensed»"),
                                                   QStringLiteral("fonts-dejavu-extra")});
        QString errors;
        QTRY_VERIFY2_WITH_TIMEOUT(
            (errors += QString::fromUtf8(program.readAllStandardError())).contains(expected),
            qPrintable(errors), 20'000);
        QTRY_VERIFY2_WITH_TIMEOUT((errors += QString::fromUtf8(program.readAllStandardError()))
                                      .contains(QStringLiteral("qt.widgets.painting: Flushing")),
                                  qPrintable(errors.right(2000)), 20'000);
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
        program.waitForFinished();
        errors += QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(errors.count(QStringLiteral("brindlecove:")), 1);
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
