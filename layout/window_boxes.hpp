#pragma once
// The boxes of the main window that show a field of the game, and what each shows. Plain C++
// with no toolkit: the Qt window and the web page both fill their boxes from this table.

#include "game/buttons.hpp"
#include "game/state.hpp"

#include <string>
#include <string_view>

namespace layout {

struct FieldBox {
    std::string_view name; // the box's object name
    std::string (*text)(const game::GameState& state);
};

// A chosen action or object, a room or a state, as its word.
template <class Id> std::string wordIn(const Id& id) {
    return std::string(game::wordOf(id));
}

// In the order the window makes them.
// clang-format off
inline constexpr FieldBox fieldBoxes[] = {
    {"txtDeist", [](const game::GameState& s) { return wordIn(s.selectedAction); }},
    {"txtPred",  [](const game::GameState& s) { return wordIn(s.selectedObject); }},
    {"txtHod",   [](const game::GameState& s) { return std::to_string(s.moveCount); }},
    {"txtRoom",  [](const game::GameState& s) { return wordIn(s.roomLabel); }},
    {"txtBuh",   [](const game::GameState& s) { return wordIn(s.stateLabel); }},
};
// clang-format on

// The row of the box `name`; a name that is no field box does not compile where it is constant.
constexpr const FieldBox& fieldBoxNamed(std::string_view name) {
    for (const FieldBox& box : fieldBoxes)
        if (box.name == name)
            return box;
    throw "no field box of that name";
}

} // namespace layout
