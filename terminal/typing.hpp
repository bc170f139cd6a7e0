#pragma once
// What a hurried hand does to a line, undone: spaces of every kind, a
// byte-order mark, Latin letters that look like Cyrillic ones, a line typed on
// the other keyboard layout, and how far a mistyped word is from a known one.

#include <string>
#include <string_view>

namespace tty {

// Every Unicode space and a NUL as a plain blank, a byte-order mark dropped.
std::string withPlainBlanks(std::string_view line);

// In a word that has Cyrillic letters, the Latin letters that look like
// Cyrillic ones («кoмп» with a Latin "o») read as the Cyrillic ones.
std::string cyrillicLookAlikes(std::string_view word);

// Every Latin look-alike of a Cyrillic letter read as Cyrillic, also in a
// word with no Cyrillic letter at all: a Latin "c" for «с».
std::string allLookAlikes(std::string_view word);

// A line typed with the Latin layout on where the Cyrillic one was meant:
// the Cyrillic letters of the same keys. Empty unless the line is plain ASCII
// with a letter in it.
std::string fromLatinLayout(std::string_view line);

// How many slips of the hand there are between two folded words: a letter
// left out, one too many, two swapped, or one replaced. A key next to the
// meant one, or a letter that sounds alike («а» for «о», «в» for «ф»),
// counts half.
double slipsBetween(std::string_view typed, std::string_view known);
// The same on words already cut into letters (lettersOf), as a table keeps them.
std::u32string lettersOf(std::string_view word);
double slipsBetween(std::u32string_view typed, std::u32string_view known);

// The most slips a typed word may have from a known one and still be asked
// about: more for longer words, by the shorter of the two.
double slipsAllowed(std::string_view typed, std::string_view known);
double slipsAllowed(std::size_t typedLetters, std::size_t knownLetters);

} // namespace tty
