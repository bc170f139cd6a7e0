#include "announcer.hpp"

#include "accessible_roles.hpp"
#include "screen_reader_arrival.hpp"

#include <QEvent>
#include <QLabel>

#include <utility>

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    a11y::exposeAs(*this, QAccessible::Notification);
    hide();
    window()->installEventFilter(this);
    QAccessible::installActivationObserver(this);
    auto* arrival = new ScreenReaderArrival(this);
    connect(arrival, &ScreenReaderArrival::arrived, this, &Announcer::placeWanted);
    arrival->watch();
}

Announcer::~Announcer() {
    QAccessible::removeActivationObserver(this);
}

void Announcer::announce(const QString& text) {
    if (text.isEmpty())
        return;
    // Screen readers notice the showing, and read the labels then.
    hide();
    text_ = text;
    showLines(text.split(QLatin1Char('\n')));
    show();
}

void Announcer::tellPlace(std::function<QString()> place) {
    place_ = std::move(place);
    placeUntold_ = true;
}

// A screen reader started after the game may find the toolkit's accessibility
// switched on only then: what was announced before went to nobody.
void Announcer::accessibilityActiveChanged(bool active) {
    if (!active)
        return;
    findChild<ScreenReaderArrival*>()->watch();
    placeWanted();
}

// At once when the window is in front, else as soon as it comes there.
void Announcer::placeWanted() {
    if (!place_)
        return;
    if (window()->isVisible() && window()->isActiveWindow())
        tellPlaceSoon();
    else
        placeUntold_ = true;
}

// The toolkit gives the focus last as a window comes to the front, and tells
// the screen reader of its accessibility once this handler is over: queued,
// the notification comes after the screen reader has heard of either. Asked
// twice before it goes, the place is told once.
void Announcer::tellPlaceSoon() {
    placeUntold_ = false;
    if (std::exchange(placeQueued_, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            placeQueued_ = false;
            announce(place_());
        },
        Qt::QueuedConnection);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Hide) {
        hide(); // else the window shown again would show the last notice anew
    } else if (event->type() == QEvent::ActivationChange && window()->isActiveWindow() &&
               placeUntold_) {
        tellPlaceSoon();
    }
    return QWidget::eventFilter(watched, event);
}

// A braille display gets the labels' texts run together: a blank after each
// line but the last keeps one paragraph's last word off the next one's first.
void Announcer::showLines(const QStringList& lines) {
    while (lines_.size() < std::size_t(lines.size())) {
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(0, 0, 0, 0);
        lines_.push_back(label);
    }
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto at = qsizetype(i);
        const bool used = at < lines.size();
        if (used)
            lines_[i]->setText(at + 1 < lines.size() ? lines[at] + QLatin1Char(' ') : lines[at]);
        lines_[i]->setVisible(used);
    }
}
