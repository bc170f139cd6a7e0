// The saved-game file: what is written loads back to the same game, and every
// kind of bad file is refused with its own line for the player.

#include "game/buttons.hpp"
#include "game/saved_game.hpp"
#include "tools/whole_games.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::Button;
using game::LoadOutcome;

// Takes any list of button names, such as the ready-made games or a vector written in a test. The
// result of the lookup is used unchecked, so each name must be a real button's.
std::vector<Button> buttonsOf(const auto& names) {
    std::vector<Button> buttons;
    for (std::string_view name : names)
        buttons.push_back(*game::buttonNamed(name));
    return buttons;
}

// Plays the presses directly, with no file in between, as the standard a loaded game is compared
// with. startGame has to come first, since the presses act on a started game.
game::GameState played(const std::vector<Button>& presses) {
    game::GameState state;
    game::startGame(state);
    for (Button button : presses)
        game::press(state, button);
    return state;
}

const std::string header(game::savedGameHeader());

// The version is the project's, as CMake has it (given to this test on its own).
TEST(SavedGame, TheHeaderNamesTheFormatAndTheGamesVersion) {
    EXPECT_EQ(game::gameVersion(), PROJECT_VERSION_FOR_TEST);
    // The version macro must be a string literal, because it is joined to the text before it at
    // compile time.
    EXPECT_EQ(header, "brindlecove saved game 1, version " PROJECT_VERSION_FOR_TEST);
}

// The win, the police and a game with a restart in it (the hangover survives it).
TEST(SavedGame, WholeGamesLoadBackToTheSameGameAndPresses) {
    // The empty list at the end is a game saved before its first press: a header alone must load
    // as a fresh start.
    const std::vector<std::vector<Button>> games{
        buttonsOf(games::shortestWin),
        buttonsOf(games::screwdriverThrown),
        buttonsOf(std::vector<std::string_view>{"cmdS", "cmdW", "cmd5", "cmdA2", "cmdEnter",
                                                "cmdA3", "cmdEnter", "cmdNew", "cmdS"}),
        {},
    };
    for (const std::vector<Button>& presses : games) {
        std::string text = game::savedGameText(presses);
        EXPECT_TRUE(text.starts_with(header + "\n"));
        game::LoadedGame loaded = game::loadSavedGame(text);
        ASSERT_EQ(loaded.outcome, LoadOutcome::Loaded) << game::loadFailureText(loaded);
        EXPECT_EQ(loaded.presses, presses);
        // Loading has to rebuild the state as well as the list of presses.
        EXPECT_EQ(loaded.state, played(presses));
        EXPECT_EQ(game::loadFailureText(loaded), "");
    }
}

TEST(SavedGame, AFileEditedElsewhereStillLoads) {
    // The header's own line ends in CR LF too, and the last press has no line end. South and west
    // lead to the kitchen, so the room shows both were played.
    game::LoadedGame loaded =
        game::loadSavedGame(header + "\r\n# kitchen first\r\n\r\n  cmdS \r\ncmdW");
    ASSERT_EQ(loaded.outcome, LoadOutcome::Loaded) << game::loadFailureText(loaded);
    EXPECT_EQ(loaded.presses, (std::vector<Button>{Button::South, Button::West}));
    EXPECT_EQ(loaded.state.roomLabel, game::Room::Kitchen);
}

struct BadFile {
    const char* name;
    std::string text;
    LoadOutcome outcome;
    std::size_t line;
};

TEST(SavedGame, BadFilesAreRefusedSayingWhere) {
    const BadFile cases[] = {
        {"empty", "", LoadOutcome::NotASavedGame, 1},
        {"a transcript without header", "cmdS\ncmdW\n", LoadOutcome::NotASavedGame, 1},
        {"another format",
         "brindlecove saved game 2, version " + std::string(game::gameVersion()) + "\ncmdS\n",
         LoadOutcome::OtherVersion, 1},
        {"another version", "brindlecove saved game 1, version 0.9.0\ncmdS\n",
         LoadOutcome::OtherVersion, 1},
        {"an unknown line", header + "\ncmdS\n\ncmdQ\ncmdW\n", LoadOutcome::UnknownLine, 4},
        // North is closed in the machine room at the start: the window would not click it.
        {"a press that does not play back", header + "\ncmdN\n", LoadOutcome::DoesNotPlayBack, 2},
        {"an action after the win", game::savedGameText(buttonsOf(games::shortestWin)) + "cmd1\n",
         LoadOutcome::DoesNotPlayBack, games::shortestWin.size() + 2},
    };
    std::vector<std::string> said;
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(bad.name);
        game::LoadedGame loaded = game::loadSavedGame(bad.text);
        EXPECT_EQ(loaded.outcome, bad.outcome);
        EXPECT_EQ(loaded.lineNumber, bad.line);
        // A refused file gives no presses at all, not even the good ones before the bad line.
        EXPECT_TRUE(loaded.presses.empty());
        std::string line = game::loadFailureText(loaded);
        EXPECT_FALSE(line.empty());
        EXPECT_EQ(line.find('\n'), std::string::npos);
        // These two can happen anywhere in the file, so the player must be told the line. The
        // other outcomes concern the header.
        const bool saysWhere =
            bad.outcome == LoadOutcome::UnknownLine || bad.outcome == LoadOutcome::DoesNotPlayBack;
        if (saysWhere) {
            EXPECT_NE(line.find(std::to_string(bad.line)), std::string::npos) << line;
        }
        said.push_back(line);
    }
    // Index 3 is the "another version" case, so a case added above it shifts this number.
    EXPECT_NE(said[3].find("0.9.0"), std::string::npos) << said[3];
}

TEST(SavedGame, AHugeForeignHeaderIsSaidShortAndInWholeLetters) {
    std::string first = "brindlecove saved game 1, version " + std::string(200, 'x') + "ё";
    game::LoadedGame loaded = game::loadSavedGame(first + "\ncmdS\n");
    ASSERT_EQ(loaded.outcome, LoadOutcome::OtherVersion);
    // The limit is in bytes. The header alone has over 200, so it is shortened before it is
    // quoted, and the dots mark the cut.
    EXPECT_LT(game::loadFailureText(loaded).size(), 300u);
    EXPECT_TRUE(loaded.header.ends_with("..."));
}

} // namespace
