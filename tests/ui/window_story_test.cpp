// The story view as a reader uses it: scrolling back, selecting a passage,
// switching to another window and back, all by real clicks and keys.

#include "support.hpp"
#include "window_fixture.hpp"

#include "ui/main_window.hpp"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextBlock>

using support::click;
using support::storyView;

namespace {

QScrollBar* scrollBar(MainWindow& window) {
    return storyView(window)->verticalScrollBar();
}

// Walks to and fro until the story is many screens long.
void lengthenStory(MainWindow& window, int walks = 15) {
    for (int i = 0; i < walks; ++i)
        support::clickAll(window, {"cmdS", "cmdN"});
}

// Where a part of the scroll bar is drawn: its arrows, its track above the thumb.
QPoint pointOn(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
}

int caret(QPlainTextEdit* view) {
    return view->textCursor().position();
}

int end(QPlainTextEdit* view) {
    return view->document()->characterCount() - 1;
}

// A point in the middle of the text now in view, clear of the scroll bar.
QPoint inText(QPlainTextEdit* view, int fromTop) {
    return QPoint(view->viewport()->width() / 3, fromTop);
}

} // namespace

class StoryTest : public support::WindowTest {
    Q_OBJECT

  private slots:
    void init() {
        showNewWindow();
        lengthenStory(*window_);
    }

    // Scrolling back with the scroll bar while a button holds the focus, then
    // a click in the text to start reading there.
    void aClickOnTheScrollBarOnlyScrolls() {
        MainWindow& w = *window_;
        QPlainTextEdit* view = storyView(w);
        QScrollBar* bar = scrollBar(w);
        QVERIFY(bar->maximum() > 2 * bar->pageStep());
        click(w, "cmd1");
        QTest::mouseClick(bar, Qt::LeftButton, {}, pointOn(bar, QStyle::SC_ScrollBarSubPage));
        click(w, "cmd1");
        const int scrolled = bar->value();
        const QTextCursor before = view->textCursor();
        QVERIFY(scrolled < bar->maximum());
        QTest::mouseClick(bar, Qt::LeftButton, {}, pointOn(bar, QStyle::SC_ScrollBarSubLine));
        QCOMPARE(bar->value(), scrolled - bar->singleStep());
        QCOMPARE(view->textCursor(), before);
        // The view took the focus with the scroll bar: a click in its text puts the caret there.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, inText(view, 20));
        QCOMPARE(bar->value(), scrolled - bar->singleStep());
        QCOMPARE(caret(view), view->cursorForPosition(inText(view, 20)).position());
    }

    // A click in the text of a view without the focus is the player's move to
    // it: the caret goes to the end.
    void aClickInAnUnfocusedViewPutsTheCaretAtTheEnd() {
        MainWindow& w = *window_;
        QPlainTextEdit* view = storyView(w);
        click(w, "cmd1");
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, inText(view, 20));
        QCOMPARE(QApplication::focusWidget(), view);
        QCOMPARE(caret(view), end(view));
        QVERIFY(view->viewport()->rect().contains(view->cursorRect()));
    }

    // Another window comes to the front and goes again: the reader's place stays.
    void switchingWindowsKeepsTheSelectionAndTheScroll() {
        MainWindow& w = *window_;
        QPlainTextEdit* view = storyView(w);
        QScrollBar* bar = scrollBar(w);
        QCOMPARE(QApplication::focusWidget(), view); // after the last move
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(view, Qt::Key_Up, Qt::ShiftModifier);
        QVERIFY(view->textCursor().hasSelection());
        const QTextCursor selection = view->textCursor();
        const int scrolled = bar->value();
        QVERIFY(scrolled < bar->maximum());

        QWidget other;
        other.resize(100, 100);
        QVERIFY(support::showActive(other));
        QVERIFY(!w.isActiveWindow());
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), view);
        QCOMPARE(view->textCursor(), selection);
        QCOMPARE(bar->value(), scrolled);
    }

    // The view's own report of the window's return, as X delivers it.
    void theWindowsReturnMovesNothing() {
        MainWindow& w = *window_;
        QPlainTextEdit* view = storyView(w);
        QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
        const QTextCursor selection = view->textCursor();
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(view, &out);
        QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(view, &in);
        QCOMPARE(view->textCursor(), selection);
        QCOMPARE(scrollBar(w)->value(), 0);
    }

    // A drag that begins in a view without the focus selects from where it began.
    void aDragFromAnUnfocusedViewSelectsFromItsStart() {
        MainWindow& w = *window_;
        QPlainTextEdit* view = storyView(w);
        click(w, "cmd1");
        const QPoint from = inText(view, 30), to = inText(view, 90);
        const int start = view->cursorForPosition(from).position();
        const int stop = view->cursorForPosition(to).position();
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(view->viewport(), inText(view, 60));
        QTest::mouseMove(view->viewport(), to);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
        QCOMPARE(QApplication::focusWidget(), view);
        QCOMPARE(view->textCursor().anchor(), start);
        QCOMPARE(view->textCursor().position(), stop);
    }

    // Tab and Shift+Tab into the view, and a press of a move, put the caret at the end.
    void theCaretGoesToTheEndWhenThePlayerMovesToTheView() {
        MainWindow& w = *window_;
        QPlainTextEdit* view = storyView(w);
        QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), view);
        QCOMPARE(caret(view), end(view));
        QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(caret(view), end(view));
        click(w, "cmd1");
        click(w, "cmdS");
        QCOMPARE(QApplication::focusWidget(), view);
        QCOMPARE(caret(view), end(view));
        QVERIFY(view->viewport()->rect().contains(view->cursorRect()));
    }

    // Three clicks on a paragraph select that paragraph and no other.
    void aTripleClickSelectsOneParagraph() {
        MainWindow& w = *window_;
        QPlainTextEdit* view = storyView(w);
        const QStringList paragraphs = support::shown(w.state().storyLog).split('\n');
        for (const int fromTop : {30, 120, 200}) {
            const QPoint at = inText(view, fromTop);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
            const QString selected = view->textCursor().selectedText();
            QVERIFY2(paragraphs.contains(selected), qPrintable(selected));
            QTest::qWait(QApplication::doubleClickInterval() +
                         50); // the next three are clicks of their own
        }
    }

    // Paging back through a story that is not growing: the scroll bar's range
    // and thumb stay put, for a story that grew press by press and for one
    // shown whole.
    void theScrollBarStaysPutWhileThePlayerScrolls_data() {
        QTest::addColumn<bool>("shownWhole");
        QTest::newRow("grown") << false;
        QTest::newRow("shown whole") << true;
    }
    void theScrollBarStaysPutWhileThePlayerScrolls() {
        QFETCH(bool, shownWhole);
        MainWindow& w = *window_;
        lengthenStory(w, 25);
        if (shownWhole)
            w.showGame(w.state());
        QScrollBar* bar = scrollBar(w);
        click(w, "cmd1");
        QTest::mouseClick(storyView(w)->viewport(), Qt::LeftButton, {}, inText(storyView(w), 20));
        QTest::qWait(50); // painted as the player sees it
        const int range = bar->maximum();
        QCOMPARE(bar->value(), range);
        while (bar->value() > 0) {
            const int before = bar->value();
            QTest::mouseClick(bar, Qt::LeftButton, {}, pointOn(bar, QStyle::SC_ScrollBarSubPage));
            QTest::qWait(20);
            QCOMPARE(bar->maximum(), range);
            QVERIFY(bar->value() < before);
        }
    }
};

QTEST_MAIN(StoryTest)
#include "window_story_test.moc"
