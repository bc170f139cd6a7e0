/*
 * Walks the player through the flat. The four public moves share move, which counts the turn,
 * works out the room to enter and hands its plan to enter; that writes the label and exits,
 * appends the paragraph and resets the objects fixed to rooms.
 */
#include "movement.hpp"

namespace game {

void placeIn(GameState& state, Room room) {
    state.directionFlags = exitsOf(room);
    state.roomLabel = room;
}

namespace {

constexpr Direction opposite(Direction direction) {
    switch (direction) {
    case Direction::North:
        return Direction::South;
    case Direction::South:
        return Direction::North;
    case Direction::East:
        return Direction::West;
    case Direction::West:
        return Direction::East;
    }
    return direction;
}

bool recorderOffered(const RoomPlan& room, const GameState& state) {
    switch (room.recorder) {
    case RecorderHere::IfOnBalcony:
        return state.recorderOnBalcony;
    case RecorderHere::IfNotOnBalcony:
        return !state.recorderOnBalcony;
    case RecorderHere::Never:
        return false;
    }
    return false;
}

// Beer, rope and screwdriver are left out on purpose: their flags travel with the player from room
// to room.
void offerRoomObjects(GameState& state, const RoomPlan& room) {
    auto& offered = state.objectFlags;
    offered[Object::Socket] = room.socket;
    offered[Object::Fridge] = room.fridge;
    offered[Object::Wardrobe] = room.wardrobe;
    offered[Object::Computer] = room.computer;
    offered[Object::Recorder] = recorderOffered(room, state);
    offered[Object::Neighbour] = room.neighbour;
    offered[Object::Telephone] = room.telephone;
}

void enter(GameState& state, const RoomPlan& room) {
    placeIn(state, room.label);
    appendParagraph(state, room.paragraph);
    offerRoomObjects(state, room);
}

Turn move(GameState& state, Direction direction) {
    // Tested before anything is written, so a press at the limit leaves the state untouched and
    // the counter cannot pass its maximum.
    if (state.moveCount == maxMoveCount)
        return Turn::AtLimit;
    ++state.moveCount;

    // The exits are all movement knows of the room: the only way back into the
    // hall is from the side room lying opposite the way pressed.
    if (state.directionFlags == sideRoom(opposite(direction)).exits) {
        // North pressed on the balcony, whose only exit is north, matches sideRoom(South) and
        // leads here.
        enter(state, theHall);
        // The rope stays behind whenever the player comes down from the machine room.
        if (direction == Direction::South)
            state.objectFlags[Object::Rope] = false;
    } else {
        // North pressed in the hall lands here, because four open exits match no side room, and
        // enters the machine room.
        enter(state, sideRoom(direction));
    }
    return Turn::Taken;
}

} // namespace

Turn moveNorth(GameState& state) {
    return move(state, Direction::North);
}
Turn moveSouth(GameState& state) {
    return move(state, Direction::South);
}
Turn moveEast(GameState& state) {
    return move(state, Direction::East);
}
Turn moveWest(GameState& state) {
    return move(state, Direction::West);
}

} // namespace game
