// Random play through the real window, for as long as one likes, and one game
// played to the move counter's limit. BRINDLECOVE_SOAK_STEPS and
// BRINDLECOVE_SOAK_SEED choose the length and the seed of a run.

#include "memory.hpp"
#include "player.hpp"
#include "tests/window/support.hpp"

#include "game/text.hpp"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <vector>

using soak::Player;
using soak::Step;

namespace {

long fromEnvironment(const char* name, long otherwise) {
    bool ok = false;
    const long value = qEnvironmentVariable(name).toLong(&ok);
    return ok ? value : otherwise;
}

double megabytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

void report(const soak::Figures& f) {
    qInfo("steps %ld (clicks %ld, keys %ld), games %ld, wins %ld, losses %ld, restarts %ld, "
          "overflows %ld, dialogs %ld, peak RSS %.1f MiB",
          f.steps, f.clicks, f.keys, f.games, f.wins, f.losses, f.restarts, f.overflows, f.dialogs,
          megabytes(soak::peakResidentBytes()));
}

// The story as the window's text holds it: UTF-16 code units of two bytes.
std::size_t utf16Bytes(const std::string& utf8) {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1;
    }
    return units * 2;
}

// Every step of a run, kept to show a failure again, at one byte a step: a run
// has only a few kinds of step, and a list of whole names would grow the memory
// figure with the run's length.
class StepLog {
  public:
    void add(const Step& step) {
        auto known = std::ranges::find(kinds_, step);
        if (known == kinds_.end())
            known = kinds_.insert(kinds_.end(), step);
        steps_.push_back(static_cast<std::uint8_t>(known - kinds_.begin()));
    }
    std::size_t size() const { return steps_.size(); }
    std::vector<Step> all() const {
        std::vector<Step> out;
        for (const std::uint8_t kind : steps_)
            out.push_back(kinds_[kind]);
        return out;
    }

  private:
    std::vector<Step> kinds_; // fewer than 256: the window has some thirty buttons
    std::vector<std::uint8_t> steps_;
};

// What a failure needs to be seen again: the seed, and the shortest steps that show it.
QString described(const soak::Failure& failure, std::vector<Step> steps, long seed) {
    steps.resize(failure.at + 1);
    if (steps.size() <= 3000)
        steps = soak::shrink(steps);
    return QStringLiteral("seed %1, step %2: %3\nsteps from the start:\n%4")
        .arg(seed)
        .arg(failure.at + 1)
        .arg(QString::fromStdString(failure.why), soak::asLines(steps));
}

// Page Up on the story view until its first line is on screen, each page painted
// as the player would see it and the window's timers let run between pages; the
// pages read.
long readBackToTheStart(QPlainTextEdit& view) {
    view.setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    long pages = 0;
    for (; view.verticalScrollBar()->value() > 0; ++pages) {
        QTest::keyClick(&view, Qt::Key_PageUp);
        view.viewport()->repaint();
        QCoreApplication::processEvents();
    }
    return pages;
}

