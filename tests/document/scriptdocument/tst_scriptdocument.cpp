/*
 * Checks what a layout script gets to see of a diary: how stored values turn into script values,
 * and what the global "document" object offers for tables, labels, numbers, temporary files and
 * images. Apart from the conversion test, each test builds a diary fixture, lets
 * setupScriptEngine() publish the document in a QScriptEngine and evaluates short programs there.
 * Results are compared as text, often several joined into one string, and some are checked a
 * second time through the C++ document or with SQL. Variables of one program stay in the engine's
 * global object, so later programs in the same test go on using them.
 */
#include "kvzallentrytablemodel.h"
#include "kvzdiaryfixture.h"
#include "kvzjpegfiles.h"
#include "kvzscriptdocument.h"
#include "kvzscriptsqltablemodel.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QFileInfo>
#include <QScriptEngine>
#include <QTemporaryDir>

// The document as layout scripts see it through the global "document".
class TstScriptDocument : public QObject
{
    Q_OBJECT

private slots:
    void conversion_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("script"); // String(value) in the script; "null" for null
        QTest::addColumn<QString>("type");
        QTest::newRow("markup dropped") << QVariant("<b>Riss</b> Decke") << "Riss Decke"
                                        << "string";
        // Once a text counts as markup, its raw line breaks are mere white space, as in HTML. In
        // the plain text of the next row the break is kept.
        QTest::newRow("line break in markup is a blank") << QVariant("<b>Riss</b>\nDecke") << "Riss Decke"
                                                         << "string";
        // A lone < or & does not make a text markup, otherwise everything behind "Riss" could be
        // swallowed as a broken tag.
        QTest::newRow("plain text kept")
            << QVariant("Riss < 2 mm & Fuge\noffen") << "Riss < 2 mm & Fuge\noffen"
            << "string";
        QTest::newRow("paragraphs") << QVariant("<p>Riss</p><p>Decke</p>") << "Riss\nDecke"
                                    << "string";
        // An entity is enough to have the text decoded, even without a tag.
        QTest::newRow("entity decoded") << QVariant("Wand &amp; Decke") << "Wand & Decke"
                                        << "string";
        QTest::newRow("NULL") << QVariant() << "null"
                              << "object";
        // A null QString becomes null, while the empty but non-null one further down stays an
        // empty string. Scripts can tell the two apart.
        QTest::newRow("null text") << QVariant(QString()) << "null"
                                   << "object";
        QTest::newRow("null date") << QVariant(QDate()) << "null"
                                   << "object";
        QTest::newRow("empty text") << QVariant(QString("")) << ""
                                    << "string";
        QTest::newRow("date") << QVariant(QDate(2015, 3, 2)) << "2015-03-02"
                              << "string";
        QTest::newRow("time") << QVariant(QTime(7, 30)) << "07:30:00"
                              << "string";
        QTest::newRow("date and time")
            << QVariant(QDateTime(QDate(2015, 3, 2), QTime(7, 30))) << "2015-03-02T07:30:00"
            << "string";
        QTest::newRow("bool") << QVariant(true) << "true"
                              << "boolean";
        // 0x100000005 is 4294967301. Only the low 32 bits get through to the script, and those
        // hold 5.
        QTest::newRow("long long narrowed") << QVariant(qlonglong(0x100000005LL)) << "5"
                                            << "number";
        QTest::newRow("double") << QVariant(2.5) << "2.5"
                                << "number";
        // Bytes are passed on as text without the markup handling that strings get.
        QTest::newRow("bytes as text") << QVariant(QByteArray("<b>x</b>")) << "<b>x</b>"
                                       << "string";
    }

    void conversion()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, script);
        QFETCH(QString, type);
        QScriptEngine engine;
        engine.globalObject().setProperty(
            "v", KVZScriptSqlTableModel::workaroundVariant2ScriptValue(&engine, stored));
        QCOMPARE(engine.evaluate("v === null ? 'null' : String(v)").toString(), script);
        // Separates a real null, whose typeof is "object" in JavaScript, from a string that merely
        // reads "null".
        QCOMPARE(engine.evaluate("typeof v").toString(), type);
    }

    void modelsThroughTheScript()
    {
        KvzTest::DiaryFixture diary;
        QVERIFY(diary.created());
        KVZDocument* doc = diary.doc();
        const int report = diary.addReport();
        QScriptEngine engine;
        doc->setupScriptEngine(&engine);
        engine.globalObject().setProperty("report", report);
        // Prints a script error, because a failed program would otherwise show up only as an
        // unexpected value in the comparison.
        auto eval = [&](const QString& program) {
            const QScriptValue value = engine.evaluate(program);
            if (engine.hasUncaughtException())
                qWarning() << engine.uncaughtException().toString();
            return value;
        };
        // a and b are requested separately for the same report, yet a row appended through the
        // document shows in both. The new index equals the old row count, 0, while pos starts at
        // 1.
        QCOMPARE(
            eval("var a = document.modelEntryAttendee(report); var b = document.modelEntryAttendee(report);"
                 "var before = a.rowCount(); var r = document.appendEntryAttendee(report);"
                 "[before, a.rowCount(), b.rowCount(), r === before, a.data(r, 'pos')].join()")
                .toString(),
            QStringLiteral("0,1,1,true,1"));
        QCOMPARE(eval("a.setData(r, 'comment', 'Bauleitung'); b.data(r, 'comment')").toString(),
                 QStringLiteral("Bauleitung"));
        // join() turns null into an empty string, so unknown columns and rows leave gaps between
        // the bars. The check below confirms that two of these gaps really are null.
        QCOMPARE(eval("[a.setData(r, 'nix', 1), a.data(r, 'nix'), a.data(99, 'comment'), a.fieldIndex('nix'),"
                      "a.dataById(-5, 'comment')].join('|')")
                     .toString(),
                 QStringLiteral("false|||-1|"));
        QVERIFY(eval("a.data(r, 'nix') === null && a.dataById(-5, 'comment') === null").toBool());
        // Reverting through b also discards the unsaved row seen through a, so the two share their
        // pending changes.
        QVERIFY(eval("b.revertAll()").toBool());
        QCOMPARE(eval("a.rowCount()").toInt32(), 0);
        // The id is read after submitAll(), and a newly requested model must find the row by it.
        QCOMPARE(eval("r = document.appendEntryAttendee(report); a.setData(r, 'comment', 'Statiker');"
                      "a.submitAll() + ':' + document.modelEntryAttendee(report).dataById(a.data(r, 'id'), "
                      "'comment')")
                     .toString(),
                 QStringLiteral("true:Statiker"));
        QCOMPARE(diary.scalar("SELECT comment FROM entry_attendee").toString(), QStringLiteral("Statiker"));
        const int row = doc->modelEntryAll()->rowById(report);
        // Set as a QDate in C++ and read back by the script as ISO text, without a submit in
        // between.
        QVERIFY(doc->modelEntryAll()->setData(row, QStringLiteral("inspection_date"), QDate(2015, 3, 2)));
        QCOMPARE(eval("document.modelEntryAll().dataById(report, 'inspection_date')").toString(),
                 QStringLiteral("2015-03-02"));
    }

    void labelsNumbersAndAlbumValues()
    {
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        doc->photoAlbumEntryIds = {4, 9};
        QScriptEngine engine;
        doc->setupScriptEngine(&engine);
        // A default-constructed QLocale copies the current default, which is put back after the
        // number checks so that later tests are not affected.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The numbers 0 and 23 give an empty text, and the placeholder %1 is handed to the script
        // unfilled.
        QCOMPARE(
            engine
                .evaluate(
                    "[document.getTranslation(0), document.getTranslation(12), document.getTranslation(23),"
                    " document.getTranslation(1)].join('|')")
                .toString(),
            QStringLiteral("|Übergeben an: %1||zur&uumlck"));
        // Numbers get two decimals, a decimal comma and dots between thousands. Text that is not a
        // number counts as zero.
        QCOMPARE(engine
                     .evaluate("[document.number2Locale('2.5'), document.number2Locale('Mängel'),"
                               " document.number2Locale(1234567.891)].join('|')")
                     .toString(),
                 QStringLiteral("2,50|0,00|1.234.567,89"));
        QLocale::setDefault(previous);
        // The yes or no answers reach the script as 1 and 0. Entry 9 is in the list set above, 5
        // is not.
        QCOMPARE(engine
                     .evaluate("[document.checkPhotoAlbumEntryId(9), document.checkPhotoAlbumEntryId(5),"
                               " document.isWindows(), document.getPhotoAlbumPhotosPerPage()].join()")
                     .toString(),
                 QStringLiteral("1,0,0,0"));
        engine.evaluate("document.setPhotoAlbumPageCnt(3)");
        QCOMPARE(doc->photoAlbumPageCnt, 3);
    }

    void temporaryNamesStayInTheTemporaryFolder_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("ending");
        QTest::newRow("plain") << "html"
                               << ".html";
        // Slashes and the climbing dots are dropped and the remaining letters become one ending,
        // so the path cannot leave the temporary folder.
        QTest::newRow("climbing out") << "/../../etc/x"
                                      << ".etcx";
        // Nothing usable remains of this suffix, so no ending is expected.
        QTest::newRow("separators only") << "/.."
                                         << "";
    }

    void temporaryNamesStayInTheTemporaryFolder()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, ending);
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        QScriptEngine engine;
        doc->setupScriptEngine(&engine);
        engine.globalObject().setProperty("suffix", suffix);
        const QString path = engine.evaluate("document.getFreeTempFile(suffix)").toString();
        QCOMPARE(QFileInfo(path).absolutePath(), KVZDocument::tempRoot());
        // The second condition rules out a doubled dot before the ending. For an empty ending only
        // the folder and the remembered path are checked.
        QVERIFY2(path.endsWith(ending) && (ending.isEmpty() || !path.endsWith('.' + ending)),
                 qPrintable(path));
        QCOMPARE(doc->lastScriptTempFile, path);
    }

    void images()
    {
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        QTemporaryDir files;
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString jpeg = KvzTest::writeJpeg(files.filePath("bild.jpg"), picture);
        QScriptEngine engine;
        doc->setupScriptEngine(&engine);
        engine.globalObject().setProperty("jpeg", jpeg);
        const int id = engine.evaluate("document.createImage(jpeg)").toInt32();
        QVERIFY(id > 0);
        engine.globalObject().setProperty("id", id);
        // The picture is 64 by 48, and 64 * 3 and 48 * 4 are both 192. Comparing the ratio instead
        // of the size also holds if the image was scaled when stored.
        QCOMPARE(
            engine.evaluate("var m = document.getImageMetadata(id); m.image_width * 3 === m.image_height * 4")
                .toBool(),
            true);
        // An unknown id gives an object without keys, so a script can look up a field without
        // running into null.
        QCOMPARE(engine.evaluate("Object.keys(document.getImageMetadata(id + 100)).length").toInt32(), 0);
        QVERIFY(QFileInfo::exists(engine.evaluate("document.getImagePath(id)").toString()));
        QCOMPARE(engine.evaluate("document.getImageThumbnailPath4Upload(id)").toString(),
                 QStringLiteral("image-%1-thumbnail.jpg").arg(id));
        // The one entry belongs to the thumbnail requested just before.
        QCOMPARE(doc->getListOfUploadImages().size(), 1);
        QVERIFY(engine.evaluate("document.deleteImage(id)").toBool());
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM image").toInt(), 0);
        // A source file that does not exist gives -1 instead of an id.
        QCOMPARE(engine.evaluate("document.createImage(jpeg + '.fehlt')").toInt32(), -1);
    }
};

KVZ_TEST_MAIN(TstScriptDocument)
#include "tst_scriptdocument.moc"
