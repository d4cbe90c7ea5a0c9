/*
 * Starts the external defect manager with the project file that belongs to the open document.
 * start() runs a chain of steps: save a new document, find the program, find or create the link to
 * a project, check whether that project is in use, and launch. A step that cannot go on returns
 * false or an empty string, and start() then ends quietly, because the step has told the user
 * itself or the user has cancelled. The link is kept in the document as the project's path, while
 * the project names its document in turn; projectOwner() reads that side before an existing
 * project is linked.
 */
#include "kvzdefectmanagerlink.h"

#include "ckzsettings.h"
#include "kvzdefectmanagerprojectdialog.h"
#include "kvzdesktop.h"
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"
#include "kvzshellhooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QWidget>

namespace {
const QString ProgramName = QStringLiteral("Tramveld Vondramat");
// A name of its own keeps the short look into a project apart from the program's other database
// connections. projectOwner() adds it and removes it again.
const QString ProjectConnection = QStringLiteral("VSPROJECT");

// The first line of a path file, decoded as UTF-8; empty when it cannot be read.
QString firstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    // Must come before the first read; otherwise the stream decodes by the system's locale.
    stream.setCodec("UTF-8");
    return stream.readLine();
}

QString shortRefusal()
{
    return KVZDefectManagerLink::tr(
        "Sie können das aktuelle Dokument nicht mit dem ausgewählten Vondramat Projekt verbinden, da "
        "dieses Projekt bereits mit einem anderen Kelvodex verbunden ist.\nEin Wechsel dieser "
        "Verbindung ist nicht möglich, da dies zu einem inkonsistenten Datenbestand in dem Vondramat "
        "Projekt führen würde.");
}

// Used when a lost project is assigned again. projectOwner() compares whole paths, so a document
// that was itself renamed or moved looks like a different one to its own project; the added steps
// tell the user how to renew the path stored there.
QString longRefusal(const QString& project)
{
    return KVZDefectManagerLink::tr(
               "Sie können das aktuelle Dokument nicht mit dem ausgewählten Vondramat Projekt verbinden, da "
               "dieses Projekt bereits mit einem anderen Kelvodex verbunden ist.\nEin Wechsel dieser "
               "Verbindung ist nicht möglich, da dies zu einem inkonsistenten Datenbestand in dem Vondramat "
               "Projekt führen würde.\n\nFalls Sie die Kelvodex-Datei umbenannt oder in einen anderen Ordner "
               "verschoben haben, gehen Sie folgendermaßen vor:\n1. Starten Sie den Vondramat über das "
               "Desktop-Icon.\n2. Öffnen Sie das Vondramat Projekt %1.\n3. Starten Sie den "
               "Kelvodex-Import.\n4. "
               "Wählen Sie die umbenannte/verschobene Kelvodex-Datei aus.\n5. Speichern Sie das Vondramat "
               "Projekt.\n6. Klicken Sie erneut auf 'Tramveld Vondramat'")
        .arg(QDir::toNativeSeparators(project));
}

QString noInstallationText()
{
    const QString url = CKzSettings().value(QLatin1String(KVZDefectManagerLink::DownloadUrlKey)).toString();
    const QString here = KVZDefectManagerLink::tr("hier");
    // Both texts go into one arg() call, which fills the places in a single pass: in chained calls
    // an address containing "%2F" would have its %2 replaced by the link word. Escaping keeps a
    // quote in the address from ending the attribute. Without a stored address the word stands as
    // plain text.
    const QString link = url.isEmpty()
                             ? here
                             : QStringLiteral("<a href=\"%1\"><span style=\"text-decoration: underline; "
                                              "color:#0000ff;\">%2</span></a>")
                                   .arg(url.toHtmlEscaped(), here);
    return QStringLiteral("<html><head/><body><p>%1</p><p>%2<br/>%3%4%5</p></body></html>")
        .arg(
            KVZDefectManagerLink::tr("Es wurde keine Installation der Tramveld Vondramat Software gefunden."),
            KVZDefectManagerLink::tr("Bitte installieren Sie die Tramveld Vondramat Software."),
            KVZDefectManagerLink::tr("Sie können die Software "), link,
            KVZDefectManagerLink::tr(" als Vadarora herunterladen."));
}
} // namespace

