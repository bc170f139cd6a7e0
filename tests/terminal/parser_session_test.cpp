// The reader's questions and commands as a session answers them: a slip asked
// about and answered, «ой», a hint from how far the game has come, going back,
// the brief exits line, Ctrl-C, and lines that read as nothing.

#include "game/fill.hpp"
#include "game/texts.hpp"
#include "terminal/session.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

namespace text = game::text;

// Replies are dropped, so a set-up line that is misread fails nothing here and shows only in the
// later checks. A question opened by the last line stays open in the returned session: after {"ю",
// "з", "открой холодильнек"} the next answer is taken as the reply to the slip.
tty::Session playedThrough(const std::vector<std::string>& lines) {
    tty::Session session;
    for (const std::string& line : lines)
        session.answer(line);
    return session;
}

// Each line is searched on its own, so a part that runs over a line break is not found. An empty
// reply mentions nothing, not even an empty part.
bool mentions(const tty::Lines& lines, std::string_view part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    });
}

TEST(Slips, AreAskedAboutAndYesPlaysTheLineNoDropsItAnythingElseIsTheNextLine) {
    tty::Session session = playedThrough({"ю", "з"});
    // A copy, so that later answers cannot change what the state is compared with.
    const game::GameState before = session.state();
    EXPECT_EQ(session.answer("открой холодильнек").lines,
              tty::Lines{game::fill(text::ttyAskTypo, {"холодильник"})});
    // The prompt is how an open question shows from outside: it asks for yes or no until the
    // question is settled.
    EXPECT_EQ(session.prompt(), text::ttyYesOrNo);
    EXPECT_EQ(session.state(), before); // nothing moves while asking
    EXPECT_TRUE(mentions(session.answer("да").lines, text::fridgeOpened));

    tty::Session saidNo = playedThrough({"ю", "з", "открой холодильнек"});
    EXPECT_EQ(saidNo.answer("нет").lines, tty::Lines{std::string(text::ttyNotAsked)});
    // The state of the first session serves here too, because both were led to the kitchen by the
    // same two lines and neither the slip nor the «нет» moves the game.
    EXPECT_EQ(saidNo.state(), before);
    EXPECT_EQ(saidNo.prompt(), text::ttyPrompt);

    // The verb and its object come on separate lines, and the slip is in the second. The «да» must
    // play the joined line, «открой» with the corrected «холодильник», not the bare object.
    tty::Session halfAsked = playedThrough({"ю", "з", "открой", "холодильнек"});
    EXPECT_TRUE(mentions(halfAsked.answer("да").lines, text::fridgeOpened));

    // No «нет» is needed first: the new line closes the question and is played in the same answer.
    tty::Session saidOther = playedThrough({"ю", "з", "открой холодильнек"});
    EXPECT_TRUE(mentions(saidOther.answer("осмотреть холодильник").lines, text::fridgeExamined));
}

TEST(Slips, AWordFarFromAnyKnownOneIsRefusedAsTyped) {
    tty::Session session = playedThrough({"ю", "з"});
    const tty::Lines reply = session.answer("открой абырвалг").lines;
    // An assertion rather than an expectation, since the next line indexes the reply and must not
    // run on an empty one.
    ASSERT_EQ(reply.size(), 1u);
    EXPECT_TRUE(reply[0].starts_with("«абырвалг»")) << reply[0];
    EXPECT_EQ(session.prompt(), text::ttyPrompt);
}

// A file's name is taken as typed, so neither a slip nor «ой» ever turns a
// line into a save, a load or a transcript.
TEST(Slips, NeverBecomeAFileCommand) {
    // The verb is «сохранить» with two neighbouring letters swapped, near enough for a slip to be
    // asked about if it were an ordinary command.
    tty::Session session;
    const tty::Lines reply = session.answer("сохрантиь /tmp/игра.txt").lines;
    ASSERT_EQ(reply.size(), 1u);
    EXPECT_TRUE(reply[0].starts_with("«сохрантиь»")) << reply[0];
    EXPECT_EQ(session.prompt(), text::ttyPrompt);
    // Were this word remembered as the one to correct, the «ой» below would turn the line into
    // «сохранить /tmp/игра.txt» and write a file.
    session.answer("абырвалг /tmp/игра.txt");
    EXPECT_EQ(session.answer("ой сохранить").lines,
              tty::Lines{std::string(text::ttyNothingToCorrect)});
    EXPECT_EQ(session.prompt(), text::ttyPrompt);
}

