// Renders the main window at the start and after a won game, and both dialogs,
// to PNG files in the folder given as the one argument.

#include "window/main/look.hpp"
#include "window/main/main_window.hpp"

#include "tools/whole_games.hpp"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTextStream>

namespace {

bool save(QWidget& window, const QDir& folder, const QString& name) {
    QApplication::processEvents();
    const QString path = folder.filePath(name);
    const bool saved = window.grab().save(path);
    QTextStream(saved ? stdout : stderr) << (saved ? "wrote " : "cannot write ") << path << '\n';
    return saved;
}

QWidget* topLevel(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name) && widget->isVisible())
            return widget;
    return nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    look::applyTo(app);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        return 1;

    MainWindow window;
    window.show();
    bool saved = save(window, folder, QStringLiteral("main-start.png"));

    window.findChild<QPushButton*>(QStringLiteral("cmdAutor"))->click();
    window.findChild<QPushButton*>(QStringLiteral("cmdHelp"))->click();
    saved = save(*topLevel("frmAbout"), folder, QStringLiteral("about.png")) && saved;
    saved = save(*topLevel("frmHelp"), folder, QStringLiteral("help.png")) && saved;
    topLevel("frmAbout")->close();
    topLevel("frmHelp")->close();

    // The story view follows the newest line only while its window is active.
    window.activateWindow();
    QApplication::processEvents();

    for (std::string_view name : games::shortestWin)
        window.findChild<QPushButton*>(look::qs(name))->click();
    saved = save(window, folder, QStringLiteral("main-won.png")) && saved;
    return saved ? 0 : 1;
}
