/*
 * Keeps a story as a row of 16-bit codes and finds the words only when they are asked for, so that
 * a story follows a change of language. Codes below scriptSize are catalogue texts; those from
 * there up index extras_, the paragraphs kept in their own words. Positions are byte counts in the
 * joined text, where CR LF stands between paragraphs, and they hold for one language only. size()
 * therefore measures anew after a change of language, and the methods that alter the story call it
 * first.
 */
#include "story.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace game {
namespace {

constexpr std::size_t scriptSize = textCount;
// Leaves more than half of the 16-bit codes for extras.
static_assert(scriptSize < std::numeric_limits<std::uint16_t>::max() / 2);

// The id of a text of the catalogue of the language now chosen, found by its words.
std::optional<std::uint16_t> scriptCode(std::string_view paragraph) {
    // Built at the first call for every language. Of two texts with the same words, emplace keeps
    // the lower id.
    static const auto codesByLanguage = [] {
        std::vector<std::unordered_map<std::string_view, std::uint16_t>> all;
        for (Language language : languages()) {
            auto& byText = all.emplace_back();
            for (std::size_t i = 0; i < scriptSize; ++i)
                byText.emplace(Text(static_cast<TextId>(i)).in(language),
                               static_cast<std::uint16_t>(i));
        }
        return all;
    }();
    // The language's number serves as the index, so languages() must list them in the order of
    // their values.
    const auto& codes = codesByLanguage[static_cast<std::size_t>(language())];
    const auto found = codes.find(paragraph);
    return found == codes.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

Story::Story(Text first) : breakFirst_(false) {
    append(first);
}

void Story::append(Text paragraph) {
    add(static_cast<std::uint16_t>(paragraph.id()));
}

void Story::append(std::string_view paragraph) {
    // Words found in the catalogue are stored as its code and will change with the language;
    // others stay as they were written.
    if (auto code = scriptCode(paragraph)) {
        add(*code);
    } else {
        // Tested before anything is added, so a story that is full is left unchanged by the throw.
        if (scriptSize + extras_.size() > std::numeric_limits<std::uint16_t>::max())
            throw std::length_error("a story holds no more text of its own");
        extras_.emplace_back(paragraph);
        add(static_cast<std::uint16_t>(scriptSize + extras_.size() - 1));
    }
}

void Story::add(std::uint16_t code) {
    size(); // measured in the language now chosen before it grows
    codes_.push_back(code);
    // The code must already be in place, as bytesOf() reads it by its index.
    bytes_ += bytesOf(codes_.size() - 1);
}

std::size_t Story::size() const {
    // Though const, this renews the cached count. The walk over all paragraphs happens only when
    // the language has changed since the last measure.
    if (measuredIn_ != language()) {
        measuredIn_ = language();
        bytes_ = 0;
        for (std::size_t i = 0; i < codes_.size(); ++i)
            bytes_ += bytesOf(i);
    }
    return bytes_;
}

void Story::cutBackTo(std::size_t bytes) {
    size();
    // Only whole paragraphs go, so the result may be shorter than asked: paragraphs of 10 and 20
    // bytes make 32 with their CR LF, and cutting back to 15 leaves 10.
    while (!codes_.empty() && bytes_ > bytes) {
        // Measured before the code and its extra are removed, since both are needed to find the
        // words.
        bytes_ -= bytesOf(codes_.size() - 1);
        if (codes_.back() >= scriptSize)
            extras_.pop_back(); // the extras are appended in order too
        codes_.pop_back();
    }
}

std::string_view Story::paragraph(std::size_t i) const {
    return paragraph(i, language());
}

std::string_view Story::paragraph(std::size_t i, Language language) const {
    const std::uint16_t code = codes_[i];
    return code < scriptSize ? Text(static_cast<TextId>(code)).in(language)
                             : std::string_view(extras_[code - scriptSize]);
}

std::size_t Story::sizeIn(Language other, std::size_t bytes) const {
    std::size_t here = 0, there = 0;
    // A position inside a paragraph counts as that paragraph's end. With paragraphs of 10 and 20
    // bytes here and 12 and 25 there, position 11 gives 12 + 2 + 25 = 39.
    for (std::size_t i = 0; i < codes_.size() && here < bytes; ++i) {
        const std::size_t before = i > 0 || breakFirst_ ? crlf.size() : 0;
        here += before + paragraph(i).size();
        there += before + paragraph(i, other).size();
    }
    return there;
}

std::size_t Story::bytesOf(std::size_t i) const {
    return (i > 0 || breakFirst_ ? crlf.size() : 0) + paragraph(i).size();
}

std::string Story::text() const {
    std::string joined;
    joined.reserve(size());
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
    std::size_t first = codes_.size(), at = size();
    // With paragraphs of 10 and 20 bytes, 32 in all, position 10 gives the second one. Position 11
    // steps back to 10, fits no boundary and gives nothing, as does a position past the end.
    while (first > 0 && at > bytes) {
        --first;
        at -= bytesOf(first);
    }
    // Only whole paragraphs after a CR LF count, as in the text.
    if (at != bytes || (first == 0 && !breakFirst_ && bytes < size()))
        return {};
    std::vector<std::string_view> since;
    for (std::size_t i = first; i < codes_.size(); ++i)
        since.push_back(paragraph(i));
    return since;
}

bool Story::operator==(const Story& other) const {
    if (size() != other.size() || breakFirst_ != other.breakFirst_ ||
        codes_.size() != other.codes_.size())
        return false;
    // The words are compared, not the codes, so a catalogue text equals an extra that reads the
    // same in the present language.
    for (std::size_t i = 0; i < codes_.size(); ++i)
        if (paragraph(i) != other.paragraph(i))
            return false;
    return true;
}

} // namespace game
