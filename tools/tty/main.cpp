// The game in a terminal: the story as wrapped prose and one line of what a
// line changed, read a line at a time. Plain lines only, so that a terminal
// screen reader reads each as it comes.

#include "game/texts.hpp"
#include "session.hpp"
#include "wrap.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr std::size_t defaultWidth = 80;
constexpr std::size_t maxWidth = 10000;
constexpr std::size_t maxLineKept = 4096; // far longer than any choice

// COLUMNS when it holds a width, else the terminal's own, else 80. Asked again
// before each reply, so a resized terminal gets lines of its new width.
std::size_t terminalWidth() {
    if (const char* columns = std::getenv("COLUMNS")) {
        char* end = nullptr;
        unsigned long value = std::strtoul(columns, &end, 10);
        if (end != columns && *end == '\0' && value > 0 && value <= maxWidth)
            return value;
    }
    winsize size{};
    if (isatty(STDOUT_FILENO) && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return defaultWidth;
}

[[noreturn]] void failed(std::string_view what, int error) {
    std::string message(what);
    message.append(std::strerror(error)).push_back('\n');
    ssize_t ignored = ::write(STDERR_FILENO, message.data(), message.size());
    (void)ignored; // nowhere left to report to
    std::_Exit(1);
}

[[noreturn]] void writeFailed() {
    failed(game::text::ttyWriteFailed, errno);
}

void put(std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
        writeFailed();
}

void flush() {
    if (std::fflush(stdout) != 0)
        writeFailed();
}

void print(const tty::Lines& lines) {
    std::size_t width = terminalWidth();
    for (const std::string& line : lines)
        for (const std::string& piece : tty::wrap(line, width)) {
            put(piece);
            put("\n");
        }
}

// Reads one line, keeping at most maxLineKept bytes of it. False at the end of
// input; a failed read ends the program, as it is no end of the game.
bool readLine(std::string& line) {
    line.clear();
    bool any = false;
    for (int c; (c = std::getc(stdin)) != EOF;) {
        any = true;
        if (c == '\n')
            return true;
        if (line.size() < maxLineKept)
            line.push_back(static_cast<char>(c));
    }
    if (std::ferror(stdin))
        failed(game::text::ttyReadFailed, errno);
    return any;
}

// On a terminal the player's typing stands after the prompt; from a pipe the
// line is echoed there, so what is printed reads the same.
bool prompt(std::string_view text, std::string& line, bool echo) {
    put(text);
    flush();
    if (!readLine(line))
        return false;
    if (echo) {
        put(tty::printable(line, maxLineKept));
        put("\n");
    }
    return true;
}

} // namespace

int main() {
    std::signal(SIGPIPE, SIG_IGN); // a closed pipe is a write error like any other
    bool echo = !isatty(STDIN_FILENO);
    tty::Session session;
    print(session.opening());

    std::string line;
    bool finished = false;
    while (!finished && prompt(session.prompt(), line, echo)) {
        tty::Reply reply = session.answer(line);
        print(reply.lines);
        finished = reply.finished;
    }
    if (!finished)
        print({"", std::string(game::text::ttyGoodbye)});
    flush();
    return 0;
}
