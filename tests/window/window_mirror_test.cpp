// The window, played by clicks, against the replay driver playing the same
// presses: after every press each control shows what the driver reports.

#include "support.hpp"

#include "window/main/look.hpp"
#include "window/main/main_window.hpp"

#include "game/buttons.hpp"
#include "language.hpp"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <random>

namespace {

// Every game button but the restart, which comes only from its own roll below.
QStringList buttonsBesidesRestart() {
    QStringList names;
    for (int i = 0; i < game::buttonCount; ++i) {
        const auto b = static_cast<game::Button>(i);
        if (b != game::Button::Restart)
            names << look::qs(game::buttonName(b));
    }
    return names;
}

// Wanders at random but presses Enter often and restarts seldom, so that games
// get far enough to be won, lost and restarted drunk.
QStringList wander(int presses, unsigned seed) {
    static const QStringList buttons = buttonsBesidesRestart();
    // The engine and its seed fix the whole sequence, and the standard defines minstd_rand
    // exactly, so a failing run can be repeated press for press.
    std::minstd_rand random(seed);
    QStringList names;
    for (int i = 0; i < presses; ++i) {
        const auto roll = random() % 100;
        // Of the rolls 0 to 99, 0 to 24 press Enter and 99 restarts; the 74 from 25 to 98 draw a
        // second number to pick from the list.
        if (roll < 25)
            names << "cmdEnter";
        else if (roll == 99)
            names << "cmdNew";
        else
            names << buttons.at(qsizetype(random() % std::size_t(buttons.size())));
    }
    return names;
}

// Returns one object per line the driver prints, in order. A driver that doesn't start gives an
// empty list, which the caller's count check turns into a failure.
QList<QJsonObject> replay(const QStringList& presses, game::Language language) {
    QProcess driver;
    driver.start(QStringLiteral(REPLAY_PROGRAM),
                 {QStringLiteral("--language"), look::qs(game::codeOf(language))});
    if (!driver.waitForStarted())
        return {};
    // The presses go one to a line, the last one ended too; closing the channel then tells the
    // driver that no more input follows.
    driver.write(presses.join('\n').toUtf8() + '\n');
    driver.closeWriteChannel();
    driver.waitForFinished(60000);
    QList<QJsonObject> lines;
    // Output ending in a newline splits into a last empty piece, which must not count as a report.
    for (const QByteArray& line : driver.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            lines << QJsonDocument::fromJson(line).object();
    return lines;
}

// Flags and names are paired by position, so the names must stand in the driver's order. The size
// check comes first because it keeps the indexing in range.
void checkFlags(MainWindow& window, const QJsonArray& flags, const QStringList& names) {
    QCOMPARE(flags.size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        QVERIFY2(support::button(window, names[i])->isEnabled() == flags[i].toBool(),
                 qPrintable(names[i]));
}

// Rebuilds the expected story from the reports, which may carry only the added paragraphs. It must
// therefore see every line once and in order, ignored presses included.
class Mirror {
  public:
    explicit Mirror(MainWindow& window) : window_(window) {}

    void check(const QJsonObject& line) {
        // A full log replaces what was gathered so far, and appended paragraphs then go after it.
        // A line with neither key leaves the story as it was.
        if (line.contains("storyLog"))
            story_ = line["storyLog"].toString();
        for (const QJsonValue& paragraph : line["appended"].toArray())
            story_ += "\r\n" + paragraph.toString();
        QCOMPARE(support::boxText(window_, "txtHod"), QString::number(line["moveCount"].toInt()));
        QCOMPARE(support::boxText(window_, "txtRoom"), line["roomLabel"].toString());
        QCOMPARE(support::boxText(window_, "txtBuh"), line["stateLabel"].toString());
        QCOMPARE(support::boxText(window_, "txtDeist"), line["selectedAction"].toString());
        QCOMPARE(support::boxText(window_, "txtPred"), line["selectedObject"].toString());
        checkFlags(window_, line["directionFlags"].toArray(), {"cmdN", "cmdS", "cmdE", "cmdW"});
        checkFlags(window_, line["objectFlags"].toArray(),
                   {"cmdA1", "cmdA2", "cmdA3", "cmdA4", "cmdA5", "cmdA6", "cmdA7", "cmdA8", "cmdA9",
                    "cmdA10"});
        checkFlags(window_, line["actionFlags"].toArray(),
                   {"cmd1", "cmd2", "cmd3", "cmd4", "cmd5", "cmd6", "cmd7", "cmd8"});
        // The view gives its text with bare "\n". The replacement works on a copy, so that story_
        // keeps "\r\n" for later paragraphs.
        QCOMPARE(story()->toPlainText(), QString(story_).replace("\r\n", "\n"));
    }

    QPlainTextEdit* story() {
        return qobject_cast<QPlainTextEdit*>(support::control(window_, "txtQuest"));
    }

  private:
    MainWindow& window_;
    QString story_;
};

} // namespace

class MirrorTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { support::setUpApplication(); }

    void windowShowsWhatTheDriverReports_data() {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<game::Language>("language");
        const QStringList& win = support::shortestWin;
        const QStringList loss(support::screwdriverThrown.begin(),
                               support::screwdriverThrown.end());
        using game::Language;
        QTest::newRow("shortest win") << win << Language::Russian;
        // The Enter after the loss tries a finished game, and the win after cmdNew shows that
        // nothing of the lost game remains.
        QTest::newRow("loss, restart, win")
            << loss + QStringList{"cmdEnter", "cmdNew"} + win << Language::Russian;
        QTest::newRow("drunk, restart, wander")
            << win.mid(0, 7) + QStringList{"cmdNew"} + wander(600, 7) << Language::Russian;
        QTest::newRow("wander") << wander(1500, 2024) << Language::Russian;
        // In English, as `brindlecove --language en` chooses it before the window is made.
        QTest::newRow("shortest win in English") << win << Language::English;
        QTest::newRow("shortest loss in English") << loss << Language::English;
    }
    void windowShowsWhatTheDriverReports() {
        QFETCH(QStringList, presses);
        QFETCH(game::Language, language);
        const QList<QJsonObject> lines = replay(presses, language);
        // The first line reports the start, before any press: 14 presses need 15 lines, and press
        // i is answered by line i + 1.
        QCOMPARE(lines.size(), presses.size() + 1);

        // Declared before the window, so it is in place when the window is built and outlives it.
        const support::LanguageChosen chosen(language);
        MainWindow window;
        QVERIFY(support::showActive(window));
        Mirror mirror(window);
        mirror.check(lines.front());
        for (qsizetype i = 0; i < presses.size(); ++i) {
            const QJsonObject& line = lines[i + 1];
            QPushButton* button = support::button(window, presses[i]);
            // Read before the click, which may itself disable or hide the button.
            const bool deliverable = button->isVisible() && button->isEnabled();
            QCOMPARE(line["result"].toString() != "ignored", deliverable);
            if (deliverable)
                QTest::mouseClick(button, Qt::LeftButton);
            mirror.check(line);
            // A failed QCOMPARE inside check() returns only from that helper, so the loop has to
            // ask for the failure itself; it stops there and names the press.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QString("after press %1, %2").arg(i + 1).arg(presses[i])));
            // Only these five presses, when carried out, are expected to move the focus to the
            // story.
            const bool counted =
                QStringList{"cmdEnter", "cmdN", "cmdS", "cmdE", "cmdW"}.contains(presses[i]);
            if (deliverable && counted && line["result"].toString() == "done")
                QCOMPARE(QApplication::focusWidget(), mirror.story());
        }
    }
};

QTEST_MAIN(MirrorTest)
#include "window_mirror_test.moc"
