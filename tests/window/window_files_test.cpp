// The window's saved games, as a player meets them: Ctrl+S into a file named
// in the file dialog, which the terminal game and the replay driver read back
// as the same game; Ctrl+O of such a file; a refused file told in the window;
// the story's context menu; and the game in play kept as it goes, resumed by
// --continue after the window was killed.

#include "own_display.hpp"
#include "support.hpp"
#include "window_fixture.hpp"

#include "layout/window_boxes.hpp"
#include "layout/window_layout.hpp"
#include "window/main/look.hpp"
#include "window/main/main_window.hpp"
#include "window/startup/first_window.hpp"

#include "files/game_files.hpp"
#include "game/buttons.hpp"
#include "game/fill.hpp"
#include "game/saved_game.hpp"
#include "game/texts.hpp"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

#include <sys/stat.h>

#include <vector>

using look::qs;
namespace text = game::text;

namespace {

// How long a test waits at most for what it waits on: long enough for a machine
// under load, where nothing it waits for takes more than a fraction of it.
constexpr int waitMs = 60'000;

std::vector<game::Button> buttonsOf(const QStringList& names) {
    std::vector<game::Button> buttons;
    for (const QString& name : names)
        buttons.push_back(*game::buttonNamed(name.toStdString()));
    return buttons;
}

game::GameState playedThrough(const QStringList& names) {
    game::GameState state;
    game::startGame(state);
    for (game::Button button : buttonsOf(names))
        game::press(state, button);
    return state;
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The presses the kept file holds, read as --continue reads it, without
// writing it again.
std::vector<game::Button> keptPresses(const QString& path) {
    game::SavedGameReader reader(game::FileKind::KeptGame);
    reader.read(contentsOf(path).toStdString());
    return reader.finish().presses;
}

// Where the program keeps its game with XDG_STATE_HOME set to `state`.
QString keptPathUnder(const QString& state) {
    const QByteArray was = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));
    const QString kept = QFile::decodeName(files::keptGamePath().c_str());
    qputenv("XDG_STATE_HOME", was);
    return kept;
}

// A program's standard output for the input given; the folders it keeps and
// saves its files in are the test's own.
QByteArray outputOf(const QString& program, const QByteArray& input, const QString& home) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_STATE_HOME"), home + "/state");
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + "/data");
    process.setProcessEnvironment(env);
    process.start(program, {});
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(waitMs))
        process.kill();
    return process.readAllStandardOutput();
}

// The file dialog the window has just opened, once it has the keyboard (the
// offscreen platform, with no window manager, activates no window itself).
QFileDialog* shownDialog(QWidget& window, const QString& name) {
    QFileDialog* dialog = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                dialog = window.findChild<QFileDialog*>(name);
                return dialog != nullptr && dialog->isVisible();
            },
            waitMs))
        return nullptr;
    dialog->activateWindow();
    const bool active =
        QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }, waitMs);
    return active ? dialog : nullptr;
}

// Types the file's path into the dialog's name box and presses Enter, as a
// player does.
void choose(QFileDialog& dialog, const QString& path) {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name != nullptr);
    name->clear();
    QTest::keyClicks(name, path);
    QTest::keyClick(name, Qt::Key_Return);
}

// The message box the window shows for a refusal, once it is on the screen.
QMessageBox* shownFailure(QWidget& window) {
    QMessageBox* box = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            box = window.findChild<QMessageBox*>(QStringLiteral("failure"));
            return box != nullptr && box->isVisible();
        },
        waitMs);
    return shown ? box : nullptr; // read, not typed into
}

// A right click on the story, sent through the window system as a mouse's is,
// which makes of it the request for a context menu.
// Clicks Yes on the next question a dialog asks with a message box of its own,
// as soon as the box is on the screen.
class YesToTheQuestion : public QObject {
  public:
    YesToTheQuestion() { qApp->installEventFilter(this); }
    ~YesToTheQuestion() override { qApp->removeEventFilter(this); }
    bool answered() const { return answered_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Show && !answered_) {
            answered_ = true;
            QTimer::singleShot(0, box, [box] {
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
            });
        }
        return false;
    }

  private:
    bool answered_ = false;
};

