// The terminal's keeper of the game in play: whatever the session's presses
// do (grow, are taken back, are replaced by a load), the kept file holds them,
// and a failure is said once, its end once.

#include "folder.hpp"
#include "game/saved_game.hpp"
#include "game/texts.hpp"
#include "terminal/files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using game::Button;
namespace fs = std::filesystem;

std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(GameKeeper, TheKeptFileFollowsThePressesHoweverTheyChange) {
    Folder folder;
    const std::string path = folder / "game-in-play.txt";
    tty::GameKeeper keeper{files::KeptGame(path)};
    const std::vector<std::vector<Button>> steps{
        {},                                          // a new game: nothing written yet
        {Button::South},                             // the first press
        {Button::South, Button::West, Button::Open}, // presses added
        {Button::South, Button::West},               // one taken back
        {Button::South, Button::East},               // taken back and another pressed
        {Button::North},                             // a game loaded
    };
    for (const std::vector<Button>& presses : steps) {
        EXPECT_EQ(keeper.keep(presses), "");
        EXPECT_EQ(keeper.holdsTheGame(), !presses.empty());
        if (!presses.empty())
            EXPECT_EQ(contentsOf(path), game::keptGameText(presses));
        else
            EXPECT_FALSE(fs::exists(path));
    }
}

// A folder that cannot be made says so with the next press and then keeps
// quiet; once the game can be kept again, that is said too.
TEST(GameKeeper, AFailureIsSaidOnceAndItsEndOnce) {
    Folder folder;
    std::ofstream(folder / "state") << "не папка";
    const std::string path = folder / "state/game-in-play.txt";
    tty::GameKeeper keeper{files::KeptGame(path)};
    const std::string failed = keeper.keep({Button::South});
    EXPECT_NE(failed.find(game::text::fileErrNotAFolder), std::string::npos) << failed;
    EXPECT_TRUE(failed.ends_with(game::text::ttyNotKept));
    EXPECT_FALSE(keeper.holdsTheGame());
    EXPECT_EQ(keeper.keep({Button::South, Button::West}), "");
    fs::remove(folder / "state");
    EXPECT_EQ(keeper.keep({Button::South, Button::West, Button::East}), game::text::ttyKeptAgain);
    EXPECT_TRUE(keeper.holdsTheGame());
    EXPECT_EQ(contentsOf(path),
              game::keptGameText(std::vector<Button>{Button::South, Button::West, Button::East}));
}

} // namespace
