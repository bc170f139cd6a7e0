// Saving and loading through the real program: a game saved in the terminal
// plays back in the replay driver as it stands, and every file that cannot be
// loaded or written is refused in one line while the game goes on.

#include "game/fill.hpp"
#include "game/saved_game.hpp"
#include "game/texts.hpp"
#include "run_program.hpp"
#include "tty_run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace text = game::text;

// A folder of the test's own, gone at its end.
class Folder {
  public:
    Folder() {
        // mkdtemp writes the chosen name over the six X's in place, so it needs the string's own
        // buffer; path_ is set after it succeeds.
        std::string pattern = fs::temp_directory_path() / "brindlecove-saved-XXXXXX";
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    // The error codes keep both calls from throwing, as an exception leaving a destructor would
    // end the test program.
    ~Folder() {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, ignored);
        fs::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void write(const std::string& path, const std::string& text) {
    // The unnamed stream closes at the end of this statement, so the contents are written out
    // before a program is started to read them.
    std::ofstream(path, std::ios::binary) << text;
}

// The line printed right after the line typed at the prompt.
std::string replyTo(const TtyRun& run, const std::string& typed,
                    std::string_view asked = text::ttyPrompt) {
    std::vector<std::string> lines = run.lines();
    // Matches a whole line, the prompt followed by what was typed, and takes the first such line;
    // a test that types the same line twice gets the first reply.
    auto at = std::find(lines.begin(), lines.end(), std::string(asked) + typed);
    return at == lines.end() || at + 1 == lines.end() ? std::string() : *(at + 1);
}

// The status after the single move "на юг"; tests below use it to see that a game is still, or
// again, where that move left it.
const std::string hallStatus = "Комната: зал. Состояние: трезвый. Ходов: 1.";

// The restart keeps the hangover, and the line taken back after it is not saved.
TEST(TtySavedGame, PlaysBackInTheReplayDriverAsItStands) {
    Folder folder;
    const std::string file = folder / "утро.txt";
    TtyRun run = runTty("на юг\nна запад\nоткрой холодильник\nоткрой пиво\nзаново\nда\nна юг\n"
                        "назад\nсохранить " +
                            file + "\n",
                        "10000");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(replyTo(run, "сохранить " + file), game::fill(text::ttySaved, {file}));

    const std::string saved = contentsOf(file);
    EXPECT_EQ(saved, std::string(game::savedGameHeader()) +
                         "\ncmdS\ncmdW\ncmd5\ncmdA2\ncmdEnter\ncmd5\ncmdA3\ncmdEnter\ncmdNew\n"
                         "end of file, presses: 9\n");
    ProgramRun replay = runProgram(REPLAY_PATH, saved);
    EXPECT_EQ(replay.exitCode, 0) << replay.errors;
    EXPECT_EQ(std::count(replay.out.begin(), replay.out.end(), '\n'), 10);
    std::string last = replay.out.substr(replay.out.rfind('\n', replay.out.size() - 2) + 1);
    EXPECT_NE(last.find("\"press\":\"cmdNew\""), std::string::npos) << last;
    EXPECT_NE(last.find("\"stateLabel\":\"бухой\""), std::string::npos) << last;
}

// A bare name goes to the data folder, "~/" to the home folder; both load back.
TEST(TtySavedGame, ABareNameAndAHomePathLoadBack) {
    Folder folder;
    RunOptions options;
    options.environment = {{"COLUMNS", "10000"},
                           {"XDG_DATA_HOME", folder / "data"},
                           {"XDG_STATE_HOME", folder / "state"},
                           {"HOME", folder / "home"}};
    fs::create_directory(folder / "home");
    ProgramRun run = runProgram(TTY_PATH,
                                "на юг\nсохранить утро\nсохранить ~/утро.txt\nна запад\n"
                                "загрузить утро\nстатус\nна запад\nзагрузить ~/утро.txt\nстатус\n",
                                options);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(fs::exists(folder / "data/brindlecove/утро"));
    EXPECT_TRUE(fs::exists(folder / "home/утро.txt"));
    std::size_t first = run.out.find(hallStatus);
    ASSERT_NE(first, std::string::npos) << run.out;
    EXPECT_NE(run.out.find(hallStatus, first + 1), std::string::npos) << run.out;
}

struct BadFile {
    const char* name;
    std::string contents; // none: the file is not there
    std::string said;     // what the game says after the file's name
};

// Every refusal names the file and goes on with the game as it was.
TEST(TtySavedGame, AFileThatDoesNotLoadIsRefusedAndTheGameGoesOn) {
    const std::string header(game::savedGameHeader());
    const BadFile cases[] = {
        {"Damaged", header + "\ncmdS\ncmdQ\n", game::fill(text::savedUnknownLine, {"3"})},
        {"Foreign", "Дорогой дневник!\n", std::string(text::savedNotAGame)},
        {"OtherVersion", "brindlecove saved game 1, version 0.1.0\ncmdS\n",
         game::fill(text::savedOtherVersion, {"brindlecove saved game 1, version 0.1.0", header})},
        {"DoesNotPlayBack", header + "\ncmdN\n", game::fill(text::savedDoesNotPlayBack, {"2"})},
        {"CutShort", header + "\ncmdS\n", std::string(text::savedTorn)},
        {"Missing", {}, {}},
    };
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(bad.name);
        Folder folder;
        const std::string file = folder / "игра.txt";
        if (!bad.contents.empty())
            write(file, bad.contents);
        TtyRun run = runTty("на юг\nзагрузить\n" + file + "\nстатус\n", "10000");
        EXPECT_EQ(run.exitCode, 0);
        const std::string said =
            bad.said.empty() ? game::fill(text::fileNotOpened, {file, text::ttyErrNoSuchFile})
                             : game::fill(text::fileGameRefused, {file, bad.said});
        EXPECT_EQ(replyTo(run, file, text::ttyFilePrompt),
                  said + " " + std::string(text::ttyLoadRefused));
        EXPECT_EQ(replyTo(run, "статус"), hallStatus);
    }
}

// A file saved by the format before, and one with a byte-order mark before its
// header (as Notepad saves it), load as they are.
TEST(TtySavedGame, TheFormerFormatAndAByteOrderMarkLoad) {
    for (const std::string& header : {std::string(game::formerSavedGameHeader()),
                                      "\xEF\xBB\xBF" + std::string(game::savedGameHeader())}) {
        SCOPED_TRACE(header);
        Folder folder;
        const std::string file = folder / "игра.txt";
        const bool former = header == game::formerSavedGameHeader();
        write(file, header + "\r\ncmdS\r\n" + (former ? "" : game::savedGameEndLine(1) + "\r\n"));
        TtyRun run = runTty("загрузить " + file + "\nстатус\n", "10000");
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(replyTo(run, "загрузить " + file), game::fill(text::ttyLoaded, {file}));
        EXPECT_EQ(replyTo(run, "статус"), hallStatus);
    }
}

TEST(TtySavedGame, ASaveThatCannotBeWrittenSaysSoAndTheGameGoesOn) {
    Folder folder;
    write(folder / "файл", "не папка");
    std::vector<std::pair<std::string, std::string_view>> cases{
        {"/dev/full", text::fileErrDevice},
        {folder / "файл/игра.txt", text::ttyErrNotAFolder},
    };
    const std::string locked = folder / "закрыто";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    if (::geteuid() != 0) // the superuser writes into any folder
        cases.emplace_back(locked + "/игра.txt", text::ttyErrNoRights);
    for (const auto& [path, why] : cases) {
        SCOPED_TRACE(path);
        TtyRun run = runTty("на юг\nсохранить " + path + "\nстатус\n", "10000");
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(replyTo(run, "сохранить " + path), game::fill(text::fileNotWritten, {path, why}) +
                                                         " " + std::string(text::ttyLoadRefused));
        EXPECT_EQ(replyTo(run, "статус"), hallStatus);
    }
}

// A pipe with no one at its other end and a folder, handed to «загрузить»,
// «сохранить» and «запись»: each answered at once with the thing's name, and
// the pipe never opened, so that the game does not wait on it.
TEST(TtySavedGame, APipeOrAFolderIsAnsweredAtOnce) {
    Folder folder;
    const std::string pipe = folder / "канал";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string inside = folder / "папка";
    fs::create_directory(inside);
    const struct {
        std::string typed;
        std::string said;
    } cases[] = {
        {"загрузить " + pipe, game::fill(text::fileNotOpened, {pipe, text::fileErrPipe}) + " " +
                                  std::string(text::ttyLoadRefused)},
        {"загрузить " + inside, game::fill(text::fileNotOpened, {inside, text::ttyErrIsAFolder}) +
                                    " " + std::string(text::ttyLoadRefused)},
        {"сохранить " + pipe, game::fill(text::fileNotWritten, {pipe, text::fileErrPipe}) + " " +
                                  std::string(text::ttyLoadRefused)},
        {"сохранить " + inside, game::fill(text::fileNotWritten, {inside, text::ttyErrIsAFolder}) +
                                    " " + std::string(text::ttyLoadRefused)},
        {"запись " + pipe, game::fill(text::fileNotWritten, {pipe, text::fileErrPipe}) + " " +
                               std::string(text::ttyScriptGoesOnWithout)},
    };
    for (const auto& [typed, said] : cases) {
        SCOPED_TRACE(typed);
        TtyRun run = runTty("на юг\n" + typed + "\nстатус\n", "10000");
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(replyTo(run, typed), said);
        EXPECT_EQ(replyTo(run, "статус"), hallStatus);
    }
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(folder / ""), {}).size(), 2u);
}

