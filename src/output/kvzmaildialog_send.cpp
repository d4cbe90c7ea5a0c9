// The report PDF of the mail, its documents and the hand-over.
#include "kvzmaildialog.h"

#include "ckzprintoutreport.h"
#include "ckzsettings.h"
#include "ckzshared.h"
#include "kvzallentrytablemodel.h"
#include "kvzdatetext.h"
#include "kvzdocument.h"
#include "kvzfiledialoghelper.h"
#include "kvzmailhandover.h"
#include "kvzoutputfolders.h"
#include "kvzsqltablemodel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Gathers the document names of the entry sendEntryId_ from its materials and deliveries. These
// are the names as entered, not paths; sendEmail looks up the files. A name found in several rows
// is listed as often.
void KVZMailDialog::getDocumentFiles()
{
    documentFiles_.clear();
    if (!document_)
        return;
    for (KVZSqlTableModel* model : {document_->modelEntryConstructionmaterial(sendEntryId_),
                                    document_->modelEntryScheduleddelivery(sendEntryId_)}) {
        if (!model)
            continue;
        model->fetch_all();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString name = model->data(row, QStringLiteral("document"), Qt::EditRole).toString();
            if (!name.isEmpty())
                documentFiles_ << name;
        }
    }
}

// Asks for a save path, prints the report there and checks the result. An empty return means
// either that the user cancelled or that no usable file came out; sendEmail stops in both cases.
QString KVZMailDialog::writePdf(const QString& numberText, const QString& projectName)
{
    const QString defaultName = CKzShared::safeFileName(tr("%1 - %2.pdf").arg(projectName, numberText));
    CKzSettings settings;
    settings.beginGroup(QLatin1String(CKzPrintout::PdfExportGroup));
    // Only the fallback for a first use; once a PDF has been saved, the folder remembered under
    // MailAttachmentPdfDirKey wins.
    const QString attachments = KVZOutputFolders::usableDefault(QCoreApplication::applicationDirPath() +
                                                                QStringLiteral("/attachments"));
    QString folder = settings.value(QLatin1String(MailAttachmentPdfDirKey), attachments).toString();
    // A folder stored as an empty string would give a bare file name; resolving the relative
    // default name yields the working directory instead.
    if (folder.isEmpty())
        folder = QFileInfo(defaultName).absolutePath();
    // Both separators are tested because a stored path may use "/" where the platform's own is
    // another. "/home/out" becomes "/home/out/", while "/home/out/" stays.
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    const QString start = QDir::toNativeSeparators(folder + defaultName);

    QString path = KVZFileDialogHelper::getSaveFileNameEndingIn(
        nullptr, tr("Anhang speichern als PDF-Dokument"), start, tr("Pdf files (*.pdf)"),
        KVZFileDialogHelper::FileDialogDefault, QStringLiteral("pdf"));
    if (path.isEmpty())
        return QString();
    // Made absolute so that neither the remembered folder nor the attachment depends on the
    // working directory.
    path = QFileInfo(path).absoluteFilePath();
    // Remembered before printing, so the chosen folder is offered again even if the print fails.
    settings.setValue(QLatin1String(MailAttachmentPdfDirKey), QFileInfo(path).absolutePath());
    settings.endGroup();

    // Only a file this run wrote goes out: an old one that cannot be replaced does not.
    const bool fresh = !QFileInfo::exists(path) || QFile::remove(path);
    CKzPrintoutReport printout(this, {sendEntryId_});
    printout.print(CKzPrintout::Pdf, path, false, QString());
    // The outcome is judged by the file on disk: it must be a regular file with at least one byte.
    // The QFileInfo is created after printing because it caches what it reads.
    const QFileInfo written(path);
    if (!fresh || !written.isFile() || written.size() == 0)
        return QString();
    return path;
}

// Runs after the dialog has been accepted, so the list comes as a parameter, while the texts and
// check boxes are still read from the widgets. It finds the entry, writes the PDF, collects
// attachments, texts and recipients, and passes the message on. It returns false early when the
// document or the entry is missing or there is no PDF.
bool KVZMailDialog::sendEmail(int addresslistId)
{
    if (!document_ || !document_->modelEntryAll())
        return false;
    KVZAllEntryTableModel* all = document_->modelEntryAll();
    // The search by id follows the fetch, so that it covers all entries.
    all->fetch_all();
    const int row = all->rowById(sendEntryId_);
    if (row < 0)
        return false;
    const QString numberText = document_->entryNumberShown(row);
    const QString projectName =
        document_->modelKvz()->dataById(1, QStringLiteral("name"), Qt::EditRole).toString();
    const QString pdf = writePdf(numberText, projectName);
    if (pdf.isEmpty())
        return false;

    KVZMailMessage message;
    // The report has to be the first attachment: the loop over the document names below starts at
    // index 1 to skip it.
    message.attachments << pdf;
    if (ui.cbAttachDocuments->isChecked() && !documentFiles_.isEmpty()) {
        const QString diary = document_->getFilepath();
        // A diary without a file path offers no place to look the names up from, so no documents
        // are attached.
        if (diary.isEmpty())
            documentFiles_.clear();
        for (const QString& name : qAsConst(documentFiles_)) {
            // A name that yields no file is left out here, and with that out of the listed names
            // too, which are built from the attachments.
            const QString file = KVZMailComposer::documentFile(diary, name);
            if (!file.isEmpty())
                message.attachments << file;
        }
    }
    // Each call receives the names found so far. With the report and two documents the loop runs
    // for 1 and 2, and the second call already sees the first name.
    QStringList listed;
    for (int i = 1; i < message.attachments.size(); ++i)
        listed << removeIndexFromDocumentFileName(message.attachments.at(i), listed);
    if (ui.cbListDocumentNames->isChecked())
        message.documentNames = listed;

    const QString date =
        KVZDateText::of(all->data(row, QStringLiteral("inspection_date"), Qt::EditRole).toDate());
    message.subject =
        KVZMailComposer::replacePlaceholders(ui.lineEditMailSubject->text(), projectName, numberText, date);
    message.body = KVZMailComposer::replacePlaceholders(ui.textEditMailContent->toPlainText(), projectName,
                                                        numberText, date);

    // Every row goes along with its active and bcc marks, inactive ones included;
    // collectRecipients makes the choice and fills to and bcc.
    KVZSqlTableModel* items = document_->modelAddresslistItem(addresslistId);
    items->fetch_all();
    QList<KVZMailAddressRow> rows;
    for (int i = 0; i < items->rowCount(); ++i) {
        KVZMailAddressRow address;
        address.active = items->data(i, QStringLiteral("active"), Qt::EditRole).toBool();
        address.bcc = items->data(i, QStringLiteral("bcc"), Qt::EditRole).toBool();
        address.type = items->data(i, QStringLiteral("type"), Qt::EditRole).toString();
        address.lastname = items->data(i, QStringLiteral("lastname"), Qt::EditRole).toString();
        address.company = items->data(i, QStringLiteral("company"), Qt::EditRole).toString();
        address.email = items->data(i, QStringLiteral("email"), Qt::EditRole).toString();
        rows << address;
    }
    KVZMailComposer::collectRecipients(rows, message.to, message.bcc);
    return KVZMailHandOver::send(this, message);
}
