/*
 * Tests the update check from the version text to the download: comparing versions, reading the
 * versions file, building its address, reporting the outcome and handing the address to the
 * browser. The tests that need a server store the host of a local KVZHttpResponder in QSettings,
 * and most of them let runCheck() carry one check through to checkFinished. Message boxes, modal
 * dialogs and browser calls are recorded or answered by test helpers, so no user is needed. A
 * check is either silent, as at start-up, or asked for from the menu, and the two differ in what
 * they may show.
 */
#include "kvzbuildversion.h"
#include "kvzcommandlock.h"
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzhttpresponder.h"
#include "kvzmessagebox.h"
#include "kvztestsupport.h"
#include "kvzupdatedialog.h"
#include "kvzwhenfree.h"

#include <QBuffer>
#include <QCheckBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>

#include <optional>

namespace {
// Must compare as later than the installed version for the offer tests to work, hence a date far
// ahead of any build.
const QString Newer = QStringLiteral("MacOS 2999-12-31");
} // namespace

class TestUpdateCheck : public QObject
{
    Q_OBJECT

    int modalRuns = 0;
    // Filled by the handler in runCheck() while the offer is up. If nothing is offered, this and
    // boxVisible keep the values set by init().
    QString offeredText;
    bool boxVisible = false;

    // Runs one check against the responder and waits for its reply to be handled.
    void runCheck(KVZUpdateDialog& dialog, bool silent)
    {
        // modalRuns is not reset here, so it adds up over all checks of one test. Only init() sets
        // it back to 0.
        KVZDialogs::clearShown();
        // The handler takes the place of the user: it notes what the offer shows, then answers
        // Rejected as if it had been dismissed.
        KVZDialogs::setNextHandler([this](QDialog* d) {
            auto* offer = qobject_cast<KVZUpdateDialog*>(d);
            ++modalRuns;
            offeredText = offer->updateText();
            boxVisible = offer->doNotShowAgainVisible();
            return int(QDialog::Rejected);
        });
        // The spy has to exist before the check starts, because checkFinished can come during the
        // call itself, for example when no host is set.
        QSignalSpy finished(&dialog, &KVZUpdateDialog::checkFinished);
        dialog.check4NewVersion(silent);
        // wait() only notices a further signal. If checkFinished has already come, waiting would
        // run into the watchdog. A QVERIFY that fails here returns from this helper only: the
        // calling test is marked as failed but runs on.
        if (finished.isEmpty())
            QVERIFY(finished.wait(KvzTest::WatchdogMs));
    }

private slots:
    void init()
    {
        QSettings().clear();
        KVZMessageBox::clearShown();
        KVZDesktop::clearCalls();
        modalRuns = 0;
        offeredText.clear();
        boxVisible = false;
    }

