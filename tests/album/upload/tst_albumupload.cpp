/*
 * Checks the album upload from the splitting of a typed target path to the files that arrive on a
 * local FTP server. The name tests call KVZAlbumTarget directly; most others drive
 * KVZPhotoAlbumUploadDialog through its widgets and look at message boxes, settings and the
 * server's root folder. A run can outlast the click that starts it, so the tests wait until the
 * dialog is accepted or its upload button is enabled again. Answers for message boxes, file
 * choosers and dialogs have to be set before the click that needs them. QSettings, KVZMessageBox
 * and KVZDesktop are shared state that init() empties before each test, so a test stores whatever
 * account or choice it needs itself.
 */
#include "kvzalbumtarget.h"
#include "kvzclock.h"
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzdiaryfixture.h"
#include "kvzfiledialoghelper.h"
#include "kvzftphandler.h"
#include "kvzftpserver.h"
#include "kvzjpegfiles.h"
#include "kvzmessagebox.h"
#include "kvzphotoalbumuploaddialog.h"
#include "kvzphotoalbumuploadsuccessdialog.h"
#include "kvzprogramlanguage.h"
#include "kvzscriptfolder.h"
#include "kvztestsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {
QStringList imageSources(const QString& path)
{
    // Prints one decoded src per line. SkipEmptyParts then drops the empty piece after the last
    // line break and any img without a src.
    static const char* program = R"(
import sys, html.parser, urllib.parse
class P(html.parser.HTMLParser):
    def handle_starttag(self, tag, attrs):
        if tag == 'img': print(urllib.parse.unquote(dict(attrs).get('src', '')))
P().feed(open(sys.argv[1], encoding='utf-8').read())
)";
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(program), path});
    python.waitForFinished(KvzTest::WatchdogMs);
    return QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}
} // namespace

// The album upload: target names, the dialog, and runs against a local FTP server.
class TstAlbumUpload : public QObject
{
    Q_OBJECT

    QTemporaryDir pictures;

    // Reports with 4, 0 and 7 photos over the photo categories.
    QList<int> fillReports(KvzTest::DiaryFixture& diary)
    {
        KVZDocument* doc = diary.doc();
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString jpeg = KvzTest::writeJpeg(pictures.filePath("foto.jpg"), picture);
        QList<int> ids;
        // The photos add up to 4 + 0 + 7 = 11, the number the dialog tests expect. The report
        // without photos is in the returned list too, so each run also passes over an empty
        // report.
        for (int photos : {4, 0, 7}) {
            const int report = diary.addReport();
            for (int p = 0; p < photos; ++p) {
                // Each photo gets an image of its own although all come from one JPEG, so 11
                // photos mean 11 images.
                const int image = doc->createImage(jpeg);
                // For the report with 7 photos, p = 0, 3, 6 go to Photo1, p = 1, 4 to Photo3 and p
                // = 2, 5 to Photo5.
                switch (p % 3) {
                case 0:
                    doc->appendEntryPhoto1(report, QDate(2024, 5, 6), "Riss < 2 mm & Fuge", image);
                    break;
                case 1:
                    doc->appendEntryPhoto3(report, QDate(2024, 5, 6), "Bewehrung Decke", image);
                    break;
                default:
                    doc->appendEntryPhoto5(report, QDate(2024, 5, 6), "Schalung", image);
                }
            }
            diary.submitSections(report);
            ids << report;
        }
        return ids;
    }

    // The account file beside the program, scrambled with the test constant.
    static QByteArray scrambled(const QString& value)
    {
        // Each UTF-16 unit is XORed with the constant and written as four hex digits: "u" is
        // 0x0075, 0x0075 ^ 0x5A5A is 0x5A2F, so the line gets "5a2f". The padding matters for
        // units from 0x5000 to 0x5FFF, whose result has fewer than four digits. An empty value
        // gives an empty line.
        QByteArray hex;
        for (const QChar c : value)
            hex += QByteArray::number(c.unicode() ^ 0x5A5A, 16).rightJustified(4, '0');
        return hex;
    }

