/*
 * Tests the import of report exchange files into a saved diary, both as a cloud run over several
 * files and as a manual import of one file. A test builds a RunFixture, writes exchange files into
 * its cloud folder, calls run or manual and then compares the recorded message boxes, progress
 * texts, remaining files, report counts and the document's modified flag. A few tests call the
 * summary's text functions directly, without a diary. Message boxes, progress texts, clock, shell
 * hooks, file operations and the modified flag are shared static state, so the fixture, init and
 * cleanup put it into a known condition around the test functions.
 */
#include "kvzallentrytablemodel.h"
#include "kvzbusynotice.h"
#include "kvzclock.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzexchangebuilder.h"
#include "kvzfilefixtures.h"
#include "kvzfileops.h"
#include "kvzforeigntextlengths.h"
#include "kvzmasterdataexportnote.h"
#include "kvzmessagebox.h"
#include "kvzreportsynchronisation.h"
#include "kvzshellhooks.h"
#include "kvzsyncsummary.h"
#include "kvztestsupport.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QScreen>
#include <QScrollBar>
#include <QSpacerItem>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextEdit>

#include <memory>

using KvzTest::ExchangeFileBuilder;
using Results = QList<KVZReportSynchronisationResult*>;

namespace {
// These headings are compared literally with the box text, including the blank line after the
// colon. The summary prints its sections in the order in which they are declared here: merged,
// locked, failed, newer, deleted.
const QString Merged = "Folgende Bauberichte wurden erfolgreich importiert:\n\n";
const QString Locked =
    "Folgende Bauberichte wurden nicht importiert, da der Baubericht abgeschlossen ist:\n\n";
const QString Failed = "Folgende Bauberichte wurden aufgrund von Datenbankfehlern nicht importiert:\n\n";
const QString Newer = "Folgende Bauberichte wurden nicht importiert, da bereits eine aktuellere Version des "
                      "Berichts importiert wurde:\n\n";
const QString Deleted = "Folgende Bauberichte wurden nicht importiert, da sie bereits gelöscht wurden:\n\n";
// The new diary's three persons, which a file with master data but without them deletes.
const QString PersonsDeleted =
    "Folgende Firmen fehlen in der Austauschdatei und wurden im Kelvodex gelöscht. Wird eine davon noch "
    "gebraucht, tragen Sie sie unter „Projektdaten“ wieder ein:\n\n"
    "Bauherr (Am Bau beteiligte Personen)\nBauleitung (Am Bau beteiligte Personen)\n"
    "Architekt (Am Bau beteiligte Personen)\n\n";

// Records written as "code|file number|diary number|user id".
Results records(const QStringList& rows)
{
    // The caller owns the returned objects and must delete them or hand them on.
    Results list;
    for (const QString& row : rows) {
        // A row needs all three separators even when fields are empty, because the fields are read
        // by index: "-5|005||" splits into "-5", "005", "" and "". The outcome code comes first in
        // the row but is the last constructor argument.
        const QStringList f = row.split('|');
        list << new KVZReportSynchronisationResult("a.kze", f.at(1), f.at(2), f.at(3), false,
                                                   f.at(0).toInt());
    }
    return list;
}

// A saved diary "Bau.kz2", a cloud folder beside it and the exchange files placed there.
struct RunFixture
{
    // Members are destroyed in reverse order, so the importer goes before the diary it works on,
    // and the temporary folder that holds the saved diary is removed last.
    QTemporaryDir dir;
    KvzTest::DiaryFixture diary;
    // Held by pointer because it is created only after the diary has been saved and noted, and
    // because a test may replace it with an importer that has a parent window.
    std::unique_ptr<KVZReportSynchronisation> sync;

    RunFixture(const QString& folderTemplate = QString())
        : dir(folderTemplate.isEmpty() ? QDir::tempPath() + "/run-XXXXXX" : folderTemplate)
    {
        // The cloud folder has to exist before the exchange files are written into it.
        QDir().mkpath(cloud());
        diary.doc()->saveDocument(dir.filePath("Bau.kz2"));
        // The mobile app knows the diary's companies: a file's master data replace them.
        KVZClock::setNow(QDateTime(QDate(2015, 1, 1), QTime(8, 0)));
        // The fixed time applies to this note only. The clock is reset before the importer is
        // created, so the import itself does not run in January 2015.
        KVZMasterDataExportNote(*diary.doc()).add();
        KVZClock::reset();
        sync = std::make_unique<KVZReportSynchronisation>(diary.doc());
        // Preparing the diary must not count as a change made by the import: the tests read the
        // modified flag, the boxes and the progress texts afterwards and expect only what the run
        // itself caused.
        KVZDocument::setModified(false);
        KVZMessageBox::clearShown();
        KVZBusyNotice::clearShownTexts();
    }
    KVZDocument* doc() { return diary.doc(); }
    QString cloud() const { return dir.filePath("cloud"); }
    // The expected messages contain this path as it is, so it uses the platform's separators,
    // which are backslashes on Windows.
    QString path(const QString& name) const { return QDir::toNativeSeparators(cloud() + "/" + name); }
    int reports() const { return diary.scalar("SELECT count(*) FROM entry").toInt(); }
    int reportsNumbered(const QString& number) const
    {
        // Counts rows and does not just look for one, so a report imported twice would show up as
        // 2.
        return diary.scalar(QString("SELECT count(*) FROM entry WHERE number = '%1'").arg(number)).toInt();
    }

