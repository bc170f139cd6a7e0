// The files the window and the terminal write as a game goes: a press kept at
// the move limit must fit in a frame (16 ms) with its sync, costing no more
// than the first press; a 60 MB saved game must open in little memory.

#include "files/game_files.hpp"
#include "game/saved_game.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A folder of the benchmark's own, beside the build (not /tmp, which may be
// memory and never sync), gone at its end.
class Folder {
  public:
    Folder() {
        std::string pattern = fs::current_path() / "files-bench-XXXXXX";
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~Folder() { fs::remove_all(path_); }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// South and north to the move limit.
std::vector<game::Button> toTheMoveLimit() {
    std::vector<game::Button> presses;
    for (int i = 0; i < game::maxMoveCount / 2; ++i)
        presses.insert(presses.end(), {game::Button::South, game::Button::North});
    return presses;
}

void keptPress(benchmark::State& bench, const std::vector<game::Button>& before) {
    Folder folder;
    files::KeptGame kept(folder / "game-in-play.txt");
    if (!kept.startOver(before).empty())
        bench.SkipWithError("cannot keep a game here");
    for (auto _ : bench)
        if (!kept.add(game::Button::Examine).empty())
            bench.SkipWithError("a press not kept");
}

void KeptFirstPress(benchmark::State& bench) {
    keptPress(bench, {});
}
void KeptPressAtTheMoveLimit(benchmark::State& bench) {
    keptPress(bench, toTheMoveLimit());
}

// The saved game at the move limit, with 60 MB of comments before it.
void OpenSixtyMegabytes(benchmark::State& bench) {
    Folder folder;
    const std::string path = folder / "big.txt";
    {
        std::ofstream out(path, std::ios::binary);
        out << game::savedGameHeader() << "\n";
        const std::string comment = "# " + std::string(77, 'x') + "\n";
        for (std::size_t written = 0; written < 60'000'000; written += comment.size())
            out << comment;
        out << game::savedGameText(toTheMoveLimit()).substr(game::savedGameHeader().size() + 1);
    }
    for (auto _ : bench) {
        files::OpenedGame opened = files::openSavedGame(path);
        if (!opened.refusal.empty())
            bench.SkipWithError(opened.refusal.c_str());
        benchmark::DoNotOptimize(opened);
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    bench.counters["peakMemoryMB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

BENCHMARK(KeptFirstPress)->Unit(benchmark::kMillisecond);
BENCHMARK(KeptPressAtTheMoveLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenSixtyMegabytes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
