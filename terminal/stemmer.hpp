#pragma once
// Word forms reduced to their stems, so that any case, number, person or
// aspect of a word reads as the word: «холодильнику», «открою» and «открыл»
// as «холодильник» and «открыть». The stemmer is Snowball's Russian one.

#include <string>
#include <string_view>

namespace tty {

// The stem of a folded word (lower case, "е" for "ё"); a word without
// Cyrillic letters comes back as it is.
std::string stemOf(std::string_view word);

} // namespace tty
