#pragma once
// What the player can type: one choice a line, each with a short key.

#include "game/buttons.hpp"
#include "game/state.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tty {

// The lines of the list of choices, in the order they are printed.
enum class Group { Actions, Objects, Directions, Menu };

// A choice either presses a button of the game or is one of the two menu
// entries that never touch it.
enum class ChoiceKind { Press, Help, Exit };

struct Choice {
    Group group;
    ChoiceKind kind;
    game::Button button; // for Press only
    std::string_view key;
    std::string_view latinKey; // empty when the key is the same on both layouts
    std::string_view word;     // the caption, which also names it
};

// Every choice there is, in the order of the list.
std::span<const Choice> allChoices();

// The choices the game offers now: the buttons a click would reach, and help
// and exit, which are always there.
std::vector<const Choice*> possibleChoices(const game::GameState& state);

enum class Verdict { Chosen, NotPossible, NotUnderstood, Blank };

struct Reading {
    Verdict verdict;
    const Choice* choice = nullptr; // set for Chosen and NotPossible
};

// What a line typed by the player asks for: a key, the caption word (any case,
// "е" for "ё"), the Latin key of a direction, or a button's name.
Reading readChoice(std::string_view line, const game::GameState& state);

// The keys on offer, short: "1-8, к, ю, 0, -, !, ?, q".
std::string keyList(const std::vector<const Choice*>& choices);

} // namespace tty
