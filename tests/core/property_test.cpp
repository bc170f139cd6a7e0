// Random play: seeded sequences of presses, with the game's invariants checked
// after every press. A failing sequence is shrunk and printed as input for the
// replay driver.

#include "game/buttons.hpp"
#include "game/texts.hpp"
#include "replay_runner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <sstream>

using namespace game;

namespace {

using Presses = std::vector<Button>;

constexpr DirectionFlags exitsOf(std::string_view room) {
    if (room == text::hall)
        return {true, true, true, true};
    if (room == text::machineRoom)
        return {false, true, false, false};
    if (room == text::balcony)
        return {true, false, false, false};
    if (room == text::entranceHall)
        return {false, false, false, true};
    if (room == text::kitchen)
        return {false, false, true, false};
    return {false, false, false, false};
}

bool allOf(const auto& flags, bool value) {
    for (bool f : flags)
        if (f != value)
            return false;
    return true;
}

bool isMoveOrEnter(Button b) {
    return b == Button::CmdN || b == Button::CmdS || b == Button::CmdE || b == Button::CmdW ||
           b == Button::CmdEnter;
}

bool growsByParagraphs(const std::string& before, const std::string& after) {
    if (!after.starts_with(before))
        return false;
    std::string_view tail = std::string_view(after).substr(before.size());
    while (!tail.empty()) {
        if (!tail.starts_with(crlf))
            return false;
        tail.remove_prefix(2);
        std::size_t next = tail.find(crlf);
        if (next == 0) // an empty paragraph
            return false;
        tail.remove_prefix(next == std::string_view::npos ? tail.size() : next);
    }
    return true;
}

// What must hold after one press; the first broken rule is returned.
std::optional<std::string> broken(const GameState& before, Button button, PressResult result,
                                  const GameState& after) {
    bool ended = allOf(before.actionFlags, false);
    if (result == PressResult::Ignored && !(after == before))
        return "an ignored press changed the game";
    if (result == PressResult::Overflow && !(after == before))
        return "a press at the counter's limit changed the game";
    if (neverVisible(button) && result != PressResult::Ignored)
        return "a button that is never shown was delivered";
    if (ended && result == PressResult::Done &&
        !(button == Button::CmdEnter || button == Button::Command1 || button == Button::CmdNew))
        return "a finished game responded to a game button";

    bool counted = result == PressResult::Done && isMoveOrEnter(button);
    if (button != Button::CmdNew && after.moveCount != before.moveCount + (counted ? 1 : 0))
        return "the move counter did not grow by exactly the counted presses";
    if (button == Button::CmdNew) {
        if (after.storyLog != openingText() || after.moveCount != 0)
            return "a restart did not begin the story again";
    } else if (!growsByParagraphs(before.storyLog, after.storyLog)) {
        return "the story did not grow by whole paragraphs";
    }
    if (before.stateLabel == text::drunk && after.stateLabel != text::drunk)
        return "the player sobered up";

    bool playing = allOf(after.actionFlags, true);
    if (!playing && !allOf(after.actionFlags, false))
        return "the actions are neither all on nor all off";
    if (playing && after.directionFlags != exitsOf(after.roomLabel))
        return "the room and its exits fell out of step";
    if (!playing && !(allOf(after.directionFlags, false) && allOf(after.objectFlags, false) &&
                      (after.roomLabel == text::balcony || after.roomLabel == text::policeStation)))
        return "a finished game still offers something";
    if (button == Button::CmdEnter && result == PressResult::Done &&
        (!after.selectedObject.empty() || after.selectedAction != before.selectedAction))
        return "Enter did not empty the object and keep the action";
    return std::nullopt;
}

struct Failure {
    std::size_t at; // index of the press that broke it
    std::string why;
};

std::optional<Failure> play(const Presses& presses) {
    GameState state;
    startGame(state);
    for (std::size_t i = 0; i < presses.size(); ++i) {
        GameState before = state;
        PressResult result = press(state, presses[i]);
        if (auto why = broken(before, presses[i], result, state))
            return Failure{i, *why};
    }
    return std::nullopt;
}

// Mostly presses that the window would deliver, so that games go somewhere,
// with some dead clicks among them.
Presses randomGame(std::mt19937& rng, std::size_t length) {
    GameState state;
    startGame(state);
    Presses presses;
    std::uniform_int_distribution<int> anyButton(0, buttonCount - 1);
    std::bernoulli_distribution deadClick(0.1), restart(0.01);
    while (presses.size() < length) {
        Button b = static_cast<Button>(anyButton(rng));
        if (b == Button::CmdNew && !restart(rng))
            continue;
        if (!isPressable(state, b) && !deadClick(rng))
            continue;
        press(state, b);
        presses.push_back(b);
    }
    return presses;
}

// Drops presses while the sequence still fails, until none can go.
Presses shrink(Presses presses, const std::function<bool(const Presses&)>& fails) {
    for (std::size_t chunk = presses.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start + chunk <= presses.size();) {
            Presses shorter = presses;
            shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(start),
                          shorter.begin() + static_cast<std::ptrdiff_t>(start + chunk));
            if (fails(shorter))
                presses = shorter;
            else
                start += chunk;
        }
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
    std::mt19937 rng(20261222);
    int wins = 0, losses = 0;
    for (int game = 0; game < 3000; ++game) {
        Presses presses = randomGame(rng, 300);
        if (auto failure = play(presses)) {
            Presses smallest =
                shrink(presses, [](const Presses& p) { return play(p).has_value(); });
            FAIL() << "game " << game << ": " << failure->why << "\nshortest presses:\n"
                   << asDriverInput(smallest);
        }
        GameState end;
        startGame(end);
        for (Button b : presses)
            press(end, b);
        wins += end.roomLabel == text::balcony && allOf(end.actionFlags, false);
        losses += end.roomLabel == text::policeStation;
    }
    // Random play that never reaches an end would prove little about the end states.
    EXPECT_GT(wins + losses, 0);
}

