/*
 * Runs the program once on the given input and splits what it printed into lines.
 */
#include "tty_run.hpp"

#include "run_program.hpp"

#include <sstream>

std::vector<std::string> TtyRun::lines() const {
    std::vector<std::string> result;
    std::istringstream stream(out);
    // A closing line break adds no empty line, but blank lines inside stay: "a\n\nb\n" gives
    // three.
    for (std::string line; std::getline(stream, line);)
        result.push_back(line);
    return result;
}

TtyRun runTty(const std::string& input, const std::string& columns, const char* stdoutPath) {
    RunOptions options;
    options.environment = {{"COLUMNS", columns.empty() ? std::nullopt : std::optional(columns)}};
    options.stdoutPath = stdoutPath;
    const ProgramRun run = runProgram(TTY_PATH, input, options);
    return {run.exitCode, run.out, run.errors};
}
