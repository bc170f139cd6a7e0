// Whole games played through brindlecove-tty over pipes, checked against what
// the core itself tells for the same presses.

#include "game/texts.hpp"
#include "oracle.hpp"
#include "transcripts.hpp"
#include "tty_run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cwchar>
#include <set>

namespace {

const std::string prompt(game::text::ttyPrompt);
constexpr const char* nbsp = "\u00A0";

// The presses up to and including the one that ends the game.
std::vector<std::string> untilEnded(const std::vector<std::string>& presses) {
    std::vector<game::GameState> states = statesOf(presses);
    for (std::size_t i = 1; i < states.size(); ++i)
        if (std::none_of(states[i].actionFlags.begin(), states[i].actionFlags.end(),
                         [](bool on) { return on; }))
            return {presses.begin(), presses.begin() + static_cast<std::ptrdiff_t>(i)};
    return presses;
}

// The lines of `run` that are paragraphs of `told`, in the order printed.
std::vector<std::string> storyLines(const TtyRun& run, const std::vector<std::string>& told) {
    std::set<std::string> known(told.begin(), told.end());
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

std::string menuLine(const std::string& keysAndWords) {
    return std::string(game::text::ttyMenu) + " " + keysAndWords + ".";
}

const std::string hallParagraph = paragraphsTold({"cmdS"}).back();

const std::string endedMenu = menuLine(std::string("0") + nbsp + "ввод, -" + nbsp + "очистить, !" +
                                       nbsp + "заново, ?" + nbsp + "помощь, q" + nbsp + "выход");

// Every transcript the core plays through its replay driver plays here too:
// every paragraph the core tells is printed, once, in order, each whole on a
// line when the terminal is wide enough.
class TranscriptTest : public testing::TestWithParam<std::string> {};

TEST_P(TranscriptTest, PrintsExactlyTheParagraphsTheCoreTells) {
    std::vector<std::string> presses = pressesOf(GetParam());
    std::vector<std::string> told = paragraphsTold(presses);
    TtyRun run = runTty(joinLines(presses), "10000");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(storyLines(run, told), told);
}

INSTANTIATE_TEST_SUITE_P(Games, TranscriptTest, testing::ValuesIn(transcriptFiles()),
                         [](const auto& tested) { return transcriptTestName(tested.param); });

// The shortest win, typed the way a player would: keys, words in any case,
// Latin letters for directions. It must be the same game as by button names.
TEST(TtyPlay, ShortestWinByKeysAndWordsIsTheSameGameAsByButtonNames) {
    std::vector<std::string> byName = untilEnded(pressesOf("shortest-win.txt"));
    const std::vector<std::string> typed = {"ю",      "запад", "5",  "Холодильник", "0", "п",
                                            "ввод",   "e",     "n",  "к",           "0", "s",
                                            "восток", "8",     "м",  "0",           "w", "7",
                                            "ш",      "0",     "ЮГ", "отправить",   "м", "ввод"};
    ASSERT_EQ(typed.size(), byName.size());

    TtyRun run = runTty(joinLines(typed), "10000");
    EXPECT_EQ(run.exitCode, 0);
    std::vector<std::string> told = paragraphsTold(byName);
    EXPECT_EQ(storyLines(run, told), told);
    EXPECT_EQ(told.back(), "Я не понимаю, что ты собрался делать?");

    // The status and the menu of a won game: on the balcony, drunk, 14 moves,
    // and nothing left but Enter, clear, restart, help and exit.
    std::vector<std::string> lines = run.lines();
    std::size_t win = find(lines, "С победой тебя, друг!");
    ASSERT_LT(win, lines.size());
    std::size_t status =
        find(lines, "Комната: балкон. Состояние: бухой. Ходов: 14. Выбрано: отправить.", win);
    ASSERT_LT(status, lines.size());
    ASSERT_LT(status + 2, lines.size());
    EXPECT_EQ(lines[status + 1], endedMenu);
    EXPECT_EQ(lines[status + 2], prompt);
}

// The loss from a new game: the verdict, the police station in the status,
// then a refused move gets one line and play goes on.
TEST(TtyPlay, LossAtThePoliceStationThenPlayGoesOn) {
    std::vector<std::string> presses = untilEnded(pressesOf("police.txt"));
    ASSERT_EQ(presses.back(), "cmdEnter");
    presses.insert(presses.end(), {"cmdE", "cmdEnter"});
    const std::string idle = paragraphsTold(presses).back();
    presses.push_back("cmdNew");

    TtyRun run = runTty(joinLines(presses), "10000");
    EXPECT_EQ(run.exitCode, 0);
    std::vector<std::string> lines = run.lines();

    std::size_t verdict = find(lines, std::string(44, ' ') + "!ГЕЙМ ОВЕР, ЧУВАК!");
    std::size_t status =
        find(lines, "Комната: отделение милиции. Состояние: трезвый. Ходов: 4. Выбрано: выбросить.",
             verdict);
    ASSERT_LT(status + 1, lines.size());
    EXPECT_EQ(lines[status + 1], endedMenu);

    std::size_t refused = find(lines, prompt + "cmdE", status);
    ASSERT_LT(refused + 2, lines.size());
    EXPECT_EQ(lines[refused + 1], "«cmdE» - сейчас так не выйдет. Можно: 0, -, !, ?, q.");
    EXPECT_EQ(lines[refused + 2], prompt + "cmdEnter");
    EXPECT_LT(find(lines, idle, refused), lines.size());
    std::size_t restarted = find(lines, std::string(game::text::ttyRestarted), refused);
    EXPECT_LT(find(lines, "Раннее утро...", restarted), lines.size());
}

// A line that names nothing and a choice not on offer each get exactly one
// line, which lists the keys on offer, and the next line is played as usual.
TEST(TtyPlay, MistypedAndImpossibleLinesGetOneLineEach) {
    TtyRun run = runTty("абракадабра\nсевер\nю\n", "10000");
    EXPECT_EQ(run.exitCode, 0);
    std::vector<std::string> lines = run.lines();
    std::size_t typo = find(lines, prompt + "абракадабра");
    ASSERT_LT(typo + 5, lines.size());
    EXPECT_EQ(lines[typo + 1], "«абракадабра» - это что вообще? Можно: 1-8, к, ю, 0, -, !, ?, q.");
    EXPECT_EQ(lines[typo + 2], prompt + "север");
    EXPECT_EQ(lines[typo + 3], "«север» - сейчас так не выйдет. Можно: 1-8, к, ю, 0, -, !, ?, q.");
    EXPECT_EQ(lines[typo + 4], prompt + "ю");
    EXPECT_EQ(lines[typo + 5], "");
    EXPECT_EQ(lines[typo + 6], hallParagraph);
}

// A line the player typed is said back safely: control bytes and broken
// UTF-8 come out as '?', and a very long line is cut short.
TEST(TtyPlay, ARefusedLineIsSaidBackSafely) {
    TtyRun run = runTty("\x1b[2J\xff\xd0\n" + std::string(10000, 'x') + "\n");
    std::vector<std::string> lines = run.lines();
    std::size_t first = find(lines, prompt + "?[2J??");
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

// The end of input ends the game with status 0, wherever it comes, and so
// does «выход», after which nothing more is played.
class EndingTest : public testing::TestWithParam<Ending> {};

TEST_P(EndingTest, EndsWithStatusZero) {
    TtyRun run = runTty(GetParam().input, "10000");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.errors, "");
    std::vector<std::string> lines = run.lines();
    EXPECT_EQ(lines.back(), game::text::ttyGoodbye);
    bool hall = std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l == hallParagraph; });
    EXPECT_EQ(hall, GetParam().reachesHall);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, EndingTest,
    testing::Values(Ending{"NoInputAtAll", "", false}, Ending{"LastLineUnfinished", "ю", true},
                    Ending{"AfterAMove", "ю\n", true}, Ending{"ExitByKey", "q\nю\n", false},
                    Ending{"ExitByWord", "Выход\nю\n", false}, Ending{"AfterHelp", "?\nю\n", true}),
    [](const testing::TestParamInfo<Ending>& tested) { return std::string(tested.param.name); });

