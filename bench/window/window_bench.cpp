// What the window costs: one Enter press with a long story against one with the
// opening alone, the worst single press on the way to the move counter's limit,
// a press there with the game in play kept in a file, and start-up to the first
// frame against a bare Qt window and against the same widgets made by plain Qt code.

#include "window/main/look.hpp"
#include "window/main/main_window.hpp"

#include "files/game_files.hpp"
#include "game/buttons.hpp"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t longStoryBytes = 5'000'000;

// A story of real paragraphs: walking between the machine room and the hall and
// pressing Enter with nothing chosen, the counter wound back before its limit.
game::GameState longGame() {
    using game::Button;
    const Button walk[] = {Button::South, Button::Enter, Button::North, Button::Enter};
    game::GameState state;
    game::startGame(state);
    for (std::size_t i = 0; state.storyLog.size() < longStoryBytes; ++i) {
        game::press(state, walk[i % std::size(walk)]);
        if (state.moveCount > 30000)
            state.moveCount = 0;
    }
    state.moveCount = 0;
    return state;
}

double pressEnter(MainWindow& window) {
    QPushButton* enter = window.findChild<QPushButton*>(QStringLiteral("cmdEnter"));
    const auto start = Clock::now();
    enter->click();
    QApplication::processEvents(); // the repaint belongs to the press
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void EnterPress(benchmark::State& state) {
    MainWindow opening;
    MainWindow story;
    story.showGame(longGame());
    opening.show();
    story.show();
    QApplication::processEvents();
    double openingUs = 0, storyUs = 0;
    for (auto _ : state) {
        openingUs += pressEnter(opening);
        storyUs += pressEnter(story);
        if (opening.state().moveCount % 64 == 0) { // keep the short story short
            state.PauseTiming();
            opening.findChild<QPushButton*>(QStringLiteral("cmdNew"))->click();
            state.ResumeTiming();
        }
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["story_bytes"] = static_cast<double>(story.state().storyLog.size());
    state.counters["opening_us"] = openingUs / n;
    state.counters["story_us"] = storyUs / n;
    state.counters["ratio"] = storyUs / openingUs;
}
BENCHMARK(EnterPress)->Unit(benchmark::kMicrosecond);

// A game played by the same walk to `movesLeft` moves short of the counter's limit:
// the longest story a game can reach, nearly.
game::GameState gameNearTheLimit(int movesLeft) {
    using game::Button;
    const Button walk[] = {Button::South, Button::Enter, Button::North, Button::Enter};
    game::GameState state;
    game::startGame(state);
    for (std::size_t i = 0; state.moveCount < game::maxMoveCount - movesLeft; ++i)
        game::press(state, walk[i % std::size(walk)]);
    return state;
}

// The player pauses after a press, as a player reads: if the story view has a new
// layout coming, the pause lasts until it came; the time the new layout took.
double pauseForTheNewLayout(QTimer& renewal) {
    if (!renewal.isActive())
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(renewal.remainingTime()));
    const auto start = Clock::now();
    while (renewal.isActive())
        QApplication::processEvents();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// The last thousand presses of a game that goes to the move counter's limit, and
// then presses at the limit: the worst single press, the median, and apart from
// the presses the new layouts of the story view, which come between them.
void WorstPressAtTheLimit(benchmark::State& state) {
    constexpr int presses = 1000;
    MainWindow story;
    story.showGame(gameNearTheLimit(presses));
    story.show();
    QApplication::processEvents();
    auto* view = story.findChild<QPlainTextEdit*>(QStringLiteral("txtQuest"));
    auto* renewal = view->findChild<QTimer*>(QStringLiteral("layoutRenewal"));
    int renewals = 0;
    QObject::connect(view->document(), &QTextDocument::documentLayoutChanged,
                     [&renewals] { ++renewals; });
    std::vector<double> pressUs;
    double renewalUs = 0;
    for (auto _ : state) {
        pressUs.push_back(pressEnter(story));
        state.PauseTiming();
        renewalUs = std::max(renewalUs, pauseForTheNewLayout(*renewal));
        state.ResumeTiming();
    }
    if (story.state().moveCount != game::maxMoveCount) {
        state.SkipWithError("the presses did not reach the move counter's limit");
        return;
    }
    double atLimitUs = 0;
    for (int i = 0; i < 20; ++i)
        atLimitUs = std::max(atLimitUs, pressEnter(story));
    std::sort(pressUs.begin(), pressUs.end());
    state.counters["story_bytes"] = static_cast<double>(story.state().storyLog.size());
    state.counters["blocks"] = view->document()->blockCount();
    state.counters["median_us"] = pressUs[pressUs.size() / 2];
    state.counters["worst_us"] = std::max(pressUs.back(), atLimitUs);
    state.counters["at_limit_worst_us"] = atLimitUs;
    state.counters["renewals"] = renewals;
    state.counters["renewal_worst_us"] = renewalUs;
}
BENCHMARK(WorstPressAtTheLimit)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// A press at the move counter's limit with the game in play kept in a file, as
// the program keeps it, against the same press unkept: the press and its line
// synced to the disk, which must stay within a frame of 16 ms.
void KeptPressAtTheLimit(benchmark::State& state) {
    QTemporaryDir folder(QDir::currentPath() + "/window-bench-XXXXXX"); // the disk, not tmpfs
    if (!folder.isValid()) {
        state.SkipWithError("no folder for the kept game");
        return;
    }
    MainWindow kept(gameNearTheLimit(0));
    MainWindow unkept(gameNearTheLimit(0));
    kept.keepGameIn(std::make_unique<files::KeptGame>(
        folder.filePath(QStringLiteral("kept.txt")).toStdString()));
    kept.show();
    unkept.show();
    QApplication::processEvents();
    pressEnter(kept); // the first press writes the file whole
    std::vector<double> keptUs, unkeptUs;
    for (auto _ : state) {
        keptUs.push_back(pressEnter(kept));
        unkeptUs.push_back(pressEnter(unkept));
    }
    std::sort(keptUs.begin(), keptUs.end());
    std::sort(unkeptUs.begin(), unkeptUs.end());
    state.counters["kept_median_us"] = keptUs[keptUs.size() / 2];
    state.counters["kept_worst_us"] = keptUs.back();
    state.counters["unkept_median_us"] = unkeptUs[unkeptUs.size() / 2];
    state.counters["unkept_worst_us"] = unkeptUs.back();
}
BENCHMARK(KeptPressAtTheLimit)->Iterations(500)->Unit(benchmark::kMicrosecond);

double firstFrameMs(const char* kind) {
    char program[] = FIRST_FRAME_PROGRAM;
    char* argv[] = {program, const_cast<char*>(kind), nullptr};
    const auto start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program, nullptr, nullptr, argv, environ) != 0)
        return -1;
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The three windows are started in turn in every iteration, so that all see the
// same state of the machine: the game's against the one-button window ("ratio"), and
// against the same widgets made by plain Qt code ("ratio_to_plain").
void StartUpToFirstFrame(benchmark::State& state) {
    double bareMs = 0, plainMs = 0, gameMs = 0;
    for (auto _ : state) {
        const double bare = firstFrameMs("bare");
        const double plain = firstFrameMs("plain");
        const double game = firstFrameMs("game");
        if (bare < 0 || plain < 0 || game < 0) {
            state.SkipWithError("the first-frame program failed");
            return;
        }
        bareMs += bare;
        plainMs += plain;
        gameMs += game;
        state.SetIterationTime(game / 1000);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = bareMs / n;
    state.counters["plain_ms"] = plainMs / n;
    state.counters["game_ms"] = gameMs / n;
    state.counters["ratio"] = gameMs / bareMs;
    state.counters["ratio_to_plain"] = gameMs / plainMs;
}
BENCHMARK(StartUpToFirstFrame)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0); // also for the windows started as children
    QApplication app(argc, argv);
    look::applyTo(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
