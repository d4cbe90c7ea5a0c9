/*
 * Tests the dialog that exports or deletes the dictations of several reports, chosen by mode or by
 * a range of report numbers. init() makes a new diary before each test and data row; addReport()
 * and buildDictations() fill it and note the ids in two maps, through which later checks find
 * reports and recordings again. The tests work the dialog by its slots and form widgets, then read
 * the result from the export folder, the settings, the message boxes, the model and the database.
 * Preset answers and hooks stand in for the user, so they must be set before the slot that asks is
 * called.
 */
#include "kvzallentrytablemodel.h"
#include "kvzdiaryfixture.h"
#include "kvzdictationfixture.h"
#include "kvzdictationnames.h"
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzdocumentmarks.h"
#include "kvzentryselectorwidget4audio.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"
#include "kvzoutputhooks.h"
#include "kvztestsupport.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {
// Read without text translation, so recordings compare byte for byte. A file that cannot be opened
// gives an empty array, which fails a comparison with the non-empty contents expected here.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Opening with WriteOnly empties an existing file first. The QFile closes at the end of the
// function, so the content is on disk before the dialog looks at the folder.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
}
} // namespace

// The temporary folder belongs to the test object and outlives the single tests. Files from one
// test are still there in the next, so each export test or data row needs a folder name of its
// own.
class TstDictationManager : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<KvzTest::DiaryFixture> diary;
    // Report ids by their number text (and user id).
    QMap<QString, int> reports;
    // Recording ids under the same keys as the reports map, so a loop over one can look up the
    // other.
    QMap<QString, int> dictations;

    KVZDocument* doc() { return diary->doc(); }
    KVZAllEntryTableModel* all() { return doc()->modelEntryAll(); }

    // A new diary starts with one report; the first call takes that one.
    int addReport(const QString& number, const QString& userId = QString())
    {
        // An empty map marks the first call after init(). That is why init() has to clear the map
        // together with making the new diary: otherwise the diary's own report would stay
        // unnumbered as an extra row.
        const int id = reports.isEmpty() ? all()->data(0, "id", Qt::EditRole).toInt() : diary->addReport();
        all()->setDataById(id, "number", number);
        all()->setDataById(id, "user_id", userId);
        all()->submitAll();
        // The user id belongs to the key because 003 occurs twice: the number alone would let
        // 003-CD overwrite 003-AB. Number 002 without a user id is kept as plain "002".
        reports[number + (userId.isEmpty() ? QString() : "-" + userId)] = id;
        return id;
    }

    // Gives the id of the report's recording as the model holds it, and 0 for a report without
    // one, because an empty value converts to 0.
    int audioOf(const QString& report)
    {
        return all()->dataById(reports.value(report), "progress_audio_id", Qt::EditRole).toInt();
    }

    // 001-MK completed, 002 pending, 003-AB and 003-CD completed, 004 without dictation.
    void buildDictations()
    {
        // A named local, so it lives until the function returns and spans all the additions below.
        const KVZDocumentMarks::Unmarked fixture;
        const QByteArray mp3 = KvzTest::recordingBytes();
        // The last argument is the status: 2 for completed, 1 for pending.
        dictations["001-MK"] = KvzTest::addDictation(doc(), addReport("001", "MK"), mp3, 2);
        dictations["002"] = KvzTest::addDictation(doc(), addReport("002"), mp3, 1);
        // The two recordings of number 003 get different endings, so a test can tell whether each
        // file received the bytes of its own report.
        dictations["003-AB"] = KvzTest::addDictation(doc(), addReport("003", "AB"), mp3 + "AB", 2);
        dictations["003-CD"] = KvzTest::addDictation(doc(), addReport("003", "CD"), mp3 + "CD", 2);
        addReport("004");
    }

    // Runs one export into the named folder and returns its path. The mode and the checkbox must
    // be set before the call. mkpath() also succeeds for a folder that exists, so a test can put
    // files there first or export to it twice.
    QString exportTo(KVZEntrySelectorWidget4Audio& manager, const QString& name)
    {
        const QString folder = dir.filePath(name);
        QDir().mkpath(folder);
        KVZFileDialogHelper::setNextFileName(folder);
        manager.on_pbExportDictations_clicked();
        return folder;
    }

    // Sorted by name, so an expected list must be sorted too before it is compared. Folders are
    // left out.
    QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