TEST(TtyPlay, HelpPrintsTheHelpTextAndTheKeys) {
    TtyRun run = runTty("?\n", "10000");
    std::vector<std::string> lines = run.lines();
    std::size_t heading = find(lines, std::string(game::text::helpHeading));
    ASSERT_LT(heading, lines.size());
    EXPECT_LT(find(lines, "После ввода параметров нажмите кнопку [ввод].", heading), lines.size());
    EXPECT_LT(find(lines, std::string(game::text::ttyKeys), heading), lines.size());
    EXPECT_EQ(run.out.find('\r'), std::string::npos); // the help's CR LF become plain lines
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

// The shortest win and its aftermath at many widths: no printed line is wider
// than the terminal, and every line is whole UTF-8. A width COLUMNS does not
// hold gives 80, since the output is a pipe. Prompt lines carry the player's
// own typing and are left out.
class WidthTest : public testing::TestWithParam<WidthCase> {};

TEST_P(WidthTest, LinesFitAndStayValidUtf8) {
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    std::vector<std::string> presses = pressesOf("shortest-win.txt");
    presses.push_back("?");
    TtyRun run = runTty(joinLines(presses), GetParam().columns);
    EXPECT_EQ(run.exitCode, 0);
    long widest = 0;
    for (const std::string& line : run.lines()) {
        long length = decodedLength(line);
        ASSERT_GE(length, 0) << line;
        if (!line.starts_with(prompt))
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
    EXPECT_TRUE(run.errors.starts_with(game::text::ttyWriteFailed)) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1);
    EXPECT_TRUE(run.errors.ends_with("\n"));
}

} // namespace
