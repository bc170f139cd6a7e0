// Whole games played through the replay driver. Each transcript is a plain
// input file for the driver; its "#=" lines say what the driver must report
// after the press above them.

#include "game/script.hpp"
#include "game/state.hpp"
#include "language.hpp"
#include "replay_runner.hpp"
#include "transcripts.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using nlohmann::json;

namespace {

struct Expectation {
    int lineNo;      // in the transcript
    std::size_t out; // index of the driver's output line it is about
    std::string key;
    std::string value;
};

std::vector<Expectation> expectationsOf(const std::string& transcript) {
    std::vector<Expectation> found;
    std::istringstream lines(transcript);
    std::size_t presses = 0;
    int lineNo = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNo;
        if (line.starts_with("#=")) {
            std::istringstream fields(line.substr(2));
            Expectation e{lineNo, presses, {}, {}};
            fields >> e.key;
            // The rest of the line is the value, inner spaces included, so it can hold several
            // paragraph names or a JSON text.
            std::getline(fields >> std::ws, e.value);
            found.push_back(e);
        } else if (!line.empty() && line[0] != '#') {
            ++presses;
        }
    }
    return found;
}

// Paragraph names become their texts in the language of the run, so one transcript need not quote
// them. An "appended" with no names expects an empty list.
json expectedValue(const Expectation& e, game::Language language) {
    if (e.key == "appended") {
        json list = json::array();
        std::istringstream names(e.value);
        for (std::string name; names >> name;) {
            auto line = std::ranges::find(game::script, name, &game::ScriptLine::name);
            // An unknown name is reported and left out, and the remaining names are still looked
            // up.
            if (line == game::script.end())
                ADD_FAILURE() << "line " << e.lineNo << ": no paragraph named " << name;
            else
                list.push_back(line->text.in(language));
        }
        return list;
    }
    if (e.key == "storyLog" && e.value == "opening") {
        // openingText() takes no language, so the choice must be in force while it is called.
        const support::LanguageChosen chosen(language);
        return game::openingText();
    }
    // Other values must be valid JSON, strings in quotes; parse() throws on anything else and the
    // test fails.
    return json::parse(e.value);
}

class Transcript : public testing::TestWithParam<std::string> {};

TEST_P(Transcript, PlaysAsWritten) {
    std::string path = transcriptPath(GetParam());
    std::string transcript = readFile(path);
    ASSERT_FALSE(transcript.empty()) << path;

    const std::string code = transcriptLanguage(GetParam());
    const std::optional<game::Language> language = game::languageOfCode(code);
    // Has to stop the test here, because the optional is dereferenced further down.
    ASSERT_TRUE(language) << "no language " << code;
    ReplayRun run = runReplayFile(path, {"--language", code});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    for (const Expectation& e : expectationsOf(transcript)) {
        ASSERT_LT(e.out, run.lines.size()) << "line " << e.lineNo;
        const json& line = run.lines[e.out];
        // Checked first because operator[] on a const json must not be given a missing key.
        ASSERT_TRUE(line.contains(e.key)) << "line " << e.lineNo << ": no " << e.key;
        EXPECT_EQ(line[e.key], expectedValue(e, *language))
            << GetParam() << " line " << e.lineNo << ", after press " << line["press"];
    }
}

// Makes one test per transcript, listed when tests are registered, before the first one runs.
INSTANTIATE_TEST_SUITE_P(Games, Transcript, testing::ValuesIn(transcriptFiles()),
                         [](const auto& test) { return transcriptTestName(test.param); });

} // namespace
