#pragma once

class QWidget;

// The caret, the selection and the scroll position of a text field (a line edit or a text
// edit), kept across a refill of its text, which puts the caret at one end.
class KVZCaret
{
public:
    // Nothing is kept for a widget that is no text field.
    explicit KVZCaret(const QWidget* field = nullptr);

    // Puts it into the field it was taken from or into one of the same kind that shows the
    // same text anew (a cell's editor opened again); a position beyond the text goes to its
    // end.
    void restore(QWidget* field) const;

private:
    enum class Kind
    {
        None,
        Line,
        Text
    };
    Kind kind = Kind::None;
    int position = 0;
    int anchor = 0;
    int vertical = 0;
    int horizontal = 0;
};
