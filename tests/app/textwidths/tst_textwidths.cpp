/*
 * Opens the program's windows one by one in German, British and American English and Spanish, and
 * fails a row with a list of the texts that are cut. windowRows() names the windows, checkWindow()
 * builds a fresh main window in the language, and openAndCollect() prepares data and triggers the
 * window. Dialogs are measured inside a handler that collectNextDialog() registers, so it must be
 * registered before the click or command that opens the dialog. The main window, the row's folder,
 * the class names reached and the cell flag are members shared by these steps; init() and
 * cleanup() renew them around each row.
 */
#include "ckzcompanycombobox.h"
#include "kvzallentrytablemodel.h"
#include "kvzbuttonorder.h"
#include "kvzcdataexport4deficiencies.h"
#include "kvzcloudsync.h"
#include "kvzcompanyimportdialog.h"
#include "kvzcompanyimports.h"
#include "kvzcompanyimportselectdialog.h"
#include "kvzcuttexts.h"
#include "kvzdialogs.h"
#include "kvzdiaryfixture.h"
#include "kvzdictationfixture.h"
#include "kvzdocument.h"
#include "kvzdropboxauthorizationdialog.h"
#include "kvzentrylistwidget.h"
#include "kvzentrywidget.h"
#include "kvzfiledialoghelper.h"
#include "kvzfileexistsdialog.h"
#include "kvzfilesizedialog.h"
#include "kvzhttpresponder.h"
#include "kvzimageexport.h"
#include "kvzimagemanagerwidget.h"
#include "kvzitemdelegate.h"
#include "kvzjpegfiles.h"
#include "kvzmaildialog.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzoldlayouts.h"
#include "kvzphotoalbumuploadsuccessdialog.h"
#include "kvzprogramlanguage.h"
#include "kvzprojectdatawidget.h"
#include "kvzrichtextedit.h"
#include "kvzsearchwidget.h"
#include "kvzshellhooks.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvzspellingfixture.h"
#include "kvzsqltablemodel.h"
#include "kvzsyncfiletime.h"
#include "kvztableview.h"
#include "kvztestsupport.h"
#include "kvztimeedit.h"
#include "kvzupdatedialog.h"

#include <QBitArray>
#include <QDockWidget>
#include <QProgressDialog>
#include <QSettings>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <optional>

// Every text of the windows below shows whole at their start size in each language: the
// main window maximised on a screen of 1400 × 900 pixels.
class TstTextWidths : public QObject
{
    Q_OBJECT

    static constexpr int ScreenWidth = 1400;
    // checkWindow() gives the main window exactly this size, and collectNextDialog() reports a
    // dialog that goes beyond either limit. A dialog exactly 1400 wide or 900 high still passes.
    static constexpr int ScreenHeight = 900;
    // The rows of a window under GNOME's theme end so: its dialogs' button order and the
    // larger size of its interface font.
    static inline const QString GnomeSuffix = QStringLiteral(", GNOME");
    // In points. It is set on a copy of the base font, so family and weight stay those the
    // application started with.
    static constexpr int GnomeFontSize = 11;
    // The application's style name and font as initTestCase() finds them. The GNOME rows change
    // both for the whole application, and cleanup() restores them from here.
    QString baseStyle;
    QFont baseFont;

    // Made by checkWindow() after the translation is in place and destroyed by cleanup(), so no
    // state of one row's window is carried into the next.
    std::unique_ptr<KVZMainWindow> w;
    // The files of one row.
    std::unique_ptr<QTemporaryDir> rowDir;

    // This and shownReport() dereference the main window without a check: they work only from its
    // creation in checkWindow() until cleanup().
    KVZDocument* doc() { return w->document; }
    int shownReport() { return w->ui.widgetEntry->currentReportId(); }

    // The report the editor shows: its author and date, as the list shows them.
    void giveShownReportAnAuthor()
    {
        // The row is looked up by the report's id, because the shown report need not stand at a
        // fixed place in the list's model.
        KVZAllEntryTableModel* all = doc()->modelEntryAll();
        const int row = all->rowById(shownReport());
        all->setData(row, QStringLiteral("user_id"), QStringLiteral("MK"));
        all->setData(row, QStringLiteral("inspection_date"), QDate(2024, 12, 9));
        // A failing QVERIFY leaves only this helper: the row then counts as failed, but the caller
        // goes on with its next statement.
        QVERIFY(all->submitAll());
        // Sent after the submit, so whoever answers the signal finds the author already stored.
        emit doc()->showUserIds(doc());
    }

    // The class names of the dialogs the row collected.
    QStringList reached;
    // The windows whose tables show values of the row's own: their cells are checked too.
    bool withCells = false;

    // The texts of the next dialog the program runs, shown at its start size, and the
    // dialog itself if it is wider or higher than the screen; `prepare` fills it first,
    // `meanwhile` acts on it once its texts are collected.
    void collectNextDialog(QList<KvzTest::CutText>* cut, std::function<void(QDialog*)> meanwhile = {},
                           std::function<void(QDialog*)> prepare = {})
    {
        // The two callbacks are copied into the handler, but the result list is held by pointer.
        // The caller's list must therefore still exist when the dialog opens, which holds as long
        // as the opening call sits in the same scope.
        KVZDialogs::setNextHandler([this, cut, meanwhile, prepare](QDialog* dialog) {
            // Shown first, so that the dialog has its start size and its layout when `prepare`
            // clicks at positions inside it and when its texts are measured.
            dialog->show();
            if (prepare)
                prepare(dialog);
            // checkWindow() looks for the expected class in this list. The name is noted before
            // `meanwhile` runs, so in nested dialogs the outer class comes before the inner one.
            reached << QString::fromLatin1(dialog->metaObject()->className());
            *cut = KvzTest::cutTexts(dialog, withCells);
            // The size entries follow the assignment above, which replaces whatever the list held
            // before. A dialog 1450 wide adds an entry of 1450 needed against 1400 available;
            // height is checked apart, so one dialog can add both.
            if (dialog->width() > ScreenWidth)
                *cut << KvzTest::CutText{dialog->objectName() + QStringLiteral(" (screen)"),
                                         dialog->windowTitle(), dialog->width(), ScreenWidth};
            if (dialog->height() > ScreenHeight)
                *cut << KvzTest::CutText{dialog->objectName() + QStringLiteral(" (screen height)"),
                                         dialog->windowTitle(), dialog->height(), ScreenHeight};
            // Runs while the dialog is still open but already measured. It may thus change the
            // dialog or open another one from it without touching the texts collected here.
            if (meanwhile)
                meanwhile(dialog);
            // The dialog ends as if the user had cancelled it, so the code that opened it goes on
            // along its cancel path and the row needs no user.
            dialog->reject();
            return int(QDialog::Rejected);
        });
    }

