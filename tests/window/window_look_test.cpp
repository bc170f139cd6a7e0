// The windows as drawn: where every control stands, its colours, and whether
// every caption and every value fits its control.

#include "language.hpp"
#include "support.hpp"

#include "window/dialogs/about_dialog.hpp"
#include "window/dialogs/help_dialog.hpp"
#include "window/main/look.hpp"
#include "window/main/main_window.hpp"

#include "game/text.hpp"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

#include <cmath>
#include <memory>

namespace text = game::text;
using look::qs;

namespace {

// One expected control: the object name it is looked up by and the rectangle its geometry() must
// equal. A child of a panel therefore counts from the panel's corner: Text1 at y 88 in Frame1,
// itself at y 24, stands at y 112 of the help window.
struct Place {
    const char* name;
    QRect rect; // in the coordinates of the control's parent
};

// Where every control must stand, written out a second time on purpose, apart
// from the window's own layout table, so that a slip in either shows.
// clang-format off
const Place mainPlaces[] = {
    {"txtQuest", {0, 0, 417, 249}},     {"txtDeist", {0, 256, 121, 19}},
    {"txtPred", {128, 256, 121, 19}},   {"cmdEnter", {256, 256, 121, 19}},
    {"Command1", {384, 256, 161, 17}},
    {"cmd1", {0, 280, 121, 17}},        {"cmd2", {0, 296, 121, 17}},
    {"cmd3", {0, 312, 121, 17}},        {"cmd4", {0, 328, 121, 17}},
    {"cmd5", {128, 280, 121, 17}},      {"cmd6", {128, 296, 121, 17}},
    {"cmd7", {128, 312, 121, 17}},      {"cmd8", {128, 328, 121, 17}},
    {"cmdN", {256, 280, 121, 17}},      {"cmdW", {256, 296, 121, 17}},
    {"cmdE", {256, 312, 121, 17}},      {"cmdS", {256, 328, 121, 17}},
    {"cmdNew", {384, 280, 161, 17}},    {"cmdHelp", {384, 296, 161, 17}},
    {"cmdAutor", {384, 312, 161, 17}},  {"cmdEnd", {384, 328, 161, 17}},
    {"Label1", {418, 0, 133, 13}},      {"Label2", {424, 16, 57, 17}},
    {"txtHod", {488, 16, 57, 19}},      {"Label3", {424, 40, 121, 17}},
    {"cmdA2", {424, 56, 121, 17}},      {"cmdA3", {424, 72, 121, 17}},
    {"cmdA4", {424, 88, 121, 17}},      {"cmdA5", {424, 104, 121, 17}},
    {"cmdA6", {424, 120, 121, 17}},     {"cmdA7", {424, 136, 121, 17}},
    {"cmdA8", {424, 152, 121, 17}},     {"Label4", {424, 176, 113, 17}},
    {"txtRoom", {424, 192, 121, 19}},   {"Label5", {424, 216, 73, 17}},
    {"txtBuh", {424, 232, 121, 19}},    {"cmdA1", {544, 56, 121, 17}},
    {"cmdA9", {544, 176, 121, 17}},     {"cmdA10", {544, 200, 121, 17}},
    {"Shape1", {0, 0, 561, 369}},
};

// Names are unique within one window only, so each window has a table of its own: here Command1 is
// the OK button, while in the help window that part belongs to Command2.
const Place aboutPlaces[] = {
    {"Command1", {173, 144, 81, 21}},   {"Frame1", {0, 24, 265, 157}},
    {"Label2_0", {60, 48, 177, 17}},    {"Image1", {4, 4, 53, 77}},
    {"Label1_0", {64, 4, 193, 33}},     {"Label2_1", {60, 64, 177, 17}},
    {"Label2_2", {4, 88, 253, 57}},     {"Label1_1", {0, 0, 265, 17}},
};

// Text1 and the OK button Command2 overlap. In window coordinates Text1 covers y 112 to 296 and
// the button y 272 to 292, which is why the help text gets a test of its own for staying clear of
// the button.
const Place helpPlaces[] = {
    {"Command2", {308, 272, 81, 21}},   {"Frame1", {0, 24, 401, 397}},
    {"Text1", {8, 88, 385, 185}},       {"Label2_2", {4, 88, 389, 185}},
    {"Label2_1", {60, 64, 177, 17}},    {"Label1_0", {64, 4, 329, 33}},
    {"Image1", {4, 4, 53, 77}},         {"Label2_0", {60, 48, 177, 17}},
    {"Command1", {173, 144, 81, 21}},   {"Label1_1", {0, 0, 401, 17}},
};
// clang-format on

// Every value each single-line box can ever show.
// Read in the language chosen when asked.
std::vector<std::pair<const char*, std::vector<std::string_view>>> boxValuesOf() {
    // txtHod is represented by a single five-digit number; where digits are equally wide, any
    // shorter number fits if this one does. A new value for one of these boxes has to be added
    // here, or its width goes unmeasured.
    return {
        {"txtDeist",
         {text::take, text::throwAway, text::examine, text::switchOn, text::open, text::send,
          text::breakIt, text::repair}},
        {"txtPred",
         {text::fridge, text::beer, text::rope, text::wardrobe, text::computer, text::recorder,
          text::screwdriver}},
        {"txtHod", {"32767"}},
        {"txtRoom",
         {text::machineRoom, text::hall, text::kitchen, text::entranceHall, text::balcony,
          text::policeStation}},
        {"txtBuh", {text::sober, text::drunk}},
    };
}

// One row for each of the game's languages: what fits in one must fit in every one.
void languageRows() {
    // The column must exist before a row is added, and its name and type must match the QFETCH in
    // each test that uses these rows. The language code becomes the row's name, so a failure tells
    // which language broke.
    QTest::addColumn<game::Language>("language");
    for (game::Language language : game::languages())
        QTest::newRow(std::string(game::codeOf(language)).c_str()) << language;
}

// The part of a control its parents and its window leave in view.
QRect visiblePart(const QWidget& widget) {
    // The widget must be a descendant of its window, not the window itself, because the loop
    // climbs from the parent until it meets the window. Work is done in window coordinates so that
    // rectangles from different parents can be intersected.
    const QWidget* window = widget.window();
    const QPoint offset = widget.mapTo(window, QPoint());
    QRect visible(offset, widget.size());
    for (const QWidget* parent = widget.parentWidget(); parent != window;
         parent = parent->parentWidget())
        visible &= QRect(parent->mapTo(window, QPoint()), parent->size());
    // The window clips last, since a control may reach past its edge: a label 133 px wide at x 418
    // in a window 545 px wide keeps its first 127 px. The result then moves back to the widget's
    // own coordinates, where text is measured.
    visible &= window->rect();
    return visible.translated(-offset);
}

// The room a push button leaves for its caption, as the style draws it.
QRect captionRoom(const QPushButton& button) {
    // The style is asked through an option filled from the live button, so its font, state and
    // size count. The answer is in the button's own coordinates and already leaves out the border
    // the style draws.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.rect = button.rect();
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

// The room a line edit leaves for its text: the contents inside the frame,
// less the fixed margins the line edit keeps around its text.
QRect textRoom(const QLineEdit& box) {
    // The frame's width comes from the style and the sunken state is set by hand, because
    // initFrom() fills in only what holds for widgets in general. Without them the style could
    // report the contents of a box without its frame.
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    option.state |= QStyle::State_Sunken;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    // Both sides lose the margin, so the width shrinks by 4 and the height by 2: contents of 117
    // by 15 px would leave 113 by 13 px for text.
    constexpr int horizontalMargin = 2, verticalMargin = 1;
    return contents.adjusted(horizontalMargin, verticalMargin, -horizontalMargin, -verticalMargin);
}

// The lines a paragraph breaks into at `width`, stacked from the top.
QList<QRectF> wrappedLines(const QFont& font, qreal width, const QString& text) {
    // A label does not give out the lines it has wrapped, so they are laid out again here with the
    // same font and width. The rectangles start at x 0, which stands for left-aligned text without
    // a margin.
    QList<QRectF> lines;
    qreal top = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Setting the width is what fills the line with words and moves the layout on; until
            // then the line has no height or natural width to read, and the next createLine()
            // would have no new place to start from.
            line.setLineWidth(width);
            if (!paragraph.isEmpty())
                lines.append(QRectF(0, top, line.naturalTextWidth(), line.height()));
            // An empty paragraph still yields one line. It adds its height, so the text below is
            // placed correctly, but no rectangle, as nothing is drawn there that could run under a
            // button.
            top += line.height();
        }
        layout.endLayout();
    }
    return lines;
}

