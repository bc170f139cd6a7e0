#include "state.hpp"

#include "movement.hpp"
#include "texts.hpp"

#include <span>

namespace game {

void appendParagraph(GameState& state, std::string_view text) {
    state.storyLog.append(text);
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
