// The story view as a reader uses it: scrolling back, selecting a passage,
// switching to another window and back, all by real clicks and keys.

#include "support.hpp"
#include "window_fixture.hpp"

#include "window/main/main_window.hpp"
#include "window/main/story_box.hpp"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <vector>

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

// Pixels dark enough to be part of a letter.
int inkIn(const QImage& picture) {
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ink += qGray(picture.pixel(x, y)) < 160 ? 1 : 0;
    return ink;
}

// A point in the middle of the text now in view, clear of the scroll bar.
QPoint inText(QPlainTextEdit* view, int fromTop) {
    return QPoint(view->viewport()->width() / 3, fromTop);
}

// Waits for the view's timer of that name, if it is running.
void waitForTimer(QPlainTextEdit* view, const char* name) {
    auto* timer = view->findChild<QTimer*>(QString::fromLatin1(name));
    QVERIFY(timer);
    if (timer->isActive()) {
        QSignalSpy done(timer, &QTimer::timeout);
        QVERIFY(done.wait(20'000));
    }
}

// A click that gave the view the focus puts the caret at the end once no second
// click has come in time; waits for that step if one is pending.
void waitOutTheClickPause(QPlainTextEdit* view) {
    waitForTimer(view, "caretAfterClick");
}

// The view gives its text a new layout a little after the press or the scroll
// that laid out too many blocks; waits for it if one is coming.
void waitForTheNewLayout(QPlainTextEdit* view) {
    waitForTimer(view, "layoutRenewal");
}

// Paints the view at once, as the player sees it: painting lays out the blocks
// that come on screen, and a wrong count of their lines would move the scroll bar.
void paintNow(QPlainTextEdit* view) {
    view->viewport()->repaint();
}

// After a press: the caret after the last character, nothing selected, the
// last line on screen and the newest paragraph at the bottom of the view.
void checkAtTheEnd(QPlainTextEdit* view) {
    QCOMPARE(QApplication::focusWidget(), view);
    QCOMPARE(caret(view), end(view));
    QVERIFY(!view->textCursor().hasSelection());
    QCOMPARE(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());
    paintNow(view);
    QVERIFY(view->viewport()->rect().contains(view->cursorRect()));
    const QString text = view->toPlainText();
    const qsizetype newest =
        std::max(text.lastIndexOf(QChar::LineSeparator), text.lastIndexOf(QLatin1Char('\n'))) + 1;
    const int bottom = view->viewport()->height() - view->fontMetrics().height() / 2;
    QVERIFY2(view->cursorForPosition(QPoint(5, bottom)).position() >= newest,
             "the bottom line of the view is not of the newest paragraph");
}

// The scroll bar's range is what laying every block out gives.
void checkTheLinesCounted(QPlainTextEdit* view, QScrollBar* bar) {
    QTextDocument* document = view->document();
    const int counted = document->lineCount();
    const int range = bar->maximum();
    QVERIFY(counted > document->blockCount());
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        block.clearLayout();
        document->documentLayout()->blockBoundingRect(block); // lays the block out
    }
    QCOMPARE(document->lineCount(), counted);
    paintNow(view);
    QCOMPARE(bar->maximum(), range);
}

// Shift+Up selects back from the end; the selection is the text between its
// ends, and stays when a button takes the focus.
void checkASelectionHolds(QWidget& window, QPlainTextEdit* view) {
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(view, Qt::Key_Up, Qt::ShiftModifier);
    const QTextCursor selection = view->textCursor();
    QCOMPARE(selection.position() < selection.anchor(), true);
    QCOMPARE(selection.selectedText().size(), selection.anchor() - selection.position());
    QVERIFY(view->viewport()->rect().intersects(view->cursorRect()));
    click(window, "cmd1");
    QCOMPARE(view->textCursor(), selection);
    QCOMPARE(view->textCursor().selectedText(), selection.selectedText());
}

// Where each paragraph of the story begins in the view, from the story itself: its
// first character and the one after each line break.
std::vector<int> paragraphStarts(const MainWindow& window) {
    const QString text = support::shown(window.state().storyLog);
    std::vector<int> starts{0};
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('\n'))
            starts.push_back(int(i + 1));
    return starts;
}

