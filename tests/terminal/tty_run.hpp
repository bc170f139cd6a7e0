#pragma once
// Runs brindlecove-tty as its own process, through pipes, as a player's shell would.

#include <string>
#include <vector>

struct TtyRun {
    int exitCode = -1;
    std::string out;
    std::string errors;
    std::vector<std::string> lines() const; // `out` split at '\n'
};

// `input` goes to its standard input, which then closes; COLUMNS is `columns`
// (none when empty). With `stdoutPath` its standard output is that file; `arguments` follow
// the program's name.
TtyRun runTty(const std::string& input, const std::string& columns = "80",
              const char* stdoutPath = nullptr, const std::vector<std::string>& arguments = {});
