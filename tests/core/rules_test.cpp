#include "fixture.hpp"
#include "game/interpreter.hpp"

#include <gtest/gtest.h>

using namespace game;
using namespace game::text;

namespace {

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
    {"recorderOpenSober",          entranceHall, Sober, Nothing,         recorder, open,      {r1, r5}},
    {"recorderOpenSoberArmed",     entranceHall, Sober, WithScrewdriver, recorder, open,      {r1}},
    {"recorderOpenDrunk",          entranceHall, Drunk, Nothing,         recorder, open,      {r1}},
    {"recorderBreak",              entranceHall, Drunk, WithBoth,        recorder, breakIt,   {r2}},
    {"recorderRepairDrunkArmed",   entranceHall, Drunk, WithScrewdriver, recorder, repair,    {r3a, r3b}},
    {"recorderRepairSoberArmed",   entranceHall, Sober, WithScrewdriver, recorder, repair,    {r4}},
    {"recorderRepairDrunkBare",    entranceHall, Drunk, Nothing,         recorder, repair,    {r5}},
    {"recorderRepairSoberBare",    entranceHall, Sober, Nothing,         recorder, repair,    {}},
    {"recorderSwitchOn",           entranceHall, Sober, Nothing,         recorder, switchOn,  {r6}},
    {"recorderExamine",            entranceHall, Sober, Nothing,         recorder, examine,   {r7}},
    {"recorderThrowAway",          entranceHall, Sober, Nothing,         recorder, throwAway, {r8}},
    {"recorderTake",               entranceHall, Sober, Nothing,         recorder, take,      {r9}},
    {"recorderSendIndoors",        entranceHall, Drunk, WithRope,        recorder, send,      {r11}},
    {"recorderRulesNeedTheRoom",   kitchen,      Drunk, WithScrewdriver, recorder, repair,    {}},
    {"recorderOpenInTheHall",      hall,         Sober, Nothing,         recorder, open,      {}},

    // The balcony
    {"winningPress",               balcony, Drunk, WithRope,  recorder, send,    {r10a, r10b, r10c, r11}},
    {"sendSoberWithRope",          balcony, Sober, WithRope,  recorder, send,    {r11}},
    {"sendSoberBare",              balcony, Sober, Nothing,   recorder, send,    {r11}},
    {"sendDrunkBare",              balcony, Drunk, Nothing,   recorder, send,    {r11}},
    {"balconySoberExaminesBeer",   balcony, Sober, WithRope,  beer,     examine, {r11, r26}},
    {"balconyReadyExaminesBeer",   balcony, Drunk, WithRope,  beer,     examine, {r26}},
    {"balconyNothingChosenSober",  balcony, Sober, WithRope,  "",       "",      {r11, r63}},
    {"balconyNothingChosenReady",  balcony, Drunk, WithRope,  "",       "",      {r63}},
    {"balconyRopeRule",            balcony, Drunk, Nothing,   rope,     take,    {r11, r19}},

    // The rope, anywhere, held or not
    {"ropeRepair",     kitchen,      Sober, Nothing,  rope, repair,    {r12}},
    {"ropeBreak",      hall,         Sober, WithRope, rope, breakIt,   {r13}},
    {"ropeSend",       entranceHall, Sober, WithRope, rope, send,      {r14}},
    {"ropeOpen",       machineRoom,  Drunk, WithRope, rope, open,      {r15}},
    {"ropeSwitchOn",   hall,         Sober, WithRope, rope, switchOn,  {r16}},
    {"ropeExamine",    hall,         Sober, WithRope, rope, examine,   {r17}},
    {"ropeThrowAway",  hall,         Sober, WithRope, rope, throwAway, {r18}},
    {"ropeTake",       hall,         Sober, WithRope, rope, take,      {r19}},

    // The beer, anywhere
    {"beerRepair",     hall,    Sober, Nothing, beer, repair,    {r20}},
    {"beerBreak",      hall,    Sober, Nothing, beer, breakIt,   {r21}},
    {"beerSend",       hall,    Sober, Nothing, beer, send,      {r22}},
    {"beerOpenDrunk",  kitchen, Drunk, Nothing, beer, open,      {r23}},
    {"beerOpenSober",  kitchen, Sober, Nothing, beer, open,      {r24}},
    {"beerSwitchOn",   hall,    Sober, Nothing, beer, switchOn,  {r25}},
    {"beerExamine",    hall,    Sober, Nothing, beer, examine,   {r26}},
    {"beerThrowAway",  hall,    Sober, Nothing, beer, throwAway, {r27}},
    {"beerTake",       hall,    Sober, Nothing, beer, take,      {r28}},

    // The fridge, only in the kitchen
    {"fridgeRepair",     kitchen, Sober, Nothing, fridge, repair,    {r29}},
    {"fridgeBreak",      kitchen, Sober, Nothing, fridge, breakIt,   {r30}},
    {"fridgeSend",       kitchen, Sober, Nothing, fridge, send,      {r31}},
    {"fridgeOpen",       kitchen, Sober, Nothing, fridge, open,      {r32}},
    {"fridgeSwitchOn",   kitchen, Sober, Nothing, fridge, switchOn,  {r33}},
    {"fridgeExamine",    kitchen, Sober, Nothing, fridge, examine,   {r34}},
    {"fridgeThrowAway",  kitchen, Sober, Nothing, fridge, throwAway, {r35}},
    {"fridgeTake",       kitchen, Sober, Nothing, fridge, take,      {r36}},
    {"fridgeElsewhere",  hall,    Sober, Nothing, fridge, open,      {}},

