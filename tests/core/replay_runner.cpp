/*
 * Feeds text to the driver as a child process and turns its standard output into one JSON value
 * per line, keeping exit code and error text unchanged.
 */
#include "replay_runner.hpp"

#include "run_program.hpp"

#include <fstream>
#include <sstream>

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

ReplayRun runReplay(const std::string& input, const std::vector<std::string>& arguments) {
    const ProgramRun run = runProgram(REPLAY_PATH, input, {.arguments = arguments});
    ReplayRun result;
    result.exitCode = run.exitCode;
    std::istringstream lines(run.out);
    // Output that is not valid JSON makes parse throw, which fails the calling test.
    for (std::string line; std::getline(lines, line);)
        result.lines.push_back(nlohmann::json::parse(line));
    result.errors = run.errors;
    return result;
}

ReplayRun runReplayFile(const std::string& path, const std::vector<std::string>& arguments) {
    return runReplay(readFile(path), arguments);
}
