#include "kvzaudiorecorddialog.h"

#include "kvzallentrytablemodel.h"
#include "kvzclock.h"
#include "kvzdesktop.h"
#include "kvzdictationformat.h"
#include "kvzdictationnames.h"
#include "kvzdictationrecords.h"
#include "kvzdocument.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"

#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {
const char* const DictationIcon = ":/KVZMainWindow/Resources/icon-dictation-none.png";

QString firstStandardFolder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::standardLocations(location).value(0);
}

QLabel* wrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QPushButton* button(const QString& text, const QString& toolTip, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setToolTip(toolTip);
    return b;
}

void addSpacer(QBoxLayout* layout, int height)
{
    layout->addSpacerItem(new QSpacerItem(0, height, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

void addLine(QBoxLayout* layout, QWidget* parent)
{
    addSpacer(layout, 5);
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setEnabled(false);
    layout->addWidget(line);
    addSpacer(layout, 5);
}
} // namespace

KVZAudioRecordDialog::KVZAudioRecordDialog(KVZDocument* document, int row, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_introLabel(
          wrappedLabel(tr("Mit der Tramveld App können Sie bequem auf der Baustelle Texte diktieren, "
                          "die später im Büro transkribiert werden können. Zu diesem Feld ist noch "
                          "kein Audio-Diktat vorhanden."),
                       this)),
      m_appLabel(wrappedLabel(
          tr("Bitte benutzen Sie die Tramveld App, um Diktate direkt auf der Baustelle zu erstellen."),
          this)),
      m_alternativeLabel(wrappedLabel(tr("Alternativ können Sie Diktate im mp3 - Format mit einem anderen "
                                         "Programm erstellen und die mp3 - "
                                         "Datei zum Kelvodex hinzufügen.\n\nHierzu können Sie Ihr "
                                         "bevorzugtes Aufnahmeprogramm hinterlegen "
                                         "und es künftig direkt aus dem Kelvodex starten:"),
                                      this)),
      m_chooseButton(button(tr("Programm wählen"),
                            tr("Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen"), this)),
      m_programLabel(new QLabel(this)),
      m_startButton(button(tr("Programm starten"),
                           tr("Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu starten"), this)),
      m_addLabel(wrappedLabel(
          tr("Nachdem Sie das Diktat erstellt haben, fügen Sie bitte die mp3-Datei dem Kelvodex hinzu:"),
          this)),
      m_appButton(button(tr("Tramveld App"),
                         tr("Anklicken um die Tramveld App Seite im Play Store zu öffnen"), this)),
      m_addButton(button(tr("Aufnahme hinzufügen"),
                         tr("Anklicken um dem Kelvodex ein Diktat im mp3-Format hizuzufügen"), this)),
      m_okButton(new QPushButton(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-ok.png")),
                                 tr("OK"), this)),
      document(document), row(row)
{
    m_appLabel->setStyleSheet(QStringLiteral("font-weight: bold"));
    m_programLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_programLabel->setMinimumWidth(200);
    m_programLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_programLabel->setText(
        QDir::toNativeSeparators(QSettings().value(QLatin1String(RecordAppKey)).toString()));
    m_appButton->setEnabled(!QSettings().value(QLatin1String(AppStorePageKey)).toString().isEmpty());
    m_okButton->setDefault(true);
    setBaseSize(550, 550);
    setWindowTitle(tr("Diktat erstellen"));
    setWindowIcon(QIcon(QLatin1String(DictationIcon)));
    buildLayout();

    connect(m_chooseButton, &QPushButton::clicked, this, &KVZAudioRecordDialog::slotSetAudioRecordApp);
    connect(m_startButton, &QPushButton::clicked, this, &KVZAudioRecordDialog::slotStartAudioRecordApp);
    connect(m_appButton, &QPushButton::clicked, this, &KVZAudioRecordDialog::slotOpenAppUrl);
    connect(m_addButton, &QPushButton::clicked, this, &KVZAudioRecordDialog::slotAddAudioRecord);
    connect(m_okButton, &QPushButton::clicked, this, &KVZAudioRecordDialog::slotOk);
}

KVZAudioRecordDialog::~KVZAudioRecordDialog() = default;

void KVZAudioRecordDialog::buildLayout()
{
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_introLabel);
    column->addWidget(m_appLabel);
    addSpacer(column, 3);
    auto* appRow = new QHBoxLayout;
    appRow->addWidget(m_appButton);
    appRow->addStretch();
    column->addLayout(appRow);
    addLine(column, this);
    column->addWidget(m_alternativeLabel);
    addSpacer(column, 3);
    auto* programRow = new QHBoxLayout;
    programRow->addWidget(m_chooseButton);
    programRow->addWidget(m_programLabel);
    programRow->addStretch();
    programRow->addWidget(m_startButton);
    column->addLayout(programRow);
    addLine(column, this);
    column->addWidget(m_addLabel);
    addSpacer(column, 3);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(m_addButton);
    addRow->addStretch();
    column->addLayout(addRow);
    addLine(column, this);
    auto* okRow = new QHBoxLayout;
    okRow->addStretch();
    okRow->addWidget(m_okButton);
    okRow->addStretch();
    column->addLayout(okRow);
}

void KVZAudioRecordDialog::slotSetAudioRecordApp()
{
    const QString path = KVZFileDialogHelper::getOpenFileName(
        this, tr("Aufnahmeprogramm auswählen"), firstStandardFolder(QStandardPaths::ApplicationsLocation),
        tr("Programmdateien (*.desktop);;Alle Dateien (*.*)"), nullptr, QFileDialog::Options(),
        KVZFileDialogHelper::FileDialogDefault);
    if (path.isEmpty())
        return;
    QSettings().setValue(QLatin1String(RecordAppKey), path);
    m_programLabel->setText(QDir::toNativeSeparators(path));
    QTimer::singleShot(0, this, &KVZAudioRecordDialog::resizeMe);
}

void KVZAudioRecordDialog::slotStartAudioRecordApp()
{
    QString program = QSettings().value(QLatin1String(RecordAppKey)).toString();
    if (program.isEmpty()) {
        const int cancel = 1;
        if (KVZMessageBox::choose(this, QMessageBox::Information, tr("Aufnahmeprogramm starten"),
                                  tr("Es ist kein Aufnahmeprogramm hinterlegt.\nUm Ihr bevorzugtes "
                                     "Aufnahmeprogramm zu hinterlegen, klicken Sie auf 'Programm wählen'."),
                                  {tr("Programm wählen"), tr("Abbrechen")}, 0, cancel) == cancel)
            return;
        slotSetAudioRecordApp();
        program = QSettings().value(QLatin1String(RecordAppKey)).toString();
        if (program.isEmpty())
            return;
    }
    // Without a shell: the path is one argument, whatever blanks or quotes it holds.
    KVZDesktop::startForUser(this, tr("Aufnahmeprogramm starten"), program, {});
}

void KVZAudioRecordDialog::slotOpenAppUrl()
{
    const QString page = QSettings().value(QLatin1String(AppStorePageKey)).toString();
    if (!page.isEmpty())
        KVZDesktop::showUrl(this, windowTitle(), QUrl(page));
}

void KVZAudioRecordDialog::slotAddAudioRecord()
{
    if (!document || row < 0)
        return;
    const QString path = KVZFileDialogHelper::getOpenFileName(
        this, tr("Diktat auswählen"), QDir(recordFolder()).filePath(reportDictationName()), tr("Diktate (*.mp3)"),
        nullptr, QFileDialog::Options(), KVZFileDialogHelper::FileDialogDefault);
    if (path.isEmpty())
        return;
    QSettings().setValue(QLatin1String(RecordPathKey), QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    file.close();
    // Checked now, not first when it is played: the dialog stays for another file.
    if (!KVZDictationFormat::isMp3(bytes)) {
        KVZMessageBox::warning(this, tr("Diktat hinzufügen"),
                               tr("Die Datei %1 ist keine Tonaufnahme im mp3-Format und wurde nicht "
                                  "hinzugefügt.")
                                   .arg(QDir::toNativeSeparators(path)));
        return;
    }
    const QDateTime now = KVZClock::now();
    const int id = KVZDictationRecords::insert(bytes, now.date(), now.time());
    if (id < 0)
        return;
    document->modelEntryAll()->setData(row, QStringLiteral("progress_audio_id"), id, Qt::EditRole);
    KVZMessageBox::information(this, tr("Diktat hinzufügen"),
                               tr("Das Diktat wurde dem Kelvodex hinzugefügt."));
    m_added = true;
    // The new dictation is part of the diary's unsaved changes and takes back one deletion.
    document->decrementCompactDbAudioCnt();
    accept();
}

QString KVZAudioRecordDialog::recordFolder()
{
    const QString folder =
        QSettings()
            .value(QLatin1String(RecordPathKey), firstStandardFolder(QStandardPaths::MusicLocation))
            .toString();
    // The file dialog would offer the name of a folder that is not there as the file.
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

QString KVZAudioRecordDialog::reportDictationName() const
{
    KVZAllEntryTableModel* all = document->modelEntryAll();
    return KVZDictationNames::exportFileName(document->getFilepath(),
                                             all->data(row, QStringLiteral("number"), Qt::EditRole).toString(),
                                             all->data(row, QStringLiteral("user_id"), Qt::EditRole).toString());
}

void KVZAudioRecordDialog::slotOk()
{
    accept();
}

void KVZAudioRecordDialog::resizeMe()
{
    resize(sizeHint());
}
