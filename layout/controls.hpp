#pragma once
// The controls of the main window by id: the game's buttons, by the core's own ids, and the
// window's own parts. The tables of layout/ are keyed by these, so that a control misnamed in
// one of them fails the build; the object names, which tests, screen readers and the page see,
// are given once, here and in the game's table of buttons.

#include "game/button_table.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace layout {

// The main window's controls that are no button of the game, each with its object name.
// clang-format off
#define BRINDLECOVE_PARTS(part)           \
    part(Backdrop,       "Shape1")        \
    part(StoryBox,       "txtQuest")      \
    part(MenuHeading,    "Label1")        \
    part(MovesCaption,   "Label2")        \
    part(ObjectsHeading, "Label3")        \
    part(RoomCaption,    "Label4")        \
    part(StateCaption,   "Label5")        \
    part(MovesBox,       "txtHod")        \
    part(RoomBox,        "txtRoom")       \
    part(StateBox,       "txtBuh")        \
    part(ActionBox,      "txtDeist")      \
    part(ObjectBox,      "txtPred")       \
    part(HelpButton,     "cmdHelp")       \
    part(AuthorButton,   "cmdAutor")      \
    part(ExitButton,     "cmdEnd")
// clang-format on

#define BRINDLECOVE_PART_ID(id, name) id,
enum class Part : std::uint8_t { BRINDLECOVE_PARTS(BRINDLECOVE_PART_ID) };
#undef BRINDLECOVE_PART_ID

#define BRINDLECOVE_PART_NAME(id, name) name,
inline constexpr auto partNames =
    std::to_array<std::string_view>({BRINDLECOVE_PARTS(BRINDLECOVE_PART_NAME)});
#undef BRINDLECOVE_PART_NAME
#undef BRINDLECOVE_PARTS

constexpr std::string_view nameOf(Part part) {
    return partNames[static_cast<std::size_t>(part)];
}

// One control of the main window: a button of the game or a part of the window's own.
class Control {
  public:
    constexpr Control(game::Button button) : button_(button) {}
    constexpr Control(Part part) : part_(part) {}

    constexpr std::optional<game::Button> button() const { return button_; }
    constexpr std::optional<Part> part() const { return part_; }
    constexpr std::string_view name() const {
        return button_ ? game::buttonName(*button_) : nameOf(*part_);
    }
    friend constexpr bool operator==(const Control&, const Control&) = default;

  private:
    std::optional<game::Button> button_;
    std::optional<Part> part_;
};

} // namespace layout
