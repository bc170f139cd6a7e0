// The script of the game: every paragraph a single line, and the lines the
// game quotes word for word spelled exactly.

#include "fixture.hpp"
#include "game/movement.hpp"
#include "game/rules.hpp"
#include "game/script.hpp"
#include "game/text.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace game::ru; // the game's own words, exactly

namespace {

TEST(Texts, EveryParagraphIsOneLineOfText) {
    std::vector<std::string_view> paragraphs{outOfMoves};
    for (const game::ScriptLine& line : game::script)
        paragraphs.push_back(line.text);
    for (std::string_view p : paragraphs) {
        EXPECT_FALSE(p.empty());
        EXPECT_EQ(p.find_first_of("\r\n"), std::string_view::npos) << p;
    }
}

// Everything the game can append comes from its script, so the check above sees it,
// and the script names nothing the game never says.
TEST(Texts, TheScriptHoldsEveryParagraphTheGameAppends) {
    std::set<std::string_view> appendable;
    const std::string afterABreak = "\r\n" + game::openingText();
    for (std::string_view p : fixture::paragraphsSince(afterABreak, 0))
        appendable.insert(p);
    for (const game::RoomPlan& room : game::flat)
        appendable.insert(room.paragraph);
    for (const game::Rule& rule : game::rules())
        appendable.insert(rule.paragraphs.begin(), rule.paragraphs.end());

    std::set<std::string_view> names, scripted;
    for (const game::ScriptLine& line : game::script) {
        EXPECT_TRUE(names.insert(line.name).second) << "named twice: " << line.name;
        scripted.insert(line.text);
        EXPECT_TRUE(appendable.contains(line.text)) << "never appended: " << line.name;
    }
    for (std::string_view p : appendable)
        EXPECT_TRUE(scripted.contains(p)) << "missing from the script: " << p;
}

TEST(Texts, DetailsThatMustSurviveTheWording) {
    EXPECT_NE(openingLateForWork.find("9:18"), std::string_view::npos);
    EXPECT_TRUE(recorderRebuilt.starts_with("...")) << recorderRebuilt;
    EXPECT_NE(recorderRebuilt.find("14:51"), std::string_view::npos);
    EXPECT_EQ(gameOver, std::string(44, ' ') + "!ГЕЙМ ОВЕР, ЧУВАК!");
    EXPECT_NE(outOfMoves.find("заново"), std::string_view::npos);
}

// Quoted lines are counted in characters, not bytes.
std::size_t characters(std::string_view utf8) {
    std::size_t count = 0;
    for (char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// Throwing the wardrobe away with the rope held answers as breaking it does, and nothing else
// does.
TEST(Texts, TwoWardrobeRulesShareTheirParagraph) {
    std::set<game::Action> sharing;
    for (const game::Rule& rule : game::rules()) {
        if (!(rule.paragraphs[0] == game::text::wardrobeKarate))
            continue;
        ASSERT_EQ(rule.when.size(), 1u);
        const game::Condition& when = rule.when[0];
        EXPECT_EQ(when.rope, game::Held::Yes);
        for (game::Action action : {game::Action::Break, game::Action::ThrowAway})
            if (when.action.passes(action))
                sharing.insert(action);
    }
    EXPECT_EQ(sharing, (std::set{game::Action::Break, game::Action::ThrowAway}));
}

TEST(Texts, QuotedLinesAreExact) {
    EXPECT_EQ(fridgeNotBroken, "Холодильник не сломан, чтобы его чинить.");
    EXPECT_EQ(characters(fridgeNotBroken), 40u);
    EXPECT_EQ(characters(gameOver), 62u);
    EXPECT_EQ(notUnderstood, "Я не понимаю, что ты собрался делать?");
    EXPECT_EQ(ropeGoSleep, "Ты просто немного устал - иди поспи.");
    EXPECT_EQ(windowTitle, " Brindlecove [Text Quest]");
}

// Rope and screwdriver are spelled with "ё" wherever the player can choose them.
TEST(Texts, WordsWithYoAreSpelledWithYo) {
    EXPECT_EQ(rope, "в\u0435р\u0451вка");
    EXPECT_EQ(screwdriver, "отв\u0451ртка");
    EXPECT_NE(rope, "веревка");
}

std::size_t countOf(std::string_view text, std::string_view mark) {
    std::size_t count = 0;
    for (std::size_t at = text.find(mark); at != std::string_view::npos;
         at = text.find(mark, at + mark.size()))
        ++count;
    return count;
}

// Every language has every text in the shape the game's own gives it: as many values to fill
// in, as many lines, a paragraph of the script on one line, the loss's verdict after its 44
// spaces.
TEST(Texts, EveryLanguageGivesEveryTextTheSameShape) {
    for (game::Language language : game::languages()) {
        const std::string code(game::codeOf(language));
        for (std::size_t i = 0; i < game::textCount; ++i) {
            const game::Text text(static_cast<game::TextId>(i));
            const std::string_view own = text.in(game::languages().front());
            const std::string_view here = text.in(language);
            EXPECT_EQ(here.empty(), own.empty()) << code << " " << own;
            EXPECT_EQ(countOf(here, "{}"), countOf(own, "{}")) << code << " " << here;
            EXPECT_EQ(countOf(here, "\n"), countOf(own, "\n")) << code << " " << here;
        }
        for (const game::ScriptLine& line : game::script)
            EXPECT_EQ(line.text.in(language).find_first_of("\r\n"), std::string_view::npos)
                << code << " " << line.name;
        const std::string_view verdict = game::text::gameOver.in(language);
        EXPECT_EQ(verdict.find_first_not_of(' '), 44u) << code;
        EXPECT_TRUE(verdict.substr(44).starts_with('!') && verdict.ends_with('!')) << code;
    }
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