#ifdef __SANITIZE_ADDRESS__
constexpr bool sanitized = true; // shadow memory and quarantine make resident sizes meaningless
#else
constexpr bool sanitized = false;
#endif

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { support::setUpApplication(); }

    void randomPlay() {
        const long seed = fromEnvironment("BRINDLECOVE_SOAK_SEED", 20261222);
        const long length = fromEnvironment("BRINDLECOVE_SOAK_STEPS", 5000);
        MainWindow window;
        QVERIFY(support::showActive(window));
        Player player(window);
        soak::Chooser chooser(static_cast<std::uint32_t>(seed), soak::Mix::Anything);
        StepLog steps;
        for (long i = 0; i < length; ++i) {
            const Step step = chooser.next(player);
            steps.add(step);
            if (auto why = player.play(step))
                QFAIL(qPrintable(described({steps.size() - 1, *why}, steps.all(), seed)));
        }
        report(player.figures());
        QVERIFY(player.figures().wins > 0);
        QVERIFY(player.figures().losses > 0);
        QVERIFY(player.figures().restarts > 0);

        QTest::mouseClick(player.buttonCalled("cmdEnd"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

    void playedToTheMoveLimit() {
        const long seed = fromEnvironment("BRINDLECOVE_SOAK_SEED", 20261222);
        MainWindow window;
        QVERIFY(support::showActive(window));
        // The story grows to megabytes: compare it whole only now and then.
        Player player(window, 4096);
        soak::Chooser chooser(static_cast<std::uint32_t>(seed), soak::Mix::EndlessGame);
        while (window.state().moveCount < game::maxMoveCount) {
            const Step step = chooser.next(player);
            if (auto why = player.play(step))
                QFAIL(qPrintable(QStringLiteral("seed %1, step %2 (%3), move %4: %5")
                                     .arg(seed)
                                     .arg(player.figures().steps)
                                     .arg(step)
                                     .arg(window.state().moveCount)
                                     .arg(QString::fromStdString(*why))));
        }
        player.setStoryEvery(1);
        QVERIFY(!player.play(soak::tabKey)); // the whole story, once, at the limit

        // Asking for one more move: a click on each direction open and on Enter.
        QStringList asks;
        for (const char* name : {"cmdN", "cmdS", "cmdE", "cmdW"})
            if (player.buttonCalled(QString::fromLatin1(name))->isEnabled())
                asks << QString::fromLatin1(name);
        asks << "cmdEnter";
        for (const QString& ask : asks) {
            const auto why = player.play(ask);
            QVERIFY2(!why, qPrintable(ask + ": " + QString::fromStdString(why.value_or(""))));
        }
        QCOMPARE(player.figures().overflows, asks.size());

        // A restart, and the new game plays on to its end.
        std::vector<Step> next{"cmdNew"};
        next.insert(next.end(), support::screwdriverThrown.begin(),
                    support::screwdriverThrown.end());
        for (const Step& step : next) {
            const auto why = player.play(step);
            QVERIFY2(!why, qPrintable(step + ": " + QString::fromStdString(why.value_or(""))));
        }
        QCOMPARE(window.state().moveCount, 2);
        QCOMPARE(window.state().roomLabel, game::Room::PoliceStation);
        report(player.figures());
    }

    // The same game with nothing but the window in the process, and the whole story
    // read back page by page to its start: its peak resident memory, against an empty
    // game, may be at most one and a half times the story's size in UTF-16 (the view's
    // own copy is one of them).
    void memoryAtTheMoveLimit() {
        const long seed = fromEnvironment("BRINDLECOVE_SOAK_SEED", 20261222);
        MainWindow window;
        QVERIFY(support::showActive(window));
        const std::size_t emptyGame = soak::peakResidentBytes();
        Player player(window);
        soak::Chooser chooser(static_cast<std::uint32_t>(seed), soak::Mix::EndlessGame);
        long steps = 0;
        for (; window.state().moveCount < game::maxMoveCount; ++steps) {
            soak::perform(player, chooser.next(player));
            // A player's presses come through the event loop, which also
            // delivers what the window posted for later.
            if (steps % 64 == 0)
                QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        const std::size_t grown = soak::peakResidentBytes(); // before reading back
        const long pages = readBackToTheStart(*support::storyView(window));

        const std::size_t full = soak::peakResidentBytes();
        // Its text only now, after the peak was read: the game keeps no such copy.
        const std::string story = window.state().storyLog.text();
        const std::size_t bound = utf16Bytes(story) * 3 / 2 + emptyGame;
        qInfo("at the limit after %ld steps: story %.2f MiB in UTF-8, %.2f MiB in UTF-16; peak RSS "
              "empty game %.1f MiB, at the limit %.1f MiB, after %ld pages read back %.1f MiB "
              "(%.1f MiB more than empty, %.3f times the story in UTF-16), bound %.1f MiB",
              steps, megabytes(story.size()), megabytes(utf16Bytes(story)), megabytes(emptyGame),
              megabytes(grown), pages, megabytes(full), megabytes(full - emptyGame),
              double(full - emptyGame) / double(utf16Bytes(story)), megabytes(bound));
        if (!sanitized)
            QVERIFY(full <= bound);
    }
};

QTEST_MAIN(SoakTest)
#include "window_soak.moc"
