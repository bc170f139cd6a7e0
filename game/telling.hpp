#pragma once
// What a press tells the player, made once for every front end: the window's
// screen-reader notice, the terminal's answer and the replay driver's report.

#include "buttons.hpp"
#include "state.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The paragraphs the press put before the player: those it added, or the whole
// story after a restart. Views into `after.storyLog`.
std::vector<std::string_view> newParagraphs(const GameState& after, const PressResult& result);

// What the press says to a player who cannot see the window: its new
// paragraphs one a line (and, when they end the game, that it is over), the
// word chosen, the choice emptied, or that no move is left. Empty for an
// ignored press.
std::string announcement(const GameState& after, const PressResult& result);

// What a game just begun says: its whole story (the opening), one paragraph a
// line, as a restart does.
std::string announcementAtStart(const GameState& state);

} // namespace game
