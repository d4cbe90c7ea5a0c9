/*
 * Checks the key and value pairs a diary keeps about itself: flags, export marks, the import time
 * stamp and the link to another database, and also when the data protection notice appears. Values
 * are set and read through the document and then compared with the table by SQL, which shows
 * whether a change was really submitted. The tests also watch the modified mark, since some
 * settings must raise it and others must not. That mark, the recorded message boxes and the
 * settings outlive a single test, so they are reset before each one.
 */
#include "kvzdataprotectionnotice.h"
#include "kvzdocument.h"
#include "kvzdocumentmarks.h"
#include "kvzmessagebox.h"
#include "kvzschemadb.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSettings>

#include <memory>

// A new diary with the document's models, the meta model under the model tester.
struct MetaFixture
{
    // The order of these three members matters. They are destroyed from last to first, so the
    // tester goes before the model it watches, and the document before its database.
    KvzTest::SchemaDatabase db;
    KVZDocument doc;
    // A pointer, because the model to be tested exists only after initModels has run in the
    // constructor.
    std::unique_ptr<QAbstractItemModelTester> tester;

    using Rows = QList<QPair<QString, QString>>;

    explicit MetaFixture(const Rows& rows = {})
    {
        // The rows go in before the models are set up, so that the document finds them as in an
        // existing diary, and before the watching starts, so that they don't count as changes.
        for (const auto& row : rows)
            db.exec("INSERT INTO meta (key, value) VALUES (?, ?)", {row.first, row.second});
        doc.initModels();
        // Its commits mark the diary, as those of an opened one do.
        QSqlDatabase connection = db.db();
        KVZDocumentMarks::watch(connection);
        // In this mode a breach of the item model rules, such as a wrong row signal, fails the
        // running test.
        tester = std::make_unique<QAbstractItemModelTester>(
            doc.modelMeta(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    // Asks the table and not the model, so a value still waiting in the model is not seen.
    QVariant stored(const QString& key) { return db.scalar("SELECT value FROM meta WHERE key = ?", {key}); }
    int rows(const QString& key)
    {
        return db.scalar("SELECT COUNT(*) FROM meta WHERE key = ?", {key}).toInt();
    }
};

class TestMeta : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row too. All of it is state of the process or of the
    // settings, which a new fixture does not reset.
    void init()
    {
        KVZDocument::setModified(false);
        KVZMessageBox::clearShown();
        QSettings().remove("language");
        QSettings().remove("Messages/dontShowDataProtectionMsg");
        KVZDataProtectionNotice::forgetShown();
    }

    void flagsAreWrittenAtOnce()
    {
        MetaFixture f;
        QCOMPARE(f.doc.noFileSizeWarning(), 0);
        f.doc.setNoFileSizeWarning();
        // Set twice on purpose: the second call must find the existing row and not append another
        // with the same key.
        f.doc.setNoFileSizeWarning();
        QCOMPARE(f.rows("NoFileSizeWarning"), 1);
        QCOMPARE(f.stored("NoFileSizeWarning").toString(), QString("1"));
        QCOMPARE(f.doc.noFileSizeWarning(), 1);

        QCOMPARE(f.doc.imageUploadAdvertisingMessage1Shown(), 0);
        f.doc.setImageUploadAdvertisingMessage1Shown();
        QCOMPARE(f.doc.imageUploadAdvertisingMessage1Shown(), 1);
        QCOMPARE(f.doc.imageUploadAdvertisingMessage2Shown(), 0);
        f.doc.setImageUploadAdvertisingMessage2Shown();
        QCOMPARE(f.stored("ImageUploadAdvertisingMessage2Shown").toString(), QString("1"));
        // The setters did write to the database, but such flags are no change to the diary's
        // content and must not make it count as modified.
        QVERIFY(!KVZDocument::isModified());
    }

    void storedValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("read");
        QTest::newRow("0 from another program") << "0" << 0;
        // The number is returned as stored and not reduced to 1, so callers should test for "not
        // 0". Text that is no number reads as 0.
        QTest::newRow("2 counts as set") << "2" << 2;
        QTest::newRow("text") << "ja" << 0;
    }

    void storedValues()
    {
        QFETCH(QString, value);
        QFETCH(int, read);
        MetaFixture f(
            MetaFixture::Rows{{"NoFileSizeWarning", value}, {"ImageUploadAdvertisingMessage2Shown", value}});
        QCOMPARE(f.doc.noFileSizeWarning(), read);
        QCOMPARE(f.doc.imageUploadAdvertisingMessage2Shown(), read);
        // Whatever was stored before, be it 0, 2 or text, is replaced by 1.
        f.doc.setNoFileSizeWarning();
        QCOMPARE(f.stored("NoFileSizeWarning").toString(), QString("1"));
    }

    void exportMarks()
    {
        {
            MetaFixture f(MetaFixture::Rows{{"exportedTo", ""}});
            QVERIFY(f.doc.exportedTo());
            QVERIFY(!f.doc.exportedFrom());
        }
        MetaFixture f(MetaFixture::Rows{{"exportedFrom", "/x/Vorgänger.kz2"}});
        QVERIFY(!f.doc.exportedTo());
        QVERIFY(f.doc.exportedFrom());
    }

    void masterDataImportVersion()
    {
        MetaFixture f;
        QVERIFY(!f.doc.masterDataImportVersion().isValid());
        // The 480 milliseconds are lost: the value is stored as ISO text down to the second, and
        // reading it back gives 14:05:09 exactly.
        f.doc.setMasterDataImportVersion(QDateTime(QDate(2016, 3, 1), QTime(14, 5, 9, 480)));
        QCOMPARE(f.stored("masterDataImportVersion").toString(), QString("2016-03-01T14:05:09"));
        QCOMPARE(f.doc.masterDataImportVersion(), QDateTime(QDate(2016, 3, 1), QTime(14, 5, 9)));

        // an invalid time stamp neither changes the key nor submits what is pending
        KVZSqlTableModel* meta = f.doc.modelMeta();
        // The new row waits in the model and is not in the table yet. It serves as a probe: any
        // submit would write it along with the rest.
        meta->appendRow({{"key", "pending"}, {"value", "x"}});
        f.doc.setMasterDataImportVersion(QDateTime());
        QCOMPARE(f.rows("pending"), 0);
        QCOMPARE(f.stored("masterDataImportVersion").toString(), QString("2016-03-01T14:05:09"));

        // A valid time stamp submits the whole model, so the waiting row is written too, while the
        // time stamp replaces the old one in its single row.
        f.doc.setMasterDataImportVersion(QDateTime(QDate(2020, 12, 24), QTime(8, 0)));
        QCOMPARE(f.rows("masterDataImportVersion"), 1);
        QCOMPARE(f.rows("pending"), 1); // written with the next submit
    }

    void unparsableImportVersion()
    {
        // Only the ISO form is understood. Other text gives an invalid time stamp and no guess at
        // the date.
        MetaFixture f(MetaFixture::Rows{{"masterDataImportVersion", "01.03.2016 14:05"}});
        QVERIFY(!f.doc.masterDataImportVersion().isValid());
    }

    void defectManagerLink()
    {
        MetaFixture f;
        QVERIFY(f.doc.getVondrasuiteDatabasePath().isEmpty());
        f.doc.removeVondrasuiteDatabasePath();
        QVERIFY(!KVZDocument::isModified()); // nothing to remove: not even the mark

        // Unlike the flags above, this link belongs to the diary's content, so setting it marks
        // the diary as modified.
        f.doc.setVondrasuiteDatabasePath("/projekte/mängel.vsd");
        QVERIFY(KVZDocument::isModified());
        QCOMPARE(f.stored("vondrasuiteDatabasePath").toString(), QString("/projekte/mängel.vsd"));
        QCOMPARE(f.doc.getVondrasuiteDatabasePath(), QString("/projekte/mängel.vsd"));

        // Cleared so that the mark checked next can only come from the removal.
        KVZDocument::setModified(false);
        f.doc.removeVondrasuiteDatabasePath();
        QVERIFY(KVZDocument::isModified());
        QCOMPARE(f.rows("vondrasuiteDatabasePath"), 0);
        QVERIFY(f.doc.getVondrasuiteDatabasePath().isEmpty());
    }

    void dataProtectionNotice_data()
    {
        QTest::addColumn<QVariant>("language");
        QTest::addColumn<bool>("dontShow");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("tick"); // "nicht mehr anzeigen"
        QTest::addColumn<QString>("link"); // the sample declaration's address
        const QString url = "https://example.org/muster?a=1&b=2";
        QTest::newRow("English") << QVariant(31) << false << false << false << url;
        QTest::newRow("German") << QVariant(42) << false << true << false << url;
        QTest::newRow("German, no link") << QVariant(42) << false << true << false << QString();
        QTest::newRow("German, ticked") << QVariant(42) << false << true << true << url;
        QTest::newRow("German, own texts") << QVariant(53) << false << true << false << url;
        QTest::newRow("German, switched off") << QVariant(42) << true << false << false << url;
        // Without a language setting the system's language decides. The expected value is worked
        // out at run time, so the row holds on any machine.
        QTest::newRow("system language")
            << QVariant() << false << (QLocale::system().language() == QLocale::German) << false << url;
    }

    void dataProtectionNotice()
    {
        QFETCH(QVariant, language);
        QFETCH(bool, dontShow);
        QFETCH(bool, shown);
        QFETCH(bool, tick);
        QFETCH(QString, link);
        QSettings().setValue(KVZDataProtectionNotice::ConsentSampleUrlKey, link);
        // Prepared only when a box is expected, because the state is meant for the next box to
        // appear.
        if (shown)
            KVZMessageBox::setNextCheckState(tick);
        if (language.isValid())
            QSettings().setValue("language", language);
        if (dontShow)
            QSettings().setValue("Messages/dontShowDataProtectionMsg", true);
        KVZDocument doc;
        doc.showDataProtectionMessage();
        QCOMPARE(KVZMessageBox::shown().size(), shown ? 1 : 0);
        if (!shown)
            return;
        const auto box = KVZMessageBox::lastShown();
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.title, QString("Erfassung personenbezogener Daten"));
        QVERIFY(box.text.contains("personenbezogene Daten (gem. Art. 4 DSGVO)"));
        // The address has to be escaped inside the HTML: a=1&b=2 appears as a=1&amp;b=2. Without
        // an address the sentence must be missing altogether, not end in an empty link.
        QCOMPARE(box.text.contains("Muster-Einwilligungserklärung: <a href=\"" + link.toHtmlEscaped() + "\">"),
                 !link.isEmpty());
        QCOMPARE(box.text.contains("<a "), !link.isEmpty());
        QCOMPARE(box.buttons, QStringList({"Ok"}));
        // closed without ticking the check box: shown again in the next run, not in this one
        QCOMPARE(QSettings().value("Messages/dontShowDataProtectionMsg").toBool(), tick);
        // The second call shows nothing, whether or not the box was ticked. Unticked, nothing is
        // saved in the settings, so only the memory of this run holds it back, the one that init
        // clears.
        doc.showDataProtectionMessage();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
    }
};

KVZ_TEST_MAIN(TestMeta)
#include "tst_meta.moc"
