/*
 * Asks the update host for its versions file, compares the date listed there with that of the
 * running build, and either offers the newer version or reports the outcome. check4NewVersion
 * starts the request and returns; the reply comes back through the event loop to
 * onNetworkReplyVersionFile, and evaluate turns it into one result. The silent flag, set at the
 * start of a check, decides later whether report shows a box. The version found is kept in latest
 * before the offer opens, because the checkbox handler stores it in the settings as the declined
 * one.
 */
#include "kvzupdatedialog.h"

#include "kvzlog.h"
#include "ui_kvzupdatedialog.h"

#include "kvzbuildversion.h"
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzdocumenthooks.h"
#include "kvzmessagebox.h"
#include "kvzwhenfree.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSettings>

namespace {
const char* const Title = "Tramveld Update Manager";

struct Date
{
    int year = 0, month = 0, day = 0;
};

// Finds the date by its first two hyphens and takes up to four characters before the first as the
// year. "MacOS 2024-01-25" has them at 10 and 13, which gives 2024, 1 and 25. The day runs to the
// end of the text, so anything but a number there makes the result false.
bool readDate(const QString& text, Date& date)
{
    const int first = text.indexOf(QLatin1Char('-'));
    if (first < 0)
        return false;
    const int second = text.indexOf(QLatin1Char('-'), first + 1);
    if (second < 0)
        return false;
    bool okYear = false, okMonth = false, okDay = false;
    date.year = text.mid(qMax(0, first - 4), qMin(4, first)).toInt(&okYear, 10);
    date.month = text.mid(first + 1, second - first - 1).toInt(&okMonth, 10);
    date.day = text.mid(second + 1).toInt(&okDay, 10);
    return okYear && okMonth && okDay;
}

// Yields exactly 1, 0 or -1, which keeps the result apart from the error codes -2 to -5 of
// compareVersions.
int compareNumbers(int a, int b)
{
    return a > b ? 1 : (a < b ? -1 : 0);
}

// The part after the last space ("2024-01-25" of "MacOS 2024-01-25"); null without a space.
QString datePart(const QString& version)
{
    const int space = version.lastIndexOf(QLatin1Char(' '));
    return space < 0 ? QString() : version.mid(space + 1);
}

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}
} // namespace

// setupUi connects the on_..._clicked slots by their names. The checkbox slot doesn't follow that
// pattern and needs its own connect.
KVZUpdateDialog::KVZUpdateDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint),
      ui(new Ui_KVZUpdateDialogClass)
{
    ui->setupUi(this);
    connect(ui->chbxDoNotShowAgain, &QCheckBox::stateChanged, this,
            &KVZUpdateDialog::chbxDoNotShowAgainStateChanged);
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
KVZUpdateDialog::~KVZUpdateDialog() = default;

QString KVZUpdateDialog::updateText() const
{
    return ui->teUpdateText->toPlainText();
}

// Tests isHidden because isVisible would also be false as long as the dialog itself isn't shown.
bool KVZUpdateDialog::doNotShowAgainVisible() const
{
    return !ui->chbxDoNotShowAgain->isHidden();
}

QUrl KVZUpdateDialog::versionsFileUrl()
{
    const QString host = QSettings().value(QLatin1String(HostKey)).toString().trimmed();
    if (host.isEmpty())
        return QUrl();
    // "name[:port]" is asked over plain HTTP; "https://name[:port]" may be given instead.
    QString scheme = QStringLiteral("http");
    QString authority = host;
    const int separator = host.indexOf(QLatin1String("://"));
    if (separator >= 0) {
        scheme = host.left(separator).toLower();
        authority = host.mid(separator + 3);
        if (authority.endsWith(QLatin1Char('/')))
            authority.chop(1);
    }
    QUrl url;
    url.setScheme(scheme);
    url.setAuthority(authority, QUrl::StrictMode);
    url.setPath(QLatin1String(VersionsFilePath));
    // Only a host and port are taken from the setting; anything else makes it unusable.
    if (!isWebAddress(url) || url.host().isEmpty() || !url.userInfo().isEmpty())
        return QUrl();
    return url;
}

// With no usable host, checkFinished is emitted before this call returns, so a listener has to be
// connected beforehand.
void KVZUpdateDialog::check4NewVersion(bool silentCheck)
{
    silent = silentCheck;
    // The menu check offers no way to decline a version, so it leaves the stored choice alone.
    // Nothing here shows the checkbox again on the same object.
    if (!silent)
        ui->chbxDoNotShowAgain->hide();
    const QUrl url = versionsFileUrl();
    if (url.isEmpty()) {
        reportUnreachable();
        emit checkFinished();
        return;
    }
    // Owned by the dialog: deleting the dialog while a request is running ends the request with
    // it.
    auto* manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &KVZUpdateDialog::onNetworkReplyVersionFile);
    QNetworkRequest request(url);
    // A cached copy could hide a newly listed version, so the file is fetched from the network
    // each time.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    manager->get(request);
}

