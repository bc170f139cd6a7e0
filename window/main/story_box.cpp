#include "story_box.hpp"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPlainTextDocumentLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextLayout>

#include <climits>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <vector>

namespace {

// A text block of its own costs the view some 800 bytes a paragraph, more than
// the paragraph itself; so paragraphs share blocks, a line separator between
// them. Each new paragraph lays its block out anew, so blocks stay small.
constexpr int paragraphsPerBlock = 8;

// A new layout walks every block, milliseconds at a long story: after a press it
// comes a little later, once the press has been painted; while the player reads
// back, at once, for moving the caret through a block keeps tens of kilobytes.
constexpr int renewalAfterPressMs = 100;

} // namespace

// Paragraphs as the view holds them: a break before each but the first (before
// the first too when `breakFirst`), which is a line separator inside a block, or
// a new block every paragraphsPerBlock paragraphs.
QString StoryBox::lines(const std::vector<std::string_view>& paragraphs, bool breakFirst) {
    QString out;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0 || breakFirst) {
            if (paragraphsInBlock_ < paragraphsPerBlock) {
                out.append(QChar::LineSeparator);
                ++paragraphsInBlock_;
            } else {
                out.append(QLatin1Char('\n'));
                paragraphsInBlock_ = 1;
            }
        }
        out.append(QString::fromUtf8(paragraphs[i].data(), qsizetype(paragraphs[i].size())));
    }
    return out;
}

StoryBox::StoryBox(QWidget* parent)
    : QPlainTextEdit(parent), clickWithoutSecond_(this), caretAfterFocus_(this), renewal_(this) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    setUndoRedoEnabled(false); // the story only grows: an undo stack would only cost memory
    verticalScrollBar()->installEventFilter(this);
    clickWithoutSecond_.setSingleShot(true);
    clickWithoutSecond_.setObjectName(QStringLiteral("caretAfterClick")); // tests wait on it
    connect(&clickWithoutSecond_, &QTimer::timeout, this, &StoryBox::caretToEnd);
    caretAfterFocus_.setSingleShot(true);
    caretAfterFocus_.setInterval(0);
    caretAfterFocus_.setObjectName(QStringLiteral("caretAfterFocus"));
    connect(&caretAfterFocus_, &QTimer::timeout, this, &StoryBox::caretToEnd);
    renewal_.setSingleShot(true);
    renewal_.setObjectName(QStringLiteral("layoutRenewal"));
    connect(&renewal_, &QTimer::timeout, this, &StoryBox::renewLayout);
    // Told before the document's layout lays the new text out.
    connect(document(), &QTextDocument::contentsChange, this, &StoryBox::keepGlyphsOfChange);
}

// A block's layout drops the glyphs it shaped as soon as it has laid them out, and
// again once it has drawn them: painting would shape the block once more, and drawing
// the caret in it once more again. A new or grown block keeps them and is shaped once.
// A new layout of the document drops every block's layout, glyphs and all; a block
// laid out after it shapes as the toolkit does, so reading back keeps no more than that.
void StoryBox::keepGlyphsOfChange(int from, int /*removed*/, int added) {
    const QTextBlock last = document()->findBlock(from + added);
    for (QTextBlock block = document()->findBlock(from); block.isValid(); block = block.next()) {
        block.layout()->setCacheEnabled(true);
        if (block == last)
            break;
    }
}

void StoryBox::showWhole(const game::Story& story) {
    takeSizeBeforeShown();
    paragraphsInBlock_ = 1;
    setPlainText(lines(story.paragraphs(), false)); // new blocks, none laid out yet
    laidOut_.clear();
    renewal_.stop();
    countLinesFrom(document()->firstBlock());
    if (hasFocus())
        caretToEnd();
}

