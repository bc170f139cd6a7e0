// What the terminal prints for one line, without a terminal.

#include "game/buttons.hpp"
#include "game/fill.hpp"
#include "game/text.hpp"
#include "language.hpp"
#include "oracle.hpp"
#include "terminal/session.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace text = game::text;

// Matches a whole line exactly, not a part of one, so a text that shares its line with anything
// else is not found.
bool has(const tty::Lines& lines, std::string_view line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A session that has played `lines`, one after another.
tty::Session playedThrough(std::initializer_list<const char*> lines) {
    // The replies are thrown away, but the session returned keeps everything they led to,
    // including a question still waiting: after {"ю", "заново"} the next line is taken as the
    // answer to the restart question.
    tty::Session session;
    for (const char* line : lines)
        session.answer(line);
    return session;
}

TEST(Session, StatusLineShowsRoomStateMovesAndTheChoiceSoFar) {
    // statesOf gives the state before any press first and then one per press, so four presses make
    // five states: [0] is the new game, [3] follows "cmd5" and [4] follows "cmdA2".
    std::vector<game::GameState> states = statesOf({"cmdS", "cmdW", "cmd5", "cmdA2"});
    EXPECT_EQ(tty::statusLine(states[0]), "Комната: машинная. Состояние: трезвый. Ходов: 0.");
    // Two moves after three presses: "cmdS" and "cmdW" count, while choosing an action does not.
    EXPECT_EQ(tty::statusLine(states[3]),
              "Комната: кухня. Состояние: трезвый. Ходов: 2. Выбрано: открыть.");
    EXPECT_EQ(tty::statusLine(states[4]),
              "Комната: кухня. Состояние: трезвый. Ходов: 2. Выбрано: открыть холодильник.");
}

TEST(Session, ChoiceAndWhereLinesListOnlyWhatIsOnOffer) {
    std::vector<game::GameState> states = statesOf({"cmdS", "cmdW"});
    tty::Lines lines = tty::choiceLines(states[2]); // the kitchen
    // An ASSERT, because the lines below index into the vector and would read past its end if it
    // were shorter.
    ASSERT_EQ(lines.size(), 5u);
    // The word and its key are joined by a no-break space, so an expectation typed with an
    // ordinary space would fail here. whereLine, checked below, names the same things without
    // keys.
    EXPECT_EQ(lines[1], "Предметы: холодильник\u00A0(х).");
    EXPECT_EQ(lines[2], "Куда идти: восток\u00A0(в).");
    EXPECT_EQ(tty::whereLine(states[2]), "Выходы: восток. Под рукой: холодильник.");
    // Index 8 is the state after the eighth press of the file. It has no exits and nothing at
    // hand, which shows that empty lists get a word of their own instead of a gap before the full
    // stop.
    EXPECT_EQ(tty::whereLine(statesOf(pressesOf("police.txt"))[8]), // at the police station
              "Выходы: никуда. Под рукой: ничего.");
}

// What one line prints: only what it changed.
struct LineCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    std::vector<const char*> before; // played first
    const char* line;
    // The entire reply in order. An empty string is a blank line, so {"", hall, "", ...} means a
    // blank line before the paragraph and another after it.
    tty::Lines printed;
};

// GoogleTest finds this by the argument's type and uses it to show the case's name and typed line
// when a test fails. It has to stay in the same namespace as LineCase to be found.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name << " «" << c.line << "»";
}

class LineTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineTest, PrintsWhatItChangedAndNoMore) {
    // Each case starts from a new game, so a case that needs another room or a waiting question
    // has to get there through its own `before` lines.
    tty::Session session;
    for (const char* line : GetParam().before)
        session.answer(line);
    // Compares the full list of lines, so an extra status or exits line fails the case just as a
    // missing one does.
    EXPECT_EQ(session.answer(GetParam().line).lines, GetParam().printed);
}

// Copied once at program start, in the language in force then. The Russian lines in the table
// below rely on the same language.
const std::string hall(text::hallEntered);
const std::string kitchen(text::kitchenEntered);

