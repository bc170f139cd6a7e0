#pragma once
// What a screen reader is told of a ReadOnlyBox: the toolkit's own account of
// a line edit gives every character a text-attribute run of no length, and a
// screen reader that splits a line by those runs drops the last letter of the
// box («машинна»). This one tells the same, with the whole text as one run.

class QAccessibleInterface;
class QObject;

namespace a11y {

// The interface for `object` if it is a ReadOnlyBox, else null.
QAccessibleInterface* readOnlyBoxInterface(QObject* object);

} // namespace a11y
