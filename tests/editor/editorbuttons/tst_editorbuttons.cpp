/*
 * Presses the buttons of the report editor on a live editor and document and checks what comes
 * out: signals, rows in the section models, stored values and calls to the surrounding
 * application. Dialogs, recorder, player, cloud import and saving are lambdas put into the
 * KVZShellHooks instance, which note their arguments and return what the test needs. A hook or a
 * queued message box answer has to be in place before the button is pressed, because the results
 * are compared right after the press. Hooks, shown messages, settings and the modified flag
 * outlive a single test, so init() resets them and then puts the editor on the report ids.at(1).
 */
#include "kvzallentrytablemodel.h"
#include "kvzdocument.h"
#include "kvzeditorfixture.h"
#include "kvzentrywidget.h"
#include "kvzmessagebox.h"
#include "kvzphotosize.h"
#include "kvzshellhooks.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"

#include <QLineEdit>
#include <QPixmap>
#include <QSettings>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

// QObject has to stay the first base, as moc requires. The fixture is a private base and supplies
// the editor, the document, the report ids and the database access used below.
class TstEditorButtons : public QObject, KvzTest::EditorFixture
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The modified flag is cleared last, since setting up
    // and showing a report may raise it.
    void init()
    {
        KVZShellHooks::reset();
        KVZMessageBox::clearShown();
        // Settings persist beyond the process. Removing a key also removes the keys below it, so a
        // size stored by one row cannot reach the next.
        QSettings().remove(QStringLiteral("sketch"));
        QVERIFY(setUpEditor(1));
        editor->actionGoto(all()->rowById(ids.at(1)));
        // Delivers what the move has posted now, so that no late reaction falls into the test or
        // raises the flag after it was cleared.
        QCoreApplication::sendPostedEvents();
        KVZDocument::setModified(false);
    }

    // The lambdas capture locals of the test by reference, and those are gone by now. Dropping the
    // hooks keeps a later test from calling into them.
    void cleanup()
    {
        tearDownEditor();
        KVZShellHooks::reset();
    }

    // Clicks add in every section table. The deficiencies are counted beforehand because the loop
    // passes their table too and adds one row to it.
    void addButtonsAppendToTheShownReport()
    {
        const int id = ids.at(1);
        const int deficiencies = doc()->modelEntryDfcy(id)->rowCount();
        for (KVZTableView* view : editor->sectionViews()) {
            // Cleared for each table, so that every click has to raise the flag itself and cannot
            // lean on the click before.
            KVZDocument::setModified(false);
            const int rows = view->model()->rowCount();
            view->slotButtonAddClicked();
            QVERIFY2(view->model()->rowCount() == rows + 1, qPrintable(view->objectName()));
            QVERIFY(KVZDocument::isModified());
        }
        KVZSqlTableModel* dfcy = doc()->modelEntryDfcy(id);
        QCOMPARE(dfcy->rowCount(), deficiencies + 1);
        // The new row is the last one, so its index equals the old count: with 2 deficiencies
        // before, it is row 2.
        QCOMPARE(dfcy->data(deficiencies, QStringLiteral("type"), Qt::EditRole).toInt(), 4);
        QCOMPARE(dfcy->data(deficiencies, QStringLiteral("entry_id"), Qt::EditRole).toInt(), id);
    }

    void printFlagMarksModifiedAndIsWrittenBySubmit()
    {
        // Inverts whatever state the box starts in. setChecked() emits toggled() but not
        // clicked(), so the mark depends on the state change and not on a mouse click.
        editor->ui.entrydataPrintTelephoneNotice->setChecked(
            !editor->ui.entrydataPrintTelephoneNotice->isChecked());
        QVERIFY(KVZDocument::isModified());
        const bool flag = editor->ui.entrydataPrintTelephoneNotice->isChecked();
        // The flag is compared with the value in the database after the submit, because the model
        // alone would also show an edit that was not written.
        QVERIFY(editor->actionSubmit());
        QCOMPARE(
            diary
                ->scalar(
                    QStringLiteral("SELECT print_telephone_notice FROM entry WHERE id = %1").arg(ids.at(1)))
                .toBool(),
            flag);
    }

    void helpButtonsSendTheirNumbers()
    {
        QSignalSpy help(editor.get(), &KVZEntryWidget::doOpenHelp);
        const QList<QPushButton*> buttons{editor->ui.pushButton_help1, editor->ui.pushButton_help2,
                                          editor->ui.pushButton_help3, editor->ui.pushButton_help4,
                                          editor->ui.pushButton_help5, editor->ui.pushButton_help6,
                                          editor->ui.pushButton_help7, editor->ui.pushButton_help8};
        // click() needs an enabled button but not a visible one, so the buttons on the other tabs
        // can be pressed without changing the page.
        for (QPushButton* button : buttons)
            button->click();
        QCOMPARE(help.count(), 8);
        // The spy counts from 0 and the help numbers from 1: the fifth signal, help.at(4), has to
        // carry 5.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(help.at(i).at(0).toInt(), i + 1);
        // The tab "Bauablauf" (3) carries button 5, "Vermerke" (4) button 4.
        QVERIFY(editor->ui.tabWidget->widget(3)->isAncestorOf(editor->ui.pushButton_help5));
        QVERIFY(editor->ui.tabWidget->widget(4)->isAncestorOf(editor->ui.pushButton_help4));
    }

    // Each button is named by its object name; kind is the number the printList hook has to
    // receive as listKind.
    void listButtonsAskForTheirKind_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("kind");
        QTest::newRow("deficiencies") << "pbPrintDfcyList" << 0;
        QTest::newRow("plans and documents") << "pbPrintDeliveryList" << 7;
        QTest::newRow("hour lists") << "pbPrintTimeRecording" << 8;
        QTest::newRow("equipment") << "pbPrintEquipmentList" << 9;
    }

    void listButtonsAskForTheirKind()
    {
        QFETCH(QString, button);
        QFETCH(int, kind);
        // The project name is stored first, as it has to arrive as the last argument of the hook.
        doc()->modelKvz()->setDataById(1, QStringLiteral("name"), QStringLiteral("Rohbau"));
        QVERIFY(doc()->modelKvz()->submitAll());
        // Left unsubmitted on purpose: the button itself has to write it before the list is asked
        // for.
        all()->setData(editor->currentRow(), QStringLiteral("env_weather1"), QStringLiteral("Nebel"));
        QList<QVariantList> calls;
        KVZShellHooks::instance().printList = [&](QWidget* parent, KVZDocument* d, int reportId, int listKind,
                                                  const QString& project) {
            // Both pointers are reduced to a comparison, so one list holds the whole call. For the
            // hour lists it reads true, true, the report id, 8, Rohbau.
            calls << QVariantList{parent == editor.get(), d == doc(), reportId, listKind, project};
        };
        // Emitting the signal reaches the connected slot whether or not the button is enabled or
        // on the visible page.
        emit editor->findChild<QPushButton*>(button)->clicked(false);
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.first(), (QVariantList{true, true, ids.at(1), kind, QStringLiteral("Rohbau")}));
        // The list reads stored reports: the pending edit is written first.
        QCOMPARE(diary->scalar(QStringLiteral("SELECT env_weather1 FROM entry WHERE id = %1").arg(ids.at(1)))
                     .toString(),
                 QStringLiteral("Nebel"));
    }

    void deficiencyPhotosOnlyForOpenReports()
    {
        QList<int> shown;
        KVZShellHooks::instance().showDeficiencyPhotos = [&](QWidget*, KVZDocument*, int deficiencyId, int) {
            shown << deficiencyId;
        };
        emit editor->ui.entrydataDfcy->mouseClick4DeficienyImageDialog(0, 77, ids.at(1));
        QCOMPARE(shown, QList<int>{77});
        // Locks the other report directly in the database, past the model. The select() that
        // follows makes the model read the new value.
        QSqlQuery(*KVZDocument::database())
            .exec(QStringLiteral("UPDATE entry SET locked = 1 WHERE id = %1").arg(ids.at(0)));
        all()->select();
        emit editor->ui.entrydataDfcy->mouseClick4DeficienyImageDialog(0, 78, ids.at(0));
        // The request for 78 belongs to the locked report and adds nothing, so the list still
        // holds 77 alone.
        QCOMPARE(shown, QList<int>{77});
    }

    // An invalid QVariant stands for a key that is not stored. Each side falls back on its own,
    // width to 800 and height to 600: 640 with the unreadable "x" gives 640 x 600.
    void sketchSize_data()
    {
        QTest::addColumn<QVariant>("width");
        QTest::addColumn<QVariant>("height");
        QTest::addColumn<QSize>("size");
        QTest::newRow("no settings") << QVariant() << QVariant() << QSize(800, 600);
        QTest::newRow("stored") << QVariant(1024) << QVariant(768) << QSize(1024, 768);
        QTest::newRow("zero and negative") << QVariant(0) << QVariant(-5) << QSize(800, 600);
        QTest::newRow("one side broken") << QVariant(640) << QVariant("x") << QSize(640, 600);
    }

    void sketchSize()
    {
        QFETCH(QVariant, width);
        QFETCH(QVariant, height);
        QFETCH(QSize, size);
        QSettings settings;
        if (width.isValid())
            settings.setValue(KVZPhotoSize::SketchWidthSettingsKey, width);
        if (height.isValid())
            settings.setValue(KVZPhotoSize::SketchHeightSettingsKey, height);
        QImage picture;
        // The pixmap is copied into an image that is still there after the call. Rejected stands
        // for a cancelled drawing, which must not open the photo window.
        KVZShellHooks::instance().drawSketch = [&](QWidget*, KVZDocument*, int, const QPixmap& p, int, int&) {
            picture = p.toImage();
            return int(QDialog::Rejected);
        };
        QSignalSpy photos(editor.get(), &KVZEntryWidget::displayPhotos1);
        emit editor->ui.pushButtonSketch1->clicked(false);
        QCOMPARE(picture.size(), size);
        // A new QPixmap has undefined content, so white in the middle, at (400, 300) for 800 x
        // 600, shows that the canvas was filled.
        QCOMPARE(picture.pixelColor(size.width() / 2, size.height() / 2), QColor(Qt::white));
        QCOMPARE(photos.count(), 0);
    }

    // Runs the sketch button twice, once accepted without an image and once with one, and then
    // compares with the plain photo button.
    void sketchOpensThePhotoWindowOnTheNewDrawing()
    {
        const int id = ids.at(1);
        QSignalSpy photos(editor.get(), &KVZEntryWidget::displayPhotos2);
        QList<int> categories;
        // OK without drawing: nothing stored, no photo window.
        KVZShellHooks::instance().drawSketch = [&](QWidget*, KVZDocument*, int, const QPixmap&, int category,
                                                   int& imageId) {
            categories << category;
            imageId = -1;
            return int(QDialog::Accepted);
        };
        emit editor->ui.pushButtonSketch2->clicked(false);
        QCOMPARE(photos.count(), 0);

        // This hook stores image and photo row itself and hands back only the image id. The row
        // sent with the signal is checked below by its caption.
        KVZShellHooks::instance().drawSketch = [&](QWidget*, KVZDocument* d, int reportId, const QPixmap& p,
                                                   int category, int& imageId) {
            categories << category;
            imageId = d->createImage(p);
            d->appendEntryPhoto2(reportId, QDate(2024, 5, 1), QStringLiteral("Zeichnung"), imageId);
            d->modelEntryPhoto2(reportId)->submitAll();
            return int(QDialog::Accepted);
        };
        emit editor->ui.pushButtonSketch2->clicked(false);
        // Both clicks have passed category 2, but only the second one opened the photo window.
        QCOMPARE(categories, (QList<int>{2, 2}));
        QCOMPARE(photos.count(), 1);
        const int row = photos.first().at(0).toInt();
        KVZSqlTableModel* model = doc()->modelEntryPhoto2(id);
        QCOMPARE(model->data(row, QStringLiteral("caption"), Qt::EditRole).toString(),
                 QStringLiteral("Zeichnung"));

        // The photo button sends -1 in place of a row, as no particular picture is meant.
        emit editor->ui.pushButtonPhotos2->clicked(false);
        QCOMPARE(photos.count(), 2);
        QCOMPARE(photos.last().at(0).toInt(), -1);
    }

    // An audio id of 0 means that no dictation exists. calls lists the hooks expected to run, in
    // their order.
    void dictationRecordsThenPlays_data()
    {
        QTest::addColumn<int>("audioId");
        QTest::addColumn<bool>("recordingAdded");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("none: recorded, then played") << 0 << true << QStringList{"record", "play"};
        QTest::newRow("none, nothing added") << 0 << false << QStringList{"record"};
        QTest::newRow("present: straight to the player") << 5 << false << QStringList{"play"};
    }

    void dictationRecordsThenPlays()
    {
        QFETCH(int, audioId);
        QFETCH(bool, recordingAdded);
        QFETCH(QStringList, calls);
        const int row = editor->currentRow();
        all()->setData(row, QStringLiteral("progress_audio_id"), audioId);
        // The title must drop the draft suffix and the trailing blank of the user: "012a
        // (Entwurf)" and "MK " become "012a-MK".
        all()->setData(row, QStringLiteral("number"), QStringLiteral("012a (Entwurf)"));
        all()->setData(row, QStringLiteral("user_id"), QStringLiteral("MK "));
        QStringList made;
        QString title;
        QModelIndex audioIndex;
        auto& hooks = KVZShellHooks::instance();
        // Acts as the recorder: it writes the new audio id 9 into the given row and reports
        // whether anything was added. Playing depends on that return value.
        hooks.recordDictation = [&](QWidget*, KVZDocument*, int r) {
            made << "record";
            if (recordingAdded)
                all()->setData(r, QStringLiteral("progress_audio_id"), 9);
            return recordingAdded;
        };
        hooks.playDictation = [&](QWidget*, KVZDocument*, KVZSqlTableModel*, const QModelIndex& audio,
                                  const QModelIndex&, const QString& t) {
            made << "play";
            title = t;
            audioIndex = audio;
            return int(QDialog::Accepted);
        };
        editor->on_pbAudio_clicked();
        QCOMPARE(made, calls);
        if (calls.contains("play")) {
            QCOMPARE(title, QStringLiteral("Diktat zum Leistungsstand (Baubericht 012a-MK)"));
            // With a new recording the player has to get the index of the fresh id 9, otherwise
            // that of the id present before, here 5.
            QCOMPARE(audioIndex.data(Qt::EditRole).toInt(), recordingAdded ? 9 : audioId);
        }
    }

    // The id 3 counts as an existing dictation, so the player is called without recording first.
    // Its return value of -1 has to end in a message.
    void dictationPlayerFailureIsShown()
    {
        all()->setData(editor->currentRow(), QStringLiteral("progress_audio_id"), 3);
        KVZShellHooks::instance().playDictation = [](QWidget*, KVZDocument*, KVZSqlTableModel*,
                                                     const QModelIndex&, const QModelIndex&,
                                                     const QString&) { return -1; };
        editor->on_pbAudio_clicked();
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Audioplayer"));
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Initialisierung des Audioplayers fehlgeschlagen."));
    }

    // The button saves after the import: it asks first whenever the diary holds something
    // unsaved, an edit written into the working copy or one only typed into the field.
    void syncImportsSavesAndKeepsTheTypedEdit_data()
    {
        QTest::addColumn<int>("exchangeFiles");
        QTest::addColumn<QString>("edit"); // none, written or typed (into the field, not written)
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("saves");
        // NoButton means that no answer is queued, as nothing is pending and no question is
        // expected. The save still happens once.
        QTest::newRow("nothing pending") << 0 << "none" << int(QMessageBox::NoButton) << 1;
        QTest::newRow("one file, edit written") << 1 << "written" << int(QMessageBox::Yes) << 1;
        QTest::newRow("written, answered no") << 1 << "written" << int(QMessageBox::No) << 0;
        QTest::newRow("one file, edit typed") << 1 << "typed" << int(QMessageBox::Yes) << 1;
        QTest::newRow("typed, answered no") << 1 << "typed" << int(QMessageBox::No) << 0;
    }

    void syncImportsSavesAndKeepsTheTypedEdit()
    {
        QFETCH(int, exchangeFiles);
        QFETCH(QString, edit);
        QFETCH(int, answer);
        QFETCH(int, saves);
        const int id = ids.at(1);
        if (edit == "written") {
            all()->setData(editor->currentRow(), QStringLiteral("env_weather3"), QStringLiteral("Böen"));
            // The flag is set by hand here, so this case stands for an edit the document already
            // knows of.
            KVZDocument::setModified(true);
        } else if (edit == "typed") {
            QLineEdit* weather = editor->ui.entrydataEnvWeather3;
            showWith(weather);
            QTest::mouseClick(weather, Qt::LeftButton);
            KvzTest::typeKeys(QStringLiteral("Böen"));
            QCOMPARE(weather->text(), QStringLiteral("Böen"));
            // Makes sure the case is the intended one: the word stands in the field while the
            // document still counts as unmodified.
            QVERIFY(!doc_modified);
        }
        QStringList calls;
        auto& hooks = KVZShellHooks::instance();
        hooks.isInSyncFilelist = [](const QString&) { return true; };
        // Only a request that is not silent gets a folder, so the button has to ask for it openly.
        hooks.activeCloudFolder = [](bool silent) { return silent ? QString() : QStringLiteral("/cloud"); };
        hooks.cloudReportExchangeFiles = [&](const QString&, const QString& folder) {
            QStringList files;
            for (int i = 0; i < exchangeFiles; ++i)
                files << folder + QStringLiteral("/Bau_2024-05-01_10-00-00.kze");
            return files;
        };
        // The list of calls records the order of import, title and save, which is compared as a
        // whole at the end.
        hooks.importCloudReportExchangeFiles = [&](const QString&, const QStringList& files,
                                                   bool& masterData) {
            calls << QStringLiteral("import %1").arg(files.size());
            // The import re-reads the reports, as merging does.
            all()->select();
            masterData = true;
        };
        hooks.updateGui = [&] { calls << "title"; };
        hooks.saveDocument = [&](bool saveAs, bool explicitSave) {
            calls << QStringLiteral("save %1 %2").arg(saveAs).arg(explicitSave);
            return 0;
        };
        // The answer is queued before the click, because the box is answered while the click is
        // being handled.
        if (answer != QMessageBox::NoButton)
            KVZMessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
        editor->setSyncButtonVisible(true);
        QTest::mouseClick(editor->ui.pbSynch, Qt::LeftButton);

        // value(0) gives an empty entry if no box was shown. Without a pending edit the first box
        // is not the question, so the comparison holds there as well.
        QCOMPARE(KVZMessageBox::shown().value(0).text.startsWith(
                     QStringLiteral("Die Datei wird vor dem Synchronisieren gespeichert!")),
                 edit != "none");
        QCOMPARE(calls.count(QStringLiteral("save 0 1")), saves);
        // Answering no stops everything: neither the import nor the title update may have run.
        if (saves == 0) {
            QVERIFY(calls.isEmpty());
            return;
        }
        // Without files there is a message and no import, so the master data flag stays down
        // although the document was saved.
        if (exchangeFiles == 0) {
            QCOMPARE(KVZMessageBox::lastShown().text, QStringLiteral("Es liegen keine Importdateien vor."));
            QVERIFY(!doc()->masterDataModified);
            return;
        }
        QCOMPARE(calls, (QStringList{"import 1", "title", "save 0 1"}));
        QVERIFY(doc()->masterDataModified);
        QCOMPARE(editor->currentRow(), 0);
        // The report is looked up by its id, since the import has read the rows anew and moved the
        // editor to row 0.
        QCOMPARE(
            diary->scalar(QStringLiteral("SELECT env_weather3 FROM entry WHERE id = %1").arg(id)).toString(),
            QStringLiteral("Böen"));
    }

    void syncButtonFollowsTheWindow()
    {
        // isHidden() tells only whether the button itself was hidden. isVisible() would be false
        // throughout, as this editor is never shown on screen.
        KVZEntryWidget fresh;
        QVERIFY(fresh.ui.pbSynch->isHidden());
        fresh.setSyncButtonVisible(true);
        QVERIFY(!fresh.ui.pbSynch->isHidden());
        fresh.setSyncButtonVisible(false);
        QVERIFY(fresh.ui.pbSynch->isHidden());
    }
};

// The generated moc file has to be included after the class, because a Q_OBJECT class defined in a
// .cpp file has no header for moc to work from.
KVZ_TEST_MAIN(TstEditorButtons)
#include "tst_editorbuttons.moc"
