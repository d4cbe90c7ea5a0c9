#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QScriptValue>
#include <QString>

class KVZDocument;
class QScriptContext;
class QScriptEngine;

// Runs the layout scripts of the scripts folder beside the program. Each run
// builds its own engine with its globals, evaluates its files in a fixed order
// and destroys the engine; a failing file is reported through
// scriptErrorOccured and the run goes on with the next one.
class KVZScriptEnv : public QObject
{
    Q_OBJECT
public:
    enum PRINTING_TARGET
    {
        PRINTING_TARGET_PRINTER = 0,
        PRINTING_TARGET_PDF = 1,
        PRINTING_TARGET_PDF_DIALOG = 2,
        PRINTING_TARGET_PICTURES = 3
    };
    enum PRINTING_MODE
    {
        PRINTING_MODE_ENTRIES = 0,
        PRINTING_MODE_ENTRIES_LIST = 1,
        PRINTING_MODE_EMPTYFORM = 2,
        PRINTING_MODE_COMPANYLIST = 3
    };
    enum IMPORTEXPORT_TARGET
    {
        IMPORTEXPORT_TARGET_POCKETPC = 1
    };
    enum IMPORTEXPORT_MODE
    {
        IMPORTEXPORT_MODE_IMPORT_ENTRY = 0,
        IMPORTEXPORT_MODE_NONE = 1,
        IMPORTEXPORT_MODE_EXPORT_ENTRY = 2,
        IMPORTEXPORT_MODE_EXPORT_COMPANYLIST = 3
    };

    explicit KVZScriptEnv(QObject* parent = nullptr);
    ~KVZScriptEnv() override;

    // The user's printout texts by standard text, refreshed by every run.
    static QMap<QString, QString> mtr;

    // "../Scripts" beside the program, absolute and cleaned.
    static QString scriptsFolder();

    void setupEngineI18n(QScriptEngine& engine);
    static QScriptValue funcI18nTr(QScriptContext* context, QScriptEngine* engine);
    void setupEngineTask(QScriptEngine& engine, const QList<int>& ids, int id);
    // An empty folder means the scripts folder.
    void execScriptFile(QScriptEngine& engine, const QString& file, const QString& folder);

    // Prints the layout of the mode through the printing scripts: on a printer, into a
    // PDF file (the given path, or one chosen in a save dialog) or into one picture
    // file per page appended to pictureFiles. False when the print dialog is not
    // accepted or there is no PDF path; nothing is evaluated then.
    bool processPrinting(PRINTING_TARGET target, PRINTING_MODE mode, KVZDocument* document,
                         QList<int> reportIds, QString pdfPath, QList<QString>* pictureFiles,
                         QString searchTerm, bool caseSensitive, bool wholeWord);
    // Writes "fontcreate.js" (createFonts) from "fonts.txt" of the scripts folder.
    static void make_font_js();
    // The private folder "fontcreate.js" is written into and evaluated from.
    static QString fontScriptFolder();
    // Splits a NUL-terminated text in place at the separator into at most max fields.
    static int str_split(char* text, char separator, char** fields, int max);

    bool processImportExport(IMPORTEXPORT_TARGET target, IMPORTEXPORT_MODE mode, KVZDocument* document,
                             int reportId);
    bool processPhotoAlbum(KVZDocument* document, int layout);
    // Null when the run took place, else the first file that cannot be opened.
    QString processPhotoAlbum4Upload(KVZDocument* document, const QString& script, const QString& folder);

signals:
    void scriptErrorOccured(QString file, int line, QString message);

private:
    static QString defaultPdfName(PRINTING_MODE mode, KVZDocument* document, const QList<int>& reportIds);
    void setupAlbumEngine(QScriptEngine& engine, KVZDocument* document);
};
