// The game in a terminal: the story as wrapped prose and one line of what a
// line changed, read a line at a time. Plain lines only, so that a terminal
// screen reader reads each as it comes. On a terminal the line is edited and
// kept in a history by libedit; from a pipe it is read plainly and echoed.

#include "game/fill.hpp"
#include "game/saved_game.hpp"
#include "game/text.hpp"
#include "line_editor.hpp"
#include "session.hpp"
#include "wrap.hpp"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <optional>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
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

// The language codes as the options name them: "ru|en".
std::string languageCodes() {
    std::string codes;
    for (game::Language each : game::languages())
        codes.append(codes.empty() ? "" : "|").append(game::codeOf(each));
    return codes;
}

std::optional<int> refuse(std::string_view option) {
    std::string refusal =
        game::fill(game::text::ttyUnknownOption, {option, languageCodes()}) + "\n";
    ssize_t ignored = ::write(STDERR_FILENO, refusal.data(), refusal.size());
    (void)ignored; // the status says it too
    return 2;
}

// --language chooses the language; --help and --version answer and end; anything else is
// refused.
std::optional<int> answerOptions(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view option = argv[i];
        if (option == "--language") {
            const auto language = i + 1 < argc ? game::languageOfCode(argv[i + 1]) : std::nullopt;
            if (!language)
                return refuse(i + 1 < argc ? std::string(option) + " " + argv[i + 1]
                                           : std::string(option));
            game::chooseLanguage(*language);
            ++i;
        } else if (option == "--help" || option == "-h") {
            put(game::fill(game::text::ttyUsage, {"brindlecove-tty", languageCodes()}));
            flush();
            return 0;
        } else if (option == "--version" || option == "-v") {
            put(game::fill("brindlecove-tty {}\n", {game::gameVersion()}));
            flush();
            return 0;
        } else {
            return refuse(option);
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN); // a closed pipe is a write error like any other
    if (std::optional<int> status = answerOptions(argc, argv))
        return *status;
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
    tty::Session session;
    print(session.opening(), session);

    std::string line;
    bool finished = false;
    while (!finished && prompt(session.prompt(), line)) {
        session.note(std::string(session.prompt()) + tty::printable(line, maxLineKept) + "\n");
        tty::Reply reply = session.answer(line);
        print(reply.lines, session);
        finished = reply.finished;
    }
    if (!finished)
        print({"", std::string(game::text::ttyGoodbye)}, session);
    flush();
    return 0;
}
