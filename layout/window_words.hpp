#pragma once
// What the main window's controls that are no game button say: the menu's
// captions, the caption labels (with the box each names to a screen reader),
// and the boxes' names. Plain C++ with no toolkit: the Qt window and the web
// page both read this table; the game buttons' captions are the game's own.

#include "game/text.hpp"
#include "layout/controls.hpp"

#include <cstddef>
#include <optional>
#include <string_view>

namespace words {

using layout::Part;

struct Caption {
    Part part;
    game::Text text; // what it shows, or for a box its name to a screen reader
};

// A caption label, and the box it names to a screen reader, if any.
struct CaptionLabel {
    Part part;
    game::Text text;
    std::optional<Part> names;
};

namespace text = game::text;

// The menu buttons beside the game's own.
inline constexpr Caption menu[] = {
    {Part::HelpButton, text::help},
    {Part::AuthorButton, text::author},
    {Part::ExitButton, text::exit},
};

// The menu's heading.
inline constexpr Caption heading{Part::MenuHeading, text::menuHeading};

// The labels in red above or beside a box.
inline constexpr CaptionLabel labels[] = {
    {Part::MovesCaption, text::movesCaption, Part::MovesBox},
    {Part::ObjectsHeading, text::objectsCaption, std::nullopt},
    {Part::RoomCaption, text::roomCaption, Part::RoomBox},
    {Part::StateCaption, text::stateCaption, Part::StateBox},
};

inline constexpr Caption boxes[] = {
    {Part::StoryBox, text::storyName},   {Part::ActionBox, text::actionName},
    {Part::ObjectBox, text::objectName}, {Part::MovesBox, text::movesCaption},
    {Part::RoomBox, text::roomCaption},  {Part::StateBox, text::stateCaption},
};

// The text of `part` in `table`, which must hold it.
template <std::size_t N> constexpr game::Text textOf(const Caption (&table)[N], Part part) {
    for (const Caption& caption : table)
        if (caption.part == part)
            return caption.text;
    throw "no caption for that part";
}

} // namespace words
