/*
 * Drives the editor's button for starting the defect manager and checks each stage a click passes
 * through: saving the diary, finding the installation through two path files under HOME, linking a
 * project, checking its lock file and starting the program. Answers, choices and file names are
 * queued before click(), because the click asks for them while it runs. Results are then read from
 * the recorded message boxes, file dialog requests and program starts, and from the project path
 * stored in the document. Path files and settings lie outside the temporary folder, so they have
 * to be reset separately. A stage that must not be reached is proved by what it would have left
 * behind.
 */
#include "ckzsettings.h"
#include "kvzdefectmanagerlink.h"
#include "kvzdesktop.h"
#include "kvzdocumenthooks.h"
#include "kvzeditorfixture.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"
#include "kvztestsupport.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
const QString Title = QStringLiteral("Tramveld Vondramat");
const QString SaveQuestion =
    QStringLiteral("Das Dokument wurde noch nicht gespeichert.\nSie müssen das Dokument "
                   "speichern, bevor Sie eine Verbindung zum Tramveld Vondramat erstellen.");

void writeFile(const QString& path, const QByteArray& content)
{
    // QFile::open() creates a missing file but not a missing folder, and the path files may lie in
    // subfolders of HOME that do not exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failing QVERIFY returns from this helper only; the calling test function goes on, already
    // marked as failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A project file of the defect manager; `owner` null for no table meta, empty
// text for no row.
void writeProject(const QString& path, const QVariant& owner)
{
    {
        // The inner block ends the lives of `query` and `db` before removeDatabase() is called. Qt
        // requires that no handle to a connection is left when the connection is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "project");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec("CREATE TABLE plan (id INTEGER)"));
        // Three shapes of project come out of `owner`: a null variant leaves out the table meta,
        // the text "<no row>" creates the table without a row, and other text becomes the stored
        // path. An empty but non-null text is therefore stored as a row with an empty value.
        if (!owner.isNull()) {
            QVERIFY(query.exec("CREATE TABLE meta (key TEXT, value TEXT)"));
            if (owner.toString() != "<no row>") {
                query.prepare("INSERT INTO meta VALUES ('kelvoDiaryDatabasePath', ?)");
                query.addBindValue(owner);
                QVERIFY(query.exec());
            }
        }
    }
    QSqlDatabase::removeDatabase("project");
}

// Returns the texts in the order the boxes appeared. Comparing the whole list with a one-element
// list also proves that no second box was shown.
QStringList boxTexts()
{
    QStringList texts;
    for (const KVZMessageBox::Shown& shown : KVZMessageBox::shown())
        texts << shown.text;
    return texts;
}
} // namespace

