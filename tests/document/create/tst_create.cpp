/*
 * Checks what creating a document leaves behind: state flags, starting rows, id counters, models,
 * the working copy with its image folder, and the completer lists in the settings. A test either
 * drives a KVZDocument directly or lets DiaryFixture create one. Settings, recorded message boxes
 * and hooks are shared by the whole process, so init resets them before each test. The database
 * connection is shared by name as well, so a test with its own document has to give it up at the
 * end.
 */
#include "kvzclock.h"
#include "kvzallentrytablemodel.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzmessagebox.h"
#include "kvzsqltablemodel.h"
#include "kvzschemadb.h"
#include "kvztestsupport.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>

class TestCreate : public QObject
{
    Q_OBJECT

    static QString completerGroup()
    {
        // The group carries the number of the system language. This matches the document only
        // while no "language" setting is stored, which init sees to by clearing the settings.
        return QStringLiteral("completer_%1").arg(int(QLocale::system().language()));
    }

    static QStringList completerValues(const QString& table, const QString& column, int* regIdx = nullptr)
    {
        QSettings settings;
        settings.beginGroup(completerGroup() + "/" + table + "/" + column);
        // regIdx lies beside the array, in the same group, so it has to be read before
        // beginReadArray moves into the array. A missing key shows up as -1.
        if (regIdx)
            *regIdx = settings.value("regIdx", -1).toInt();
        QStringList values;
        // For a missing list beginReadArray returns 0, and the caller gets an empty list.
        const int n = settings.beginReadArray("values");
        for (int i = 0; i < n; ++i) {
            settings.setArrayIndex(i);
            values << settings.value("centry").toString();
        }
        settings.endArray();
        return values;
    }

    static void testModels(KVZDocument* doc)
    {
        const QList<QAbstractItemModel*> models{
            doc->modelMeta(),     doc->modelKvz(),      doc->modelAddresslist(),        doc->modelCompany1(),
            doc->modelCompany2(), doc->modelEntryAll(), doc->modelExternalEntryNumber()};
        for (QAbstractItemModel* model : models) {
            QVERIFY(model);
            // The tester watches the model for the rest of the test and not just at this point.
            // With the model as its parent it is deleted together with it.
            new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest,
                                         model);
        }
    }

