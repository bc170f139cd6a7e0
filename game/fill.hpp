#pragma once
// The texts with a value in them ("{}" in game/texts.hpp) and the programs that
// fill them in.

#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

// `pattern` with each "{}" replaced by the next of `values`; marks past the
// last value stay as they are.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace game
