/*
 * Gives the program its file dialogs and keeps, per purpose, the folder each starts in. The entry
 * points turn a purpose and a start name into a start path, pass through run(), and store the
 * folder of the result in the settings; an empty result stores nothing. Saving wraps run() in a
 * loop that completes the chosen name, checks it and comes back with a new start path until a name
 * is accepted or the user cancels. The common folder, the settings and the queues of the test mode
 * are shared state without locking. setTestMode() empties those queues, so it has to come before
 * anything is queued.
 */
#include "kvzfiledialoghelper.h"

#include "kvzdesktopfiledialog.h"
#include "kvzdialogs.h"
#include "kvzmessagebox.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QLineEdit>
#include <QQueue>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

// Null until the setDirectory() without a purpose accepts a path. The dialogs with a purpose do
// not read it; it reaches them through CurrentDirectoryKey in the settings.
QString KVZFileDialogHelper::directory;

namespace {
// The key within SettingsGroup. Null means that setDirectory() remembers nothing for the purpose:
// FileDialogDefault starts in the common folder, FileDialogGDriveFolder has its own key outside
// the group. A key that is renamed loses the folder stored under the old one.
const char* purposeKey(KVZFileDialogHelper::KVZFileDialogType type)
{
    switch (type) {
    case KVZFileDialogHelper::FileDialogDBOpen:
        return "DBOpenPath";
    case KVZFileDialogHelper::FileDialogDBSave:
        return "DBSavePath";
    case KVZFileDialogHelper::FileDialogDocumentAdd:
        return "documentAddPath";
    case KVZFileDialogHelper::FileDialogImportExport:
        return "importExportPath";
    case KVZFileDialogHelper::FileDialogImageAdd:
        return "imageAddPath";
    case KVZFileDialogHelper::FileDialogImageAddDirectory:
        return "imageAddDirectoryPath";
    case KVZFileDialogHelper::FileDialogReportExchangeFile:
        return "reportExchangeFilePath";
    default:
        return nullptr;
    }
}

// An empty list of names stands for a cancel, an empty selectedFilter for "leave the filter as it
// is".
struct QueuedAnswer
{
    QStringList names;
    QString selectedFilter;
};

// Answers and handlers are separate queues: run() uses up the waiting handlers first, whatever
// order the two were queued in. The requests of both kinds pile up until setTestMode() is called.
struct DialogHooks
{
    bool enabled = false;
    QQueue<QueuedAnswer> answers;
    QQueue<KVZFileDialogHelper::DialogHandler> handlers;
    QList<KVZFileDialogHelper::Request> requests;
};

// Built at the first call, so it does not depend on the order in which static objects are set up.
DialogHooks& hooks()
{
    static DialogHooks h;
    return h;
}

// The filter a dialog preselects when it is given none: the first of the list.
QString firstFilter(const QString& filters)
{
    return filters.section(QStringLiteral(";;"), 0, 0);
}

// The patterns of a filter: in brackets after its name, or the whole filter.
QStringList filterPatterns(const QString& filter)
{
    const int open = filter.lastIndexOf(QLatin1Char('('));
    const int close = filter.lastIndexOf(QLatin1Char(')'));
    // In "Kelvodex (*.kz2)" the brackets stand at 9 and 15, so mid(10, 5) gives "*.kz2". Taking
    // the last pair lets the name have brackets of its own: "Bilder (alle) (*.png *.jpg)" gives
    // two patterns.
    const QString patterns = open >= 0 && close > open ? filter.mid(open + 1, close - open - 1) : filter;
    return patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The suffix a pattern asks for: "*.pdf" and "*pdf" give "pdf"; none for "*" or "*.kz?".
QString patternSuffix(const QString& pattern)
{
    if (!pattern.startsWith(QLatin1Char('*')))
        return QString();
    // "*.*" leaves "*" and "*.tar.gz" leaves "tar.gz". Neither is made of letters and digits
    // alone, so both count as having no suffix and are matched as wildcards.
    const QString ending = pattern.mid(pattern.startsWith(QLatin1String("*.")) ? 2 : 1);
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9]+$"));
    return plain.match(ending).hasMatch() ? ending : QString();
}

// Sets where the dialog starts: a folder as its directory, a file as its absolute path with its
// folder as the directory. The desktop's own dialog takes its start from nothing else (a name
// without its folder, a folder given in the constructor only). A folder that is gone is left to
// the dialog's own fallback.
void startAt(QFileDialog& dialog, const QString& startPath)
{
    const QFileInfo start(startPath);
    // In Directory mode a path that does not exist still counts as a folder; otherwise its last
    // part would be proposed as a file name.
    const bool folder = start.isDir() || dialog.fileMode() == QFileDialog::Directory;
    const QString directory = folder ? start.absoluteFilePath() : start.absolutePath();
    // The proposed file name is kept even though its folder is gone, but without the path.
    if (!QFileInfo(directory).isDir()) {
        if (!folder)
            dialog.selectFile(start.fileName());
        return;
    }
    dialog.setDirectory(directory);
    if (!folder)
        dialog.selectFile(start.absoluteFilePath());
}

// ".kz2", ". .kz2" or nothing: no name before the suffix, only points and blanks.
bool isSuffixOnly(const QString& fileName)
{
    // Without a point the whole name is before the suffix.
    for (const QChar c : fileName.leftRef(fileName.lastIndexOf(QLatin1Char('.')))) {
        if (c != QLatin1Char('.') && !c.isSpace())
            return false;
    }
    // ".kz2" gets here without a round of the loop, as nothing stands before its last point. So
    // does an empty name, which is what a path ending in a slash has.
    return true;
}

// The nearest folder of the path that exists, and the name of the one below it that does not
// ("Haus 3" of "<folder>/Haus 3/4.kz2"); false where the file's folder exists.
bool missingFolder(const QFileInfo& file, QString& existing, QString& missing)
{
    // Cleaned first, so that ".." and doubled slashes are gone and each path() below goes up by
    // one real folder.
    existing = QDir::cleanPath(file.absolutePath());
    if (QFileInfo(existing).isDir())
        return false;
    // Overwrites missing on each step up, so the topmost missing folder remains: with only "/a"
    // there, "/a/Haus 3/Plan/4.kz2" gives first "Plan", then "Haus 3", and existing ends as "/a".
    while (!QFileInfo(existing).isDir()) {
        missing = QFileInfo(existing).fileName();
        existing = QFileInfo(existing).path();
    }
    return true;
}

// A pattern with a suffix asks the name to end in a point and that suffix (letter case aside);
// any other is matched as a wildcard.
bool matchesPattern(const QString& fileName, const QString& pattern)
{
    const QString suffix = patternSuffix(pattern);
    // Stricter than the wildcard would be: "Listecsv" does not match "*csv", since the point is
    // asked for, and completeName() makes it "Listecsv.csv".
    if (!suffix.isEmpty())
        return fileName.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive);
    // The expression is anchored, so the whole name has to match. "*" matches any name, which is
    // why completeName() adds nothing under such a filter.
    const QRegularExpression wildcard(QRegularExpression::wildcardToRegularExpression(pattern),
                                      QRegularExpression::CaseInsensitiveOption);
    return wildcard.match(fileName).hasMatch();
}
} // namespace

