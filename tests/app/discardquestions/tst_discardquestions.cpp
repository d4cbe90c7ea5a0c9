#include "ckztexts.h"
#include "completereditor.h"
#include "completerinfo.h"
#include "completermodel.h"
#include "keypresseater.h"
#include "kvzallentrytablemodel.h"
#include "kvzaudioplayer.h"
#include "kvzbuttonorder.h"
#include "kvzcloudfolders.h"
#include "kvzcloudsync.h"
#include "kvzdialogs.h"
#include "kvzdictationfixture.h"
#include "kvzdocument.h"
#include "kvzentrywidget.h"
#include "kvzfiledialoghelper.h"
#include "kvzfilefixtures.h"
#include "kvzimageeditorwidget.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzprinttextmodel.h"
#include "kvzprinttextseditor.h"
#include "kvzrichtextedit.h"
#include "kvzrichtexteditdialog.h"
#include "kvzshellhooks.h"
#include "kvzsoundoutput.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvzsqltablemodel.h"
#include "kvzsyncfiletime.h"
#include "kvztableview.h"
#include "kvztestsupport.h"
#include "kvztextitemeditor.h"
#include "kvztimerecordingwidget.h"

#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {
const QString Weather = QStringLiteral("Nieselregen am Nachmittag");

using KvzTest::GnomeButtonOrder;

// A button of the box as KVZMessageBox records it: a standard button by its name, another
// by its text; empty for none.
QString nameOf(QMessageBox& box, QAbstractButton* button)
{
    if (!button)
        return QString();
    const QMessageBox::StandardButton standard = box.standardButton(button);
    if (standard == QMessageBox::NoButton)
        return button->text();
    const QMetaObject& meta = QMessageBox::staticMetaObject;
    return QString::fromLatin1(
        meta.enumerator(meta.indexOfEnumerator("StandardButtons")).valueToKey(standard));
}

void showActive(QWidget* window)
{
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// What the question showed and what Return chose.
struct Answered
{
    QString focused;
    QString chosen;
};

// Shows the question as the desktop does and presses Return on the button that has the focus.
KVZMessageBox::BoxHandler pressReturn(Answered* answered)
{
    return [answered](QMessageBox& box) {
        QWidget* before = QApplication::activeWindow();
        showActive(&box);
        QWidget* focused = QApplication::focusWidget();
        answered->focused = nameOf(box, qobject_cast<QAbstractButton*>(focused));
        QTest::keyClick(focused ? focused : &box, Qt::Key_Return);
        answered->chosen = nameOf(box, box.clickedButton());
        box.hide();
        if (before)
            QApplication::setActiveWindow(before);
        return int(box.standardButton(box.clickedButton()));
    };
}

// The rows of the diary file that hold the typed weather; -1 when the file cannot be read.
int storedWeather(const QString& path)
{
    int rows = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("stored"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("SELECT COUNT(*) FROM entry WHERE env_weather1 = ?"));
            query.addBindValue(Weather);
            if (query.exec() && query.next())
                rows = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("stored"));
    return rows;
}
} // namespace

// Every question with an answer that throws the user's work away: shown as the desktop shows
// it, in GNOME's button order and in the default one, Return keeps the work.
class TstDiscardQuestions : public QObject
{
    Q_OBJECT

    // How the user comes to one question, and whether the work is still there afterwards.
    struct Scenario
    {
        QList<QMessageBox::StandardButton> answersBefore; // the boxes that come first
        std::function<void()> ask;
        std::function<bool()> kept;
    };
    using Reach = Scenario (TstDiscardQuestions::*)();
    struct Question
    {
        const char* action;
        const char* title;
        const char* keep; // the answer that keeps the work
        Reach reach;
    };

