/*
 * Finds the controls of a window by object name, reads or clicks them, and turns story text into
 * the form the view shows. Each lookup goes through control(), which aborts the test program when
 * no child has the name, so callers need no check for a missing control. setUpApplication() works
 * on qApp, so the QApplication must exist first.
 */
#include "support.hpp"

#include "window/main/look.hpp"

#include "tools/whole_games.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace support {

void setUpApplication() {
    look::applyTo(*qApp);
    QApplication::setQuitOnLastWindowClosed(false); // the tests run without an event loop
}

QString shown(const std::string& storyLog) {
    return look::qs(storyLog).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString shown(const game::Story& story) {
    return shown(story.text());
}

QString shownSince(const game::Story& story, std::size_t bytes) {
    QString added;
    // The line break goes in front of each paragraph: "a" and "b" give "\na\nb", and no new
    // paragraphs give an empty string.
    for (std::string_view paragraph : story.paragraphsSince(bytes))
        added += QLatin1Char('\n') + look::qs(paragraph);
    return added;
}

QWidget* control(QWidget& window, const QString& name) {
    auto* widget = window.findChild<QWidget*>(name);
    if (widget == nullptr)
        qFatal("no control named %s", qPrintable(name));
    return widget;
}

QPushButton* button(QWidget& window, const QString& name) {
    auto* found = qobject_cast<QPushButton*>(control(window, name));
    if (found == nullptr)
        qFatal("%s is not a button", qPrintable(name));
    return found;
}

QString boxText(QWidget& window, const QString& name) {
    return qobject_cast<QLineEdit*>(control(window, name))->text();
}

QPlainTextEdit* storyView(QWidget& window) {
    return qobject_cast<QPlainTextEdit*>(control(window, QStringLiteral("txtQuest")));
}

void click(QWidget& window, const QString& name) {
    QTest::mouseClick(button(window, name), Qt::LeftButton);
}

void clickAll(QWidget& window, const QStringList& names) {
    for (const QString& name : names)
        click(window, name);
}

bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    // Activation comes from the window system after the request, so this waits for it and returns
    // false on a timeout.
    return QTest::qWaitForWindowActive(&window);
}

namespace {

template <std::size_t N> QStringList names(const std::array<std::string_view, N>& presses) {
    QStringList list;
    for (std::string_view press : presses)
        list << look::qs(press);
    return list;
}

} // namespace

const QStringList shortestWin = names(games::shortestWin);
const QStringList screwdriverThrown = names(games::screwdriverThrown);

} // namespace support
