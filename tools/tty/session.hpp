#pragma once
// One game in a terminal: what is printed at the start and after every line
// the player types. No terminal here: lines in, lines out.

#include "game/state.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace tty {

// Lines as printed before wrapping; an empty one is a blank line.
using Lines = std::vector<std::string>;

struct Reply {
    Lines lines;
    bool finished = false; // the player chose to leave
};

class Session {
  public:
    Session(); // a new game, started
    explicit Session(game::GameState state);

    // The whole story so far, the status line and the choices.
    Lines opening() const;
    Reply answer(std::string_view line);

    const game::GameState& state() const { return state_; }

  private:
    game::GameState state_;
};

// The status line: room, state, moves, and the choice made so far.
std::string statusLine(const game::GameState& state);

// The choices on offer, one line a group.
Lines choiceLines(const game::GameState& state);

} // namespace tty
