#include "story_box.hpp"

#include <QFocusEvent>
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
}

void StoryBox::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    caretToEnd();
    clickedIn_ = event->reason() == Qt::MouseFocusReason;
}

// A click that brings the focus would put the caret where it landed; the
// caret belongs at the end of the story all the same.
void StoryBox::mousePressEvent(QMouseEvent* event) {
    QPlainTextEdit::mousePressEvent(event);
    if (clickedIn_)
        caretToEnd();
    clickedIn_ = false;
}
