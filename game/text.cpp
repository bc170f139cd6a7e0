/*
 * Builds one table of texts per language at compile time and looks texts up in them at run time.
 * The same macro lists make the tables here and the enums in the header, so a Language value is
 * its row's index and a TextId value its place in the row's texts. One variable holds the chosen
 * language, which a Text reads each time it is converted.
 */
#include "text.hpp"

#include <ostream>

namespace game {
namespace {

using Catalogue = std::array<std::string_view, textCount>;

// Whether a catalogue's own list of the opening holds the opening's paragraphs, in order.
template <std::size_t N>
constexpr bool sameOpening(const std::array<std::string_view, N>& listed, const Catalogue& texts) {
    // Checked first, so the loop stays within text::opening.
    if (N != text::opening.size())
        return false;
    for (std::size_t i = 0; i < N; ++i)
        if (listed[i] != texts[static_cast<std::size_t>(text::opening[i].id())])
            return false;
    return true;
}

// One table a language, its rows in the order of the ids: a name missing from a catalogue
// is an unknown name here.
#define BRINDLECOVE_ROW(name) catalogue::name,
// For the code ru this makes ru_table, where the name take becomes ru::take; the assertion stops
// the build if the two openings differ.
#define BRINDLECOVE_CATALOGUE(id, code)                                                            \
    namespace code##_table {                                                                       \
        namespace catalogue = ::game::code;                                                        \
        constexpr Catalogue texts{BRINDLECOVE_TEXTS(BRINDLECOVE_ROW)};                             \
        static_assert(sameOpening(catalogue::opening, texts));                                     \
    }
BRINDLECOVE_LANGUAGES(BRINDLECOVE_CATALOGUE)
#undef BRINDLECOVE_CATALOGUE
#undef BRINDLECOVE_ROW

struct LanguageRow {
    Language language;
    std::string_view code;
    const Catalogue& texts;
};

#define BRINDLECOVE_LANGUAGE_ROW(id, code) {Language::id, #code, code##_table::texts},
constexpr auto table =
    std::to_array<LanguageRow>({BRINDLECOVE_LANGUAGES(BRINDLECOVE_LANGUAGE_ROW)});
#undef BRINDLECOVE_LANGUAGE_ROW

#define BRINDLECOVE_LANGUAGE_ID(id, code) Language::id,
constexpr auto all = std::to_array<Language>({BRINDLECOVE_LANGUAGES(BRINDLECOVE_LANGUAGE_ID)});
#undef BRINDLECOVE_LANGUAGE_ID

// Set from a constant, so language() already answers while other files' globals are being built.
// No lock guards it.
Language chosen = all.front();

} // namespace

std::span<const Language> languages() {
    return all;
}

std::string_view codeOf(Language language) {
    return table[static_cast<std::size_t>(language)].code;
}

std::optional<Language> languageOfCode(std::string_view code) {
    for (const LanguageRow& row : table)
        if (row.code == code)
            return row.language;
    return std::nullopt;
}

Language language() {
    return chosen;
}

void chooseLanguage(Language language) {
    chosen = language;
}

// Neither index is checked, so a number cast to Language or TextId must be in range beforehand.
std::string_view Text::in(Language language) const {
    return table[static_cast<std::size_t>(language)].texts[static_cast<std::size_t>(id_)];
}

std::ostream& operator<<(std::ostream& out, Text text) {
    return out << std::string_view(text);
}

} // namespace game
