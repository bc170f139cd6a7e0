// Qt's own texts in the window read in Russian like the game, whatever the
// language of the system the tests run on.

#include "support.hpp"

#include "window/main/main_window.hpp"
#include "window/startup/qt_russian.hpp"

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

// An entry as the player reads it: no access-key marker, no shortcut.
QString shownEntry(QString text) {
    return text.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

// Right-clicks the story view, as a player does, and reads the menu that opens.
QStringList storyMenuEntries(MainWindow& window) {
    auto* story = qobject_cast<QPlainTextEdit*>(support::control(window, "txtQuest"));
    if (!story)
        return {};
    QStringList entries;
    QTimer::singleShot(0, [&entries] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                entries << shownEntry(action->text());
        menu->close();
    });
    QWidget* viewport = story->viewport();
    QPoint inWindow = viewport->mapTo(&window, viewport->rect().center());
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, inWindow);
    QTest::qWait(0); // the menu's check, when no menu held the event loop
    return entries;
}

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // as on most CI
        QVERIFY2(useQtRussian(*qApp), "Qt's Russian catalogue (qt6-translations-l10n)");
        support::setUpApplication();
    }

    void theStoryViewsMenuIsRussian() {
        MainWindow window;
        QVERIFY(support::showActive(window));
        const QStringList entries = storyMenuEntries(window);
        QVERIFY2(entries.contains(QStringLiteral("Копировать")), qPrintable(entries.join(", ")));
        QVERIFY2(entries.contains(QStringLiteral("Выделить всё")), qPrintable(entries.join(", ")));
        static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
        for (const QString& entry : entries)
            QVERIFY2(!entry.contains(latin), qPrintable(entry));
    }

    void russianIsTheDefaultLocale() {
        QCOMPARE(QLocale().language(), QLocale::Russian);
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }
};

QTEST_MAIN(TranslationTest)
#include "window_translation_test.moc"
