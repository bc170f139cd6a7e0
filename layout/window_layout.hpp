#pragma once
// Where every control of the game's windows stands and in what order the keyboard visits
// them, in pixels of each window's client area, and the windows' own colours. Plain C++ with
// no toolkit: the Qt window and the web page both read these tables.

#include "layout/controls.hpp"

#include <array>
#include <span>
#include <string_view>
#include <type_traits>

namespace layout {

struct Rect {
    int left, top, width, height;
};

struct Size {
    int width, height;
};

// The parts of the About and Help dialogs, which name them differently: their OK is
// Command1 in one and Command2 in the other.
enum class DialogPart { Banner, Panel, Picture, Title, WebAddress, MailAddress, Body, HelpText,
                        HiddenOk, Ok };

struct Place {
    DialogPart part;
    std::string_view name; // the control's object name
    Rect rect;
};

// The row of `part` in a dialog's table, which must hold it.
constexpr const Place& placeOf(std::span<const Place> places, DialogPart part) {
    for (const Place& place : places)
        if (place.part == part)
            return place;
    throw "no place for that part of the dialog";
}

struct ControlPlace {
    Control control;
    Rect rect;
};

struct Rgb {
    int red, green, blue;
};

inline constexpr Rgb panelGrey{224, 224, 224};
inline constexpr Rgb labelGrey{209, 209, 209};
inline constexpr Rgb captionRed{64, 0, 0};
inline constexpr Rgb boxWhite{255, 255, 255};
inline constexpr Rgb boxBlack{0, 0, 0};

inline constexpr Size mainClient{545, 347};

// The main window, row by row as the player sees them.
// clang-format off
inline constexpr auto mainWindow = [] {
    using enum game::Button;
    using enum Part;
    return std::to_array<ControlPlace>({
        {Backdrop,      {  0,   0, 561, 369}},
        {StoryBox,      {  0,   0, 417, 249}},
        {MenuHeading,   {418,   0, 133,  13}},
        {MovesCaption,  {424,  16,  57,  17}},  {MovesBox,      {488,  16,  57,  19}},
        {ObjectsHeading, {424,  40, 121,  17}},
        {Fridge,        {424,  56, 121,  17}},  {Socket,        {544,  56, 121,  17}},
        {Beer,          {424,  72, 121,  17}},
        {Rope,          {424,  88, 121,  17}},
        {Wardrobe,      {424, 104, 121,  17}},
        {Computer,      {424, 120, 121,  17}},
        {Recorder,      {424, 136, 121,  17}},
        {Screwdriver,   {424, 152, 121,  17}},
        {RoomCaption,   {424, 176, 113,  17}},  {Neighbour,     {544, 176, 121,  17}},
        {RoomBox,       {424, 192, 121,  19}},
        {Telephone,     {544, 200, 121,  17}},
        {StateCaption,  {424, 216,  73,  17}},
        {StateBox,      {424, 232, 121,  19}},
        {ActionBox,     {  0, 256, 121,  19}},  {ObjectBox,     {128, 256, 121,  19}},
        {Enter,         {256, 256, 121,  19}},  {Clear,         {384, 256, 161,  17}},
        {Take,          {  0, 280, 121,  17}},  {Open,          {128, 280, 121,  17}},
        {North,         {256, 280, 121,  17}},  {Restart,       {384, 280, 161,  17}},
        {ThrowAway,     {  0, 296, 121,  17}},  {Send,          {128, 296, 121,  17}},
        {West,          {256, 296, 121,  17}},  {HelpButton,    {384, 296, 161,  17}},
        {Examine,       {  0, 312, 121,  17}},  {Break,         {128, 312, 121,  17}},
        {East,          {256, 312, 121,  17}},  {AuthorButton,  {384, 312, 161,  17}},
        {SwitchOn,      {  0, 328, 121,  17}},  {Repair,        {128, 328, 121,  17}},
        {South,         {256, 328, 121,  17}},  {ExitButton,    {384, 328, 161,  17}},
    });
}();

// The focus order of the keyboard, from the story view round to the clear button.
inline constexpr auto tabOrder = [] {
    using enum game::Button;
    using enum Part;
    return std::to_array<Control>({
        StoryBox, ActionBox, Take, ThrowAway, Examine, SwitchOn, ObjectBox, MovesBox,
        Open, Send, Break, Repair, North, West, East, South, Enter,
        ExitButton, AuthorButton, HelpButton, Restart,
        Socket, Fridge, Beer, Rope, Wardrobe, Computer, Recorder, Screwdriver, Neighbour, Telephone,
        RoomBox, StateBox, Clear,
    });
}();

// How often the control stands in a table of controls or of their places.
template <class Row, std::size_t N>
constexpr int timesIn(const std::array<Row, N>& table, Control control) {
    int times = 0;
    for (const Row& row : table) {
        if constexpr (std::is_same_v<Row, ControlPlace>)
            times += row.control == control;
        else
            times += row == control;
    }
    return times;
}

// Whether every game button has one place and one stop in the keyboard's order, and every part
// of the window one place and one stop at most: a button added to the game cannot be left out.
constexpr bool everyControlPlacedOnce() {
    for (const game::ButtonRow& row : game::buttonTable)
        if (timesIn(mainWindow, row.button) != 1 || timesIn(tabOrder, row.button) != 1)
            return false;
    for (std::size_t i = 0; i < partNames.size(); ++i)
        if (timesIn(mainWindow, static_cast<Part>(i)) != 1 ||
            timesIn(tabOrder, static_cast<Part>(i)) > 1)
            return false;
    return true;
}
static_assert(everyControlPlacedOnce(), "a control of the main window placed twice or not at all");

// The About and Help dialogs share a plan: the banner, then a grey panel, Frame1, which holds
// the picture, the title, the two addresses and the body. Frame1 is in the dialog's
// coordinates, the controls inside it in the panel's.
inline constexpr Size aboutClient{260, 172};
inline constexpr auto aboutDialog = std::to_array<Place>({
    {DialogPart::Banner,      "Label1_1", {0,   0,   265, 17}},
    {DialogPart::Panel,       "Frame1",   {0,   24,  265, 157}},
    {DialogPart::Picture,     "Image1",   {4,   4,   53,  77}},  // in Frame1, as are the next four
    {DialogPart::Title,       "Label1_0", {64,  4,   193, 33}},
    {DialogPart::WebAddress,  "Label2_0", {60,  48,  177, 17}},
    {DialogPart::MailAddress, "Label2_1", {60,  64,  177, 17}},
    {DialogPart::Body,        "Label2_2", {4,   88,  253, 57}},
    {DialogPart::Ok,          "Command1", {173, 144, 81,  21}},
});

inline constexpr Size helpClient{397, 300};
inline constexpr auto helpDialog = std::to_array<Place>({
    {DialogPart::Banner,      "Label1_1", {0,   0,   401, 17}},
    {DialogPart::HiddenOk,    "Command1", {173, 144, 81,  21}},  // behind Frame1, where nobody can see it
    {DialogPart::Panel,       "Frame1",   {0,   24,  401, 397}},
    {DialogPart::Picture,     "Image1",   {4,   4,   53,  77}},  // in Frame1, as are the next five
    {DialogPart::Title,       "Label1_0", {64,  4,   329, 33}},
    {DialogPart::WebAddress,  "Label2_0", {60,  48,  177, 17}},
    {DialogPart::MailAddress, "Label2_1", {60,  64,  177, 17}},
    {DialogPart::Body,        "Label2_2", {4,   88,  389, 185}}, // the grey margin left of the help text
    {DialogPart::HelpText,    "Text1",    {8,   88,  385, 185}},
    {DialogPart::Ok,          "Command2", {308, 272, 81,  21}},
});
// clang-format on

} // namespace layout
