/*
 * Takes the project texts and company lists of an exchange file into the diary. run() first
 * settles what can refuse the import, then takeProjectRecord() opens the document transaction and
 * replaceLists() works inside it: removals, new rows, id counter, last submit. A failure after
 * writing has begun goes through fail(), which rolls back and reloads the three models, so
 * inTransaction must stay true until the commit or that rollback. Two connections are in play:
 * `db` reads the file, while KVZDocument::database() and the models belong to the diary.
 */
#include "kvzmasterdataimport.h"

#include "ckzshared.h"
#include "kvzdocument.h"
#include "kvzexchangefile.h"
#include "kvzmasterdataexportnote.h"
#include "kvzmessagebox.h"
#include "kvzreportsynchronisation.h"
#include "kvzsections.h"
#include "kvzsqltablemodel.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// These names serve both for reading the file's record and for writing the model. One added here
// must also join the SELECT in takeProjectRecord(): a name missing there reads as an invalid
// value, and storedText() would then empty the diary's text.
const char* const ProjectTexts[] = {"name",        "headline_left", "headline_center", "headline_right",
                                    "footer_left", "footer_center", "footer_right"};
// Bound in the same way to the SELECT in replaceLists(); id, category and pos are numbers and are
// handled apart in companyValues().
const char* const CompanyTexts[] = {"type", "firstname", "lastname", "company", "street", "plz",
                                    "city", "telephone", "telefax",  "mobile",  "email"};

// A text as the diary stores it: never NULL.
QString storedText(const QVariant& value)
{
    QString text = value.isNull() ? QString() : value.toString();
    // Qt binds a null QString as SQL NULL but an empty one as an empty text, so the two must be
    // told apart here.
    if (text.isNull())
        text = QLatin1String("");
    return text;
}

// Every company that a row of a report names.
QSet<int> companiesNamedByReports()
{
    // A set, so that a table is asked once however many sections share it.
    QSet<QString> tables;
    for (const KVZSections::Section& section : KVZSections::all()) {
        for (const KVZSections::Column& column : section.columns) {
            if (qstrcmp(column.name, "company_id") == 0)
                tables << QLatin1String(section.table);
        }
    }
    QSet<int> ids;
    for (const QString& table : qAsConst(tables)) {
        QSqlQuery query(*KVZDocument::database());
        query.setForwardOnly(true);
        // The table names come from the section catalogue only.
        query.exec(QStringLiteral("SELECT DISTINCT company_id FROM %1 WHERE company_id > 0").arg(table));
        while (query.next())
            ids << query.value(0).toInt();
    }
    return ids;
}

// One company of a list, read by its row while the list still holds it.
class ListedCompany
{
public:
    // Holds just the model pointer and a row number: once this row or one above it is removed, the
    // number means another company.
    ListedCompany(KVZSqlTableModel* list, int row) : list(list), row(row) {}

    // The stored text on one line, cut as the summary cuts texts.
    QString text(const char* column) const
    {
        return KVZReportSynchronisation::shownText(
            list->data(row, QLatin1String(column), Qt::EditRole).toString().simplified());
    }

    // How the summary names it: firm and person as far as given, else its role ("Bauherr"),
    // else its id.
    QString name() const
    {
        // With one of the two names missing, join() leaves a blank at one end, which trimmed()
        // takes off. Firm "Bau GmbH" with the first name "Anna" alone gives "Bau GmbH, Anna".
        const QString person =
            QStringList{text("firstname"), text("lastname")}.join(QLatin1Char(' ')).trimmed();
        QStringList parts{text("company"), person};
        // Drops empty texts as well as null ones, since Qt compares the two as equal.
        parts.removeAll(QString());
        if (parts.isEmpty())
            parts << text("type");
        parts.removeAll(QString());
        if (parts.isEmpty())
            parts << text("id");
        return parts.join(QStringLiteral(", "));
    }

