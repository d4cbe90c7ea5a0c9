/*
 * Lets the user choose layout and server for a photo album upload, keeps these choices in the
 * settings and holds the state of a run. The constructor creates the widgets first, as init then
 * connects them, wires up the FTP handler, restores the settings and counts the photos. The layout
 * box and layoutScriptPath are kept in step both on restoring and on each choice. The upload
 * button also serves as a state: while it is disabled, closing the dialog means aborting a run.
 */
#include "kvzphotoalbumuploaddialog.h"

#include "ckzshared.h"
#include "kvzalbumtarget.h"
#include "kvzallentrytablemodel.h"
#include "kvzappfolders.h"
#include "kvzbuttonrole.h"
#include "kvzclock.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzfiledialoghelper.h"
#include "kvzftphandler.h"
#include "kvzmessagebox.h"
#include "kvzphotoalbumuploadsuccessdialog.h"
#include "kvzscriptenv.h"
#include "kvzsqltablemodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTextStream>
#include <QVBoxLayout>

// These names are where the values lie in the settings, so a renamed key leaves the value stored
// by a user behind.
const char* const KVZPhotoAlbumUploadDialog::photoAlbumLayoutIndexSettingsKey =
    "PhotoAlbumUploadDialog/Layout-Index";
const char* const KVZPhotoAlbumUploadDialog::photoAlbumLayoutSettingsKey = "PhotoAlbumUploadDialog/Layout";
const char* const KVZPhotoAlbumUploadDialog::layoutUnconfirmedSettingsKey =
    "PhotoAlbumUploadDialog/LayoutUnconfirmed";
const char* const KVZPhotoAlbumUploadDialog::hostNameSettingsKey = "PhotoAlbumUploadDialog/Host";
const char* const KVZPhotoAlbumUploadDialog::userIDSettingsKey = "PhotoAlbumUploadDialog/User-ID";
const char* const KVZPhotoAlbumUploadDialog::passwordSettingsKey = "PhotoAlbumUploadDialog/LIP";
const char* const KVZPhotoAlbumUploadDialog::filenameSettingsKey = "PhotoAlbumUploadDialog/Filename";
const char* const KVZPhotoAlbumUploadDialog::rememberPasswordSettingsKey = "PhotoAlbumUploadDialog/remember";
const char* const KVZPhotoAlbumUploadDialog::serverSelectionSettingsKey =
    "PhotoAlbumUploadDialog/serverSelection";
const char* const KVZPhotoAlbumUploadDialog::tramveldServerUserFolderSettingsKey =
    "PhotoAlbumUploadDialog/tramveldServerUserFolder";
const char* const KVZPhotoAlbumUploadDialog::serverFtpHostSettingsKey = "PhotoAlbumServer/FtpHost";
const char* const KVZPhotoAlbumUploadDialog::serverWebHostSettingsKey = "PhotoAlbumServer/WebHost";
const char* const KVZPhotoAlbumUploadDialog::serverFallbackUserSettingsKey = "PhotoAlbumServer/FallbackUser";
const char* const KVZPhotoAlbumUploadDialog::serverFallbackPasswordSettingsKey =
    "PhotoAlbumServer/FallbackPassword";
const char* const KVZPhotoAlbumUploadDialog::serverDecodeConstantSettingsKey =
    "PhotoAlbumServer/DecodeConstant";

namespace {
// In the order of the first three rows of the layout box. The fourth row, an own layout, has no
// script here.
const char* const suppliedScripts[] = {"../Scripts/photoalbum-tab.upload.js",
                                       "../Scripts/photoalbum.upload.js",
                                       "../Scripts/photoalbum-ot.upload.js"};
} // namespace

KVZPhotoAlbumUploadDialog::KVZPhotoAlbumUploadDialog(QWidget* parent, KVZDocument* document, QList<int>& ids)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), diaryDocument(document),
      entryIds(ids)
{
    buildForm();
    init();
}

KVZPhotoAlbumUploadDialog::~KVZPhotoAlbumUploadDialog() = default;

KVZFtpHandler* KVZPhotoAlbumUploadDialog::handler() const
{
    return ftpHandler;
}

