#include "rules.hpp"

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
    state.directionFlags = {false, true, false, false};
    state.roomLabel = machineRoom;
}

void takeScrewdriver(GameState& state) {
    state.directionFlags = {false, true, false, false};
    state.objectFlags[Screwdriver] = true;
    state.roomLabel = machineRoom;
}

} // namespace

// Evaluated top to bottom on every press of Enter; every rule that holds fires,
// and each sees what the rules above it have just changed.
const std::vector<Rule>& rules() {
    // clang-format off
    static const std::vector<Rule> list = {
    // The tape recorder, in the entrance hall and on the balcony
    {1,  {{.room = entranceHall, .object = recorder, .action = open}},                        {r1},   nothing},
    {2,  {{.room = entranceHall, .object = recorder, .action = breakIt}},                     {r2},   nothing},
    {3,  {{.room = entranceHall, .object = recorder, .action = repair, .state = drunk,
           .screwdriver = held}},                                                             {r3a, r3b}, carryRecorderToBalcony},
    {4,  {{.room = entranceHall, .object = recorder, .action = repair, .state = sober,
           .screwdriver = held}},                                                             {r4},   nothing},
    {5,  {{.room = entranceHall, .object = recorder, .action = open,   .state = sober, .screwdriver = notHeld},
          {.room = entranceHall, .object = recorder, .action = repair, .state = drunk, .screwdriver = notHeld}},
                                                                                              {r5},   nothing},
    {6,  {{.room = entranceHall, .object = recorder, .action = switchOn}},                    {r6},   nothing},
    {7,  {{.room = entranceHall, .object = recorder, .action = examine}},                     {r7},   nothing},
    {8,  {{.room = entranceHall, .object = recorder, .action = throwAway}},                   {r8},   nothing},
    {9,  {{.room = entranceHall, .object = recorder, .action = take}},                        {r9},   nothing},
    {10, {{.room = balcony, .object = recorder, .action = send, .state = drunk, .rope = held}},
                                                                                              {r10a, r10b, r10c}, win},
    {11, {{.room = entranceHall, .object = recorder, .action = send},
          {.room = balcony, .state = sober, .rope = held},
          {.room = balcony, .rope = notHeld}},                                                {r11},  nothing},

    // The rope, wherever it is chosen
    {12, {{.object = rope, .action = repair}},     {r12}, nothing},
    {13, {{.object = rope, .action = breakIt}},    {r13}, nothing},
    {14, {{.object = rope, .action = send}},       {r14}, nothing},
    {15, {{.object = rope, .action = open}},       {r15}, nothing},
    {16, {{.object = rope, .action = switchOn}},   {r16}, nothing},
    {17, {{.object = rope, .action = examine}},    {r17}, nothing},
    {18, {{.object = rope, .action = throwAway}},  {r18}, nothing},
    {19, {{.object = rope, .action = take}},       {r19}, nothing},

    // The beer, wherever it is chosen
    {20, {{.object = beer, .action = repair}},                  {r20}, nothing},
    {21, {{.object = beer, .action = breakIt}},                 {r21}, nothing},
    {22, {{.object = beer, .action = send}},                    {r22}, nothing},
    {23, {{.object = beer, .action = open, .state = drunk}},    {r23}, getDrunk},
    {24, {{.object = beer, .action = open, .state = sober}},    {r24}, getDrunk},
    {25, {{.object = beer, .action = switchOn}},                {r25}, nothing},
    {26, {{.object = beer, .action = examine}},                 {r26}, nothing},
    {27, {{.object = beer, .action = throwAway}},               {r27}, nothing},
    {28, {{.object = beer, .action = take}},                    {r28}, nothing},

    // The fridge, in the kitchen
    {29, {{.room = kitchen, .object = fridge, .action = repair}},     {r29}, nothing},
    {30, {{.room = kitchen, .object = fridge, .action = breakIt}},    {r30}, nothing},
    {31, {{.room = kitchen, .object = fridge, .action = send}},       {r31}, nothing},
    {32, {{.room = kitchen, .object = fridge, .action = open}},       {r32}, takeBeer},
    {33, {{.room = kitchen, .object = fridge, .action = switchOn}},   {r33}, nothing},
    {34, {{.room = kitchen, .object = fridge, .action = examine}},    {r34}, nothing},
    {35, {{.room = kitchen, .object = fridge, .action = throwAway}},  {r35}, nothing},
    {36, {{.room = kitchen, .object = fridge, .action = take}},       {r36}, nothing},

    // The wardrobe, in the hall
    {37, {{.room = hall, .object = wardrobe, .action = repair}},                        {r37},        nothing},
    {38, {{.room = hall, .object = wardrobe, .action = breakIt,   .rope = held}},       {r38},        takeRope},
    {39, {{.room = hall, .object = wardrobe, .action = breakIt,   .rope = notHeld}},    {r39a, r39b}, takeRope},
    {40, {{.room = hall, .object = wardrobe, .action = send}},                          {r40},        nothing},
    {41, {{.room = hall, .object = wardrobe, .action = open}},                          {r41},        nothing},
    {42, {{.room = hall, .object = wardrobe, .action = switchOn}},                      {r42},        nothing},
    {43, {{.room = hall, .object = wardrobe, .action = examine}},                       {r43},        nothing},
    {44, {{.room = hall, .object = wardrobe, .action = throwAway, .rope = held}},       {r44},        takeRope},
    {45, {{.room = hall, .object = wardrobe, .action = throwAway}},                     {r45a, r45b}, takeRope},
    {46, {{.room = hall, .object = wardrobe, .action = take}},                          {r46},        nothing},

    // The screwdriver, wherever it is chosen
    {47, {{.object = screwdriver, .action = breakIt}},    {r47},        nothing},
    {48, {{.object = screwdriver, .action = send}},       {r48},        nothing},
    {49, {{.object = screwdriver, .action = switchOn}},   {r49},        nothing},
    {50, {{.object = screwdriver, .action = examine}},    {r50},        nothing},
    {51, {{.object = screwdriver, .action = throwAway}},  {r51a, r51b}, arrested},
    {52, {{.object = screwdriver, .action = take}},       {r52},        nothing},
    {53, {{.object = screwdriver, .action = repair}},     {r53},        nothing},
    {54, {{.object = screwdriver, .action = open}},       {r54a, r54b}, nothing},

    // The computer, in the machine room
    {55, {{.room = machineRoom, .object = computer, .action = repair}},     {r55}, stayInMachineRoom},
    {56, {{.room = machineRoom, .object = computer, .action = send}},       {r56}, stayInMachineRoom},
    {57, {{.room = machineRoom, .object = computer, .action = open}},       {r57}, takeScrewdriver},
    {58, {{.room = machineRoom, .object = computer, .action = switchOn}},   {r58}, stayInMachineRoom},
    {59, {{.room = machineRoom, .object = computer, .action = examine}},    {r59}, stayInMachineRoom},
    {60, {{.room = machineRoom, .object = computer, .action = throwAway}},  {r60}, stayInMachineRoom},
    {61, {{.room = machineRoom, .object = computer, .action = breakIt}},    {r61}, stayInMachineRoom},
    {62, {{.room = machineRoom, .object = computer, .action = take}},       {r62}, stayInMachineRoom},

    // Enter with no action or no object chosen
    {63, {{.action = ""}, {.object = ""}},                                  {r63}, nothing},
    };
    // clang-format on
    return list;
}

namespace {

bool matches(const std::optional<std::string_view>& word, const std::string& field) {
    return !word || *word == field;
}

bool matches(Held wanted, bool isHeld) {
    return wanted == Held::Either || (wanted == Held::Yes) == isHeld;
}

} // namespace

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
