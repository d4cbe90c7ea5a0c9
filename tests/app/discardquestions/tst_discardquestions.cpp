#include "ckzshared.h"
#include "ckztexts.h"
#include "completereditor.h"
#include "completerinfo.h"
#include "completermodel.h"
#include "kvzallentrytablemodel.h"
#include "kvzaudioplayer.h"
#include "kvzautotexts.h"
#include "kvzbuttonorder.h"
#include "kvzcloudfolders.h"
#include "kvzcloudsync.h"
#include "kvzcompanydialog.h"
#include "kvzcompleter.h"
#include "kvzdialogs.h"
#include "kvzdictationfixture.h"
#include "kvzdocument.h"
#include "kvzentrywidget.h"
#include "kvzexchangebuilder.h"
#include "kvzexchangesettingsdialog.h"
#include "kvzfiledialoghelper.h"
#include "kvzfilefixtures.h"
#include "kvzfilelineedit.h"
#include "kvzimageeditorwidget.h"
#include "kvzimagemanagerwidget.h"
#include "kvzmaildialog.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzprinttextmodel.h"
#include "kvzprinttextseditor.h"
#include "kvzprogramlanguage.h"
#include "kvzprojectdatawidget.h"
#include "kvzrichtextedit.h"
#include "kvzrichtexteditdialog.h"
#include "kvzschemadb.h"
#include "kvzshellhooks.h"
#include "kvzsoundoutput.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvzsqltablemodel.h"
#include "kvzsyncfiletime.h"
#include "kvztableview.h"
#include "kvztableviewdialog.h"
#include "kvztestsupport.h"
#include "kvztextitemeditor.h"
#include "kvztimerecordingwidget.h"
#include "kvzviewselection.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace {
const QString Weather = QStringLiteral("Nieselregen am Nachmittag");
const QString ProjectNameTyped = QStringLiteral(" Nord");

using KvzTest::GnomeButtonOrder;