// The cases show when the exits line is printed. A move tells its paragraph and then the exits;
// «осмотри комп» tells only its paragraph, since nothing new came to hand; opening the fridge adds
// the beer, so the exits line returns. Choosing an action or object tells no paragraph, which is
// why «повтор» after {"ю", "з", "5", "х"} still gives the kitchen. The lambda at the end names
// each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineTest,
    testing::Values(
        LineCase{"MoveTellsTheRoomAndWhere",
                 {},
                 "ю",
                 {"", hall, "", "Выходы: север, юг, восток, запад. Под рукой: шкаф."}},
        LineCase{"ActionIsOneLine", {}, "5", {"Выбрано: открыть."}},
        LineCase{"ObjectIsOneLine", {"5"}, "к", {"Выбрано: открыть комп."}},
        LineCase{"ClearIsOneLine", {"5"}, "-", {std::string(text::ttyCleared)}},
        LineCase{"ActionWithoutNewThingsIsItsParagraph",
                 {},
                 "осмотри комп",
                 {"", std::string(text::computerExamined)}},
        LineCase{"ActionWithNewThingsSaysWhatIsAtHand",
                 {"ю", "з"},
                 "открой холодильник",
                 {"", std::string(text::fridgeOpened), "",
                  "Выходы: восток. Под рукой: холодильник, пиво."}},
        LineCase{"ObjectNotHere",
                 {},
                 "открой холодильник",
                 {"«открой холодильник» - такого тут нет. Под рукой: комп."}},
        LineCase{
            "NeverShownObject", {"ю"}, "розетку", {"«розетку» - такого тут нет. Под рукой: шкаф."}},
        LineCase{"NoWayThere", {}, "на север", {"«на север» - туда отсюда не пройти. Выходы: юг."}},
        LineCase{"LookTellsTheRoomAgain",
                 {"ю", "з"},
                 "о",
                 {"", kitchen, "", "Выходы: восток. Под рукой: холодильник."}},
        LineCase{
            "RepeatTellsTheLastParagraphsAgain", {"ю", "з", "5", "х"}, "повтор", {"", kitchen}},
        LineCase{"StatusIsOneLine",
                 {"ю", "5"},
                 "где",
                 {"Комната: зал. Состояние: трезвый. Ходов: 1. Выбрано: открыть."}},
        LineCase{"NothingToTakeBack", {}, "назад", {std::string(text::ttyNothingToUndo)}},
        LineCase{"RestartAsksFirst", {"ю"}, "заново", {std::string(text::ttyAskRestart)}},
        LineCase{"ExitAsksFirst", {}, "q", {std::string(text::ttyAskExit)}},
        LineCase{"ANoKeepsPlaying", {"ю", "!"}, "нет", {std::string(text::ttyNotAsked)}},
        // The parser's conventions, answered from what the game knows.
        LineCase{"BareVerbAsksForItsObject", {}, "открыть", {"Что открыть?"}},
        LineCase{"BareObjectAsksWhatToDo",
                 {"ю", "з"},
                 "холодильник",
                 {"Что сделать с холодильником? Скажи глагол: «открыть», «исследовать»..."}},
        LineCase{"TheMissingHalfIsEnough",
                 {"ю", "з", "открыть"},
                 "холодильник",
                 {"", std::string(text::fridgeOpened), "",
                  "Выходы: восток. Под рукой: холодильник, пиво."}},
        LineCase{"AnotherLineDropsTheQuestion",
                 {"ю", "з", "открыть"},
                 "о",
                 {"", kitchen, "", "Выходы: восток. Под рукой: холодильник."}},
        LineCase{"RoomNextDoorByName",
                 {"ю"},
                 "на кухню!",
                 {"", kitchen, "", "Выходы: восток. Под рукой: холодильник."}},
        LineCase{"RoomNotNextDoor",
                 {},
                 "на кухню",
                 {"«на кухню» - отсюда туда не попасть, это не соседняя комната. Выходы: юг."}},
        LineCase{"AlreadyThere", {}, "в машинную", {"Ты и так тут: машинная."}},
        LineCase{"AgainMovesAgain",
                 {"на юг"},
                 "снова",
                 {"", std::string(text::balconyEntered), "", "Выходы: север. Под рукой: ничего."}},
        LineCase{"NothingToDoAgain", {}, "g", {std::string(text::ttyNothingToRepeat)}},
        LineCase{"BriefTellsASeenRoomByName",
                 {"кратко", "ю"},
                 "с",
                 {"", "Снова машинная.", "", "Выходы: юг. Под рукой: комп."}},
        LineCase{"WaitChangesNothing", {}, "z", {std::string(text::ttyWaited)}},
        LineCase{"Exits", {"ю"}, "выходы", {"Выходы: север, юг, восток, запад."}},
        LineCase{"Inventory",
                 {"ю", "з", "открой холодильник"},
                 "и",
                 {"В карманах: пиво. А тут под рукой: холодильник."}},
        LineCase{"DrinkingAnythingButTheBeerPointsToIt",
                 {},
                 "выпить комп",
                 {"«выпить» - так я не умею. Умею: взять, выбросить, исследовать, включить, "
                  "открыть, отправить, сломать, починить. Пиво тут пьют так: «открыть пиво»."}}),
    [](const testing::TestParamInfo<LineCase>& tested) { return std::string(tested.param.name); });

