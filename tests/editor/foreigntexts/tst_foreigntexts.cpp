/*
 * Plants awkward values in a diary report and checks that the editor and the PDF printout cope:
 * texts that name outside files, dates that are missing or impossible, and markup nested very
 * deeply. A test writes its value with setEntry, then calls reopenEditor so that the form loads it
 * as it would from a stranger's diary. Setting the weather field and calling actionSubmit then
 * sends the whole form through a commit, which is where an untouched field could be altered by
 * mistake. The fixture's editor and the temporary directory are made anew around each test.
 */
#include "ckzconfig.h"
#include "ckzprintoutreport.h"
#include "kvzeditorfixture.h"
#include "kvzfifowatchdog.h"
#include "kvzmessagebox.h"
#include "kvzpdftools.h"
#include "kvzreadwatch.h"
#include "kvzrichtextdocument.h"
#include "kvzrichtextedit.h"
#include "kvzsectionrows.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvztestsupport.h"

#include <QBuffer>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A report text from someone else's diary names files on this computer: the editor
// shows it and the printout prints it without opening any of them.
class TestForeignTexts : public QObject, KvzTest::EditorFixture
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;

    // The report table of a diary made elsewhere, without the date's NOT NULL.
    void allowMissingDates()
    {
        // Read before the table text changes, because the new number is counted from it: 12 would
        // become 13.
        const int version = diary->scalar("PRAGMA schema_version").toInt();
        KvzTest::exec("PRAGMA writable_schema = ON");
        // SQLite lets sqlite_master be updated only while writable_schema is on. The replace is an
        // exact text match, so a column written with other spacing or case would be left with its
        // NOT NULL.
        KvzTest::exec("UPDATE sqlite_master SET sql = replace(sql, 'inspection_date DATE NOT NULL', "
                      "'inspection_date DATE') WHERE name = 'entry'");
        // A changed schema version makes SQLite parse the table definitions again. Without it the
        // open connection would go on enforcing the constraint it has already read.
        KvzTest::exec(QString("PRAGMA schema_version = %1").arg(version + 1));
        KvzTest::exec("PRAGMA writable_schema = OFF");
    }

