/*
 * Exports the photos of chosen reports as image files into one folder. run counts the matching
 * photos, then walks them with a second query built on the same tail, names each file and hands it
 * to writePhoto. Before a file is written, mayWrite settles what happens to an existing one;
 * answers that hold for the rest of the run are kept in replaceAll and keepAll, which run clears
 * at its start. Cancelling takes effect between two photos, and a closing message gives the
 * result.
 */
#include "kvzimageexport.h"

#include "ckzshared.h"
#include "kvzdocument.h"
#include "kvzinputhold.h"
#include "kvzmessagebox.h"
#include "kvzoutputhooks.h"
#include "kvzreportnumbers.h"
#include "kvztextroom.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

namespace {
// Any other type gives an empty word, and fileName then leaves out the category together with its
// underscore.
QString categoryWord(int type)
{
    switch (type) {
    case 1:
        return KVZImageExport::tr("Leistungsstand");
    case 2:
        return KVZImageExport::tr("Mängel");
    case 3:
        return KVZImageExport::tr("Behinderungen");
    case 4:
        return KVZImageExport::tr("Baumaßnahmen");
    case 5:
        return KVZImageExport::tr("Baustoffe");
    default:
        return QString();
    }
}
} // namespace

// With untranslated words, diary "Nord.dat", number "12", user "ab", photo 7 and type 2 give
// "Nord_Bericht_12-ab_Mängel_0007" before the final cleaning.
QString KVZImageExport::fileName(const QString& documentPath, const QString& reportNumber,
                                 const QString& userId, int photoId, int photoType)
{
    QString name;
    const QString diary = QFileInfo(documentPath).completeBaseName();
    if (!diary.isEmpty())
        name = diary + QLatin1Char('_');
    name += tr("Bericht") + QLatin1Char('_');
    // A number that does not begin with a digit is kept whole.
    const QString number = KVZReportNumbers::numberPart(reportNumber);
    name += number.isEmpty() ? reportNumber : number;
    if (!userId.isEmpty())
        name += QLatin1Char('-') + userId;
    name += QLatin1Char('_');
    const QString category = categoryWord(photoType);
    if (!category.isEmpty())
        name += category + QLatin1Char('_');
    // Pads to at least four digits: 7 becomes 0007, while 12345 keeps all five.
    name += QStringLiteral("%1").arg(photoId, 4, 10, QLatin1Char('0'));
    return CKzShared::safeFileName(name);
}

QString KVZImageExport::extension(int fileFormat)
{
    switch (fileFormat) {
    case 2:
        return QStringLiteral(".jpg");
    case 3:
        return QStringLiteral(".tif");
    case 4:
        return QStringLiteral(".bmp");
    default:
        return QStringLiteral(".png");
    }
}

QString KVZImageExport::statementTail(const QList<int>& entryIds, const QBitArray& categories)
{
    // Bits 0 and 2 set give the types 1 and 3, hence "IN (1,3)".
    QList<int> types;
    for (int i = 0; i < categories.size(); ++i) {
        if (categories.testBit(i))
            types << i + 1;
    }
    // The closing semicolon makes this the end of the statement: callers may only put text in
    // front of it.
    return QStringLiteral("FROM entry,entry_photo ON entry.id=entry_photo.entry_id") +
           QStringLiteral(" WHERE entry.id IN (%1)")
               .arg(CKzShared::intlist2strlist(entryIds).join(QLatin1Char(','))) +
           QStringLiteral(" AND entry_photo.type IN (%1)")
               .arg(CKzShared::intlist2strlist(types).join(QLatin1Char(','))) +
           QLatin1Char(';');
}

KVZImageExport::KVZImageExport(QWidget* parent, KVZDocument* document) : parent(parent), document(document) {}

