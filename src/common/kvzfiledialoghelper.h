#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QStringList>

#include <functional>
#include <optional>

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
    // What a save dialog asks for. Neither Qt's dialog nor the desktop's asks before it replaces
    // a file: they know only the name as typed. The name is completed first, then an existing
    // file of the completed name is replaced only when the user says so; otherwise, and after
    // the warning when the name is a folder's, the dialog comes again at that name. A folder
    // typed as the name ("Karte", "Karte/"), which the desktop's dialog gives as it stands, opens
    // in the dialog with the name proposed at first; a name with nothing before its suffix
    // (".kz2") is refused with a word and never written, and so is one in a folder that does not
    // exist ("Haus 3/4"), the dialog coming again in the nearest folder there is.
    struct SaveRequest
    {
        QString caption;
        QString startName;
        QString filter;
        KVZFileDialogType type = FileDialogDefault;
        // The name that will be written, made of the chosen one and the selected filter;
        // the chosen name as it stands when not set.
        std::function<QString(const QString& chosen, const QString& selectedFilter)> complete;
        QFileDialog::Options options;
        // Further set-up of the dialog shown: view mode, button texts.
        std::function<void(QFileDialog&)> setUp;
    };
    // The one save dialog of the program; empty when cancelled. selectedFilter receives the
    // filter chosen and may preselect one.
    static QString getSaveName(QWidget* parent, const SaveRequest& request,
                               QString* selectedFilter = nullptr);

    // A name that ends in none of the selected filter's patterns gets defaultSuffix (without
    // dot), or the suffix of the filter ("Export-Dateien (*csv)": ".csv") when none is given.
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& startName,
                                   const QString& filter, QString* selectedFilter,
                                   QFileDialog::Options options, KVZFileDialogType type,
                                   const QString& defaultSuffix = QString());

    // A save dialog for a file that must end in "." + suffix (a diary, or a file another program
    // looks for by its suffix): a chosen name that does not end in it gets it.
    static QString getSaveFileNameEndingIn(QWidget* parent, const QString& caption, const QString& startName,
                                           const QString& filter, KVZFileDialogType type,
                                           const QString& suffix);
    // The save dialog of every diary file: filter "Kelvodex (*.kz2)", names end in ".kz2".
    static QString getSaveDiaryName(QWidget* parent, const QString& caption, const QString& startName,
                                    KVZFileDialogType type);
    static QString diaryFilter();
    // The name with "." + suffix added unless it ends in it (letter case aside); empty stays empty.
    static QString endingIn(const QString& name, const QString& suffix);
    // The name a save dialog's choice is written under: a name that ends in one of the filter's
    // patterns as it stands ("*csv" stands for ".csv"), any other with "." + suffix added, the
    // suffix of the filter when none is given ("Mängel 03.06.2024" under "(*csv)": "Mängel
    // 03.06.2024.csv"); empty stays empty.
    static QString completeName(const QString& name, const QString& filter,
                                const QString& suffix = QString());
    // The suffix of a filter's first pattern: "PDF (*.pdf)" and "(*pdf)" give "pdf"; none for "*".
    static QString filterSuffix(const QString& filter);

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
    // A queued answer stands in for the desktop's dialog: it gives the name as typed and has
    // asked nothing; its selected filter is the one given, else the one the dialog preselects.
    static void setTestMode(bool on);
    static bool testMode();
    static void setNextFileNames(const QStringList& names);
    static void setNextFileName(const QString& name, const QString& selectedFilter = QString());
    static QList<Request> requests();
    // The next open or save dialog is built as the user gets it and handed to the handler (to
    // type into, read, accept or reject) in place of a queued answer; it answers the dialog's
    // result.
    using DialogHandler = std::function<int(QFileDialog& dialog)>;
    static void setNextDialogHandler(DialogHandler handler);
    // Takes the next queued answer; used by the dialogs here and by one built elsewhere.
    static QStringList takeNextAnswer(const Request& request, QString* selectedFilter = nullptr);

    // The one road of every file dialog: the chosen files as the dialog gives them (no suffix added
    // here); none when cancelled. The dialog starts at the request's start path, whichever kind of
    // dialog the desktop gives, and stands in front of the windows behind it (KVZDialogs::execInFront).
    static std::optional<QStringList> run(QWidget* parent, const Request& request, QFileDialog::FileMode mode,
                                          QFileDialog::Options options, QString* selectedFilter,
                                          const std::function<void(QFileDialog&)>& setUp = {});

private:
    static bool mayReplace(QWidget* parent, const QString& caption, const QString& path);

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
