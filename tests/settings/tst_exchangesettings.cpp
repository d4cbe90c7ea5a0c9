/*
 * Checks that the company output formats survive the way into a settings file and back. The
 * formats exist twice, as texts in QSettings and as indexes and flags held by CKzShared; export
 * writes the stored texts, import changes both. Most tests call the static export and read
 * functions and compare file bytes, stored texts and values in use, while one drives the dialog
 * itself with prepared answers. As both places are shared by the whole process, init() resets them
 * before each test.
 */
#include "ckzshared.h"
#include "kvzexchangesettingsdialog.h"
#include "kvzfiledialoghelper.h"
#include "kvzfiledialogs.h"
#include "kvzmessagebox.h"
#include "kvztestsupport.h"

#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

namespace {
// Token line and eleven values: three fields and two bracket flags of format 1, then four fields
// and two flags of format 2. The names match the default indexes 0, 4, 1 and 0, 3, 4, 1, where 0
// is "empty", 1 "type", 3 "lastname" and 4 "company".
const QByteArray FreshInstallSection = "$KVZ$TOK_CompanyFormatSettings\n"
                                       "empty\ncompany\ntype\nfalse\ntrue\n"
                                       "empty\nlastname\ncompany\ntype\nfalse\ntrue\n";

// The marker keeps a file that cannot be opened apart from an empty one when a comparison fails.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Opened without text mode, so the line ends under test reach the disk unchanged. QVERIFY leaves
// only this helper: after a failed open the caller goes on, with the test already marked as
// failed.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Format 1 fills the first three places and format 2 the other four; the expected lists below rely
// on this order.
QList<int> formatState()
{
    return {CKzShared::companyOutputFormat1FieldIdx1(), CKzShared::companyOutputFormat1FieldIdx2(),
            CKzShared::companyOutputFormat1FieldIdx3(), CKzShared::companyOutputFormat2FieldIdx1(),
            CKzShared::companyOutputFormat2FieldIdx2(), CKzShared::companyOutputFormat2FieldIdx3(),
            CKzShared::companyOutputFormat2FieldIdx4()};
}

QList<bool> flagState()
{
    return {
        CKzShared::companyOutputFormat1Field2InBrackets(), CKzShared::companyOutputFormat1Field3InBrackets(),
        CKzShared::companyOutputFormat2Field3InBrackets(), CKzShared::companyOutputFormat2Field4InBrackets()};
}

// The files the toolkit's open dialog lists in the folder under the filter it was given.
QStringList listedFiles(const QString& folder, const QString& filter)
{
    QFileDialog dialog(nullptr, QString(), folder, filter);
    // The toolkit's own dialog is needed, as a native one would not let the test look into its
    // file list.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return KvzTest::listedFiles(dialog, folder);
}

QString stored(const QString& key)
{
    return QSettings().value("CompanyOutputFormats/" + key).toString();
}
} // namespace

class TestExchangeSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() { KVZExchangeSettingsDialog::registerSections(); }

    void init()
    {
        QSettings().clear();
        KVZMessageBox::clearShown();
        // Must follow the clearing of the settings: restoring from an empty store brings back the
        // defaults, whatever the test before left in use.
        CKzShared::restoreCompanyOutputFormatSettings();
    }

    void exportOfAFreshInstallation()
    {
        const QString path = dir.filePath("fresh.sxf");
        QVERIFY(KVZExchangeSettingsDialog::exportSettings(path));
        // Absent keys are written as they read: a file loaded later keeps the texts unchanged.
        QCOMPARE(readAll(path), FreshInstallSection);
    }

    void exportWritesTheStoredTexts()
    {
        CKzShared::setCompanyOutputFormat1FieldIdx1(2);
        CKzShared::setCompanyOutputFormat2FieldIdx4(11);
        CKzShared::setCompanyOutputFormat2Field3InBrackets(true);
        CKzShared::saveCompanyOutputFormatSettings();
        QSettings().setValue("CompanyOutputFormats/format1Field3InBrackets", "TRUE");
        // The file holds one value per line, so the line break inside this text has to go out as a
        // blank or all later values would shift.
        QSettings().setValue("CompanyOutputFormats/format1Field2", "Straße\nNord");
        CKzShared::setCompanyOutputFormat2FieldIdx1(5); // in use, but not stored

        const QString path = dir.filePath("stored.sxf");
        QVERIFY(KVZExchangeSettingsDialog::exportSettings(path));
        QCOMPARE(QString::fromUtf8(readAll(path)), QString("$KVZ$TOK_CompanyFormatSettings\n"
                                                           "firstname\nStraße Nord\ntype\nfalse\nTRUE\n"
                                                           "empty\nlastname\ncompany\nemail\ntrue\ntrue\n"));
    }

    void exportCarriesNoOtherSetting()
    {
        QSettings().setValue("PhotoAlbumUploadDialog/LIP", "geheim-123");
        const QString path = dir.filePath("nosecret.sxf");
        QVERIFY(KVZExchangeSettingsDialog::exportSettings(path));
        QVERIFY(!readAll(path).contains("geheim-123"));
    }

    void exportReplacesAnExistingFile()
    {
        const QString path = dir.filePath("old.sxf");
        // Far longer than the section, so remains of the old content would show if the file were
        // not cut.
        writeFile(path, QByteArray(5000, 'x'));
        QVERIFY(KVZExchangeSettingsDialog::exportSettings(path));
        QCOMPARE(readAll(path), FreshInstallSection); // no byte-order mark, ends with LF
    }

    void exportFailures()
    {
        // Both failures are told by the return value alone; exportSettings() shows no message box
        // and creates no missing folder.
        QVERIFY(!KVZExchangeSettingsDialog::exportSettings(QString()));
        QVERIFY(!KVZExchangeSettingsDialog::exportSettings(dir.filePath("missing-folder/x.sxf")));
        QVERIFY(!QFile::exists(dir.filePath("missing-folder")));
        QCOMPARE(KVZMessageBox::shown().size(), 0);
    }

    // A name typed without the suffix gets it, so that the loading dialog lists the file.
    void savedFileIsListedForLoading_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no suffix") << "meine_einstellungen" << "meine_einstellungen.sxf";
        QTest::newRow("with suffix") << "meine_einstellungen.sxf" << "meine_einstellungen.sxf";
        QTest::newRow("blank and umlaut") << "Einstellungen Büro" << "Einstellungen Büro.sxf";
        // The ".2" must not pass for a suffix, so ".sxf" is still added.
        QTest::newRow("point in the name") << "Sicherung v1.2"
                                           << "Sicherung v1.2.sxf";
    }
    void savedFileIsListedForLoading()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QTemporaryDir folder;
        KVZExchangeSettingsDialog dialog(nullptr);
        dialog.radioSave->setChecked(true);
        KVZFileDialogHelper::setNextFileName(folder.filePath(typed));
        dialog.buttonOk->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{saved});
        QCOMPARE(readAll(folder.filePath(saved)), FreshInstallSection);

        KVZExchangeSettingsDialog loading(nullptr);
        loading.radioLoad->setChecked(true);
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        // The empty name stands for a cancelled dialog. Nothing is loaded, as only the filter that
        // the dialog was asked to use matters here.
        KVZFileDialogHelper::setNextFileName(QString());
        loading.buttonOk->click();
        const KVZFileDialogHelper::Request asked = KVZFileDialogHelper::requests().last();
        QCOMPARE(asked.caption, QString("Einstellungen laden"));
        QCOMPARE(listedFiles(folder.path(), asked.filter), QStringList{saved});
    }

    void importAmongOtherSections()
    {
        QVERIFY(KVZExchangeSettingsDialog::readSettingsFile(KvzTest::dataDir() +
                                                            "/settings/formats-among-sections.sxf"));
        // The second index is 0 because "Company" with a capital letter matches no field name. The
        // text itself is still stored as it came, which is why the export below can return it
        // unchanged.
        QCOMPARE(formatState(), (QList<int>{2, 0, 1, 0, 3, 4, 11}));
        // The texts behind these flags are "TRUE", an empty line, "yes" and "False".
        QCOMPARE(flagState(), (QList<bool>{true, false, true, false}));
        QCOMPARE(stored("format1Field2"), "Company");
        QCOMPARE(stored("format1Field2InBrackets"), "TRUE");
        QCOMPARE(stored("format1Field3InBrackets"), "");
        QVERIFY(!QSettings().contains("NumberOfBackups"));
        QCOMPARE(KVZMessageBox::shown().size(), 0);

        // The texts go out again exactly as they came in.
        const QString path = dir.filePath("again.sxf");
        QVERIFY(KVZExchangeSettingsDialog::exportSettings(path));
        QCOMPARE(readAll(path),
                 QByteArray("$KVZ$TOK_CompanyFormatSettings\nfirstname\nCompany\ntype\nTRUE\n\n"
                            "empty\nlastname\ncompany\nemail\nyes\nFalse\n"));
    }

    void importLineEndsAndTokens_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expectedField1");
        const QByteArray values =
            "city\ncompany\ntype\nfalse\ntrue\nempty\nlastname\ncompany\ntype\nfalse\ntrue\n";
        QTest::newRow("LF") << "$KVZ$TOK_CompanyFormatSettings\n" + values << "city";
        QTest::newRow("CR LF")
            << QByteArray("$KVZ$TOK_CompanyFormatSettings\n" + values).replace("\n", "\r\n") << "city";
        QTest::newRow("no line end at the end")
            << QByteArray("$KVZ$TOK_CompanyFormatSettings\n" + values).chopped(1) << "city";
        // The token is compared with its letter case, so this section is passed over. The import
        // still succeeds and the first field keeps its default.
        QTest::newRow("token in other letter case") << "$KVZ$TOK_companyformatsettings\n" + values << "empty";
        // mid(5) cuts off "city" and its line end, so the second section differs from the first
        // only in starting with "plz".
        QTest::newRow("section twice, the later wins")
            << "$KVZ$TOK_CompanyFormatSettings\n" + values + "$KVZ$TOK_CompanyFormatSettings\nplz\n" +
                   values.mid(5)
            << "plz";
        QTest::newRow("empty file") << QByteArray() << "empty";
    }
    void importLineEndsAndTokens()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expectedField1);
        const QString path = dir.filePath("lines.sxf");
        writeFile(path, content);
        QVERIFY(KVZExchangeSettingsDialog::readSettingsFile(path));
        QCOMPARE(CKzShared::getCompanyFieldByIndex(CKzShared::companyOutputFormat1FieldIdx1()),
                 expectedField1);
        QCOMPARE(KVZMessageBox::shown().size(), 0);
    }

    void importStopsAtAMissingLine()
    {
        const QString path = dir.filePath("short.sxf");
        writeFile(path, "\n$KVZ$TOK_CompanyFormatSettings\nmobile\nplz\ncity\ntrue\n");
        const QList<int> formats = formatState();
        const QList<bool> flags = flagState();
        QVERIFY(!KVZExchangeSettingsDialog::readSettingsFile(path));
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Critical);
        QCOMPARE(KVZMessageBox::lastShown().title, "Fehler");
        QCOMPARE(KVZMessageBox::lastShown().text, "unerwartetes Dateiende in Zeile 7!");
        // A file refused takes nothing: not even the lines read before the missing one.
        QCOMPARE(formatState(), formats);
        QCOMPARE(flagState(), flags);
        QVERIFY(!QSettings().contains("CompanyOutputFormats/format1Field1"));
    }

    void importOfAFileThatCannotBeRead()
    {
        QVERIFY(!KVZExchangeSettingsDialog::readSettingsFile(QString()));
        QVERIFY(!KVZExchangeSettingsDialog::readSettingsFile(dir.filePath("does-not-exist.sxf")));
        QCOMPARE(formatState(), (QList<int>{0, 4, 1, 0, 3, 4, 1}));
    }
};

KVZ_TEST_MAIN(TestExchangeSettings)
#include "tst_exchangesettings.moc"
