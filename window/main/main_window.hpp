#pragma once
// The game's main window: it owns the one game and shows every field of it.

#include "game/buttons.hpp"
#include "game/state.hpp"
#include "layout/window_boxes.hpp"

#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>
#include <string>

class Announcer;
class FocusKeeper;
class MoveLimitNote;
class QLineEdit;
class QPushButton;
class StoryBox;
class AboutDialog;
class HelpDialog;

class MainWindow final : public QWidget {
    Q_OBJECT

  public:
    // A new game, or one already under way, as a saved game left it.
    explicit MainWindow(std::optional<game::GameState> saved = std::nullopt,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    const game::GameState& state() const { return state_; }

    // Shows a game already under way in place of the current one.
    void showGame(game::GameState state);

  private:
    void buildControls();
    void buildButtons();
    void buildBoxes();
    void buildLabels();
    void setTabOrder();

    void press(game::Button button);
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
    std::array<QPushButton*, game::buttonCount> buttons_{};
    StoryBox* story_ = nullptr;
    std::array<QLineEdit*, std::size(layout::fieldBoxes)> boxes_{}; // in the table's order
    QLineEdit* movesBox_ = nullptr;                                 // one of them
    FocusKeeper* focusKeeper_ = nullptr;
    Announcer* announcer_ = nullptr;
    MoveLimitNote* moveLimitNote_ = nullptr;
    QPointer<AboutDialog> about_;
    QPointer<HelpDialog> help_;
};
