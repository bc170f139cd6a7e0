#pragma once
// Plays the real window step by step, by mouse clicks, Tab and Space, and after
// every step checks that the window still shows its game, that it did exactly
// what the core does for the same press, and that the game's rules still hold.

#include "tests/invariants/invariants.hpp"

#include "window/main/main_window.hpp"

#include <QHash>
#include <QString>

#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace soak {
using invariants::brokenRule;
using invariants::isCounted;
using invariants::sameApartFromStory;
using invariants::Snapshot;
using invariants::snapshot;

// A step is the name of the button clicked, or one of these keys on the focused control.
using Step = QString;
inline const Step tabKey = QStringLiteral("Tab");
inline const Step spaceKey = QStringLiteral("Space");

struct Figures {
    long steps = 0, clicks = 0, keys = 0, games = 1, wins = 0, losses = 0, restarts = 0,
         overflows = 0, dialogs = 0;
};

class Player {
  public:
    // `storyEvery`: compare the whole story every so many steps, and only its
    // new part in between; 1 compares it whole after every step.
    explicit Player(MainWindow& window, int storyEvery = 1);

    // Does the step and checks the window; the first rule it broke, if any.
    std::optional<std::string> play(const Step& step);

    const Figures& figures() const { return figures_; }
    const game::GameState& mirror() const { return mirror_; }
    QPushButton* buttonCalled(const QString& name) const;
    void setStoryEvery(int steps) { storyEvery_ = steps; }

  private:
    struct StepResult {
        std::optional<game::Button> pressed; // the game button the step delivered
        std::optional<game::PressResult> result;
        QWidget* focus = nullptr; // where the focus must be afterwards
        std::optional<std::string> fault;

        static StepResult focusOn(QWidget* widget) {
            StepResult outcome;
            outcome.focus = widget;
            return outcome;
        }
        static StepResult failed(std::string why) {
            StepResult outcome;
            outcome.fault = std::move(why);
            return outcome;
        }
    };
    static void deliverPostedEvents();
    StepResult tab();
    StepResult space();
    StepResult click(const QString& name);
    StepResult pressed(QPushButton* button, const QString& name, QWidget* focusBefore);
    StepResult dialogShown(QPushButton* opener, const QString& name);
    std::optional<std::string> unreachable(QPushButton* hidden) const;
    void hideOldNote(const QString& name) const;
    QWidget* nextInTabOrder(QWidget* from) const;

    std::optional<std::string> check(const Snapshot& before, const StepResult& outcome);
    std::optional<std::string> controlsMirror() const;
    std::optional<std::string> storyShown(const Snapshot& before);
    std::optional<std::string> sameAsCore(const Snapshot& before) const;
    std::optional<std::string> buttonsAsTheyMustBe() const;
    std::optional<std::string> focusAsItMustBe(const StepResult& outcome) const;
    void count(const StepResult& outcome);

    MainWindow& window_;
    QPlainTextEdit* story_;
    QLabel* note_;
    QHash<QString, QPushButton*> buttons_;
    std::vector<QWidget*> tabOrder_;
    game::GameState mirror_;
    int storyEvery_;
    qsizetype shownLength_ = 0; // of the story as the view shows it, in UTF-16 units
    Figures figures_;
};

// What a run may do: everything, or only what keeps one game going for ever.
enum class Mix { Anything, EndlessGame };

// Chooses the player's next step from what the window offers: mostly buttons
// that respond, some that do not, Tab and Space, restarts, dialogs, and now and
// then the shortest win, so that games end both ways.
class Chooser {
  public:
    Chooser(std::uint32_t seed, Mix mix);
    Step next(const Player& player);

  private:
    Step anyClick(const Player& player);
    bool allowed(const QString& name) const;

    std::mt19937 rng_;
    Mix mix_;
    std::deque<Step> plan_;
};

// Does the step as `Player::play` would, with no checks: for measuring the window alone.
void perform(const Player& player, const Step& step);

struct Failure {
    std::size_t at; // the step that broke a rule
    std::string why;
};

// Plays the steps on a fresh window.
std::optional<Failure> replay(const std::vector<Step>& steps);

// Drops steps while the failure stays, until no single step can go.
std::vector<Step> shrink(std::vector<Step> steps);

QString asLines(const std::vector<Step>& steps);

} // namespace soak
