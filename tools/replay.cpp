// Plays button presses read from standard input, one name a line, and prints
// the game's state after each as one JSON object a line.

#include "game/buttons.hpp"
#include "game/state.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t maxLineKept = 4096; // far longer than any button name

bool isBlank(int c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Reads one line with its surrounding blanks dropped, keeping at most
// maxLineKept bytes of it however long it is. False at the end of input.
bool readLine(std::FILE* in, std::string& line) {
    line.clear();
    bool any = false, overlong = false;
    for (int c; (c = std::getc(in)) != EOF;) {
        any = true;
        if (c == '\n')
            break;
        if (line.empty() && isBlank(c))
            continue;
        if (line.size() < maxLineKept)
            line.push_back(static_cast<char>(c));
        else if (!isBlank(c))
            overlong = true;
    }
    while (!line.empty() && isBlank(static_cast<unsigned char>(line.back())))
        line.pop_back();
    if (overlong)
        line.append("...");
    return any;
}

// The line as it may safely be echoed to a terminal: control and non-ASCII
// bytes are written as \xNN, and a long line is cut short.
std::string printable(const std::string& line) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < line.size() && i < 80; ++i) {
        auto c = static_cast<unsigned char>(line[i]);
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out.push_back(static_cast<char>(c));
        } else {
            out += "\\x";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    if (line.size() > 80)
        out += "...";
    return out;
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
    line["roomLabel"] = s.roomLabel;
    line["stateLabel"] = s.stateLabel;
    line["selectedAction"] = s.selectedAction;
    line["selectedObject"] = s.selectedObject;
    line["directionFlags"] = flags(s.directionFlags);
    line["objectFlags"] = flags(s.objectFlags);
    line["actionFlags"] = flags(s.actionFlags);
    return line;
}

void print(const Json& line) {
    std::cout << line.dump() << '\n' << std::flush;
}

const char* resultName(game::PressResult result) {
    switch (result) {
    case game::PressResult::Done:
        return "done";
    case game::PressResult::Ignored:
        return "ignored";
    case game::PressResult::Overflow:
        return "overflow";
    }
    return "done";
}

} // namespace

int main() {
    std::ios::sync_with_stdio(false);
    game::GameState state;
    game::startGame(state);

    Json first = stateLine(nullptr, "done", state);
    first["appended"] = Json::array();
    first["storyLog"] = state.storyLog;
    print(first);

    std::string line;
    for (long number = 1; readLine(stdin, line); ++number) {
        if (line.empty() || line.front() == '#')
            continue;
        auto button = game::buttonNamed(line);
        if (!button) {
            std::cerr << "line " << number << ": unknown button '" << printable(line) << "'\n";
            return 2;
        }
        std::size_t before = state.storyLog.size();
        game::PressResult result = game::press(state, *button);

        Json out =
            stateLine(std::string(game::buttonName(*button)).c_str(), resultName(result), state);
        bool restarted = *button == game::Button::CmdNew && result == game::PressResult::Done;
        out["appended"] = restarted ? Json::array() : Json(game::paragraphsSince(state.storyLog, before));
        if (restarted)
            out["storyLog"] = state.storyLog;
        print(out);
    }
    return 0;
}
