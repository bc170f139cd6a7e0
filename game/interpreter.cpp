#include "interpreter.hpp"

#include "rules.hpp"

namespace game {

static void fire(const Rule& rule, GameState& state) {
    for (std::string_view paragraph : rule.paragraphs)
        appendParagraph(state, paragraph);
    rule.then(state);
}

Outcome applyAction(GameState& state, StoryView* view) {
    if (state.moveCount == maxMoveCount)
        return Outcome::Overflow;
    ++state.moveCount;
    if (view)
        view->focusStory();

    for (const Rule& rule : rules())
        if (holds(rule, state))
            fire(rule, state);

    // The chosen action stays for the next press; the object has to be chosen again.
    state.selectedObject.clear();
    return Outcome::Done;
}

} // namespace game
