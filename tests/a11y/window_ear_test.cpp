// The window as a screen reader takes it in, offscreen: what is announced at
// start and in the Help dialog, what a notification holds for a braille
// display, and what a status box gives when Tab brings the focus to it.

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
#include <QSignalSpy>
#include <QTest>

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
