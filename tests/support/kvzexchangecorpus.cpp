/*
 * Writes exchange files for tests: one intact file, and a list of variants that each carry their
 * own kind of damage. fillSound() puts the content through an ExchangeFileBuilder. Most variants
 * are copies of the finished file, changed as raw bytes by overwrite() or as SQL by editFile();
 * the others are made from scratch where a copy would not serve. The intact file has to be
 * committed before the first copy and stay in place until the last one, so it is removed at the
 * very end.
 */
#include "kvzexchangecorpus.h"

#include "kvzdocument.h"
#include "kvzexchangebuilder.h"
#include "kvzexchangefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

namespace KvzTest {
namespace {
// Rows are added in the order of their references: dictation before report, report before its
// children, workforce row before time record, image before photo. Each id comes from the insert
// before it. Company 8 is used by the report children, so it has to exist under that id.
void fillSound(ExchangeFileBuilder& file)
{
    file.setProjectRecord({{QStringLiteral("headline_left"), QStringLiteral("Bauleitung Nord")}});
    file.addCompany(7, 1, QStringLiteral("Planungsbüro Wendt"),
                    {{QStringLiteral("lastname"), QStringLiteral("Wendt")}});
    file.addCompany(8, 2, QStringLiteral("Rohbau Krämer GmbH"));
    file.addCompany(9, 2, QStringLiteral("Elektro Sommer"));

    const QString texts[] = {QStringLiteral("Bodenplatte betoniert, Nachbehandlung mit Folie."),
                             QStringLiteral("Mauerwerk EG Achse 1-4, Stürze gesetzt.")};
    for (int i = 0; i < 2; ++i) {
        // The fill byte differs, 0x20 and 0x21, so the two dictations can be told apart.
        const int audio = file.addAudio(QByteArray(2048, char(0x20 + i)));
        // arg() replaces both %1 marks of the creation date at once: i = 0 gives number 001, day
        // 2015-02-26 and 2015-02-26T07:06:00; i = 1 gives 002 and 2015-02-27T07:07:00.
        const int report = file.addReport(
            QStringLiteral("00%1").arg(i + 1), QDate(2015, 2, 26 + i),
            {{QStringLiteral("progress"), texts[i]},
             {QStringLiteral("user_id"), QStringLiteral("MK")},
             {QStringLiteral("creation_date"), QStringLiteral("2015-02-2%1T07:0%1:00").arg(6 + i)},
             {QStringLiteral("progress_audio_id"), audio}});
        // The two tables left out here need the id of another new row and follow below.
        for (const QString& table : KVZExchangeFile::tables()) {
            if (!table.startsWith(QLatin1String("entry_")) ||
                table == QLatin1String("entry_time_recording") || table == QLatin1String("entry_photo"))
                continue;
            file.addChild(table, report, {{QStringLiteral("company_id"), 8}});
        }
        // The highest id of this report is the workforce row the loop has just added.
        const int workforce =
            file.scalar(QStringLiteral("SELECT max(id) FROM entry_workforce WHERE entry_id = ?"), {report})
                .toInt();
        file.addChild(QStringLiteral("entry_time_recording"), report,
                      {{QStringLiteral("workforce_id"), workforce}, {QStringLiteral("person_count"), 2}});
        const int image = file.addImage();
        file.addChild(QStringLiteral("entry_photo"), report,
                      {{QStringLiteral("photo_image_id"), image},
                       {QStringLiteral("caption"), QStringLiteral("Ansicht Süd")}});
    }
}

bool editFile(const QString& path, const QStringList& statements)
{
    bool ok = true;
    {
        // The inner block ends the life of db and its queries before removeDatabase(), which Qt
        // wants called with no open use of the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("CORPUS_EDIT"));
        db.setDatabaseName(path);
        ok = db.open();
        // A failing statement is logged and turns the result to false, but the remaining ones
        // still run. The log takes 120 characters because one caller passes a statement of 10 MB.
        for (const QString& statement : statements) {
            QSqlQuery query(db);
            if (!query.exec(statement)) {
                qWarning() << "corpus:" << query.lastError().text() << statement.left(120);
                ok = false;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("CORPUS_EDIT"));
    return ok;
}

QString copyOf(const QString& sound, const QString& folder, const QString& name)
{
    // QFile::copy() does not replace an existing file, so one left by an earlier run goes first.
    // The copy takes over the permissions of its source; the owner's write right is set for the
    // edits that follow.
    const QString path = QDir(folder).filePath(name);
    QFile::remove(path);
    QFile::copy(sound, path);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

// ReadWrite keeps the rest of the content, where WriteOnly alone would empty the file on opening.
void overwrite(const QString& path, qint64 offset, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::ReadWrite) && file.seek(offset))
        file.write(bytes);
}
} // namespace

QString writeSoundExchangeFile(const QString& path, const QString& diaryName)
{
    ExchangeFileBuilder file(path, diaryName);
    fillSound(file);
    file.finish();
    return path;
}

QList<DamagedExchangeFile> writeDamagedExchangeFiles(const QString& folder, const QString& diaryName)
{
    const QString base = QFileInfo(diaryName).completeBaseName();
    // "Bau.kz2" with n = 3 becomes Bau.2015-03-03T10-15-30.kze.
    auto nameOf = [&](int n) { return QStringLiteral("%1.2015-03-0%2T10-15-30.kze").arg(base).arg(n); };
    const QString sound =
        writeSoundExchangeFile(QDir(folder).filePath(QStringLiteral("sound.source")), diaryName);
    const qint64 size = QFileInfo(sound).size();
    QList<DamagedExchangeFile> files;

    QString path = copyOf(sound, folder, nameOf(1));
    // Keeps the first 60 percent: of 100000 bytes, 60000 stay. The SQLite header at the start
    // survives and the tail is gone.
    QFile(path).resize(size * 6 / 10);
    files.append({QStringLiteral("truncated"), path});

    path = copyOf(sound, folder, nameOf(2));
    // Bytes 4096 to 12287 are replaced. The first 4096 keep the header, so the file still looks
    // like a database until its later pages are read.
    overwrite(path, 4096, QByteArray(2 * 4096, char(0x5A)));
    files.append({QStringLiteral("pages overwritten"), path});

    path = QDir(folder).filePath(nameOf(3));
    QFile text(path);
    // 41 bytes repeated 200 times make 8200, so the file is longer than an SQLite header and is
    // wrong by its content, not by its length.
    if (text.open(QIODevice::WriteOnly))
        text.write(QByteArray("Baubericht 001\nDies ist keine Datenbank.\n").repeated(200));
    text.close();
    files.append({QStringLiteral("not SQLite"), path});

    path = QDir(folder).filePath(nameOf(4));
    // SQLite opens a file of zero bytes as an empty database; the trouble shows when a table is
    // read.
    QFile empty(path);
    empty.open(QIODevice::WriteOnly);
    empty.close();
    files.append({QStringLiteral("empty"), path});

    path = copyOf(sound, folder, nameOf(5));
    // meta stays, so the file can still be asked for its meta values while the report tables are
    // gone.
    QStringList drops;
    for (const QString& table : KVZExchangeFile::tables()) {
        if (table != QLatin1String("meta"))
            drops << QStringLiteral("DROP TABLE %1").arg(table);
    }
    editFile(path, drops);
    files.append({QStringLiteral("missing tables"), path});

    // A view that never ends would hang every read of "entry".
    path = copyOf(sound, folder, nameOf(6));
    // The table has to go first, as a view cannot take a name in use. The recursion counts x up
    // from 1 and has no limit.
    editFile(path,
             {QStringLiteral("DROP TABLE entry"),
              QStringLiteral("CREATE VIEW entry AS WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
                             "FROM n) SELECT x AS id, 0 AS locked, NULL AS persistent_document, NULL AS "
                             "persistent_document_ct, 'x' AS number, '2015-03-01' AS inspection_date, "
                             "'08:00' AS inspection_time_from, '09:00' AS inspection_time_to, '08:00' AS "
                             "env_time, '' AS env_weather1, '' AS env_weather2, '' AS env_weather3, '' AS "
                             "env_temperature, '' AS env_humidity, '' AS progress, '' AS deficiencies, "
                             "NULL AS tests, NULL AS interventions, NULL AS special_incidents, 0 AS "
                             "construction_material_sample, NULL AS notice, 0 AS print_notice, 0 AS "
                             "print_telephone_notice, NULL AS progress_audio_id, 'V' AS user_id, NULL AS "
                             "creation_date, 0 AS exported_by_app FROM n")});
    files.append({QStringLiteral("view named entry"), path});

    path = copyOf(sound, folder, nameOf(7));
    // SQLite keeps text that does not read as a number as text, even in a column declared INTEGER,
    // so these updates succeed.
    editFile(path, {QStringLiteral("UPDATE company SET category = 'zwei' WHERE id = 8"),
                    QStringLiteral("UPDATE company SET pos = 'erste' WHERE id = 7"),
                    QStringLiteral("UPDATE entry SET locked = 'nein', progress_audio_id = 'drei'"),
                    QStringLiteral("UPDATE entry_workforce SET person_count = 'viele'"),
                    QStringLiteral("UPDATE entry_photo SET photo_image_id = 'bild', type = 'fünf'")});
    files.append({QStringLiteral("text in integer columns"), path});

    // The same tables without their NOT NULL rules, holding NULLs there.
    path = QDir(folder).filePath(nameOf(8));
    {
        // Built anew, since a copy would bring the NOT NULL rules along. The end of the block
        // destroys the builder, which commits the rows.
        ExchangeFileBuilder file(path, diaryName, ExchangeFileBuilder::defaultCreationTime(), false);
        fillSound(file);
        // setMeta() with a null value removes the key, so the row holding NULL has to be inserted
        // by a plain statement.
        file.setMeta(QStringLiteral("creationDateTime"), QVariant());
        file.exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('creationDateTime', NULL)"));
        file.exec(QStringLiteral("UPDATE company SET type = NULL, company = NULL, pos = NULL"));
        file.exec(QStringLiteral("UPDATE entry SET number = NULL, inspection_date = NULL, progress = NULL"));
    }
    files.append({QStringLiteral("NULLs in NOT NULL columns"), path});

    path = copyOf(sound, folder, nameOf(9));
    editFile(path, {QStringLiteral("UPDATE meta SET value = '%1' WHERE key = 'database'")
                        .arg(QString(10 * 1024 * 1024, QLatin1Char('B')))});
    files.append({QStringLiteral("10 MB meta value"), path});

    path = QDir(folder).filePath(nameOf(10));
    // The path exists and has the name of an exchange file, but it is a folder.
    QDir(folder).mkpath(nameOf(10));
    files.append({QStringLiteral("folder named kze"), path});

    // Sound files whose report rows point nowhere or hold too much: each report is
    // taken whole or not at all.
    auto childCase = [&](int n, const QString& name, const QStringList& statements) {
        const QString copy =
            copyOf(sound, folder,
                   QStringLiteral("%1.2015-04-%2T10-15-30.kze").arg(base).arg(n, 2, 10, QLatin1Char('0')));
        editFile(copy, statements);
        files.append({name, copy});
    };
    // fillSound() adds two images, far from id 999.
    childCase(1, QStringLiteral("photo without image"),
              {QStringLiteral("UPDATE entry_photo SET photo_image_id = 999")});
    // The highest workforce id belongs to the second report, so the first report's time record now
    // points across to it.
    childCase(2, QStringLiteral("time record of another report"),
              {QStringLiteral(
                  "UPDATE entry_time_recording SET workforce_id = (SELECT max(id) FROM entry_workforce) "
                  "WHERE entry_id = (SELECT min(id) FROM entry)")});
    // The lowest entry id limits the damage to the first report; the second one stays intact.
    childCase(
        3, QStringLiteral("type out of range"),
        {QStringLiteral("UPDATE entry_progress SET type = 7 WHERE entry_id = (SELECT min(id) FROM entry)")});
    // zeroblob() lets SQLite make the 20971520 bytes itself, so they need not stand in the
    // statement.
    childCase(
        4, QStringLiteral("20 MB blob"),
        {QStringLiteral(
            "UPDATE image SET image = zeroblob(20 * 1024 * 1024) WHERE id = (SELECT min(id) FROM image)")});

    QFile::remove(sound);
    return files;
}
} // namespace KvzTest
