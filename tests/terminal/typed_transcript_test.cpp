// Whole games typed the way a player of text games types them, read from the
// transcripts in tests/terminal/transcripts: each line says what the player types
// and which presses it must make. The core plays the presses alongside, and
// every reply of the terminal is held against what the core told.

#include "game/buttons.hpp"
#include "game/fill.hpp"
#include "game/movement.hpp"
#include "game/telling.hpp"
#include "game/text.hpp"
#include "oracle.hpp"
#include "terminal/hint.hpp"
#include "terminal/menu.hpp"
#include "tty_run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
namespace text = game::text;

struct Step {
    std::string typed;
    std::vector<std::string> does; // button names, or one read-back word
};

std::string trimmed(const std::string& s) {
    std::size_t start = s.find_first_not_of(' ');
    if (start == std::string::npos)
        return {};
    return s.substr(start, s.find_last_not_of(' ') - start + 1);
}

std::vector<Step> stepsOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<Step> steps;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        std::size_t bar = line.find('|');
        Step step{trimmed(line.substr(0, bar)), {}};
        std::istringstream does(line.substr(bar + 1));
        for (std::string word; does >> word;)
            step.does.push_back(word);
        steps.push_back(step);
    }
    return steps;
}

// The output cut at its prompts: the opening, one reply a typed line, and
// what follows the last prompt, at the end of input.
std::vector<std::vector<std::string>> repliesOf(const TtyRun& run) {
    std::vector<std::vector<std::string>> replies(1);
    for (const std::string& line : run.lines()) {
        if (line.starts_with(text::ttyPrompt) || line.starts_with(text::ttyYesOrNo))
            replies.emplace_back();
        else
            replies.back().push_back(line);
    }
    return replies;
}

std::vector<std::string> nonEmpty(const std::vector<std::string>& lines) {
    std::vector<std::string> result;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(result),
                 [](const std::string& l) { return !l.empty(); });
    return result;
}

std::vector<std::string> unindented(const std::vector<std::string_view>& paragraphs) {
    std::vector<std::string> result;
    for (std::string_view p : paragraphs)
        result.push_back(trimmed(std::string(p)));
    return result;
}

bool isStatusOrMenu(const std::string& line) {
    for (std::string_view caption : {text::roomCaption, text::ttyActions, text::objectsCaption,
                                     text::ttyDirections, text::ttyMenu, text::ttyReadBack})
        if (line.starts_with(caption))
            return true;
    return false;
}

std::string roomParagraph(const game::GameState& state) {
    for (const game::RoomPlan& room : game::flat)
        if (room.label == state.roomLabel)
            return std::string(room.paragraph);
    return {};
}

class TypedTranscriptTest : public testing::TestWithParam<std::string> {};

