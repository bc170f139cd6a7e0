#include "hint.hpp"

#include "game/buttons.hpp"
#include "game/texts.hpp"

namespace tty {
namespace {

namespace text = game::text;
using game::Object;

// What the player carries: the things that stay at hand from room to room.
bool carries(const game::GameState& state, Object object) {
    return state.objectFlags[object];
}

} // namespace

// The steps of the day in their order; the first not yet done is the nudge.
std::string_view hintFor(const game::GameState& state) {
    if (game::isOver(state))
        return text::ttyHintOver;
    const bool sober = state.stateLabel == game::Sobriety::Sober;
    if (!carries(state, Object::Screwdriver))
        return text::ttyHintComputer;
    if (sober && !carries(state, Object::Beer))
        return text::ttyHintFridge;
    if (sober)
        return text::ttyHintDrink;
    if (!state.recorderOnBalcony)
        return text::ttyHintRecorder;
    if (!carries(state, Object::Rope))
        return text::ttyHintRope;
    if (state.roomLabel != game::Room::Balcony)
        return text::ttyHintBalcony;
    return text::ttyHintLaunch;
}

} // namespace tty
