#pragma once

#include <QSpinBox>

#include <functional>

// A number box with a further rule on its numbers, which may depend on other values (the
// breaks of a time record must stay shorter than its span). A number the rule refuses reads
// as not taken (validate() answers Intermediate), so that the cell or form refuses it with
// the rule's reason as the warning's hint.
class KVZCheckedSpinBox : public QSpinBox
{
    Q_OBJECT
    Q_PROPERTY(QString formatHint READ formatHint)
public:
    // Answers why the number cannot be taken, empty when it can.
    using Check = std::function<QString(int value)>;

    explicit KVZCheckedSpinBox(QWidget* parent = nullptr) : QSpinBox(parent) {}
    void setCheck(Check rule) { check = std::move(rule); }

    QValidator::State validate(QString& input, int& position) const override;
    // The rule's reason for the number typed; empty for none, so that the warning falls back
    // to the range the box takes.
    QString formatHint() const;

private:
    QString refusal(const QString& input) const;

    Check check;
};
