#pragma once
// Hears the window's announcer as a screen reader does: every showing, with
// the text it was shown with, in order.

#include "window/accessibility/announcer.hpp"

#include <QEvent>
#include <QObject>
#include <QStringList>

class AnnounceListener final : public QObject {
  public:
    explicit AnnounceListener(Announcer& announcer) : announcer_(announcer) {
        announcer.installEventFilter(this);
    }
    QStringList heard;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &announcer_ && event->type() == QEvent::Show)
            heard << announcer_.text();
        return false;
    }

  private:
    Announcer& announcer_;
};