// The line that wins says so in words, with what is left, and no exits.
TEST(Session, TheEndOfTheGameIsSaidInAPlainLine) {
    tty::Session session;
    std::vector<std::string> win = pressesOf("shortest-win.txt", "cmd1");
    win.pop_back(); // the last Enter
    // Button names are accepted as typed lines, so recorded presses can be fed in unchanged. The
    // winning press is held back to be typed as a word below and have its reply examined.
    for (const std::string& press : win)
        session.answer(press);
    tty::Reply reply = session.answer("ввод");
    ASSERT_FALSE(reply.lines.empty());
    EXPECT_EQ(reply.lines.back(), "Всё, ты победил, игра окончена. Дальше только «заново», "
                                  "«назад», «загрузить», «помощь» или «выход».");
    // The victory text may stand anywhere in the reply; only the closing line has a fixed place,
    // at the end, where the exits would otherwise be.
    EXPECT_TRUE(has(reply.lines, text::victory));
    EXPECT_TRUE(game::isOver(session.state()));
}

// At the move counter's limit a move changes nothing and says why.
TEST(Session, AMoveAtTheLimitSaysTheDayIsOver) {
    game::GameState state = statesOf({"cmdS"}).back();
    // Set directly instead of playing up to the limit. The state is the hall, from which north is
    // open, so only the counter can be the reason the move is refused.
    state.moveCount = game::maxMoveCount;
    tty::Session session(state);
    tty::Reply reply = session.answer("с");
    EXPECT_EQ(reply.lines, tty::Lines{std::string(text::outOfMoves)});
    EXPECT_EQ(session.state(), state);
    // The refused move left nothing to take back, and a session started from a given state has no
    // earlier lines of its own either.
    EXPECT_EQ(session.answer("назад").lines.front(), text::ttyNothingToUndo);
}

TEST(Session, AConfirmedRestartSaysSoAndTellsTheOpeningAgain) {
    tty::Session session = playedThrough({"ю", "заново"});
    // The prompt itself changes while a question waits, and goes back to the usual one once it is
    // answered, as the last check shows.
    EXPECT_EQ(session.prompt(), text::ttyYesOrNo);
    tty::Reply reply = session.answer("да");
    // Guards the fixed indexes below: the notice is the second line and the opening begins on the
    // fourth.
    ASSERT_GE(reply.lines.size(), 4u);
    EXPECT_EQ(reply.lines[1], text::ttyRestarted);
    EXPECT_EQ(reply.lines[3], "Раннее утро...");
    EXPECT_EQ(reply.lines.back(), "Выходы: юг. Под рукой: комп.");
    EXPECT_EQ(session.state().moveCount, 0);
    EXPECT_EQ(session.prompt(), text::ttyPrompt);
}

// A no, or a blank line, keeps the game as it was; a line that is no answer
// at all is the player's next command, not lost in the question.
TEST(Session, ANoKeepsTheGameAndAnyOtherLineIsTheNextCommand) {
    for (const char* answer : {"нет", "Нет.", "", "no"}) {
        // A new session for each answer, because an answer uses up the question.
        tty::Session session = playedThrough({"ю", "!"});
        game::GameState before = session.state();
        // A blank line counts as a no only while a question waits; without one it shows the status
        // and choices, as the next test checks.
        EXPECT_EQ(session.answer(answer).lines, tty::Lines{std::string(text::ttyNotAsked)})
            << answer;
        EXPECT_EQ(session.state(), before) << answer;
    }
    tty::Session moved = playedThrough({"ю", "!"});
    // South of the hall is the balcony, so arriving there proves that the line was played as a
    // move and not swallowed by the question.
    EXPECT_TRUE(has(moved.answer("на юг").lines, text::balconyEntered));
    EXPECT_EQ(moved.state().roomLabel, game::Room::Balcony);
    tty::Session askedAgain = playedThrough({"ю", "заново"});
    // A second «!» is a new request to restart, not a yes, so the question is asked again. The
    // answer after it is accepted despite its capital letter and exclamation mark.
    EXPECT_EQ(askedAgain.answer("!").lines, tty::Lines{std::string(text::ttyAskRestart)});
    EXPECT_EQ(askedAgain.answer("Да!").lines[1], text::ttyRestarted);
}

