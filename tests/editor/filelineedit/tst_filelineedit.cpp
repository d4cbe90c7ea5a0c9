/*
 * Exercises a line edit that ties one document to a table row, with the file kept in a side
 * database beside the diary. Most tests create a fixture, bind a field to a row, queue the answers
 * that the dialogs will give, call the click slots directly and then compare the text, the flags,
 * the stored records and the recorded boxes or desktop calls. Answers have to be queued before the
 * click, because the slot takes them while it runs. The stubs keep their state in static
 * functions, so it outlives a single test and has to be reset between tests.
 */
#include "kvzdesktop.h"
#include "kvzdocument.h"
#include "kvzfiledialoghelper.h"
#include "kvzfilelineedit.h"
#include "kvzmessagebox.h"
#include "kvzsidedbfixture.h"
#include "kvzstubopeners.h"
#include "kvztestsupport.h"

#include <QKeyEvent>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolButton>

namespace {
// Serves both as the table given to the field and as the tablename of records inserted by hand.
// The two have to match, or the field would not find those records.
const char* const Materials = "entry_constructionmaterial";

// Declare it after the fixture: locals are destroyed in reverse order, so the field goes before
// the document it was given.
struct Field
{
    KVZFileLineEdit edit;
    Field(KVZDocument* doc, int recordId, bool readOnly = false, int entryId = 1) : edit(nullptr, readOnly)
    {
        // The report id comes before the table and the row id after it, the reverse of the
        // constructor's order. Both are ints, so a swap would compile and bind the wrong row.
        edit.setCompleterData(doc, entryId, Materials, recordId);
    }
};
} // namespace

// The field that attaches, opens and removes the document of a row.
class TestFileLineEdit : public QObject
{
    Q_OBJECT

    QTemporaryDir files;

    // The directory lives as long as the test object, so a name used again overwrites the earlier
    // content. The QFile closes when the function returns, which flushes the bytes before the
    // caller uses the path.
    QString makeFile(const QString& name, const QByteArray& content)
    {
        const QString path = files.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return path;
    }

    // The path is queued first because the click asks for it at once. On a field that started
    // empty, an empty result means that nothing was attached.
    QString attach(KVZFileLineEdit& edit, const QString& path)
    {
        KVZFileDialogHelper::setNextFileName(path);
        edit.completer_clicked();
        return edit.text();
    }

    // Joining the titles lets one comparison check number and order of the boxes: two boxes give
    // "A|B", none gives an empty string.
    static QString shownTitles()
    {
        QStringList titles;
        for (const KVZMessageBox::Shown& box : KVZMessageBox::shown())
            titles << box.title;
        return titles.join('|');
    }

private slots:
    // Qt Test runs this before each test function and again before each data row. The file
    // dialog's request list is not cleared here, so a test that counts requests compares with the
    // size it saw before.
    void init()
    {
        KVZMessageBox::clearShown();
        KVZDesktop::clearCalls();
        KVZDocument::setModified(false);
    }

