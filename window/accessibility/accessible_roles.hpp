#pragma once
// What screen readers are told about the game's widgets beyond what Qt tells
// them by itself: which widget is a dialog or a notification, and that the
// program is there at all when the screen reader started after it.

#include <QAccessible>

class QLineEdit;
class QString;
class QWidget;

namespace a11y {

// Call before the application object exists. Qt joins the accessibility bus
// only if a screen reader was running when the program started; this makes it
// join regardless, so that one started later finds the game.
void stayVisibleToScreenReaders();

// Call once the application object exists (again is harmless): from then on
// widgets given a role by exposeAs() show it to screen readers.
void installRoles();

// Gives `widget` the role screen readers see; call before it is first shown.
void exposeAs(QWidget& widget, QAccessible::Role role);

// Sets a box's text only if it differs: every set reaches a screen reader as a
// removal and an insertion, even of the same text.
void setTextIfChanged(QLineEdit& box, const QString& text);

} // namespace a11y