void KVZPhotoAlbumUploadDialog::buildForm()
{
    setWindowTitle(tr("Fotoalbum hochladen"));
    setWindowIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/7 Ansicht/05-ansicht-fotoalbum.ico")));
    resize(434, 514);
    QFont font11 = font();
    font11.setPointSize(11);

    fotoLayout_ = new QComboBox(this);
    auto* layoutRow = new QHBoxLayout;
    layoutRow->addWidget(new QLabel(tr("Fotoalbum-Layout:"), this));
    layoutRow->addWidget(fotoLayout_);
    lblPhotoCnt = new QLabel(this);
    lblPhotoCnt->setFixedHeight(16);
    lblPhotosPerPage = new QLabel(tr("Fotos pro Seite:"), this);
    spinBoxPhotosPerPage = new QSpinBox(this);
    spinBoxPhotosPerPage->setRange(0, 9999);
    spinBoxPhotosPerPage->setAlignment(Qt::AlignRight);
    spinBoxPhotosPerPage->setFixedSize(60, 20);
    auto* perPageRow = new QHBoxLayout;
    perPageRow->addWidget(lblPhotosPerPage);
    perPageRow->addWidget(spinBoxPhotosPerPage);
    perPageRow->addStretch();

    // Both buttons have the dialog as parent, which makes them exclusive without a button group.
    rbtTramveldServer_ = new QRadioButton(tr("Tramveld Server"), this);
    rbtCustomServer_ = new QRadioButton(tr("Eigener Server"), this);
    auto* serverRow = new QHBoxLayout;
    serverRow->addWidget(rbtTramveldServer_);
    serverRow->addWidget(rbtCustomServer_);

    // The fields for an own server share this frame, so server_toggled can lock them all with one
    // call.
    frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setMinimumSize(400, 200);
    host_ = new QLineEdit(frame);
    userID_ = new QLineEdit(frame);
    password_ = new QLineEdit(frame);
    password_->setEchoMode(QLineEdit::Password);
    filename_ = new QLineEdit(frame);
    rememberPassword_ = new QCheckBox(tr("Passwort speichern"), frame);
    auto* form = new QFormLayout(frame);
    auto* hostColumn = new QVBoxLayout;
    hostColumn->addWidget(host_);
    hostColumn->addWidget(new QLabel(tr("z.B.: ") + QStringLiteral("ftp.example.com"), frame));
    form->addRow(tr("Host"), hostColumn);
    form->addRow(tr("User-ID"), userID_);
    form->addRow(tr("Passwort"), password_);
    auto* fileColumn = new QVBoxLayout;
    fileColumn->addWidget(filename_);
    fileColumn->addWidget(new QLabel(tr("z.B.: projekte/projekt-1/fotos.html"), frame));
    form->addRow(tr("Ziel-Dateiname \n(inkl. Pfad)"), fileColumn);
    form->addRow(QString(), rememberPassword_);

    progressBar_ = new QProgressBar(this);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);
    progressBar_->setFormat(QStringLiteral("%p%"));
    lblProgressBar_ = new QLabel(this);
    QFont bold10 = font();
    bold10.setPointSize(10);
    bold10.setBold(true);
    lblProgressBar_->setFont(bold10);
    lblProgressBar_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    lblProgressBar_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblProgressBar_->setMinimumHeight(20);

    upload_ = new QPushButton(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-ok.png")),
                              tr("Hochladen"), this);
    closeDialog_ = new QPushButton(
        QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-cancel.png")), tr("Beenden"), this);
    KVZButtonRole::set(upload_, QDialogButtonBox::AcceptRole);
    KVZButtonRole::set(closeDialog_, QDialogButtonBox::RejectRole);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(upload_);
    buttons->addWidget(closeDialog_);

    auto* main = new QVBoxLayout(this);
    main->addLayout(layoutRow);
    main->addWidget(lblPhotoCnt);
    main->addLayout(perPageRow);
    main->addLayout(serverRow);
    main->addWidget(frame);
    main->addWidget(progressBar_);
    main->addWidget(lblProgressBar_);
    main->addLayout(buttons);
    // Has to come after all widgets exist. findChildren also reaches into the frame and finds the
    // labels no member points to. The two buttons and the progress text keep their own fonts.
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (widget != upload_ && widget != closeDialog_ && widget != lblProgressBar_)
            widget->setFont(font11);
    }
}

