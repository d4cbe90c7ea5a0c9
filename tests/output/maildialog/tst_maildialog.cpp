/*
 * Runs the mail dialog against a diary made anew for each test, partly by calling its slots and
 * partly by real key and mouse events. Results are read back from four places: the diary's
 * database, the shown message boxes, the file dialog requests and the recorded desktop calls.
 * These recorders and the settings are shared by the whole process, so init() resets them before a
 * test starts. Answers, file names and dialog handlers are set for the next use, so they must be
 * in place before the call that asks for them. The lists that addList() makes live in the models
 * alone until the dialog is closed or sends.
 */
#include "ckzprintoutreport.h"
#include "kvzallentrytablemodel.h"
#include "kvzcompleter.h"
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzdiaryfixture.h"
#include "kvzfiledialoghelper.h"
#include "kvzfiledialogs.h"
#include "kvzmaildialog.h"
#include "kvzmailhandover.h"
#include "kvzmessagebox.h"
#include "kvzoutputfolders.h"
#include "kvzpdftools.h"
#include "kvzsqltablemodel.h"
#include "kvzstubopeners.h"
#include "kvztestsupport.h"
#include "kvztypist.h"
#include "kzevent.h"
#include "kzeventscontroller.h"

#include <QMessageBox>
#include <QToolButton>

#include <QAbstractItemModelTester>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <memory>

// The mail dialog on a new diary: address lists, recipients, templates, the send
// checks and what a send writes and hands over.
class TstMailDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<KvzTest::DiaryFixture> diary;
    std::unique_ptr<KVZMailDialog> dialog;
    // One folder for the whole run, not one per test, so files stay for the tests that follow. The
    // tests therefore use file names of their own; x.pdf in particular must not be written by
    // another test, as one check relies on its absence.
    QTemporaryDir dir;
    int reportId = -1;

    KVZDocument* doc() { return diary->doc(); }

    // Runs one statement past the models, which see the change only after a select(). The result
    // is false when the statement fails, which callers turn into a test failure.
    bool exec(const QString& sql)
    {
        QSqlQuery query(*KVZDocument::database());
        return query.exec(sql);
    }

    // A new list chosen in the dialog, with the given recipients (active, bcc, email).
    int addList(const QList<std::tuple<bool, bool, QString>>& recipients)
    {
        // The question comes up inside the slot call, so the answer has to wait for it beforehand.
        // The slot also makes the new list the current one, which is how its id is found on the
        // next line.
        KVZMessageBox::setNextAnswer(QMessageBox::No); // no company import
        dialog->on_tableViewAddresslist_signalButtonAddClicked();
        const int listId = dialog->currentAddresslistId();
        KVZSqlTableModel* items = doc()->modelAddresslistItem(listId);
        for (const auto& [active, bcc, email] : recipients) {
            // The three flags and texts go into the model only; no submitAll() follows, so that
            // tests can tell what the dialog itself stores. All recipients get the same last name,
            // which is why a second address still appears as "Huber" in the expected mail link.
            const int row = doc()->appendAddresslistItem(listId, active, bcc);
            items->setData(row, QStringLiteral("lastname"), QStringLiteral("Huber"));
            items->setData(row, QStringLiteral("email"), email);
        }
        // Drops the import question, so that tests can count the boxes of their own step from
        // zero.
        KVZMessageBox::clearShown();
        return listId;
    }

    void addCompany(int id, int category, const QString& lastname, const QString& email, int pos)
    {
        // The texts are pasted between single quotes and must not contain one. arg(lastname,
        // email) fills %3 and %4 in one go, which leaves %5 for the position. A failing QVERIFY
        // leaves just this helper, and the calling test runs on with the failure recorded. Models
        // loaded earlier need a select() to see the row.
        QVERIFY(exec(
            QStringLiteral("INSERT INTO company VALUES (%1, %2, 'Statik', '', '%3', 'Bau AG', '', '', '', "
                           "'', '', '', '%4', %5)")
                .arg(id)
                .arg(category)
                .arg(lastname, email)
                .arg(pos)));
    }

