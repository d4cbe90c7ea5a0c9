#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QStringList>

#include <functional>

// Open, save and folder dialogs that start in the folder last used for the same
// purpose and remember the user's choice in the settings.
class KVZFileDialogHelper
{
    Q_DECLARE_TR_FUNCTIONS(KVZFileDialogHelper)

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
    static constexpr const char* DiarySuffix = "kz2";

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

    // A save dialog for a file that must end in "." + suffix (a diary, or a file another program
    // looks for by its suffix): a chosen name that does not end in it gets it, and an existing
    // file of the name so made that the dialog did not ask about is replaced only when the user
    // says so (otherwise the dialog comes again).
    static QString getSaveFileNameEndingIn(QWidget* parent, const QString& caption, const QString& startName,
                                           const QString& filter, KVZFileDialogType type,
                                           const QString& suffix);
    // The save dialog of every diary file: filter "Kelvodex (*.kz2)", names end in ".kz2".
    static QString getSaveDiaryName(QWidget* parent, const QString& caption, const QString& startName,
                                    KVZFileDialogType type);
    static QString diaryFilter();
    // The name with "." + suffix added unless it ends in it (letter case aside); empty stays empty.
    static QString endingIn(const QString& name, const QString& suffix);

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
    // The next open or save dialog is built as the user gets it and handed to the handler (to
    // type into, read, accept or reject) in place of a queued answer; it answers the dialog's
    // result.
    using DialogHandler = std::function<int(QFileDialog& dialog)>;
    static void setNextDialogHandler(DialogHandler handler);
    // Takes the next queued answer; used by the dialogs here and by KVZFileDialog.
    static QStringList takeNextAnswer(const Request& request);

private:
    // The chosen files as the dialog gives them (no suffix added here); empty when cancelled.
    static QStringList run(QWidget* parent, const Request& request, QFileDialog::FileMode mode,
                           QFileDialog::Options options, QString* selectedFilter,
                           const QString& defaultSuffix = QString());
    static QString runSave(QWidget* parent, const Request& request, QString* selectedFilter,
                           QFileDialog::Options options, const QString& defaultSuffix);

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
