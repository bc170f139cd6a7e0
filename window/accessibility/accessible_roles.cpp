/*
 * Gives widgets their screen reader roles: exposeAs stores the role as a property, and the factory
 * reads it when Qt asks for an interface.
 */
#include "accessible_roles.hpp"

#include "read_only_box_access.hpp"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QVariant>

namespace {

constexpr const char* roleProperty = "brindlecoveAccessibleRole";

QAccessibleInterface* interfaceFor(const QString& /*className*/, QObject* object) {
    // Read-only boxes come first, so a role stored on one is not consulted.
    if (QAccessibleInterface* box = a11y::readOnlyBoxInterface(object))
        return box;
    const QVariant role = object->property(roleProperty);
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || !role.isValid())
        return nullptr;
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

namespace a11y {

void stayVisibleToScreenReaders() {
    // A value already in the environment wins, whatever it is.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

void installRoles() {
    // The static runs its initialiser once, so repeated calls install one factory.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    (void)installed;
}

void exposeAs(QWidget& widget, QAccessible::Role role) {
    widget.setProperty(roleProperty, static_cast<int>(role));
}

void setTextIfChanged(QLineEdit& box, const QString& text) {
    if (box.text() != text)
        box.setText(text);
}

} // namespace a11y
