#pragma once
// The About dialog: who made the game, and why it is worth playing.

#include <QWidget>

class frmAbout final : public QWidget {
    Q_OBJECT

  public:
    frmAbout();
};
