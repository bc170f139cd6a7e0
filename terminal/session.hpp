#pragma once
// One game in a terminal: what is printed at the start and after every line
// the player types. No terminal here: lines in, lines out (and the files the
// player asks to save to, load from or write the session into).

#include "choices.hpp"
#include "files/whole_file.hpp"
#include "game/buttons.hpp"
#include "game/state.hpp"
#include "menu.hpp"

#include <deque>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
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
    // A game played this far by these presses (a game resumed).
    explicit Session(game::GameState state, std::vector<game::Button> presses = {});

    // The whole story so far, where the player stands, and how to begin.
    Lines opening() const;
    Reply answer(std::string_view line);
    // Ctrl-C: asked like «выход», whatever was asked before; at that question
    // itself, left as a «да» leaves.
    Reply interrupted();

    // What to print before the next line: the usual prompt, or the one that
    // waits for a yes or a no, or for a file's name.
    std::string_view prompt() const;

    // Text the terminal showed, kept in the transcript while one is written.
    void note(std::string_view text);
    // Why the transcript stopped while it was written, once; "" if it did not.
    std::string takeScriptFailure();
    // The end of the session: a transcript being written put in its file; what
    // to say if it could not be.
    Lines finish();

    const game::GameState& state() const { return state_; }
    // Every press of the game since it began, as a saved game holds them.
    const std::vector<game::Button>& presses() const { return presses_; }

    // Lines that can be taken back one after another.
    static constexpr std::size_t undoDepth = 1000;

  private:
    enum class Question { None, Restart, Exit, SaveFile, LoadFile, ScriptFile, Typo };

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
        std::size_t presses;
    };

    // Why there is nothing left to take back.
    enum class UndoStop { Start, Restart, Load, Limit };

    Reply answerQuestion(std::string_view line);
    Reply leave() const;
    Reply read(const Reading& reading, std::string_view line);
    Reply choose(const Choice& choice, const Reading& reading, std::string_view line);
    Reply command(const Choice& choice, const Reading& reading);
    Reply pressBoth(const Reading& reading, std::string_view line);
    Reply notUnderstood(const Reading& reading, std::string_view line);
    Reply correct(const Reading& reading);
    Reply goBack(std::string_view line);
    Reply carried() const;
    std::string whereBriefly();
    Reply goTo(game::Room room, std::string_view line);
    Reply refuse(const Choice& choice, std::string_view line) const;
    Reply play(std::initializer_list<game::Button> buttons);
    Reply takeBack();
    Reply speak(game::Language language);
    Reply repeat() const;
    Reply look() const;
    Reply save(const std::string& file);
    Reply load(const std::string& file);
    Reply script(const std::string& file);
    Reply askFile(Question question, std::string_view asking, const std::string& given);
    void remember(bool restarting);
    void tellBriefly(Lines& lines, std::size_t from) const;

    game::GameState state_;
    Question asking_ = Question::None;
    Told told_;
    std::deque<Before> undo_; // the oldest dropped from the front at the limit
    UndoStop undoStop_ = UndoStop::Start;
    std::vector<game::Button> presses_;
    std::optional<Reading> pending_; // a bare verb or object waiting for its other half
    std::optional<Reading> last_;    // what «снова» does again
    bool brief_ = false;
    std::set<game::Room> seen_;          // rooms already told whole
    std::optional<game::Room> cameFrom_; // where «вернуться» leads
    std::string corrected_;              // the line a «да» to a slip plays
    std::string lastRefused_;            // the line «ой» puts right
    // In brief mode: the ways out and the things at hand when each room was last told.
    std::map<game::Room, std::pair<std::string, std::string>> lastTold_;
    files::WholeFile script_;   // the transcript being written, if any
    std::string scriptFailure_; // why it stopped, until the terminal says it
};

} // namespace tty
