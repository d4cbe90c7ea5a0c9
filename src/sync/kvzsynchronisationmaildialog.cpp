/*
 * Composes a mail with one attached file, lets the user edit recipients, subject and text, and
 * hands it over for sending. The constructor loads the recipients from the diary's database and
 * the two templates from the settings, with default texts as fallback. The file name and one date
 * text, both fixed at construction, fill the templates and are searched for again when an edited
 * text is turned back into a template. Sending keeps a fixed order: check the addresses, save
 * changed recipients, store changed templates, hand over the mail.
 */
#include "kvzsynchronisationmaildialog.h"

#include "kvzclock.h"
#include "kvzdocument.h"
#include "kvzmailhandover.h"
#include "kvzmanualsynclist.h"
#include "kvzmessagebox.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpacerItem>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// Opens the group on the caller's object and returns that same object, so that calls can be
// chained. The group is not closed again, so each caller uses a fresh local QSettings; a second
// call on one object would nest the group inside itself.
QSettings& group(QSettings& settings)
{
    settings.beginGroup(QLatin1String(KVZManualSyncList::Group));
    return settings;
}

QSpacerItem* gap()
{
    return new QSpacerItem(0, 10, QSizePolicy::Expanding, QSizePolicy::Fixed);
}
} // namespace

KVZSynchronisationMailDialog::KVZSynchronisationMailDialog(KVZDocument* document,
                                                           const QString& attachmentPath, int mode,
                                                           QWidget* parent)
    : KVZEditingDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      document(document), attachmentPath(attachmentPath), mode(mode),
      attachmentName(QFileInfo(attachmentPath).fileName()),
      date(QLocale().toString(KVZClock::now(), QLocale::ShortFormat))
{
    buildWidgets();
    QSettings settings;
    group(settings);
    // A template that is missing or stored empty gives an empty string here, and so the default
    // text.
    initialSubject = filled(settings.value(subjectKey()).toString());
    if (initialSubject.isEmpty())
        initialSubject = defaultSubject();
    initialContent = filled(settings.value(contentKey()).toString());
    if (initialContent.isEmpty())
        initialContent = defaultContent();
    setSubject(initialSubject);
    setContent(initialContent);

    recipients = getMailRecipients();
    recipientsEdit->setText(recipients);
    recipientsEdit->setCursorPosition(0);
    // Taken after the fields are filled, and read back from the widgets rather than from the
    // strings put in, so that hasChanges() compares like with like and stays false until something
    // is edited.
    openedWith = fields();

    connect(cancelButton, &QPushButton::clicked, this, &KVZSynchronisationMailDialog::slotCancelButton);
    connect(sendButton, &QPushButton::clicked, this, &KVZSynchronisationMailDialog::slotSendButton);
    connect(resetButton, &QPushButton::clicked, this, &KVZSynchronisationMailDialog::slot_pbResetTextButton);
    resize(420, 350);
}

KVZSynchronisationMailDialog::~KVZSynchronisationMailDialog() = default;

void KVZSynchronisationMailDialog::buildWidgets()
{
    setWindowTitle(tr("E-Mail zur Synchronisation"));
    setWindowIcon(QIcon(QLatin1String(Icon)));
    setMinimumSize(420, 350);

    recipientsEdit = new QLineEdit(this);
    recipientsEdit->setObjectName(QStringLiteral("leRecipients"));
    recipientsEdit->setToolTip(tr("Hier die E-Mail-Adressen der Bauleiter eingeben.\nMehrere Empfänger mit "
                                  "Komma oder Semikolon trennen."));
    subjectEdit = new QLineEdit(this);
    subjectEdit->setObjectName(QStringLiteral("leSubject"));
    subjectEdit->setToolTip(tr("Hier den Betreff der E-Mail eingeben."));
    contentEdit = new QTextEdit(this);
    contentEdit->setObjectName(QStringLiteral("teContent"));
    contentEdit->setToolTip(tr("Hier den Text der E-Mail eingeben."));
    resetButton = new QPushButton(tr("Standardtext wiederherstellen"), this);
    resetButton->setObjectName(QStringLiteral("pbReset"));
    sendButton = new QPushButton(tr("Senden"), this);
    sendButton->setObjectName(QStringLiteral("pbSend"));
    sendButton->setDefault(true);
    cancelButton = new QPushButton(tr("Abbrechen"), this);
    cancelButton->setObjectName(QStringLiteral("pbCancel"));

    auto* inner = new QVBoxLayout;
    inner->addWidget(new QLabel(tr("Empfänger der E-Mail:"), this));
    inner->addWidget(recipientsEdit);
    inner->addItem(gap());
    inner->addWidget(new QLabel(tr("Betreff der E-Mail:"), this));
    inner->addWidget(subjectEdit);
    inner->addItem(gap());
    auto* textRow = new QHBoxLayout;
    textRow->addWidget(new QLabel(tr("Inhalt der E-Mail:"), this));
    textRow->addStretch();
    textRow->addWidget(resetButton);
    inner->addLayout(textRow);
    inner->addWidget(contentEdit);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(sendButton);
    buttons->addWidget(cancelButton);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(inner);
    outer->addItem(gap());
    outer->addLayout(buttons);
}

