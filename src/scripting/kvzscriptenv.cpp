/*
 * Sets up script engines and runs script files in them for import, export and photo albums. Each
 * process method builds its own engine and runs the common script before the specific one in the
 * same global object, so the later script can use what the earlier defined. Script failures are
 * reported through the scriptErrorOccured signal, not the return value. The replacement texts for
 * tr are static, thus shared by all engines and reloaded whenever one is set up.
 */
#include "kvzscriptenv.h"

#include "kvzappfolders.h"
#include "kvzdocument.h"
#include "kvzfiledialoghelper.h"
#include "kvzprinttextmodel.h"
#include "kvzscriptguiapi.h"
#include "kvzscriptioapi.h"
#include "kvzscriptwatchdog.h"
#include "kvztransactionrestore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScriptContext>
#include <QScriptEngine>

QMap<QString, QString> KVZScriptEnv::mtr;

namespace {
const char* const CommonScript = "common.js";

bool readable(const QString& path)
{
    // Opening the file is the test itself, the same way execScriptFile will open it; the
    // destructor closes it again.
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}
} // namespace

KVZScriptEnv::KVZScriptEnv(QObject* parent) : QObject(parent) {}

KVZScriptEnv::~KVZScriptEnv() = default;

QString KVZScriptEnv::scriptsFolder()
{
    return KVZAppFolders::resolve(QStringLiteral("../Scripts"));
}

void KVZScriptEnv::setupEngineI18n(QScriptEngine& engine)
{
    mtr.clear();
    engine.globalObject().setProperty(QStringLiteral("tr"), engine.newFunction(funcI18nTr, 0));
    // funcI18nTr reads the map when a script calls tr, so filling it after registering the
    // function is early enough.
    mtr = KVZPrintTextModel::getValues();
}

QScriptValue KVZScriptEnv::funcI18nTr(QScriptContext* context, QScriptEngine* engine)
{
    const int count = context->argumentCount();
    // Wrong arguments raise an exception inside the script, which the script can catch; otherwise
    // it surfaces in execScriptFile.
    if (count < 1 || count > 2)
        return context->throwError(
            QCoreApplication::translate("KVZScriptEnv", "Ein oder zwei Parameter erwartet (%1)").arg(count));
    if (!context->argument(0).isString())
        return context->throwError(
            QCoreApplication::translate("KVZScriptEnv", "Der erste Parameter muss ein String sein"));
    // Kept in a variable because translate gets a bare pointer into these bytes.
    const QByteArray source = context->argument(0).toString().toUtf8();
    QByteArray disambiguation;
    if (count == 2) {
        if (!context->argument(1).isString())
            return context->throwError(
                QCoreApplication::translate("KVZScriptEnv", "Der zweite Parameter muss ein String sein"));
        disambiguation = context->argument(1).toString().toUtf8();
    }
    // Without a second argument the disambiguation is a null pointer, not an empty string.
    const QString translated = QCoreApplication::translate("Scripts", source.constData(),
                                                           count == 2 ? disambiguation.constData() : nullptr);
    // The lookup key is the translated text, not the source: if "A" translates to "B", the entry
    // for "B" counts. An empty replacement is treated as none, so the translation is returned.
    const auto replacement = mtr.constFind(translated);
    if (replacement != mtr.constEnd() && !replacement.value().isEmpty())
        return QScriptValue(engine, replacement.value());
    return QScriptValue(engine, translated);
}

void KVZScriptEnv::setupEngineTask(QScriptEngine& engine, const QList<int>& ids, int id)
{
    // Scripts see the ids as an array in the same order: ids 4 and 7 make task.entry_ids[1] equal
    // 7. An empty list gives an empty array, not an undefined property.
    QScriptValue list = engine.newArray(uint(ids.size()));
    for (int i = 0; i < ids.size(); ++i)
        list.setProperty(quint32(i), QScriptValue(ids.at(i)));
    QScriptValue task = engine.newObject();
    task.setProperty(QStringLiteral("entry_id"), QScriptValue(id));
    task.setProperty(QStringLiteral("entry_ids"), list);
    engine.globalObject().setProperty(QStringLiteral("task"), task);
}

