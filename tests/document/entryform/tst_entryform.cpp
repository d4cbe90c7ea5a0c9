#include "kvzallentrytablemodel.h"
#include "kvzdocument.h"
#include "kvzentryform.h"
#include "kvzmessagebox.h"
#include "kvzoldlayouts.h"
#include "kvztestsupport.h"

#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextDocument>

#include <memory>

// The reports' current form across open and save: the stamp a save leaves in the
// file, when the open trusts it, and what the save brings into form.
class TestEntryForm : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<KVZDocument> doc;

    QString diary() const { return dir->filePath("Bau.kz2"); }

    bool open()
    {
        bool ok = true;
        return doc->openDocument(diary(), ok) && ok;
    }
    QVariant inWorkingCopy(const QString& sql) const
    {
        QSqlQuery q(*KVZDocument::database());
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }
    QString stampInFile() const
    {
        return KvzTest::scalarOnFile(
                   diary(),
                   QStringLiteral("SELECT value FROM meta WHERE key = '%1'").arg(KVZEntryForm::StampKey))
            .toString();
    }

private slots:
    void init()
    {
        KVZMessageBox::clearShown();
        QSettings().clear();
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(KvzTest::writeCurrentDiary(diary()));
        // report 1 open with a plain text, report 2 locked with its draft mark still on
        QVERIFY(KvzTest::execOnFile(diary(), {KvzTest::insertEntry(1), KvzTest::insertEntry(2, true),
                                              "UPDATE entry SET tests = 'Zeile 1\nZeile 2' WHERE id = 1",
                                              "UPDATE entry SET number = '002 (Entwurf)' WHERE id = 2",
                                              "INSERT INTO id_generator VALUES ('entry', 2)"}));
        doc = std::make_unique<KVZDocument>();
    }
    void cleanup()
    {
        if (doc->isStateValid())
            doc->closeDocument();
        doc.reset();
    }

    // What another program, or another version, may have done to a saved file
    // decides whether the open scans its reports once more.
    void openTrustsOnlyAMatchingStamp_data()
    {
        QTest::addColumn<QStringList>("meanwhile");
        QTest::addColumn<bool>("scanned");
        QTest::newRow("untouched") << QStringList() << false;
        QTest::newRow("report added") << QStringList{KvzTest::insertEntry(3)} << true;
        QTest::newRow("last report removed") << QStringList{"DELETE FROM entry WHERE id = 2"} << true;
        QTest::newRow("stamp of another version")
            << QStringList{"UPDATE meta SET value = '0.3' || substr(value, 4) WHERE key = 'entryFormStamp'"}
            << true;
        QTest::newRow("no stamp") << QStringList{"DELETE FROM meta WHERE key = 'entryFormStamp'"} << true;
    }
    void openTrustsOnlyAMatchingStamp()
    {
        QFETCH(QStringList, meanwhile);
        QFETCH(bool, scanned);
        QVERIFY(open());
        QCOMPARE(inWorkingCopy("SELECT number FROM entry WHERE id = 2").toString(), QString("002"));
        QVERIFY(Qt::mightBeRichText(inWorkingCopy("SELECT tests FROM entry WHERE id = 1").toString()));
        QCOMPARE(doc->saveDocument(QString()), 0);
        QVERIFY(doc->closeDocument());
        QCOMPARE(stampInFile(), QString("0.4;2"));
        QVERIFY(Qt::mightBeRichText(
            KvzTest::scalarOnFile(diary(), "SELECT notice FROM entry WHERE id = 2").toString()));

        // A plain text the stamp does not know of shows whether the open looked again.
        QVERIFY(KvzTest::execOnFile(diary(), QStringList{"UPDATE entry SET tests = 'wieder schlicht' "
                                                         "WHERE id = 1"} +
                                                 meanwhile));
        QVERIFY(open());
        QCOMPARE(Qt::mightBeRichText(inWorkingCopy("SELECT tests FROM entry WHERE id = 1").toString()),
                 scanned);
        // Only a file written by a save carries the stamp, never a working copy left by a crash.
        QCOMPARE(inWorkingCopy("SELECT count(*) FROM meta WHERE key = 'entryFormStamp'").toInt(), 0);
    }

    // Whatever the session wrote reaches the saved file in its current form, by the
    // models and by plain statements alike.
    void saveBringsWrittenReportsIntoForm()
    {
        QVERIFY(open());
        QCOMPARE(doc->saveDocument(QString()), 0);
        KVZSqlTableModel* reports = doc->modelEntryAll();
        const int row = doc->appendEntry();
        QVERIFY(row >= 0);
        QVERIFY(reports->submitAll());
        const int added = reports->data(row, "id", Qt::EditRole).toInt();
        QSqlQuery q(*KVZDocument::database());
        QVERIFY(q.exec("UPDATE entry SET locked = 1 WHERE id = 1"));
        QVERIFY(q.exec("UPDATE entry SET locked = 0, progress = 'a < b & c' WHERE id = 2"));

        QCOMPARE(doc->saveDocument(QString()), 0);
        QVERIFY(doc->closeDocument());
        QSqlDatabase::removeDatabase("check");
        QSqlDatabase file = QSqlDatabase::addDatabase("QSQLITE", "check");
        file.setDatabaseName(diary());
        QVERIFY(file.open());
        {
            QSqlQuery stored(file);
            QVERIFY(stored.exec("SELECT id, number, progress, tests, interventions, special_incidents, "
                                "notice FROM entry ORDER BY id"));
            QStringList numbers;
            while (stored.next()) {
                numbers << stored.value(1).toString();
                for (int column = 2; column <= 6; ++column)
                    QVERIFY2(Qt::mightBeRichText(stored.value(column).toString()),
                             qPrintable(stored.value(0).toString()));
                if (stored.value(0).toInt() == 2)
                    QVERIFY(stored.value(2).toString().contains("a &lt; b &amp; c"));
            }
            QCOMPARE(numbers, (QStringList{"001", "002 (Entwurf)", QString("003 (Entwurf)")}));
            QVERIFY(stored.exec("SELECT value FROM meta WHERE key = 'entryFormStamp'") && stored.next());
            QCOMPARE(stored.value(0).toString(), QString("0.4;%1").arg(added));
        }
        file.close();
        file = QSqlDatabase();
        QSqlDatabase::removeDatabase("check");
    }
};

KVZ_TEST_MAIN(TestEntryForm)
#include "tst_entryform.moc"
