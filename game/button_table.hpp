#pragma once
// The actions, objects and directions of the game, and the buttons of the main
// window that touch the game: their names, their captions and what each stands
// for. The caption of an action, object or direction button is that thing's word.

#include "text.hpp"
#include "world.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace game {

// Every action, object and direction once, in the order of its button and of
// its flag: its id, its button's name and its word (a name in game/texts.hpp).
// The enums of the ids and of the buttons, and the buttons' rows, are made
// from these lists, so that each thing is written down in one place.
// clang-format off
#define BRINDLECOVE_ACTIONS(thing)               \
    thing(Take,        "cmd1",   take)           \
    thing(ThrowAway,   "cmd2",   throwAway)      \
    thing(Examine,     "cmd3",   examine)        \
    thing(SwitchOn,    "cmd4",   switchOn)       \
    thing(Open,        "cmd5",   open)           \
    thing(Send,        "cmd6",   send)           \
    thing(Break,       "cmd7",   breakIt)        \
    thing(Repair,      "cmd8",   repair)
#define BRINDLECOVE_OBJECTS(thing)               \
    thing(Socket,      "cmdA1",  socket)         \
    thing(Fridge,      "cmdA2",  fridge)         \
    thing(Beer,        "cmdA3",  beer)           \
    thing(Rope,        "cmdA4",  rope)           \
    thing(Wardrobe,    "cmdA5",  wardrobe)       \
    thing(Computer,    "cmdA6",  computer)       \
    thing(Recorder,    "cmdA7",  recorder)       \
    thing(Screwdriver, "cmdA8",  screwdriver)    \
    thing(Neighbour,   "cmdA9",  neighbour)      \
    thing(Telephone,   "cmdA10", telephone)
#define BRINDLECOVE_DIRECTIONS(thing)            \
    thing(North,       "cmdN",   north)          \
    thing(South,       "cmdS",   south)          \
    thing(East,        "cmdE",   east)           \
    thing(West,        "cmdW",   west)

#define BRINDLECOVE_ID(id, name, word) id,
enum class Action : std::uint8_t { BRINDLECOVE_ACTIONS(BRINDLECOVE_ID) };
enum class Object : std::uint8_t { BRINDLECOVE_OBJECTS(BRINDLECOVE_ID) };
enum class Direction : std::uint8_t { BRINDLECOVE_DIRECTIONS(BRINDLECOVE_ID) };

// The buttons, in the order of the window's table of them.
enum class Button {
    BRINDLECOVE_ACTIONS(BRINDLECOVE_ID)
    BRINDLECOVE_OBJECTS(BRINDLECOVE_ID)
    Clear,
    BRINDLECOVE_DIRECTIONS(BRINDLECOVE_ID)
    Enter,
    Restart,
};
#undef BRINDLECOVE_ID
// clang-format on

enum class ButtonKind {
    Action,    // chooses its action
    Object,    // chooses its object
    Clear,     // empties both choices
    Direction, // a move
    Enter,     // applies the choice
    Restart,
};

struct ButtonRow {
    Button button;
    std::string_view name;
    Text caption; // for an action, object or direction: its word
    ButtonKind kind;
    std::uint8_t id; // the action, object or direction it stands for; 0 for the others

    constexpr ButtonRow(Button b, std::string_view n, Text c, Action a)
        : button(b), name(n), caption(c), kind(ButtonKind::Action),
          id(static_cast<std::uint8_t>(a)) {}
    constexpr ButtonRow(Button b, std::string_view n, Text c, Object o)
        : button(b), name(n), caption(c), kind(ButtonKind::Object),
          id(static_cast<std::uint8_t>(o)) {}
    constexpr ButtonRow(Button b, std::string_view n, Text c, Direction d)
        : button(b), name(n), caption(c), kind(ButtonKind::Direction),
          id(static_cast<std::uint8_t>(d)) {}
    constexpr ButtonRow(Button b, std::string_view n, Text c, ButtonKind k)
        : button(b), name(n), caption(c), kind(k), id(0) {}
};

