// Random play: seeded sequences of presses, with the game's invariants checked
// after every press. A failing sequence is shrunk and printed as input for the
// replay driver.

#include "game/buttons.hpp"
#include "game/text.hpp"
#include "replay_runner.hpp"
#include "tests/invariants/invariants.hpp"
#include "tests/invariants/shrink.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <sstream>

using namespace game;

namespace {

using Presses = std::vector<Button>;

// What the window would make of a press, beyond what the game's invariants say.
std::optional<std::string> brokenDelivery(const GameState& before, Button button,
                                          PressResult result, const GameState& after) {
    const bool delivered = result.outcome != Outcome::Ignored;
    if (neverVisible(button) && delivered)
        return "a button that is never shown was delivered";
    const bool ended = isOver(before);
    // The flag must be true on exactly the press that crosses from unfinished to finished. A press
    // after the end finds ended already true, so the flag must then be false even though the game
    // is still over.
    if (result.endedGame != (!ended && isOver(after)))
        return "the press said it ended the game, or ended it without saying so";
    if (ended && delivered &&
        !(button == Button::Enter || button == Button::Clear || button == Button::Restart))
        return "a finished game responded to a game button";
    return std::nullopt;
}

struct Failure {
    std::size_t at; // index of the press that broke it
    std::string why;
};

// Replays the presses from a fresh start and stops at the first broken rule. It keeps nothing
// between calls, so the shrinker can run it on one candidate after another.
std::optional<Failure> play(const Presses& presses) {
    GameState state;
    startGame(state);
    for (std::size_t i = 0; i < presses.size(); ++i) {
        // Taken before the press because press changes the state in place.
        const invariants::Snapshot before = invariants::snapshot(state, true);
        const PressResult result = press(state, presses[i]);
        // Stays empty for an ignored press, which tells the invariants that no button took effect.
        std::optional<Button> delivered;
        if (result.outcome != Outcome::Ignored)
            delivered = presses[i];
        if (auto why = brokenDelivery(before.state, presses[i], result, state))
            return Failure{i, *why};
        if (auto why = invariants::brokenRule(before, delivered, state))
            return Failure{i, *why};
    }
    return std::nullopt;
}

// Mostly presses that the window would deliver, so that games go somewhere,
// with some dead clicks among them.
Presses randomGame(std::mt19937& rng, std::size_t length) {
    // A game is played along with the choosing, so that isPressable answers for the position each
    // press will really meet.
    GameState state;
    startGame(state);
    Presses presses;
    // Both bounds are included, hence the count less one.
    std::uniform_int_distribution<int> anyButton(0, buttonCount - 1);
    std::bernoulli_distribution deadClick(0.1), restart(0.01);
    while (presses.size() < length) {
        Button b = static_cast<Button>(anyButton(rng));
        // A drawn Restart is kept about once in a hundred times; kept as often as the rest, it
        // would keep throwing games back to the start. Rejected draws do not count towards the
        // length.
        if (b == Button::Restart && !restart(rng))
            continue;
        // A button that cannot be pressed now gets through about one time in ten. Those dead
        // clicks are recorded and count towards the length.
        if (!isPressable(state, b) && !deadClick(rng))
            continue;
        press(state, b);
        presses.push_back(b);
    }
    return presses;
}

std::string asDriverInput(const Presses& presses) {
    std::string input;
    for (Button b : presses)
        input += std::string(buttonName(b)) + "\n";
    return input;
}

TEST(RandomPlay, InvariantsHoldInEveryGame) {
    // The seed is fixed and one generator runs through all the games, so a failing game number
    // comes up again on the next run.
    std::mt19937 rng(20261222);
    int wins = 0, losses = 0;
    for (int game = 0; game < 3000; ++game) {
        Presses presses = randomGame(rng, 300);
        if (auto failure = play(presses)) {
            // The test for a shorter sequence accepts any failure, while the reason printed below
            // is the one found in the full sequence.
            Presses smallest =
                invariants::shrink(presses, [](const Presses& p) { return play(p).has_value(); });
            FAIL() << "game " << game << ": " << failure->why << "\nshortest presses:\n"
                   << asDriverInput(smallest);
        }
        // The check returns only a failure, so the presses are played once more to see where the
        // game ended.
        GameState end;
        startGame(end);
        for (Button b : presses)
            press(end, b);
        // Each condition adds 0 or 1. Only the final position counts: a game won and then
        // restarted is not a win here.
        wins += end.roomLabel == Room::Balcony && isOver(end);
        losses += end.roomLabel == Room::PoliceStation;
    }
    // Random play that never reaches an end would prove little about the end states.
    EXPECT_GT(wins + losses, 0);
}

TEST(RandomPlay, ShrinkingKeepsOnlyWhatTheFailureNeeds) {
    std::mt19937 rng(7);
    Presses presses = randomGame(rng, 200);
    // The second insertion comes at a later index, so West at 50 stays ahead of Fridge at 150 and
    // the planted failure is certain to be present.
    presses.insert(presses.begin() + 50, Button::West);
    presses.insert(presses.begin() + 150, Button::Fridge);
    // A planted failure: going west and later choosing the fridge.
    auto fails = [](const Presses& p) {
        auto west = std::find(p.begin(), p.end(), Button::West);
        // Without a West the search starts at the end and finds nothing, so a Fridge alone, or one
        // only before the first West, does not fail.
        return std::find(west, p.end(), Button::Fridge) != p.end();
    };
    EXPECT_EQ(invariants::shrink(presses, fails), (Presses{Button::West, Button::Fridge}));
    EXPECT_EQ(asDriverInput({Button::West, Button::Fridge}), "cmdW\ncmdA2\n");
}

// The driver, a process of its own, must report what the core computes.
TEST(RandomPlay, DriverReportsWhatTheCoreComputes) {
    std::mt19937 rng(99);
    for (int game = 0; game < 20; ++game) {
        Presses presses = randomGame(rng, 400);
        ReplayRun run = runReplay(asDriverInput(presses));
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        // The driver reports the start before any press, so 400 presses give 401 lines and press i
        // is answered by line i + 1.
        ASSERT_EQ(run.lines.size(), presses.size() + 1);

        GameState state;
        startGame(state);
        // From here the story is rebuilt from the driver's lines alone, so a paragraph lost or
        // doubled shows at the press where it happened.
        std::string story = state.storyLog.text();
        for (std::size_t i = 0; i < presses.size(); ++i) {
            press(state, presses[i]);
            const auto& line = run.lines[i + 1];
            ASSERT_EQ(line["moveCount"], state.moveCount) << "press " << i;
            ASSERT_EQ(line["roomLabel"], std::string(wordOf(state.roomLabel))) << "press " << i;
            ASSERT_EQ(line["selectedAction"], std::string(wordOf(state.selectedAction)))
                << "press " << i;
            ASSERT_EQ(line["selectedObject"], std::string(wordOf(state.selectedObject)))
                << "press " << i;
            ASSERT_EQ(line["objectFlags"], nlohmann::json(state.objectFlags.on)) << "press " << i;
            // A line holds either the whole story, which replaces what was gathered, or just the
            // new paragraphs, each joined on with the CR LF that starts it.
            if (line.contains("storyLog")) {
                story = line["storyLog"];
            } else {
                for (const auto& paragraph : line["appended"])
                    story += "\r\n" + paragraph.get<std::string>();
            }
            ASSERT_EQ(story, state.storyLog.text()) << "press " << i;
        }
    }
}

} // namespace
