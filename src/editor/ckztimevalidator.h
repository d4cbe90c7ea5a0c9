#pragma once

#include <QValidator>

// Accepts the texts that read as a time of day (see read()). A text that is no time
// yet but becomes one with a further digit ("83" on its way to "830") is
// intermediate, so that typing passes through it; fixup() completes such a text left
// behind.
class CKzTimeValidator : public QValidator
{
    Q_OBJECT
public:
    explicit CKzTimeValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
    // An intermediate text becomes, as "hh:mm", the time the smallest further digit
    // makes of it ("83" gives 08:30); any other text stays as it is.
    void fixup(QString& input) const override;
    bool are_only_digits(const QString& text) const;

    // The time a text stands for: "h", "h:" and "h:m" with hour 0-23 and minute 0-59;
    // four digits as "hhmm" ("0600" is 06:00); three digits as a whole hour below 24
    // ("007"), else as "hmm" ("830"), else as the first three digits of "hhmm" ("083" is
    // 08:30), so that typing four digits passes through them. False for any other text.
    static bool read(const QString& input, int* hour, int* minute);
};
