/*
 * Tells Qt's accessibility layer how to present certain widgets. A role given through exposeAs is
 * kept as a dynamic property on the widget, and the factory registered by installRoles reads it
 * back when Qt asks for that widget's interface. Qt keeps the interface it gets, so a role has to
 * be set before that first request.
 */
#include "accessible_roles.hpp"

#include "announcer.hpp"
#include "read_only_box_access.hpp"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QVariant>

namespace {

constexpr const char* roleProperty = "brindlecoveAccessibleRole";

// Its name is the text of the latest announcement.
class AnnouncerWidget final : public QAccessibleWidget {
  public:
    explicit AnnouncerWidget(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<const Announcer*>(object())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* interfaceFor(const QString& /*className*/, QObject* object) {
    if (QAccessibleInterface* box = a11y::readOnlyBoxInterface(object))
        return box;
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new AnnouncerWidget(announcer);
    const QVariant role = object->property(roleProperty);
    auto* widget = qobject_cast<QWidget*>(object);
    // Null leaves the object to Qt's other factories and its default interface.
    if (widget == nullptr || !role.isValid())
        return nullptr;
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

namespace a11y {

void stayVisibleToScreenReaders() {
    // A value already in the environment wins, even an empty one.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

void installRoles() {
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
    // QLineEdit::setText drops the selection and moves the cursor to the end even when the text is
    // the same.
    if (box.text() != text)
        box.setText(text);
}

} // namespace a11y