    static QList<Question> questions()
    {
        using T = TstDiscardQuestions;
        return {
            {"closing the window", "Dokument geändert", "Save", &T::closeTheWindow},
            {"opening another diary", "Dokument geändert", "Save", &T::openAnotherDiary},
            {"a new diary", "Dokument geändert", "Save", &T::makeANewDiary},
            {"quitting, write-protected diary", "Dokument geändert", "Speichern unter",
             &T::quitWriteProtected},
            {"synchronisation off, cloud copy changed", "Cloud Konflikt", "Abbrechen", &T::stopSynchronising},
            {"listed diary gone, its cloud copy left", "Automatische Synchronisation", "Cloud-Datei behalten",
             &T::listedDiaryGone},
            {"report editor, Verwerfen", "Änderungen verwerfen", "No", &T::revertTheReport},
            {"time recording, Abbrechen", "Änderungen verwerfen", "Abort", &T::cancelTimeRecording},
            {"print texts, Abbrechen", "Änderungen verwerfen", "Abort", &T::cancelPrintTexts},
            {"auto-text editor, Abbrechen", "Änderungen verwerfen", "Abort", &T::cancelAutoTexts},
            {"image editor, Abbrechen", "Änderungen verwerfen", "Abort", &T::cancelImageEditor},
            {"text in the image, Abbrechen", "Änderungen verwerfen", "No", &T::cancelTextItem},
            {"dictation player, Abbrechen", "Diktat", "No", &T::cancelAudioPlayer},
        };
    }

    // How the user leaves an editing dialog.
    enum class WayOut
    {
        Escape,
        Close, // the window's close button
        Cancel
    };
    // The way out cancelIn takes: Cancel unless a test chooses another.
    WayOut wayOut = WayOut::Cancel;

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<KVZMainWindow> w;
    std::unique_ptr<KeyPressEater> keys;
    std::unique_ptr<KvzTest::ShimmedPath> protection;
    QString diary;
    QString baseStyle;

    KVZDocument* doc() { return w->document; }
    KVZEntryWidget* editor() { return w->ui.widgetEntry; }
    int shownReport() { return editor()->currentReportId(); }
    QString path(const QString& name) const { return dir->filePath(name); }

    // A saved diary of one report, open in the window as the user has it.
    void openDiary()
    {
        w = std::make_unique<KVZMainWindow>();
        mainWindow = w.get();
        diary = path(QStringLiteral("Baustelle.kz2"));
        KVZFileDialogHelper::setNextFileName(diary);
        w->ui.actionFileSaveAs->trigger();
        QCOMPARE(doc()->getFilepath(), diary);
        w->resize(1400, 900);
        showActive(w.get());
        keys = std::make_unique<KeyPressEater>(w.get());
        qApp->installEventFilter(keys.get());
        KVZDocument::setModified(false);
        KVZMessageBox::clearShown();
        KVZFileDialogHelper::setTestMode(true);
    }

    // Types the weather into the report key by key, as the user does.
    void typeWeather()
    {
        QLineEdit* field = editor()->ui.entrydataEnvWeather1;
        QApplication::setActiveWindow(w.get());
        field->setFocus();
        QVERIFY(field->hasFocus());
        QTest::keyClicks(field, Weather);
        if (QWidget* offer = QApplication::activePopupWidget())
            QTest::keyClick(offer, Qt::Key_Escape);
        QVERIFY(doc_modified);
    }

    bool weatherStillTyped() { return editor()->ui.entrydataEnvWeather1->text() == Weather; }

    // The typed weather, saved by the question's command into the diary file at path.
    Scenario typedThen(std::function<void()> command, const QString& savedTo)
    {
        typeWeather();
        return {{}, command, [savedTo] { return storedWeather(savedTo) == 1; }};
    }

    Scenario closeTheWindow()
    {
        return typedThen([this] { KvzTest::requestClose(w.get()); }, diary);
    }

    Scenario openAnotherDiary()
    {
        const QString other = path(QStringLiteral("Nachbarhaus.kz2"));
        QFile::copy(diary, other);
        return typedThen(
            [this, other] {
                KVZFileDialogHelper::setNextFileName(other);
                w->ui.actionFileOpen->trigger();
            },
            diary);
    }

    Scenario makeANewDiary()
    {
        return typedThen([this] { w->ui.actionFileNew->trigger(); }, diary);
    }

    // "Speichern unter" of the write-protected form leads to the save dialog.
    Scenario quitWriteProtected()
    {
        protection = std::make_unique<KvzTest::ShimmedPath>(KvzTest::ShimmedPath::WriteProtected, diary);
        const QString copy = path(QStringLiteral("Baustelle Kopie.kz2"));
        return typedThen(
            [this, copy] {
                KVZFileDialogHelper::setNextFileName(copy);
                w->ui.actionFileExit->trigger();
            },
            copy);
    }

