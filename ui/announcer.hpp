#pragma once
// Tells a screen reader what a press did without going near the focus or the
// caret: a widget of no size that is shown anew for every announcement, which
// screen readers speak as a notification.

#include "game/buttons.hpp"
#include "game/state.hpp"

#include <QString>
#include <QWidget>

#include <string>

class Announcer final : public QWidget {
    Q_OBJECT

  public:
    explicit Announcer(QWidget* parent);

    // One call, one notification: a screen reader speaks only the last of
    // several raised before the event loop runs again. Empty text says nothing.
    void announce(const QString& text);

    const QString& text() const { return text_; }

  private:
    QString text_;
};

// What a press of `button` has to say, given the game after it and the length
// of the story before it: the paragraphs it added (the whole story after a
// restart), the word chosen, the choice emptied, or that no move is left.
// Empty for a press that the window ignored.
std::string pressAnnouncement(game::Button button, game::PressResult result,
                              const game::GameState& after, std::size_t storyBefore);
