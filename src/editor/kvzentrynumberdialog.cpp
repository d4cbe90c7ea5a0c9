/*
 * Builds the number dialog in code and converts between a report number's text and the two spin
 * boxes. The digit count of the open document decides both the range of the number box and the
 * zero padding of the result, and the letter travels as 0 for none or 1 to 26 for a to z.
 */
#include "kvzentrynumberdialog.h"

#include "kvzallentrytablemodel.h"
#include "kvzdocument.h"
#include "kvzokcancelbuttons.h"
#include "qspinboxletter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

KVZEntryNumberDialog::KVZEntryNumberDialog(QWidget* parent)
    : KVZEntryNumberDialog(parent, QStringLiteral("KVZEntryNumberDialogClass"),
                           tr("Vergeben Sie hier eine neue Bauberichtsnummer, sofern gewünscht."),
                           QStringLiteral(":/KVZMainWindow/Resources/5 Baubericht/07-baubericht-nummer.ico"))
{
}

KVZEntryNumberDialog::KVZEntryNumberDialog(QWidget* parent, const QString& formName,
                                           const QString& explanation, const QString& icon)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setupForm(formName, explanation, icon);
    const int digits = documentDigits();
    // A count of -1 falls under the first case as well, so the smallest range is 1 to 999; 4
    // digits give 9999 and more give 99999.
    spinBoxNumber->setRange(1, digits < 4 ? 999 : digits == 4 ? 9999 : 99999);
    spinBoxLetter->setRange(0, 26);
    // Slots are matched to child widgets by object name, so the form has to be built before this
    // call.
    QMetaObject::connectSlotsByName(this);
}

void KVZEntryNumberDialog::setupForm(const QString& formName, const QString& explanation, const QString& icon)
{
    setObjectName(formName);
    resize(398, 131);
    setWindowTitle(tr("Nummer vergeben"));
    setWindowIcon(QIcon(icon));
    auto* grid = new QGridLayout(this);
    auto* label = new QLabel(explanation, this);
    label->setObjectName(QStringLiteral("label"));
    grid->addWidget(label, 0, 0, 1, 4);
    auto* numberLabel = new QLabel(tr("Nummer:"), this);
    numberLabel->setObjectName(QStringLiteral("label_2"));
    spinBoxNumber = new QSpinBox(this);
    spinBoxNumber->setObjectName(QStringLiteral("spinBoxNumber"));
    auto* letterLabel = new QLabel(tr("Index (optional):"), this);
    letterLabel->setObjectName(QStringLiteral("label_3"));
    letterLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    spinBoxLetter = new QSpinBoxLetter(this);
    spinBoxLetter->setObjectName(QStringLiteral("spinBoxLetter"));
    grid->addWidget(numberLabel, 1, 0);
    grid->addWidget(spinBoxNumber, 1, 1);
    grid->addWidget(letterLabel, 1, 2);
    grid->addWidget(spinBoxLetter, 1, 3);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    KVZOkCancelButtons::add(buttons, this);
    grid->addLayout(buttons, 2, 0, 1, 4);
}

int KVZEntryNumberDialog::documentDigits()
{
    KVZDocument* doc = KVZDocument::theDocument;
    // A document without its models (closed) counts as none.
    if (!doc || !doc->modelEntryAll())
        return 3;
    return doc->entryNumberDigits(0);
}

void KVZEntryNumberDialog::setEntryNumber(const QString& number)
{
    KVZDocument* doc = KVZDocument::theDocument;
    if (!doc || !doc->modelEntryAll())
        return;
    // A text longer than the digit count carries an index letter, which is cut off: with 3 digits
    // "012a" becomes "012" and the box shows 12. A text that is no number converts to 0, which the
    // box raises to its minimum of 1.
    QString text = number;
    if (text.length() > documentDigits())
        text.chop(1);
    spinBoxNumber->setValue(int(text.toUInt()));
}

QString KVZEntryNumberDialog::getEntryNumber() const
{
    const int digits = documentDigits();
    const QString number = QString::number(spinBoxNumber->value());
    // With 3 digits 7 becomes "007"; a longer number is not shortened. Without a usable digit
    // count the number stays unpadded.
    return digits < 0 ? number : number.rightJustified(digits, QLatin1Char('0'));
}

void KVZEntryNumberDialog::setEntryLetter(char letter)
{
    // 'a' has the code 97 and gives 1, 'z' has 122 and gives 26; getEntryLetter adds the 96 again.
    // The letter must be lower case, since 'A' would give -31, which the box raises to 0, no
    // letter.
    spinBoxLetter->setValue(letter == 0 ? 0 : int(uchar(letter)) - 96);
}

char KVZEntryNumberDialog::getEntryLetter() const
{
    const int value = spinBoxLetter->value();
    return value == 0 ? char(0) : char(value + 96);
}

void KVZEntryNumberDialog::on_pushButtonOK_clicked()
{
    accept();
}

void KVZEntryNumberDialog::on_pushButtonCancel_clicked()
{
    reject();
}