    // The Google Drive folder as the active cloud; answers its program folder.
    QString useCloud()
    {
        const QString cloud = path(QStringLiteral("drive/Apps/Tramveld"));
        QDir().mkpath(cloud);
        QSettings().setValue(KVZMainWindow::ActiveCloudKey, 2);
        QSettings().setValue(KVZCloudFolders::GDriveFolderKey, path(QStringLiteral("drive")));
        w->activeCloud = 2;
        return cloud;
    }

    // The cloud copy changed while the diary has changes: the conflict question.
    Scenario stopSynchronising()
    {
        const QString cloud = useCloud();
        QFile::copy(diary, cloud + QStringLiteral("/Baustelle.kz2"));
        // No cloud time recorded: the cloud copy counts as changed.
        w->cloudSync->addSyncFile2List(diary, {KVZSyncFileTime::of(diary), QDateTime()});
        typeWeather();
        return {
            {QMessageBox::Ok},
            [this] { w->cloudSync->stopCloudSync(true); },
            [this] { return doc_modified && weatherStillTyped() && w->cloudSync->isInSyncFilelist(diary); }};
    }

    // A listed diary is gone from its folder: its cloud copy may be the only one left.
    Scenario listedDiaryGone()
    {
        const QString cloud = useCloud();
        const QString gone = path(QStringLiteral("Nachbarhaus.kz2"));
        const QString cloudCopy = cloud + QStringLiteral("/Nachbarhaus.kz2");
        QFile::copy(diary, cloudCopy);
        w->cloudSync->addSyncFile2List(gone, {KVZSyncFileTime::of(diary), KVZSyncFileTime::of(cloudCopy)});
        return {{},
                [this, gone, cloud] { w->cloudSync->syncCloudFile(gone, cloud); },
                [cloudCopy] { return QFile::exists(cloudCopy); }};
    }

    // The editor keeps its "Verwerfen" button hidden; its slot asks all the same.
    Scenario revertTheReport()
    {
        typeWeather();
        return {
            {}, [this] { editor()->on_pushButtonRevert_clicked(); }, [this] { return weatherStillTyped(); }};
    }

    // Leaves the dialog by wayOut. Escape is pressed as often as a user does: a cell editor
    // or a drawing tool still open takes the first one.
    void leave(QDialog* dialog, QAbstractButton* cancel)
    {

        switch (wayOut) {
        case WayOut::Escape: {
            const int asked = KVZMessageBox::shown().size();
            for (int press = 0; press < 3 && dialog->isVisible() && KVZMessageBox::shown().size() == asked;
                 ++press)
                KvzTest::pressKey(Qt::Key_Escape);
            break;
        }
        case WayOut::Close:
            KvzTest::requestClose(dialog);
            break;
        case WayOut::Cancel:
            QTest::mouseClick(cancel, Qt::LeftButton);
            break;
        }
    }

    // The dialog `open` runs, shown and active, changed by the user (`change`); the question
    // comes from its way out (wayOut). The work is kept when it stays open and holds the change.
    Scenario cancelIn(std::function<void()> open, std::function<void(QDialog*)> change,
                      std::function<QAbstractButton*(QDialog*)> cancel,
                      std::function<bool(QDialog*)> holdsChange)
    {
        auto keptOpen = std::make_shared<bool>(false);
        const auto ask = [=] {
            KVZDialogs::setNextHandler([=](QDialog* dialog) {
                showActive(dialog);
                change(dialog);
                leave(dialog, cancel(dialog));
                *keptOpen = dialog->isVisible() && holdsChange(dialog);
                return int(QDialog::Rejected);
            });
            open();
        };
        return {{}, ask, [keptOpen] { return *keptOpen; }};
    }