void KVZPhotoAlbumUploadDialog::init()
{
    connect(closeDialog_, &QPushButton::clicked, this, &KVZPhotoAlbumUploadDialog::closeDialog_clicked);
    connect(upload_, &QPushButton::clicked, this, &KVZPhotoAlbumUploadDialog::upload_clicked);
    // One connection is enough: the buttons exclude each other, so this one toggles whichever of
    // them is clicked.
    connect(rbtTramveldServer_, &QRadioButton::toggled, this, &KVZPhotoAlbumUploadDialog::server_toggled);

    // The rows must be there before restore_settings selects one, as an empty box has nothing to
    // select. Rows 0 to 2 match suppliedScripts.
    fotoLayout_->addItems({tr("Foto-Tabelle mit Texten"), tr("Foto-Spalte mit Texten"),
                           tr("Foto-Spalte nur mit Foto-Kommentaren"), tr("Eigenes Layout wählen")});
    fotoLayout_->setSizePolicy(QSizePolicy::Expanding, fotoLayout_->sizePolicy().verticalPolicy());

    // A child of the dialog, so it is deleted with it. All its signals are connected here once and
    // serve each later run.
    ftpHandler = new KVZFtpHandler(this);
    using D = KVZPhotoAlbumUploadDialog;
    using H = KVZFtpHandler;
    connect(ftpHandler, &H::ftpConnectStarted, this, &D::slot_ftpConnectStarted);
    connect(ftpHandler, &H::ftpLoginStarted, this, &D::slot_ftpLoginStarted);
    connect(ftpHandler, &H::ftpListStarted, this, &D::slot_ftpListStarted);
    connect(ftpHandler, &H::ftpPutStarted, this, &D::slot_ftpPutStarted);
    connect(ftpHandler, &H::ftpConnectFinished, this, &D::slot_ftpConnectFinished);
    connect(ftpHandler, &H::ftpLoginFinished, this, &D::slot_ftpLoginFinished);
    connect(ftpHandler, &H::ftpListFinished, this, &D::slot_ftpListFinished);
    connect(ftpHandler, &H::ftpPutFinished, this, &D::slot_ftpPutFinished);
    connect(ftpHandler, &H::ftpChangeDirFinished, this, &D::slot_ftpChangeDirFinished);
    connect(ftpHandler, &H::ftpMakeDirFinished, this, &D::slot_ftpMakeDirFinished);
    connect(ftpHandler, &H::ftpRemoveFileFinished, this, &D::slot_ftpRemoveFileFinished);
    connect(ftpHandler, &H::ftpError, this, &D::slot_ftpError);
    connect(ftpHandler, &H::ftpDone, this, &D::slot_ftpDone);
    connect(ftpHandler, &H::ftpProgress, this, &D::slot_ftpProgress);

    resetRun();
    // Set here because resetRun leaves it alone, and readAccount needs it to be 0 at its start.
    serverDataStatus = 0;
    progressBar_->reset();
    progressBar_->hide();
    upload_->setEnabled(true);

    // Sets the layout row and the script path itself. The signal connected next comes only from a
    // choice by the user, so restoring the own layout opens no file dialog.
    restore_settings();
    connect(fotoLayout_, QOverload<int>::of(&QComboBox::activated), this, &D::fotoLayoutSelection);

    photoCount = countPhotos();
    lblPhotoCnt->setText(tr("Das Fotoalbum umfasst %1 Fotos.").arg(photoCount));
    lblPhotosPerPage->setText(tr("Fotos pro Seite:"));
    // Set before valueChanged is connected, so the document does not hear of it and gets its first
    // value directly below.
    spinBoxPhotosPerPage->setValue(photoCount);
    if (diaryDocument)
        diaryDocument->photoAlbumPhotosPerPage = photoCount;
    connect(spinBoxPhotosPerPage, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &D::slot_photosPerPageChanged);
}

// Reads the table without a range test, so callers must pass 0 to 2.
QString KVZPhotoAlbumUploadDialog::suppliedScript(int index) const
{
    return QDir::cleanPath(KVZAppFolders::resolve(QString::fromLatin1(suppliedScripts[index])));
}