    // A deleted company as the summary names it, with all it takes to enter it again: name,
    // role or trade and list on the first line, address and numbers on the second.
    QString description() const
    {
        const int category = list->data(row, QStringLiteral("category"), Qt::EditRole).toInt();
        // The sign does not matter here: 1 and -1 belong to the persons, as in replaceLists().
        const QString listName = qAbs(category) == 1 ? KVZMasterDataImport::tr("Am Bau beteiligte Personen")
                                                     : KVZMasterDataImport::tr("Gewerke / Baufirmen");
        const QString shownName = name();
        const QString type = text("type");
        // A company named by its role alone would otherwise show that role twice. The arg() with
        // several texts fills all places in one pass, so a "%1" inside a name stays as it is.
        QString lines = type.isEmpty() || type == shownName
                            ? KVZMasterDataImport::tr("%1 (%2)").arg(shownName, listName)
                            : KVZMasterDataImport::tr("%1 – %2 (%3)").arg(shownName, type, listName);
        const QString place = QStringList{text("plz"), text("city")}.join(QLatin1Char(' ')).trimmed();
        QStringList details{text("street"), place};
        const QPair<const char*, QString> numbers[] = {{"telephone", KVZMasterDataImport::tr("Tel. %1")},
                                                       {"mobile", KVZMasterDataImport::tr("Mobil %1")},
                                                       {"telefax", KVZMasterDataImport::tr("Fax %1")},
                                                       {"email", KVZMasterDataImport::tr("E-Mail %1")}};
        for (const auto& number : numbers) {
            const QString value = text(number.first);
            if (!value.isEmpty())
                details << number.second.arg(value);
        }
        details.removeAll(QString());
        if (!details.isEmpty())
            lines += QStringLiteral("\n   ") + details.join(QStringLiteral(", "));
        return lines;
    }

private:
    KVZSqlTableModel* list;
    int row;
};

int negativeCategories(KVZSqlTableModel* model)
{
    // rowCount() covers the rows loaded so far, so a partly read list would give too low a count.
    model->fetch_all();
    int count = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->data(row, QStringLiteral("category"), Qt::EditRole).toInt() < 0)
            ++count;
    }
    return count;
}
} // namespace

KVZMasterDataImport::KVZMasterDataImport(KVZReportSynchronisation& sync, QSqlDatabase db, const QString& path)
    : sync(sync), document(sync.document), db(db), path(path)
{
}

int KVZMasterDataImport::run(bool& masterDataImported)
{
    masterDataImported = false;
    const QString syncError = tr("Synchronisationsfehler");
    // Comes before any question or write. With 3 frozen copies in the diary, a file holding 2 is
    // refused and one holding 3 or more goes on.
    if (KVZExchangeFile::count(db, KVZExchangeFile::FrozenCompanies) < diaryFrozenCopies()) {
        sync.showMessage(
            QMessageBox::Critical, syncError,
            tr("Der Import ist nicht möglich, da nach dem Abschließen von Berichten der "
               "Stammdatenexport an das mobile Gerät nicht durchgeführt wurde.\nBitte aktualisieren "
               "Sie zunächst die Stammdaten in der App und wiederholen Sie anschließend die "
               "Synchronisation."));
        return 1;
    }
    const int records = KVZExchangeFile::count(db, KVZExchangeFile::ProjectRecords);
    const int companies = KVZExchangeFile::count(db, KVZExchangeFile::Companies);
    // A success without an import: masterDataImported stays false, which tells the caller the
    // difference.
    if (records == 0 && companies == 0)
        return 0;
    if (records == 0) {
        sync.showMessage(
            QMessageBox::Critical, syncError,
            tr("Fehler in der Importdatei \n%1.\nDie Stammdatentabelle 'kvz' ist nicht belegt.\n\n "
               "Bitte wenden Sie sich an den Support.")
                .arg(path));
        return 1;
    }
    // The question is put only for a file without companies. Declining it spares the lists alone:
    // the project record below is still taken and the import counts as done.
    const bool keepLists = companies == 0 && !askToClearLists();
    sync.setProgressText(tr("Stammdaten werden aktualisiert ..."));

    const int project = takeProjectRecord(masterDataImported);
    if (project != 0)
        return project;
    if (!keepLists) {
        // Without a valid time of the file the app counts as having seen none of them.
        QDateTime written;
        sync.getImportVersion(db, written);
        // Exports noted at 08:00 with counter 12 and at 11:00 with counter 15, and a file written
        // at 12:00, give 12: 11:00 plus the two-hour margin is later than the file.
        exportedUpTo = KVZMasterDataExportNote(*document).knownAt(written);
        if (!replaceLists(companies == 0))
            return 2;
    }
    // If the commit fails, inTransaction is still true, so fail() rolls back.
    if (inTransaction && !document->endTransaction())
        return fail(syncError, listNotImported(), masterDataImported);
    inTransaction = false;
    masterDataImported = true;
    // Handed over only after the commit, so that the summary never lists companies whose removal
    // was rolled back.
    sync.keptCompanies << kept;
    sync.deletedCompanies << deleted;
    return 0;
}

