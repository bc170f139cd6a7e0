#pragma once
// The languages the game speaks, the first of them its own and the default: each is the
// name of its id, then the namespace of its catalogue, which is also its code on a command
// line and in an address ("ru", "en"). A new language is a catalogue included here and a
// line in the list.

#include "texts.hpp"
#include "texts_en.hpp"

// clang-format off
#define BRINDLECOVE_LANGUAGES(language) \
    language(Russian, ru) \
    language(English, en)
// clang-format on
