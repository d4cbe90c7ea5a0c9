#include "kvzdeficiencyassigndialog.h"

#include "ckzshared.h"
#include "kvzbuttonrole.h"
#include "kvzdatetext.h"
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzmessagebox.h"
#include "kvzsqltablemodel.h"
#include "verticalscrollarea.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const char* const PhotosIcon = ":/KVZMainWindow/Resources/icon-fotos.ico";
constexpr int ChoiceTextLength = 97;

QString orDash(const QString& text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("-") : text;
}

// A box over the dialog with one "Schließen" button.
void closableBox(QWidget* parent, QMessageBox::Icon icon, const QString& text, QMessageBox::ButtonRole role)
{
    QMessageBox box(icon,
                    QCoreApplication::translate("KVZDeficiencyAssignDialog", "Bilder einem Mangel zuordnen"),
                    text, QMessageBox::NoButton, parent);
    box.setWindowIcon(QIcon(QLatin1String(PhotosIcon)));
    box.addButton(QCoreApplication::translate("KVZDeficiencyAssignDialog", "Schließen"), role);
    KVZMessageBox::exec(box);
}
} // namespace

KVZDeficiencyAssignDialog::KVZDeficiencyAssignDialog(KVZDocument* document, int entryId, int mode,
                                                     const QString& hint, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint), infoLabel(new QLabel(this)),
      hintLabel(new QLabel(this)), listLabel(new QLabel(tr("Mängel im Bericht:"), this)),
      deficiencyGroupBox(new QGroupBox(this)),
      assignButton(new QPushButton(tr("Bilder dem Mangel zuordnen"), this)),
      cancelButton(new QPushButton(tr("Abbrechen"), this)), document(document), entryId(entryId)
{
    if (document)
        build(mode, hint);
}

KVZDeficiencyAssignDialog::~KVZDeficiencyAssignDialog() = default;

QString KVZDeficiencyAssignDialog::choiceText(const QString& description)
{
    QString text = description;
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    if (text.length() > ChoiceTextLength)
        text = text.left(ChoiceTextLength) + QStringLiteral("...");
    return text;
}

void KVZDeficiencyAssignDialog::build(int mode, const QString& hint)
{
    setWindowTitle(tr("Bilder einem Mangel zuordnen"));
    setWindowIcon(QIcon(QLatin1String(PhotosIcon)));
    KVZSqlTableModel* deficiencies = document->modelEntryDfcy(entryId);
    if (!deficiencies)
        return;
    deficiencies->fetch_all();
    for (int row = 0; row < deficiencies->rowCount(); ++row)
        deficiencyIds << deficiencies->data(row, QStringLiteral("id"), Qt::EditRole).toInt();

    infoLabel->setText(mode == 0
                           ? tr("\nWählen Sie den Mangel aus, dem die Bilder zugeordnet werden sollen.\n")
                           : tr("\nSie können die importierten Bilder einem Mangel zuordnen.\nWählen Sie "
                                "dazu einen Mangel aus der Liste und klicken Sie auf 'Bilder dem Mangel "
                                "zuordnen'.\nKlicken Sie auf 'Abbrechen', um die importierten Bilder "
                                "keinem Mangel zuzuordnen.\n"));
    if (!hint.isEmpty()) {
        hintLabel->setText(hint);
        QFont font = hintLabel->font();
        font.setPointSize(font.pointSize() - 1);
        hintLabel->setFont(font);
    }

    auto* rows = new QVBoxLayout;
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int id : qAsConst(deficiencyIds)) {
        const int row = deficiencies->rowById(id);
        if (row < 0)
            continue;
        auto* radio = new QRadioButton(
            choiceText(deficiencies->data(row, QStringLiteral("description"), Qt::EditRole).toString()),
            deficiencyGroupBox);
        auto* details = new QPushButton(tr("Details"), deficiencyGroupBox);
        // Return stays with the main action when the focus is on a details button.
        details->setAutoDefault(false);
        details->installEventFilter(this);
        auto* line = new QHBoxLayout;
        line->addWidget(radio);
        line->addStretch();
        line->addWidget(details);
        rows->addLayout(line);
        group->addButton(radio, radioButtons.size());
        radioButtons << radio;
        detailButtons << details;
        rowLayouts << line;
    }
    deficiencyGroupBox->setLayout(rows);

    auto* scroll = new VerticalScrollArea(this);
    if (QWidget* window = KVZDocumentHooks::parentWidget())
        scroll->setMaximumHeight(window->height() - 50);
    scroll->setFrameShadow(QFrame::Plain);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(deficiencyGroupBox);

    connect(assignButton, &QPushButton::clicked, this,
            &KVZDeficiencyAssignDialog::slotAssignDeficiencyClicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    KVZButtonRole::set(assignButton, QDialogButtonBox::AcceptRole);
    KVZButtonRole::set(cancelButton, QDialogButtonBox::RejectRole);
    assignButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(infoLabel);
    layout->addSpacing(4);
    layout->addWidget(listLabel);
    layout->addSpacing(3);
    layout->addWidget(scroll);
    layout->addSpacing(10);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(assignButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    if (!hint.isEmpty()) {
        layout->addSpacing(10);
        layout->addWidget(hintLabel);
    } else {
        hintLabel->hide();
    }
}

bool KVZDeficiencyAssignDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const int index = detailButtons.indexOf(qobject_cast<QPushButton*>(watched));
        if (index >= 0)
            showDeficiencyMessage(deficiencyIds.at(index));
    }
    return false;
}

QString KVZDeficiencyAssignDialog::deficiencyDetails(int deficiencyId) const
{
    KVZSqlTableModel* deficiencies = document ? document->modelEntryDfcy(entryId) : nullptr;
    const int row = deficiencies ? deficiencies->rowById(deficiencyId) : -1;
    if (row < 0)
        return QString();
    const auto value = [&](const char* column) {
        return deficiencies->data(row, QLatin1String(column), Qt::EditRole);
    };
    QString company = QStringLiteral("-");
    KVZSqlTableModel* companies = document->modelCompany2();
    const int companyRow = companies ? companies->rowById(value("company_id").toInt()) : -1;
    if (companyRow >= 0)
        company = CKzShared::getCompanyFormat1(companies, companyRow);
    return tr("\nBeschreibung:\n") + value("description").toString() + tr("\nRaumname: ") +
           orDash(value("roomname").toString()) + tr("\nRaumbuch-Nr.: ") +
           orDash(value("roombook_number").toString()) + tr("\nFirma: ") + company + tr("\nFrist: ") +
           orDash(KVZDateText::of(value("date").toDate())) + tr("\nAnzahl Bilder: ") +
           QString::number(value("image_cnt").toInt());
}

void KVZDeficiencyAssignDialog::showDeficiencyMessage(int deficiencyId)
{
    const QString text = deficiencyDetails(deficiencyId);
    if (!text.isEmpty())
        closableBox(this, QMessageBox::Information, text, QMessageBox::AcceptRole);
}

void KVZDeficiencyAssignDialog::slotAssignDeficiencyClicked()
{
    for (int i = 0; i < radioButtons.size(); ++i) {
        if (radioButtons.at(i)->isChecked())
            selectedDeficiencyId = deficiencyIds.at(i);
    }
    if (selectedDeficiencyId != -1) {
        accept();
        return;
    }
    closableBox(this, QMessageBox::Warning, tr("Sie haben keinen Mangel ausgewählt."),
                QMessageBox::RejectRole);
}
