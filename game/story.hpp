#pragma once
// A game's story: its paragraphs, one after another, as the text the player
// reads with CR LF between them. Kept as the list of the texts it is made of,
// a few bytes each, so that a story of megabytes costs little more than its
// count of paragraphs; its text is made only when asked for, in the language
// chosen then, so that the whole story can be read again in another.

#include "text.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr std::string_view crlf = "\r\n";

class Story {
  public:
    Story() = default; // empty; the first paragraph appended gets a CR LF before it, as any
    explicit Story(Text first); // begins with `first`, no CR LF before it

    // A CR LF and the paragraph. A text of the catalogue costs two bytes; any
    // other text is kept whole, in whatever language it was written.
    void append(Text paragraph);
    void append(std::string_view paragraph);
    // Back to an earlier length of the story, which must fall between two paragraphs.
    void cutBackTo(std::size_t bytes);

    std::size_t size() const; // of its text
    // How long the first `bytes` of the text as it reads now are in `other`: a place in the
    // story kept across a change of language. `bytes` must fall between two paragraphs.
    std::size_t sizeIn(Language other, std::size_t bytes) const;
    std::string text() const;

    // Every paragraph, the first included (empty when the story began with a CR LF).
    std::vector<std::string_view> paragraphs() const;
    // The paragraphs appended since the story was `bytes` long.
    std::vector<std::string_view> paragraphsSince(std::size_t bytes) const;

    bool operator==(const Story& other) const;

  private:
    std::string_view paragraph(std::size_t i) const;
    std::string_view paragraph(std::size_t i, Language language) const;
    std::size_t bytesOf(std::size_t i) const; // with the CR LF before it, if any

    void add(std::uint16_t code);

    std::vector<std::uint16_t> codes_; // a text's id, or past them one of extras_
    std::vector<std::string> extras_;  // text that is no text of the catalogue
    // The size of the text in the language it was last measured in.
    mutable std::size_t bytes_ = 0;
    mutable Language measuredIn_ = language();
    bool breakFirst_ = true; // a CR LF before the first paragraph too
};

} // namespace game
