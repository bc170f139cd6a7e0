/*
 * Reads transcripts into button names and plays such names straight on the game's own functions,
 * giving the paragraphs told or the states passed through. paragraphsTold and statesOf each start
 * a game of their own, so calls share no state. A transcript that cannot be opened or an unknown
 * button name throws, so that a test fails instead of comparing against a shortened game.
 */
#include "oracle.hpp"

#include "game/buttons.hpp"
#include "game/telling.hpp"
#include "transcripts.hpp"

#include <fstream>
#include <stdexcept>

namespace {

// Splits at each line break and keeps what follows the last one too, so a story with two breaks
// gives three paragraphs.
void addWholeStory(std::vector<std::string>& told, std::string_view story) {
    for (std::size_t end; (end = story.find(game::crlf)) != std::string_view::npos;) {
        told.emplace_back(story.substr(0, end));
        story.remove_prefix(end + game::crlf.size());
    }
    told.emplace_back(story);
}

game::Button buttonOf(const std::string& name) {
    auto button = game::buttonNamed(name);
    if (!button)
        throw std::runtime_error("no button " + name);
    return *button;
}

} // namespace

std::vector<std::string> pressesOf(const std::string& file, const std::string& stopAt) {
    std::ifstream in(transcriptPath(file));
    if (!in)
        throw std::runtime_error("no transcript " + file);
    std::vector<std::string> presses;
    for (std::string line; std::getline(in, line);) {
        if (!stopAt.empty() && line == stopAt)
            break;
        if (!line.empty() && line.front() != '#')
            presses.push_back(line);
    }
    return presses;
}

std::vector<std::string> paragraphsTold(const std::vector<std::string>& presses) {
    game::GameState state;
    game::startGame(state);
    std::vector<std::string> told;
    addWholeStory(told, state.storyLog.text());
    for (const std::string& name : presses) {
        const game::PressResult result = game::press(state, buttonOf(name));
        for (std::string_view paragraph : game::newParagraphs(state, result))
            told.emplace_back(paragraph);
    }
    return told;
}

std::vector<game::GameState> statesOf(const std::vector<std::string>& presses) {
    game::GameState state;
    game::startGame(state);
    // Holds the started state already, so three presses give four states.
    std::vector<game::GameState> states{state};
    for (const std::string& name : presses) {
        game::press(state, buttonOf(name));
        states.push_back(state);
    }
    return states;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out.append(line).push_back('\n');
    return out;
}
