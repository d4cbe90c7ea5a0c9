// The window's output commands: print, PDF and preview of reports, the mail, the
// company list, blank form and list printouts, page margins, the project data
// sheet and own report templates, the image and table exports and the photo album.
#include "kvzmainwindow.h"

#include "ckzmangellistedialog.h"
#include "ckzprintfirmlist.h"
#include "ckzprintoutformblatt.h"
#include "ckzprintoutreport.h"
#include "ckzprintoutsettings.h"
#include "ckzsettings.h"
#include "ckzshared.h"
#include "kvzallentrytablemodel.h"
#include "kvzappfolders.h"
#include "kvzcdataexportdialog.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzentrylistwidget.h"
#include "kvzfiledialoghelper.h"
#include "kvzimageexport.h"
#include "kvzimageexportselectordialog.h"
#include "kvzmaildialog.h"
#include "kvzmessagebox.h"
#include "kvzoutputfolders.h"
#include "kvzoutputselectdialog.h"
#include "kvzphotoalbumdialog.h"
#include "kvzphotoalbumuploaddialog.h"
#include "kvzshellhooks.h"
#include "kvzsqltablemodel.h"

#include <QFileInfo>

namespace {
// Carries out the output commands on the open document. A command for a single report writes the
// editor's pending edits, turns a table row into a report id and hands that id to a printout or
// dialog object, because rows can move while ids stay. Commands for several reports get their ids
// from displayEntrySelector instead. Small helpers supply the project name, folder and file names,
// and rely on their callers having checked the document. Folders for templates and PDF files are
// read from the settings, with defaults when nothing is stored.
constexpr const char* ReportsGroup = "Reports";
constexpr const char* StdReportDirKey = "stdReportDir";
constexpr const char* StdProjectDataRepKey = "stdProjectDataRep";
constexpr const char* UserReportDirKey = "userReportDir";
constexpr const char* ProjectDataPdfDirKey = "stdProjectDataPDFDir";
constexpr const char* DefaultProjectDataTemplate = "ProjectDataReport.xml";

// Writes the shown report's edits; false when they could not be written (the editor
// has said why), and the output, which would lack them, is not made.
bool submitEdits()
{
    return KVZShellHooks::callSubmitEdits();
}

QString programReportsFolder()
{
    return KVZAppFolders::baseFolder() + QStringLiteral("/reports");
}
} // namespace

// Needs the document and the report list to exist already, so it has to run after
// buildNavigationWidgets.
void KVZMainWindow::buildOutputCommands()
{
    // One mail dialog serves all mail commands and belongs to the window. It follows the document
    // through these two signals, so the commands only have to set the report id.
    mailDialog = new KVZMailDialog(this);
    connect(document, &KVZDocument::documentOpened, mailDialog, &KVZMailDialog::slotDocumentOpened);
    connect(document, &KVZDocument::documentClosed, mailDialog, &KVZMailDialog::slotDocumentClosed);

    KVZEntryListWidget* list = dockWidgetEntryList;
    connect(list, &KVZEntryListWidget::doEntryAllPrint, this,
            &KVZMainWindow::slot_dockWidgetEntryList_doEntryAllPrint);
    connect(list, &KVZEntryListWidget::doEntryAllPdf, this,
            &KVZMainWindow::slot_dockWidgetEntryList_doEntryAllPdf);
    connect(list, &KVZEntryListWidget::doEntryAllMail, this,
            &KVZMainWindow::slot_dockWidgetEntryList_doEntryAllMail);

    // The materials list stands between auxiliary services and plans and documents.
    ui.menuDrucken->insertAction(ui.actionDeliveryList, ui.actionMaterialList);

    // The data sheet and own templates have no renderer yet: the form keeps both hidden.
    ui.menuDrucken->insertAction(ui.actionFilePrintCompanyList, ui.actionProjektdatenblatt);
    ui.menuDrucken->addSeparator();
    ui.menuDrucken->addAction(ui.actionEigene_Berichte);
}

// The order matters: the null test must come first, since the other two call into the document.
// The row and name helpers below dereference the document unchecked, so commands test this or the
// document's state before using them.
bool KVZMainWindow::hasReportModel() const
{
    return document && document->isStateValid() && document->modelEntryAll();
}

// The project is the record with id 1. The document and its project model must be present, as
// neither is tested here.
QString KVZMainWindow::projectName() const
{
    return document->modelKvz()->dataById(1, QStringLiteral("name"), Qt::EditRole).toString();
}