private slots:
    // QtTest calls this before each test function and again before each data row, so rows don't
    // see each other's diary, settings or boxes.
    void init()
    {
        diary = std::make_unique<KvzTest::DiaryFixture>();
        QVERIFY(diary->created());
        reportId = diary->addReport();
        dialog = std::make_unique<KVZMailDialog>(nullptr);
        // The document is already open at this point, so its signal has passed and the slot is
        // called by hand. The connections below serve later openings and closings.
        dialog->slotDocumentOpened(doc());
        connect(doc(), &KVZDocument::documentOpened, dialog.get(), &KVZMailDialog::slotDocumentOpened);
        connect(doc(), &KVZDocument::documentClosed, dialog.get(), &KVZMailDialog::slotDocumentClosed);
        dialog->setSendEntryId(reportId);
        KVZMessageBox::clearShown();
        KVZDesktop::setRecording(true);
        KVZFileDialogHelper::setTestMode(true);
        // A fixed answer makes the tests independent of the mail programs on the machine and
        // selects the program road; tests of the link road replace it with an empty string.
        KVZMailHandOver::mailProgramProbe() = [] { return QStringLiteral("/usr/bin/xdg-email"); };
        // Clears the remembered attachment folder and the document options, which otherwise would
        // carry over from the test before.
        QSettings().clear();
    }

    void cleanup()
    {
        // The dialog was handed the document in init(), so it goes before the diary that provides
        // it.
        dialog.reset();
        diary.reset();
    }

    // Goes through both ways out of the dialog: closing stores lists, recipients and texts,
    // cancelling takes everything back to that stored state.
    void storeAndRevertRoundTrip()
    {
        // Watches the model's signals until the function ends and reports a broken row or index
        // contract as a test failure, here across insert, delete, store and revert.
        QAbstractItemModelTester tester(doc()->modelAddresslist());
        // A new diary shows the default texts.
        QCOMPARE(dialog->ui.lineEditMailSubject->text(),
                 QStringLiteral("$Projektname, Bautagesbericht $Nummer vom $Datum"));
        QVERIFY(dialog->ui.textEditMailContent->toPlainText().startsWith(QLatin1String("Sehr geehrte")));
        QVERIFY(dialog->isEnabled());

        addList({{true, false, "a@bau.de"}});
        dialog->ui.lineEditMailSubject->setText(QStringLiteral("Bericht $Nummer"));
        // An empty body is stored on purpose: after the cancel it must come back empty and not be
        // taken for a missing text that gets the default one.
        dialog->ui.textEditMailContent->setPlainText(QString());
        dialog->on_pushButtonClose_clicked();
        // Closing also drops the choice of a list; -1 stands for none chosen. The next steps
        // therefore have to choose a list again.
        QCOMPARE(dialog->currentAddresslistId(), -1);
        QCOMPARE(diary->scalar("SELECT COUNT(*) FROM addresslist").toInt(), 1);
        QCOMPARE(diary->scalar("SELECT COUNT(*) FROM addresslist_item").toInt(), 1);
        QCOMPARE(diary->scalar("SELECT email_subject FROM kvz WHERE id = 1").toString(),
                 QStringLiteral("Bericht $Nummer"));

        // Cancelled edits are gone: the new list, the removed one is back, texts as stored.
        addList({});
        // Row 0 is the list stored above, so the delete hits it and not the one just added. The
        // cancel then has both a new list to remove and a deleted one to restore.
        dialog->ui.tableViewAddresslist->selectionModel()->setCurrentIndex(
            doc()->modelAddresslist()->index(0, QStringLiteral("name")), QItemSelectionModel::ClearAndSelect);
        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        dialog->on_tableViewAddresslist_signalButtonDeleteClicked();
        dialog->ui.lineEditMailSubject->setText(QStringLiteral("anders"));
        KVZMessageBox::clearShown();
        // Cancelling with changes asks first; Ok confirms the discarding. The boxes were cleared
        // just before, so the title checked next belongs to this question.
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        dialog->on_pushButtonCancel_clicked();
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Änderungen verwerfen"));
        QCOMPARE(doc()->modelAddresslist()->rowCount(), 1);
        // The id is read afresh from the restored row, and its single recipient shows that the
        // delete was undone for the list's items too, not for the list alone.
        QCOMPARE(doc()
                     ->modelAddresslistItem(
                         doc()->modelAddresslist()->data(0, QStringLiteral("id"), Qt::EditRole).toInt())
                     ->rowCount(),
                 1);
        // A stored subject with an empty body shows both as stored.
        QCOMPARE(dialog->ui.lineEditMailSubject->text(), QStringLiteral("Bericht $Nummer"));
        QVERIFY(dialog->ui.textEditMailContent->toPlainText().isEmpty());
    }

    // A new address list made by a double click and its name typed at once: the question
    // whether to fill it from the companies comes up meanwhile, shown as in the program, and
    // takes none of the keys, not the blank in the name. The list is named as typed and its
    // recipients are as the user answered.
    void newListNamedAtOnce_data()
    {
        // Key and modifiers travel as int and are cast back to the Qt enums where they are
        // pressed.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("filled");
        QTest::newRow("Return: filled") << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("Escape: not filled") << int(Qt::Key_Escape) << 0 << false;
        QTest::newRow("Alt and the mnemonic of No: not filled") << int(Qt::Key_N) << int(Qt::AltModifier) << false;
    }

    void newListNamedAtOnce()
    {
        QFETCH(int, answer);
        QFETCH(int, modifiers);
        QFETCH(bool, filled);
        // There must be a company to import, or a list filled on "yes" would look the same as one
        // left empty on "no". The row goes in by SQL, hence the select() after it.
        addCompany(9001, 1, "Huber", "huber@bau.de", 1);
        doc()->modelCompany1()->select();
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QWidget* lists = dialog->ui.tableViewAddresslist->viewport();
        KvzTest::showNextBox();
        KvzTest::Typist user;
        // The user answers the question once it is up and read (unless a typed key did).
        const auto questionUpOrGone = [] { return !KVZMessageBox::shown().isEmpty(); };
        // The steps run in this order: type the name, wait until a question has been shown, pause,
        // answer it, wait until the dialog is the active window again, then press Return to finish
        // the name. Without the second wait the Return could still go to the box.
        user.type(QStringLiteral("Bauherr Liste"))
            .waitFor(questionUpOrGone)
            .pause()
            .press(Qt::Key(answer), Qt::KeyboardModifiers(modifiers))
            .waitFor([this] { return QApplication::activeWindow() == dialog.get(); })
            .press(Qt::Key_Return);
        // Started ahead of the double click: if the question holds up the click's call, the typist
        // is the one who has to answer it.
        user.start();
        // A point 5 pixels above the lower edge lies below the rows, and a double click on that
        // empty area makes a new list.
        QTest::mouseDClick(lists, Qt::LeftButton, {}, QPoint(5, lists->height() - 5));
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);

        // Exactly one box means the question came up once and wasn't asked again after a key.
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        KVZSqlTableModel* model = doc()->modelAddresslist();
        QCOMPARE(model->rowCount(), 1);
        // Keys typed as the box went wait for the event loop's next turn to go on.
        QTRY_COMPARE(model->data(0, QStringLiteral("name"), Qt::EditRole).toString(), QStringLiteral("Bauherr Liste"));
        const int listId = model->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
        // Just empty or not empty is compared: the imported company gives at least one recipient,
        // the answer "no" gives none.
        QCOMPARE(doc()->modelAddresslistItem(listId)->rowCount() > 0, filled);
    }

    // The dialog keeps its size while the user names a new list and types a recipient's
    // long address: the columns share the width it opened with, over a main window of 1400
    // pixels that it could grow to. A list that was there at the opening, with a long company
    // and address, changes nothing when chosen.
    void keepsItsSizeWhileTyped()
    {
        QWidget mainWindow;
        mainWindow.resize(1400, 900);
        // The window flags are passed along because setParent() with the parent alone would clear
        // them and turn the dialog into a child embedded in the main window.
        dialog->setParent(&mainWindow, dialog->windowFlags());
        doc()->appendAddresslist();
        // List and recipient are submitted before exec(), so the dialog finds them as stored data
        // when it opens.
        QVERIFY(doc()->modelAddresslist()->submitAll());
        const int stored = doc()->modelAddresslist()->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
        KVZSqlTableModel* recipients = doc()->modelAddresslistItem(stored);
        const int recipient = doc()->appendAddresslistItem(stored, true, false);
        recipients->setData(recipient, QStringLiteral("company"), QStringLiteral("Elektro Schneider GmbH & Co. KG"));
        recipients->setData(recipient, QStringLiteral("email"), QStringLiteral("bauleitung.sued@elektro-schneider-gmbh.de"));
        QVERIFY(recipients->submitAll());
        QList<QSize> sizes;
        QString typedAddress;
        // The handler receives the dialog on exec() and plays the user, so it shows and activates
        // the dialog itself. It notes the size at four points: after opening, after a double click
        // on the stored list, after naming a new list and after typing an address.
        KVZDialogs::setNextHandler([this, &sizes, &typedAddress](QDialog* shown) {
            shown->show();
            QApplication::setActiveWindow(shown);
            sizes << shown->size();
            KVZTableView* lists = dialog->ui.tableViewAddresslist;
            KVZTableView* items = dialog->ui.tableViewAddresslistItem;
            KvzTest::doubleClickCell(lists, lists->model()->index(0, 1));
            sizes << shown->size();
            KVZMessageBox::setNextAnswer(QMessageBox::No); // no company import
            QWidget* listsArea = lists->viewport();
            QTest::mouseDClick(listsArea, Qt::LeftButton, {}, QPoint(5, listsArea->height() - 5));
            KvzTest::typeKeys(QStringLiteral("Bauherr und Fachplaner Nordflügel Erweiterung"));
            KvzTest::pressKey(Qt::Key_Return);
            sizes << shown->size();
            dialog->on_tableViewAddresslistItem_signalButtonAddClicked();
            // The column is found by its field name, not by a fixed number. The index is a plain
            // one, usable here because no rows come or go between taking it and reading the text
            // back.
            const QModelIndex email = items->model()->index(0, items->kvzModel()->fieldIndex("email"));
            KvzTest::doubleClickCell(items, email);
            KvzTest::typeKeys(QStringLiteral("bauleitung.nord@elektro-schneider-gmbh.de"));
            // Tab finishes the cell, so the address read next comes from the model and not from an
            // open editor.
            KvzTest::pressKey(Qt::Key_Tab);
            typedAddress = email.data().toString();
            sizes << shown->size();
            shown->reject();
            return int(QDialog::Rejected);
        });
        dialog->exec();
        // Takes the dialog away from the main window, whose destructor would otherwise delete a
        // child that the unique_ptr owns.
        dialog->setParent(nullptr);
        QCOMPARE(typedAddress, QStringLiteral("bauleitung.nord@elektro-schneider-gmbh.de"));
        // Guards the loop below: if the handler hadn't run, the list would be empty and the loop
        // would compare nothing.
        QCOMPARE(sizes.size(), 4);
        for (const QSize& size : sizes)
            QCOMPARE(size, sizes.first());
    }

    void firstRecipientIsToLaterOnesBcc()
    {
        const int listId = addList({});
        // The recipients are added through the button's slot and not by addList(), because the
        // slot is what picks the flags. Expected are active 1 and bcc 0 for the first, active 0
        // and bcc 1 for the second.
        dialog->on_tableViewAddresslistItem_signalButtonAddClicked();
        dialog->on_tableViewAddresslistItem_signalButtonAddClicked();
        KVZSqlTableModel* items = doc()->modelAddresslistItem(listId);
        QAbstractItemModelTester tester(items);
        QCOMPARE(items->rowCount(), 2);
        QCOMPARE(items->data(0, QStringLiteral("active"), Qt::EditRole).toInt(), 1);
        QCOMPARE(items->data(0, QStringLiteral("bcc"), Qt::EditRole).toInt(), 0);
        QCOMPARE(items->data(1, QStringLiteral("active"), Qt::EditRole).toInt(), 0);
        QCOMPARE(items->data(1, QStringLiteral("bcc"), Qt::EditRole).toInt(), 1);
    }

    void companyImportSkipsFrozenCopiesAndDuplicates()
    {
        // Removes companies the new diary may have, so that the five rows below are all there is
        // to import.
        QVERIFY(exec("DELETE FROM company"));
        addCompany(9001, 1, "Huber", "huber@bau.de", 1);
        addCompany(9002, -1, "Huber alt", "alt@bau.de", 2);
        addCompany(9003, 1, "Huber", "huber@bau.de", 3); // same four values
        addCompany(9004, 2, "Maier", "", 1);             // no address: imported all the same
        addCompany(9005, 2, "huber", "huber@bau.de", 2); // letter case counts
        // Category 1 and category 2 have a model each, and both were bypassed by the SQL, so both
        // are read again before the import.
        doc()->modelCompany1()->select();
        doc()->modelCompany2()->select();

        KVZMessageBox::setNextAnswer(QMessageBox::Yes); // fill the new list from the companies
        dialog->on_tableViewAddresslist_signalButtonAddClicked();
        const int listId = dialog->currentAddresslistId();
        KVZSqlTableModel* items = doc()->modelAddresslistItem(listId);
        QStringList names;
        for (int row = 0; row < items->rowCount(); ++row)
            names << items->data(row, QStringLiteral("lastname"), Qt::EditRole).toString() +
                         (items->data(row, QStringLiteral("active"), Qt::EditRole).toBool() ? "/AN" : "/BCC");
        // Of five companies three remain: 9002 drops out for its category -1, and 9003 because it
        // equals 9001. Category 1 arrives active, category 2 inactive; the "/BCC" tag here is
        // derived from the inactive flag alone.
        QCOMPARE(names, (QStringList{"Huber/AN", "Maier/BCC", "huber/BCC"}));
        // A second import into the filled list adds nothing, so duplicates are also measured
        // against recipients already there, and the one without an address doesn't come in twice.
        dialog->on_pushButtonImportCompanies_clicked();
        QCOMPARE(items->rowCount(), 3);
    }

    void sendChecks_data()
    {
        QTest::addColumn<bool>("chooseList");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("bcc");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("text");
        // The recipient is a valid one, so the missing list is the sole reason for the refusal.
        QTest::newRow("no list") << false << true << false << "a@bau.de"
                                 << "Bitte wählen Sie eine Adress-Liste aus, um die Empfänger festzulegen!";
        QTest::newRow("AN without address") << true << true << false << ""
                                            << "Sie haben keine Empfänger festgelegt!";
        QTest::newRow("BCC only") << true << false << true << "a@bau.de"
                                  << "Sie haben keine Empfänger festgelegt!";
        // This recipient is active and has an address, which passes the check for recipients, but
        // it is marked bcc as well, so nobody would be left for the open "to" field.
        QTest::newRow("every AN also BCC")
            << true << true << true << "a@bau.de"
            << "Sie müssen mindestens einen Empfänger festlegen, der die E-Mail nicht als BCC empfängt!\nEs "
               "empfiehlt sich, sich persönlich als einzigen NICHT-BCC Empfänger einzutragen.";
    }

    void sendChecks()
    {
        QFETCH(bool, chooseList);
        QFETCH(bool, active);
        QFETCH(bool, bcc);
        QFETCH(QString, email);
        QFETCH(QString, text);
        addList({{active, bcc, email}});
        // The list exists in the model only, so a revert removes it and leaves no list chosen.
        if (!chooseList)
            dialog->actionRevert();
        // From here on the last box shown can come only from the send.
        KVZMessageBox::clearShown();
        dialog->on_pushButtonSend_clicked();
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Hinweis"));
        QCOMPARE(KVZMessageBox::lastShown().text, text);
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Warning);
        // Nothing stored, nothing sent.
        QCOMPARE(diary->scalar("SELECT COUNT(*) FROM addresslist").toInt(), 0);
        QVERIFY(KVZFileDialogHelper::requests().isEmpty());
        QVERIFY(KVZDesktop::calls().isEmpty());
    }

    // Follows one send through its whole length: file name proposed, PDF written, folder
    // remembered, and program started with attachment and mail link.
    void sendWritesThePdfAndHandsOver()
    {
        doc()->modelKvz()->setDataById(1, QStringLiteral("name"), QStringLiteral("Neubau Halle"));
        doc()->modelKvz()->submitAll();
        KVZAllEntryTableModel* all = doc()->modelEntryAll();
        const int row = all->rowById(reportId);
        all->setData(row, QStringLiteral("user_id"), QStringLiteral("MK"));
        all->setData(row, QStringLiteral("progress"), QStringLiteral("Bodenplatte betoniert"));
        QVERIFY(all->submitAll());
        // Asked for after the submit, because the number includes the user id set above. The row
        // is looked up again by the report's id and not reused from before.
        const QString number = doc()->entryNumberWithUserId(all->rowById(reportId));

        // The first recipient is active and goes into the "to" part, the second is bcc and goes
        // behind "?bcc=".
        addList({{true, false, "huber@bau.de"}, {false, true, "maier@bau.de"}});
        dialog->ui.lineEditMailSubject->setText(QStringLiteral("$Projektname $Nummer"));
        // Chosen without a suffix on purpose: "Anhang" must become "Anhang.pdf" both on disk and
        // in the hand-over.
        const QString chosen = dir.filePath(QStringLiteral("Anhang"));
        KVZFileDialogHelper::setNextFileName(chosen);
        dialog->on_pushButtonSend_clicked();

        const QList<KVZFileDialogHelper::Request> requests = KVZFileDialogHelper::requests();
        // Only the end of the proposed path is compared, as the folder in front of it depends on
        // the machine.
        QVERIFY(requests.last().startPath.endsWith(QStringLiteral("/Neubau Halle - %1.pdf").arg(number)));
        const QString pdf = chosen + QStringLiteral(".pdf");
        QVERIFY(KvzTest::pdfPageText(pdf, 0).contains(QLatin1String("Bodenplatte betoniert")));
        // What is remembered is the folder of the chosen file, not the file name.
        QCOMPARE(QSettings().value(QStringLiteral("PDFExport/stdMailAttachmentPDFDir")).toString(),
                 dir.path());

        QCOMPARE(KVZDesktop::calls().size(), 1);
        const KVZDesktop::Call call = KVZDesktop::calls().first();
        QCOMPARE(call.kind, KVZDesktop::Call::StartProgram);
        // The attachment options come first and the mail link is the last argument, which is why
        // the link is taken with last().
        QCOMPARE(call.arguments.mid(0, 3), (QStringList{"--utf8", "--attach", pdf}));
        const QString url = call.arguments.last();
        QVERIFY(
            url.startsWith(QLatin1String("mailto:Huber%3Chuber%40bau.de%3E?bcc=Huber%3Cmaier%40bau.de%3E")));
        // The subject "$Projektname $Nummer" must arrive with both placeholders filled in, as
        // "Neubau Halle" and the report's number.
        QVERIFY(url.contains(QUrl::toPercentEncoding(QStringLiteral("Neubau Halle %1").arg(number))));
    }

    // A saved diary whose report names two documents of its "_files" folder and one
    // that is missing there.
    QStringList prepareDocuments()
    {
        // Returns the full paths of the two files that exist, in the order of the rows, or an
        // empty list when the diary can't be saved. Saving comes first because the folder's name
        // follows the diary's: Haus.kz2 goes with Haus_files.
        const QString diaryPath = dir.filePath(QStringLiteral("Haus.kz2"));
        if (doc()->saveDocument(diaryPath) != 0)
            return {};
        QDir(dir.path()).mkpath(QStringLiteral("Haus_files"));
        QStringList files;
        for (const QString name : {"Plan_1.pdf", "Plan_2.pdf"}) {
            QFile file(dir.filePath(QStringLiteral("Haus_files/") + name));
            file.open(QIODevice::WriteOnly);
            file.write("%PDF");
            files << file.fileName();
        }
        KVZSqlTableModel* materials = doc()->modelEntryConstructionmaterial(reportId);
        // The missing file stands between the two others, so the test also shows that skipping it
        // leaves the order of the rest intact.
        for (const QString name : {"Plan_1.pdf", "fehlt_3.pdf", "Plan_2.pdf"}) {
            const int row =
                KvzTest::appendSectionRow(doc(), KVZDocument::SectionConstructionmaterial, reportId);
            materials->setData(row, QStringLiteral("document"), name);
        }
        materials->submitAll();
        return files;
    }

    void documentsTravelOnTheProgramRoadOnly()
    {
        const QStringList files = prepareDocuments();
        // Catches a failed save in prepareDocuments(), and the checks below rely on files.at(0)
        // and files.at(1).
        QCOMPARE(files.size(), 2);
        // Both options are switched on before exec(), so that the dialog finds them when it opens.
        QSettings().setValue(QLatin1String(KVZMailDialog::AttachDocumentsSettingsKey), true);
        QSettings().setValue(QLatin1String(KVZMailDialog::ListDocumentNamesSettingsKey), true);
        const QString pdf = dir.filePath(QStringLiteral("mail.pdf"));
        // One complete send from a freshly opened dialog, used once for each road. The handler
        // captures by reference, which holds because exec() runs it before send() returns.
        // Recording is started anew so that value(0) is this send's call; with nothing recorded,
        // value(0) gives an empty call and the compares fail.
        const auto send = [&] {
            KVZDesktop::setRecording(true);
            KVZMessageBox::clearShown();
            KVZDialogs::setNextHandler([&](QDialog* d) {
                auto* mail = static_cast<KVZMailDialog*>(d);
                addList({{true, false, "huber@bau.de"}});
                KvzTest::replaceWith(pdf);
                mail->on_pushButtonSend_clicked();
                return d->result();
            });
            dialog->exec();
            return KVZDesktop::calls().value(0);
        };
        // The report's PDF comes first, then the documents, one path per line; the missing
        // fehlt_3.pdf doesn't appear. The same text is expected on both roads.
        const QString note = QStringLiteral("Sie müssen den Anhang \n%1\n der Email manuell hinzufügen!")
                                 .arg((QStringList{pdf} + files).join('\n'));

        KVZDesktop::Call call = send();
        QCOMPARE(KVZMessageBox::lastShown().text, note);
        // mid(1, 6) skips the leading option and takes three pairs of "--attach" and path.
        QCOMPARE(call.arguments.mid(1, 6),
                 (QStringList{"--attach", pdf, "--attach", files.at(0), "--attach", files.at(1)}));
        // The body lists readable names: the numbers at the end of Plan_1.pdf and Plan_2.pdf are
        // dropped, which makes both Plan.pdf, so the second is told apart as Plan.1.pdf.
        QVERIFY(call.arguments.last().endsWith(
            QUrl::toPercentEncoding(QStringLiteral("\n\nDokumente im Anhang:\nPlan.pdf\nPlan.1.pdf\n"))));

        // The URL road carries no file: the note names them, the body does not list them.
        KVZMailHandOver::mailProgramProbe() = [] { return QString(); };
        call = send();
        QCOMPARE(KVZMessageBox::lastShown().text, note);
        QCOMPARE(call.kind, KVZDesktop::Call::OpenUrl);
        QVERIFY(!call.url.toString(QUrl::FullyEncoded).contains(QLatin1String("Dokumente")));
    }

    // The opener's exit status decides, on both roads: one that finds no mail program to take
    // the mail (xdg-email exits 3) shows the failure box with the attachments' place instead of
    // passing in silence, also when it gives up late; the window answers meanwhile.
    void mailProgramStatusIsReported_data()
    {
        QTest::addColumn<bool>("throughProgram");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("seconds");
        QTest::newRow("taken by the mail program") << true << 0 << 0;
        QTest::newRow("no mail program") << true << 3 << 0;
        // With 4 seconds of delay the program is still at work when the send returns, which is the
        // case the running count in the test looks at.
        QTest::newRow("no mail program, told late") << true << 3 << 4;
        QTest::newRow("link taken") << false << 0 << 0;
        QTest::newRow("link taken by no program") << false << 3 << 0;
    }

    void mailProgramStatusIsReported()
    {
        QFETCH(bool, throughProgram);
        QFETCH(int, status);
        QFETCH(int, seconds);
        // Must exist before the send: findExecutable() searches when the probe is called and has
        // to meet the stub by then. The stub ends with the given status after the given seconds.
        KvzTest::StubOpeners openers(status, seconds);
        KVZMailHandOver::mailProgramProbe() = [throughProgram] {
            return throughProgram ? QStandardPaths::findExecutable(QLatin1String(KVZMailHandOver::MailProgram))
                                  : QString();
        };
        // Unlike in the other tests, the hand-over really starts a program here, because its exit
        // status is what counts.
        KVZDesktop::setRecording(false);
        KVZMessageBox::clearShown();

        addList({{true, false, "huber@bau.de"}});
        const QString pdf = dir.filePath(QStringLiteral("Versand.pdf"));
        KvzTest::replaceWith(pdf);
        dialog->on_pushButtonSend_clicked();
        int runningAtTurn = -1;
        // A zero timer fires on the event loop's next turn and notes how many programs run at that
        // moment. The start value -1 would show that the loop never turned.
        QTimer::singleShot(0, [&runningAtTurn] { runningAtTurn = KVZDesktop::programsRunning(); });
        // The status is known only once the program has ended, so the boxes are looked at after
        // the count is back to zero.
        QTRY_COMPARE_WITH_TIMEOUT(KVZDesktop::programsRunning(), 0, KvzTest::WatchdogMs);
        KVZDesktop::setRecording(true);
        // Checked for the slow row alone: a stub without delay may have ended before the timer
        // fires, so its count could be 0 or 1.
        if (seconds > 0)
            QCOMPARE(runningAtTurn, 1); // the loop turned while the mail program worked

        const QStringList calls = openers.calls(); // the stub really ran
        // Entry 0 is the program's name and entry 1 its first argument. The name is the same on
        // both roads; the argument tells them apart, an option on the program road and the bare
        // link on the other.
        QCOMPARE(calls.value(0), QStringLiteral("xdg-email"));
        QVERIFY(calls.value(1).startsWith(throughProgram ? QStringLiteral("--utf8")
                                                         : QStringLiteral("mailto:")));
        // A note on attachments to add by hand may come first.
        QList<KVZMessageBox::Shown> failures = KVZMessageBox::shown();
        // remove_if moves the critical boxes to the front and erase cuts off the rest, so just
        // failures are counted.
        failures.erase(std::remove_if(failures.begin(), failures.end(),
                                      [](const KVZMessageBox::Shown& box) {
                                          return box.icon != QMessageBox::Critical;
                                      }),
                       failures.end());
        // One failure box for status 3 and none for status 0, whichever road was taken.
        QCOMPARE(failures.size(), status != 0 ? 1 : 0);
        if (status != 0) {
            QCOMPARE(failures.last().text,
                     QStringLiteral("Der Versand ist fehlgeschlagen! Bitte prüfen Sie, ob Sie ein "
                                    "Standard-E-Mail-Programm aktiviert und ob Sie ein E-Mail-Account "
                                    "eingerichtet haben!\n\nDie Anhänge der E-Mail liegen hier:\n") +
                         pdf);
        }
    }

    void cancelledSaveDialogSendsNothing()
    {
        addList({{true, false, "huber@bau.de"}});
        // An empty list of names stands for a file dialog the user cancelled.
        KVZFileDialogHelper::setNextFileNames({});
        dialog->on_pushButtonSend_clicked();
        QCOMPARE(KVZFileDialogHelper::requests().size(), 1);
        // Without an "attachments" folder beside the program the dialog starts in the documents folder.
        QVERIFY(!QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/attachments")));
        // Only the folder is compared, since the proposed file name depends on the report.
        QCOMPARE(QFileInfo(KVZFileDialogHelper::requests().first().startPath).absolutePath(),
                 KVZOutputFolders::documentsOrHome());
        QVERIFY(KVZDesktop::calls().isEmpty());
        QVERIFY(KVZMessageBox::shown().isEmpty());
        // A cancelled dialog must not change the remembered folder either.
        QVERIFY(!QSettings().contains(QStringLiteral("PDFExport/stdMailAttachmentPDFDir")));
        // The lists were stored all the same.
        QCOMPARE(diary->scalar("SELECT COUNT(*) FROM addresslist_item").toInt(), 1);
    }

    void failedListStoreSendsNothing()
    {
        // The trigger makes the database refuse each new recipient with the text 'gesperrt', which
        // must then show up in the error box. It belongs to this test's diary and goes with it.
        QVERIFY(exec("CREATE TRIGGER refuse BEFORE INSERT ON addresslist_item BEGIN SELECT RAISE(ABORT, "
                     "'gesperrt'); END"));
        addList({{true, false, "huber@bau.de"}});
        KVZFileDialogHelper::setNextFileName(dir.filePath(QStringLiteral("x.pdf")));
        dialog->on_pushButtonSend_clicked();
        // A single critical box, no file dialog, no desktop call and no PDF: the send stops at the
        // failed store, which comes before all of these.
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Critical);
        QVERIFY(KVZMessageBox::lastShown().text.contains(QLatin1String("gesperrt")));
        QVERIFY(KVZMessageBox::lastShown().text.contains(QLatin1String("Class name: KVZMailDialog")));
        QVERIFY(KVZFileDialogHelper::requests().isEmpty());
        QVERIFY(KVZDesktop::calls().isEmpty());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.pdf"))));
    }

    // The learned lists of the address tables are named as the user sees them (the table's
    // title and the column's header) and belong to none of the report editor's pages.
    void cellListsNamedAsShown_data()
    {
        QTest::addColumn<bool>("recipients");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("list");
        QTest::newRow("address list") << false << "name"
                                      << "Adressliste/Adressenliste";
        QTest::newRow("recipient's address") << true << "email"
                                             << "Empfänger/E-Mail";
    }

    void cellListsNamedAsShown()
    {
        QFETCH(bool, recipients);
        QFETCH(QString, column);
        QFETCH(QString, list);
        addList({{true, false, QStringLiteral("a@example.org")}});
        KVZTableView* view = recipients ? dialog->ui.tableViewAddresslistItem : dialog->ui.tableViewAddresslist;
        // The column is found by its field name, so the test doesn't depend on the order in which
        // the view shows its columns.
        const QModelIndex cell = view->model()->index(0, view->getColumnIndex(qPrintable(column)));
        // The delegate is asked for an editor directly, without opening the cell. The unique_ptr
        // deletes it at the end of the function, ahead of the viewport that is its parent.
        std::unique_ptr<QWidget> editor(
            view->itemDelegate()->createEditor(view->viewport(), QStyleOptionViewItem(), cell));
        // Without an editor the completer becomes null as well, so the QVERIFY below reports it
        // and nothing is read through a null pointer.
        auto* completer = editor ? qobject_cast<KVZCompleter*>(
                                       static_cast<QLineEdit*>(editor.get())->completer())
                                 : nullptr;
        QVERIFY(completer);
        QCOMPARE(completer->tableTitle() + QLatin1Char('/') + completer->fieldTitle(), list);
        QCOMPARE(completer->registerIndex(), -1);
    }

    // Tab types a tab in the mail text; Ctrl+Tab and Ctrl+Shift+Tab go on to the next and the
    // previous field from it, and from the address tables, whose open cell keeps what was
    // typed into it.
    void ctrlTabGoesOnToTheNextField_data()
    {
        // "from" and "reached" are object names: the first is looked up with findChild(), the
        // second compared with the name of the widget that has the focus.
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("reached");
        const int ctrl = Qt::ControlModifier;
        const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("mail text, Tab")
            << "textEditMailContent" << int(Qt::Key_Tab) << 0 << "textEditMailContent";
        QTest::newRow("mail text, Ctrl+Tab")
            << "textEditMailContent" << int(Qt::Key_Tab) << ctrl << "tableViewAddresslist";
        QTest::newRow("mail text, Ctrl+Shift+Tab")
            << "textEditMailContent" << int(Qt::Key_Tab) << ctrlShift << "pushButtonRevertMailContent";
        // Qt commonly reports Shift+Tab as Key_Backtab, while other rows send Key_Tab with Shift
        // held; both forms must reach the same field.
        QTest::newRow("mail text, Ctrl+Shift+Tab as the platform sends it")
            << "textEditMailContent" << int(Qt::Key_Backtab) << ctrlShift << "pushButtonRevertMailContent";
        QTest::newRow("address lists, Ctrl+Shift+Tab")
            << "tableViewAddresslist" << int(Qt::Key_Tab) << ctrlShift << "textEditMailContent";
        QTest::newRow("recipients, a cell typed into, Ctrl+Tab")
            << "tableViewAddresslistItem" << int(Qt::Key_Tab) << ctrl << "pushButtonImportCompanies";
    }

    void ctrlTabGoesOnToTheNextField()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, reached);
        const int listId = addList({{true, false, QStringLiteral("a@bau.de")}});
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        auto* start = dialog->findChild<QWidget*>(from);
        QVERIFY(start);
        start->setFocus(Qt::TabFocusReason);
        QTextEdit* text = dialog->ui.textEditMailContent;
        // Taken before the key press, to show afterwards that the Ctrl combinations left the mail
        // text alone.
        const QString mail = text->toPlainText();
        KVZTableView* recipients = dialog->ui.tableViewAddresslistItem;
        const bool typed = start == recipients;
        if (typed) {
            const QModelIndex email = recipients->model()->index(0, recipients->getColumnIndex("email"));
            KvzTest::doubleClickCell(recipients, email);
            QCoreApplication::processEvents();
            // Makes sure the cell's editor is open; otherwise the keys below would go to the
            // table, and the test would not cover an open cell.
            QVERIFY(recipients->indexWidget(email));
            KvzTest::pressKey(Qt::Key_A, Qt::ControlModifier);
            KvzTest::typeKeys(QStringLiteral("info@dachdecker-nord.de"));
        }
        KvzTest::pressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCoreApplication::processEvents();
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        QCOMPARE(focused->objectName(), reached);
        // Plain Tab is the one row without modifiers. The tab is expected in front of the old
        // text, as the cursor of a text box nobody has touched stands at its start.
        QCOMPARE(text->toPlainText(), modifiers == 0 ? QLatin1Char('\t') + mail : mail);
        if (typed) {
            // Two things are expected of the open cell: its editor is closed, and what was typed
            // has reached the model.
            QVERIFY(!recipients->indexWidget(recipients->currentIndex()));
            QCOMPARE(doc()
                         ->modelAddresslistItem(listId)
                         ->data(0, QStringLiteral("email"), Qt::EditRole)
                         .toString(),
                     QStringLiteral("info@dachdecker-nord.de"));
        }
    }

    // A recipient's "AN" cell switched by Space or by a click on its box: "Speichern &&
    // Schließen" writes it, and the diary is marked; a list left as stored leaves no mark.
    void aCheckCellMarksOnceWritten_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("active"); // as stored after the close
        QTest::newRow("nothing") << "nothing" << true;
        QTest::newRow("Space") << "Space" << false;
        QTest::newRow("a click on the box") << "click" << false;
    }

    void aCheckCellMarksOnceWritten()
    {
        QFETCH(QString, road);
        QFETCH(bool, active);
        const int listId = addList({{true, false, "a@bau.de"}});
        // Stores the list first and then clears the mark, so that a mark found at the end can come
        // only from the switched cell.
        dialog->on_pushButtonClose_clicked();
        KVZDocument::setModified(false);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto* lists = dialog->ui.tableViewAddresslist;
        const QModelIndex list = doc()->modelAddresslist()->index(0, QStringLiteral("name"));
        // Closing left no list chosen, so the stored one is clicked to bring its recipients into
        // the second table.
        QTest::mouseClick(lists->viewport(), Qt::LeftButton, Qt::NoModifier,
                          lists->visualRect(list).center());
        auto* items = dialog->ui.tableViewAddresslistItem;
        KVZSqlTableModel* model = doc()->modelAddresslistItem(listId);
        // Makes sure the table shows this very model, as the index taken from the model is then
        // used with the view.
        QVERIFY(items->model() == model);
        const QModelIndex cell = model->index(0, model->fieldIndex(QStringLiteral("active")));
        QCOMPARE(cell.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        if (road == QLatin1String("Space")) {
            items->setFocus();
            items->setCurrentIndex(cell);
            QTest::keyClick(items, Qt::Key_Space);
        } else if (road == QLatin1String("click")) {
            // Works out where the style draws the check box, since a click beside it need not
            // switch the cell. Without HasCheckIndicator the style would not reckon with a box in
            // the cell.
            QStyleOptionViewItem option;
            option.initFrom(items->viewport());
            option.rect = items->visualRect(cell);
            option.features |= QStyleOptionViewItem::HasCheckIndicator;
            const QRect box =
                items->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, items);
            QTest::mouseClick(items->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
        }
        // Checked before the close, to tell a key or click that didn't switch the cell from a
        // close that didn't write it.
        QCOMPARE(cell.data(Qt::CheckStateRole).toInt(), int(active ? Qt::Checked : Qt::Unchecked));
        dialog->on_pushButtonClose_clicked();
        // The diary must be marked exactly when the cell was switched: in the row "nothing" active
        // stays true and no mark is expected, in the other two it is false and the mark is set.
        QCOMPARE(KVZDocument::isModified(), !active);
        QCOMPARE(diary->scalar("SELECT active FROM addresslist_item").toBool(), active);
    }

    // Typing at a list without recipients starts the first one with every letter typed.
    void firstLetterStartsTheFirstRecipient()
    {
        const int listId = addList({});
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        KVZTableView* recipients = dialog->ui.tableViewAddresslistItem;
        recipients->setFocus(Qt::TabFocusReason);
        // No cell is opened first. The "O" has to create the row and open its first cell, and
        // still be part of the text.
        KvzTest::typeKeys(QStringLiteral("Owner"));
        KvzTest::pressKey(Qt::Key_Return);
        QCoreApplication::processEvents();
        KVZSqlTableModel* items = doc()->modelAddresslistItem(listId);
        QCOMPARE(items->rowCount(), 1);
        QStringList row;
        for (const char* column : {"type", "lastname", "company", "email"})
            row << items->data(0, QString::fromLatin1(column), Qt::EditRole).toString();
        // Joined into one string, so that a single compare shows "Owner" complete in the type
        // column and the other three columns empty.
        QCOMPARE(row.join(QLatin1Char('|')), QStringLiteral("Owner|||"));
    }

    // Tab past the last address list goes on to the next field: it makes no list, and the
    // save stores none.
    void tabPastTheLastListGoesOn()
    {
        addList({});
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        KVZTableView* lists = dialog->ui.tableViewAddresslist;
        lists->setFocus(Qt::TabFocusReason);
        // The name cell of the only list is where Tab has no further list to go to.
        lists->setCurrentIndex(lists->model()->index(0, lists->getColumnIndex("name")));
        KVZMessageBox::clearShown();
        KvzTest::pressKey(Qt::Key_Tab);
        QCoreApplication::processEvents();
        // Making a list by hand brings up the import question, so a missing box is a first sign
        // that none was made.
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(doc()->modelAddresslist()->rowCount(), 1);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        // The focus could also sit in a cell editor or a button inside the table, so being a
        // different widget isn't enough; it must lie outside the table altogether.
        QVERIFY(focused != lists && !lists->isAncestorOf(focused));
        dialog->on_pushButtonClose_clicked();
        QCOMPARE(diary->scalar("SELECT COUNT(*) FROM addresslist").toInt(), 1);
    }

    void addressTablesIgnoreTheEditorSwitch()
    {
        // A plain table as the counterpart: its buttons must react to the switch, or the unchanged
        // buttons of the address table would prove nothing.
        KVZTableView editorTable;
        KzEventsController::instance()->send_event(EVENT_EDITORS_ENABLED, false);
        // Delivers events still waiting in the queue, so the buttons have their new state before
        // they are looked at.
        QCoreApplication::sendPostedEvents();
        // isEnabledTo() looks at the states up to the view only, so a disabled dialog around it
        // has no influence. A view without buttons gives false, so the check can't pass on an
        // empty set.
        const auto buttonsEnabled = [](QWidget* view) {
            for (QToolButton* button : view->findChildren<QToolButton*>()) {
                if (!button->isEnabledTo(view))
                    return false;
            }
            return !view->findChildren<QToolButton*>().isEmpty();
        };
        QVERIFY(!buttonsEnabled(&editorTable));
        QVERIFY(buttonsEnabled(dialog->ui.tableViewAddresslist));
        // The controller is one object for the whole process, so the switch is put back for the
        // tests that follow.
        KzEventsController::instance()->send_event(EVENT_EDITORS_ENABLED, true);
        QCoreApplication::sendPostedEvents();
    }

    void documentBoxesFollowTheReport()
    {
        // No documents: both boxes hidden and the settings untouched.
        dialog->exec();
        // The dialog isn't on screen here, so isVisible() would be false in any case;
        // isVisibleTo() tells whether the box itself is hidden.
        QVERIFY(!dialog->ui.cbAttachDocuments->isVisibleTo(dialog.get()));
        dialog->on_pushButtonClose_clicked();
        QVERIFY(!QSettings().contains(QLatin1String(KVZMailDialog::AttachDocumentsSettingsKey)));

        KVZSqlTableModel* materials = doc()->modelEntryConstructionmaterial(reportId);
        const int row = KvzTest::appendSectionRow(doc(), KVZDocument::SectionConstructionmaterial, reportId);
        materials->setData(row, QStringLiteral("document"), QStringLiteral("Plan_1.pdf"));
        QVERIFY(materials->submitAll());
        QSettings().setValue(QLatin1String(KVZMailDialog::AttachDocumentsSettingsKey), true);
        QSettings().setValue(QLatin1String(KVZMailDialog::ListDocumentNamesSettingsKey), true);
        // Plays a user who unticks the list of names and closes. The close has to store the new
        // choice, while the box for attaching stays as the settings had it.
        KVZDialogs::setNextHandler([](QDialog* d) {
            auto* mail = static_cast<KVZMailDialog*>(d);
            mail->ui.cbListDocumentNames->setChecked(false);
            mail->on_pushButtonClose_clicked();
            return d->result();
        });
        QCOMPARE(dialog->exec(), int(QDialog::Accepted));
        // The name comes from the report's row alone: no such file was made in this test, and the
        // plain name is returned, not a path.
        QCOMPARE(dialog->documentFiles(), QStringList{"Plan_1.pdf"});
        QVERIFY(dialog->ui.cbAttachDocuments->isChecked());
        QVERIFY(dialog->ui.cbListDocumentNames->isEnabled());
        QCOMPARE(QSettings().value(QLatin1String(KVZMailDialog::ListDocumentNamesSettingsKey)).toBool(),
                 false);
    }
};

// The moc file is included below because the class with Q_OBJECT is defined in this source and not
// in a header.
KVZ_TEST_MAIN(TstMailDialog)
#include "tst_maildialog.moc"
