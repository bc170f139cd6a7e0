// A saved game named on the command line: opened where it was left and played
// on by clicks as the game plays it, or refused in one line when it does not
// play back, a new game starting in its place.

#include "support.hpp"

#include "window/main/main_window.hpp"

#include "files/game_files.hpp"
#include "game/buttons.hpp"
#include "game/saved_game.hpp"

#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <vector>

namespace {

std::vector<game::Button> buttonsOf(const QStringList& names) {
    std::vector<game::Button> buttons;
    for (const QString& name : names)
        buttons.push_back(*game::buttonNamed(name.toStdString()));
    return buttons;
}

bool write(const QString& path, const std::string& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(text.data(), qint64(text.size())) == qint64(text.size());
}

// The game's own words for why a file is refused.
std::string whyRefused(const std::string& text) {
    return game::loadFailureText(game::loadSavedGame(text));
}

} // namespace

class SavedGameTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { support::setUpApplication(); }

    // Half the shortest win saved, opened, and won by clicking the rest: the
    // window opens on the game the presses make, and after each click its game
    // is the game's own and the story view holds its story.
    void aSavedGameOpensWhereItWasLeftAndPlaysOn() {
        const QStringList win = support::shortestWin;
        const QStringList saved = win.first(win.size() / 2);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("half a win.txt"));
        QVERIFY(write(path, game::savedGameText(buttonsOf(saved))));

        files::OpenedGame opened = files::openSavedGame(path.toStdString());
        QCOMPARE(opened.refusal, std::string());
        game::GameState mirror;
        game::startGame(mirror);
        for (game::Button button : buttonsOf(saved))
            game::press(mirror, button);
        QVERIFY(opened.loaded.state == mirror);

        MainWindow window(std::move(opened.loaded));
        QVERIFY(window.presses() == buttonsOf(saved));
        QVERIFY(support::showActive(window));
        QPlainTextEdit* story = support::storyView(window);
        QVERIFY(window.state() == mirror);
        QCOMPARE(story->toPlainText(), support::shown(mirror.storyLog));
        QCOMPARE(support::boxText(window, "txtHod"), QString::number(mirror.moveCount));
        QTRY_COMPARE(story->textCursor().position(), story->document()->characterCount() - 1);
        for (const QString& name : win.sliced(saved.size())) {
            support::click(window, name);
            game::press(mirror, *game::buttonNamed(name.toStdString()));
            QVERIFY2(window.state() == mirror, qPrintable(name));
            QCOMPARE(story->toPlainText(), support::shown(mirror.storyLog));
        }
        QVERIFY(game::isOver(window.state()));
        QVERIFY(window.presses() == buttonsOf(win));
    }

    void aFileThatDoesNotPlayBackIsRefusedInOneLine_data() {
        const std::string header(game::savedGameHeader());
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("a press the game would not take")
            << QByteArray::fromStdString(header + "\ncmdS\ncmdN\ncmdN\n");
        QTest::newRow("a line that is no button") << QByteArray::fromStdString(header + "\ncmdQ\n");
        QTest::newRow("another version") << QByteArray("brindlecove saved game 2, version 0.1\n");
        QTest::newRow("cut short") << QByteArray::fromStdString(header + "\ncmdS\n");
        QTest::newRow("not a saved game") << QByteArray("#!/bin/sh\necho\n");
        QTest::newRow("empty") << QByteArray();
    }
    void aFileThatDoesNotPlayBackIsRefusedInOneLine() {
        QFETCH(QByteArray, text);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("game.txt"));
        QVERIFY(write(path, text.toStdString()));
        const files::OpenedGame opened = files::openSavedGame(path.toStdString());
        QVERIFY(opened.refusal.find(path.toStdString()) != std::string::npos);
        QVERIFY(opened.refusal.find(whyRefused(text.toStdString())) != std::string::npos);
        QVERIFY(opened.refusal.find('\n') == std::string::npos);
    }

    // A file that is not there, or cannot be read as one, is refused by its name
    // and why, in Russian.
    void aFileThatCannotBeReadIsRefusedInOneLine() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const QString& path : {folder.filePath(QStringLiteral("gone.txt")), folder.path()}) {
            const files::OpenedGame opened = files::openSavedGame(path.toStdString());
            QVERIFY2(opened.refusal.find(path.toStdString()) != std::string::npos,
                     opened.refusal.c_str());
            QVERIFY2(QString::fromStdString(opened.refusal).contains(QRegularExpression("[а-я]")),
                     opened.refusal.c_str());
            QVERIFY(opened.refusal.find('\n') == std::string::npos);
        }
    }

    // The program itself, given such a file or a named pipe, says the line on its
    // standard error at once and goes on to a window; the test ends it once the
    // line has come. A pipe with no writer would block a program that opened it
    // to read.
    void theProgramSaysTheRefusalAndGoesOn_data() {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("a file that does not play back") << false;
        QTest::newRow("a named pipe") << true;
    }
    void theProgramSaysTheRefusalAndGoesOn() {
        QFETCH(bool, pipe);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("game.txt"));
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(write(path, std::string(game::savedGameHeader()) + "\ncmdN\n"));
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_STATE_HOME"), folder.filePath(QStringLiteral("state")));
        program.setProcessEnvironment(env);
        program.setReadChannel(QProcess::StandardError);
        program.start(QStringLiteral(BRINDLECOVE_PROGRAM),
                      {QStringLiteral("-platform"), QStringLiteral("offscreen"), path});
        QVERIFY(program.waitForStarted());
        const QByteArray expected = QByteArray::fromStdString(
            "brindlecove: " + files::openSavedGame(path.toStdString()).refusal + '\n');
        QByteArray said;
        while (!said.contains(expected) && program.waitForReadyRead(20'000))
            said += program.readAllStandardError();
        QVERIFY2(said.contains(expected), said.constData());
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
        program.waitForFinished();
    }
};

QTEST_MAIN(SavedGameTest)
#include "window_saved_game_test.moc"
