// The driver's JSON Lines, line by line, and how it takes bad input.

#include "game/saved_game.hpp"
#include "game/state.hpp"
#include "game/text.hpp"
#include "replay_runner.hpp"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

TEST(ReplayProtocol, EveryLineCarriesTheWholeState) {
    ReplayRun run = runReplay("cmdS\ncmdA1\ncmdNew\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 4u);

    // storyLog is left out of this list because an ordinary press line does not carry it; the
    // checks further down say where it does appear.
    const char* keys[] = {"press",          "result",      "moveCount",      "recorderOnBalcony",
                          "roomLabel",      "stateLabel",  "selectedAction", "selectedObject",
                          "directionFlags", "objectFlags", "actionFlags",    "appended",
                          "announcement"};
    for (const json& line : run.lines) {
        for (const char* key : keys)
            EXPECT_TRUE(line.contains(key)) << key << " in " << line;
        EXPECT_EQ(line["directionFlags"].size(), 4u);
        EXPECT_EQ(line["objectFlags"].size(), 10u);
        EXPECT_EQ(line["actionFlags"].size(), 8u);
    }

    const json& first = run.lines[0];
    EXPECT_TRUE(first["press"].is_null());
    EXPECT_EQ(first["result"], "done");
    EXPECT_EQ(first["appended"], json::array());
    EXPECT_EQ(first["storyLog"], game::openingText());

    // An ordinary press sends only the paragraphs it added, so a reader has to keep the story
    // itself from line to line.
    EXPECT_EQ(run.lines[1]["press"], "cmdS");
    EXPECT_EQ(run.lines[1]["appended"], json::array({game::text::hallEntered}));
    EXPECT_FALSE(run.lines[1].contains("storyLog"));

    // The socket is offered in the hall, but its button is never on screen.
    EXPECT_EQ(run.lines[2]["result"], "ignored");
    EXPECT_EQ(run.lines[2]["selectedObject"], "");

    EXPECT_EQ(run.lines[3]["press"], "cmdNew");
    EXPECT_EQ(run.lines[3]["storyLog"], game::openingText());
    EXPECT_EQ(run.lines[3]["appended"], json::array());
}

// Six input lines hold only two presses: the commented-out cmdN must not be played, and the last
// cmdN counts although no newline ends it. With the opening line that makes three lines of output.
TEST(ReplayProtocol, BlanksCommentsAndCrLfAreSkipped) {
    ReplayRun run = runReplay("# a comment\r\n\r\n   \t\n  cmdS \t\r\n#cmdN\ncmdN");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_EQ(run.lines[1]["press"], "cmdS");
    EXPECT_EQ(run.lines[2]["press"], "cmdN");
    EXPECT_EQ(run.lines[2]["roomLabel"], game::text::machineRoom);
}

struct BadInput {
    const char* name;
    std::string input;
    std::size_t linesBefore; // presses answered before the bad line, plus the first line
    // The whole of standard error, compared exactly, final newline included.
    std::string message;
};
// GoogleTest finds this by argument type; without it a failing case would be shown as the raw
// bytes of the struct.
void PrintTo(const BadInput& bad, std::ostream* os) {
    *os << bad.name;
}

class ReplayBadInput : public testing::TestWithParam<BadInput> {};

// Output printed before the bad line has to stay, and nothing after that line may be played.
// Status 2 keeps bad input apart from the status 1 of a failed read or write.
TEST_P(ReplayBadInput, StopsWithStatusTwoAfterWhatCameBefore) {
    const BadInput& bad = GetParam();
    ReplayRun run = runReplay(bad.input);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.lines.size(), bad.linesBefore);
    EXPECT_EQ(run.errors, bad.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayBadInput,
    testing::Values(
        BadInput{"unknownName", "cmdS\ncmdW\ncmdX\ncmdE\n", 3, "line 3: unknown button 'cmdX'\n"},
        BadInput{"windowOnlyButton", "\n#\ncmdEnd\n", 1, "line 3: unknown button 'cmdEnd'\n"},
        BadInput{"wrongCase", "CMDS\n", 1, "line 1: unknown button 'CMDS'\n"},
        BadInput{"binary", std::string("cmdS\n\x01\x02\xff\0x\n", 11), 2,
                 "line 2: unknown button '\\x01\\x02\\xff\\x00x'\n"},
        BadInput{"innerBlank", "cmd S\n", 1, "line 1: unknown button 'cmd S'\n"},
        BadInput{"veryLong", "cmdS\n" + std::string(5'000'000, 'z') + "\ncmdN\n", 2,
                 "line 2: unknown button '" + std::string(40, 'z') + "..." + std::string(40, 'z') +
                     "' (5000000 bytes)\n"},
        BadInput{"nameThenJunkFarAway", "cmdS" + std::string(10'000, ' ') + "x\n", 1,
                 "line 1: unknown button 'cmdS" + std::string(36, ' ') + "..." +
                     std::string(39, ' ') + "x' (10005 bytes)\n"}),
    [](const auto& test) { return std::string(test.param.name); });

// The counterpart of nameThenJunkFarAway: a long run of blanks is harmless as long as nothing
// follows it, so the verdict has to wait for the end of the line.
TEST(ReplayProtocol, NameFollowedByManyBlanksIsStillTheName) {
    ReplayRun run = runReplay("cmdS" + std::string(100'000, ' ') + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[1]["roomLabel"], game::text::hall);
}

// 32767 presses fill the counter; the next move or Enter changes nothing, and a
// restart plays on.
TEST(ReplayProtocol, TheCounterLimitIsReportedAndARestartPlaysOn) {
    // South and north alternate so that each press is a move that counts. The last index, 32766,
    // is even, so the run to the limit ends on cmdS.
    std::string input;
    for (int i = 0; i < game::maxMoveCount; ++i)
        input += i % 2 ? "cmdN\n" : "cmdS\n";
    input += "cmdS\ncmdEnter\ncmd2\ncmdNew\ncmdS\n";
    ReplayRun run = runReplay(input);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // One opening line, maxMoveCount counted presses and the five added after them. The line at
    // index maxMoveCount is thus the one that fills the counter.
    ASSERT_EQ(run.lines.size(), game::maxMoveCount + 6u);

    const json& full = run.lines[game::maxMoveCount];
    EXPECT_EQ(full["moveCount"], game::maxMoveCount);
    // The refused move (cmdS) and the refused cmdEnter.
    for (std::size_t i : {1u, 2u}) {
        // Both sides are copies, because the keys that describe the press itself are erased before
        // the rest of the state is compared.
        json after = run.lines[game::maxMoveCount + i];
        EXPECT_EQ(after["result"], "overflow");
        EXPECT_EQ(after["appended"], json::array());
        EXPECT_EQ(after["announcement"], game::text::outOfMoves);
        json same = full;
        for (const char* key : {"press", "result", "appended", "announcement"}) {
            after.erase(key);
            same.erase(key);
        }
        EXPECT_EQ(after, same);
    }
    // cmd2 still works: the full counter stops moves and Enter, not the choice of an action.
    EXPECT_EQ(run.lines[game::maxMoveCount + 3]["selectedAction"], game::text::throwAway);
    EXPECT_EQ(run.lines[game::maxMoveCount + 4]["moveCount"], 0);
    EXPECT_EQ(run.lines[game::maxMoveCount + 5]["moveCount"], 1);
    EXPECT_EQ(run.lines[game::maxMoveCount + 5]["result"], "done");
}

} // namespace

// A saved game is played as it stands: the header on its first line and the
// end line are skipped, and every line between prints what the presses alone
// print. A frame that does not hold ends the run with status 2; the header
// anywhere else, or another version's, is a line like any other.
TEST(ReplayProtocol, PlaysASavedGameAsItStands) {
    // The last press is Enter, so the saved game covers an action as well as moves and choices.
    const std::vector<game::Button> presses{game::Button::South, game::Button::West,
                                            game::Button::Open, game::Button::Fridge,
                                            game::Button::Enter};
    const std::string saved = game::savedGameText(presses);
    ReplayRun fromFile = runReplay(saved);
    std::string pressesAlone;
    for (game::Button button : presses)
        pressesAlone.append(game::buttonName(button)).push_back('\n');
    ReplayRun alone = runReplay(pressesAlone);
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.errors;
    // Equal output alone would also hold for two runs that both stopped early, hence the count
    // that follows: five presses and the opening line.
    EXPECT_EQ(fromFile.lines, alone.lines);
    EXPECT_EQ(fromFile.lines.size(), presses.size() + 1);

    const std::string header(game::savedGameHeader());
    const std::string former(game::formerSavedGameHeader());
    const std::string end = game::savedGameEndLine(presses.size()) + "\n";
    // The end line is the frame's only where it counts the presses before it.
    const struct {
        const char* name;
        std::string text;
        int exitCode;
    } frames[] = {
        {"the former format, without an end line", former + "\n" + pressesAlone, 0},
        {"cut short before its end line", header + "\n" + pressesAlone, 2},
        {"an end line that miscounts", header + "\n" + pressesAlone + "cmdS\n" + end, 2},
        {"a press after the end line", saved + "cmdS\n", 2},
        {"an end line in the former format", former + "\n" + pressesAlone + end, 2},
        {"the header after the first line", "cmdS\n" + header + "\n", 2},
        {"another version", "brindlecove saved game 1, version 0.0.1\ncmdS\n", 2},
    };
    // The miscounting frame has six presses before an end line made for five. The two frames in
    // the former format differ only in that end line: without it they play, with it they are
    // refused.
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.name);
        ReplayRun run = runReplay(frame.text);
        EXPECT_EQ(run.exitCode, frame.exitCode) << run.errors;
        // An accepted frame must play exactly like the bare presses. For a refused one only the
        // status and the presence of a message are fixed, not its wording.
        if (frame.exitCode == 0)
            EXPECT_EQ(run.lines, alone.lines);
        else
            EXPECT_FALSE(run.errors.empty());
    }
}