    static void writeAccount(const KvzTest::ScriptFolder& folder, const QString& host)
    {
        // This must be the same constant that scrambled() uses, or the account file cannot be read
        // back.
        QSettings().setValue("PhotoAlbumServer/DecodeConstant", 0x5A5A);
        QSettings().setValue("PhotoAlbumServer/WebHost", "fotos.example.test");
        // QFile does not create folders, so PlugIns has to exist before the file is opened.
        QDir(folder.root()).mkpath("PlugIns");
        QFile file(folder.root() + "/PlugIns/libqssd.dylib");
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int line = 1; line <= 15; ++line) {
            if (line == 4)
                file.write(scrambled(host) + "\n");
            else if (line == 10)
                file.write(scrambled(KvzTest::FtpServer::User) + "\n");
            else if (line == 15)
                file.write(scrambled(KvzTest::FtpServer::Password) + "\n");
            else
                file.write("x\n");
        }
    }

    // The dialog set for an upload of `target` to the local server as an own server.
    static void toOwnServer(KVZPhotoAlbumUploadDialog& dialog, const KvzTest::FtpServer& server,
                            const QString& target)
    {
        dialog.rbtCustomServer_->setChecked(true);
        // The port is part of the host text, since the local server listens on a port of its own.
        dialog.host_->setText(QString("127.0.0.1:%1").arg(server.port));
        dialog.userID_->setText(KvzTest::FtpServer::User);
        dialog.password_->setText(KvzTest::FtpServer::Password);
        dialog.filename_->setText(target);
    }

    // Runs one upload to the maker's server; answers the success dialog's address.
    QString uploadToMaker(KvzTest::DiaryFixture& diary, QList<int>& ids)
    {
        KVZPhotoAlbumUploadDialog dialog(nullptr, diary.doc(), ids);
        QString address;
        // Set before the click, because the success dialog appears during the run. The address is
        // read while that dialog is shown; if it never appears, the cast finds nothing and the
        // address stays empty.
        KVZDialogs::setNextHandler([&](QDialog* shown) {
            if (auto* success = qobject_cast<KVZPhotoAlbumUploadSuccessDialog*>(shown))
                address = success->urlField()->text();
            return int(QDialog::Accepted);
        });
        dialog.upload_->click();
        // QVERIFY leaves its function with a plain return, which a function returning QString does
        // not allow, hence the void lambda. After a timeout the failure is recorded and the
        // address is still returned.
        [&] {
            QVERIFY(QTest::qWaitFor(
                [&] { return dialog.result() == QDialog::Accepted || dialog.upload_->isEnabled(); }, 60000));
        }();
        return address;
    }

