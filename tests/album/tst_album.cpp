/*
 * Runs the photo album layouts and the handheld export and import on a fixture diary, then checks
 * what they leave behind: the HTML page on disk, the desktop calls, the message boxes and the rows
 * in the database. Layouts are started both directly through KVZScriptEnv and through the album
 * dialog. KVZDesktop and KVZMessageBox keep their records in shared state, which init() clears
 * before each test function and data row. The script folder has to be filled before a script runs,
 * and file names for choosers have to be set before the call that asks for one.
 */
#include "kvzallentrytablemodel.h"
#include "kvzdesktop.h"
#include "kvzdiaryfixture.h"
#include "kvzfiledialoghelper.h"
#include "kvzjpegfiles.h"
#include "kvzmessagebox.h"
#include "kvzphotoalbumdialog.h"
#include "kvzscriptenv.h"
#include "kvzscriptfolder.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
// Reads the page with Python's html.parser: the img sources and the text.
QJsonObject parsePage(const QString& path)
{
    // HTMLParser hands handle_data the text with its character references resolved, and unquote
    // undoes percent-encoding in src and href. The results can therefore be compared with plain
    // captions and used as file paths.
    static const char* program = R"(
import sys, json, html.parser, urllib.parse
class P(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(); self.images = []; self.links = []; self.text = []
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == 'img': self.images.append(urllib.parse.unquote(a.get('src', '')))
        if tag == 'a': self.links.append(urllib.parse.unquote(a.get('href', '')))
    def handle_data(self, data): self.text.append(data)
p = P(); p.feed(open(sys.argv[1], encoding='utf-8').read()); p.close()
print(json.dumps({'images': p.images, 'links': p.links, 'text': ''.join(p.text)}))
)";
    QProcess python;
    // With -c, sys.argv[0] is "-c" itself, so the page path arrives as sys.argv[1].
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(program), path});
    python.waitForFinished(KvzTest::WatchdogMs);
    // Without complete JSON on standard output, fromJson gives a null document and object() an
    // empty object; the caller then sees zero images and its count check fails.
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

QStringList strings(const QJsonValue& value)
{
    // A missing key or a value that is no array gives an empty list.
    QStringList list;
    for (const QJsonValue& item : value.toArray())
        list << item.toString();
    return list;
}
} // namespace

