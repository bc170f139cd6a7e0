/*
 * Answers a press of Enter from one ordered table, in which a row pairs conditions on the state
 * with paragraphs for the story and a function that changes the state. applyAction() takes the
 * table from rules(), asks holds() about a row and, if it holds, appends and changes before it
 * asks about the next. Moving a row can therefore alter what the player reads. The chosen object
 * is emptied only after the last row. Object flags serve twice: they enable buttons and, for the
 * rope and the screwdriver, say what the player holds.
 */
#include "rules.hpp"

#include "movement.hpp"
#include "text.hpp"

namespace game {
namespace {

using namespace text;

// Short names for the rope and screwdriver columns. The third value, Held::Either, matches with or
// without the thing.
constexpr Held held = Held::Yes;
constexpr Held notHeld = Held::No;

// --- What a rule does after its paragraphs ---

void nothing(GameState&) {}

// The room plans choose between the entrance hall and the balcony by recorderOnBalcony, which
// matters on later visits; the object flag goes off because the recorder leaves the entrance hall
// at once. The player is not moved, so launching it still takes a walk.
void carryRecorderToBalcony(GameState& state) {
    state.recorderOnBalcony = true;
    state.objectFlags[Object::Recorder] = false;
}

// Because of this change the Drunk row for opening the beer stands above the Sober one. A sober
// player fails the first, fires the second and reads beerDrunk alone; in the other order the new
// state would fire the Drunk row too and add beerRefused. No rule here makes the player sober
// again.
void getDrunk(GameState& state) {
    state.stateLabel = Sobriety::Drunk;
}

// No condition tests this flag, unlike the rope's, and opening the beer does not clear it, so the
// beer can be opened again and then meets the Drunk row.
void takeBeer(GameState& state) {
    state.objectFlags[Object::Beer] = true;
}
// The flag is also what .rope = held tests. Breaking the wardrobe without the rope sets it, but
// the row for held stands above and has already been passed over, so wardrobeKarate waits for a
// later press.
void takeRope(GameState& state) {
    state.objectFlags[Object::Rope] = true;
}

// A finished game leaves nothing to choose and nowhere to go.
void disableDirections(GameState& state) {
    // Names each direction of the enum; one added there needs a place here too, or a finished game
    // would keep an exit.
    for (Direction d : {Direction::North, Direction::South, Direction::West, Direction::East})
        state.directionFlags[d] = false;
}
// Only the flags go; the selected action is still set. As applyAction() empties the object, the
// next Enter meets the .object = nothingChosen half of the last row.
void disableActions(GameState& state) {
    state.actionFlags.fill(false);
}
// The rope and screwdriver flags go as well, so for rows further down neither is held any more.
void disableObjects(GameState& state) {
    state.objectFlags.fill(false);
}

// Reached from one row, the launch from the balcony. fire() has already appended the paragraphs of
// the ending when this runs.
void win(GameState& state) {
    disableDirections(state);
    disableActions(state);
    disableObjects(state);
}

// Unlike a win, this changes the room label too. The flat has no plan for Room::PoliceStation, so
// exitsOf() answers with no exits, which is what disableDirections() writes; keep the two in step.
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

// The flag enables the screwdriver's button and satisfies .screwdriver = held in the recorder's
// repair rows. Opening the computer again only sets it to true once more.
void takeScrewdriver(GameState& state) {
    stayInMachineRoom(state);
    state.objectFlags[Object::Screwdriver] = true;
}

// Evaluated top to bottom on every press of Enter; every rule that holds fires,
// and each sees what the rules above it have just changed.
// clang-format off
constexpr auto list = std::to_array<Rule>({
    // The tape recorder, in the entrance hall and on the balcony
    {{{.room = Room::EntranceHall, .action = Action::Open,      .object = Object::Recorder}},
      {recorderOpened},                         nothing},
    {{{.room = Room::EntranceHall, .action = Action::Break,     .object = Object::Recorder}},
      {recorderAlreadyBroken},                  nothing},
    {{{.room = Room::EntranceHall, .action = Action::Repair,    .object = Object::Recorder, .state = Sobriety::Drunk, .screwdriver = held}},
      {recorderTinkeredWith, recorderRebuilt},  carryRecorderToBalcony},
    {{{.room = Room::EntranceHall, .action = Action::Repair,    .object = Object::Recorder, .state = Sobriety::Sober, .screwdriver = held}},
      {recorderTooComplicated},                 nothing},
    {{{.room = Room::EntranceHall, .action = Action::Open,      .object = Object::Recorder, .state = Sobriety::Sober, .screwdriver = notHeld},
      {.room = Room::EntranceHall, .action = Action::Repair,    .object = Object::Recorder, .state = Sobriety::Drunk, .screwdriver = notHeld}},
      {recorderBareHanded},                     nothing},
    {{{.room = Room::EntranceHall, .action = Action::SwitchOn,  .object = Object::Recorder}},
      {recorderWontSwitchOn},                   nothing},
    {{{.room = Room::EntranceHall, .action = Action::Examine,   .object = Object::Recorder}},
      {recorderExamined},                       nothing},
    {{{.room = Room::EntranceHall, .action = Action::ThrowAway, .object = Object::Recorder}},
      {recorderKept},                           nothing},
    {{{.room = Room::EntranceHall, .action = Action::Take,      .object = Object::Recorder}},
      {recorderPutBack},                        nothing},
    {{{.room = Room::Balcony,      .action = Action::Send,      .object = Object::Recorder, .state = Sobriety::Drunk, .rope = held}},
      {recorderLaunched, happyEnding, victory}, win},
    {{{.room = Room::EntranceHall, .action = Action::Send,      .object = Object::Recorder},
      {.room = Room::Balcony,                                                               .state = Sobriety::Sober, .rope = held},
      {.room = Room::Balcony,                                                                                         .rope = notHeld}},
      {notUnderstood},                          nothing},

    // The rope, wherever it is chosen
    {{{.action = Action::Repair,    .object = Object::Rope}}, {ropeNeedsNoRepair},  nothing},
    {{{.action = Action::Break,     .object = Object::Rope}}, {ropeWontTear},       nothing},
    {{{.action = Action::Send,      .object = Object::Rope}}, {ropeToMuseum},       nothing},
    {{{.action = Action::Open,      .object = Object::Rope}}, {ropeGoSleep},        nothing},
    {{{.action = Action::SwitchOn,  .object = Object::Rope}}, {ropeCannotSwitchOn}, nothing},
    {{{.action = Action::Examine,   .object = Object::Rope}}, {ropeExamined},       nothing},
    {{{.action = Action::ThrowAway, .object = Object::Rope}}, {ropeKept},           nothing},
    {{{.action = Action::Take,      .object = Object::Rope}}, {ropeInPocket},       nothing},

    // The beer, wherever it is chosen
    {{{.action = Action::Repair,    .object = Object::Beer}},                           {beerRepair},     nothing},
    {{{.action = Action::Break,     .object = Object::Beer}},                           {beerWontBreak},  nothing},
    {{{.action = Action::Send,      .object = Object::Beer}},                           {beerDream},      nothing},
    {{{.action = Action::Open,      .object = Object::Beer, .state = Sobriety::Drunk}}, {beerRefused},    getDrunk},
    {{{.action = Action::Open,      .object = Object::Beer, .state = Sobriety::Sober}}, {beerDrunk},      getDrunk},
    {{{.action = Action::SwitchOn,  .object = Object::Beer}},                           {beerSwitchedOn}, nothing},
    {{{.action = Action::Examine,   .object = Object::Beer}},                           {beerLabel},      nothing},
    {{{.action = Action::ThrowAway, .object = Object::Beer}},                           {beerKept},       nothing},
    {{{.action = Action::Take,      .object = Object::Beer}},                           {beerLookedAt},   nothing},

    // The fridge, in the kitchen
    {{{.room = Room::Kitchen, .action = Action::Repair,    .object = Object::Fridge}}, {fridgeNotBroken},    nothing},
    {{{.room = Room::Kitchen, .action = Action::Break,     .object = Object::Fridge}}, {fridgeKicked},       nothing},
    {{{.room = Room::Kitchen, .action = Action::Send,      .object = Object::Fridge}}, {fridgeTooBigToPost}, nothing},
    {{{.room = Room::Kitchen, .action = Action::Open,      .object = Object::Fridge}}, {fridgeOpened},       takeBeer},
    {{{.room = Room::Kitchen, .action = Action::SwitchOn,  .object = Object::Fridge}}, {fridgeAlreadyOn},    nothing},
    {{{.room = Room::Kitchen, .action = Action::Examine,   .object = Object::Fridge}}, {fridgeExamined},     nothing},
    {{{.room = Room::Kitchen, .action = Action::ThrowAway, .object = Object::Fridge}}, {fridgeKept},         nothing},
    {{{.room = Room::Kitchen, .action = Action::Take,      .object = Object::Fridge}}, {fridgeTooHeavy},     nothing},

    // The wardrobe, in the hall
    {{{.room = Room::Hall, .action = Action::Repair,    .object = Object::Wardrobe}},                  {wardrobeBeyondRepair},                nothing},
    {{{.room = Room::Hall, .action = Action::Break,     .object = Object::Wardrobe, .rope = held}},    {wardrobeKarate},                      takeRope},
    {{{.room = Room::Hall, .action = Action::Break,     .object = Object::Wardrobe, .rope = notHeld}}, {wardrobeSmashed, ropeFound},          takeRope},
    {{{.room = Room::Hall, .action = Action::Send,      .object = Object::Wardrobe}},                  {wardrobeNoEmail},                     nothing},
    {{{.room = Room::Hall, .action = Action::Open,      .object = Object::Wardrobe}},                  {wardrobeLocked},                      nothing},
    {{{.room = Room::Hall, .action = Action::SwitchOn,  .object = Object::Wardrobe}},                  {wardrobeWontSwitchOn},                nothing},
    {{{.room = Room::Hall, .action = Action::Examine,   .object = Object::Wardrobe}},                  {wardrobeExamined},                    nothing},
    {{{.room = Room::Hall, .action = Action::ThrowAway, .object = Object::Wardrobe, .rope = held}},    {wardrobeKarate},                      takeRope},
    {{{.room = Room::Hall, .action = Action::ThrowAway, .object = Object::Wardrobe}},                  {wardrobeTakenApart, wardrobeInsides}, takeRope},
    {{{.room = Room::Hall, .action = Action::Take,      .object = Object::Wardrobe}},                  {wardrobeTooBig},                      nothing},

    // The screwdriver, wherever it is chosen
    {{{.action = Action::Break,     .object = Object::Screwdriver}}, {screwdriverWontBreak},            nothing},
    {{{.action = Action::Send,      .object = Object::Screwdriver}}, {screwdriverSentPacking},          nothing},
    {{{.action = Action::SwitchOn,  .object = Object::Screwdriver}}, {screwdriverSwitchedOn},           nothing},
    {{{.action = Action::Examine,   .object = Object::Screwdriver}}, {screwdriverExamined},             nothing},
    {{{.action = Action::ThrowAway, .object = Object::Screwdriver}}, {screwdriverThrownAway, gameOver}, arrested},
    {{{.action = Action::Take,      .object = Object::Screwdriver}}, {screwdriverHeld},                 nothing},
    {{{.action = Action::Repair,    .object = Object::Screwdriver}}, {screwdriverNotBroken},            nothing},
    {{{.action = Action::Open,      .object = Object::Screwdriver}}, {screwdriverOccupied, seekHelp},   nothing},

    // The computer, in the machine room
    {{{.room = Room::MachineRoom, .action = Action::Repair,    .object = Object::Computer}}, {computerNotBroken},  stayInMachineRoom},
    {{{.room = Room::MachineRoom, .action = Action::Send,      .object = Object::Computer}}, {computerNoEnvelope}, stayInMachineRoom},
    {{{.room = Room::MachineRoom, .action = Action::Open,      .object = Object::Computer}}, {computerOpened},     takeScrewdriver},
    {{{.room = Room::MachineRoom, .action = Action::SwitchOn,  .object = Object::Computer}}, {computerBooted},     stayInMachineRoom},
    {{{.room = Room::MachineRoom, .action = Action::Examine,   .object = Object::Computer}}, {computerExamined},   stayInMachineRoom},
    {{{.room = Room::MachineRoom, .action = Action::ThrowAway, .object = Object::Computer}}, {computerKept},       stayInMachineRoom},
    {{{.room = Room::MachineRoom, .action = Action::Break,     .object = Object::Computer}}, {computerSpared},     stayInMachineRoom},
    {{{.room = Room::MachineRoom, .action = Action::Take,      .object = Object::Computer}}, {computerNotWanted},  stayInMachineRoom},

    // Enter with no action or no object chosen
    {{{.action = nothingChosen}, {.object = nothingChosen}}, {noIdea}, nothing},
});
// clang-format on

template <class Id> bool matches(const std::optional<Id>& wanted, Id field) {
    // An empty optional is a column the row leaves open, such as the room in the rope rows, and
    // passes for any field. It is tested first because *wanted may not be read when empty.
    return !wanted || *wanted == field;
}

bool matches(Held wanted, bool isHeld) {
    // Yes matches true and No matches false. Either needs its own test: in the comparison it is
    // simply not Yes, so it would behave like No and fail for a thing that is held.
    return wanted == Held::Either || (wanted == Held::Yes) == isHeld;
}

} // namespace

// The span points at the table itself, which lives as long as the program, so a caller may keep
// it. Its order is the order of firing.
std::span<const Rule> rules() {
    return list;
}

bool holds(const Condition& c, const GameState& state) {
    // The two choices go through passes() because a row can demand that nothing is chosen, as the
    // last one does, while in matches() an empty wanted value already means no demand.
    return matches(c.room, state.roomLabel) && c.action.passes(state.selectedAction) &&
           c.object.passes(state.selectedObject) && matches(c.state, state.stateLabel) &&
           matches(c.rope, state.objectFlags[Object::Rope]) &&
           matches(c.screwdriver, state.objectFlags[Object::Screwdriver]);
}

// One alternative is enough, and the rule fires once however many hold. With neither action nor
// object chosen, both halves of the last row hold, yet noIdea is added once.
bool holds(const Rule& rule, const GameState& state) {
    for (const Condition& alternative : rule.when)
        if (holds(alternative, state))
            return true;
    return false;
}

} // namespace game
