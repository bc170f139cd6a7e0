#include "frmMain.hpp"
#include "look.hpp"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    look::applyTo(app);
    frmMain window;
    window.show();
    return QApplication::exec();
}