TEST(Session, ABlankLineOrAQuestionMarkShowsTheStatusAndChoicesAndChangesNothing) {
    for (const char* line : {"   ", "?", "меню"}) {
        tty::Session session;
        game::GameState before = session.state();
        tty::Reply reply = session.answer(line);
        // The expected lines are built from the state saved before the answer, so they also show
        // that the reply describes the unchanged game.
        EXPECT_EQ(reply.lines.front(), tty::statusLine(before)) << line;
        EXPECT_TRUE(has(reply.lines, tty::choiceLines(before).back())) << line;
        EXPECT_EQ(session.state(), before);
    }
}

TEST(Session, ReadBackAndHelpChangeNothingAndExitLeavesOnlyWhenConfirmed) {
    tty::Session session = playedThrough({"ю", "5"});
    game::GameState before = session.state();
    // The order matters at the end: "q" opens the exit question and "нет" closes it, so that
    // «выход» below asks afresh instead of meeting a waiting question.
    for (const char* line : {"помощь", "повтор", "о", "статус", "?", "", "q", "нет"})
        EXPECT_FALSE(session.answer(line).finished) << line;
    EXPECT_EQ(session.state(), before);
    EXPECT_FALSE(session.answer("выход").finished);
    EXPECT_TRUE(session.answer("да").finished);
}

// «назад» takes each line back in turn, to the very state before it, across a
// restart too; a line that changed nothing is not one to take back.
TEST(Session, UndoGivesBackTheStateBeforeEachLine) {
    const std::vector<std::string> lines = {
        "ю", "з", "5", "открой холодильник", "на север", "5 п", "повтор", "о", "заново", "да", "ю"};
    tty::Session session;
    std::vector<game::GameState> states{session.state()};
    for (const std::string& line : lines) {
        session.answer(line);
        // Keeps a state only when the line changed it, the same rule the session follows for
        // «назад». Here «на север» is refused in the kitchen, «повтор» and «о» only tell again,
        // and «заново» only asks; the change comes with «да».
        if (session.state() != states.back())
            states.push_back(session.state());
    }
    ASSERT_EQ(states.size(), 8u); // ю з 5 fridge beer restart ю
    // Back past the restart, then no further: one whole story is kept at most.
    for (std::size_t i = states.size() - 1; i-- > 5;) {
        tty::Reply reply = session.answer("назад");
        EXPECT_EQ(reply.lines.front(),
                  game::fill(text::ttyUndone, {game::wordOf(states[i].roomLabel)}));
        EXPECT_EQ(session.state(), states[i]) << "after taking back to " << i;
    }
    EXPECT_EQ(session.answer("назад").lines.front(), text::ttyUndoStopsAtRestart);
    // The refused «назад» must leave the game where it was, with the beer drunk, and not slip back
    // one more line.
    EXPECT_EQ(session.state(), states[5]);
    // And the last paragraphs told are those told before the restart.
    EXPECT_EQ(session.answer("повтор").lines, (tty::Lines{"", std::string(text::beerDrunk)}));
}

// «english» mid-game: the whole story again in English, English answers, and the places kept
// for «назад» and «повтор» moved to where they fall in the English story; «по-русски» back.
TEST(Session, ASwitchOfLanguageTellsTheStoryAgainAndKeepsTheUndo) {
    const support::LanguageChosen russian(game::Language::Russian); // and again after the test
    using game::Language;
    tty::Session session;
    std::vector<game::GameState> states{session.state()};
    for (const char* line : {"ю", "з", "открой холодильник", "5 п"}) {
        session.answer(line);
        // Saved without a comparison, since each of the four lines changes the game: [3] has the
        // fridge open and [4] the beer drunk.
        states.push_back(session.state());
    }
    tty::Reply reply = session.answer("English");
    // The switch sets the language of the whole program, not just of this session, so without the
    // guard at the top it would carry over into later tests.
    ASSERT_EQ(game::language(), Language::English);
    EXPECT_EQ(reply.lines.front(), text::ttyLanguageChosen.in(Language::English));
    std::string told;
    for (const std::string& line : reply.lines)
        told += line + "\n";
    // The paragraphs are read after the switch and sought in the joined reply, so one that is
    // missing is reported by its text.
    for (std::string_view paragraph : session.state().storyLog.paragraphs())
        EXPECT_NE(told.find(paragraph), std::string::npos) << paragraph;
    // The loop above would also pass if both the story and the reply had stayed Russian; this pins
    // the language to English.
    EXPECT_NE(told.find(text::beerDrunk.in(Language::English)), std::string::npos);
    EXPECT_EQ(reply.lines.back(), tty::whereLine(session.state()));

    EXPECT_EQ(session.answer("repeat").lines,
              (tty::Lines{"", std::string(text::beerDrunk.in(Language::English))}));
    EXPECT_EQ(session.answer("undo").lines.front(),
              game::fill(text::ttyUndone.in(Language::English), {"kitchen"}));
    // states[3] was saved while the game was in Russian, so this equality also requires that
    // states compare the same whatever language the story is told in.
    EXPECT_EQ(session.state(), states[3]);
    EXPECT_EQ(session.answer("repeat").lines,
              (tty::Lines{"", std::string(text::fridgeOpened.in(Language::English))}));
    // Russian words are still read in English, and «по-русски» switches back.
    session.answer("открой пиво");
    EXPECT_EQ(session.state(), states[4]);
    EXPECT_EQ(session.answer("по-русски").lines.front(),
              text::ttyLanguageChosen.in(Language::Russian));
    EXPECT_EQ(game::language(), Language::Russian);
    // Takes back the opening of the beer, not the switch before it: changing the language is not a
    // step of its own for «назад».
    EXPECT_EQ(session.answer("назад").lines.front(), game::fill(text::ttyUndone, {"кухня"}));
    EXPECT_EQ(session.state(), states[3]);
}

