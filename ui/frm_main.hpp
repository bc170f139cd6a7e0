#pragma once
// The game's main window: it owns the one game and shows every field of it.

#include "game/buttons.hpp"
#include "game/state.hpp"

#include <QPointer>
#include <QWidget>

#include <array>

class QLineEdit;
class QPushButton;
class StoryBox;
class frmAbout;
class frmHelp;

class frmMain final : public QWidget, public game::StoryView {
    Q_OBJECT

  public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    const game::GameState& state() const { return state_; }

    // Shows a game already under way in place of the current one.
    void showGame(game::GameState state);

    void focusStory() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void buildButtons();
    void buildBoxes();
    void buildLabels();
    void setTabOrder();

    void press(game::Button button);
    void watchFocus();
    void undoFocusOfClick(QPushButton* clicked);
    void showState();
    void tellOutOfMoves();
    void showAbout();
    void showHelp();
    static void endProgram();

    game::GameState state_;
    std::array<QPushButton*, game::buttonCount> buttons_{};
    StoryBox* txtQuest_ = nullptr;
    QLineEdit* txtDeist_ = nullptr;
    QLineEdit* txtPred_ = nullptr;
    QLineEdit* txtHod_ = nullptr;
    QLineEdit* txtRoom_ = nullptr;
    QLineEdit* txtBuh_ = nullptr;
    // Where the focus was before a mouse click moved it onto a game button.
    QPointer<QWidget> focusLeft_;
    QPointer<QWidget> focusBeforeClick_;
    QPointer<QPushButton> focusedByClick_;
    QPointer<frmAbout> about_;
    QPointer<frmHelp> help_;
};
