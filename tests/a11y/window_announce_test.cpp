// What the window tells a screen reader after each press, counted where the
// screen reader notices it: each showing of the announcer is one notification.

#include "tests/window/support.hpp"

#include "announce_listener.hpp"
#include "window/accessibility/announcer.hpp"
#include "window/main/look.hpp"
#include "window/main/main_window.hpp"

#include "game/text.hpp"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using look::qs;
using support::click;

namespace {

// What a move or Enter must say: the story's new part, one paragraph a line.
QString storyGrowth(const game::Story& before, const game::Story& after) {
    return support::shownSince(after, before.size()).mid(1); // less the first line break
}

} // namespace

// Qt Test runs init and cleanup around each test slot, so each one starts with a new window, a new
// game and an empty heard list, and may compare that list whole.
class WindowAnnounceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window_;
    // Declared after the window so that it is destroyed first: it keeps a reference to the
    // announcer, which is found among the window's children.
    std::unique_ptr<AnnounceListener> listener_;

    QPlainTextEdit* story() {
        return qobject_cast<QPlainTextEdit*>(support::control(*window_, "txtQuest"));
    }

  private slots:
    void initTestCase() { support::setUpApplication(); }

    void init() {
        window_ = std::make_unique<MainWindow>();
        QVERIFY(support::showActive(*window_));
        // The opening said at start comes first; the presses are heard after it.
        Announcer& announcer = *window_->findChild<Announcer*>();
        // The listener goes on only once the opening has been announced. Attached earlier, it
        // could hear the opening too, and the tests that compare the whole list would find one
        // entry too many.
        QTRY_VERIFY(!announcer.text().isEmpty());
        listener_ = std::make_unique<AnnounceListener>(announcer);
    }

    void cleanup() {
        listener_.reset();
        window_.reset();
    }

    void aWholeGameSaysOneThingAPressAndNothingForAnIgnoredOne() {
        MainWindow& w = *window_;
        for (const QString& name : support::shortestWin) {
            // State and enabledness are both taken before the click, since the press may change
            // either; the copy is what the story's growth and the game's end are measured against.
            const game::GameState before = w.state();
            const bool pressable = support::button(w, name)->isEnabled();
            const qsizetype heardBefore = listener_->heard.size();
            click(w, name);
            QCOMPARE(listener_->heard.size(), heardBefore + (pressable ? 1 : 0));
            if (!pressable)
                continue;
            const game::Button id = *game::buttonNamed(name.toStdString());
            const game::ButtonKind kind = game::kindOf(id);
            // The other kinds of button are only counted here; what they say is not compared with
            // the story.
            if (kind != game::ButtonKind::Direction && kind != game::ButtonKind::Enter)
                continue;
            QString said = storyGrowth(before.storyLog, w.state().storyLog);
            // The closing words are expected only on the press that takes the game from unfinished
            // to finished, on a line after the story's new part.
            if (!game::isOver(before) && game::isOver(w.state()))
                said += "\n" + look::qs(game::text::saidGameOver);
            QCOMPARE(listener_->heard.last(), said);
        }
    }

    void choosingAndClearingSayTheChoiceAndLeaveFocusAndCaret() {
        MainWindow& w = *window_;
        QPlainTextEdit* view = story();
        const int caret = view->textCursor().position();
        // The three presses follow one another in the same window, so the last one clears a choice
        // that the first two made. The caret position taken before them must hold through all
        // three.
        for (auto [name, said] : {std::pair{"cmd5", QString("действие: открыть")},
                                  {"cmdA6", QString("предмет: комп")},
                                  {"Command1", qs(game::text::saidChoiceEmpty)}}) {
            QPushButton* b = support::button(w, name);
            b->setFocus(Qt::TabFocusReason);
            // Space presses the button from the keyboard while it holds the focus, so a focus
            // moved elsewhere by the press would show in the check below.
            QTest::keyClick(b, Qt::Key_Space);
            QCOMPARE(listener_->heard.last(), said);
            QCOMPARE(QApplication::focusWidget(), b);
            QCOMPARE(view->textCursor().position(), caret);
        }
        QCOMPARE(listener_->heard.size(), 3);
    }

    void aRestartSaysTheOpeningEvenIfNothingWasPlayed() {
        click(*window_, "cmdNew");
        // The opening's text parts its lines with CR LF, the announcement with a bare line feed.
        // Comparing the whole list also proves that the restart spoke just once.
        QCOMPARE(listener_->heard, QStringList{qs(game::openingText()).replace("\r\n", "\n")});
    }

    void theMoveLimitIsSaidAsWellAsShown() {
        MainWindow& w = *window_;
        game::GameState tired = w.state();
        tired.moveCount = game::maxMoveCount;
        w.showGame(tired);
        for (const char* name : {"cmdS", "cmdEnter"})
            click(w, name);
        const QString note = qs(game::text::outOfMoves);
        // The same note is expected twice: a repeated text must still be a new showing. Nothing
        // else may be in the list, so showGame itself must stay silent.
        QCOMPARE(listener_->heard, (QStringList{note, note}));
    }
};

QTEST_MAIN(WindowAnnounceTest)
#include "window_announce_test.moc"
