#include "kvzfiledialoghelper.h"

#include "kvzmessagebox.h"

#include <QFileInfo>
#include <QQueue>
#include <QSettings>
#include <QStandardPaths>

QString KVZFileDialogHelper::directory;

namespace {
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

struct DialogHooks
{
    bool enabled = false;
    QQueue<QStringList> answers;
    QQueue<KVZFileDialogHelper::DialogHandler> handlers;
    QList<KVZFileDialogHelper::Request> requests;
};

DialogHooks& hooks()
{
    static DialogHooks h;
    return h;
}

QString withDefaultSuffix(const QString& name, const QString& suffix)
{
    if (name.isEmpty() || suffix.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + QLatin1Char('.') + suffix;
}
} // namespace

QString KVZFileDialogHelper::commonStartFolder()
{
    QSettings settings;
    if (settings.contains(CurrentDirectoryKey))
        return settings.value(CurrentDirectoryKey).toString();
    return documentsOrHome();
}

QDir KVZFileDialogHelper::getDirectory(KVZFileDialogType type)
{
    const QString common = commonStartFolder();
    QSettings settings;
    QString folder = common;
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
    if (path.isEmpty() || !key)
        return;
    const QFileInfo info(path);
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
    const QString start = startPath(type, startName);
    QString result;
    if (testMode())
        result = takeNextAnswer({caption, start, QString()}).value(0);
    else
        result = QFileDialog::getExistingDirectory(parent, caption, start, options);
    setDirectory(result, type, true);
    return result;
}

QStringList KVZFileDialogHelper::run(QWidget* parent, const Request& request, QFileDialog::FileMode mode,
                                     QFileDialog::Options options, QString* selectedFilter,
                                     const QString& defaultSuffix)
{
    DialogHandler handler;
    if (testMode()) {
        if (hooks().handlers.isEmpty())
            return takeNextAnswer(request);
        hooks().requests.append(request);
        handler = hooks().handlers.dequeue();
    }
    QFileDialog dialog(parent, request.caption, request.startPath, request.filter);
    dialog.setFileMode(mode);
    if (mode == QFileDialog::AnyFile)
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOptions(options);
    dialog.setDefaultSuffix(defaultSuffix);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    const int result = handler ? handler(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return {};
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
                                   QFileDialog::ExistingFiles, options, selectedFilter);
    if (!result.isEmpty())
        setDirectory(result.first(), type, false);
    return result;
}

QString KVZFileDialogHelper::runSave(QWidget* parent, const Request& request, QString* selectedFilter,
                                     QFileDialog::Options options, const QString& defaultSuffix)
{
    return run(parent, request, QFileDialog::AnyFile, options, selectedFilter, defaultSuffix).value(0);
}

QString KVZFileDialogHelper::getSaveFileName(QWidget* parent, const QString& caption,
                                             const QString& startName, const QString& filter,
                                             QString* selectedFilter, QFileDialog::Options options,
                                             KVZFileDialogType type, const QString& defaultSuffix)
{
    const QString result = withDefaultSuffix(runSave(parent, {caption, startPath(type, startName), filter},
                                                     selectedFilter, options, defaultSuffix),
                                             defaultSuffix);
    setDirectory(result, type, false);
    return result;
}

QString KVZFileDialogHelper::getSaveFileNameEndingIn(QWidget* parent, const QString& caption,
                                                     const QString& startName, const QString& filter,
                                                     KVZFileDialogType type, const QString& suffix)
{
    // The dialog adds the suffix to a name without any and asks before it replaces that file;
    // a name with another ending gets the suffix here, and the question with it.
    QString start = startPath(type, startName);
    for (;;) {
        const QString chosen = runSave(parent, {caption, start, filter}, nullptr, {}, suffix);
        const QString named = endingIn(chosen, suffix);
        if (named == chosen || !QFileInfo::exists(named) ||
            KVZMessageBox::question(parent, caption,
                                    tr("Die Datei\n%1\nbesteht bereits.\nMöchten Sie sie ersetzen?")
                                        .arg(QDir::toNativeSeparators(named)),
                                    QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No) == QMessageBox::Yes) {
            setDirectory(named, type, false);
            return named;
        }
        start = named;
    }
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
    if (name.isEmpty() || suffix.isEmpty() || name.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive))
        return name;
    // "Bau." becomes "Bau.kz2", not "Bau..kz2".
    return name.endsWith(QLatin1Char('.')) ? name + suffix : name + QLatin1Char('.') + suffix;
}

QDir KVZFileDialogHelper::getDirectory()
{
    if (!directory.isNull())
        return QDir(directory);
    return QDir(commonStartFolder());
}

void KVZFileDialogHelper::setDirectory(const QString& path)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    if (info.isFile())
        directory = info.absolutePath();
    else if (info.isDir())
        directory = path;
    if (!directory.isNull())
        QSettings().setValue(CurrentDirectoryKey, directory);
}

void KVZFileDialogHelper::setTestMode(bool on)
{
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
    hooks().answers.enqueue(names);
}

void KVZFileDialogHelper::setNextDialogHandler(DialogHandler handler)
{
    hooks().handlers.enqueue(std::move(handler));
}

void KVZFileDialogHelper::setNextFileName(const QString& name)
{
    hooks().answers.enqueue(name.isEmpty() ? QStringList() : QStringList{name});
}

QList<KVZFileDialogHelper::Request> KVZFileDialogHelper::requests()
{
    return hooks().requests;
}

QStringList KVZFileDialogHelper::takeNextAnswer(const Request& request)
{
    hooks().requests.append(request);
    return hooks().answers.isEmpty() ? QStringList() : hooks().answers.dequeue();
}

KVZFileDialog::KVZFileDialog(QWidget* parent, Qt::WindowFlags flags) : QFileDialog(parent, flags)
{
    setOption(QFileDialog::DontUseNativeDialog, false);
    setOption(QFileDialog::HideNameFilterDetails, false);
}

QString KVZFileDialog::getOpenFileName(bool& cancelled, QWidget* parent, const QString& caption,
                                       const QString& filter, QFileDialog::Options options,
                                       KVZFileDialogHelper::KVZFileDialogType type)
{
    const QString start = KVZFileDialogHelper::getDirectory(type).absolutePath();
    QString result;
    if (KVZFileDialogHelper::testMode()) {
        const QStringList answer = KVZFileDialogHelper::takeNextAnswer({caption, start, filter});
        cancelled = answer.isEmpty();
        if (!cancelled && !answer.first().isEmpty())
            result = QDir::toNativeSeparators(QFileInfo(answer.first()).absoluteFilePath());
    } else {
        QFileDialog dialog(parent, caption, start, filter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setOptions(options);
        if (dialog.exec() == QDialog::Accepted) {
            cancelled = false;
            const QStringList files = dialog.selectedFiles();
            if (!files.isEmpty())
                result = QDir::toNativeSeparators(QFileInfo(files.first()).absoluteFilePath());
        } else {
            cancelled = true;
        }
    }
    KVZFileDialogHelper::setDirectory(result, type, false);
    return result;
}

QString KVZFileDialogHelper::documentsOrHome()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!docs.isEmpty() && QFileInfo(docs).isDir())
        return docs;
    return QDir::homePath();
}
