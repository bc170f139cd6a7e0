#pragma once
// What the player types, read a buffer at a time, where Ctrl-C (SIGINT) and a
// polite kill (SIGTERM) wake a read that waits for it. A signal is counted
// when it comes and answered by the next read, so one that comes between two
// reads is never lost, and none cuts a write or a sync short.

#include <array>
#include <csignal>
#include <cstddef>
#include <string>

namespace tty {

// What a read came back with.
enum class Read {
    Got,       // the next byte, or the next line
    End,       // the end of input
    Interrupt, // Ctrl-C
    Stop,      // a polite kill: end at once
    Failed,    // the read failed; errno says why
};

class Input {
  public:
    explicit Input(int fd); // and takes SIGINT and SIGTERM until it is gone
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The next byte; on Ctrl-C what was read but not yet taken is dropped, as a
    // terminal drops what was typed ahead.
    Read next(char& byte);

  private:
    Read signalled();
    Read wait();
    Read refill();

    int reopened_; // the terminal's own opening, if one was made
    int fd_;       // what is read
    std::array<char, 65536> buffer_{};
    std::size_t begin_ = 0, end_ = 0;
    std::sig_atomic_t interruptsSeen_ = 0;
    struct sigaction oldInterrupt_ {};
    struct sigaction oldStop_ {};
};

// The next line without its newline, at most `limit` bytes of it kept; the
// last line counts without a newline too.
Read readLine(Input& input, std::string& line, std::size_t limit);

} // namespace tty
