/*
 * Keeps a story as 16-bit codes: those below scriptSize index the script, the rest index extras_
 * after subtracting scriptSize. Appending and cutting back keep the codes, the extras and the byte
 * count in step, and the reading methods resolve codes through paragraph(). Views of extras point
 * into the story itself, so they must not be used after it changes.
 */
#include "story.hpp"

#include "script.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace game {
namespace {

constexpr std::size_t scriptSize = script.size();
// Leaves more than half of the 16-bit codes free for extras.
static_assert(scriptSize < std::numeric_limits<std::uint16_t>::max() / 2);

// The code of each line of the script, found by its text.
std::optional<std::uint16_t> scriptCode(std::string_view paragraph) {
    static const auto codes = [] {
        std::unordered_map<std::string_view, std::uint16_t> byText;
        // emplace keeps the first entry, so lines with equal text share the lowest index.
        for (std::size_t i = 0; i < scriptSize; ++i)
            byText.emplace(script[i].text, static_cast<std::uint16_t>(i));
        return byText;
    }();
    const auto found = codes.find(paragraph);
    return found == codes.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

// breakFirst_ is set before append runs, because bytesOf reads it to decide whether the first
// paragraph counts two more bytes.
Story::Story(std::string_view first) : breakFirst_(false) {
    append(first);
}

void Story::append(std::string_view paragraph) {
    if (auto code = scriptCode(paragraph)) {
        codes_.push_back(*code);
    } else {
        // Checked before the cast, which would otherwise wrap to a script line's code; nothing has
        // changed yet when this throws.
        if (scriptSize + extras_.size() > std::numeric_limits<std::uint16_t>::max())
            throw std::length_error("a story holds no more text of its own");
        codes_.push_back(static_cast<std::uint16_t>(scriptSize + extras_.size()));
        extras_.emplace_back(paragraph);
    }
    // Comes after the push, since bytesOf looks the new paragraph up by its code.
    bytes_ += bytesOf(codes_.size() - 1);
}

void Story::cutBackTo(std::size_t bytes) {
    // With paragraphs of 10 and 5 bytes and no leading break the size is 17; cutting to 10 removes
    // 5 + 2. Cutting to 12 would also end at 10.
    while (!codes_.empty() && bytes_ > bytes) {
        bytes_ -= bytesOf(codes_.size() - 1);
        if (codes_.back() >= scriptSize)
            extras_.pop_back(); // the extras are appended in order too
        codes_.pop_back();
    }
}

std::string_view Story::paragraph(std::size_t i) const {
    const std::uint16_t code = codes_[i];
    return code < scriptSize ? script[code].text : std::string_view(extras_[code - scriptSize]);
}

std::size_t Story::bytesOf(std::size_t i) const {
    return (i > 0 || breakFirst_ ? crlf.size() : 0) + paragraph(i).size();
}

std::string Story::text() const {
    std::string joined;
    joined.reserve(bytes_);
    for (std::size_t i = 0; i < codes_.size(); ++i) {
        if (i > 0 || breakFirst_)
            joined += crlf;
        joined += paragraph(i);
    }
    return joined;
}

std::vector<std::string_view> Story::paragraphs() const {
    std::vector<std::string_view> all;
    all.reserve(codes_.size() + 1);
    if (breakFirst_)
        all.emplace_back(); // the empty text before the first CR LF
    for (std::size_t i = 0; i < codes_.size(); ++i)
        all.push_back(paragraph(i));
    return all;
}

std::vector<std::string_view> Story::paragraphsSince(std::size_t bytes) const {
    // Back from the end: a press adds a few paragraphs to a story of thousands.
    std::size_t first = codes_.size(), at = bytes_;
    // In that same story, 10 steps back once and returns the second paragraph, while 12 overshoots
    // to 10 and returns nothing.
    while (first > 0 && at > bytes) {
        --first;
        at -= bytesOf(first);
    }
    // Only whole paragraphs after a CR LF count, as in the text.
    if (at != bytes || (first == 0 && !breakFirst_ && bytes < bytes_))
        return {};
    std::vector<std::string_view> since;
    for (std::size_t i = first; i < codes_.size(); ++i)
        since.push_back(paragraph(i));
    return since;
}

bool Story::operator==(const Story& other) const {
    if (bytes_ != other.bytes_ || breakFirst_ != other.breakFirst_ ||
        codes_.size() != other.codes_.size())
        return false;
    // Compared by text, not code: an extra gets a new code each time it is appended, even when its
    // text repeats.
    for (std::size_t i = 0; i < codes_.size(); ++i)
        if (paragraph(i) != other.paragraph(i))
            return false;
    return true;
}

} // namespace game
