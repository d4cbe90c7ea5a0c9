/*
 * Checks the parts around opening a diary that work on plain files and strings: judging whether a
 * file is intact, finding and restoring a backup, reading fields out of CREATE statements,
 * comparing file versions and deriving side paths. Most tests are tables, where a function ending
 * in _data fills rows and the test of the same name runs once for each. Tests that need files
 * share one temporary folder, which is emptied before every run so that names such as Projekt.kz2
 * can be used again. The backup count is a stored setting and is cleared at the same point.
 */
#include "kvzdocument.h"
#include "kvzintegritycheck.h"
#include "kvzlockinfo.h"
#include "kvzoldlayouts.h"
#include "kvzschemainfo.h"
#include "kvztestsupport.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {
// False on a short write too. An empty array leaves a file of zero bytes, which the "empty" case
// of integrityAnswers needs.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that starts like a database but whose pages are garbage.
bool writeDamaged(const QString& path)
{
    // Begins with a valid diary, so that the damage lies in the pages and not in the header.
    if (!KvzTest::writeCurrentDiary(path))
        return false;
    QFile file(path);
    // ReadWrite keeps the existing content, where WriteOnly alone would cut the file to nothing.
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // Bytes 4096 to 12287 are overwritten and the first 4096, with the SQLite header, stay. With a
    // page size of 4096 these are pages 2 and 3.
    file.seek(4096);
    return file.write(QByteArray(8192, '\x5a')) == 8192;
}
} // namespace

// Integrity answers, backup search, restore naming, table information and versions.
class TestIntegrityCheck : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