QString KVZFileDialogHelper::commonStartFolder()
{
    QSettings settings;
    // The stored folder is not checked for existence here; startAt() copes with one that is gone.
    if (settings.contains(CurrentDirectoryKey))
        return settings.value(CurrentDirectoryKey).toString();
    return documentsOrHome();
}

QDir KVZFileDialogHelper::getDirectory(KVZFileDialogType type)
{
    const QString common = commonStartFolder();
    QSettings settings;
    QString folder = common;
    // Read before beginGroup(), because GDriveFolderKey is a full key: inside the group it would
    // be looked up below SettingsGroup.
    if (type == FileDialogGDriveFolder) {
        folder = settings.value(GDriveFolderKey, common).toString();
    } else if (const char* key = purposeKey(type)) {
        settings.beginGroup(SettingsGroup);
        folder = settings.value(key, common).toString();
    }
    return QDir(QDir::toNativeSeparators(folder));
}

void KVZFileDialogHelper::setDirectory(const QString& path, KVZFileDialogType type, bool isFolder)
{
    const char* key = purposeKey(type);
    // A cancelled dialog gives an empty path, so callers may pass their result on unchecked
    // without losing the remembered folder.
    if (path.isEmpty() || !key)
        return;
    const QFileInfo info(path);
    // "/a/b/Plan.kz2" is remembered as "/a/b", a chosen folder as itself. The caller has to say
    // which it is, since a file about to be saved need not exist yet.
    const QString folder = isFolder ? info.absoluteFilePath() : info.absolutePath();
    QSettings settings;
    settings.beginGroup(SettingsGroup);
    settings.setValue(key, folder);
}

