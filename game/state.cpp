#include "state.hpp"

#include "movement.hpp"
#include "text.hpp"

#include <map>
#include <span>

namespace game {

void appendParagraph(GameState& state, Text text) {
    state.storyLog.append(text);
}

const std::string& openingText() {
    static std::map<Language, std::string> openings; // made once in each language asked for
    auto [opening, isNew] = openings.try_emplace(language());
    if (isNew)
        opening->second = openingStory().text();
    return opening->second;
}

Story openingStory() {
    Story story(text::opening.front());
    for (Text paragraph : std::span(text::opening).subspan(1))
        story.append(paragraph);
    return story;
}

void startGame(GameState& state) {
    state.storyLog = openingStory();
    placeIn(state, Room::MachineRoom);
    state.recorderOnBalcony = false;
    state.objectFlags[Object::Computer] = true;
}

// A new game in place of the old, but for the drunk state: nothing in the game
// ever sobers the player up.
void restartGame(GameState& state) {
    const Sobriety drunkOrSober = state.stateLabel;
    state = GameState{};
    state.stateLabel = drunkOrSober;
    startGame(state);
}

} // namespace game
