#include "rules.hpp"

#include "movement.hpp"
#include "text.hpp"

namespace game {
namespace {

using namespace text;

constexpr Held held = Held::Yes;
constexpr Held notHeld = Held::No;

// --- What a rule does after its paragraphs ---

void nothing(GameState&) {}

void carryRecorderToBalcony(GameState& state) {
    state.recorderOnBalcony = true;
    state.objectFlags[Object::Recorder] = false;
}

void getDrunk(GameState& state) {
    state.stateLabel = Sobriety::Drunk;
}

void takeBeer(GameState& state) {
    state.objectFlags[Object::Beer] = true;
}
void takeRope(GameState& state) {
    state.objectFlags[Object::Rope] = true;
}

// A finished game leaves nothing to choose and nowhere to go.
void disableDirections(GameState& state) {
    for (Direction d : {Direction::North, Direction::South, Direction::West, Direction::East})
        state.directionFlags[d] = false;
}
void disableActions(GameState& state) {
    state.actionFlags.fill(false);
}
void disableObjects(GameState& state) {
    state.objectFlags.fill(false);
}

void win(GameState& state) {
    disableDirections(state);
    disableActions(state);
    disableObjects(state);
}

void arrested(GameState& state) {
    state.roomLabel = Room::PoliceStation;
    disableActions(state);
    disableObjects(state);
    disableDirections(state);
}

// Whatever is done to the computer, the player is left standing in the machine room.
void stayInMachineRoom(GameState& state) {
    placeIn(state, Room::MachineRoom);
}

void takeScrewdriver(GameState& state) {
    stayInMachineRoom(state);
    state.objectFlags[Object::Screwdriver] = true;
}

// Evaluated top to bottom on every press of Enter; every rule that holds fires,
// and each sees what the rules above it have just changed.
// clang-format off
constexpr auto list = std::to_array<Rule>({
    // The tape recorder, in the entrance hall and on the balcony
    {1,  {{.room = Room::EntranceHall, .action = Action::Open,      .object = Object::Recorder}},
          {recorderOpened},                         nothing},
    {2,  {{.room = Room::EntranceHall, .action = Action::Break,     .object = Object::Recorder}},
          {recorderAlreadyBroken},                  nothing},
    {3,  {{.room = Room::EntranceHall, .action = Action::Repair,    .object = Object::Recorder, .state = Sobriety::Drunk, .screwdriver = held}},
          {recorderTinkeredWith, recorderRebuilt},  carryRecorderToBalcony},
    {4,  {{.room = Room::EntranceHall, .action = Action::Repair,    .object = Object::Recorder, .state = Sobriety::Sober, .screwdriver = held}},
          {recorderTooComplicated},                 nothing},
    {5,  {{.room = Room::EntranceHall, .action = Action::Open,      .object = Object::Recorder, .state = Sobriety::Sober, .screwdriver = notHeld},
          {.room = Room::EntranceHall, .action = Action::Repair,    .object = Object::Recorder, .state = Sobriety::Drunk, .screwdriver = notHeld}},
          {recorderBareHanded},                     nothing},
    {6,  {{.room = Room::EntranceHall, .action = Action::SwitchOn,  .object = Object::Recorder}},
          {recorderWontSwitchOn},                   nothing},
    {7,  {{.room = Room::EntranceHall, .action = Action::Examine,   .object = Object::Recorder}},
          {recorderExamined},                       nothing},
    {8,  {{.room = Room::EntranceHall, .action = Action::ThrowAway, .object = Object::Recorder}},
          {recorderKept},                           nothing},
    {9,  {{.room = Room::EntranceHall, .action = Action::Take,      .object = Object::Recorder}},
          {recorderPutBack},                        nothing},
    {10, {{.room = Room::Balcony,      .action = Action::Send,      .object = Object::Recorder, .state = Sobriety::Drunk, .rope = held}},
          {recorderLaunched, happyEnding, victory}, win},
    {11, {{.room = Room::EntranceHall, .action = Action::Send,      .object = Object::Recorder},
          {.room = Room::Balcony,                                                               .state = Sobriety::Sober, .rope = held},
          {.room = Room::Balcony,                                                                                         .rope = notHeld}},
          {notUnderstood},                          nothing},

    // The rope, wherever it is chosen
    {12, {{.action = Action::Repair,    .object = Object::Rope}}, {ropeNeedsNoRepair},  nothing},
    {13, {{.action = Action::Break,     .object = Object::Rope}}, {ropeWontTear},       nothing},
    {14, {{.action = Action::Send,      .object = Object::Rope}}, {ropeToMuseum},       nothing},
    {15, {{.action = Action::Open,      .object = Object::Rope}}, {ropeGoSleep},        nothing},
    {16, {{.action = Action::SwitchOn,  .object = Object::Rope}}, {ropeCannotSwitchOn}, nothing},
    {17, {{.action = Action::Examine,   .object = Object::Rope}}, {ropeExamined},       nothing},
    {18, {{.action = Action::ThrowAway, .object = Object::Rope}}, {ropeKept},           nothing},
    {19, {{.action = Action::Take,      .object = Object::Rope}}, {ropeInPocket},       nothing},

    // The beer, wherever it is chosen
    {20, {{.action = Action::Repair,    .object = Object::Beer}},                           {beerRepair},     nothing},
    {21, {{.action = Action::Break,     .object = Object::Beer}},                           {beerWontBreak},  nothing},
    {22, {{.action = Action::Send,      .object = Object::Beer}},                           {beerDream},      nothing},
    {23, {{.action = Action::Open,      .object = Object::Beer, .state = Sobriety::Drunk}}, {beerRefused},    getDrunk},
    {24, {{.action = Action::Open,      .object = Object::Beer, .state = Sobriety::Sober}}, {beerDrunk},      getDrunk},
    {25, {{.action = Action::SwitchOn,  .object = Object::Beer}},                           {beerSwitchedOn}, nothing},
    {26, {{.action = Action::Examine,   .object = Object::Beer}},                           {beerLabel},      nothing},
    {27, {{.action = Action::ThrowAway, .object = Object::Beer}},                           {beerKept},       nothing},
    {28, {{.action = Action::Take,      .object = Object::Beer}},                           {beerLookedAt},   nothing},

    // The fridge, in the kitchen
    {29, {{.room = Room::Kitchen, .action = Action::Repair,    .object = Object::Fridge}}, {fridgeNotBroken},    nothing},
    {30, {{.room = Room::Kitchen, .action = Action::Break,     .object = Object::Fridge}}, {fridgeKicked},       nothing},
    {31, {{.room = Room::Kitchen, .action = Action::Send,      .object = Object::Fridge}}, {fridgeTooBigToPost}, nothing},
    {32, {{.room = Room::Kitchen, .action = Action::Open,      .object = Object::Fridge}}, {fridgeOpened},       takeBeer},
    {33, {{.room = Room::Kitchen, .action = Action::SwitchOn,  .object = Object::Fridge}}, {fridgeAlreadyOn},    nothing},
    {34, {{.room = Room::Kitchen, .action = Action::Examine,   .object = Object::Fridge}}, {fridgeExamined},     nothing},
    {35, {{.room = Room::Kitchen, .action = Action::ThrowAway, .object = Object::Fridge}}, {fridgeKept},         nothing},
    {36, {{.room = Room::Kitchen, .action = Action::Take,      .object = Object::Fridge}}, {fridgeTooHeavy},     nothing},

    // The wardrobe, in the hall
    {37, {{.room = Room::Hall, .action = Action::Repair,    .object = Object::Wardrobe}},                  {wardrobeBeyondRepair},                nothing},
    {38, {{.room = Room::Hall, .action = Action::Break,     .object = Object::Wardrobe, .rope = held}},    {wardrobeKarate},                      takeRope},
    {39, {{.room = Room::Hall, .action = Action::Break,     .object = Object::Wardrobe, .rope = notHeld}}, {wardrobeSmashed, ropeFound},          takeRope},
    {40, {{.room = Room::Hall, .action = Action::Send,      .object = Object::Wardrobe}},                  {wardrobeNoEmail},                     nothing},
    {41, {{.room = Room::Hall, .action = Action::Open,      .object = Object::Wardrobe}},                  {wardrobeLocked},                      nothing},
    {42, {{.room = Room::Hall, .action = Action::SwitchOn,  .object = Object::Wardrobe}},                  {wardrobeWontSwitchOn},                nothing},
    {43, {{.room = Room::Hall, .action = Action::Examine,   .object = Object::Wardrobe}},                  {wardrobeExamined},                    nothing},
    {44, {{.room = Room::Hall, .action = Action::ThrowAway, .object = Object::Wardrobe, .rope = held}},    {wardrobeKarate},                      takeRope},
    {45, {{.room = Room::Hall, .action = Action::ThrowAway, .object = Object::Wardrobe}},                  {wardrobeTakenApart, wardrobeInsides}, takeRope},
    {46, {{.room = Room::Hall, .action = Action::Take,      .object = Object::Wardrobe}},                  {wardrobeTooBig},                      nothing},

    // The screwdriver, wherever it is chosen
    {47, {{.action = Action::Break,     .object = Object::Screwdriver}}, {screwdriverWontBreak},            nothing},
    {48, {{.action = Action::Send,      .object = Object::Screwdriver}}, {screwdriverSentPacking},          nothing},
    {49, {{.action = Action::SwitchOn,  .object = Object::Screwdriver}}, {screwdriverSwitchedOn},           nothing},
    {50, {{.action = Action::Examine,   .object = Object::Screwdriver}}, {screwdriverExamined},             nothing},
    {51, {{.action = Action::ThrowAway, .object = Object::Screwdriver}}, {screwdriverThrownAway, gameOver}, arrested},
    {52, {{.action = Action::Take,      .object = Object::Screwdriver}}, {screwdriverHeld},                 nothing},
    {53, {{.action = Action::Repair,    .object = Object::Screwdriver}}, {screwdriverNotBroken},            nothing},
    {54, {{.action = Action::Open,      .object = Object::Screwdriver}}, {screwdriverOccupied, seekHelp},   nothing},

    // The computer, in the machine room
    {55, {{.room = Room::MachineRoom, .action = Action::Repair,    .object = Object::Computer}}, {computerNotBroken},  stayInMachineRoom},
    {56, {{.room = Room::MachineRoom, .action = Action::Send,      .object = Object::Computer}}, {computerNoEnvelope}, stayInMachineRoom},
    {57, {{.room = Room::MachineRoom, .action = Action::Open,      .object = Object::Computer}}, {computerOpened},     takeScrewdriver},
    {58, {{.room = Room::MachineRoom, .action = Action::SwitchOn,  .object = Object::Computer}}, {computerBooted},     stayInMachineRoom},
    {59, {{.room = Room::MachineRoom, .action = Action::Examine,   .object = Object::Computer}}, {computerExamined},   stayInMachineRoom},
    {60, {{.room = Room::MachineRoom, .action = Action::ThrowAway, .object = Object::Computer}}, {computerKept},       stayInMachineRoom},
    {61, {{.room = Room::MachineRoom, .action = Action::Break,     .object = Object::Computer}}, {computerSpared},     stayInMachineRoom},
    {62, {{.room = Room::MachineRoom, .action = Action::Take,      .object = Object::Computer}}, {computerNotWanted},  stayInMachineRoom},

    // Enter with no action or no object chosen
    {63, {{.action = nothingChosen}, {.object = nothingChosen}}, {noIdea}, nothing},
});
// clang-format on

static_assert(numberedFromOne(list) && list.size() == 63, "the rules run from 1 to 63, in order");

template <class Id> bool matches(const std::optional<Id>& wanted, Id field) {
    return !wanted || *wanted == field;
}

bool matches(Held wanted, bool isHeld) {
    return wanted == Held::Either || (wanted == Held::Yes) == isHeld;
}

} // namespace

std::span<const Rule> rules() {
    return list;
}

bool holds(const Condition& c, const GameState& state) {
    return matches(c.room, state.roomLabel) && c.action.passes(state.selectedAction) &&
           c.object.passes(state.selectedObject) && matches(c.state, state.stateLabel) &&
           matches(c.rope, state.objectFlags[Object::Rope]) &&
           matches(c.screwdriver, state.objectFlags[Object::Screwdriver]);
}

bool holds(const Rule& rule, const GameState& state) {
    for (const Condition& alternative : rule.when)
        if (holds(alternative, state))
            return true;
    return false;
}

} // namespace game
