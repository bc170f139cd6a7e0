#pragma once
// What the player can type: the one table of the terminal's keys and words,
// and reading a line against it.

#include "game/buttons.hpp"
#include "game/state.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tty {

// The lines of the menu, in the order they are printed.
enum class Group { Actions, Objects, Directions, Menu, ReadBack };

// A choice presses a button of the game, or is one of the terminal's own
// commands, which never touch the game (apart from «назад», which takes a
// press back).
enum class ChoiceKind { Press, Menu, Help, Exit, Repeat, Look, Status, Undo };

struct Choice {
    Group group;
    ChoiceKind kind;
    std::optional<game::Button> button; // only for Press
    std::string_view key;               // empty when the choice has none
    std::string_view latinKey;          // the key on a Latin layout, if another
    std::string_view word;              // the caption, which also names it
    std::string_view otherForms;        // more words for it, separated by spaces
};

// Every choice there is, in the order of the menu.
std::span<const Choice> allChoices();

// The choices the game offers now: the buttons a click would reach, and the
// terminal's own commands, which are always there.
std::vector<const Choice*> possibleChoices(const game::GameState& state);

bool isPossible(const game::GameState& state, const Choice& choice);

// What a line asks for, read without the game: nothing, one choice, or an
// action and an object to be pressed together with «ввод».
enum class Verdict { Blank, One, ActionAndObject, NotUnderstood };

struct Reading {
    Verdict verdict;
    const Choice* first = nullptr;  // One and ActionAndObject
    const Choice* second = nullptr; // the object of ActionAndObject
};

// A key, a word in any of its forms (any case, "е" for "ё"), a button's name;
// a move as «на север» or «иди на север»; an action and an object in one line:
// «открой холодильник», «5 х», «5х».
Reading readLine(std::string_view line);

// Whether the answer to a yes-or-no question is yes.
bool isYes(std::string_view line);

// The keys on offer, short: "1-8, к, ю, 0, -, !, ?, q".
std::string keyList(const std::vector<const Choice*>& choices);

// Every way of typing the choice: key, Latin key, word and its other forms.
std::vector<std::string_view> namesOf(const Choice& choice);

} // namespace tty
