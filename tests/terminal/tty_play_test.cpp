// Whole games played through brindlecove-tty over pipes, checked against what
// the core itself tells for the same presses.

#include "game/buttons.hpp"
#include "game/movement.hpp"
#include "game/saved_game.hpp"
#include "game/script.hpp"
#include "game/telling.hpp"
#include "game/text.hpp"
#include "language.hpp"
#include "oracle.hpp"
#include "transcripts.hpp"
#include "tty_run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <sys/wait.h>

namespace {

namespace text = game::text;

const std::string prompt(text::ttyPrompt);
const std::string yesOrNo(text::ttyYesOrNo);

// A paragraph as the terminal prints it: without the blanks before it.
std::string unindented(std::string_view paragraph) {
    std::size_t start = paragraph.find_first_not_of(' ');
    return std::string(paragraph.substr(start == std::string_view::npos ? 0 : start));
}

std::vector<std::string> unindented(const std::vector<std::string>& paragraphs) {
    std::vector<std::string> result;
    for (const std::string& paragraph : paragraphs)
        result.push_back(unindented(paragraph));
    return result;
}

// Button names as a player types them into the terminal: a restart is
// answered yes.
std::string typedForTty(const std::vector<std::string>& presses) {
    std::string typed;
    for (const std::string& press : presses)
        typed += press == "cmdNew" ? press + "\nда\n" : press + "\n";
    return typed;
}

// The presses up to and including the one that ends the game.
std::vector<std::string> untilEnded(const std::vector<std::string>& presses) {
    std::vector<game::GameState> states = statesOf(presses);
    for (std::size_t i = 1; i < states.size(); ++i)
        if (game::isOver(states[i]))
            return {presses.begin(), presses.begin() + static_cast<std::ptrdiff_t>(i)};
    return presses;
}

// The lines of `run` that are paragraphs of `told`, in the order printed.
std::vector<std::string> storyLines(const TtyRun& run, const std::vector<std::string>& told) {
    std::vector<std::string> plain = unindented(told);
    std::set<std::string> known(plain.begin(), plain.end());
    std::vector<std::string> found;
    for (const std::string& line : run.lines())
        if (known.count(line))
            found.push_back(line);
    return found;
}

// Where `line` first stands in `lines` after `from`; lines.size() if nowhere.
std::size_t find(const std::vector<std::string>& lines, const std::string& line,
                 std::size_t from = 0) {
    auto at = std::find(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), line);
    return static_cast<std::size_t>(at - lines.begin());
}

const std::string hallParagraph(text::hallEntered);

const std::string wonLine = "Всё, ты победил, игра окончена. Дальше только «заново», «назад», "
                            "«загрузить», «помощь» или «выход».";
const std::string lostLine = "Всё, ты проиграл, игра окончена. Дальше только «заново», «назад», "
                             "«загрузить», «помощь» или «выход».";

// Every transcript the core plays through its replay driver plays here too, in its language:
// every paragraph the core tells is printed, once, in order, each whole on a
// line when the terminal is wide enough.
class TranscriptTest : public testing::TestWithParam<std::string> {};

TEST_P(TranscriptTest, PrintsExactlyTheParagraphsTheCoreTells) {
    std::vector<std::string> presses = pressesOf(GetParam());
    const std::string code = transcriptLanguage(GetParam());
    const support::LanguageChosen language(*game::languageOfCode(code));
    std::vector<std::string> told = paragraphsTold(presses);
    TtyRun run = runTty(typedForTty(presses), "10000", nullptr, {"--language", code});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(storyLines(run, told), unindented(told));
}

INSTANTIATE_TEST_SUITE_P(Games, TranscriptTest, testing::ValuesIn(transcriptFiles()),
                         [](const auto& tested) { return transcriptTestName(tested.param); });

