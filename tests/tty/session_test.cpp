// What the terminal prints for one line, without a terminal.

#include "game/texts.hpp"
#include "oracle.hpp"
#include "tools/tty/session.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Looks for a whole line, equal to the last character; a line that merely contains the text does
// not count.
bool has(const tty::Lines& lines, std::string_view line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(Session, StatusLineShowsRoomStateMovesAndTheChoiceSoFar) {
    // Four presses give five states, the first being the start. The two steps count as moves,
    // while choosing the verb and then the object leaves the count at 2 and only lengthens the
    // last sentence.
    std::vector<game::GameState> states = statesOf({"cmdS", "cmdW", "cmd5", "cmdA2"});
    EXPECT_EQ(tty::statusLine(states[0]), "Комната: машинная. Состояние: трезвый. Ходов: 0.");
    EXPECT_EQ(tty::statusLine(states[3]),
              "Комната: кухня. Состояние: трезвый. Ходов: 2. Выбрано: открыть.");
    EXPECT_EQ(tty::statusLine(states[4]),
              "Комната: кухня. Состояние: трезвый. Ходов: 2. Выбрано: открыть холодильник.");
}

TEST(Session, ChoiceLinesListOnlyWhatIsOnOffer) {
    std::vector<game::GameState> states = statesOf({"cmdS", "cmdW"});
    tty::Lines lines = tty::choiceLines(states[2]); // the kitchen
    ASSERT_EQ(lines.size(), 4u);
    // Key and word are joined by a no-break space, so an ordinary space in the expected text would
    // fail.
    EXPECT_EQ(lines[1], "Предметы: х\u00A0холодильник.");
    EXPECT_EQ(lines[2], "Куда идти: в\u00A0восток.");
}

// At the move counter's limit a move changes nothing and says why.
TEST(Session, AMoveAtTheLimitSaysTheDayIsOver) {
    game::GameState state = statesOf({"cmdS"}).back();
    // The counter is set by hand, which spares playing up to the limit. The refused step must
    // leave the whole state equal, counter included, and the session open.
    state.moveCount = game::maxMoveCount;
    tty::Session session(state);
    tty::Reply reply = session.answer("с");
    EXPECT_TRUE(has(reply.lines, game::text::outOfMoves));
    EXPECT_EQ(session.state(), state);
    EXPECT_FALSE(reply.finished);
}

TEST(Session, ARestartSaysSoAndTellsTheOpeningAgain) {
    tty::Session session;
    // A move first, so that the zero count at the end can only come from the restart.
    session.answer("ю");
    tty::Reply reply = session.answer("заново");
    ASSERT_GE(reply.lines.size(), 3u);
    EXPECT_EQ(reply.lines[1], game::text::ttyRestarted);
    EXPECT_EQ(reply.lines[3], "Раннее утро...");
    EXPECT_EQ(session.state().moveCount, 0);
}

TEST(Session, ABlankLineShowsTheStatusAndChoicesAgainAndChangesNothing) {
    tty::Session session;
    game::GameState before = session.state();
    tty::Reply reply = session.answer("   ");
    EXPECT_TRUE(has(reply.lines, tty::statusLine(before)));
    EXPECT_TRUE(has(reply.lines, tty::choiceLines(before).back()));
    EXPECT_EQ(session.state(), before);
}

TEST(Session, ExitAndHelpChangeNothing) {
    tty::Session session;
    // Leaves a verb chosen, so the comparison at the end would also notice help or exit dropping a
    // half-made choice.
    session.answer("5");
    game::GameState before = session.state();
    EXPECT_FALSE(session.answer("?").finished);
    EXPECT_TRUE(session.answer("выход").finished);
    EXPECT_EQ(session.state(), before);
}

} // namespace
