// The game in a terminal: the story as wrapped prose and one line of what a
// line changed, read a line at a time. Plain lines only, so that a terminal
// screen reader reads each as it comes. On a terminal the line is edited and
// kept in a history by libedit; from a pipe it is read plainly and echoed.

#include "game/texts.hpp"
#include "session.hpp"
#include "wrap.hpp"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <editline/readline.h>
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

// From a pipe the line is echoed after the prompt, so that what is printed
// reads as it would on a terminal.
bool promptPipe(std::string_view prompt, std::string& line) {
    put(prompt);
    flush();
    if (!readLine(line))
        return false;
    put(tty::printable(line, maxLineKept));
    put("\n");
    return true;
}

// On a terminal the player edits the line and gets earlier lines back with
// the arrows.
bool promptTerminal(std::string_view prompt, std::string& line) {
    flush();
    char* typed = ::readline(std::string(prompt).c_str());
    if (typed == nullptr)
        return false;
    line.assign(typed, std::min(std::strlen(typed), maxLineKept));
    std::free(typed);
    if (line.find_first_not_of(' ') != std::string::npos)
        ::add_history(line.c_str());
    return true;
}

} // namespace

int main() {
    std::signal(SIGPIPE, SIG_IGN); // a closed pipe is a write error like any other
    const bool terminal = isatty(STDIN_FILENO);
    if (terminal) {
        std::setlocale(LC_CTYPE, ""); // libedit reads Cyrillic as the terminal sends it
        ::using_history();
    }
    auto prompt = terminal ? promptTerminal : promptPipe;
    tty::Session session;
    print(session.opening());

    std::string line;
    bool finished = false;
    while (!finished && prompt(session.prompt(), line)) {
        tty::Reply reply = session.answer(line);
        print(reply.lines);
        finished = reply.finished;
    }
    if (!finished)
        print({"", std::string(game::text::ttyGoodbye)});
    flush();
    return 0;
}