    // The rows fix the result codes: 0 for equal, 1 and -1 for the first version being later or
    // earlier, -2 and -3 for an empty first or second text, -4 and -5 for a first or second text
    // that is not of the form "MacOS year-month-day".
    void compareVersions_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("result");
        QTest::newRow("same") << "MacOS 2024-01-25"
                              << "MacOS 2024-01-25" << 0;
        QTest::newRow("same after simplifying") << " MacOS   2024-01-25 \r\n"
                                                << "MacOS 2024-01-25" << 0;
        // The parts are compared as numbers, so 1 equals 01. Comparing the texts would call these
        // two different.
        QTest::newRow("same date, other zero padding") << "MacOS 2024-1-25"
                                                       << "MacOS 2024-01-25" << 0;
        QTest::newRow("later day") << "MacOS 2024-01-26"
                                   << "MacOS 2024-01-25" << 1;
        QTest::newRow("earlier day") << "MacOS 2024-01-24"
                                     << "MacOS 2024-01-25" << -1;
        // Year, month and day are weighed in that order: month 2 beats month 1 even though day 1
        // is less than day 31.
        QTest::newRow("later month beats day") << "MacOS 2024-02-01"
                                               << "MacOS 2024-01-31" << 1;
        QTest::newRow("earlier year beats month") << "MacOS 2023-12-31"
                                                  << "MacOS 2024-01-01" << -1;
        QTest::newRow("first empty") << ""
                                     << "MacOS 2024-01-25" << -2;
        QTest::newRow("second empty") << "MacOS 2024-01-25"
                                      << "" << -3;
        // The first text is tested before the second, so two empty texts give -2 and not -3.
        QTest::newRow("both empty") << ""
                                    << "" << -2;
        QTest::newRow("first without prefix") << "macos 2024-01-25"
                                              << "MacOS 2024-01-25" << -4;
        QTest::newRow("second without prefix: build date default") << "MacOS 2024-01-25"
                                                                   << "Jan 25 2024" << -5;
        QTest::newRow("second unknown") << "MacOS 2024-01-25"
                                        << "unknown" << -5;
        QTest::newRow("first with slashes") << "MacOS 2024/02/01"
                                            << "MacOS 2024-01-25" << -4;
        QTest::newRow("first with one dash") << "MacOS 2024-0201"
                                             << "MacOS 2024-01-25" << -4;
        QTest::newRow("first day not a number") << "MacOS 2024-02-1x"
                                                << "MacOS 2024-01-25" << -4;
        QTest::newRow("second malformed") << "MacOS 2024-01-25"
                                          << "MacOS 2024-xx-25" << -5;
        // Both texts are malformed here. The first one decides, so the result is -4 and not -5.
        QTest::newRow("first checked before second") << "MacOS 2024/01/25"
                                                     << "MacOS 2024/01/26" << -4;
    }

    void compareVersions()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, result);
        QCOMPARE(KVZUpdateDialog::compareVersions(first, second), result);
    }

    void versionsFile_data()
    {
        // The version column is empty for every result but Found, so versionsFile() also checks
        // that nothing is handed back for a file without a usable entry.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("version");
        const int found = int(KVZUpdateDialog::VersionsFile::Found);
        const int noEntry = int(KVZUpdateDialog::VersionsFile::NoEntry);
        const int notFile = int(KVZUpdateDialog::VersionsFile::NotVersionsFile);
        QTest::newRow("CRLF line") << QByteArray("Kelvodex Mac:MacOS 2024-01-25\r\n") << found
                                   << "MacOS 2024-01-25";
        QTest::newRow("space after colon")
            << QByteArray("Kelvodex Mac: MacOS 2024-02-01\n") << found << "MacOS 2024-02-01";
        // A line without a colon is passed over and does not end the search. The entry of another
        // system is ignored too.
        QTest::newRow("among other lines")
            << QByteArray("Kelvodex Win:Windows 2024-03-01\nno colon here\nKelvodex Mac:MacOS 2024-03-02\n")
            << found << "MacOS 2024-03-02";
        QTest::newRow("first of two lines wins")
            << QByteArray("Kelvodex Mac:MacOS 2024-01-01\nKelvodex Mac:MacOS 2025-01-01\n") << found
            << "MacOS 2024-01-01";
        // The line is split at its first colon only, so the one in 12:00 stays part of the value.
        QTest::newRow("value keeps later colons")
            << QByteArray("Kelvodex Mac:MacOS 2024-01-01 12:00") << found << "MacOS 2024-01-01 12:00";
        // The key must match exactly. Neither another case nor a blank before the colon is
        // forgiven, while blanks after the colon are dropped.
        QTest::newRow("key in other case") << QByteArray("kelvodex mac:MacOS 2024-01-25\n") << noEntry << "";
        QTest::newRow("key with blank before colon")
            << QByteArray("Kelvodex Mac :MacOS 2024-01-25\n") << noEntry << "";
        // Only blanks follow the colon. Such a line counts as no entry, not as a found version
        // with empty text.
        QTest::newRow("empty value") << QByteArray("Kelvodex Mac:   \r\n") << noEntry << "";
        QTest::newRow("empty file") << QByteArray() << noEntry << "";
        // An xml first line rules out the whole file, even though a valid entry follows. An error
        // page served in place of the file is thus not searched for a version.
        QTest::newRow("xml error page")
            << QByteArray("<?xml version=\"1.0\"?>\nKelvodex Mac:MacOS 2024-01-25\n") << notFile << "";
        // "xml" is looked for anywhere in the first line, even as the value of another entry.
        QTest::newRow("xml only counts in the first line")
            << QByteArray("Kelvodex Win:xml\nKelvodex Mac:MacOS 2024-01-25\n") << notFile << "";
        QTest::newRow("xml in a later line")
            << QByteArray("intro\nxml\nKelvodex Mac:MacOS 2024-01-25\n") << found << "MacOS 2024-01-25";
        QTest::newRow("NUL ends the line")
            << QByteArray("Kelvodex Mac:MacOS 2024-01-25\0garbage\n", 40) << found << "MacOS 2024-01-25";
        // Byte E4 is ä in Latin-1 but not a valid character on its own in UTF-8, so this row fixes
        // how the file is decoded.
        QTest::newRow("Latin-1") << QByteArray("Kelvodex Mac:MacOS 2024-01-25 \xe4\n") << found
                                 << QString::fromUtf8("MacOS 2024-01-25 ä");
    }

    void versionsFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, result);
        QFETCH(QString, version);
        QBuffer buffer(&content);
        buffer.open(QIODevice::ReadOnly);
        QString read;
        QCOMPARE(int(KVZUpdateDialog::readVersionsFile(&buffer, read)), result);
        QCOMPARE(read, version);
    }

    void versionsFileUrl()
    {
        // init() has emptied the settings, so no host is stored and the address is empty.
        QVERIFY(KVZUpdateDialog::versionsFileUrl().isEmpty());
        QSettings().setValue(KVZUpdateDialog::HostKey, "update.example:8080");
        QCOMPARE(KVZUpdateDialog::versionsFileUrl().toString(),
                 QString("http://update.example:8080/versions.txt"));
        // A scheme that is given is kept, and the closing slash does not lead to a double slash
        // before versions.txt.
        QSettings().setValue(KVZUpdateDialog::HostKey, "https://update.example/");
        QCOMPARE(KVZUpdateDialog::versionsFileUrl().toString(),
                 QString("https://update.example/versions.txt"));
        // A user name, a scheme other than http or https, or a path after the host makes the
        // setting unusable. The result is then an empty address, the same as with no host at all.
        for (const char* unusable :
             {"user@update.example", "ftp://update.example", "update.example/path", "file:///etc"}) {
            QSettings().setValue(KVZUpdateDialog::HostKey, unusable);
            QVERIFY2(KVZUpdateDialog::versionsFileUrl().isEmpty(), unusable);
        }
    }

    void menuCheckReportsEveryOutcome_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("text");
        // Taken from the running build and not written out, so that the "up to date" row holds for
        // every build.
        const QByteArray installed = KVZBuildVersion::installedVersion().toLatin1();
        QTest::newRow("up to date") << 200 << "Kelvodex Mac:" + installed + "\r\n"
                                    << int(QMessageBox::Information)
                                    << "Ihr Kelvodex ist auf dem neuesten Stand.";
        // A listed version older than the installed one is treated as an error with code 100, not
        // as being up to date.
        QTest::newRow("older than installed")
            << 200 << QByteArray("Kelvodex Mac:MacOS 2000-01-01\n") << int(QMessageBox::Warning)
            << "Fehler bei der Versionsprüfung!\nFehlercode: 100\nBitte wenden Sie sich an den Support.";
        // The slashes make the listed version malformed. Code -4 is the compareVersions() result
        // for a bad first text, so the listed version is passed first and the installed one
        // second.
        QTest::newRow("malformed version")
            << 200 << QByteArray("Kelvodex Mac:MacOS 2024/02/01\n") << int(QMessageBox::Warning)
            << "Fehler bei der Versionsprüfung!\nFehlercode: -4\nBitte wenden Sie sich an den Support.";
        // The listed date would be new enough for an offer, but the key is in lower case and so
        // does not count as an entry.
        QTest::newRow("no entry")
            << 200 << QByteArray("kelvodex mac:MacOS 2999-01-01\n") << int(QMessageBox::Warning)
            << "Fehler beim Lesen der Versionsdatei!\nEs wurde kein Versionseintrag für MacOS "
               "gefunden.\nBitte wenden Sie sich an den Support.";
        QTest::newRow("xml page")
            << 200 << QByteArray("<?xml?>\nKelvodex Mac:MacOS 2999-01-01\n") << int(QMessageBox::Warning)
            << "Fehler beim Lesen der Versionsdatei!\nBitte wenden Sie sich an den Support.";
        // A server that answers with an error status gets a different text from one that cannot be
        // reached at all, see hostUnreachable().
        QTest::newRow("not found")
            << 404 << QByteArray("nothing") << int(QMessageBox::Critical)
            << "Der Update-Server ist nicht erreichbar.\nBitte versuchen sie es später erneut.";
    }

    void menuCheckReportsEveryOutcome()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, icon);
        QFETCH(QString, text);
        KVZHttpResponder responder;
        responder.status = status;
        responder.body = body;
        // Must be stored before the check starts, since the dialog takes the server address from
        // the settings.
        QSettings().setValue(KVZUpdateDialog::HostKey, responder.host());
        KVZUpdateDialog dialog(nullptr);
        runCheck(dialog, false);
        QCOMPARE(responder.requests.size(), 1);
        QVERIFY(responder.requests.first().startsWith("GET /versions.txt HTTP/1.1\r\n"));
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(int(KVZMessageBox::lastShown().icon), icon);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Tramveld Update Manager"));
        QCOMPARE(KVZMessageBox::lastShown().text, text);
        // None of these rows lists a newer version, so the outcome is told in a message box and
        // the offer never runs.
        QCOMPARE(modalRuns, 0);

        // The same reply in a silent check shows nothing.
        KVZMessageBox::clearShown();
        KVZUpdateDialog silentDialog(nullptr);
        runCheck(silentDialog, true);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(modalRuns, 0);
    }

    void hostUnreachable()
    {
        // The same text is expected in two cases: no host stored, and a host that refuses the
        // connection.
        const QString unreachable = "Der Update-Server ist nicht erreichbar.\nBitte beachten Sie, dass für "
                                    "die Prüfung auf Updates eine "
                                    "Internetverbindung erforderlich ist.\n";
        KVZUpdateDialog dialog(nullptr);
        // No host configured: the menu check reports it, the silent check does nothing.
        runCheck(dialog, true);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        // The same dialog is used for every check in this test, so a finished check must leave it
        // able to run another.
        runCheck(dialog, false);
        QCOMPARE(KVZMessageBox::lastShown().text, unreachable);
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Critical);

        // A closed port: a transfer error.
        KVZMessageBox::clearShown();
        quint16 port = 0;
        {
            // Listening without a port number lets the system pick a free one. The server is
            // destroyed at the end of the block, so the port is known but nobody listens on it.
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost);
            port = probe.serverPort();
        }
        QSettings().setValue(KVZUpdateDialog::HostKey, QString("127.0.0.1:%1").arg(port));
        runCheck(dialog, false);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().text, unreachable);
    }

    void newerVersionIsOffered()
    {
        KVZHttpResponder responder;
        // The blank after the colon must not become part of latestVersion(), which is compared
        // with Newer below.
        responder.body = "Kelvodex Mac: " + Newer.toLatin1() + "\r\n";
        QSettings().setValue(KVZUpdateDialog::HostKey, responder.host());
        KVZUpdateDialog dialog(nullptr);
        runCheck(dialog, false);
        // A newer version leads to the modal offer in place of a message box, not in addition to
        // one.
        QCOMPARE(modalRuns, 1);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(dialog.latestVersion(), Newer);
        // Skips the six characters of "MacOS " and keeps the date, because the offer names the
        // system once in its first line and then lists bare dates.
        const QString installedDate = KVZBuildVersion::installedVersion().mid(6);
        QCOMPARE(offeredText, "Kelvodex MacOS\nInstalliert: " + installedDate + "\nVerfügbar: 2999-12-31");
        QVERIFY(!boxVisible); // the menu check hides "do not show again"
    }

    void answerWaitsUntilTheUserIsFree_data()
    {
        // "run" stands for a held KVZCommandLock, "box" for a visible application-modal dialog.
        // Either one counts as the user being busy.
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("busy");
        QTest::newRow("start-up offer, a run holds the window") << true << "run";
        QTest::newRow("start-up offer, a box waits for its answer") << true << "box";
        QTest::newRow("menu check's answer, a run holds the window") << false << "run";
    }

    // The answer arrives while the user is busy (the start-up open merging, an import): its
    // offer or box opens once they are free, not among the boxes of a run.
    void answerWaitsUntilTheUserIsFree()
    {
        QFETCH(bool, silent);
        QFETCH(QString, busy);
        KVZHttpResponder responder;
        // A silent check has something to show only if a newer version is listed. The menu check
        // gets the installed version, so its answer is the "up to date" box.
        const QString listed = silent ? Newer : KVZBuildVersion::installedVersion();
        responder.body = "Kelvodex Mac:" + listed.toLatin1() + "\n";
        QSettings().setValue(KVZUpdateDialog::HostKey, responder.host());
        KVZUpdateDialog dialog(nullptr);
        QSignalSpy finished(&dialog, &KVZUpdateDialog::checkFinished);
        if (silent) {
            KVZDialogs::setNextHandler([this](QDialog*) {
                ++modalRuns;
                return int(QDialog::Rejected);
            });
        }
        {
            // Held in an optional so that the lock is taken in the "run" rows only. Lock and box
            // both end with this block, and that is what makes the user free again.
            std::optional<KVZCommandLock> run;
            QDialog box;
            if (busy == "run") {
                run.emplace();
            } else {
                box.setWindowModality(Qt::ApplicationModal);
                box.show();
            }
            // Called directly and not through runCheck(), which would wait for checkFinished. That
            // signal does not come while the user is busy, so the helper would run into the
            // watchdog.
            dialog.check4NewVersion(silent);
            // The answer has arrived when it was taken up or waits.
            QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty() || KVZWhenFree::waiting() == 1, KvzTest::WatchdogMs);
            // The request has gone out, so the check is not what is put off, only the showing of
            // its answer.
            QCOMPARE(responder.requests.size(), 1);
            QCOMPARE(modalRuns, 0);
            QVERIFY(KVZMessageBox::shown().isEmpty());
            // The wait above also ends if the answer was taken up at once. This check rules that
            // out and leaves one case: the answer is waiting in KVZWhenFree.
            QVERIFY(finished.isEmpty());
        }
        // Keeps handling events after the block has freed the user, so that the waiting answer can
        // be taken up. checkFinished comes only then, and exactly once.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, KvzTest::WatchdogMs);
        QCOMPARE(KVZWhenFree::waiting(), 0);
        if (silent) {
            QCOMPARE(modalRuns, 1);
            QVERIFY(KVZMessageBox::shown().isEmpty());
        } else {
            QCOMPARE(modalRuns, 0);
            QCOMPARE(KVZMessageBox::shown().size(), 1);
            QCOMPARE(KVZMessageBox::lastShown().text, QString("Ihr Kelvodex ist auf dem neuesten Stand."));
        }
    }

    void silentCheckRespectsTheDeclinedVersion_data()
    {
        // As with the start page, an invalid QVariant means that the key is not written.
        QTest::addColumn<QVariant>("showDialog");
        QTest::addColumn<QVariant>("declined");
        QTest::addColumn<bool>("offered");
        QTest::newRow("nothing declined") << QVariant() << QVariant() << true;
        // The version stored as declined counts only while the show setting is 0. With 1 the same
        // version is offered again.
        QTest::newRow("show switched on") << QVariant(1) << QVariant(Newer) << true;
        QTest::newRow("this version declined") << QVariant(0) << QVariant(Newer) << false;
        // Declining covers the stored version and everything older: MacOS 3000-01-01 was declined,
        // so 2999-12-31 is not offered. In the next row only 2024-01-01 was declined, so
        // 2999-12-31 is.
        QTest::newRow("a newer version declined") << QVariant(0) << QVariant("MacOS 3000-01-01") << false;
        QTest::newRow("an older version declined") << QVariant(0) << QVariant("MacOS 2024-01-01") << true;
        // A show setting of 0 without a version holds back every offer.
        QTest::newRow("declined without a version") << QVariant(0) << QVariant() << false;
    }

    void silentCheckRespectsTheDeclinedVersion()
    {
        QFETCH(QVariant, showDialog);
        QFETCH(QVariant, declined);
        QFETCH(bool, offered);
        KVZHttpResponder responder;
        responder.body = "Kelvodex Mac:" + Newer.toLatin1() + "\n";
        QSettings settings;
        settings.setValue(KVZUpdateDialog::HostKey, responder.host());
        if (showDialog.isValid())
            settings.setValue(KVZUpdateDialog::ShowDialogKey, showDialog);
        if (declined.isValid())
            settings.setValue(KVZUpdateDialog::LastCheckedVersionKey, declined);
        KVZUpdateDialog dialog(nullptr);
        runCheck(dialog, true);
        QCOMPARE(modalRuns, offered ? 1 : 0);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        // boxVisible is set by the offer handler, so it says something only if an offer was made.
        // Unlike the menu check, a silent offer shows the "do not show again" box.
        if (offered)
            QVERIFY(boxVisible);
        // Offering with the box clear on a new dialog changes no setting.
        QCOMPARE(settings.value(KVZUpdateDialog::ShowDialogKey), showDialog);
        // For a key that was never written, value() returns an invalid QVariant equal to the one
        // in the row, so this also proves that the key was not created.
        QCOMPARE(settings.value(KVZUpdateDialog::LastCheckedVersionKey), declined);
    }

    void doNotShowAgainWritesAtOnce()
    {
        KVZHttpResponder responder;
        responder.body = "Kelvodex Mac:" + Newer.toLatin1() + "\n";
        // QSettings objects for the same place in one process share their values, so this one sees
        // what the dialog writes without being built again.
        QSettings settings;
        settings.setValue(KVZUpdateDialog::HostKey, responder.host());
        KVZUpdateDialog dialog(nullptr);
        // Found by its object name. If the box is renamed in the dialog, this pointer is null and
        // the test cannot use it.
        QCheckBox* box = dialog.findChild<QCheckBox*>("chbxDoNotShowAgain");
        // The check has to come first: ticking the box stores the version that was found, and
        // before a check there is none.
        runCheck(dialog, true);
        // The tick alone writes both keys. The dialog does not have to be closed or confirmed.
        box->setChecked(true);
        QCOMPARE(settings.value(KVZUpdateDialog::ShowDialogKey).toInt(), 0);
        QCOMPARE(settings.value(KVZUpdateDialog::LastCheckedVersionKey).toString(), Newer);
        // Clearing the box sets show to 1 and removes the version key, so nothing declined is left
        // behind for the next silent check.
        box->setChecked(false);
        QCOMPARE(settings.value(KVZUpdateDialog::ShowDialogKey).toInt(), 1);
        QVERIFY(!settings.contains(KVZUpdateDialog::LastCheckedVersionKey));
    }

    void downloadGoesToTheBrowser_data()
    {
        QTest::addColumn<QString>("download");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("browserWorks");
        QTest::addColumn<QStringList>("opened");
        // One message box is expected if the download opens. If neither the download nor its page
        // can be opened there are three, the last one a warning about the page.
        QTest::addColumn<int>("boxes");
        QTest::newRow("download opened")
            << "https://dl.example/setup/Kelvodex.dmg"
            << "https://dl.example/" << true << QStringList{"https://dl.example/setup/Kelvodex.dmg"} << 1;
        // The page is tried after the download has failed, so both addresses are recorded, in that
        // order.
        QTest::newRow("browser fails")
            << "https://dl.example/setup/Kelvodex.dmg"
            << "https://dl.example/" << false
            << QStringList{"https://dl.example/setup/Kelvodex.dmg", "https://dl.example/"} << 3;
        // Neither value is a web address, so nothing reaches the desktop. For the user it ends
        // like a failing browser, with three boxes.
        QTest::newRow("no web address is handed on") << "file:///usr/bin/xterm"
                                                     << "/bin/sh" << true << QStringList() << 3;
    }

    void downloadGoesToTheBrowser()
    {
        QFETCH(QString, download);
        QFETCH(QString, page);
        QFETCH(bool, browserWorks);
        QFETCH(QStringList, opened);
        QFETCH(int, boxes);
        QSettings().setValue(KVZUpdateDialog::DownloadUrlKey, download);
        QSettings().setValue(KVZUpdateDialog::DownloadPageKey, page);
        // The second argument decides whether an attempt to open an address is reported as
        // successful. The addresses are recorded in both cases.
        KVZDesktop::setRecording(true, browserWorks);
        KVZUpdateDialog dialog(nullptr);
        dialog.show();
        dialog.on_pbUpdate_clicked();
        // Copied before the next call, so the checks below do not depend on what that call does to
        // the record.
        const QList<KVZDesktop::Call> calls = KVZDesktop::calls();
        // Set back before the first check, because a failing check leaves the function at once and
        // the browser would then stay broken for later tests.
        KVZDesktop::setRecording(true, true);
        // The dialog is accepted in every row, even if nothing could be opened.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(KVZMessageBox::shown().size(), boxes);
        // The part after the last slash is the file name, Kelvodex.dmg or xterm. The first box
        // names it whether or not the download opens.
        QVERIFY(KVZMessageBox::shown().first().text.contains(download.section('/', -1)));
        if (boxes == 3) {
            QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Warning);
            QVERIFY(KVZMessageBox::lastShown().text.startsWith("Das Öffnen der Download-Seite<br>"));
        }
        QStringList urls;
        for (const KVZDesktop::Call& call : calls)
            urls << call.url.toString();
        QCOMPARE(urls, opened);
    }
};

KVZ_TEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
