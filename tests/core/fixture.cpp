/*
 * Builds started game states and splits story text into paragraphs, through the state's own log or
 * by searching plain text for CR LF.
 */
#include "fixture.hpp"

#include "game/story.hpp"
#include "tests/invariants/invariants.hpp"

#include <algorithm>

namespace fixture {

game::GameState inRoom(game::Room room) {
    game::GameState state;
    game::startGame(state);
    // Only the exits and the label follow the room; the object flags stay as startGame left them,
    // so tests raise those they need.
    state.directionFlags = invariants::exitsOf(room);
    state.roomLabel = room;
    return state;
}

std::vector<std::string> appendedSince(const game::GameState& state, std::size_t before) {
    auto paragraphs = state.storyLog.paragraphsSince(before);
    return {paragraphs.begin(), paragraphs.end()};
}

std::vector<std::string_view> paragraphsSince(std::string_view story, std::size_t before) {
    using game::crlf;
    std::vector<std::string_view> paragraphs;
    std::string_view tail = story.substr(before);
    while (tail.starts_with(crlf)) {
        tail.remove_prefix(crlf.size());
        const std::size_t end = tail.find(crlf);
        paragraphs.push_back(tail.substr(0, end));
        // Stops in front of the next CR LF so that the loop finds it again: "\r\nA\r\nB" gives A,
        // then B.
        tail.remove_prefix(end == std::string_view::npos ? tail.size() : end);
    }
    return paragraphs;
}

std::vector<std::string_view> paragraphsOf(std::string_view story) {
    // Without a CR LF, find returns npos and min turns it into the full length, leaving no rest.
    const std::size_t firstEnd = std::min(story.find(game::crlf), story.size());
    std::vector<std::string_view> paragraphs{story.substr(0, firstEnd)};
    const std::vector<std::string_view> rest = paragraphsSince(story, firstEnd);
    paragraphs.insert(paragraphs.end(), rest.begin(), rest.end());
    return paragraphs;
}

} // namespace fixture