QString KVZFileDialogHelper::startPath(KVZFileDialogType type, const QString& startName)
{
    const QDir folder = getDirectory(type);
    if (startName.isNull())
        return folder.absolutePath();
    if (startName.isEmpty())
        return folder.absolutePath();
    // An absolute start name wins over the remembered folder; a bare "Plan.kz2" is placed in it.
    return QFileInfo(startName).isAbsolute() ? startName : folder.absoluteFilePath(startName);
}

QString KVZFileDialogHelper::getExistingDirectory(QWidget* parent, const QString& caption,
                                                  QFileDialog::Options options, KVZFileDialogType type)
{
    // Without a start name the dialog starts in the remembered folder.
    return getExistingDirectory(parent, caption, QString(), options, type);
}

QString KVZFileDialogHelper::getExistingDirectory(QWidget* parent, const QString& caption,
                                                  const QString& startName, QFileDialog::Options options,
                                                  KVZFileDialogType type)
{
    // A cancel becomes an empty list and value(0) of that an empty string, so the result needs no
    // check before use.
    const QString result = run(parent, {caption, startPath(type, startName), QString()},
                               QFileDialog::Directory, options, nullptr)
                               .value_or(QStringList())
                               .value(0);
    setDirectory(result, type, true);
    return result;
}

std::optional<QStringList> KVZFileDialogHelper::run(QWidget* parent, const Request& request,
                                                    QFileDialog::FileMode mode, QFileDialog::Options options,
                                                    QString* selectedFilter,
                                                    const std::function<void(QFileDialog&)>& setUp)
{
    // Stays empty outside test mode, which makes the call further down run the real dialog.
    DialogHandler handler;
    if (testMode()) {
        if (hooks().handlers.isEmpty()) {
            // Done before the answer is taken, so that a filter queued with the answer still
            // replaces this one.
            if (selectedFilter && selectedFilter->isEmpty())
                *selectedFilter = firstFilter(request.filter);
            const QStringList answer = takeNextAnswer(request, selectedFilter);
            // No names means a cancel here, just as a rejected dialog does below.
            return answer.isEmpty() ? std::nullopt : std::optional<QStringList>(answer);
        }
        // Recorded here because this way does not pass through takeNextAnswer(), which records the
        // request itself.
        hooks().requests.append(request);
        handler = hooks().handlers.dequeue();
    }
    QFileDialog dialog(parent, request.caption, QString(), request.filter);
    // Has to come before startAt(), which reads the mode to tell a folder from a file.
    dialog.setFileMode(mode);
    // AnyFile is what marks a save dialog in this function; the other modes keep Qt's default of
    // opening.
    if (mode == QFileDialog::AnyFile)
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOptions(options);
    startAt(dialog, request.startPath);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    // Runs after the general set-up, so it can override it, and before the parts of the dialog are
    // looked up.
    if (setUp)
        setUp(dialog);
    // In Qt's own dialog the name typed wins over the file selected in its list, which the dialog
    // lets go only of a name typed while its field has the focus.
    auto* typed = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* files = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    // These are object names inside Qt's own dialog. Where the dialog has no such widgets both
    // pointers are null and nothing is connected.
    if (typed && files)
        QObject::connect(typed, &QLineEdit::textEdited, files, &QAbstractItemView::clearSelection);
    // The desktop's dialog takes the keys typed ahead: a save dialog names the file with them.
    std::function<void(const QString&)> names;
    if (dialog.acceptMode() == QFileDialog::AcceptSave)
        names = [&dialog](const QString& name) {
            // Joined with the folder the dialog is in at the moment of the call, not the one it
            // started in. The function refers to the local dialog and must not be kept beyond
            // run().
            dialog.selectFile(dialog.directory().absolutePath() + QLatin1Char('/') + name);
        };
    KVZDesktopFileDialog::takeTypedAhead(dialog, names);
    // A test's handler takes the place of exec() alone, so it meets the same dialog, set up in the
    // same way, as the user.
    const int result = KVZDialogs::execInFront(&dialog, [&handler, &dialog] {
        return handler ? handler(dialog) : dialog.exec();
    });
    if (result != QDialog::Accepted)
        return std::nullopt;
    // Reached after an accepted dialog only; a cancel leaves the caller's filter untouched.
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles();
}