void KVZUpdateDialog::onNetworkReplyVersionFile(QNetworkReply* reply)
{
    // The answer comes when it will: its offer or box waits while another box is open or a
    // run holds the window.
    KVZWhenFree::call(this, [this, reply] {
        evaluate(reply);
        // The access manager leaves finished replies to their receiver. The reply has to outlive
        // the wait, so it is released after evaluate has read it.
        reply->deleteLater();
        emit checkFinished();
    });
}

// Works through the failures from transport to content, and each one returns, so a later step can
// rely on the earlier ones. The versions are compared once an entry has been found.
void KVZUpdateDialog::evaluate(QNetworkReply* reply)
{
    // An HTTP error status arrives as a reply error too; only a reply without any
    // status is a transfer failure.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (reply->error() != QNetworkReply::NoError && !status.isValid()) {
        reportUnreachable();
        return;
    }
    // A missing status converts to 0 and ends here too.
    if (status.toInt() != 200) {
        report(QMessageBox::Critical,
               tr("Der Update-Server ist nicht erreichbar.\nBitte versuchen sie es später "
                  "erneut."));
        return;
    }
    const QString readError =
        tr("Fehler beim Lesen der Versionsdatei!\nBitte wenden Sie sich an den Support.");
    if (!reply->isReadable()) {
        report(QMessageBox::Warning, readError);
        return;
    }
    QString available;
    const VersionsFile result = readVersionsFile(reply, available);
    if (result == VersionsFile::NotVersionsFile) {
        report(QMessageBox::Warning, readError);
        return;
    }
    if (result == VersionsFile::NoEntry) {
        report(QMessageBox::Warning,
               tr("Fehler beim Lesen der Versionsdatei!\nEs wurde kein Versionseintrag für "
                  "MacOS gefunden.\nBitte wenden Sie sich an den Support."));
        return;
    }
    // Must be set before offerUpdate opens the dialog, as ticking the checkbox there writes this
    // value to the settings.
    latest = available;
    const QString installed = KVZBuildVersion::installedVersion();
    const int r = compareVersions(available, installed);
    const QString checkError =
        tr("Fehler bei der Versionsprüfung!\nFehlercode: %1\nBitte wenden Sie sich an den Support.");
    // Codes from -2 down mean that a version was empty or malformed and are shown as they are. A
    // listed version older than the running build (-1) is also treated as an error, under the
    // number 100.
    if (r <= -2)
        report(QMessageBox::Warning, checkError.arg(r));
    else if (r == -1)
        report(QMessageBox::Warning, checkError.arg(100));
    else if (r == 0)
        report(QMessageBox::Information, tr("Ihr Kelvodex ist auf dem neuesten Stand."));
    else
        offerUpdate(available, installed);
}

// "Kelvodex Mac: MacOS 2024-01-25" yields "MacOS 2024-01-25". The key must match exactly,
// including case and leading blanks. The first matching line ends the search, even when its value
// is empty, which then counts as NoEntry.
KVZUpdateDialog::VersionsFile KVZUpdateDialog::readVersionsFile(QIODevice* device, QString& version)
{
    version.clear();
    bool firstLine = true;
    while (true) {
        const QByteArray raw = device->readLine();
        // A blank line still holds its line break, so an empty array means the end of the data or
        // a read error.
        if (raw.isEmpty())
            break;
        const QString line = QString::fromLatin1(raw.constData()); // ends at a NUL byte
        qCDebug(kvzLog) << line;
        // Catches a markup answer, such as an XML page, sent in place of the list. Later lines may
        // contain "xml".
        if (firstLine && line.contains(QLatin1String("xml")))
            return VersionsFile::NotVersionsFile;
        firstLine = false;
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0 || line.left(colon) != QLatin1String(VersionsFileKey))
            continue;
        version = line.mid(colon + 1).simplified();
        break;
    }
    return version.isEmpty() ? VersionsFile::NoEntry : VersionsFile::Found;
}

// Takes copies because both texts are simplified in place. "MacOS 2024-02-01" against "MacOS
// 2024-01-25" gives 1: the years are equal and month 2 beats month 1, so the days aren't compared.
int KVZUpdateDialog::compareVersions(QString first, QString second)
{
    if (first.isEmpty())
        return -2;
    if (second.isEmpty())
        return -3;
    first = first.simplified();
    second = second.simplified();
    if (!first.startsWith(QLatin1String("MacOS")))
        return -4;
    if (!second.startsWith(QLatin1String("MacOS")))
        return -5;
    // Equal texts count as the same version before any date is read, so this holds even if they
    // contain none.
    if (first == second)
        return 0;
    Date a, b;
    if (!readDate(first, a))
        return -4;
    if (!readDate(second, b))
        return -5;
    if (const int c = compareNumbers(a.year, b.year))
        return c;
    if (const int c = compareNumbers(a.month, b.month))
        return c;
    return compareNumbers(a.day, b.day);
}

// True keeps the silent check quiet. With "MacOS 2024-01-25" declined, the same version compares
// as 0 and stays quiet, while "MacOS 2024-02-10" gives 1 and is offered.
bool KVZUpdateDialog::declinedBefore(const QString& available) const
{
    QSettings settings;
    if (settings.value(QLatin1String(ShowDialogKey), 1).toInt() != 0)
        return false;
    const QString declined =
        settings.value(QLatin1String(LastCheckedVersionKey), KVZBuildVersion::buildDate()).toString();
    // Error codes differ from 1 as well, so an unreadable stored version also suppresses the
    // offer.
    return compareVersions(available, declined) != 1;
}