// A game far longer than any test plays by clicks: walking to and fro in the core.
game::GameState longGame(int presses) {
    using game::Button;
    const Button walk[] = {Button::South, Button::Enter, Button::North, Button::Enter};
    game::GameState state;
    game::startGame(state);
    for (int i = 0; i < presses; ++i)
        game::press(state, walk[i % 4]);
    return state;
}

// The blocks whose layout holds lines: those the view laid out and has not yet freed.
int blocksLaidOut(QTextDocument& document) {
    int laidOut = 0;
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next())
        laidOut += block.layout()->lineCount() > 0 ? 1 : 0;
    return laidOut;
}

} // namespace

class StoryTest : public support::WindowTest {
    Q_OBJECT

  private slots:
    void init() {
        showNewWindow();
        lengthenStory(*window_);
    }

    // After a press the view stands at the end, its top line whole and nothing of the
    // line above it on the screen: its top row of pixels is blank, also on a
    // screen that scales by 2 (a run of its own).
    void theTopLineIsWholeAfterAPress() {
        MainWindow& w = *window_;
        QPlainTextEdit* view = storyView(w);
        for (const char* press : {"cmdS", "cmdN", "cmdS", "cmdN", "cmdS", "cmdN"}) {
            click(w, QString::fromLatin1(press));
            QCOMPARE(caret(view), end(view));
            const QImage screen = view->viewport()->grab().toImage();
            QCOMPARE(inkIn(screen.copy(0, 0, screen.width(), 1)), 0);
        }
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
        QTRY_COMPARE(caret(view), end(view)); // once no second click has come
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
        QTRY_COMPARE(caret(view), end(view)); // once the focus has been told
        QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(caret(view), end(view));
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
            // The next three fall farther from these than a drag's start, so
            // they are clicks of their own however soon they come.
            QVERIFY2(paragraphs.contains(selected), qPrintable(selected));
        }
    }

    // A double or a triple click on old text while a button holds the focus selects
    // the word or the paragraph clicked, where the player clicked it.
    void aSecondClickSelectsWhatWasClicked_data() {
        QTest::addColumn<int>("clicks");
        QTest::newRow("double") << 2;
        QTest::newRow("triple") << 3;
    }
    void aSecondClickSelectsWhatWasClicked() {
        QFETCH(int, clicks);
        MainWindow& w = *window_;
        QPlainTextEdit* view = storyView(w);
        QScrollBar* bar = scrollBar(w);
        click(w, "cmd1");
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(bar, Qt::LeftButton, {}, pointOn(bar, QStyle::SC_ScrollBarSubPage));
        click(w, "cmd1");
        const int scrolled = bar->value();
        const QPoint at = inText(view, 40);
        QTextCursor clicked = view->cursorForPosition(at);
        clicked.select(QTextCursor::WordUnderCursor);
        const QString word = clicked.selectedText();
        QVERIFY(word.size() > 1);

        // The events of a real double click: press, release, double click, release.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
        if (clicks == 3)
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        const QString selected = view->textCursor().selectedText();
        if (clicks == 2)
            QCOMPARE(selected, word);
        else
            QVERIFY2(support::shown(w.state().storyLog).split('\n').contains(selected) &&
                         selected.contains(word),
                     qPrintable(selected));
        QCOMPARE(QApplication::focusWidget(), view);
        QCOMPARE(bar->value(), scrolled);
        waitOutTheClickPause(view); // no click follows
        QCOMPARE(view->textCursor().selectedText(), selected);
        QCOMPARE(bar->value(), scrolled);
    }

    // Scrolled back by the scroll bar, the caret left at the end: the keys that move
    // the caret move it, and the view, from what is on the screen.
    void keysActFromTheScreen_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("lowest");  // of the scroll bar afterwards, from where it was
        QTest::addColumn<int>("highest"); // in pages, or in lines when a page is 0
        QTest::addColumn<bool>("inPages");
        QTest::newRow("PageUp") << int(Qt::Key_PageUp) << -1 << 0 << true;
        QTest::newRow("PageDown") << int(Qt::Key_PageDown) << 0 << 1 << true;
        QTest::newRow("Up") << int(Qt::Key_Up) << -1 << -1 << false;
        QTest::newRow("Down") << int(Qt::Key_Down) << 1 << 1 << false;
    }
    void keysActFromTheScreen() {
        QFETCH(int, key);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        QFETCH(bool, inPages);
        MainWindow& w = *window_;
        lengthenStory(w, 25);
        QPlainTextEdit* view = storyView(w);
        QScrollBar* bar = scrollBar(w);
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(bar, Qt::LeftButton, {}, pointOn(bar, QStyle::SC_ScrollBarSubPage));
        QCOMPARE(QApplication::focusWidget(), view);
        QCOMPARE(caret(view), end(view));
        const int scrolled = bar->value();
        QVERIFY(scrolled > bar->pageStep() && scrolled < bar->maximum() - 2 * bar->pageStep());

        QTest::keyClick(view, Qt::Key(key));
        // A page of the keys is the screen's height: the scroll bar's page and a line or two.
        const int unit = inPages ? bar->pageStep() : 1, slack = inPages ? 2 : 0;
        QVERIFY2(bar->value() >= scrolled + lowest * unit - slack &&
                     bar->value() <= scrolled + highest * unit + slack,
                 qPrintable(QStringLiteral("from %1 to %2").arg(scrolled).arg(bar->value())));
        QVERIFY(view->viewport()->rect().intersects(view->cursorRect()));
    }

    // The view counts the lines of the blocks it does not show without laying them out;
    // laid out, every block has as many lines as were counted.
    void theLinesCountedAreTheLinesLaidOut_data() {
        QTest::addColumn<bool>("shownWhole");
        QTest::addColumn<int>("widthChange");
        QTest::newRow("grown") << false << 0;
        QTest::newRow("shown whole") << true << 0;
        QTest::newRow("narrower") << false << -150;
        QTest::newRow("wider") << true << 200;
    }
    void theLinesCountedAreTheLinesLaidOut() {
        QFETCH(bool, shownWhole);
        QFETCH(int, widthChange);
        MainWindow& w = *window_;
        lengthenStory(w, 25);
        if (shownWhole)
            w.showGame(w.state());
        if (widthChange != 0) // the window keeps its size: the view alone changes its width
            storyView(w)->resize(storyView(w)->width() + widthChange, storyView(w)->height());
        QTextDocument* document = storyView(w)->document();
        QVERIFY(document->blockCount() > 10);
        const int counted = document->lineCount();
        QVERIFY(counted > document->blockCount());
        for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
            block.clearLayout();
            document->documentLayout()->blockBoundingRect(block); // lays the block out
        }
        QCOMPARE(document->lineCount(), counted);
    }

    // A window not yet shown has its story's lines counted at the width it shows them at:
    // the count stands once it is shown, and is what laying every block out gives. Counted
    // at another width, the first frame's scroll bar would be wrong, or the text laid out
    // anew as the window comes up.
    void aWindowNotYetShownCountsTheLinesItWillShow() {
        MainWindow saved(longGame(400));
        QTextDocument* document = storyView(saved)->document();
        const int counted = document->lineCount();
        QVERIFY(counted > document->blockCount());
        QVERIFY(support::showActive(saved));
        QCOMPARE(document->lineCount(), counted);
        checkTheLinesCounted(storyView(saved), scrollBar(saved));
    }

    // Every so many blocks laid out the view gives its text a new layout, which frees the
    // old blocks' layouts. Played past a few of those: each time the lines are
    // counted as laid out, the caret and the newest text stand at the end, and a
    // selection made after it holds and is kept while a button takes the focus.
    void aNewLayoutKeepsWhatThePlayerSees() {
        MainWindow& w = *window_;
        QPlainTextEdit* view = storyView(w);
        QTextDocument* document = view->document();
        QScrollBar* bar = scrollBar(w);
        // A new layout is installed quietly for the text, then announced once.
        QSignalSpy renewals(document, &QTextDocument::documentLayoutChanged);
        for (int presses = 0; renewals.count() < 3 && presses < 4000; ++presses) {
            const qsizetype before = renewals.count();
            click(w, presses % 2 == 0 ? "cmdS" : "cmdN");
            paintNow(view); // as the player sees it, which lays the newest blocks out
            waitForTheNewLayout(view);
            if (renewals.count() == before)
                continue;
            checkAtTheEnd(view);
            checkTheLinesCounted(view, bar);
            checkASelectionHolds(w, view);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(renewals.count(), 3);
        click(w, "cmdS"); // and a press after it all
        checkAtTheEnd(view);
    }

    // Ctrl+Up and Ctrl+Down step from paragraph to paragraph, wherever the blocks
    // of the view begin: back to each start in turn from the end, and forward again
    // to the end, the caret on screen at each; with Shift they select.
    void ctrlUpAndDownStepByParagraphs() {
        MainWindow& w = *window_;
        QPlainTextEdit* view = storyView(w);
        QTRY_COMPARE(caret(view), end(view));
        const std::vector<int> starts = paragraphStarts(w);
        QVERIFY(starts.size() > 20); // paragraphs of several blocks
        for (auto start = starts.rbegin(); start != starts.rend(); ++start) {
            QTest::keyClick(view, Qt::Key_Up, Qt::ControlModifier);
            QCOMPARE(caret(view), *start);
            QVERIFY(view->viewport()->rect().intersects(view->cursorRect()));
        }
        QTest::keyClick(view, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(caret(view), 0); // no further than the start
        for (std::size_t i = 1; i < starts.size(); ++i) {
            QTest::keyClick(view, Qt::Key_Down, Qt::ControlModifier);
            QCOMPARE(caret(view), starts[i]);
            QVERIFY(view->viewport()->rect().intersects(view->cursorRect()));
        }
        QTest::keyClick(view, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(caret(view), end(view));
        QTest::keyClick(view, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(view, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
        const QString shown = support::shown(w.state().storyLog);
        QCOMPARE(view->textCursor().selectedText().replace(QChar::LineSeparator, '\n'),
                 shown.mid(starts[starts.size() - 2]).replace(QChar::ParagraphSeparator, '\n'));
    }

    // Reading a long story back page by page to its start lays out every block in
    // turn; the view frees their layouts as it goes, so that at no time do more
    // than its allowance and a few screens' worth hold one (moving the caret by a
    // page lays out the blocks it passes).
    void readingBackFreesTheLayoutsBehind() {
        MainWindow& w = *window_;
        w.showGame(longGame(4000));
        QPlainTextEdit* view = storyView(w);
        click(w, "cmdS");
        QTextDocument& document = *view->document();
        QVERIFY(document.blockCount() > 8 * int(StoryBox::blocksLaidOutAtMost));
        QSignalSpy renewals(&document, &QTextDocument::documentLayoutChanged);
        int most = 0;
        while (scrollBar(w)->value() > 0) {
            QTest::keyClick(view, Qt::Key_PageUp);
            paintNow(view);
            waitForTheNewLayout(view);
            most = std::max(most, blocksLaidOut(document));
        }
        QVERIFY2(most <= int(StoryBox::blocksLaidOutAtMost) + 8, qPrintable(QString::number(most)));
        QVERIFY(renewals.count() >= document.blockCount() / int(StoryBox::blocksLaidOutAtMost) / 2);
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
        QTRY_COMPARE(caret(storyView(w)), end(storyView(w))); // once no second click has come
        paintNow(storyView(w));
        const int range = bar->maximum();
        QCOMPARE(bar->value(), range);
        while (bar->value() > 0) {
            const int before = bar->value();
            QTest::mouseClick(bar, Qt::LeftButton, {}, pointOn(bar, QStyle::SC_ScrollBarSubPage));
            paintNow(storyView(w));
            QCOMPARE(bar->maximum(), range);
            QVERIFY(bar->value() < before);
        }
    }
};

QTEST_MAIN(StoryTest)
#include "window_story_test.moc"
