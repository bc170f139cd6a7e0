#pragma once
// Every text the player reads, by its id, in the language chosen at run time. The texts
// themselves are in one catalogue per language, which game/languages.hpp lists.

#include "languages.hpp"
#include "text_names.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

namespace game {

#define BRINDLECOVE_LANGUAGE_ID(id, code) id,
enum class Language : std::uint8_t { BRINDLECOVE_LANGUAGES(BRINDLECOVE_LANGUAGE_ID) };
#undef BRINDLECOVE_LANGUAGE_ID

#define BRINDLECOVE_TEXT_ID(name) name,
enum class TextId : std::uint16_t { BRINDLECOVE_TEXTS(BRINDLECOVE_TEXT_ID) };
#undef BRINDLECOVE_TEXT_ID

#define BRINDLECOVE_COUNT(name) +1
inline constexpr std::size_t textCount = 0 BRINDLECOVE_TEXTS(BRINDLECOVE_COUNT);
#undef BRINDLECOVE_COUNT

// Every language, the game's own first.
std::span<const Language> languages();
// "ru", "en": the code a command line, a saved setting or an address gives.
std::string_view codeOf(Language language);
std::optional<Language> languageOfCode(std::string_view code);

// The language every text is read in from now on: the game's own until one is chosen.
Language language();
void chooseLanguage(Language language);

// A text by its id, read in whichever language is chosen when it is read, so that a table of
// texts may be built before the player chooses.
class Text {
  public:
    constexpr Text() = default; // the first text, as a blank place in a table of a fixed size
    constexpr explicit Text(TextId id) : id_(id) {}
    constexpr TextId id() const { return id_; }
    std::string_view in(Language language) const;
    operator std::string_view() const { return in(language()); }
    friend constexpr bool operator==(Text, Text) = default;
    // Against words, in the language chosen.
    friend bool operator==(Text text, std::string_view words) {
        return std::string_view(text) == words;
    }
    friend std::ostream& operator<<(std::ostream& out, Text text);

  private:
    TextId id_{};
};

// The player's language's text, written as text::name.
namespace text {
#define BRINDLECOVE_TEXT_CONSTANT(name) inline constexpr Text name{TextId::name};
BRINDLECOVE_TEXTS(BRINDLECOVE_TEXT_CONSTANT)
#undef BRINDLECOVE_TEXT_CONSTANT

// The six paragraphs of the opening, in the order the story tells them.
inline constexpr std::array<Text, 6> opening{
    openingMorning, openingLateForWork, openingBleak, openingNeighbour, openingTask, openingPill,
};
} // namespace text

} // namespace game
