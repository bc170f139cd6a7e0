/*
 * Judges one step of play by comparing the game after it with a snapshot taken before it.
 * brokenRule() first applies the rules for the button pressed, or demands an unchanged game if
 * none was, and then the rules that hold after any step. The first rule broken comes back as a
 * sentence, and nullopt means none was. The snapshot keeps either the whole story or just its
 * size, and the story checks compare as much as it holds.
 */
#include "invariants.hpp"

namespace invariants {
using game::Button;
using game::GameState;
using game::Object;
using game::Room;
using game::Sobriety;

// The map written out once more on purpose, apart from the game's own table
// (game::flat), so that a slip in either shows.
game::DirectionFlags exitsOf(Room room) {
    switch (room) {
    case Room::Hall:
        return {true, true, true, true};
    case Room::MachineRoom:
        return {false, true, false, false};
    case Room::Balcony:
        return {true, false, false, false};
    case Room::EntranceHall:
        return {false, false, false, true};
    case Room::Kitchen:
        return {false, false, true, false};
    // No default, so that a compiler that checks switches over an enum can point out a room added
    // later; the police station goes on to the return without exits.
    case Room::PoliceStation:
        break;
    }
    return {false, false, false, false};
}

namespace {

bool allAre(const auto& flags, bool value) {
    for (bool flag : flags)
        if (flag != value)
            return false;
    return true;
}

// Without the whole story just the size is compared, so a change that kept the length goes
// unnoticed here.
bool storyUnchanged(const Snapshot& before, const GameState& after) {
    if (after.storyLog.size() != before.storySize)
        return false;
    return !before.wholeStory || after.storyLog == before.state.storyLog;
}

// Whatever came after the old story: nothing, or CR LF and a paragraph, again and again.
bool grewByParagraphs(const Snapshot& before, const game::Story& after) {
    if (after.size() < before.storySize)
        return false;
    if (before.wholeStory && !after.text().starts_with(before.state.storyLog.text()))
        return false;
    // The paragraphs found must account for every byte added, and none may be empty.
    std::size_t accounted = before.storySize;
    // Example: a story of 100 bytes grown by paragraphs of 18 and 20 bytes must now have 100 + 20
    // + 22 = 142. With nothing added the loop is skipped and the sizes must be equal.
    for (std::string_view paragraph : after.paragraphsSince(before.storySize)) {
        if (paragraph.empty())
            return false;
        accounted += game::crlf.size() + paragraph.size();
    }
    return accounted == after.size();
}

std::optional<std::string> brokenByPress(const Snapshot& before, Button pressed,
                                         const GameState& after) {
    const GameState& old = before.state;
    if (game::isChoice(pressed)) {
        // Putting the old selection back into a copy leaves any other changed field to show up in
        // the comparison.
        GameState chosen = after;
        chosen.selectedAction = old.selectedAction;
        chosen.selectedObject = old.selectedObject;
        if (!sameApartFromStory(chosen, old) || !storyUnchanged(before, after))
            return "a choice changed more than the selection";
        return std::nullopt;
    }
    if (pressed == Button::Restart) {
        if (after.storyLog.text() != game::openingText() || after.moveCount != 0)
            return "a restart did not begin the story again";
        // Unlike the fields checked around it, this one is carried over from the old game.
        if (after.stateLabel != old.stateLabel)
            return "a restart changed how drunk the player is";
        if (after.selectedAction || after.selectedObject)
            return "a restart kept a selection";
        if (after.objectFlags != objectsAtStart || !allAre(after.actionFlags, true) ||
            after.recorderOnBalcony || after.roomLabel != Room::MachineRoom)
            return "a restart did not give a fresh game";
        return std::nullopt;
    }
    // Must come before the count check: at the limit a move or Enter leaves moveCount as it was,
    // which the next rule would report.
    if (old.moveCount == game::maxMoveCount) {
        if (!sameApartFromStory(after, old) || !storyUnchanged(before, after))
            return "a press at the move counter's limit changed the game";
        return std::nullopt;
    }
    if (after.moveCount != old.moveCount + 1)
        return "a move or Enter did not count exactly one";
    if (!grewByParagraphs(before, after.storyLog))
        return "the story did not grow by CR LF and a paragraph at a time";
    if (pressed == Button::Enter &&
        (after.selectedObject || after.selectedAction != old.selectedAction))
        return "Enter did not empty the object and keep the action";
    return std::nullopt;
}

std::optional<std::string> brokenAlways(const GameState& old, const GameState& after) {
    // Holds across a restart too, as this runs after any button.
    if (old.stateLabel == Sobriety::Drunk && after.stateLabel != Sobriety::Drunk)
        return "the player sobered up";
    // Read off the action flags, which the next check proves to be all on or all off, so the rules
    // below can rely on it.
    const bool playing = allAre(after.actionFlags, true);
    if (!playing && !allAre(after.actionFlags, false))
        return "the actions are neither all on nor all off";
    if (playing && after.directionFlags != exitsOf(after.roomLabel))
        return "the room and the direction buttons fell out of step";
    if (!playing && !(allAre(after.directionFlags, false) && allAre(after.objectFlags, false) &&
                      (after.roomLabel == Room::Balcony || after.roomLabel == Room::PoliceStation)))
        return "a finished game still offers something";
    for (Object hidden : {Object::Socket, Object::Neighbour, Object::Telephone})
        if (after.selectedObject == hidden)
            return "an object that is never shown was chosen";
    return std::nullopt;
}

} // namespace

Snapshot snapshot(const GameState& state, bool wholeStory) {
    Snapshot shot;
    // Assigning through fieldsApartFromStory() copies the fields but not the story, which can be
    // megabytes long.
    game::fieldsApartFromStory(shot.state) = game::fieldsApartFromStory(state);
    if (wholeStory)
        shot.state.storyLog = state.storyLog;
    shot.storySize = state.storyLog.size();
    shot.wholeStory = wholeStory;
    return shot;
}

bool sameApartFromStory(const GameState& a, const GameState& b) {
    return game::fieldsApartFromStory(a) == game::fieldsApartFromStory(b);
}

bool isCounted(Button button) {
    return game::kindOf(button) == game::ButtonKind::Direction ||
           game::kindOf(button) == game::ButtonKind::Enter;
}

std::optional<std::string> brokenRule(const Snapshot& before, std::optional<Button> pressed,
                                      const GameState& after) {
    if (!pressed) {
        if (!sameApartFromStory(after, before.state) || !storyUnchanged(before, after))
            return "a step that reached no game button changed the game";
    } else if (auto why = brokenByPress(before, *pressed, after)) {
        return why;
    }
    return brokenAlways(before.state, after);
}

} // namespace invariants
