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
};
