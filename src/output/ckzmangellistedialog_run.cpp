/*
 * Turns the choices made in the list dialog into a printed list or a PDF. printList gathers them
 * into one Request, gives up early when the company or date choice cannot be used, stores the
 * settings and then branches on listKind. Kinds up to 7 are read, sorted and printed through a
 * CKzListPrintout; higher kinds go to a table printer that setTablePrinter can replace. Both
 * branches answer with a bool that decides whether the dialog is accepted or stays open.
 */
#include "ckzlistprintouts.h"
#include "ckzmangellistedialog.h"
#include "ckzmangelprintout.h"
#include "ckzprintoutequipment.h"
#include "ckzprintouttimerecording.h"
#include "ckzshared.h"
#include "kvzdateedit.h"
#include "kvzdocument.h"
#include "kvzmessagebox.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QListWidget>
#include <QRadioButton>
#include <QSqlQuery>

namespace {
// The hour list (kind 8) or the equipment list (kind 9), destroyed when it returns.
bool printHoursOrEquipment(QWidget* parent, const CKzMangelListeDialog::Request& request)
{
    // The two printout classes are separate types, so a generic lambda hands the same arguments to
    // either. The temporary printout bound to list lives until run has returned.
    const auto run = [&](auto&& list) {
        return list.printTable(request.pdf, request.options, request.sortBits, request.dateFilter,
                               request.from, request.to, request.companyIds, request.companyTotals,
                               request.fileName, request.dir);
    };
    if (request.kind == 8)
        return run(CKzPrintoutTimeRecording(parent, request.currentEntryId, {}));
    // Any kind but 8 ends up here, so callers must pass only 8 or 9.
    return run(CKzPrintoutEquipment(parent, request.currentEntryId, {}));
}

CKzMangelListeDialog::TablePrinter& tablePrinter()
{
    // Created on first use and returned by reference, so one printer is shared by all dialogs and
    // a replacement made through setTablePrinter holds for later prints.
    static CKzMangelListeDialog::TablePrinter printer = printHoursOrEquipment;
    return printer;
}
} // namespace

void CKzMangelListeDialog::setTablePrinter(const TablePrinter& printer)
{
    // An empty printer restores the built-in one, so printList can call the stored function
    // without testing it.
    tablePrinter() = printer ? printer : TablePrinter(printHoursOrEquipment);
}

QString CKzMangelListeDialog::printTitle() const
{
    // The position is the list kind, in the same order as the names in listFileName. The strings
    // are only marked here and translated at the lookup, so a static table does not freeze one
    // language.
    static const char* const titles[] = {QT_TR_NOOP("Mängelliste drucken"),
                                         QT_TR_NOOP("Liste der Behinderungen drucken"),
                                         QT_TR_NOOP("Liste der Verzüge drucken"),
                                         QT_TR_NOOP("Liste der Weisungen drucken"),
                                         QT_TR_NOOP("Liste der Zusatzleistungen drucken"),
                                         QT_TR_NOOP("Liste der Baustoffe drucken"),
                                         QT_TR_NOOP("Liste der wichtigen Baumaßnahmen drucken"),
                                         QT_TR_NOOP("Liste der Pläne und Dokumente drucken"),
                                         QT_TR_NOOP("Baubesetzung drucken"),
                                         QT_TR_NOOP("Geräteeinsatz drucken")};
    // An out-of-range kind is clamped to the table: -1 takes the first title, 12 the last.
    return tr(titles[qBound(0, listKind, 9)]);
}

QString CKzMangelListeDialog::listFileName() const
{
    static const char* const names[] = {QT_TR_NOOP("Mängelliste.pdf"),      QT_TR_NOOP("Behinderungen.pdf"),
                                        QT_TR_NOOP("Verzüge.pdf"),          QT_TR_NOOP("Weisungen.pdf"),
                                        QT_TR_NOOP("Zusatzleistungen.pdf"), QT_TR_NOOP("Baustoffe.pdf"),
                                        QT_TR_NOOP("Baumaßnahmen.pdf"),     QT_TR_NOOP("Pläne_Dokumente.pdf"),
                                        QT_TR_NOOP("Baubesetzung.pdf"),     QT_TR_NOOP("Geräteeinsatz.pdf")};
    return tr(names[qBound(0, listKind, 9)]);
}

