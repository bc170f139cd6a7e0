// The saved-game file: what is written loads back to the same game, and every
// kind of bad file is refused with its own line for the player.

#include "game/buttons.hpp"
#include "game/fill.hpp"
#include "game/saved_game.hpp"
#include "game/texts.hpp"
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
    EXPECT_EQ(header, "brindlecove saved game 2, version " PROJECT_VERSION_FOR_TEST);
    EXPECT_EQ(game::formerSavedGameHeader(),
              "brindlecove saved game 1, version " PROJECT_VERSION_FOR_TEST);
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
    game::LoadedGame loaded =
        game::loadSavedGame(header + "\r\n# kitchen first\r\n\r\n  cmdS \r\ncmdW\r\n"
                                     "end of file, presses: 2 \r\n# saved by hand");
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
         "brindlecove saved game 3, version " + std::string(game::gameVersion()) + "\ncmdS\n",
         LoadOutcome::OtherVersion, 1},
        {"another version", "brindlecove saved game 1, version 0.9.0\ncmdS\n",
         LoadOutcome::OtherVersion, 1},
        {"an unknown line", header + "\ncmdS\n\ncmdQ\ncmdW\n", LoadOutcome::UnknownLine, 4},
        // North is closed in the machine room at the start: the window would not click it.
        {"a press that does not play back", header + "\ncmdN\n", LoadOutcome::DoesNotPlayBack, 2},
        {"an action after the win",
         std::string(game::formerSavedGameHeader()) +
             game::keptGameText(buttonsOf(games::shortestWin)).substr(header.size()) + "cmd1\n",
         LoadOutcome::DoesNotPlayBack, games::shortestWin.size() + 2},
    };
    std::vector<std::string> said;
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(bad.name);
        game::LoadedGame loaded = game::loadSavedGame(bad.text);
        EXPECT_EQ(loaded.outcome, bad.outcome);
        EXPECT_EQ(loaded.lineNumber, bad.line);
        EXPECT_TRUE(loaded.presses.empty());
        std::string line = game::loadFailureText(loaded);
        EXPECT_FALSE(line.empty());
        EXPECT_EQ(line.find('\n'), std::string::npos);
        const bool saysWhere =
            bad.outcome == LoadOutcome::UnknownLine || bad.outcome == LoadOutcome::DoesNotPlayBack;
        if (saysWhere) {
            EXPECT_NE(line.find(std::to_string(bad.line)), std::string::npos) << line;
        }
        said.push_back(line);
    }
    EXPECT_NE(said[3].find("0.9.0"), std::string::npos) << said[3];
}

const std::vector<Button> kitchen{Button::South, Button::West};
const std::string kitchenPresses = "cmdS\ncmdW\n";

// Format 2 ends in a line counting the presses, so that a file cut short at a
// line's end is refused, not taken for a shorter game; format 1 had no such
// line and is read as it was.
TEST(SavedGame, AFileCutShortIsRefusedAndTheFormerFormatStillLoads) {
    const std::string former(game::formerSavedGameHeader());
    const std::string whole = game::savedGameText(kitchen);
    EXPECT_EQ(whole, header + "\n" + kitchenPresses + "end of file, presses: 2\n");
    struct Case {
        const char* name;
        std::string text;
        LoadOutcome outcome;
        std::size_t line;
    };
    const Case cases[] = {
        {"whole", whole, LoadOutcome::Loaded, 0},
        {"the former format", former + "\n" + kitchenPresses, LoadOutcome::Loaded, 0},
        {"a byte-order mark before the header", "\xEF\xBB\xBF" + whole, LoadOutcome::Loaded, 0},
        {"cut before the end line", header + "\n" + kitchenPresses, LoadOutcome::Torn, 4},
        {"cut after the header", header + "\n", LoadOutcome::Torn, 2},
        {"cut inside the end line", whole.substr(0, whole.size() - 3), LoadOutcome::Torn, 4},
        {"an end line that counts more", header + "\ncmdS\nend of file, presses: 2\n",
         LoadOutcome::Torn, 3},
        {"a press after the end line", whole + "cmdS\n", LoadOutcome::UnknownLine, 5},
        {"an end line in the former format",
         former + "\n" + kitchenPresses + "end of file, presses: 2\n", LoadOutcome::UnknownLine, 4},
        {"a NUL in a comment", header + "\n# " + std::string(1, '\0') + "\n" + kitchenPresses,
         LoadOutcome::NotText, 2},
        {"a NUL in the header", std::string("brindle\0cove\n", 13), LoadOutcome::NotText, 1},
    };
    for (const Case& file : cases) {
        SCOPED_TRACE(file.name);
        game::LoadedGame loaded = game::loadSavedGame(file.text);
        EXPECT_EQ(loaded.outcome, file.outcome) << game::loadFailureText(loaded);
        EXPECT_EQ(loaded.lineNumber, file.line);
        EXPECT_EQ(loaded.presses,
                  file.outcome == LoadOutcome::Loaded ? kitchen : std::vector<Button>{});
        const std::string said = game::loadFailureText(loaded);
        EXPECT_EQ(said.empty(), file.outcome == LoadOutcome::Loaded);
        EXPECT_EQ(said.find('\0'), std::string::npos);
    }
    const game::LoadedGame miscounted = game::loadSavedGame(cases[6].text);
    EXPECT_EQ(game::loadFailureText(miscounted),
              game::fill(game::text::savedEndMiscounts, {"2", "1"}));
    EXPECT_EQ(game::loadFailureText(game::loadSavedGame(cases[3].text)),
              std::string(game::text::savedTorn));
}

