#pragma once
// Text for a terminal: UTF-8 counted by code points, lines wrapped at words.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tty {

// The number of code points in `text`; a byte that starts no valid sequence
// counts as one.
std::size_t codePoints(std::string_view text);

// `text` (one line, no line breaks) cut into lines of at most `width` code
// points, broken at spaces. A word longer than a line is split between code
// points. Blanks before the first word are dropped, so that a line never starts
// with blanks (a braille display would show nothing in its first cells).
std::vector<std::string> wrap(std::string_view text, std::size_t width);

// What the player typed, safe to print back: invalid UTF-8 and control
// characters become '?', and the text is cut to `limit` code points.
std::string printable(std::string_view text, std::size_t limit);

} // namespace tty
