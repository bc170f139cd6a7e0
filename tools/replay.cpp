// Plays button presses read from standard input, one name a line, and prints
// the game's state after each as one JSON object a line.
//
// Every write and every read is checked: a script that pipes presses in must
// never take a lost line or an unread input for a finished game.

#include "game/buttons.hpp"
#include "game/saved_game.hpp"
#include "game/state.hpp"
#include "game/telling.hpp"
#include "game/text.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t shownBytes = 80; // of a bad line, as its start and its end

bool isBlank(int c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

[[noreturn]] void fail(const char* what, int error) {
    std::fprintf(stderr, "%s: %s\n", what, std::strerror(error));
    std::exit(1);
}

// One line with its surrounding blanks dropped. Only its start and its end are
// kept, however long it is: enough to match a button name and to show a bad
// line in a message, in little memory.
class Line {
  public:
    void clear() {
        start_.clear();
        end_.clear();
        endBeforeBlanks_.clear();
        length_ = contentLength_ = 0;
    }

    void add(char c) {
        bool blank = isBlank(static_cast<unsigned char>(c));
        if (blank && length_ == 0)
            return;
        if (blank && length_ == contentLength_ && !whole())
            endBeforeBlanks_ = end(); // in case the blanks run to the end of the line
        keep(c);
        if (!blank)
            contentLength_ = length_;
    }

    // Drops the blanks at the end of the line.
    void finish() {
        if (length_ == contentLength_)
            return;
        length_ = contentLength_;
        if (start_.size() > length_)
            start_.resize(length_);
        end_ = endBeforeBlanks_;
    }

    bool empty() const { return length_ == 0; }
    std::size_t length() const { return length_; }
    bool whole() const { return length_ <= shownBytes; }
    // The whole line while it is short enough to be kept whole.
    const std::string& start() const { return start_; }
    std::string end() const {
        return end_.substr(end_.size() - std::min(end_.size(), shownBytes / 2));
    }

  private:
    void keep(char c) {
        ++length_;
        if (start_.size() < shownBytes)
            start_.push_back(c);
        end_.push_back(c);
        if (end_.size() >= 2 * shownBytes) // drops the front in large steps
            end_.erase(0, shownBytes);
    }

    std::string start_, end_, endBeforeBlanks_;
    std::size_t length_ = 0, contentLength_ = 0; // the line's, and up to its last non-blank
};

enum class Read { Line, End };

// Reads the next line; the end of input is told apart from a failed read,
// which stops the driver.
Read readLine(std::FILE* in, Line& line) {
    line.clear();
    bool any = false;
    for (int c; (c = std::getc(in)) != EOF;) {
        any = true;
        if (c == '\n')
            break;
        line.add(static_cast<char>(c));
    }
    if (std::ferror(in))
        fail("cannot read standard input", errno);
    line.finish();
    return any ? Read::Line : Read::End;
}

// Bytes as they may safely be echoed to a terminal: control and non-ASCII
// bytes, and the backslash, are written as \xNN; blanks stay as they are.
std::string escaped(const std::string& bytes) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (char byte : bytes) {
        auto c = static_cast<unsigned char>(byte);
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out.push_back(static_cast<char>(c));
        } else {
            out += "\\x";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

// A short line whole; a long one as its start and its end, with its length,
// since what is wrong may stand at either end.
std::string shown(const Line& line) {
    if (line.whole())
        return "'" + escaped(line.start()) + "'";
    return "'" + escaped(line.start().substr(0, shownBytes / 2)) + "..." + escaped(line.end()) +
           "' (" + std::to_string(line.length()) + " bytes)";
}

Json flags(const auto& values) {
    Json array = Json::array();
    for (bool value : values)
        array.push_back(value);
    return array;
}

Json stateLine(const char* press, const char* result, const game::GameState& s) {
    Json line;
    line["press"] = press ? Json(press) : Json(nullptr);
    line["result"] = result;
    line["moveCount"] = s.moveCount;
    line["recorderOnBalcony"] = s.recorderOnBalcony;
    line["roomLabel"] = game::wordOf(s.roomLabel);
    line["stateLabel"] = game::wordOf(s.stateLabel);
    line["selectedAction"] = game::wordOf(s.selectedAction);
    line["selectedObject"] = game::wordOf(s.selectedObject);
    line["directionFlags"] = flags(s.directionFlags);
    line["objectFlags"] = flags(s.objectFlags);
    line["actionFlags"] = flags(s.actionFlags);
    return line;
}

// Writes the line at once and whole, or stops the driver: a full disk, a closed
// or broken pipe and a file-size limit all end here. (With SIGPIPE or SIGXFSZ
// not ignored, the signal ends the driver first, as it does any program.)
void print(const Json& line) {
    std::string bytes = line.dump();
    bytes.push_back('\n');
    for (std::size_t done = 0; done < bytes.size();) {
        ssize_t written = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            fail("cannot write to standard output", written < 0 ? errno : EIO);
        done += static_cast<std::size_t>(written);
    }
}

// The protocol's three words: a press the window would not deliver, one the
// counter's limit stopped, and every other.
const char* resultName(game::Outcome outcome) {
    switch (outcome) {
    case game::Outcome::Ignored:
        return "ignored";
    case game::Outcome::OutOfMoves:
        return "overflow";
    case game::Outcome::ChoseAction:
    case game::Outcome::ChoseObject:
    case game::Outcome::Cleared:
    case game::Outcome::Moved:
    case game::Outcome::ActionApplied:
    case game::Outcome::Restarted:
        break;
    }
    return "done";
}

std::optional<game::Button> buttonOn(const Line& line) {
    return line.whole() ? game::buttonNamed(line.start()) : std::nullopt;
}

// A saved game plays as it stands: its header, on the first line, is skipped,
// and so is the end line of the format that has one, once it counts the
// presses played. The presses alone give what the file gives.
class SavedGameFrame {
  public:
    // Whether the line is the file's frame rather than a press; a frame that
    // does not hold (a miscounted end line, a press after it) ends the run.
    bool isFrame(long number, const Line& line) {
        if (!line.whole())
            return false;
        if (number == 1) {
            endLineDue_ = line.start() == game::savedGameHeader();
            return endLineDue_ || line.start() == game::formerSavedGameHeader();
        }
        if (ended_)
            refuse(number, "a press after the end line");
        const std::optional<std::size_t> count =
            endLineDue_ ? game::pressesInEndLine(line.start()) : std::nullopt;
        if (!count)
            return false;
        if (*count != presses_)
            refuse(number, ("the end line counts " + std::to_string(*count) + " presses, " +
                            std::to_string(presses_) + " came before it")
                               .c_str());
        ended_ = true;
        return true;
    }
    void pressed() { ++presses_; }

    // A file of the format with an end line that stops without one was cut short.
    void finish() const {
        if (endLineDue_ && !ended_) {
            std::fprintf(stderr, "saved game cut short: no end line after %zu presses\n", presses_);
            std::exit(2);
        }
    }

  private:
    [[noreturn]] static void refuse(long number, const char* what) {
        std::fprintf(stderr, "line %ld: %s\n", number, what);
        std::exit(2);
    }

    bool endLineDue_ = false;
    bool ended_ = false;
    std::size_t presses_ = 0;
};

// The whole run; a failure to read or write ends it in fail().
int replay() {
    game::GameState state;
    game::startGame(state);

    Json first = stateLine(nullptr, "done", state);
    first["appended"] = Json::array();
    first["storyLog"] = state.storyLog.text();
    first["announcement"] = "";
    print(first);

    Line line;
    SavedGameFrame frame;
    for (long number = 1; readLine(stdin, line) == Read::Line; ++number) {
        if (line.empty() || line.start().front() == '#' || frame.isFrame(number, line))
            continue;
        auto button = buttonOn(line);
        if (!button) {
            std::fprintf(stderr, "line %ld: unknown button %s\n", number, shown(line).c_str());
            return 2;
        }
        frame.pressed();
        const game::PressResult result = game::press(state, *button);

        Json out = stateLine(std::string(game::buttonName(*button)).c_str(),
                             resultName(result.outcome), state);
        // A restart's story is given whole; every other press lists what it added.
        const bool restarted = result.outcome == game::Outcome::Restarted;
        out["appended"] = restarted ? Json::array() : Json(game::newParagraphs(state, result));
        if (restarted)
            out["storyLog"] = state.storyLog.text();
        out["announcement"] = game::announcement(state, result);
        print(out);
    }
    frame.finish();
    return 0;
}

} // namespace

// What the JSON writer or the memory may throw ends the run like a failed
// write: one line on standard error and status 1, never an abort.
int main(int argc, char** argv) {
    // --language en|ru: the texts' language; the presses and the fields stay the same.
    const std::vector<std::string_view> options(argv + 1, argv + argc);
    if (!options.empty()) {
        const auto language = options.size() == 2 && options[0] == "--language"
                                  ? game::languageOfCode(options[1])
                                  : std::nullopt;
        if (!language) {
            std::string codes;
            for (game::Language each : game::languages())
                codes.append(codes.empty() ? "" : "|").append(game::codeOf(each));
            std::fprintf(stderr, "usage: brindlecove-replay [--language %s]\n", codes.c_str());
            return 2;
        }
        game::chooseLanguage(*language);
    }
    try {
        return replay();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brindlecove-replay: %s\n", error.what());
        return 1;
    }
}