    // The creation time of the report numbered n, which with the user id "MK" makes its identity.
    static QString createdAt(int n) { return QString("2015-02-01T07:%1:00").arg(n % 60, 2, 10, QChar('0')); }
    // Closed diary reports of these numbers, with the identity of the file's reports.
    void addLockedReports(const QList<int>& numbers)
    {
        // A report is first added in the normal way and then given the number, author, creation
        // time and lock by SQL. For 10 that is "010", "MK" and "2015-02-01T07:10:00", the same
        // values place() writes for its report 010, so the import recognises the two as one
        // report.
        for (int n : numbers) {
            const int id = diary.addReport();
            QSqlQuery query(*KVZDocument::database());
            query.prepare(
                "UPDATE entry SET number = ?, user_id = 'MK', creation_date = ?, locked = 1 WHERE id = ?");
            // The values are bound by position and must keep the order of the question marks, with
            // the row id last.
            query.addBindValue(QString::number(n).rightJustified(3, '0'));
            query.addBindValue(createdAt(n));
            query.addBindValue(id);
            query.exec();
        }
        // The UPDATE went past the table model, which would go on showing the old number and lock
        // state without a new select.
        doc()->modelEntryAll()->select();
    }

    // An exchange file of n new reports numbered from number; master data when asked.
    QString place(const QString& name, int n, const QString& number = "010",
                  const QDateTime& created = ExchangeFileBuilder::defaultCreationTime(),
                  const QString& diaryName = "Bau.kz2", bool masterData = false)
    {
        // The builder is a local object, so it is gone when the function returns and the import
        // opens the file only after that.
        ExchangeFileBuilder file(path(name), diaryName, created);
        for (int i = 0; i < n; ++i) {
            // This n is the report's number and hides the parameter inside the loop body only; the
            // loop condition still counts up to the parameter.
            const int n = number.toInt() + i;
            // With number "010" the third report (i = 2) becomes "012", dated 3 February 2015 and
            // created at 07:12. The date limits a file to 28 reports, and createdAt repeats after
            // 60 numbers, so 010 and 070 would share an identity.
            file.addReport(QString::number(n).rightJustified(3, '0'), QDate(2015, 2, 1 + i),
                           {{"user_id", "MK"}, {"creation_date", createdAt(n)}});
        }
        // The one company written here is not among the diary's three persons, so importing this
        // file deletes them and the summary lists them as in PersonsDeleted.
        if (masterData) {
            file.setProjectRecord({{"name", "Neubau Kita"}});
            file.addCompany(7, 1, "Planungsbüro Wendt");
        }
        return path(name);
    }
    int run(const QStringList& names, bool& masterDataImported)
    {
        // The cloud import takes the folder and bare file names, whereas the manual import below
        // takes one full path.
        return sync->importCloudReportExchangeFiles(cloud(), names, masterDataImported);
    }
    int run(const QStringList& names)
    {
        bool masterDataImported = false;
        return run(names, masterDataImported);
    }
    int manual(const QString& file, bool& masterDataImported)
    {
        return sync->importManualReportExchangeFile(file, masterDataImported);
    }
};
} // namespace

// The slots ending in _data supply the rows for the test function of the same name, which runs
// once per row with init before it and cleanup after it.
class TestImportRun : public QObject
{
    Q_OBJECT
    QStringList steps; // the window's steps a manual import asks for
    // Set by manualResultBox so that the save hook can look at the diary at the very moment the
    // import asks for the save.
    KVZDocument* current = nullptr;

private slots:
    void init()
    {
        // Hooks left over from an earlier test are dropped before this test's own are installed.
        // The two hooks only log their call, so a test can check both that the import asked for a
        // step and in which order.
        KVZShellHooks::reset();
        steps.clear();
        KVZShellHooks& shell = KVZShellHooks::instance();
        shell.updateGui4ManualReportExchangeFileImport = [this] { steps << "first"; };
        shell.saveDocument = [this](bool saveAs, bool explicitSave) {
            // The flags are written as 0 or 1: "save 0 1" is an explicit save that is not a
            // save-as. The suffix " md" is added when the document's master data still counted as
            // modified as the save was called.
            steps << QString("save %1 %2").arg(saveAs).arg(explicitSave) +
                         (current && current->masterDataModified ? " md" : "");
            KVZDocument::setModified(false); // as a save does
            return 0;
        };
    }