private slots:
    void init()
    {
        // The folder is deleted and made again under the same path, so dir stays usable for the
        // whole run while files from the previous row are gone.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        // QSettings outlives the test and even the process. A count left by backupSearch would
        // change how far later searches look.
        QSettings().remove(QLatin1String(KVZIntegrityCheck::NumberOfBackupsKey));
    }

    void integrityAnswers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("intact");
        QTest::newRow("healthy diary") << "healthy" << true;
        QTest::newRow("text file") << "text" << false;
        QTest::newRow("zero bytes") << "empty" << false;
        QTest::newRow("damaged pages") << "damaged" << false;
    }

    void integrityAnswers()
    {
        QFETCH(QString, kind);
        QFETCH(bool, intact);
        const QString file = path("probe.kz2");
        if (kind == "healthy")
            QVERIFY(KvzTest::writeCurrentDiary(file));
        else if (kind == "text")
            QVERIFY(writeBytes(file, "Das ist kein Kelvodex, nur ein Text.\n"));
        else if (kind == "empty")
            QVERIFY(writeBytes(file, QByteArray()));
        else
            QVERIFY(writeDamaged(file));
        const QString answer = KVZIntegrityCheck::checkFile(file, "PROBE");
        // Only the exact answer "ok" means intact. For the other files the wording is left open,
        // but it must not be empty.
        QCOMPARE(answer == "ok", intact);
        if (!intact)
            QVERIFY(!answer.isEmpty());
        // The check has to remove its connection on failing files as well, since the next row uses
        // the same name again.
        QVERIFY(!QSqlDatabase::contains("PROBE"));
    }

    void healthyCheckLeavesMetaAlone()
    {
        const QString file = path("meta.kz2");
        QVERIFY(KvzTest::writeCurrentDiary(file));
        QCOMPARE(KVZIntegrityCheck::checkFile(file, "PROBE"), QString("ok"));
        // Looks at the file after the check: no row with the key 'dummy' may be left in meta by
        // it.
        QCOMPARE(KvzTest::scalarOnFile(file, "SELECT count(*) FROM meta WHERE key = 'dummy'").toInt(), 0);
    }

    void backupNames_data()
    {
        // Generation 0 has no number, and from 1 on the number is padded to two digits, so 9 gives
        // .09.bak and 10 gives .10.bak.
        QTest::addColumn<int>("generation");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "/u/Projekt.kz2.bak";
        QTest::newRow("1") << 1 << "/u/Projekt.kz2.01.bak";
        QTest::newRow("9") << 9 << "/u/Projekt.kz2.09.bak";
        QTest::newRow("10") << 10 << "/u/Projekt.kz2.10.bak";
        QTest::newRow("11") << 11 << "/u/Projekt.kz2.11.bak";
    }

    void backupNames()
    {
        QFETCH(int, generation);
        QFETCH(QString, name);
        QCOMPARE(KVZIntegrityCheck::backupName("/u/Projekt.kz2", generation), name);
    }

    void backupSearch_data()
    {
        QTest::addColumn<int>("setting"); // 0: not set
        QTest::addColumn<QStringList>("intact");
        QTest::addColumn<QStringList>("damaged");
        QTest::addColumn<QString>("expected");
        // Counts the existing backups that were looked at, including the intact one that ends the
        // search. With .bak damaged and .01.bak intact it is 2, while missing generations are
        // skipped and not counted, so .03.bak alone gives 1.
        QTest::addColumn<int>("found");
        QTest::newRow("none") << 0 << QStringList() << QStringList() << "" << 0;
        QTest::newRow("only generation 3") << 0 << QStringList{".03.bak"} << QStringList() << ".03.bak" << 1;
        QTest::newRow("newest damaged")
            << 0 << QStringList{".01.bak"} << QStringList{".bak"} << ".01.bak" << 2;
        QTest::newRow("all damaged") << 0 << QStringList() << QStringList{".bak", ".02.bak", ".07.bak"} << ""
                                     << 3;
        // A setting of n looks at generations 0 to n - 1, but at least at eight. A setting of 3
        // therefore still reaches .07.bak, and 12 reaches .11.bak but not .12.bak.
        QTest::newRow("setting 3 still looks at 8")
            << 3 << QStringList{".07.bak"} << QStringList() << ".07.bak" << 1;
        QTest::newRow("beyond eight unset") << 0 << QStringList{".08.bak"} << QStringList() << "" << 0;
        QTest::newRow("setting 12") << 12 << QStringList{".11.bak"} << QStringList{".10.bak"} << ".11.bak"
                                    << 2;
        QTest::newRow("setting 12 ends at 11") << 12 << QStringList{".12.bak"} << QStringList() << "" << 0;
        // A count beyond the backup dialog's range looks no further than its end.
        QTest::newRow("two billion ends at 24")
            << 2000000000 << QStringList{".25.bak"} << QStringList{".24.bak"} << "" << 1;
    }

    void backupSearch()
    {
        QFETCH(int, setting);
        QFETCH(QStringList, intact);
        QFETCH(QStringList, damaged);
        QFETCH(QString, expected);
        QFETCH(int, found);
        // For 0 the key stays absent, as init removed it, so the default range applies.
        if (setting > 0)
            QSettings().setValue(QLatin1String(KVZIntegrityCheck::NumberOfBackupsKey), setting);
        const QString diary = path("Projekt.kz2");
        for (const QString& suffix : intact)
            QVERIFY(KvzTest::writeCurrentDiary(diary + suffix));
        for (const QString& suffix : damaged)
            QVERIFY(writeBytes(diary + suffix, "kaputt"));
        // Starts at -1 so that the search must set the count even when it finds nothing.
        int count = -1;
        QCOMPARE(KVZIntegrityCheck::findBackup(diary, count),
                 expected.isEmpty() ? QString() : diary + expected);
        QCOMPARE(count, found);
        QVERIFY(!QSqlDatabase::contains(KVZIntegrityCheck::ProbeConnection));
    }

    void damagedNames_data()
    {
        QTest::addColumn<QString>("diary");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("name");
        QTest::newRow("first choice") << "Projekt.kz2" << QStringList() << "Projekt.ERROR.kz2";
        QTest::newRow("two taken") << "Projekt.kz2"
                                   << QStringList{"Projekt.ERROR.kz2", "Projekt.ERROR.01.kz2"}
                                   << "Projekt.ERROR.02.kz2";
        // Takes the plain name and the numbers 01 to 09, so the next free one is the first with
        // two real digits. The literal 0 in the pattern holds only up to 9.
        QStringList nine = {"Projekt.ERROR.kz2"};
        for (int n = 1; n <= 9; ++n)
            nine << QString("Projekt.ERROR.0%1.kz2").arg(n);
        QTest::newRow("tenth") << "Projekt.kz2" << nine << "Projekt.ERROR.10.kz2";
        QTest::newRow("no suffix") << "Projekt" << QStringList() << "ProjektERROR.";
        QTest::newRow("no suffix taken") << "Projekt" << QStringList{"ProjektERROR."} << "ProjektERROR.01.";
        // The folder name contains the suffix text too, but only the file name may change.
        QTest::newRow("suffix in folder")
            << "kz2 Daten/Projekt.kz2" << QStringList() << "kz2 Daten/Projekt.ERROR.kz2";
    }

    void damagedNames()
    {
        QFETCH(QString, diary);
        QFETCH(QStringList, existing);
        QFETCH(QString, name);
        QDir().mkpath(path("kz2 Daten"));
        for (const QString& e : existing)
            QVERIFY(writeBytes(path(e), "x"));
        QCOMPARE(KVZIntegrityCheck::damagedFileName(path(diary)), path(name));
    }

    void restoreResults()
    {
        const QString diary = path("Projekt.kz2");
        const QString backup = path("Projekt.kz2.bak");
        // Preset text shows that restore clears both outputs even when it returns early.
        QString newName = "stale";
        QString error = "stale";
        // An empty diary path gives 1. The next call gives 2, where neither the diary nor the
        // backup exists, since init has emptied the folder.
        QCOMPARE(KVZIntegrityCheck::restore(QString(), backup, newName, error), 1);
        QVERIFY(newName.isEmpty() && error.isEmpty());
        QCOMPARE(KVZIntegrityCheck::restore(diary, backup, newName, error), 2);
        QVERIFY(newName.isEmpty() && error.isEmpty());
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);

        QVERIFY(writeBytes(diary, "kaputt"));
        QVERIFY(KvzTest::writeCurrentDiary(backup));
        // On success the damaged file is renamed and the backup is copied to the diary's path. The
        // backup itself remains, and newName tells where the damaged content went.
        QCOMPARE(KVZIntegrityCheck::restore(diary, backup, newName, error), 0);
        QCOMPARE(newName, path("Projekt.ERROR.kz2"));
        QVERIFY(error.isEmpty());
        QCOMPARE(KVZIntegrityCheck::checkFile(diary, "PROBE"), QString("ok"));
        QVERIFY(QFile::exists(backup));
        QFile damaged(newName);
        QVERIFY(damaged.open(QIODevice::ReadOnly));
        QCOMPARE(damaged.readAll(), QByteArray("kaputt"));
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    // The diary path never stays empty: a backup that cannot be copied puts the damaged file back.
    void failedCopyPutsDamagedFileBack()
    {
        const QString diary = path("Projekt.kz2");
        // A folder in place of the backup exists but cannot be copied.
        const QString backup = path("Projekt.kz2.bak");
        QVERIFY(writeBytes(diary, "kaputt"));
        QVERIFY(QDir().mkpath(backup));
        QString newName, error;
        // Code 4 stands for the copy step. The rename came before it and has to be undone, so the
        // diary holds its old bytes again, no ERROR file is left and newName is empty.
        QCOMPARE(KVZIntegrityCheck::restore(diary, backup, newName, error), 4);
        QCOMPARE(error, QString("Fehler beim Kopieren der Backup-Datei Projekt.kz2.bak."));
        QFile back(diary);
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), QByteArray("kaputt"));
        QVERIFY(!QFile::exists(path("Projekt.ERROR.kz2")));
        QVERIFY(newName.isEmpty());
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void failedRenameChangesNothing()
    {
        const QString sub = path("locked");
        QDir().mkpath(sub);
        const QString diary = sub + "/Projekt.kz2";
        // The backup lies outside the locked folder, so only the rename of the diary can fail.
        const QString backup = path("Projekt.kz2.bak");
        QVERIFY(writeBytes(diary, "kaputt"));
        QVERIFY(KvzTest::writeCurrentDiary(backup));
        // On Unix, renaming a file needs write permission on its folder, not on the file.
        QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QString newName, error;
        const int result = KVZIntegrityCheck::restore(diary, backup, newName, error);
        // Permissions come back before any check can leave the function. Otherwise the next init
        // could not empty the folder.
        QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // A privileged user can rename despite the permissions. The restore then succeeds and the
        // case cannot be tested.
        if (result == 0)
            QSKIP("running with rights that write every folder");
        QCOMPARE(result, 3);
        QCOMPARE(error, QString("Die Datei Projekt.kz2 konnte nicht in Projekt.ERROR.kz2 umbenannt werden."));
        QVERIFY(QFile::exists(diary));
    }

    void fieldsOfCreateStatements_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QStringList>("fields"); // name=type
        QTest::newRow("meta") << "CREATE TABLE meta\n(\n\tkey TEXT PRIMARY KEY,\n\tvalue TEXT NOT NULL\n)"
                              << QStringList{"key=TEXT PRIMARY KEY", "value=TEXT NOT NULL"};
        QTest::newRow("varchar") << "CREATE TABLE t (name   VARCHAR (64) NOT NULL)"
                                 << QStringList{"name=VARCHAR (64) NOT NULL"};
        QTest::newRow("sqlite_sequence") << "CREATE TABLE sqlite_sequence(name,seq)" << QStringList();
        // Every comma ends a field, even inside parentheses: the constraint is read as a field
        // named PRIMARY with the type KEY (a, and the leftover b has no type and is dropped. For
        // the same reason NUMERIC(10,2) below ends after 10.
        QTest::newRow("table constraint") << "CREATE TABLE t (a INT, b INT, PRIMARY KEY (a, b))"
                                          << QStringList{"a=INT", "b=INT", "PRIMARY=KEY (a"};
        QTest::newRow("numeric") << "CREATE TABLE t (n NUMERIC(10,2))" << QStringList{"n=NUMERIC(10"};
        QTest::newRow("later wins") << "CREATE TABLE t (a INT, a TEXT)" << QStringList{"a=TEXT"};
        QTest::newRow("quoted name") << "CREATE TABLE \"t\"(\"a\" INT)" << QStringList{"\"a\"=INT"};
    }

    void fieldsOfCreateStatements()
    {
        QFETCH(QString, statement);
        QFETCH(QStringList, fields);
        const QHash<QString, QString> parsed = KVZSchemaInfo::readFields(statement);
        QStringList actual;
        for (auto it = parsed.cbegin(); it != parsed.cend(); ++it)
            actual << it.key() + "=" + it.value();
        // A QHash has no fixed order, so both lists are sorted before they are compared.
        actual.sort();
        fields.sort();
        QCOMPARE(actual, fields);
    }

    void newerFileVersions_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("newer");
        QTest::newRow("0.4") << "0.4" << false;
        QTest::newRow("0.3") << "0.3" << false;
        QTest::newRow("0.5") << "0.5" << true;
        // The parts are compared as numbers: 10 is more than 4, although 0.10 read as a decimal
        // would be less than 0.4.
        QTest::newRow("0.10") << "0.10" << true;
        QTest::newRow("1.0") << "1.0" << true;
        // A third part does not make 0.4 newer. A version without a second part, as in the next
        // row, is not taken as newer either.
        QTest::newRow("0.4.9") << "0.4.9" << false;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("text") << "neu" << false;
        QTest::newRow("empty") << "" << false;
    }

    void newerFileVersions()
    {
        QFETCH(QString, version);
        QFETCH(bool, newer);
        QCOMPARE(KVZDocument::isNewerFileVersion(version), newer);
    }

    void lockInfoPaths_data()
    {
        QTest::addColumn<QString>("diary");
        QTest::addColumn<QString>("lockInfo");
        QTest::newRow("Bau.kz2") << "/x/Bau.kz2"
                                 << "/x/Bau.udf";
        // Only the text after the last dot is replaced, so 2024 stays part of the name.
        QTest::newRow("several dots") << "/x/Bau.2024.kz2"
                                      << "/x/Bau.2024.udf";
        QTest::newRow("no dot") << "/x/Bau"
                                << "/x/Bauudf";
    }

    void lockInfoPaths()
    {
        QFETCH(QString, diary);
        QFETCH(QString, lockInfo);
        QCOMPARE(KVZLockInfo::pathFor(diary), lockInfo);
        // The working copy keeps the full diary name and adds to it, unlike the lock information,
        // which replaces the suffix.
        QCOMPARE(KVZLockInfo::workingCopyFor(diary), diary + ".workingcopy");
    }
};

KVZ_TEST_MAIN(TestIntegrityCheck)
#include "tst_integritycheck.moc"
