#pragma once
// Tells a screen reader what a press did without going near the focus or the
// caret: a widget of no size that is shown anew for every announcement, which
// screen readers speak as a notification. Each line of the announcement is a
// label of its own inside it: a screen reader speaks a notification's labels,
// and they are all it shows on a braille display.

#include <QAccessible>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;

class Announcer final : public QWidget, private QAccessible::ActivationObserver {
    Q_OBJECT

  public:
    explicit Announcer(QWidget* parent);
    ~Announcer() override;

    // One call, one notification: a screen reader speaks only the last of
    // several raised before the event loop runs again. Empty text says nothing.
    // Lines are separated by "\n".
    void announce(const QString& text);

    // Announces where the story stands, as `place` tells it then: once the
    // window is shown and has come to the front, after what a screen reader
    // says of the window itself; and once more for each screen reader that
    // comes later (the toolkit's accessibility switched on, or a new listener
    // on its bus), which heard nothing before.
    void tellPlace(std::function<QString()> place);

    const QString& text() const { return text_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void accessibilityActiveChanged(bool active) override;
    void placeWanted();
    void tellPlaceSoon();
    void showLines(const QStringList& lines);

    QString text_;
    std::function<QString()> place_;
    bool placeUntold_ = false; // told once the window is in front
    bool placeQueued_ = false;
    std::vector<QLabel*> lines_; // the first ones hold the text; the rest are hidden
};
