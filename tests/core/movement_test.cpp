/*
 * Checks the four moves against a table of trips and some longer walks. The parameterised test
 * plays one row at a time: it starts in a room, calls the move directly and compares counter,
 * room, exits, objects, story and choices. The separate tests cover what the rows leave out: the
 * recorder's two places, the loss of the rope, carried things and the counter limit.
 */
#include "fixture.hpp"
#include "game/movement.hpp"
#include "tests/invariants/invariants.hpp"

#include <gtest/gtest.h>

using namespace game;

namespace {

using Move = Turn (*)(GameState&);

// One trip. The move is called through a plain function pointer, not through press, so a row may
// use an exit whose button would be refused.
struct MoveCase {
    const char* name;
    Room from;
    Move move;
    Room to;
    std::string_view paragraph;
    ObjectFlags offered; // with nothing carried and the recorder still in the entrance hall
};
// GoogleTest finds this by argument-dependent lookup and prints the name in its messages instead
// of the raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr bool T = true, F = false;

// clang-format off
const MoveCase moves[] = {
    {"hallToMachineRoom",  Room::Hall,          moveNorth, Room::MachineRoom,  text::machineRoomEntered,  {F, F, F, F, F, T, F, F, F, F}},
    {"hallToBalcony",      Room::Hall,          moveSouth, Room::Balcony,      text::balconyEntered,      {F, F, F, F, F, F, F, F, F, F}},
    {"hallToEntranceHall", Room::Hall,          moveEast,  Room::EntranceHall, text::entranceHallEntered, {F, F, F, F, F, F, T, F, F, F}},
    {"hallToKitchen",      Room::Hall,          moveWest,  Room::Kitchen,      text::kitchenEntered,      {F, T, F, F, F, F, F, F, F, F}},
    {"machineRoomToHall",  Room::MachineRoom,   moveSouth, Room::Hall,         text::hallEntered,         {T, F, F, F, T, F, F, F, F, T}},
    {"balconyToHall",      Room::Balcony,       moveNorth, Room::Hall,         text::hallEntered,         {T, F, F, F, T, F, F, F, F, T}},
    {"entranceHallToHall", Room::EntranceHall,  moveWest,  Room::Hall,         text::hallEntered,         {T, F, F, F, T, F, F, F, F, T}},
    {"kitchenToHall",      Room::Kitchen,       moveEast,  Room::Hall,         text::hallEntered,         {T, F, F, F, T, F, F, F, F, T}},
    // Patterns no game reaches still follow the test on the exits alone.
    {"endedGameSouth",     Room::PoliceStation, moveSouth, Room::Balcony,      text::balconyEntered,      {F, F, F, F, F, F, F, F, F, F}},
    {"machineRoomNorth",   Room::MachineRoom,   moveNorth, Room::MachineRoom,  text::machineRoomEntered,  {F, F, F, F, F, T, F, F, F, F}},
};
// clang-format on

class Moving : public testing::TestWithParam<MoveCase> {};

TEST_P(Moving, EntersTheRoomAndAppendsItsParagraph) {
    const MoveCase& c = GetParam();
    GameState s = fixture::inRoom(c.from);
    // Starting from 7 shows that the move adds one rather than setting a fixed count; the choices
    // below are set so that losing them would show.
    s.moveCount = 7;
    s.selectedAction = Action::Break;
    s.selectedObject = Object::Wardrobe;
    // Must be read before the move, so that appendedSince returns just what the move added.
    std::size_t before = s.storyLog.size();

    EXPECT_EQ(c.move(s), Turn::Taken);

    EXPECT_EQ(s.moveCount, 8);
    EXPECT_EQ(s.roomLabel, c.to);
    EXPECT_EQ(s.directionFlags, invariants::exitsOf(c.to));
    // The whole set is compared, so an object left over from the room before fails as well as a
    // missing one.
    EXPECT_EQ(s.objectFlags, c.offered);
    EXPECT_EQ(fixture::appendedSince(s, before), fixture::texts({c.paragraph}));
    EXPECT_EQ(s.selectedAction, Action::Break);
    EXPECT_EQ(s.selectedObject, Object::Wardrobe);
}

// The row's name becomes part of the test's name, so it must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Map, Moving, testing::ValuesIn(moves),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Moving, RecorderIsOfferedWhereverItStands) {
    for (bool onBalcony : {false, true}) {
        GameState s = fixture::inRoom(Room::Hall);
        // With false the recorder shows in the entrance hall and not on the balcony; with true it
        // is the other way round.
        s.recorderOnBalcony = onBalcony;
        moveEast(s);
        EXPECT_EQ(s.objectFlags[Object::Recorder], !onBalcony) << "entrance hall";
        moveWest(s);
        moveSouth(s);
        EXPECT_EQ(s.objectFlags[Object::Recorder], onBalcony) << "balcony";
    }
}

// The rope stays behind only on the way down from the machine room.
TEST(Moving, RopeIsLostOnlyComingSouthFromTheMachineRoom) {
    struct Trip {
        Move out, back;
        bool ropeKept;
    };
    for (Trip trip : {Trip{moveNorth, moveSouth, false}, Trip{moveWest, moveEast, true},
                      Trip{moveEast, moveWest, true}, Trip{moveSouth, moveNorth, true}}) {
        GameState s = fixture::inRoom(Room::Hall);
        s.objectFlags[Object::Rope] = true;
        trip.out(s);
        // The rope must survive the way out, so that a loss seen after the next move belongs to
        // the way back.
        EXPECT_TRUE(s.objectFlags[Object::Rope]);
        trip.back(s);
        EXPECT_EQ(s.roomLabel, Room::Hall);
        EXPECT_EQ(s.objectFlags[Object::Rope], trip.ropeKept);
    }
}

TEST(Moving, CarriedThingsTravelWithThePlayer) {
    GameState s = fixture::inRoom(Room::Hall);
    s.objectFlags[Object::Beer] = s.objectFlags[Object::Screwdriver] = true;
    // This walk enters all four rooms around the hall and ends in the entrance hall.
    for (Move m : {moveNorth, moveSouth, moveWest, moveEast, moveSouth, moveNorth, moveEast})
        m(s);
    EXPECT_TRUE(s.objectFlags[Object::Beer]);
    EXPECT_TRUE(s.objectFlags[Object::Screwdriver]);
}

TEST(Moving, AtTheCounterLimitNothingChanges) {
    GameState s = fixture::inRoom(Room::Hall);
    s.moveCount = maxMoveCount;
    GameState before = s;
    // The state is not reset between moves, since a refused move has to leave it equal to the
    // copy.
    for (Move m : {moveNorth, moveSouth, moveEast, moveWest}) {
        EXPECT_EQ(m(s), Turn::AtLimit);
        EXPECT_EQ(s, before);
    }
}

TEST(Moving, TheLastCountableMoveStillCounts) {
    GameState s = fixture::inRoom(Room::Hall);
    // One below the limit, north is taken and fills the counter; south is then refused, so the
    // player stays in the machine room.
    s.moveCount = maxMoveCount - 1;
    EXPECT_EQ(moveNorth(s), Turn::Taken);
    EXPECT_EQ(s.moveCount, maxMoveCount);
    EXPECT_EQ(moveSouth(s), Turn::AtLimit);
    EXPECT_EQ(s.roomLabel, Room::MachineRoom);
}

} // namespace
