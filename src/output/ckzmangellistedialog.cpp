/*
 * Lets the user choose which entries of a list to print or save as PDF, and keeps these choices in
 * the settings. The constructor creates the choice widgets whatever listKind is; the kind then
 * decides their texts, which of them are laid out or hidden, and which slots are connected.
 * Showing the dialog refills the company list first and then lays the stored settings over the
 * present state. Later changes run through the slots, which lock dependent widgets and mirror the
 * output boxes in plain fields. Both output buttons end in printList and differ only in the flag
 * they pass.
 */
#include "ckzmangellistedialog.h"

#include "ckzsettings.h"
#include "ckzshared.h"
#include "kvzbuttonrole.h"
#include "kvzclock.h"
#include "kvzcompanychecklist.h"
#include "kvzdateedit.h"
#include "kvzdocument.h"
#include "kvzopeningfocus.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {
const char* const ListIcon = ":/KVZMainWindow/Resources/2 Drucken/06-drucken-listen.ico";

// Each call makes a new line owned by the parent, since one widget can stand at only one place in
// a layout.
QFrame* separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setMidLineWidth(0);
    line->setEnabled(false);
    return line;
}
} // namespace

// The order matters: widgets first, then texts and defaults, then the layout, and the connections
// last. Because nothing is connected while the defaults are set, no slot runs for them, and
// whatever a slot would do has to be done by hand here.
CKzMangelListeDialog::CKzMangelListeDialog(QWidget* parent, int entryId, int kind, KVZDocument* doc)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), currentEntryId(entryId),
      listKind(kind), document(doc)
{
    groupBoxSelection = new QGroupBox(tr("Auswahl der Mängel"), this);
    groupBoxCompanies = new QGroupBox(tr("Firmen"), this);
    pushButtonCancel = new QPushButton(tr("&Abbrechen"), this);
    pushButtonPrint = new QPushButton(tr("&Drucken"), this);
    pushButtonPdf = new QPushButton(tr("&PDF speichern"), this);
    // Return in the choices saves the list, never throws them away.
    pushButtonPdf->setDefault(true);
    pushButtonCheckAll = new QPushButton(tr("Alle wählen"), groupBoxCompanies);
    pushButtonUncheckAll = new QPushButton(tr("Auswahl aufheben"), groupBoxCompanies);
    pushButtonReverse = new QPushButton(tr("Auswahl umkehren"), groupBoxCompanies);
    radioButtonAllReports = new QRadioButton(groupBoxSelection);
    radioButtonCurrentReport = new QRadioButton(groupBoxSelection);
    checkBoxFirma = new QCheckBox(groupBoxSelection);
    checkBoxAnonymous = new QCheckBox(groupBoxSelection);
    checkBoxDateFilter = new QCheckBox(tr("Nach &Datum"), groupBoxSelection);
    dateEditFrom = new KVZDateEdit(groupBoxSelection);
    dateEditTo = new KVZDateEdit(groupBoxSelection);
    for (KVZDateEdit* field : {dateEditFrom, dateEditTo}) {
        // Choosing a range edits nothing of the diary.
        field->setMarksDocument(false);
        field->setHoldsRefused(true);
    }
    KVZButtonRole::set(pushButtonCancel, QDialogButtonBox::RejectRole);
    radioButtonSortByDate = new QRadioButton(tr("Nach Datum"), this);
    radioButtonSortByRemedyDate = new QRadioButton(tr("Nach Beseitigungsdatum"), this);
    radioButtonAscending = new QRadioButton(tr("Aufsteigend"), this);
    radioButtonDescending = new QRadioButton(tr("Absteigend"), this);
    radioButtonSortByCompany = new QRadioButton(tr("Nach Firmenname"), this);
    listWidgetCompanies = new QListWidget(groupBoxCompanies);
    checkBoxCompanyOutput = new QCheckBox(tr("&Zusätzliche Firmenliste mit Gesamtstundenanzahl"), this);
    checkBoxImagesInList = new QCheckBox(tr("Ausgabe der Bilder innerhalb der Liste"), this);
    checkBoxImagesAsAnnex = new QCheckBox(tr("Ausgabe der Bilder als Anhang"), this);
    checkBoxUnrelatedImages = new QCheckBox(tr("Bilder ohne Mangelzuordnung"), this);
    setWindowIcon(QIcon(QString::fromUtf8(ListIcon)));

    applyKindTexts();
    if (listKind == 0) {
        checkBoxImagesInList->setChecked(true);
        checkBoxImagesAsAnnex->setChecked(true);
        checkBoxUnrelatedImages->setChecked(true);
    }
    radioButtonCurrentReport->setChecked(true);
    radioButtonSortByDate->setChecked(true);
    radioButtonAscending->setChecked(true);
    // Called directly because the box starts unticked and would send no signal. It locks the
    // company list and its three buttons to match.
    firma_changed(Qt::Unchecked);

    // Today is read once, so that both ends of the range agree even when midnight passes in
    // between.
    const QDate today = KVZClock::today();
    dateEditFrom->setDate(today);
    dateEditTo->setDate(today);
    // Matches the unticked date filter; dateFilterChanged takes over once the user or the stored
    // settings tick it.
    dateEditFrom->setEnabled(false);
    dateEditTo->setEnabled(false);
    checkBoxDateFilter->setChecked(false);
    // Kind 0 ticks this box too, although buildLayout hides it there. So companyListOutput starts
    // at 1 for kinds 0, 8 and 9 and at 0 for kinds 1 to 7.
    if (listKind == 0 || hoursOrEquipment())
        checkBoxCompanyOutput->setChecked(true);
    buildLayout();

    // The fields copy the boxes here because the slots that keep them in step are connected only
    // below. A default added after this point would leave box and field apart.
    companyListOutput = checkBoxCompanyOutput->isChecked() ? 1 : 0;
    imagesInListOutput = checkBoxImagesInList->isChecked();
    imagesAsAnnexOutput = checkBoxImagesAsAnnex->isChecked();
    unrelatedImagesOutput = checkBoxUnrelatedImages->isChecked();

    connect(checkBoxFirma, &QCheckBox::stateChanged, this, &CKzMangelListeDialog::firma_changed);
    connect(pushButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(pushButtonCheckAll, &QPushButton::clicked, this, &CKzMangelListeDialog::check_clicked);
    connect(pushButtonUncheckAll, &QPushButton::clicked, this, &CKzMangelListeDialog::uncheck_clicked);
    connect(pushButtonReverse, &QPushButton::clicked, this, &CKzMangelListeDialog::reverse_clicked);
    connect(pushButtonPdf, &QPushButton::clicked, this, &CKzMangelListeDialog::pdf_output_clicked);
    connect(pushButtonPrint, &QPushButton::clicked, this, &CKzMangelListeDialog::print_clicked);
    connect(checkBoxDateFilter, &QCheckBox::stateChanged, this, &CKzMangelListeDialog::dateFilterChanged);
    // Only kinds 8 and 9 show this box, so for the other kinds companyListOutput changes only
    // where it is assigned directly.
    if (hoursOrEquipment())
        connect(checkBoxCompanyOutput, &QCheckBox::stateChanged, this,
                &CKzMangelListeDialog::companyListOutputChanged);
    if (listKind == 0) {
        connect(checkBoxImagesInList, &QCheckBox::stateChanged, this,
                &CKzMangelListeDialog::imagesInListOutputChanged);
        connect(checkBoxImagesAsAnnex, &QCheckBox::stateChanged, this,
                &CKzMangelListeDialog::imagesAsAnnexOutputChanged);
        connect(checkBoxUnrelatedImages, &QCheckBox::stateChanged, this,
                &CKzMangelListeDialog::unrelatedImagesOutputChanged);
    }
}

// Picks the row of texts for listKind and puts it on the widgets, which must therefore exist
// already.
void CKzMangelListeDialog::applyKindTexts()
{
    // The table below fills these six pointers by position, so the strings of each row must keep
    // this order: window title, group title, all reports, current report, one company, without
    // company.
    struct Texts
    {
        const char *window, *group, *all, *current, *firma, *anonymous;
    };
    // The row number is the list kind, so a new kind goes at the end, and the upper limit of
    // qBound below has to grow with it. QT_TR_NOOP only marks the strings for the translation
    // tools. The static table keeps the untranslated text, and tr() looks up the translation each
    // time a dialog is built.
    static const Texts kinds[] = {
        {QT_TR_NOOP("Mängelliste drucken"), QT_TR_NOOP("Auswahl der Mängel"),
         QT_TR_NOOP("&Mängel aller Bauberichte"), QT_TR_NOOP("Mängel aus aktuellem &Baubericht"),
         QT_TR_NOOP("Nur Mängel der &Firma"), QT_TR_NOOP("Mängel &ohne Firmenzuordnung")},
        {QT_TR_NOOP("Liste der Behinderungen drucken"), QT_TR_NOOP("Auswahl der Behinderungen"),
         QT_TR_NOOP("&Behinderungen aller Bauberichte"),
         QT_TR_NOOP("Behinderungen aus &aktuellem Baubericht"), QT_TR_NOOP("Nur Behinderungen der &Firma"),
         QT_TR_NOOP("Behinderungen &ohne Firmenzuordnung")},
        {QT_TR_NOOP("Liste der Verzüge drucken"), QT_TR_NOOP("Auswahl der Verzüge"),
         QT_TR_NOOP("&Verzüge aller Bauberichte"), QT_TR_NOOP("Verzüge aus aktuellem &Baubericht"),
         QT_TR_NOOP("Nur Verzüge der &Firma"), QT_TR_NOOP("Verzüge &ohne Firmenzuordnung")},
        {QT_TR_NOOP("Liste der Weisungen drucken"), QT_TR_NOOP("Auswahl der Weisungen"),
         QT_TR_NOOP("&Weisungen aller Bauberichte"), QT_TR_NOOP("Weisungen aus aktuellem &Baubericht"),
         QT_TR_NOOP("Nur Weisungen der &Firma"), QT_TR_NOOP("Weisungen &ohne Firmenzuordnung")},
        {QT_TR_NOOP("Liste der Zusatzleistungen drucken"), QT_TR_NOOP("Auswahl der Zusatzleistungen"),
         QT_TR_NOOP("&Zusatzleistungen aller Bauberichte"),
         QT_TR_NOOP("Zusatzleistungen aus aktuellem &Baubericht"),
         QT_TR_NOOP("Nur Zusatzleistungen der &Firma"), QT_TR_NOOP("Zusatzleistungen &ohne Firmenzuordnung")},
        {QT_TR_NOOP("Liste der Baustoffe drucken"), QT_TR_NOOP("Auswahl der Baustoffe"),
         QT_TR_NOOP("&Baustoffe aller Bauberichte"), QT_TR_NOOP("Baustoffe aus &aktuellem Baubericht"),
         QT_TR_NOOP("Nur Baustoffe der &Firma"), QT_TR_NOOP("Baustoffe &ohne Firmenzuordnung")},
        {QT_TR_NOOP("Liste der wichtigen Baumaßnahmen drucken"), QT_TR_NOOP("Auswahl der Baumaßnahmen"),
         QT_TR_NOOP("&Baumaßnahmen aller Bauberichte"), QT_TR_NOOP("Baumaßnahmen aus &aktuellem Baubericht"),
         QT_TR_NOOP("Nur Baumaßnahmen der &Firma"), QT_TR_NOOP("Baumaßnahmen &ohne Firmenzuordnung")},
        {QT_TR_NOOP("Liste der Pläne und Dokumente drucken"), QT_TR_NOOP("Auswahl der Pläne und Dokumente"),
         QT_TR_NOOP("&Pläne und Dokumente aller Bauberichte"),
         QT_TR_NOOP("Pläne und Dokumente aus aktuellem &Baubericht"),
         QT_TR_NOOP("Nur Pläne und Dokumente der &Firma"),
         QT_TR_NOOP("Pläne und Dokumente &ohne Firmenzuordnung")},
        {QT_TR_NOOP("Baubesetzung und Stundenlisten"), QT_TR_NOOP("Auswahl der Baubesetzung"),
         QT_TR_NOOP("&Baubesetzung aller Bauberichte"), QT_TR_NOOP("Baubesetzung aus aktuellem &Baubericht"),
         QT_TR_NOOP("Nur Baubesetzung der &Firma"), QT_TR_NOOP("Auch Baubesetzung &ohne Firmenzuordnung")},
        {QT_TR_NOOP("Geräteeinsatz"), QT_TR_NOOP("Auswahl der Geräte und Maschinen"),
         QT_TR_NOOP("&Geräte und Maschinen aller Bauberichte"),
         QT_TR_NOOP("Geräte und Maschinen aus aktuellem &Baubericht"),
         QT_TR_NOOP("Nur Geräte und Maschinen der &Firma"),
         QT_TR_NOOP("Auch Geräte und Maschinen &ohne Firmenzuordnung")},
    };
    // Clamps the index so that the table is never read outside its ten rows: 12 takes row 9 and -1
    // takes row 0. listKind itself stays unchanged, and the other tests of the kind see the raw
    // number.
    const Texts& texts = kinds[qBound(0, listKind, 9)];
    setWindowTitle(tr(texts.window));
    groupBoxSelection->setTitle(tr(texts.group));
    radioButtonAllReports->setText(tr(texts.all));
    radioButtonCurrentReport->setText(tr(texts.current));
    checkBoxFirma->setText(tr(texts.firma));
    checkBoxAnonymous->setText(tr(texts.anonymous));
    if (listKind == 9)
        checkBoxCompanyOutput->setText(tr("&Zusätzliche Firmenliste mit Gesamtleistungszeiten"));
}

// Places the widgets and creates the group boxes that depend on the kind. It is meant to run once
// per dialog, since Qt refuses a second layout on a widget that already has one. It has to run
// before restore_settings, which relies on the button groups made here.
void CKzMangelListeDialog::buildLayout()
{
    auto* selection = new QVBoxLayout(groupBoxSelection);
    selection->addWidget(radioButtonCurrentReport);
    selection->addWidget(radioButtonAllReports);
    selection->addWidget(separator(groupBoxSelection));
    selection->addWidget(checkBoxFirma);
    selection->addWidget(checkBoxAnonymous);
    selection->addWidget(separator(groupBoxSelection));
    selection->addWidget(checkBoxDateFilter);
    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(tr("von"), groupBoxSelection));
    range->addWidget(dateEditFrom);
    range->addStretch();
    range->addWidget(new QLabel(tr("bis"), groupBoxSelection));
    range->addWidget(dateEditTo);
    selection->addLayout(range);
    dateEditFrom->setMinimumWidth(75);
    dateEditTo->setMinimumWidth(75);
    auto* scope = new QButtonGroup(groupBoxSelection);
    scope->addButton(radioButtonAllReports, 0);
    scope->addButton(radioButtonCurrentReport, 1);

    groupBoxSort = new QGroupBox(tr("Sortierung"), this);
    auto* sort = new QGridLayout(groupBoxSort);
    sort->setColumnMinimumWidth(0, 10);
    // Criteria and direction share one box. Without groups of their own, Qt would treat the radio
    // buttons of a common parent as one exclusive set, and choosing a direction would clear the
    // criterion.
    auto* criteria = new QButtonGroup(groupBoxSort);
    auto* direction = new QButtonGroup(groupBoxSort);
    int row = 0;
    // Kinds 0 to 2 offer three criteria, kinds 3 to 7 only date and company, and kinds 8 and 9
    // none, which leaves them just the direction.
    if (sortsByCriterion()) {
        radioButtonSortByDate->setText(tr("Nach Erfassungsdatum"));
        if (listKind == 2)
            radioButtonSortByRemedyDate->setText(tr("Nach Aufarbeitungsdatum"));
        for (QRadioButton* button :
             {radioButtonSortByDate, radioButtonSortByRemedyDate, radioButtonSortByCompany})
            criteria->addButton(button);
    } else if (!hoursOrEquipment()) {
        for (QRadioButton* button : {radioButtonSortByDate, radioButtonSortByCompany})
            criteria->addButton(button);
    }
    // The row counter closes the gaps between the kinds. With three criteria they take rows 0 to
    // 2, the line row 3 and the directions rows 4 and 5; with none, the line is left out and the
    // directions start at row 0.
    for (QAbstractButton* button : criteria->buttons())
        sort->addWidget(button, row++, 0);
    if (!criteria->buttons().isEmpty())
        sort->addWidget(separator(groupBoxSort), row++, 0);
    direction->addButton(radioButtonAscending);
    direction->addButton(radioButtonDescending);
    sort->addWidget(radioButtonAscending, row++, 0);
    sort->addWidget(radioButtonDescending, row++, 0);
    // A radio button in no layout still belongs to the dialog and would be drawn over its top left
    // corner, so those left out of the criteria are hidden.
    for (QRadioButton* unused :
         {radioButtonSortByDate, radioButtonSortByRemedyDate, radioButtonSortByCompany})
        if (!criteria->buttons().contains(unused))
            unused->hide();

    // This layout has no parent yet; adding it to the upper row and that row to the dialog's
    // layout passes the ownership on.
    auto* left = new QVBoxLayout;
    left->addWidget(groupBoxSelection);
    left->addWidget(groupBoxSort);
    if (hoursOrEquipment()) {
        groupBoxOutput = new QGroupBox(tr("Ausgabe"), this);
        auto* output = new QGridLayout(groupBoxOutput);
        output->setColumnMinimumWidth(0, 10);
        output->addWidget(checkBoxCompanyOutput, 0, 0);
        left->addWidget(groupBoxOutput);
    } else {
        // Hidden, not deleted: restore_settings and save_settings use the box for every kind.
        checkBoxCompanyOutput->hide();
    }
    if (listKind == 0) {
        groupBoxImages = new QGroupBox(tr("Bilder"), this);
        auto* images = new QVBoxLayout(groupBoxImages);
        images->addWidget(checkBoxImagesInList);
        images->addWidget(checkBoxImagesAsAnnex);
        images->addWidget(checkBoxUnrelatedImages);
        left->addWidget(groupBoxImages);
    } else {
        checkBoxImagesInList->hide();
        checkBoxImagesAsAnnex->hide();
        checkBoxUnrelatedImages->hide();
    }

    auto* companies = new QVBoxLayout(groupBoxCompanies);
    companies->addWidget(listWidgetCompanies);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->addStretch();
    buttons->addWidget(pushButtonCheckAll);
    buttons->addWidget(pushButtonUncheckAll);
    buttons->addWidget(pushButtonReverse);
    buttons->addStretch();
    companies->addLayout(buttons);

    auto* upper = new QHBoxLayout;
    upper->addLayout(left);
    upper->addWidget(groupBoxCompanies);
    auto* lower = new QHBoxLayout;
    lower->addStretch();
    pushButtonPdf->setIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-datei-pdf.png")));
    pushButtonPrint->setIcon(QIcon(QString::fromUtf8(ListIcon)));
    pushButtonCancel->setIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-cancel.png")));
    lower->addWidget(pushButtonPdf);
    lower->addWidget(pushButtonPrint);
    lower->addWidget(pushButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(upper);
    layout->addLayout(lower);
}

// read_data has to come before restore_settings, because the stored companies can only be ticked
// once their entries are in the list. Both run again on each show, so stored settings replace
// choices that were changed but not saved.
void CKzMangelListeDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    read_data();
    restore_settings();
    KVZOpeningFocus::followChoices(this);
}

