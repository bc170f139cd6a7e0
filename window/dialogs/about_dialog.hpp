#pragma once
// The About dialog: who made the game, and why it is worth playing.

#include <QWidget>

class AboutDialog final : public QWidget {
    Q_OBJECT

  public:
    AboutDialog();
};
