#include "saved_game.hpp"

#include "fill.hpp"
#include "text.hpp"

#include <string>

namespace game {
namespace {

// The part of the header that says the file is a saved game of this game at
// all, whatever its format number or version.
constexpr std::string_view headerStart = "brindlecove saved game ";
constexpr std::string_view formatNumber = "1";

constexpr std::string_view blanks = " \t\r\v\f";

std::string_view trimmed(std::string_view line) {
    std::size_t start = line.find_first_not_of(blanks);
    if (start == std::string_view::npos)
        return {};
    return line.substr(start, line.find_last_not_of(blanks) - start + 1);
}

// The lines of a text, without their "\n".
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

const std::string& header() {
    static const std::string line =
        std::string(headerStart) + std::string(formatNumber) + ", version " + BRINDLECOVE_VERSION;
    return line;
}

constexpr std::size_t headerShown = 60; // bytes of a foreign header said back

// A foreign header short enough to be said in one line, never cut inside a letter.
std::string shortened(std::string_view line) {
    if (line.size() <= headerShown)
        return std::string(line);
    std::size_t end = headerShown;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
        --end;
    return std::string(line.substr(0, end)) + "...";
}

LoadedGame failed(LoadOutcome outcome, std::size_t lineNumber, std::string_view firstLine) {
    return {outcome, GameState{}, {}, lineNumber, shortened(firstLine)};
}

} // namespace

std::string_view savedGameHeader() {
    return header();
}

std::string_view gameVersion() {
    return BRINDLECOVE_VERSION;
}

std::string savedGameText(std::span<const Button> presses) {
    std::string text = header() + "\n";
    for (Button button : presses)
        text.append(buttonName(button)).push_back('\n');
    return text;
}

LoadedGame loadSavedGame(std::string_view text) {
    std::vector<std::string_view> lines = linesOf(text);
    std::string_view first = lines.empty() ? std::string_view{} : trimmed(lines.front());
    if (!first.starts_with(headerStart))
        return failed(LoadOutcome::NotASavedGame, 1, first);
    if (first != header())
        return failed(LoadOutcome::OtherVersion, 1, first);

    LoadedGame loaded{LoadOutcome::Loaded, GameState{}, {}, 0, std::string(first)};
    startGame(loaded.state);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = trimmed(lines[i]);
        if (line.empty() || line.front() == '#')
            continue;
        std::optional<Button> button = buttonNamed(line);
        if (!button)
            return failed(LoadOutcome::UnknownLine, i + 1, first);
        if (press(loaded.state, *button).outcome == Outcome::Ignored)
            return failed(LoadOutcome::DoesNotPlayBack, i + 1, first);
        loaded.presses.push_back(*button);
    }
    return loaded;
}

std::string loadFailureText(const LoadedGame& loaded) {
    const std::string line = std::to_string(loaded.lineNumber);
    switch (loaded.outcome) {
    case LoadOutcome::Loaded:
        return {};
    case LoadOutcome::NotASavedGame:
        return std::string(text::savedNotAGame);
    case LoadOutcome::OtherVersion:
        return fill(text::savedOtherVersion, {loaded.header, header()});
    case LoadOutcome::UnknownLine:
        return fill(text::savedUnknownLine, {line});
    case LoadOutcome::DoesNotPlayBack:
        return fill(text::savedDoesNotPlayBack, {line});
    }
    return {};
}

} // namespace game