// The local photo album with the shipped layout scripts, its dialog and the handheld exchange scripts.
class TstAlbum : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir pictures;

    // A diary of two reports with photos in two categories, one caption with "<" and "&".
    void fillPhotos(KvzTest::DiaryFixture& diary)
    {
        KVZDocument* doc = diary.doc();
        QImage picture(80, 60, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QString jpeg = KvzTest::writeJpeg(pictures.filePath("foto.jpg"), picture);
        const QStringList captions{"Riss < 2 mm & Fuge offen", "Bewehrung Decke über EG",
                                   "Schalung Treppenhaus"};
        // Two reports with three captions each make the six photos that the rows of
        // shippedLayouts_data expect.
        for (int r = 0; r < 2; ++r) {
            const int report = diary.addReport();
            for (int p = 0; p < captions.size(); ++p) {
                const int image = doc->createImage(jpeg);
                QVERIFY(image > 0);
                // Captions 0 and 2 go to the Photo2 category and caption 1 to Photo4, so both
                // reports have photos in both.
                if (p % 2 == 0)
                    doc->appendEntryPhoto2(report, QDate(2024, 5, 6), captions.at(p), image);
                else
                    doc->appendEntryPhoto4(report, QDate(2024, 5, 6), captions.at(p), image);
            }
            diary.submitSections(report);
        }
    }

private slots:
    void init()
    {
        // The tests compare the number of recorded calls with exact values, so records of an
        // earlier row would make them fail.
        KVZDesktop::setRecording(true);
        KVZDesktop::clearCalls();
        KVZMessageBox::clearShown();
    }

    void shippedLayouts_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("images");
        QTest::newRow("table") << 0 << 6;
        QTest::newRow("column") << 1 << 6;
        // The captions-only layout still has to show all 6 images.
        QTest::newRow("captions only") << 2 << 6;
    }

    void shippedLayouts()
    {
        QFETCH(int, layout);
        QFETCH(int, images);
        KvzTest::ScriptFolder folder;
        folder.copyShipped(QStringLiteral(KVZ_SHIPPED_SCRIPTS));
        KvzTest::DiaryFixture diary;
        fillPhotos(diary);
        KVZScriptEnv env;
        // A spy counts only signals emitted after its construction, so it has to be connected
        // before the script runs.
        QSignalSpy errors(&env, &KVZScriptEnv::scriptErrorOccured);
        QVERIFY(env.processPhotoAlbum(diary.doc(), layout));
        QCOMPARE(errors.count(), 0);
        QCOMPARE(KVZDesktop::calls().size(), 1);
        // The single desktop call opens the page the script has written, which the document
        // remembers as lastScriptTempFile.
        const QString page = KVZDesktop::calls().first().url.toLocalFile();
        QCOMPARE(page, diary.doc()->lastScriptTempFile);
        QFile file(page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString raw = QString::fromUtf8(file.readAll());
        // The raw page must hold the caption escaped exactly once. The parsed text further down
        // must give back the original "<" and "&", so missing and double escaping both fail.
        QVERIFY2(raw.contains(QStringLiteral("Riss &lt; 2 mm &amp; Fuge offen")), qPrintable(raw));
        const QJsonObject parsed = parsePage(page);
        const QStringList sources = strings(parsed.value("images"));
        QCOMPARE(sources.size(), images);
        // Images and links are checked alike; each has to name an existing file.
        for (const QString& source : sources + strings(parsed.value("links")))
            QVERIFY2(QFileInfo::exists(source), qPrintable(source));
        const QString text = parsed.value("text").toString();
        QVERIFY(text.contains(QStringLiteral("Riss < 2 mm & Fuge offen")));
        QVERIFY(text.contains(QStringLiteral("Schalung Treppenhaus")));
    }

    void dialogRunsTheChosenLayout()
    {
        KvzTest::ScriptFolder folder;
        folder.write(QStringLiteral("common.js"), "");
        folder.write(QStringLiteral("photoalbum.js"),
                     "gui.api.shellExec('/tmp/album.html');\nundefinedCall();");
        KvzTest::DiaryFixture diary;
        KVZPhotoAlbumDialog dialog(nullptr, diary.doc());
        QCOMPARE(dialog.layoutBox()->count(), 4);
        QCOMPARE(dialog.layoutBox()->currentIndex(), 0);
        dialog.layoutBox()->setCurrentIndex(1);
        dialog.ok_clicked();
        // The script error does not keep the dialog open: it is accepted, and the error box has
        // the dialog as its parent.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(KVZDesktop::calls().size(), 1);
        const KVZMessageBox::Shown box = KVZMessageBox::lastShown();
        QCOMPARE(box.title, QStringLiteral("Fehler"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY(
            box.text.startsWith(QStringLiteral("Fehler in Datei %1 Zeile 2!\n\nNachricht:\nReferenceError")
                                    .arg(folder.path(QStringLiteral("photoalbum.js")))));
        QCOMPARE(box.parent.data(), &dialog);
    }

    void dialogWithoutRun()
    {
        KvzTest::ScriptFolder folder;
        // Any run that loads common.js would record a desktop call, so the empty call list at the
        // end shows that neither dialog started one.
        folder.write(QStringLiteral("common.js"), "gui.api.shellExec('/tmp/album.html');");
        KVZPhotoAlbumDialog noDocument(nullptr, nullptr);
        noDocument.ok_clicked();
        QCOMPARE(noDocument.result(), int(QDialog::Accepted));
        KvzTest::DiaryFixture diary;
        KVZPhotoAlbumDialog own(nullptr, diary.doc());
        own.layoutBox()->setCurrentIndex(3);
        // Entry 3 takes its layout from a file chooser; the empty list stands for a chooser closed
        // without a choice.
        KVZFileDialogHelper::setNextFileNames({});
        own.ok_clicked();
        QCOMPARE(own.result(), int(QDialog::Accepted));
        QVERIFY(KVZDesktop::calls().isEmpty());
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void handheldRoundTrip()
    {
        KvzTest::ScriptFolder folder;
        folder.copyShipped(QStringLiteral(KVZ_SHIPPED_SCRIPTS));
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        const int report = diary.addReport();
        KVZAllEntryTableModel* all = doc->modelEntryAll();
        const int row = all->rowById(report);
        // The text holds a semicolon, a line break, an ampersand and a non-ASCII letter, so an
        // exchange format that splits on or drops one of them fails the comparison below.
        const QString progress =
            QStringLiteral("Decke über 1. OG betoniert; Nachbehandlung\nmit Folie & Wasser");
        all->setData(row, QStringLiteral("progress"), progress);
        all->setData(row, QStringLiteral("env_weather1"), QStringLiteral("Regen"));
        all->setData(row, QStringLiteral("inspection_date"), QDate(2024, 5, 6));
        QVERIFY(all->submitAll());
        const int dfcy = doc->appendEntryDfcy(report);
        doc->modelEntryDfcy(report)->setData(dfcy, QStringLiteral("description"),
                                             QStringLiteral("Riss < 2 mm"));
        diary.submitSections(report);

        // Counted before the exchange, so that the import can be shown to add exactly one entry.
        const int reportsBefore = diary.scalar("SELECT COUNT(*) FROM entry").toInt();
        QTemporaryDir exchange;
        const QString file = exchange.filePath(QStringLiteral("bericht.txt"));
        KVZScriptEnv env;
        QSignalSpy errors(&env, &KVZScriptEnv::scriptErrorOccured);
        KVZFileDialogHelper::setNextFileName(file);
        env.processImportExport(KVZScriptEnv::IMPORTEXPORT_TARGET_POCKETPC,
                                KVZScriptEnv::IMPORTEXPORT_MODE_EXPORT_ENTRY, doc, report);
        // The import reads this same file, so an export that wrote nothing is caught here first.
        QVERIFY(QFileInfo(file).size() > 0);
        KVZFileDialogHelper::setNextFileName(file);
        // The import gets -1 in place of a report id and must create a new entry instead of
        // changing the exported one.
        env.processImportExport(KVZScriptEnv::IMPORTEXPORT_TARGET_POCKETPC,
                                KVZScriptEnv::IMPORTEXPORT_MODE_IMPORT_ENTRY, doc, -1);
        QCOMPARE(errors.count(), 0);
        // The import must leave no transaction open.
        QCOMPARE(doc->transactionLevel(), 0);
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM entry").toInt(), reportsBefore + 1);
        // The highest id is taken as the new entry; the next check makes sure it is not the
        // exported report.
        const int imported = diary.scalar("SELECT MAX(id) FROM entry").toInt();
        QVERIFY(imported != report);
        const int importedRow = all->rowById(imported);
        QCOMPARE(all->data(importedRow, QStringLiteral("env_weather1"), Qt::EditRole).toString(),
                 QStringLiteral("Regen"));
        QCOMPARE(all->data(importedRow, QStringLiteral("inspection_date"), Qt::EditRole).toDate(),
                 QDate(2024, 5, 6));
        // Read with SQL instead of the model, so the stored text itself is compared.
        QCOMPARE(
            diary.scalar(QStringLiteral("SELECT progress FROM entry WHERE id = %1").arg(imported)).toString(),
            progress);
        QCOMPARE(diary
                     .scalar(QStringLiteral("SELECT description FROM entry_progress WHERE entry_id = %1")
                                 .arg(imported))
                     .toString(),
                 QStringLiteral("Riss < 2 mm"));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the file moc generates has to be included after
// it.
KVZ_TEST_MAIN(TstAlbum)
#include "tst_album.moc"
