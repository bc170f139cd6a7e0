#include "buttons.hpp"

#include "interpreter.hpp"
#include "movement.hpp"
#include "texts.hpp"

#include <array>

namespace game {
namespace {

struct ButtonRow {
    Button button;
    std::string_view name;
    std::string_view caption; // also the word an action or object button writes
};

// clang-format off
constexpr std::array<ButtonRow, buttonCount> buttonTable{{
    {Button::Cmd1,     "cmd1",     text::take},
    {Button::Cmd2,     "cmd2",     text::throwAway},
    {Button::Cmd3,     "cmd3",     text::examine},
    {Button::Cmd4,     "cmd4",     text::switchOn},
    {Button::Cmd5,     "cmd5",     text::open},
    {Button::Cmd6,     "cmd6",     text::send},
    {Button::Cmd7,     "cmd7",     text::breakIt},
    {Button::Cmd8,     "cmd8",     text::repair},
    {Button::CmdA1,    "cmdA1",    text::socket},
    {Button::CmdA2,    "cmdA2",    text::fridge},
    {Button::CmdA3,    "cmdA3",    text::beer},
    {Button::CmdA4,    "cmdA4",    text::rope},
    {Button::CmdA5,    "cmdA5",    text::wardrobe},
    {Button::CmdA6,    "cmdA6",    text::computer},
    {Button::CmdA7,    "cmdA7",    text::recorder},
    {Button::CmdA8,    "cmdA8",    text::screwdriver},
    {Button::CmdA9,    "cmdA9",    text::neighbour},
    {Button::CmdA10,   "cmdA10",   text::telephone},
    {Button::Command1, "Command1", text::clear},
    {Button::CmdN,     "cmdN",     text::north},
    {Button::CmdS,     "cmdS",     text::south},
    {Button::CmdE,     "cmdE",     text::east},
    {Button::CmdW,     "cmdW",     text::west},
    {Button::CmdEnter, "cmdEnter", text::enter},
    {Button::CmdNew,   "cmdNew",   text::restart},
}};
// clang-format on

constexpr int index(Button button) {
    return static_cast<int>(button);
}

constexpr const ButtonRow& row(Button button) {
    return buttonTable[static_cast<std::size_t>(index(button))];
}

bool isAction(Button b) {
    return index(b) <= index(Button::Cmd8);
}
bool isObject(Button b) {
    return index(b) >= index(Button::CmdA1) && index(b) <= index(Button::CmdA10);
}

std::size_t actionSlot(Button b) {
    return static_cast<std::size_t>(index(b) - index(Button::Cmd1));
}
std::size_t objectSlot(Button b) {
    return static_cast<std::size_t>(index(b) - index(Button::CmdA1));
}

PressResult fromOutcome(Outcome outcome) {
    return outcome == Outcome::Overflow ? PressResult::Overflow : PressResult::Done;
}

} // namespace

std::string_view buttonName(Button button) {
    return row(button).name;
}

std::string_view buttonCaption(Button button) {
    return row(button).caption;
}

std::optional<Button> buttonNamed(std::string_view name) {
    for (const ButtonRow& r : buttonTable)
        if (r.name == name)
            return r.button;
    return std::nullopt;
}

bool neverVisible(Button button) {
    return button == Button::CmdA1 || button == Button::CmdA9 || button == Button::CmdA10;
}

bool isEnabled(const GameState& state, Button button) {
    if (isAction(button))
        return state.actionFlags[actionSlot(button)];
    if (isObject(button))
        return state.objectFlags[objectSlot(button)];
    switch (button) {
    case Button::CmdN:
        return state.directionFlags[North];
    case Button::CmdS:
        return state.directionFlags[South];
    case Button::CmdE:
        return state.directionFlags[East];
    case Button::CmdW:
        return state.directionFlags[West];
    default:
        return true; // clear, Enter and restart are never disabled
    }
}

bool isPressable(const GameState& state, Button button) {
    return !neverVisible(button) && isEnabled(state, button);
}

PressResult press(GameState& state, Button button, StoryView* view) {
    if (!isPressable(state, button))
        return PressResult::Ignored;
    if (isAction(button)) {
        state.selectedAction = row(button).caption;
        return PressResult::Done;
    }
    if (isObject(button)) {
        state.selectedObject = row(button).caption;
        return PressResult::Done;
    }
    switch (button) {
    case Button::Command1:
        state.selectedAction.clear();
        state.selectedObject.clear();
        return PressResult::Done;
    case Button::CmdN:
        return fromOutcome(moveNorth(state, view));
    case Button::CmdS:
        return fromOutcome(moveSouth(state, view));
    case Button::CmdE:
        return fromOutcome(moveEast(state, view));
    case Button::CmdW:
        return fromOutcome(moveWest(state, view));
    case Button::CmdEnter:
        return fromOutcome(applyAction(state, view));
    case Button::CmdNew:
        restartGame(state);
        return PressResult::Done;
    default:
        return PressResult::Ignored;
    }
}

} // namespace game