TEST(Oops, PutsTheLastUnknownWordRightOnceAndOnlyThen) {
    tty::Session session = playedThrough({"ю", "з"});
    EXPECT_EQ(session.answer("ой холодильник").lines,
              tty::Lines{std::string(text::ttyNothingToCorrect)});
    // Leaves «ящик» as the word to put right, so «ой холодильник» plays «открой холодильник». That
    // uses the correction up, and the next one, in English, finds nothing.
    session.answer("открой ящик");
    EXPECT_TRUE(mentions(session.answer("ой холодильник").lines, text::fridgeOpened));
    EXPECT_EQ(session.answer("oops fridge").lines,
              tty::Lines{std::string(text::ttyNothingToCorrect)});
}

// Each hint is one step, the first not yet done; it changes nothing.
struct HintCase {
    // Becomes part of the test's name, so it must be unique in the list and hold only letters,
    // digits and underscores.
    const char* name;
    std::vector<std::string> before;
    // A view, not a copy: the text it points to must outlive the tests.
    std::string_view hint;
};

class HintTest : public testing::TestWithParam<HintCase> {};

TEST_P(HintTest, NudgesTowardTheNextStepOnly) {
    tty::Session session = playedThrough(GetParam().before);
    const game::GameState before = session.state();
    EXPECT_EQ(session.answer("подсказка").lines, tty::Lines{std::string(GetParam().hint)});
    EXPECT_EQ(session.state(), before);
}

// Ends in the kitchen, which is why the cases built on it begin with «в», «в»: through the hall to
// the entrance.
const std::vector<std::string> drunk{"открыть комп", "ю", "з", "открыть холодильник",
                                     "открыть пиво"};

