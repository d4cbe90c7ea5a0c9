#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>

#include <functional>

class KVZCloudSync;
class KVZDocument;
class QWidget;

// "Kelvodex Folgedatei anlegen": continues the open diary in a follow-up document. Brings
// the diary up to date (waiting exchange files, the current file format), has the user
// choose the new file, builds it in a temporary file, saves the diary, puts the new file in
// place, opens it and moves the diary's synchronisation over to it. The window's document
// commands and the open diary come through the sync object's hooks.
class KVZFollowUpCommand
{
    Q_DECLARE_TR_FUNCTIONS(KVZMainWindow)

public:
    static constexpr const char* Connection = "EXPORTDOC";

    // Fills the registered, unopened connection with the follow-up document of the open
    // diary and marks the diary; false after its own message.
    using Writer = std::function<bool(QSqlDatabase db, const QString& targetPath)>;

    KVZCloudSync* sync;
    QPointer<QWidget> window;
    Writer writer;

    void run();

private:
    bool refused(const KVZDocument& doc, const QString& path) const;
    void mergeWaitingFiles(KVZDocument& doc, const QString& path);
    bool saveInCurrentFormat(KVZDocument& doc, const QString& path);
    bool confirmed(const KVZDocument& doc, bool& marked) const;
    QString chooseTarget(const QString& path) const;
    bool build(const QString& tempPath, const QString& targetPath);
    bool place(const QString& tempPath, const QString& targetPath);
    void handOver(KVZDocument& doc, const QString& targetPath);
};