// One row a button, in the order of the enum; the actions, objects and
// directions in the order of their ids, which is the order of their flags.
// clang-format off
#define BRINDLECOVE_ACTION_ROW(id, name, word) {Button::id, name, text::word, Action::id},
#define BRINDLECOVE_OBJECT_ROW(id, name, word) {Button::id, name, text::word, Object::id},
#define BRINDLECOVE_DIRECTION_ROW(id, name, word) {Button::id, name, text::word, Direction::id},
inline constexpr auto buttonTable = std::to_array<ButtonRow>({
    BRINDLECOVE_ACTIONS(BRINDLECOVE_ACTION_ROW)
    BRINDLECOVE_OBJECTS(BRINDLECOVE_OBJECT_ROW)
    {Button::Clear,   "Command1", text::clear,   ButtonKind::Clear},
    BRINDLECOVE_DIRECTIONS(BRINDLECOVE_DIRECTION_ROW)
    {Button::Enter,   "cmdEnter", text::enter,   ButtonKind::Enter},
    {Button::Restart, "cmdNew",   text::restart, ButtonKind::Restart},
});
#undef BRINDLECOVE_ACTION_ROW
#undef BRINDLECOVE_OBJECT_ROW
#undef BRINDLECOVE_DIRECTION_ROW
#undef BRINDLECOVE_ACTIONS
#undef BRINDLECOVE_OBJECTS
#undef BRINDLECOVE_DIRECTIONS
// clang-format on

inline constexpr int buttonCount = static_cast<int>(buttonTable.size());

// Whether the rows hold every button once, in the order of the enum.
constexpr bool inEnumOrder(std::span<const ButtonRow> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (indexOf(rows[i].button) != i)
            return false;
    return indexOf(Button::Restart) + 1 == rows.size(); // the enum ends with the table
}
static_assert(inEnumOrder(buttonTable),
              "buttonTable must hold every button, in the order of the enum");

// How many buttons of the kind there are: for actions, objects and
// directions, how many of them.
constexpr std::size_t countOf(ButtonKind kind) {
    std::size_t count = 0;
    for (const ButtonRow& row : buttonTable)
        count += row.kind == kind;
    return count;
}

// Whether the buttons of each kind stand for ids 0, 1, 2... in the order of
// the rows, so that a flag's place is its thing's id and each thing has one button.
constexpr bool idsInRowOrder(std::span<const ButtonRow> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::size_t before = 0;
        for (std::size_t j = 0; j < i; ++j)
            before += rows[j].kind == rows[i].kind;
        const bool standsForAThing = rows[i].kind == ButtonKind::Action ||
                                     rows[i].kind == ButtonKind::Object ||
                                     rows[i].kind == ButtonKind::Direction;
        if (standsForAThing && rows[i].id != before)
            return false;
    }
    return true;
}
static_assert(idsInRowOrder(buttonTable),
              "each action, object and direction has one button, in the order of its id");

constexpr const ButtonRow& rowOf(Button button) {
    return buttonTable[indexOf(button)];
}
constexpr ButtonKind kindOf(Button button) {
    return rowOf(button).kind;
}
constexpr std::string_view buttonName(Button button) { // "cmdA7"
    return rowOf(button).name;
}
constexpr Text buttonCaption(Button button) { // "магнитофон", "очистить"
    return rowOf(button).caption;
}

// What the button stands for; only for a button of that kind.
constexpr Action actionOf(Button button) {
    return static_cast<Action>(rowOf(button).id);
}
constexpr Object objectOf(Button button) {
    return static_cast<Object>(rowOf(button).id);
}
constexpr Direction directionOf(Button button) {
    return static_cast<Direction>(rowOf(button).id);
}

// The button of each thing, by its id.
template <ButtonKind kind>
inline constexpr auto buttonsOf = [] {
    std::array<Button, countOf(kind)> buttons{};
    for (const ButtonRow& row : buttonTable)
        if (row.kind == kind)
            buttons[row.id] = row.button;
    return buttons;
}();

// The word the player reads for the thing: its button's caption.
constexpr Text wordOf(Action action) {
    return buttonCaption(buttonsOf<ButtonKind::Action>[indexOf(action)]);
}
constexpr Text wordOf(Object object) {
    return buttonCaption(buttonsOf<ButtonKind::Object>[indexOf(object)]);
}
constexpr Text wordOf(Direction direction) {
    return buttonCaption(buttonsOf<ButtonKind::Direction>[indexOf(direction)]);
}
// The word in a choice's box: none when nothing is chosen.
template <class Id> std::string_view wordOf(const std::optional<Id>& chosen) {
    return chosen ? std::string_view(wordOf(*chosen)) : std::string_view{};
}

} // namespace game