private slots:
    void initTestCase() { CKzPrintoutReport::pdfOpenDelay = 0; }

    void init()
    {
        // The configuration and the list of shown messages outlive a single test, so both are put
        // back before the editor is built.
        CKzConfig::self()->set_default_values();
        KVZMessageBox::clearShown();
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(setUpEditor(1));
    }

    void cleanup()
    {
        // The editor goes first, because the directory and the files in it are deleted with the
        // pointer.
        tearDownEditor();
        dir.reset();
    }

    // Pictures and style sheets in the text itself or among the program's own resources stay.
    void ownSourcesStay_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("expected"); // an image's size, a style sheet's text
        // The picture is encoded in memory, so this row needs no file and its expected size of 3
        // by 2 is known.
        QByteArray png;
        QBuffer buffer(&png);
        QImage(3, 2, QImage::Format_RGB32).save(&buffer, "PNG");
        const int image = QTextDocument::ImageResource;
        const int css = QTextDocument::StyleSheetResource;
        QTest::newRow("data: picture")
            << image << QString("data:image/png;base64,") + QString::fromLatin1(png.toBase64())
            << QVariant(QSize(3, 2));
        // Percent escapes have to be decoded: %20 is a space, %7B and %7D are the braces, which
        // gives "p { color: red }".
        QTest::newRow("data: style sheet")
            << css << "data:text/css,p%20%7B%20color:%20red%20%7D" << QVariant("p { color: red }");
        QTest::newRow("own resource")
            << image << ":/KVZMainWindow/Resources/icon-dokument-hinzufuegen.png"
            << QVariant(QImage(":/KVZMainWindow/Resources/icon-dokument-hinzufuegen.png").size());
        QTest::newRow("own resource as qrc: URL")
            << image << "qrc:/KVZMainWindow/Resources/icon-dokument-hinzufuegen.png"
            << QVariant(QImage(":/KVZMainWindow/Resources/icon-dokument-hinzufuegen.png").size());
        // From here to the last picture row the name is foreign or cannot be decoded, and a 1 by 1
        // image is expected in place of the picture.
        QTest::newRow("file") << image << "/usr/share/pixmaps/debian-logo.png" << QVariant(QSize(1, 1));
        QTest::newRow("web") << image << "http://127.0.0.1:1/bild.png" << QVariant(QSize(1, 1));
        QTest::newRow("broken data: picture")
            << image << "data:image/png;base64,kaputt" << QVariant(QSize(1, 1));
        QTest::newRow("file style sheet") << css << "/etc/hostname" << QVariant(QString(""));
    }

    void ownSourcesStay()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QVariant, expected);
        const QVariant resource = KVZRichTextDocument::ownResource(type, QUrl(name));
        // A refused name must still get an answer: a null result would fail here before the
        // contents are compared.
        QVERIFY(!resource.isNull());
        if (type == QTextDocument::ImageResource)
            QCOMPARE(resource.value<QImage>().size(), expected.toSize());
        else
            QCOMPARE(resource.toString(), expected.toString());
    }

    void namedFilesStayUnread_data()
    {
        QTest::addColumn<QString>("markup"); // %1 the named file
        QTest::addColumn<bool>("pipe");
        const QList<QPair<const char*, QString>> markups = {
            {"img", "<p>Sichtbeton <img src=\"%1\"></p>"},
            {"img as file URL", "<p>Sichtbeton <img src=\"file://%1\" width=\"40\" height=\"40\"></p>"},
            {"style sheet link", "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1\">"
                                 "</head><body><p>Sichtbeton</p></body></html>"},
            {"table background", "<table background=\"%1\"><tr><td>Sichtbeton</td></tr></table>"},
            {"background-image", "<p style=\"background-image: url(%1)\">Sichtbeton</p>"},
            {"body background", "<html><body background=\"%1\"><p>Sichtbeton</p></body></html>"},
        };
        // Two rows come from each markup, so the six kinds of reference make twelve rows.
        for (const auto& markup : markups) {
            QTest::newRow(qPrintable(QString(markup.first) + ", picture")) << markup.second << false;
            QTest::newRow(qPrintable(QString(markup.first) + ", named pipe")) << markup.second << true;
        }
    }

    // The watcher has to be in place before the report is stored, since a read could happen at
    // loading, painting, committing or printing. It is questioned once, after the last of these
    // steps.
    void namedFilesStayUnread()
    {
        QFETCH(QString, markup);
        QFETCH(bool, pipe);
        const QString named = dir->filePath(pipe ? "rohr" : "bild.png");
        // The watchdog's own opens of the pipe would count as reads: the pipe has only it.
        std::unique_ptr<KvzTest::FifoWatchdog> watchdog;
        std::unique_ptr<KvzTest::ReadWatch> watch;
        if (pipe) {
            // Opening a named pipe for reading normally waits until someone opens it for writing,
            // so a reader here would not just fail but could hang.
            watchdog = std::make_unique<KvzTest::FifoWatchdog>(named);
            QVERIFY(watchdog->isReady());
        } else {
            // A real picture that would load without trouble, so an unread file is not explained
            // by a bad format. The watch starts after the save and does not see the test's own
            // writing.
            QImage picture(64, 64, QImage::Format_RGB32);
            picture.fill(Qt::red);
            QVERIFY(picture.save(named));
            watch = std::make_unique<KvzTest::ReadWatch>(named);
        }

        // The first report holds the text, so the editor shows it as the diary opens.
        const int id = ids.first();
        KvzTest::setEntry(id, "progress", markup.arg(named));
        reopenEditor();
        QCOMPARE(editor->currentRow(), 0);
        QVERIFY(editor->ui.entrydataProgress->editor()->toPlainText().contains("Sichtbeton"));
        editor->ui.entrydataProgress->editor()->resize(600, 400);
        editor->ui.entrydataProgress->editor()->grab(); // paints backgrounds and images
        // Another field's edit commits the form, the text's emptiness test included.
        editor->ui.entrydataEnvWeather1->setText("Regen");
        QVERIFY(editor->actionSubmit());

        const QString pdf = dir->filePath("bericht.pdf");
        {
            // The block ends the printout's life before the PDF is opened for checking.
            CKzPrintoutReport printout(nullptr, {id});
            printout.print(CKzPrintout::Pdf, pdf, false, QString());
        }
        // Shows that the report text was really laid out; an unread file would prove nothing about
        // an empty page.
        QVERIFY(KvzTest::pdfPageText(pdf, 0).contains("Sichtbeton"));

        if (pipe)
            QVERIFY2(!watchdog->readerSeen(), "the named pipe was opened");
        else
            QVERIFY2(!watch->wasRead(), "the named picture was read");
    }

    // A missing or unreadable report date shows as an empty field, and saving an
    // edit of another field leaves the stored value as it was.
    void missingDateStaysMissing_data()
    {
        QTest::addColumn<QVariant>("stored");
        // A QVariant built from a type alone is null, and isNull() is what makes the test lift the
        // constraint for this row.
        QTest::newRow("NULL") << QVariant(QVariant::String);
        QTest::newRow("empty") << QVariant(QString(""));
        // Month 13 and day 45 make no date, yet the text has to come back from the saved file
        // unchanged.
        QTest::newRow("impossible") << QVariant("2024-13-45");
    }

    void missingDateStaysMissing()
    {
        QFETCH(QVariant, stored);
        const int id = ids.first();
        if (stored.isNull())
            allowMissingDates();
        KvzTest::setEntry(id, "inspection_date", stored);
        reopenEditor();
        QCOMPARE(editor->currentRow(), 0);
        QCOMPARE(editor->ui.entrydataInspectionDate->text(), QString());
        editor->ui.entrydataEnvWeather1->setText("Regen");
        QVERIFY(editor->actionSubmit());
        const QString path = dir->filePath("tagebuch.kz2");
        QCOMPARE(doc()->saveDocument(path), 0);
        QCOMPARE(editor->ui.entrydataInspectionDate->text(), QString());

        QVariant date, weather;
        {
            // A second, separately named connection reads the saved file itself, not the data held
            // by the open editor. The block destroys the query and the database handle before
            // removeDatabase, which would otherwise warn that the connection is in use.
            QSqlDatabase saved = QSqlDatabase::addDatabase("QSQLITE", "saved");
            saved.setDatabaseName(path);
            QVERIFY(saved.open());
            QSqlQuery query(saved);
            QVERIFY(
                query.exec(QString("SELECT inspection_date, env_weather1 FROM entry WHERE id = %1").arg(id)));
            QVERIFY(query.next());
            date = query.value(0);
            weather = query.value(1);
        }
        QSqlDatabase::removeDatabase("saved");
        QCOMPARE(weather.toString(), QString("Regen"));
        // NULL turns into an empty text in toString, so the comparison below could not tell the
        // two apart without this one.
        QCOMPARE(date.isNull(), stored.isNull());
        QCOMPARE(date.toString(), stored.toString());
        QVERIFY(KVZMessageBox::shown().isEmpty());

        // A date the user types is stored.
        reopenEditor();
        // The short year is read as 2024 and the date is stored in ISO order, so 3.6.24 becomes
        // 2024-06-03.
        editor->ui.entrydataInspectionDate->setText("3.6.24");
        QVERIFY(editor->actionSubmit());
        QCOMPARE(diary->scalar(QString("SELECT inspection_date FROM entry WHERE id = %1").arg(id)).toString(),
                 QString("2024-06-03"));
    }

    // Elements nested thousands deep open in the editor as text, without a crash.
    void deepNestingOpens_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        QTest::newRow("divs") << "<div>"
                              << "</div>";
        // One repetition opens three elements, so 50000 of them nest 150000 deep, against 50000
        // for the divs.
        QTest::newRow("tables") << "<table><tr><td>"
                                << "</td></tr></table>";
    }

    void deepNestingOpens()
    {
        QFETCH(QString, open);
        QFETCH(QString, close);
        // The word sits at the innermost level, so finding it shows that the text was kept however
        // the nesting was handled. Code that calls itself once per level could run out of stack
        // here.
        KvzTest::setEntry(ids.first(), "progress",
                          open.repeated(50000) + "Sichtbeton" + close.repeated(50000));
        reopenEditor();
        QVERIFY(editor->ui.entrydataProgress->editor()->toPlainText().contains("Sichtbeton"));
        editor->ui.entrydataEnvWeather1->setText("Regen");
        QVERIFY(editor->actionSubmit());
    }
};

// The class with Q_OBJECT stands in a source file, so its moc output has to be included after it.
KVZ_TEST_MAIN(TestForeignTexts)
#include "tst_foreigntexts.moc"
