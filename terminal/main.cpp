// The game in a terminal: the story as wrapped prose and one line of what a
// line changed, read a line at a time. Plain lines only, so that a terminal
// screen reader reads each as it comes. On a terminal the line is edited and
// kept in a history by libedit; from a pipe it is read plainly and echoed.

#include "files.hpp"
#include "files/game_files.hpp"
#include "files/whole_file.hpp"
#include "game/fill.hpp"
#include "game/saved_game.hpp"
#include "game/texts.hpp"
#include "line_editor.hpp"
#include "session.hpp"
#include "wrap.hpp"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <langinfo.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr std::string_view programName = "brindlecove-tty";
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
    message.append(files::reasonFor(error)).push_back('\n');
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

// Each line wrapped to the terminal, and kept in the transcript as printed.
void print(const tty::Lines& lines, tty::Session& session) {
    std::size_t width = terminalWidth();
    for (const std::string& line : lines)
        for (const std::string& piece : tty::wrap(line, width)) {
            put(piece);
            put("\n");
            session.note(piece);
            session.note("\n");
        }
}

// Ctrl-C (or a polite kill) ends the game the way the end of input does, and
// the game in play, kept after every line, is there for --continue. The
// handler puts an empty input in standard input's place: whether the signal
// comes during a read, which starts again on it, or just before one, that read
// finds the end of input, on a pipe and in libedit alike. Nothing else is
// interrupted: a write or a sync goes on as if no signal had come.
volatile std::sig_atomic_t stopAsked = 0;
int terminalFd = -1;    // the terminal standard input was, kept to set it back
termios terminalMode{}; // as it was before libedit changed it

void askToStop(int) {
    stopAsked = 1;
    const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (nothing >= 0) {
        ::dup2(nothing, STDIN_FILENO);
        ::close(nothing);
    }
}

void stopOnInterrupt() {
    if (isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &terminalMode) == 0)
        terminalFd = ::dup(STDIN_FILENO);
    struct sigaction action {};
    action.sa_handler = askToStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// libedit sets the terminal back through standard input, which is no longer
// the terminal once the game was asked to stop.
void restoreTerminal() {
    if (stopAsked && terminalFd >= 0)
        tcsetattr(terminalFd, TCSADRAIN, &terminalMode);
}

// Reads one line, keeping at most maxLineKept bytes of it. False at the end of
// input or when asked to stop; a failed read ends the program, as it is no
// end of the game.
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
    if (stopAsked)
        return false;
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

bool readsUtf8() {
    std::string_view codeset = nl_langinfo(CODESET);
    return codeset == "UTF-8" || codeset == "utf8";
}

// libedit decodes what the terminal sends by the locale's character type. The
// game writes UTF-8 whatever the locale says, so the terminal it is read on is
// taken to be UTF-8 too: the player's own UTF-8 locale when there is one,
// else a UTF-8 one that needs no installing. A single-byte locale would have
// libedit cut a Cyrillic letter in half, or fail outright on the prompt.
bool takeUtf8Locale() {
    if (std::setlocale(LC_CTYPE, "") && readsUtf8())
        return true;
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
        if (std::setlocale(LC_CTYPE, name) && readsUtf8())
            return true;
    std::setlocale(LC_CTYPE, "C");
    return false;
}

// Without libedit the terminal edits the line itself; told that letters are
// UTF-8, its Backspace rubs out a whole Cyrillic letter rather than half.
void eraseWholeLetters() {
    termios settings{};
    if (tcgetattr(STDIN_FILENO, &settings) == 0 && !(settings.c_iflag & IUTF8)) {
        settings.c_iflag |= IUTF8;
        tcsetattr(STDIN_FILENO, TCSANOW, &settings);
    }
}

enum class Input { Pipe, Plain, Edited };

// A pipe gets its lines echoed; a terminal gets libedit when a UTF-8 locale
// can be had, else its own line editing, which echoes by itself.
Input inputKind() {
    if (!isatty(STDIN_FILENO))
        return Input::Pipe;
    if (takeUtf8Locale())
        return Input::Edited;
    eraseWholeLetters();
    return Input::Plain;
}

bool promptPlain(std::string_view prompt, std::string& line) {
    put(prompt);
    flush();
    return readLine(line);
}

