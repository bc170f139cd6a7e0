#pragma once
// Every paragraph the story can gain, by the name of its constant: the one list
// that the proof-reading tests walk and the transcripts name paragraphs by.

#include "text.hpp"

#include <array>
#include <string_view>

namespace game {

struct ScriptLine {
    std::string_view name;
    Text text;
};

// clang-format off
#define BRINDLECOVE_LINE(name) {#name, text::name}
inline constexpr auto script = std::to_array<ScriptLine>({
    // The opening: six paragraphs, the first text of every game
    BRINDLECOVE_LINE(openingMorning),
    BRINDLECOVE_LINE(openingLateForWork),
    BRINDLECOVE_LINE(openingBleak),
    BRINDLECOVE_LINE(openingNeighbour),
    BRINDLECOVE_LINE(openingTask),
    BRINDLECOVE_LINE(openingPill),
    // Rooms: one paragraph each time the player walks in
    BRINDLECOVE_LINE(hallEntered),
    BRINDLECOVE_LINE(machineRoomEntered),
    BRINDLECOVE_LINE(kitchenEntered),
    BRINDLECOVE_LINE(entranceHallEntered),
    BRINDLECOVE_LINE(balconyEntered),
    // The tape recorder, in the entrance hall and on the balcony
    BRINDLECOVE_LINE(recorderOpened),
    BRINDLECOVE_LINE(recorderAlreadyBroken),
    BRINDLECOVE_LINE(recorderTinkeredWith),
    BRINDLECOVE_LINE(recorderRebuilt),
    BRINDLECOVE_LINE(recorderTooComplicated),
    BRINDLECOVE_LINE(recorderBareHanded),
    BRINDLECOVE_LINE(recorderWontSwitchOn),
    BRINDLECOVE_LINE(recorderExamined),
    BRINDLECOVE_LINE(recorderKept),
    BRINDLECOVE_LINE(recorderPutBack),
    BRINDLECOVE_LINE(recorderLaunched),
    BRINDLECOVE_LINE(happyEnding),
    BRINDLECOVE_LINE(victory),
    BRINDLECOVE_LINE(notUnderstood),
    // The rope
    BRINDLECOVE_LINE(ropeNeedsNoRepair),
    BRINDLECOVE_LINE(ropeWontTear),
    BRINDLECOVE_LINE(ropeToMuseum),
    BRINDLECOVE_LINE(ropeGoSleep),
    BRINDLECOVE_LINE(ropeCannotSwitchOn),
    BRINDLECOVE_LINE(ropeExamined),
    BRINDLECOVE_LINE(ropeKept),
    BRINDLECOVE_LINE(ropeInPocket),
    // The beer
    BRINDLECOVE_LINE(beerRepair),
    BRINDLECOVE_LINE(beerWontBreak),
    BRINDLECOVE_LINE(beerDream),
    BRINDLECOVE_LINE(beerRefused),
    BRINDLECOVE_LINE(beerDrunk),
    BRINDLECOVE_LINE(beerSwitchedOn),
    BRINDLECOVE_LINE(beerLabel),
    BRINDLECOVE_LINE(beerKept),
    BRINDLECOVE_LINE(beerLookedAt),
    // The fridge, in the kitchen
    BRINDLECOVE_LINE(fridgeNotBroken),
    BRINDLECOVE_LINE(fridgeKicked),
    BRINDLECOVE_LINE(fridgeTooBigToPost),
    BRINDLECOVE_LINE(fridgeOpened),
    BRINDLECOVE_LINE(fridgeAlreadyOn),
    BRINDLECOVE_LINE(fridgeExamined),
    BRINDLECOVE_LINE(fridgeKept),
    BRINDLECOVE_LINE(fridgeTooHeavy),
    // The wardrobe, in the hall
    BRINDLECOVE_LINE(wardrobeBeyondRepair),
    BRINDLECOVE_LINE(wardrobeKarate),
    BRINDLECOVE_LINE(wardrobeSmashed),
    BRINDLECOVE_LINE(ropeFound),
    BRINDLECOVE_LINE(wardrobeNoEmail),
    BRINDLECOVE_LINE(wardrobeLocked),
    BRINDLECOVE_LINE(wardrobeWontSwitchOn),
    BRINDLECOVE_LINE(wardrobeExamined),
    BRINDLECOVE_LINE(wardrobeTakenApart),
    BRINDLECOVE_LINE(wardrobeInsides),
    BRINDLECOVE_LINE(wardrobeTooBig),
    // The screwdriver, anywhere
    BRINDLECOVE_LINE(screwdriverWontBreak),
    BRINDLECOVE_LINE(screwdriverSentPacking),
    BRINDLECOVE_LINE(screwdriverSwitchedOn),
    BRINDLECOVE_LINE(screwdriverExamined),
    BRINDLECOVE_LINE(screwdriverThrownAway),
    BRINDLECOVE_LINE(gameOver),
    BRINDLECOVE_LINE(screwdriverHeld),
    BRINDLECOVE_LINE(screwdriverNotBroken),
    BRINDLECOVE_LINE(screwdriverOccupied),
    BRINDLECOVE_LINE(seekHelp),
    // The computer, in the machine room
    BRINDLECOVE_LINE(computerNotBroken),
    BRINDLECOVE_LINE(computerNoEnvelope),
    BRINDLECOVE_LINE(computerOpened),
    BRINDLECOVE_LINE(computerBooted),
    BRINDLECOVE_LINE(computerExamined),
    BRINDLECOVE_LINE(computerKept),
    BRINDLECOVE_LINE(computerSpared),
    BRINDLECOVE_LINE(computerNotWanted),
    // Nothing chosen
    BRINDLECOVE_LINE(noIdea),
});
#undef BRINDLECOVE_LINE
// clang-format on

// The script opens with the opening, in its order.
constexpr bool opensWithTheOpening() {
    for (std::size_t i = 0; i < text::opening.size(); ++i)
        if (!(script[i].text == text::opening[i]))
            return false;
    return true;
}
static_assert(opensWithTheOpening(), "the script must start with text::opening, in order");

} // namespace game
