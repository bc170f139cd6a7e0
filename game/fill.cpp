/*
 * Fills the marks of a text pattern from left to right in one pass.
 */
#include "fill.hpp"

namespace game {

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    auto value = values.begin();
    for (std::size_t pos = 0; pos < pattern.size();) {
        const std::size_t mark = pattern.find("{}", pos);
        if (mark == std::string_view::npos || value == values.end()) {
            out.append(pattern.substr(pos));
            break;
        }
        // The search resumes after the mark in the pattern, so a "{}" inside a value stays as
        // text.
        out.append(pattern.substr(pos, mark - pos)).append(*value++);
        pos = mark + 2;
    }
    return out;
}

} // namespace game
