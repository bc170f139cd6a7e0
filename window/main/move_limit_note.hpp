#pragma once
// The note beside the move counter that tells the player no move is left. A
// tooltip would go as soon as the pointer left the button; this note stays its
// full time whatever the pointer does, and goes at the player's next press.
// Under the story, given another text, it tells where a game was saved.

#include <QLabel>
#include <QTimer>

class MoveLimitNote final : public QLabel {
    Q_OBJECT

  public:
    // A window of its own, owned by `anchor`, under which it shows.
    explicit MoveLimitNote(QWidget* anchor);

    void showBesideAnchor();
    void dismiss();

  private:
    QPoint placeOnScreen() const;

    QWidget* anchor_;
    QTimer timeUp_;
};