private slots:
    void init()
    {
        QSettings().clear();
        KVZMessageBox::clearShown();
        KVZOutputHooks::reset();
        // Tests install hooks that capture their own local variables by reference. Once such a
        // test has returned, a hook left in place would write to variables that no longer exist.
        KVZDocumentHooks::instance().compactDB = nullptr;
        reports.clear();
        dictations.clear();
        diary = std::make_unique<KvzTest::DiaryFixture>();
        // Comes after the diary is built, so that a later check of the flag sees changes made by
        // the test and not by this setup.
        KVZDocument::setModified(false);
    }
    // Needed although init() replaces the pointer: the assignment there builds the new diary
    // before it destroys the old one, so without this two diaries would exist at once.
    void cleanup() { diary.reset(); }

    void paddingAndRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("padded");
        QTest::newRow("7") << "7" << 3 << "007";
        // The width counts the digits alone: 12 is filled to 012 and the letter follows, which
        // makes four characters.
        QTest::newRow("12a") << "12a" << 3 << "012a";
        QTest::newRow("empty") << "" << 3 << "0000";
        QTest::newRow("wider") << "1234" << 3 << "1234";
        // A negative width, as for a diary without reports, fills nothing up.
        QTest::newRow("no reports") << "7" << -1 << "7";
    }
    void paddingAndRange()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, padded);
        QCOMPARE(KVZDictationNames::padded(text, width), padded);
        // Both bounds belong to the range. 012a comes directly after 012, as in plain text order,
        // so a range ending at 012 excludes it and one ending at 012a takes it in.
        QVERIFY(KVZDictationNames::inRange("012", "001", "012"));
        QVERIFY(!KVZDictationNames::inRange("012a", "001", "012"));
        QVERIFY(KVZDictationNames::inRange("012a", "001", "012a"));
        // The last zero stays, so a number made of zeros does not become empty.
        QCOMPARE(KVZDictationNames::withoutLeadingZeros("00000"), QString("0"));
        QCOMPARE(KVZDictationNames::withoutLeadingZeros("012a"), QString("12a"));
    }

    void rangeSelection_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("chosen");
        QStringList oneToTwelve;
        // Pads to three places: 1 gives 001 and 12 gives 012.
        for (int i = 1; i <= 12; ++i)
            oneToTwelve << QString("%1").arg(i, 3, 10, QChar('0'));
        QTest::newRow("1 to 12 leaves 012a out") << "1"
                                                 << "12" << oneToTwelve;
        QTest::newRow("to 12a takes it") << "1"
                                         << "12a" << (QStringList(oneToTwelve) << "012a");
        // The two bounds differ when empty: without an upper bound nothing is chosen, while a
        // missing lower bound, as in the next row, starts at the first report.
        QTest::newRow("empty To: nothing") << "1"
                                           << "" << QStringList{};
        QTest::newRow("empty From: no lower bound") << ""
                                                    << "3" << QStringList{"001", "002", "003"};
        // Both bounds are brought to the same form before comparing, so 007 and 7 mean one report.
        QTest::newRow("one report") << "007"
                                    << "7" << QStringList{"007"};
    }
    void rangeSelection()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, chosen);
        for (int i = 1; i <= 12; ++i)
            addReport(QString("%1").arg(i, 3, 10, QChar('0')));
        addReport("012a");
        KVZEntrySelectorWidget4Audio manager(doc(), 0);
        // The dialog proposes the whole diary as its range, from the first number to the last,
        // shown without leading zeros: 001 becomes 1 and 012a becomes 12a.
        QCOMPARE(manager.getSelectionModeSomeEntriesFrom(), QString("1"));
        QCOMPARE(manager.getSelectionModeSomeEntriesTo(), QString("12a"));
        QCOMPARE(manager.getSelectedMode(), 2);
        manager.setSelectionModeSomeEntriesFrom(from);
        manager.setSelectionModeSomeEntriesTo(to);
        QCOMPARE(manager.getSelectedMode(), 2); // setting the texts keeps the mode
        // The range counts in mode 3. As the setters above leave mode 2 in place, the test has to
        // switch by hand.
        manager.setSelectedMode(3);
        // Works out the selection from mode and texts. Without this call the next line would not
        // see the range just set.
        manager.estimateEntries();
        QCOMPARE(manager.selection().keys(), chosen);
    }

    void modesAndTyping()
    {
        addReport("001");
        addReport("002");
        // The second argument is the row whose report mode 2 picks: row 1 is the second report,
        // 002.
        KVZEntrySelectorWidget4Audio manager(doc(), 1);
        manager.estimateEntries();
        QCOMPARE(manager.selection().keys(), QStringList{"002"});
        manager.setSelectedMode(1);
        manager.estimateEntries();
        QCOMPARE(manager.selection().keys(), QStringList({"001", "002"}));
        // Real key presses, unlike the setters, move the dialog to range mode, because a user who
        // types a bound wants it to count.
        QTest::keyClicks(manager.form().lineEditEntry5To, "1");
        QCOMPARE(manager.getSelectedMode(), 3);
        QVERIFY(manager.form().radioButtonEntry5->isChecked());
        QVERIFY(!manager.form().radioButtonEntry1->isChecked());
    }

    void nothingChosenWarns()
    {
        // The statement goes past the model, so the model must be read again before the dialog
        // asks it for rows.
        diary->scalar("DELETE FROM entry");
        all()->select();
        KVZEntrySelectorWidget4Audio empty(doc(), -1);
        // With no reports the proposed From lies above To, so the range mode cannot match anything
        // either.
        QCOMPARE(empty.getSelectionModeSomeEntriesFrom(), QString("99999"));
        QCOMPARE(empty.getSelectionModeSomeEntriesTo(), QString("0"));
        for (int mode : {1, 2, 3}) {
            empty.setSelectedMode(mode);
            empty.on_pbExportDictations_clicked();
            empty.on_pbDeleteDictations_clicked();
        }
        // Three modes with two buttons each make six warnings, one per click.
        QCOMPARE(KVZMessageBox::shown().size(), 6);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Diktate verwalten"));
        QCOMPARE(KVZMessageBox::lastShown().text, QString("Sie haben keinen Bautagesbericht ausgewählt!"));
        // The warning has to come before a folder is asked for. Requests of other kinds may be on
        // record, so the caption of the last one decides.
        QVERIFY(KVZFileDialogHelper::requests().isEmpty() ||
                KVZFileDialogHelper::requests().last().caption != "Export-Ordner wählen");
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("name");
        QTest::newRow("example") << "/bau/Neubau.kz2"
                                 << "007"
                                 << "MK"
                                 << "Neubau_Bericht_007-MK_Leistungsstand_Diktat.mp3";
        // Without a path there is no document name, so the name and its underscore are both left
        // out.
        QTest::newRow("never saved") << ""
                                     << "007"
                                     << ""
                                     << "Bericht_007_Leistungsstand_Diktat.mp3";
        QTest::newRow("index letter") << "/bau/Neubau.kz2"
                                      << "012a"
                                      << ""
                                      << "Neubau_Bericht_012a_Leistungsstand_Diktat.mp3";
        // The number ends behind its digits and at most one further character. Here that character
        // is a blank, which is dropped, and the rest is ignored.
        QTest::newRow("blank behind the digits") << "/bau/Neubau.kz2"
                                                 << "012 (x)"
                                                 << ""
                                                 << "Neubau_Bericht_012_Leistungsstand_Diktat.mp3";
        QTest::newRow("two letters") << "/bau/Neubau.kz2"
                                     << "012ab"
                                     << ""
                                     << "Neubau_Bericht_012a_Leistungsstand_Diktat.mp3";
        // Just the last suffix is cut off, so a dot inside the document name survives.
        QTest::newRow("user id trimmed") << "/bau/Neu.bau.kz2"
                                         << "007"
                                         << " MK "
                                         << "Neu.bau_Bericht_007-MK_Leistungsstand_Diktat.mp3";
        // The slash becomes an underscore, which keeps the file inside the chosen folder. Dots
        // within the name may stay.
        QTest::newRow("user id with folders") << "/bau/Neubau.kz2"
                                              << "007"
                                              << "../x"
                                              << "Neubau_Bericht_007-.._x_Leistungsstand_Diktat.mp3";
        // The slash stands where an index letter would, is taken along and then replaced. With the
        // separator after it this gives two underscores.
        QTest::newRow("number with a slash") << "/bau/Neubau.kz2"
                                             << "7/"
                                             << ""
                                             << "Neubau_Bericht_7__Leistungsstand_Diktat.mp3";
        // A leading dot would hide the exported file on Unix systems, so it is replaced.
        QTest::newRow("hidden document name") << "/bau/.versteckt.kz2"
                                              << "001"
                                              << ""
                                              << "_versteckt_Bericht_001_Leistungsstand_Diktat.mp3";
    }
    void fileNames()
    {
        QFETCH(QString, document);
        QFETCH(QString, number);
        QFETCH(QString, userId);
        QFETCH(QString, name);
        QCOMPARE(KVZDictationNames::exportFileName(document, number, userId), name);
    }

    void exportWritesTheChosenDictations_data()
    {
        QTest::addColumn<bool>("completedOnly");
        QTest::addColumn<QStringList>("files");
        // The diary has not been saved at this point, so the names start without a document name.
        const QStringList completed{"Bericht_001-MK_Leistungsstand_Diktat.mp3",
                                    "Bericht_003-AB_Leistungsstand_Diktat.mp3",
                                    "Bericht_003-CD_Leistungsstand_Diktat.mp3"};
        QTest::newRow("nur erledigte Diktate") << true << completed;
        QTest::newRow("all dictations")
            << false << (QStringList(completed) << "Bericht_002_Leistungsstand_Diktat.mp3");
    }
    void exportWritesTheChosenDictations()
    {
        QFETCH(bool, completedOnly);
        QFETCH(QStringList, files);
        buildDictations();
        KVZEntrySelectorWidget4Audio manager(doc(), 0);
        manager.setSelectedMode(1);
        manager.form().cbCompletedDictationsOnly->setChecked(completedOnly);
        const QString folder = exportTo(manager, QTest::currentDataTag());
        // The pending 002 was appended behind the completed ones, while the folder listing is
        // sorted.
        files.sort();
        QCOMPARE(filesIn(folder), files);
        QCOMPARE(contentOf(folder + "/Bericht_003-CD_Leistungsstand_Diktat.mp3"),
                 KvzTest::recordingBytes() + "CD");
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Es wurden %1 Diktate exportiert.").arg(files.size()));
        QCOMPARE(KVZFileDialogHelper::requests().last().caption, QString("Export-Ordner wählen"));
        // init() emptied the settings, so no earlier export folder is remembered and the dialog
        // starts in the home folder.
        QCOMPARE(KVZFileDialogHelper::requests().last().startPath, QDir::homePath());
        QCOMPARE(QSettings().value(KVZEntrySelectorWidget4Audio::ExportFolderKey).toString(), folder);
        // The dialog stays open, and the next export starts in that folder.
        QVERIFY(manager.selection().isEmpty());
        exportTo(manager, QTest::currentDataTag());
        QCOMPARE(KVZFileDialogHelper::requests().last().startPath, QDir::toNativeSeparators(folder));
        // Neither export may mark the document as changed, since the diary is just read.
        QVERIFY(!KVZDocument::isModified());
    }

    void existingFiles_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("forAll");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("written");
        // An answer given for all files ends the asking after the first one. Without it each of
        // the three existing files brings its own question.
        QTest::newRow("keep, for all") << int(QDialog::Rejected) << true << 1 << 0;
        QTest::newRow("replace, for all") << int(QDialog::Accepted) << true << 1 << 3;
        QTest::newRow("keep each") << int(QDialog::Rejected) << false << 3 << 0;
        QTest::newRow("replace each") << int(QDialog::Accepted) << false << 3 << 3;
    }
    void existingFiles()
    {
        QFETCH(int, answer);
        QFETCH(bool, forAll);
        QFETCH(int, questions);
        QFETCH(int, written);
        buildDictations();
        const QString folder = dir.filePath(QTest::currentDataTag());
        QDir().mkpath(folder);
        // These are the files of the completed dictations. The test leaves the checkbox as the
        // dialog sets it, which takes completed ones only, so 002 plays no part and the largest
        // count is 3.
        for (const char* name : {"001-MK", "003-AB", "003-CD"})
            writeFile(folder + "/Bericht_" + QLatin1String(name) + "_Leistungsstand_Diktat.mp3", "alt");
        QStringList asked;
        // The last parameter is an output: it tells the export whether the returned answer also
        // holds for the files still to come.
        KVZOutputHooks::instance().askFileExists = [&](QWidget*, const QString& title, const QString& message,
                                                       bool& all) {
            asked << title + "|" + message;
            all = forAll;
            return answer;
        };
        KVZEntrySelectorWidget4Audio manager(doc(), 0);
        manager.setSelectedMode(1);
        exportTo(manager, QTest::currentDataTag());
        QCOMPARE(asked.size(), questions);
        QCOMPARE(asked.first(), QString("Diktate exportieren|Es existiert bereits eine "
                                        "Datei\nBericht_001-MK_Leistungsstand_Diktat.mp3\nim "
                                        "Zielordner.\nSoll die Datei ersetzt werden?"));
        QCOMPARE(KVZMessageBox::lastShown().text, QString("Es wurden %1 Diktate exportiert.").arg(written));
        // After a refusal the old content must still be there; after consent it must be replaced
        // completely.
        QCOMPARE(contentOf(folder + "/Bericht_003-CD_Leistungsstand_Diktat.mp3"),
                 written ? KvzTest::recordingBytes() + "CD" : QByteArray("alt"));
    }

    void unwritableFileIsReportedAndSkipped()
    {
        buildDictations();
        const QString folder = dir.filePath("blocked");
        QDir().mkpath(folder + "/Bericht_001-MK_Leistungsstand_Diktat.mp3"); // a folder in the file's place
        // Agrees to every replacement, so that a skipped report can only come from the failed
        // write and not from the answer.
        KVZOutputHooks::instance().askFileExists = [](QWidget*, const QString&, const QString&, bool& all) {
            all = false;
            return int(QDialog::Accepted);
        };
        KVZEntrySelectorWidget4Audio manager(doc(), 0);
        manager.setSelectedMode(1);
        exportTo(manager, "blocked");
        const QList<KVZMessageBox::Shown> boxes = KVZMessageBox::shown();
        // The error does not end the run: one box for the blocked file, then the closing count,
        // where three completed dictations less one make two.
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes.first().icon, QMessageBox::Critical);
        QCOMPARE(boxes.first().text, QString("Fehler beim Export der Datei\n%1")
                                         .arg(folder + "/Bericht_001-MK_Leistungsstand_Diktat.mp3"));
        QCOMPARE(boxes.last().text, QString("Es wurden 2 Diktate exportiert."));
    }

    void deleteRun_data()
    {
        QTest::addColumn<bool>("completedOnly");
        QTest::addColumn<int>("offerAnswer"); // 0 compact, 1 cancel
        QTest::addColumn<QStringList>("gone");
        const QStringList completed{"001-MK", "003-AB", "003-CD"};
        QTest::newRow("completed only, compact") << true << 0 << completed;
        QTest::newRow("completed only, cancel the offer") << true << 1 << completed;
        QTest::newRow("every dictation") << false << 1 << (QStringList(completed) << "002");
    }
    void deleteRun()
    {
        QFETCH(bool, completedOnly);
        QFETCH(int, offerAnswer);
        QFETCH(QStringList, gone);
        buildDictations();
        QList<bool> compacted;
        // Records each call with its argument, so the test sees how often compaction was asked for
        // as well as its parameter.
        KVZDocumentHooks::instance().compactDB = [&](bool saveAfter) { compacted << saveAfter; };
        KVZEntrySelectorWidget4Audio manager(doc(), 0);
        manager.setSelectedMode(1);
        manager.form().cbCompletedDictationsOnly->setChecked(completedOnly);
        // The offer appears inside the slot below, so the choice must be waiting before the click.
        KVZMessageBox::setNextChoice(offerAnswer);
        manager.on_pbDeleteDictations_clicked();

        for (auto it = dictations.cbegin(); it != dictations.cend(); ++it) {
            const bool deleted = gone.contains(it.key());
            // A status of -1 means that the recording's row is gone. Recording and reference have
            // to agree: a deleted one leaves 0 in its report, a kept one its old id.
            QCOMPARE(KvzTest::dictationStatus(it.value()) == -1, deleted);
            QCOMPARE(audioOf(it.key()), deleted ? 0 : it.value());
            // Submitted: the stored reports say so too.
            QCOMPARE(diary
                         ->scalar(QString("SELECT progress_audio_id FROM entry WHERE id = %1")
                                      .arg(reports.value(it.key())))
                         .toInt(),
                     deleted ? 0 : it.value());
        }
        QVERIFY(KVZDocument::isModified());
        // The count of recordings deleted since the last compaction is back at 0 after the offer,
        // whichever button was chosen.
        QCOMPARE(doc()->compactDbAudioCnt, 0);
        const KVZMessageBox::Shown offer = KVZMessageBox::lastShown();
        QCOMPARE(offer.title, QString("Diktate löschen"));
        QVERIFY(offer.text.startsWith(
            QString("Es wurden %1 Diktate gelöscht.\n\nDas Löschen von Daten").arg(gone.size())));
        QCOMPARE(offer.buttons, QStringList({"Datenbank bereinigen", "Abbrechen"}));
        QCOMPARE(compacted, offerAnswer == 0 ? QList<bool>{true} : QList<bool>{});
        // Cancelling refers to the compaction alone: the dialog ends as rejected, but the
        // deletions checked above stand.
        QCOMPARE(manager.result(), offerAnswer == 0 ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }

    void deleteRunWithoutDeletionsCloses()
    {
        addReport("001");
        // Pending, so the initial setting for completed dictations passes it over and the run
        // finds nothing to delete.
        KvzTest::addDictation(doc(), reports.value("001"), KvzTest::recordingBytes(), 1);
        KVZEntrySelectorWidget4Audio manager(doc(), 0);
        manager.on_pbDeleteDictations_clicked();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().text, QString("Es wurden 0 Diktate gelöscht."));
        QCOMPARE(manager.result(), int(QDialog::Accepted));
        QVERIFY(audioOf("001") > 0);
    }

    void sampleProjectGetsNoOffer()
    {
        buildDictations();
        diary->scalar("INSERT INTO meta (key, value) VALUES ('isdp', '42')");
        const QString path = dir.filePath("Beispiel.kz2");
        // Saved and opened again so that the entry in meta is read as part of a document; the
        // check of isDemoProject() confirms the setup before anything is deleted.
        QCOMPARE(doc()->saveDocument(path), 0);
        bool ok = false;
        QVERIFY(doc()->closeDocument());
        QVERIFY(doc()->openDocument(path, ok));
        QVERIFY(doc()->isDemoProject());
        bool compacted = false;
        KVZDocumentHooks::instance().compactDB = [&](bool) { compacted = true; };
        // Drops whatever saving and opening may have shown, so the count below covers the deletion
        // alone.
        KVZMessageBox::clearShown();
        KVZEntrySelectorWidget4Audio manager(doc(), 0);
        manager.setSelectedMode(1);
        manager.on_pbDeleteDictations_clicked();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().text, QString("Es wurden 3 Diktate gelöscht."));
        QVERIFY(!compacted);
        QCOMPARE(manager.result(), int(QDialog::Accepted));
        for (const char* report : {"001-MK", "003-AB", "003-CD"})
            QCOMPARE(audioOf(report), 0);
        // Of four recordings the three completed ones are deleted, which leaves the pending one of
        // 002.
        QCOMPARE(diary->scalar("SELECT COUNT(*) FROM audio").toInt(), 1);
    }
};

// The class with Q_OBJECT is defined in a source file, so its generated moc code must be included
// after it; otherwise the program does not link.
KVZ_TEST_MAIN(TstDictationManager)
#include "tst_dictationmanager.moc"
