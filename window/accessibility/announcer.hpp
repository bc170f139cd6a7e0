#pragma once
// Tells a screen reader what a press did without going near the focus or the
// caret: a widget of no size that is shown anew for every announcement, which
// screen readers speak as a notification. Each line of the announcement is a
// label of its own inside it: a screen reader speaks a notification's labels,
// and they are all it shows on a braille display.

#include <QString>
#include <QWidget>

#include <vector>

class QLabel;

class Announcer final : public QWidget {
    Q_OBJECT

  public:
    explicit Announcer(QWidget* parent);

    // One call, one notification: a screen reader speaks only the last of
    // several raised before the event loop runs again. Empty text says nothing.
    // Lines are separated by "\n".
    void announce(const QString& text);

    // Announces `text` once, as soon as the window is shown and has come to
    // the front, after what a screen reader says of the window itself.
    void announceOnceShownActive(const QString& text);

    const QString& text() const { return text_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showLines(const QStringList& lines);

    QString text_;
    QString whenActive_;
    std::vector<QLabel*> lines_; // the first ones hold the text; the rest are hidden
};