// The first list is taken by value, so adding to it leaves the shared one as it was for the next
// case.
std::vector<std::string> then(std::vector<std::string> lines,
                              std::initializer_list<const char*> more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// Hints follow the state, not a count of steps, so they can go back. From the hall with the rope,
// «ю» reaches the balcony and the launch hint, while «с», «ю» brings the rope hint round again.
INSTANTIATE_TEST_SUITE_P(
    Steps, HintTest,
    testing::Values(
        HintCase{"AtTheStart", {}, text::ttyHintComputer},
        HintCase{"SoberElsewhere", {"ю", "з"}, text::ttyHintComputer},
        HintCase{"WithTheScrewdriver", {"открыть комп"}, text::ttyHintFridge},
        HintCase{"WithTheBeer", then({"открыть комп"}, {"ю", "з", "открыть холодильник"}),
                 text::ttyHintDrink},
        HintCase{"Drunk", drunk, text::ttyHintRecorder},
        HintCase{"Rebuilt", then(drunk, {"в", "в", "починить магнитофон"}), text::ttyHintRope},
        HintCase{"WithTheRope", then(drunk, {"в", "в", "починить магнитофон", "з", "сломать шкаф"}),
                 text::ttyHintBalcony},
        HintCase{"RopeLostOnTheWaySouth",
                 then(drunk, {"в", "в", "починить магнитофон", "з", "сломать шкаф", "с", "ю"}),
                 text::ttyHintRope},
        HintCase{"OnTheBalcony",
                 then(drunk, {"в", "в", "починить магнитофон", "з", "сломать шкаф", "ю"}),
                 text::ttyHintLaunch},
        HintCase{"AfterTheWin",
                 then(drunk, {"в", "в", "починить магнитофон", "з", "сломать шкаф", "ю",
                              "отправить магнитофон"}),
                 text::ttyHintOver}),
    [](const testing::TestParamInfo<HintCase>& tested) { return std::string(tested.param.name); });

TEST(Back, LeadsToTheRoomBeforeAndNowhereBeforeAnyMove) {
    tty::Session session;
    EXPECT_EQ(session.answer("вернуться").lines, tty::Lines{std::string(text::ttyNoWayBack)});
    session.answer("ю");
    session.answer("з");
    // Going back is itself a move that can be taken back. From the kitchen it leads to the hall,
    // and the next one to the kitchen again, not on to the room where the game began.
    session.answer("обратно");
    EXPECT_EQ(session.state().roomLabel, game::Room::Hall);
    session.answer("вернуться");
    EXPECT_EQ(session.state().roomLabel, game::Room::Kitchen);
}

// In brief mode a room told before gets only the part of its exits line that
// changed, and none when nothing did.
TEST(Brief, TheExitsLineKeepsOnlyWhatChanged) {
    // Brief mode is set before the first move, so both rooms have been told once by the time the
    // hall is entered again.
    tty::Session session = playedThrough({"кратко", "ю", "з"});
    const tty::Lines again = session.answer("в").lines; // the hall, as it was
    EXPECT_FALSE(mentions(again, "Выходы:"));
    EXPECT_FALSE(mentions(again, "Под рукой:"));
    session.answer("з");
    session.answer("открыть холодильник"); // the beer now goes along
    const tty::Lines changed = session.answer("в").lines;
    EXPECT_FALSE(mentions(changed, "Выходы:"));
    EXPECT_TRUE(mentions(changed, "Под рукой: пиво, шкаф."));

    // The same walk without «кратко» prints the exits in full, which shows that their absence
    // above comes from brief mode.
    tty::Session verbose = playedThrough({"ю", "з"});
    EXPECT_TRUE(mentions(verbose.answer("в").lines, "Выходы: север, юг, восток, запад."));
}

TEST(Interrupt, AsksLikeExitAndANoPlaysOn) {
    tty::Session session = playedThrough({"ю"});
    EXPECT_EQ(session.interrupted().lines, tty::Lines{std::string(text::ttyAskExit)});
    EXPECT_EQ(session.prompt(), text::ttyYesOrNo);
    EXPECT_FALSE(session.answer("нет").finished);
    // The «нет» must have closed the question, or this second Ctrl-C would leave by itself and the
    // «да» would come too late.
    session.interrupted();
    EXPECT_TRUE(session.answer("да").finished);
}

// Ctrl-C whatever the game was asking: every row asks «выход»'s question, or
// leaves when that question was open already; its answer then does what it
// does after «выход».
TEST(Interrupt, AsksWhateverWasAskedAndASecondOneLeaves) {
    struct Case {
        const char* what;
        std::vector<std::string> before;   // lines typed before Ctrl-C
        // Optional because an empty line is an answer of its own, different from giving none.
        std::optional<std::string> answer; // none: a second Ctrl-C
        bool leaves;
    };
    const std::vector<Case> cases{
        {"at the prompt, then «да»", {"ю"}, "да", true},
        {"at the prompt, then «нет»", {"ю"}, "нет", false},
        {"at the prompt, then an empty line", {"ю"}, "", false},
        {"at the prompt, twice", {"ю"}, std::nullopt, true},
        {"at the question «выход» asked", {"ю", "выход"}, std::nullopt, true},
        {"at the question «заново» asked, then «да»", {"ю", "заново"}, "да", true},
        {"at a slip asked about, then «нет»", {"ю", "з", "открой холодильнек"}, "нет", false},
        {"at a file's name asked for, then «нет»", {"сохранить"}, "нет", false},
        {"after a bare verb, then «нет»", {"ю", "з", "открой"}, "нет", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tty::Session session = playedThrough(c.before);
        const game::GameState before = session.state();
        const tty::Reply asked = session.interrupted();
        // Reads the last line typed, so a row must have at least one. Only after «выход» is the
        // question already open, and there the first Ctrl-C says goodbye.
        EXPECT_EQ(asked.lines, c.before.back() == "выход"
                                   ? tty::Lines{std::string(text::ttyGoodbye)}
                                   : tty::Lines{std::string(text::ttyAskExit)});
        // A session that has finished gets no more input, and its first reply stands as the last.
        // Otherwise the row's answer is given, or a second Ctrl-C where it has none.
        const tty::Reply answered = !asked.finished && c.answer ? session.answer(*c.answer)
                                    : !asked.finished           ? session.interrupted()
                                                                : asked;
        EXPECT_EQ(answered.finished, c.leaves);
        // In the «заново» row the «да» must answer the exit question: had it reached the older
        // one, the game would be back at its start instead of in the hall.
        EXPECT_EQ(session.state(), before); // neither a restart nor a slip's line played
        if (c.leaves) {
            EXPECT_EQ(answered.lines, tty::Lines{std::string(text::ttyGoodbye)});
            continue;
        }
        EXPECT_EQ(session.prompt(), text::ttyPrompt);
        // Nothing left half-asked: a bare object after a bare verb is asked about anew.
        EXPECT_FALSE(mentions(session.answer("холодильник").lines, text::fridgeOpened));
    }
}

TEST(Lines, ANulOrOnlySpacesOfAnyKindAreNoCommand) {
    tty::Session blank;
    const tty::Lines menu = blank.answer("").lines;
    // The NUL is built with a length, since a plain literal would end at it and give an empty
    // string. The others are a no-break space with an em space, and a byte-order mark, in UTF-8.
    for (std::string line :
         {std::string(1, '\0'), std::string("\xC2\xA0\xE2\x80\x83"), std::string("\xEF\xBB\xBF")}) {
        // A new session for each line, so that the reply is compared with that of an equally
        // untouched game.
        tty::Session session;
        EXPECT_EQ(session.answer(line).lines, menu);
        EXPECT_EQ(session.state(), blank.state());
    }
}

TEST(Lines, ARefusalQuotesTheLineAsTyped) {
    tty::Session session;
    const tty::Lines reply = session.answer("look at the moon").lines;
    ASSERT_EQ(reply.size(), 1u);
    // Either the whole line or just the unknown noun may be quoted, but in the player's own
    // spelling and at the very start of the reply.
    EXPECT_TRUE(reply[0].starts_with("«look at the moon»") || reply[0].starts_with("«moon»"))
        << reply[0];
}

} // namespace