    void buttonsAndGeometry()
    {
        KVZFileLineEdit editable(nullptr, false);
        // The constructor flag decides which buttons exist, not whether text can be typed: even
        // the editable variant is read-only for the keyboard and changes through its buttons.
        QVERIFY(editable.isReadOnly());
        QVERIFY(editable.completerButton && editable.openerButton && editable.removerButton);
        QCOMPARE(editable.completerButton->toolTip(), QString("Dokument auswählen"));
        QCOMPARE(editable.openerButton->toolTip(), QString("Dokument öffnen"));
        QCOMPARE(editable.removerButton->toolTip(), QString("Dokument entfernen"));
        // -1 stands for "no row bound" until setCompleterData is called.
        QCOMPARE(editable.recordId, -1);
        QVERIFY(!editable.busy);
        editable.resize(200, 24);
        editable.show();
        QVERIFY(!editable.completerButton->isHidden());
        QVERIFY(editable.openerButton->isHidden());
        QVERIFY(editable.removerButton->isHidden());
        // Positions depend on the style's frame width f. With f = 1 the remover starts at x = 185
        // and the opener at 169. The completer shares the remover's x, one pixel lower, which
        // works because an empty field shows only the completer.
        const int f = editable.openerButton->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        QCOMPARE(editable.removerButton->geometry(), QRect(200 - 14 - f, f, 14, 24 - 2 * f));
        QCOMPARE(editable.openerButton->geometry(), QRect(200 - 29 - 2 * f, f, 14, 24 - 2 * f));
        QCOMPARE(editable.completerButton->geometry(), QRect(200 - 14 - f, f + 1, 14, 24 - 2 * f));
        // The margin reserves room for both buttons even while they are hidden: with f = 1 it is
        // 18 + 16 = 34.
        QCOMPARE(editable.textMargins().right(), (14 + 2 + 2 * f) + (14 + 2 * f));
        editable.resize(300, 24); // the margin does not grow with each resize
        QCOMPARE(editable.textMargins().right(), (14 + 2 + 2 * f) + (14 + 2 * f));

        KVZFileLineEdit readOnly(nullptr, true);
        QVERIFY(!readOnly.completerButton && !readOnly.removerButton);
        readOnly.setText("plan.pdf");
        readOnly.resize(200, 24);
        readOnly.show();
        QVERIFY(!readOnly.openerButton->isHidden());
        // With no remover beside it, the opener moves to the right edge, and the margin shrinks to
        // one button, 17 for f = 1.
        QCOMPARE(readOnly.openerButton->geometry(), QRect(200 - 14 - f, f + 1, 14, 24 - 2 * f));
        QCOMPARE(readOnly.textMargins().right(), 14 + 1 + 2 * f);
    }

    void busyFieldIgnoresEvents()
    {
        KVZFileLineEdit edit(nullptr, false);
        edit.busy = true;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
        // sendEvent returns the result of the event handling, so true means the busy field
        // reported the key as taken.
        QVERIFY(QCoreApplication::sendEvent(&edit, &press));
        QVERIFY(!edit.hasFocus());
    }

