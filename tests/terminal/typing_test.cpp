// What a hurried hand does to a line, undone, on its own: the cases a whole
// line through the session does not single out.

#include "terminal/typing.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Typing, BlanksOfEveryKindAndTheMarkButBrokenBytesStayAsTheyAre) {
    EXPECT_EQ(tty::withPlainBlanks("\xEF\xBB\xBFна\xC2\xA0юг\xE2\x80\x89!\xE3\x80\x80"),
              "на юг ! ");
    EXPECT_EQ(tty::withPlainBlanks(std::string("a\0b", 3)), "a b");
    // A byte that starts no character, and a sequence cut short, are kept for the
    // refusal to show as it shows them.
    EXPECT_EQ(tty::withPlainBlanks("\xFF\xD0"), "\xFF\xD0");
    EXPECT_EQ(tty::withPlainBlanks("\xE2\x80"), "\xE2\x80");
}

TEST(Typing, LookAlikesReadAsCyrillicOnlyInsideACyrillicWord) {
    EXPECT_EQ(tty::cyrillicLookAlikes("кoмп"), "комп");
    EXPECT_EQ(tty::cyrillicLookAlikes("KУХНЯ"), "КУХНЯ");
    EXPECT_EQ(tty::cyrillicLookAlikes("cop"), "cop"); // English stays English
    EXPECT_EQ(tty::allLookAlikes("c"), "с");
}

TEST(Typing, TheOtherLayoutOnlyForAPlainAsciiLineWithALetter) {
    EXPECT_EQ(tty::fromLatinLayout("jnrhsnm [jkjlbkmybr"), "открыть холодильник");
    EXPECT_EQ(tty::fromLatinLayout("Ghbdtn vbh"), "Привет мир");
    EXPECT_EQ(tty::fromLatinLayout("5 [jkjlbkmybr"), "5 холодильник");
    EXPECT_EQ(tty::fromLatinLayout("123 ?"), "");
    EXPECT_EQ(tty::fromLatinLayout("открыть"), "");
}

struct SlipCase {
    const char* typed;
    const char* known;
    double slips;
};

TEST(Typing, SlipsCountHalfForAKeyNextToItOrALetterThatSoundsAlike) {
    for (const SlipCase& c : {
             SlipCase{"шкаф", "шкаф", 0},
             SlipCase{"шкав", "шкаф", 0.5},                          // в for ф: they sound alike
             SlipCase{"магнитафон", "магнитофон", 0.5},              // а for о
             SlipCase{"юк", "юг", 0.5}, SlipCase{"ыкаф", "шкаф", 1}, // far apart on the keyboard
             SlipCase{"холодильнмк", "холодильник", 0.5},            // м beside и
             SlipCase{"откыть", "открыть", 1},                       // one left out
             SlipCase{"отркыть", "открыть", 1},                      // two swapped
             SlipCase{"fridg", "fridge", 1}, SlipCase{"fridgw", "fridge", 0.5}, // w beside e
         })
        EXPECT_DOUBLE_EQ(tty::slipsBetween(c.typed, c.known), c.slips) << c.typed;
    EXPECT_EQ(tty::slipsAllowed("д", "да"), 0);
    EXPECT_EQ(tty::slipsAllowed("юк", "юг"), 0.5);
    EXPECT_EQ(tty::slipsAllowed("сдаюсь", "стар"), 1); // by the shorter of the two
    EXPECT_EQ(tty::slipsAllowed("холодильнек", "холодильник"), 2);
}

} // namespace
