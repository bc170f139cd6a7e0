// The terminal's keys are written once, in its key table; the help is made
// from it, and the README and the manual pages are held against it here, so
// that changing a key without them fails.

#include "terminal/choices.hpp"
#include "terminal/menu.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

// GCC 12 with the sanitizers warns of an uninitialised member deep inside
// <regex>'s own compiler wherever this file uses it; the warning is about the
// library, so it is off for the whole file.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>

namespace {

using Pairs = std::multimap<std::string, std::string>; // key -> word, as a text writes them

std::string fileText(const std::string& path) {
    std::ifstream in(std::string(SOURCE_DIR) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string between(const std::string& text, const std::string& from, const std::string& to) {
    std::size_t start = text.find(from);
    std::size_t end = text.find(to, start);
    return start == std::string::npos ? std::string() : text.substr(start, end - start);
}

// `keyGroup` is the group of the pattern that holds the key; the other holds the word.
Pairs pairsIn(const std::string& text, const std::regex& pattern, std::size_t keyGroup) {
    Pairs pairs;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        pairs.emplace(std::regex_replace((*it)[keyGroup].str(), std::regex(R"(\\-)"), "-"),
                      (*it)[3 - keyGroup]);
    return pairs;
}

struct Document {
    const char* name;
    std::string text; // the part that tells of the terminal
    std::regex keyAndWord;
    std::size_t keyGroup = 1; // the help writes the word first, then its keys
};

void PrintTo(const Document& document, std::ostream* os) {
    *os << document.name;
}

std::vector<Document> documents() {
    const std::regex roff(R"(\\fB([^\\]+|\\-)\\fR «(.+?)»)");
    return {
        {"Readme", between(fileText("README.md"), "## In a terminal", "\n## "),
         std::regex("`([^`]+)` «(.+?)»")},
        {"ManPage",
         between(fileText("packaging/brindlecove.6"), ".SS The game in a terminal", ".SH "), roff},
        {"RussianManPage",
         between(fileText("packaging/brindlecove.ru.6"), ".SS \"Игра в терминале\"", ".SH "), roff},
        {"Help",
         [] {
             std::string help;
             for (const std::string& line : tty::helpLines())
                 help += line + "\n";
             return help;
         }(),
         std::regex("(\\S+)\u00A0\\((\\S+?)(?:, \\S+?)?\\)"), 2},
    };
}

class KeysDocumentedTest : public testing::TestWithParam<Document> {};

// Every key the document pairs with a word reads back as the choice of that
// word; every key of the table is there with its word, and every keyless
// command's word is named.
TEST_P(KeysDocumentedTest, AgreesWithTheKeyTable) {
    const Document& document = GetParam();
    ASSERT_FALSE(document.text.empty());
    const Pairs pairs = pairsIn(document.text, document.keyAndWord, document.keyGroup);
    for (const auto& [key, word] : pairs) {
        const tty::Choice* choice = tty::readLine(key).first;
        ASSERT_NE(choice, nullptr) << key;
        EXPECT_EQ(choice->word, word) << key;
    }
    for (const tty::Choice& choice : tty::allChoices()) {
        if (choice.key.empty()) {
            bool shown = !choice.button || !game::neverVisible(*choice.button);
            EXPECT_EQ(document.text.find("«" + std::string(choice.word) + "»") !=
                              std::string::npos ||
                          document.text.find(std::string(choice.word) + " -") != std::string::npos,
                      shown)
                << choice.word;
            continue;
        }
        auto [first, last] = pairs.equal_range(std::string(choice.key));
        EXPECT_TRUE(
            std::any_of(first, last, [&](const auto& pair) { return pair.second == choice.word; }))
            << choice.key << " " << choice.word;
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, KeysDocumentedTest, testing::ValuesIn(documents()),
                         [](const testing::TestParamInfo<Document>& tested) {
                             return std::string(tested.param.name);
                         });

} // namespace
