#include "fixture.hpp"
#include "game/interpreter.hpp"
#include "game/rules.hpp"
#include "tests/invariants/invariants.hpp"

#include <gtest/gtest.h>

using namespace game;
using namespace game::text;

namespace {

// The compiler checks the numbers of the rule list; this shows the check would
// catch a list that skips one.
constexpr Rule skipping[] = {{1, {{.action = ""}}, {noIdea}, nullptr},
                             {3, {{.object = ""}}, {noIdea}, nullptr}};
static_assert(numberedFromOne(std::span(skipping).first(1)) && !numberedFromOne(skipping));

enum Mood { Sober, Drunk };
enum Carry { Nothing = 0, WithRope = 1, WithScrewdriver = 2, WithBoth = 3 };

struct Press {
    const char* name;
    std::string_view room;
    Mood mood;
    Carry carry;
    std::string_view object;
    std::string_view action;
    std::vector<std::string_view> answer; // the paragraphs appended, in order
};
void PrintTo(const Press& c, std::ostream* os) {
    *os << c.name;
}

GameState prepared(const Press& p) {
    GameState s = fixture::inRoom(p.room);
    s.stateLabel = p.mood == Drunk ? drunk : sober;
    s.objectFlags[Rope] = p.carry & WithRope;
    s.objectFlags[Screwdriver] = p.carry & WithScrewdriver;
    s.selectedObject = p.object;
    s.selectedAction = p.action;
    return s;
}

// clang-format off
const Press presses[] = {
    // The recorder in the entrance hall
    {"recorderOpenSober",          entranceHall, Sober, Nothing,         recorder, open,      {recorderOpened, recorderBareHanded}},
    {"recorderOpenSoberArmed",     entranceHall, Sober, WithScrewdriver, recorder, open,      {recorderOpened}},
    {"recorderOpenDrunk",          entranceHall, Drunk, Nothing,         recorder, open,      {recorderOpened}},
    {"recorderBreak",              entranceHall, Drunk, WithBoth,        recorder, breakIt,   {recorderAlreadyBroken}},
    {"recorderRepairDrunkArmed",   entranceHall, Drunk, WithScrewdriver, recorder, repair,    {recorderTinkeredWith, recorderRebuilt}},
    {"recorderRepairSoberArmed",   entranceHall, Sober, WithScrewdriver, recorder, repair,    {recorderTooComplicated}},
    {"recorderRepairDrunkBare",    entranceHall, Drunk, Nothing,         recorder, repair,    {recorderBareHanded}},
    {"recorderRepairSoberBare",    entranceHall, Sober, Nothing,         recorder, repair,    {}},
    {"recorderSwitchOn",           entranceHall, Sober, Nothing,         recorder, switchOn,  {recorderWontSwitchOn}},
    {"recorderExamine",            entranceHall, Sober, Nothing,         recorder, examine,   {recorderExamined}},
    {"recorderThrowAway",          entranceHall, Sober, Nothing,         recorder, throwAway, {recorderKept}},
    {"recorderTake",               entranceHall, Sober, Nothing,         recorder, take,      {recorderPutBack}},
    {"recorderSendIndoors",        entranceHall, Drunk, WithRope,        recorder, send,      {notUnderstood}},
    {"recorderRulesNeedTheRoom",   kitchen,      Drunk, WithScrewdriver, recorder, repair,    {}},
    {"recorderOpenInTheHall",      hall,         Sober, Nothing,         recorder, open,      {}},

    // The balcony
    {"winningPress",               balcony, Drunk, WithRope,  recorder, send,    {recorderLaunched, happyEnding, victory, notUnderstood}},
    {"sendSoberWithRope",          balcony, Sober, WithRope,  recorder, send,    {notUnderstood}},
    {"sendSoberBare",              balcony, Sober, Nothing,   recorder, send,    {notUnderstood}},
    {"sendDrunkBare",              balcony, Drunk, Nothing,   recorder, send,    {notUnderstood}},
    {"balconySoberExaminesBeer",   balcony, Sober, WithRope,  beer,     examine, {notUnderstood, beerLabel}},
    {"balconyReadyExaminesBeer",   balcony, Drunk, WithRope,  beer,     examine, {beerLabel}},
    {"balconyNothingChosenSober",  balcony, Sober, WithRope,  "",       "",      {notUnderstood, noIdea}},
    {"balconyNothingChosenReady",  balcony, Drunk, WithRope,  "",       "",      {noIdea}},
    {"balconyRopeRule",            balcony, Drunk, Nothing,   rope,     take,    {notUnderstood, ropeInPocket}},

    // The rope, anywhere, held or not
    {"ropeRepair",     kitchen,      Sober, Nothing,  rope, repair,    {ropeNeedsNoRepair}},
    {"ropeBreak",      hall,         Sober, WithRope, rope, breakIt,   {ropeWontTear}},
    {"ropeSend",       entranceHall, Sober, WithRope, rope, send,      {ropeToMuseum}},
    {"ropeOpen",       machineRoom,  Drunk, WithRope, rope, open,      {ropeGoSleep}},
    {"ropeSwitchOn",   hall,         Sober, WithRope, rope, switchOn,  {ropeCannotSwitchOn}},
    {"ropeExamine",    hall,         Sober, WithRope, rope, examine,   {ropeExamined}},
    {"ropeThrowAway",  hall,         Sober, WithRope, rope, throwAway, {ropeKept}},
    {"ropeTake",       hall,         Sober, WithRope, rope, take,      {ropeInPocket}},

    // The beer, anywhere
    {"beerRepair",     hall,    Sober, Nothing, beer, repair,    {beerRepair}},
    {"beerBreak",      hall,    Sober, Nothing, beer, breakIt,   {beerWontBreak}},
    {"beerSend",       hall,    Sober, Nothing, beer, send,      {beerDream}},
    {"beerOpenDrunk",  kitchen, Drunk, Nothing, beer, open,      {beerRefused}},
    {"beerOpenSober",  kitchen, Sober, Nothing, beer, open,      {beerDrunk}},
    {"beerSwitchOn",   hall,    Sober, Nothing, beer, switchOn,  {beerSwitchedOn}},
    {"beerExamine",    hall,    Sober, Nothing, beer, examine,   {beerLabel}},
    {"beerThrowAway",  hall,    Sober, Nothing, beer, throwAway, {beerKept}},
    {"beerTake",       hall,    Sober, Nothing, beer, take,      {beerLookedAt}},

    // The fridge, only in the kitchen
    {"fridgeRepair",     kitchen, Sober, Nothing, fridge, repair,    {fridgeNotBroken}},
    {"fridgeBreak",      kitchen, Sober, Nothing, fridge, breakIt,   {fridgeKicked}},
    {"fridgeSend",       kitchen, Sober, Nothing, fridge, send,      {fridgeTooBigToPost}},
    {"fridgeOpen",       kitchen, Sober, Nothing, fridge, open,      {fridgeOpened}},
    {"fridgeSwitchOn",   kitchen, Sober, Nothing, fridge, switchOn,  {fridgeAlreadyOn}},
    {"fridgeExamine",    kitchen, Sober, Nothing, fridge, examine,   {fridgeExamined}},
    {"fridgeThrowAway",  kitchen, Sober, Nothing, fridge, throwAway, {fridgeKept}},
    {"fridgeTake",       kitchen, Sober, Nothing, fridge, take,      {fridgeTooHeavy}},
    {"fridgeElsewhere",  hall,    Sober, Nothing, fridge, open,      {}},

    // The wardrobe, only in the hall
    {"wardrobeRepair",            hall, Sober, Nothing,  wardrobe, repair,    {wardrobeBeyondRepair}},
    {"wardrobeBreakWithRope",     hall, Sober, WithRope, wardrobe, breakIt,   {wardrobeKarate}},
    {"wardrobeBreakBare",         hall, Sober, Nothing,  wardrobe, breakIt,   {wardrobeSmashed, ropeFound}},
    {"wardrobeSend",              hall, Sober, Nothing,  wardrobe, send,      {wardrobeNoEmail}},
    {"wardrobeOpen",              hall, Sober, Nothing,  wardrobe, open,      {wardrobeLocked}},
    {"wardrobeSwitchOn",          hall, Sober, Nothing,  wardrobe, switchOn,  {wardrobeWontSwitchOn}},
    {"wardrobeExamine",           hall, Sober, Nothing,  wardrobe, examine,   {wardrobeExamined}},
    {"wardrobeThrowAwayWithRope", hall, Sober, WithRope, wardrobe, throwAway, {wardrobeKarate, wardrobeTakenApart, wardrobeInsides}},
    {"wardrobeThrowAwayBare",     hall, Sober, Nothing,  wardrobe, throwAway, {wardrobeTakenApart, wardrobeInsides}},
    {"wardrobeTake",              hall, Sober, Nothing,  wardrobe, take,      {wardrobeTooBig}},
    {"wardrobeElsewhere",         kitchen, Sober, Nothing, wardrobe, breakIt, {}},

    // The screwdriver, anywhere
    {"screwdriverBreak",     kitchen,      Sober, WithScrewdriver, screwdriver, breakIt,   {screwdriverWontBreak}},
    {"screwdriverSend",      hall,         Sober, WithScrewdriver, screwdriver, send,      {screwdriverSentPacking}},
    {"screwdriverSwitchOn",  machineRoom,  Sober, WithScrewdriver, screwdriver, switchOn,  {screwdriverSwitchedOn}},
    {"screwdriverExamine",   entranceHall, Sober, WithScrewdriver, screwdriver, examine,   {screwdriverExamined}},
    {"screwdriverThrowAway", entranceHall, Drunk, WithScrewdriver, screwdriver, throwAway, {screwdriverThrownAway, gameOver}},
    {"screwdriverTake",      hall,         Sober, WithScrewdriver, screwdriver, take,      {screwdriverHeld}},
    {"screwdriverRepair",    hall,         Sober, WithScrewdriver, screwdriver, repair,    {screwdriverNotBroken}},
    {"screwdriverOpen",      hall,         Sober, WithScrewdriver, screwdriver, open,      {screwdriverOccupied, seekHelp}},

    // The computer, only in the machine room
    {"computerRepair",    machineRoom, Sober, Nothing, computer, repair,    {computerNotBroken}},
    {"computerSend",      machineRoom, Sober, Nothing, computer, send,      {computerNoEnvelope}},
    {"computerOpen",      machineRoom, Sober, Nothing, computer, open,      {computerOpened}},
    {"computerSwitchOn",  machineRoom, Sober, Nothing, computer, switchOn,  {computerBooted}},
    {"computerExamine",   machineRoom, Sober, Nothing, computer, examine,   {computerExamined}},
    {"computerThrowAway", machineRoom, Sober, Nothing, computer, throwAway, {computerKept}},
    {"computerBreak",     machineRoom, Sober, Nothing, computer, breakIt,   {computerSpared}},
    {"computerTake",      machineRoom, Sober, Nothing, computer, take,      {computerNotWanted}},
    {"computerElsewhere", hall,        Sober, Nothing, computer, open,      {}},

    // Nothing, or half a choice
    {"noObject",          kitchen, Sober, Nothing, "",       take, {noIdea}},
    {"noAction",          kitchen, Sober, Nothing, fridge,   "",   {noIdea}},
    {"nothingAtAll",      kitchen, Drunk, Nothing, "",       "",   {noIdea}},
    {"choiceNoRuleNames", kitchen, Sober, Nothing, computer, take, {}},

    // Words are compared exactly
    {"ropeSpelledWithE",  hall, Sober, WithRope, "веревка",  take,       {}},
    {"beerTrailingSpace", hall, Sober, Nothing,  "пиво ",    open,       {}},
    {"actionCapitalised", hall, Sober, Nothing,  beer,       "Открыть",  {}},
};
// clang-format on

class Rules : public testing::TestWithParam<Press> {};

TEST_P(Rules, AnswerWithTheirParagraphsInOrder) {
    const Press& p = GetParam();
    GameState s = prepared(p);
    std::size_t before = s.storyLog.size();
    ASSERT_EQ(applyAction(s), Turn::Taken);
    EXPECT_EQ(fixture::appendedSince(s, before),
              std::vector<std::string>(p.answer.begin(), p.answer.end()));
    EXPECT_EQ(s.selectedObject, "");
    EXPECT_EQ(s.selectedAction, p.action);
}

INSTANTIATE_TEST_SUITE_P(Table, Rules, testing::ValuesIn(presses),
                         [](const auto& test) { return std::string(test.param.name); });

// --- What the rules change besides the story ---

GameState pressed(Press p) {
    GameState s = prepared(p);
    applyAction(s);
    return s;
}

constexpr DirectionFlags noExits{false, false, false, false};
constexpr ObjectFlags noObjects{};
constexpr ActionFlags noActions{};

TEST(RuleEffects, WinningEndsTheGameOnTheBalcony) {
    GameState s = pressed({"", balcony, Drunk, WithRope, recorder, send, {}});
    EXPECT_EQ(s.roomLabel, balcony);
    EXPECT_EQ(s.stateLabel, drunk);
    EXPECT_EQ(s.directionFlags, noExits);
    EXPECT_EQ(s.objectFlags, noObjects);
    EXPECT_EQ(s.actionFlags, noActions);
    EXPECT_EQ(s.selectedAction, send);
}

TEST(RuleEffects, ThrowingTheScrewdriverEndsAtThePolice) {
    GameState s = pressed({"", kitchen, Sober, WithScrewdriver, screwdriver, throwAway, {}});
    EXPECT_EQ(s.roomLabel, policeStation);
    EXPECT_EQ(s.directionFlags, noExits);
    EXPECT_EQ(s.objectFlags, noObjects);
    EXPECT_EQ(s.actionFlags, noActions);
    EXPECT_EQ(gameOver.size(), 44 + std::string_view("!ГЕЙМ ОВЕР, ЧУВАК!").size());
}

TEST(RuleEffects, AfterTheEndEveryPressIsIdle) {
    GameState won = pressed({"", balcony, Drunk, WithRope, recorder, send, {}});
    GameState lost = pressed({"", hall, Sober, WithScrewdriver, screwdriver, throwAway, {}});
    for (GameState* s : {&won, &lost}) {
        std::int16_t moves = s->moveCount;
        std::size_t before = s->storyLog.size();
        applyAction(*s);
        auto expected =
            s == &won ? fixture::texts({notUnderstood, noIdea}) : fixture::texts({noIdea});
        EXPECT_EQ(fixture::appendedSince(*s, before), expected);
        EXPECT_EQ(s->moveCount, moves + 1);
    }
}

TEST(RuleEffects, RepairingDrunkSendsTheRecorderToTheBalcony) {
    GameState s = pressed({"", entranceHall, Drunk, WithScrewdriver, recorder, repair, {}});
    EXPECT_TRUE(s.recorderOnBalcony);
    EXPECT_FALSE(s.objectFlags[Recorder]);
    EXPECT_EQ(s.roomLabel, entranceHall);
    EXPECT_EQ(s.stateLabel, drunk);
}

TEST(RuleEffects, BeerMakesAndKeepsThePlayerDrunk) {
    GameState s = pressed({"", kitchen, Sober, Nothing, beer, open, {}});
    EXPECT_EQ(s.stateLabel, drunk);
    s.selectedObject = beer;
    std::size_t before = s.storyLog.size();
    applyAction(s);
    EXPECT_EQ(fixture::appendedSince(s, before), fixture::texts({beerRefused}));
    EXPECT_EQ(s.stateLabel, drunk);
}

TEST(RuleEffects, ThingsFoundAreHeld) {
    struct Find {
        Press press;
        Object found;
    };
    for (const Find& f :
         {Find{{"", kitchen, Sober, Nothing, fridge, open, {}}, Beer},
          Find{{"", hall, Sober, Nothing, wardrobe, breakIt, {}}, Rope},
          Find{{"", hall, Sober, WithRope, wardrobe, breakIt, {}}, Rope},
          Find{{"", hall, Sober, Nothing, wardrobe, throwAway, {}}, Rope},
          Find{{"", machineRoom, Sober, WithScrewdriver, computer, open, {}}, Screwdriver},
          Find{{"", machineRoom, Sober, Nothing, computer, open, {}}, Screwdriver}}) {
        GameState s = pressed(f.press);
        EXPECT_TRUE(s.objectFlags[f.found]) << f.press.object << " " << f.press.action;
    }
}

// Every computer rule puts the machine room's exits and name back as they were.
TEST(RuleEffects, ComputerRulesLeaveThePlayerInTheMachineRoom) {
    for (std::string_view action :
         {take, throwAway, examine, switchOn, open, send, breakIt, repair}) {
        GameState s = pressed({"", machineRoom, Sober, Nothing, computer, action, {}});
        EXPECT_EQ(s.roomLabel, machineRoom) << action;
        EXPECT_EQ(s.directionFlags, invariants::exitsOf(machineRoom)) << action;
        EXPECT_EQ(s.objectFlags[Screwdriver], action == open) << action;
    }
}

TEST(Interpreter, CountsEveryPressAndEmptiesTheObject) {
    GameState s = fixture::inRoom(kitchen);
    s.selectedAction = take;
    s.selectedObject = computer;
    std::string story = s.storyLog.text();
    applyAction(s);
    EXPECT_EQ(s.moveCount, 1);
    EXPECT_EQ(s.storyLog.text(), story);
    EXPECT_EQ(s.selectedObject, "");
    // The action stays, so a second press without a new object is idle.
    applyAction(s);
    EXPECT_EQ(s.moveCount, 2);
    EXPECT_EQ(fixture::appendedSince(s, story.size()), fixture::texts({noIdea}));
}

TEST(Interpreter, AtTheCounterLimitNothingChanges) {
    GameState s = prepared({"", kitchen, Sober, Nothing, fridge, open, {}});
    s.moveCount = maxMoveCount;
    GameState before = s;
    EXPECT_EQ(applyAction(s), Turn::AtLimit);
    EXPECT_EQ(s, before);
}

} // namespace