private slots:
    // Every "today" and "now" of the run is this moment, so no comparison can cross midnight.
    void initTestCase() { KVZClock::setNow(QDateTime(QDate(2026, 3, 14), QTime(9, 30, 15))); }

    // Qt Test calls this before each test function. Without the reset a stored "entry/UID", for
    // example, would turn up as the author in a later test.
    void init()
    {
        QSettings().clear();
        KVZMessageBox::clearShown();
        // Assigning a fresh object drops the hooks set before. The one from
        // syncButtonHiddenOnlyWhenAsked refers to a list local to that test and must not be called
        // after it.
        KVZDocumentHooks::instance() = KVZDocumentHooks();
    }

    void createWritesTheStartingRows()
    {
        KVZDocument doc;
        QSignalSpy opened(&doc, &KVZDocument::documentOpened);
        // Both flags are raised first, so that finding them lowered afterwards is the work of
        // createDocument and not just their initial value.
        KVZDocument::setModified(true);
        doc.companiesModified = true;
        QVERIFY(doc.createDocument(false));
        testModels(&doc);
        QCOMPARE(opened.count(), 1);
        QVERIFY(doc.isStateValid());
        QVERIFY(doc.isStateNew());
        QVERIFY(!doc.isStateSaved());
        QCOMPARE(doc.getFilepath(), QString(""));
        QVERIFY(QFileInfo(doc.getFilepathWorkingCopy()).isFile());
        QVERIFY(QFileInfo(doc.getImageTempFolder()).isDir());
        QCOMPARE(doc.fileVersion(), QString("0.4"));
        QVERIFY(!KVZDocument::isModified());
        QVERIFY(!doc.companiesModified);
        QCOMPARE(doc.transactionLevel(), 0);
        QVERIFY(KVZMessageBox::shown().isEmpty());

        QSqlQuery q(*KVZDocument::database());
        // Sorting by key puts documentImport before fileversion. The final next() that must fail
        // makes sure there are exactly these two rows.
        QVERIFY(q.exec("SELECT key, value FROM meta ORDER BY key"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString("documentImport"));
        QCOMPARE(q.value(1).toString(), QString("noAction"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString("fileversion"));
        QCOMPARE(q.value(1).toString(), QString("0.4"));
        QVERIFY(!q.next());

        QVERIFY(
            q.exec("SELECT id, name, logo_image_id, logo_align, headline_left, headline_center, footer_left, "
                   "footer_center, footer_right, createdate, entrycounter, display_empty_categories, "
                   "logo2_image_id, address1, projectnumber, show_projectname, email_subject FROM kvz"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QCOMPARE(q.value(1).toString(), QString("Neues Kelvodex"));
        QVERIFY(q.value(2).isNull());
        QCOMPARE(q.value(3).toInt(), 2);
        QCOMPARE(q.value(4).toString(), QString("Neues Kelvodex"));
        QCOMPARE(q.value(5).toString(), QString(""));
        // A null also reads as an empty string, so the text comparison alone could not tell
        // whether the column was filled. The logo and the project number, in contrast, are
        // expected to be null.
        QVERIFY(!q.value(5).isNull());
        QCOMPARE(q.value(6).toString(), QString("Tramveld"));
        QCOMPARE(q.value(7).toString(), QString("Kelvodex"));
        QVERIFY(!q.value(8).toString().isEmpty());
        QCOMPARE(q.value(9).toDate(), KVZClock::today());
        // The counter is already 1, because the first report is created along with the document.
        QCOMPARE(q.value(10).toInt(), 1);
        QCOMPARE(q.value(11).toInt(), 0);
        QCOMPARE(q.value(12).toInt(), 0);
        QCOMPARE(q.value(13).toInt(), -1);
        QVERIFY(q.value(14).isNull());
        QCOMPARE(q.value(15).toInt(), 0);
        QVERIFY(!q.value(16).isNull());
        QVERIFY(!q.next());

        QVERIFY(q.exec("SELECT id, category, type, pos, lastname, email FROM company ORDER BY id"));
        const QStringList types{"Bauherr", "Bauleitung", "Architekt"};
        // Id and position run together from 1: i = 1 expects id 2, type "Bauleitung" and position
        // 2.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), i + 1);
            QCOMPARE(q.value(1).toInt(), 1);
            QCOMPARE(q.value(2).toString(), types.at(i));
            QCOMPARE(q.value(3).toInt(), i + 1);
            QCOMPARE(q.value(4).toString(), QString(""));
            QVERIFY(!q.value(5).isNull());
        }
        QVERIFY(!q.next());

        QVERIFY(q.exec("SELECT id, number, locked, inspection_date, user_id FROM entry"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        // An unlocked report carries the suffix "(Entwurf)" as part of its stored number.
        QCOMPARE(q.value(1).toString(), QString("001 (Entwurf)"));
        QCOMPARE(q.value(2).toInt(), 0);
        QCOMPARE(q.value(3).toDate(), KVZClock::today());
        QCOMPARE(q.value(4).toString(), QString(""));
        QVERIFY(!q.next());

        QVERIFY(q.exec("SELECT id_table, id_counter FROM id_generator ORDER BY id_table"));
        QMap<QString, int> counters;
        while (q.next())
            counters.insert(q.value(0).toString(), q.value(1).toInt());
        // A counter holds the last id given out, so three companies leave 3. Tables that start out
        // empty have no counter row at all, and neither has meta.
        const QMap<QString, int> expected{{"company", 3}, {"entry", 1}, {"kvz", 1}};
        QCOMPARE(counters, expected);

        for (const char* table :
             {"image", "audio", "addresslist", "addresslist_item", "external_entry_number", "entry_attendee",
              "entry_workforce", "entry_time_recording", "entry_progress", "entry_photo", "entry_task",
              "entry_constructionmeasure", "entry_constructionmaterial", "entry_scheduleddelivery",
              "entry_telephone_notice", "entry_concern", "entry_equipment"}) {
            QVERIFY(q.exec(QString("SELECT COUNT(*) FROM %1").arg(table)));
            QVERIFY(q.next());
            // The table name is passed as the message, since a plain failure inside the loop would
            // not say which table had rows.
            QVERIFY2(q.value(0).toInt() == 0, table);
        }

        QCOMPARE(doc.modelCompany1()->rowCount(), 3);
        QCOMPARE(doc.modelEntryAll()->rowCount(), 1);

        // the working copy is held exclusively
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
            other.setDatabaseName(doc.getFilepathWorkingCopy());
            // With a timeout of 0 the second connection fails at once instead of waiting for the
            // lock to go away.
            other.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
            QVERIFY(other.open());
            // SQLite opens a file without taking a lock, so open() succeeds and the exclusive lock
            // shows only when something is read.
            QVERIFY(!QSqlQuery(other).exec("SELECT * FROM entry"));
            other.close();
        }
        // The handle has to be gone before its connection is removed, which is what the inner
        // block is for; otherwise Qt warns that the connection is still in use.
        QSqlDatabase::removeDatabase("other");

        KvzTest::releaseDocumentConnection(doc);
    }

    void createRefusedWhileOpen()
    {
        KvzTest::DiaryFixture diary;
        QVERIFY(diary.created());
        const QString workingCopy = diary.doc()->getFilepathWorkingCopy();
        KVZSqlTableModel* kvz = diary.doc()->modelKvz();
        QVERIFY(!diary.doc()->createDocument(false));
        QCOMPARE(diary.doc()->getFilepathWorkingCopy(), workingCopy);
        // The same pointer as before means that the refused call did not rebuild the models of the
        // open document.
        QCOMPARE(diary.doc()->modelKvz(), kvz);
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM entry").toInt(), 1);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void twoCreationsUseFreshNames()
    {
        QString firstCopy, firstFolder;
        {
            // The first diary has to be closed before the second is made, as both use the same
            // connection. Only its paths are carried out of the block for the comparison.
            KvzTest::DiaryFixture diary;
            QVERIFY(diary.created());
            firstCopy = diary.doc()->getFilepathWorkingCopy();
            firstFolder = diary.doc()->getImageTempFolder();
        }
        KvzTest::DiaryFixture diary;
        QVERIFY(diary.created());
        QVERIFY(diary.doc()->getFilepathWorkingCopy() != firstCopy);
        QVERIFY(diary.doc()->getImageTempFolder() != firstFolder);
        QVERIFY(diary.doc()->getFilepathWorkingCopy() != diary.doc()->getImageTempFolder());
        QCOMPARE(diary.scalar("SELECT number FROM entry").toString(), QString("001 (Entwurf)"));
    }

    void authorIdFromSettings()
    {
        // The fixture creates its document on construction, so the setting has to be stored before
        // that.
        QSettings().setValue("entry/UID", "MK");
        KvzTest::DiaryFixture diary;
        QCOMPARE(diary.scalar("SELECT user_id FROM entry").toString(), QString("MK"));
    }

    void defaultCompleterListsWhenMissing()
    {
        {
            KvzTest::DiaryFixture diary;
        }
        // The lists are read after the diary is gone: they belong to the settings and outlast the
        // document that caused them to be written.
        int regIdx = -1;
        QCOMPARE(completerValues("Baustoffe", "Einheit", &regIdx), (QStringList{"m", "m²", "m³", "kg", "t"}));
        QCOMPARE(regIdx, 5);
        QCOMPARE(completerValues("Mängel", "Raumname", &regIdx),
                 (QStringList{"Büro", "Küche", "WC", "Flur", "Treppenhaus", "Zimmer"}));
        QCOMPARE(regIdx, 2);
        QCOMPARE(completerValues("Mängel", "Raumbuch-Nr.", &regIdx),
                 (QStringList{"UG-001", "EG-001", "OG-001", "DG-001"}));
        QCOMPARE(regIdx, 2);
        // the factory lists come along at the first start
        QCOMPARE(completerValues("Witterung Bewölkung", "simple"),
                 (QStringList{"wolkenlos", "heiter", "wolkig", "stark bewölkt", "bedeckt"}));
        QCOMPARE(completerValues("Witterung Niederschlag", "simple").size(), 8);
    }

    void ownCompleterListsAreKept()
    {
        {
            // This writes the layout that completerValues reads. endArray stores the size of the
            // array, here 1, and without it the list would read back as empty.
            QSettings settings;
            settings.beginGroup(completerGroup() + "/Baustoffe/Einheit");
            settings.setValue("regIdx", 5);
            settings.beginWriteArray("values");
            settings.setArrayIndex(0);
            settings.setValue("centry", "Sack");
            settings.endArray();
            settings.endGroup();
            settings.beginGroup(completerGroup() + "/Mängel/Raumname");
            settings.setValue("regIdx", 2);
            settings.beginWriteArray("values");
            settings.setArrayIndex(0);
            settings.setValue("centry", "Keller");
            settings.endArray();
        }
        {
            KvzTest::DiaryFixture diary;
        }
        QCOMPARE(completerValues("Baustoffe", "Einheit"), QStringList{"Sack"});
        QCOMPARE(completerValues("Mängel", "Raumname"), QStringList{"Keller"});
        // checked independently of its neighbour
        QCOMPARE(completerValues("Mängel", "Raumbuch-Nr.").size(), 4);
    }

    void completerListsFollowTheLanguageSetting()
    {
        // The stored number takes the place of the system language and goes into the group name as
        // it is, so 42 gives "completer_42".
        QSettings().setValue("language", 42);
        {
            KvzTest::DiaryFixture diary;
        }
        QVERIFY(QSettings().childGroups().contains("completer_42"));
    }

    void syncButtonHiddenOnlyWhenAsked()
    {
        QList<bool> calls;
        KVZDocumentHooks::instance().setSyncButtonVisible = [&calls](bool visible) { calls << visible; };
        {
            KvzTest::DiaryFixture diary;
        }
        QVERIFY(calls.isEmpty());
        {
            KVZDocument doc;
            // Creating with true calls the hook once, with false for hidden. The fixture above did
            // not call it at all, not even with true.
            QVERIFY(doc.createDocument(true));
            KvzTest::releaseDocumentConnection(doc);
        }
        QCOMPARE(calls, QList<bool>{false});
    }

    void staleStateIsReset()
    {
        KVZDocument doc;
        // Both members get values left over from some earlier document, which a new one must not
        // take over. The listed file does not exist; what counts is that the list is emptied.
        doc.upgradedFromOlderVersion = true;
        doc.documentFilesToRemove << "/nonexistent/file";
        QVERIFY(doc.createDocument(false));
        QVERIFY(!doc.upgradedFromOlderVersion);
        QVERIFY(doc.documentFilesToRemove.isEmpty());
        QVERIFY(!doc.isDemoProject());
        KvzTest::releaseDocumentConnection(doc);
    }

    void noWorkingCopyNoDocument()
    {
        // a temporary root that is not a private folder gives no free name
        const QString root = KVZDocument::tempRoot();
        // The real root is moved aside and a plain file takes its name, so nothing can be created
        // below it.
        QVERIFY(QDir().rename(root, root + ".moved"));
        QFile blocker(root);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        KVZDocument doc;
        QSignalSpy opened(&doc, &KVZDocument::documentOpened);
        // This does more than hide the warning: Qt Test fails the test if the announced message
        // does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("temporary folder"));
        QVERIFY(!doc.createDocument(false));
        // The root is put back ahead of the state checks, because a failing check leaves the
        // function at once and the later tests need the folder.
        QVERIFY(QFile::remove(root));
        QVERIFY(QDir().rename(root + ".moved", root));
        QVERIFY(!doc.isStateValid());
        QVERIFY(!doc.modelKvz());
        QCOMPARE(opened.count(), 0);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Critical);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Datenbankfehler"));
        *KVZDocument::database() = QSqlDatabase();
        // The assignment before this drops the document's own handle. A connection should be
        // removed only when no handle to it is left.
        QSqlDatabase::removeDatabase(KVZDocument::ConnectionName);
    }

    void fixtureFillsEverySection()
    {
        KvzTest::DiaryFixture diary;
        const QList<int> ids = diary.buildDiary(2, 2);
        // Creation brings report 1 and buildDiary adds two more, so three ids come back.
        QCOMPARE(ids, (QList<int>{1, 2, 3}));
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM entry").toInt(), 3);
        // Three reports with two rows for each of the four kinds of progress entry make 24. The
        // photos have five kinds, which makes 30.
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM entry_progress").toInt(), 3 * 2 * 4);
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM entry_photo").toInt(), 3 * 2 * 5);
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM entry_equipment WHERE entry_id = 3").toInt(), 2);
        QCOMPARE(diary.scalar("SELECT entrycounter FROM kvz").toInt(), 3);
    }
};

KVZ_TEST_MAIN(TestCreate)
#include "tst_create.moc"