void KVZScriptEnv::execScriptFile(QScriptEngine& engine, const QString& file, const QString& folder)
{
    const QString path =
        folder.isEmpty() ? KVZAppFolders::resolve(QStringLiteral("../Scripts/") + file) : folder + '/' + file;
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        emit scriptErrorOccured(path, 0, tr("Die Script-Datei %1 wurde nicht gefunden!").arg(path));
        return;
    }
    QByteArray bytes = source.readAll();
    // The script ends at the first null byte; whatever follows it is not evaluated.
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    // A result here means the run was stopped; returning at once keeps it to one signal, without
    // the exception check below.
    if (const auto stopped = KVZScriptWatchdog::evaluate(engine, QString::fromUtf8(bytes), path)) {
        emit scriptErrorOccured(path, stopped->line, stopped->message);
        return;
    }
    if (engine.hasUncaughtException()) {
        // Line, text and backtrace are collected before clearExceptions, which discards them.
        const int line = engine.uncaughtExceptionLineNumber();
        const QString message = engine.uncaughtException().toString() + QStringLiteral("\n\n") +
                                engine.uncaughtExceptionBacktrace().join('\n');
        engine.clearExceptions();
        emit scriptErrorOccured(path, line, message);
    }
}

void KVZScriptEnv::setupAlbumEngine(QScriptEngine& engine, KVZDocument* document)
{
    setupEngineI18n(engine);
    document->setupScriptEngine(&engine);
    KVZScriptIoAPI::setupScriptEngine(&engine);
    KVZScriptGuiAPI::setupScriptEngine(&engine);
}

bool KVZScriptEnv::processImportExport(IMPORTEXPORT_TARGET target, IMPORTEXPORT_MODE mode,
                                       KVZDocument* document, int reportId)
{
    // Declared before the engine, so it is destroyed after the engine is gone.
    KVZTransactionRestore restore(document);
    QScriptEngine engine;
    setupAlbumEngine(engine, document);
    setupEngineTask(engine, QList<int>(), reportId);
    // A failure here is signalled but does not stop the files after it.
    execScriptFile(engine, CommonScript, QString());
    execScriptFile(engine, QStringLiteral("importexport-common.js"), QString());
    // For another target or mode just the two common scripts run, and the result is still true.
    if (target == IMPORTEXPORT_TARGET_POCKETPC) {
        switch (mode) {
        case IMPORTEXPORT_MODE_IMPORT_ENTRY:
            execScriptFile(engine, QStringLiteral("import-pocketpc-entry.js"), QString());
            break;
        case IMPORTEXPORT_MODE_EXPORT_ENTRY:
            execScriptFile(engine, QStringLiteral("export-pocketpc-entry.js"), QString());
            break;
        case IMPORTEXPORT_MODE_EXPORT_COMPANYLIST:
            execScriptFile(engine, QStringLiteral("export-pocketpc-companylist.js"), QString());
            break;
        default:
            break;
        }
    }
    return true;
}

bool KVZScriptEnv::processPhotoAlbum(KVZDocument* document, int layout)
{
    // The position is the layout number, so the order must match the numbers callers pass.
    static const char* const layouts[] = {"photoalbum-tab.js", "photoalbum.js", "photoalbum-ot.js"};
    KVZTransactionRestore restore(document);
    QScriptEngine engine;
    setupAlbumEngine(engine, document);
    const QString folder = scriptsFolder();
    if (layout >= 0 && layout <= 2) {
        execScriptFile(engine, CommonScript, folder);
        execScriptFile(engine, layouts[layout], folder);
        return true;
    }
    // Layout 3 lets the user choose the file; other numbers end here without running a script.
    if (layout != 3)
        return false;
    const QString chosen = KVZFileDialogHelper::getOpenFileName(
        nullptr, tr("Layout-Datei auswählen"), KVZAppFolders::resolve(QStringLiteral("../Scripts/")),
        tr("Fotoalbum Layout Dateien (*.js)"), nullptr, QFileDialog::Options(),
        KVZFileDialogHelper::FileDialogDefault);
    if (chosen.isEmpty())
        return false;
    // Split into name and folder because execScriptFile joins the two itself. The common script
    // still comes from the scripts folder, wherever the chosen file lies.
    const QFileInfo info(QDir::fromNativeSeparators(chosen));
    execScriptFile(engine, CommonScript, folder);
    execScriptFile(engine, info.fileName(), info.path());
    return true;
}

QString KVZScriptEnv::processPhotoAlbum4Upload(KVZDocument* document, const QString& script,
                                               const QString& folder)
{
    const QString scripts = scriptsFolder();
    const QString layoutPath = (folder.isEmpty() ? scripts : folder) + '/' + script;
    const QString commonPath = scripts + '/' + CommonScript;
    // Both files are checked before an engine exists, so neither script runs when one cannot be
    // read. The path returned names the first such file; an empty string means both were run, even
    // if a script then signalled an error.
    if (!readable(commonPath))
        return commonPath;
    if (!readable(layoutPath))
        return layoutPath;
    KVZTransactionRestore restore(document);
    QScriptEngine engine;
    setupAlbumEngine(engine, document);
    execScriptFile(engine, CommonScript, scripts);
    execScriptFile(engine, script, folder);
    return QString();
}