QMenu* storyMenu(QWidget& window) {
    QWidget* viewport = support::storyView(window)->viewport();
    const QPoint at = viewport->mapTo(&window, viewport->rect().center());
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, at);
    QMenu* menu = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr;
    });
    return shown ? menu : nullptr;
}

QAction* entry(QMenu& menu, const QString& objectName) {
    for (QAction* action : menu.actions())
        if (action->objectName() == objectName)
            return action;
    return nullptr;
}

void clickEntry(QMenu& menu, QAction& action) {
    QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(&action).center());
}

} // namespace

class FilesTest : public support::WindowTest {
    Q_OBJECT

    QTemporaryDir folder_;

    QString path(const QString& name) const { return folder_.filePath(name); }

    // The window on its first game as the program opens it, kept in the
    // test's folder.
    std::unique_ptr<MainWindow> firstWindow(const StartOptions& line) {
        auto window = openFirstWindow(line, std::make_unique<files::KeptGame>(
                                                path(QStringLiteral("kept.txt")).toStdString()));
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get(), waitMs) ? std::move(window) : nullptr;
    }

  private slots:
    void initTestCase() {
        support::setUpApplication();
        // Qt's own dialog, whichever the desktop would give, so the test can fill it.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QVERIFY(folder_.isValid());
    }

    // Half the shortest win by clicks, then Ctrl+S: the file the player names
    // holds the presses, the window says where it went, the replay driver
    // plays it as those presses, and the terminal game loads it and saves the
    // same file again.
    void ctrlSSavesWhatTheTerminalAndTheReplayDriverReadBack() {
        MainWindow& w = *window_;
        const QStringList half = support::shortestWin.first(support::shortestWin.size() / 2);
        support::clickAll(w, half);
        const QString saved = path(QStringLiteral("half a win.txt"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QFileDialog* dialog = shownDialog(w, QStringLiteral("saveDialog"));
        QVERIFY(dialog != nullptr);
        choose(*dialog, saved);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(saved), waitMs);
        QCOMPARE(contentsOf(saved), QByteArray::fromStdString(game::savedGameText(w.presses())));
        QVERIFY(w.presses() == buttonsOf(half));
        auto* note = w.findChild<QLabel*>(QStringLiteral("savedNote"));
        QVERIFY(note != nullptr && note->isVisible() && note->text().contains(saved));

        const QByteArray byFile =
            outputOf(QStringLiteral(REPLAY_PROGRAM), contentsOf(saved), folder_.path());
        QVERIFY(!byFile.isEmpty());
        QCOMPARE(byFile, outputOf(QStringLiteral(REPLAY_PROGRAM), half.join('\n').toUtf8() + '\n',
                                  folder_.path()));

        const QString again = path(QStringLiteral("saved again.txt"));
        const QByteArray lines =
            "загрузить " + saved.toUtf8() + "\nсохранить " + again.toUtf8() + "\n";
        const QByteArray said = outputOf(QStringLiteral(TERMINAL_PROGRAM), lines, folder_.path());
        QVERIFY2(said.contains(
                     QByteArray::fromStdString(game::fill(text::ttyLoaded, {saved.toStdString()}))),
                 said.constData());
        QCOMPARE(contentsOf(again), contentsOf(saved));
    }

    // A save that fails (its target a named pipe, which the dialog takes for a
    // file to replace) is told in a message box naming the file; nothing waits
    // on the pipe, and the game goes on.
    void aFailedSaveIsToldInTheWindow() {
        MainWindow& w = *window_;
        support::clickAll(w, {"cmdS", "cmdW"});
        const QString pipe = path(QStringLiteral("save pipe.txt")); // no suffix added
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QFileDialog* dialog = shownDialog(w, QStringLiteral("saveDialog"));
        QVERIFY(dialog != nullptr);
        YesToTheQuestion yes; // the dialog asks in a loop of its own, inside the Enter
        choose(*dialog, pipe);
        QVERIFY(yes.answered());
        QMessageBox* box = shownFailure(w);
        QVERIFY(box != nullptr);
        QVERIFY2(box->text().contains(pipe), qPrintable(box->text()));
        QVERIFY(box->text().endsWith(qs(text::windowPlayOn)));
        QVERIFY(w.presses() == buttonsOf({"cmdS", "cmdW"}));
        box->close();
        support::click(w, QStringLiteral("cmdE"));
        QVERIFY(w.presses() == buttonsOf({"cmdS", "cmdW", "cmdE"}));
    }

    // Ctrl+O of a saved game: the window goes on from where it was saved, and
    // clicks play on to the win.
    void ctrlOOpensASavedGame() {
        MainWindow& w = *window_;
        const QStringList half = support::shortestWin.first(support::shortestWin.size() / 2);
        const QString saved = path(QStringLiteral("to open.txt"));
        QCOMPARE(files::saveGame(saved.toStdString(), buttonsOf(half)), std::string());
        support::click(w, QStringLiteral("cmdS")); // a game under way, left behind

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
        QFileDialog* dialog = shownDialog(w, QStringLiteral("openDialog"));
        QVERIFY(dialog != nullptr);
        choose(*dialog, saved);
        QTRY_VERIFY_WITH_TIMEOUT(w.presses() == buttonsOf(half), waitMs);
        game::GameState mirror = playedThrough(half);
        QVERIFY(w.state() == mirror);
        QCOMPARE(support::storyView(w)->toPlainText(), support::shown(mirror.storyLog));
        QCOMPARE(support::boxText(w, QStringLiteral("txtHod")), QString::number(mirror.moveCount));

        support::clickAll(w, support::shortestWin.sliced(half.size()));
        QVERIFY(game::isOver(w.state()));
        QVERIFY(w.presses() == buttonsOf(support::shortestWin));
    }

    // A file that does not open is told in a message box that names it; the
    // game in the window goes on as it was.
    void aRefusedFileIsToldInTheWindow_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // empty: a named pipe
        const std::string header(game::savedGameHeader());
        QTest::newRow("not a saved game") << "notes.txt" << QByteArray("купить пива\n");
        QTest::newRow("cut short") << "torn.txt" << QByteArray::fromStdString(header + "\ncmdS\n");
        QTest::newRow("does not play back")
            << "wrong.txt" << QByteArray::fromStdString(game::savedGameText(buttonsOf({"cmdN"})));
        QTest::newRow("a pipe") << "pipe" << QByteArray();
    }
    void aRefusedFileIsToldInTheWindow() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString file = path(name);
        if (bytes.isEmpty())
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else
            QVERIFY(write(file, bytes));
        MainWindow& w = *window_;
        support::clickAll(w, {"cmdS", "cmdW"});
        const game::GameState before = w.state();

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
        QFileDialog* dialog = shownDialog(w, QStringLiteral("openDialog"));
        QVERIFY(dialog != nullptr);
        choose(*dialog, file);
        QMessageBox* box = shownFailure(w);
        QVERIFY(box != nullptr);
        QVERIFY2(box->text().contains(file), qPrintable(box->text()));
        QVERIFY(box->text().endsWith(qs(text::windowPlayOn)));
        QVERIFY(w.state() == before);
        QVERIFY(w.presses() == buttonsOf({"cmdS", "cmdW"}));
        box->close();
    }

    // A file named on the command line that is no saved game, or no file at
    // all, is refused at once, in the window too, and a new day begins.
    void aRefusedStartIsToldInTheWindow_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("a pipe") << "start pipe";
        QTest::newRow("a folder") << "start folder";
        QTest::newRow("not there") << "gone.txt";
    }
    void aRefusedStartIsToldInTheWindow() {
        QFETCH(QString, name);
        const QString file = path(name);
        if (name.endsWith("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else if (name.endsWith("folder"))
            QVERIFY(QDir().mkpath(file));
        StartOptions line;
        line.savedGame = file.toStdString();
        std::unique_ptr<MainWindow> w = firstWindow(line);
        QVERIFY(w != nullptr);
        QMessageBox* box = shownFailure(*w);
        QVERIFY(box != nullptr);
        QVERIFY2(box->text().contains(file), qPrintable(box->text()));
        QVERIFY(box->text().endsWith(qs(text::windowNewDayInstead)));
        QVERIFY(w->state() == playedThrough({}));
    }

    // The story's context menu: Save and Open on top of the view's own Copy
    // and Select All, each of them doing what it says.
    void theStoryMenuSavesOpensCopiesAndSelects() {
        MainWindow& w = *window_;
        support::clickAll(w, {"cmdS", "cmd5", "cmdA2", "cmdEnter"});
        QPlainTextEdit* story = support::storyView(w);

        QMenu* menu = storyMenu(w);
        QVERIFY(menu != nullptr);
        QAction* selectAll = entry(*menu, QStringLiteral("select-all"));
        QVERIFY(selectAll != nullptr && selectAll->isEnabled());
        QCOMPARE(menu->actions().value(0)->text(), qs(text::windowSaveItem));
        QCOMPARE(menu->actions().value(1)->text(), qs(text::windowOpenItem));
        clickEntry(*menu, *selectAll);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget() == nullptr, waitMs);
        QCOMPARE(story->textCursor().selectionStart(), 0);
        QCOMPARE(story->textCursor().selectionEnd(), story->document()->characterCount() - 1);

        menu = storyMenu(w);
        QVERIFY(menu != nullptr);
        QAction* copy = entry(*menu, QStringLiteral("edit-copy"));
        QVERIFY(copy != nullptr && copy->isEnabled());
        clickEntry(*menu, *copy);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::clipboard()->text(),
                                  story->textCursor().selection().toPlainText(), waitMs);

        for (const auto& [item, dialogName] : {std::pair{text::windowSaveItem, "saveDialog"},
                                               {text::windowOpenItem, "openDialog"}}) {
            menu = storyMenu(w);
            QVERIFY(menu != nullptr);
            QAction* action = menu->actions().value(item == text::windowSaveItem ? 0 : 1);
            QCOMPARE(action->text(), qs(item));
            clickEntry(*menu, *action);
            QFileDialog* dialog = shownDialog(w, QString::fromLatin1(dialogName));
            QVERIFY2(dialog != nullptr, dialogName);
            dialog->reject();
        }
    }

    // A plain start is a new game and leaves a kept game as it was until its
    // first press; then the kept file holds the new game alone.
    void aPlainStartReplacesTheKeptGameOnlyAtItsFirstPress() {
        const QString kept = path(QStringLiteral("kept.txt"));
        files::KeptGame earlier(kept.toStdString());
        QCOMPARE(earlier.startOver(buttonsOf({"cmdS", "cmdW", "cmd5"})), std::string());
        const QByteArray keptBefore = contentsOf(kept);

        std::unique_ptr<MainWindow> w = firstWindow({});
        QVERIFY(w != nullptr);
        QVERIFY(w->state() == playedThrough({}));
        QCOMPARE(contentsOf(kept), keptBefore);
        support::click(*w, QStringLiteral("cmdS"));
        QVERIFY(keptPresses(kept) == buttonsOf({"cmdS"}));
        support::clickAll(*w, {"cmdE", "cmdW"});
        QVERIFY(keptPresses(kept) == buttonsOf({"cmdS", "cmdE", "cmdW"}));
    }

    // Another copy of the game keeping its own game in the same file meanwhile:
    // the window's next press writes the window's game there whole, never its
    // press after the other's.
    void anotherCopysKeptGameIsNotAddedTo() {
        const QString kept = path(QStringLiteral("kept.txt"));
        QFile::remove(kept);
        std::unique_ptr<MainWindow> w = firstWindow({});
        QVERIFY(w != nullptr);
        support::clickAll(*w, {"cmdS", "cmdE"});
        QCOMPARE(files::KeptGame(kept.toStdString()).startOver(buttonsOf({"cmdS", "cmdW", "cmd5"})),
                 std::string());
        support::click(*w, QStringLiteral("cmdW"));
        QVERIFY(keptPresses(kept) == buttonsOf({"cmdS", "cmdE", "cmdW"}));
        QVERIFY(w->findChild<QMessageBox*>() == nullptr);
    }

    // --continue goes on with the kept game where it stopped; an opened file
    // is kept from its next press on, with every press before it.
    void continueAndOpeningGoOnInTheKeptFile() {
        const QString kept = path(QStringLiteral("kept.txt"));
        const QStringList start = support::shortestWin.first(5);
        QCOMPARE(files::KeptGame(kept.toStdString()).startOver(buttonsOf(start)), std::string());

        StartOptions line;
        line.goOn = true;
        std::unique_ptr<MainWindow> w = firstWindow(line);
        QVERIFY(w != nullptr);
        QVERIFY(w->state() == playedThrough(start));
        QVERIFY(w->presses() == buttonsOf(start));
        support::click(*w, support::shortestWin[5]);
        QVERIFY(keptPresses(kept) == buttonsOf(support::shortestWin.first(6)));

        const QString saved = path(QStringLiteral("opened.txt"));
        QCOMPARE(files::saveGame(saved.toStdString(), buttonsOf({"cmdS", "cmdE"})), std::string());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
        QFileDialog* dialog = shownDialog(*w, QStringLiteral("openDialog"));
        QVERIFY(dialog != nullptr);
        choose(*dialog, saved);
        QTRY_VERIFY_WITH_TIMEOUT(w->presses() == buttonsOf({"cmdS", "cmdE"}), waitMs);
        support::click(*w, QStringLiteral("cmdW"));
        QVERIFY(keptPresses(kept) == buttonsOf({"cmdS", "cmdE", "cmdW"}));
    }

    // Drunk, then «заново»: the restart is a press like any other, so the
    // window that goes on with the kept game is as drunk as the one closed.
    void theHangoverSurvivesARestartAndContinue() {
        QFile::remove(path(QStringLiteral("kept.txt")));
        const QStringList drunkThenRestarted = {"cmdS",  "cmdW",     "cmd5",  "cmdA2",  "cmdEnter",
                                                "cmdA3", "cmdEnter", "cmdA3", "cmdNew", "cmdS"};
        std::unique_ptr<MainWindow> closed = firstWindow({});
        QVERIFY(closed != nullptr);
        support::clickAll(*closed, drunkThenRestarted);
        const QString drunk = support::boxText(*closed, QStringLiteral("txtBuh"));
        QVERIFY(drunk != qs(layout::fieldBoxOf(layout::Part::StateBox).text(playedThrough({}))));
        const game::GameState left = closed->state();
        closed.reset();

        StartOptions line;
        line.goOn = true;
        std::unique_ptr<MainWindow> w = firstWindow(line);
        QVERIFY(w != nullptr);
        QVERIFY(w->state() == left);
        QCOMPARE(support::boxText(*w, QStringLiteral("txtBuh")), drunk);
        QCOMPARE(support::storyView(*w)->toPlainText(), support::shown(left.storyLog));
    }

    void continueWithNothingKeptSaysSo() {
        QFile::remove(path(QStringLiteral("kept.txt")));
        StartOptions line;
        line.goOn = true;
        std::unique_ptr<MainWindow> w = firstWindow(line);
        QVERIFY(w != nullptr);
        QMessageBox* box = shownFailure(*w);
        QVERIFY(box != nullptr);
        QVERIFY(box->text().startsWith(qs(text::windowNothingKept)));
        QVERIFY(w->state() == playedThrough({}));
    }

    // A kept file that cannot be written (its folder is a file) is told once,
    // at the first press, in a message box that offers Ctrl+S; the game goes on.
    void aGameThatCannotBeKeptIsToldOnce() {
        const QString notAFolder = path(QStringLiteral("not a folder"));
        QVERIFY(write(notAFolder, "x"));
        MainWindow w;
        w.keepGameIn(std::make_unique<files::KeptGame>((notAFolder + "/kept.txt").toStdString()));
        QVERIFY(support::showActive(w));
        support::click(w, QStringLiteral("cmdS"));
        QMessageBox* box = shownFailure(w);
        QVERIFY(box != nullptr);
        const std::string why =
            files::KeptGame((notAFolder + "/kept.txt").toStdString()).startOver({});
        QVERIFY(!why.empty());
        QCOMPARE(box->text(), qs(game::fill(text::windowNotKept, {why})));
        box->close();
        QTRY_VERIFY_WITH_TIMEOUT(w.findChild<QMessageBox*>() == nullptr, waitMs);
        support::clickAll(w, {"cmdE", "cmdW"});
        QVERIFY(w.findChild<QMessageBox*>() == nullptr);
        QVERIFY(w.presses() == buttonsOf({"cmdS", "cmdE", "cmdW"}));
    }

    // The program itself on an X server of the test's own, its buttons
    // clicked by the X pointer, killed with SIGKILL halfway through the
    // shortest win: started with --continue it goes on at the press it had
    // come to, and the next click lands in the kept game after them.
    void aKilledWindowGoesOnWithContinue() {
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool.isEmpty())
            QSKIP("xdotool is not installed (scripts/packages/test.txt)");
        support::OwnDisplay display;
        QVERIFY2(!display.name().isEmpty(), "Xvfb did not start");
        const QString state = path(QStringLiteral("killed state"));
        const QString kept = keptPathUnder(state);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display.name());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), state);
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));

        const QStringList win = support::shortestWin;
        const qsizetype killedAt = win.size() / 2;
        auto clickButton = [&](const QString& name) {
            const auto control = std::find_if(
                layout::mainWindow.begin(), layout::mainWindow.end(),
                [&](const layout::ControlPlace& p) { return qs(p.control.name()) == name; });
            if (control == layout::mainWindow.end())
                return false;
            const QRect place = look::qRect(control->rect);
            QProcess tool;
            tool.setProcessEnvironment(env);
            tool.start(xdotool, {"search", "--sync", "--onlyvisible", "--class", "brindlecove",
                                 "mousemove", "--window", "%1", QString::number(place.center().x()),
                                 QString::number(place.center().y()), "click", "1"});
            return tool.waitForFinished(waitMs) && tool.exitCode() == 0;
        };
        auto keptHolds = [&](qsizetype presses) {
            return QTest::qWaitFor(
                [&] { return keptPresses(kept) == buttonsOf(win.first(presses)); }, waitMs);
        };

        QProcess first;
        first.setProcessEnvironment(env);
        first.start(QStringLiteral(BRINDLECOVE_PROGRAM), {});
        QVERIFY(first.waitForStarted());
        for (qsizetype i = 0; i < killedAt; ++i) {
            QVERIFY2(clickButton(win[i]), qPrintable(win[i]));
            QVERIFY2(keptHolds(i + 1), qPrintable(win[i]));
        }
        first.kill(); // SIGKILL: no chance to write anything more
        QVERIFY(first.waitForFinished());
        QCOMPARE(first.exitStatus(), QProcess::CrashExit);

        QProcess second;
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(BRINDLECOVE_PROGRAM), {QStringLiteral("--continue")});
        QVERIFY(second.waitForStarted());
        QVERIFY(clickButton(win[killedAt]));
        QVERIFY2(keptHolds(killedAt + 1), "the game did not go on where it was killed");
        second.kill();
        second.waitForFinished();
    }
};

QTEST_MAIN(FilesTest)
#include "window_files_test.moc"