// The first hint gives a verb's other form in Russian, and the captions themselves in English.
TEST(Session, TheFirstHintIsInThePlayersLanguage) {
    EXPECT_EQ(tty::firstHint(),
              game::fill(text::ttyFirstHint, {"открой", "холодильник", "юг", "помощь"}));
    // Lives until the end of the test, so the same text and call now give English, and the earlier
    // language returns afterwards.
    const support::LanguageChosen english(game::Language::English);
    EXPECT_EQ(tty::firstHint(),
              game::fill(text::ttyFirstHint, {"open", "fridge", "south", "help"}));
}

TEST(Session, AboutTellsTheAboutText) {
    tty::Lines lines = tty::Session().answer("об игре").lines;
    // This line must match whole, while the one below is checked only by how it starts.
    EXPECT_TRUE(has(lines, "https://brindlecove.example/"));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.starts_with("Интересный"); }));
}

// At the limit the oldest line is dropped, and «назад» then says the limit
// is why it can go no further.
TEST(Session, UndoStopsAtItsLimitAndSaysSo) {
    tty::Session session;
    // Five more than can be taken back, so the first five lines are still played but can no longer
    // be undone.
    const std::size_t lines = tty::Session::undoDepth + 5;
    for (std::size_t i = 0; i < lines; ++i)
        session.answer(i % 2 ? "1" : "5");
    EXPECT_EQ(session.presses().size(), lines);
    for (std::size_t i = 0; i < tty::Session::undoDepth; ++i)
        session.answer("назад");
    EXPECT_EQ(session.state().selectedAction, game::Action::Open); // as after the fifth line
    // Taking a line back also removes its press: of undoDepth + 5 presses, undoDepth are gone and
    // 5 remain.
    EXPECT_EQ(session.presses().size(), 5u);
    EXPECT_EQ(session.answer("назад").lines,
              tty::Lines{game::fill(text::ttyUndoStopsAtLimit,
                                    {std::to_string(tty::Session::undoDepth)})});
}

// «запись» writes what the terminal shows into a file until typed again.
TEST(Session, AScriptKeepsWhatIsShownUntilStopped) {
    // The process id keeps test processes that run at the same time from writing to one file.
    const std::string file =
        testing::TempDir() + "brindlecove-script-" + std::to_string(::getpid()) + ".txt";
    tty::Session session;
    EXPECT_EQ(session.answer("запись " + file).lines,
              tty::Lines{game::fill(text::ttyScriptStarted, {file})});
    // Text reaches the file through note(), not through answer(): the replies that announce the
    // start and the stop are absent from what is read back below.
    session.note("Что дальше? на юг\n");
    session.note("Ты входишь в зал.\n");
    EXPECT_EQ(session.answer("запись").lines,
              tty::Lines{game::fill(text::ttyScriptStopped, {file})});
    // Noted after the stop, so it must not appear in the file.
    session.note("после\n");
    std::ifstream in(file);
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), "Что дальше? на юг\nТы входишь в зал.\n");
    // Reached even when a check above fails, since they are all EXPECTs and do not leave the test
    // early.
    std::remove(file.c_str());
}

} // namespace
