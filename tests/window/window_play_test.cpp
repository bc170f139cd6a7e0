// Playing in the window by mouse and keyboard: choosing, moving, Enter, restart,
// a whole game won and one lost, and the move counter's limit.

#include "support.hpp"
#include "window_fixture.hpp"

#include "layout/window_layout.hpp"
#include "window/main/look.hpp"
#include "window/main/main_window.hpp"

#include "game/text.hpp"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using support::boxText;
using support::button;
using support::click;
using support::storyView;

namespace {

const QStringList actionButtons{"cmd1", "cmd2", "cmd3", "cmd4", "cmd5", "cmd6", "cmd7", "cmd8"};
const QStringList objectButtons{"cmdA2", "cmdA3", "cmdA4", "cmdA5", "cmdA6", "cmdA7", "cmdA8"};
const QStringList directionButtons{"cmdN", "cmdS", "cmdE", "cmdW"};
const QStringList alwaysEnabled{"cmdEnter", "Command1", "cmdNew", "cmdHelp", "cmdAutor", "cmdEnd"};

QStringList enabledButtons(MainWindow& window) {
    QStringList names;
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (b->isEnabled() && b->isVisible())
            names << b->objectName();
    names.sort();
    return names;
}

// What the player can read off the window.
struct Seen {
    QString moves, room, state, action, object, story;
    QStringList enabled;
    bool operator==(const Seen&) const = default;
};

Seen seen(MainWindow& window) {
    return {boxText(window, "txtHod"),  boxText(window, "txtRoom"),
            boxText(window, "txtBuh"),  boxText(window, "txtDeist"),
            boxText(window, "txtPred"), storyView(window)->toPlainText(),
            enabledButtons(window)};
}

void checkStoryAtEndWithFocus(MainWindow& window) {
    QPlainTextEdit* view = storyView(window);
    QCOMPARE(view->toPlainText(), support::shown(window.state().storyLog));
    QCOMPARE(QApplication::focusWidget(), view);
    // The caret goes once the focus has been told, at the next turn of the event loop.
    QTRY_COMPARE(view->textCursor().position(), view->document()->characterCount() - 1);
    QVERIFY(!view->textCursor().hasSelection());
}

// The text of the note on screen beside the window, if one is shown.
QString noteOnScreen() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowType() == Qt::ToolTip && top->isVisible())
            if (auto* label = qobject_cast<QLabel*>(top))
                return label->text();
    return {};
}

QStringList focusRound(MainWindow& window) {
    QStringList order;
    storyView(window)->setFocus();
    for (int i = 0; i < 40; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == storyView(window))
            break;
    }
    return order;
}

// The focus order of the table the window and the web page share, less the controls that
// cannot take the focus now.
QStringList reachableInTabOrder(MainWindow& window) {
    QStringList order;
    for (const layout::Control& entry : layout::tabOrder) {
        const QWidget* control = support::control(window, look::qs(entry.name()));
        if (control->isEnabled() && control->isVisible())
            order << look::qs(entry.name());
    }
    return order;
}

} // namespace

class PlayTest : public support::WindowTest {
    Q_OBJECT

  private slots:

    void startShowsTheOpeningWithTheCaretAtItsEnd() {
        MainWindow& w = *window_;
        QCOMPARE(boxText(w, "txtHod"), "0");
        QCOMPARE(boxText(w, "txtRoom"), "машинная");
        QCOMPARE(boxText(w, "txtBuh"), "трезвый");
        QCOMPARE(boxText(w, "txtDeist"), "");
        QCOMPARE(boxText(w, "txtPred"), "");
        QStringList expected = actionButtons + alwaysEnabled + QStringList{"cmdS", "cmdA6"};
        expected.sort();
        QCOMPARE(enabledButtons(w), expected);
        QCOMPARE(storyView(w)->toPlainText(), support::shown(game::openingText()));
        checkStoryAtEndWithFocus(w);
    }

