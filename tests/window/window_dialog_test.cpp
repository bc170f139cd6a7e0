// The About and Help dialogs: opened from the main window, one of each at most,
// modeless, their focus, their texts, and closing the program.

#include "support.hpp"
#include "window_fixture.hpp"

#include "window/main/main_window.hpp"

#include "game/text.hpp"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Hidden windows are left out, so a dialog that was closed but is not yet deleted no longer counts
// as open.
QList<QWidget*> openWindows(const char* name) {
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name) && widget->isVisible())
            found << widget;
    return found;
}

// Null for two or more windows of that name as well as for none, so a test that gets a window from
// it also knows that it is the only one.
QWidget* openWindow(const char* name) {
    const QList<QWidget*> found = openWindows(name);
    return found.size() == 1 ? found.front() : nullptr;
}

} // namespace

class DialogTest : public support::WindowTest {
    Q_OBJECT

  private slots:
    // The order matters: the main window goes first, then one turn of the event loop, then the
    // count. The count takes in hidden windows too, so a dialog that was only hidden and never
    // deleted fails here.
    void cleanup() {
        window_.reset();
        QTest::qWait(0); // lets closed dialogs delete themselves
        QCOMPARE(QApplication::topLevelWidgets().size(), 0);
    }

    void eachDialogOpensOnceAndLeavesTheGameAlone() {
        MainWindow& w = *window_;
        support::clickAll(w, {"cmdS", "cmd1"});
        const game::GameState before = w.state();
        // The second press comes while the dialog is already open, and the count below must still
        // be 1.
        support::click(w, "cmdAutor");
        support::click(w, "cmdAutor");
        support::click(w, "cmdHelp");
        QCOMPARE(openWindows("frmAbout").size(), 1);
        QCOMPARE(openWindows("frmHelp").size(), 1);
        QWidget* about = openWindow("frmAbout");
        // A dialog with no parent is not destroyed along with the main window; it has to be closed
        // on its own.
        QVERIFY(about->parent() == nullptr);
        QVERIFY(!about->isModal() && !openWindow("frmHelp")->isModal());
        QCOMPARE(w.state(), before);
        // The game goes on while both are open.
        support::click(w, "cmdW");
        QCOMPARE(support::boxText(w, "txtRoom"), "кухня");
        QVERIFY(openWindow("frmAbout") && openWindow("frmHelp"));
    }

    void aboutHasFocusOnOkAndEnterClosesIt() {
        support::click(*window_, "cmdAutor");
        QWidget* about = openWindow("frmAbout");
        // Until the dialog is active, focusWidget() may be null or belong to another window, and
        // the key below would miss its target.
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(QApplication::focusWidget(), support::button(*about, "Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // No wait is needed: closing hides the window at once, and openWindows() looks at visible
        // ones only, even if the deletion comes later.
        QVERIFY(openWindows("frmAbout").isEmpty());
        support::click(*window_, "cmdAutor");
        QTest::mouseClick(support::button(*openWindow("frmAbout"), "Command1"), Qt::LeftButton);
        QVERIFY(openWindows("frmAbout").isEmpty());
    }

    void helpHidesItsFocusBehindThePanel() {
        support::click(*window_, "cmdHelp");
        QWidget* help = openWindow("frmHelp");
        QVERIFY(QTest::qWaitForWindowActive(help));
        QPushButton* hidden = support::button(*help, "Command1");
        QCOMPARE(QApplication::focusWidget(), hidden);
        // isVisible() stays true for a widget that others cover, so the next check asks childAt(),
        // which gives the topmost child at a point.
        QVERIFY(hidden->isVisible());
        QVERIFY2(help->childAt(hidden->geometry().center()) != hidden, "the panel covers it");
        // Return and Space are keys that can press a focused button; the same dialog must still be
        // open after both.
        QTest::keyClick(hidden, Qt::Key_Return);
        QTest::keyClick(hidden, Qt::Key_Space);
        QCOMPARE(openWindow("frmHelp"), help);
        QTest::keyClick(hidden, Qt::Key_Tab);
        // The first Tab has moved the focus, so the second goes to whichever widget holds it now.
        // Command2 is two steps after Command1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), support::button(*help, "Command2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(openWindows("frmHelp").isEmpty());
    }

    void helpTextIsTheThirteenLines() {
        support::click(*window_, "cmdHelp");
        auto* text =
            qobject_cast<QPlainTextEdit*>(support::control(*openWindow("frmHelp"), "Text1"));
        QVERIFY(text->isReadOnly());
        const std::string helpText(game::text::helpText);
        QCOMPARE(text->toPlainText(), support::shown(helpText));
        QVERIFY(text->toPlainText().startsWith("Передвижение"));
        QVERIFY(text->toPlainText().endsWith("[ввод].\n"));
        // The text ends with a line break, so breaks and lines are equal in number: "a\nb\n" has
        // two of each.
        QCOMPARE(text->toPlainText().count('\n'), 13);
    }

    void aReopenedDialogStartsAfresh() {
        support::click(*window_, "cmdHelp");
        // The QPointer turns null when the dialog is destroyed, which a plain pointer could not
        // show.
        QPointer<QWidget> first = openWindow("frmHelp");
        auto* text = qobject_cast<QPlainTextEdit*>(support::control(*first, "Text1"));
        // Selection and focus are both moved from where they began, so anything carried over to
        // the second dialog would show in the checks below.
        text->selectAll();
        text->setFocus();
        first->close();
        QTRY_VERIFY(first.isNull()); // destroyed on close
        support::click(*window_, "cmdHelp");
        QWidget* second = openWindow("frmHelp");
        QVERIFY(QTest::qWaitForWindowActive(second));
        QCOMPARE(QApplication::focusWidget(), support::button(*second, "Command1"));
        QVERIFY(!qobject_cast<QPlainTextEdit*>(support::control(*second, "Text1"))
                     ->textCursor()
                     .hasSelection());
    }

    void exitClosesEveryWindowAtOnce() {
        support::clickAll(*window_, {"cmdAutor", "cmdHelp", "cmdEnd"});
        // The window object still exists after the exit button; it is hidden, and cleanup()
        // destroys it.
        QVERIFY(!window_->isVisible());
        QVERIFY(openWindows("frmAbout").isEmpty());
        QVERIFY(openWindows("frmHelp").isEmpty());
    }

    void closingTheMainWindowLeavesTheDialogsOpen() {
        support::clickAll(*window_, {"cmdAutor", "cmdHelp"});
        // Unlike cmdEnd, closing the window itself takes no dialog with it.
        window_->close();
        QVERIFY(openWindow("frmAbout") && openWindow("frmHelp"));
        // Each dialog is closed by hand, and the first must not take the other along. Left open,
        // they would fail the count in cleanup().
        openWindow("frmAbout")->close();
        QVERIFY(openWindow("frmHelp"));
        openWindow("frmHelp")->close();
    }
};

QTEST_MAIN(DialogTest)
#include "window_dialog_test.moc"