// The shortest win, typed the way a player would: keys, words in any case,
// Latin letters for directions, step by step by keys. It must be the same
// game as by button names.
TEST(TtyPlay, ShortestWinByKeysAndWordsIsTheSameGameAsByButtonNames) {
    std::vector<std::string> byName = untilEnded(pressesOf("shortest-win.txt"));
    const std::vector<std::string> typed = {"ю", "запад", "5", "Х", "0",      "п", "ввод", "e",
                                            "n", "к",     "0", "s", "восток", "8", "м",    "0",
                                            "w", "7",     "ш", "0", "ЮГ",     "6", "м",    "ввод"};
    ASSERT_EQ(typed.size(), byName.size());

    TtyRun run = runTty(joinLines(typed), "10000");
    EXPECT_EQ(run.exitCode, 0);
    std::vector<std::string> told = paragraphsTold(byName);
    EXPECT_EQ(storyLines(run, told), told);
    EXPECT_EQ(told.back(), "Я не понимаю, что ты собрался делать?");

    // After the last paragraph of the win: that the game is over, then the
    // prompt, and no status or menu.
    std::vector<std::string> lines = run.lines();
    std::size_t last = find(lines, told.back(), find(lines, "С победой тебя, друг!"));
    ASSERT_LT(last + 3, lines.size());
    EXPECT_EQ(lines[last + 1], "");
    EXPECT_EQ(lines[last + 2], wonLine);
    EXPECT_EQ(lines[last + 3], prompt);
}

// The loss from a new game: the verdict with no blanks before it, that the
// game is over, then a refused move gets one line and play goes on.
TEST(TtyPlay, LossAtThePoliceStationThenPlayGoesOn) {
    std::vector<std::string> presses = untilEnded(pressesOf("police.txt"));
    ASSERT_EQ(presses.back(), "cmdEnter");
    presses.insert(presses.end(), {"cmdE", "cmdEnter"});
    const std::string idle = paragraphsTold(presses).back();
    presses.push_back("cmdNew");

    TtyRun run = runTty(typedForTty(presses), "10000");
    EXPECT_EQ(run.exitCode, 0);
    std::vector<std::string> lines = run.lines();

    std::size_t verdict = find(lines, "!ГЕЙМ ОВЕР, ЧУВАК!");
    ASSERT_LT(verdict + 2, lines.size());
    EXPECT_EQ(lines[verdict + 2], lostLine);

    std::size_t refused = find(lines, prompt + "cmdE", verdict);
    ASSERT_LT(refused + 2, lines.size());
    // The words a refusal offers after the end are those of the line that ended it.
    EXPECT_EQ(lines[refused + 1], "«cmdE» - игра уже окончена. Дальше только «заново», «назад», "
                                  "«загрузить», «помощь» или «выход».");
    EXPECT_EQ(lines[refused + 2], prompt + "cmdEnter");
    EXPECT_LT(find(lines, idle, refused), lines.size());
    std::size_t asked = find(lines, prompt + "cmdNew", refused);
    ASSERT_LT(asked + 2, lines.size());
    EXPECT_EQ(lines[asked + 1], text::ttyAskRestart);
    EXPECT_EQ(lines[asked + 2], yesOrNo + "да");
    std::size_t restarted = find(lines, std::string(text::ttyRestarted), asked);
    EXPECT_LT(find(lines, "Раннее утро...", restarted), lines.size());
    for (const std::string& line : lines)
        EXPECT_FALSE(line.starts_with(" ")) << line;
}

// A line that names nothing and a move not open each get exactly one line,
// which says in words what there is, and the next line is played as usual.
TEST(TtyPlay, MistypedAndImpossibleLinesGetOneLineEach) {
    TtyRun run = runTty("абракадабра\nсевер\nю\n", "10000");
    EXPECT_EQ(run.exitCode, 0);
    std::vector<std::string> lines = run.lines();
    std::size_t typo = find(lines, prompt + "абракадабра");
    ASSERT_LT(typo + 5, lines.size());
    EXPECT_EQ(lines[typo + 1],
              "«абракадабра» - это что вообще? Делать можно вот что: взять, выбросить, "
              "исследовать, включить, открыть, отправить, сломать, починить; ходить - по "
              "сторонам света или в комнату по имени. Остальное - «помощь».");
    EXPECT_EQ(lines[typo + 2], prompt + "север");
    EXPECT_EQ(lines[typo + 3], "«север» - туда отсюда не пройти. Выходы: юг.");
    EXPECT_EQ(lines[typo + 4], prompt + "ю");
    EXPECT_EQ(lines[typo + 5], "");
    EXPECT_EQ(lines[typo + 6], hallParagraph);
}

