#include "tty_run.hpp"

#include "run_program.hpp"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>

std::vector<std::string> TtyRun::lines() const {
    std::vector<std::string> result;
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);)
        result.push_back(line);
    return result;
}

namespace {

// A data folder of the run's own, so that a saved game, a transcript or the
// game kept in play never lands in the home of whoever runs the tests, and two
// runs never share one.
class DataHome {
  public:
    DataHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brindlecove-tty-XXXXXX");
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~DataHome() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    DataHome(const DataHome&) = delete;
    DataHome& operator=(const DataHome&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

} // namespace

TtyRun runTty(const std::string& input, const std::string& columns, const char* stdoutPath) {
    DataHome home;
    RunOptions options;
    options.environment = {{"COLUMNS", columns.empty() ? std::nullopt : std::optional(columns)},
                           {"XDG_DATA_HOME", home.path()},
                           {"XDG_STATE_HOME", home.path()}};
    options.stdoutPath = stdoutPath;
    const ProgramRun run = runProgram(TTY_PATH, input, options);
    return {run.exitCode, run.out, run.errors};
}