QString CKzMangelListeDialog::pdfFileName() const
{
    return CKzShared::projectFileName(projectName, listFileName());
}

void CKzMangelListeDialog::printList(bool pdf)
{
    Request request;
    request.kind = listKind;
    request.currentEntryId = currentEntryId;
    request.pdf = pdf;
    // Bit 0 limits the list to the current report, bit 1 is the anonymous choice and bit 2 the
    // company filter. All bits start cleared.
    request.options = QBitArray(3);
    request.sortBits = QBitArray(2);
    request.options.setBit(0, radioButtonCurrentReport->isChecked());
    request.options.setBit(1, checkBoxAnonymous->checkState() == Qt::Checked);
    if (checkBoxFirma->checkState() == Qt::Checked) {
        request.options.setBit(2);
        // With the company filter on, at least one company must be ticked. Returning here keeps
        // the dialog open and leaves the stored settings as they were.
        if (!read_ids(request.companyIds)) {
            KVZMessageBox::information(nullptr, printTitle(), tr("Sie haben keine Firma gewählt!"));
            return;
        }
    }
    if (checkBoxDateFilter->isChecked()) {
        // Must come before the dates are read: a date edit that holds a refused input ends the
        // attempt.
        if (KVZDateEdit::holdRefused({dateEditFrom, dateEditTo}))
            return;
        request.dateFilter = true;
        request.from = dateEditFrom->date();
        request.to = dateEditTo->date();
    }
    request.sortBits.setBit(0, radioButtonSortByDate->isChecked());
    request.sortBits.setBit(1, radioButtonAscending->isChecked());
    // Runs only after both checks have passed, so a refused choice is not stored. The ids handed
    // over are already widened by read_ids.
    save_settings(request.companyIds);
    request.fileName = pdfFileName();
    request.dir = document ? QFileInfo(document->getFilepath()).absolutePath() : QString();
    request.companyTotals = companyListOutput;

    const bool printed = listKind <= 7 ? printTableList(request) : tablePrinter()(this, request);
    if (printed)
        accept();
}

CKzListRequest CKzMangelListeDialog::Request::listRequest() const
{
    // The sorting is left out because it does not change which rows are found; what remains is the
    // part that printTableList varies to find out why a list is empty.
    return {options, dateFilter, from, to, companyIds};
}

// The table lists close the dialog whatever came of the print, unless there was
// nothing to print: then, as the hour and equipment lists do, the user is told
// what left the list empty, no output is set up, and the dialog stays open for
// another choice.
bool CKzMangelListeDialog::printTableList(const Request& request)
{
    const std::unique_ptr<CKzListPrintout> list = readTableList(request.listRequest(), request.sortBits);
    // Null means that no printout was created for this kind or that reading failed. It still
    // counts as done, so printList closes the dialog.
    if (!list)
        return true;
    if (list->nothingToPrint()) {
        // Reads the list afresh for a changed request, so that the cause can be found by trying
        // other filters. A probe that cannot be read counts as finding nothing.
        const auto findsAny = [&](const CKzListRequest& asked) {
            const std::unique_ptr<CKzListPrintout> probe = readTableList(asked, request.sortBits);
            return probe && !probe->nothingToPrint();
        };
        KVZMessageBox::information(
            nullptr, printTitle(),
            emptyListText(CKzEmptyListCause::of(request.listRequest(), findsAny), request.listRequest()));
        return false;
    }
    list->printList(request.pdf, request.fileName, request.dir);
    return true;
}

