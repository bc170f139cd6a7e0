#include "rules.hpp"

#include "movement.hpp"
#include "texts.hpp"

namespace game {
namespace {

using namespace text;

constexpr Held held = Held::Yes;
constexpr Held notHeld = Held::No;

// --- What a rule does after its paragraphs ---

void nothing(GameState&) {}

void carryRecorderToBalcony(GameState& state) {
    state.recorderOnBalcony = true;
    state.objectFlags[Recorder] = false;
}

void getDrunk(GameState& state) {
    state.stateLabel = drunk;
}

void takeBeer(GameState& state) {
    state.objectFlags[Beer] = true;
}
void takeRope(GameState& state) {
    state.objectFlags[Rope] = true;
}

// A finished game leaves nothing to choose and nowhere to go.
void disableDirections(GameState& state) {
    for (Direction d : {North, South, West, East})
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
    state.roomLabel = policeStation;
    disableActions(state);
    disableObjects(state);
    disableDirections(state);
}

// Whatever is done to the computer, the player is left standing in the machine room.
void stayInMachineRoom(GameState& state) {
    placeIn(state, machineRoom);
}

void takeScrewdriver(GameState& state) {
    stayInMachineRoom(state);
    state.objectFlags[Screwdriver] = true;
}

// Evaluated top to bottom on every press of Enter; every rule that holds fires,
// and each sees what the rules above it have just changed.
// clang-format off
constexpr auto list = std::to_array<Rule>({
    // The tape recorder, in the entrance hall and on the balcony
    {1,  {{.room = entranceHall, .object = recorder, .action = open}},      {recorderOpened},                         nothing},
    {2,  {{.room = entranceHall, .object = recorder, .action = breakIt}},   {recorderAlreadyBroken},                  nothing},
    {3,  {{.room = entranceHall, .object = recorder, .action = repair, .state = drunk, .screwdriver = held}},
                                                                            {recorderTinkeredWith, recorderRebuilt},  carryRecorderToBalcony},
    {4,  {{.room = entranceHall, .object = recorder, .action = repair, .state = sober, .screwdriver = held}},
                                                                            {recorderTooComplicated},                 nothing},
    {5,  {{.room = entranceHall, .object = recorder, .action = open,   .state = sober, .screwdriver = notHeld},
          {.room = entranceHall, .object = recorder, .action = repair, .state = drunk, .screwdriver = notHeld}},
                                                                            {recorderBareHanded},                     nothing},
    {6,  {{.room = entranceHall, .object = recorder, .action = switchOn}},  {recorderWontSwitchOn},                   nothing},
    {7,  {{.room = entranceHall, .object = recorder, .action = examine}},   {recorderExamined},                       nothing},
    {8,  {{.room = entranceHall, .object = recorder, .action = throwAway}}, {recorderKept},                           nothing},
    {9,  {{.room = entranceHall, .object = recorder, .action = take}},      {recorderPutBack},                        nothing},
    {10, {{.room = balcony, .object = recorder, .action = send, .state = drunk, .rope = held}},
                                                                            {recorderLaunched, happyEnding, victory}, win},
    {11, {{.room = entranceHall, .object = recorder, .action = send},
          {.room = balcony, .state = sober, .rope = held},
          {.room = balcony, .rope = notHeld}},                              {notUnderstood},                          nothing},

    // The rope, wherever it is chosen
    {12, {{.object = rope, .action = repair}},    {ropeNeedsNoRepair},  nothing},
    {13, {{.object = rope, .action = breakIt}},   {ropeWontTear},       nothing},
    {14, {{.object = rope, .action = send}},      {ropeToMuseum},       nothing},
    {15, {{.object = rope, .action = open}},      {ropeGoSleep},        nothing},
    {16, {{.object = rope, .action = switchOn}},  {ropeCannotSwitchOn}, nothing},
    {17, {{.object = rope, .action = examine}},   {ropeExamined},       nothing},
    {18, {{.object = rope, .action = throwAway}}, {ropeKept},           nothing},
    {19, {{.object = rope, .action = take}},      {ropeInPocket},       nothing},

    // The beer, wherever it is chosen
    {20, {{.object = beer, .action = repair}},               {beerRepair},     nothing},
    {21, {{.object = beer, .action = breakIt}},              {beerWontBreak},  nothing},
    {22, {{.object = beer, .action = send}},                 {beerDream},      nothing},
    {23, {{.object = beer, .action = open, .state = drunk}}, {beerRefused},    getDrunk},
    {24, {{.object = beer, .action = open, .state = sober}}, {beerDrunk},      getDrunk},
    {25, {{.object = beer, .action = switchOn}},             {beerSwitchedOn}, nothing},
    {26, {{.object = beer, .action = examine}},              {beerLabel},      nothing},
    {27, {{.object = beer, .action = throwAway}},            {beerKept},       nothing},
    {28, {{.object = beer, .action = take}},                 {beerLookedAt},   nothing},

    // The fridge, in the kitchen
    {29, {{.room = kitchen, .object = fridge, .action = repair}},    {fridgeNotBroken},    nothing},
    {30, {{.room = kitchen, .object = fridge, .action = breakIt}},   {fridgeKicked},       nothing},
    {31, {{.room = kitchen, .object = fridge, .action = send}},      {fridgeTooBigToPost}, nothing},
    {32, {{.room = kitchen, .object = fridge, .action = open}},      {fridgeOpened},       takeBeer},
    {33, {{.room = kitchen, .object = fridge, .action = switchOn}},  {fridgeAlreadyOn},    nothing},
    {34, {{.room = kitchen, .object = fridge, .action = examine}},   {fridgeExamined},     nothing},
    {35, {{.room = kitchen, .object = fridge, .action = throwAway}}, {fridgeKept},         nothing},
    {36, {{.room = kitchen, .object = fridge, .action = take}},      {fridgeTooHeavy},     nothing},

    // The wardrobe, in the hall
    {37, {{.room = hall, .object = wardrobe, .action = repair}},                     {wardrobeBeyondRepair},                nothing},
    {38, {{.room = hall, .object = wardrobe, .action = breakIt,   .rope = held}},    {wardrobeKarate},                      takeRope},
    {39, {{.room = hall, .object = wardrobe, .action = breakIt,   .rope = notHeld}}, {wardrobeSmashed, ropeFound},          takeRope},
    {40, {{.room = hall, .object = wardrobe, .action = send}},                       {wardrobeNoEmail},                     nothing},
    {41, {{.room = hall, .object = wardrobe, .action = open}},                       {wardrobeLocked},                      nothing},
    {42, {{.room = hall, .object = wardrobe, .action = switchOn}},                   {wardrobeWontSwitchOn},                nothing},
    {43, {{.room = hall, .object = wardrobe, .action = examine}},                    {wardrobeExamined},                    nothing},
    {44, {{.room = hall, .object = wardrobe, .action = throwAway, .rope = held}},    {wardrobeKarate},                      takeRope},
    {45, {{.room = hall, .object = wardrobe, .action = throwAway}},                  {wardrobeTakenApart, wardrobeInsides}, takeRope},
    {46, {{.room = hall, .object = wardrobe, .action = take}},                       {wardrobeTooBig},                      nothing},

    // The screwdriver, wherever it is chosen
    {47, {{.object = screwdriver, .action = breakIt}},   {screwdriverWontBreak},            nothing},
    {48, {{.object = screwdriver, .action = send}},      {screwdriverSentPacking},          nothing},
    {49, {{.object = screwdriver, .action = switchOn}},  {screwdriverSwitchedOn},           nothing},
    {50, {{.object = screwdriver, .action = examine}},   {screwdriverExamined},             nothing},
    {51, {{.object = screwdriver, .action = throwAway}}, {screwdriverThrownAway, gameOver}, arrested},
    {52, {{.object = screwdriver, .action = take}},      {screwdriverHeld},                 nothing},
    {53, {{.object = screwdriver, .action = repair}},    {screwdriverNotBroken},            nothing},
    {54, {{.object = screwdriver, .action = open}},      {screwdriverOccupied, seekHelp},   nothing},

    // The computer, in the machine room
    {55, {{.room = machineRoom, .object = computer, .action = repair}},    {computerNotBroken},  stayInMachineRoom},
    {56, {{.room = machineRoom, .object = computer, .action = send}},      {computerNoEnvelope}, stayInMachineRoom},
    {57, {{.room = machineRoom, .object = computer, .action = open}},      {computerOpened},     takeScrewdriver},
    {58, {{.room = machineRoom, .object = computer, .action = switchOn}},  {computerBooted},     stayInMachineRoom},
    {59, {{.room = machineRoom, .object = computer, .action = examine}},   {computerExamined},   stayInMachineRoom},
    {60, {{.room = machineRoom, .object = computer, .action = throwAway}}, {computerKept},       stayInMachineRoom},
    {61, {{.room = machineRoom, .object = computer, .action = breakIt}},   {computerSpared},     stayInMachineRoom},
    {62, {{.room = machineRoom, .object = computer, .action = take}},      {computerNotWanted},  stayInMachineRoom},

    // Enter with no action or no object chosen
    {63, {{.action = ""}, {.object = ""}}, {noIdea}, nothing},
});
// clang-format on

static_assert(numberedFromOne(list) && list.size() == 63, "the rules run from 1 to 63, in order");

bool matches(const std::optional<std::string_view>& word, const std::string& field) {
    return !word || *word == field;
}

bool matches(Held wanted, bool isHeld) {
    return wanted == Held::Either || (wanted == Held::Yes) == isHeld;
}

} // namespace

std::span<const Rule> rules() {
    return list;
}

bool holds(const Condition& c, const GameState& state) {
    return matches(c.room, state.roomLabel) && matches(c.object, state.selectedObject) &&
           matches(c.action, state.selectedAction) && matches(c.state, state.stateLabel) &&
           matches(c.rope, state.objectFlags[Rope]) &&
           matches(c.screwdriver, state.objectFlags[Screwdriver]);
}

bool holds(const Rule& rule, const GameState& state) {
    for (const Condition& alternative : rule.when)
        if (holds(alternative, state))
            return true;
    return false;
}

} // namespace game
