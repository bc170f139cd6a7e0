/*
 * Plays Enter presses directly on a game state and checks the paragraphs they add and the state
 * they leave. Each table row names a room, a mood, what is carried and a choice; prepared() turns
 * it into a state, applyAction() plays it, and the added paragraphs are compared with the row's
 * answer. The effect tests send rows of the same type through pressed() and look at flags, room
 * and mood instead. Wherever added text is checked, the length of the story has to be noted before
 * the press, since fixture::appendedSince() counts from that mark.
 */
#include "fixture.hpp"
#include "game/interpreter.hpp"
#include "game/rules.hpp"
#include "tests/invariants/invariants.hpp"

#include <gtest/gtest.h>

using namespace game;
using namespace game::text;

namespace {

using enum Room;
using enum Action;
using enum Object;
// Converts to an empty optional of either type, so it fits both the object and the action column.
constexpr std::nullopt_t none = std::nullopt; // nothing chosen

// Unscoped, so that rows can say Sober or Drunk bare; prepared() maps them to Sobriety, whose own
// names stay qualified.
enum Mood { Sober, Drunk };
// A bit mask: WithBoth is 1 | 2, and prepared() tests each bit on its own. Another thing to carry
// would need the next free bit, 4.
enum Carry { Nothing = 0, WithRope = 1, WithScrewdriver = 2, WithBoth = 3 };

// One press of Enter and what must come of it. An empty answer is an expectation too: the press is
// taken but the story stays as it was. Either choice may be missing without the other, which is
// how the half-made choices are written.
struct Press {
    const char* name;
    Room room;
    Mood mood;
    Carry carry;
    std::optional<Object> object;
    std::optional<Action> action;
    std::vector<std::string_view> answer; // the paragraphs appended, in order
};
// Makes GoogleTest show a failing row by its name instead of its bytes.
void PrintTo(const Press& c, std::ostream* os) {
    *os << c.name;
}

// Starts from the fixture's state for the room and overrides only what the row names. The choice
// is written straight into the state, so a row can select something the player could not have
// picked there, such as the fridge in the hall.
GameState prepared(const Press& p) {
    GameState s = fixture::inRoom(p.room);
    s.stateLabel = p.mood == Drunk ? Sobriety::Drunk : Sobriety::Sober;
    // Assigned rather than only set, so Nothing also clears whatever the fixture may have put
    // there. WithBoth & WithRope is 1 and WithBoth & WithScrewdriver is 2, and both become true.
    s.objectFlags[Rope] = p.carry & WithRope;
    s.objectFlags[Screwdriver] = p.carry & WithScrewdriver;
    s.selectedObject = p.object;
    s.selectedAction = p.action;
    return s;
}

// clang-format off
const Press presses[] = {
    // The recorder in the entrance hall
    {"recorderOpenSober",        EntranceHall, Sober, Nothing,         Recorder, Open,      {recorderOpened, recorderBareHanded}},
    {"recorderOpenSoberArmed",   EntranceHall, Sober, WithScrewdriver, Recorder, Open,      {recorderOpened}},
    {"recorderOpenDrunk",        EntranceHall, Drunk, Nothing,         Recorder, Open,      {recorderOpened}},
    {"recorderBreak",            EntranceHall, Drunk, WithBoth,        Recorder, Break,     {recorderAlreadyBroken}},
    {"recorderRepairDrunkArmed", EntranceHall, Drunk, WithScrewdriver, Recorder, Repair,    {recorderTinkeredWith, recorderRebuilt}},
    {"recorderRepairSoberArmed", EntranceHall, Sober, WithScrewdriver, Recorder, Repair,    {recorderTooComplicated}},
    {"recorderRepairDrunkBare",  EntranceHall, Drunk, Nothing,         Recorder, Repair,    {recorderBareHanded}},
    {"recorderRepairSoberBare",  EntranceHall, Sober, Nothing,         Recorder, Repair,    {}},
    {"recorderSwitchOn",         EntranceHall, Sober, Nothing,         Recorder, SwitchOn,  {recorderWontSwitchOn}},
    {"recorderExamine",          EntranceHall, Sober, Nothing,         Recorder, Examine,   {recorderExamined}},
    {"recorderThrowAway",        EntranceHall, Sober, Nothing,         Recorder, ThrowAway, {recorderKept}},
    {"recorderTake",             EntranceHall, Sober, Nothing,         Recorder, Take,      {recorderPutBack}},
    {"recorderSendIndoors",      EntranceHall, Drunk, WithRope,        Recorder, Send,      {notUnderstood}},
    {"recorderRulesNeedTheRoom", Kitchen,      Drunk, WithScrewdriver, Recorder, Repair,    {}},
    {"recorderOpenInTheHall",    Hall,         Sober, Nothing,         Recorder, Open,      {}},

    // The balcony
    {"winningPress",              Balcony, Drunk, WithRope, Recorder, Send,    {recorderLaunched, happyEnding, victory, notUnderstood}},
    {"sendSoberWithRope",         Balcony, Sober, WithRope, Recorder, Send,    {notUnderstood}},
    {"sendSoberBare",             Balcony, Sober, Nothing,  Recorder, Send,    {notUnderstood}},
    {"sendDrunkBare",             Balcony, Drunk, Nothing,  Recorder, Send,    {notUnderstood}},
    {"balconySoberExaminesBeer",  Balcony, Sober, WithRope, Beer,     Examine, {notUnderstood, beerLabel}},
    {"balconyReadyExaminesBeer",  Balcony, Drunk, WithRope, Beer,     Examine, {beerLabel}},
    {"balconyNothingChosenSober", Balcony, Sober, WithRope, none,     none,    {notUnderstood, noIdea}},
    {"balconyNothingChosenReady", Balcony, Drunk, WithRope, none,     none,    {noIdea}},
    {"balconyRopeRule",           Balcony, Drunk, Nothing,  Rope,     Take,    {notUnderstood, ropeInPocket}},

    // The rope, anywhere, held or not
    {"ropeRepair",    Kitchen,      Sober, Nothing,  Rope, Repair,    {ropeNeedsNoRepair}},
    {"ropeBreak",     Hall,         Sober, WithRope, Rope, Break,     {ropeWontTear}},
    {"ropeSend",      EntranceHall, Sober, WithRope, Rope, Send,      {ropeToMuseum}},
    {"ropeOpen",      MachineRoom,  Drunk, WithRope, Rope, Open,      {ropeGoSleep}},
    {"ropeSwitchOn",  Hall,         Sober, WithRope, Rope, SwitchOn,  {ropeCannotSwitchOn}},
    {"ropeExamine",   Hall,         Sober, WithRope, Rope, Examine,   {ropeExamined}},
    {"ropeThrowAway", Hall,         Sober, WithRope, Rope, ThrowAway, {ropeKept}},
    {"ropeTake",      Hall,         Sober, WithRope, Rope, Take,      {ropeInPocket}},

    // The beer, anywhere
    {"beerRepair",    Hall,    Sober, Nothing, Beer, Repair,    {beerRepair}},
    {"beerBreak",     Hall,    Sober, Nothing, Beer, Break,     {beerWontBreak}},
    {"beerSend",      Hall,    Sober, Nothing, Beer, Send,      {beerDream}},
    {"beerOpenDrunk", Kitchen, Drunk, Nothing, Beer, Open,      {beerRefused}},
    {"beerOpenSober", Kitchen, Sober, Nothing, Beer, Open,      {beerDrunk}},
    {"beerSwitchOn",  Hall,    Sober, Nothing, Beer, SwitchOn,  {beerSwitchedOn}},
    {"beerExamine",   Hall,    Sober, Nothing, Beer, Examine,   {beerLabel}},
    {"beerThrowAway", Hall,    Sober, Nothing, Beer, ThrowAway, {beerKept}},
    {"beerTake",      Hall,    Sober, Nothing, Beer, Take,      {beerLookedAt}},

    // The fridge, only in the kitchen
    {"fridgeRepair",    Kitchen, Sober, Nothing, Fridge, Repair,    {fridgeNotBroken}},
    {"fridgeBreak",     Kitchen, Sober, Nothing, Fridge, Break,     {fridgeKicked}},
    {"fridgeSend",      Kitchen, Sober, Nothing, Fridge, Send,      {fridgeTooBigToPost}},
    {"fridgeOpen",      Kitchen, Sober, Nothing, Fridge, Open,      {fridgeOpened}},
    {"fridgeSwitchOn",  Kitchen, Sober, Nothing, Fridge, SwitchOn,  {fridgeAlreadyOn}},
    {"fridgeExamine",   Kitchen, Sober, Nothing, Fridge, Examine,   {fridgeExamined}},
    {"fridgeThrowAway", Kitchen, Sober, Nothing, Fridge, ThrowAway, {fridgeKept}},
    {"fridgeTake",      Kitchen, Sober, Nothing, Fridge, Take,      {fridgeTooHeavy}},
    {"fridgeElsewhere", Hall,    Sober, Nothing, Fridge, Open,      {}},

    // The wardrobe, only in the hall
    {"wardrobeRepair",            Hall,    Sober, Nothing,  Wardrobe, Repair,    {wardrobeBeyondRepair}},
    {"wardrobeBreakWithRope",     Hall,    Sober, WithRope, Wardrobe, Break,     {wardrobeKarate}},
    {"wardrobeBreakBare",         Hall,    Sober, Nothing,  Wardrobe, Break,     {wardrobeSmashed, ropeFound}},
    {"wardrobeSend",              Hall,    Sober, Nothing,  Wardrobe, Send,      {wardrobeNoEmail}},
    {"wardrobeOpen",              Hall,    Sober, Nothing,  Wardrobe, Open,      {wardrobeLocked}},
    {"wardrobeSwitchOn",          Hall,    Sober, Nothing,  Wardrobe, SwitchOn,  {wardrobeWontSwitchOn}},
    {"wardrobeExamine",           Hall,    Sober, Nothing,  Wardrobe, Examine,   {wardrobeExamined}},
    {"wardrobeThrowAwayWithRope", Hall,    Sober, WithRope, Wardrobe, ThrowAway, {wardrobeKarate, wardrobeTakenApart, wardrobeInsides}},
    {"wardrobeThrowAwayBare",     Hall,    Sober, Nothing,  Wardrobe, ThrowAway, {wardrobeTakenApart, wardrobeInsides}},
    {"wardrobeTake",              Hall,    Sober, Nothing,  Wardrobe, Take,      {wardrobeTooBig}},
    {"wardrobeElsewhere",         Kitchen, Sober, Nothing,  Wardrobe, Break,     {}},

    // The screwdriver, anywhere
    {"screwdriverBreak",     Kitchen,      Sober, WithScrewdriver, Screwdriver, Break,     {screwdriverWontBreak}},
    {"screwdriverSend",      Hall,         Sober, WithScrewdriver, Screwdriver, Send,      {screwdriverSentPacking}},
    {"screwdriverSwitchOn",  MachineRoom,  Sober, WithScrewdriver, Screwdriver, SwitchOn,  {screwdriverSwitchedOn}},
    {"screwdriverExamine",   EntranceHall, Sober, WithScrewdriver, Screwdriver, Examine,   {screwdriverExamined}},
    {"screwdriverThrowAway", EntranceHall, Drunk, WithScrewdriver, Screwdriver, ThrowAway, {screwdriverThrownAway, gameOver}},
    {"screwdriverTake",      Hall,         Sober, WithScrewdriver, Screwdriver, Take,      {screwdriverHeld}},
    {"screwdriverRepair",    Hall,         Sober, WithScrewdriver, Screwdriver, Repair,    {screwdriverNotBroken}},
    {"screwdriverOpen",      Hall,         Sober, WithScrewdriver, Screwdriver, Open,      {screwdriverOccupied, seekHelp}},

    // The computer, only in the machine room
    {"computerRepair",    MachineRoom, Sober, Nothing, Computer, Repair,    {computerNotBroken}},
    {"computerSend",      MachineRoom, Sober, Nothing, Computer, Send,      {computerNoEnvelope}},
    {"computerOpen",      MachineRoom, Sober, Nothing, Computer, Open,      {computerOpened}},
    {"computerSwitchOn",  MachineRoom, Sober, Nothing, Computer, SwitchOn,  {computerBooted}},
    {"computerExamine",   MachineRoom, Sober, Nothing, Computer, Examine,   {computerExamined}},
    {"computerThrowAway", MachineRoom, Sober, Nothing, Computer, ThrowAway, {computerKept}},
    {"computerBreak",     MachineRoom, Sober, Nothing, Computer, Break,     {computerSpared}},
    {"computerTake",      MachineRoom, Sober, Nothing, Computer, Take,      {computerNotWanted}},
    {"computerElsewhere", Hall,        Sober, Nothing, Computer, Open,      {}},

    // Nothing, or half a choice
    {"noObject",          Kitchen, Sober, Nothing, none,     Take, {noIdea}},
    {"noAction",          Kitchen, Sober, Nothing, Fridge,   none, {noIdea}},
    {"nothingAtAll",      Kitchen, Drunk, Nothing, none,     none, {noIdea}},
    {"choiceNoRuleNames", Kitchen, Sober, Nothing, Computer, Take, {}},

};
// clang-format on

class Rules : public testing::TestWithParam<Press> {};

// The full list is compared, so a missing, extra or misplaced paragraph fails.
// wardrobeThrowAwayWithRope, for instance, must give wardrobeKarate, wardrobeTakenApart and
// wardrobeInsides in that order. winningPress ends with notUnderstood although the player came
// drunk and with the rope: winning clears the objects, and a drunk player on the balcony without
// the rope gets that paragraph. Rows that match no rule must still return Turn::Taken.
TEST_P(Rules, AnswerWithTheirParagraphsInOrder) {
    const Press& p = GetParam();
    GameState s = prepared(p);
    std::size_t before = s.storyLog.size();
    ASSERT_EQ(applyAction(s), Turn::Taken);
    EXPECT_EQ(fixture::appendedSince(s, before),
              std::vector<std::string>(p.answer.begin(), p.answer.end()));
    // Holds for each row, whether or not a rule answered: the object is used up by the press,
    // while the action stays as chosen, or stays empty if there was none.
    EXPECT_EQ(s.selectedObject, std::nullopt);
    EXPECT_EQ(s.selectedAction, p.action);
}

// The row's name becomes part of the test's name, so names must be unique and made of letters,
// digits or underscores only.
INSTANTIATE_TEST_SUITE_P(Table, Rules, testing::ValuesIn(presses),
                         [](const auto& test) { return std::string(test.param.name); });

// --- What the rules change besides the story ---

GameState pressed(Press p) {
    // Callers leave name and answer empty because neither is read here; only the state after the
    // press matters.
    GameState s = prepared(p);
    applyAction(s);
    return s;
}

// What both endings leave behind: no exits, no objects and no actions on offer.
constexpr DirectionFlags noExits{false, false, false, false};
constexpr ObjectFlags noObjects{};
constexpr ActionFlags noActions{};

// The same press as winningPress in the table, now for its effect on the state. Room and mood stay
// as they were, so the cleared flags are what shows that the game is over.
TEST(RuleEffects, WinningEndsTheGameOnTheBalcony) {
    GameState s = pressed({"", Balcony, Drunk, WithRope, Recorder, Send, {}});
    EXPECT_EQ(s.roomLabel, Balcony);
    EXPECT_EQ(s.stateLabel, Sobriety::Drunk);
    EXPECT_EQ(s.directionFlags, noExits);
    EXPECT_EQ(s.objectFlags, noObjects);
    EXPECT_EQ(s.actionFlags, noActions);
    // The chosen action outlasts its flag: actionFlags is all clear, yet Send is still selected.
    EXPECT_EQ(s.selectedAction, Send);
}

// Thrown away in the kitchen here, in the entrance hall in the table and in the hall in the next
// test: this rule does not depend on the room.
TEST(RuleEffects, ThrowingTheScrewdriverEndsAtThePolice) {
    GameState s = pressed({"", Kitchen, Sober, WithScrewdriver, Screwdriver, ThrowAway, {}});
    EXPECT_EQ(s.roomLabel, PoliceStation);
    EXPECT_EQ(s.directionFlags, noExits);
    EXPECT_EQ(s.objectFlags, noObjects);
    EXPECT_EQ(s.actionFlags, noActions);
    // Sizes are in bytes, and UTF-8 takes two for a Cyrillic letter. The phrase has 13 letters and
    // 5 other characters, 26 + 5 = 31 bytes, so the whole paragraph must have 44 + 31 = 75.
    EXPECT_EQ(std::string_view(gameOver).size(),
              44 + std::string_view("!ГЕЙМ ОВЕР, ЧУВАК!").size());
}

// The state has no lock for a finished game. Enter is still taken and counted, but the ending
// press emptied the object, so there is only half a choice to act on.
TEST(RuleEffects, AfterTheEndEveryPressIsIdle) {
    GameState won = pressed({"", Balcony, Drunk, WithRope, Recorder, Send, {}});
    GameState lost = pressed({"", Hall, Sober, WithScrewdriver, Screwdriver, ThrowAway, {}});
    // Pointers, so that the loop changes the states themselves and can tell by address which
    // ending it is looking at.
    for (GameState* s : {&won, &lost}) {
        std::int16_t moves = s->moveCount;
        std::size_t before = s->storyLog.size();
        applyAction(*s);
        // The winner is still on the balcony and has lost the rope with the other objects, so the
        // balcony's notUnderstood comes before noIdea, as in the table. The loser is at the police
        // station, where only noIdea is left.
        auto expected =
            s == &won ? fixture::texts({notUnderstood, noIdea}) : fixture::texts({noIdea});
        EXPECT_EQ(fixture::appendedSince(*s, before), expected);
        EXPECT_EQ(s->moveCount, moves + 1);
    }
}

// The recorder changes places: its flag goes out in the entrance hall in the same press that sets
// recorderOnBalcony. The player does not move with it and has to walk there to send it.
TEST(RuleEffects, RepairingDrunkSendsTheRecorderToTheBalcony) {
    GameState s = pressed({"", EntranceHall, Drunk, WithScrewdriver, Recorder, Repair, {}});
    EXPECT_TRUE(s.recorderOnBalcony);
    EXPECT_FALSE(s.objectFlags[Recorder]);
    EXPECT_EQ(s.roomLabel, EntranceHall);
    EXPECT_EQ(s.stateLabel, Sobriety::Drunk);
}

// The first beer changes the mood and the second is refused, so nothing here leads back to sober.
TEST(RuleEffects, BeerMakesAndKeepsThePlayerDrunk) {
    GameState s = pressed({"", Kitchen, Sober, Nothing, Beer, Open, {}});
    EXPECT_EQ(s.stateLabel, Sobriety::Drunk);
    // Only the object has to be chosen again, because Open is still selected from the first press.
    s.selectedObject = Beer;
    std::size_t before = s.storyLog.size();
    applyAction(s);
    EXPECT_EQ(fixture::appendedSince(s, before), fixture::texts({beerRefused}));
    EXPECT_EQ(s.stateLabel, Sobriety::Drunk);
}

// Finding sets the flag and never toggles it. That is why some rows begin with the thing already
// carried: breaking the wardrobe with the rope in hand, or opening the computer with the
// screwdriver, must leave it held.
TEST(RuleEffects, ThingsFoundAreHeld) {
    // Pairs a press with the object whose flag must be set afterwards.
    struct Find {
        Press press;
        Object found;
    };
    for (const Find& f :
         {Find{{"", Kitchen, Sober, Nothing, Fridge, Open, {}}, Beer},
          Find{{"", Hall, Sober, Nothing, Wardrobe, Break, {}}, Rope},
          Find{{"", Hall, Sober, WithRope, Wardrobe, Break, {}}, Rope},
          Find{{"", Hall, Sober, Nothing, Wardrobe, ThrowAway, {}}, Rope},
          Find{{"", MachineRoom, Sober, WithScrewdriver, Computer, Open, {}}, Screwdriver},
          Find{{"", MachineRoom, Sober, Nothing, Computer, Open, {}}, Screwdriver}}) {
        GameState s = pressed(f.press);
        // The rows have no names here, so the words for object and action tell which one failed.
        EXPECT_TRUE(s.objectFlags[f.found])
            << wordOf(f.press.object) << " " << wordOf(f.press.action);
    }
}

// Every computer rule puts the machine room's exits and name back as they were.
TEST(RuleEffects, ComputerRulesLeaveThePlayerInTheMachineRoom) {
    // The eight actions are tried one by one, each on a fresh state, so no press can hide what an
    // earlier one did to the room.
    for (Action action : {Take, ThrowAway, Examine, SwitchOn, Open, Send, Break, Repair}) {
        GameState s = pressed({"", MachineRoom, Sober, Nothing, Computer, action, {}});
        EXPECT_EQ(s.roomLabel, MachineRoom) << wordOf(action);
        EXPECT_EQ(s.directionFlags, invariants::exitsOf(MachineRoom)) << wordOf(action);
        // The player starts without the screwdriver, so a set flag can only come from this press:
        // Open finds it and the other seven must not.
        EXPECT_EQ(s.objectFlags[Screwdriver], action == Open) << wordOf(action);
    }
}

// No rule covers the computer in the kitchen, which makes this the plainest press there is: it
// adds no text but still costs a move and uses up the object.
TEST(Interpreter, CountsEveryPressAndEmptiesTheObject) {
    GameState s = fixture::inRoom(Kitchen);
    s.selectedAction = Take;
    s.selectedObject = Computer;
    std::string story = s.storyLog.text();
    applyAction(s);
    EXPECT_EQ(s.moveCount, 1);
    EXPECT_EQ(s.storyLog.text(), story);
    EXPECT_EQ(s.selectedObject, std::nullopt);
    // The action stays, so a second press without a new object is idle.
    applyAction(s);
    EXPECT_EQ(s.moveCount, 2);
    // The first press added nothing, so the length of the story saved before it still marks where
    // the second one begins to write.
    EXPECT_EQ(fixture::appendedSince(s, story.size()), fixture::texts({noIdea}));
}

// Opening the fridge would normally add a paragraph, hand over the beer, count a move and empty
// the object. Comparing the whole state shows that none of this happens, so the limit has to be
// checked before any rule runs.
TEST(Interpreter, AtTheCounterLimitNothingChanges) {
    GameState s = prepared({"", Kitchen, Sober, Nothing, Fridge, Open, {}});
    s.moveCount = maxMoveCount;
    GameState before = s;
    // AtLimit is how the caller learns that the press was refused, since the state itself gives no
    // sign of it.
    EXPECT_EQ(applyAction(s), Turn::AtLimit);
    EXPECT_EQ(s, before);
}

} // namespace
