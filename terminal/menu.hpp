#pragma once
// The lines the terminal makes from the game and its key table: the status,
// the menu, where the player stands, and the help.

#include "choices.hpp"
#include "game/state.hpp"
#include "game/text.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tty {

// Lines as printed before wrapping; an empty one is a blank line.
using Lines = std::vector<std::string>;

// Room, state, moves, and the choice made so far.
std::string statusLine(const game::GameState& state);

// The choice made so far, or that there is none.
std::string choiceLine(const game::GameState& state);

// The choices on offer, one line a group.
Lines choiceLines(const game::GameState& state);

// Items joined by commas, or `none` when there are none.
std::string listed(const std::vector<std::string>& items, std::string_view none);

// The ways out and the things at hand.
std::string whereLine(const game::GameState& state);

// The ways out by their words: "юг, восток", or that there is none.
std::string exitsOnOffer(const game::GameState& state);

// The things at hand, by their words: "холодильник, пиво".
std::string thingsAtHand(const game::GameState& state);

// That the game is won or lost, and which words are left.
std::string gameOverLine(const game::GameState& state);

// A choice refused after the end, with the same words.
std::string afterTheEnd(std::string_view typed);

// The words of a group, in the order of the menu: "взять, выбросить, ...".
std::string wordsOf(Group group);

// How to begin, after the opening.
std::string firstHint();

// The language a line of one word names, in any of the game's languages: «english».
std::optional<game::Language> languageNamed(std::string_view line);

// The terminal's help, made from the key table.
Lines helpLines();

// The one choice of the table that does this.
const Choice& choiceFor(ChoiceKind kind);
const Choice& choiceFor(game::Button button);

} // namespace tty
