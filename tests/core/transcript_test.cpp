// Whole games played through the replay driver. Each transcript is a plain
// input file for the driver; its "#=" lines say what the driver must report
// after the press above them.

#include "game/state.hpp"
#include "game/texts.hpp"
#include "replay_runner.hpp"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

using nlohmann::json;

namespace {

#define TEXT(name)                                                                                 \
    { #name, game::text::name }
const std::map<std::string, std::string_view> paragraphs = {
    TEXT(hallEntered),
    TEXT(machineRoomEntered),
    TEXT(kitchenEntered),
    TEXT(entranceHallEntered),
    TEXT(balconyEntered),
    TEXT(r1),
    TEXT(r2),
    TEXT(r3a),
    TEXT(r3b),
    TEXT(r4),
    TEXT(r5),
    TEXT(r6),
    TEXT(r7),
    TEXT(r8),
    TEXT(r9),
    TEXT(r10a),
    TEXT(r10b),
    TEXT(r10c),
    TEXT(r11),
    TEXT(r12),
    TEXT(r13),
    TEXT(r14),
    TEXT(r15),
    TEXT(r16),
    TEXT(r17),
    TEXT(r18),
    TEXT(r19),
    TEXT(r20),
    TEXT(r21),
    TEXT(r22),
    TEXT(r23),
    TEXT(r24),
    TEXT(r25),
    TEXT(r26),
    TEXT(r27),
    TEXT(r28),
    TEXT(r29),
    TEXT(r30),
    TEXT(r31),
    TEXT(r32),
    TEXT(r33),
    TEXT(r34),
    TEXT(r35),
    TEXT(r36),
    TEXT(r37),
    TEXT(r38),
    TEXT(r39a),
    TEXT(r39b),
    TEXT(r40),
    TEXT(r41),
    TEXT(r42),
    TEXT(r43),
    TEXT(r44),
    TEXT(r45a),
    TEXT(r45b),
    TEXT(r46),
    TEXT(r47),
    TEXT(r48),
    TEXT(r49),
    TEXT(r50),
    TEXT(r51a),
    TEXT(r51b),
    TEXT(r52),
    TEXT(r53),
    TEXT(r54a),
    TEXT(r54b),
    TEXT(r55),
    TEXT(r56),
    TEXT(r57),
    TEXT(r58),
    TEXT(r59),
    TEXT(r60),
    TEXT(r61),
    TEXT(r62),
    TEXT(r63),
};
#undef TEXT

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
            std::getline(fields >> std::ws, e.value);
            found.push_back(e);
        } else if (!line.empty() && line[0] != '#') {
            ++presses;
        }
    }
    return found;
}

json expectedValue(const Expectation& e) {
    if (e.key == "appended") {
        json list = json::array();
        std::istringstream names(e.value);
        for (std::string name; names >> name;) {
            auto text = paragraphs.find(name);
            if (text == paragraphs.end())
                ADD_FAILURE() << "line " << e.lineNo << ": no paragraph named " << name;
            else
                list.push_back(text->second);
        }
        return list;
    }
    if (e.key == "storyLog" && e.value == "opening")
        return game::openingText();
    return json::parse(e.value);
}

class Transcript : public testing::TestWithParam<const char*> {};

TEST_P(Transcript, PlaysAsWritten) {
    std::string path = std::string(TRANSCRIPT_DIR) + "/" + GetParam();
    std::string transcript = readFile(path);
    ASSERT_FALSE(transcript.empty()) << path;

    ReplayRun run = runReplayFile(path);
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    for (const Expectation& e : expectationsOf(transcript)) {
        ASSERT_LT(e.out, run.lines.size()) << "line " << e.lineNo;
        const json& line = run.lines[e.out];
        ASSERT_TRUE(line.contains(e.key)) << "line " << e.lineNo << ": no " << e.key;
        EXPECT_EQ(line[e.key], expectedValue(e))
            << GetParam() << " line " << e.lineNo << ", after press " << line["press"];
    }
}

INSTANTIATE_TEST_SUITE_P(Games, Transcript,
                         testing::Values("shortest-win.txt", "police.txt", "restart-drunk.txt",
                                         "rope-lost.txt"),
                         [](const auto& test) {
                             std::string name = test.param;
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return name.substr(0, name.size() - 3);
                         });

} // namespace