KVZDefectManagerLink::KVZDefectManagerLink(KVZDocument* document, QWidget* editor, const QIcon& icon)
    : doc(document), editor(editor), icon(icon)
{
}

QWidget* KVZDefectManagerLink::mainWindow() const
{
    return editor->window();
}

void KVZDefectManagerLink::tell(QMessageBox::Icon kind, const QString& text, Qt::TextFormat format)
{
    ask(kind, text, {}, QMessageBox::Ok, QMessageBox::NoButton, format);
}

// Returns either the index of one of the choices or the value of a standard button. The two cannot
// be confused, since standard buttons start at 1024. defaultAnswer is read the same way: with two
// choices, 1 preselects the second, while QMessageBox::Save is beyond the list and is taken as a
// standard button.
int KVZDefectManagerLink::ask(QMessageBox::Icon kind, const QString& text, const QStringList& choices,
                              QMessageBox::StandardButtons buttons, int defaultAnswer, Qt::TextFormat format)
{
    QMessageBox box(kind, ProgramName, text, QMessageBox::NoButton, mainWindow());
    box.setTextFormat(format);
    // Lets the user click a link in the text.
    if (format == Qt::RichText)
        box.setTextInteractionFlags(Qt::TextBrowserInteraction);
    if (!icon.isNull())
        box.setWindowIcon(icon);
    QList<QAbstractButton*> chosen;
    for (const QString& choice : choices)
        chosen << box.addButton(choice, QMessageBox::AcceptRole);
    box.setStandardButtons(buttons);
    if (defaultAnswer >= 0 && defaultAnswer < chosen.size())
        box.setDefaultButton(qobject_cast<QPushButton*>(chosen.at(defaultAnswer)));
    else
        box.setDefaultButton(QMessageBox::StandardButton(defaultAnswer));
    const int answer = KVZMessageBox::exec(box);
    // The choices are looked up first, because a button added by text has no standard value to
    // return. With "Projekt neu zuordnen" clicked in relinkMissing() this gives 1; with Cancel it
    // gives -1 and the standard value is returned below.
    const int index = chosen.indexOf(box.clickedButton());
    if (index >= 0)
        return index;
    if (box.clickedButton())
        return box.standardButton(box.clickedButton());
    return answer;
}

void KVZDefectManagerLink::start()
{
    if (!doc)
        return;
    if (doc->isDemoProject()) {
        tell(QMessageBox::Information,
             tr("Das Starten des Tramveld Vondramats ist für das Musterprojekt nicht möglich."));
        return;
    }
    // Saving comes before the path is read, since the project link and the program's arguments
    // need a document that exists as a file.
    if (doc->isStateNew() && !saveFirst())
        return;
    const QString diary = doc->getFilepath();
    if (diary.isEmpty()) {
        KVZMessageBox::critical(editor, tr("Fehler"), tr("Die Dokument-Datei wurde nicht gefunden!"));
        return;
    }
    const QString program = installationPath();
    if (program.isEmpty())
        return;
    int mode = 0;
    const QString project = linkedProject(diary, &mode);
    // The mode counts only together with a project path. A stored or reassigned project is checked
    // for another user first; one just created or newly assigned goes straight on.
    if (project.isEmpty() || (mode == StoredLink && projectInUse(project)))
        return;
    // An argument list: no quote or blank in a path can add arguments.
    const QStringList arguments{QStringLiteral("-connectmode"),    QString::number(mode),
                                QStringLiteral("-file"),           project,
                                QStringLiteral("-kelvodiaryfile"), diary};
    if (!KVZDesktop::startProgram(QDir::toNativeSeparators(program), arguments))
        tell(QMessageBox::Warning, tr("Der Tramveld Vondramat konnte nicht gestartet werden."));
}