    void cleanup()
    {
        // A failing QCOMPARE leaves the test function at once, so a file operations object that
        // lived on its stack may already be gone while still being registered. Resetting it here
        // covers that case too.
        KVZFileOps::setInstance(nullptr);
        KVZShellHooks::reset();
        KVZDocument::setModified(false);
    }

    // ---- the summary ----

    void reportSections_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QStringList() << QString();
        // Codes without a section of their own produce no text at all, not even a heading.
        QTest::newRow("unknown outcomes") << QStringList{"0|001||", "3|002||MK"} << QString();
        // The records are given in reverse on purpose: the sections follow their fixed order and
        // not that of the list. Code 7 is dropped, and a report without an author id is printed
        // without the dash, as in "Bericht 003".
        QTest::newRow("sections in their order")
            << QStringList{"-5|005||", "-4|004||MK", "-2|003|003|", "-1|002||MK", "1|001|001|MK", "7|009||"}
            << Merged + "Bericht 001-MK als Bericht 001-MK \n\n" + Locked + "Bericht 002-MK\n\n" + Failed +
                   "Bericht 003\n\n" + Newer + "Bericht 004-MK\n\n" + Deleted + "Bericht 005\n\n";
        // An empty diary number means that the report kept its number, so the file's number is
        // printed on both sides.
        QTest::newRow("merged under its own number")
            << QStringList{"1|005||AB"} << Merged + "Bericht 005-AB als Bericht 005-AB \n\n";
        QTest::newRow("merged under another number")
            << QStringList{"1|005|009|"} << Merged + "Bericht 005 als Bericht 009 \n\n";
        // Within a section the records keep the order of the list. Numbers appear in their short
        // form, so "X12", which has no leading digit, leaves only "-MK" after the word "Bericht".
        QTest::newRow("short forms, list order kept")
            << QStringList{"1|004 (Entwurf)|004a (Entwurf)|", "1|0004|004-b|", "-1|X12||MK", "-1|004a||"}
            << Merged + "Bericht 004 als Bericht 004a \nBericht 0004 als Bericht 004- \n\n" + Locked +
                   "Bericht -MK\nBericht 004a\n\n";
    }

    void reportSections()
    {
        QFETCH(QStringList, records);
        QFETCH(QString, text);
        // The local string list hides the helper function of the same name, hence the leading
        // colons.
        Results list = ::records(records);
        QCOMPARE(KVZSyncSummary::reportSections(list), text);
        // Building the text does not take over the records, so the test still has to delete them.
        qDeleteAll(list);
    }

    void shortNumbers_data()
    {
        // The short form is the run of leading digits plus one directly following character that
        // is not white space: "004a (Entwurf)" gives "004a" and "004 (Entwurf)" gives "004". The
        // digits are not limited to three, and without a leading digit the result is empty.
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("shortForm");
        QTest::newRow("remark") << "004 (Entwurf)"
                                << "004";
        QTest::newRow("letter and remark") << "004a (Entwurf)"
                                           << "004a";
        QTest::newRow("letter") << "004a"
                                << "004a";
        QTest::newRow("four digits") << "0004"
                                     << "0004";
        QTest::newRow("no white space after the digits") << "004-b"
                                                         << "004-";
        QTest::newRow("no leading digit") << "X12"
                                          << "";
        QTest::newRow("empty") << ""
                               << "";
        // Of 5000 digits the first 200 remain, followed by an ellipsis character that marks the
        // cut.
        QTest::newRow("a number longer than a box line")
            << QString(5000, '7') << QString(200, '7') + QChar(0x2026);
    }

    void shortNumbers()
    {
        QFETCH(QString, number);
        QFETCH(QString, shortForm);
        QCOMPARE(KVZSyncSummary::shortNumber(number), shortForm);
    }

    void fileBlock_data()
    {
        QTest::addColumn<QStringList>("imported");
        QTest::addColumn<QStringList>("notImported");
        QTest::addColumn<QString>("text");
        const QString head =
            "Aufgrund eines Import-Fehlers konnten nicht alle Austauschdateien importiert werden.\n\n";
        const QString notHead = "\nFolgende Austauschdateien wurden nicht oder nur teilweise importiert:\n\n";
        // The block appears only when something went wrong, so an empty second list gives no text
        // even though a file was imported.
        QTest::newRow("all imported") << QStringList{"A.kze"} << QStringList() << QString();
        QTest::newRow("some imported") << QStringList{"A.kze"} << QStringList{"B.kze", "C.kze"}
                                       << head + "Folgende Austauschdateien wurden importiert:\n\nA.kze\n\n" +
                                              notHead + "B.kze\nC.kze\n\n\n";
        // With no imported file that heading is left out altogether, while the newline that opens
        // the second heading stays.
        QTest::newRow("none imported")
            << QStringList() << QStringList{"B.kze"} << head + notHead + "B.kze\n\n\n";
    }

    void fileBlock()
    {
        QFETCH(QStringList, imported);
        QFETCH(QStringList, notImported);
        QFETCH(QString, text);
        QCOMPARE(KVZSyncSummary::fileBlock(imported, notImported), text);
    }

    void resultBoxIsKeptWide()
    {
        QMessageBox box(QMessageBox::Information, "t", "x", QMessageBox::Ok);
        // The spacer can only be placed by row and column if the message box uses a grid layout,
        // so the test checks this before it relies on it.
        auto* grid = qobject_cast<QGridLayout*>(box.layout());
        QVERIFY(grid);
        // Rows count from 0, so the old row count is also the index of the row that keepWide adds.
        const int rows = grid->rowCount();
        KVZReportSynchronisation::keepWide(box);
        QCOMPARE(grid->rowCount(), rows + 1);
        QLayoutItem* item = grid->itemAtPosition(rows, 0);
        QVERIFY(item && item->spacerItem());
        QCOMPARE(item->sizeHint(), QSize(500, 0));
        // The spacer asks for 500 pixels of width and no height, and it claims extra room in the
        // vertical direction only.
        QCOMPARE(item->expandingDirections(), Qt::Vertical);
    }

    // However many reports a run lists, its summary fits the screen: the text scrolls once it is
    // longer than the box can show, holds every report, and the buttons lie on the screen, where a
    // click answers the box. The records are fed to the run beside the one report of its file.
    void summaryFitsTheScreen_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::addColumn<int>("reports");
        QTest::addColumn<QString>("answer"); // the button clicked; empty for Ok
        QTest::addColumn<bool>("scrolls");
        // 3000 lines cannot fit on a screen and must scroll, while the rows with 3 reports make
        // sure that a short summary gets no scroll bar.
        QTest::newRow("cloud, 3000 reports") << false << 3000 << "" << true;
        QTest::newRow("manual, 3000 reports") << true << 3000 << "Jetzt speichern" << true;
        QTest::newRow("manual, 3000 reports, later") << true << 3000 << "Später speichern" << true;
        QTest::newRow("cloud, 3 reports") << false << 3 << "" << false;
        QTest::newRow("manual, 3 reports") << true << 3 << "Jetzt speichern" << false;
    }

    void summaryFitsTheScreen()
    {
        QFETCH(bool, manual);
        QFETCH(int, reports);
        QFETCH(QString, answer);
        QFETCH(bool, scrolls);
        // Outside the temporary folder, so that the manual box offers to delete the file too.
        RunFixture f(QDir::cleanPath(QDir::tempPath() + "/../summary-XXXXXX"));
        // The importer gets a visible parent window that fills the available screen, so the box is
        // placed and sized as it would be over a maximised main window.
        QWidget window;
        window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        window.show();
        f.sync = std::make_unique<KVZReportSynchronisation>(f.doc(), &window);
        // The records are put into the importer's list before the run, numbered from 1001 on, and
        // the run adds the record of its own file to them. Their empty diary number makes the
        // summary print the same number twice.
        for (int i = 1; i <= reports; ++i)
            f.sync->resultList << new KVZReportSynchronisationResult("a.kze", QString::number(1000 + i),
                                                                     QString(), "MK", false,
                                                                     KVZReportSynchronisationResult::Merged);
        const QString file = f.place("Bau.A.kze", 1);

        QRect available;
        QRect boxFrame;
        QStringList buttons;
        QStringList buttonsOffScreen;
        QString listed;
        QString boxText;
        bool scrolled = false;
        // The handler runs inside the import call further down and stores what it measures in the
        // locals above. These must therefore be declared before it and stay alive until the call
        // has returned.
        KVZMessageBox::setNextBoxHandler([&](QMessageBox& box) {
            // The geometry can only be measured once the box is on the screen.
            box.show();
            available = box.screen()->availableGeometry();
            boxFrame = box.frameGeometry();
            // Widget positions are relative to the parent, so they are converted to screen
            // coordinates before being compared with the box and the screen.
            const auto onScreen = [](const QWidget* widget) {
                return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
            };
            auto* text = box.findChild<QTextEdit*>();
            // The text counts only if it is visible and lies completely inside the box. Otherwise
            // listed stays empty and the later comparison with the box text fails.
            if (text && text->isVisible() && box.geometry().contains(onScreen(text))) {
                listed = text->toPlainText();
                // The scroll bar's maximum is above 0 only when the text is longer than its
                // visible part.
                scrolled = text->verticalScrollBar()->maximum() > 0;
            }
            for (QAbstractButton* button : box.buttons()) {
                // Buttons that the user cannot see are skipped, so that the button count below
                // covers only those on show.
                if (!button->isVisible() || button->height() == 0)
                    continue;
                buttons << button->text();
                const QRect shown = onScreen(button);
                // A button must lie within the screen and within the box and must not overlap the
                // text, or it could not be read and clicked.
                if (!available.contains(shown) || !box.geometry().contains(shown) ||
                    (text && shown.intersects(onScreen(text))))
                    buttonsOffScreen << button->text();
            }
            boxText = box.text();
            // Ok is the default for the cloud box. In the manual box the loop picks the button by
            // its label, and an empty answer matches none.
            QAbstractButton* clicked = box.button(QMessageBox::Ok);
            for (QAbstractButton* button : box.buttons())
                if (button->text() == answer)
                    clicked = button;
            // The box is answered by a click and its result goes back to the import, so the test
            // also shows that the button works.
            QTest::mouseClick(clicked, Qt::LeftButton);
            return box.result();
        });
        bool masterDataImported = false;
        if (manual) {
            QCOMPARE(f.manual(file, masterDataImported), 1);
            // Saving now must reach the save hook as an explicit save, and saving later must not
            // reach it.
            QCOMPARE(steps.contains("save 0 1"), answer == "Jetzt speichern");
        } else {
            QCOMPARE(f.run({"Bau.A.kze"}, masterDataImported), 0);
        }

        QVERIFY2(available.contains(boxFrame), qPrintable(QString("box %1,%2 %3x%4 on a screen of %5x%6")
                                                              .arg(boxFrame.x())
                                                              .arg(boxFrame.y())
                                                              .arg(boxFrame.width())
                                                              .arg(boxFrame.height())
                                                              .arg(available.width())
                                                              .arg(available.height())));
        QCOMPARE(buttons.size(), manual ? 2 : 1);
        QCOMPARE(buttonsOffScreen, QStringList()); // on the screen, in the box, beside the text
        QCOMPARE(scrolled, scrolls);
        // The text field must hold the complete summary: scrolling may hide lines, but none may be
        // cut off.
        QCOMPARE(listed, boxText);
        // This is the last record fed in: 4000 for 3000 reports, 1003 for 3.
        QVERIFY(listed.contains(QString("Bericht %1-MK als Bericht %1-MK \n").arg(1000 + reports)));
        QVERIFY(listed.contains("Bericht 010-MK als Bericht 010-MK \n")); // the file's own report
    }

    // ---- the cloud run ----

    // A, B, C: what B does decides whether C is imported; only imported files leave the folder.
    void runOverThreeFiles_data()
    {
        QTest::addColumn<QString>("b");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("left");
        // A file that cannot be opened ends the run, so C stays in the folder untouched. A file of
        // another diary or one that is no database is only skipped: C is still imported and
        // removed, and B stays.
        QTest::newRow("B cannot be opened")
            << "gone"
            << QStringList{"Datenbankfehler", "Synchronisationsfehler", "Ergebnis der Synchronisation"}
            << QStringList{"Bau.C.kze"};
        QTest::newRow("B of another diary")
            << "other" << QStringList{"Synchronisationsfehler", "Ergebnis der Synchronisation"}
            << QStringList{"Bau.B.kze"};
        QTest::newRow("B no database")
            << "garbage" << QStringList{"Synchronisationsfehler", "Ergebnis der Synchronisation"}
            << QStringList{"Bau.B.kze"};
    }

    void runOverThreeFiles()
    {
        QFETCH(QString, b);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, left);
        RunFixture f;
        f.place("Bau.A.kze", 1, "010");
        // For "gone" nothing is written, although the name is still passed to the run.
        if (b == "other")
            f.place("Bau.B.kze", 1, "020", ExchangeFileBuilder::defaultCreationTime(), "Anderes.kz2");
        else if (b == "garbage")
            QVERIFY(KvzTest::writeBytes(f.path("Bau.B.kze"), QByteArray(4096, 'x')));
        f.place("Bau.C.kze", 1, "030");
        bool masterDataImported = false;
        // The return value is 0 even when the run stopped at B, so the outcome has to be read from
        // the boxes and the folder.
        QCOMPARE(f.run({"Bau.A.kze", "Bau.B.kze", "Bau.C.kze"}, masterDataImported), 0);

        QCOMPARE(KvzTest::shownTitles(), titles);
        const QList<KVZMessageBox::Shown> shown = KVZMessageBox::shown();
        const bool stopped = b == "gone";
        if (stopped)
            QVERIFY(shown.at(1).text.contains(f.path("Bau.B.kze")));
        if (b == "other")
            QVERIFY(shown.at(0).text.startsWith("Die Datei " + f.path("Bau.B.kze") + " kann nur in das"));
        // After a stop C is listed as not imported although the run never got to it, so each of
        // the three names appears in exactly one of the two lists.
        const QString imported = stopped ? "Bau.A.kze\n" : "Bau.A.kze\nBau.C.kze\n";
        const QString notImported = stopped ? "Bau.B.kze\nBau.C.kze\n" : "Bau.B.kze\n";
        QCOMPARE(shown.last().text,
                 "Aufgrund eines Import-Fehlers konnten nicht alle Austauschdateien importiert werden.\n\n"
                 "Folgende Austauschdateien wurden importiert:\n\n" +
                     imported +
                     "\n\nFolgende Austauschdateien wurden nicht oder nur teilweise importiert:\n\n" +
                     notImported + "\n\n" + Merged + "Bericht 010-MK als Bericht 010-MK \n" +
                     (stopped ? "" : "Bericht 030-MK als Bericht 030-MK \n") + "\n");
        // In plain text, characters such as < in a file name or author id are shown as they are
        // and not read as markup.
        QCOMPARE(shown.last().format, Qt::PlainText);
        QCOMPARE(f.reportsNumbered("010"), 1);
        QCOMPARE(f.reportsNumbered("030"), stopped ? 0 : 1);
        QCOMPARE(QDir(f.cloud()).entryList(QDir::Files), left);
        // The records of this run must not turn up in the summary of the next one.
        QVERIFY(f.sync->resultList.isEmpty());
        QVERIFY(!masterDataImported);
        // merged reports are unsaved changes until the caller's save
        QVERIFY(KVZDocument::isModified());
    }

    void nothingToReport()
    {
        RunFixture f;
        // With no file names the run does not even announce itself, so no progress text may be
        // recorded.
        QCOMPARE(f.run({}), 0);
        QVERIFY(KVZBusyNotice::shownTexts().isEmpty());
        // Files without reports count as imported: they are removed from the folder, but there is
        // nothing to show in a box.
        f.place("Bau.A.kze", 0);
        f.place("Bau.B.kze", 0);
        bool masterDataImported = false;
        QCOMPARE(f.run({"Bau.A.kze", "Bau.B.kze"}, masterDataImported), 0);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY(QDir(f.cloud()).entryList(QDir::Files).isEmpty());
        QVERIFY(!masterDataImported);
    }

    // Report numbering runs on across the files; master data once taken stay reported.
    void progressAndMasterDataAcrossFiles()
    {
        RunFixture f;
        // Both files carry master data, and B was created a day before A. The flag must still be
        // true after B, and only one master data box may appear for the two.
        f.place("Bau.A.kze", 3, "010", ExchangeFileBuilder::defaultCreationTime(), "Bau.kz2", true);
        f.place("Bau.B.kze", 2, "020", ExchangeFileBuilder::defaultCreationTime().addDays(-1), "Bau.kz2",
                true);
        const int before = f.reports();
        bool masterDataImported = false;
        QCOMPARE(f.run({"Bau.A.kze", "Bau.B.kze"}, masterDataImported), 0);
        const QStringList texts = KVZBusyNotice::shownTexts();
        QCOMPARE(texts.first(), QString("Cloud-Synchronisation läuft."));
        QVERIFY(texts.contains("Baubericht 3 von 5 wird importiert ..."));
        // The 5 is the total of both files, 3 + 2. Report 4 is the first one of B, and its text
        // must directly follow that of report 3, so the count neither restarts nor is interrupted
        // between the files.
        QCOMPARE(texts.indexOf("Baubericht 4 von 5 wird importiert ..."),
                 texts.indexOf("Baubericht 3 von 5 wird importiert ...") + 1);
        QVERIFY(texts.contains("Baubericht 5 von 5 wird importiert ..."));
        QVERIFY(masterDataImported);
        QCOMPARE(KvzTest::shownTitles(),
                 (QStringList{"Stammdaten Synchronisation", "Ergebnis der Synchronisation"}));
        QCOMPARE(f.reports(), before + 5);
    }

    void aFileThatCannotBeRemovedWarnsOnce()
    {
        RunFixture f;
        f.place("Bau.A.kze", 1, "010");
        f.place("Bau.B.kze", 1, "020");
        KvzTest::FailingFileOps files;
        files.failRemovalsOf = "Bau.A.kze";
        KVZFileOps::setInstance(&files);
        QCOMPARE(f.run({"Bau.A.kze", "Bau.B.kze"}), 0);
        KVZFileOps::setInstance(nullptr);
        // The warning comes after the summary and only once. The import of A itself succeeded;
        // only its removal failed, and B is still removed.
        QCOMPARE(KvzTest::shownTitles(), (QStringList{"Ergebnis der Synchronisation", "Dateifehler"}));
        QCOMPARE(KVZMessageBox::lastShown().text,
                 "Die importierte Austauschdatei\n" + f.path("Bau.A.kze") +
                     "\nkonnte nicht gelöscht werden.\nBitte löschen Sie diese Datei manuell.");
        QCOMPARE(QDir(f.cloud()).entryList(QDir::Files), QStringList{"Bau.A.kze"});
    }

    // ---- one chosen file ----

    void manualResults_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("titles");
        const QString summary = "Ergebnis der Synchronisation";
        // The result is 1 when the file was processed, even if every report in it was locked, 0
        // when it belongs to another diary and -1 on an error.
        QTest::newRow("merged") << "merged" << 1 << QStringList{summary};
        QTest::newRow("every report locked") << "locked" << 1 << QStringList{summary};
        QTest::newRow("a report with a database error") << "failing" << -1 << QStringList{summary};
        QTest::newRow("cannot be opened")
            << "gone" << -1 << QStringList{"Datenbankfehler", "Synchronisationsfehler"};
        QTest::newRow("project record unknown") << "project" << -1 << QStringList{"Synchronisationsfehler"};
        QTest::newRow("another diary") << "other" << 0 << QStringList{"Synchronisationsfehler"};
    }

    void manualResults()
    {
        QFETCH(QString, file);
        QFETCH(int, result);
        QFETCH(QStringList, titles);
        RunFixture f;
        const QString path = f.path("Bau.A.kze");
        if (file == "merged" || file == "locked") {
            f.place("Bau.A.kze", 2, "010");
        } else if (file == "other") {
            f.place("Bau.A.kze", 1, "010", ExchangeFileBuilder::defaultCreationTime(), "Anderes.kz2");
        } else if (file != "gone") {
            // These files are built by hand because place() offers neither child rows nor a
            // foreign project record id. The builder ends with this block, before the import opens
            // the file.
            ExchangeFileBuilder builder(path);
            const int entry = builder.addReport("010", QDate(2015, 2, 1),
                                                {{"user_id", "MK"}, {"creation_date", f.createdAt(10)}});
            if (file == "failing")
                builder.addChild("entry_progress", entry, {{"type", 7}});
            else
                builder.setProjectRecord({{"id", 2}});
        }
        if (file == "locked")
            f.addLockedReports({10, 11});
        bool masterDataImported = false;
        QCOMPARE(f.manual(path, masterDataImported), result);
        const QStringList shownTitles = KvzTest::shownTitles();
        // Only the last boxes are compared, so other boxes may come before them.
        QCOMPARE(shownTitles.mid(shownTitles.size() - titles.size()), titles);
        if (titles.last() == "Ergebnis der Synchronisation")
            QVERIFY(KVZMessageBox::lastShown().text.startsWith(file == "locked"    ? Locked
                                                               : file == "failing" ? Failed
                                                                                   : Merged));
        QVERIFY(f.sync->resultList.isEmpty());
    }

    // The result box asks whether to save now and whether to delete the file.
    void manualResultBox_data()
    {
        // The check box decides whether the file is deleted, independently of the save: in the
        // "save later" row the file goes although nothing is saved. For a file in the temporary
        // folder the box offers no deletion, and the file stays.
        QTest::addColumn<bool>("inTempFolder");
        QTest::addColumn<int>("checkState"); // -1 left as the box sets it
        QTest::addColumn<int>("choice");     // 0 "Jetzt speichern", 1 "Später speichern" or Escape
        QTest::addColumn<bool>("masterData");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("save now, file deleted") << false << -1 << 0 << false << true;
        QTest::newRow("save now with master data") << false << -1 << 0 << true << true;
        QTest::newRow("check box cleared") << false << 0 << 0 << false << false;
        QTest::newRow("save later") << false << -1 << 1 << true << true;
        QTest::newRow("in the temporary folder") << true << -1 << 0 << false << false;
    }

    void manualResultBox()
    {
        QFETCH(bool, inTempFolder);
        QFETCH(int, checkState);
        QFETCH(int, choice);
        QFETCH(bool, masterData);
        QFETCH(bool, deleted);
        // the diary's folder lies beside the temporary folder, or inside it
        RunFixture f(inTempFolder ? QString() : QDir::cleanPath(QDir::tempPath() + "/../manual-XXXXXX"));
        current = f.doc();
        const QString path =
            f.place("Bau.A.kze", 1, "010", ExchangeFileBuilder::defaultCreationTime(), "Bau.kz2", masterData);
        // Here 0 clears the check box and 1 would tick it, while -1 skips the call and leaves the
        // state the box sets itself.
        if (checkState >= 0)
            KVZMessageBox::setNextCheckState(checkState == 1);
        // The box is answered inside the import call, so the choice has to be set before it.
        KVZMessageBox::setNextChoice(choice);
        bool masterDataImported = false;
        QCOMPARE(f.manual(path, masterDataImported), 1);

        const KVZMessageBox::Shown box = KVZMessageBox::lastShown();
        QCOMPARE(box.title, QString("Ergebnis der Synchronisation"));
        QCOMPARE(box.buttons, (QStringList{"Jetzt speichern", "Später speichern"}));
        QCOMPARE(box.text, Merged + "Bericht 010-MK als Bericht 010-MK \n\n" +
                               (masterData ? PersonsDeleted : QString()) +
                               "\nNach dem Import von Berichten sollte das Kelvodex gespeichert werden.\n");
        QCOMPARE(box.checkBoxText,
                 inTempFolder ? QString() : QString("Importierte Austauschdatei Bau.A.kze löschen"));
        QCOMPARE(QFile::exists(path), !deleted);
        // The order matters: the window is updated for the import before the save is asked for.
        // With master data the save must still find them marked as modified, which the hook
        // records as " md".
        const QStringList saved{"first", masterData ? "save 0 1 md" : "save 0 1"};
        QCOMPARE(steps, choice == 0 ? saved : QStringList());
        // The flag reports master data only if they were not saved at once: "save now with master
        // data" leaves it false, "save later" sets it.
        QCOMPARE(masterDataImported, masterData && choice == 1);
        // The save hook clears the modified flag, so it remains set only when saving was put off.
        QCOMPARE(KVZDocument::isModified(), choice == 1);
        QCOMPARE(KVZBusyNotice::shownTexts().first(), QString("Import der Austauschdatei läuft."));
    }

    // The longest author id a file may carry is cut in the summary, which stays a few lines long.
    void longAuthorIdIsCutInTheSummary()
    {
        RunFixture f;
        const QString userId(int(KVZForeignTextLengths::MaxValueLength), QChar('U'));
        {
            ExchangeFileBuilder file(f.path("Bau.A.kze"));
            file.addReport("010", QDate(2015, 2, 1),
                           {{"user_id", userId}, {"creation_date", f.createdAt(10)}});
        }
        bool masterDataImported = false;
        QCOMPARE(f.manual(f.path("Bau.A.kze"), masterDataImported), 1);
        // The summary keeps the first 200 characters and adds an ellipsis, by the same limit as
        // for long report numbers. The cut applies on both sides of "als".
        const QString cut = userId.left(200) + QChar(0x2026);
        QCOMPARE(KVZMessageBox::lastShown().text,
                 Merged + QString("Bericht 010-%1 als Bericht 010-%1 \n\n").arg(cut) +
                     "\nNach dem Import von Berichten sollte das Kelvodex gespeichert werden.\n");
    }

    // Master data and no report: nothing to report, the file stays, the caller offers the export.
    // A file with companies but no project record is refused; the sentence ends after the file name.
    void companiesWithoutProjectRecord()
    {
        RunFixture f;
        const QString path = f.path("Bau.A.kze");
        {
            ExchangeFileBuilder builder(path);
            // A company but no project record: the import must refuse the file, leave the flag
            // false and show no summary.
            builder.addCompany(7, 1, "Planungsbüro Wendt");
        }
        bool masterDataImported = false;
        f.manual(path, masterDataImported);
        QVERIFY(!masterDataImported);
        QCOMPARE(KvzTest::shownTitles(), QStringList{"Synchronisationsfehler"});
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Fehler in der Importdatei \n%1.\nDie Stammdatentabelle 'kvz' ist nicht belegt.\n\n "
                         "Bitte wenden Sie sich an den Support.")
                     .arg(path));
    }

    // Master data and no report: a file that deletes nothing has nothing to report; one that
    // deletes the diary's persons names them. The file stays, the caller offers the export.
    void manualMasterDataOnly_data()
    {
        QTest::addColumn<bool>("bringsThePersons");
        QTest::newRow("nothing deleted") << true;
        QTest::newRow("persons deleted") << false;
    }

    void manualMasterDataOnly()
    {
        QFETCH(bool, bringsThePersons);
        RunFixture f;
        const QString path = f.path("Bau.A.kze");
        {
            ExchangeFileBuilder file(path, "Bau.kz2");
            file.setProjectRecord({{"name", "Neubau Kita"}});
            file.addCompany(7, 1, "Planungsbüro Wendt");
            // The diary's three persons have the ids 1 to 3. If the file brings rows with these
            // ids, even with an empty name, none of them is deleted and the summary has nothing to
            // list.
            for (int id : {1, 2, 3}) {
                if (bringsThePersons)
                    file.addCompany(id, 1, "");
            }
        }
        // This matters only in the row where persons are deleted, since the other row shows no box
        // to answer.
        KVZMessageBox::setNextChoice(1); // "Später speichern"
        bool masterDataImported = false;
        QCOMPARE(f.manual(path, masterDataImported), 1);
        // The caller learns of the master data from this flag even when no box was shown.
        QVERIFY(masterDataImported);
        if (bringsThePersons) {
            QVERIFY(KVZMessageBox::shown().isEmpty());
        } else {
            QCOMPARE(KvzTest::shownTitles(), QStringList{"Ergebnis der Synchronisation"});
            QCOMPARE(KVZMessageBox::lastShown().text,
                     PersonsDeleted +
                         "\nNach dem Import von Berichten sollte das Kelvodex gespeichert werden.\n");
        }
        // A file without reports is not deleted after a manual import, unlike in a cloud run.
        QVERIFY(QFile::exists(path));
        QVERIFY(steps.isEmpty());
        // the master data are in the working copy only: the close must ask
        QVERIFY(KVZDocument::isModified());
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included here, after the class definition.
KVZ_TEST_MAIN(TestImportRun)
#include "tst_importrun.moc"
