#include "state.hpp"

#include "movement.hpp"
#include "texts.hpp"

#include <algorithm>
#include <span>

namespace game {

GameState::GameState() : roomLabel(text::machineRoom), stateLabel(text::sober) {}

void appendParagraph(GameState& state, std::string_view text) {
    state.storyLog.append(text);
}

std::vector<std::string_view> paragraphsSince(std::string_view story, std::size_t before) {
    std::vector<std::string_view> paragraphs;
    std::string_view tail = story.substr(before);
    while (tail.starts_with(crlf)) {
        tail.remove_prefix(crlf.size());
        const std::size_t end = tail.find(crlf);
        paragraphs.push_back(tail.substr(0, end));
        tail.remove_prefix(end == std::string_view::npos ? tail.size() : end);
    }
    return paragraphs;
}

std::vector<std::string_view> paragraphsOf(std::string_view story) {
    const std::size_t firstEnd = std::min(story.find(crlf), story.size());
    std::vector<std::string_view> paragraphs{story.substr(0, firstEnd)};
    const std::vector<std::string_view> rest = paragraphsSince(story, firstEnd);
    paragraphs.insert(paragraphs.end(), rest.begin(), rest.end());
    return paragraphs;
}

const std::string& openingText() {
    static const std::string opening = openingStory().text();
    return opening;
}

Story openingStory() {
    Story story(text::opening.front());
    for (std::string_view paragraph : std::span(text::opening).subspan(1))
        story.append(paragraph);
    return story;
}

void startGame(GameState& state) {
    state.storyLog = openingStory();
    placeIn(state, text::machineRoom);
    state.recorderOnBalcony = false;
    state.objectFlags[Computer] = true;
}

// A new game in place of the old, but for the drunk state: nothing in the game
// ever sobers the player up.
void restartGame(GameState& state) {
    std::string drunkOrSober = std::move(state.stateLabel);
    state = GameState{};
    state.stateLabel = std::move(drunkOrSober);
    startGame(state);
}

} // namespace game
