#pragma once

#include <QValidator>

// Accepts the texts that read as a time of day (see read()). Any other text is
// intermediate: typing passes through it ("83" on its way to "830", "7:3" on its way to
// "7:30", "24" on its way to "2400") and no key is dropped ("1,5" stays "1,5", never
// "15"), but it is no time, and whoever takes the field's text refuses it. fixup() is
// the base one: a text is never completed into a time.
class CKzTimeValidator : public QValidator
{
    Q_OBJECT
public:
    explicit CKzTimeValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
    bool are_only_digits(const QString& text) const;

    // The time a text stands for: "h", "h:" and "h:mm" with hour 0-23 and minute 00-59, a
    // point standing for the colon ("7.30"); four digits as "hhmm" ("0600" is 06:00);
    // three digits as a whole hour below 24 ("007"), else as "hmm" ("830"). False for
    // any other text ("083", "2400", "24:00", "7:3").
    static bool read(const QString& input, int* hour, int* minute);
};
