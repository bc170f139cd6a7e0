#pragma once
// Runs one of the game's programs as its own process, through pipes only, the
// way a player's shell or script does, so that no run leaves a file behind.

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ProgramRun {
    int exitCode = -1; // 128 + the signal's number when a signal ended it
    std::string out;
    std::string errors;
};

struct RunOptions {
    // Set for the program (an empty optional takes the variable away).
    std::vector<std::pair<std::string, std::optional<std::string>>> environment = {};
    // Standard output goes to this file instead of a pipe (e.g. /dev/full).
    const char* stdoutPath = nullptr;
    // The program's command line after its name.
    std::vector<std::string> arguments = {};
};

// `input` goes to the program's standard input, which then closes.
ProgramRun runProgram(const char* path, const std::string& input, const RunOptions& options = {});
