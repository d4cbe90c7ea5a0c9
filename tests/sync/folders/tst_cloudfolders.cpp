/*
 * Checks how the local folder for cloud synchronisation is found: Dropbox through the client's
 * host file or a folder the user chose, Google Drive through a stored setting or the Drive
 * client's SQLite database. Files and settings are prepared first, then a fresh KVZCloudFolders or
 * one of its static functions is asked, and the result code, the folder and the boxes shown are
 * compared. Answers to boxes and dialogs are given in advance, so they have to be set before the
 * call that uses them. Settings and ~/.dropbox/host.db outlive a single test, which is why init()
 * clears both before each data row.
 */
#include "kvzcloudfolders.h"
#include "kvzdesktop.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"
#include "kvztestsupport.h"

#include <QDir>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace {
// A file that cannot be opened reads as empty. The database test relies on this: where no file
// exists, the contents before and after compare equal, and the directory listing has to show
// whether one was created.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Result codes of getCloudFolder() as the tests pin them: 0 done, 1 no cloud chosen, 3 no usable
// Dropbox root, 4 authorization failed, 5 no Google Drive folder set, 6 that folder does not
// exist, 7 its sub-folder could not be made. Code 0 does not promise a folder; it also comes with
// an empty one.
class TestCloudFolders : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QWidget window;
    // Counts the calls of the authorization callback, so that a test can prove that a look-up did
    // not ask for one.
    int authorizations = 0;
    // Stands in for the authorization and gets the Dropbox root asked about. While it is empty,
    // each request counts as refused.
    std::function<bool(const QString&)> authorize;

    // Builds a new object for each look-up, so that nothing but the settings and the disk can
    // carry over from one call to the next. In the calls below cloud 1 is Dropbox and cloud 2 is
    // Google Drive.
    KVZCloudFolders folders()
    {
        return KVZCloudFolders(&window, [this](const QString& root) {
            ++authorizations;
            return authorize ? authorize(root) : false;
        });
    }

    QString path(const QString& name) const { return dir->filePath(name); }

    // The host file has two lines and the root is read from the second, in Base64. The first line
    // is filler that the look-up has to pass over. The file lies in the home folder, outside the
    // temporary folder, and therefore stays until init() removes it.
    void writeHostFile(const QByteArray& secondLine)
    {
        QDir().mkpath(QDir::homePath() + "/.dropbox");
        QFile file(QDir::homePath() + "/.dropbox/host.db");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("5c26ea1e0f6e4bc3b8cbe9bd3ee0ea66\n" + secondLine);
    }

    // A Dropbox root whose host file names it, with the program's folder when asked.
    QString dropboxRoot(bool withAppFolder)
    {
        const QString root = path("Dropbox");
        QDir().mkpath(root);
        if (withAppFolder)
            QDir().mkpath(root + "/Apps/Tramveld");
        // encodeName() gives the bytes of the name as the file system uses them; these bytes, not
        // the QString, are what gets encoded.
        writeHostFile(QFile::encodeName(root).toBase64() + "\n");
        return root;
    }