    void choosingWritesTheWordAndNothingElse() {
        MainWindow& w = *window_;
        const game::GameState before = w.state();
        click(w, "cmd1");
        click(w, "cmd7");
        QCOMPARE(boxText(w, "txtDeist"), "сломать");
        click(w, "cmdA6");
        QCOMPARE(boxText(w, "txtDeist"), "сломать");
        QCOMPARE(boxText(w, "txtPred"), "комп");
        QCOMPARE(QApplication::focusWidget(), button(w, "cmdA6"));
        click(w, "Command1");
        QCOMPARE(boxText(w, "txtDeist"), "");
        QCOMPARE(boxText(w, "txtPred"), "");
        QCOMPARE(w.state(), before);
        const Seen cleared = seen(w);
        click(w, "Command1");
        QCOMPARE(seen(w), cleared);
    }

    void disabledAndHiddenButtonsCannotBePressed() {
        MainWindow& w = *window_;
        const Seen before = seen(w);
        for (const char* name : {"cmdN", "cmdE", "cmdW", "cmdA2", "cmdA8"})
            click(w, name); // disabled in the machine room
        QCOMPARE(seen(w), before);
        for (const char* name : {"cmdA1", "cmdA9", "cmdA10"})
            QVERIFY2(!button(w, name)->isVisible(), qPrintable(name));
        click(w, "cmdS"); // the hall offers the socket and the telephone, both never shown
        QVERIFY(w.state().objectFlags[game::Object::Socket] &&
                w.state().objectFlags[game::Object::Telephone]);
        QVERIFY(!focusRound(w).contains("cmdA1"));
        QVERIFY(!focusRound(w).contains("cmdA10"));
    }

    void tabVisitsTheEnabledControlsInOrder() {
        const QStringList expected = reachableInTabOrder(*window_);
        QCOMPARE(expected.size(),
                 22); // of the 34, only south and the computer are open at the start
        QCOMPARE(focusRound(*window_), expected);
        click(*window_, "cmdS"); // in the hall every direction and the wardrobe are open
        QStringList inHall = focusRound(*window_);
        QCOMPARE(inHall.mid(12, 4), (QStringList{"cmdN", "cmdW", "cmdE", "cmdS"}));
        QVERIFY(inHall.contains("cmdA5"));
    }

    void spaceAndEnterPressTheFocusedButton() {
        MainWindow& w = *window_;
        button(w, "cmd3")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(boxText(w, "txtDeist"), "исследовать");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button(w, "cmd4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(boxText(w, "txtDeist"), "включить");
        button(w, "cmdS")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(boxText(w, "txtRoom"), "зал");
        checkStoryAtEndWithFocus(w);
        // Keys on the story view itself press nothing.
        const Seen before = seen(w);
        QTest::keyClick(storyView(w), Qt::Key_Return);
        QTest::keyClick(storyView(w), Qt::Key_Escape);
        QCOMPARE(seen(w), before);
    }

    void caretGoesToTheEndWhenTheStoryGainsFocus() {
        MainWindow& w = *window_;
        QPlainTextEdit* view = storyView(w);
        click(w, "cmd1");
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        // once no second click has come
        QTRY_COMPARE(view->textCursor().position(), view->document()->characterCount() - 1);
        QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(view->textCursor().position(), 0);
        QTest::keyClick(view, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), view);
        QTRY_COMPARE(view->textCursor().position(), view->document()->characterCount() - 1);
    }