// Creates the printout for listKind, fills it and sorts it; the caller owns the result. Each call
// builds a new object, so a probe leaves the list being printed untouched.
std::unique_ptr<CKzListPrintout> CKzMangelListeDialog::readTableList(const CKzListRequest& request,
                                                                     const QBitArray& sortBits)
{
    std::unique_ptr<CKzListPrintout> list = CKzListPrintouts::create(listKind, this, currentEntryId);
    if (!list)
        return nullptr;
    // Null for the other printout classes. Only this class takes the image settings, so the
    // pointer selects the longer read_data here and the annex step below; ownership stays with
    // list.
    auto* deficiencies = qobject_cast<CKzMangelPrintout*>(list.get());
    const bool read = deficiencies
                          ? deficiencies->read_data(request.options, request.dateFilter, request.from,
                                                    request.to, request.companyIds, imagesAsAnnexOutput)
                          : list->read_data(request.options, request.dateFilter, request.from, request.to,
                                            request.companyIds);
    if (!read)
        return nullptr;
    if (sortsByCriterion())
        list->sortBy(criterion(), sortBits);
    else
        list->sortByDateOrCompany(sortBits);
    // The annex follows the rows in their printed order.
    if (deficiencies) {
        deficiencies->readImagesInfo(request.options, request.dateFilter, request.from, request.to,
                                     request.companyIds, imagesAsAnnexOutput, unrelatedImagesOutput);
        deficiencies->showThumbnails_ = imagesInListOutput;
    }
    return list;
}

QString CKzMangelListeDialog::emptyListText(CKzEmptyListCause::Cause cause, const CKzListRequest& request)
{
    // The texts are passed by position, so a new or moved one has to match the order that
    // CKzEmptyListCause::message expects.
    return CKzEmptyListCause::message(
        cause, request,
        {tr("Der aktuelle Baubericht enthält keine Einträge für diese Liste!"),
         tr("Das Bautagebuch enthält keine Einträge für diese Liste!"),
         tr("Der ausgewählte Datumsbereich enthält keine Einträge!"),
         tr("Der ausgewählte Datumsbereich enthält nur Einträge ohne Firmenzuordnung, und diese sind nicht "
            "einbezogen!"),
         tr("Es gibt nur Einträge ohne Firmenzuordnung, und diese sind nicht einbezogen!"),
         tr("Die gewählten Firmen haben im ausgewählten Datumsbereich keine Einträge!"),
         tr("Die gewählten Firmen haben keine Einträge!")});
}

// The ticked companies, each widened to every company row of its name (the
// copies kept for finished reports among them); an id without a row stays.
bool CKzMangelListeDialog::read_ids(QList<int>& companyIds) const
{
    companyIds.clear();
    // Two statements, each prepared once and run again for every ticked company; the name found by
    // the first is the key of the second.
    QSqlQuery byId(*KVZDocument::database());
    QSqlQuery byName(*KVZDocument::database());
    byId.prepare(QStringLiteral("SELECT company FROM company WHERE id=:id"));
    byName.prepare(QStringLiteral("SELECT id FROM company WHERE company=:name"));
    for (int i = 0; i < listWidgetCompanies->count(); ++i) {
        const QListWidgetItem* item = listWidgetCompanies->item(i);
        if (!item || item->data(Qt::CheckStateRole).toInt() != Qt::Checked)
            continue;
        const int id = item->data(Qt::UserRole).toInt();
        byId.bindValue(QStringLiteral(":id"), id);
        if (!byId.exec() || !byId.next()) {
            companyIds << id;
            continue;
        }
        // If rows 3 and 7 carry the same name, ticking 3 yields 3 and 7. Ticking both adds the
        // pair twice, as repeated ids are not dropped.
        byName.bindValue(QStringLiteral(":name"), byId.value(0));
        const int before = companyIds.size();
        if (byName.exec())
            while (byName.next())
                companyIds << byName.value(0).toInt();
        // Covers a failed name query and a NULL name, which equals no row in SQL: the ticked id
        // itself is kept.
        if (companyIds.size() == before)
            companyIds << id;
    }
    // Every ticked company has added at least one id, so false means that none was ticked.
    return !companyIds.isEmpty();
}
