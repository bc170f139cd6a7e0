#pragma once
// The boxes of the main window that show a field of the game, and what each shows. Plain C++
// with no toolkit: the Qt window and the web page both fill their boxes from this table.

#include "game/buttons.hpp"
#include "game/state.hpp"
#include "layout/controls.hpp"

#include <string>
#include <string_view>

namespace layout {

struct FieldBox {
    Part box;
    std::string (*text)(const game::GameState& state);
};

// A chosen action or object, a room or a state, as its word.
template <class Id> std::string wordIn(const Id& id) {
    return std::string(game::wordOf(id));
}

// In the order the window makes them.
// clang-format off
inline constexpr FieldBox fieldBoxes[] = {
    {Part::ActionBox, [](const game::GameState& s) { return wordIn(s.selectedAction); }},
    {Part::ObjectBox, [](const game::GameState& s) { return wordIn(s.selectedObject); }},
    {Part::MovesBox,  [](const game::GameState& s) { return std::to_string(s.moveCount); }},
    {Part::RoomBox,   [](const game::GameState& s) { return wordIn(s.roomLabel); }},
    {Part::StateBox,  [](const game::GameState& s) { return wordIn(s.stateLabel); }},
};
// clang-format on

// The row of `part`; a part that is no field box does not compile where it is constant.
constexpr const FieldBox& fieldBoxOf(Part part) {
    for (const FieldBox& box : fieldBoxes)
        if (box.box == part)
            return box;
    throw "no field box for that part";
}

} // namespace layout