private slots:
    // Qt Test runs this before each data row, so every row starts without settings, boxes, desktop
    // calls or a host file, and with an empty temporary folder of its own.
    void init()
    {
        QSettings().clear();
        KVZMessageBox::clearShown();
        KVZDesktop::clearCalls();
        KVZFileDialogHelper::setTestMode(true); // forgets the earlier requests
        dir = std::make_unique<QTemporaryDir>();
        QFile::remove(QDir::homePath() + "/.dropbox/host.db");
        authorizations = 0;
        authorize = nullptr;
    }

    // The decoder works in groups of four characters that give up to three bytes: "QUJD" gives
    // "ABC", and "REU=" after it adds "DE". The rows after the padded ones fix what happens to
    // input that does not keep to that form.
    void base64_data()
    {
        QTest::addColumn<QByteArray>("in");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("whole groups") << QByteArray("QUJD") << QByteArray("ABC");
        QTest::newRow("one pad") << QByteArray("QUJDREU=") << QByteArray("ABCDE");
        QTest::newRow("two pads") << QByteArray("QUJDRA==") << QByteArray("ABCD");
        // "QUJD" gives "ABC"; the remaining "RA" has two characters and no padding, so it adds
        // nothing, although "RA==" in the row above gives "D".
        QTest::newRow("incomplete group dropped") << QByteArray("QUJDRA") << QByteArray("ABC");
        QTest::newRow("line end and blanks skipped") << QByteArray(" QU JD\r\n") << QByteArray("ABC");
        QTest::newRow("text after the pad ignored") << QByteArray("QUI=QUJD") << QByteArray("AB");
        // "AEFC" stands for the bytes 0, 'A', 'B'. The zero comes first, so this group adds
        // nothing, and decoding goes on with "QUJD", which gives "ABC".
        QTest::newRow("a zero byte ends its group") << QByteArray("AEFCQUJD") << QByteArray("ABC");
        // The length 9 has to be given: a QByteArray made from the literal alone would end at the
        // NUL and the row would no longer test it.
        QTest::newRow("NUL ends the text") << QByteArray("QUJD\0QUJD", 9) << QByteArray("ABC");
    }

    void base64()
    {
        QFETCH(QByteArray, in);
        QFETCH(QByteArray, out);
        QCOMPARE(KVZCloudFolders::base64Decode(in), out);
    }

    // 6000 characters are 1500 groups and would give 4500 bytes. "QQQQ" decodes to three bytes
    // other than zero, so no group is cut short and the size limit alone decides the length of the
    // result.
    void base64StopsAtTheBufferSize()
    {
        const QByteArray decoded = KVZCloudFolders::base64Decode(QByteArray(6000, 'Q'));
        QCOMPARE(decoded.size(), KVZCloudFolders::MaxDecodedPath);
    }

    void dropboxRootFromTheHostFile_data()
    {
        QTest::addColumn<int>("nameLength"); // sets how many "=" end the line
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<bool>("blanksInside");
        // Three name lengths in a row cover each remainder of the path length divided by 3,
        // however long the temporary folder's own path is. So the encoded lines end with no, one
        // and two "=" between them.
        for (int length = 1; length <= 3; ++length) {
            QTest::addRow("name of %d, \\n", length) << length << QByteArray("\n") << false;
            QTest::addRow("name of %d, \\r\\n, blanks", length) << length << QByteArray("\r\n") << true;
        }
        QTest::newRow("no line end") << 2 << QByteArray() << false;
    }

    void dropboxRootFromTheHostFile()
    {
        QFETCH(int, nameLength);
        QFETCH(QByteArray, lineEnd);
        QFETCH(bool, blanksInside);
        const QString root = path(QString(nameLength, QLatin1Char('d')));
        QVERIFY(QDir().mkpath(root));
        QByteArray line = QFile::encodeName(root).toBase64();
        // The first insertion puts two blanks after the first four characters. The second group
        // then occupies positions 6 to 9, and the blank put in at 10 follows it.
        if (blanksInside)
            line.insert(4, "  ").insert(10, ' ');
        // The last row of the table passes an empty line end, so here the encoded path may also
        // run up to the end of the file.
        writeHostFile(line + lineEnd);
        QString found;
        QCOMPARE(KVZCloudFolders::getDropboxPath(found), 0);
        QCOMPARE(found, root);
    }

    // Ways in which the host file gives no root. The test tells a null array from an empty one by
    // isNull(), so "no host file" has to stay a default-constructed QByteArray.
    void dropboxRootNotFound_data()
    {
        QTest::addColumn<QByteArray>("hostFile"); // null: no host file
        QTest::newRow("no host file") << QByteArray();
        QTest::newRow("one line only") << QByteArray("5c26ea1e0f6e4bc3\n");
        // Eleven characters make two whole groups and three left over. The leftover is dropped as
        // in the decoder test, so the path comes out shortened and names no folder.
        QTest::newRow("incomplete group") << QByteArray("x\nL3RtcC9ub3Q");
        QTest::newRow("5000 characters") << QByteArray("x\n") + QByteArray(5000, 'L');
        // The path names the host file itself, which is certain to exist while the test runs. It
        // is refused because a root has to be a directory, not because nothing is there.
        QTest::newRow("names a file")
            << QByteArray("x\n") + QFile::encodeName(QDir::homePath() + "/.dropbox/host.db").toBase64();
    }

    // getDropboxPath() reports 2 for each of these rows, and getCloudFolder() turns that into 3.
    // The silent look-up fails without a box; the other one shows the box and, as no answer was
    // set, ends up in the folder dialog, which is recorded as one request.
    void dropboxRootNotFound()
    {
        QFETCH(QByteArray, hostFile);
        if (!hostFile.isNull()) {
            QDir().mkpath(QDir::homePath() + "/.dropbox");
            QFile file(QDir::homePath() + "/.dropbox/host.db");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(hostFile);
        }
        QString root;
        QCOMPARE(KVZCloudFolders::getDropboxPath(root), 2);
        QVERIFY(root.isEmpty());
        // Starts with text in it to prove that a failed look-up empties the caller's string
        // instead of leaving the old folder there.
        QString folder = "left over";
        QCOMPARE(folders().getCloudFolder(1, folder, true), 3);
        QVERIFY(folder.isEmpty());
        QVERIFY(KVZMessageBox::shown().isEmpty());
        // The box offers to choose the folder; the folder dialog is cancelled.
        QCOMPARE(folders().getCloudFolder(1, folder, false), 3);
        const auto box = KVZMessageBox::lastShown();
        QCOMPARE(box.title, QString("Dropbox Fehler"));
        QVERIFY(
            box.text.startsWith("Ihr Dropbox-Ordner konnte nicht ermittelt werden.\nWählen Sie den Ordner"));
        QCOMPARE(box.buttons, (QStringList{"Ordner wählen", "Dropbox Software herunterladen", "Abbrechen"}));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.parent.data(), &window);
        QCOMPARE(KVZFileDialogHelper::requests().size(), 1);
        // A cancelled dialog must not store a folder, because a stored one takes precedence over
        // the host file in later look-ups.
        QVERIFY(QSettings().value(KVZCloudFolders::DropboxFolderKey).isNull());
        QCOMPARE(authorizations, 0);
    }

    // Without the client's folder the user names the folder a sync client keeps in step; the
    // program's folder is made in it when missing, without an authorization, and it is remembered
    // and every later look-up, also a silent one, uses it.
    void chosenDropboxFolder_data()
    {
        QTest::addColumn<int>("answer");         // 0 Ordner wählen, 1 download, 2 Abbrechen
        QTest::addColumn<QString>("picked");     // below the temporary folder; empty: dialog cancelled
        QTest::addColumn<bool>("programFolder"); // the chosen folder holds "Apps/Tramveld" already
        QTest::addColumn<int>("result");
        // In the four rows that succeed the same root has to be stored, whether the user picked
        // the root, the program's folder or the "apps" folder between them. The picked path is cut
        // back to the root first.
        QTest::newRow("root chosen") << 0 << "Sync/Dropbox" << true << 0;
        QTest::newRow("empty folder chosen") << 0 << "Sync/Dropbox" << false << 0;
        QTest::newRow("program folder chosen") << 0 << "Sync/Dropbox/Apps/Tramveld" << true << 0;
        QTest::newRow("its parent chosen") << 0 << "Sync/Dropbox/apps" << true << 0;
        QTest::newRow("folder dialog cancelled") << 0 << "" << false << 3;
        QTest::newRow("download") << 1 << "" << false << 3;
        QTest::newRow("Abbrechen") << 2 << "" << false << 3;
    }

    // Runs one look-up with the box and dialog answered in advance, then, where it succeeded, two
    // more that have to find the folder through the stored setting alone.
    void chosenDropboxFolder()
    {
        QFETCH(int, answer);
        QFETCH(QString, picked);
        QFETCH(bool, programFolder);
        QFETCH(int, result);
        const QString root = path("Sync/Dropbox");
        QVERIFY(QDir().mkpath(root));
        if (programFolder) {
            QVERIFY(QDir().mkpath(root + "/Apps/Tramveld"));
            // "apps" is made beside "Apps" so that the row choosing the lower-case name picks a
            // folder that exists on a case-sensitive file system too.
            QVERIFY(QDir().mkpath(root + "/apps"));
        }
        KVZMessageBox::setNextChoice(answer);
        if (answer == 0)
            KVZFileDialogHelper::setNextFileName(picked.isEmpty() ? QString() : path(picked));
        QString folder;
        QCOMPARE(folders().getCloudFolder(1, folder, false), result);
        // The download button leads to exactly one desktop call, and the look-up still ends with
        // 3, since there is no folder yet.
        QCOMPARE(KVZDesktop::calls().size(), answer == 1 ? 1 : 0);
        if (result != 0) {
            QVERIFY(folder.isEmpty());
            QVERIFY(QSettings().value(KVZCloudFolders::DropboxFolderKey).isNull());
            // The rows that fail have programFolder false, so this demands an empty root: giving
            // up must not leave an "Apps" folder behind.
            QCOMPARE(QDir(root).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty(), !programFolder);
            return;
        }
        QVERIFY(QFileInfo(root + "/Apps/Tramveld").isDir());
        QCOMPARE(KVZFileDialogHelper::requests().last().caption, QString("Dropbox Ordner wählen"));
        QCOMPARE(folder, root + "/Apps/Tramveld");
        // What is stored is the root, not the program's folder. The sub-folder is looked up from
        // it each time, which is what allows it to be made again later.
        QCOMPARE(QSettings().value(KVZCloudFolders::DropboxFolderKey).toString(), root);
        // Forgets the box of the first look-up, so that the check below covers the two later ones.
        KVZMessageBox::clearShown();
        QCOMPARE(folders().getActiveCloudFolder(1, true), root + "/Apps/Tramveld");
        QCOMPARE(folders().getActiveCloudFolder(1, false), root + "/Apps/Tramveld");
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(authorizations, 0);
    }

    // The chosen folder wins over the host file; once gone, the box names it and nothing else is used.
    void chosenDropboxFolderGone()
    {
        const QString hostRoot = dropboxRoot(true);
        QSettings().setValue(KVZCloudFolders::DropboxFolderKey, path("Fort"));
        QString folder;
        QCOMPARE(folders().getCloudFolder(1, folder, true), 3);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        KVZMessageBox::setNextChoice(2);
        QCOMPARE(folders().getCloudFolder(1, folder, false), 3);
        QVERIFY(KVZMessageBox::lastShown().text.startsWith(
            QString("Der gewählte Dropbox-Ordner %1 existiert nicht.\n").arg(path("Fort"))));
        // The setting is not written again here. That the look-up now succeeds shows that the
        // failures before kept the stored choice, for example for a drive that was not mounted.
        QVERIFY(QDir().mkpath(path("Fort/Apps/Tramveld")));
        QCOMPARE(folders().getCloudFolder(1, folder, true), 0);
        QCOMPARE(folder, path("Fort/Apps/Tramveld"));
        QVERIFY(folder != hostRoot + "/Apps/Tramveld");
    }

    // A chosen folder whose program's folder went is given a new one at the next look-up, also
    // a silent one; the client's own root still waits for the authorization.
    void programFolderMadeAgainInTheChosenFolder()
    {
        QSettings().setValue(KVZCloudFolders::DropboxFolderKey, path("Gewählt"));
        QVERIFY(QDir().mkpath(path("Gewählt")));
        QString folder;
        QCOMPARE(folders().getCloudFolder(1, folder, true), 0);
        QCOMPARE(folder, path("Gewählt/Apps/Tramveld"));
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(authorizations, 0);
        // Another program's Spanish folder is used as it is.
        QVERIFY(QDir(path("Gewählt")).removeRecursively());
        QVERIFY(QDir().mkpath(path("Gewählt/Aplicaciones/Tramveld")));
        QCOMPARE(folders().getCloudFolder(1, folder, true), 0);
        QCOMPARE(folder, path("Gewählt/Aplicaciones/Tramveld"));
        // Had the look-up made its own folder without looking for the Spanish one first, "Apps"
        // would now exist next to "Aplicaciones".
        QVERIFY(!QFileInfo::exists(path("Gewählt/Apps")));

        // Without the stored choice the host file counts again. No authorize function is set, so
        // the request is refused: result 4, one request counted, and nothing created in the
        // client's own root.
        QSettings().remove(KVZCloudFolders::DropboxFolderKey);
        const QString hostRoot = dropboxRoot(false);
        QCOMPARE(folders().getCloudFolder(1, folder, true), 4);
        QCOMPARE(authorizations, 1);
        QVERIFY(!QFileInfo::exists(hostRoot + "/Apps"));
    }

    // The NUL ends the encoded path. If reading went on behind it, "QUJD" would add "ABC" to the
    // name and the root would not be found.
    void dropboxRootAfterANul()
    {
        const QString root = dropboxRoot(false);
        writeHostFile(QFile::encodeName(root).toBase64() + QByteArray("\0QUJD\n", 6));
        QString found;
        QCOMPARE(KVZCloudFolders::getDropboxPath(found), 0);
        QCOMPARE(found, root);
    }

    void decomposedRootName_data()
    {
        QTest::addColumn<bool>("composedExists");
        QTest::newRow("composed form exists") << true;
        QTest::newRow("only the decomposed form") << false;
    }

    // The same name can be spelled with U+00FC or with "u" followed by U+0308. The host file holds
    // the second spelling here; the first is preferred when such a folder exists, otherwise the
    // name is used as written.
    void decomposedRootName()
    {
        QFETCH(bool, composedExists);
        const QString decomposed = path(QStringLiteral("Mu\u0308ller"));
        const QString composed = path(QStringLiteral("M\u00fcller"));
        QVERIFY(QDir().mkpath(decomposed));
        if (composedExists)
            QVERIFY(QDir().mkpath(composed));
        // toUtf8() keeps the code points as they are, so the file surely holds the decomposed
        // spelling.
        writeHostFile(decomposed.toUtf8().toBase64() + "\n");
        QString found;
        QCOMPARE(KVZCloudFolders::getDropboxPath(found), 0);
        QCOMPARE(found, composedExists ? composed : decomposed);
    }

    // "Apps" comes before "Aplicaciones" when both hold the program's folder. An "Apps" folder
    // without it does not count as a find.
    void dropboxSubfolders_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("found");
        QTest::newRow("Apps first") << QStringList{"Apps/Tramveld", "Aplicaciones/Tramveld"}
                                    << "Apps/Tramveld";
        QTest::newRow("Spanish only") << QStringList{"Aplicaciones/Tramveld"} << "Aplicaciones/Tramveld";
        QTest::newRow("Apps without the program's folder") << QStringList{"Apps/Other"} << "";
    }

    void dropboxSubfolders()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, found);
        const QString root = path("Dropbox");
        for (const QString& folder : folders)
            QDir().mkpath(root + "/" + folder);
        QCOMPARE(KVZCloudFolders::getDropboxSubfolder(root),
                 found.isEmpty() ? QString() : root + "/" + found);
    }

    void dropboxWithoutTheProgramsFolderAsksForAuthorization_data()
    {
        QTest::addColumn<int>("authorization"); // 0 fails, 1 succeeds without folder, 2 brings the folder
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("folderFound");
        QTest::newRow("refused") << 0 << 4 << false;
        QTest::newRow("authorized, no folder yet") << 1 << 0 << false;
        QTest::newRow("authorized, folder arrives") << 2 << 0 << true;
    }

    void dropboxWithoutTheProgramsFolderAsksForAuthorization()
    {
        QFETCH(int, authorization);
        QFETCH(int, result);
        QFETCH(bool, folderFound);
        const QString root = dropboxRoot(false);
        // Answers true for the expected root alone, so in the two rows that authorize, a call with
        // another path shows up as result 4.
        authorize = [&](const QString& asked) {
            if (asked != root)
                return false;
            if (authorization == 2)
                QDir().mkpath(root + "/Apps/Tramveld");
            return authorization > 0;
        };
        QString folder;
        // Also a silent look-up starts the authorization.
        QCOMPARE(folders().getCloudFolder(1, folder, true), result);
        QCOMPARE(folder, folderFound ? root + "/Apps/Tramveld" : QString());
        // Checked before the next look-up, whose own requests are not counted in this test.
        QCOMPARE(authorizations, 1);
        // An authorization that brought no folder yet gives an empty folder without a box, even
        // when the look-up is not silent.
        QCOMPARE(folders().getActiveCloudFolder(1, false), folderFound ? root + "/Apps/Tramveld" : QString());
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // The "missing" row stores a path and creates nothing there; the "file" row puts a plain file
    // at it, so that no sub-folder can be made below. The %1 in the texts is replaced by the root
    // in the test.
    void googleDrive_data()
    {
        QTest::addColumn<QString>("setting"); // "-" none, "missing", "file", "folder"
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        QTest::newRow("unset") << "-" << 5
                               << "Es ist kein Google Drive Ordner für die Synchronisation festgelegt.\nDie "
                                  "automatische Synchronisation ist nicht möglich.";
        QTest::newRow("missing") << "missing" << 6 << "Der Google Drive Ordner %1 existiert nicht.\n";
        QTest::newRow("a file as root") << "file" << 7
                                        << "Der Google Drive Unterordner Apps/Tramveld konnte nicht "
                                           "angelegt werden. Überprüfen Sie Ihre Schreibrechte auf "
                                           "den Ordner %1.\n";
        QTest::newRow("sub-folder created") << "folder" << 0 << "";
    }

    void googleDrive()
    {
        QFETCH(QString, setting);
        QFETCH(int, result);
        QFETCH(QString, text);
        const QString root = path("Google Drive");
        if (setting == "file") {
            QFile file(root);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (setting == "folder") {
            QVERIFY(QDir().mkpath(root));
        }
        if (setting != "-")
            QSettings().setValue(KVZCloudFolders::GDriveFolderKey, root);

        QString folder;
        // The silent call comes first, to show that it returns the same code without a box. In the
        // "folder" row it also makes the sub-folder, and the second call has to accept the one
        // already there.
        QCOMPARE(folders().getCloudFolder(2, folder, true), result);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(folders().getCloudFolder(2, folder, false), result);
        if (result == 0) {
            QCOMPARE(folder, root + "/Apps/Tramveld");
            QVERIFY(QFileInfo(folder).isDir());
            QVERIFY(KVZMessageBox::shown().isEmpty());
            return;
        }
        QVERIFY(folder.isEmpty());
        const auto box = KVZMessageBox::lastShown();
        QCOMPARE(box.title, QString("Google Drive Fehler"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QVERIFY2(box.text.startsWith(text.arg(QDir::toNativeSeparators(root))), qPrintable(box.text));
        QVERIFY(!QFileInfo::exists(root + "/Apps"));
    }

    // Number 0 is reported as 1, no cloud chosen. Number 5 returns 0 with an empty folder and no
    // box, so a caller has to look at the folder as well as at the code.
    void otherCloudNumbers()
    {
        QString folder = "left over";
        QCOMPARE(folders().getCloudFolder(0, folder, false), 1);
        QVERIFY(folder.isEmpty());
        folder = "left over";
        QCOMPARE(folders().getCloudFolder(5, folder, false), 0);
        QVERIFY(folder.isEmpty());
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(folders().getActiveCloudFolder(5, false), QString());
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // A silent request gives an empty folder and nothing else; the other one also tells the user
    // that no cloud has been chosen.
    void noCloudChosen()
    {
        QCOMPARE(folders().getActiveCloudFolder(0, true), QString());
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(folders().getActiveCloudFolder(0, false), QString());
        const auto box = KVZMessageBox::lastShown();
        QCOMPARE(box.title, QString("Automatische Synchronisation"));
        QVERIFY(box.text.startsWith(
            "Sie haben noch keine Cloud für die automatische Synchronisation ausgewählt."));
        QCOMPARE(box.buttons, QStringList{"Ok"});
    }

    // A plain file stands where the program's folder belongs. It counts as found, so no
    // authorization is asked for, and getActiveCloudFolder() then turns it down because it is not
    // a directory.
    void cloudFolderThatIsNoFolder()
    {
        const QString root = dropboxRoot(false);
        QDir().mkpath(root + "/Apps");
        QFile file(root + "/Apps/Tramveld");
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(folders().getActiveCloudFolder(1, true), QString());
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(folders().getActiveCloudFolder(1, false), QString());
        QCOMPARE(
            KVZMessageBox::lastShown().text,
            QString("Der Cloud-Ordner %1 exisitert nicht.\nAutomatische Synchronisation ist nicht möglich.\n")
                .arg(QDir::toNativeSeparators(root + "/Apps/Tramveld")));
        QCOMPARE(authorizations, 0);
    }

    // The cleaning works on the text of the path; none of these folders is created. A trailing
    // "Apps" or an "Apps/Tramveld" is taken out whatever its case, so that the sub-folder is not
    // appended twice later.
    void cleaningTheChosenGoogleDriveFolder_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("root");
        QTest::newRow("root") << "/u/Drive"
                              << "/u/Drive";
        QTest::newRow("Apps") << "/u/Drive/Apps"
                              << "/u/Drive";
        QTest::newRow("apps in lower case") << "/u/Drive/apps"
                                            << "/u/Drive";
        QTest::newRow("the program's folder") << "/u/Drive/Apps/Tramveld"
                                              << "/u/Drive";
        QTest::newRow("other case") << "/u/Drive/APPS/TRAMVELD"
                                    << "/u/Drive";
        // The part is removed from the middle and the rest closes up, which leaves "/u/Drive/x".
        QTest::newRow("below the program's folder") << "/u/Drive/Apps/Tramveld/x"
                                                    << "/u/Drive/x";
        // One occurrence is taken out, the last, so the first "Apps/Tramveld" stays part of the
        // root.
        QTest::newRow("the last occurrence") << "/u/Apps/Tramveld/Apps/Tramveld"
                                             << "/u/Apps/Tramveld";
        // "Apps" has to be a whole path component; the end of "MyApps" is left alone.
        QTest::newRow("Apps inside a name") << "/u/MyApps"
                                            << "/u/MyApps";
    }

    void cleaningTheChosenGoogleDriveFolder()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, root);
        QCOMPARE(KVZCloudFolders::cleanGDriveFolder(chosen), root);
    }

    void changingTheGoogleDriveFolder_data()
    {
        QTest::addColumn<int>("firstBox"); // 0 Weiter, 1 Abbrechen, -1 closed
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("result");
        QTest::newRow("cancelled at the box") << 1 << "/u/Drive/Apps" << 1;
        QTest::newRow("box closed") << -1 << "/u/Drive/Apps" << 1;
        QTest::newRow("no folder chosen") << 0 << "" << 1;
        QTest::newRow("chosen") << 0 << "/u/Drive/Apps" << 0;
    }

    // A change takes a box, the folder dialog and a closing box. Stopping at either of the first
    // two returns 1, keeps "/old" and shows no second box. When it goes through, "/u/Drive/Apps"
    // is stored as "/u/Drive".
    void changingTheGoogleDriveFolder()
    {
        QFETCH(int, firstBox);
        QFETCH(QString, chosen);
        QFETCH(int, result);
        QSettings().setValue(KVZCloudFolders::GDriveFolderKey, "/old");
        KVZMessageBox::setNextChoice(firstBox);
        if (firstBox == 0)
            KVZFileDialogHelper::setNextFileName(chosen);
        QCOMPARE(folders().changeGDriveFolder(), result);
        QCOMPARE(QSettings().value(KVZCloudFolders::GDriveFolderKey).toString(),
                 result == 0 ? QString("/u/Drive") : QString("/old"));
        QCOMPARE(KVZMessageBox::shown().size(), result == 0 ? 2 : 1);
        const auto first = KVZMessageBox::shown().first();
        QCOMPARE(first.title, QString("Google Drive Ordner ändern"));
        QCOMPARE(first.buttons, (QStringList{"Weiter", "Abbrechen"}));
        QVERIFY(first.text.contains(
            "Ihre Kelvodexe werden immer über den Unterordner /Apps/Tramveld synchronisiert."));
        if (result == 0)
            QVERIFY(KVZMessageBox::lastShown().text.startsWith(
                "Der Google Drive Ordner wurde erfolgreich umgestellt."));
    }

    // ---- the Drive client's database ----

    void googleDriveProposal_data()
    {
        QTest::addColumn<QString>(
            "database"); // "-" no account folder, "missing", "no table", SQL of the value
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("root");
        QTest::newRow("no account folder") << "-" << 1 << "";
        QTest::newRow("no database") << "missing" << 1 << "";
        QTest::newRow("no table") << "no table" << 1 << "";
        // The text goes unquoted into VALUES (...) of the INSERT below, so it has to be two SQL
        // literals: the key and its value.
        QTest::newRow("no row") << "'other_key', '/u/Drive'" << 2 << "";
        QTest::newRow("empty value") << "'local_sync_root_path', ''" << 2 << "";
        QTest::newRow("root") << "'local_sync_root_path', '/u/Google Drive'" << 0 << "/u/Google Drive";
    }

    // Reads the root from a database that belongs to another program. Code 1 means that the
    // database or its table could not be read, 2 that it holds no usable root. Whatever the
    // result, the folder must be unchanged and the connection gone.
    void googleDriveProposal()
    {
        QFETCH(QString, database);
        QFETCH(int, result);
        QFETCH(QString, root);
        const QString account = path("account");
        QDir().mkpath(account);
        const QString file = account + "/sync_config.db";
        if (database != "-")
            QSettings().setValue(KVZCloudFolders::DriveAccountFolderKey, account);
        if (database != "-" && database != "missing") {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
                db.setDatabaseName(file);
                QVERIFY(db.open());
                QSqlQuery query(db);
                // Makes the file a real SQLite database in the "no table" row too, where "data"
                // alone is absent.
                QVERIFY(query.exec("CREATE TABLE other (x TEXT)"));
                if (database != "no table") {
                    QVERIFY(query.exec("CREATE TABLE data (entry_key TEXT, data_key TEXT, data_value TEXT)"));
                    QVERIFY(query.exec(
                        QString("INSERT INTO data (entry_key, data_value) VALUES (%1)").arg(database)));
                }
                db.close();
            }
            // The handle and the query have to be destroyed before this call, hence the inner
            // block; Qt warns about a connection that is removed while still in use.
            QSqlDatabase::removeDatabase("fixture");
        }
        const QByteArray before = readAll(file);
        const QStringList filesBefore = QDir(account).entryList(QDir::Files);

        QString found = "left over";
        QCOMPARE(KVZCloudFolders::getGoogleDriveFolder4BackupAndSync(found), result);
        QCOMPARE(found, root);
        QCOMPARE(readAll(file), before);
        // Catches files the look-up might add: a journal beside the database or, in the "missing"
        // row, an empty database made by opening a path that does not exist.
        QCOMPARE(QDir(account).entryList(QDir::Files), filesBefore);
        QVERIFY(!QSqlDatabase::contains(KVZCloudFolders::GoogleDriveConnection));
    }
};

KVZ_TEST_MAIN(TestCloudFolders)
#include "tst_cloudfolders.moc"