void CKzMangelListeDialog::read_data()
{
    // Each show lists the companies afresh, never twice.
    listWidgetCompanies->clear();
    QSqlQuery query(*KVZDocument::database());
    if (query.exec(QStringLiteral("SELECT id,type,company FROM company WHERE category=2")))
        KVZCompanyCheckList::fill(listWidgetCompanies, query);
    // Runs after a successful query as well, when lastError reports nothing. After a failed one
    // the list stays empty, as it was cleared beforehand.
    CKzShared::check_sql_error(query.lastError(), QStringLiteral("CKzMangelListeDialog"),
                               QStringLiteral("read_data"), __LINE__);
}

// Applies only the keys that are found; for a missing one the widget keeps its present state. The
// slots are connected by now, so a box that really changes also updates the widgets that depend on
// it. The company box must be restored before the box for rows without company, whose enabled
// state depends on it.
void CKzMangelListeDialog::restore_settings()
{
    CKzSettings settings;
    QVariant value;
    if (settings.read(QLatin1String(CurrentReportSettingsKey), value)) {
        // Both calls are needed. Qt refuses to untick the checked button of an exclusive group, so
        // with a stored false the first call cannot clear the current report; ticking the other
        // button in the second call does. The sort buttons below are restored in the same way.
        radioButtonCurrentReport->setChecked(value.toBool());
        radioButtonAllReports->setChecked(!value.toBool());
    }
    if (settings.read(QLatin1String(SelectedFirmaSettingsKey), value)) {
        checkBoxFirma->setCheckState(value.toBool() ? Qt::Checked : Qt::Unchecked);
        QVariant firms;
        // The companies are ticked even when the company box is restored as off. They then stand
        // in the locked list and are back as soon as the box is ticked.
        if (settings.read(QLatin1String(SelectedFirmsSettingsKey), firms))
            select_ids(str_list2int_list(firms.toStringList()));
    }
    if (settings.read(QLatin1String(AnonymousSettingsKey), value)) {
        // Kinds 8 and 9 do not allow a company choice together with rows without company, but the
        // settings are shared with kinds that do. If kind 3 stored both as on, opening kind 8
        // ticks the company box, firma_changed disables this one, and the stored tick is dropped
        // here.
        const bool forcedOff = hoursOrEquipment() && !checkBoxAnonymous->isEnabled();
        checkBoxAnonymous->setCheckState(!forcedOff && value.toBool() ? Qt::Checked : Qt::Unchecked);
    }
    // The two ways of sorting have separate keys: a number from 0 to 2 for kinds 0 to 2, and a yes
    // or no for date against company for the others. An unknown number, such as 5, leaves the
    // selection as it is.
    if (sortsByCriterion()) {
        if (settings.read(QLatin1String(SortCriteriaSettingsKey), value)) {
            const int stored = value.toInt();
            if (stored == 0)
                radioButtonSortByDate->setChecked(true);
            else if (stored == 1)
                radioButtonSortByRemedyDate->setChecked(true);
            else if (stored == 2)
                radioButtonSortByCompany->setChecked(true);
        }
    } else if (settings.read(QLatin1String(SortByDateSettingsKey), value)) {
        radioButtonSortByDate->setChecked(value.toBool());
        radioButtonSortByCompany->setChecked(!value.toBool());
    }
    if (settings.read(QLatin1String(SortAscendingSettingsKey), value)) {
        radioButtonAscending->setChecked(value.toBool());
        radioButtonDescending->setChecked(!value.toBool());
    }
    // A change here runs dateFilterChanged, which unlocks or locks the two date fields. The dates
    // below are restored either way.
    if (settings.read(QLatin1String(dateFilterActiveSettingsKey), value))
        checkBoxDateFilter->setChecked(value.toBool());
    if (settings.read(QLatin1String(fromDateSettingsKey), value))
        dateEditFrom->setDate(value.toDate());
    if (settings.read(QLatin1String(toDateSettingsKey), value))
        dateEditTo->setDate(value.toDate());
    if (settings.read(QLatin1String(companyOutputSettingsKey), value)) {
        checkBoxCompanyOutput->setChecked(value.toBool());
        // Set directly because for kinds below 8 no slot follows this box.
        companyListOutput = value.toBool() ? 1 : 0;
    }
    // Only kind 0 reads or writes the image keys, so its last image choices survive the printing
    // of other lists.
    if (listKind != 0)
        return;
    if (settings.read(QLatin1String(imagesInListOutputSettingsKey), value)) {
        checkBoxImagesInList->setChecked(value.toBool());
        imagesInListOutput = value.toBool();
    }
    if (settings.read(QLatin1String(imagesAsAnnexOutputSettingsKey), value)) {
        checkBoxImagesAsAnnex->setChecked(value.toBool());
        imagesAsAnnexOutput = value.toBool();
        // Qt sends stateChanged only when the state really changes. A stored value equal to the
        // box's present one runs no slot, so the field and the dependent box are set here too.
        checkBoxUnrelatedImages->setEnabled(value.toBool());
    }
    if (settings.read(QLatin1String(unrelatedImagesOutputSettingsKey), value)) {
        checkBoxUnrelatedImages->setChecked(value.toBool());
        unrelatedImagesOutput = value.toBool();
    }
}