// Each line does what its transcript says, tells what the core tells and no
// more: no status or menu line unless asked for, read-backs count no move,
// «назад» gives back the game as it was.
TEST_P(TypedTranscriptTest, EachLineTellsWhatTheCoreTells) {
    const std::vector<Step> steps = stepsOf(fs::path(TTY_TRANSCRIPT_DIR) / GetParam());
    std::string input;
    for (const Step& step : steps)
        input += step.typed + "\n";
    TtyRun run = runTty(input, "10000");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.errors, "");
    std::vector<std::vector<std::string>> replies = repliesOf(run);
    ASSERT_EQ(replies.size(), steps.size() + 2);
    // The end of input ends the game kept, and says so.
    EXPECT_EQ(nonEmpty(replies.back()),
              (std::vector<std::string>{game::fill(text::ttyKeptForLater, {"brindlecove-tty"}),
                                        std::string(text::ttyGoodbye)}));

    game::GameState state;
    game::startGame(state);
    std::vector<game::GameState> before; // for «назад»
    std::optional<game::GameState> saved;
    // The brief mode's rule, written here a second time on purpose: a room
    // seen before is told by its name, the first visit whole.
    bool brief = false;
    std::set<game::Room> seen{state.roomLabel};
    std::vector<std::string> lastTold = unindented(state.storyLog.paragraphs());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        const std::vector<std::string> reply = nonEmpty(replies[i + 1]);
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + step.typed);
        ASSERT_FALSE(step.does.empty());
        const std::string& what = step.does.front();
        const bool askedForStatus = what == "status" || what == "menu";
        for (const std::string& line : reply)
            EXPECT_TRUE(askedForStatus || !isStatusOrMenu(line)) << line;

        if (what == "look") {
            ASSERT_FALSE(reply.empty());
            EXPECT_EQ(reply.front(), roomParagraph(state));
            EXPECT_EQ(reply.back(), tty::whereLine(state));
        } else if (what == "repeat") {
            EXPECT_EQ(reply, lastTold);
        } else if (what == "status") {
            EXPECT_EQ(reply, std::vector<std::string>{tty::statusLine(state)});
        } else if (what == "undo") {
            ASSERT_FALSE(before.empty());
            state = before.back();
            before.pop_back();
            EXPECT_EQ(reply, (std::vector<std::string>{
                                 game::fill(text::ttyUndone, {game::wordOf(state.roomLabel)}),
                                 tty::whereLine(state)}));
        } else if (what == "brief" || what == "verbose") {
            brief = what == "brief";
            EXPECT_EQ(reply, std::vector<std::string>{
                                 std::string(brief ? text::ttyBriefOn : text::ttyVerboseOn)});
        } else if (what == "refused") {
            EXPECT_EQ(reply.size(), 1u);
        } else if (what == "save") {
            saved = state;
            ASSERT_EQ(reply.size(), 1u);
            EXPECT_TRUE(reply[0].starts_with("Сохранил в /")) << reply[0];
        } else if (what == "load") {
            ASSERT_TRUE(saved);
            state = *saved;
            before.clear(); // a load is not taken back
            seen.insert(state.roomLabel);
            lastTold = unindented(state.storyLog.paragraphs());
            ASSERT_EQ(reply.size(), 3u);
            EXPECT_TRUE(reply[0].starts_with("Загрузил /")) << reply[0];
            EXPECT_EQ(reply[1], roomParagraph(state));
            EXPECT_EQ(reply[2], tty::whereLine(state));
        } else if (what == "hint") {
            EXPECT_EQ(reply, std::vector<std::string>{std::string(tty::hintFor(state))});
        } else if (what == "ask") {
            EXPECT_EQ(reply.size(), 1u);
        } else if (what == "no") {
            EXPECT_EQ(reply, std::vector<std::string>{std::string(text::ttyNotAsked)});
        } else {
            before.push_back(state);
            game::PressResult result{};
            for (const std::string& name : step.does)
                result = game::press(state, *game::buttonNamed(name));
            std::vector<std::string> told = unindented(game::newParagraphs(state, result));
            if (!told.empty())
                lastTold = told;
            const bool moved =
                game::kindOf(*game::buttonNamed(step.does.front())) == game::ButtonKind::Direction;
            if (moved && brief && seen.contains(state.roomLabel))
                std::replace(told.begin(), told.end(), roomParagraph(state),
                             game::fill(text::ttyRoomAgain, {game::wordOf(state.roomLabel)}));
            seen.insert(state.roomLabel);
            // After a restart, a line that says so; then the paragraphs, then
            // at most one line of where or of the end.
            std::vector<std::string> story = reply;
            if (result.outcome == game::Outcome::Restarted) {
                ASSERT_FALSE(story.empty());
                EXPECT_EQ(story.front(), text::ttyRestarted);
                story.erase(story.begin());
            }
            EXPECT_LE(story.size(), told.size() + 1);
            story.resize(std::min(story.size(), told.size()));
            EXPECT_EQ(story, told);
            if (result.endedGame) {
                EXPECT_EQ(reply.back(), tty::gameOverLine(state));
            }
            if (told.empty()) {
                EXPECT_EQ(reply, std::vector<std::string>{tty::choiceLine(state)});
            }
        }
    }
}

std::vector<std::string> typedTranscripts() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(TTY_TRANSCRIPT_DIR))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Typed, TypedTranscriptTest, testing::ValuesIn(typedTranscripts()),
                         [](const testing::TestParamInfo<std::string>& tested) {
                             std::string name = tested.param;
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return name;
                         });

// The typed wins do win, the typed loss loses, each saying so in the line
// after the end; the restart after the first win is played.
TEST(TypedTranscript, WinsWinAndTheLossLoses) {
    const std::pair<const char*, std::string_view> endings[] = {
        {"typed-win.txt", text::victory},
        {"typed-win-as-typed.txt", text::victory},
        {"typed-win-by-ear.txt", text::victory},
        {"typed-loss.txt", "!ГЕЙМ ОВЕР, ЧУВАК!"},
    };
    for (const auto& [file, verdict] : endings) {
        SCOPED_TRACE(file);
        std::string input;
        for (const Step& step : stepsOf(fs::path(TTY_TRANSCRIPT_DIR) / file))
            input += step.typed + "\n";
        TtyRun run = runTty(input, "10000");
        std::vector<std::string> lines = run.lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), verdict), lines.end());
        const bool won = verdict == text::victory;
        const std::string_view endLine = won ? "Всё, ты победил" : "Всё, ты проиграл";
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.starts_with(endLine); }));
    }
    std::string input;
    for (const Step& step : stepsOf(fs::path(TTY_TRANSCRIPT_DIR) / "typed-win.txt"))
        input += step.typed + "\n";
    std::vector<std::string> lines = runTty(input, "10000").lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), text::ttyRestarted), lines.end());
}

} // namespace
