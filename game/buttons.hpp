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
    Take,
    ThrowAway,
    Examine,
    SwitchOn,
    Open,
    Send,
    Break,
    Repair,
    Socket,
    Fridge,
    Beer,
    Rope,
    Wardrobe,
    Computer,
    Recorder,
    Screwdriver,
    Neighbour,
    Telephone,
    Clear,
    North,
    South,
    East,
    West,
    Enter,
    Restart,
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
    {Button::Take,        "cmd1",     text::take,        ButtonKind::Action},
    {Button::ThrowAway,   "cmd2",     text::throwAway,   ButtonKind::Action},
    {Button::Examine,     "cmd3",     text::examine,     ButtonKind::Action},
    {Button::SwitchOn,    "cmd4",     text::switchOn,    ButtonKind::Action},
    {Button::Open,        "cmd5",     text::open,        ButtonKind::Action},
    {Button::Send,        "cmd6",     text::send,        ButtonKind::Action},
    {Button::Break,       "cmd7",     text::breakIt,     ButtonKind::Action},
    {Button::Repair,      "cmd8",     text::repair,      ButtonKind::Action},
    {Button::Socket,      "cmdA1",    text::socket,      ButtonKind::Object},
    {Button::Fridge,      "cmdA2",    text::fridge,      ButtonKind::Object},
    {Button::Beer,        "cmdA3",    text::beer,        ButtonKind::Object},
    {Button::Rope,        "cmdA4",    text::rope,        ButtonKind::Object},
    {Button::Wardrobe,    "cmdA5",    text::wardrobe,    ButtonKind::Object},
    {Button::Computer,    "cmdA6",    text::computer,    ButtonKind::Object},
    {Button::Recorder,    "cmdA7",    text::recorder,    ButtonKind::Object},
    {Button::Screwdriver, "cmdA8",    text::screwdriver, ButtonKind::Object},
    {Button::Neighbour,   "cmdA9",    text::neighbour,   ButtonKind::Object},
    {Button::Telephone,   "cmdA10",   text::telephone,   ButtonKind::Object},
    {Button::Clear,       "Command1", text::clear,       ButtonKind::Clear},
    {Button::North,       "cmdN",     text::north,       ButtonKind::Direction},
    {Button::South,       "cmdS",     text::south,       ButtonKind::Direction},
    {Button::East,        "cmdE",     text::east,        ButtonKind::Direction},
    {Button::West,        "cmdW",     text::west,        ButtonKind::Direction},
    {Button::Enter,       "cmdEnter", text::enter,       ButtonKind::Enter},
    {Button::Restart,     "cmdNew",   text::restart,     ButtonKind::Restart},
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
    return indexOf(Button::Restart) + 1 == rows.size(); // the enum ends with the table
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
static_assert(flagIndex(Button::Repair) == 7 && flagIndex(Button::Telephone) == 9);
constexpr bool directionsInFlagOrder() {
    const Button buttons[] = {Button::North, Button::South, Button::East, Button::West};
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

// What a press did, for a front end to switch on.
enum class Outcome {
    Ignored,     // the button cannot be pressed now: nothing changed
    ChoseAction, // the action's word is chosen now
    ChoseObject, // the object's word is chosen now
    Cleared,     // the choice is empty now
    StoryGrew,   // a move or Enter was counted; its paragraphs follow storyBefore
    Restarted,   // the story is the opening again
    OutOfMoves,  // the counter stood at its limit: nothing changed
};

struct PressResult {
    Outcome outcome;
    std::size_t storyBefore; // the story's length in bytes before the press
    bool endedGame;          // the press won or lost the game

    bool operator==(const PressResult&) const = default;
};

// A click on the button, as the window handles it; a press the window would
// not deliver changes nothing and answers Ignored.
PressResult press(GameState& state, Button button);

// Won or arrested: no action is left to choose, only Enter, the choice and the menu.
bool isOver(const GameState& state);

} // namespace game
