// One press of Enter early in a game and late in a game of 32767 presses: the
// cost of a press must not grow with the story.

#include "game/buttons.hpp"
#include "game/text.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using namespace game;

// Plays `presses` rounds of examining the beer, which answers wherever the
// player stands, so every press adds a paragraph.
GameState gameAfter(int presses) {
    GameState state;
    startGame(state);
    press(state, Button::South);
    press(state, Button::West);
    press(state, Button::Open);
    press(state, Button::Fridge);
    press(state, Button::Enter); // the fridge opens, and the beer is on offer
    press(state, Button::Examine);
    while (state.moveCount < presses) {
        press(state, Button::Beer);
        press(state, Button::Enter);
    }
    return state;
}

void examineBeer(benchmark::State& bench, int presses) {
    GameState state = gameAfter(presses);
    const std::size_t storySize = state.storyLog.size();
    const std::int16_t moves = state.moveCount;
    for (auto _ : bench) {
        press(state, Button::Beer);
        press(state, Button::Enter);
        benchmark::DoNotOptimize(state.storyLog);
        // Cut the story back and keep its memory, so that every iteration
        // presses at the same length of story; the cut costs the same at any length.
        state.storyLog.cutBackTo(storySize);
        state.moveCount = moves;
    }
    bench.counters["storyBytes"] = static_cast<double>(storySize);
}

void EarlyPress(benchmark::State& bench) {
    examineBeer(bench, 10);
}
void LatePress(benchmark::State& bench) {
    examineBeer(bench, maxMoveCount - 1);
}

BENCHMARK(EarlyPress);
BENCHMARK(LatePress);

// The replay driver playing a whole game to the counter's limit, as a process
// of its own, output and all.
void ReplayWholeGame(benchmark::State& bench) {
    // A file of its own for this run, gone again at the end.
    std::string input =
        (std::filesystem::temp_directory_path() / "brindlecove-bench-XXXXXX").string();
    const int fd = mkstemp(input.data());
    if (fd < 0) {
        bench.SkipWithError("no temporary file for the presses");
        return;
    }
    close(fd);
    {
        std::ofstream presses(input);
        presses << "cmdS\ncmdW\ncmd5\ncmdA2\ncmdEnter\ncmd3\n";
        for (int i = 3; i <= maxMoveCount; ++i)
            presses << "cmdA3\ncmdEnter\n";
    }
    const std::string command = std::string("'") + REPLAY_PATH + "' < '" + input + "' > /dev/null";
    for (auto _ : bench)
        if (std::system(command.c_str()) != 0)
            bench.SkipWithError("the driver failed");
    std::filesystem::remove(input);
}
BENCHMARK(ReplayWholeGame)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