    // The windows a menu command opens: the window's name in the rows, the command and
    // the dialog's class.
    struct Command
    {
        // The row's name, which openAndCollect() compares as a whole. It has to differ from the
        // names listed in windowRows().
        const char* window;
        // The object name of a QAction below the main window. It is looked up at run time, so a
        // renamed action shows as a failing row and not as a compile error.
        const char* action;
        // The exact class name the dialog's meta object reports; the name of a base class would
        // not match.
        const char* dialog;
    };
    // The table is read twice: windowRows() makes a test row of each entry, and openAndCollect()
    // triggers its action. A window that opens straight from a command and needs no data of its
    // own is covered by one more line here.
    static const QList<Command>& commands()
    {
        static const QList<Command> all{
            {"company list export", "actionEntryExportTextCompany", "KVZExportoptionsDialog"},
            {"settings exchange", "actionExportImportSettings", "KVZExchangeSettingsDialog"},
            {"photo size", "actionFotos_verkleinern", "KVZFotoConfigDialog"},
            {"sketch size", "actionSettingsSketchSize", "KVZSketchSizeDialog"},
            {"file size limit", "actionFileSizeWarning", "KVZFileSizeConfigDialog"},
            {"auto texts", "actionVorschlagtexte", "CompleterEditor"},
            {"tips", "actionHelpHints", "KVZTipsWidget"},
            {"welcome", "actionShowWelcomePage", "KVZTipsWidget"},
            {"company list printout", "actionFilePrintCompanyList", "KVZOutputSelectDialog"},
            {"project data sheet", "actionProjektdatenblatt", "KVZOutputSelectDialog"},
            {"deficiency list", "actionMangelListe", "CKzMangelListeDialog"},
            {"obstruction list", "actionObstructionList", "CKzMangelListeDialog"},
            {"delay list", "actionDelayList", "CKzMangelListeDialog"},
            {"directive list", "actionDirectiveList", "CKzMangelListeDialog"},
            {"auxiliary service list", "actionAuxiliaryServiceList", "CKzMangelListeDialog"},
            {"material list", "actionMaterialList", "CKzMangelListeDialog"},
            {"measure list", "actionMeasureList", "CKzMangelListeDialog"},
            {"delivery list", "actionDeliveryList", "CKzMangelListeDialog"},
            {"time recording list", "actionTimeRecording", "CKzMangelListeDialog"},
            {"equipment list", "actionEquipment", "CKzMangelListeDialog"},
            {"printout settings", "actionPrintoutSettings", "CKzPrintoutSettings"},
            {"image export", "actionImagesExport", "KVZImageExportSelectorDialog"},
            {"data export", "actionDataExport", "KVZCDataExportDialog"},
            {"photo album", "actionViewPhotoAlbum", "KVZPhotoAlbumDialog"},
            {"printout fonts", "actionSchriftarten", "CKzConfigDialog"},
            {"printout texts", "actionDrucktexte", "KVZPrintTextsEditor"},
            {"backups", "actionNumberOfBackups", "KVZBackupConfigDialog"},
            {"project logo", "actionSettingsProjectLogo", "CKzProjectLogoDialog"},
            {"cloud choice", "actionSelectCloud", "KVZCloudSelectDialog"},
            {"sync help mobile", "actionDropboxSyncShortHelpMobile", "KVZSyncShortHelpDialog"},
            {"sync help notebook", "actionDropboxSyncShortHelpNotebook", "KVZSyncShortHelpDialog"},
            {"sync help drive folder", "actionGoogleSyncShortHelpChangeFolder", "KVZSyncShortHelpDialog"},
            {"report selection", "actionFilePrintEntries", "KVZEntrySelectorWidget"},
            {"dictation manager", "actionDictationManager", "KVZEntrySelectorWidget4Audio"},
            {"report number", "actionEntryAlterNumber", "KVZEntryNumberDialog"},
            {"report insertion", "actionEntryInsert", "KVZEntryInsertDialog"},
            {"computer author id", "actionSettingsChangeUID", "KVZTextInputDialog"},
            {"report author id", "actionEntryChangeUID", "KVZTextInputDialog"},
            {"report preview", "actionFilePreviewEntry", "CKzPrintPreview"},
        };
        return all;
    }

    // A small address file of two firms.
    QString addressFile()
    {
        const QString file = rowDir->filePath(QStringLiteral("adressen.csv"));
        QFile addresses(file);
        addresses.open(QIODevice::WriteOnly);
        addresses.write("Alpha Bau,Hauptstr. 1,Berlin\nBeta Dach,Ringweg 7,Potsdam\n");
        // The QFile closes as the function returns, which writes out the two lines before the
        // caller hands the path to the import.
        return file;
    }

    // A firm of the diary's list; answers its id.
    QVariant addFirm(const QString& company, const QString& type, const QString& email = QString())
    {
        KVZSqlTableModel* firms = doc()->modelCompany2();
        const int firm = doc()->appendCompany2();
        firms->setData(firm, QStringLiteral("company"), company);
        firms->setData(firm, QStringLiteral("type"), type);
        firms->setData(firm, QStringLiteral("email"), email);
        firms->submitAll();
        // Read after the submit, from the same row number that appendCompany2() gave; the row must
        // therefore keep its place while it is stored. The edit role asks for the raw id instead
        // of a display text.
        return firms->data(firm, QStringLiteral("id"), Qt::EditRole);
    }

    // A photo of the category in the shown report.
    void addPhoto(int category)
    {
        // Works in three steps: the picture is written as a JPEG into the row's folder,
        // createImage() turns the file into an image of the diary, and the number it answers links
        // that image to the shown report.
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString jpeg = KvzTest::writeJpeg(rowDir->filePath(QStringLiteral("foto.jpg")), picture);
        const int image = doc()->createImage(jpeg);
        const QDate date(2024, 5, 6);
        // Category 1 goes into the report's first photo table and any other value into the second
        // one. Each branch submits the same table it appended to.
        if (category == 1) {
            doc()->appendEntryPhoto1(shownReport(), date, QStringLiteral("Riss"), image);
            doc()->modelEntryPhoto1(shownReport())->submitAll();
        } else {
            doc()->appendEntryPhoto2(shownReport(), date, QStringLiteral("Riss"), image);
            doc()->modelEntryPhoto2(shownReport())->submitAll();
        }
    }