int KVZMasterDataImport::diaryFrozenCopies() const
{
    return negativeCategories(document->modelCompany1()) + negativeCategories(document->modelCompany2());
}

bool KVZMasterDataImport::askToClearLists()
{
    // The busy cursor is lifted while the user has to choose and set again for the work that
    // follows.
    CKzShared::restore_cursor();
    const int answer =
        KVZMessageBox::choose(sync.window(), QMessageBox::Question, tr("Stammdaten Synchronisation"),
                              tr("Die Firmenliste in der Importdatei ist leer.\nSoll die gesamte Firmenliste "
                                 "des Kelvodexs gelöscht "
                                 "werden?"),
                              {tr("Firmenliste löschen"), tr("Abbrechen")}, 1, 1);
    CKzShared::set_busy_cursor();
    // Only answer 0, the first button, clears the lists; any other answer keeps them.
    return answer == 0;
}

int KVZMasterDataImport::takeProjectRecord(bool& masterDataImported)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, name, headline_left, headline_center, headline_right, "
                                   "footer_left, footer_center, footer_right, createdate FROM kvz"))) {
        sync.showTableNotImported(QStringLiteral("kvz"), path, query.lastError().text());
        return 2;
    }
    if (!query.next())
        return 0;
    const QSqlRecord record = query.record();
    KVZSqlTableModel* kvz = document->modelKvz();
    bool idOk = false;
    const int id = query.value(record.indexOf(QStringLiteral("id"))).toInt(&idOk);
    // Looked up by the file's own id, so that the texts of another project do not land in this
    // diary. The transaction begins only afterwards, so answering 3 leaves nothing to undo.
    const int row = idOk ? kvz->rowById(id) : -1;
    if (row < 0)
        return 3;

    document->beginTransaction();
    inTransaction = true;
    bool written = true;
    for (const char* column : ProjectTexts) {
        const QString name = QLatin1String(column);
        // setData() stands before `&& written`, so it still runs after an earlier failure, and
        // that failure is not forgotten. The order is the same for createdate below.
        written =
            kvz->setData(row, name, storedText(query.value(record.indexOf(name))), Qt::EditRole) && written;
    }
    const QVariant created = query.value(record.indexOf(QStringLiteral("createdate")));
    written = kvz->setData(row, QStringLiteral("createdate"),
                           created.isNull() ? QVariant(QDateTime()) : created, Qt::EditRole) &&
              written;
    if (!written || !kvz->submitAll())
        return fail(tr("Synchronisationsfehler"), listNotImported(), masterDataImported);
    return 0;
}

QHash<QString, QVariant> KVZMasterDataImport::companyValues(const QSqlQuery& query)
{
    const QSqlRecord record = query.record();
    QHash<QString, QVariant> values;
    values.insert(QStringLiteral("id"), query.value(record.indexOf(QStringLiteral("id"))).toInt());
    values.insert(QStringLiteral("category"),
                  query.value(record.indexOf(QStringLiteral("category"))).toInt());
    for (const char* column : CompanyTexts) {
        const QString name = QLatin1String(column);
        // Null is tested once more after trimming, so that a text of blanks cannot reach the list
        // as NULL.
        QString text = storedText(query.value(record.indexOf(name))).trimmed();
        values.insert(name, text.isNull() ? QLatin1String("") : text);
    }
    values.insert(QStringLiteral("pos"), query.value(record.indexOf(QStringLiteral("pos"))).toInt());
    return values;
}

