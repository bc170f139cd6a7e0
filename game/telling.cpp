/*
 * Turns the outcome of a press into what the player is told, leaving the game as it is.
 * newParagraphs picks the paragraphs the press brought, and announcement joins them into lines or,
 * for the other outcomes, gives a short catalogue text or nothing. The views point into the
 * state's story, which must outlive them unchanged, while the joined strings are copies.
 */
#include "telling.hpp"

#include "text.hpp"

namespace game {
namespace {

// Paragraphs one to a line, the way the story view shows them.
std::string joinedLines(const std::vector<std::string_view>& paragraphs) {
    std::string joined;
    for (std::string_view paragraph : paragraphs) {
        // Tests the text so far, not the position, so an empty first paragraph (a story begun with
        // a CR LF) leaves no blank line on top.
        if (!joined.empty())
            joined += '\n';
        joined += paragraph;
    }
    return joined;
}

} // namespace

std::vector<std::string_view> newParagraphs(const GameState& after, const PressResult& result) {
    switch (result.outcome) {
    case Outcome::Moved:
    case Outcome::ActionApplied:
        return after.storyLog.paragraphsSince(result.storyBefore);
    case Outcome::Restarted:
        return after.storyLog.paragraphs();
    case Outcome::Ignored:
    case Outcome::ChoseAction:
    case Outcome::ChoseObject:
    case Outcome::Cleared:
    case Outcome::OutOfMoves:
        break;
    }
    return {};
}

std::string announcement(const GameState& after, const PressResult& result) {
    switch (result.outcome) {
    case Outcome::Ignored:
        return {};
    case Outcome::ChoseAction:
        return std::string(text::saidAction).append(wordOf(after.selectedAction));
    case Outcome::ChoseObject:
        return std::string(text::saidObject).append(wordOf(after.selectedObject));
    case Outcome::Cleared:
        return std::string(text::saidChoiceEmpty);
    case Outcome::OutOfMoves:
        return std::string(text::outOfMoves);
    case Outcome::Restarted:
        return announcementAtStart(after);
    case Outcome::Moved:
    case Outcome::ActionApplied: {
        // A list of its own, so the closing line can be added without touching the story.
        std::vector<std::string_view> lines = newParagraphs(after, result);
        if (result.endedGame)
            lines.push_back(text::saidGameOver);
        return joinedLines(lines);
    }
    }
    return {};
}

std::string announcementAtStart(const GameState& state) {
    return joinedLines(state.storyLog.paragraphs());
}

} // namespace game