    void uniqueNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << "bericht.pdf"
                              << "bericht.pdf";
        // plan.pdf and plan_1.pdf are both held by live records, so counting goes on to the first
        // free number, 2.
        QTest::newRow("taken twice") << "plan.pdf"
                                     << "plan_2.pdf";
        QTest::newRow("letter case counts") << "Plan.pdf"
                                            << "Plan.pdf";
        // The number goes in before the last dot. A name without a dot gets an empty extension,
        // which leaves the trailing dot; archiv.tar.gz is split before "gz".
        QTest::newRow("no dot") << "README"
                                << "README_1.";
        QTest::newRow("two dots") << "archiv.tar.gz"
                                  << "archiv.tar_1.gz";
        // Both alt.pdf records have a removed status, 2 and 3, so neither blocks the name.
        QTest::newRow("removed records free their name") << "alt.pdf"
                                                         << "alt.pdf";
        QTest::newRow("other table and other report do not count") << "liste.pdf"
                                                                   << "liste.pdf";
    }

    void uniqueNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        KvzTest::SideDbFixture fx;
        QVERIFY(fx.create());
        // Columns are id, report, table, name and status. Status 0 and 1 are live, 2 and 3
        // removed. The last two rows differ from the query in table or report only.
        const QList<QVariantList> rows = {{1, 1, Materials, "plan.pdf", 0},
                                          {2, 1, Materials, "plan_1.pdf", 1},
                                          {3, 1, Materials, "README", 0},
                                          {4, 1, Materials, "archiv.tar.gz", 1},
                                          {5, 1, Materials, "alt.pdf", 2},
                                          {6, 1, Materials, "alt.pdf", 3},
                                          {7, 1, "entry_scheduleddelivery", "liste.pdf", 0},
                                          {8, 2, Materials, "liste.pdf", 0}};
        // The row id is fixed at 10 in the statement, so the status, fifth in the list, is bound
        // after the first four values.
        for (const QVariantList& row : rows)
            QVERIFY(fx.sideExec(
                "INSERT INTO documents (id, entry_id, tablename, documentname, record_id, status) "
                "VALUES (?, ?, ?, ?, 10, ?)",
                row.mid(0, 4) + QVariantList{row.at(4)}));
        KVZDocumentsDbConnection connection(fx.sidePath());
        bool ok = false;
        QCOMPARE(KVZFileLineEdit::uniqueDocumentName(connection.database(), name, Materials, 1, &ok),
                 expected);
        // The flag tells a valid name from a failed query, which the returned string alone might
        // not show.
        QVERIFY(ok);
    }

    void attachStoresOneLiveRecord()
    {
        KvzTest::SideDbFixture fx;
        Field first(&fx.doc, 5);
        const QString plan = makeFile("plan.pdf", "%PDF-1");
        // The side database does not exist until the first attach creates it.
        QVERIFY(!QFile::exists(fx.sidePath()));
        QCOMPARE(attach(first.edit, plan), QString("plan.pdf"));
        QVERIFY(QFile::exists(fx.sidePath()));
        // pendingChange is 1 after an attach, 2 after a removal and 0 when nothing is pending.
        QCOMPARE(first.edit.pendingChange, 1);
        QVERIFY(KVZDocument::isModified());
        QVERIFY(fx.doc.documentsDbModified);
        QVERIFY(!first.edit.busy);
        QVERIFY(first.edit.completerButton->isHidden());
        QCOMPARE(KVZFileDialogHelper::requests().last().caption, QString("Dokument auswählen"));

        // another row of the report gets a name of its own; attaching again replaces the live record
        Field second(&fx.doc, 6);
        QCOMPARE(attach(second.edit, plan), QString("plan_1.pdf"));
        QCOMPARE(attach(second.edit, makeFile("neu.pdf", "x")), QString("neu.pdf"));
        const auto records = fx.records();
        int liveForSix = 0;
        // The condition adds 1 or 0, so the sum is the number of live records for row 6.
        for (const auto& record : records)
            liveForSix += record.recordId == 6 && record.status <= 1;
        QCOMPARE(liveForSix, 1);
        // One record per row: the replaced plan_1.pdf is gone, not kept with a removed status.
        QCOMPARE(records.size(), 2);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void attachRefusals()
    {
        KvzTest::SideDbFixture fx;
        Field field(&fx.doc, 5);

        // cancelled file dialog
        KVZFileDialogHelper::setNextFileNames({});
        field.edit.completer_clicked();
        QVERIFY(field.edit.text().isEmpty());

        // a file at the size limit, then a new choice that fits
        const QString big = files.filePath("gross.pdf");
        {
            QFile file(big);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // resize gives the file its length without writing content. 52224000 is 51 * 1024 *
            // 1000 and is already refused; one byte less is accepted.
            QVERIFY(file.resize(52224000));
        }
        const QString fits = files.filePath("passt.pdf");
        {
            QFile file(fits);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(52223999));
        }
        // Two dialog answers are queued: the big file triggers the size box, choice 0 there opens
        // the dialog again, and that one returns the fitting file.
        KVZFileDialogHelper::setNextFileNames({big});
        KVZFileDialogHelper::setNextFileNames({fits});
        KVZMessageBox::setNextChoice(0);
        field.edit.completer_clicked();
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Dokument importieren"));
        QVERIFY(KVZMessageBox::lastShown().text.startsWith(
            "Die gewählte Datei kann aufgrund der Dateigröße (51 MB) nicht importiert werden."));
        QCOMPARE(field.edit.text(), QString("passt.pdf"));

        // the size box cancelled stores nothing
        Field other(&fx.doc, 6);
        KVZFileDialogHelper::setNextFileNames({big});
        KVZMessageBox::setNextChoice(1);
        other.edit.completer_clicked();
        QVERIFY(other.edit.text().isEmpty());
        // The single record is the one stored for row 5 above.
        QCOMPARE(fx.records().size(), 1);
    }

    void attachNeedsASavedDiary()
    {
        KvzTest::SideDbFixture fx;
        fx.doc.setFilepath(QString());
        Field field(&fx.doc, 5);
        field.edit.completer_clicked();
        QCOMPARE(shownTitles(), QString("Projekt speichern"));
        QVERIFY(!KVZMessageBox::lastShown().hadParent);
        QVERIFY(!field.edit.busy);
        QVERIFY(field.edit.text().isEmpty());
    }

    void missingSideDatabaseIsAskedFor()
    {
        KvzTest::SideDbFixture fx;
        // The diary row already names a document although the side database is absent. That is why
        // the field asks here, while a diary without such rows gets its side database without a
        // question.
        QVERIFY(fx.diary.exec(
            "INSERT INTO entry_constructionmaterial (id, entry_id, material, process, "
            "material_temperature, conditions, workflow, note, document, pos) VALUES (1, 1, '', '', "
            "0, '', '', '', 'alt.pdf', 1)"));
        Field field(&fx.doc, 5);
        const int dialogsBefore = KVZFileDialogHelper::requests().size();
        field.edit.completer_clicked(); // the default answer is "Abbrechen"
        QCOMPARE(shownTitles(), QString("Dokumente Datei"));
        QVERIFY(KVZMessageBox::lastShown().text.contains("diary.kzd"));
        QCOMPARE(KVZMessageBox::lastShown().buttons, QStringList({"Datei erstellen", "Abbrechen"}));
        // The question comes before the file dialog, so declining it means no file is ever asked
        // for.
        QCOMPARE(KVZFileDialogHelper::requests().size(), dialogsBefore);
        QVERIFY(!QFile::exists(fx.sidePath()));

        KVZMessageBox::setNextChoice(0);
        QCOMPARE(attach(field.edit, makeFile("plan.pdf", "x")), QString("plan.pdf"));
        QVERIFY(QFile::exists(fx.sidePath()));
    }

    void nameQueryErrorAbortsTheAttach()
    {
        KvzTest::SideDbFixture fx;
        QVERIFY(fx.create());
        // Renaming the column makes the search for taken names fail while the table itself still
        // exists. The attach has to stop there, leaving no pending change and an unmodified
        // document.
        QVERIFY(fx.sideExec("ALTER TABLE documents RENAME COLUMN documentname TO docname"));
        Field field(&fx.doc, 5);
        QCOMPARE(attach(field.edit, makeFile("plan.pdf", "x")), QString());
        QCOMPARE(shownTitles(), QString("SQL Error"));
        QCOMPARE(field.edit.pendingChange, 0);
        QVERIFY(!KVZDocument::isModified());
        QVERIFY(fx.records().isEmpty());
    }

    void openWritesAPrivateCopy()
    {
        KvzTest::SideDbFixture fx;
        Field field(&fx.doc, 5);
        attach(field.edit, makeFile("plan.pdf", "%PDF-inhalt"));
        // Starts the count afresh, so the two calls below come from the two opens.
        KVZDesktop::clearCalls();

        field.edit.opener_clicked();
        field.edit.opener_clicked();
        QCOMPARE(KVZDesktop::calls().size(), 2);
        const QString first = KVZDesktop::calls().at(0).url.toLocalFile();
        const QString second = KVZDesktop::calls().at(1).url.toLocalFile();
        QCOMPARE(QFileInfo(first).fileName(), QString("plan.pdf"));
        // The first copy still exists, so the second gets a numbered name in the same directory
        // and does not overwrite a file that a viewer may have open.
        QCOMPARE(QFileInfo(second).fileName(), QString("plan (1).pdf"));
        QVERIFY(first.startsWith(KVZDocument::tempRoot() + "/"));
        QCOMPARE(QFileInfo(first).dir(), QFileInfo(second).dir());
        QFile copy(first);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("%PDF-inhalt"));
        // The copy is listed with the document for later removal.
        QVERIFY(fx.doc.documentFilesToRemove.contains(first));
        QVERIFY(!field.edit.busy);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // "Dokument anzeigen" where no viewer takes the file, told after the cell's editor has closed:
    // the box comes over the editor's window.
    void lateRefusalComesOverTheWindow()
    {
        KvzTest::SideDbFixture fx;
        QWidget window;
        auto* edit = new KVZFileLineEdit(&window, false);
        edit->setCompleterData(&fx.doc, 1, Materials, 5);
        window.show();
        attach(*edit, makeFile("plan.pdf", "%PDF-inhalt"));
        KvzTest::StubOpeners openers(3, 0, true);
        // With recording off, the stub programs are really started, so the refusal can arrive
        // after the click has returned.
        KVZDesktop::setRecording(false);
        edit->opener_clicked();
        // The editor is destroyed while the opener is still pending, so the box cannot use it as
        // parent and has to fall back on the window.
        delete edit;
        // The comma expression calls release on every poll and then tests whether programs are
        // still running.
        QTRY_VERIFY_WITH_TIMEOUT((openers.release(), KVZDesktop::programsRunning() == 0),
                                 KvzTest::WatchdogMs);
        KVZDesktop::setRecording(true);
        QCOMPARE(shownTitles(), QString("Dokument anzeigen"));
        QCOMPARE(KVZMessageBox::lastShown().parent.data(), &window);
    }

    void openUsesTheLastNameComponentOnly()
    {
        KvzTest::SideDbFixture fx;
        QVERIFY(fx.create());
        QVERIFY(fx.sideExec("INSERT INTO documents (id, entry_id, tablename, documentname, document_content, "
                            "record_id, status) VALUES (1, 1, ?, '../../boese.sh', 'echo', 5, 0)",
                            {Materials}));
        Field field(&fx.doc, 5);
        // The text has to equal the stored name, path parts included, for the record to be found;
        // only the copy on disk is reduced to "boese.sh".
        field.edit.setText("../../boese.sh");
        field.edit.opener_clicked();
        QCOMPARE(KVZDesktop::calls().size(), 1);
        const QFileInfo opened(KVZDesktop::calls().first().url.toLocalFile());
        QCOMPARE(opened.fileName(), QString("boese.sh"));
        QVERIFY(opened.absoluteFilePath().startsWith(KVZDocument::tempRoot() + "/"));
        // The copy must not be executable for its user, whatever its extension.
        QVERIFY(!(opened.permissions() & QFileDevice::ExeUser));
    }

    void openFailuresLeaveNoCopy()
    {
        KvzTest::SideDbFixture fx;
        Field field(&fx.doc, 5);
        field.edit.setText("plan.pdf");
        // The three failures are met in turn: first no side database, then one without a record
        // for the row, and at the end an empty name.
        field.edit.opener_clicked(); // no side database
        QCOMPARE(shownTitles(), QString("Fehler Dokumente-Datenbank"));
        QVERIFY(fx.create());
        field.edit.opener_clicked(); // no live record
        QCOMPARE(KVZMessageBox::lastShown().text, QString("Das Dokument enthält keine Daten."));
        QVERIFY(KVZDesktop::calls().isEmpty());
        // neither attempt left a file behind: the next copy still gets the plain name
        QVERIFY(fx.sideExec("INSERT INTO documents (id, entry_id, tablename, documentname, document_content, "
                            "record_id, status) VALUES (1, 1, ?, 'plan.pdf', 'x', 5, 0)",
                            {Materials}));
        field.edit.opener_clicked();
        QCOMPARE(QFileInfo(KVZDesktop::calls().first().url.toLocalFile()).fileName(), QString("plan.pdf"));

        field.edit.setText("");
        field.edit.opener_clicked();
        QCOMPARE(KVZMessageBox::lastShown().text, QString("Der Dateiname fehlt."));
    }

    void removeMarksTheRecord()
    {
        KvzTest::SideDbFixture fx;
        Field field(&fx.doc, 5);
        attach(field.edit, makeFile("plan.pdf", "x"));
        // Clears what the attach left behind, so the checks below see only the effect of the
        // removal.
        field.edit.pendingChange = 0;
        fx.doc.documentsDbModified = false;

        KVZMessageBox::setNextAnswer(QMessageBox::No);
        field.edit.remover_clicked();
        QCOMPARE(field.edit.text(), QString("plan.pdf"));
        QCOMPARE(field.edit.pendingChange, 0);
        QVERIFY(!field.edit.busy);

        // After Yes the record stays in the table with a removed status, while the field empties
        // and offers the completer again.
        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        field.edit.remover_clicked();
        QVERIFY(field.edit.text().isEmpty());
        QCOMPARE(field.edit.pendingChange, 2);
        QVERIFY(fx.doc.documentsDbModified);
        QCOMPARE(fx.records().first().status, 3); // added since the last save, then removed
        QVERIFY(!field.edit.completerButton->isHidden());
        QVERIFY(!field.edit.busy);
    }
};

KVZ_TEST_MAIN(TestFileLineEdit)
#include "tst_filelineedit.moc"
