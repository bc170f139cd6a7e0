#pragma once
// Tells a screen reader what a press did without going near the focus or the
// caret: a widget of no size that is shown anew for every announcement, which
// screen readers speak as a notification.

#include <QString>
#include <QWidget>

class Announcer final : public QWidget {
    Q_OBJECT

  public:
    explicit Announcer(QWidget* parent);

    // One call, one notification: a screen reader speaks only the last of
    // several raised before the event loop runs again. Empty text says nothing.
    void announce(const QString& text);

    const QString& text() const { return text_; }

  private:
    QString text_;
};