QString KVZSynchronisationMailDialog::subjectKey() const
{
    return QLatin1String(mode == 1 ? SubjectKeyDatabase : SubjectKeyMasterData);
}

QString KVZSynchronisationMailDialog::contentKey() const
{
    return QLatin1String(mode == 1 ? ContentKeyDatabase : ContentKeyMasterData);
}

QString KVZSynchronisationMailDialog::defaultSubject() const
{
    return filled(mode == 1 ? tr("Tramveld Synchronisation: %1 vom %2 Uhr")
                            : tr("Tramveld Synchronisation: %1 Stammdaten vom %2 Uhr"));
}

QString KVZSynchronisationMailDialog::defaultContent() const
{
    return filled(mode == 1
                      ? tr("Sehr geehrte Damen und Herren,\n\nanbei befindet sich das Tramveld Kelvodex "
                           "%1 vom %2 Uhr zur Synchronisation mit anderen Geräten und "
                           "Weiterbearbeitung.\n\nMit freundlichen Grüßen\n\nDie Bauleitung")
                      : tr("Sehr geehrte Damen und Herren,\n\nanbei befinden sich die aktuellen "
                           "Stammdaten für das Tramveld Kelvodex %1 vom %2 Uhr zur Synchronisation "
                           "mit anderen Geräten.\n\nMit freundlichen Grüßen\n\nDie Bauleitung"));
}

QString KVZSynchronisationMailDialog::filled(const QString& text) const
{
    // One pass, so that a "%2" inside the file name stays as it is.
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
    // A text without a placeholder is returned untouched, as arg() would find nothing to replace
    // and print a warning. With the name "bau.db", "%1 vom %2" becomes "bau.db vom" followed by
    // the date text.
    if (!text.contains(placeholder))
        return text;
    return text.arg(attachmentName, date);
}

void KVZSynchronisationMailDialog::setSubject(const QString& subject)
{
    subjectEdit->setText(subject);
    // setText() leaves the cursor at the end, which would scroll the beginning of a long subject
    // out of view.
    subjectEdit->setCursorPosition(0);
}

void KVZSynchronisationMailDialog::setContent(const QString& content)
{
    contentEdit->setPlainText(content);
}

namespace {
// The stored recipients row: false when there is none or it cannot be read.
bool readRecipients(QString& value)
{
    QSqlQuery query(*KVZDocument::database());
    query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = :key"));
    query.bindValue(QStringLiteral(":key"), QLatin1String(KVZSynchronisationMailDialog::RecipientsKey));
    if (!query.exec() || !query.next())
        return false;
    value = query.value(0).toString();
    return true;
}
} // namespace

// A missing row, a failed query and an empty value all give an empty text here.
// saveMailRecipients() has to know whether a row was read, so it calls readRecipients() itself.
QString KVZSynchronisationMailDialog::getMailRecipients() const
{
    QString value;
    return readRecipients(value) ? value : QString();
}

// Returns true also when nothing had to be written. A failure is shown to the user here, so
// callers need not report it.
bool KVZSynchronisationMailDialog::saveMailRecipients()
{
    QString stored;
    const bool known = readRecipients(stored);
    // An empty field is stored as an empty text, never as NULL.
    const QString text = recipientsEdit->text();
    // What the diary holds already is not written again: the write would mark it changed.
    if (known && stored == text)
        return true;
    // Whether a row was read decides between changing it and adding one. Both statements use the
    // same two placeholder names, so one set of bindings serves either.
    const QString sql = known ? QStringLiteral("UPDATE meta SET value = :recipients WHERE key = :key")
                              : QStringLiteral("INSERT INTO meta (key, value) VALUES (:key, :recipients)");
    QSqlQuery query(*KVZDocument::database());
    bool ok = query.prepare(sql);
    if (ok) {
        query.bindValue(QStringLiteral(":recipients"), text.isNull() ? QStringLiteral("") : text);
        query.bindValue(QStringLiteral(":key"), QLatin1String(RecipientsKey));
        ok = query.exec();
    }
    if (!ok) {
        KVZMessageBox::warning(nullptr, QStringLiteral("Datenbankfehler"), query.lastError().text());
        return false;
    }
    return true;
}

QStringList KVZSynchronisationMailDialog::recipientPieces(const QString& text)
{
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    return text.split(separators, Qt::SkipEmptyParts);
}