// Takes the chosen companies from the caller instead of reading the list. The keys and value types
// must match restore_settings, which reads them back for whatever kind is opened next.
void CKzMangelListeDialog::save_settings(const QList<int>& companyIds)
{
    CKzSettings settings;
    settings.save(QLatin1String(CurrentReportSettingsKey), radioButtonCurrentReport->isChecked());
    const bool firma = checkBoxFirma->checkState() == Qt::Checked;
    settings.save(QLatin1String(SelectedFirmaSettingsKey), firma);
    // With the company box off, the stored companies are left alone. If 3 and 7 were saved and the
    // next list is saved without a company choice, 3 and 7 remain stored for later.
    if (firma)
        settings.save(QLatin1String(SelectedFirmsSettingsKey), int_list2str_list(companyIds));
    settings.save(QLatin1String(AnonymousSettingsKey), checkBoxAnonymous->checkState() == Qt::Checked);
    if (sortsByCriterion())
        settings.save(QLatin1String(SortCriteriaSettingsKey), criterion());
    else
        settings.save(QLatin1String(SortByDateSettingsKey), radioButtonSortByDate->isChecked());
    settings.save(QLatin1String(SortAscendingSettingsKey), radioButtonAscending->isChecked());
    settings.save(QLatin1String(dateFilterActiveSettingsKey), checkBoxDateFilter->isChecked());
    settings.save(QLatin1String(fromDateSettingsKey), dateEditFrom->date());
    settings.save(QLatin1String(toDateSettingsKey), dateEditTo->date());
    settings.save(QLatin1String(companyOutputSettingsKey), checkBoxCompanyOutput->isChecked());
    if (listKind != 0)
        return;
    settings.save(QLatin1String(imagesInListOutputSettingsKey), checkBoxImagesInList->isChecked());
    settings.save(QLatin1String(imagesAsAnnexOutputSettingsKey), checkBoxImagesAsAnnex->isChecked());
    settings.save(QLatin1String(unrelatedImagesOutputSettingsKey), checkBoxUnrelatedImages->isChecked());
}

