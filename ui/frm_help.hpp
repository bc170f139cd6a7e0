#pragma once
// The Help dialog: how to move and act.

#include <QWidget>

class frmHelp final : public QWidget {
    Q_OBJECT

  public:
    frmHelp();
};
