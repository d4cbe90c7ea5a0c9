#include "kvzfiledialoghelper.h"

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

QString KVZFileDialogHelper::getOpenFileName(QWidget* parent, const QString& caption,
                                             const QString& startName, const QString& filter,
                                             QString* selectedFilter, QFileDialog::Options options,
                                             KVZFileDialogType type)
{
    const QString start = startPath(type, startName);
    QString result;
    if (testMode())
        result = takeNextAnswer({caption, start, filter}).value(0);
    else
        result = QFileDialog::getOpenFileName(parent, caption, start, filter, selectedFilter, options);
    setDirectory(result, type, false);
    return result;
}

QStringList KVZFileDialogHelper::getOpenFileNames(QWidget* parent, const QString& caption,
                                                  const QString& startName, const QString& filter,
                                                  QString* selectedFilter, QFileDialog::Options options,
                                                  KVZFileDialogType type)
{
    const QString start = startPath(type, startName);
    QStringList result;
    if (testMode())
        result = takeNextAnswer({caption, start, filter});
    else
        result = QFileDialog::getOpenFileNames(parent, caption, start, filter, selectedFilter, options);
    if (!result.isEmpty())
        setDirectory(result.first(), type, false);
    return result;
}

QString KVZFileDialogHelper::getSaveFileName(QWidget* parent, const QString& caption,
                                             const QString& startName, const QString& filter,
                                             QString* selectedFilter, QFileDialog::Options options,
                                             KVZFileDialogType type, const QString& defaultSuffix)
{
    const QString start = startPath(type, startName);
    QString result;
    if (testMode()) {
        result = takeNextAnswer({caption, start, filter}).value(0);
    } else {
        QFileDialog dialog(parent, caption, start, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOptions(options);
        dialog.setDefaultSuffix(defaultSuffix);
        if (selectedFilter && !selectedFilter->isEmpty())
            dialog.selectNameFilter(*selectedFilter);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            result = dialog.selectedFiles().first();
            if (selectedFilter)
                *selectedFilter = dialog.selectedNameFilter();
        }
    }
    result = withDefaultSuffix(result, defaultSuffix);
    setDirectory(result, type, false);
    return result;
}

QString KVZFileDialogHelper::getPlainSaveFileName(QWidget* parent, const QString& caption,
                                                  const QString& startName, const QString& filter)
{
    if (testMode())
        return takeNextAnswer({caption, startName, filter}).value(0);
    return QFileDialog::getSaveFileName(parent, caption, startName, filter);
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
