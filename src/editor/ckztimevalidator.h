#pragma once

#include <QValidator>

// Accepts "h", "h:" and "h:m" texts with hour 0-23 and minute 0-59; there is no
// intermediate state, so every keystroke that leaves such a text is refused.
class CKzTimeValidator : public QValidator
{
    Q_OBJECT
public:
    explicit CKzTimeValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
    bool are_only_digits(const QString& text) const;

    // Hour and minute texts of an input, split at its first colon.
    static void split(const QString& input, QString* hour, QString* minute);
};