// A failed QCOMPARE returns from this helper only: the first wrong place ends its own table, and
// the caller goes on to the next window. Controls missing from the table are not noticed.
void checkPlaces(QWidget& window, const Place* begin, const Place* end) {
    for (const Place* place = begin; place != end; ++place) {
        QWidget* widget = support::control(window, QString::fromLatin1(place->name));
        QCOMPARE(widget->geometry(), place->rect);
    }
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. The tests build their own windows and share no members, so they can run
// singly or in any order.
class LookTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { support::setUpApplication(); }

    // The windows are never shown here, so the places must already be set when the constructors
    // return.
    void everyControlStandsInItsPlace() {
        MainWindow main;
        AboutDialog about;
        HelpDialog help;
        checkPlaces(main, std::begin(mainPlaces), std::end(mainPlaces));
        checkPlaces(about, std::begin(aboutPlaces), std::end(aboutPlaces));
        checkPlaces(help, std::begin(helpPlaces), std::end(helpPlaces));
        // The panel's contents sit in the panel; the OK buttons and the banner do not.
        QCOMPARE(support::control(about, "Image1")->parentWidget()->objectName(), "Frame1");
        QCOMPARE(support::control(help, "Text1")->parentWidget()->objectName(), "Frame1");
        // This button lies over the panel's area, at y 144 where the panel starts at 24, yet
        // belongs to the window. Its place in the table therefore counts from the window's corner,
        // not the panel's.
        QCOMPARE(support::control(help, "Command1")->parentWidget(), &help);
    }

    void windowsAreFixedWithCloseBoxOnly_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        // The leading space is part of the expected title. The size is smaller than Shape1, 561 by
        // 369, so the window's edge cuts that control off.
        QTest::newRow("main") << "main"
                              << " Brindlecove [Text Quest]" << QSize(545, 347);
        QTest::newRow("about") << "about"
                               << "About" << QSize(260, 172);
        QTest::newRow("help") << "help"
                              << "Help" << QSize(397, 300);
    }
    // The row's kind picks the class to build, and anything but "main" or "about" builds the help
    // window, so a new row for another window needs a branch of its own.
    void windowsAreFixedWithCloseBoxOnly() {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        std::unique_ptr<QWidget> window;
        if (kind == "main")
            window = std::make_unique<MainWindow>();
        else if (kind == "about")
            window = std::make_unique<AboutDialog>();
        else
            window = std::make_unique<HelpDialog>();
        QVERIFY(window->isWindow());
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->size(), size);
        // Equal minimum and maximum sizes are what keep the window from being resized, so both are
        // compared besides the current size.
        QCOMPARE(window->minimumSize(), size);
        QCOMPARE(window->maximumSize(), size);
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // The icon comes once a first window has been painted.
        window->show();
        // The macro keeps running the event loop until the condition holds or its time is up,
        // which lets the paint event arrive first; a plain check straight after show() could come
        // too early.
        QTRY_VERIFY2(window->windowIcon().availableSizes().contains(QSize(16, 16)) &&
                         window->windowIcon().availableSizes().contains(QSize(32, 32)),
                     "the icon carries a 16 px and a 32 px image");
    }

    void coloursAreTheGamesOwn() {
        MainWindow main;
        // grab() draws the window without showing it. The points below are pixels of the image and
        // match the window's coordinates at a device pixel ratio of 1.
        const QImage shot = main.grab().toImage();
        // The points are chosen from the gaps in the table. The story view ends at row 248 and the
        // boxes start at 256, so 252 lies between; cmdA8 ends at row 168 and the next controls
        // start at 176, so 174 does too.
        QCOMPARE(shot.pixelColor(300, 252), QColor(224, 224, 224)); // Shape1 between the rows
        QCOMPARE(shot.pixelColor(540, 174), QColor(224, 224, 224)); // right of "Комната:"
        // The box aligns its text to the right, so a point near the left edge shows the background
        // and not a letter.
        QCOMPARE(shot.pixelColor(6, 265), QColor(255, 255, 255));   // inside txtDeist
        for (const char* name : {"Label2", "Label3", "Label4", "Label5"}) {
            auto* label = qobject_cast<QLabel*>(support::control(main, name));
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(64, 0, 0));
            // These labels must not paint a background of their own, so that whatever lies behind
            // them shows through. Label1 is the opposite case and is checked for its fill next.
            QVERIFY2(!label->autoFillBackground(), name);
        }
        auto* heading = support::control(main, "Label1");
        QVERIFY(heading->autoFillBackground());
        QCOMPARE(shot.pixelColor(422, 2), heading->palette().color(QPalette::Button));

        HelpDialog help;
        const QImage helpShot = help.grab().toImage();
        // The banner ends at row 16 and the panel starts at 24, so row 20 shows the window itself
        // between them.
        QCOMPARE(helpShot.pixelColor(100, 20), QColor(209, 209, 209));  // strip under the banner
        QCOMPARE(helpShot.pixelColor(2, 10), QColor(224, 224, 224));    // the banner
        QCOMPARE(helpShot.pixelColor(2, 60), QColor(224, 224, 224));    // the panel
        // Text1 starts 8 px in and Label2_2 4 px in, so x 5 tests the narrow margin beside the
        // text box, which must have the same colour as the box.
        QCOMPARE(helpShot.pixelColor(5, 200), QColor(209, 209, 209));   // margin left of Text1
        QCOMPARE(helpShot.pixelColor(390, 200), QColor(209, 209, 209)); // inside Text1
        QCOMPARE(helpShot.pixelColor(70, 30), QColor(209, 209, 209));   // the title
    }

    void boxesAreReadOnlyAndNamedForScreenReaders_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessible");
        // The first two names are looked up and the other three are written out. The test chooses
        // no language, so the written ones rely on the language in force when it runs.
        QTest::newRow("txtDeist") << "txtDeist" << qs(text::actionName);
        QTest::newRow("txtPred") << "txtPred" << qs(text::objectName);
        QTest::newRow("txtHod") << "txtHod"
                                << "Ходов:";
        QTest::newRow("txtRoom") << "txtRoom"
                                 << "Комната:";
        QTest::newRow("txtBuh") << "txtBuh"
                                << "Состояние:";
    }
    void boxesAreReadOnlyAndNamedForScreenReaders() {
        QFETCH(QString, name);
        QFETCH(QString, accessible);
        MainWindow main;
        auto* box = qobject_cast<QLineEdit*>(support::control(main, name));
        QVERIFY(box->isReadOnly());
        QVERIFY(box->alignment().testFlag(Qt::AlignRight));
        QCOMPARE(box->accessibleName(), accessible);
        // Strong focus means the box takes the focus by Tab as well as by click, so keyboard and
        // screen reader users can reach a value they cannot edit.
        QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
    }

    // The player can put the caret in a read-only box: it shows while the box has the focus.
    void aFocusedBoxShowsItsCaret() {
        MainWindow main;
        QVERIFY(support::showActive(main));
        auto* box = qobject_cast<QLineEdit*>(support::control(main, "txtDeist"));
        // The box must be empty, or letters could be mistaken for the caret. The picture without
        // focus has to be taken before the Tab key, as the two are compared pixel by pixel.
        QVERIFY(box->text().isEmpty());
        const QImage unfocused = box->grab().toImage();
        // The key goes to the story view, so the next check also fixes the tab order: txtDeist
        // comes directly after txtQuest.
        QTest::keyClick(support::control(main, "txtQuest"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box);
        const QImage focused = box->grab().toImage();
        // A pixel counts if it turned from light, above 200, to dark, below 100. The gap between
        // the limits leaves out faint changes of shade, and eight such pixels are enough for a
        // thin upright caret.
        int caretPixels = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                if (focused.pixelColor(x, y).lightness() < 100 &&
                    unfocused.pixelColor(x, y).lightness() > 200)
                    ++caretPixels;
        QVERIFY2(caretPixels >= 8, qPrintable(QString::number(caretPixels)));
    }

    void storyViewWrapsAndScrollsVerticallyOnly() {
        MainWindow main;
        auto* story = qobject_cast<QPlainTextEdit*>(support::control(main, "txtQuest"));
        QVERIFY(story->isReadOnly());
        QCOMPARE(story->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(story->wordWrapMode(), QTextOption::WordWrap);
        QCOMPARE(story->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // A bar that is always there keeps the text's width the same, so the story does not wrap
        // anew once it grows past the view.
        QCOMPARE(story->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(story->accessibleName(), qs(text::storyName));
    }

    void threeObjectButtonsAreNeverShown() {
        MainWindow main;
        // isVisible() is true only when the window itself is shown, so without this step the
        // buttons meant to be seen would fail.
        QVERIFY(support::showActive(main));
        for (QPushButton* button : main.findChildren<QPushButton*>()) {
            const bool hidden =
                QStringList{"cmdA1", "cmdA9", "cmdA10"}.contains(button->objectName());
            // The buttons must really be hidden, not just pushed out of view: isVisible() ignores
            // clipping, so cmdA1 at x 544 of a 545 px window would still count as visible.
            QCOMPARE(button->isVisible(), !hidden);
        }
    }

    void everyCaptionFitsItsControl_data() { languageRows(); }
    void everyCaptionFitsItsControl() {
        QFETCH(game::Language, language);
        // The language is chosen before the windows are built, so their captions are made in it,
        // and this object outlives them because locals are destroyed in reverse order.
        const support::LanguageChosen chosen(language);
        MainWindow main;
        AboutDialog about;
        HelpDialog help;
        for (QWidget* window : std::initializer_list<QWidget*>{&main, &about, &help}) {
            // The search goes down through the panels and also finds hidden buttons, so the
            // captions of the three that are never shown have to fit too.
            for (QPushButton* button : window->findChildren<QPushButton*>()) {
                const QSize need = button->fontMetrics().size(Qt::TextSingleLine, button->text());
                const QRect room = captionRoom(*button);
                QVERIFY2(need.width() <= room.width() && need.height() <= room.height(),
                         qPrintable(button->objectName() + " " + button->text()));
            }
            for (QLabel* label : window->findChildren<QLabel*>()) {
                if (label->text().isEmpty() || label->window() != window)
                    continue; // the move limit's note is a window of its own
                const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
                // The text is measured with the label's own alignment and wrapping. Text too long
                // for the label gives a rectangle that sticks out of it, which the containment
                // check below then catches.
                const QRect need = label->fontMetrics().boundingRect(
                    label->contentsRect(), int(label->alignment()) | wrap, label->text());
                QVERIFY2(visiblePart(*label).contains(need),
                         qPrintable(window->objectName() + " " + label->objectName()));
            }
        }
    }

    void everyValueFitsItsBox_data() { languageRows(); }
    void everyValueFitsItsBox() {
        QFETCH(game::Language, language);
        const support::LanguageChosen chosen(language);
        MainWindow main;
        for (const auto& [name, values] : boxValuesOf()) {
            auto* box = qobject_cast<QLineEdit*>(support::control(main, name));
            const QRect room = textRoom(*box);
            // The values are measured with the box's font and never put into it, so no game has to
            // be played to reach them.
            for (std::string_view value : values) {
                const QSize need = box->fontMetrics().size(Qt::TextSingleLine, qs(value));
                QVERIFY2(need.width() <= room.width() && need.height() <= room.height(),
                         qPrintable(QString::fromLatin1(name) + " " + qs(value)));
            }
        }
    }

    // The thirteen lines of help, each on one line, all in view and clear of
    // the OK button; the wheel has nothing to scroll.
    void helpTextFitsAndLeavesOkFree_data() { languageRows(); }
    void helpTextFitsAndLeavesOkFree() {
        QFETCH(game::Language, language);
        const support::LanguageChosen chosen(language);
        HelpDialog help;
        // The constructor alone is not enough here: line counts and cursor rectangles depend on
        // the viewport's final width.
        help.show(); // lays out the text box's viewport
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        auto* box = qobject_cast<QPlainTextEdit*>(support::control(help, "Text1"));
        const QRect ok = support::control(help, "Command2")->geometry();
        // Cursor rectangles are in viewport coordinates and the button's are in the window's, so
        // this offset brings a line over before the two are compared.
        const QPoint origin = box->viewport()->mapTo(&help, QPoint());
        QCOMPARE(box->document()->blockCount(), 14); // and the empty one after the last line
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
            QTextCursor start(block), end(block);
            end.movePosition(QTextCursor::EndOfBlock);
            // Joining the caret's rectangles at both ends of a block gives the span of its text.
            // That holds only for a block on a single line, which is why wrapping is checked
            // first.
            const QRect line = box->cursorRect(start).united(box->cursorRect(end));
            const QString name = block.text().isEmpty() ? "an empty line" : block.text();
            QVERIFY2(block.layout()->lineCount() == 1, qPrintable(name + " wraps"));
            // bottom() is the last row inside the rectangle, so it must be less than the height:
            // in a viewport 100 px high the last usable row is 99.
            QVERIFY2(line.bottom() < box->viewport()->height(), qPrintable(name + " is cut off"));
            QVERIFY2(block.text().isEmpty() || !line.translated(origin).intersects(ok),
                     qPrintable(name + " runs under the OK button"));
        }
        // The caret's rectangle at the start of the text moves with any scrolling, so it serves as
        // the mark to compare after the wheel has turned.
        const QRect firstLine = box->cursorRect(QTextCursor(box->document()));
        const QPointF over(box->viewport()->rect().center());
        // An angle of -120 is one notch towards the user, which scrolls down. The event goes to
        // the viewport, where a scroll area receives its wheel events, and sendEvent() returns
        // only after it is handled, so no waiting is needed.
        QWheelEvent wheel(over, box->viewport()->mapToGlobal(over), {}, {0, -120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box->viewport(), &wheel);
        QCOMPARE(box->cursorRect(QTextCursor(box->document())), firstLine);
    }

    // On a screen of whole scale factor the picture is its own pixels, each
    // drawn as a square of them; at a scale like 1.5 it is smoothed, as Qt does.
    void thePictureKeepsItsPixels() {
        AboutDialog about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QWidget* picture = support::control(about, "Image1");
        const qreal ratio = picture->devicePixelRatioF();
        const QImage source =
            QImage(QStringLiteral(":/picture.bmp")).convertToFormat(QImage::Format_RGB32);
        QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The grabbed image carries the screen's ratio; setting it to 1 makes it a plain grid of
        // pixels like the source it is compared with.
        shown.setDevicePixelRatio(1);
        // The picture is 53 by 77, so a ratio of 2 gives 106 by 154, and 1.5 gives 79.5 by 115.5,
        // rounded to 80 by 116.
        const QSize device = (QSizeF(picture->size()) * ratio).toSize();
        QCOMPARE(shown.size(), device);
        if (ratio == std::floor(ratio)) {
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    QVERIFY2(shown.pixel(x, y) == source.pixel(int(x / ratio), int(y / ratio)),
                             qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
        } else {
            QCOMPARE(shown, source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }

    // The icon too, where it is drawn at twice or three times one of its own sizes.
    void theIconKeepsItsPixels() {
        const QIcon icon = look::programIcon();
        for (const int size : {16, 32}) {
            // The image at ratio 1 is the icon's own and serves as the pattern for the enlarged
            // ones. ARGB32 keeps the transparency in the comparison.
            const QImage own = icon.pixmap(QSize(size, size), 1.0)
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(own.size(), QSize(size, size));
            for (const int times : {2, 3}) {
                const QImage scaled = icon.pixmap(QSize(size, size), qreal(times))
                                          .toImage()
                                          .convertToFormat(QImage::Format_ARGB32);
                QCOMPARE(scaled.size(), QSize(size * times, size * times));
                // Twice 16 is 32, a size the icon has drawn separately, so it need not match the
                // enlarged small image. The cases left are 48, 64 and 96.
                if (size * times == 32)
                    continue; // the icon's own 32 px image
                for (int y = 0; y < scaled.height(); ++y)
                    for (int x = 0; x < scaled.width(); ++x)
                        QVERIFY2(scaled.pixel(x, y) == own.pixel(x / times, y / times),
                                 qPrintable(QStringLiteral("%1 px at %2 times, at %3, %4")
                                                .arg(size)
                                                .arg(times)
                                                .arg(x)
                                                .arg(y)));
            }
        }
    }

    void blurbLeavesOkFree_data() { languageRows(); }
    void blurbLeavesOkFree() {
        QFETCH(game::Language, language);
        const support::LanguageChosen chosen(language);
        AboutDialog about;
        auto* blurb = qobject_cast<QLabel*>(support::control(about, "Label2_2"));
        // An empty blurb would yield no lines, and the loop below would pass without having
        // checked anything.
        QVERIFY(!blurb->text().isEmpty());
        const QRect ok = support::control(about, "Command1")->geometry();
        const QPoint origin = blurb->mapTo(&about, QPoint());
        // The lines are in the label's coordinates and move to the window's for the check against
        // the button. With the label at (4, 112) in the window and OK at (173, 144), a line
        // reaching lower than 32 px into the label must be no wider than 169 px.
        for (const QRectF& line : wrappedLines(blurb->font(), blurb->width(), blurb->text())) {
            // For a QRectF bottom() is top plus height, so a line may end exactly at the label's
            // height, unlike the whole-pixel rectangles of the help test.
            QVERIFY2(line.bottom() <= blurb->height(), "the blurb is cut off");
            QVERIFY2(!line.translated(origin).intersects(ok), "the blurb runs under OK");
        }
    }
};

// This supplies main() with an application object that the widgets need. The moc file has to be
// included after the class, because the class is declared in this source file and not in a header.
QTEST_MAIN(LookTest)
#include "window_look_test.moc"