QString KVZFileDialogHelper::getOpenFileName(QWidget* parent, const QString& caption,
                                             const QString& startName, const QString& filter,
                                             QString* selectedFilter, QFileDialog::Options options,
                                             KVZFileDialogType type)
{
    const QString result = run(parent, {caption, startPath(type, startName), filter},
                               QFileDialog::ExistingFile, options, selectedFilter)
                               .value_or(QStringList())
                               .value(0);
    setDirectory(result, type, false);
    return result;
}

QStringList KVZFileDialogHelper::getOpenFileNames(QWidget* parent, const QString& caption,
                                                  const QString& startName, const QString& filter,
                                                  QString* selectedFilter, QFileDialog::Options options,
                                                  KVZFileDialogType type)
{
    const QStringList result = run(parent, {caption, startPath(type, startName), filter},
                                   QFileDialog::ExistingFiles, options, selectedFilter)
                                   .value_or(QStringList());
    // One folder is remembered for the whole selection, that of the first file. first() must not
    // be called on an empty list.
    if (!result.isEmpty())
        setDirectory(result.first(), type, false);
    return result;
}

QString KVZFileDialogHelper::getSaveName(QWidget* parent, const SaveRequest& save, QString* selectedFilter)
{
    // Lives through all rounds of the loop; a refused name changes nothing but its start path.
    Request request{save.caption, startPath(save.type, save.startName), save.filter};
    // The name proposed at first, proposed again in a folder the dialog comes back in.
    const QFileInfo start(request.startPath);
    const QString proposed = start.isDir() ? QString() : start.fileName();
    const auto comeBackIn = [&request, &proposed](const QString& folder) {
        // With "Plan.kz2" proposed, "/a/b" becomes "/a/b/Plan.kz2". If the folder is gone, the
        // next round starts where the last one did.
        if (QFileInfo(folder).isDir())
            request.startPath = proposed.isEmpty() ? folder : QDir(folder).filePath(proposed);
    };
    // A copy that carries the user's filter from round to round. The caller's is written only
    // along with an accepted name, so a cancel after a refused name does not change it.
    QString filter = selectedFilter ? *selectedFilter : QString();
    for (;;) {
        const QString chosen = run(parent, request, QFileDialog::AnyFile,
                                   save.options | QFileDialog::DontConfirmOverwrite, &filter, save.setUp)
                                   .value_or(QStringList())
                                   .value(0);
        if (chosen.isEmpty())
            return QString();
        const QString named = save.complete ? save.complete(chosen, filter) : chosen;
        // The desktop's dialog gives a folder typed as the name as it stands: the dialog opens it,
        // unless it bears the very name the file would have.
        const QFileInfo typed(chosen);
        // With the folder "Karte" chosen and the name completed to "Karte.kz2", the two differ and
        // the folder is opened. If completion leaves "Karte" as it is, the folder stands where the
        // file would go and the warning further down applies.
        if (typed.isDir() && (named != chosen || chosen.endsWith(QLatin1Char('/')))) {
            comeBackIn(QDir::cleanPath(typed.absoluteFilePath()));
            continue;
        }
        const QFileInfo target(named);
        if (isSuffixOnly(target.fileName())) {
            KVZMessageBox::warning(parent, save.caption,
                                   tr("Der Name\n%1\nenthält keinen Dateinamen.\nBitte geben Sie einen "
                                      "Namen für die Datei ein.")
                                       .arg(QDir::toNativeSeparators(named)));
            comeBackIn(target.absolutePath());
            continue;
        }
        QString existing;
        QString missing;
        // Has to come before the test for an existing file: a target in a missing folder does not
        // exist either and would be returned as a free name.
        if (missingFolder(target, existing, missing)) {
            KVZMessageBox::warning(
                parent, save.caption,
                tr("Die Datei „%1“ lässt sich nicht speichern: Der Ordner „%2“ existiert nicht.")
                    .arg(QDir::toNativeSeparators(QDir(existing).relativeFilePath(named)), missing));
            comeBackIn(existing);
            continue;
        }
        if (target.isDir()) {
            // A folder is never replaced: the user chooses another name.
            KVZMessageBox::warning(
                parent, save.caption,
                tr("Unter dem Namen\n%1\nbesteht bereits ein Ordner.\nBitte wählen Sie einen "
                   "anderen Namen.")
                    .arg(QDir::toNativeSeparators(named)));
        } else if (!target.exists() || mayReplace(parent, save.caption, named)) {
            if (selectedFilter)
                *selectedFilter = filter;
            setDirectory(named, save.type, false);
            return named;
        }
        // After a folder's name or a "no" to replacing, the dialog proposes the completed name, so
        // the user can alter it instead of typing it anew.
        request.startPath = named;
    }
}

