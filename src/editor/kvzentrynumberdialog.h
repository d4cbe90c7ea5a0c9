#pragma once

#include <QDialog>

class QSpinBox;
class QSpinBoxLetter;

// Asks for a report number: a number spin box whose range follows the digit
// count of the open document's numbers, and an optional index letter a-z.
class KVZEntryNumberDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KVZEntryNumberDialog(QWidget* parent = nullptr);

    void setEntryNumber(const QString& number);
    QString getEntryNumber() const;
    void setEntryLetter(char letter);
    char getEntryLetter() const;

    // The digit count of the open document's numbers: 3 without a document,
    // -1 when its first number starts with no digit.
    static int documentDigits();

    QSpinBox* numberBox() const { return spinBoxNumber; }
    QSpinBoxLetter* letterBox() const { return spinBoxLetter; }

public slots:
    void on_pushButtonOK_clicked();
    void on_pushButtonCancel_clicked();

protected:
    KVZEntryNumberDialog(QWidget* parent, const QString& formName, const QString& explanation,
                         const QString& icon);

private:
    void setupForm(const QString& formName, const QString& explanation, const QString& icon);

    QSpinBox* spinBoxNumber = nullptr;
    QSpinBoxLetter* spinBoxLetter = nullptr;
};