TEST(RandomPlay, ShrinkingKeepsOnlyWhatTheFailureNeeds) {
    std::mt19937 rng(7);
    Presses presses = randomGame(rng, 200);
    presses.insert(presses.begin() + 50, Button::CmdW);
    presses.insert(presses.begin() + 150, Button::CmdA2);
    // A planted failure: going west and later choosing the fridge.
    auto fails = [](const Presses& p) {
        auto west = std::find(p.begin(), p.end(), Button::CmdW);
        return std::find(west, p.end(), Button::CmdA2) != p.end();
    };
    EXPECT_EQ(shrink(presses, fails), (Presses{Button::CmdW, Button::CmdA2}));
    EXPECT_EQ(asDriverInput({Button::CmdW, Button::CmdA2}), "cmdW\ncmdA2\n");
}

// The driver, a process of its own, must report what the core computes.
TEST(RandomPlay, DriverReportsWhatTheCoreComputes) {
    std::mt19937 rng(99);
    for (int game = 0; game < 20; ++game) {
        Presses presses = randomGame(rng, 400);
        ReplayRun run = runReplay(asDriverInput(presses));
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        ASSERT_EQ(run.lines.size(), presses.size() + 1);

        GameState state;
        startGame(state);
        std::string story = state.storyLog;
        for (std::size_t i = 0; i < presses.size(); ++i) {
            press(state, presses[i]);
            const auto& line = run.lines[i + 1];
            ASSERT_EQ(line["moveCount"], state.moveCount) << "press " << i;
            ASSERT_EQ(line["roomLabel"], state.roomLabel) << "press " << i;
            ASSERT_EQ(line["selectedAction"], state.selectedAction) << "press " << i;
            ASSERT_EQ(line["selectedObject"], state.selectedObject) << "press " << i;
            ASSERT_EQ(line["objectFlags"], state.objectFlags) << "press " << i;
            if (line.contains("storyLog")) {
                story = line["storyLog"];
            } else {
                for (const auto& paragraph : line["appended"])
                    story += "\r\n" + paragraph.get<std::string>();
            }
            ASSERT_EQ(story, state.storyLog) << "press " << i;
        }
    }
}

} // namespace
