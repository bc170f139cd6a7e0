#include "screen_reader_arrival.hpp"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>

namespace {

// The toolkit's bridge names its connection to the accessibility bus so; on the
// same connection, the registry's news reach the bridge first, and the bridge
// knows of a new listener before the window announces anything to it.
const QString bridgeConnection = QStringLiteral("a11y");
const QString registry = QStringLiteral("org.a11y.atspi.Registry");
const QString registryPath = QStringLiteral("/org/a11y/atspi/registry");

// Whether a listener of `event` hears a notification shown. Programs spell an
// event as "object:state-changed:showing" or as "Object:StateChanged:Showing",
// and a listener of a whole family hears each of its members.
bool hearsNotifications(QString event) {
    event = event.toLower().remove(QLatin1Char('-'));
    while (event.endsWith(QLatin1Char(':')))
        event.chop(1);
    return event.isEmpty() || event == QLatin1String("object") ||
           event == QLatin1String("object:statechanged") ||
           event == QLatin1String("object:statechanged:showing");
}

} // namespace

ScreenReaderArrival::ScreenReaderArrival(QObject* parent) : QObject(parent) {}

void ScreenReaderArrival::watch() {
    QDBusConnection bus(bridgeConnection);
    if (watching_ || !bus.isConnected())
        return;
    watching_ = true;
    bus.connect(registry, registryPath, registry, QStringLiteral("EventListenerRegistered"), this,
                SLOT(listenerRegistered(QString, QString)));
    // The programs listening already heard the window from the start.
    bus.callWithCallback(QDBusMessage::createMethodCall(registry, registryPath, registry,
                                                        QStringLiteral("GetRegisteredEvents")),
                         this, SLOT(takeListenersBefore(QDBusMessage)));
}

void ScreenReaderArrival::takeListenersBefore(const QDBusMessage& reply) {
    if (reply.arguments().isEmpty())
        return;
    const auto listeners = reply.arguments().constFirst().value<QDBusArgument>();
    listeners.beginArray();
    while (!listeners.atEnd()) {
        QString program;
        QString event;
        listeners.beginStructure();
        listeners >> program >> event;
        listeners.endStructure();
        if (hearsNotifications(event))
            listening_.insert(program);
    }
    listeners.endArray();
}

void ScreenReaderArrival::listenerRegistered(const QString& program, const QString& event) {
    if (!hearsNotifications(event) || listening_.contains(program))
        return;
    listening_.insert(program);
    emit arrived();
}