void showActive(QWidget* window)
{
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// How the user leaves the question.
enum Leave
{
    PressReturn,
    PressEscape,
    CloseRequest // the window's close button
};

// What the question showed and what leaving it chose.
struct Answered
{
    QString focused;
    QString chosen;
};

// Shows the question as the desktop does and leaves it: Return or Escape pressed on the button
// that has the focus, or a close request. Answers the clicked button, -1 for none.
KVZMessageBox::BoxHandler leaveBy(Leave how, Answered* answered)
{
    return [how, answered](QMessageBox& box) {
        QWidget* before = QApplication::activeWindow();
        showActive(&box);
        QWidget* focused = QApplication::focusWidget();
        answered->focused = KVZMessageBox::nameOf(box, qobject_cast<QAbstractButton*>(focused));
        if (how == CloseRequest)
            KvzTest::requestClose(&box);
        else
            QTest::keyClick(focused ? focused : &box, how == PressReturn ? Qt::Key_Return : Qt::Key_Escape);
        QAbstractButton* clicked = box.clickedButton();
        answered->chosen = KVZMessageBox::nameOf(box, clicked);
        box.hide();
        if (before)
            QApplication::setActiveWindow(before);
        return clicked ? int(box.standardButton(clicked)) : -1;
    };
}

// The button of the box named `preferred` when it has a mnemonic, else the first button
// that has one; null when none has.
QAbstractButton* buttonWithMnemonic(const QMessageBox& box, const char* preferred)
{
    QAbstractButton* found = nullptr;
    for (QAbstractButton* button : box.buttons()) {
        if (button->shortcut().isEmpty())
            continue;
        if (KVZMessageBox::nameOf(box, button) == QString::fromUtf8(preferred))
            return button;
        if (!found)
            found = button;
    }
    return found;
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
// it, in GNOME's button order and in the default one, Return keeps the work; so do Escape and
// the window's close button.
class TstDiscardQuestions : public QObject
{
    Q_OBJECT

    // How the user comes to one question, and whether the work is still there afterwards.
    struct Scenario
    {
        QList<int> answersBefore; // the boxes that come first: standard buttons or choice indexes
        std::function<void()> ask;
        std::function<bool()> kept;
    };
    using Reach = Scenario (TstDiscardQuestions::*)();
    struct Question
    {
        const char* action;
        const char* title;
        const char* keep; // the answer that keeps the work: the default, Return's
        Reach reach;
        const char* escape = nullptr; // the answer of Escape and the close request, when not keep
    };

    static QList<Question> questions()
    {
        using T = TstDiscardQuestions;
        return {
            {"closing the window", "Dokument geändert", "Save", &T::closeTheWindow, "Cancel"},
            {"opening another diary", "Dokument geändert", "Save", &T::openAnotherDiary, "Cancel"},
            {"a new diary", "Dokument geändert", "Save", &T::makeANewDiary, "Cancel"},
            {"quitting, write-protected diary", "Dokument geändert", "Speichern unter",
             &T::quitWriteProtected, "Abbrechen"},
            {"synchronisation off, cloud copy changed", "Cloud Konflikt", "Abbrechen", &T::stopSynchronising},
            {"listed diary gone, its cloud copy left", "Automatische Synchronisation", "Cloud-Datei behalten",
             &T::listedDiaryGone},
            {"report editor, Verwerfen", "Änderungen verwerfen", "No", &T::revertTheReport},
            {"time recording, Abbrechen", "Änderungen verwerfen", "Cancel", &T::cancelTimeRecording},
            {"print texts, Abbrechen", "Änderungen verwerfen", "Cancel", &T::cancelPrintTexts},
            {"print texts, a text without its %1 open, Abbrechen", "Änderungen verwerfen", "Cancel",
             &T::typeOverPrintTextCell},
            {"auto-text editor, Abbrechen", "Änderungen verwerfen", "Cancel", &T::cancelAutoTexts},
            {"image editor, Abbrechen", "Änderungen verwerfen", "Cancel", &T::cancelImageEditor},
            {"text in the image, Abbrechen", "Änderungen verwerfen", "No", &T::cancelTextItem},
            {"dictation player, Abbrechen", "Diktat", "No", &T::cancelAudioPlayer},
            {"dictation player, Aufnahme löschen", "Diktat löschen", "No", &T::deleteTheDictation},
            {"dictation player, OK with a new text", "Diktat", "No", &T::keepTheDictationWithItsText},
            {"report, Bericht löschen", "Bericht löschen", "No", &T::deleteTheReport},
            {"report, Bericht abschließen", "Bericht abschließen", "No", &T::finishTheReport},
            {"report table, delete a row", "Eintrag entfernen", "No", &T::deleteATableRow},
            {"company list, delete a person", "Eintrag entfernen", "No", &T::deleteAPerson},
            {"material's document, remove", "Dokument löschen", "No", &T::removeTheDocument},
            {"photos, delete one", "Bild löschen", "Abort", &T::deleteAPhoto},
            {"photos, delete all", "Alle Bilder löschen", "Abort", &T::deleteAllPhotos},
            {"mail, reset", "E-Mail zurücksetzen", "No", &T::resetTheMail},
            {"mail, delete an address list", "Eintrag entfernen", "No", &T::deleteAnAddressList},
            {"mail, delete a recipient", "Eintrag entfernen", "No", &T::deleteARecipient},
            {"diary by mail, reset", "E-Mail zurücksetzen", "No", &T::resetTheDiaryMail},
            {"print texts, factory settings", "Auf Werkseinstellungen zurücksetzen", "Cancel",
             &T::resetPrintTexts},
            {"settings, load", "Einstellungen laden", "Cancel", &T::loadSettings},
            {"import, empty company list", "Stammdaten Synchronisation", "Abbrechen",
             &T::importEmptyCompanyList},
            {"synchronisation off, exchange file deleted", "Automatische Synchronisation", "No",
             &T::deleteWaitingExchangeFile},
            {"synchronisation on, diary changed", "Dokument geändert", "Save", &T::startSynchronising,
             "Cancel"},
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
    std::unique_ptr<KvzTest::ShimmedPath> protection;
    QString diary;
    QString baseStyle;
    // The language of the row's window, when not German without Qt's texts.
    std::optional<KvzTest::ProgramLanguage> translation;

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
        QVERIFY(KVZDocument::isModified());
    }

    // The weather as typed: no key typed at a question reaches the field behind it.
    bool weatherStillTyped() { return editor()->ui.entrydataEnvWeather1->text() == Weather; }

    // The typed weather is kept when saved into the diary file at path, or still typed and
    // unsaved in the open diary.
    bool weatherKept(const QString& savedTo)
    {
        return storedWeather(savedTo) == 1 || (KVZDocument::isModified() && weatherStillTyped());
    }

    // The typed weather, and the question's command.
    Scenario typedThen(std::function<void()> command, const QString& savedTo)
    {
        typeWeather();
        return {{}, command, [this, savedTo] { return weatherKept(savedTo); }};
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
            [this] { return KVZDocument::isModified() && weatherStillTyped() && w->cloudSync->isInSyncFilelist(diary); }};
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

    // Leaves the dialog by wayOut, letting its changes go at the question; answers its result
    // and whether it closed.
    int discard(QDialog* dialog, QAbstractButton* cancel, bool* closed)
    {
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        leave(dialog, cancel);
        *closed = !dialog->isVisible();
        return dialog->result();
    }

    // The dialog `open` runs, shown and active, changed by the user (`change`); the question
    // comes from what the user does then (`act`). The work is kept when it stays open and
    // holds the change.
    Scenario changeThen(std::function<void()> open, std::function<void(QDialog*)> change,
                        std::function<void(QDialog*)> act, std::function<bool(QDialog*)> holdsChange)
    {
        auto keptOpen = std::make_shared<bool>(false);
        const auto ask = [=] {
            KVZDialogs::setNextHandler([=](QDialog* dialog) {
                showActive(dialog);
                change(dialog);
                act(dialog);
                *keptOpen = dialog->isVisible() && holdsChange(dialog);
                return int(QDialog::Rejected);
            });
            open();
        };
        return {{}, ask, [keptOpen] { return *keptOpen; }};
    }

    // changeThen with a click on the dialog's button `press`.
    Scenario pressIn(std::function<void()> open, std::function<void(QDialog*)> change,
                     std::function<QAbstractButton*(QDialog*)> press,
                     std::function<bool(QDialog*)> holdsChange)
    {
        return changeThen(
            open, change, [press](QDialog* dialog) { QTest::mouseClick(press(dialog), Qt::LeftButton); },
            holdsChange);
    }

    // changeThen leaving the dialog by wayOut; `cancel` gives its Cancel button.
    Scenario cancelIn(std::function<void()> open, std::function<void(QDialog*)> change,
                      std::function<QAbstractButton*(QDialog*)> cancel,
                      std::function<bool(QDialog*)> holdsChange)
    {
        return changeThen(
            open, change, [this, cancel](QDialog* dialog) { leave(dialog, cancel(dialog)); }, holdsChange);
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
                // The breaks stay open: Tab from them passes the hours the times give to a new row.
                KvzTest::typeCellByCell({"4", "Helfer", "0700", "1230"});
                KvzTest::typeKeys(QStringLiteral("30"));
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
        return changePrintTextThen(
            [this](QDialog* dialog) { leave(dialog, printTexts(dialog)->ui.pushButtonCancel); });
    }

    Scenario resetPrintTexts()
    {
        return changePrintTextThen([](QDialog* dialog) {
            QTest::mouseClick(printTexts(dialog)->ui.pb_factoryDefaults, Qt::LeftButton);
        });
    }

    static KVZPrintTextsEditor* printTexts(QDialog* dialog)
    {
        return static_cast<KVZPrintTextsEditor*>(dialog);
    }

    // The cell of "Drucktexte ändern" that holds the printed text of a default text.
    static QModelIndex printTextCell(QDialog* dialog, const QString& standard)
    {
        QAbstractItemModel* model = printTexts(dialog)->ui.tableView->model();
        const QModelIndexList hits =
            model->match(model->index(0, 0), Qt::DisplayRole, standard, 1, Qt::MatchExactly);
        return hits.value(0).siblingAtColumn(1);
    }

    // The print text of the weather retyped in the print texts editor, then what the user does (`act`).
    Scenario changePrintTextThen(std::function<void(QDialog*)> act)
    {
        const QString weather = QStringLiteral("Wetter:");
        return changeThen([this] { w->ui.actionDrucktexte->trigger(); },
                          [=](QDialog* dialog) {
                              KvzTest::doubleClickCell(printTexts(dialog)->ui.tableView,
                                                       printTextCell(dialog, weather));
                              KvzTest::typeKeys(QStringLiteral("Witterung:"));
                              KvzTest::pressKey(Qt::Key_Return);
                          },
                          act,
                          [=](QDialog* dialog) {
                              return printTextCell(dialog, weather).data().toString() == "Witterung:";
                          });
    }

    // The cell of "%1 Mannstunden" typed over, its editor left open, with a text that lacks the
    // "%1": leaving asks only whether to drop it, and keeping it leaves it in the editor.
    Scenario typeOverPrintTextCell()
    {
        const QString manHours = QStringLiteral("%1 Mannstunden");
        const QString typed = QStringLiteral("Mannstunden gesamt");
        return cancelIn([this] { w->ui.actionDrucktexte->trigger(); },
                        [=](QDialog* dialog) {
                            KvzTest::doubleClickCell(printTexts(dialog)->ui.tableView,
                                                     printTextCell(dialog, manHours));
                            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                            KvzTest::typeKeys(typed);
                        },
                        [](QDialog* dialog) { return printTexts(dialog)->ui.pushButtonCancel; },
                        [=](QDialog* dialog) {
                            return openEditorText(printTexts(dialog)->ui.tableView,
                                                  printTextCell(dialog, manHours)) == typed;
                        });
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

    // The dictation player of the report, opened by its button.
    static KVZAudioPlayer* player(QDialog* dialog) { return static_cast<KVZAudioPlayer*>(dialog); }
    void openThePlayer() { QTest::mouseClick(editor()->ui.pbAudio, Qt::LeftButton); }

    Scenario deleteTheDictation()
    {
        const int dictation = KvzTest::addDictation(doc(), shownReport(), KvzTest::recordingBytes(), 1);
        return pressIn([this] { openThePlayer(); }, [](QDialog*) {},
                       [](QDialog* dialog) { return player(dialog)->form().pbDeleteAudio; },
                       [dictation](QDialog*) { return KvzTest::dictationStatus(dictation) != -1; });
    }

    // OK after a new text asks whether the dictation may go now.
    Scenario keepTheDictationWithItsText()
    {
        const int dictation = KvzTest::addDictation(doc(), shownReport(), KvzTest::recordingBytes(), 1);
        const auto ask = [this] {
            KVZDialogs::setNextHandler([](QDialog* dialog) {
                showActive(dialog);
                QTest::keyClicks(player(dialog)->form().textEdit, QStringLiteral(" Decke betoniert"));
                QTest::mouseClick(player(dialog)->form().pbOk, Qt::LeftButton);
                return dialog->result();
            });
            openThePlayer();
        };
        return {{}, ask, [dictation] { return KvzTest::dictationStatus(dictation) != -1; }};
    }

    int reportCount()
    {
        return KvzTest::scalarBound(*KVZDocument::database(), "SELECT COUNT(*) FROM entry", {}).toInt();
    }

    Scenario deleteTheReport()
    {
        const int reports = reportCount();
        return {{},
                [this] { w->ui.actionEntryDelete->trigger(); },
                [this, reports] { return reports > 0 && reportCount() == reports; }};
    }

    // Finishing locks the report for good and deletes its dictation.
    Scenario finishTheReport()
    {
        const int dictation = KvzTest::addDictation(doc(), shownReport(), KvzTest::recordingBytes(), 1);
        const int report = shownReport();
        return {{},
                [this] { QTest::mouseClick(editor()->ui.pushButtonFinish, Qt::LeftButton); },
                [report, dictation] {
                    return KvzTest::dictationStatus(dictation) != -1 &&
                           KvzTest::scalarBound(*KVZDocument::database(),
                                                "SELECT locked FROM entry WHERE id = ?", {report})
                                   .toInt() == 0;
                }};
    }

    // The tab of the report editor that holds the widget, brought to the front as the user does.
    void showTabOf(QWidget* widget)
    {
        QTabWidget* tabs = editor()->ui.tabWidget;
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(widget))
                QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
        }
        // The tables take the editor's state from posted events, as the window's loop delivers them.
        QCoreApplication::processEvents();
        QVERIFY(widget->isVisible());
    }

    // A removed row stays counted until the model is written: kept means no removal pending.
    static bool holdsRows(KVZSqlTableModel* model, int rows)
    {
        return model->rowCount() == rows && !model->isDirty();
    }
    static bool holdsOneRow(KVZSqlTableModel* model) { return holdsRows(model, 1); }

    Scenario deleteATableRow()
    {
        KVZSqlTableModel* attendees = doc()->modelEntryAttendee(shownReport());
        doc()->appendEntryAttendee(shownReport());
        attendees->submitAll();
        KVZTableView* view = editor()->ui.entrydataAttendees;
        showTabOf(view);
        return {{},
                [view] {
                    KvzTest::selectRows(view, {0}, 0);
                    QTest::mouseClick(view->deleteButton(), Qt::LeftButton);
                },
                [attendees] { return holdsOneRow(attendees); }};
    }

    // A plan attached to a material of the report through its cell, as the user does.
    Scenario removeTheDocument()
    {
        KVZSqlTableModel* materials = doc()->modelEntryConstructionmaterial(shownReport());
        doc()->appendEntryConstructionmaterial(shownReport());
        materials->submitAll();
        KVZTableView* view = editor()->ui.entrydataConstructionMaterial;
        showTabOf(view);
        const QString plan = path(QStringLiteral("plan.pdf"));
        QFile file(plan);
        file.open(QIODevice::WriteOnly);
        file.write("%PDF-1.4");
        file.close();
        KvzTest::doubleClickCell(view,
                                 materials->index(0, materials->fieldIndex(QStringLiteral("document"))));
        const QPointer<KVZFileLineEdit> field = view->findChild<KVZFileLineEdit*>();
        KVZMessageBox::setNextChoice(0); // "Datei erstellen": the documents file is made
        KVZFileDialogHelper::setNextFileName(plan);
        QTest::mouseClick(field->completerButton, Qt::LeftButton);
        return {{},
                [field] { QTest::mouseClick(field->removerButton, Qt::LeftButton); },
                [field] { return field && field->text() == QStringLiteral("plan.pdf"); }};
    }

    // Two photos of the report's progress, in the photo window of its button.
    Scenario deletePhotosBy(std::function<void(KVZImageManagerWidget*)> choose,
                            std::function<QAbstractButton*(KVZImageManagerWidget*)> press)
    {
        for (int i = 0; i < 2; ++i) {
            QPixmap photo(64, 48);
            photo.fill(i == 0 ? Qt::red : Qt::blue);
            doc()->appendSectionRow(KVZDocument::SectionPhoto1, shownReport(), doc()->createImage(photo),
                                    QStringLiteral("Foto %1").arg(i + 1));
        }
        doc()->modelEntryPhoto1(shownReport())->submitAll();
        auto photos = [](QDialog* dialog) { return static_cast<KVZImageManagerWidget*>(dialog); };
        return pressIn([this] { QTest::mouseClick(editor()->ui.pushButtonPhotos1, Qt::LeftButton); },
                       [=](QDialog* dialog) { choose(photos(dialog)); },
                       [=](QDialog* dialog) { return press(photos(dialog)); },
                       [this](QDialog*) { return doc()->modelEntryPhoto1(shownReport())->rowCount() == 2; });
    }

    Scenario deleteAPhoto()
    {
        return deletePhotosBy(
            [](KVZImageManagerWidget* photos) { KvzTest::selectRows(photos->ui.tableViewImages, {1}, 1); },
            [](KVZImageManagerWidget* photos) { return photos->ui.toolButtonRemoveImages; });
    }

    Scenario deleteAllPhotos()
    {
        return deletePhotosBy([](KVZImageManagerWidget*) {},
                              [](KVZImageManagerWidget* photos) { return photos->ui.toolButtonRemoveAll; });
    }

    // A person of the company list, deleted in the list's dialog.
    Scenario deleteAPerson()
    {
        doc()->appendCompany1(QStringLiteral("Bauleiter"));
        KVZSqlTableModel* persons = doc()->modelCompany1();
        persons->submitAll();
        auto shown = std::make_shared<int>(-1);
        auto companies = [](QDialog* dialog) {
            return static_cast<KVZProjectDataWidget*>(dialog)->ui.tableViewCompanies1;
        };
        return pressIn([this] { w->ui.actionSettingsCompanyList->trigger(); },
                       [=](QDialog* dialog) {
                           QCoreApplication::processEvents();
                           *shown = persons->rowCount();
                           KvzTest::selectRows(companies(dialog), {0}, 0);
                       },
                       [=](QDialog* dialog) { return companies(dialog)->deleteButton(); },
                       [=](QDialog*) { return *shown > 0 && holdsRows(persons, *shown); });
    }

    // The report's mail dialog, opened by its command.
    static KVZMailDialog* mail(QDialog* dialog) { return static_cast<KVZMailDialog*>(dialog); }
    void openTheMail() { w->ui.actionEntrySendAsEmail->trigger(); }

    Scenario resetTheMail()
    {
        return pressIn(
            [this] { openTheMail(); },
            [](QDialog* dialog) {
                QTest::keyClicks(mail(dialog)->ui.lineEditMailSubject, QStringLiteral(" Nachtrag"));
                QTest::keyClicks(mail(dialog)->ui.textEditMailContent, QStringLiteral("Bitte Risse ansehen"));
            },
            [](QDialog* dialog) { return mail(dialog)->ui.pushButtonRevertMailContent; },
            [](QDialog* dialog) {
                return mail(dialog)->ui.lineEditMailSubject->text().endsWith(QStringLiteral(" Nachtrag")) &&
                       mail(dialog)->ui.textEditMailContent->toPlainText().contains(
                           QStringLiteral("Bitte Risse ansehen"));
            });
    }

    // An address list of one recipient; its id.
    int addAddressList()
    {
        const int row = doc()->appendAddresslist();
        doc()->modelAddresslist()->submitAll();
        const int list = doc()->modelAddresslist()->data(row, QStringLiteral("id"), Qt::EditRole).toInt();
        doc()->appendAddresslistItem(list, true, false);
        doc()->modelAddresslistItem(list)->submitAll();
        return list;
    }

    Scenario deleteAnAddressList()
    {
        addAddressList();
        return pressIn(
            [this] { openTheMail(); },
            [](QDialog* dialog) { KvzTest::selectRows(mail(dialog)->ui.tableViewAddresslist, {0}, 0); },
            [](QDialog* dialog) { return mail(dialog)->ui.tableViewAddresslist->deleteButton(); },
            [this](QDialog*) { return holdsOneRow(doc()->modelAddresslist()); });
    }

    // The first address list clicked, which shows its recipients.
    static void chooseFirstList(QDialog* dialog)
    {
        KVZTableView* lists = mail(dialog)->ui.tableViewAddresslist;
        QTest::mouseClick(lists->viewport(), Qt::LeftButton, {},
                          lists->visualRect(lists->model()->index(0, 1)).center());
        QCoreApplication::processEvents(); // the recipients' table takes its first cell
    }

    Scenario deleteARecipient()
    {
        const int list = addAddressList();
        return pressIn(
            [this] { openTheMail(); },
            [](QDialog* dialog) {
                chooseFirstList(dialog);
                KvzTest::selectRows(mail(dialog)->ui.tableViewAddresslistItem, {0}, 0);
            },
            [](QDialog* dialog) { return mail(dialog)->ui.tableViewAddresslistItem->deleteButton(); },
            [this, list](QDialog*) { return holdsOneRow(doc()->modelAddresslistItem(list)); });
    }

    // The diary sent by mail to the mobile device: the mail dialog of the export.
    Scenario resetTheDiaryMail()
    {
        const auto field = [](QDialog* dialog, const char* name) {
            return dialog->findChild<QWidget*>(name);
        };
        return pressIn(
            [this] { w->ui.actionExportDatabaseByEmail->trigger(); },
            [=](QDialog* dialog) {
                QTest::keyClick(field(dialog, "leSubject"), Qt::Key_End);
                QTest::keyClicks(field(dialog, "leSubject"), QStringLiteral(" Nachtrag"));
                QTest::keyClicks(field(dialog, "teContent"), QStringLiteral("Bitte Risse ansehen"));
            },
            [](QDialog* dialog) { return dialog->findChild<QPushButton*>(QStringLiteral("pbReset")); },
            [](QDialog* dialog) {
                return dialog->findChild<QLineEdit*>(QStringLiteral("leSubject"))
                           ->text()
                           .endsWith(" Nachtrag") &&
                       dialog->findChild<QTextEdit*>(QStringLiteral("teContent"))
                           ->toPlainText()
                           .contains(QStringLiteral("Bitte Risse ansehen"));
            });
    }

    // A settings file with another company format waits to be loaded.
    Scenario loadSettings()
    {
        const QString key = QStringLiteral("CompanyOutputFormats/format2Field1");
        QSettings().setValue(key, QStringLiteral("company"));
        const QString file = path(QStringLiteral("Einstellungen.kvzsettings"));
        KVZExchangeSettingsDialog::exportSettings(file);
        QSettings().setValue(key, QStringLiteral("lastname"));
        auto settings = [](QDialog* dialog) { return static_cast<KVZExchangeSettingsDialog*>(dialog); };
        return pressIn(
            [this, file] {
                KVZFileDialogHelper::setNextFileName(file);
                w->ui.actionExportImportSettings->trigger();
            },
            [=](QDialog* dialog) {
                QRadioButton* load = settings(dialog)->radioLoad;
                QTest::mouseClick(load, Qt::LeftButton, {}, QPoint(6, load->height() / 2)); // its circle
            },
            [=](QDialog* dialog) { return settings(dialog)->buttonOk; },
            [key](QDialog*) { return QSettings().value(key).toString() == QStringLiteral("lastname"); });
    }

    int companyCount()
    {
        return KvzTest::scalarBound(*KVZDocument::database(), "SELECT COUNT(*) FROM company", {}).toInt();
    }

    // The app sent the project without a company: the manual import of its exchange file.
    Scenario importEmptyCompanyList()
    {
        doc()->appendCompany2();
        doc()->modelCompany2()->submitAll();
        const int companies = companyCount();
        const QString exchangeFile = path(QStringLiteral("Baustelle.kze"));
        {
            KvzTest::ExchangeFileBuilder app(exchangeFile, QStringLiteral("Baustelle.kz2"));
            app.addReport(QStringLiteral("020"), QDate(2015, 2, 1),
                          {{"user_id", "MK"}, {"creation_date", "2015-02-01T07:00:00"}});
            app.setProjectRecord({{"name", "Neubau Kita"}});
        }
        return {{},
                [this, exchangeFile] {
                    KVZFileDialogHelper::setNextFileName(exchangeFile);
                    w->ui.actionExchangeReport->trigger();
                },
                [this, companies] { return companies > 0 && companyCount() == companies; }};
    }

    // The diary synchronised through the cloud folder, a copy in step there.
    QString synchronised()
    {
        const QString cloud = useCloud();
        const QString cloudCopy = cloud + QStringLiteral("/Baustelle.kz2");
        QFile::copy(diary, cloudCopy);
        w->cloudSync->addSyncFile2List(diary, {KVZSyncFileTime::of(diary), KVZSyncFileTime::of(cloudCopy)});
        return cloud;
    }

    // An exchange file of the app waits in the cloud folder when the synchronisation goes off;
    // "Austauschdatei löschen" asks again.
    Scenario deleteWaitingExchangeFile()
    {
        const QString waiting = synchronised() + QStringLiteral("/Baustelle.2015-03-01T10-15-30.kze");
        KvzTest::ExchangeFileBuilder(waiting, QStringLiteral("Baustelle.kz2"))
            .addReport(QStringLiteral("020"), QDate(2015, 2, 1), {{"user_id", "MK"}});
        return {{QMessageBox::Ok, 1},
                [this] { w->ui.actionStopCloudSync->trigger(); },
                [waiting] { return QFile::exists(waiting); }};
    }

    // Switching the synchronisation on with the weather typed: the first copy asks to save.
    Scenario startSynchronising()
    {
        useCloud();
        typeWeather();
        return {{QMessageBox::Ok},
                [this] { w->ui.actionStartCloudSync->trigger(); },
                [this] { return weatherKept(diary); }};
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

    // "Projektdaten" with the project name typed on, key by key.
    Scenario cancelProjectData()
    {
        auto form = [](QDialog* dialog) { return &static_cast<KVZProjectDataWidget*>(dialog)->ui; };
        return cancelIn([this] { w->ui.actionSettingsProjectData->trigger(); },
                        [=](QDialog* dialog) { typeProjectName(form(dialog)->lineEditProjectname); },
                        [=](QDialog* dialog) { return form(dialog)->pushButtonCancel; },
                        [=](QDialog* dialog) {
                            return form(dialog)->lineEditProjectname->text().endsWith(ProjectNameTyped);
                        });
    }

    // Typed at the end of the field, after a click into it.
    static void typeProjectName(QLineEdit* name)
    {
        QCoreApplication::processEvents(); // the window's pending events take no focus meanwhile
        QTest::mouseClick(name, Qt::LeftButton);
        QTest::keyClick(name, Qt::Key_End);
        KvzTest::typeKeys(ProjectNameTyped);
        if (QWidget* offer = QApplication::activePopupWidget())
            QTest::keyClick(offer, Qt::Key_Escape);
    }

    // The company cell of a new row of the report table, opened with its list.
    void openCompanyCell(const QString& table, int (KVZDocument::*append)(int))
    {
        auto* view = editor()->findChild<KVZTableView*>(table);
        KVZSqlTableModel* model = view->kvzModel();
        (doc()->*append)(shownReport());
        model->submitAll();
        QTabWidget* pages = editor()->ui.tabWidget;
        for (int page = 0; page < pages->count(); ++page) {
            if (pages->widget(page)->isAncestorOf(view))
                pages->setCurrentIndex(page);
        }
        QApplication::setActiveWindow(w.get());
        QCoreApplication::processEvents(); // the table's pending events take no focus meanwhile
        KvzTest::doubleClickCell(view, model->index(model->rowCount() - 1, QStringLiteral("company_id")));
    }

    static KVZCompanyDialog* companyForm(QDialog* dialog) { return static_cast<KVZCompanyDialog*>(dialog); }

    // "Gewerk / Baufirma anlegen" by "Neu..." of a workforce row's list, a last name typed in.
    Scenario cancelNewCompany()
    {
        return cancelIn(
            [this] {
                openCompanyCell(QStringLiteral("entrydataWorkforce"), &KVZDocument::appendEntryWorkforce);
                KvzTest::pressKey(Qt::Key_Home);
                KvzTest::pressKey(Qt::Key_Return);
            },
            [](QDialog* dialog) {
                companyForm(dialog)->le_name->setFocus();
                KvzTest::typeKeys(QStringLiteral("Huber"));
            },
            [](QDialog* dialog) { return companyForm(dialog)->pBt_cancel; },
            [](QDialog* dialog) { return companyForm(dialog)->le_name->text() == QLatin1String("Huber"); });
    }

    // "Am Bau beteiligte Person anlegen" by a name typed into an attendee row's list that
    // begins no entry, typed on in the form.
    Scenario cancelNewPerson()
    {
        return cancelIn(
            [this] {
                openCompanyCell(QStringLiteral("entrydataAttendees"), &KVZDocument::appendEntryAttendee);
                KvzTest::typeKeys(QStringLiteral("Z"));
            },
            [](QDialog*) { KvzTest::typeKeys(QStringLiteral("immermann")); },
            [](QDialog* dialog) { return companyForm(dialog)->pBt_cancel; },
            [](QDialog* dialog) {
                return companyForm(dialog)->le_name->text() == QLatin1String("Zimmermann");
            });
    }

    // The editing dialogs, each left by every way out.
    static QList<Question> editingDialogs()
    {
        using T = TstDiscardQuestions;
        return {
            {"time recording", "Änderungen verwerfen", "Cancel", &T::cancelTimeRecording},
            {"print texts", "Änderungen verwerfen", "Cancel", &T::cancelPrintTexts},
            {"auto-text editor", "Änderungen verwerfen", "Cancel", &T::cancelAutoTexts},
            {"image editor", "Änderungen verwerfen", "Cancel", &T::cancelImageEditor},
            {"text in the image", "Änderungen verwerfen", "No", &T::cancelTextItem},
            {"dictation player", "Diktat", "No", &T::cancelAudioPlayer},
            {"large report text editor", "Änderungen verwerfen", "Cancel", &T::cancelLargeTextEditor},
            {"project data", "Änderungen verwerfen", "Cancel", &T::cancelProjectData},
            {"company form, Neu... from the list", "Änderungen verwerfen", "Cancel", &T::cancelNewCompany},
            {"person form, a name typed", "Änderungen verwerfen", "Cancel", &T::cancelNewPerson},
        };
    }

    // The mail dialogs, which ask as the editing dialogs do.
    static QList<Question> mailDialogs()
    {
        using T = TstDiscardQuestions;
        return {
            {"mail, subject", "Änderungen verwerfen", "Cancel", &T::cancelMailSubject},
            {"mail, recipient", "Änderungen verwerfen", "Cancel", &T::cancelMailRecipient},
            {"diary by mail, subject", "Änderungen verwerfen", "Cancel", &T::cancelDiaryMail},
        };
    }

    // The subject of the report's mail typed on, key by key.
    Scenario cancelMailSubject()
    {
        return cancelIn([this] { openTheMail(); },
                        [](QDialog* dialog) { typeProjectName(mail(dialog)->ui.lineEditMailSubject); },
                        [](QDialog* dialog) { return mail(dialog)->ui.pushButtonCancel; },
                        [](QDialog* dialog) {
                            return mail(dialog)->ui.lineEditMailSubject->text().endsWith(ProjectNameTyped);
                        });
    }

    // A recipient's address typed into its cell and written by Return.
    Scenario cancelMailRecipient()
    {
        KVZSqlTableModel* recipients = doc()->modelAddresslistItem(addAddressList());
        const QString address = QStringLiteral("bauherr@example.de");
        const auto written = [=] {
            return recipients->data(0, QStringLiteral("email"), Qt::EditRole).toString() == address;
        };
        return cancelIn([this] { openTheMail(); },
                        [=](QDialog* dialog) {
                            chooseFirstList(dialog);
                            KVZTableView* view = mail(dialog)->ui.tableViewAddresslistItem;
                            KvzTest::doubleClickCell(
                                view, view->model()->index(0, recipients->fieldIndex("email")));
                            KvzTest::typeKeys(address);
                            KvzTest::pressKey(Qt::Key_Return);
                            QVERIFY(written());
                        },
                        [](QDialog* dialog) { return mail(dialog)->ui.pushButtonCancel; },
                        [=](QDialog*) { return written(); });
    }

    // The subject of the diary's mail to the mobile device typed on, key by key.
    Scenario cancelDiaryMail()
    {
        const auto subject = [](QDialog* dialog) { return dialog->findChild<QLineEdit*>("leSubject"); };
        return cancelIn([this] { w->ui.actionExportDatabaseByEmail->trigger(); },
                        [=](QDialog* dialog) { typeProjectName(subject(dialog)); },
                        [](QDialog* dialog) { return dialog->findChild<QPushButton*>("pbCancel"); },
                        [=](QDialog* dialog) { return subject(dialog)->text().endsWith(ProjectNameTyped); });
    }

    // The dialogs with cells, a text typed into one whose editor is still open.
    static QList<Question> openCells()
    {
        using T = TstDiscardQuestions;
        return {
            {"time recording", "Änderungen verwerfen", "Cancel", &T::typeInTimeRecordingCell},
            {"print texts", "Änderungen verwerfen", "Cancel", &T::typeInPrintTextCell},
            {"print texts, a text without its %1", "Änderungen verwerfen", "Cancel",
             &T::typeOverPrintTextCell},
            {"auto-text editor", "Änderungen verwerfen", "Cancel", &T::typeInAutoTextEntry},
            {"project data, company list", "Änderungen verwerfen", "Cancel", &T::typeInCompanyCell},
            {"mail, address list", "Änderungen verwerfen", "Cancel", &T::typeInAddressListCell},
        };
    }

    // What the cell's editor, open still, holds; a null text when it has none.
    static QString openEditorText(QAbstractItemView* view, const QModelIndex& cell)
    {
        QWidget* editor = view->indexWidget(cell);
        while (editor && editor->focusProxy())
            editor = editor->focusProxy();
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            return line->text();
        if (auto* text = qobject_cast<QTextEdit*>(editor))
            return text->toPlainText();
        return QString();
    }

    // The dialog `open` runs with a cell (`cellOf` in `viewOf`) opened by a double click and
    // `typed` on at its end, the editor left open; then the way out. Kept: the text in the
    // editor, still open after the question, or in the cell where Cancel's click left it.
    Scenario typeInOpenCell(std::function<void()> open, std::function<QAbstractItemView*(QDialog*)> viewOf,
                            std::function<QModelIndex(QDialog*)> cellOf, const QString& typed,
                            std::function<QAbstractButton*(QDialog*)> cancel)
    {
        auto text = std::make_shared<QString>();
        return cancelIn(
            open,
            [=](QDialog* dialog) {
                QCoreApplication::processEvents(); // the window's pending events take no focus meanwhile
                const QModelIndex cell = cellOf(dialog);
                *text = cell.data(Qt::EditRole).toString() + typed;
                KvzTest::doubleClickCell(viewOf(dialog), cell);
                KvzTest::pressKey(Qt::Key_End);
                KvzTest::typeKeys(typed);
                if (QWidget* offer = QApplication::activePopupWidget())
                    QTest::keyClick(offer, Qt::Key_Escape);
                QCOMPARE(openEditorText(viewOf(dialog), cell), *text);
            },
            cancel,
            [=](QDialog* dialog) {
                const QModelIndex cell = cellOf(dialog);
                return openEditorText(viewOf(dialog), cell) == *text ||
                       (wayOut == WayOut::Cancel && cell.data(Qt::EditRole).toString() == *text);
            });
    }

    // A recorded row "4 Maurer" of a workforce row; " EG" typed on its type.
    Scenario typeInTimeRecordingCell()
    {
        KVZSqlTableModel* workforce = doc()->modelEntryWorkforce(shownReport());
        doc()->appendEntryWorkforce(shownReport());
        workforce->submitAll();
        const int workforceId = workforce->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
        KVZSqlTableModel* times = doc()->modelEntryTimeRecording(shownReport());
        const int row = doc()->appendEntryTimeRecording(shownReport(), workforceId);
        times->setData(row, QStringLiteral("person_count"), 4);
        times->setData(row, QStringLiteral("person_type"), QStringLiteral("Maurer"));
        times->submitAll();
        auto recording = [](QDialog* dialog) { return static_cast<KVZTimeRecordingWidget*>(dialog); };
        auto view = [=](QDialog* dialog) { return recording(dialog)->ui.tableViewTimeRecording; };
        return typeInOpenCell(
            [this, workforceId] {
                KVZShellHooks::instance().startTimeRecording(w.get(), doc(), workforceId, shownReport());
            },
            view,
            [=](QDialog* dialog) {
                return view(dialog)->model()->index(0, times->fieldIndex("person_type"));
            },
            QStringLiteral(" EG"), [=](QDialog* dialog) { return recording(dialog)->ui.pushButtonCancel; });
    }

    Scenario typeInPrintTextCell()
    {
        return typeInOpenCell(
            [this] { w->ui.actionDrucktexte->trigger(); },
            [](QDialog* dialog) { return printTexts(dialog)->ui.tableView; },
            [](QDialog* dialog) { return printTextCell(dialog, QStringLiteral("%1 Mannstunden")); },
            QStringLiteral(" gesamt"),
            [](QDialog* dialog) { return printTexts(dialog)->ui.pushButtonCancel; });
    }

    // The list of "Baustellenbesetzung", shown by a click where another is shown, holds "Maurer";
    // " EG" typed on it.
    Scenario typeInAutoTextEntry()
    {
        const QString table = QStringLiteral("Baustellenbesetzung");
        KVZAutoTexts::writeEntry(3, table, QString(), {QStringLiteral("Maurer")});
        auto editorOf = [](QDialog* dialog) { return static_cast<CompleterEditor*>(dialog); };
        return typeInOpenCell([] { KVZShellHooks::instance().editAutoTexts(); },
                              [=](QDialog* dialog) { return editorOf(dialog)->valuesView(); },
                              [=](QDialog* dialog) {
                                  // The list is clicked unless it is shown already.
                                  QTableView* lists = editorOf(dialog)->fieldsView();
                                  const QModelIndexList hits =
                                      lists->model()->match(lists->model()->index(0, 0), Qt::DisplayRole,
                                                            table, 1, Qt::MatchContains);
                                  if (lists->currentIndex().row() != hits.value(0).row()) {
                                      lists->scrollTo(hits.value(0));
                                      QTest::mouseClick(lists->viewport(), Qt::LeftButton, {},
                                                        lists->visualRect(hits.value(0)).center());
                                  }
                                  QAbstractItemModel* entries = editorOf(dialog)->valuesView()->model();
                                  return entries ? entries->index(0, 0) : QModelIndex();
                              },
                              QStringLiteral(" EG"),
                              [](QDialog* dialog) {
                                  return dialog->findChild<QPushButton*>(QStringLiteral("pushButtonCancel"));
                              });
    }

    // A person "Maurer" of the company list; a telephone number typed into the empty cell.
    Scenario typeInCompanyCell()
    {
        KVZSqlTableModel* persons = doc()->modelCompany1();
        const int row = doc()->appendCompany1(QStringLiteral("Bauleiter"));
        persons->setData(row, QStringLiteral("lastname"), QStringLiteral("Maurer"));
        persons->submitAll();
        auto data = [](QDialog* dialog) { return static_cast<KVZProjectDataWidget*>(dialog); };
        auto view = [=](QDialog* dialog) { return data(dialog)->ui.tableViewCompanies1; };
        return typeInOpenCell(
            [this] { w->ui.actionSettingsCompanyList->trigger(); }, view,
            [=](QDialog* dialog) {
                QAbstractItemModel* model = view(dialog)->model();
                const QModelIndexList hits =
                    model->match(model->index(0, persons->fieldIndex("lastname")), Qt::DisplayRole,
                                 QStringLiteral("Maurer"), 1, Qt::MatchExactly);
                return hits.value(0).siblingAtColumn(persons->fieldIndex("telephone"));
            },
            QStringLiteral("089 1234"), [=](QDialog* dialog) { return data(dialog)->ui.pushButtonCancel; });
    }

    // An address list "Neue Adressliste"; " Rohbau" typed on its name.
    Scenario typeInAddressListCell()
    {
        addAddressList();
        auto view = [](QDialog* dialog) { return mail(dialog)->ui.tableViewAddresslist; };
        return typeInOpenCell(
            [this] { openTheMail(); }, view,
            [=](QDialog* dialog) {
                return view(dialog)->model()->index(0, doc()->modelAddresslist()->fieldIndex("name"));
            },
            QStringLiteral(" Rohbau"), [](QDialog* dialog) { return mail(dialog)->ui.pushButtonCancel; });
    }

    // Reaches the question, shown as the desktop shows it in the button order given, and
    // leaves it (Return, Escape or a close request): the default is the answer that keeps the
    // work, and so is the Escape answer.
    void leaveQuestion(const Question& asked, bool gnome, Leave leave)
    {
        const QString keep = QString::fromUtf8(asked.keep);
        const QString escape = asked.escape ? QString::fromUtf8(asked.escape) : keep;
        Answered answered;
        const Scenario scenario = ask(asked, gnome, leaveBy(leave, &answered));

        const KVZMessageBox::Shown shown = KVZMessageBox::shown().value(scenario.answersBefore.size());
        QCOMPARE(shown.title, QString::fromUtf8(asked.title));
        QCOMPARE(shown.defaultButton, keep);
        QCOMPARE(shown.escapeButton, escape);
        QCOMPARE(answered.focused, keep);
        QCOMPARE(answered.chosen, leave == PressReturn ? keep : escape);
        QVERIFY(scenario.kept());
    }

    // Reaches the question in the button order given and hands its box to `answer`; answers
    // the way there.
    Scenario ask(const Question& asked, bool gnome, KVZMessageBox::BoxHandler answer)
    {
        if (gnome)
            QApplication::setStyle(new GnomeButtonOrder(QStyleFactory::create(baseStyle)));
        const Scenario scenario = (this->*asked.reach)();
        // What the way there left to the event loop is done before the user goes on, as in
        // the running program.
        QCoreApplication::processEvents();
        KVZMessageBox::clearShown();
        for (int before : scenario.answersBefore)
            KVZMessageBox::setNextBoxHandler([before](QMessageBox&) { return before; });
        KVZMessageBox::setNextBoxHandler(std::move(answer));
        scenario.ask();
        return scenario;
    }

    using Ways = QList<std::pair<const char*, WayOut>>;

    // Rows of the dialogs, each left by each way in GNOME's button order and in the default one.
    static void addWayOutRows(const QList<Question>& all, const Ways& ways)
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("gnome");
        for (int i = 0; i < all.size(); ++i) {
            for (const auto& [name, way] : ways) {
                QTest::addRow("%s, %s, GNOME order", all.at(i).action, name) << i << int(way) << true;
                QTest::addRow("%s, %s, default order", all.at(i).action, name) << i << int(way) << false;
            }
        }
    }

    // The diary opened anew in a window made in the language of the translation file (none for
    // German), Qt's own texts in it too, as the program starts in it: its fields read and write
    // dates as the language does.
    void reopenIn(const QString& language)
    {
        cleanup();
        translation.emplace(language, true);
        QVERIFY(translation->ready());
        init();
    }

    // Every question, under Qt's dialogs and under GNOME's.
    static void letterRows()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<bool>("gnome");
        const QList<Question> all = questions();
        for (int i = 0; i < all.size(); ++i) {
            QTest::addRow("%s, Qt's dialogs", all.at(i).action) << i << false;
            QTest::addRow("%s, GNOME's dialogs", all.at(i).action) << i << true;
        }
    }

    // The question of the row, shown in the language: each button has a letter of its own or
    // none, and so has the check box.
    void checkLetters(const QString& language)
    {
        QFETCH(int, question);
        QFETCH(bool, gnome);
        reopenIn(language);
        std::optional<KvzTest::GnomeDialogs> dialogs;
        if (gnome)
            dialogs.emplace();
        QStringList shared;
        Answered answered;
        ask(questions().at(question), false, [&](QMessageBox& box) {
            shared = KvzTest::sharedLetters(&box);
            return leaveBy(PressEscape, &answered)(box);
        });
        QVERIFY(!answered.chosen.isEmpty());
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(KvzTest::diskShimLoaded());
        // As the start-up does: Alt with a button's letter presses it at once.
        KVZMessageBox::takeAltInEveryBox();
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
        // The personal-data notice before a first new-company form is not a question of leaving.
        QSettings().setValue(QStringLiteral("Messages/dontShowDataProtectionMsg"), true);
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
        if (w->document->isStateValid())
            w->document->closeDocument();
        w.reset();
        mainWindow = nullptr;
        if (CKzTexts::self()->textModel)
            CKzTexts::self()->resetModel();
        KVZDocument::setModified(false);
        translation.reset();
    }

    void returnOrEscapeKeepsTheWork_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<bool>("gnome");
        QTest::addColumn<int>("leave");
        const QList<Question> all = questions();
        for (int i = 0; i < all.size(); ++i) {
            QTest::addRow("%s, GNOME order", all.at(i).action) << i << true << int(PressReturn);
            QTest::addRow("%s, default order", all.at(i).action) << i << false << int(PressReturn);
            QTest::addRow("%s, Escape", all.at(i).action) << i << false << int(PressEscape);
            QTest::addRow("%s, close request", all.at(i).action) << i << false << int(CloseRequest);
        }
    }

    void returnOrEscapeKeepsTheWork()
    {
        QFETCH(int, question);
        QFETCH(bool, gnome);
        QFETCH(int, leave);
        leaveQuestion(questions().at(question), gnome, Leave(leave));
    }

    // A user typing on into a question that came up unread answers nothing: each letter of
    // each button's text, typed alone, leaves the box open, also those GNOME's texts make
    // mnemonics ("&OK"). Alt with a button's letter answers with that button.
    void plainLetterAnswersNothing_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<bool>("gnome");
        const QList<Question> all = questions();
        for (int i = 0; i < all.size(); ++i) {
            QTest::addRow("%s, GNOME's dialogs", all.at(i).action) << i << true;
            QTest::addRow("%s, Qt's dialogs", all.at(i).action) << i << false;
        }
    }

    void plainLetterAnswersNothing()
    {
        QFETCH(int, question);
        QFETCH(bool, gnome);
        const Question asked = questions().at(question);
        QString answeredBy; // the letter that answered the box
        QString altButton;  // the button whose letter was typed with Alt
        Answered answered;
        const Scenario scenario = ask(asked, gnome, [&](QMessageBox& box) {
            QWidget* before = QApplication::activeWindow();
            if (gnome)
                KvzTest::useGnomeButtonTexts(box);
            showActive(&box);
            for (QAbstractButton* button : box.buttons()) {
                for (const QChar c : button->text()) {
                    if (!c.isLetter() || !answeredBy.isEmpty())
                        continue;
                    KvzTest::typeKey(KvzTest::keyReceiver(), c.toLower());
                    if (KvzTest::pressing(box))
                        answeredBy = QStringLiteral("%1 of %2").arg(c, button->text());
                }
            }
            if (!answeredBy.isEmpty()) {
                // answered already
            } else if (QAbstractButton* lettered = buttonWithMnemonic(box, asked.keep)) {
                altButton = KVZMessageBox::nameOf(box, lettered);
                const int letter = lettered->shortcut()[0] & ~Qt::KeyboardModifierMask;
                KvzTest::pressKey(Qt::Key(letter), Qt::AltModifier);
                // The button clicked is compared afterwards.
                static_cast<void>(QTest::qWaitFor([&box] { return box.clickedButton() != nullptr; }, KvzTest::WatchdogMs));
            } else {
                KvzTest::pressKey(Qt::Key_Escape);
            }
            QAbstractButton* clicked = box.clickedButton();
            answered.chosen = KVZMessageBox::nameOf(box, clicked);
            box.hide();
            if (before)
                QApplication::setActiveWindow(before);
            return clicked ? int(box.standardButton(clicked)) : -1;
        });
        QVERIFY2(answeredBy.isEmpty(), qPrintable(answeredBy));
        if (!altButton.isEmpty())
            QCOMPARE(answered.chosen, altButton);
        if (answered.chosen == QString::fromUtf8(asked.keep))
            QVERIFY(scenario.kept());
    }

    // Escape, the window's close button and Cancel of every editing dialog with changed
    // input ask its question, each once, and Return on it keeps the dialog open with the input.
    void everyWayOutAsks_data()
    {
        addWayOutRows(
            editingDialogs() + mailDialogs(),
            {{"Escape", WayOut::Escape}, {"close button", WayOut::Close}, {"Cancel", WayOut::Cancel}});
    }

    void everyWayOutAsks()
    {
        QFETCH(int, dialog);
        QFETCH(int, way);
        QFETCH(bool, gnome);
        wayOut = WayOut(way);
        leaveQuestion((editingDialogs() + mailDialogs()).at(dialog), gnome, PressReturn);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
    }

    // Every place that asks the common question before changes are dropped: the editing
    // dialogs and the mail dialogs but those that ask their own (the text in the image, the
    // dictation player).
    static QList<Question> discardQuestions()
    {
        QList<Question> common;
        for (const Question& asked :
             editingDialogs() + mailDialogs() +
                 QList<Question>{{"print texts, a text without its %1", "Änderungen verwerfen", "Cancel",
                                  &TstDiscardQuestions::typeOverPrintTextCell}}) {
            if (QLatin1String(asked.keep) == QLatin1String("Cancel"))
                common << asked;
        }
        return common;
    }

    // The discard question is one wherever it is asked: the same title, text, buttons, default
    // and Escape answer, and with GNOME's button texts the same mnemonics; Alt+O gives OK there,
    // which lets the changes go.
    void discardQuestionIsTheSameEverywhere_data()
    {
        QTest::addColumn<int>("question");
        const QList<Question> all = discardQuestions();
        for (int i = 0; i < all.size(); ++i)
            QTest::addRow("%s", all.at(i).action) << i;
    }

    void discardQuestionIsTheSameEverywhere()
    {
        QFETCH(int, question);
        QStringList mnemonics;
        QString chosen;
        const Scenario scenario = ask(discardQuestions().at(question), true, [&](QMessageBox& box) {
            QWidget* before = QApplication::activeWindow();
            KvzTest::useGnomeButtonTexts(box);
            showActive(&box);
            for (QAbstractButton* button : box.buttons())
                mnemonics << KVZMessageBox::nameOf(box, button) + QLatin1Char(' ') +
                                 button->shortcut().toString();
            KvzTest::pressKey(Qt::Key_O, Qt::AltModifier);
            // The button clicked is compared afterwards.
            static_cast<void>(QTest::qWaitFor([&box] { return box.clickedButton() != nullptr; }, KvzTest::WatchdogMs));
            QAbstractButton* clicked = box.clickedButton();
            chosen = KVZMessageBox::nameOf(box, clicked);
            box.hide();
            if (before)
                QApplication::setActiveWindow(before);
            return clicked ? int(box.standardButton(clicked)) : -1;
        });

        QCOMPARE(KVZMessageBox::shown().size(), 1);
        const KVZMessageBox::Shown shown = KVZMessageBox::lastShown();
        QCOMPARE(shown.title, QStringLiteral("Änderungen verwerfen"));
        QCOMPARE(shown.text, QStringLiteral("Sollen die Änderungen verworfen werden?"));
        QCOMPARE(shown.buttons, (QStringList{"Ok", "Cancel"}));
        QCOMPARE(shown.defaultButton, QStringLiteral("Cancel"));
        QCOMPARE(shown.escapeButton, QStringLiteral("Cancel"));
        mnemonics.sort();
        QCOMPARE(mnemonics, (QStringList{"Cancel Alt+C", "Ok Alt+O"}));
        QCOMPARE(chosen, QStringLiteral("Ok"));
        QVERIFY(!scenario.kept());
    }

    // At the question on quitting with changes, Alt with the letter "Save" begins with under Qt's
    // dialogs (its letter there) saves; under GNOME's German dialogs, whose "S&peichern" has
    // another letter, it does nothing, and Escape then keeps the work. It never discards.
    void altWithSavesInitialNeverDiscards_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("gnome");
        QTest::addColumn<int>("letter");
        QTest::addColumn<QString>("chosen");
        for (const bool gnome : {false, true}) {
            const char* dialogs = gnome ? "GNOME's dialogs" : "Qt's dialogs";
            QTest::addRow("German, %s", dialogs)
                << QString() << gnome << int(Qt::Key_S) << (gnome ? "Cancel" : "Save");
            QTest::addRow("English, %s", dialogs) << "kvz_en" << gnome << int(Qt::Key_S) << "Save";
            QTest::addRow("Spanish, %s", dialogs) << "kvz_es" << gnome << int(Qt::Key_G) << "Save";
        }
    }

    void altWithSavesInitialNeverDiscards()
    {
        QFETCH(QString, language);
        QFETCH(bool, gnome);
        QFETCH(int, letter);
        QFETCH(QString, chosen);
        reopenIn(language);
        std::optional<KvzTest::GnomeDialogs> dialogs;
        if (gnome)
            dialogs.emplace();
        QString answered;
        const Scenario scenario = ask(questions().first(), false, [&answered, letter](QMessageBox& box) {
            QWidget* before = QApplication::activeWindow();
            showActive(&box);
            KvzTest::pressKey(Qt::Key(letter), Qt::AltModifier);
            if (!KvzTest::pressing(box))
                KvzTest::pressKey(Qt::Key_Escape);
            QAbstractButton* clicked = box.clickedButton();
            answered = KVZMessageBox::nameOf(box, clicked);
            box.hide();
            if (before)
                QApplication::setActiveWindow(before);
            return clicked ? int(box.standardButton(clicked)) : -1;
        });
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(answered, chosen);
        QCOMPARE(storedWeather(diary), chosen == QLatin1String("Save") ? 1 : 0);
        QVERIFY(scenario.kept());
    }

    // Every question, shown under Qt's dialogs and under GNOME's (the theme Qt loads on that
    // desktop: its button order, texts and letters) in each language: no two buttons share a
    // letter. One test function a language, so that each runs on its own.
    void eachButtonHasALetterOfItsOwnInGerman_data() { letterRows(); }
    void eachButtonHasALetterOfItsOwnInGerman() { checkLetters(QString()); }
    void eachButtonHasALetterOfItsOwnInEnglish_data() { letterRows(); }
    void eachButtonHasALetterOfItsOwnInEnglish() { checkLetters(QStringLiteral("kvz_en")); }
    void eachButtonHasALetterOfItsOwnInSpanish_data() { letterRows(); }
    void eachButtonHasALetterOfItsOwnInSpanish() { checkLetters(QStringLiteral("kvz_es")); }

    // A text typed into a cell whose editor is still open is a change: the close button and
    // Cancel ask, each once, and Return on the question keeps the text, after the close button
    // in the editor still open. (Escape typed in the cell reverts only that cell.)
    void typedCellStillOpenAsks_data()
    {
        addWayOutRows(openCells(), {{"close button", WayOut::Close}, {"Cancel", WayOut::Cancel}});
    }

    void typedCellStillOpenAsks()
    {
        QFETCH(int, dialog);
        QFETCH(int, way);
        QFETCH(bool, gnome);
        wayOut = WayOut(way);
        leaveQuestion(openCells().at(dialog), gnome, PressReturn);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
    }

    // The windows with a table that keep what is typed: the large table view, "+" and a
    // measure typed, and the photo manager, a photo's title typed. Left with the cell's editor
    // still open by the close button or by the window's own button, the text is stored,
    // without a question; the new row holds it, and the cell's auto-text list has learned it.
    void openCellIsKeptOnClose_data()
    {
        QTest::addColumn<bool>("photos");
        QTest::addColumn<bool>("closeButton");
        for (const bool photos : {false, true}) {
            const char* window = photos ? "photo manager" : "large table view";
            QTest::addRow("%s, close button", window) << photos << true;
            QTest::addRow("%s, its own button", window) << photos << false;
        }
    }

    void openCellIsKeptOnClose()
    {
        QFETCH(bool, photos);
        QFETCH(bool, closeButton);
        const QString typed =
            photos ? QStringLiteral("Baugrube Nord Aushub") : QStringLiteral("Baustrom angemeldet");
        KVZSqlTableModel* model = photos ? doc()->modelEntryPhoto1(shownReport())
                                         : doc()->modelEntryConstructionmeasure(shownReport());
        const QString column = photos ? QStringLiteral("caption") : QStringLiteral("description");
        if (photos) {
            QPixmap photo(64, 48);
            photo.fill(Qt::red);
            doc()->appendSectionRow(KVZDocument::SectionPhoto1, shownReport(), doc()->createImage(photo),
                                    QStringLiteral("foto1.jpg"));
            QVERIFY(model->submitAll());
        }
        QString open;
        std::optional<KVZCompleter::Name> list;
        QStringList before;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            showActive(dialog);
            QCoreApplication::processEvents();
            QAbstractButton* own = nullptr;
            if (photos) {
                auto* manager = static_cast<KVZImageManagerWidget*>(dialog);
                KVZTableView* view = manager->ui.tableViewImages;
                KvzTest::doubleClickCell(view, view->model()->index(0, model->fieldIndex(column)));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
                own = manager->ui.pushButtonOk;
            } else {
                auto* large = static_cast<KVZTableViewDialog*>(dialog);
                QTest::mouseClick(large->getTableView()->addButton(), Qt::LeftButton);
                QCoreApplication::processEvents();
                own = large->closeButton();
            }
            KvzTest::typeKeys(typed);
            if (QWidget* offer = QApplication::activePopupWidget())
                QTest::keyClick(offer, Qt::Key_Escape);
            QTableView* view = dialog->findChild<QTableView*>();
            open = openEditorText(view, view->currentIndex());
            if (const KVZCompleter* own = KVZCompleter::of(QApplication::focusWidget())) {
                list = own->name();
                before = own->entryList();
            }
            if (closeButton)
                KvzTest::requestClose(dialog);
            else
                QTest::mouseClick(own, Qt::LeftButton);
            return dialog->result();
        });
        if (photos) {
            QTest::mouseClick(editor()->ui.pushButtonPhotos1, Qt::LeftButton);
        } else {
            KVZTableView* measures = editor()->ui.entrydataConstructionMeasures;
            showTabOf(measures);
            QTest::mouseClick(measures->bigviewButton(), Qt::LeftButton);
        }
        QCOMPARE(open, typed);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        model->fetch_all();
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->data(0, column, Qt::EditRole).toString(), typed);
        QVERIFY(list);
        QCOMPARE(KVZCompleter(*list).entryList(), QStringList{typed} + before);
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
        // The catalogue fills its list as it is made.
        CKzTexts::self();
        const int id = CKzTexts::TextList.indexOf(manHours);
        QVERIFY(id >= 0);
        const auto printedCell = [manHours](QDialog* dialog) { return printTextCell(dialog, manHours); };
        bool closed = false;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            showActive(dialog);
            auto* texts = static_cast<KVZPrintTextsEditor*>(dialog);
            KvzTest::doubleClickCell(texts->ui.tableView, printedCell(dialog));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            KvzTest::typeKeys(QStringLiteral("%1 Std."));
            KvzTest::pressKey(Qt::Key_Return);
            return discard(dialog, texts->ui.pushButtonCancel, &closed);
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

    // "Projektdaten" let go by any way out after its discarding answer: the typed project name
    // and a changed company format are gone, in the dialog opened again as in the diary, and
    // the diary counts as unchanged.
    void discardedProjectDataIsGone_data() { discardedPrintTextIsGone_data(); }

    void discardedProjectDataIsGone()
    {
        QFETCH(int, way);
        wayOut = WayOut(way);
        KVZSqlTableModel* project = doc()->modelKvz();
        const QString name = project->dataById(1, QStringLiteral("name"), Qt::EditRole).toString();
        const int format1Company = CKzShared::companyOutputFormat1FieldIdx2();
        bool closed = false;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            showActive(dialog);
            auto* data = static_cast<KVZProjectDataWidget*>(dialog);
            data->ui.tabWidget->setCurrentWidget(data->ui.tab_company_output_format);
            data->ui.cbxFormat1Field2->setCurrentIndex(2);
            data->ui.tabWidget->setCurrentWidget(data->ui.tab_projectdata);
            typeProjectName(data->ui.lineEditProjectname);
            return discard(dialog, data->ui.pushButtonCancel, &closed);
        });
        w->ui.actionSettingsProjectData->trigger();

        QVERIFY(closed);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Änderungen verwerfen"));
        QCOMPARE(project->dataById(1, QStringLiteral("name"), Qt::EditRole).toString(), name);
        QCOMPARE(CKzShared::companyOutputFormat1FieldIdx2(), format1Company);
        QVERIFY(!KVZDocument::isModified());
        QString shownName;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            shownName = static_cast<KVZProjectDataWidget*>(dialog)->ui.lineEditProjectname->text();
            return int(QDialog::Rejected);
        });
        w->ui.actionSettingsProjectData->trigger();
        QCOMPARE(shownName, name);
    }

    // A name typed on an address list in "E-Mail senden", its editor still open, and let go by
    // the close button or Cancel after the discarding answer is gone: the dialog opened again
    // shows the list's name as it was and no editor holding the typed one.
    void discardedOpenCellIsGone_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("close button") << int(WayOut::Close);
        QTest::newRow("Cancel") << int(WayOut::Cancel);
    }

    void discardedOpenCellIsGone()
    {
        QFETCH(int, way);
        wayOut = WayOut(way);
        const Scenario typed = typeInAddressListCell();
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        typed.ask();
        QCOMPARE(KVZMessageBox::shown().size(), 1);

        QString name;
        QString open;
        std::optional<KVZCompleter::Name> list;
        QStringList before;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            showActive(dialog);
            KVZTableView* lists = mail(dialog)->ui.tableViewAddresslist;
            name = lists->model()->index(0, doc()->modelAddresslist()->fieldIndex("name")).data().toString();
            open = openEditorText(lists, lists->currentIndex());
            return int(QDialog::Rejected);
        });
        openTheMail();
        QCOMPARE(name, QStringLiteral("Neue Adressliste"));
        QVERIFY(open.isNull());
    }

    // Whether closing the window goes without "Dokument geändert"; it closes.
    bool closingAsksNothing()
    {
        KVZMessageBox::clearShown();
        KvzTest::requestClose(w.get());
        const QList<KVZMessageBox::Shown> asked = KVZMessageBox::shown();
        return !w->isVisible() &&
               std::none_of(asked.cbegin(), asked.cend(), [](const KVZMessageBox::Shown& box) {
                   return box.title == QStringLiteral("Dokument geändert");
               });
    }

    // A new address list made in "E-Mail senden", filled from the companies or not, and let go
    // by any way out after the discarding answer leaves the diary unchanged: closing the
    // window asks nothing.
    void discardedAddressListLeavesNoMark_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<int>("prefill"); // the answer to "Adressliste hinzugefügt"
        const Ways ways{
            {"Escape", WayOut::Escape}, {"close button", WayOut::Close}, {"Cancel", WayOut::Cancel}};
        for (const auto& [way, wayOut] : ways) {
            QTest::addRow("%s, filled from the companies", way) << int(wayOut) << int(QMessageBox::Yes);
            QTest::addRow("%s, empty", way) << int(wayOut) << int(QMessageBox::No);
        }
    }

    void discardedAddressListLeavesNoMark()
    {
        QFETCH(int, way);
        QFETCH(int, prefill);
        wayOut = WayOut(way);
        doc()->appendCompany2();
        QVERIFY(doc()->modelCompany2()->submitAll());
        KVZDocument::setModified(false);
        bool closed = false;
        bool held = false;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            showActive(dialog);
            KVZMessageBox::setNextAnswer(QMessageBox::StandardButton(prefill));
            QTest::mouseClick(mail(dialog)->ui.tableViewAddresslist->addButton(), Qt::LeftButton);
            // The modal dialog holds the new list until it is taken: nothing is written yet.
            held =
                !KVZDocument::isModified() && mail(dialog)->ui.tableViewAddresslist->model()->rowCount() == 1;
            return discard(dialog, mail(dialog)->ui.pushButtonCancel, &closed);
        });
        openTheMail();

        QVERIFY(held);
        QVERIFY(closed);
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Änderungen verwerfen"));
        QVERIFY(!KVZDocument::isModified());
        QVERIFY(!doc()->masterDataModified);
        QVERIFY(closingAsksNothing());
    }

    // A person added to the company list of "Projektdaten" and named key by key, Tab to the next
    // cell, let go by any way out after the discarding answer, leaves no mark: not the diary's, not the
    // company list's, not the master data's; closing the window asks nothing.
    void discardedPersonLeavesNoMark_data() { discardedPrintTextIsGone_data(); }

    void discardedPersonLeavesNoMark()
    {
        QFETCH(int, way);
        wayOut = WayOut(way);
        bool closed = false;
        bool held = false;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            showActive(dialog);
            KVZProjectDataWidget* data = static_cast<KVZProjectDataWidget*>(dialog);
            QCoreApplication::processEvents(); // the window's pending events take no focus meanwhile
            QTest::mouseClick(data->ui.tableViewCompanies1->addButton(), Qt::LeftButton);
            KvzTest::typeKeys(QStringLiteral("Huber"));
            KvzTest::pressKey(Qt::Key_Tab);
            // The modal dialog holds the new person until it is taken: nothing is written yet.
            held = !KVZDocument::isModified() && doc()->companiesModified;
            return discard(dialog, data->ui.pushButtonCancel, &closed);
        });
        w->ui.actionSettingsCompanyList->trigger();

        QVERIFY(held);
        QVERIFY(closed);
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Änderungen verwerfen"));
        QVERIFY(!KVZDocument::isModified());
        QVERIFY(!doc()->companiesModified);
        QVERIFY(!doc()->masterDataModified);
        QVERIFY(closingAsksNothing());
    }

    // What a dialog wrote into the diary for good keeps its mark when the dialog is left: a
    // dictation deleted in the player is saved, and closing the window asks.
    void writtenChangeKeepsItsMark()
    {
        const int dictation = KvzTest::addDictation(doc(), shownReport(), KvzTest::recordingBytes(), 1);
        KVZDocument::setModified(false);
        KVZDialogs::setNextHandler([](QDialog* dialog) {
            showActive(dialog);
            KVZMessageBox::setNextAnswer(QMessageBox::Yes);
            QTest::mouseClick(player(dialog)->form().pbDeleteAudio, Qt::LeftButton);
            return dialog->result();
        });
        openThePlayer();

        QCOMPARE(KvzTest::dictationStatus(dictation), -1);
        QVERIFY(KVZDocument::isModified());
        KVZMessageBox::setNextAnswer(QMessageBox::Cancel);
        QVERIFY(!closingAsksNothing());
    }
};

KVZ_TEST_MAIN(TstDiscardQuestions)
#include "tst_discardquestions.moc"