void KVZPhotoAlbumUploadDialog::restore_settings()
{
    QSettings settings;
    const int index = settings.value(key(photoAlbumLayoutIndexSettingsKey), defaultLayoutIndex).toInt();
    // A stored number outside 0 to 3 becomes -1, which selects no row and leaves the script path
    // empty below.
    fotoLayout_->setCurrentIndex(index >= 0 && index <= 3 ? index : -1);
    host_->setText(settings.value(key(hostNameSettingsKey)).toString());
    userID_->setText(settings.value(key(userIDSettingsKey)).toString());
    password_->setText(settings.value(key(passwordSettingsKey)).toString());
    filename_->setText(settings.value(key(filenameSettingsKey)).toString());
    rememberPassword_->setChecked(
        settings.value(key(rememberPasswordSettingsKey), defaultRememberPassword).toBool());
    // 1 stands for the Tramveld server; other numbers select the own server. save_settings writes
    // 1 or 2.
    if (settings.value(key(serverSelectionSettingsKey), defaultServerSelection).toInt() == 1)
        rbtTramveldServer_->setChecked(true);
    else
        rbtCustomServer_->setChecked(true);
    // Called directly because toggled reports only changes: if the own server is chosen at the
    // start, the Tramveld button was unchecked before and stays so, and no signal comes.
    server_toggled(rbtTramveldServer_->isChecked());

    // For rows 0 to 2 the path is built anew from the program's folders, so a stored path counts
    // only for an own layout. A program that has moved still finds its scripts.
    const int current = fotoLayout_->currentIndex();
    if (current >= 0 && current <= 2)
        layoutScriptPath = suppliedScript(current);
    else if (current == 3) {
        const QString stored = settings.value(key(photoAlbumLayoutSettingsKey)).toString();
        layoutScriptPath = stored.isEmpty() ? QString() : stored;
    } else
        layoutScriptPath = QString();
}

void KVZPhotoAlbumUploadDialog::save_settings()
{
    QSettings settings;
    settings.setValue(key(photoAlbumLayoutIndexSettingsKey), fotoLayout_->currentIndex());
    // Stored for the supplied layouts as well, though restore_settings reads it only for row 3.
    settings.setValue(key(photoAlbumLayoutSettingsKey), layoutScriptPath);
    settings.setValue(key(hostNameSettingsKey), host_->text());
    settings.setValue(key(userIDSettingsKey), userID_->text());
    settings.setValue(key(filenameSettingsKey), filename_->text());
    settings.setValue(key(rememberPasswordSettingsKey), rememberPassword_->isChecked());
    // Without the check mark an empty text is written, which also removes a password stored
    // earlier.
    const QString password = rememberPassword_->isChecked() ? password_->text() : QString();
    if (!password.isEmpty()) {
        // Closed to others before the password goes in; every later rewrite keeps the mode.
        settings.sync();
        // Works on an existing file only, which is why the settings are written out just before.
        // The password is set further down and is not part of that first write.
        QFile::setPermissions(settings.fileName(), QFile::ReadOwner | QFile::WriteOwner);
    }
    settings.setValue(key(passwordSettingsKey), password);
    settings.setValue(key(serverSelectionSettingsKey), rbtTramveldServer_->isChecked() ? 1 : 2);
}

// Counts the rows of the five photo models over the entries chosen for the album; 0 without a
// valid document.
int KVZPhotoAlbumUploadDialog::countPhotos()
{
    if (!diaryDocument || !diaryDocument->isStateValid())
        return 0;
    int count = 0;
    KVZAllEntryTableModel* all = diaryDocument->modelEntryAll();
    // Comes before rowCount, here and for the photo models, so that rows not loaded yet are
    // counted as well.
    all->fetch_all();
    for (int row = 0; row < all->rowCount(); ++row) {
        const int id = all->data(row, QStringLiteral("id"), Qt::EditRole).toInt();
        // The loop walks the table and not the list of ids, so an id given twice counts once and
        // one without an entry adds nothing.
        if (!entryIds.contains(id))
            continue;
        // Prepares the models of this entry before they are asked for below.
        diaryDocument->initEntryModels(id);
        for (KVZSqlTableModel* model :
             {diaryDocument->modelEntryPhoto1(id), diaryDocument->modelEntryPhoto2(id),
              diaryDocument->modelEntryPhoto3(id), diaryDocument->modelEntryPhoto4(id),
              diaryDocument->modelEntryPhoto5(id)}) {
            model->fetch_all();
            // An entry with 2, 0, 1, 0 and 0 rows in its five models adds 3.
            count += model->rowCount();
        }
    }
    return count;
}