bool KVZDefectManagerLink::saveFirst()
{
    const int answer =
        ask(QMessageBox::Question,
            tr("Das Dokument wurde noch nicht gespeichert.\nSie müssen das Dokument speichern, "
               "bevor Sie eine Verbindung zum Tramveld Vondramat erstellen."),
            {}, QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Save);
    if (answer != QMessageBox::Save)
        return false;
    const QString path = KVZFileDialogHelper::getSaveDiaryName(
        editor, tr("Datei speichern"), doc->getFilepath(), KVZFileDialogHelper::FileDialogDBSave);
    if (path.isEmpty())
        return false;
    // 0 is success and 2 is a failure reported here; another result stops the start without a
    // message.
    const int saved = KVZShellHooks::callSaveOpenDiary([this, &path] { return doc->saveDocument(path); });
    if (saved == 0) {
        KVZDocumentHooks::callAddRecentFile(doc->getFilepath());
        return true;
    }
    if (saved == 2)
        KVZMessageBox::critical(editor, tr("Fehler"),
                                tr("Beim Speichern des Dokuments ist ein Fehler aufgetreten!"));
    return false;
}

// The program's location is the first line of one of two files below the home directory. The
// second is read only if the first gives no line, so an outdated path in the first file does not
// lead to the second within the same call.
QString KVZDefectManagerLink::installationPath()
{
    const QString home = qEnvironmentVariable("HOME");
    QString holder = home + QLatin1String(FirstPathFile);
    QString program = firstLine(holder);
    if (program.isEmpty()) {
        holder = home + QLatin1String(SecondPathFile);
        program = firstLine(holder);
        if (program.isEmpty()) {
            tell(QMessageBox::Warning, noInstallationText(), Qt::RichText);
            return QString();
        }
    }
    if (QFileInfo::exists(program))
        return program;
    tell(QMessageBox::Warning,
         tr("Der Vondramat wurde verschoben oder gelöscht.\nWenn Sie den Vondramat in einen anderen Ordner "
            "verschoben haben, starten Sie den Vondramat manuell.\nAnschließend können Sie diese Funktion "
            "wieder nutzen.\n"));
    // Removes the file that supplied the outdated path, which is why holder follows the file
    // actually read. The next start then does not stumble over the same entry.
    QFile::remove(holder);
    return QString();
}

// Three cases: no stored path asks for a new link, a stored path whose file is gone asks for a
// repair, and an existing file is taken without looking at its owner again.
QString KVZDefectManagerLink::linkedProject(const QString& diary, int* mode)
{
    const QString stored = doc->getVondrasuiteDatabasePath();
    if (stored.isEmpty())
        return newLink(diary, mode);
    if (!QFileInfo::exists(stored))
        return relinkMissing(stored, mode);
    *mode = StoredLink;
    return stored;
}

QString KVZDefectManagerLink::relinkMissing(const QString& missing, int* mode)
{
    const int answer = ask(
        QMessageBox::Warning,
        tr("Die dem Kelvodex zugeordnete Vondramat-Projektdatei %1 wurde gelöscht, umbenannt oder in einen "
           "anderen Ordner verschoben.\nFalls die Vondramat-Projektdatei gelöscht wurde, klicken Sie auf "
           "'Zuordnung aufheben'.\nFalls die Vondramat-Projektdatei umbenannt oder verschoben wurde, "
           "klicken Sie auf 'Projekt neu zuordnen'.\nWählen Sie anschließend die "
           "Vondramat-Projektdatei aus.\n")
            .arg(QDir::toNativeSeparators(missing)),
        {tr("Zuordnung aufheben"), tr("Projekt neu zuordnen")}, QMessageBox::Cancel, 1);
    // Dropping the link also ends this start, as the answer is not 1; a later start can then offer
    // a new link.
    if (answer == 0)
        doc->removeVondrasuiteDatabasePath();
    if (answer != 1)
        return QString();
    const QString project = KVZDefectManagerProjectDialog::choose(editor, QFileInfo(missing).absolutePath());
    if (project.isEmpty())
        return QString();
    const Owner owner = projectOwner(project);
    if (owner == OtherDiary)
        tell(QMessageBox::Warning, longRefusal(project));
    // An unreadable project stops here too, but projectOwner() has already reported it, so only a
    // project of another document gets a message above.
    if (owner != FreeOrOwn)
        return QString();
    doc->setVondrasuiteDatabasePath(project);
    *mode = StoredLink;
    return project;
}

