#pragma once
// The Help dialog: how to move and act.

#include <QWidget>

class HelpDialog final : public QWidget {
    Q_OBJECT

  public:
    HelpDialog();
};
