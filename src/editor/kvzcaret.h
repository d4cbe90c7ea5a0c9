#pragma once

#include <QString>

class QWidget;

// The caret, the selection and the scroll position of a text field (a line edit or a text
// edit), kept across a refill of its text, which puts the caret at one end.
class KVZCaret
{
public:
    // Nothing is kept for a widget that is no text field.
    explicit KVZCaret(const QWidget* field = nullptr);

    // Puts it into the field it was taken from or into one of the same kind that shows the
    // same text anew (a cell's editor opened again). In a text written anew in another form
    // ("0730" as "07:30") a place keeps the characters before it where they stayed, else
    // those after it, so that a caret at the end stays at the end.
    void restore(QWidget* field) const;

private:
    enum class Kind
    {
        None,
        Line,
        Text
    };
    Kind kind = Kind::None;
    QString text;
    int position = 0;
    int anchor = 0;
    int vertical = 0;
    int horizontal = 0;
};
