#include "replay_runner.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

namespace {

fs::path scratchDir() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("brindlecove-test-" + std::to_string(getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

} // namespace

ReplayRun runReplayFile(const std::string& path) {
    fs::path out = scratchDir() / "out.jsonl";
    fs::path err = scratchDir() / "err.txt";
    std::string command = std::string("'") + REPLAY_PATH + "' < '" + path + "' > '" + out.string() +
                          "' 2> '" + err.string() + "'";
    int status = std::system(command.c_str());

    ReplayRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::istringstream lines(readFile(out.string()));
    for (std::string line; std::getline(lines, line);)
        run.lines.push_back(nlohmann::json::parse(line));
    run.errors = readFile(err.string());
    return run;
}

ReplayRun runReplay(const std::string& input) {
    fs::path in = scratchDir() / "in.txt";
    std::ofstream(in, std::ios::binary) << input;
    return runReplayFile(in.string());
}
