#pragma once

class QAbstractSpinBox;
class QObject;
class QWidget;

// How a number box (a QSpinBox or QDoubleSpinBox, its unit included) takes what the user
// types. The toolkit's boxes drop a key they cannot read and join digits across a group
// separator ("1,5" and "1.5" become 15) without a word; these keep the text as typed, so
// that it can be warned about.
namespace KVZNumberBox {
// Whether the object is a number box.
bool isNumberBox(const QObject* object);

// Lets a number box keep every key typed into it; a text it cannot read stays as it
// stands. Its unit typed after the number ("15 min") is taken as the unit shown. Other
// widgets are left alone.
void keepTyped(QWidget* box);

// Whether the box reads its text as typed: a number of its range, nothing dropped and no
// digits joined. An empty text counts only where the box may be empty.
enum class Empty
{
    Refused,
    Allowed
};
bool readsAsTyped(const QAbstractSpinBox* box, Empty empty = Empty::Refused);
} // namespace KVZNumberBox
