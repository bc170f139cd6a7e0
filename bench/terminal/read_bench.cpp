// Reading a typed line: every phrasing of the terminal's table, and a typed
// game answered line by line. The word tables are folded and stemmed once,
// so a line costs the same whether it is the first or the thousandth; the
// typed game's 30,000 lines through a pipe are timed against main's build
// with hyperfine (docs/terminal.md).

#include "terminal/choices.hpp"
#include "terminal/session.hpp"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> column(const char* file, std::size_t part) {
    std::ifstream in(file);
    std::vector<std::string> result;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        std::size_t start = 0;
        for (std::size_t i = 0; i < part; ++i)
            start = line.find('|', start) + 1;
        result.push_back(line.substr(start, line.find('|', start) - start));
    }
    return result;
}

void readPhrasings(benchmark::State& bench) {
    const std::vector<std::string> lines = column(PHRASINGS, 1);
    for (auto _ : bench)
        for (const std::string& line : lines)
            benchmark::DoNotOptimize(tty::readLine(line));
    bench.SetItemsProcessed(bench.iterations() * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(readPhrasings);

void answerTypedGame(benchmark::State& bench) {
    const std::vector<std::string> lines = column(TYPED_WIN, 0);
    for (auto _ : bench) {
        tty::Session session;
        for (const std::string& line : lines)
            benchmark::DoNotOptimize(session.answer(line));
    }
    bench.SetItemsProcessed(bench.iterations() * static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(answerTypedGame);

} // namespace

BENCHMARK_MAIN();
