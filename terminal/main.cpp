// The game in a terminal: the story as wrapped prose and one line of what a
// line changed, read a line at a time. Plain lines only, so that a terminal
// screen reader reads each as it comes. On a terminal the line is edited and
// kept in a history by libedit; from a pipe it is read plainly and echoed.

#include "files.hpp"
#include "files/game_files.hpp"
#include "files/whole_file.hpp"
#include "game/fill.hpp"
#include "game/saved_game.hpp"
#include "game/text.hpp"
#include "input.hpp"
#include "line_editor.hpp"
#include "session.hpp"
#include "wrap.hpp"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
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

// From a pipe the line is echoed after the prompt, so that what is printed
// reads as it would on a terminal.
tty::Read promptPipe(tty::Input& input, std::string_view prompt, std::string& line) {
    put(prompt);
    flush();
    const tty::Read got = tty::readLine(input, line, maxLineKept);
    if (got == tty::Read::Got) {
        put(tty::printable(line, maxLineKept));
        put("\n");
    }
    return got;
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

enum class InputKind { Pipe, Plain, Edited };

// A pipe gets its lines echoed; a terminal gets libedit when a UTF-8 locale
// can be had, else its own line editing, which echoes by itself.
InputKind inputKind() {
    if (!isatty(STDIN_FILENO))
        return InputKind::Pipe;
    if (takeUtf8Locale())
        return InputKind::Edited;
    eraseWholeLetters();
    return InputKind::Plain;
}

tty::Read promptPlain(tty::Input& input, std::string_view prompt, std::string& line) {
    put(prompt);
    flush();
    return tty::readLine(input, line, maxLineKept);
}

struct Options {
    std::optional<int> status; // set when the program is to end at once
    bool resume = false;       // --continue
};

// The language codes as the options name them: "ru|en".
std::string languageCodes() {
    std::string codes;
    for (game::Language each : game::languages())
        codes.append(codes.empty() ? "" : "|").append(game::codeOf(each));
    return codes;
}

Options refuse(std::string_view option) {
    std::string refusal =
        game::fill(game::text::ttyUnknownOption, {option, languageCodes()}) + "\n";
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

// --language chooses the language, --continue resumes the kept game; --help and --version
// answer and end; anything else is refused.
Options readOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view option = argv[i];
        if (option == "--language") {
            const auto language = i + 1 < argc ? game::languageOfCode(argv[i + 1]) : std::nullopt;
            if (!language)
                return refuse(i + 1 < argc ? std::string(option) + " " + argv[i + 1]
                                           : std::string(option));
            game::chooseLanguage(*language);
            ++i;
        } else if (option == "--continue") {
            options.resume = true;
        } else if (option == "--help" || option == "-h") {
            put(game::fill(game::text::ttyUsage, {programName, languageCodes()}));
            flush();
            return {0};
        } else if (option == "--version" || option == "-v") {
            put(game::fill("{} {}\n", {programName, game::gameVersion()}));
            flush();
            return {0};
        } else {
            return refuse(option);
        }
    }
    return options;
}

// How the game came to an end, which the exit status tells.
enum class Ending {
    Left,            // «выход» (or Ctrl-C) and «да»
    LeftOnInterrupt, // Ctrl-C at the question whether to leave
    EndOfInput,
    Interrupted, // Ctrl-C with nobody at a terminal to ask
    Stopped,     // a polite kill
};

bool saidGoodbye(Ending ending) {
    return ending == Ending::Left || ending == Ending::LeftOnInterrupt;
}

int statusOf(Ending ending) {
    switch (ending) {
    case Ending::Left:
    case Ending::EndOfInput:
        break;
    case Ending::LeftOnInterrupt:
    case Ending::Interrupted:
        return 128 + SIGINT;
    case Ending::Stopped:
        return 128 + SIGTERM;
    }
    return 0;
}

using Prompt = std::function<tty::Read(std::string_view, std::string&)>;

// Line after line until the player leaves, the input ends or a signal ends it.
// On a terminal Ctrl-C asks the question «выход» asks, the line typed so far
// dropped; from a pipe nobody can answer, so it ends the game at once.
Ending play(tty::Session& session, tty::GameKeeper& keeper, const Prompt& prompt, bool onTerminal) {
    for (std::string line;;) {
        const std::string asked(session.prompt());
        tty::Reply reply;
        bool interrupted = false;
        switch (prompt(asked, line)) {
        case tty::Read::Got:
            session.note(asked + tty::printable(line, maxLineKept) + "\n");
            reply = session.answer(line);
            break;
        case tty::Read::Interrupt:
            if (!onTerminal)
                return Ending::Interrupted;
            put("\n"); // past what was typed, which stays on the screen
            session.note(asked + "\n");
            reply = session.interrupted();
            interrupted = true;
            break;
        case tty::Read::End:
            return Ending::EndOfInput;
        case tty::Read::Stop:
            return Ending::Stopped;
        case tty::Read::Failed:
            failed(game::text::ttyReadFailed, errno);
        }
        print(reply.lines, session);
        if (std::string stopped = session.takeScriptFailure(); !stopped.empty())
            print({stopped}, session);
        if (std::string said = keeper.keep(session.presses()); !said.empty())
            print({said}, session);
        if (reply.finished)
            return interrupted ? Ending::LeftOnInterrupt : Ending::Left;
    }
}

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN); // a closed pipe is a write error like any other
    const Options options = readOptions(argc, argv);
    if (options.status)
        return *options.status;
    tty::Input input(STDIN_FILENO);
    const InputKind kind = inputKind();
    std::optional<tty::LineEditor> editor;
    if (kind == InputKind::Edited)
        editor.emplace(input);
    // On a terminal the player edits the line and gets earlier lines back with the arrows.
    const Prompt prompt = [&](std::string_view text, std::string& line) {
        if (editor) {
            flush();
            return editor->read(text, line, maxLineKept);
        }
        return kind == InputKind::Plain ? promptPlain(input, text, line)
                                        : promptPipe(input, text, line);
    };
    Beginning beginning = begin(options.resume, files::KeptGame());
    tty::Session& session = *beginning.session;
    print(beginning.before, session);
    print(session.opening(), session);
    print(beginning.after, session);

    const Ending ending = play(session, *beginning.keeper, prompt, kind != InputKind::Pipe);
    tty::Lines last;
    if (!saidGoodbye(ending))
        last.emplace_back();
    if (beginning.keeper->holdsTheGame())
        last.push_back(game::fill(game::text::ttyKeptForLater, {programName}));
    if (!saidGoodbye(ending))
        last.push_back(std::string(game::text::ttyGoodbye));
    print(last, session);
    print(session.finish(), session);
    flush();
    return statusOf(ending);
}