// The number is what restore_settings maps back to a button: 0 for the entry date, 1 for the
// remedy date, 2 for the company. 2 is also the result when neither date button is checked.
int CKzMangelListeDialog::criterion() const
{
    if (radioButtonSortByDate->isChecked())
        return 0;
    return radioButtonSortByRemedyDate->isChecked() ? 1 : 2;
}

QStringList CKzMangelListeDialog::int_list2str_list(const QList<int>& ids) const
{
    return CKzShared::intlist2strlist(ids);
}

QList<int> CKzMangelListeDialog::str_list2int_list(const QStringList& texts) const
{
    return CKzShared::strlist2intlist(texts);
}

void CKzMangelListeDialog::select_ids(const QList<int>& ids)
{
    KVZCompanyCheckList::check(listWidgetCompanies, ids);
}

// Unlocks the company list and its buttons while the box is ticked. The ticks in the list stay as
// they are when it is locked.
void CKzMangelListeDialog::firma_changed(int state)
{
    const bool on = state == Qt::Checked;
    // The list type is spelled out because the compiler cannot deduce a common one from
    // QListWidget and QPushButton pointers.
    for (QWidget* widget : std::initializer_list<QWidget*>{listWidgetCompanies, pushButtonCheckAll,
                                                           pushButtonUncheckAll, pushButtonReverse})
        widget->setEnabled(on);
    // For kinds 8 and 9 a company choice excludes rows without company, so that box is cleared and
    // locked. Unticking the company box unlocks it again but does not bring back its tick. For the
    // other kinds the two choices are independent.
    if (hoursOrEquipment()) {
        checkBoxAnonymous->setEnabled(!on);
        if (on)
            checkBoxAnonymous->setChecked(false);
    }
}

