// Wrapping prose for a terminal, counted in code points.

#include "oracle.hpp"
#include "terminal/wrap.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

std::size_t longestWord(const std::string& text) {
    std::size_t longest = 0;
    for (const std::string& word : wordsOf(text))
        longest = std::max(longest, tty::codePoints(word));
    return longest;
}

// Every paragraph of a whole game, at every width from 12 to 100: lines
// within the width, no character lost or changed, and, where every word fits
// a line, breaks only at spaces and never before a dash.
TEST(Wrap, EveryParagraphFitsAndKeepsItsWords) {
    for (const std::string& paragraph : paragraphsTold(pressesOf("shortest-win.txt"))) {
        for (std::size_t width = 12; width <= 100; ++width) {
            std::vector<std::string> lines = tty::wrap(paragraph, width);
            std::string rejoined;
            for (const std::string& line : lines) {
                EXPECT_LE(tty::codePoints(line), width) << line;
                if (longestWord(paragraph) + 2 <= width) { // every word fits with a dash after it
                    EXPECT_FALSE(line.starts_with("- ")) << paragraph << " at " << width;
                }
                rejoined += line + " ";
            }
            EXPECT_EQ(withoutBlanks(rejoined), withoutBlanks(paragraph)) << width;
            if (longestWord(paragraph) <= width) {
                EXPECT_EQ(wordsOf(rejoined), wordsOf(paragraph)) << width;
            }
        }
    }
}

TEST(Wrap, AWordLongerThanTheLineIsSplitBetweenCodePoints) {
    std::vector<std::string> lines = tty::wrap("а магнитофон", 3);
    EXPECT_EQ(lines, (std::vector<std::string>{"а", "маг", "нит", "офо", "н"}));
    EXPECT_EQ(tty::wrap("ёж", 1), (std::vector<std::string>{"ё", "ж"}));
}

// A braille display shows a line from its start: no line begins with blanks.
TEST(Wrap, LeadingBlanksAreDropped) {
    const std::string verdict = std::string(44, ' ') + "!ГЕЙМ ОВЕР, ЧУВАК!";
    EXPECT_EQ(tty::wrap(verdict, 80), (std::vector<std::string>{"!ГЕЙМ ОВЕР, ЧУВАК!"}));
    EXPECT_EQ(tty::wrap(verdict, 10), (std::vector<std::string>{"!ГЕЙМ", "ОВЕР,", "ЧУВАК!"}));
}

TEST(Wrap, ADashStaysWithTheWordBeforeIt) {
    EXPECT_EQ(tty::wrap("раз два - три", 7), (std::vector<std::string>{"раз", "два -", "три"}));
}

TEST(Wrap, AnEmptyLineStaysOneEmptyLine) {
    EXPECT_EQ(tty::wrap("", 80), std::vector<std::string>{""});
}

TEST(Printable, ControlsAndBrokenUtf8BecomeQuestionMarksAndLongTextIsCut) {
    EXPECT_EQ(tty::printable("юг", 10), "юг");
    // The edges of UTF-8: the last code point and the ones around the surrogates stay.
    EXPECT_EQ(tty::printable("\xf4\x8f\xbf\xbf\xed\x9f\xbf\xee\x80\x80\xe0\xa0\x80", 10),
              "\xf4\x8f\xbf\xbf\xed\x9f\xbf\xee\x80\x80\xe0\xa0\x80");
    // Overlong forms, a surrogate and code points beyond U+10FFFF do not.
    EXPECT_EQ(
        tty::printable("\xc0\xaf|\xe0\x9f\xbf|\xf0\x8f\xbf\xbf|\xed\xa0\x80|\xf4\x90\x80\x80", 40),
        "??|???|????|???|????");
    EXPECT_EQ(tty::printable("\x1b[1m\xd0", 10), "?[1m?");
    EXPECT_EQ(tty::printable("a\xc2\x85z", 10), "a?z"); // a C1 control, NEL
    EXPECT_EQ(tty::printable("абвгд", 3), "абв...");
}

} // namespace