bool KVZFileDialogHelper::mayReplace(QWidget* parent, const QString& caption, const QString& path)
{
    // "No" is the default button, and any answer but "Yes" keeps the existing file.
    return KVZMessageBox::question(parent, caption,
                                   tr("Die Datei\n%1\nbesteht bereits.\nMöchten Sie sie ersetzen?")
                                       .arg(QDir::toNativeSeparators(path)),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

QString KVZFileDialogHelper::getSaveFileName(QWidget* parent, const QString& caption,
                                             const QString& startName, const QString& filter,
                                             QString* selectedFilter, QFileDialog::Options options,
                                             KVZFileDialogType type, const QString& defaultSuffix)
{
    // The values follow the order of the fields in SaveRequest; a field added or moved there has
    // to be matched here and in getSaveFileNameEndingIn().
    const SaveRequest request{caption, startName, filter, type,
                              [defaultSuffix](const QString& chosen, const QString& selected) {
                                  return completeName(chosen, selected, defaultSuffix);
                              },
                              options, {}};
    return getSaveName(parent, request, selectedFilter);
}

QString KVZFileDialogHelper::getSaveFileNameEndingIn(QWidget* parent, const QString& caption,
                                                     const QString& startName, const QString& filter,
                                                     KVZFileDialogType type, const QString& suffix)
{
    // Ignores the selected filter, unlike getSaveFileName(): with the suffix "kz2" the name
    // "Bau.txt" becomes "Bau.txt.kz2" under any filter.
    const SaveRequest request{caption, startName, filter, type,
                              [suffix](const QString& chosen, const QString&) { return endingIn(chosen, suffix); },
                              {}, {}};
    return getSaveName(parent, request);
}

QString KVZFileDialogHelper::getSaveDiaryName(QWidget* parent, const QString& caption,
                                              const QString& startName, KVZFileDialogType type)
{
    return getSaveFileNameEndingIn(parent, caption, startName, diaryFilter(), type,
                                   QLatin1String(DiarySuffix));
}

QString KVZFileDialogHelper::diaryFilter()
{
    return tr("Kelvodex (*.kz2)");
}

QString KVZFileDialogHelper::endingIn(const QString& name, const QString& suffix)
{
    // "Bau.KZ2" stays as typed. Without a suffix the name is returned unchanged, so no bare point
    // is added at its end.
    if (name.isEmpty() || suffix.isEmpty() || name.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive))
        return name;
    // "Bau." becomes "Bau.kz2", not "Bau..kz2".
    return name.endsWith(QLatin1Char('.')) ? name + suffix : name + QLatin1Char('.') + suffix;
}

QString KVZFileDialogHelper::completeName(const QString& name, const QString& filter, const QString& suffix)
{
    if (name.isEmpty())
        return name;
    // The patterns are tried on the name alone, so they do not see the folders of the path.
    const QString fileName = QFileInfo(name).fileName();
    // One matching pattern is enough: under "(*.jpg *.png)" the name "Bild.png" stays, while
    // "Bild" gets ".jpg" from the first pattern if no suffix is given.
    for (const QString& pattern : filterPatterns(filter)) {
        if (matchesPattern(fileName, pattern))
            return name;
    }
    return endingIn(name, suffix.isEmpty() ? filterSuffix(filter) : suffix);
}

QString KVZFileDialogHelper::filterSuffix(const QString& filter)
{
    // value(0) gives an empty string when the filter has no patterns, and so no suffix.
    return patternSuffix(filterPatterns(filter).value(0));
}

QDir KVZFileDialogHelper::getDirectory()
{
    // The folder set during this run comes first, then the one stored by an earlier run.
    if (!directory.isNull())
        return QDir(directory);
    return QDir(commonStartFolder());
}

void KVZFileDialogHelper::setDirectory(const QString& path)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    // A path that is neither an existing file nor a folder leaves the common folder as it was.
    if (info.isFile())
        directory = info.absolutePath();
    else if (info.isDir())
        directory = path;
    // commonStartFolder() reads this value, so it also becomes the start of each purpose that has
    // no folder of its own yet.
    if (!directory.isNull())
        QSettings().setValue(CurrentDirectoryKey, directory);
}