void CKzMangelListeDialog::dateFilterChanged(int state)
{
    dateEditFrom->setEnabled(state == Qt::Checked);
    dateEditTo->setEnabled(state == Qt::Checked);
}

void CKzMangelListeDialog::print_clicked()
{
    printList(false);
}

void CKzMangelListeDialog::pdf_output_clicked()
{
    printList(true);
}

void CKzMangelListeDialog::check_clicked()
{
    KVZCompanyCheckList::checkAll(listWidgetCompanies);
}

// Clears only the ticks in the list. The company box stays on, so the state of companies wanted
// but none ticked is possible.
void CKzMangelListeDialog::uncheck_clicked()
{
    KVZCompanyCheckList::uncheckAll(listWidgetCompanies);
}

void CKzMangelListeDialog::reverse_clicked()
{
    KVZCompanyCheckList::reverse(listWidgetCompanies);
}

void CKzMangelListeDialog::companyListOutputChanged(int state)
{
    companyListOutput = state;
}

void CKzMangelListeDialog::imagesInListOutputChanged(int state)
{
    imagesInListOutput = state != Qt::Unchecked;
}

// The box for unrelated images is locked while the annex is off, but its tick and
// unrelatedImagesOutput keep their values. That field being true therefore does not mean that an
// annex is wanted.
void CKzMangelListeDialog::imagesAsAnnexOutputChanged(int state)
{
    imagesAsAnnexOutput = state != Qt::Unchecked;
    checkBoxUnrelatedImages->setEnabled(state == Qt::Checked);
}

// Follows the tick alone, whether or not the annex is on.
void CKzMangelListeDialog::unrelatedImagesOutputChanged(int state)
{
    unrelatedImagesOutput = state != Qt::Unchecked;
}
