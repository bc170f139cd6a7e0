#pragma once
// What the player can type: the terminal's choices, made from the word table
// of the core (game/words.hpp), and reading a line against them.

#include "game/buttons.hpp"
#include "game/state.hpp"
#include "game/words.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tty {

// The lines of the menu, in the order they are printed.
enum class Group { Actions, Objects, Directions, Menu, ReadBack };

// A choice presses a button of the game, or is one of the terminal's own
// commands.
using ChoiceKind = game::words::Request;

struct Choice {
    Group group;
    ChoiceKind kind;
    std::optional<game::Button> button; // only for Press
    std::string_view key;               // empty when the choice has none
    std::string_view latinKey;          // the key on the other layout, if another
    game::Text word;                    // the caption, which also names it, in every language
    std::string_view otherForms;        // more words for it, separated by spaces
    std::string_view with;              // an object's instrumental forms
};

// Every choice there is, in the order of the menu.
std::span<const Choice> allChoices();

// The choices the game offers now: the buttons a click would reach, and the
// terminal's own commands, which are always there.
std::vector<const Choice*> possibleChoices(const game::GameState& state);

bool isPossible(const game::GameState& state, const Choice& choice);

// What a line asks for, read without the game.
enum class Verdict {
    Blank,
    One,             // one choice: a key, a word, a move, a command
    ActionAndObject, // both, to be pressed together with «ввод»
    Room,            // a room by its name: «на кухню»
    BareAction,      // a verb by its word, without an object: «открыть»
    BareObject,      // an object by its word, without a verb: «холодильник»
    UnknownVerb,     // a verb the game does not have, with an object: «выпить пиво»
    UnknownObject,   // an action with a word that names no object: «открой дверь»
    Correction,      // «ой холодильник»: the last line's unknown word put right
    NotUnderstood,
};

struct Reading {
    Reading(Verdict v = Verdict::Blank, const Choice* a = nullptr, const Choice* b = nullptr)
        : verdict(v), first(a), second(b) {}

    Verdict verdict;
    const Choice* first = nullptr;  // the choice, the action, or the bare object
    const Choice* second = nullptr; // the object of ActionAndObject
    game::Room room{};              // Room: the room named
    std::string word;               // the word not known, as typed
    std::string_view hint;          // UnknownVerb: which action does what was meant, if any
    std::string argument; // after «сохранить», «загрузить», «запись», «ой»: as typed
    // An object word that names two things («дверца»): the other one, if the
    // first is not at hand.
    const Choice* alternative = nullptr;
    // Not understood, but a word or two slips from words that are: the line
    // with them put right, and those words, to be asked about.
    std::string corrected;
    std::string guessed;
};

// Keys, words in any of their forms (any case, "е" for "ё", any ending, by
// their stems), button names, punctuation and «пожалуйста» skipped, moves and
// rooms after «иди на», an action and an object in either order, an
// instrument and what comes after «из», «с» skipped; Latin look-alikes in a
// Cyrillic word and a line typed on the Latin layout read as meant.
Reading readLine(std::string_view line);

// Whether the answer to a yes-or-no question is yes, or no; a line that is
// neither is no answer at all.
bool isYes(std::string_view line);
bool isNo(std::string_view line);

// Every way of typing the choice: key, Latin key, word and its other forms.
std::vector<std::string_view> namesOf(const Choice& choice);

// Ignoring case and "ё", whether `typed` is `word`.
bool sameWord(std::string_view typed, std::string_view word);

// The line with the first word that names nothing replaced by `word`, and
// that word as typed; the line as it was when every word names something.
std::string withWordReplaced(std::string_view line, std::string_view word);

} // namespace tty
