// The window as a screen reader takes it in, offscreen: what is announced at
// start, to a screen reader switched on late and on a paragraph step, what a
// notification holds for a braille display, what a status box gives when Tab
// brings the focus to it, Help, and where the caret stays at the move limit.

#include "tests/window/support.hpp"

#include "announce_listener.hpp"
#include "window/accessibility/announcer.hpp"
#include "window/main/look.hpp"
#include "window/main/main_window.hpp"

#include "game/buttons.hpp"
#include "game/state.hpp"
#include "game/text.hpp"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

using look::qs;

namespace {

QString lines(std::string_view text) {
    return qs(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// What a screen reader finds in a notification: its name, and the names of
// its children that show, in order.
struct Heard {
    QString name;
    QStringList children;
};

Heard readOut(QWidget& notification) {
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&notification);
    Heard heard{access->text(QAccessible::Name), {}};
    for (int i = 0; i < access->childCount(); ++i)
        if (!access->child(i)->state().invisible)
            heard.children << access->child(i)->text(QAccessible::Name);
    return heard;
}

QWidget* pressTabUntil(QWidget* target) {
    for (int i = 0; i < 60 && QApplication::focusWidget() != target; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget();
}

// Walks to and fro until the story is many screens long.
void lengthenStory(QWidget& window) {
    for (int i = 0; i < 25; ++i)
        support::clickAll(window, {"cmdS", "cmdN"});
}

// The story's paragraphs, and where each begins in the view's text, where one
// character parts each from the next.
struct Paragraphs {
    QStringList texts;
    std::vector<int> starts;

    explicit Paragraphs(const game::Story& story) {
        int at = 0;
        for (std::string_view paragraph : story.paragraphs()) {
            texts << qs(paragraph);
            starts.push_back(at);
            at += int(texts.last().size()) + 1;
        }
    }
    // The number of the paragraph that holds `position`.
    int holding(int position) const {
        return int(std::upper_bound(starts.begin(), starts.end(), position) - starts.begin()) - 1;
    }
};

// Rolls the wheel over the story, away from the reader, until it has gone back
// some screens from the end; the caret stays where it was.
void wheelBack(QPlainTextEdit& story) {
    QScrollBar* bar = story.verticalScrollBar();
    const QPointF at(story.viewport()->width() / 2.0, story.viewport()->height() / 2.0);
    while (bar->value() > bar->maximum() - 3 * bar->pageStep() && bar->value() > 0) {
        QWheelEvent roll(at, story.viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(story.viewport(), &roll);
    }
}

// The numbers of the paragraphs at the top and at the bottom of the screen.
std::pair<int, int> paragraphsOnScreen(QPlainTextEdit& story, const Paragraphs& paragraphs) {
    const int top = story.cursorForPosition(QPoint(0, 0)).position();
    const int bottom =
        story.cursorForPosition(QPoint(0, story.viewport()->height() - 1)).position();
    return {paragraphs.holding(top), paragraphs.holding(bottom)};
}

} // namespace

class WindowEarTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<AnnounceListener> listener_;

    Announcer& announcer() { return *window_->findChild<Announcer*>(); }

  private slots:
    void initTestCase() { support::setUpApplication(); }

    void init() {
        window_ = std::make_unique<MainWindow>();
        listener_ = std::make_unique<AnnounceListener>(announcer()); // before the window shows
        QVERIFY(support::showActive(*window_));
    }

    void cleanup() {
        listener_.reset();
        window_.reset();
    }

    void theStartSaysTheOpeningOnceTheWindowIsInFront() {
        const QString opening = lines(game::openingText());
        QTRY_COMPARE(listener_->heard, QStringList{opening});
        // Going to the back and to the front again says nothing more.
        window_->hide();
        QVERIFY(support::showActive(*window_));
        support::click(*window_, "cmd5");
        QCOMPARE(listener_->heard, (QStringList{opening, "действие: открыть"}));
    }

    // A saved game opened says the paragraph the game had come to, not an opening
    // that is not on screen.
    void aGameUnderWaySaysWhereItHadCome() {
        game::GameState underWay;
        game::startGame(underWay);
        for (const QString& name : support::shortestWin.first(4))
            game::press(underWay, *game::buttonNamed(name.toStdString()));
        const std::vector<std::string_view> paragraphs = underWay.storyLog.paragraphs();
        MainWindow opened(underWay);
        AnnounceListener listener(*opened.findChild<Announcer*>());
        QVERIFY(support::showActive(opened));
        QTRY_COMPARE(listener.heard, QStringList{qs(paragraphs.back())});
    }

    // A braille display shows a notification's labels and nothing of its name;
    // a name holding the same words would hide them from it.
    void eachLineOfAnAnnouncementIsALabelOfItsOwn() {
        QTRY_COMPARE(listener_->heard.size(), 1);
        const QStringList opening = lines(game::openingText()).split('\n');
        QVERIFY(opening.size() > 2);
        QStringList withBlanks;
        for (qsizetype i = 0; i < opening.size(); ++i)
            withBlanks << (i + 1 < opening.size() ? opening[i] + ' ' : opening[i]);
        struct Row {
            const char* press;
            QStringList children;
        };
        const Row rows[] = {
            {"cmdNew", withBlanks},       // many lines
            {"cmdA6", {"предмет: комп"}}, // one: the longer one's labels are gone
            {"cmdNew", withBlanks},       // and back
            {"Command1", {qs(game::text::saidChoiceEmpty)}},
        };
        for (const Row& row : rows) {
            support::click(*window_, row.press);
            const Heard heard = readOut(announcer());
            QCOMPARE(heard.name, QString());
            QCOMPARE(heard.children, row.children);
        }
    }

    void theLastPressOfAWonGameSaysSoInALabelOfItsOwn() {
        support::clickAll(*window_, support::shortestWin);
        const QStringList children = readOut(announcer()).children;
        QVERIFY(game::isOver(window_->state()));
        QCOMPARE(children.last(), qs(game::text::saidGameOver));
    }

    // A tabbed-into box is read once, whole: no selecting as the focus comes
    // in, and one attribute run over the whole text, its last letter included.
    void aStatusBoxTabbedIntoSelectsNothingAndReadsWhole() {
        for (const char* name : {"txtHod", "txtRoom", "txtBuh"}) {
            auto* box = qobject_cast<QLineEdit*>(support::control(*window_, name));
            QCOMPARE(pressTabUntil(box), box);
            QVERIFY2(!box->hasSelectedText(), name);
            QAccessibleTextInterface* text =
                QAccessible::queryAccessibleInterface(box)->textInterface();
            QVERIFY2(text != nullptr, name);
            QCOMPARE(text->selectionCount(), 0);
            int start = -1;
            int end = -1;
            text->attributes(int(box->text().size()) - 1, &start, &end);
            QCOMPARE(std::pair(start, end), std::pair(0, int(box->text().size())));
            QCOMPARE(text->text(0, text->characterCount()), box->text());
        }
        // Shift+Tab comes back without selecting either.
        auto* room = qobject_cast<QLineEdit*>(support::control(*window_, "txtRoom"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), room);
        QVERIFY(!room->hasSelectedText());
        // The mouse may still select, as in any box.
        room->selectAll();
        QCOMPARE(QAccessible::queryAccessibleInterface(room)->textInterface()->selectionCount(), 1);
    }

    // Tab or Shift+Tab back into the story, when its caret must go to the end: the
    // toolkit tells a screen reader of the focus once the key's handling is over, and
    // a caret move told before that is taken for the focus change itself, which is
    // then not read. So the caret moves at the event loop's next turn, not in the key.
    void theStoryTabbedIntoMovesItsCaretAfterTheFocus_data() {
        QTest::addColumn<QString>("before"); // the button pressed first, or none
        QTest::addColumn<int>("upsRead");    // lines read back with Up before leaving
        QTest::addColumn<int>("key");        // Tab out and this key back in
        QTest::newRow("after a restart, Tab") << "cmdNew" << 0 << int(Qt::Key_Tab);
        QTest::newRow("after a restart, Shift+Tab") << "cmdNew" << 0 << int(Qt::Key_Backtab);
        QTest::newRow("after reading back, Shift+Tab") << QString() << 3 << int(Qt::Key_Backtab);
        QTest::newRow("after reading back, Tab") << QString() << 3 << int(Qt::Key_Tab);
    }
    void theStoryTabbedIntoMovesItsCaretAfterTheFocus() {
        QFETCH(QString, before);
        QFETCH(int, upsRead);
        QFETCH(int, key);
        QPlainTextEdit* story = support::storyView(*window_);
        if (!before.isEmpty())
            support::click(*window_, before);
        QWidget* focused =
            before.isEmpty() ? static_cast<QWidget*>(story) : support::button(*window_, before);
        QTRY_COMPARE(QApplication::focusWidget(), focused);
        for (int i = 0; i < upsRead; ++i)
            QTest::keyClick(story, Qt::Key_Up);
        // Out of the story the other way, so that the key comes back to it at once.
        if (QApplication::focusWidget() == story)
            QTest::keyClick(story, key == Qt::Key_Tab ? Qt::Key_Backtab : Qt::Key_Tab);
        const int end = story->document()->characterCount() - 1;
        QVERIFY(story->textCursor().position() != end); // the caret must move
        while (QApplication::focusWidget() != story) {
            QWidget* from = QApplication::focusWidget();
            QSignalSpy caretMoves(story, &QPlainTextEdit::cursorPositionChanged);
            QTest::keyClick(from, Qt::Key(key));
            QCOMPARE(caretMoves.count(), 0);
            QVERIFY(QApplication::focusWidget() != from);
        }
        QTRY_COMPARE(story->textCursor().position(), end);
        QVERIFY(!story->textCursor().hasSelection());
    }

    // A screen reader says nothing of a step by paragraph: the window says the
    // paragraph reached, whole, once a step; a selection growing is told by the
    // screen reader itself, and the window says nothing of it.
    void aParagraphStepSaysTheParagraphReached() {
        lengthenStory(*window_);
        QPlainTextEdit* story = support::storyView(*window_);
        QTRY_COMPARE(story->textCursor().position(), story->document()->characterCount() - 1);
        const Paragraphs paragraphs(window_->state().storyLog);
        const int last = int(paragraphs.texts.size()) - 1;
        struct Step {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int reached; // the paragraph's number, or -1 when nothing is said
        };
        const Step steps[] = {
            {Qt::Key_Up, Qt::ControlModifier, last},
            {Qt::Key_Up, Qt::ControlModifier, last - 1},
            {Qt::Key_Up, Qt::ControlModifier, last - 2},
            {Qt::Key_Down, Qt::ControlModifier, last - 1},
            {Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier, -1},
            {Qt::Key_Down, Qt::ControlModifier, last - 1},
            {Qt::Key_Down, Qt::ControlModifier, last},
            {Qt::Key_Down, Qt::ControlModifier, -1}, // the story's end, after the last
        };
        for (const Step& step : steps) {
            const QStringList before = listener_->heard;
            QTest::keyClick(story, step.key, step.modifiers);
            if (step.reached < 0) {
                QCOMPARE(listener_->heard, before);
                continue;
            }
            QCOMPARE(listener_->heard, before + QStringList{paragraphs.texts[step.reached]});
            QCOMPARE(story->textCursor().position(), paragraphs.starts[size_t(step.reached)]);
        }
    }

    // Read back with the wheel, the caret left at the end: a paragraph step goes
    // from the screen, up from its top and down from its bottom, and says where.
    void aParagraphStepAfterTheWheelStartsFromTheScreen_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+Up") << int(Qt::Key_Up);
        QTest::newRow("Ctrl+Down") << int(Qt::Key_Down);
    }
    void aParagraphStepAfterTheWheelStartsFromTheScreen() {
        QFETCH(int, key);
        lengthenStory(*window_);
        QPlainTextEdit* story = support::storyView(*window_);
        const int end = story->document()->characterCount() - 1;
        QTRY_COMPARE(story->textCursor().position(), end);
        wheelBack(*story);
        QCOMPARE(story->textCursor().position(), end);
        const Paragraphs paragraphs(window_->state().storyLog);
        const auto [top, bottom] = paragraphsOnScreen(*story, paragraphs);
        QVERIFY(bottom < int(paragraphs.texts.size()) - 2); // the end well off the screen
        const qsizetype heard = listener_->heard.size();
        QTest::keyClick(story, Qt::Key(key), Qt::ControlModifier);
        const int reached = paragraphs.holding(story->textCursor().position());
        QCOMPARE(story->textCursor().position(), paragraphs.starts[size_t(reached)]);
        if (key == Qt::Key_Up)
            QVERIFY2(reached == top || reached == top - 1, qPrintable(QString::number(reached)));
        else
            QVERIFY2(reached > top && reached <= bottom + 1, qPrintable(QString::number(reached)));
        QCOMPARE(listener_->heard.size(), heard + 1);
        QCOMPARE(listener_->heard.last(), paragraphs.texts[reached]);
    }

    // A screen reader started after the game finds the toolkit's accessibility
    // switched on then, and hears where the story stands, once: the opening while
    // nothing has been played, else the newest paragraph.
    void aScreenReaderSwitchedOnLateHearsWhereTheStoryStands_data() {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<bool>("opening"); // or the newest paragraph
        QTest::newRow("nothing pressed") << QStringList() << true;
        QTest::newRow("a word chosen") << QStringList{"cmd5"} << true;
        QTest::newRow("moves made") << support::shortestWin.first(4) << false;
        QTest::newRow("the game won") << support::shortestWin << false;
        QTest::newRow("played, then restarted")
            << (support::shortestWin.first(4) << "cmdNew") << true;
    }
    void aScreenReaderSwitchedOnLateHearsWhereTheStoryStands() {
        QFETCH(QStringList, presses);
        QFETCH(bool, opening);
        QTRY_COMPARE(listener_->heard.size(), 1); // the opening, at start
        support::clickAll(*window_, presses);
        const std::vector<std::string_view> paragraphs = window_->state().storyLog.paragraphs();
        const QString place = opening ? lines(game::openingText()) : qs(paragraphs.back());
        const QStringList before = listener_->heard;
        QAccessible::setActive(true); // as the toolkit's bridge does once it finds the bus
        QTRY_COMPARE(listener_->heard, before + QStringList{place});
        QCoreApplication::processEvents();
        QCOMPARE(listener_->heard, before + QStringList{place});
        QAccessible::setActive(false);
        QCoreApplication::processEvents();
        QCOMPARE(listener_->heard, before + QStringList{place});
    }

    // Switched on while the window is behind another, the screen reader hears
    // the story's place once the window comes to the front.
    void aScreenReaderSwitchedOnLateBehindAnotherWindowHearsOnceInFront() {
        QTRY_COMPARE(listener_->heard.size(), 1);
        QWidget other;
        QVERIFY(support::showActive(other));
        QAccessible::setActive(true);
        QCoreApplication::processEvents();
        QCOMPARE(listener_->heard.size(), 1);
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTRY_COMPARE(listener_->heard, QStringList(2, lines(game::openingText())));
        QAccessible::setActive(false);
    }

    // At the move limit a click on «ввод» changes nothing: the focus goes back to
    // the story, and the caret and the scroll stay where the reader left them.
    void aPressAtTheLimitLeavesTheReadersPlace() {
        QTRY_COMPARE(listener_->heard.size(), 1); // the opening, at start
        lengthenStory(*window_);
        game::GameState tired = window_->state();
        tired.moveCount = game::maxMoveCount;
        window_->showGame(tired);
        QPlainTextEdit* story = support::storyView(*window_);
        story->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(story->textCursor().position(), story->document()->characterCount() - 1);
        QTest::keyClick(story, Qt::Key_Home, Qt::ControlModifier); // back to the top
        QTest::keyClick(story, Qt::Key_Down);
        const int caret = story->textCursor().position();
        const int scrolled = story->verticalScrollBar()->value();
        QVERIFY(caret > 0 && scrolled < story->verticalScrollBar()->maximum());
        support::click(*window_, "cmdEnter");
        QCOMPARE(QApplication::focusWidget(), story);
        QVERIFY(!story->findChild<QTimer*>("caretAfterFocus")->isActive());
        QCoreApplication::processEvents();
        QCOMPARE(story->textCursor().position(), caret);
        QCOMPARE(story->verticalScrollBar()->value(), scrolled);
        QCOMPARE(listener_->heard.last(), qs(game::text::outOfMoves));
    }

    // By ear a button is its name, and whatever describes it is read each time
    // the focus comes to it.
    void helpNamesItsTwoButtonsApartAndRepeatsNothingOnTab() {
        support::click(*window_, "cmdHelp");
        QWidget* help = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmHelp")
                help = w;
        QVERIFY(help != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QPushButton* hidden = support::button(*help, "Command1");
        QPushButton* ok = support::button(*help, "Command2");
        QCOMPARE(hidden->text(), ok->text()); // the captions stay as they are
        QCOMPARE(QApplication::focusWidget(), hidden);
        const auto name = [](QWidget* w) {
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        };
        QCOMPARE_NE(name(hidden), name(ok));
        QCOMPARE(name(support::control(*help, "Text1")), qs(game::text::helpHeading));
        // Tab round the dialog twice: no stop describes anything.
        for (int i = 0; i < 6; ++i) {
            QWidget* focused = QApplication::focusWidget();
            QCOMPARE(QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Description),
                     QString());
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), hidden);
        help->close();
    }
};

QTEST_MAIN(WindowEarTest)
#include "window_ear_test.moc"
