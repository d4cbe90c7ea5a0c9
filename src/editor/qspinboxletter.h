#pragma once

#include <QSpinBox>

// A spin box that shows its values 1 to 26 as the letters a to z and 0 as empty.
class QSpinBoxLetter : public QSpinBox
{
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;

    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    // It reads what it shows: a letter of its range, or nothing.
    QValidator::State validate(QString& input, int& position) const override;
};
