// Prints the fonts the game's windows ask for, one a line as a fontconfig pattern
// ("DejaVu Sans Condensed,DejaVu Sans:weight=80"), so that the package check can ask
// fontconfig which files, and so which Debian packages, the windows need.

#include "window/main/look.hpp"
#include "window/main/main_window.hpp"

#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QTextStream>

namespace {

QString patternOf(const QFont& font) {
    QStringList families = font.families();
    if (families.isEmpty())
        families = {font.family()};
    // fontconfig's weights: 80 regular, 200 bold.
    const int weight = font.weight() >= QFont::Bold ? 200 : 80;
    return families.join(QLatin1Char(',')) + QStringLiteral(":weight=%1").arg(weight);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    look::applyTo(app);
    MainWindow window;
    window.show();
    // Both dialogs too: their banner and title have a face of their own.
    for (const char* name : {"cmdAutor", "cmdHelp"})
        window.findChild<QPushButton*>(QLatin1String(name))->click();
    QApplication::processEvents();

    QSet<QString> patterns;
    for (const QWidget* widget : QApplication::allWidgets())
        patterns.insert(patternOf(widget->font()));
    QStringList sorted(patterns.begin(), patterns.end());
    sorted.sort();
    QTextStream out(stdout);
    for (const QString& pattern : sorted)
        out << pattern << '\n';
    return 0;
}