    // The wardrobe, only in the hall
    {"wardrobeRepair",            hall, Sober, Nothing,  wardrobe, repair,    {r37}},
    {"wardrobeBreakWithRope",     hall, Sober, WithRope, wardrobe, breakIt,   {r38}},
    {"wardrobeBreakBare",         hall, Sober, Nothing,  wardrobe, breakIt,   {r39a, r39b}},
    {"wardrobeSend",              hall, Sober, Nothing,  wardrobe, send,      {r40}},
    {"wardrobeOpen",              hall, Sober, Nothing,  wardrobe, open,      {r41}},
    {"wardrobeSwitchOn",          hall, Sober, Nothing,  wardrobe, switchOn,  {r42}},
    {"wardrobeExamine",           hall, Sober, Nothing,  wardrobe, examine,   {r43}},
    {"wardrobeThrowAwayWithRope", hall, Sober, WithRope, wardrobe, throwAway, {r38, r45a, r45b}},
    {"wardrobeThrowAwayBare",     hall, Sober, Nothing,  wardrobe, throwAway, {r45a, r45b}},
    {"wardrobeTake",              hall, Sober, Nothing,  wardrobe, take,      {r46}},
    {"wardrobeElsewhere",         kitchen, Sober, Nothing, wardrobe, breakIt, {}},

    // The screwdriver, anywhere
    {"screwdriverBreak",     kitchen,      Sober, WithScrewdriver, screwdriver, breakIt,   {r47}},
    {"screwdriverSend",      hall,         Sober, WithScrewdriver, screwdriver, send,      {r48}},
    {"screwdriverSwitchOn",  machineRoom,  Sober, WithScrewdriver, screwdriver, switchOn,  {r49}},
    {"screwdriverExamine",   entranceHall, Sober, WithScrewdriver, screwdriver, examine,   {r50}},
    {"screwdriverThrowAway", entranceHall, Drunk, WithScrewdriver, screwdriver, throwAway, {r51a, r51b}},
    {"screwdriverTake",      hall,         Sober, WithScrewdriver, screwdriver, take,      {r52}},
    {"screwdriverRepair",    hall,         Sober, WithScrewdriver, screwdriver, repair,    {r53}},
    {"screwdriverOpen",      hall,         Sober, WithScrewdriver, screwdriver, open,      {r54a, r54b}},

    // The computer, only in the machine room
    {"computerRepair",    machineRoom, Sober, Nothing, computer, repair,    {r55}},
    {"computerSend",      machineRoom, Sober, Nothing, computer, send,      {r56}},
    {"computerOpen",      machineRoom, Sober, Nothing, computer, open,      {r57}},
    {"computerSwitchOn",  machineRoom, Sober, Nothing, computer, switchOn,  {r58}},
    {"computerExamine",   machineRoom, Sober, Nothing, computer, examine,   {r59}},
    {"computerThrowAway", machineRoom, Sober, Nothing, computer, throwAway, {r60}},
    {"computerBreak",     machineRoom, Sober, Nothing, computer, breakIt,   {r61}},
    {"computerTake",      machineRoom, Sober, Nothing, computer, take,      {r62}},
    {"computerElsewhere", hall,        Sober, Nothing, computer, open,      {}},

    // Nothing, or half a choice
    {"noObject",          kitchen, Sober, Nothing, "",       take, {r63}},
    {"noAction",          kitchen, Sober, Nothing, fridge,   "",   {r63}},
    {"nothingAtAll",      kitchen, Drunk, Nothing, "",       "",   {r63}},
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
    ASSERT_EQ(applyAction(s), Outcome::Done);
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
    EXPECT_EQ(r51b.size(), 44 + std::string_view("!ГЕЙМ ОВЕР, ЧУВАК!").size());
}

TEST(RuleEffects, AfterTheEndEveryPressIsIdle) {
    GameState won = pressed({"", balcony, Drunk, WithRope, recorder, send, {}});
    GameState lost = pressed({"", hall, Sober, WithScrewdriver, screwdriver, throwAway, {}});
    for (GameState* s : {&won, &lost}) {
        std::int16_t moves = s->moveCount;
        std::size_t before = s->storyLog.size();
        applyAction(*s);
        auto expected = s == &won ? fixture::texts({r11, r63}) : fixture::texts({r63});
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
    EXPECT_EQ(fixture::appendedSince(s, before), fixture::texts({r23}));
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
        EXPECT_EQ(s.directionFlags, (DirectionFlags{false, true, false, false})) << action;
        EXPECT_EQ(s.objectFlags[Screwdriver], action == open) << action;
    }
}

TEST(Interpreter, CountsEveryPressAndEmptiesTheObject) {
    GameState s = fixture::inRoom(kitchen);
    s.selectedAction = take;
    s.selectedObject = computer;
    std::string story = s.storyLog;
    applyAction(s);
    EXPECT_EQ(s.moveCount, 1);
    EXPECT_EQ(s.storyLog, story);
    EXPECT_EQ(s.selectedObject, "");
    // The action stays, so a second press without a new object is idle.
    applyAction(s);
    EXPECT_EQ(s.moveCount, 2);
    EXPECT_EQ(fixture::appendedSince(s, story.size()), fixture::texts({r63}));
}

TEST(Interpreter, AtTheCounterLimitNothingChanges) {
    GameState s = prepared({"", kitchen, Sober, Nothing, fridge, open, {}});
    s.moveCount = maxMoveCount;
    GameState before = s;
    EXPECT_EQ(applyAction(s), Outcome::Overflow);
    EXPECT_EQ(s, before);
}

} // namespace
