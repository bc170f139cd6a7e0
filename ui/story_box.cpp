#include "story_box.hpp"

#include <QFocusEvent>
#include <QScrollBar>
#include <QTextCursor>

namespace {

// A text block of its own costs the view some 800 bytes a paragraph, more than
// the paragraph itself; so paragraphs share blocks, a line separator between
// them. Each new paragraph lays its block out anew, so blocks stay small.
constexpr int paragraphsPerBlock = 8;

} // namespace

// The story's CR LF pairs as line breaks: a line separator inside a block, a
// new block every paragraphsPerBlock paragraphs.
QString StoryBox::lines(const char* utf8, std::size_t bytes) {
    const QString text = QString::fromUtf8(utf8, static_cast<qsizetype>(bytes));
    const QLatin1String crlf("\r\n");
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(crlf); at >= 0; at = text.indexOf(crlf, from)) {
        out.append(QStringView(text).sliced(from, at - from));
        if (paragraphsInBlock_ < paragraphsPerBlock) {
            out.append(QChar::LineSeparator);
            ++paragraphsInBlock_;
        } else {
            out.append(QLatin1Char('\n'));
            paragraphsInBlock_ = 1;
        }
        from = at + crlf.size();
    }
    out.append(QStringView(text).sliced(from));
    return out;
}

StoryBox::StoryBox(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    setUndoRedoEnabled(false); // the story only grows: an undo stack would only cost memory
    verticalScrollBar()->installEventFilter(this);
}

void StoryBox::showWhole(const std::string& story) {
    paragraphsInBlock_ = 1;
    setPlainText(lines(story.data(), story.size()));
    if (hasFocus())
        caretToEnd();
}

void StoryBox::showGrown(const std::string& story, std::size_t shownBytes) {
    if (story.size() <= shownBytes)
        return;
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(lines(story.data() + shownBytes, story.size() - shownBytes));
    if (hasFocus())
        caretToEnd();
}

void StoryBox::caretToEnd() {
    moveCursor(QTextCursor::End);
    ensureCursorVisible();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum()); // the last line whole
}

// The caret goes to the end when the player moves to the view: by Tab, by a
// click in its text, or by a press that gives it the focus; not when its
// window comes back to the front, nor when its scroll bar is clicked.
void StoryBox::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::MouseFocusReason:
        focusedByPress_ = true;
        break;
    case Qt::ActiveWindowFocusReason:
        if (!leftWithItsWindow_)
            caretToEnd(); // the window's first turn: the game has just started
        break;
    case Qt::PopupFocusReason:
        break;
    default:
        caretToEnd();
    }
    leftWithItsWindow_ = false;
}

void StoryBox::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    leftWithItsWindow_ = event->reason() == Qt::ActiveWindowFocusReason;
}

bool StoryBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == verticalScrollBar() && event->type() == QEvent::MouseButtonPress)
        focusedByPress_ = false; // the scroll bar only scrolls
    return QPlainTextEdit::eventFilter(watched, event);
}

// The press lets the text mark where a drag begins; a click that brought the
// focus and selected nothing puts the caret at the end once the button is up.
void StoryBox::mousePressEvent(QMouseEvent* event) {
    focusedByClickInText_ = focusedByPress_;
    focusedByPress_ = false;
    QPlainTextEdit::mousePressEvent(event);
}

void StoryBox::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    if (focusedByClickInText_ && !textCursor().hasSelection())
        caretToEnd();
    focusedByClickInText_ = false;
}
