// Files written whole or not at all: a save killed at any moment leaves the
// old game or the new one, a full disk leaves the old one and no stray file,
// and the file keeps its name, its link and its permissions.

#include "files/game_files.hpp"
#include "files/whole_file.hpp"
#include "folder.hpp"
#include "game/fill.hpp"
#include "game/saved_game.hpp"
#include "game/texts.hpp"
#include "games.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <sched.h>
#include <sstream>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace text = game::text;

std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The files in the folder but the ones named: what a failed write left behind.
std::vector<std::string> othersIn(const std::string& folder, std::vector<std::string> named) {
    std::vector<std::string> others;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (std::find(named.begin(), named.end(), entry.path().filename()) == named.end())
            others.push_back(entry.path().filename());
    return others;
}

TEST(WholeFile, ReplacesTheFileAndKeepsItsLinkAndPermissions) {
    Folder folder;
    const std::string file = folder / "игра.txt";
    const mode_t mask = ::umask(027);
    EXPECT_EQ(files::writeWhole(file, "первая\n"), "");
    ::umask(mask);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
    fs::permissions(file, fs::perms(0604));
    fs::create_symlink("игра.txt", folder / "ссылка");
    EXPECT_EQ(files::writeWhole(folder / "ссылка", "вторая\n"), "");
    EXPECT_TRUE(fs::is_symlink(folder / "ссылка"));
    EXPECT_EQ(contentsOf(file), "вторая\n");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0604));
    EXPECT_EQ(othersIn(folder.path(), {"игра.txt", "ссылка"}), std::vector<std::string>{});
}