    // A counted press shows the new count, then takes the focus to the story
    // while it still holds what the player has read, and only then adds to it.
    void aCountedPressFocusesTheStoryBeforeItGrows() {
        MainWindow& w = *window_;
        QPlainTextEdit* view = storyView(w);
        const int storyBefore = view->document()->characterCount();
        struct AtFocus : QObject {
            int story = -1;
            QString moves;
            QWidget* window = nullptr;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::FocusIn) {
                    story = static_cast<QPlainTextEdit*>(watched)->document()->characterCount();
                    moves = boxText(*window, "txtHod");
                }
                return false;
            }
        } atFocus;
        atFocus.window = &w;
        view->installEventFilter(&atFocus);
        click(w, "cmdS");
        view->removeEventFilter(&atFocus);
        QCOMPARE(atFocus.story, storyBefore);
        QCOMPARE(atFocus.moves, "1");
        QVERIFY(view->document()->characterCount() > storyBefore);
        QCOMPARE(view->textCursor().position(), view->document()->characterCount() - 1);
    }

    void theShortestWinByClicks() {
        MainWindow& w = *window_;
        for (const QString& name : support::shortestWin) {
            click(w, name);
            if (directionButtons.contains(name) || name == "cmdEnter")
                checkStoryAtEndWithFocus(w);
        }
        QCOMPARE(boxText(w, "txtHod"), "14");
        QCOMPARE(boxText(w, "txtRoom"), "балкон");
        QCOMPARE(boxText(w, "txtBuh"), "бухой");
        QVERIFY(storyView(w)->toPlainText().contains("С победой тебя, друг!"));
        QStringList six = alwaysEnabled;
        six.sort();
        QCOMPARE(enabledButtons(w), six);
    }

    void theScrewdriverThrownAwayLoses() {
        MainWindow& w = *window_;
        support::clickAll(w, support::screwdriverThrown);
        QCOMPARE(boxText(w, "txtRoom"), "отделение милиции");
        QVERIFY(storyView(w)->toPlainText().endsWith("!ГЕЙМ ОВЕР, ЧУВАК!"));
        QStringList six = alwaysEnabled;
        six.sort();
        QCOMPARE(enabledButtons(w), six);
        // Only the six respond: the rest stay dead to the mouse.
        const game::GameState lost = w.state();
        for (const QString& name : actionButtons + objectButtons + directionButtons)
            click(w, name);
        QCOMPARE(w.state(), lost);
    }

    void restartStartsAgainWithoutMovingTheFocus() {
        MainWindow& w = *window_;
        support::clickAll(w, {"cmdS", "cmdW", "cmd5", "cmdA2", "cmdEnter", "cmdA3", "cmdEnter"});
        QCOMPARE(boxText(w, "txtBuh"), "бухой");
        click(w, "cmdNew");
        QCOMPARE(QApplication::focusWidget(), button(w, "cmdNew"));
        QCOMPARE(boxText(w, "txtHod"), "0");
        QCOMPARE(boxText(w, "txtRoom"), "машинная");
        QCOMPARE(boxText(w, "txtDeist"), "");
        QCOMPARE(storyView(w)->toPlainText(), support::shown(game::openingText()));
        click(w, "cmdS"); // the story grows again from the opening
        checkStoryAtEndWithFocus(w);
    }

    void aPressAtTheMoveLimitChangesNothingButTellsThePlayer() {
        MainWindow& w = *window_;
        click(w, "cmdS");
        game::GameState tired = w.state();
        tired.moveCount = game::maxMoveCount;
        w.showGame(tired);
        click(w, "cmd1"); // the focus now rests on the action button
        const game::GameState expected = w.state();
        const Seen before = seen(w);
        for (const char* name : {"cmdN", "cmdEnter"}) {
            click(w, name);
            QCOMPARE(w.state(), expected);
            QCOMPARE(seen(w), before);
            // Not even the focus moves: the click's own move to the button is undone.
            QCOMPARE(QApplication::focusWidget(), button(w, "cmd1"));
            QTRY_COMPARE(noteOnScreen(), look::qs(game::text::outOfMoves));
        }
        // After a move the story view has the focus, and keeps it.
        storyView(w)->setFocus(Qt::OtherFocusReason);
        click(w, "cmdE");
        QCOMPARE(w.state(), expected);
        QCOMPARE(QApplication::focusWidget(), storyView(w));
        click(w, "cmdNew");
        click(w, "cmdS");
        QCOMPARE(boxText(w, "txtHod"), "1");
    }

    // A window standing at the screen's right edge, or in its bottom right corner:
    // the note stays whole on the screen, and beside the move counter.
    void theMoveLimitNoteStaysOnTheScreen_data() {
        QTest::addColumn<bool>("atTheBottom");
        QTest::newRow("right edge") << false;
        QTest::newRow("bottom right corner") << true;
    }
    void theMoveLimitNoteStaysOnTheScreen() {
        QFETCH(bool, atTheBottom);
        MainWindow& w = *window_;
        const QRect screen = w.screen()->availableGeometry();
        const QSize frame = w.frameGeometry().size();
        w.move(screen.right() + 1 - frame.width(),
               atTheBottom ? screen.bottom() + 1 - frame.height() : screen.top());
        QTRY_COMPARE(w.frameGeometry().right(), screen.right());
        game::GameState tired = w.state();
        tired.moveCount = game::maxMoveCount;
        w.showGame(tired);
        click(w, "cmdS");
        QTRY_COMPARE(noteOnScreen(), look::qs(game::text::outOfMoves));
        QWidget* note = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowType() == Qt::ToolTip && top->isVisible())
                note = top;
        QVERIFY2(screen.contains(note->frameGeometry()),
                 qPrintable(QStringLiteral("note at %1,%2 size %3x%4, screen at %5,%6")
                                .arg(note->x())
                                .arg(note->y())
                                .arg(note->width())
                                .arg(note->height())
                                .arg(screen.x())
                                .arg(screen.y())));
        const QRect counter(w.findChild<QWidget*>(QStringLiteral("txtHod"))->mapToGlobal(QPoint()),
                            w.findChild<QWidget*>(QStringLiteral("txtHod"))->size());
        const int gap = std::min(std::abs(note->frameGeometry().top() - counter.bottom()),
                                 std::abs(counter.top() - note->frameGeometry().bottom()));
        QVERIFY(gap <= 2);
    }

    // The note at the move limit stays its full time, wherever the pointer
    // goes, and goes away at the next press. The time is its timer's: the test
    // sees that the pointer leaves the timer running, then lets it fire at once
    // instead of sitting through it.
    void theMoveLimitNoteStaysUntilTheNextPress() {
        MainWindow& w = *window_;
        game::GameState tired = w.state();
        tired.moveCount = game::maxMoveCount;
        w.showGame(tired);
        const QString note = look::qs(game::text::outOfMoves);
        click(w, "cmdS");
        QTRY_COMPARE(noteOnScreen(), note);
        auto* timeUp = w.findChild<QLabel*>(QStringLiteral("moveLimitNote"))
                           ->findChild<QTimer*>(QStringLiteral("noteTimeUp"));
        QVERIFY(timeUp != nullptr && timeUp->isActive() && timeUp->isSingleShot());
        const int fullTime = timeUp->interval();
        QVERIFY2(fullTime >= 3000, qPrintable(QString::number(fullTime))); // time to read it
        QTest::mouseMove(storyView(w)->viewport(), QPoint(50, 50));
        QTest::mouseMove(button(w, "cmd5"));
        QCoreApplication::processEvents();
        QCOMPARE(noteOnScreen(), note);
        QVERIFY(timeUp->isActive());
        QSignalSpy fired(timeUp, &QTimer::timeout);
        timeUp->start(0);
        QVERIFY(fired.wait(20'000));
        QCOMPARE(noteOnScreen(), QString());
        timeUp->setInterval(fullTime);
        click(w, "cmdEnter");
        QTRY_COMPARE(noteOnScreen(), note);
        click(w, "cmd1");
        QCOMPARE(noteOnScreen(), QString());
    }
};

QTEST_MAIN(PlayTest)
#include "window_play_test.moc"
