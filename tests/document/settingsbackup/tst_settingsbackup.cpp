/*
 * Checks how saving the settings rotates numbered backup files in the application data folder: the
 * new file becomes 01, older ones move up by one and at most twelve remain. Tests fill the folder
 * with small marked files, call saveSettings() and read back which content ended up under which
 * name. Folder and recorded message boxes are cleared before each test, so no test depends on the
 * one before.
 */
#include "kvzdocument.h"
#include "kvzmessagebox.h"
#include "kvzsettingsfile.h"
#include "kvztestsupport.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

namespace {
// Asked anew on each call and not cached, since one test changes HOME while it runs.
QString backupFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// The number is padded to two digits, so 1 gives "01" and 12 gives "12".
QString generationPath(int generation)
{
    return backupFolder() + QString("/KDX-Settings.%1.sxf").arg(generation, 2, 10, QLatin1Char('0'));
}

// A failing QVERIFY leaves only this helper; the calling test is marked as failed but runs on.
void writeGeneration(int generation)
{
    QVERIFY(QDir().mkpath(backupFolder()));
    QFile file(generationPath(generation));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("generation " + QByteArray::number(generation));
}

// What each of the twelve names holds: 0 missing, -1 a freshly written settings
// file, n the contents the test gave generation n.
QList<int> generations()
{
    QList<int> contents;
    for (int generation = 1; generation <= 12; ++generation) {
        QFile file(generationPath(generation));
        if (!file.open(QIODevice::ReadOnly)) {
            contents << 0;
            continue;
        }
        const QByteArray data = file.readAll();
        // A marked file such as "generation 7" does not start with this tag, so the number after
        // the prefix is read and gives 7.
        if (data.startsWith("$KVZ$"))
            contents << -1;
        else
            contents << data.mid(QByteArray("generation ").size()).toInt();
    }
    return contents;
}
} // namespace

class TestSettingsBackup : public QObject
{
    Q_OBJECT

    KVZDocument document;

private slots:
    void initTestCase()
    {
        KVZSettingsFile::registerSection(
            KVZSettingsFile::ExportCompanyList, "$KVZ$TOK_Test", [](QTextStream& out) { out << "value\n"; },
            [](KVZSettingsFile::Reader&) { return true; });
    }

    // Runs before each data row too, so the rows of rotation() start from an empty folder.
    void init()
    {
        QDir(backupFolder()).removeRecursively();
        KVZMessageBox::clearShown();
    }

    void firstSaveCreatesTheFolderAndGenerationOne()
    {
        QVERIFY(backupFolder().startsWith(QDir::homePath() + "/.qttest/")); // never the real data folder
        QVERIFY(!QDir(backupFolder()).exists());
        QVERIFY(document.saveSettings());
        QCOMPARE(QDir(backupFolder()).entryList(QDir::Files), QStringList{"KDX-Settings.01.sxf"});
        QCOMPARE(generations().first(), -1);
        QCOMPARE(KVZMessageBox::shown().size(), 0);
    }

    void rotation_data()
    {
        QTest::addColumn<QList<int>>("present");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("full set: the oldest is dropped, 9 becomes 10")
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}
            << QList<int>{-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        // Each file moves by exactly one name: 1 goes to 02 and 3 to 04. Name 03 stays missing
        // because there was no 02 to move there.
        QTest::newRow("gaps are kept") << QList<int>{1, 3} << QList<int>{-1, 1, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("only the oldest") << QList<int>{12} << QList<int>{-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    }
    void rotation()
    {
        QFETCH(QList<int>, present);
        QFETCH(QList<int>, expected);
        for (int generation : present)
            writeGeneration(generation);
        QVERIFY(document.saveSettings());
        QCOMPARE(generations(), expected);
    }

    // Twelve saves fill all names from an empty folder, and the thirteenth is the first that has
    // to drop a file.
    void thirteenSavesKeepTwelveFiles()
    {
        for (int save = 0; save < 13; ++save)
            QVERIFY(document.saveSettings());
        QCOMPARE(QDir(backupFolder()).entryList(QDir::Files).size(), 12);
    }

    void aFolderThatCannotBeCreated()
    {
        // The data folder lies below a regular file, which stops even root.
        QTemporaryDir dir;
        QFile blocker(dir.filePath("plain-file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(dir.filePath("plain-file/home")));
        const QString folder = backupFolder();

        const bool first = document.saveSettings();
        const bool second = document.saveSettings();
        // HOME is restored before the first check, because a failing check returns at once and
        // would leave the wrong folder to later tests.
        qputenv("HOME", home);

        // Makes sure the changed HOME really took effect, as otherwise the saves would have failed
        // for another reason or not at all.
        QVERIFY(folder.startsWith(dir.filePath("plain-file/home")));
        QVERIFY(!first);
        QVERIFY(!second);
        QCOMPARE(KVZMessageBox::shown().size(), 2); // one box per save
        const KVZMessageBox::Shown box = KVZMessageBox::lastShown();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, "Fehler");
        QCOMPARE(box.text,
                 "Ordner " + folder + " \nzum Speichern der Einstellungen konnte nicht angelegt werden!");
        QVERIFY(!box.hadParent);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"plain-file"});
    }
};

KVZ_TEST_MAIN(TestSettingsBackup)
#include "tst_settingsbackup.moc"
