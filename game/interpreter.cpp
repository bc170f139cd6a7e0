#include "interpreter.hpp"

#include "rules.hpp"

namespace game {

static void fire(const Rule& rule, GameState& state) {
    for (Text paragraph : rule.paragraphs)
        appendParagraph(state, paragraph);
    rule.then(state);
}

Turn applyAction(GameState& state) {
    if (state.moveCount == maxMoveCount)
        return Turn::AtLimit;
    ++state.moveCount;

    for (const Rule& rule : rules())
        if (holds(rule, state))
            fire(rule, state);

    // The chosen action stays for the next press; the object has to be chosen again.
    state.selectedObject.reset();
    return Turn::Taken;
}

} // namespace game