// A view not yet shown would get its size, and its viewport theirs, only as it is
// shown: until then the text is laid out at the width the view was made with, and
// then again at its own. They take their sizes first, as showing them would, so that
// the text is laid out once.
void StoryBox::takeSizeBeforeShown() {
    for (QWidget* widget :
         {static_cast<QWidget*>(this), viewport()}) { // the view sizes its viewport
        if (!widget->testAttribute(Qt::WA_PendingResizeEvent))
            continue;
        QResizeEvent resized(widget->size(), QSize());
        QCoreApplication::sendEvent(widget, &resized);
        widget->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
}

void StoryBox::showGrown(const game::Story& story, std::size_t shownBytes) {
    if (story.size() <= shownBytes)
        return;
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    const QTextBlock grown = end.block();
    end.insertText(lines(story.paragraphsSince(shownBytes), true));
    countLinesFrom(grown);
    if (hasFocus())
        caretToEnd();
}

// The view lays out only the blocks it shows and counts every other block as
// one line, so its scroll bar would grow under the pointer while the player
// scrolls back. Each block's lines are counted as the view would lay them out,
// by a layout of its own that goes at once: a block's own layout keeps its
// memory after it is cleared, and only the blocks shown need one.
void StoryBox::countLinesFrom(QTextBlock block) {
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document()->documentLayout());
    // The width the view gives its layout.
    const qreal width = viewport()->width() > 0 ? viewport()->width() : qreal(INT_MAX);
    const qreal lineWidth = width - 2 * document()->documentMargin();
    for (; block.isValid(); block = block.next())
        if (block.layout()->lineCount() == 0) // one the view laid out holds its own count
            block.setLineCount(block.isVisible() ? linesOf(block, lineWidth) : 0);
    // The counts went round the layout, which tells the view of a new size only when it lays a
    // block out itself.
    emit layout->documentSizeChanged(layout->documentSize());
}

int StoryBox::linesOf(const QTextBlock& block, qreal lineWidth) const {
    QTextLayout lines(block.text(), document()->defaultFont());
    lines.setTextOption(document()->defaultTextOption());
    lines.beginLayout();
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine())
        line.setLineWidth(lineWidth);
    lines.endLayout();
    return lines.lineCount();
}

// Painting lays out the blocks on screen; the view notes them after it.
void StoryBox::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    noteBlocksOnScreen();
}

void StoryBox::noteBlocksOnScreen() {
    const QPointF offset = contentOffset();
    const qreal bottom = viewport()->height();
    const bool readingBack = verticalScrollBar()->value() < verticalScrollBar()->maximum();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        if (blockBoundingGeometry(block).translated(offset).top() > bottom)
            break;
        noteLaidOut(block, readingBack ? 0 : renewalAfterPressMs);
    }
}

void StoryBox::noteLaidOut(const QTextBlock& block, int renewalInMs) {
    laidOut_.insert(block.blockNumber());
    if (laidOut_.size() <= blocksLaidOutAtMost)
        return;
    if (!renewal_.isActive() || renewal_.remainingTime() > renewalInMs)
        renewal_.start(renewalInMs);
}

// The only public way to free the layouts the blocks hold is a new document
// layout. Installing it tells every listener that the whole text is new, which
// a screen reader would read out, so the text's listeners hear nothing of it;
// the view then takes the layout on as it takes a document, which gives it the
// view's width but counts every block as one line again: the counts are kept
// aside. What stays is an empty layout a block, a small part of what went.
void StoryBox::renewLayout() {
    scrollWithoutFraction([this] {
        // Made anew, the layout counts a line a block for a moment, which scrolls
        // the view; the player reading back finds the same lines after it.
        const int scrolled = verticalScrollBar()->value();
        installNewLayout();
        verticalScrollBar()->setValue(scrolled);
    });
    laidOut_.clear(); // the blocks on screen are laid out, and noted, as they are painted again
#ifdef __GLIBC__
    // The freed layouts lie in small pieces all over the heap, between the new
    // ones: the allocator gives their pages back only when asked.
    malloc_trim(0);
#endif
}

void StoryBox::installNewLayout() {
    QTextDocument* doc = document();
    std::vector<int> counts;
    counts.reserve(static_cast<std::size_t>(doc->blockCount()));
    for (QTextBlock block = doc->firstBlock(); block.isValid(); block = block.next())
        counts.push_back(block.lineCount());

    auto* old = qobject_cast<QPlainTextDocumentLayout*>(doc->documentLayout());
    auto* fresh = new QPlainTextDocumentLayout(doc);
    fresh->setPaintDevice(old->paintDevice()); // fonts measured at the screen's resolution
    fresh->setCursorWidth(old->cursorWidth());
    {
        const QSignalBlocker quietText(doc);
        doc->setDocumentLayout(fresh); // deletes the old layout and every block's
    }
    emit doc->documentLayoutChanged(); // the view's text listens to the new layout
    setDocument(doc);
    auto count = counts.cbegin();
    for (QTextBlock block = doc->firstBlock(); block.isValid(); block = block.next())
        block.setLineCount(*count++);
    emit fresh->documentSizeChanged(fresh->documentSize());
}

void StoryBox::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event); // a new width lays the text out anew
    countLinesFrom(document()->firstBlock());
}

