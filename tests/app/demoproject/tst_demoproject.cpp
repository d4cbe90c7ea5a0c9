/*
 * Checks the sample diary in two ways: with plain SQL on a copy of it, and by opening it through
 * the main window. initTestCase points KVZAppFolders at the build folder, looks up the diary
 * there, puts two copies into the temporary folder and opens the first over the connection DEMO.
 * The SQL tests read through that connection with count(), so they need initTestCase to have
 * succeeded. opensAsTheSample moves the base folder into the temporary folder for a window of its
 * own and then puts it back.
 */
#include "kvzappfolders.h"
#include "kvzdocument.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvztestsupport.h"

#include <QDir>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

// The sample diary the build lays out beside the program.
class TstDemoProject : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString copy;

    // Gives the first column of the first row as a number, so it serves for plain values such as
    // isdp as well as for counts. A failed query or an empty result gives -1, which no expected
    // number in these tests equals.
    int count(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("DEMO")));
        if (!q.exec(sql) || !q.next())
            return -1;
        return q.value(0).toInt();
    }

private slots:
    void initTestCase()
    {
        KVZAppFolders::setBaseFolder(QStringLiteral(KVZ_BUILD_BIN_DIR));
        const QString built = KVZMainWindow::demoProjectPath();
        QVERIFY2(QFileInfo::exists(built), qPrintable(built));
        // Read a copy: the test must not touch what the program opens.
        copy = dir.filePath(QStringLiteral("read.kz2"));
        QVERIFY(QFile::copy(built, copy));
        // This second copy lies in Projects, next to the "bin" path that opensAsTheSample later
        // sets as base folder.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("Projects"))));
        QVERIFY(QFile::copy(built, dir.filePath(QStringLiteral("Projects/Ejemplo.kz2"))));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("DEMO"));
        db.setDatabaseName(copy);
        QVERIFY(db.open());
    }

    void cleanupTestCase()
    {
        // The handle is a temporary that ends with this statement, so none is left here when
        // removeDatabase drops the connection.
        QSqlDatabase::database(QStringLiteral("DEMO")).close();
        QSqlDatabase::removeDatabase(QStringLiteral("DEMO"));
        KVZAppFolders::setBaseFolder(QString());
    }

    void isMarkedAsTheSample()
    {
        QCOMPARE(count(QStringLiteral("SELECT value FROM meta WHERE key = 'isdp'")), 42);
        QCOMPARE(
            count(QStringLiteral("SELECT count(*) FROM meta WHERE key = 'fileversion' AND value = '0.4'")),
            1);
    }

    void everyReportHasRowsInEverySection_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("perReport");
        QTest::newRow("attendees") << "entry_attendee" << 1;
        QTest::newRow("workforce") << "entry_workforce" << 1;
        QTest::newRow("time recording") << "entry_time_recording" << 1;
        QTest::newRow("delays, obstructions, deficiencies, acceptances") << "entry_progress" << 4;
        QTest::newRow("photos of the five categories") << "entry_photo" << 5;
        QTest::newRow("directives, additional services") << "entry_task" << 2;
        QTest::newRow("construction measures") << "entry_constructionmeasure" << 1;
        QTest::newRow("materials") << "entry_constructionmaterial" << 1;
        QTest::newRow("deliveries") << "entry_scheduleddelivery" << 1;
        QTest::newRow("telephone notices") << "entry_telephone_notice" << 1;
        QTest::newRow("concerns") << "entry_concern" << 1;
        QTest::newRow("equipment") << "entry_equipment" << 1;
    }

    void everyReportHasRowsInEverySection()
    {
        QFETCH(QString, table);
        QFETCH(int, perReport);
        const int reports = count(QStringLiteral("SELECT count(*) FROM entry"));
        // Without this check a diary with no reports would pass every row below as 0 == 0.
        QVERIFY(reports >= 2);
        // Counts the reports that have exactly perReport rows in the table and expects that to be
        // all of them. With entry_photo and 5, a report with four or six photos drops out of the
        // count and the comparison fails.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM entry e WHERE (SELECT count(*) FROM %1 s WHERE "
                                      "s.entry_id = e.id) = %2")
                           .arg(table)
                           .arg(perReport)),
                 reports);
    }

    void photosShowPictures()
    {
        // The join leaves out a photo whose image row is missing, so that fails here just like an
        // empty image or thumbnail.
        QCOMPARE(
            count(QStringLiteral("SELECT count(*) FROM entry_photo p JOIN image i ON i.id = p.photo_image_id "
                                 "WHERE length(i.image) > 0 AND length(i.thumbnail) > 0")),
            count(QStringLiteral("SELECT count(*) FROM entry_photo")));
        QCOMPARE(count(QStringLiteral("SELECT count(DISTINCT type) FROM entry_photo")), 5);
    }

    void opensAsTheSample()
    {
        KVZAppFolders::setBaseFolder(dir.filePath(QStringLiteral("bin")));
        KVZMainWindow window;
        mainWindow = &window;
        window.openDemoProject();
        // Both results are kept in variables and checked last: a failing QVERIFY returns at once
        // and would skip closing the document, clearing mainWindow, which points at this local
        // window, and restoring the base folder.
        const bool sample = window.document->isStateValid() && window.document->isDemoProject();
        const bool listed = !window.recentFileList.isEmpty();
        window.document->closeDocument();
        mainWindow = nullptr;
        KVZAppFolders::setBaseFolder(QStringLiteral(KVZ_BUILD_BIN_DIR));
        QVERIFY(sample);
        QVERIFY(!listed);
    }
};

KVZ_TEST_MAIN(TstDemoProject)
#include "tst_demoproject.moc"
