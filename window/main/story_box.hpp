#pragma once
// The story view: read-only, wrapping, and fed only what the story gained.

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

#include "game/story.hpp"

#include <string_view>
#include <unordered_set>
#include <vector>

class StoryBox final : public QPlainTextEdit {
    Q_OBJECT

  public:
    // Every block the view lays out, on screen or to place the caret, keeps what its
    // layout allocated until the document gets a new layout: a kilobyte or two, and
    // tens of kilobytes once a caret has moved through it. The view makes one once
    // more than this many blocks have been laid out since the last, so that reading
    // back through the whole story costs no more than reading its end.
    static constexpr std::size_t blocksLaidOutAtMost = 8;

    explicit StoryBox(QWidget* parent);

    // Shows `story` in place of what the view held.
    void showWhole(const game::Story& story);
    // The story grew from its first `shownBytes` bytes, which the view shows already.
    void showGrown(const game::Story& story, std::size_t shownBytes);

    void caretToEnd();

  signals:
    // Ctrl+Up or Ctrl+Down brought the caret to the start of this paragraph. A
    // screen reader says nothing of a paragraph step by itself.
    void paragraphReached(const QString& paragraph);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString lines(const std::vector<std::string_view>& paragraphs, bool breakFirst);
    void keepGlyphsOfChange(int from, int removed, int added);
    void takeSizeBeforeShown();
    void countLinesFrom(QTextBlock block);
    int linesOf(const QTextBlock& block, qreal lineWidth) const;
    void noteLaidOut(const QTextBlock& block, int renewalInMs);
    void noteBlocksOnScreen();
    void renewLayout();
    void installNewLayout();
    template <typename Scroll> void scrollWithoutFraction(Scroll scroll);
    bool isThirdClick(QPoint at) const;
    void selectParagraphAt(QPoint at);
    void finishClick();
    void finishCaretSteps();
    void stepParagraph(QKeyEvent& key);
    int paragraphStartBefore(int position) const;
    int paragraphStartAfter(int position) const;
    QString paragraphFrom(int start) const;
    void caretOntoScreenFor(const QKeyEvent& key);
    void caretLineWhole();

    // A press of the mouse gave the view the focus; the press itself, on the
    // text or on the scroll bar, comes next.
    bool focusedByPress_ = false;
    bool focusedByClickInText_ = false;
    // Such a click puts the caret at the end only once no second click follows:
    // a double click selects the word clicked, where it was clicked. A child,
    // so that a test can find it and wait for it.
    QTimer clickWithoutSecond_;
    bool leftWithItsWindow_ = false; // the focus went when the window lost its turn
    QElapsedTimer sinceDoubleClick_;
    QPoint doubleClickedAt_;
    // The caret goes to the end once the focus has been told: a screen reader
    // takes a caret move heard before it for the focus change itself. A child, so
    // that a test can find it and wait for it.
    QTimer caretAfterFocus_;
    int paragraphsInBlock_ = 0; // in the last block of the view
    // The numbers of the blocks laid out since the layout was last made anew, and
    // the timer that makes it anew once they are too many: after the press or the
    // scroll that laid them out, not during it. A child, like the others.
    std::unordered_set<int> laidOut_;
    QTimer renewal_;
};