// The view scrolls what it has painted by whole pixels and keeps the fraction of
// a pixel left over, and then paints every line that much off: the line above
// the top one shows its lowest pixels, two rows of them at a scale of 2, and the
// last line loses its own. A view that paints nothing while it scrolls keeps no
// fraction, so it scrolls with its painting off and paints anew.
template <typename Scroll> void StoryBox::scrollWithoutFraction(Scroll scroll) {
    viewport()->setUpdatesEnabled(false);
    scroll();
    viewport()->setUpdatesEnabled(true);
    viewport()->update();
}

void StoryBox::scrollContentsBy(int dx, int dy) {
    scrollWithoutFraction([&] { QPlainTextEdit::scrollContentsBy(dx, dy); });
}

void StoryBox::caretToEnd() {
    caretAfterFocus_.stop();
    scrollWithoutFraction([this] {
        moveCursor(QTextCursor::End);
        ensureCursorVisible();
        verticalScrollBar()->setValue(verticalScrollBar()->maximum()); // the last line whole
    });
    noteLaidOut(document()->lastBlock(), renewalAfterPressMs); // placing the caret laid it out
}

// The caret goes to the end when the player moves to the view: by Tab, by a
// click in its text, or by a press that gives it the focus; not when its
// window comes back to the front, nor when its scroll bar is clicked, nor when
// a popup or a press that changed nothing gives the focus back. It goes
// once the toolkit has told the focus, just after this handler.
void StoryBox::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::MouseFocusReason:
        focusedByPress_ = true;
        break;
    case Qt::ActiveWindowFocusReason:
        if (!leftWithItsWindow_)
            caretAfterFocus_.start(); // the window's first turn: the game has just started
        break;
    case Qt::PopupFocusReason:
        break;
    default:
        caretAfterFocus_.start();
    }
    leftWithItsWindow_ = false;
}

void StoryBox::focusOutEvent(QFocusEvent* event) {
    finishCaretSteps();
    QPlainTextEdit::focusOutEvent(event);
    leftWithItsWindow_ = event->reason() == Qt::ActiveWindowFocusReason;
}

bool StoryBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == verticalScrollBar() && event->type() == QEvent::MouseButtonPress)
        focusedByPress_ = false; // the scroll bar only scrolls
    return QPlainTextEdit::eventFilter(watched, event);
}

// The press lets the text mark where a drag begins; a click that brought the
// focus and selected nothing puts the caret at the end once the button is up
// and no second click came.
void StoryBox::mousePressEvent(QMouseEvent* event) {
    clickWithoutSecond_.stop(); // a click of its own, in a view that has the focus
    focusedByClickInText_ = focusedByPress_;
    focusedByPress_ = false;
    const bool third =
        event->button() == Qt::LeftButton && isThirdClick(event->position().toPoint());
    QPlainTextEdit::mousePressEvent(event);
    if (third)
        selectParagraphAt(event->position().toPoint());
}

// Paragraphs share blocks, so the toolkit's third click would select several:
// the view selects the one paragraph under the pointer itself.
void StoryBox::mouseDoubleClickEvent(QMouseEvent* event) {
    clickWithoutSecond_.stop();
    QPlainTextEdit::mouseDoubleClickEvent(event);
    sinceDoubleClick_.start();
    doubleClickedAt_ = event->position().toPoint();
}

bool StoryBox::isThirdClick(QPoint at) const {
    return sinceDoubleClick_.isValid() &&
           sinceDoubleClick_.elapsed() < QApplication::doubleClickInterval() &&
           (at - doubleClickedAt_).manhattanLength() < QApplication::startDragDistance();
}