    Scenario cancelTimeRecording()
    {
        KVZSqlTableModel* workforce = doc()->modelEntryWorkforce(shownReport());
        doc()->appendEntryWorkforce(shownReport());
        workforce->submitAll();
        const int workforceId = workforce->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
        auto recording = [](QDialog* dialog) { return static_cast<KVZTimeRecordingWidget*>(dialog); };
        return cancelIn(
            [this, workforceId] {
                KVZShellHooks::instance().startTimeRecording(w.get(), doc(), workforceId, shownReport());
            },
            [=](QDialog* dialog) {
                QTest::mouseClick(recording(dialog)->ui.tableViewTimeRecording->addButton(), Qt::LeftButton);
                KvzTest::typeCellByCell({"4", "Helfer", "0700", "1230", "30"});
            },
            [=](QDialog* dialog) { return recording(dialog)->ui.pushButtonCancel; },
            [=](QDialog* dialog) {
                auto* times =
                    qobject_cast<KVZSqlTableModel*>(recording(dialog)->ui.tableViewTimeRecording->model());
                return times && times->rowCount() == 1 &&
                       times->data(0, QStringLiteral("person_type"), Qt::EditRole).toString() == "Helfer";
            });
    }

    Scenario cancelPrintTexts()
    {
        auto texts = [](QDialog* dialog) { return static_cast<KVZPrintTextsEditor*>(dialog); };
        const auto weatherCell = [=](QDialog* dialog) {
            QAbstractItemModel* model = texts(dialog)->ui.tableView->model();
            const QModelIndexList hits = model->match(model->index(0, 0), Qt::DisplayRole,
                                                      QStringLiteral("Wetter:"), 1, Qt::MatchExactly);
            return hits.value(0).siblingAtColumn(1);
        };
        return cancelIn(
            [this] { w->ui.actionDrucktexte->trigger(); },
            [=](QDialog* dialog) {
                KvzTest::doubleClickCell(texts(dialog)->ui.tableView, weatherCell(dialog));
                KvzTest::typeKeys(QStringLiteral("Witterung:"));
                KvzTest::pressKey(Qt::Key_Return);
            },
            [=](QDialog* dialog) { return texts(dialog)->ui.pushButtonCancel; },
            [=](QDialog* dialog) { return weatherCell(dialog).data().toString() == "Witterung:"; });
    }

    Scenario cancelAutoTexts()
    {
        const auto allOff = [](QDialog* dialog) {
            return dialog->findChild<QToolButton*>(QStringLiteral("tb_allCompletersOff"));
        };
        return cancelIn([] { KVZShellHooks::instance().editAutoTexts(); },
                        [=](QDialog* dialog) { QTest::mouseClick(allOff(dialog), Qt::LeftButton); },
                        [](QDialog* dialog) {
                            return dialog->findChild<QPushButton*>(QStringLiteral("pushButtonCancel"));
                        },
                        [](QDialog* dialog) {
                            return !static_cast<CompleterEditor*>(dialog)->model()->info(0)->isEnabled;
                        });
    }