// The whole piece has to match, so blanks must be trimmed off before. In the domain "bau-amt.de",
// "bau" and "-amt" fill the repeated parts, then come the dot and an ending of two to six letters.
// A domain without a dot fails, as does an ending of seven or more letters.
bool KVZSynchronisationMailDialog::isValidAddress(const QString& trimmedPiece)
{
    static const QRegularExpression pattern(
        QStringLiteral("^([0-9a-zA-Z]+[-._+])*[0-9a-zA-Z]+@[0-9a-zA-Z]+([-.][0-9a-zA-Z]+)*([0-9a-zA-Z]*[.])"
                       "[a-zA-Z]{2,6}$"));
    return pattern.match(trimmedPiece).hasMatch();
}

// Returns true when sending may go on: no piece is malformed, or the user chose to ignore the
// listed ones. An empty field yields no pieces and passes.
bool KVZSynchronisationMailDialog::checkRecipientFormat()
{
    QStringList invalid;
    for (const QString& piece : recipientPieces(recipientsEdit->text())) {
        const QString trimmed = piece.trimmed();
        if (!isValidAddress(trimmed))
            invalid << trimmed;
    }
    if (invalid.isEmpty())
        return true;
    QString text = tr("Folgende Empfänger sind keine gültigen E-Mail Adressen\n\n");
    for (const QString& piece : invalid)
        text += piece + QLatin1Char('\n');
    // The position of "Ignorieren" in the button list below; reordering the buttons means changing
    // this number too.
    const int ignore = 0;
    return KVZMessageBox::choose(parentWidget(), QMessageBox::Question, tr("E-Mail Empfänger fehlerhaft"),
                                 text, {tr("Ignorieren"), tr("Korrigieren")}, 1, 1) == ignore;
}

// An edited "Stand bau.db vom" followed by the date text is stored as "Stand %1 vom %2", which
// filled() completes for the next file. A text that has lost the name or the date cannot serve as
// a template: it goes into this one mail, and the stored template stays as it was. An unchanged
// text is not stored either, so a default is not frozen into the settings.
void KVZSynchronisationMailDialog::storeTemplate(const QString& key, const QString& text,
                                                 const QString& initial) const
{
    if (text == initial || !text.contains(attachmentName) || !text.contains(date))
        return;
    QString stored = text;
    stored.replace(attachmentName, QStringLiteral("%1")).replace(date, QStringLiteral("%2"));
    QSettings settings;
    group(settings).setValue(key, stored);
}

void KVZSynchronisationMailDialog::slotSendButton()
{
    if (!checkRecipientFormat())
        return;
    // Compared with what was read on opening, so an untouched field costs no database access. A
    // failed write is reported by the called method and does not stop the sending.
    if (recipientsEdit->text() != recipients)
        saveMailRecipients();
    // Must precede sendSynchMail(), which takes the recipients from this member and not from the
    // field.
    recipients = recipientsEdit->text();
    storeTemplate(subjectKey(), subjectEdit->text(), initialSubject);
    storeTemplate(contentKey(), contentEdit->toPlainText(), initialContent);
    // A failed hand-over was reported; the dialog goes without a question, as a sent one does.
    done(sendSynchMail() ? QDialog::Accepted : QDialog::Rejected);
}

bool KVZSynchronisationMailDialog::sendSynchMail()
{
    KVZMailMessage message;
    message.subject = subjectEdit->text();
    message.body = contentEdit->toPlainText();
    for (const QString& piece : recipientPieces(recipients))
        message.to << KVZMailRecipient{piece, piece};
    message.attachments << attachmentPath;
    message.recipientsOptional = true;
    message.attachedByProgram = true;
    // whenSent is passed on at this point, so it has to be set before sending starts.
    return KVZMailHandOver::send(this, message, whenSent);
}

bool KVZSynchronisationMailDialog::hasChanges() const
{
    // Contents are compared, so an edit that was undone by hand does not count as a change.
    return fields() != openedWith;
}

QStringList KVZSynchronisationMailDialog::fields() const
{
    return {recipientsEdit->text(), subjectEdit->text(), contentEdit->toPlainText()};
}

void KVZSynchronisationMailDialog::slotCancelButton()
{
    reject();
}

void KVZSynchronisationMailDialog::slot_pbResetTextButton()
{
    if (KVZMessageBox::question(
            this, tr("E-Mail zurücksetzen"),
            tr("Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    resetMailText();
}

// Asks nothing and leaves the recipients alone. initialSubject and initialContent keep their
// values from opening, so sending after a reset stores the default texts as templates if the
// dialog had opened with different ones.
void KVZSynchronisationMailDialog::resetMailText()
{
    setSubject(defaultSubject());
    setContent(defaultContent());
}