QString KVZDefectManagerLink::newLink(const QString& diary, int* mode)
{
    const int answer =
        ask(QMessageBox::Question,
            tr("Zuordnung der zum Kelvodex gehörigen Vondramat-Projektdatei (.vdx):\nKlicken Sie auf 'Neues "
               "Projekt erstellen', um eine neue Vondramat-Projektdatei zu erstellen.\nKlicken Sie auf "
               "'Projekt zuordnen', um dem Kelvodex eine bestehende Vondramat-Projektdatei zuzuordnen.\n"),
            {tr("Neues Projekt erstellen"), tr("Projekt zuordnen")}, QMessageBox::Cancel, 0);
    const QFileInfo diaryFile(diary);
    QString project;
    if (answer == 0) {
        QString name = diaryFile.fileName();
        // Takes off a three-letter extension and leaves the dot: "site.abc" becomes "site." and
        // then "site.vdx", the name proposed for the new project.
        name.chop(3);
        project = KVZDefectManagerProjectDialog::create(editor, diaryFile.absolutePath(),
                                                        name + QStringLiteral("vdx"));
        *mode = NewProject;
    } else if (answer == 1) {
        project = KVZDefectManagerProjectDialog::choose(editor, diaryFile.absolutePath());
        *mode = AssignedProject;
        // A cancelled choice skips the owner check, which would otherwise open a database without
        // a name; the test for an empty path below ends it.
        const Owner owner = project.isEmpty() ? FreeOrOwn : projectOwner(project);
        if (owner == OtherDiary)
            tell(QMessageBox::Warning, shortRefusal());
        if (owner != FreeOrOwn)
            return QString();
    }
    if (project.isEmpty())
        return QString();
    // Stored only after the checks, so a cancelled or refused choice leaves the document
    // unchanged. The link stays even if the program then fails to start.
    doc->setVondrasuiteDatabasePath(project);
    return project;
}

bool KVZDefectManagerLink::projectInUse(const QString& project)
{
    QFile lock(project + QStringLiteral(".udf"));
    // The lock file lies beside the project and adds to its full name: "site.vdx" has
    // "site.vdx.udf". One that cannot be opened counts as no lock, while a readable one blocks the
    // start even if it is empty.
    if (!lock.exists() || !lock.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&lock);
    QStringList lines;
    while (lines.size() < 4 && !stream.atEnd())
        lines << stream.readLine();
    // A shorter file is filled up with empty lines, as the message reads the entries 0 to 3 and
    // at() must not go past the end.
    while (lines.size() < 4)
        lines << QString();
    // Lines of a file from elsewhere: shown as they stand.
    KVZMessageBox::plain(
        mainWindow(), QMessageBox::Information, tr("Projekt in Bearbeitung"),
        tr("Das Vondramat Projekt ist bereits in Bearbeitung von\nUser: %1\nComputer: %2\nseit "
           "dem %3 %4 Uhr.")
            .arg(lines.at(0), lines.at(1), lines.at(2), lines.at(3)));
    return true;
}

KVZDefectManagerLink::Owner KVZDefectManagerLink::projectOwner(const QString& projectPath)
{
    // A project that names no document yet counts as free. One that names a document must match
    // the open one's path character for character to count as its own.
    Owner owner = FreeOrOwn;
    QString error;
    {
        QSqlDatabase project = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ProjectConnection);
        // Has to be set before open() to take effect. Read-only access leaves the project
        // untouched and keeps SQLite from creating a file where none exists.
        project.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        project.setDatabaseName(projectPath);
        if (project.open()) {
            QSqlQuery query(project);
            query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = ?"));
            query.addBindValue(QStringLiteral("kelvoDiaryDatabasePath"));
            if (query.exec() && query.next())
                owner = query.value(0).toString() == doc->getFilepath() ? FreeOrOwn : OtherDiary;
            query.finish();
            project.close();
        } else {
            owner = ProjectUnreadable;
            // Copied as text, because the connection is gone by the time the message is shown.
            error = project.lastError().text();
        }
    }
    // The block above exists for this call: the handle and the query must be destroyed first, or
    // the toolkit warns that the connection is still in use.
    QSqlDatabase::removeDatabase(ProjectConnection);
    // Told only now, so that the project is not kept open while the message waits for the user.
    if (owner == ProjectUnreadable)
        tell(QMessageBox::Critical, tr("Das Vondramat Projekt konnte nicht geöffnet werden.\n") + error);
    return owner;
}
