#pragma once
// The web page's large layout: a form read from top to bottom, one block after another, and the
// caption that stands just before a control. Plain C++ with no toolkit; the page's core hands
// both to the page. The buttons a press needs come first, so that «ввод» stands within a phone's
// screen of the story's end; where the player is, and the count, after. A block of buttons names
// the kinds of the game's buttons it holds and takes every button of those kinds, so that a new
// button of the game lands in the block of its kind.

#include "game/buttons.hpp"
#include "layout/controls.hpp"
#include "layout/window_words.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace layout {

struct PageBlock {
    std::string_view style;                      // the page's classes for the block
    std::array<std::optional<Part>, 3> controls; // the boxes or menu buttons it holds, in order,
    // then the game's buttons of these kinds, in the window's focus order:
    std::array<std::optional<game::ButtonKind>, 2> kinds;
};

using game::ButtonKind;

// clang-format off
inline constexpr PageBlock largeLayout[] = {
    {"buttons directions", {},                                                   {ButtonKind::Direction}},
    {"fields",             {Part::ActionBox},                                    {}},
    {"buttons actions",    {},                                                   {ButtonKind::Action}},
    {"fields",             {Part::ObjectBox},                                    {}},
    {"buttons objects",    {},                                                   {ButtonKind::Object}},
    {"buttons enter",      {},                                                   {ButtonKind::Enter, ButtonKind::Clear}},
    {"fields",             {Part::RoomBox, Part::StateBox, Part::MovesBox},      {}},
    {"buttons menu",       {Part::ExitButton, Part::AuthorButton, Part::HelpButton}, {ButtonKind::Restart}},
};
// clang-format on

constexpr bool holdsKind(const PageBlock& block, ButtonKind kind) {
    for (const std::optional<ButtonKind>& held : block.kinds)
        if (held == kind)
            return true;
    return false;
}

// Whether every button of the game has a block: a button of a new kind must be given one.
constexpr bool everyButtonHasABlock() {
    for (const game::ButtonRow& row : game::buttonTable) {
        bool placed = false;
        for (const PageBlock& block : largeLayout)
            placed = placed || holdsKind(block, row.kind);
        if (!placed)
            return false;
    }
    return true;
}
static_assert(everyButtonHasABlock(), "a kind of button that no block of largeLayout holds");

// A heading over a row of buttons, which names no box, and the button it stands before.
struct Heading {
    Part heading;
    Control before;
};
inline constexpr Heading headings[] = {{words::heading.part, Part::ExitButton},
                                       {Part::ObjectsHeading, game::Button::Socket}};

// The caption that stands just before `control` in the page: the label that names it, or the
// heading of its row; none if none does.
constexpr std::optional<Part> labelBefore(Control control) {
    for (const words::CaptionLabel& label : words::labels)
        if (label.names && Control(*label.names) == control)
            return label.part;
    for (const Heading& heading : headings)
        if (heading.before == control)
            return heading.heading;
    return std::nullopt;
}

} // namespace layout
