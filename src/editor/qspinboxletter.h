#pragma once

#include <QSpinBox>

// A spin box that shows its values 1 to 26 as the letters a to z and 0 as empty. The
// warning about a text it cannot read asks for a letter, not for the number behind it.
class QSpinBoxLetter : public QSpinBox
{
    Q_OBJECT
public:
    explicit QSpinBoxLetter(QWidget* parent = nullptr);

    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    // It reads what it shows: a letter of its range, or nothing.
    QValidator::State validate(QString& input, int& position) const override;
};