void KVZUpdateDialog::offerUpdate(const QString& available, const QString& installed)
{
    if (silent) {
        if (declinedBefore(available))
            return;
        // Qt signals a state change only when the state really changes, so a box that is already
        // clear leaves the stored choice untouched.
        ui->chbxDoNotShowAgain->setChecked(false);
    }
    const QString installedDate = datePart(installed);
    const QString availableDate = datePart(available);
    // compareVersions also accepts a version without a space, for which there is no date part to
    // show.
    if (installedDate.isNull() || availableDate.isNull())
        return;
    ui->teUpdateText->setText(
        tr("Kelvodex MacOS\nInstalliert: %1\nVerfügbar: %2").arg(installedDate, availableDate));
    KVZDialogs::exec(this);
}

// Writes both keys together: the flag alone doesn't say which version was declined. Clearing the
// box removes the version, so that no old one is compared later.
void KVZUpdateDialog::chbxDoNotShowAgainStateChanged(int state)
{
    QSettings settings;
    if (state == Qt::Checked) {
        settings.setValue(QLatin1String(ShowDialogKey), 0);
        settings.setValue(QLatin1String(LastCheckedVersionKey), latest);
    } else {
        settings.setValue(QLatin1String(ShowDialogKey), 1);
        settings.remove(QLatin1String(LastCheckedVersionKey));
    }
}

void KVZUpdateDialog::on_pbUpdate_clicked()
{
    // Runs before accept so that the dialog is still open as the parent of the download's message
    // boxes.
    downloadSetup();
    accept();
}

void KVZUpdateDialog::on_pbClose_clicked()
{
    reject();
}

// All outcomes except the offer pass through here, which makes this the one place where a silent
// check is muted.
void KVZUpdateDialog::report(QMessageBox::Icon icon, const QString& text)
{
    if (silent)
        return;
    const QString title = QLatin1String(Title);
    if (icon == QMessageBox::Critical)
        KVZMessageBox::critical(this, title, text);
    else if (icon == QMessageBox::Warning)
        KVZMessageBox::warning(this, title, text);
    else
        KVZMessageBox::information(this, title, text);
}

void KVZUpdateDialog::reportUnreachable()
{
    report(QMessageBox::Critical,
           tr("Der Update-Server ist nicht erreichbar.\nBitte beachten Sie, dass für die "
              "Prüfung auf Updates eine Internetverbindung erforderlich ist.\n"));
}

void KVZUpdateDialog::downloadSetup()
{
    QSettings settings;
    const QUrl download(settings.value(QLatin1String(DownloadUrlKey)).toString(), QUrl::TolerantMode);
    const QString fileName = download.toString().section(QLatin1Char('/'), -1);
    const QString title = QLatin1String(Title);
    KVZMessageBox::information(
        this, title,
        tr("Mit OK wird der Download der Setup-Datei %1 gestartet.\n"
           "Bitte schließen Sie danach das Programm Kelvodex, öffnen Sie die Setup-Datei "
           "und kopieren Sie die App daraus in den Programme-Ordner.")
            .arg(fileName));
    // Only web addresses go to the system's handler, never a local program or file.
    const auto failed = [dialog = QPointer<QWidget>(this)] {
        // The guarded pointer becomes null if the dialog is deleted before the failure is
        // reported; the static method needs no dialog object.
        offerDownloadPage(KVZDocumentHooks::parentWhileShown(dialog));
    };
    if (isWebAddress(download))
        KVZDesktop::openUrl(download, failed);
    else
        failed();
}

// The last resort after a failed download: if the page can't be opened either, its address is
// shown as a link for the user to follow.
void KVZUpdateDialog::offerDownloadPage(QWidget* parent)
{
    const QString title = QLatin1String(Title);
    KVZMessageBox::information(parent, title,
                               tr("Der Download der Setup-Datei ist fehlgeschlagen.\n"
                                  "Mit OK wird die Download-Seite geöffnet."));
    const QString pageText = QSettings().value(QLatin1String(DownloadPageKey)).toString();
    const QUrl page(pageText, QUrl::TolerantMode);
    const auto failed = [parent = QPointer<QWidget>(parent), title, pageText] {
        // The address is escaped because the box renders its text as HTML. It fills both places
        // marked %1, the link target and the visible text.
        QMessageBox box(QMessageBox::Warning, title,
                        tr("Das Öffnen der Download-Seite<br>%1<br>ist fehlgeschlagen.")
                            .arg(QStringLiteral("<a href=\"%1\">%1</a>").arg(pageText.toHtmlEscaped())),
                        QMessageBox::Ok, parent);
        box.setTextFormat(Qt::RichText);
        box.setDefaultButton(QMessageBox::Ok);
        KVZMessageBox::exec(box);
    };
    if (isWebAddress(page))
        KVZDesktop::openUrl(page, failed);
    else
        failed();
}