void KVZImageExport::run(const KVZImageExportChoice& choice)
{
    // Without entries or categories the tail would hold an empty IN list, and without a folder the
    // paths would start at the root.
    if (!document || choice.entryIds.isEmpty() || choice.categories.count(true) == 0 ||
        choice.folder.isEmpty())
        return;
    replaceAll = false;
    keepAll = false;
    const QString suffix = extension(choice.fileFormat);
    const QString tail = statementTail(choice.entryIds, choice.categories);

    QSqlQuery query(*KVZDocument::database());
    // Stays 0 when counting fails. The export still runs, and a range from 0 to 0 shows as a busy
    // bar without a percentage.
    int total = 0;
    if (query.exec(QStringLiteral("SELECT COUNT(*) as cnt ") + tail) && query.next())
        total = query.value(0).toInt();

    // The user's input waits for the export; of the progress window only the cancel button
    // takes a click.
    auto hold = std::make_unique<KVZInputHold>();
    QProgressDialog progress(tr("Bilder werden exportiert..."), tr("Abbrechen"), 0, total, parent,
                             Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    progress.setWindowTitle(tr("Bilder Export"));
    // A progress window sizes itself to its text alone; its title shows whole too.
    KVZTextRoom::fitTexts(&progress);
    progress.setWindowModality(Qt::NonModal);
    KVZInputHold::refuseKeysTo(&progress);
    // Escape handed on from another window closes it as a dialog: that, too, stops the export.
    QObject::connect(&progress, &QDialog::rejected, &progress, &QProgressDialog::cancel);

    const QString statement =
        QStringLiteral("SELECT entry.number, entry.user_id, entry_photo.id, "
                       "entry_photo.entry_id, entry_photo.type, entry_photo.photo_image_id ");
    if (query.exec(statement + tail)) {
        const QSqlRecord record = query.record();
        const int numberColumn = record.indexOf(QStringLiteral("number"));
        const int userColumn = record.indexOf(QStringLiteral("user_id"));
        const int idColumn = record.indexOf(QStringLiteral("id"));
        const int typeColumn = record.indexOf(QStringLiteral("type"));
        const int imageColumn = record.indexOf(QStringLiteral("photo_image_id"));
        int exported = 0;
        int processed = 0;
        // Tells a selection without photos from one whose photos were all skipped or failed; the
        // closing texts differ.
        bool anyRow = false;
        progress.setValue(0);
        while (query.next()) {
            anyRow = true;
            const QString name =
                fileName(document->getFilepath(), query.value(numberColumn).toString().trimmed(),
                         query.value(userColumn).toString().trimmed(), query.value(idColumn).toInt(),
                         query.value(typeColumn).toInt());
            const QString path = choice.folder + QLatin1Char('/') + name + suffix;
            // The progress window appears only after a delay, so an early question is placed over
            // the parent instead.
            QWidget* questionParent = progress.isVisible() ? static_cast<QWidget*>(&progress) : parent;
            if (writePhoto(questionParent, query.value(imageColumn).toInt(), path, name))
                ++exported;
            // Counts skipped and failed photos too, so the bar reaches the end even if fewer files
            // were written.
            progress.setValue(++processed);
            // setValue handles events itself only for a modal progress window. This one is not
            // modal, so without this call it would neither repaint nor notice a click on cancel.
            QCoreApplication::processEvents();
            if (progress.wasCanceled())
                break;
        }
        // Read before setValue(total): reaching the maximum resets the progress dialog, and that
        // clears its cancelled state.
        const bool cancelled = progress.wasCanceled();
        progress.setValue(total);
        // The hold on the user's input must end before the closing message, which the user has to
        // confirm.
        hold.reset();
        KVZMessageBox::information(parent, tr("Bilder Export"),
                                   anyRow ? summary(exported, cancelled)
                                          : tr("Die Auswahl enthielt keine Bilder."));
    }
    // Stands outside the branch so that a select that failed to start is reported as well.
    CKzShared::check_sql_error(query.lastError(), QStringLiteral("KVZMainWindow"),
                               QStringLiteral("on_actionImagesExport_triggered"), __LINE__);
}

QString KVZImageExport::summary(int exported, bool cancelled)
{
    const QString done = exported == 0 ? tr("Es wurden keine Bilder exportiert.")
                                       : tr("%1 Bilder wurden exportiert.").arg(exported);
    return cancelled ? tr("Der Export wurde abgebrochen.") + QLatin1Char('\n') + done : done;
}

bool KVZImageExport::writePhoto(QWidget* questionParent, int imageId, const QString& path,
                                const QString& name)
{
    // A file the user keeps is a plain false without an error box; only a failed export shows one.
    if (!mayWrite(questionParent, path, name))
        return false;
    if (document->exportImage(imageId, path) == 0)
        return true;
    KVZMessageBox::critical(parent, tr("Bilder Export"), tr("Fehler beim Export der Datei\n%1").arg(path));
    return false;
}

bool KVZImageExport::mayWrite(QWidget* questionParent, const QString& path, const QString& name)
{
    // The order matters: a standing "replace all" or a free path needs no question, and keepAll is
    // looked at only when a file is in the way.
    if (replaceAll || !QFileInfo::exists(path))
        return true;
    if (keepAll)
        return false;
    const auto& ask = KVZOutputHooks::instance().askFileExists;
    bool forAll = false;
    if (busyCursor)
        CKzShared::restore_cursor();
    // Without a hook the answer counts as Rejected and forAll stays false, so the existing file is
    // kept and the next conflict is decided anew.
    const int answer =
        ask ? ask(questionParent, tr("Bilder Export"),
                  tr("Es existiert bereits eine Datei\n%1\nim Zielordner.\nMöchten Sie die Datei ersetzen?")
                      .arg(name),
                  forAll)
            : int(QDialog::Rejected);
    // Puts back the busy cursor taken away above; the two calls must stay paired.
    if (busyCursor)
        CKzShared::set_busy_cursor();
    if (answer == QDialog::Accepted) {
        replaceAll = forAll;
        return true;
    }
    if (answer == QDialog::Rejected) {
        keepAll = forAll;
        return false;
    }
    // Any other answer code lets this one file be written and changes neither standing answer.
    return true;
}