QSet<int> KVZMasterDataImport::fileCompanyIds() const
{
    QSet<int> ids;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The same four categories that replaceLists() sorts into lists. A row of another category
    // counts as lacking here, because no list would bring its company back.
    query.exec(QStringLiteral("SELECT id FROM company WHERE category IN (1, -1, 2, -2)"));
    while (query.next())
        ids << query.value(0).toInt();
    return ids;
}

bool KVZMasterDataImport::removeUnkept(KVZSqlTableModel* list, const QSet<int>& fileIds,
                                       const QSet<int>& named, bool clearAll)
{
    list->fetch_all();
    QStringList keptHere;
    QStringList deletedHere;
    // From the last row up, so that a removal does not shift the rows still to be visited;
    // prepend() then restores the list's order in the texts.
    for (int row = list->rowCount() - 1; row >= 0; --row) {
        const int id = list->data(row, QStringLiteral("id"), Qt::EditRole).toInt();
        // With exportedUpTo at 12, company 15 is unknown to the app and company 9 is known; at -1
        // all are unknown.
        const bool unknownToApp = exportedUpTo < 0 || id > exportedUpTo;
        const ListedCompany company(list, row);
        // An id the file holds is never kept here, even when a report names it: the file's row
        // returns under the same id. Clearing the lists overrides what the app has not seen, but
        // not what reports name.
        if (!fileIds.contains(id) && (named.contains(id) || (!clearAll && unknownToApp))) {
            keptHere.prepend(company.name());
            continue;
        }
        // A company the file brings again is replaced, not deleted.
        if (!fileIds.contains(id))
            deletedHere.prepend(company.description());
        // Name and description have to be read before this, as the row number is no longer valid
        // afterwards.
        if (!list->removeRows(row, 1))
            return false;
    }
    kept << keptHere;
    deleted << deletedHere;
    return true;
}

bool KVZMasterDataImport::replaceLists(bool clearAll)
{
    // fail() wants a flag to reset; run() has already set the real one to false and does not touch
    // it before success.
    bool ignored = false;
    const QString syncError = tr("Synchronisationsfehler");
    const QString rowFailed = listNotImported();
    // takeProjectRecord() normally has the transaction open already; it leaves it closed when it
    // finds no record.
    if (!inTransaction) {
        document->beginTransaction();
        inTransaction = true;
    }
    KVZSqlTableModel* persons = document->modelCompany1();
    KVZSqlTableModel* firms = document->modelCompany2();
    const QString removalFailed = tr("Fehler beim Import der Importdatei \n%1.\nDie Firmenliste konnte nicht "
                                     "gelöscht werden.\n\n Bitte wenden Sie sich an den Support.")
                                      .arg(path);
    KVZSqlTableModel* lists[2] = {persons, firms};
    // Nothing a report names goes, and nothing the mobile app has not seen yet.
    const QSet<int> fileIds = fileCompanyIds();
    // Gathered once for both lists, before any row goes.
    const QSet<int> named = companiesNamedByReports();
    for (KVZSqlTableModel* list : lists) {
        if (!removeUnkept(list, fileIds, named, clearAll)) {
            fail(syncError, removalFailed, ignored);
            return false;
        }
    }
    // The removals reach the table before any new row, so that a company may move
    // from one list to the other under its id.
    for (KVZSqlTableModel* list : lists) {
        if (!list->submitAll()) {
            fail(syncError, rowFailed, ignored);
            return false;
        }
    }

    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(
            QStringLiteral("SELECT id, type, category, firstname, lastname, company, street, plz, city, "
                           "telephone, telefax, mobile, email, pos FROM company"))) {
        fail(tr("Datenbankfehler"),
             KVZReportSynchronisation::tableNotImported(QStringLiteral("company"), path,
                                                        query.lastError().text()),
             ignored);
        return false;
    }
    int largestId = 0;
    const int idColumn = query.record().indexOf(QStringLiteral("id"));
    while (query.next()) {
        bool idOk = false;
        const int id = query.value(idColumn).toInt(&idOk);
        // Reports name companies by id: a row without a usable one cannot be taken.
        if (!idOk || id <= 0) {
            fail(syncError, rowFailed, ignored);
            return false;
        }
        const QHash<QString, QVariant> values = companyValues(query);
        const int category = values.value(QStringLiteral("category")).toInt();
        // A category outside these four gives no list, and the row is passed over without failing
        // the import.
        KVZSqlTableModel* list = (category == 1 || category == -1)   ? persons
                                 : (category == 2 || category == -2) ? firms
                                                                     : nullptr;
        if (list && list->appendRow(values) < 0) {
            fail(syncError, rowFailed, ignored);
            return false;
        }
        // Rows passed over count too, so the counter also clears ids that no list took.
        largestId = qMax(largestId, id);
    }

    QString error;
    if (!raiseCompanyCounter(largestId, error)) {
        fail(tr("Datenbankfehler"),
             tr("Update der Tabelle 'id_generator' ist fehlgeschlagen. (Import-Datei %1)\nDie Firmenliste "
                "wurde "
                "nicht importiert.\n\n%2")
                 .arg(path, error),
             ignored);
        return false;
    }
    // The first submitAll() covered the removals; the rows appended since then need this one.
    for (KVZSqlTableModel* list : lists) {
        if (!list->submitAll()) {
            fail(syncError, rowFailed, ignored);
            return false;
        }
    }
    return true;
}

