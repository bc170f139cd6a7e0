#include "wrap.hpp"

namespace tty {
namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at `pos`, or 0 if none starts there.
std::size_t sequenceAt(std::string_view text, std::size_t pos) {
    auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = lead < 0x80   ? 1
                         : lead < 0xC2 ? 0
                         : lead < 0xE0 ? 2
                         : lead < 0xF0 ? 3
                         : lead < 0xF5 ? 4
                                       : 0;
    if (length == 0 || pos + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if (!isContinuation(static_cast<unsigned char>(text[pos + i])))
            return 0;
    // After these leads the second byte is narrower: below them lie overlong
    // forms, above them the surrogates and code points beyond U+10FFFF.
    auto second = static_cast<unsigned char>(text[pos + 1]);
    bool outOfRange = (lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
                      (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F);
    return outOfRange ? 0 : length;
}

// Steps over one code point, or one stray byte.
std::size_t step(std::string_view text, std::size_t pos) {
    std::size_t length = sequenceAt(text, pos);
    return length == 0 ? 1 : length;
}

// A word too long for any line, cut into pieces of `width` code points.
std::vector<std::string> splitWord(std::string_view word, std::size_t width) {
    std::vector<std::string> pieces;
    std::size_t start = 0, count = 0;
    for (std::size_t pos = 0; pos < word.size(); pos += step(word, pos)) {
        if (count == width) {
            pieces.emplace_back(word.substr(start, pos - start));
            start = pos;
            count = 0;
        }
        ++count;
    }
    pieces.emplace_back(word.substr(start));
    return pieces;
}

struct Word {
    std::string_view text;
};

bool isDash(std::string_view word) {
    return word == "-" || word == "\u2013" || word == "\u2014";
}

// The words of `text`. A dash sticks to the
// word before it, as a dash may not start a line, unless the two together
// are too long for any line.
std::vector<Word> words(std::string_view text, std::size_t width) {
    std::vector<Word> result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t wordStart = text.find_first_not_of(' ', pos);
        if (wordStart == std::string_view::npos)
            break;
        std::size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
        std::string_view word = text.substr(wordStart, wordEnd - wordStart);
        std::string_view glued;
        if (isDash(word) && !result.empty()) {
            const char* start = result.back().text.data();
            glued =
                std::string_view(start, static_cast<std::size_t>(text.data() + wordEnd - start));
        }
        if (!glued.empty() && codePoints(glued) <= width)
            result.back().text = glued;
        else
            result.push_back({word});
        pos = wordEnd;
    }
    return result;
}

} // namespace

std::size_t codePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += step(text, pos))
        ++count;
    return count;
}

std::vector<std::string> wrap(std::string_view text, std::size_t width) {
    if (width == 0)
        width = 1;
    std::vector<std::string> lines;
    std::string line;
    std::size_t used = 0;
    for (const Word& word : words(text, width)) {
        std::size_t length = codePoints(word.text);
        std::size_t gap = line.empty() ? 0 : 1;
        if (!line.empty() && used + gap + length > width) {
            lines.push_back(std::move(line));
            line.clear();
            used = gap = 0;
        }
        std::vector<std::string> pieces = splitWord(word.text, width);
        line.append(gap, ' ');
        used += gap;
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
            lines.push_back(line + pieces[i]);
            line.clear();
            used = 0;
        }
        line += pieces.back();
        used += codePoints(pieces.back());
    }
    if (!line.empty() || lines.empty())
        lines.push_back(std::move(line));
    return lines;
}

std::string printable(std::string_view text, std::size_t limit) {
    std::string out;
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        if (count == limit)
            return out + "...";
        std::size_t length = sequenceAt(text, pos);
        bool control =
            length == 1 && (static_cast<unsigned char>(text[pos]) < 0x20 || text[pos] == 0x7F);
        bool c1Control =
            length == 2 && text[pos] == '\xC2' && static_cast<unsigned char>(text[pos + 1]) < 0xA0;
        if (length == 0 || control || c1Control)
            out.push_back('?');
        else
            out.append(text.substr(pos, length));
        pos += length == 0 ? 1 : length;
    }
    return out;
}

} // namespace tty