void KVZFileDialogHelper::setTestMode(bool on)
{
    // Switching off clears the queues and the recorded requests as well, so read requests() before
    // that.
    hooks().enabled = on;
    hooks().answers.clear();
    hooks().handlers.clear();
    hooks().requests.clear();
}

bool KVZFileDialogHelper::testMode()
{
    return hooks().enabled;
}

void KVZFileDialogHelper::setNextFileNames(const QStringList& names)
{
    hooks().answers.enqueue({names, QString()});
}

void KVZFileDialogHelper::setNextDialogHandler(DialogHandler handler)
{
    // Looked at in test mode only, and used up by one call of run().
    hooks().handlers.enqueue(std::move(handler));
}

void KVZFileDialogHelper::setNextFileName(const QString& name, const QString& selectedFilter)
{
    // An empty name is queued as an empty list, which run() reports as a cancel. A list holding
    // one empty string would pass for an accepted dialog.
    hooks().answers.enqueue({name.isEmpty() ? QStringList() : QStringList{name}, selectedFilter});
}

QList<KVZFileDialogHelper::Request> KVZFileDialogHelper::requests()
{
    return hooks().requests;
}

QStringList KVZFileDialogHelper::takeNextAnswer(const Request& request, QString* selectedFilter)
{
    // Recorded before the queue is looked at, so a request without a waiting answer shows up too;
    // it then counts as cancelled.
    hooks().requests.append(request);
    if (hooks().answers.isEmpty())
        return {};
    const QueuedAnswer answer = hooks().answers.dequeue();
    if (selectedFilter && !answer.selectedFilter.isEmpty())
        *selectedFilter = answer.selectedFilter;
    return answer.names;
}

KVZFileDialog::KVZFileDialog(QWidget* parent, Qt::WindowFlags flags) : QFileDialog(parent, flags)
{
    // Applies to objects of this class; the static getOpenFileName() shows the dialog built in
    // run(), with the options passed to it.
    setOption(QFileDialog::DontUseNativeDialog, false);
    setOption(QFileDialog::HideNameFilterDetails, false);
}

QString KVZFileDialog::getOpenFileName(bool& cancelled, QWidget* parent, const QString& caption,
                                       const QString& filter, QFileDialog::Options options,
                                       KVZFileDialogHelper::KVZFileDialogType type)
{
    const QString start = KVZFileDialogHelper::getDirectory(type).absolutePath();
    const std::optional<QStringList> files = KVZFileDialogHelper::run(
        parent, {caption, start, filter}, QFileDialog::ExistingFile, options, nullptr);
    // Set by a missing list alone. An accepted dialog with an empty list, or an empty first name,
    // gives false and an empty result.
    cancelled = !files;
    QString result;
    if (files && !files->isEmpty() && !files->first().isEmpty())
        result = QDir::toNativeSeparators(QFileInfo(files->first()).absoluteFilePath());
    KVZFileDialogHelper::setDirectory(result, type, false);
    return result;
}

QString KVZFileDialogHelper::documentsOrHome()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may name a documents folder that was not created yet, so its existence is checked
    // before it is used.
    if (!docs.isEmpty() && QFileInfo(docs).isDir())
        return docs;
    return QDir::homePath();
}