    // A line drawn with two clicks into the photo.
    Scenario cancelImageEditor()
    {
        QPixmap photo(800, 600);
        photo.fill(Qt::white);
        auto editorOf = [](QDialog* dialog) { return static_cast<KVZImageEditorWidget*>(dialog); };
        return cancelIn(
            [this, photo] {
                KVZImageEditorWidget imageEditor(doc(), 7, shownReport(), photo, 0, w.get());
                KVZDialogs::exec(&imageEditor);
            },
            [=](QDialog* dialog) {
                dialog->findChild<QToolButton*>(QStringLiteral("toolButtonLine"))->click();
                QWidget* view = editorOf(dialog)->ui.graphicsViewImageEditor->viewport();
                QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(100, 100));
                QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(200, 150));
            },
            [=](QDialog* dialog) { return editorOf(dialog)->ui.pushButtonCancel; },
            [=](QDialog* dialog) { return editorOf(dialog)->editorScene().items().size() >= 2; });
    }

    Scenario cancelTextItem()
    {
        auto textEditor = [](QDialog* dialog) { return static_cast<KVZTextEditor*>(dialog); };
        return cancelIn(
            [this] {
                KVZTextEditor text(Qt::black, 2, w.get());
                text.setText(QStringLiteral("Wand"));
                KVZDialogs::exec(&text);
            },
            [=](QDialog* dialog) {
                QTest::keyClicks(textEditor(dialog)->getTextEdit(), QStringLiteral(" Estrich"));
            },
            [=](QDialog* dialog) { return textEditor(dialog)->ui.pushButtonCancel; },
            [=](QDialog* dialog) {
                return textEditor(dialog)->getTextEdit()->toPlainText().contains(QStringLiteral("Estrich"));
            });
    }

    Scenario cancelAudioPlayer()
    {
        KvzTest::addDictation(doc(), shownReport(), KvzTest::recordingBytes(), 1);
        auto player = [](QDialog* dialog) { return static_cast<KVZAudioPlayer*>(dialog); };
        return cancelIn([this] { QTest::mouseClick(editor()->ui.pbAudio, Qt::LeftButton); },
                        [=](QDialog* dialog) {
                            QTest::keyClicks(player(dialog)->form().textEdit,
                                             QStringLiteral(" Decke betoniert"));
                        },
                        [=](QDialog* dialog) { return player(dialog)->form().pbCancel; },
                        [=](QDialog* dialog) {
                            return player(dialog)->form().textEdit->toPlainText().contains("Decke betoniert");
                        });
    }

    // The large editor of the report's "Leistungsstand", opened by the button in the field.
    Scenario cancelLargeTextEditor()
    {
        KVZSpellCheckerCompleterTextEdit* field = editor()->ui.entrydataProgress->editor();
        auto text = [](QDialog* dialog) {
            return static_cast<KVZRichTextEditDialog*>(dialog)->editor()->editor();
        };
        return cancelIn(
            [this, field] {
                QApplication::setActiveWindow(w.get());
                field->setFocus();
                QTest::mouseClick(field->largeEditorButton(), Qt::LeftButton);
            },
            [=](QDialog* dialog) {
                text(dialog)->setFocus();
                KvzTest::typeKeys(QStringLiteral("Estrich verlegt"));
                if (QWidget* offer = QApplication::activePopupWidget())
                    QTest::keyClick(offer, Qt::Key_Escape);
            },
            [](QDialog* dialog) {
                return dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
            },
            [=](QDialog* dialog) { return text(dialog)->toPlainText().contains("Estrich verlegt"); });
    }

    // The editing dialogs, each left by every way out.
    static QList<Question> editingDialogs()
    {
        using T = TstDiscardQuestions;
        return {
            {"time recording", "Änderungen verwerfen", "Abort", &T::cancelTimeRecording},
            {"print texts", "Änderungen verwerfen", "Abort", &T::cancelPrintTexts},
            {"auto-text editor", "Änderungen verwerfen", "Abort", &T::cancelAutoTexts},
            {"image editor", "Änderungen verwerfen", "Abort", &T::cancelImageEditor},
            {"text in the image", "Änderungen verwerfen", "No", &T::cancelTextItem},
            {"dictation player", "Diktat", "No", &T::cancelAudioPlayer},
            {"large report text editor", "Änderungen verwerfen", "Abort", &T::cancelLargeTextEditor},
        };
    }

    // Asks the question as the scenario reaches it, shown as the desktop shows it in the
    // button order given, and presses Return: the answer that keeps the work is the default
    // and keeps it.
    void returnKeeps(const Question& asked, bool gnome)
    {
        if (gnome)
            QApplication::setStyle(new GnomeButtonOrder(QStyleFactory::create(baseStyle)));
        const Scenario scenario = (this->*asked.reach)();
        KVZMessageBox::clearShown();
        for (QMessageBox::StandardButton answer : scenario.answersBefore)
            KVZMessageBox::setNextBoxHandler([answer](QMessageBox&) { return int(answer); });
        Answered answered;
        KVZMessageBox::setNextBoxHandler(pressReturn(&answered));

        scenario.ask();

        const KVZMessageBox::Shown shown = KVZMessageBox::shown().value(scenario.answersBefore.size());
        QCOMPARE(shown.title, QString::fromUtf8(asked.title));
        QCOMPARE(shown.defaultButton, QString::fromUtf8(asked.keep));
        QCOMPARE(answered.focused, QString::fromUtf8(asked.keep));
        QCOMPARE(answered.chosen, QString::fromUtf8(asked.keep));
        QVERIFY(scenario.kept());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(KvzTest::diskShimLoaded());
        baseStyle = QApplication::style()->objectName();
        // The player needs no sound device.
        qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
        qputenv("GST_PLUGIN_FEATURE_RANK",
                "pulsesink:NONE,pipewiresink:NONE,alsasink:NONE,jackaudiosink:NONE,"
                "oss4sink:NONE,osssink:NONE,openalsink:NONE");
    }

    void init()
    {
        QSettings().clear();
        QSettings().setValue(QStringLiteral("language"), 42);
        KVZShellHooks::reset();
        KVZSoundOutput::setAvailableForTest(true);
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        KVZFileDialogHelper::setTestMode(true);
        KVZDocument::setModified(false);
        wayOut = WayOut::Cancel;
        dir = std::make_unique<QTemporaryDir>();
        openDiary();
    }

    void cleanup()
    {
        QApplication::setStyle(QStyleFactory::create(baseStyle));
        protection.reset();
        keys.reset();
        if (w->document->isStateValid())
            w->document->closeDocument();
        w.reset();
        mainWindow = nullptr;
        if (CKzTexts::self()->textModel)
            CKzTexts::self()->resetModel();
        KVZDocument::setModified(false);
    }

    void returnKeepsTheWork_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<bool>("gnome");
        const QList<Question> all = questions();
        for (int i = 0; i < all.size(); ++i) {
            QTest::addRow("%s, GNOME order", all.at(i).action) << i << true;
            QTest::addRow("%s, default order", all.at(i).action) << i << false;
        }
    }

    void returnKeepsTheWork()
    {
        QFETCH(int, question);
        QFETCH(bool, gnome);
        returnKeeps(questions().at(question), gnome);
    }

    // Escape, the window's close button and Cancel of every editing dialog with changed
    // input ask its question, each once, and Return on it keeps the dialog open with the input.
    void everyWayOutAsks_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("gnome");
        const QList<Question> all = editingDialogs();
        const QList<std::pair<const char*, WayOut>> ways{
            {"Escape", WayOut::Escape}, {"close button", WayOut::Close}, {"Cancel", WayOut::Cancel}};
        for (int i = 0; i < all.size(); ++i) {
            for (const auto& [name, way] : ways) {
                QTest::addRow("%s, %s, GNOME order", all.at(i).action, name) << i << int(way) << true;
                QTest::addRow("%s, %s, default order", all.at(i).action, name) << i << int(way) << false;
            }
        }
    }

    void everyWayOutAsks()
    {
        QFETCH(int, dialog);
        QFETCH(int, way);
        QFETCH(bool, gnome);
        wayOut = WayOut(way);
        returnKeeps(editingDialogs().at(dialog), gnome);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
    }

    // A printed text typed in "Drucktexte ändern" and let go by any way out is gone: the
    // printout's texts and the editor opened again show the text as it was.
    void discardedPrintTextIsGone_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Escape") << int(WayOut::Escape);
        QTest::newRow("close button") << int(WayOut::Close);
        QTest::newRow("Cancel") << int(WayOut::Cancel);
    }

    void discardedPrintTextIsGone()
    {
        QFETCH(int, way);
        wayOut = WayOut(way);
        const QString manHours = QStringLiteral("%1 Mannstunden");
        const int id = CKzTexts::TextList.indexOf(manHours);
        QVERIFY(id >= 0);
        const auto printedCell = [manHours](QDialog* dialog) {
            QAbstractItemModel* model = static_cast<KVZPrintTextsEditor*>(dialog)->ui.tableView->model();
            const QModelIndexList hits =
                model->match(model->index(0, 0), Qt::DisplayRole, manHours, 1, Qt::MatchExactly);
            return hits.value(0).siblingAtColumn(1);
        };
        bool closed = false;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            showActive(dialog);
            auto* texts = static_cast<KVZPrintTextsEditor*>(dialog);
            KvzTest::doubleClickCell(texts->ui.tableView, printedCell(dialog));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            KvzTest::typeKeys(QStringLiteral("%1 Std."));
            KvzTest::pressKey(Qt::Key_Return);
            KVZMessageBox::setNextAnswer(QMessageBox::Ok);
            leave(dialog, texts->ui.pushButtonCancel);
            closed = !dialog->isVisible();
            return dialog->result();
        });
        w->ui.actionDrucktexte->trigger();

        QCOMPARE(CKzTexts::self()->text(id), manHours);
        QCOMPARE(KVZPrintTextModel::getValues().value(manHours), manHours);
        KVZPrintTextsEditor reopened(w.get());
        QCOMPARE(printedCell(&reopened).data().toString(), manHours);
        QVERIFY(closed);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Änderungen verwerfen"));
    }
};

KVZ_TEST_MAIN(TstDiscardQuestions)
#include "tst_discardquestions.moc"
