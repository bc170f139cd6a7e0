// How the driver ends when its output or its input fails, and what it shows of
// a line that is not a button name: each run goes through /bin/sh, with real
// pipes, /dev/full, closed descriptors and file-size limits.

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct ShellRun {
    // The shell's standard error: the driver's messages, the shell's word on a
    // child a signal killed, and the "exit N" each command ends with.
    std::string errors;
    bool timedOut = false;
};

// Runs `command` with $REPLAY the driver and $DIR a scratch directory. SIGPIPE
// and SIGXFSZ start at their defaults whatever this process does with them.
// A driver that spins instead of stopping is killed after a while.
ShellRun runShell(const std::string& command, const fs::path& dir) {
    int errorPipe[2];
    if (pipe(errorPipe) != 0)
        return {"pipe: " + std::to_string(errno), false};
    pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        std::signal(SIGPIPE, SIG_DFL);
        std::signal(SIGXFSZ, SIG_DFL);
        dup2(errorPipe[1], STDERR_FILENO);
        close(errorPipe[0]);
        close(errorPipe[1]);
        setenv("REPLAY", REPLAY_PATH, 1);
        setenv("DIR", dir.c_str(), 1);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(errorPipe[1]);

    ShellRun run;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    char buffer[4096];
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd reading{errorPipe[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&reading, 1, static_cast<int>(left.count())) == 0) {
            run.timedOut = true;
            kill(-child, SIGKILL);
            break;
        }
        ssize_t got = read(errorPipe[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        run.errors.append(buffer, static_cast<std::size_t>(got));
    }
    close(errorPipe[0]);
    waitpid(child, nullptr, 0);
    return run;
}

class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "brindlecove-replay-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

struct Case {
    const char* name;
    std::string command;
    std::string errors;
};
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class ReplayEnds : public testing::TestWithParam<Case> {};

TEST_P(ReplayEnds, AsTold) {
    ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    ShellRun run = runShell(GetParam().command, dir.path());
    EXPECT_FALSE(run.timedOut) << "the driver kept running";
    EXPECT_EQ(run.errors, GetParam().errors);
}

std::string named(const Case& c) {
    return c.name;
}

// `yes` never stops, so a driver that does not stop at its first failed write
// runs into the time limit.
INSTANTIATE_TEST_SUITE_P(
    Output, ReplayEnds,
    testing::Values(
        Case{"fullDisk", R"(yes cmdN | "$REPLAY" > /dev/full; echo "exit $?" >&2)",
             "cannot write to standard output: No space left on device\nexit 1\n"},
        Case{"closedOutput", R"(yes cmdN | "$REPLAY" >&-; echo "exit $?" >&2)",
             "cannot write to standard output: Bad file descriptor\nexit 1\n"},
        Case{"brokenPipe",
             R"(yes cmdN 2>/dev/null | { "$REPLAY"; echo "exit $?" >&2; } | head -c 1 >/dev/null)",
             "exit 141\n"},
        Case{
            "brokenPipeWithSigpipeIgnored",
            R"(trap '' PIPE; yes cmdN 2>/dev/null | { "$REPLAY"; echo "exit $?" >&2; } | head -c 1 >/dev/null)",
            "cannot write to standard output: Broken pipe\nexit 1\n"},
        Case{"fileSizeLimit",
             R"(ulimit -f 1; yes cmdN | "$REPLAY" > "$DIR/out"; echo "exit $?" >&2)",
             "File size limit exceeded\nexit 153\n"},
        Case{"fileSizeLimitWithSigxfszIgnored",
             R"(ulimit -f 1; trap '' XFSZ; yes cmdN | "$REPLAY" > "$DIR/out"; echo "exit $?" >&2)",
             "cannot write to standard output: File too large\nexit 1\n"}),
    [](const auto& test) { return named(test.param); });

INSTANTIATE_TEST_SUITE_P(
    Input, ReplayEnds,
    testing::Values(
        Case{"directory", R"("$REPLAY" < / > /dev/null; echo "exit $?" >&2)",
             "cannot read standard input: Is a directory\nexit 1\n"},
        Case{"closed", R"("$REPLAY" <&- > /dev/null; echo "exit $?" >&2)",
             "cannot read standard input: Bad file descriptor\nexit 1\n"},
        Case{"endOfInput", R"("$REPLAY" < /dev/null > /dev/null; echo "exit $?" >&2)", "exit 0\n"},
        Case{"endAfterPresses",
             R"(printf 'cmdS\ncmdN' | "$REPLAY" > /dev/null; echo "exit $?" >&2)", "exit 0\n"}),
    [](const auto& test) { return named(test.param); });

// A long line shows its first and its last 40 bytes and its length; blanks
// inside it are shown as they are, whatever stands around them.
INSTANTIATE_TEST_SUITE_P(
    BadLine, ReplayEnds,
    testing::Values(
        Case{"nameBlanksThenJunk",
             R"(printf 'cmdS%4092sx\n' '' | "$REPLAY" > /dev/null; echo "exit $?" >&2)",
             "line 1: unknown button 'cmdS" + std::string(36, ' ') + "..." + std::string(39, ' ') +
                 "x' (4097 bytes)\nexit 2\n"},
        Case{"tabInside", R"(printf ' cmd\t S \n' | "$REPLAY" > /dev/null; echo "exit $?" >&2)",
             "line 1: unknown button 'cmd\\x09 S'\nexit 2\n"},
        Case{"eightyBytesShownWhole",
             R"(printf '%080d\n' 0 | "$REPLAY" > /dev/null; echo "exit $?" >&2)",
             "line 1: unknown button '" + std::string(80, '0') + "'\nexit 2\n"},
        Case{"eightyOneBytesCut",
             R"(printf '%080dx\n' 0 | "$REPLAY" > /dev/null; echo "exit $?" >&2)",
             "line 1: unknown button '" + std::string(40, '0') + "..." + std::string(39, '0') +
                 "x' (81 bytes)\nexit 2\n"},
        Case{
            "longLineWithBlanksAround",
            R"(printf '%300sa%0100dz%5000s\n' '' 0 '' | "$REPLAY" > /dev/null; echo "exit $?" >&2)",
            "line 1: unknown button 'a" + std::string(39, '0') + "..." + std::string(39, '0') +
                "z' (102 bytes)\nexit 2\n"}),
    [](const auto& test) { return named(test.param); });

// Cut off by the limit in the middle of a JSON line, the driver must not carry
// on as though the line had gone out whole.
TEST(ReplayFileSizeLimit, CutsTheLineAndStops) {
    ScratchDir dir;
    ASSERT_FALSE(dir.path().empty());
    ShellRun run = runShell(
        R"(ulimit -f 1; trap '' XFSZ; printf 'cmdS\n' | "$REPLAY" > "$DIR/out"; echo "exit $?" >&2)",
        dir.path());
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.errors, "cannot write to standard output: File too large\nexit 1\n");
    std::ifstream file(dir.path() / "out", std::ios::binary);
    std::string written{std::istreambuf_iterator<char>(file), {}};
    ASSERT_FALSE(written.empty());
    EXPECT_NE(written.back(), '\n');
}

} // namespace