// The editor and its document come from the privately inherited fixture. init() and cleanup() run
// around every test function and every data row, so each starts with a new editor and an empty
// folder.
class TstDefectManager : public QObject, KvzTest::EditorFixture
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    // Set by saveDiary() and used twice: as the owner written into project files and as the
    // expected value after -kelvodiaryfile. init() does not reset it, so a test has to call
    // saveDiary() before reading it.
    QString diaryPath;
    QString program;
    // Filled by the hook that init() installs, one entry for each path the document code reports
    // as a recent file.
    QStringList recent;

    // Read from the environment at each call, so the two path files below follow a changed HOME.
    // The constants are appended without a separator and have to bring their own leading slash.
    QString home() const { return qEnvironmentVariable("HOME"); }
    QString firstPathFile() const { return home() + KVZDefectManagerLink::FirstPathFile; }
    QString secondPathFile() const { return home() + KVZDefectManagerLink::SecondPathFile; }

    bool saveDiary(const QString& name)
    {
        diaryPath = dir->filePath(name);
        // saveDocument() reports success with 0, which is turned into true here. The path is
        // remembered even if saving fails.
        return doc()->saveDocument(diaryPath) == 0;
    }

    // QAbstractButton::click() does nothing on a disabled button, so a test that expects a box or
    // a start also proves that the button is enabled.
    void click() { editor->ui.pbStartVondrasuite->click(); }

    QList<KVZDesktop::Call> starts() const { return KVZDesktop::calls(); }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(setUpEditor(0));
        // These connections let the editor follow the document, which matters where a test closes
        // and reopens the diary, as sampleProject() does.
        connect(doc(), &KVZDocument::documentOpened, editor.get(), &KVZEntryWidget::slotDocumentOpened);
        connect(doc(), &KVZDocument::documentClosed, editor.get(), &KVZEntryWidget::slotDocumentClosed);
        // The hook belongs to a singleton that outlives this object's tests and captures `this`,
        // so cleanup() has to take it out again.
        KVZDocumentHooks::instance().addRecentFile = [this](const QString& path) { recent << path; };
        recent.clear();
        program = dir->filePath("vondramat");
        writeFile(program, "#!/bin/sh\n");
        // The execute bit makes the file a startable program. With recording on it is not run; the
        // tests look at the recorded call instead.
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
        // The path files lie under HOME, not in the temporary folder, so files left by the
        // previous test would otherwise decide the lookup of the next one.
        QFile::remove(firstPathFile());
        QFile::remove(secondPathFile());
        KVZDesktop::setRecording(true);
        KVZDesktop::clearCalls();
        KVZMessageBox::clearShown();
        KVZFileDialogHelper::requests();
    }

    void cleanup()
    {
        KVZDocumentHooks::instance().addRecentFile = nullptr;
        // The editor and its document go before the folder, since the diary they work on lies
        // inside it.
        tearDownEditor();
        dir.reset();
        // startsTheProgram() switches recording off. Switching it on here also covers the case
        // that this test fails and returns early.
        KVZDesktop::setRecording(true);
    }

    // The sample project shows its box only: nothing saved, no path file read.
    void sampleProject()
    {
        QVERIFY(saveDiary("Muster.kz2"));
        // The mark of a sample project is written directly into the diary's meta table, so the
        // document is closed first and reopened afterwards to read the changed value.
        QVERIFY(doc()->closeDocument());
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "sample");
            db.setDatabaseName(diaryPath);
            QVERIFY(db.open());
            QSqlQuery query(db);
            // Deleting first leaves exactly one row for the key, whether or not saving the diary
            // had already written one.
            QVERIFY(query.exec("DELETE FROM meta WHERE key = 'isdp'"));
            QVERIFY(query.exec("INSERT INTO meta (key, value) VALUES ('isdp', '42')"));
        }
        QSqlDatabase::removeDatabase("sample");
        bool ok = true;
        QVERIFY(doc()->openDocument(diaryPath, ok));
        QVERIFY(doc()->isDemoProject());
        // A stale path file acts as a probe: installationLookup() shows that a lookup deletes such
        // a file, so its survival below proves that the click stopped before the lookup.
        writeFile(firstPathFile(), "/gibt/es/nicht\n");
        // The file time is taken after reopening and compared after the click, which shows that
        // the click did not write the diary again.
        const QDateTime saved = QFileInfo(diaryPath).lastModified();
        KVZMessageBox::clearShown();
        click();
        QCOMPARE(boxTexts(),
                 QStringList{"Das Starten des Tramveld Vondramats ist für das Musterprojekt nicht möglich."});
        QCOMPARE(KVZMessageBox::lastShown().title, Title);
        QVERIFY(QFile::exists(firstPathFile()));
        QCOMPARE(QFileInfo(diaryPath).lastModified(), saved);
        QVERIFY(starts().isEmpty());
    }

    // A never-saved diary is saved first, before the installation is looked up.
    void neverSaved_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("chosen");  // %1 the test folder
        QTest::addColumn<QString>("lastBox"); // after the save question and the save's own boxes
        QTest::addColumn<bool>("saved");
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << "" << SaveQuestion << false;
        QTest::newRow("empty answer") << int(QMessageBox::Save) << "" << SaveQuestion << false;
        // The file name has 300 + 4 = 304 characters, more than the 255 bytes that common file
        // systems allow for one name, so the file cannot be created although its folder exists.
        QTest::newRow("failed save") << int(QMessageBox::Save) << "%1/" + QString(300, 'B') + ".kz2"
                                     << "Beim Speichern des Dokuments ist ein Fehler aufgetreten!" << false;
        QTest::newRow("name in a folder that is not there")
            << int(QMessageBox::Save) << "%1/fehlt/Bau.kz2"
            << "Die Datei „fehlt/Bau.kz2“ lässt sich nicht speichern: Der Ordner „fehlt“ existiert nicht."
            << false;
        // Here saving succeeds and the click goes on to the lookup. As init() removed both path
        // files, the box about the missing installation comes last and shows that saving precedes
        // the lookup.
        QTest::newRow("saved") << int(QMessageBox::Save) << "%1/Bau.kz2"
                               << "Es wurde keine Installation der Tramveld Vondramat Software gefunden."
                               << true;
    }

    void neverSaved()
    {
        QFETCH(int, answer);
        QFETCH(QString, chosen);
        QFETCH(QString, lastBox);
        QFETCH(bool, saved);
        QVERIFY(doc()->isStateNew());
        KVZMessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
        // A name is queued only for the answer that leads to the file dialog; after Cancel no
        // dialog is expected.
        if (answer == QMessageBox::Save)
            KVZFileDialogHelper::setNextFileName(chosen.arg(dir->path()));
        click();
        const QStringList texts = boxTexts();
        QCOMPARE(texts.first(), SaveQuestion);
        // The last box is searched for the expected part rather than compared as a whole, since
        // its text may hold more, such as a download link.
        QVERIFY2(texts.last().contains(lastBox), qPrintable(texts.last()));
        QCOMPARE(doc()->isStateNew(), !saved);
        // Only a successful save may enter the recent files. Every failing row expects an empty
        // list, not an entry for the attempted name.
        QCOMPARE(recent, saved ? QStringList{dir->filePath("Bau.kz2")} : QStringList());
        QVERIFY(starts().isEmpty());
    }

    // A stale first path file is deleted; the next request starts the second's program.
    void installationLookup()
    {
        QVERIFY(saveDiary("Bau.kz2"));
        const QString project = dir->filePath("Bau.vdx");
        // The project names this diary as its owner and has no lock file, so the path files alone
        // decide what each click below does.
        writeProject(project, diaryPath);
        doc()->setVondrasuiteDatabasePath(project);
        const QString moved =
            "Der Vondramat wurde verschoben oder gelöscht.\nWenn Sie den Vondramat in einen "
            "anderen Ordner verschoben haben, starten Sie den Vondramat manuell.\nAnschließend "
            "können Sie diese Funktion wieder nutzen.\n";
        writeFile(firstPathFile(), "/gibt/es/nicht\n");
        // Only the first line is the program's path. The extra line has to be ignored, or the
        // expected program below would not match.
        writeFile(secondPathFile(), program.toUtf8() + "\nweitere Zeile\n");
        // The first click finds the stale first file, deletes it and stops with the box, although
        // the second file is valid. The second click then gets to the second file and starts its
        // program.
        click();
        QCOMPARE(boxTexts(), QStringList{moved});
        QVERIFY(!QFile::exists(firstPathFile()));
        QVERIFY(QFile::exists(secondPathFile()));
        QVERIFY(starts().isEmpty());
        click();
        QCOMPARE(starts().size(), 1);
        QCOMPARE(starts().first().program, program);
        // The number after -connectmode tells the way the project was linked: 103 for one already
        // stored in the document, 101 for a new one (see newProject()) and 102 for one just
        // assigned (see assignProject()).
        QCOMPARE(starts().first().arguments,
                 (QStringList{"-connectmode", "103", "-file", project, "-kelvodiaryfile", diaryPath}));

        // The second path file stale: deleted, then the box without an installation, with its link.
        writeFile(secondPathFile(), "/gibt/es/auch/nicht");
        KVZMessageBox::clearShown();
        click();
        QCOMPARE(boxTexts(), QStringList{moved});
        QVERIFY(!QFile::exists(secondPathFile()));
        // The address contains an ampersand, which has to be escaped in rich text: "a=1&b=2"
        // appears as "a=1&amp;b=2" inside the link.
        CKzSettings().setValue(KVZDefectManagerLink::DownloadUrlKey, "https://example.invalid/laden?a=1&b=2");
        click();
        QCOMPARE(KVZMessageBox::lastShown().format, Qt::RichText);
        QVERIFY(KVZMessageBox::lastShown().text.contains(
            "<a href=\"https://example.invalid/laden?a=1&amp;b=2\">"));
        QVERIFY(KVZMessageBox::lastShown().text.contains(
            "Es wurde keine Installation der Tramveld Vondramat Software gefunden."));
        // The settings outlive this test, so the address is emptied again before later tests see
        // their own box without an installation.
        CKzSettings().setValue(KVZDefectManagerLink::DownloadUrlKey, QString());
        // Four clicks were made so far and only the second one started the program.
        QCOMPARE(starts().size(), 1);

        // Without HOME the files are looked for from the root, not in the old home.
        writeFile(firstPathFile(), program.toUtf8());
        // The first path file in the old home now names a valid program, so a lookup that still
        // used that home would return a path inside the test folder.
        const QByteArray oldHome = qgetenv("HOME");
        qunsetenv("HOME");
        KVZDefectManagerLink link(doc(), editor.get(), QIcon());
        const QString found = link.installationPath();
        // HOME is restored before the check, because a failing QVERIFY returns at once and would
        // leave the variable unset for the tests that follow.
        qputenv("HOME", oldHome);
        QVERIFY(found.isEmpty() || !found.startsWith(dir->path()));
    }

    void newProject()
    {
        QVERIFY(saveDiary("Bau.kz2"));
        writeFile(firstPathFile(), program.toUtf8());
        // Starting from an unmodified document makes the later isModified() check prove that
        // storing the project path marks the document as changed.
        KVZDocument::setModified(false);
        // Choice 0 creates a new project, choice 1 assigns an existing one, as assignProject()
        // does.
        KVZMessageBox::setNextChoice(0);
        const QString project = dir->filePath("Neu.vdx");
        KVZFileDialogHelper::setNextFileName(project);
        click();
        // The suggested name is the diary's own path with the extension exchanged: Bau.kz2 gives
        // Bau.vdx in the same folder.
        QCOMPARE(KVZFileDialogHelper::requests().last().startPath, dir->filePath("Bau.vdx"));
        QCOMPARE(KVZFileDialogHelper::requests().last().caption,
                 QString("Dateinamen der neuen Vondramat-Projektdatei wählen"));
        QCOMPARE(doc()->getVondrasuiteDatabasePath(), project);
        QVERIFY(KVZDocument::isModified());
        QCOMPARE(starts().size(), 1);
        QCOMPARE(starts().first().arguments.mid(0, 4),
                 (QStringList{"-connectmode", "101", "-file", project}));
    }

    // "Projekt zuordnen": only a project of no diary or of this one is linked.
    void assignProject_data()
    {
        QTest::addColumn<QString>("owner"); // %1 this diary's path; "-" no table meta
        QTest::addColumn<bool>("linked");
        QTest::newRow("this diary") << "%1" << true;
        QTest::newRow("no table meta") << "-" << true;
        // No owner recorded and an empty owner differ: a project without the row may be linked,
        // while the last row, with an empty value, is refused like another diary's project.
        QTest::newRow("no row") << "<no row>" << true;
        QTest::newRow("another diary") << "/anderswo/Bau.kz2" << false;
        // The owner is compared with regard to case, so a path ending in BAU.KZ2 does not match a
        // diary called Bau.kz2.
        QTest::newRow("letter case") << "%1-upper" << false;
        QTest::newRow("empty value") << "" << false;
    }

    void assignProject()
    {
        QFETCH(QString, owner);
        QFETCH(bool, linked);
        QVERIFY(saveDiary("Bau.kz2"));
        writeFile(firstPathFile(), program.toUtf8());
        const QString project = dir->filePath("Fremd.vdx");
        QString value = owner.arg(diaryPath);
        // arg() first turns "%1-upper" into the diary path with the suffix; the whole text is then
        // replaced by the path in capitals, so the suffix never reaches the project file.
        if (value.endsWith("-upper"))
            value = diaryPath.toUpper();
        writeProject(project, owner == "-" ? QVariant() : QVariant(value));
        KVZMessageBox::setNextChoice(1);
        KVZFileDialogHelper::setNextFileName(project);
        click();
        QCOMPARE(KVZFileDialogHelper::requests().last().startPath, dir->path());
        QCOMPARE(doc()->getVondrasuiteDatabasePath(), linked ? project : QString());
        QCOMPARE(starts().size(), linked ? 1 : 0);
        if (linked)
            QCOMPARE(starts().first().arguments.at(1), QString("102"));
        else
            QVERIFY(KVZMessageBox::lastShown().text.startsWith("Sie können das aktuelle Dokument nicht"));
    }

    void unopenableProject()
    {
        QVERIFY(saveDiary("Bau.kz2"));
        writeFile(firstPathFile(), program.toUtf8());
        KVZMessageBox::setNextChoice(1);
        // SQLite can create a missing database file but not a missing folder, so opening a project
        // below "fehlt" fails.
        KVZFileDialogHelper::setNextFileName(dir->filePath("fehlt/Projekt.vdx"));
        click();
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Critical);
        QVERIFY(KVZMessageBox::lastShown().text.startsWith(
            "Das Vondramat Projekt konnte nicht geöffnet werden.\n"));
        // The fixed first line has 51 characters and a line break, 52 in all. A longer text means
        // that a detail follows it.
        QVERIFY(KVZMessageBox::lastShown().text.size() > 52);
        QVERIFY(doc()->getVondrasuiteDatabasePath().isEmpty());
        QVERIFY(starts().isEmpty());
        // The named connection has to be removed after a failed open as well, not just after a
        // successful check.
        QVERIFY(!QSqlDatabase::contains("VSPROJECT"));
    }

    // A stored project that is gone: unlinked, or re-assigned after the check.
    void missingProject()
    {
        QVERIFY(saveDiary("Bau.kz2"));
        writeFile(firstPathFile(), program.toUtf8());
        const QString gone = dir->filePath("alt/Weg.vdx");
        doc()->setVondrasuiteDatabasePath(gone);
        // With a missing project choice 0 drops the link. The same click then ends without
        // offering a new project and without a start.
        KVZMessageBox::setNextChoice(0);
        click();
        QVERIFY(KVZMessageBox::lastShown().text.contains(gone));
        QVERIFY(doc()->getVondrasuiteDatabasePath().isEmpty());
        QVERIFY(starts().isEmpty());

        // The first click emptied the stored path, so the missing project is linked again for the
        // second choice.
        doc()->setVondrasuiteDatabasePath(gone);
        const QString foreign = dir->filePath("Fremd.vdx");
        writeProject(foreign, "/anderswo/Bau.kz2");
        KVZMessageBox::setNextChoice(1);
        KVZFileDialogHelper::setNextFileName(foreign);
        click();
        QCOMPARE(KVZFileDialogHelper::requests().last().startPath, dir->filePath("alt"));
        QVERIFY(
            KVZMessageBox::lastShown().text.contains("2. Öffnen Sie das Vondramat Projekt " + foreign + "."));
        // A refused replacement leaves the old link in place, even though its file is gone; it is
        // not cleared as with choice 0.
        QCOMPARE(doc()->getVondrasuiteDatabasePath(), gone);

        // A re-assigned project gets the lock check.
        const QString own = dir->filePath("Eigen.vdx");
        writeProject(own, diaryPath);
        // The lock file's name is the project's full name with ".udf" appended: Eigen.vdx.udf, not
        // Eigen.udf.
        writeFile(own + ".udf", "Meier\nBaubüro-PC\n");
        KVZMessageBox::setNextChoice(1);
        KVZFileDialogHelper::setNextFileName(own);
        click();
        // The link is stored before the lock check, so it stays although the locked project is not
        // started.
        QCOMPARE(doc()->getVondrasuiteDatabasePath(), own);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Projekt in Bearbeitung"));
        QVERIFY(starts().isEmpty());
    }

    void lockCheck_data()
    {
        QTest::addColumn<QByteArray>("lock"); // "dir": a folder in its place
        QTest::addColumn<QString>("box");
        // The lines stand for user, computer, date and time in this order. With the last two
        // missing, the blanks around them remain, hence the three blanks before "Uhr".
        QTest::newRow("two lines")
            << QByteArray("Meier\nBaubüro-PC\n")
            << "Das Vondramat Projekt ist bereits in Bearbeitung von\nUser: Meier\nComputer: "
               "Baubüro-PC\nseit dem   Uhr.";
        QTest::newRow("empty")
            << QByteArray("")
            << "Das Vondramat Projekt ist bereits in Bearbeitung von\nUser: \nComputer: \nseit "
               "dem   Uhr.";
        // The fifth line is ignored, and the tags in the user name are expected unchanged in the
        // text.
        QTest::newRow("four lines and markup") << QByteArray("<b>Meier</b>\nPC\n3.6.2024\n7:30\nmehr\n")
                                               << "Das Vondramat Projekt ist bereits in Bearbeitung "
                                                  "von\nUser: <b>Meier</b>\nComputer: PC\nseit dem "
                                                  "3.6.2024 7:30 Uhr.";
        // A folder with the lock file's name does not count as a lock, so the program is started
        // and no box text is expected.
        QTest::newRow("folder") << QByteArray("dir") << "";
    }

    void lockCheck()
    {
        QFETCH(QByteArray, lock);
        QFETCH(QString, box);
        QVERIFY(saveDiary("Bau.kz2"));
        writeFile(firstPathFile(), program.toUtf8());
        const QString project = dir->filePath("Bau.vdx");
        writeProject(project, diaryPath);
        doc()->setVondrasuiteDatabasePath(project);
        if (lock == "dir")
            QVERIFY(QDir().mkpath(project + ".udf"));
        else
            writeFile(project + ".udf", lock);
        click();
        QCOMPARE(starts().size(), box.isEmpty() ? 1 : 0);
        if (!box.isEmpty()) {
            QCOMPARE(KVZMessageBox::lastShown().text, box);
            // The text comes partly from the lock file. Plain text format shows tags in it as
            // characters instead of applying them.
            QCOMPARE(KVZMessageBox::lastShown().format, Qt::PlainText);
        }
    }

    // The program receives the paths whole, blanks and quotes included.
    void startsTheProgram()
    {
        // Quotes, blanks and a part that looks like an option would change the argument list if
        // the call were put together as one command line and split again.
        QVERIFY(saveDiary("Bau \"Nord\" -x.kz2"));
        const QString received = dir->filePath("argumente.txt");
        const QString script = dir->filePath("Vondra mat");
        // The script writes one argument per line to a temporary name and renames it at the end.
        // The wait below looks only for the final name, so it cannot see a half-written file.
        writeFile(script, QString("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"%1.tmp\"\n"
                                  "mv \"%1.tmp\" \"%1\"\n")
                              .arg(received)
                              .toUtf8());
        QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner);
        writeFile(firstPathFile(), script.toUtf8());
        const QString project = dir->filePath("Projekt \" -file x.vdx");
        writeProject(project, diaryPath);
        doc()->setVondrasuiteDatabasePath(project);
        // From here on the program is really started; the script's output takes the place of the
        // recorded call.
        KVZDesktop::setRecording(false);
        click();
        // The started program runs beside the test, so its output has to be waited for.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(received), KvzTest::WatchdogMs);
        QFile file(received);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts),
                 (QStringList{"-connectmode", "103", "-file", project, "-kelvodiaryfile", diaryPath}));

        // A program that cannot be started: the warning, and the link stays.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner);
        KVZMessageBox::clearShown();
        click();
        QCOMPARE(boxTexts(), QStringList{"Der Tramveld Vondramat konnte nicht gestartet werden."});
        QCOMPARE(doc()->getVondrasuiteDatabasePath(), project);
    }
};

// The class with Q_OBJECT is declared in this source file, so the code moc generates for it has to
// be included after the class.
KVZ_TEST_MAIN(TstDefectManager)
#include "tst_defectmanager.moc"