// A line the player typed is said back safely: control bytes and broken
// UTF-8 (a stray byte, a cut sequence, an overlong form, a surrogate, a code
// point beyond U+10FFFF) come out as '?', and a very long line is cut short.
TEST(TtyPlay, ARefusedLineIsSaidBackSafely) {
    TtyRun run = runTty("\x1b[2J\xff\xd0 \xc0\xaf\xe0\x80\xaf \xed\xa0\x80 \xf4\x90\x80\x80\n" +
                        std::string(10000, 'x') + "\n");
    std::vector<std::string> lines = run.lines();
    std::size_t first = find(lines, prompt + "?[2J?? ????? ??? ????");
    ASSERT_LT(first + 1, lines.size());
    EXPECT_TRUE(lines[first + 1].starts_with("«?[2J??»")) << lines[first + 1];
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
    for (const std::string& line : lines)
        if (line.starts_with("«x")) {
            EXPECT_LT(line.size(), 200u);
        }
}

struct Ending {
    const char* name;
    std::string input;
    bool reachesHall;
};

void PrintTo(const Ending& ending, std::ostream* os) {
    *os << ending.name;
}

// The end of input ends the game with status 0, wherever it comes, even
// while a question waits (which it answers no), and so does a confirmed
// «выход», after which nothing more is played.
class EndingTest : public testing::TestWithParam<Ending> {};

TEST_P(EndingTest, EndsWithStatusZero) {
    TtyRun run = runTty(GetParam().input, "10000");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.errors, "");
    std::vector<std::string> lines = run.lines();
    EXPECT_EQ(lines.back(), text::ttyGoodbye);
    bool hall = std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l == hallParagraph; });
    EXPECT_EQ(hall, GetParam().reachesHall);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, EndingTest,
    testing::Values(Ending{"NoInputAtAll", "", false}, Ending{"LastLineUnfinished", "ю", true},
                    Ending{"AfterAMove", "ю\n", true}, Ending{"ExitByKey", "q\nда\nю\n", false},
                    Ending{"ExitByWord", "Выход\nД\nю\n", false},
                    Ending{"ExitNotConfirmed", "q\nнет\nю\n", true},
                    Ending{"WhileAskingToExit", "q\n", false},
                    Ending{"WhileAskingToRestart", "ю\n!\n", true},
                    Ending{"AfterHelp", "помощь\nю\n", true}),
    [](const testing::TestParamInfo<Ending>& tested) { return std::string(tested.param.name); });

// The options answer and end without starting a game; an unknown one is
// refused on standard error with status 2.
struct OptionRun {
    int status;
    std::string out; // standard output and error, in the order written
};

