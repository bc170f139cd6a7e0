// The terminal's input: Ctrl-C and a polite kill answered by the next read,
// whether they came before it or while it waited, each Ctrl-C on its own; and
// lines read a buffer at a time.

#include "folder.hpp"
#include "terminal/input.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using tty::Read;

// A pipe of the test's own; its write end stays open until closed, so that a
// read finds nothing and waits.
struct Pipe {
    Pipe() { EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0); }
    ~Pipe() {
        ::close(ends[0]);
        closeWriting();
    }
    void write(std::string_view bytes) {
        EXPECT_EQ(::write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    void closeWriting() {
        if (ends[1] >= 0)
            ::close(std::exchange(ends[1], -1));
    }
    int reading() const { return ends[0]; }
    int ends[2]{-1, -1};
};

TEST(Input, SignalsThatCameBeforeAReadAreAnsweredFirstEachCtrlCOnItsOwn) {
    Pipe pipe;
    pipe.write("ab");
    pipe.closeWriting();
    tty::Input input(pipe.reading());
    std::raise(SIGINT);
    std::raise(SIGINT);
    char byte = 0;
    EXPECT_EQ(input.next(byte), Read::Interrupt);
    EXPECT_EQ(input.next(byte), Read::Interrupt);
    ASSERT_EQ(input.next(byte), Read::Got);
    EXPECT_EQ(byte, 'a');
    ASSERT_EQ(input.next(byte), Read::Got);
    EXPECT_EQ(byte, 'b');
    EXPECT_EQ(input.next(byte), Read::End);
}

TEST(Input, CtrlCDropsWhatWasTypedAheadAndNotYetTaken) {
    Pipe pipe;
    pipe.write("ab");
    tty::Input input(pipe.reading());
    char byte = 0;
    ASSERT_EQ(input.next(byte), Read::Got); // both bytes read, one taken
    EXPECT_EQ(byte, 'a');
    std::raise(SIGINT);
    EXPECT_EQ(input.next(byte), Read::Interrupt);
    pipe.write("c");
    ASSERT_EQ(input.next(byte), Read::Got);
    EXPECT_EQ(byte, 'c');
}

TEST(Input, ASignalWakesAReadThatWaitsAndAStopStays) {
    for (const auto& [signal, woken] :
         {std::pair{SIGINT, Read::Interrupt}, {SIGTERM, Read::Stop}}) {
        SCOPED_TRACE(signal);
        Pipe pipe; // nothing to read, ever: only the signal ends the wait
        tty::Input input(pipe.reading());
        // Sent by a thread that holds it, so that it goes to the thread reading,
        // before its read or during it: either way the read must end.
        std::thread sender([signal] {
            sigset_t held;
            sigemptyset(&held);
            sigaddset(&held, signal);
            pthread_sigmask(SIG_BLOCK, &held, nullptr);
            ::kill(::getpid(), signal);
        });
        char byte = 0;
        EXPECT_EQ(input.next(byte), woken);
        sender.join();
        pipe.write("x");
        EXPECT_EQ(input.next(byte), woken == Read::Stop ? Read::Stop : Read::Got);
    }
}

TEST(Input, LinesAreReadWholeAcrossBuffersAndCutAtTheLimit) {
    const std::string longLine(70000, 'x'); // longer than one buffer
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"lines", "на юг\nстатус\n", {"на юг", "статус"}},
        {"a last line with no newline", "на юг\nстатус", {"на юг", "статус"}},
        {"an empty line", "\n", {""}},
        {"no input", "", {}},
        {"a NUL kept for the reader", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
        {"a long line cut", longLine + "\nконец\n", {std::string(4096, 'x'), "конец"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder;
        const std::string path = folder / "typed.txt";
        std::ofstream(path, std::ios::binary) << c.bytes;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        tty::Input input(fd);
        std::vector<std::string> lines;
        std::string line;
        while (tty::readLine(input, line, 4096) == Read::Got)
            lines.push_back(line);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(tty::readLine(input, line, 4096), Read::End);
        ::close(fd);
    }
}

} // namespace