bool KVZMasterDataImport::raiseCompanyCounter(int largestId, QString& error)
{
    // Never lowered: new companies must not take ids that reports still name.
    QSqlQuery update(*KVZDocument::database());
    // MAX with two arguments takes the larger: counter 40 stays 40 for a largest id of 25 and
    // becomes 52 for 52.
    update.prepare(QStringLiteral(
        "UPDATE id_generator SET id_counter = MAX(id_counter, :id) WHERE id_table = :tablename;"));
    update.bindValue(QStringLiteral(":id"), largestId);
    update.bindValue(QStringLiteral(":tablename"), QStringLiteral("company"));
    if (!update.exec()) {
        error = update.lastError().text();
        return false;
    }
    // No row affected means the table has no counter for companies yet, so one is inserted, unless
    // the file brought no id to protect.
    if (update.numRowsAffected() > 0 || largestId <= 0)
        return true;
    QSqlQuery insert(*KVZDocument::database());
    insert.prepare(
        QStringLiteral("INSERT INTO id_generator (id_table, id_counter) VALUES (:tablename, :id)"));
    insert.bindValue(QStringLiteral(":id"), largestId);
    insert.bindValue(QStringLiteral(":tablename"), QStringLiteral("company"));
    if (!insert.exec()) {
        error = insert.lastError().text();
        return false;
    }
    return true;
}

QString KVZMasterDataImport::listNotImported() const
{
    return tr("Fehler beim Import der Firmenliste der Importdatei\n%1.\nDas Anlegen eines Firmeneintrags ist "
              "fehlgeschlagen.\nDie Firmenliste wurde nicht importiert.")
        .arg(path);
}

int KVZMasterDataImport::fail(const QString& title, const QString& text, bool& masterDataImported)
{
    // The rollback has to precede the reload below, or select() would read back the rows just
    // written.
    if (inTransaction)
        document->rollbackTransaction();
    inTransaction = false;
    for (KVZSqlTableModel* model :
         {document->modelKvz(), document->modelCompany1(), document->modelCompany2()}) {
        // Drops edits not yet submitted; select() then shows the tables as they were before the
        // import.
        model->revertAll();
        model->select();
    }
    masterDataImported = false;
    sync.showMessage(QMessageBox::Critical, title, text);
    return 2;
}