// The program with one option, input closed at once, through the shell.
OptionRun runWithOption(const std::string& option) {
    const std::string command = std::string("'") + TTY_PATH + "' " + option + " </dev/null 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    OptionRun run{-1, {}};
    if (!pipe)
        return run;
    for (int c; (c = std::fgetc(pipe)) != EOF;)
        run.out.push_back(static_cast<char>(c));
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(TtyPlay, OptionsAnswerAndEnd) {
    const std::pair<const char*, int> options[] = {
        {"--help", 0}, {"-h", 0}, {"--version", 0}, {"-v", 0}, {"--verbose", 2}};
    for (const auto& [option, status] : options) {
        SCOPED_TRACE(option);
        OptionRun run = runWithOption(option);
        EXPECT_EQ(run.status, status);
        EXPECT_FALSE(run.out.empty());
        EXPECT_EQ(run.out.find(text::ttyPrompt), std::string::npos);
        EXPECT_EQ(run.out.find(text::ttyGoodbye), std::string::npos);
    }
    EXPECT_EQ(runWithOption("--version").out,
              "brindlecove-tty " + std::string(game::gameVersion()) + "\n");
}

// The help is the terminal's own: every key of the table with its word, and
// no word of the window's buttons being pressed.
TEST(TtyPlay, HelpSpeaksOfTheTerminalsKeysAndWords) {
    TtyRun run = runTty("помощь\n", "10000");
    std::vector<std::string> lines = run.lines();
    std::size_t heading = find(lines, std::string(text::helpHeading));
    ASSERT_LT(heading, lines.size());
    EXPECT_EQ(run.out.find('\r'), std::string::npos);
    EXPECT_EQ(run.out.find("нажмите"), std::string::npos);
    EXPECT_EQ(run.out.find("и т. д."), std::string::npos);
    EXPECT_LT(find(lines, std::string(text::ttyHelpBlank), heading), lines.size());
}

// Code points of a line as the C library decodes them; -1 when it is not
// valid UTF-8.
long decodedLength(const std::string& line) {
    std::mbstate_t state{};
    long count = 0;
    for (std::size_t pos = 0; pos < line.size(); ++count) {
        std::size_t n = std::mbrtowc(nullptr, line.data() + pos, line.size() - pos, &state);
        if (n == static_cast<std::size_t>(-1) || n == static_cast<std::size_t>(-2) || n == 0)
            return -1;
        pos += n;
    }
    return count;
}

struct WidthCase {
    const char* columns;
    long width; // what the program must keep to
};

void PrintTo(const WidthCase& c, std::ostream* os) {
    *os << "COLUMNS=\"" << c.columns << "\" keeps to " << c.width;
}

// The shortest win and its aftermath at many widths: no printed line is wider
// than the terminal, and every line is whole UTF-8. A width COLUMNS does not
// hold gives 80, since the output is a pipe. Prompt lines carry the player's
// own typing and are left out.
class WidthTest : public testing::TestWithParam<WidthCase> {};

TEST_P(WidthTest, LinesFitAndStayValidUtf8) {
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    std::vector<std::string> presses = pressesOf("shortest-win.txt");
    presses.insert(presses.end(), {"?", "помощь"});
    TtyRun run = runTty(joinLines(presses), GetParam().columns);
    EXPECT_EQ(run.exitCode, 0);
    long widest = 0;
    for (const std::string& line : run.lines()) {
        long length = decodedLength(line);
        ASSERT_GE(length, 0) << line;
        if (!line.starts_with(prompt) && !line.starts_with(yesOrNo))
            widest = std::max(widest, length);
    }
    EXPECT_LE(widest, GetParam().width);
    EXPECT_GE(widest, std::min(GetParam().width, 20L)); // it does fill the lines
}

INSTANTIATE_TEST_SUITE_P(Widths, WidthTest,
                         testing::Values(WidthCase{"1", 1}, WidthCase{"7", 7}, WidthCase{"20", 20},
                                         WidthCase{"33", 33}, WidthCase{"80", 80},
                                         WidthCase{"132", 132}, WidthCase{"", 80},
                                         WidthCase{"0", 80}, WidthCase{"-5", 80},
                                         WidthCase{"abc", 80}, WidthCase{"99999999", 80}),
                         [](const testing::TestParamInfo<WidthCase>& tested) {
                             std::string name = tested.param.columns;
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return "Columns" + name + "_" + std::to_string(tested.index);
                         });

// Output that cannot be written ends the program with status 1 and one line
// on standard error.
TEST(TtyPlay, AWriteFailureEndsWithStatusOneAndOneLine) {
    TtyRun run = runTty("ю\nз\n", "80", "/dev/full");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.starts_with(text::ttyWriteFailed)) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1);
    EXPECT_TRUE(run.errors.ends_with("\n"));
}

// Input that cannot be read is no end of input: status 1 and one line on
// standard error, with the system's reason.
TEST(TtyPlay, AReadFailureEndsWithStatusOneAndOneLine) {
    const std::string command =
        std::string("'") + TTY_PATH + "' < / 2>&1 >/dev/null; echo \"exit $?\"";
    std::FILE* shell = ::popen(command.c_str(), "r");
    ASSERT_NE(shell, nullptr);
    std::string said;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, shell))
        said += buffer;
    ASSERT_EQ(::pclose(shell), 0);
    EXPECT_EQ(said,
              std::string(text::ttyReadFailed) + std::string(text::ttyErrIsAFolder) + "\nexit 1\n");
}

} // namespace
