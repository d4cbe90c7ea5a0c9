#pragma once

#include <QDir>
#include <QFileDialog>
#include <QStringList>

// Open, save and folder dialogs that start in the folder last used for the same
// purpose and remember the user's choice in the settings.
class KVZFileDialogHelper
{
public:
    enum KVZFileDialogType
    {
        FileDialogDefault = 0,
        FileDialogDBOpen = 1,
        FileDialogDBSave = 2,
        FileDialogDocumentAdd = 3,
        FileDialogImportExport = 4,
        FileDialogImageAdd = 5,
        FileDialogImageAddDirectory = 6,
        FileDialogReportExchangeFile = 7,
        FileDialogGDriveFolder = 8
    };

    static constexpr const char* SettingsGroup = "fileDialogPaths";
    static constexpr const char* CurrentDirectoryKey = "currentDirectory";
    static constexpr const char* GDriveFolderKey = "syncCloud/activeGDriveFolder";

    // The user's documents folder, the home folder when there is none.
    static QString documentsOrHome();

    static QDir getDirectory(KVZFileDialogType type);
    static void setDirectory(const QString& path, KVZFileDialogType type, bool isFolder);

    static QString getExistingDirectory(QWidget* parent, const QString& caption, QFileDialog::Options options,
                                        KVZFileDialogType type);
    static QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& startName,
                                        QFileDialog::Options options, KVZFileDialogType type);
    static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& startName,
                                   const QString& filter, QString* selectedFilter,
                                   QFileDialog::Options options, KVZFileDialogType type);
    static QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& startName,
                                        const QString& filter, QString* selectedFilter,
                                        QFileDialog::Options options, KVZFileDialogType type);
    // defaultSuffix (without dot) is added to a typed name that has no suffix.
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& startName,
                                   const QString& filter, QString* selectedFilter,
                                   QFileDialog::Options options, KVZFileDialogType type,
                                   const QString& defaultSuffix = QString());

    // The toolkit's own save dialog at startName, remembering nothing; null when cancelled.
    static QString getPlainSaveFileName(QWidget* parent, const QString& caption, const QString& startName,
                                        const QString& filter);

    static QDir getDirectory();
    static void setDirectory(const QString& path);

    static QString startPath(KVZFileDialogType type, const QString& startName);
    static QString commonStartFolder();

    // Test hooks: in test mode no dialog is shown; each call takes the next queued
    // answer (an empty list cancels) and records what it was asked.
    struct Request
    {
        QString caption;
        QString startPath;
        QString filter;
    };
    static void setTestMode(bool on);
    static bool testMode();
    static void setNextFileNames(const QStringList& names);
    static void setNextFileName(const QString& name);
    static QList<Request> requests();
    // Takes the next queued answer; used by the dialogs here and by KVZFileDialog.
    static QStringList takeNextAnswer(const Request& request);

private:
    static QString directory;
};

// The dialog for report exchange files: one existing file, telling a cancel from
// an accepted dialog without a usable file.
class KVZFileDialog : public QFileDialog
{
public:
    KVZFileDialog(QWidget* parent, Qt::WindowFlags flags);

    static QString getOpenFileName(bool& cancelled, QWidget* parent, const QString& caption,
                                   const QString& filter, QFileDialog::Options options,
                                   KVZFileDialogHelper::KVZFileDialogType type);
};
