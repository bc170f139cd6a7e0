#pragma once
// The buttons of the main window that touch the game, and what a press does.

#include "state.hpp"
#include "texts.hpp"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace game {

enum class Button {
    Cmd1,
    Cmd2,
    Cmd3,
    Cmd4,
    Cmd5,
    Cmd6,
    Cmd7,
    Cmd8,
    CmdA1,
    CmdA2,
    CmdA3,
    CmdA4,
    CmdA5,
    CmdA6,
    CmdA7,
    CmdA8,
    CmdA9,
    CmdA10,
    Command1,
    CmdN,
    CmdS,
    CmdE,
    CmdW,
    CmdEnter,
    CmdNew,
};

enum class ButtonKind {
    Action,    // writes its word into selectedAction
    Object,    // writes its word into selectedObject
    Clear,     // empties both choices
    Direction, // a move
    Enter,     // applies the choice
    Restart,
};

struct ButtonRow {
    Button button;
    std::string_view name;
    std::string_view caption; // also the word an action or object button writes
    ButtonKind kind;
};

// One row a button, in the order of the enum; the rows of each kind that has
// flags (actions, objects, directions) follow the order of those flags.
// clang-format off
inline constexpr auto buttonTable = std::to_array<ButtonRow>({
    {Button::Cmd1,     "cmd1",     text::take,        ButtonKind::Action},
    {Button::Cmd2,     "cmd2",     text::throwAway,   ButtonKind::Action},
    {Button::Cmd3,     "cmd3",     text::examine,     ButtonKind::Action},
    {Button::Cmd4,     "cmd4",     text::switchOn,    ButtonKind::Action},
    {Button::Cmd5,     "cmd5",     text::open,        ButtonKind::Action},
    {Button::Cmd6,     "cmd6",     text::send,        ButtonKind::Action},
    {Button::Cmd7,     "cmd7",     text::breakIt,     ButtonKind::Action},
    {Button::Cmd8,     "cmd8",     text::repair,      ButtonKind::Action},
    {Button::CmdA1,    "cmdA1",    text::socket,      ButtonKind::Object},
    {Button::CmdA2,    "cmdA2",    text::fridge,      ButtonKind::Object},
    {Button::CmdA3,    "cmdA3",    text::beer,        ButtonKind::Object},
    {Button::CmdA4,    "cmdA4",    text::rope,        ButtonKind::Object},
    {Button::CmdA5,    "cmdA5",    text::wardrobe,    ButtonKind::Object},
    {Button::CmdA6,    "cmdA6",    text::computer,    ButtonKind::Object},
    {Button::CmdA7,    "cmdA7",    text::recorder,    ButtonKind::Object},
    {Button::CmdA8,    "cmdA8",    text::screwdriver, ButtonKind::Object},
    {Button::CmdA9,    "cmdA9",    text::neighbour,   ButtonKind::Object},
    {Button::CmdA10,   "cmdA10",   text::telephone,   ButtonKind::Object},
    {Button::Command1, "Command1", text::clear,       ButtonKind::Clear},
    {Button::CmdN,     "cmdN",     text::north,       ButtonKind::Direction},
    {Button::CmdS,     "cmdS",     text::south,       ButtonKind::Direction},
    {Button::CmdE,     "cmdE",     text::east,        ButtonKind::Direction},
    {Button::CmdW,     "cmdW",     text::west,        ButtonKind::Direction},
    {Button::CmdEnter, "cmdEnter", text::enter,       ButtonKind::Enter},
    {Button::CmdNew,   "cmdNew",   text::restart,     ButtonKind::Restart},
});
// clang-format on

inline constexpr int buttonCount = static_cast<int>(buttonTable.size());

constexpr std::size_t indexOf(Button button) {
    return static_cast<std::size_t>(button);
}

// Whether the rows hold every button once, in the order of the enum.
constexpr bool inEnumOrder(std::span<const ButtonRow> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (indexOf(rows[i].button) != i)
            return false;
    return indexOf(Button::CmdNew) + 1 == rows.size(); // the enum ends with the table
}
static_assert(inEnumOrder(buttonTable),
              "buttonTable must hold every button, in the order of the enum");

constexpr ButtonKind kindOf(Button button) {
    return buttonTable[indexOf(button)].kind;
}

// The button's entry in the flags of its kind: actionFlags, objectFlags or
// directionFlags, counted in the order of the table.
inline constexpr auto flagIndices = [] {
    std::array<std::size_t, buttonTable.size()> indices{};
    for (std::size_t i = 0; i < buttonTable.size(); ++i)
        for (std::size_t before = 0; before < i; ++before)
            indices[i] += buttonTable[before].kind == buttonTable[i].kind;
    return indices;
}();
constexpr std::size_t flagIndex(Button button) {
    return flagIndices[indexOf(button)];
}
static_assert(flagIndex(Button::Cmd8) == 7 && flagIndex(Button::CmdA10) == 9);
constexpr bool directionsInFlagOrder() {
    const Button buttons[] = {Button::CmdN, Button::CmdS, Button::CmdE, Button::CmdW};
    for (Direction d : {North, South, East, West})
        if (flagIndex(buttons[d]) != static_cast<std::size_t>(d))
            return false;
    return true;
}
static_assert(directionsInFlagOrder());

// An action, an object or the clear button: a press that changes only the choice.
constexpr bool isChoice(Button button) {
    const ButtonKind kind = kindOf(button);
    return kind == ButtonKind::Action || kind == ButtonKind::Object || kind == ButtonKind::Clear;
}

constexpr std::string_view buttonName(Button button) { // "cmdA7"
    return buttonTable[indexOf(button)].name;
}
constexpr std::string_view buttonCaption(Button button) { // "магнитофон", "очистить"
    return buttonTable[indexOf(button)].caption;
}
std::optional<Button> buttonNamed(std::string_view name);

// The three object buttons that the window never shows.
bool neverVisible(Button button);

// The flag of the game behind the button: whether the window shows it enabled.
bool isEnabled(const GameState& state, Button button);

// Whether the window would deliver a click: visible and enabled.
bool isPressable(const GameState& state, Button button);

enum class PressResult { Done, Ignored, Overflow };

// A click on the button, as the window handles it; a press the window would
// not deliver changes nothing and answers Ignored.
PressResult press(GameState& state, Button button, StoryView* view = nullptr);

} // namespace game
