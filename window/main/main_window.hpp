#pragma once
// The game's main window: it owns the one game and shows every field of it.

#include "game/buttons.hpp"
#include "game/saved_game.hpp"
#include "game/state.hpp"
#include "layout/window_boxes.hpp"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Announcer;
class FocusKeeper;
class MoveLimitNote;
class QLineEdit;
class QPushButton;
class StoryBox;
class AboutDialog;
class HelpDialog;
class SaveAndOpen;

namespace files {
class KeptGame;
}

class MainWindow final : public QWidget {
    Q_OBJECT

  public:
    // A new game, or one already under way whose presses are not known: such a
    // game is saved and kept from the presses made in the window on.
    explicit MainWindow(std::optional<game::GameState> saved = std::nullopt,
                        QWidget* parent = nullptr);
    // A game a saved-game file held, with its presses.
    explicit MainWindow(game::LoadedGame opened, QWidget* parent = nullptr);
    ~MainWindow() override;

    const game::GameState& state() const { return state_; }
    // Every press of the game since it began, as a saved game holds them.
    const std::vector<game::Button>& presses() const { return presses_; }

    // Shows a game already under way in place of the current one (for tests and
    // benchmarks: the presses that led there are not known, so a save holds
    // only those made after).
    void showGame(game::GameState state);
    // Plays on from a saved game in place of the current one.
    void openGame(game::LoadedGame opened);

    // Keeps the game in play in `kept` from its next press on, so that closing
    // the window, a crash or a power cut lose at most the last press. The
    // kept file is left as it is until then: a window opened and closed
    // again without a press loses no game kept before.
    void keepGameIn(std::unique_ptr<files::KeptGame> kept);

    // One line in a message box of the window: a file refused, a save failed.
    void tellFailure(std::string_view title, const std::string& line);
    // Said to a screen reader, as a press's paragraphs are.
    void announce(const QString& text);

  private:
    void buildControls();
    void buildButtons();
    void buildBoxes();
    void buildLabels();
    void setTabOrder();

    void showState(game::GameState state);
    void press(game::Button button);
    void keepPress(game::Button button);
    void focusStory();
    void showMoves();
    void showControls();
    void tellOutOfMoves();
    QString whereStoryStands() const;
    void showAbout();
    void showHelp();
    static void endProgram();

    game::GameState state_;
    bool storyIsOpening_ = true; // no move or action since the game (re)started
    std::vector<game::Button> presses_;
    std::unique_ptr<files::KeptGame> kept_;
    bool keptHoldsPresses_ = false; // the kept file holds presses_ as they are
    bool notKeptTold_ = false;
    std::array<QPushButton*, game::buttonCount> buttons_{};
    StoryBox* story_ = nullptr;
    std::array<QLineEdit*, std::size(layout::fieldBoxes)> boxes_{}; // in the table's order
    QLineEdit* movesBox_ = nullptr;                                 // one of them
    FocusKeeper* focusKeeper_ = nullptr;
    Announcer* announcer_ = nullptr;
    MoveLimitNote* moveLimitNote_ = nullptr;
    QPointer<AboutDialog> about_;
    QPointer<HelpDialog> help_;
    SaveAndOpen* saveAndOpen_ = nullptr;
};
