/*
 * Undoes typing accidents in a line or word, and measures how far one word is from another. The
 * look-alike repairs and the distance functions first decode UTF-8 into code points, so that one
 * Cyrillic letter is one unit, and repaired text is encoded again by append. withPlainBlanks
 * copies bytes instead, so bytes it does not recognise pass through unchanged. slipsBetween gives
 * a cost and slipsAllowed a limit on the same scale; comparing the two is left to the caller.
 * Nothing is kept between calls: the functions share only constant tables, and those for
 * neighbouring keys and similar sounds hold lower-case letters only.
 */
#include "typing.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace tty {
namespace {

// UTF-8 to code points and back; a byte that starts no character stands for itself.
std::u32string codePoints(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = c < 0x80         ? 1
                             : (c >> 5) == 6  ? 2
                             : (c >> 4) == 14 ? 3
                             : (c >> 3) == 30 ? 4
                                              : 0;
        // Also taken when the text ends inside a character. Only one byte is consumed, so the loop
        // always advances and never reads past the end.
        if (length == 0 || i + length > text.size()) {
            out.push_back(c);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3
        // and 4. For the bytes D0 BE, 0x10 shifted left by six and joined with 0x3E gives 0x43E,
        // «о».
        char32_t point = length == 1 ? c : static_cast<char32_t>(c & (0x7Fu >> length));
        bool whole = true;
        for (std::size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            whole = whole && (next >> 6) == 2;
            point = (point << 6) | static_cast<char32_t>(next & 0x3Fu);
        }
        // Only the lead byte is given up. The bytes after it are read afresh, as one of them may
        // start a valid character.
        if (!whole) {
            out.push_back(c);
            ++i;
            continue;
        }
        out.push_back(point);
        i += length;
    }
    return out;
}

void append(std::string& out, char32_t point) {
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

bool isBlank(char32_t c) {
    return c == 0 || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0x0085;
}

bool isCyrillic(char32_t c) {
    return c >= 0x0400 && c <= 0x04FF;
}

// Latin letters and the Cyrillic ones they pass for.
constexpr std::array<std::pair<char32_t, char32_t>, 20> lookAlikes{{
    {U'a', U'а'}, {U'c', U'с'}, {U'e', U'е'}, {U'o', U'о'}, {U'p', U'р'},
    {U'x', U'х'}, {U'y', U'у'}, {U'A', U'А'}, {U'B', U'В'}, {U'C', U'С'},
    {U'E', U'Е'}, {U'H', U'Н'}, {U'K', U'К'}, {U'M', U'М'}, {U'O', U'О'},
    {U'P', U'Р'}, {U'T', U'Т'}, {U'X', U'Х'}, {U'Y', U'У'}, {U'k', U'к'},
}};

std::string readAsCyrillic(const std::u32string& word) {
    std::string out;
    for (char32_t c : word) {
        auto found = std::find_if(lookAlikes.begin(), lookAlikes.end(),
                                  [&](const auto& pair) { return pair.first == c; });
        append(out, found == lookAlikes.end() ? c : found->second);
    }
    return out;
}

// The keys of the two layouts, the same key at the same place.
constexpr std::u32string_view latinKeys =
    U"qwertyuiop[]asdfghjkl;'zxcvbnm,./`QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>?~";
// Paired with latinKeys by index, so both strings must keep the same length and order.
constexpr std::u32string_view cyrillicKeys =
    U"йцукенгшщзхъфывапролджэячсмитьбю.ёЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ,Ё";

// The rows of both keyboards, to find the keys next to each other.
constexpr std::array<std::u32string_view, 6> keyRows{U"йцукенгшщзхъ", U"фывапролджэ", U"ячсмитьбю",
                                                     U"qwertyuiop",   U"asdfghjkl",   U"zxcvbnm"};
// How far each row is shifted sideways, in key widths. «а», fourth in the middle row, stands at
// 3.25, which is within one key of «к» at 3 and «е» at 4 but not of «у» at 2.
constexpr std::array<double, 3> rowShift{0, 0.25, 0.75};

std::optional<std::pair<double, double>> placeOf(char32_t c) {
    for (std::size_t row = 0; row < keyRows.size(); ++row)
        if (std::size_t col = keyRows[row].find(c); col != std::u32string_view::npos)
            return std::pair{static_cast<double>(row),
                             static_cast<double>(col) + rowShift[row % 3]};
    return std::nullopt;
}

bool nextTo(char32_t a, char32_t b) {
    auto pa = placeOf(a), pb = placeOf(b);
    // The last test keeps the two keyboards apart: «я» in row 2 and "q" in row 3 have adjacent row
    // numbers and close columns, yet lie on different layouts. A character found in no row is next
    // to nothing.
    return pa && pb && std::abs(pa->first - pb->first) <= 1 &&
           std::abs(pa->second - pb->second) <= 1 && (pa->first < 3) == (pb->first < 3);
}

// Letters that sound alike, or that Russian spelling lets a writer mix up.
constexpr std::array<std::pair<char32_t, char32_t>, 12> soundAlike{{
    {U'а', U'о'},
    {U'е', U'и'},
    {U'е', U'я'},
    {U'и', U'ы'},
    {U'в', U'ф'},
    {U'б', U'п'},
    {U'г', U'к'},
    {U'д', U'т'},
    {U'ж', U'ш'},
    {U'з', U'с'},
    {U'ш', U'щ'},
    {U'ь', U'ъ'},
}};

double replacing(char32_t a, char32_t b) {
    if (a == b)
        return 0;
    for (auto [x, y] : soundAlike)
        if ((a == x && b == y) || (a == y && b == x))
            return 0.5;
    return nextTo(a, b) ? 0.5 : 1;
}

} // namespace

std::string withPlainBlanks(std::string_view line) {
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        const std::string_view rest = line.substr(i);
        if (rest.starts_with("\xEF\xBB\xBF")) { // the byte-order mark
            i += 3;
            continue;
        }
        std::size_t length = rest.front() == '\0'                                           ? 1
                             : rest.starts_with("\xC2\xA0") || rest.starts_with("\xC2\x85") ? 2
                                                                                            : 0;
        // The three-byte blanks in isBlank all begin with E1, E2 or E3, so other text is copied
        // without decoding. A broken sequence decodes to its lead byte, which is not a blank.
        if (length == 0 && rest.size() >= 3 &&
            (rest[0] == '\xE1' || rest[0] == '\xE2' || rest[0] == '\xE3'))
            length = isBlank(codePoints(rest.substr(0, 3)).front()) ? 3 : 0;
        if (length == 0) {
            out.push_back(line[i++]);
            continue;
        }
        out.push_back(' ');
        i += length;
    }
    return out;
}