// A file read in pieces of any size is the file read whole, however its lines
// fall across the pieces.
TEST(SavedGame, APieceAtATimeReadsAsTheWhole) {
    const std::string text =
        "\xEF\xBB\xBF" + header + "\r\n  # a comment\n" +
        game::savedGameText(buttonsOf(games::shortestWin)).substr(header.size() + 1);
    const game::LoadedGame whole = game::loadSavedGame(text);
    ASSERT_EQ(whole.outcome, LoadOutcome::Loaded) << game::loadFailureText(whole);
    for (std::size_t size : {1u, 2u, 3u, 7u, 64u}) {
        SCOPED_TRACE(size);
        game::SavedGameReader reader;
        for (std::size_t at = 0; at < text.size(); at += size)
            ASSERT_TRUE(reader.read(std::string_view(text).substr(at, size)));
        game::LoadedGame loaded = reader.finish();
        EXPECT_EQ(loaded.outcome, LoadOutcome::Loaded);
        EXPECT_EQ(loaded.presses, whole.presses);
        EXPECT_EQ(loaded.state, whole.state);
    }
}

// Only a line's first bytes are held: a huge line of blanks is blank, a huge
// comment a comment, and a button's name with more after its blanks no button.
TEST(SavedGame, HugeLinesAreReadWithoutBeingHeld) {
    const std::string blanks(1 << 20, ' ');
    const struct {
        std::string line;
        LoadOutcome outcome;
    } cases[] = {
        {blanks, LoadOutcome::Loaded},
        {"#" + blanks + "x", LoadOutcome::Loaded},
        {"cmdS" + blanks, LoadOutcome::Loaded},
        {"cmdS" + blanks + "x", LoadOutcome::UnknownLine},
        {std::string(1 << 20, 'x'), LoadOutcome::UnknownLine},
    };
    for (const auto& [line, outcome] : cases) {
        game::LoadedGame loaded = game::loadSavedGame(
            header + "\n" + line + "\n" +
            game::savedGameEndLine(outcome == LoadOutcome::Loaded && line.starts_with("cmdS")) +
            "\n");
        EXPECT_EQ(loaded.outcome, outcome) << line.substr(0, 8) << game::loadFailureText(loaded);
    }
}

// The game in play is kept a press at a time, with no end line; a press cut
// short by a crash, with no "\n" after it, is left out, since "cmdA1" may be
// the start of "cmdA10".
TEST(SavedGame, AKeptGameLosesAtMostItsLastPressCutShort) {
    const std::vector<Button> presses{Button::South, Button::West, Button::Open, Button::Fridge};
    const std::string kept = game::keptGameText(presses);
    EXPECT_EQ(kept + game::savedGameEndLine(presses.size()) + "\n", game::savedGameText(presses));
    const struct {
        std::string text;
        std::size_t presses;
    } cases[] = {
        {kept, 4},
        {kept + "cmdEnt", 4},
        {kept.substr(0, kept.size() - 1), 3},
        {header + "\n", 0},
    };
    for (const auto& [text, count] : cases) {
        SCOPED_TRACE(text);
        game::SavedGameReader reader(game::FileKind::KeptGame);
        reader.read(text);
        game::LoadedGame loaded = reader.finish();
        ASSERT_EQ(loaded.outcome, LoadOutcome::Loaded) << game::loadFailureText(loaded);
        EXPECT_EQ(loaded.presses,
                  std::vector<Button>(presses.begin(), presses.begin() + std::ptrdiff_t(count)));
    }
    game::SavedGameReader empty(game::FileKind::KeptGame);
    EXPECT_EQ(empty.finish().outcome, LoadOutcome::NotASavedGame);
}

// What a file says back is escaped: no byte of it can move the cursor, retitle
// the terminal or clear the screen.
TEST(SavedGame, WhatAFileSaysBackHoldsNoControlBytes) {
    EXPECT_EQ(game::printableBytes("игра\x1b]0;pwned\x07\xc2\x9b"
                                   "2J\xff.txt"),
              "игра\\x1b]0;pwned\\x07\\xc2\\x9b2J\\xff.txt");
    EXPECT_EQ(game::printableBytes("ё\xd1"), "ё\\xd1");
    game::LoadedGame loaded = game::loadSavedGame("brindlecove saved game 1, \x1b[2J\n");
    ASSERT_EQ(loaded.outcome, LoadOutcome::OtherVersion);
    const std::string said = game::loadFailureText(loaded);
    EXPECT_EQ(said.find('\x1b'), std::string::npos) << said;
    EXPECT_NE(said.find("\\x1b[2J"), std::string::npos) << said;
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