void StoryBox::selectParagraphAt(QPoint at) {
    QTextCursor cursor = cursorForPosition(at);
    const QTextBlock block = cursor.block();
    const QString text = block.text();
    const int inBlock = cursor.positionInBlock();
    const qsizetype start =
        inBlock == 0 ? 0 : text.lastIndexOf(QChar::LineSeparator, inBlock - 1) + 1;
    qsizetype stop = text.indexOf(QChar::LineSeparator, inBlock);
    if (stop < 0)
        stop = text.size();
    cursor.setPosition(block.position() + int(start));
    cursor.setPosition(block.position() + int(stop), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void StoryBox::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    if (focusedByClickInText_ && !textCursor().hasSelection())
        clickWithoutSecond_.start(QApplication::doubleClickInterval());
    focusedByClickInText_ = false;
}

void StoryBox::finishClick() {
    if (clickWithoutSecond_.isActive()) {
        clickWithoutSecond_.stop();
        caretToEnd();
    }
}

// A key or the focus leaving waits neither for the second click nor for the
// focus to be told: the caret goes to the end first.
void StoryBox::finishCaretSteps() {
    finishClick();
    if (caretAfterFocus_.isActive())
        caretToEnd();
}

void StoryBox::keyPressEvent(QKeyEvent* event) {
    finishCaretSteps();
    caretOntoScreenFor(*event);
    const bool paragraphStep = (event->modifiers() & ~Qt::ShiftModifier) == Qt::ControlModifier &&
                               (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down);
    if (paragraphStep)
        stepParagraph(*event);
    else
        QPlainTextEdit::keyPressEvent(event);
    noteLaidOut(textCursor().block(), 0); // the caret's block was laid out to place it
    caretLineWhole();
}

// Ctrl+Up and Ctrl+Down step by paragraphs, which share blocks: to the start of
// the paragraph, or of the one before when the caret is at a start already, and
// to the start of the next; a screen reader reads the paragraph the caret comes
// to. With Shift they select as they go.
void StoryBox::stepParagraph(QKeyEvent& key) {
    QTextCursor caret = textCursor();
    const QTextCursor::MoveMode mode = key.modifiers().testFlag(Qt::ShiftModifier)
                                           ? QTextCursor::KeepAnchor
                                           : QTextCursor::MoveAnchor;
    caret.setPosition(key.key() == Qt::Key_Up ? paragraphStartBefore(caret.position())
                                              : paragraphStartAfter(caret.position()),
                      mode);
    setTextCursor(caret);
    ensureCursorVisible();
    if (mode == QTextCursor::MoveAnchor) // a selection growing is told as such
        emit paragraphReached(paragraphFrom(caret.position()));
}

// Where the paragraph that holds `position`, or ends just before it, begins,
// unless that is `position` itself: then where the paragraph before begins.
int StoryBox::paragraphStartBefore(int position) const {
    const QTextBlock block = document()->findBlock(position);
    const int inBlock = position - block.position();
    if (inBlock == 0) {
        const QTextBlock previous = block.previous();
        if (!previous.isValid())
            return 0;
        return previous.position() + int(previous.text().lastIndexOf(QChar::LineSeparator) + 1);
    }
    if (inBlock < 2)
        return block.position();
    // From the character before the one just before: at a paragraph's start, the one
    // just before is the separator that ends the paragraph before.
    return block.position() + int(block.text().lastIndexOf(QChar::LineSeparator, inBlock - 2) + 1);
}

// Where the next paragraph begins, or the end of the story after the last.
int StoryBox::paragraphStartAfter(int position) const {
    const QTextBlock block = document()->findBlock(position);
    const qsizetype separator =
        block.text().indexOf(QChar::LineSeparator, position - block.position());
    if (separator >= 0)
        return block.position() + int(separator + 1);
    const QTextBlock next = block.next();
    return next.isValid() ? next.position() : document()->characterCount() - 1;
}

// The paragraph that begins at `start`; nothing at the end of the story.
QString StoryBox::paragraphFrom(int start) const {
    const QTextBlock block = document()->findBlock(start);
    const QString text = block.text();
    const qsizetype from = start - block.position();
    const qsizetype separator = text.indexOf(QChar::LineSeparator, from);
    return text.mid(from, separator < 0 ? -1 : separator - from);
}

// The toolkit takes a line for shown when its text, a fraction of a pixel lower
// than the line's whole pixels, fits: the line the caret went to can be cut by a
// pixel row at the bottom or the top. The view scrolls it on screen by a line.
void StoryBox::caretLineWhole() {
    const QRect screen = viewport()->rect();
    const QRect line = cursorRect();
    if (!screen.intersects(line) || screen.contains(line))
        return; // wholly on screen, or left behind off it
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() + (line.bottom() > screen.bottom() ? 1 : -1));
}

// The player scrolled back with the scroll bar or the wheel and left the caret
// behind: a key that moves the caret moves it from the screen, from its top
// line upwards and from its bottom line downwards, by itself or with Ctrl (a
// paragraph or a word at a time). With Shift it grows the selection from where
// that was made.
void StoryBox::caretOntoScreenFor(const QKeyEvent& key) {
    const QRect screen = viewport()->rect();
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if ((modifiers != Qt::NoModifier && modifiers != Qt::ControlModifier) ||
        screen.intersects(cursorRect()))
        return;
    const int lineHeight = fontMetrics().height();
    int fromTop = 0;
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_Left:
        fromTop = lineHeight / 2;
        break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
    case Qt::Key_Right:
        fromTop = screen.height() - lineHeight;
        break;
    default:
        return;
    }
    QTextCursor onScreen = cursorForPosition(QPoint(0, fromTop));
    onScreen.movePosition(QTextCursor::StartOfLine);
    setTextCursor(onScreen);
}
