// The script of the game: every paragraph a single line, and the lines the
// game quotes word for word spelled exactly.

#include "game/texts.hpp"

#include <gtest/gtest.h>

using namespace game::text;

namespace {

const std::string_view paragraphs[] = {
    opening1,
    opening2,
    opening3,
    opening4,
    opening5,
    opening6,
    hallEntered,
    machineRoomEntered,
    kitchenEntered,
    entranceHallEntered,
    balconyEntered,
    r1,
    r2,
    r3a,
    r3b,
    r4,
    r5,
    r6,
    r7,
    r8,
    r9,
    r10a,
    r10b,
    r10c,
    r11,
    r12,
    r13,
    r14,
    r15,
    r16,
    r17,
    r18,
    r19,
    r20,
    r21,
    r22,
    r23,
    r24,
    r25,
    r26,
    r27,
    r28,
    r29,
    r30,
    r31,
    r32,
    r33,
    r34,
    r35,
    r36,
    r37,
    r38,
    r39a,
    r39b,
    r40,
    r41,
    r42,
    r43,
    r44,
    r45a,
    r45b,
    r46,
    r47,
    r48,
    r49,
    r50,
    r51a,
    r51b,
    r52,
    r53,
    r54a,
    r54b,
    r55,
    r56,
    r57,
    r58,
    r59,
    r60,
    r61,
    r62,
    r63,
    outOfMoves,
};

TEST(Texts, EveryParagraphIsOneLineOfText) {
    for (std::string_view p : paragraphs) {
        EXPECT_FALSE(p.empty());
        EXPECT_EQ(p.find_first_of("\r\n"), std::string_view::npos) << p;
    }
}

TEST(Texts, DetailsThatMustSurviveTheWording) {
    EXPECT_NE(opening2.find("9:18"), std::string_view::npos);
    EXPECT_TRUE(r3b.starts_with("...")) << r3b;
    EXPECT_NE(r3b.find("14:51"), std::string_view::npos);
    EXPECT_EQ(r44, r38);
    EXPECT_EQ(r51b, std::string(44, ' ') + "!ГЕЙМ ОВЕР, ЧУВАК!");
    EXPECT_NE(outOfMoves.find("заново"), std::string_view::npos);
}

// Quoted lines are counted in characters, not bytes.
std::size_t characters(std::string_view utf8) {
    std::size_t count = 0;
    for (char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

TEST(Texts, QuotedLinesAreExact) {
    EXPECT_EQ(r29, "Холодильник не сломан, чтобы его чинить.");
    EXPECT_EQ(characters(r29), 40u);
    EXPECT_EQ(characters(r51b), 62u);
    EXPECT_EQ(r11, "Я не понимаю, что ты собрался делать?");
    EXPECT_EQ(r15, "Ты просто немного устал - иди поспи.");
    EXPECT_EQ(windowTitle, " Brindlecove [Text Quest]");
}

// Rope and screwdriver are spelled with "ё" wherever the player can choose them.
TEST(Texts, WordsWithYoAreSpelledWithYo) {
    EXPECT_EQ(rope, "в\u0435р\u0451вка");
    EXPECT_EQ(screwdriver, "отв\u0451ртка");
    EXPECT_NE(rope, "веревка");
}

TEST(Texts, HelpIsThirteenLinesEachEndingInCrLf) {
    std::size_t lines = 0;
    for (std::size_t at = helpText.find("\r\n"); at != std::string_view::npos;
         at = helpText.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 13u);
    EXPECT_TRUE(helpText.starts_with("Передвижение"));
    EXPECT_TRUE(helpText.ends_with("[ввод].\r\n"));
}

} // namespace
