// Saved games and the kept game as files: anything but a regular file is
// answered at once, a file is read as it stands (a byte-order mark, the former
// format), and the game in play survives a press cut short.

#include "files/game_files.hpp"
#include "files/whole_file.hpp"
#include "folder.hpp"
#include "game/fill.hpp"
#include "game/texts.hpp"
#include "games.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace text = game::text;
using game::Button;

void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A pipe with no one at its other end, a device that never ends, a folder and
// a socket: each refused by its name, before anything is read from it.
TEST(GameFiles, AnythingButARegularFileIsRefusedAtOnce) {
    Folder folder;
    const std::string pipe = folder / "канал";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string socketPath = folder / "сокет";
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const struct {
        std::string path;
        std::string_view why;
    } cases[] = {
        {pipe, text::fileErrPipe},
        {"/dev/zero", text::fileErrDevice},
        {folder.path(), text::ttyErrIsAFolder},
        {socketPath, text::fileErrSocket},
        {folder / "нет такого", text::ttyErrNoSuchFile},
    };
    for (const auto& [path, why] : cases) {
        SCOPED_TRACE(path);
        const files::OpenedGame opened = files::openSavedGame(path);
        EXPECT_EQ(opened.refusal, game::fill(text::fileNotOpened, {path, why}));
        EXPECT_NE(opened.loaded.outcome, game::LoadOutcome::Loaded);
        if (!fs::exists(path))
            continue;
        EXPECT_EQ(files::saveGame(path, toAndFro(1)),
                  game::fill(text::fileNotWritten, {path, why}));
        EXPECT_EQ(files::KeptGame(path).startOver(), game::fill(text::fileNotWritten, {path, why}));
    }
    ::close(listening);
}

// The file's name is said back with its control bytes escaped, then why the
// game in it was refused.
TEST(GameFiles, AFileThatDoesNotLoadIsNamedSafely) {
    Folder folder;
    const std::string file = folder / "\x1b]0;title\x07.txt";
    write(file, std::string(game::savedGameHeader()) + "\ncmdS\n");
    const files::OpenedGame opened = files::openSavedGame(file);
    EXPECT_EQ(opened.loaded.outcome, game::LoadOutcome::Torn);
    EXPECT_EQ(opened.refusal,
              game::fill(text::fileGameRefused, {folder / "\\x1b]0;title\\x07.txt",
                                                 game::loadFailureText(opened.loaded)}));
}

// A byte-order mark before the header, CR LF line ends and the former format
// load as they are; what is saved loads back.
TEST(GameFiles, FilesFromElsewhereLoadAsTheyStand) {
    Folder folder;
    const std::vector<Button> presses{Button::South, Button::West, Button::Open, Button::Fridge,
                                      Button::Enter};
    const std::string saved = folder / "saved.txt";
    ASSERT_EQ(files::saveGame(saved, presses), "");
    std::string fromNotepad = "\xEF\xBB\xBF";
    for (const char byte : contentsOf(saved)) {
        if (byte == '\n')
            fromNotepad.push_back('\r');
        fromNotepad.push_back(byte);
    }
    write(folder / "notepad.txt", fromNotepad);
    std::string former = std::string(game::formerSavedGameHeader()) + "\n";
    for (Button button : presses)
        former.append(game::buttonName(button)).push_back('\n');
    write(folder / "former.txt", former);
    for (const char* name : {"saved.txt", "notepad.txt", "former.txt"}) {
        SCOPED_TRACE(name);
        const files::OpenedGame opened = files::openSavedGame(folder / name);
        EXPECT_EQ(opened.refusal, "");
        EXPECT_EQ(opened.loaded.presses, presses);
    }
}