// Runs when the user picks a row, even the one already selected, so choosing the own layout again
// offers the file dialog anew.
void KVZPhotoAlbumUploadDialog::fotoLayoutSelection(int index)
{
    if (index >= 0 && index <= 2) {
        layoutScriptPath = suppliedScript(index);
    } else if (index == 3) {
        const QString chosen = KVZFileDialogHelper::getOpenFileName(
            this, tr("Layout-Datei auswählen"),
            QDir::cleanPath(KVZAppFolders::resolve(QStringLiteral("../Scripts/"))),
            tr("Fotoalbum Layout Dateien (*.js)"), nullptr, QFileDialog::Options(),
            KVZFileDialogHelper::FileDialogDefault);
        // Cancelling leaves the fourth row selected with an empty path; the file chosen before is
        // not brought back.
        layoutScriptPath = chosen.isEmpty() ? QString() : chosen;
        if (!chosen.isEmpty())
            QSettings().remove(key(layoutUnconfirmedSettingsKey)); // chosen here, so known to the user
    } else {
        layoutScriptPath = QString();
    }
}

void KVZPhotoAlbumUploadDialog::server_toggled(bool checked)
{
    frame->setEnabled(!checked);
}

void KVZPhotoAlbumUploadDialog::closeDialog_clicked()
{
    // With the button enabled no upload is running, so the dialog closes without a question.
    if (upload_->isEnabled()) {
        accept();
        return;
    }
    // No is the preset answer, so a careless key press does not end the upload.
    if (KVZMessageBox::question(this, tr("Warnung"),
                                tr("Wollen Sie das Hochladen des Fotoalbums wirklich abbrechen?"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    if (ftpHandler)
        ftpHandler->ftpDisconnect();
    stopUpload(true);
    // Differs from the accept() above, so the caller can tell an aborted upload from a plain
    // close.
    reject();
}

// With false nothing happens, so a caller can pass a condition straight in. The flag set here
// stays until resetRun clears it for the next run.
void KVZPhotoAlbumUploadDialog::stopUpload(bool stop)
{
    if (!stop)
        return;
    progressBar_->reset();
    lblProgressBar_->setText(tr("Hochladen abgebrochen."));
    uploadStopped = true;
}

void KVZPhotoAlbumUploadDialog::setProgressText(const QString& text)
{
    lblProgressBar_->setText(text);
}

void KVZPhotoAlbumUploadDialog::resetProgressText()
{
    lblProgressBar_->clear();
}

// Each change goes straight into the document, so there is no step that has to carry the value
// over before an upload.
void KVZPhotoAlbumUploadDialog::slot_photosPerPageChanged(int value)
{
    if (diaryDocument)
        diaryDocument->photoAlbumPhotosPerPage = value;
}

void KVZPhotoAlbumUploadDialog::scriptErrorOccured(const QString& file, int line, const QString& message)
{
    KVZMessageBox::critical(
        this, tr("Fehler"),
        tr("Fehler in Datei %1 Zeile %2!\n\nNachricht:\n%3").arg(file).arg(line).arg(message));
}

QString KVZPhotoAlbumUploadDialog::generateUserFolder4TramveldServer()
{
    // The last eight digits of the seconds since 1970: 1712345678901 ms give 1712345678 s and the
    // folder "12345678". Two calls within one second get the same name, and the names repeat after
    // 100,000,000 seconds, a little over three years.
    const QString seconds = QString::number(KVZClock::nowUtc().toMSecsSinceEpoch() / 1000);
    return seconds.right(8);
}

QString KVZPhotoAlbumUploadDialog::getUserFolder4TramveldServer(bool& generated)
{
    QSettings settings;
    // A stored folder is used as it is, so later uploads go to the same place. generated tells the
    // caller whether the name is new.
    const QString stored = settings.value(key(tramveldServerUserFolderSettingsKey)).toString();
    if (!stored.isEmpty()) {
        generated = false;
        return stored;
    }
    generated = true;
    const QString folder = generateUserFolder4TramveldServer();
    // Fewer digits come only from a clock set to the first months of 1970. Nothing is stored then,
    // and the empty result tells the caller that there is no folder.
    if (folder.size() != 8)
        return QString();
    settings.setValue(key(tramveldServerUserFolderSettingsKey), folder);
    return folder;
}

// Four hex digits per character, each number combined with the machine's constant.
QString KVZPhotoAlbumUploadDialog::decodeString(const QString& text)
{
    // With 0, the preset, the digits are the characters themselves: "00410042" gives "AB". With 1
    // the same text gives "@C".
    const uint constant = QSettings().value(key(serverDecodeConstantSettingsKey), 0).toUInt();
    QString plain;
    // Fewer than four digits at the end are ignored, so "0041004" gives one character.
    for (int i = 0; i + 4 <= text.size(); i += 4) {
        bool ok = false;
        const uint value = text.mid(i, 4).toUInt(&ok, 16);
        // A group that is not a hex number is left out and the rest still decoded, so damaged text
        // comes out shorter instead of failing.
        if (ok)
            plain += QChar(ushort((value ^ constant) & 0xFFFF));
    }
    return plain;
}

QString KVZPhotoAlbumUploadDialog::accountFilePath()
{
    // readAccount opens this path as text and expects at least 15 lines; nothing here loads it as
    // a library.
    return QDir::cleanPath(KVZAppFolders::resolve(QStringLiteral("../PlugIns/libqssd.dylib")));
}

// Lines 4, 10 and 15 hold the scrambled host, user and password; the others must not be empty.
bool KVZPhotoAlbumUploadDialog::readAccount(QString& host, QString& user, QString& password)
{
    // On failure serverDataStatus tells why: 1 for a missing file, 2 for one that cannot be read,
    // 3 for incomplete content. Success never sets it, so it has to be 0 on entry.
    QFile file(accountFilePath());
    if (!file.exists()) {
        serverDataStatus = 1;
        return false;
    }
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        serverDataStatus = 2;
        return false;
    }
    QTextStream in(&file);
    // Set before the first read. In this encoding each byte is a character, so no content fails to
    // decode.
    in.setCodec("ISO-8859-1");
    for (int line = 1; line <= 15; ++line) {
        // Past the end the lines count as empty, so a short file ends as status 3: at an ordinary
        // line here, at an account line through the test below.
        const QString text = in.atEnd() ? QString() : in.readLine();
        if (line == 4)
            host = decodeString(text).trimmed();
        else if (line == 10)
            user = decodeString(text).trimmed();
        else if (line == 15)
            password = decodeString(text).trimmed();
        else if (text.isEmpty()) {
            // Values decoded before this point stay in the parameters, so callers must go by the
            // return value and not by the texts.
            serverDataStatus = 3;
            break;
        }
    }
    // Catches account lines that are missing, blank or without a single valid group of digits,
    // which the loop lets pass.
    if (serverDataStatus == 0 && (host.isEmpty() || user.isEmpty() || password.isEmpty()))
        serverDataStatus = 3;
    return serverDataStatus == 0;
}

// An own layout taken from a received settings file runs only once the user has seen its path.
bool KVZPhotoAlbumUploadDialog::layoutConfirmed()
{
    QSettings settings;
    // The supplied layouts never ask. For an own layout a missing flag counts as confirmed, so
    // only a flag stored earlier brings up the question.
    if (fotoLayout_->currentIndex() != 3 ||
        !settings.value(key(layoutUnconfirmedSettingsKey), false).toBool())
        return true;
    if (KVZMessageBox::question(
            this, tr("Warnung"),
            tr("Das eigene Fotoalbum-Layout\n%1\nwurde mit einer Einstellungsdatei "
               "übernommen. Layout-Skripte können Dateien lesen und schreiben und Programme "
               "öffnen.\nSoll dieses Skript ausgeführt werden?")
                .arg(QDir::toNativeSeparators(layoutScriptPath)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return false;
    // A yes is remembered and the question does not return; a no leaves the flag, so the next
    // attempt asks again.
    settings.remove(key(layoutUnconfirmedSettingsKey));
    return true;
}

// Brings the state of a run back to its start, so that an aborted upload leaves nothing for the
// next one. The chosen layout, the photo count and serverDataStatus are not touched.
void KVZPhotoAlbumUploadDialog::resetRun()
{
    uploadStopped = false;
    walkingTargetDir = false;
    // The one flag that starts as true, so leave over from an earlier run to create folders does
    // not carry on.
    askBeforeMakeDir = true;
    targetDirParts.clear();
    // Goes back together with the list above: an index of 3 kept from the last run would point
    // past the end of a shorter list.
    targetDirIndex = 0;
    removingFiles = false;
    // Stage and counts return to 0 together, so the removal of one run does not start with numbers
    // from another.
    removeStage = 0;
    removeTotal = 0;
    removeDoneCount = 0;
    removeDir.clear();
    removeNextDir.clear();
    remoteFileName.clear();
    targetFileName.clear();
    targetDir.clear();
    serverHost.clear();
}