    // Prepares what the named window needs, opens it and returns its cut texts; an empty list
    // means that none was found. The opening calls return only after the handler has run, so the
    // list is filled by then. A name no branch knows also gives an empty list, so a new row
    // without a dialog class needs its own branch here.
    QList<KvzTest::CutText> openAndCollect(const QString& window)
    {
        QList<KvzTest::CutText> cut;
        // The windows that list the firms, with names as long as a firm's full name runs.
        const bool firms = window == "deficiency list" || window == "time recording list" ||
                           window == "data export" || window == "project data";
        // Set anew for each window, so no row inherits the value of the one before. It has to be
        // set before a dialog opens, because the handler reads the member at that moment and not
        // when it is registered. The prefix "time recording" also takes in "time recording of a
        // crew".
        withCells = firms || window == "printout texts" || window.startsWith("mail") ||
                    window == "company columns" || window.startsWith("time recording");
        if (window == "project data") {
            // Opened once before the firms came: it widens for them the next time.
            QList<KvzTest::CutText> withoutFirms;
            // What this opening finds is dropped; the one that is judged comes in the "project
            // data" branch further down.
            collectNextDialog(&withoutFirms);
            w->ui.actionSettingsProjectData->trigger();
        }
        // Comes before the command loop, since three of these four windows are opened there and
        // must find the firms already in the list.
        if (firms) {
            addFirm(QStringLiteral("Sägewerk Holzmann GmbH"), QStringLiteral("Zimmerei"),
                    QStringLiteral("holz@saegewerk-holzmann.de"));
            addFirm(QStringLiteral("Concrete Works Hamburg-Harburg Ltd (Co. KG)"), QStringLiteral("Betonbau"));
        }
        // Menu commands are looked up first and return at once, so a window named in commands()
        // never reaches the branches below. Data it needs must be added above this loop.
        for (const Command& command : commands()) {
            if (window == QLatin1String(command.window)) {
                collectNextDialog(&cut);
                QAction* action = w->findChild<QAction*>(QLatin1String(command.action));
                // A step that cannot be done is reported as a text needing 1 pixel and having 0.
                // The row then fails with a readable line where it would otherwise pass
                // unmeasured; the branches below use the same form.
                if (!action)
                    return {KvzTest::CutText{QLatin1String(command.action), QStringLiteral("no such command"),
                                             1, 0}};
                action->trigger();
                return cut;
            }
        }
        if (window == "photos") {
            // The photo window is opened by sending the editor's own signal, without a button in
            // between.
            collectNextDialog(&cut);
            emit w->ui.widgetEntry->displayPhotos1(-1);
        } else if (window == "dictation") {
            // The same button serves two rows. With a dictation stored here it is expected to open
            // the player; in "dictation recording" the report has none, and the recording dialog
            // is expected. updateGui() tells the editor of the new dictation, which was added
            // behind its back.
            KvzTest::addDictation(doc(), shownReport(), KvzTest::recordingBytes(), 1);
            w->ui.widgetEntry->updateGui();
            collectNextDialog(&cut);
            w->ui.widgetEntry->ui.pbAudio->click();
        } else if (window == "project data") {
            collectNextDialog(&cut);
            w->ui.actionSettingsProjectData->trigger();
        } else if (window == "import choice") {
            QList<KvzTest::CutText> projectData;
            // The wanted dialog opens from inside another one. The outer handler registers the
            // inner collector and then presses the button, so both run within the trigger below
            // and the references to local lists stay valid. The texts of the outer dialog are
            // dropped, as "project data" is a row of its own.
            collectNextDialog(&projectData, [this, &cut](QDialog* dialog) {
                collectNextDialog(&cut);
                static_cast<KVZProjectDataWidget*>(dialog)->ui.pbImport->click();
            });
            w->ui.actionSettingsProjectData->trigger();
        } else if (window.startsWith("report list")) {
            giveShownReportAnAuthor();
            // Without the calendar beside it, the user may narrow the dock as far as the list lets it.
            if (window.endsWith("narrowed")) {
                w->dockEntryDate->hide();
                // A width of 1 is less than the dock accepts, and resizeDocks() respects minimum
                // sizes, so the dock ends at the narrowest width a user could drag it to.
                w->resizeDocks({w->dockEntryList}, {1}, Qt::Horizontal);
            }
            // Layout and resize events wait in the queue until here. Measured before them, the
            // list would still have the widths it had before the dock changed.
            QApplication::processEvents();
            cut = KvzTest::cutTexts(w->dockWidgetEntryList);
            // A date is the widest value of its column.
            KVZTableView* list = w->dockWidgetEntryList->ui.tableViewEntriesAll;
            const int date = doc()->modelEntryAll()->fieldIndex(QStringLiteral("inspection_date"));
            // This row number and the column above come from the document's model but are used on
            // the list's model, so both have to count rows and columns alike.
            const int row = doc()->modelEntryAll()->rowById(shownReport());
            // QTableView makes this function protected while QAbstractItemView has it public. The
            // cast only opens the access: the call is virtual and still runs the table's own
            // version.
            const int needed = static_cast<QAbstractItemView*>(list)->sizeHintForColumn(date);
            cut << KvzTest::CutText{QStringLiteral("tableViewEntriesAll[%1]").arg(date),
                                    list->model()->index(row, date).data().toString(), needed,
                                    list->columnWidth(date)};
            // The entry is added first and taken back if the date fits. Equal widths count as
            // whole: 72 needed in a column of 72 is removed, 73 in 72 stays. Only this last entry
            // is touched, not those of cutTexts().
            if (needed <= list->columnWidth(date))
                cut.removeLast();
        } else if (window == "language choice") {
            collectNextDialog(&cut);
            w->ui.actionSettingsLanguage->trigger();
        } else if (window == "report editor") {
            // Every section table with a row, so that its row numbers take their room too.
            for (KVZTableView* view : w->ui.widgetEntry->sectionViews())
                view->addButton()->click();
            cut = KvzTest::cutTexts(w->ui.widgetEntry);
        } else if (window == "company columns") {
            // The workforce and the equipment of the shown report name a firm with a long name.
            const QVariant id =
                addFirm(QStringLiteral("Adler Bau GmbH & Co. KG"), QStringLiteral("Rohbau und Stahlbetonbau"));
            // Each section has a model of its own and is submitted by itself. Its row refers to
            // the firm by id, which is why addFirm() has to store the firm before this loop.
            for (const auto section : {KVZDocument::SectionWorkforce, KVZDocument::SectionEquipment}) {
                KVZSqlTableModel* rows = doc()->modelEntrySection(section, shownReport());
                rows->setData(KvzTest::appendSectionRow(doc(), section, shownReport()),
                              QStringLiteral("company_id"), id);
                rows->submitAll();
            }
            // The report as the user opens it.
            w->ui.widgetEntry->actionToFirst();
            // Opening the report again changes the tables; their new layout has to be done before
            // the cells are measured.
            QApplication::processEvents();
            cut = KvzTest::cutTexts(w->ui.widgetEntry, withCells);
        } else if (window == "formatted-text fields") {
            // A field shows its "AutoText" button while it has the focus.
            QApplication::setActiveWindow(w.get());
            QApplication::processEvents(); // the report list takes the focus first
            int fields = 0;
            for (KVZRichTextEdit* field : w->ui.widgetEntry->findChildren<KVZRichTextEdit*>()) {
                // Leaves out fields that are hidden themselves or by a parent below the main
                // window: they cannot take the focus, and their button would be reported as
                // missing.
                if (!field->isVisibleTo(w.get()))
                    continue;
                ++fields;
                field->editor()->setFocus();
                QApplication::processEvents();
                // The button is checked by itself, because a hidden one would not be seen as cut.
                // The texts are collected field by field, as the focus, and with it the button,
                // moves on each time.
                if (!field->editor()->completerButton()->isVisible())
                    cut << KvzTest::CutText{field->objectName(), QStringLiteral("AutoText not shown"), 1, 0};
                cut << KvzTest::cutTexts(field);
            }
            // Without a visible field the loop would find nothing to complain about and the row
            // would pass; the count turns that into a failure.
            if (fields == 0)
                cut << KvzTest::CutText{QStringLiteral("report editor"), QStringLiteral("no field shown"), 1,
                                        0};
        } else if (window == "enlarged table") {
            collectNextDialog(&cut);
            w->ui.widgetEntry->ui.entrydataEquipment->bigviewButton()->click();
        } else if (window.startsWith("time recording")) {
            // The workforce row is stored first because the recorded times refer to its id. That
            // id is read from row 0 of the report's workforce.
            KVZSqlTableModel* rows = doc()->modelEntryWorkforce(shownReport());
            doc()->appendEntryWorkforce(shownReport());
            rows->submitAll();
            const int workforce = rows->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
            // The times are kept apart from the workforce in a model of their own, filled below
            // and submitted once after the last person.
            KVZSqlTableModel* times = doc()->modelEntryTimeRecording(shownReport());
            // A crew of many persons fills more rows than the table shows: its scroll bar comes.
            const int persons = window.endsWith("crew") ? 30 : 1;
            for (int person = 0; person < persons; ++person)
                times->setData(doc()->appendEntryTimeRecording(shownReport(), workforce),
                               QStringLiteral("person_type"), QStringLiteral("Schalungsbauer"));
            times->submitAll();
            collectNextDialog(&cut);
            // Called directly instead of through a button of the table, with the same workforce id
            // the rows above were given, so the window opens on exactly those persons.
            KVZShellHooks::instance().startTimeRecording(w.get(), doc(), workforce, shownReport());
        } else if (window == "company assignment") {
            const QString file = addressFile();
            QList<KvzTest::CutText> firstStep;
            // The assignment is the second step of the address import: the first dialog only
            // serves to press its "next" button, and its own texts are judged in the "address
            // import" row.
            collectNextDialog(&firstStep, [this, &cut](QDialog* dialog) {
                collectNextDialog(&cut);
                static_cast<KVZCompanyImportDialog*>(dialog)->ui.pbNext->click();
            });
            KVZCompanyImports::importAddressFile(doc(), file, w.get());
        } else if (window.startsWith("mail")) {
            // The recipients of a list show once the list is chosen; an address typed by hand
            // shows whole at the next opening (the dialog keeps its size while the user types).
            const bool typed = window.endsWith("typed address");
            doc()->appendAddresslist();
            doc()->modelAddresslist()->submitAll();
            const int list = doc()->modelAddresslist()->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
            KVZSqlTableModel* recipients = doc()->modelAddresslistItem(list);
            const int recipient = doc()->appendAddresslistItem(list, true, false);
            // Values and column names are matched by position, so both lists must keep the same
            // order and length. For the typed address the e-mail stays empty and comes from the
            // keyboard further down.
            const QStringList values{"Elektroinstallation", "Schneider", "Elektro Schneider",
                                     typed ? "" : "info@elektro-schneider.de"};
            const QStringList columns{"type", "lastname", "company", "email"};
            for (int i = 0; i < columns.size(); ++i)
                recipients->setData(recipient, columns.at(i), values.at(i));
            recipients->submitAll();
            QList<KvzTest::CutText> checkedInDialog;
            // The work is passed as `prepare`, not as `meanwhile`: the list has to be chosen
            // before the texts are collected, or its recipients would be missed. Findings made
            // here go into a list of their own, because the handler overwrites `cut` right
            // afterwards.
            collectNextDialog(&cut, {}, [&checkedInDialog](QDialog* dialog) {
                KVZMailDialog* mail = static_cast<KVZMailDialog*>(dialog);
                // Its text between the two pixels the line edit keeps on each side.
                QLineEdit* subject = mail->ui.lineEditMailSubject;
                // The subject's room is worked out the way a line edit does it: the style gives
                // the contents rectangle inside the frame, and two pixels on each side are taken
                // off. A rectangle 300 wide leaves 296, so a text 297 wide is reported and one of
                // 296 is not.
                QStyleOptionFrame option;
                option.initFrom(subject);
                option.lineWidth = subject->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, subject);
                const int room =
                    subject->style()->subElementRect(QStyle::SE_LineEditContents, &option, subject).width() - 4;
                const int needed = subject->fontMetrics().horizontalAdvance(subject->text());
                if (needed > room)
                    checkedInDialog << KvzTest::CutText{subject->objectName(), subject->text(), needed, room};
                KVZTableView* lists = mail->ui.tableViewAddresslist;
                // visualRect() answers in coordinates of the viewport, which is why the click goes
                // to the viewport and not to the table itself.
                const QRect first = lists->visualRect(lists->model()->index(0, 1));
                QTest::mouseClick(lists->viewport(), Qt::LeftButton, {}, first.center());
            });
            if (typed) {
                QList<KvzTest::CutText> whileTyped;
                collectNextDialog(&whileTyped, {}, [&checkedInDialog](QDialog* dialog) {
                    KVZMailDialog* mail = static_cast<KVZMailDialog*>(dialog);
                    KVZTableView* lists = mail->ui.tableViewAddresslist;
                    const QRect first = lists->visualRect(lists->model()->index(0, 1));
                    QTest::mouseClick(lists->viewport(), Qt::LeftButton, {}, first.center());
                    KVZTableView* items = mail->ui.tableViewAddresslistItem;
                    // The column is found by its field name, so the test does not depend on the
                    // order of the columns. The number comes from kvzModel() but is used on the
                    // view's model, so both must number their columns alike.
                    const QModelIndex email =
                        items->model()->index(0, items->kvzModel()->fieldIndex("email"));
                    // Keys reach the cell's editor only in an active window, so the dialog is
                    // activated before the double click opens that editor.
                    QApplication::setActiveWindow(dialog);
                    KvzTest::doubleClickCell(items, email);
                    KvzTest::typeKeys(QStringLiteral("bauleitung.nord@elektro-schneider-gmbh.de"));
                    // Tab leaves the cell and so ends the typing. The check after it reads the
                    // model and not the editor, which proves that the address was taken over.
                    KvzTest::pressKey(Qt::Key_Tab);
                    if (email.data().toString().isEmpty())
                        checkedInDialog
                            << KvzTest::CutText{items->objectName(), QStringLiteral("not typed"), 1, 0};
                    mail->on_pushButtonClose_clicked();
                });
                w->ui.actionEntrySendAsEmail->trigger();
            }
            w->ui.actionEntrySendAsEmail->trigger();
            // The subject, which the user reads to check it, shows whole.
            cut << checkedInDialog;
        } else if (window == "address import") {
            collectNextDialog(&cut);
            KVZCompanyImports::importAddressFile(doc(), addressFile(), w.get());
        } else if (window == "record choice") {
            QList<KvzTest::CutText> firstStep;
            QList<KvzTest::CutText> assignment;
            collectNextDialog(&firstStep, [this, &cut, &assignment](QDialog* dialog) {
                // Three dialogs open one inside the other. Each handler registers the collector
                // for the next before it presses the button, and only the innermost writes into
                // the returned list; the texts of the two outer steps belong to other rows.
                collectNextDialog(&assignment, [this, &cut](QDialog* step) {
                    collectNextDialog(&cut);
                    auto* choice = static_cast<KVZCompanyImportSelectDialog*>(step);
                    choice->ui.rbAssignRecords->click();
                    choice->assignmentBox(1)->setCurrentIndex(4);
                    choice->ui.pbImport->click();
                });
                static_cast<KVZCompanyImportDialog*>(dialog)->ui.pbNext->click();
            });
            KVZCompanyImports::importAddressFile(doc(), addressFile(), w.get());
        } else if (window == "other diary import") {
            const QString other = rowDir->filePath(QStringLiteral("quelle.kz2"));
            // The file is first written as a whole diary and then given one firm by SQL. If the
            // first step fails, && skips the second, and the row reports that the file was not
            // written.
            const bool written =
                KvzTest::writeCurrentDiary(other) &&
                KvzTest::execOnFile(other,
                                    {"INSERT INTO company (id, category, type, firstname, lastname, company, "
                                     "street, plz, city, telephone, telefax, mobile, email, pos) VALUES "
                                     "(4, 2, 'Dach', '', 'Zeller', 'Zeller Dach', '', '', '', '', '', '', "
                                     "'', 1)"});
            if (!written)
                return {KvzTest::CutText{other, QStringLiteral("not written"), 1, 0}};
            // Stands in for the user's choice in the file dialog of the command, so it has to be
            // set before the trigger.
            KVZFileDialogHelper::setNextFileName(other);
            collectNextDialog(&cut);
            w->ui.actionEntryImportTextCompany->trigger();
        } else if (window == "diary copy by mail" || window == "master data by mail") {
            // A new diary is saved before it is sent.
            KVZFileDialogHelper::setNextFileName(rowDir->filePath(QStringLiteral("tagebuch.kz2")));
            collectNextDialog(&cut);
            (window == "diary copy by mail" ? w->ui.actionExportDatabaseByEmail
                                            : w->ui.actionExportMasterDataByEmail)
                ->trigger();
        } else if (window == "album upload") {
            addPhoto(1);
            collectNextDialog(&cut);
            w->ui.actionUploadPhotoAlbum->trigger();
        } else if (window == "album address") {
            // Shown when the upload has ended.
            KVZPhotoAlbumUploadSuccessDialog success(
                w.get(), QStringLiteral("https://fotos.example.org/kelvodex/fotos/4711/index.html"));
            collectNextDialog(&cut);
            // KVZDialogs::exec() hands the dialog to the registered handler. A plain
            // QDialog::exec() would wait for a user.
            KVZDialogs::exec(&success);
        } else if (window == "update offer") {
            // A local responder takes the place of the server: its address goes into the settings
            // before the dialog is made. The date in its answer lies far ahead, so it counts as
            // newer than the running program.
            KVZHttpResponder responder;
            responder.body = "Kelvodex Mac:MacOS 2999-12-31\n";
            QSettings().setValue(KVZUpdateDialog::HostKey, responder.host());
            KVZUpdateDialog offer(w.get());
            QSignalSpy finished(&offer, &KVZUpdateDialog::checkFinished);
            collectNextDialog(&cut);
            // The check at start-up, which also offers to stop asking.
            offer.check4NewVersion(true);
            // The answer may have come while the check was still being started. wait() counts only
            // signals that arrive from now on and would then run into its time limit, so the spy
            // is asked first.
            if (finished.isEmpty() && !finished.wait(KvzTest::WatchdogMs))
                cut << KvzTest::CutText{QStringLiteral("update check"), QStringLiteral("no answer"), 1, 0};
        } else if (window == "file size") {
            // The size works out to 921,600,000, multiplied in 64 bits because of the cast on the
            // first factor.
            KVZFileSizeDialog warning(w.get(), KVZFileSizeDialog::messageForFileSize(qint64(900) * 1024000));
            collectNextDialog(&cut);
            KVZDialogs::exec(&warning);
        } else if (window == "synchronised diaries") {
            const QString diary = rowDir->filePath(QStringLiteral("tagebuch.kz2"));
            if (!KvzTest::writeCurrentDiary(diary))
                return {KvzTest::CutText{diary, QStringLiteral("not written"), 1, 0}};
            // The diary has to exist on disk at this point, since its file time is read here. The
            // second time is a null QDateTime.
            w->cloudSync->addSyncFile2List(diary, {KVZSyncFileTime::of(diary), QDateTime()});
            collectNextDialog(&cut);
            w->ui.actionShowCloudSyncFiles->trigger();
        } else if (window == "dropbox code") {
            KVZDropboxAuthorizationDialog code(w.get());
            collectNextDialog(&cut);
            KVZDialogs::exec(&code);
        } else if (window == "dictation recording") {
            collectNextDialog(&cut);
            w->ui.widgetEntry->ui.pbAudio->click();
        } else if (window == "time picker") {
            collectNextDialog(&cut);
            w->ui.widgetEntry->findChild<KVZTimeEdit*>()->button()->click();
        } else if (window == "large editor") {
            QApplication::setActiveWindow(w.get());
            KVZRichTextEdit* field = w->ui.widgetEntry->findChildren<KVZRichTextEdit*>().first();
            field->editor()->setFocus();
            QApplication::processEvents();
            collectNextDialog(&cut);
            field->editor()->findChild<QPushButton*>(QStringLiteral("largeEditorButton"))->click();
        } else if (window.startsWith("new company")) {
            // The picker of a company cell, its first entry "Neu..." chosen.
            CKzCompanyComboBox picker(w->ui.widgetEntry);
            picker.document = doc();
            collectNextDialog(&cut);
            // The end of the row's name picks the list the picker offers: persons, firms, or both.
            // Kind and data are set before the slot is called, as it is given the index 0 of an
            // entry that must already be there.
            if (window.endsWith("person")) {
                picker.editorKind = KVZItemDelegate::EditorCompany1;
                KVZItemDelegate::set_company_data(doc(), &picker, picker.editorKind);
                picker.slot_selectedPersonChanged(0);
            } else if (window.endsWith("firm")) {
                picker.editorKind = KVZItemDelegate::EditorCompany2;
                KVZItemDelegate::set_company_data(doc(), &picker, picker.editorKind);
                picker.slot_selectedCompanyChanged(0);
            } else {
                picker.editorKind = KVZItemDelegate::EditorCompany1And2;
                KVZItemDelegate::set_company_data(doc(), &picker, picker.editorKind);
                picker.slot_selectedEntryChanged(0);
            }
        } else if (window == "sketch") {
            collectNextDialog(&cut);
            w->ui.widgetEntry->ui.pushButtonSketch1->click();
        } else if (window == "sketch text") {
            QList<KvzTest::CutText> sketch;
            collectNextDialog(&sketch, [this, &cut](QDialog* editor) {
                collectNextDialog(&cut);
                editor->findChild<QToolButton*>(QStringLiteral("toolButtonText"))->click();
            });
            w->ui.widgetEntry->ui.pushButtonSketch1->click();
        } else if (window == "photo editor") {
            addPhoto(1);
            QList<KvzTest::CutText> photos;
            collectNextDialog(&photos, [this, &cut](QDialog* manager) {
                collectNextDialog(&cut);
                auto* window = static_cast<KVZImageManagerWidget*>(manager);
                // The photo added above is the manager's row 0. It is selected before the button
                // is pressed, so that the editor has a picture to open.
                window->setSelectedRow(0);
                window->ui.pushButtonStartPhotoEditor->click();
            });
            emit w->ui.widgetEntry->displayPhotos1(-1);
        } else if (window == "deficiency photos") {
            collectNextDialog(&cut);
            emit w->ui.widgetEntry->displayPhotos2(-1);
        } else if (window == "deficiency choice") {
            addPhoto(2);
            // Two deficiencies with different texts give the assignment dialog something to choose
            // from; the photo of category 2 above is what gets assigned. Each is submitted before
            // the next is appended.
            for (const QString& description : {QStringLiteral("Riss"), QStringLiteral("Fuge offen")}) {
                KVZSqlTableModel* defects = doc()->modelEntryDfcy(shownReport());
                defects->setData(doc()->appendEntryDfcy(shownReport()), QStringLiteral("description"),
                                 description);
                defects->submitAll();
            }
            QList<KvzTest::CutText> photos;
            collectNextDialog(&photos, [this, &cut](QDialog* manager) {
                collectNextDialog(&cut);
                auto* window = static_cast<KVZImageManagerWidget*>(manager);
                window->ui.tableViewImages->selectRow(0);
                window->ui.pbAssignImages2Deficiency->click();
            });
            emit w->ui.widgetEntry->displayPhotos2(-1);
        } else if (window == "photo format" || window == "photo exists") {
            addPhoto(1);
            addPhoto(1);
            const QString folder = rowDir->filePath(QStringLiteral("export"));
            QDir().mkpath(folder);
            QList<KvzTest::CutText> photos;
            // Worked out here because `window` means the photo manager inside the handler below,
            // where the row's name can no longer be compared.
            const bool exists = window == "photo exists";
            collectNextDialog(&photos, [this, &cut, folder, exists](QDialog* manager) {
                auto* window = static_cast<KVZImageManagerWidget*>(manager);
                window->ui.tableViewImages->selectAll();
                QList<KvzTest::CutText> format;
                // The second export of the same photos finds them in the folder.
                for (int run = 0; run < (exists ? 2 : 1); ++run) {
                    collectNextDialog(exists ? &format : &cut);
                    // In the second run a single click is given two collectors: one for the format
                    // question, which comes up in both runs, and one for the question about files
                    // that already exist.
                    if (exists && run == 1)
                        collectNextDialog(&cut);
                    // Answers the next file dialog, so it is set again in each run before the
                    // click.
                    KVZFileDialogHelper::setNextFileName(folder);
                    window->ui.toolButtonExportImages->click();
                }
            });
            emit w->ui.widgetEntry->displayPhotos1(-1);
        } else if (window == "spelling") {
            QApplication::setActiveWindow(w.get());
            QApplication::processEvents(); // the report list takes the focus first
            KVZSpellCheckerCompleterTextEdit* field = w->ui.widgetEntry->ui.entrydataProgress->editor();
            field->setFocus();
            // "Schallung" is a misspelling of "Schalung" and gives the check a word to ask about;
            // the rest of the sentence is ordinary.
            field->setPlainText(QStringLiteral("Die Schallung ist offen"));
            collectNextDialog(&cut);
            field->slot_checkSpelling();
        } else if (window == "search" || window == "calendar" || window == "printout preview") {
            // The last case stands for "printout preview", the one name left that the condition
            // above lets in. The dock is shown explicitly because it may be hidden at the start.
            QDockWidget* dock = window == "search"     ? w->dockSearch
                                : window == "calendar" ? w->dockEntryDate
                                                       : w->dockPrintPreview;
            dock->show();
            QApplication::processEvents();
            cut = KvzTest::cutTexts(dock);
        } else if (window == "search hits") {
            // An open report numbered 300 whose progress holds the word searched for.
            KVZAllEntryTableModel* all = doc()->modelEntryAll();
            const int row = all->rowById(shownReport());
            all->setData(row, QStringLiteral("number"), QStringLiteral("300"));
            all->setData(row, QStringLiteral("progress"), QStringLiteral("Bodenplatte betoniert"));
            // Stored before the search starts, so that the search can find the word in the diary.
            all->submitAll();
            w->dockSearch->show();
            QApplication::processEvents();
            KVZSearchWidget* search = w->dockWidgetSearch;
            search->ui.lineEditSearchText->setText(QStringLiteral("Bodenplatte"));
            search->ui.pushButtonSearch->click();
            QTreeWidget* hits = search->ui.treeWidgetResult;
            // Exactly one hit is expected: the word was written into one report only. Without this
            // check an empty result would have no texts to cut and would pass.
            if (hits->topLevelItemCount() != 1)
                return {KvzTest::CutText{hits->objectName(), QStringLiteral("no hit"), 1, 0}};
            // Its sections shown as the user opens them.
            hits->topLevelItem(0)->setExpanded(true);
            QApplication::processEvents();
            // The flag is given directly, since withCells is not set for this window and serves
            // the dialogs' handler.
            cut = KvzTest::cutTexts(w->dockSearch, true);
        } else if (window == "photo export progress") {
            addPhoto(1);
            const QString folder = rowDir->filePath(QStringLiteral("export"));
            QDir().mkpath(folder);
            // The progress window stands while the export ends with its summary.
            bool shown = false;
            // The summary box is the moment at which the progress window can be measured: the
            // export is still inside its call, so the window exists. The answer "Ok" lets the
            // export return. If no window is found, `shown` stays false and the row fails below.
            KVZMessageBox::setNextBoxHandler([this, &cut, &shown](QMessageBox&) {
                auto* progress = w->findChild<QProgressDialog*>();
                if (progress) {
                    // A QProgressDialog shows itself only when the work is expected to last beyond
                    // its minimum duration; an export of one photo is too quick for that.
                    progress->show();
                    cut = KvzTest::cutTexts(progress);
                    shown = true;
                }
                return int(QMessageBox::Ok);
            });
            KVZImageExportChoice choice;
            choice.entryIds = {shownReport()};
            // Five bits, all set, so that the photo is exported whatever category it has.
            choice.categories = QBitArray(5, true);
            choice.folder = folder;
            choice.fileFormat = 2;
            KVZImageExport(w.get(), doc()).run(choice);
            if (!shown)
                cut << KvzTest::CutText{QStringLiteral("photo export"), QStringLiteral("no progress"), 1, 0};
        } else if (window == "csv result") {
            KVZSqlTableModel* defects = doc()->modelEntryDfcy(shownReport());
            defects->setData(doc()->appendEntryDfcy(shownReport()), QStringLiteral("description"),
                             QStringLiteral("Riss"));
            defects->submitAll();
            KVZFileDialogHelper::setNextFileName(rowDir->filePath(QStringLiteral("maengel.csv")));
            bool shown = false;
            KVZMessageBox::setNextBoxHandler([&cut, &shown](QMessageBox& box) {
                // Shown before it is measured, as the box is laid out only then. The handler gets
                // a QMessageBox and not a dialog of KVZDialogs, so this row measures it itself and
                // has no dialog class.
                box.show();
                cut = KvzTest::cutTexts(&box);
                shown = true;
                return int(QMessageBox::Ok);
            });
            KVZCDataExport4Deficiencies writer(w.get(), 0);
            writer.writeData2File(QBitArray(3), false, QDate(), QDate(), {}, 0, QBitArray(2),
                                  QStringLiteral("Mängel.csv"));
            // The box handler may never have been called, for instance when the export stops
            // early; an empty list alone would not tell that.
            if (!shown)
                cut << KvzTest::CutText{QStringLiteral("export result box"), QStringLiteral("not shown"), 1,
                                        0};
        }
        return cut;
    }

    // Each window with the class of its dialog; none where the row checks a part of the
    // main window or a message box.
    static void windowRows()
    {
        // The names of both columns are those checkWindow() fetches with QFETCH, and have to
        // change together with them.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("dialog");
        QList<QPair<QString, QString>> windows{{"photos", "KVZImageManagerWidget"},
                                               {"dictation", "KVZAudioPlayer"},
                                               {"project data", "KVZProjectDataWidget"},
                                               {"import choice", "KVZImportSelectDialog"},
                                               {"report list", ""},
                                               {"report list narrowed", ""},
                                               {"language choice", "KVZLanguageWidget"},
                                               {"report editor", ""},
                                               {"company columns", ""},
                                               {"formatted-text fields", ""},
                                               {"enlarged table", "KVZTableViewDialog"},
                                               {"time recording", "KVZTimeRecordingWidget"},
                                               {"time recording of a crew", "KVZTimeRecordingWidget"},
                                               {"company assignment", "KVZCompanyImportSelectDialog"},
                                               {"csv result", ""},
                                               {"mail", "KVZMailDialog"},
                                               {"mail typed address", "KVZMailDialog"},
                                               {"address import", "KVZCompanyImportDialog"},
                                               {"record choice", "KVZCompanyImportSelectRecordsDialog"},
                                               {"other diary import", "KVZCompanyImportKdxDialog"},
                                               {"diary copy by mail", "KVZSynchronisationMailDialog"},
                                               {"master data by mail", "KVZSynchronisationMailDialog"},
                                               {"album upload", "KVZPhotoAlbumUploadDialog"},
                                               {"album address", "KVZPhotoAlbumUploadSuccessDialog"},
                                               {"update offer", "KVZUpdateDialog"},
                                               {"file size", "KVZFileSizeDialog"},
                                               {"synchronised diaries", "KVZSyncListDialog"},
                                               {"dropbox code", "KVZDropboxAuthorizationDialog"},
                                               {"dictation recording", "KVZAudioRecordDialog"},
                                               {"time picker", "KVZTimePickerWidget"},
                                               {"large editor", "KVZRichTextEditDialog"},
                                               {"new company person", "KVZCompanyDialog"},
                                               {"new company firm", "KVZCompanyDialog"},
                                               {"new company either", "KVZCompanyDialog"},
                                               {"sketch", "KVZImageEditorWidget"},
                                               {"sketch text", "KVZTextEditor"},
                                               {"photo editor", "KVZImageEditorWidget"},
                                               {"deficiency photos", "KVZImageManagerWidget"},
                                               {"deficiency choice", "KVZDeficiencyAssignDialog"},
                                               {"photo format", "KVZImageFileFormatDialog"},
                                               {"photo exists", "KVZFileExistsDialog"},
                                               {"spelling", "KVZSpellCheckerDialog"},
                                               {"search", ""},
                                               {"search hits", ""},
                                               {"photo export progress", ""},
                                               {"calendar", ""},
                                               {"printout preview", ""}};
        // Commands bring their dialog class along, so their rows are never without the check that
        // the right dialog came up.
        for (const Command& command : commands())
            windows << qMakePair(QString::fromLatin1(command.window), QString::fromLatin1(command.dialog));
        // The names have to match a row's name exactly; one that matches none adds no row.
        const QStringList underGnome{"report editor",   "time recording",      "time recording of a crew",
                                     "deficiency list", "time recording list", "data export"};
        // The loop runs over a copy because it appends to the list itself, which could move the
        // elements under its iterators. "report editor" adds "report editor, GNOME" with the same
        // dialog class, and the plain row stays.
        for (const auto& window : QList<QPair<QString, QString>>(windows)) {
            if (underGnome.contains(window.first))
                windows << qMakePair(window.first + GnomeSuffix, window.second);
        }
        for (const auto& window : windows)
            QTest::newRow(qPrintable(window.first)) << window.first << window.second;
    }

    // Opens the row's window in the language (a translation file, none for German) and
    // lists every text it cuts.
    void checkWindow(const QString& language)
    {
        // QFETCH makes local copies, so shortening the name below does not change the test's
        // table. The steps have a fixed order: style and font, translation, spell checker, main
        // window, then the window of the row.
        QFETCH(QString, window);
        QFETCH(QString, dialog);
        if (window.endsWith(GnomeSuffix)) {
            // openAndCollect() compares plain names: "data export, GNOME" becomes "data export"
            // and takes the same branch as the row without the suffix.
            window.chop(GnomeSuffix.size());
            // The style only wraps a fresh copy of the base style. QApplication takes ownership of
            // it and deletes the one it had, so the style is created again each time and never
            // kept.
            QApplication::setStyle(new KvzTest::GnomeButtonOrder(QStyleFactory::create(baseStyle)));
            QFont font = baseFont;
            font.setPointSize(GnomeFontSize);
            QApplication::setFont(font);
        }
        // Stands before the main window because widgets take their texts when they are built.
        const KvzTest::ProgramLanguage translation(language);
        QVERIFY(translation.ready());
        // The fields take the spell checker that is there when they are made.
        std::optional<KvzTest::SpellingFixture> spelling;
        // The optional keeps the fixture to this one row, yet lets it live until the end of the
        // function and so through the whole spelling check.
        if (window == "spelling")
            spelling.emplace(rowDir->filePath(QStringLiteral("woerterbuch")));
        w = std::make_unique<KVZMainWindow>();
        // The program's global pointer has to name the same window as the member; code that goes
        // through the pointer would otherwise miss it.
        mainWindow = w.get();
        doc()->modelEntryAll()->submitAll();
        w->ui.widgetEntry->actionToFirst();
        // openAndCollect() adds photos, deficiencies and times under this id, so a stored report
        // must be open. The submit and the step to the first report above see to that.
        QVERIFY(shownReport() > 0);
        // A fixed size, in place of a real maximising, keeps the result independent of the screen
        // the test runs on.
        w->resize(ScreenWidth, ScreenHeight);
        w->show();

        QStringList found;
        for (const KvzTest::CutText& text : openAndCollect(window))
            found << text.toString();
        // Asks only whether the class was among the dialogs, as nested rows note the outer ones
        // too: "import choice" collects KVZProjectDataWidget before KVZImportSelectDialog. An
        // empty class name skips the check.
        if (!dialog.isEmpty() && !reached.contains(dialog)) {
            QStringList boxes;
            // The message boxes are listed along with the dialogs because a warning often tells
            // why the expected dialog did not come.
            for (const KVZMessageBox::Shown& box : KVZMessageBox::shown())
                boxes << box.title + QStringLiteral(": ") + box.text;
            found << QStringLiteral("%1 not shown (dialogs: %2; boxes: %3)")
                         .arg(dialog, reached.join(QStringLiteral(", ")), boxes.join(QStringLiteral(", ")));
        }
        // Checked once at the end with one finding a line, so that a single run names all cut
        // texts of the window.
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

private slots:
    void initTestCase()
    {
        // Read once before the first row runs; later a GNOME row could already have changed them.
        baseStyle = QApplication::style()->objectName();
        baseFont = QApplication::font();
        // GStreamer's fakesink throws the sound away, so the dictation rows need no audio device.
        // The variable has to be set before the first player is made.
        qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
        KVZFileExistsDialog::registerQuestion();
    }

    void init()
    {
        KVZShellHooks::reset();
        // Clears what an earlier row left in the settings, such as the host address written by
        // "update offer", so that the order of the rows does not matter.
        QSettings().clear();
        // No answer a row left unused reaches the next.
        KVZMessageBox::setTestMode(true);
        KVZDialogs::setTestMode(true);
        KVZFileDialogHelper::setTestMode(true);
        // A class name left from the row before would let the check in checkWindow() pass without
        // the dialog.
        reached.clear();
        rowDir = std::make_unique<QTemporaryDir>();
    }

    void cleanup()
    {
        // Qt Test calls cleanup() after a failed row too. The window goes first, while the row's
        // folder and the style it was drawn with still exist.
        w.reset();
        // The base style is built again from its name, because QApplication deleted the first one
        // when a GNOME row replaced it.
        QApplication::setStyle(QStyleFactory::create(baseStyle));
        QApplication::setFont(baseFont);
        rowDir.reset();
        // Until checkWindow() sets it again, nothing may find the destroyed window through this
        // pointer.
        mainWindow = nullptr;
    }

    // One test function a language, so that each runs on its own.
    void german_data() { windowRows(); }
    void german() { checkWindow(QString()); }
    // Qt Test takes the rows of a function from the slot with the same name and the ending
    // "_data", so a further language needs such a pair of slots. The argument of checkWindow() is
    // the translation's name without a file ending.
    void english_data() { windowRows(); }
    void english() { checkWindow(QStringLiteral("kvz_en")); }
    void englishUsa_data() { windowRows(); }
    void englishUsa() { checkWindow(QStringLiteral("kvz_usa")); }
    void spanish_data() { windowRows(); }
    void spanish() { checkWindow(QStringLiteral("kvz_es")); }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the file moc
// makes for it has to be included at the end.
KVZ_TEST_MAIN(TstTextWidths)
#include "tst_textwidths.moc"