private slots:
    void init()
    {
        // Stored server choices, accounts and user folders change how the dialog starts, so values
        // from an earlier test must not remain.
        QSettings().clear();
        KVZMessageBox::clearShown();
        KVZDesktop::setRecording(true);
        KVZDesktop::clearCalls();
    }

    void targetNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("remote");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("images");
        // Without a folder part the directory is "." and not empty.
        QTest::newRow("bare name") << "fotos.html"
                                   << "fotos.html"
                                   << "fotos"
                                   << "html"
                                   << "."
                                   << "fotos_images";
        QTest::newRow("with folders") << "projekte/projekt-1/fotos.html"
                                      << "fotos.html"
                                      << "fotos"
                                      << "html"
                                      << "projekte/projekt-1"
                                      << "fotos_images";
        // A path that ends in a slash has no file name, so the default name is used and the slash
        // is dropped from the directory.
        QTest::newRow("folder only") << "projekte/"
                                     << "tramveld-fotoalbum.htm"
                                     << "tramveld-fotoalbum"
                                     << "htm"
                                     << "projekte"
                                     << "tramveld-fotoalbum_images";
        // A suffix alone does not count as a name either and leads to the same default.
        QTest::newRow("suffix only") << ".htm"
                                     << "tramveld-fotoalbum.htm"
                                     << "tramveld-fotoalbum"
                                     << "htm"
                                     << "."
                                     << "tramveld-fotoalbum_images";
        // A suffix other than htm or html stays in the name and .htm is appended. The base name
        // ends at the first dot, "album", while the image folder keeps everything before the last
        // one, "album.php".
        QTest::newRow("other suffix") << "album.php"
                                      << "album.php.htm"
                                      << "album"
                                      << "htm"
                                      << "."
                                      << "album.php_images";
        // The suffix is compared with regard to case, so "HTML" is treated like any other suffix
        // and .htm is appended.
        QTest::newRow("suffix case") << "album.HTML"
                                     << "album.HTML.htm"
                                     << "album"
                                     << "htm"
                                     << "."
                                     << "album.HTML_images";
    }

    void targetNames()
    {
        QFETCH(QString, path);
        const KVZAlbumTarget target = KVZAlbumTarget::fromPath(path);
        // QTEST compares each field with the column of that name in the current row.
        QTEST(target.remoteFileName, "remote");
        QTEST(target.baseName, "base");
        QTEST(target.suffix, "suffix");
        QTEST(target.dir, "dir");
        QTEST(target.imageDirName, "images");
    }

    void serverHosts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("address");
        QTest::newRow("blanks around") << " server.example.com "
                                       << "ftp://server.example.com"
                                       << "http://server.example.com/a/f.html";
        QTest::newRow("scheme in capitals") << "FTP://x"
                                            << "FTP://x"
                                            << "http://x/a/f.html";
        QTest::newRow("name beginning with ftp") << "ftp.example.com"
                                                 << "ftp://ftp.example.com"
                                                 << "http://ftp.example.com/a/f.html";
        // Nothing is left after trimming and the result is the bare scheme; an empty host is not
        // refused at this level.
        QTest::newRow("blanks only") << "   "
                                     << "ftp://"
                                     << "http:///a/f.html";
    }

    void serverHosts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, host);
        QCOMPARE(KVZAlbumTarget::serverHost(typed), host);
        // The address is built from the expected host and not from the result above, so each
        // function is checked on its own.
        QTEST(KVZAlbumTarget::ownServerAddress(host, "a", "f.html"), "address");
    }

    void dialogDefaults()
    {
        KvzTest::ScriptFolder folder;
        KvzTest::DiaryFixture diary;
        QList<int> ids = fillReports(diary);
        // Taken after the diary is filled, so a difference at the end can only come from opening
        // or closing the dialog.
        const QStringList keysBefore = QSettings().allKeys();
        KVZPhotoAlbumUploadDialog dialog(nullptr, diary.doc(), ids);
        QCOMPARE(dialog.fotoLayout_->currentIndex(), 0);
        // Layout entry 0 stands for the upload script of the table layout in the script folder.
        QCOMPARE(dialog.layoutPath(), QDir::cleanPath(folder.path("photoalbum-tab.upload.js")));
        QVERIFY(dialog.rbtTramveldServer_->isChecked());
        QVERIFY(!dialog.frame->isEnabled());
        QVERIFY(dialog.host_->text().isEmpty() && dialog.filename_->text().isEmpty());
        QVERIFY(!dialog.rememberPassword_->isChecked());
        QCOMPARE(dialog.lblPhotoCnt->text(), QString("Das Fotoalbum umfasst 11 Fotos."));
        // Photos per page starts at the total of 11, which puts the whole album on one page, and
        // the document receives the same number.
        QCOMPARE(dialog.spinBoxPhotosPerPage->value(), 11);
        QCOMPARE(diary.doc()->photoAlbumPhotosPerPage, 11);
        // While no upload runs, closing accepts the dialog without a question.
        dialog.closeDialog_->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(QSettings().allKeys(), keysBefore); // opening and closing stores nothing
    }

    void ownServerSelectedAndOwnLayout()
    {
        KvzTest::ScriptFolder folder;
        // Has to be stored before the dialog is constructed; the value 2 selects the own server
        // and thereby enables its input frame.
        QSettings().setValue("PhotoAlbumUploadDialog/serverSelection", 2);
        KvzTest::DiaryFixture diary;
        QList<int> ids;
        KVZPhotoAlbumUploadDialog dialog(nullptr, diary.doc(), ids);
        QVERIFY(dialog.rbtCustomServer_->isChecked());
        QVERIFY(dialog.frame->isEnabled());
        // Closing the chooser without a file leaves no layout, shown by a null path and not by the
        // previous layout.
        KVZFileDialogHelper::setNextFileNames({});
        dialog.fotoLayoutSelection(3);
        QVERIFY(dialog.layoutPath().isNull());
        // The test does not write eigen.js: choosing a layout only takes over its path.
        KVZFileDialogHelper::setNextFileName(folder.path("eigen.js"));
        dialog.fotoLayoutSelection(3);
        QCOMPARE(dialog.layoutPath(), folder.path("eigen.js"));
    }

    void closingWhileRunningAsks()
    {
        KvzTest::DiaryFixture diary;
        QList<int> ids;
        KVZPhotoAlbumUploadDialog dialog(nullptr, diary.doc(), ids);
        // The disabled upload button is what marks a run in progress, so this puts the dialog in
        // that state without a server.
        dialog.upload_->setEnabled(false);
        KVZMessageBox::setNextAnswer(QMessageBox::No);
        dialog.closeDialog_->click();
        // QDialog::Rejected is 0, the same value as the result of a dialog that is still open. The
        // label text below is therefore what tells the cancelled run from the refused close.
        QCOMPARE(dialog.result(), 0);
        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        dialog.closeDialog_->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.lblProgressBar_->text(), QString("Hochladen abgebrochen."));
        // One question per click on close and no further box.
        QCOMPARE(KVZMessageBox::shown().size(), 2);
    }

    void successDialogOpensTheEditedAddress()
    {
        KVZPhotoAlbumUploadSuccessDialog success(nullptr, "http://127.0.0.1/fotos.html");
        // The edited text has to be opened, not the address given to the constructor.
        success.urlField()->setText("http://127.0.0.1/projekte/fotos.html");
        success.browser()->click();
        QCOMPARE(success.result(), int(QDialog::Accepted));
        QCOMPARE(KVZDesktop::calls().size(), 1);
        QCOMPARE(KVZDesktop::calls().first().url, QUrl("http://127.0.0.1/projekte/fotos.html"));
        KVZPhotoAlbumUploadSuccessDialog quit(nullptr, "x");
        quit.quit()->click();
        // The count is still the 1 from the first dialog, so leaving through quit opens nothing.
        QCOMPARE(KVZDesktop::calls().size(), 1);
    }

    void startChecks_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("text");
        // Each row leaves exactly one input empty, so the text shows which check stopped the
        // start.
        QTest::newRow("layout") << ""
                                << "h"
                                << "u"
                                << "p"
                                << "f.html"
                                << "Sie müssen ein Layout auswählen!";
        QTest::newRow("host") << "x.js"
                              << ""
                              << "u"
                              << "p"
                              << "f.html"
                              << "Sie müssen einen Hostnamen eingeben!";
        QTest::newRow("user") << "x.js"
                              << "h"
                              << ""
                              << "p"
                              << "f.html"
                              << "Sie müssen eine User-ID eingeben!";
        QTest::newRow("password") << "x.js"
                                  << "h"
                                  << "u"
                                  << ""
                                  << "f.html"
                                  << "Sie müssen ein Passwort eingeben!";
        QTest::newRow("target") << "x.js"
                                << "h"
                                << "u"
                                << "p"
                                << ""
                                << "Sie müssen einen Dateinamen eingeben!";
    }

    // The first missing input is named; nothing is stored and the dialog stays idle.
    void startChecks()
    {
        QFETCH(QString, layout);
        KvzTest::ScriptFolder folder;
        KvzTest::DiaryFixture diary;
        QList<int> ids = fillReports(diary);
        KVZPhotoAlbumUploadDialog dialog(nullptr, diary.doc(), ids);
        // An empty layout column becomes a chooser closed without a file; otherwise x.js is
        // chosen, and its path alone satisfies the layout check.
        KVZFileDialogHelper::setNextFileNames(layout.isEmpty() ? QStringList()
                                                               : QStringList{folder.path(layout)});
        dialog.fotoLayoutSelection(3);
        dialog.rbtCustomServer_->setChecked(true);
        QFETCH(QString, host);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, target);
        dialog.host_->setText(host);
        dialog.userID_->setText(user);
        dialog.password_->setText(password);
        dialog.filename_->setText(target);
        // Taken after the fields are filled and before the click, so it covers just what the
        // refused start might store.
        const QStringList keysBefore = QSettings().allKeys();
        dialog.upload_->click();
        // The inputs are checked during the click itself, so no waiting is needed here.
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Fehlende Eingabe"));
        QTEST(KVZMessageBox::lastShown().text, "text");
        QVERIFY(dialog.upload_->isEnabled());
        QCOMPARE(QSettings().allKeys(), keysBefore);
    }

    void startWithoutDocument()
    {
        QList<int> ids;
        KVZPhotoAlbumUploadDialog dialog(nullptr, nullptr, ids);
        // Without a document the click must end in this one box and leave the dialog ready for
        // use.
        dialog.upload_->click();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().text, QString("Es ist kein Kelvodex geöffnet."));
        QVERIFY(dialog.upload_->isEnabled());
    }

    // A folder named like the main page stops the run before any page is sent; "No" to the
    // folder question ends it as failed.
    void refusedRuns_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("prepare");
        QTest::addColumn<QString>("end");
        // The prepare column holds the kind of obstacle and its name, "dir:" for a folder and
        // "file:" for a plain file. It is empty in the last row, where the folder neu is simply
        // missing and the question about it comes up.
        QTest::newRow("folder named like the page") << "fotos.html"
                                                    << "dir:fotos.html"
                                                    << "Hochladen abgebrochen.";
        QTest::newRow("file named like the image folder") << "fotos.html"
                                                          << "file:fotos_images"
                                                          << "Hochladen abgebrochen.";
        QTest::newRow("no to the question") << "neu/fotos.html"
                                            << ""
                                            << "Hochladen fehlgeschlagen.";
    }

    void refusedRuns()
    {
        QFETCH(QString, target);
        QFETCH(QString, prepare);
        KvzTest::ScriptFolder folder;
        folder.copyShipped(QStringLiteral(KVZ_SHIPPED_SCRIPTS));
        QTemporaryDir root;
        // mid() cuts off the prefix: "dir:fotos.html" from position 4 is "fotos.html", and
        // "file:fotos_images" from position 5 is "fotos_images".
        if (prepare.startsWith("dir:"))
            QDir(root.path()).mkdir(prepare.mid(4));
        else if (prepare.startsWith("file:")) {
            QFile file(root.filePath(prepare.mid(5)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        KvzTest::FtpServer server(root.path());
        KvzTest::DiaryFixture diary;
        QList<int> ids = fillReports(diary);
        KVZPhotoAlbumUploadDialog dialog(nullptr, diary.doc(), ids);
        toOwnServer(dialog, server, target);
        // Set for each row; in the last one it answers the question about the missing folder.
        KVZMessageBox::setNextAnswer(QMessageBox::No);
        dialog.upload_->click();
        QVERIFY(QTest::qWaitFor([&] { return dialog.upload_->isEnabled(); }, 60000));
        // The last box reports how the run ended, so errors shown before it do not matter here.
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Fotoalbum hochladen"));
        QTEST(KVZMessageBox::lastShown().text, "end");
        // The list holds local paths, so only the file name is looked up in the image folder on
        // the server.
        QVERIFY(!QFile::exists(root.filePath(
            "fotos_images/" + QFileInfo(diary.doc()->getListOfUploadImages().value(0)).fileName())));
        // fotos.html may be the folder made above or be absent; a plain file would mean that a
        // page was sent.
        QVERIFY(QFileInfo(root.filePath("fotos.html")).isDir() ||
                !QFile::exists(root.filePath("fotos.html")));
    }

    // The box of a failed run speaks the user's language: an album folder whose listing passes the
    // client's byte bound (100,000 names of 65,000 characters).
    void failureBoxInTheUsersLanguage_data()
    {
        // Fewer than 300 of these names already pass 16 MB, so the client has to stop long before
        // the listing ends.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text"); // %1: the server
        // The empty language name stands for the program's German texts.
        QTest::newRow("German")
            << ""
            << "FTP-Fehler"
            << "Zugriff auf die Dateiliste des Server:\n %1\nfehlgeschlagen.\nFTP-Fehler:\n"
               "Die Dateiliste ist größer als 16 MB.";
        // Both English variants must show the same text.
        const QString english = "Access to the file list of the server:\n %1\nfailed.\nFTP error:\n"
                                "The file list is larger than 16 MB.";
        QTest::newRow("English") << "kvz_en"
                                 << "FTP error" << english;
        QTest::newRow("English USA") << "kvz_usa"
                                     << "FTP error" << english;
        QTest::newRow("Spanish") << "kvz_es"
                                 << "Error de FTP"
                                 << "El acceso a la lista de archivos del servidor:\n %1\nha fallado.\n"
                                    "Error de FTP:\nLa lista de archivos ocupa más de 16 MB.";
    }

    void failureBoxInTheUsersLanguage()
    {
        QFETCH(QString, language);
        // Declared before the dialog and so destroyed after it; the translation covers the
        // dialog's whole life.
        const KvzTest::ProgramLanguage translation(language);
        QVERIFY(translation.ready());
        KvzTest::ScriptFolder folder;
        folder.copyShipped(QStringLiteral(KVZ_SHIPPED_SCRIPTS));
        QTemporaryDir root;
        // The folder name given here has to match the folder in the target below, or the long
        // listing is never requested.
        KvzTest::FtpServer server(root.path(), {{"riesig", 100000, 65000}});
        QVERIFY(server.isRunning());
        KvzTest::DiaryFixture diary;
        QList<int> ids = fillReports(diary);
        KVZPhotoAlbumUploadDialog dialog(nullptr, diary.doc(), ids);
        toOwnServer(dialog, server, "riesig/fotos.html");
        dialog.upload_->click();
        QVERIFY(QTest::qWaitFor([&] { return dialog.upload_->isEnabled(); }, 60000));
        QVERIFY(!KVZMessageBox::shown().isEmpty());
        // The first box is the FTP error; a failed run shows its closing box after it.
        const KVZMessageBox::Shown box = KVZMessageBox::shown().first();
        QTEST(box.title, "title");
        QFETCH(QString, text);
        // The expected text names the server in place of %1.
        QCOMPARE(box.text, text.arg(server.host()));
    }

    // With "Passwort speichern" the settings file is closed to other users before the password
    // goes in, and stays so when it is written again.
    void rememberedPasswordIsPrivate()
    {
        KvzTest::ScriptFolder folder;
        folder.copyShipped(QStringLiteral(KVZ_SHIPPED_SCRIPTS));
        KvzTest::DiaryFixture diary;
        QList<int> ids = fillReports(diary);
        const QString file = QSettings().fileName();
        // The temporary QSettings writes its changes when it is destroyed, so the file exists when
        // setPermissions needs it.
        QSettings().setValue("vorher", 1);
        const QFile::Permissions others =
            QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        // Starts with read access for group and others, so the checks below can pass only if the
        // dialog takes it away.
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                QFile::ReadOther));
        KVZPhotoAlbumUploadDialog dialog(nullptr, diary.doc(), ids);
        dialog.rbtCustomServer_->setChecked(true);
        // Nothing listens on this port, so the run fails without a server. The settings are stored
        // all the same, which the checks below rely on.
        dialog.host_->setText(QString("127.0.0.1:%1").arg(KvzTest::closedPort()));
        dialog.userID_->setText("bauleiter");
        dialog.password_->setText("geheim");
        dialog.filename_->setText("fotos.html");
        dialog.rememberPassword_->setChecked(true);
        dialog.upload_->click();
        QVERIFY(QTest::qWaitFor([&] { return dialog.upload_->isEnabled(); }, 60000));
        QCOMPARE(QSettings().value("PhotoAlbumUploadDialog/LIP").toString(), QString("geheim"));
        QCOMPARE(QFile::permissions(file) & others, QFile::Permissions());
        // Another object writes the file again, which could bring back the default permissions if
        // they were not kept.
        QSettings().setValue("danach", 2);
        QCOMPARE(QSettings().value("danach").toInt(), 2);
        QCOMPARE(QFile::permissions(file) & others, QFile::Permissions());
        // Keeps the checks above from passing because all permissions were removed.
        QVERIFY(QFile::permissions(file) & QFile::ReadOwner);
    }

    // The maker's server: a user folder of eight digits, the album in www/<folder>; a second upload
    // first removes the old plain files of both folders and keeps sub-folders.
    void makersServer()
    {
        KvzTest::ScriptFolder folder;
        folder.copyShipped(QStringLiteral(KVZ_SHIPPED_SCRIPTS));
        QTemporaryDir root;
        KvzTest::FtpServer server(root.path());
        // The dialog starts with the maker's server selected, so the run takes its host and login
        // from this file.
        writeAccount(folder, server.host());
        // A fixed time makes the folder name predictable: 2026-12-14 10:00 UTC is 1797242400
        // seconds since 1970, and the last eight digits give "97242400".
        KVZClock::setNow(QDateTime(QDate(2026, 12, 14), QTime(10, 0), Qt::UTC));
        KvzTest::DiaryFixture diary;
        QList<int> ids = fillReports(diary);
        const QString userFolder = QString::number(KVZClock::nowUtc().toMSecsSinceEpoch() / 1000).right(8);
        QCOMPARE(uploadToMaker(diary, ids),
                 QString("https://fotos.example.test/kelvodex/fotos/%1/index.html").arg(userFolder));
        // The folder is stored for later uploads, which the second run below depends on.
        QCOMPARE(QSettings().value("PhotoAlbumUploadDialog/tramveldServerUserFolder").toString(), userFolder);
        const QString album = root.filePath("www/" + userFolder);
        QVERIFY(QFile::exists(album + "/index.html"));
        // Two files for each of the 11 photos make 22.
        QCOMPARE(QDir(album + "/index_images").entryList(QDir::Files).size(), 22);
        QVERIFY(KVZMessageBox::shown().isEmpty()); // no folder question on the maker's server

        // One stale file in each of the two folders and an empty sub-folder, to tell what the next
        // upload removes from what it keeps.
        QFile old(album + "/alt.txt");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        QFile oldImage(album + "/index_images/alt.jpg");
        QVERIFY(oldImage.open(QIODevice::WriteOnly));
        oldImage.close();
        QDir(album).mkdir("behalten");
        // A folder name formed from this time would be "98761600". The checks below look in the
        // first folder, so the second upload has to use the stored name.
        KVZClock::setNow(QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC));
        QVERIFY(!uploadToMaker(diary, ids).isEmpty());
        // The clock is shared, so the fixed time must not reach the tests that follow.
        KVZClock::reset();
        QVERIFY(!QFile::exists(album + "/alt.txt"));
        QVERIFY(!QFile::exists(album + "/index_images/alt.jpg"));
        QVERIFY(QFileInfo(album + "/behalten").isDir());
        QVERIFY(QFile::exists(album + "/index.html"));
        // Still 22: the second upload replaces the pictures of the first and does not add to them.
        QCOMPARE(QDir(album + "/index_images").entryList(QDir::Files).size(), 22);
    }

    // Without a readable account the fallback is used in silence; a refused connection then
    // names the account's state.
    void accountFailures_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing")
            << "missing"
            << "Upload-Fehler 1: keine Serverdaten.\nBitte wenden Sie sich an den Support.";
        // %1 becomes the path of the account file, where this row puts a folder.
        QTest::newRow("a folder")
            << "folder"
            << "Upload-Fehler 2: keine Serverdaten.\nSie benötigen Leserechte auf den Ordner %1.";
        QTest::newRow("empty value")
            << "empty"
            << "Upload-Fehler 3: Fehler in den Serverdaten.\nBitte wenden Sie sich an den Support.";
    }

    void accountFailures()
    {
        QFETCH(QString, account);
        QFETCH(QString, text);
        KvzTest::ScriptFolder folder;
        folder.copyShipped(QStringLiteral(KVZ_SHIPPED_SCRIPTS));
        // Cleaned because the path is compared as text with the one in the message.
        const QString path = QDir::cleanPath(folder.root() + "/PlugIns/libqssd.dylib");
        // A folder in the file's place cannot be opened as a file. In the "missing" row nothing is
        // created at all.
        if (account == "folder")
            QDir().mkpath(path);
        else if (account == "empty")
            writeAccount(folder, "");
        // The fallback host refuses connections, so each row gets as far as a connection error,
        // and only then is the state of the account reported.
        QSettings().setValue("PhotoAlbumServer/FtpHost",
                             QString("ftp://127.0.0.1:%1").arg(KvzTest::closedPort()));
        QSettings().setValue("PhotoAlbumServer/FallbackUser", "u");
        QSettings().setValue("PhotoAlbumServer/FallbackPassword", "p");
        KvzTest::DiaryFixture diary;
        QList<int> ids = fillReports(diary);
        KVZPhotoAlbumUploadDialog dialog(nullptr, diary.doc(), ids);
        dialog.upload_->click();
        QVERIFY(QTest::qWaitFor([&] { return dialog.upload_->isEnabled(); }, 60000));
        QStringList shown;
        for (const KVZMessageBox::Shown& box : KVZMessageBox::shown())
            shown << box.title;
        // The order counts: first the connection error, then the account's state, then the end of
        // the run.
        QCOMPARE(shown, (QStringList{"FTP-Fehler", "Upload-Fehler", "Fotoalbum hochladen"}));
        // Only one row has a placeholder; arg() on a text without %1 would print a warning.
        QCOMPARE(KVZMessageBox::shown().at(1).text, text.contains("%1") ? text.arg(path) : text);
        QCOMPARE(KVZMessageBox::lastShown().text, QString("Hochladen fehlgeschlagen."));
    }

    // Own server, two missing folders: one question, both made, every page and picture sent.
    void runToAnOwnServer()
    {
        KvzTest::ScriptFolder folder;
        folder.copyShipped(QStringLiteral(KVZ_SHIPPED_SCRIPTS));
        QTemporaryDir root;
        KvzTest::FtpServer server(root.path());
        QVERIFY(server.isRunning());
        KvzTest::DiaryFixture diary;
        QList<int> ids = fillReports(diary);
        KVZPhotoAlbumUploadDialog dialog(nullptr, diary.doc(), ids);
        toOwnServer(dialog, server, "projekte/projekt-1/fotos.html");
        // Four per page splits the 11 photos into 4 + 4 + 3, hence the three pages checked below.
        dialog.spinBoxPhotosPerPage->setValue(4);
        // One answer is enough, since both missing folders are covered by a single question.
        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        QString address;
        KVZDialogs::setNextHandler([&](QDialog* shown) {
            auto* success = qobject_cast<KVZPhotoAlbumUploadSuccessDialog*>(shown);
            if (success)
                address = success->urlField()->text();
            return int(QDialog::Accepted);
        });
        dialog.upload_->click();
        QVERIFY(QTest::qWaitFor(
            [&] { return dialog.result() == QDialog::Accepted || dialog.upload_->isEnabled(); }, 60000));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The web address keeps the port of the typed host and takes over the target's folders.
        QCOMPARE(address, QString("http://127.0.0.1:%1/projekte/projekt-1/fotos.html").arg(server.port));
        QStringList questions;
        for (const KVZMessageBox::Shown& box : KVZMessageBox::shown())
            questions << box.text;
        // The folder question is the only box; a successful run reports through the success dialog
        // instead.
        QCOMPARE(questions.size(), 1);
        const QString album = root.filePath("projekte/projekt-1");
        for (const char* page : {"fotos.html", "fotos_1.html", "fotos_2.html"}) {
            QVERIFY2(QFile::exists(album + "/" + page), page);
            // The sources are relative to the page, so they are looked up from the album folder.
            for (const QString& source : imageSources(album + "/" + page))
                QVERIFY2(QFile::exists(album + "/" + source), qPrintable(source));
        }
        const QStringList images = diary.doc()->getListOfUploadImages();
        QCOMPARE(images.size(), 22);
        for (const QString& path : images) {
            QFile local(path);
            // Pictures keep their local file name on the server.
            QFile sent(album + "/fotos_images/" + QFileInfo(path).fileName());
            QVERIFY(local.open(QIODevice::ReadOnly) && sent.open(QIODevice::ReadOnly));
            // Compared byte by byte, because a text mode transfer could change line-end bytes
            // inside a JPEG while the file still exists.
            QVERIFY(local.readAll() == sent.readAll());
        }
        // The local page is temporary and has to be gone after the upload.
        QVERIFY(!QFile::exists(diary.doc()->lastScriptTempFile));
    }
};

KVZ_TEST_MAIN(TstAlbumUpload)
#include "tst_albumupload.moc"