// A file written as it goes reaches its name only when finished; dropped, it
// leaves the old file and nothing beside it.
TEST(WholeFile, AFileWrittenAsItGoesAppearsOnlyWhenFinished) {
    Folder folder;
    const std::string file = folder / "запись.txt";
    EXPECT_EQ(files::writeWhole(file, "старая\n"), "");
    {
        files::WholeFile transcript;
        ASSERT_EQ(transcript.open(file), "");
        EXPECT_EQ(transcript.add(std::string(100'000, 'x')), "");
        EXPECT_EQ(contentsOf(file), "старая\n");
    }
    EXPECT_EQ(contentsOf(file), "старая\n");
    EXPECT_EQ(othersIn(folder.path(), {"запись.txt"}), std::vector<std::string>{});
    files::WholeFile transcript;
    ASSERT_EQ(transcript.open(file), "");
    EXPECT_EQ(transcript.add("новая"), "");
    EXPECT_EQ(transcript.add("\n"), "");
    EXPECT_EQ(transcript.finish(), "");
    EXPECT_EQ(contentsOf(file), "новая\n");
}

TEST(WholeFile, AFailureNamesTheFileAndSaysWhy) {
    Folder folder;
    std::ofstream(folder / "файл") << "не папка";
    fs::create_directory(folder / "папка");
    const struct {
        std::string path;
        std::string_view why;
    } cases[] = {
        {folder / "нет/игра.txt", text::ttyErrNoSuchFile},
        {folder / "файл/игра.txt", text::ttyErrNotAFolder},
        {folder / "папка", text::ttyErrIsAFolder},
        {"/dev/null", text::fileErrDevice},
        {folder / "\x1b[2J.txt", text::fileErrPipe},
    };
    ::mkfifo(cases[4].path.c_str(), 0600);
    for (const auto& [path, why] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(files::writeWhole(path, "x\n"),
                  game::fill(text::fileNotWritten, {files::shownPath(path), why}));
    }
    EXPECT_EQ(files::shownPath(cases[4].path), folder / "\\x1b[2J.txt");
    EXPECT_EQ(othersIn(folder.path(), {"файл", "папка", "\x1b[2J.txt"}),
              std::vector<std::string>{});
}

// What a child in a mount namespace of its own reports: a line, and whether
// it could mount at all.
struct ChildReport {
    bool mounted = false;
    std::string failure; // "" when every check held
};

// A tiny file system of the test's own, in a mount namespace that ends with
// the child, filled to the last byte: a save over a good one says there is no
// room and that the old file is whole, and leaves the old file as it was and
// no temporary beside it. The terminal's «сохранить» says the same.
TEST(WholeFile, AFullDiskKeepsTheOldSaveAndLeavesNoStrayFile) {
    Folder folder;
    const std::string disk = folder / "disk";
    fs::create_directory(disk);
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(report[0]);
        auto say = [&](char mounted, const std::string& line) {
            std::string message = mounted + line;
            ssize_t ignored = ::write(report[1], message.data(), message.size());
            (void)ignored;
            ::_exit(0);
        };
        const bool own = ::unshare(CLONE_NEWNS) == 0 || ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0;
        if (!own || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0)
            say('0', std::string("cannot mount a file system: ") + std::strerror(errno));
        const std::string save = disk + "/игра.txt";
        const std::vector<game::Button> good = toAndFro(10);
        if (std::string failure = files::saveGame(save, good); !failure.empty())
            say('1', "the first save: " + failure);
        const std::string before = contentsOf(save);
        // Filled to the last block, and then to the last byte the block holds.
        const int filler = ::open((disk + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
        std::string block(4096, 'x');
        for (std::size_t size = block.size(); size > 0; size /= 2)
            while (::write(filler, block.data(), size) == static_cast<ssize_t>(size)) {
            }
        ::close(filler);
        const std::string expected = game::fill(text::fileNotWritten, {save, text::ttyErrNoSpace}) +
                                     " " + std::string(text::fileOldKept);
        if (std::string failure = files::saveGame(save, toAndFro(16383)); failure != expected)
            say('1', "the save on a full disk said «" + failure + "»");
        if (contentsOf(save) != before)
            say('1', "the old save changed");
        if (std::vector<std::string> left = othersIn(disk, {"игра.txt", "filler"}); !left.empty())
            say('1', "a stray file: " + left.front());
        say('1', "");
    }
    ::close(report[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t got; (got = ::read(report[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(got));
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_FALSE(said.empty()) << "the child said nothing, status " << status;
    if (said.front() == '0')
        GTEST_SKIP() << said.substr(1);
    EXPECT_EQ(said.substr(1), "");
}

// Kills a process that saves a game and a longer one over each other, at the
// n-th change its folder sees (n at random, so every step of a save is hit:
// the temporary made, written, synced, renamed). The file left is always one
// of the two games whole: for a game at the move limit (160 KB) and for an
// ordinary one of some 200 bytes.
TEST(WholeFile, AKilledSaveLeavesTheOldGameOrTheNewOneWhole) {
    constexpr int runs = 200;
    for (std::size_t rounds : {16383u, 19u}) {
        SCOPED_TRACE(rounds);
        Folder folder;
        const std::string save = folder / "игра.txt";
        const std::vector<game::Button> longer = toAndFro(rounds);
        const std::vector<game::Button> shorter = toAndFro(rounds - 1);
        ASSERT_EQ(files::saveGame(save, shorter), "");
        const std::string roundsArgument = std::to_string(rounds);
        std::mt19937 random(26);
        std::uniform_int_distribution<int> changes(1, 24);
        int leftLonger = 0, leftShorter = 0, leftNeither = 0, leftTemporary = 0;
        for (int run = 0; run < runs; ++run) {
            const int watch = ::inotify_init1(IN_CLOEXEC);
            ASSERT_GE(watch, 0);
            ASSERT_GE(::inotify_add_watch(watch, folder.path().c_str(),
                                          IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO),
                      0);
            const pid_t saver = ::fork();
            ASSERT_GE(saver, 0);
            if (saver == 0) {
                ::execl(SAVE_OVER_AND_OVER, SAVE_OVER_AND_OVER, save.c_str(),
                        roundsArgument.c_str(), nullptr);
                ::_exit(127);
            }
            alignas(inotify_event) char events[4096];
            for (int seen = 0, wanted = changes(random); seen < wanted;) {
                const ssize_t got = ::read(watch, events, sizeof events);
                ASSERT_GT(got, 0);
                for (ssize_t at = 0; at < got; ++seen)
                    at += static_cast<ssize_t>(sizeof(inotify_event) +
                                               reinterpret_cast<inotify_event*>(events + at)->len);
            }
            ::kill(saver, SIGKILL);
            int status = 0;
            ::waitpid(saver, &status, 0);
            ::close(watch);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself, status " << status;

            const files::OpenedGame opened = files::openSavedGame(save);
            if (opened.refusal.empty() && opened.loaded.presses == longer)
                ++leftLonger;
            else if (opened.refusal.empty() && opened.loaded.presses == shorter)
                ++leftShorter;
            else
                ++leftNeither;
            for (const std::string& stray : othersIn(folder.path(), {"игра.txt"})) {
                ++leftTemporary;
                fs::remove(folder / stray);
            }
        }
        std::printf("%d kills during saves of %zu bytes: the longer game left %d times, the "
                    "shorter %d, neither %d; a temporary file left beside it %d times\n",
                    runs, game::savedGameText(longer).size(), leftLonger, leftShorter, leftNeither,
                    leftTemporary);
        EXPECT_EQ(leftNeither, 0);
        EXPECT_GT(leftLonger, 0);
        EXPECT_GT(leftShorter, 0);
    }
}

} // namespace
