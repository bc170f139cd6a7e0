#include "movement.hpp"

namespace game {

void placeIn(GameState& state, std::string_view room) {
    state.directionFlags = exitsOf(room);
    state.roomLabel = room;
}

namespace {

constexpr Direction opposite(Direction direction) {
    switch (direction) {
    case North:
        return South;
    case South:
        return North;
    case East:
        return West;
    case West:
        return East;
    }
    return direction;
}

bool recorderOffered(const Room& room, const GameState& state) {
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

void offerRoomObjects(GameState& state, const Room& room) {
    auto& offered = state.objectFlags;
    offered[Socket] = room.socket;
    offered[Fridge] = room.fridge;
    offered[Wardrobe] = room.wardrobe;
    offered[Computer] = room.computer;
    offered[Recorder] = recorderOffered(room, state);
    offered[Neighbour] = room.neighbour;
    offered[Telephone] = room.telephone;
}

void enter(GameState& state, const Room& room) {
    placeIn(state, room.label);
    appendParagraph(state, room.paragraph);
    offerRoomObjects(state, room);
}

Turn move(GameState& state, Direction direction) {
    if (state.moveCount == maxMoveCount)
        return Turn::AtLimit;
    ++state.moveCount;

    // The exits are all movement knows of the room: the only way back into the
    // hall is from the side room lying opposite the way pressed.
    if (state.directionFlags == sideRoom(opposite(direction)).exits) {
        enter(state, theHall);
        // The rope stays behind whenever the player comes down from the machine room.
        if (direction == South)
            state.objectFlags[Rope] = false;
    } else {
        enter(state, sideRoom(direction));
    }
    return Turn::Taken;
}

} // namespace

Turn moveNorth(GameState& state) {
    return move(state, North);
}
Turn moveSouth(GameState& state) {
    return move(state, South);
}
Turn moveEast(GameState& state) {
    return move(state, East);
}
Turn moveWest(GameState& state) {
    return move(state, West);
}

} // namespace game
