#pragma once
// What the main window's controls that are no game button say: the menu's
// captions, the caption labels (with the box each names to a screen reader),
// and the boxes' names. Plain C++ with no toolkit: the Qt window and the web
// page both read this table; the game buttons' captions are the game's own.

#include "game/text.hpp"

#include <cstddef>
#include <string_view>

namespace words {

struct Caption {
    std::string_view name; // the control's object name
    game::Text text;       // what it shows, or for a box its name to a screen reader
};

// A caption label, and the box it names to a screen reader, if any.
struct CaptionLabel {
    std::string_view name;
    game::Text text;
    std::string_view names;
};

namespace text = game::text;

// The menu buttons beside the game's own.
inline constexpr Caption menu[] = {
    {"cmdHelp", text::help},
    {"cmdAutor", text::author},
    {"cmdEnd", text::exit},
};

// The menu's heading.
inline constexpr Caption heading{"Label1", text::menuHeading};

// The labels in red above or beside a box.
inline constexpr CaptionLabel labels[] = {
    {"Label2", text::movesCaption, "txtHod"},
    {"Label3", text::objectsCaption, {}},
    {"Label4", text::roomCaption, "txtRoom"},
    {"Label5", text::stateCaption, "txtBuh"},
};

inline constexpr Caption boxes[] = {
    {"txtQuest", text::storyName},  {"txtDeist", text::actionName}, {"txtPred", text::objectName},
    {"txtHod", text::movesCaption}, {"txtRoom", text::roomCaption}, {"txtBuh", text::stateCaption},
};

// The text of the control `name` in `table`; empty if it is not there.
template <std::size_t N> std::string_view textOf(const Caption (&table)[N], std::string_view name) {
    for (const Caption& caption : table)
        if (caption.name == name)
            return caption.text;
    return {};
}

} // namespace words