// A data folder that cannot be made is named as the folder, not as the file.
TEST(TtySavedGame, ADataFolderThatCannotBeMadeIsNamed) {
    Folder folder;
    write(folder / "data", "не папка");
    RunOptions options;
    options.environment = {{"COLUMNS", "10000"},
                           {"XDG_DATA_HOME", folder / "data"},
                           {"XDG_STATE_HOME", folder / "state"}};
    ProgramRun run = runProgram(TTY_PATH, "на юг\nсохранить\n", options);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.out.find(
                  game::fill(text::fileFolderNotMade, {folder / "data", text::fileErrNotAFolder})),
              std::string::npos)
        << run.out;
}

// «запись» keeps what is typed and what is printed, as printed, until typed again.
TEST(TtyScript, KeepsTheSessionUntilStopped) {
    Folder folder;
    const std::string file = folder / "запись.txt";
    TtyRun run = runTty("запись " + file + "\nна юг\nзапись\nна юг\n", "10000");
    ASSERT_EQ(run.exitCode, 0);
    const std::string kept = contentsOf(file);
    EXPECT_NE(
        kept.find(std::string(text::ttyPrompt) + "на юг\n\n" + std::string(text::hallEntered)),
        std::string::npos)
        << kept;
    EXPECT_NE(kept.find(std::string(text::ttyPrompt) + "запись\n"), std::string::npos);
    EXPECT_EQ(kept.find(text::balconyEntered), std::string::npos); // after it stopped
    // Shows that the second move was made, so its absence from the file comes from the recording
    // having stopped.
    EXPECT_NE(run.out.find(text::balconyEntered), std::string::npos);
}

// A transcript still being written when the input ends is put in its file
// whole, to the last line the game said, over the file that was there.
TEST(TtyScript, AtTheEndOfInputTheTranscriptIsWrittenWhole) {
    Folder folder;
    const std::string file = folder / "запись.txt";
    write(file, "старая запись\n");
    TtyRun run = runTty("запись " + file + "\nна юг\n", "10000");
    ASSERT_EQ(run.exitCode, 0);
    const std::string kept = contentsOf(file);
    EXPECT_TRUE(kept.starts_with(game::fill(text::ttyScriptStarted, {file}) + "\n")) << kept;
    EXPECT_NE(kept.find(text::hallEntered), std::string::npos) << kept;
    EXPECT_TRUE(kept.ends_with(std::string(text::ttyGoodbye) + "\n")) << kept;
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(folder / ""), {}).size(), 1u);
}

} // namespace
