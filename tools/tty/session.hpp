#pragma once
// One game in a terminal: what is printed at the start and after every line
// the player types. No terminal here: lines in, lines out.

#include "choices.hpp"
#include "game/buttons.hpp"
#include "game/state.hpp"
#include "menu.hpp"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tty {

struct Reply {
    Lines lines;
    bool finished = false; // the player chose to leave
};

class Session {
  public:
    Session(); // a new game, started
    explicit Session(game::GameState state);

    // The whole story so far, where the player stands, and how to begin.
    Lines opening() const;
    Reply answer(std::string_view line);

    // What to print before the next line: the usual prompt, or the one that
    // waits for a yes or a no.
    std::string_view prompt() const;

    const game::GameState& state() const { return state_; }

  private:
    enum class Question { None, Restart, Exit };

    // The paragraphs the last telling press put before the player: the story
    // from `from` to `to`, or, after a restart, the whole opening.
    struct Told {
        std::size_t from = 0;
        std::size_t to = 0;
    };

    // The game as it was before a line that changed it. The story only grows
    // between restarts, so its length is enough to take a line back; only a
    // restart, which replaces the story, keeps the story itself.
    struct Before {
        game::GameState fields; // every field but the story
        std::size_t storyLength;
        std::optional<game::Story> story;
        Told told;
    };

    Reply answerQuestion(std::string_view line);
    Reply choose(const Choice& choice, std::string_view line);
    Reply play(std::initializer_list<game::Button> buttons);
    Reply takeBack();
    Reply repeat() const;
    Reply look() const;
    void remember(bool restarting);

    game::GameState state_;
    Question asking_ = Question::None;
    Told told_;
    std::vector<Before> undo_;
};

} // namespace tty
