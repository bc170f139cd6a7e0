#include "frm_main.hpp"
#include "look.hpp"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Ties the window to its menu entry and icon on desktops that ask.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Brindlecove"));
    look::applyTo(app);
    frmMain window;
    window.show();
    return QApplication::exec();
}