TEST(KeptGame, ItsFolderFollowsTheStateHome) {
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    const std::string savedState = state ? state : "", savedHome = home ? home : "";
    const struct {
        const char* state;
        const char* home;
        std::string path;
    } cases[] = {
        {"/s", "/h", "/s/brindlecove/game-in-play.txt"},
        {"relative", "/h", "/h/.local/state/brindlecove/game-in-play.txt"},
        {nullptr, "/h", "/h/.local/state/brindlecove/game-in-play.txt"},
        {nullptr, nullptr, ""},
    };
    for (const auto& [stateHome, homeFolder, path] : cases) {
        stateHome ? ::setenv("XDG_STATE_HOME", stateHome, 1) : ::unsetenv("XDG_STATE_HOME");
        homeFolder ? ::setenv("HOME", homeFolder, 1) : ::unsetenv("HOME");
        EXPECT_EQ(files::keptGamePath(), path);
    }
    state ? ::setenv("XDG_STATE_HOME", savedState.c_str(), 1) : ::unsetenv("XDG_STATE_HOME");
    home ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");
    EXPECT_EQ(files::KeptGame("").startOver(), text::fileNoStateFolder);
    EXPECT_EQ(files::KeptGame("").resume().refusal, text::fileNoStateFolder);
}

// Started over and added to press by press, the kept game resumes as played;
// its folder is made, private to the player, or named when it cannot be.
TEST(KeptGame, ResumesTheGameAsPlayed) {
    Folder folder;
    files::KeptGame kept(folder / "state/brindlecove/game-in-play.txt");
    EXPECT_FALSE(kept.exists());
    ASSERT_EQ(kept.startOver(), "");
    EXPECT_FALSE(kept.exists()); // a new game, nothing to go on with
    EXPECT_EQ(fs::status(folder / "state/brindlecove").permissions(), fs::perms::owner_all);
    const std::vector<Button> presses{Button::South, Button::West, Button::Open, Button::Fridge,
                                      Button::Enter};
    for (Button press : presses)
        ASSERT_EQ(kept.add(press), "");
    EXPECT_TRUE(kept.exists());
    files::OpenedGame resumed = kept.resume();
    EXPECT_EQ(resumed.refusal, "");
    EXPECT_EQ(resumed.loaded.presses, presses);
    ASSERT_EQ(kept.startOver({presses.begin(), 2}), "");
    EXPECT_EQ(kept.resume().loaded.presses,
              std::vector<Button>(presses.begin(), presses.begin() + 2));

    write(folder / "файл", "");
    files::KeptGame blocked(folder / "файл/brindlecove/game-in-play.txt");
    EXPECT_EQ(blocked.startOver(),
              game::fill(text::fileFolderNotMade, {folder / "файл", text::fileErrNotAFolder}));
    EXPECT_NE(blocked.add(Button::South), "");
}

// A power cut can leave the last press half written: resuming leaves it out
// and mends the file, so the next press starts a line of its own.
TEST(KeptGame, APressCutShortIsLeftOutAndTheFileMended) {
    Folder folder;
    const std::string path = folder / "game-in-play.txt";
    files::KeptGame kept(path);
    ASSERT_EQ(kept.startOver(std::vector<Button>{Button::South, Button::West, Button::Examine}),
              "");
    std::ofstream(path, std::ios::app) << "cmdA";
    files::OpenedGame resumed = kept.resume();
    EXPECT_EQ(resumed.refusal, "");
    EXPECT_EQ(resumed.loaded.presses,
              (std::vector<Button>{Button::South, Button::West, Button::Examine}));
    ASSERT_EQ(kept.add(Button::Fridge), "");
    EXPECT_EQ(kept.resume().loaded.presses,
              (std::vector<Button>{Button::South, Button::West, Button::Examine, Button::Fridge}));
    EXPECT_EQ(contentsOf(path), game::keptGameText(kept.resume().loaded.presses));
}

// Two copies of the game keeping their games in one file: the one that finds
// the file changed under it is refused, not mixed into the other's game.
TEST(KeptGame, AFileAnotherCopyRewroteIsNotAddedTo) {
    Folder folder;
    const std::string path = folder / "game-in-play.txt";
    files::KeptGame window(path), terminal(path);
    ASSERT_EQ(window.startOver(std::vector<Button>{Button::South}), "");
    ASSERT_EQ(terminal.startOver(std::vector<Button>{Button::South, Button::West}), "");
    EXPECT_EQ(window.add(Button::East),
              game::fill(text::fileNotWritten, {path, text::fileErrKeptElsewhere}));
    EXPECT_EQ(terminal.add(Button::East), "");
    EXPECT_EQ(terminal.resume().loaded.presses,
              (std::vector<Button>{Button::South, Button::West, Button::East}));
}

} // namespace
