#include "announcer.hpp"

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::announce(const QString& text) {
    if (text.isEmpty())
        return;
    // Screen readers notice the showing, and read the text then.
    hide();
    text_ = text;
    show();
}
