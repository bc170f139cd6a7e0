/*
 * Answers a screen reader's questions about a ReadOnlyBox. readOnlyBoxInterface() wraps the box in
 * an adapter that holds no state: each query reads the live box, so text, caret and selection
 * can't go stale, and each request to move or select acts on the box itself.
 */
#include "read_only_box_access.hpp"

#include "read_only_box.hpp"

#include <QAccessibleWidget>

namespace {

class ReadOnlyBoxAccess final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ReadOnlyBoxAccess(ReadOnlyBox* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    // Without this override the text methods below would not be found. The cast matters as well:
    // the text interface is a second base at its own address, so a bare `this` in the void pointer
    // would be misread.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(kind);
    }

    // The text interface, as the toolkit's line edit gives it.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // There is one selection at most, so index 0 alone is valid; otherwise both ends stay 0.
        if (index != 0 || !box()->hasSelectedText())
            return;
        *start = int(box()->selectionStart());
        *end = *start + int(box()->selectedText().size());
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            box()->deselect();
    }
    // The interface passes an end, the line edit wants a length: 2 to 5 becomes start 2, length 3.
    void setSelection(int index, int start, int end) override {
        if (index == 0)
            box()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        return box()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    // Moving the caret makes the line edit scroll to it.
    void scrollToSubstring(int /*start*/, int end) override { box()->setCursorPosition(end); }

    // The fix: the box has no attributes, over its whole text at once.
    QString attributes(int /*offset*/, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

  private:
    // The cast holds because the constructor accepts nothing but a ReadOnlyBox.
    ReadOnlyBox* box() const { return static_cast<ReadOnlyBox*>(widget()); }
};

} // namespace

namespace a11y {

QAccessibleInterface* readOnlyBoxInterface(QObject* object) {
    auto* box = qobject_cast<ReadOnlyBox*>(object);
    return box == nullptr ? nullptr : new ReadOnlyBoxAccess(box);
}

} // namespace a11y