std::string cyrillicLookAlikes(std::string_view word) {
    std::u32string points = codePoints(word);
    if (std::none_of(points.begin(), points.end(), isCyrillic))
        return std::string(word);
    return readAsCyrillic(points);
}

// Letters without a twin stay Latin, so the result can be mixed: "cat" becomes «са» followed by a
// Latin "t".
std::string allLookAlikes(std::string_view word) {
    return readAsCyrillic(codePoints(word));
}

std::string fromLatinLayout(std::string_view line) {
    const bool ascii = std::all_of(line.begin(), line.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const bool letters = std::any_of(line.begin(), line.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
    // A line of digits or punctuation alone is no sign of a wrong layout. In a line that passes,
    // "ghbdtn" becomes «привет», while spaces and digits, absent from the key table, stay as they
    // are.
    if (!ascii || !letters)
        return {};
    std::string out;
    for (char c : line) {
        std::size_t at = latinKeys.find(static_cast<char32_t>(c));
        append(out, at == std::u32string_view::npos ? static_cast<char32_t>(c) : cyrillicKeys[at]);
    }
    return out;
}

std::u32string lettersOf(std::string_view word) {
    return codePoints(word);
}

double slipsBetween(std::u32string_view a, std::u32string_view b) {
    const std::size_t n = a.size(), m = b.size();
    constexpr std::size_t most = 31; // longer than any word of the tables
    // Keeps the indexes inside the fixed table. The length returned is at least 32, far above the
    // largest limit of slipsAllowed, 2.
    if (n > most || m > most)
        return static_cast<double>(std::max(n, m));
    // d[i][j] is the lowest cost of turning the first i letters of one word into the first j of
    // the other. The edges compare with an empty word, at one slip per letter.
    std::array<std::array<double, most + 1>, most + 1> d{};
    for (std::size_t i = 0; i <= n; ++i)
        d[i][0] = static_cast<double>(i);
    for (std::size_t j = 0; j <= m; ++j)
        d[0][j] = static_cast<double>(j);
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                                d[i - 1][j - 1] + replacing(a[i - 1], b[j - 1])});
            // Two neighbouring letters swapped count as one slip: «дмо» against «дом» costs 1,
            // where two replacements would cost 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[n][m];
}

double slipsBetween(std::string_view typed, std::string_view known) {
    return slipsBetween(codePoints(typed), codePoints(known));
}

double slipsAllowed(std::size_t typedLetters, std::size_t knownLetters) {
    const std::size_t letters = std::min(typedLetters, knownLetters);
    // With two letters, only a single half-price replacement fits. A typed word of 3 letters
    // against a known one of 8 is judged as 3, so it is allowed 1 slip.
    return letters <= 1 ? 0 : letters == 2 ? 0.5 : letters <= 4 ? 1 : letters <= 7 ? 1.5 : 2;
}

double slipsAllowed(std::string_view typed, std::string_view known) {
    return slipsAllowed(codePoints(typed).size(), codePoints(known).size());
}

} // namespace tty