// Gives an empty string for a document without a file path; otherwise the directory part, so
// "/a/b/x.db" yields "/a/b".
QString KVZMainWindow::documentFolder() const
{
    const QString path = document->getFilepath();
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

// Project "Halle" and shown number "12" give "Halle - Bericht 12.pdf" before the clean-up for file
// names. Both values go into one arg call, so a "%2" inside a project name is not taken for the
// second placeholder.
QString KVZMainWindow::reportPdfName(int row) const
{
    return CKzShared::safeFileName(
        tr("%1 - Bericht %2.pdf").arg(projectName(), document->entryNumberShown(row)));
}

// Returns -1 when the model has no value for the row, which the list commands treat as no report.
int KVZMainWindow::reportIdOfRow(int row) const
{
    const QVariant id = document->modelEntryAll()->data(row, QStringLiteral("id"), Qt::EditRole);
    return id.isValid() ? id.toInt() : -1;
}

// File name and folder matter to the PDF output; the callers pass empty strings for printer and
// preview.
void KVZMainWindow::printReports(const QList<int>& reportIds, int outputKind, const QString& fileName,
                                 const QString& folder)
{
    CKzPrintoutReport printout(this, reportIds);
    printout.print(CKzPrintout::Output(outputKind), fileName, true, folder);
}

// ---- daily reports ----

void KVZMainWindow::printCurrentReport(int outputKind)
{
    // The model test comes before the edits are written, so without an open document nothing is
    // submitted.
    if (!hasReportModel() || !submitEdits())
        return;
    // Read only after the edits are written, because writing may move the rows and an earlier
    // number could then point to another report.
    const int row = getCurrentWidgetEntryRow();
    if (row < 0) {
        // Only the preview tells the user that no report is selected; print and PDF end silently.
        if (outputKind == CKzPrintout::Picture)
            KVZMessageBox::warning(this, tr("Hinweis"), tr("Sie haben keinen Bautagesbericht ausgewählt!"));
        return;
    }
    if (outputKind == CKzPrintout::Pdf)
        printReports({reportIdOfRow(row)}, outputKind, reportPdfName(row), documentFolder());
    else
        printReports({reportIdOfRow(row)}, outputKind, QString(), QString());
}

void KVZMainWindow::on_actionFilePrintCurEntry_triggered()
{
    printCurrentReport(CKzPrintout::Printer);
}

void KVZMainWindow::on_actionFilePDFCurEntry_triggered()
{
    printCurrentReport(CKzPrintout::Pdf);
}

void KVZMainWindow::on_actionFilePreviewEntry_triggered()
{
    printCurrentReport(CKzPrintout::Picture);
}

void KVZMainWindow::on_actionFilePrintEntries_triggered()
{
    // The edits are written before the selector opens, since it reads numbers, user ids and lock
    // states from the report model.
    if (!document || !document->isStateValid() || !submitEdits())
        return;
    QList<int> ids;
    int outputKind = 0;
    QString fileName;
    const int result = displayEntrySelector(ids, 4, tr("Bitte wählen Sie hier die Bautagesberichte aus:"), 0,
                                            outputKind, fileName);
    // Three outcomes: -1 warns about an empty selection, 0 is a cancelled dialog and ends without
    // a message, and 1 goes on to the output.
    if (result == -1)
        KVZMessageBox::warning(this, tr("Hinweis"), tr("Sie haben keinen Bautagesbericht ausgewählt!"));
    if (result != 1)
        return;
    // Any output kind other than PDF goes to the printer, so a new kind in the selector would need
    // its own branch here.
    if (outputKind == CKzPrintout::Pdf)
        printReports(ids, CKzPrintout::Pdf, CKzShared::safeFileName(fileName), documentFolder());
    else
        printReports(ids, CKzPrintout::Printer, QString(), QString());
}

// The list's commands hold the report by its id: writing the edits may move the rows.
int KVZMainWindow::listReportAfterSubmit(int row)
{
    // The id is taken while the row number is still valid, that is, before the submit on the next
    // line. Swapping the two lines could return the id of a neighbouring report.
    const int id = hasReportModel() && row >= 0 ? reportIdOfRow(row) : -1;
    // Both a missing report and a failed write end in -1, so callers need only one test. The edits
    // are submitted even when the row gave no report.
    return submitEdits() ? id : -1;
}

void KVZMainWindow::slot_dockWidgetEntryList_doEntryAllPrint(int row)
{
    const int id = listReportAfterSubmit(row);
    if (id >= 0)
        printReports({id}, CKzPrintout::Printer, QString(), QString());
}

void KVZMainWindow::slot_dockWidgetEntryList_doEntryAllPdf(int row)
{
    const int id = listReportAfterSubmit(row);
    // The row is looked up again from the id, because the slot's own row number may be out of date
    // after the submit and would put the wrong report number in the file name.
    if (id >= 0)
        printReports({id}, CKzPrintout::Pdf, reportPdfName(document->modelEntryAll()->rowById(id)),
                     documentFolder());
}

// ---- mail ----

void KVZMainWindow::on_actionEntrySendAsEmail_triggered()
{
    if (!hasReportModel() || !submitEdits())
        return;
    // As with printing, the row is read after the submit and turned into an id before the dialog
    // opens.
    const int row = getCurrentWidgetEntryRow();
    if (row < 0) {
        KVZMessageBox::warning(this, tr("Hinweis"), tr("Sie haben keinen Bautagesbericht ausgewählt!"));
        return;
    }
    mailDialog->setSendEntryId(reportIdOfRow(row));
    mailDialog->exec();
}

void KVZMainWindow::slot_dockWidgetEntryList_doEntryAllMail(int row)
{
    const int id = listReportAfterSubmit(row);
    if (id < 0)
        return;
    // The dialog is reused between calls, so the id must be set before each exec; otherwise it
    // would still hold the report of the previous mail.
    mailDialog->setSendEntryId(id);
    mailDialog->exec();
}

// ---- company list, blank form, lists and margins ----

void KVZMainWindow::printCompanyList()
{
    // The output choice comes first and the edits are written only after it is accepted, so
    // cancelling leaves them pending in the editor.
    KVZOutputSelectDialog dialog(
        QIcon(QStringLiteral(":/KVZMainWindow/Resources/2 Drucken/05-drucken-firmen.ico")), true, this);
    if (KVZDialogs::exec(&dialog) != QDialog::Accepted)
        return;
    const bool separateLists = dialog.checkBoxPageBreak->isChecked();
    if (!document || !document->isStateValid() || !submitEdits())
        return;
    CKzPrintFirmList list(this);
    // The second argument selects PDF output. Only then are a file name and the document's folder
    // passed; the printer gets empty strings.
    if (dialog.outputKind == CKzPrintout::Pdf)
        list.print(separateLists, true, CKzShared::projectFileName(projectName(), tr("Firmenliste.pdf")),
                   documentFolder());
    else
        list.print(separateLists, false, QString(), QString());
}

void KVZMainWindow::on_actionFilePrintCompanyList_triggered()
{
    printCompanyList();
}

void KVZMainWindow::on_actionToolbarPrintCompanyList_triggered()
{
    printCompanyList();
}

void KVZMainWindow::on_actionFilePrintEmptyEntry_triggered()
{
    if (!document || !document->isStateValid() || !submitEdits())
        return;
    CKzPrintoutFormblatt form(this);
    form.print(false);
}

// Shared path of the list commands: it ends silently without a report model, with edits that could
// not be written, or with no report shown.
void KVZMainWindow::runListCommand(int listKind)
{
    if (!hasReportModel() || !submitEdits())
        return;
    const int row = getCurrentWidgetEntryRow();
    if (row < 0)
        return;
    runListDialog(this, document, reportIdOfRow(row), listKind, projectName());
}

// Uses no member of the window: parent, document, report and project name all come in as
// arguments, so it can also serve a caller with another parent widget.
void KVZMainWindow::runListDialog(QWidget* parent, KVZDocument* doc, int reportId, int listKind,
                                  const QString& project)
{
    CKzMangelListeDialog dialog(parent, reportId, listKind, doc);
    // Has to be set before exec, as the dialog runs until the user closes it.
    dialog.projectName = project;
    KVZDialogs::exec(&dialog);
}

// This slot and the nine after it differ only in the list kind, which runs from 0 here to 9 for
// the equipment. The dialog receives the number unchanged, so the values must match what it
// expects.
void KVZMainWindow::on_actionMangelListe_triggered()
{
    runListCommand(0);
}
void KVZMainWindow::on_actionObstructionList_triggered()
{
    runListCommand(1);
}
void KVZMainWindow::on_actionDelayList_triggered()
{
    runListCommand(2);
}
void KVZMainWindow::on_actionDirectiveList_triggered()
{
    runListCommand(3);
}
void KVZMainWindow::on_actionAuxiliaryServiceList_triggered()
{
    runListCommand(4);
}
void KVZMainWindow::on_actionMaterialList_triggered()
{
    runListCommand(5);
}
void KVZMainWindow::on_actionMeasureList_triggered()
{
    runListCommand(6);
}
void KVZMainWindow::on_actionDeliveryList_triggered()
{
    runListCommand(7);
}
void KVZMainWindow::on_actionTimeRecording_triggered()
{
    runListCommand(8);
}
void KVZMainWindow::on_actionEquipment_triggered()
{
    runListCommand(9);
}

void KVZMainWindow::on_actionPrintoutSettings_triggered()
{
    CKzPrintoutSettings dialog(this);
    KVZDialogs::exec(&dialog);
}

// ---- project data sheet and own report templates ----

void KVZMainWindow::printReport(const QString&) {}

bool KVZMainWindow::exportReport2PDF(const QString&, QString&)
{
    return false;
}

void KVZMainWindow::runReport(const QString&) {}

// Joins the stored folder and template name into a path. With nothing stored this is
// "reports/ProjectDataReport.xml" below the base folder. If no such file exists, the user is asked
// for one; an empty result means that the user cancelled, and the callers then stop.
QString KVZMainWindow::projectDataTemplate()
{
    CKzSettings settings;
    settings.beginGroup(QLatin1String(ReportsGroup));
    const QString folder = settings.value(QLatin1String(StdReportDirKey), programReportsFolder()).toString();
    const QString name =
        settings.value(QLatin1String(StdProjectDataRepKey), QLatin1String(DefaultProjectDataTemplate))
            .toString();
    const QString path = QStringLiteral("%1/%2").arg(folder, name);
    // Tests for a regular file, so a folder of that name also leads to the file dialog.
    if (QFileInfo(path).isFile())
        return path;
    KVZMessageBox::warning(
        nullptr, tr("Fehler beim Öffnen der Berichtsvorlage"),
        tr("Konnte die Berichtsvorlage %1 nicht öffnen, bitte Berichtsdatei auswählen.").arg(path));
    const QString chosen = KVZFileDialogHelper::getOpenFileName(
        this, tr("Berichtsvorlage auswählen"), KVZAppFolders::baseFolder(),
        tr("Berichtsvorlage Dateien (*.xml)"), nullptr, QFileDialog::Options(),
        KVZFileDialogHelper::FileDialogDefault);
    // Cancelling returns before the settings are touched, so the stored folder stays as it was.
    if (chosen.isEmpty())
        return QString();
    settings.setValue(QLatin1String(StdReportDirKey), QFileInfo(chosen).absolutePath());
    return chosen;
}

// The stored PDF folder wins. Without one the document's own folder is used, and for a document
// without a path the documents or home folder. The project name is read too, so a document must be
// open.
QString KVZMainWindow::projectDataPdfPath()
{
    QString fallback = documentFolder();
    if (fallback.isEmpty())
        fallback = KVZOutputFolders::documentsOrHome();
    CKzSettings settings;
    settings.beginGroup(QLatin1String(CKzPrintout::PdfExportGroup));
    const QString folder = settings.value(QLatin1String(ProjectDataPdfDirKey), fallback).toString();
    return folder + QLatin1Char('/') + CKzShared::projectFileName(projectName(), tr("Projektdatenblatt.pdf"));
}

void KVZMainWindow::on_actionProjektdatenblatt_triggered()
{
    KVZOutputSelectDialog dialog(
        QIcon(QStringLiteral(":/KVZMainWindow/Resources/2 Drucken/04-drucken-projektdaten.ico")), false,
        this);
    if (KVZDialogs::exec(&dialog) != QDialog::Accepted)
        return;
    const QString templatePath = projectDataTemplate();
    if (templatePath.isEmpty())
        return;
    if (dialog.outputKind == CKzPrintout::Pdf) {
        QString pdfPath = projectDataPdfPath();
        exportReport2PDF(templatePath, pdfPath);
    } else {
        printReport(templatePath);
    }
}

void KVZMainWindow::sl_ProjectdataPreview()
{
    const QString templatePath = projectDataTemplate();
    if (!templatePath.isEmpty())
        runReport(templatePath);
}

void KVZMainWindow::on_actionEigene_Berichte_triggered()
{
    CKzSettings settings;
    settings.beginGroup(QLatin1String(ReportsGroup));
    // Starts in the folder of the last template picked; the default only counts until a choice has
    // been stored.
    const QString folder =
        settings
            .value(QLatin1String(UserReportDirKey), KVZOutputFolders::usableDefault(programReportsFolder()))
            .toString();
    const QString chosen = KVZFileDialogHelper::getOpenFileName(
        this, tr("Berichtsvorlage auswählen"), folder, tr("Berichtsvorlage Dateien (*.xml)"), nullptr,
        QFileDialog::Options(), KVZFileDialogHelper::FileDialogDefault);
    // An empty name means a cancelled dialog, and the remembered folder is kept.
    if (chosen.isEmpty())
        return;
    settings.setValue(QLatin1String(UserReportDirKey), QFileInfo(chosen).absolutePath());
    settings.endGroup();
    runReport(chosen);
}

// ---- image and table exports ----

QString KVZMainWindow::createFilename4ImageExport(QString documentPath, QString reportNumber, QString userId,
                                                  int photoId, int photoType)
{
    return KVZImageExport::fileName(documentPath, reportNumber, userId, photoId, photoType);
}

void KVZMainWindow::on_actionImagesExport_triggered()
{
    if (!document || !document->isStateValid())
        return;
    KVZImageExportSelectorDialog dialog(this);
    // The dialog gets its document before exec, since the selections read below depend on it.
    dialog.setDocument(document);
    if (KVZDialogs::exec(&dialog) != QDialog::Accepted)
        return;
    // The user's selections are gathered into one plain structure, so the export itself does not
    // depend on the dialog.
    KVZImageExportChoice choice;
    choice.entryIds = dialog.selectedEntries();
    choice.categories = dialog.selectedPhotoCategories();
    choice.folder = dialog.selectedExportFolder();
    choice.fileFormat = dialog.selectedFileFormat();
    KVZImageExport(this, document).run(choice);
}

void KVZMainWindow::on_actionDataExport_triggered()
{
    // Submitting comes first, so the row read next is the position after any move caused by
    // writing.
    if (!submitEdits())
        return;
    const int row = getCurrentWidgetEntryRow();
    if (row < 0 || !hasReportModel())
        return;
    KVZCDataExportDialog dialog(this, reportIdOfRow(row), -1, document);
    dialog.setProjectName(projectName());
    KVZDialogs::exec(&dialog);
}

// ---- photo album ----

void KVZMainWindow::on_actionViewPhotoAlbum_triggered()
{
    if (!document || !document->isStateValid())
        return;
    KVZPhotoAlbumDialog dialog(this, document);
    KVZDialogs::exec(&dialog);
}

void KVZMainWindow::on_actionUploadPhotoAlbum_triggered()
{
    if (document && document->isStateValid())
        uploadPhotoAlbum();
}

// Also reached from the photo windows through uploadPhotoAlbumRequested, without passing the menu
// command's checks, so it tests the document itself.
void KVZMainWindow::uploadPhotoAlbum()
{
    if (!document || !document->modelEntryAll())
        return;
    KVZAllEntryTableModel* all = document->modelEntryAll();
    all->fetch_all();
    // With exactly one report there is nothing to choose, so the selector is skipped. The rows are
    // fetched beforehand so that this count is complete.
    const bool onlyReport = all->rowCount() == 1;
    QList<int> ids;
    const QString title = tr("Fotoalbum hochladen");
    if (onlyReport) {
        ids << reportIdOfRow(0);
    } else {
        int outputKind = 0;
        QString fileName;
        // Kind 1 makes the selector set outputKind to 0. Neither it nor the file name is used
        // here; they only fill the parameter list.
        const int result = displayEntrySelector(ids, 1,
                                                tr("Bitte wählen Sie hier die Bauberichte aus, deren Fotos "
                                                   "in das Fotoalbum übernommen werden sollen."),
                                                1, outputKind, fileName);
        if (result == -1)
            KVZMessageBox::warning(this, title, tr("Sie haben keinen Bautagesbericht ausgewählt!"));
        if (result != 1)
            return;
    }
    int photos = 0;
    for (int id : qAsConst(ids)) {
        // Adds up the five photo models of each chosen report. Two reports with 3 and 0 photos
        // give 3, so the upload goes ahead and the dialog receives both ids, including the report
        // without photos.
        for (KVZSqlTableModel* model :
             {document->modelEntryPhoto1(id), document->modelEntryPhoto2(id), document->modelEntryPhoto3(id),
              document->modelEntryPhoto4(id), document->modelEntryPhoto5(id)}) {
            // Fetching first makes rowCount cover photos that had not been loaded yet; a partial
            // count could wrongly end in the message below.
            model->fetch_all();
            photos += model->rowCount();
        }
    }
    if (photos == 0) {
        // The wording depends on how the reports were found: the only report in the document, one
        // picked report, or several picked reports.
        const QString text = onlyReport ? tr("Der Bautagesbericht enthält keine Fotos!")
                             : ids.size() == 1
                                 ? tr("Der ausgewählte Bautagesbericht enthält keine Fotos!")
                                 : tr("Die ausgewählten Bautagesberichte enthalten keine Fotos!");
        KVZMessageBox::warning(this, title, text);
        return;
    }
    KVZPhotoAlbumUploadDialog dialog(this, document, ids);
    KVZDialogs::exec(&dialog);
}