struct Options {
    std::optional<int> status; // set when the program is to end at once
    bool resume = false;       // --continue
};

// --help and --version answer and end, --continue resumes the kept game;
// anything else is refused.
Options readOptions(int argc, char** argv) {
    if (argc < 2)
        return {};
    std::string_view option = argv[1];
    if (option == "--continue" && argc == 2)
        return {std::nullopt, true};
    if (option == "--help" || option == "-h") {
        put(game::fill(game::text::ttyUsage, {programName}));
        flush();
        return {0};
    }
    if (option == "--version" || option == "-v") {
        put(game::fill("{} {}\n", {programName, game::gameVersion()}));
        flush();
        return {0};
    }
    std::string refusal = game::fill(game::text::ttyUnknownOption, {option}) + "\n";
    ssize_t ignored = ::write(STDERR_FILENO, refusal.data(), refusal.size());
    (void)ignored; // the status says it too
    return {2};
}

// The session the program starts with, what to say before and after its
// opening, and what keeps it as it goes.
struct Beginning {
    std::unique_ptr<tty::Session> session;
    tty::Lines before, after;
    std::unique_ptr<tty::GameKeeper> keeper;
};

// --continue plays the kept game on; a plain start is a new game, and says so
// when a game kept before is there, which stays until this one's first press.
Beginning begin(bool resume, files::KeptGame kept) {
    Beginning beginning;
    if (resume) {
        files::OpenedGame opened = kept.resume();
        if (opened.refusal.empty() && !opened.loaded.presses.empty()) {
            beginning.session = std::make_unique<tty::Session>(std::move(opened.loaded.state),
                                                               opened.loaded.presses);
            beginning.before.push_back(std::string(game::text::ttyResumed));
            beginning.keeper = std::make_unique<tty::GameKeeper>(
                std::move(kept), std::move(opened.loaded.presses), true);
            return beginning;
        }
        if (!opened.refusal.empty())
            beginning.before.push_back(opened.refusal);
        beginning.before.push_back(std::string(game::text::ttyNothingToResume));
    } else if (kept.exists()) {
        beginning.after = {"", game::fill(game::text::ttyKeptGameThere, {programName})};
    }
    beginning.session = std::make_unique<tty::Session>();
    beginning.keeper = std::make_unique<tty::GameKeeper>(std::move(kept));
    return beginning;
}

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN); // a closed pipe is a write error like any other
    const Options options = readOptions(argc, argv);
    if (options.status)
        return *options.status;
    stopOnInterrupt();
    const Input input = inputKind();
    std::optional<tty::LineEditor> editor;
    if (input == Input::Edited)
        editor.emplace();
    // On a terminal the player edits the line and gets earlier lines back with the arrows.
    auto prompt = [&](std::string_view text, std::string& line) {
        if (editor) {
            flush();
            return editor->read(text, line, maxLineKept);
        }
        return input == Input::Plain ? promptPlain(text, line) : promptPipe(text, line);
    };
    Beginning beginning = begin(options.resume, files::KeptGame());
    tty::Session& session = *beginning.session;
    print(beginning.before, session);
    print(session.opening(), session);
    print(beginning.after, session);

    std::string line;
    bool finished = false;
    while (!finished && prompt(session.prompt(), line) && !stopAsked) {
        session.note(std::string(session.prompt()) + tty::printable(line, maxLineKept) + "\n");
        tty::Reply reply = session.answer(line);
        print(reply.lines, session);
        if (std::string stopped = session.takeScriptFailure(); !stopped.empty())
            print({stopped}, session);
        finished = reply.finished;
        if (std::string said = beginning.keeper->keep(session.presses()); !said.empty())
            print({said}, session);
    }
    tty::Lines ending;
    if (!finished)
        ending.emplace_back();
    if (beginning.keeper->holdsTheGame())
        ending.push_back(game::fill(game::text::ttyKeptForLater, {programName}));
    if (!finished)
        ending.push_back(std::string(game::text::ttyGoodbye));
    print(ending, session);
    print(session.finish(), session);
    flush();
    editor.reset();
    restoreTerminal();
    return stopAsked ? 128 + SIGINT : 0;
}
