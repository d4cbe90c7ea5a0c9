#pragma once

#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class KVZDocument;
class QWidget;

// Links the open diary to a project file of the separate defect-manager program
// and starts that program with the project and the diary. Every refusal is told
// in a box, and nothing is started then.
class KVZDefectManagerLink
{
    Q_DECLARE_TR_FUNCTIONS(KVZEntryWidget)

public:
    // The setting with the address of the program's download page (empty: no link).
    static constexpr const char* DownloadUrlKey = "links/defectManagerDownload";
    static constexpr const char* FirstPathFile = "/Library/Preferences/TVSAppPath.txt";
    static constexpr const char* SecondPathFile = "/Library/Preferences/TVSAppPathVivovode.txt";
    enum ConnectMode
    {
        NewProject = 101,
        AssignedProject = 102,
        StoredLink = 103
    };
    enum Owner
    {
        ProjectUnreadable = -1,
        FreeOrOwn = 0,
        OtherDiary = 1
    };

    // The editor parents the file dialogs; `icon` is the window icon of the boxes.
    KVZDefectManagerLink(KVZDocument* document, QWidget* editor, const QIcon& icon);

    void start();
    // The program named by the path files in the preferences folder under HOME,
    // empty after a box told why there is none.
    QString installationPath();
    // Which diary the project belongs to, by its "kelvoDiaryDatabasePath".
    Owner projectOwner(const QString& projectPath);

private:
    bool saveFirst();
    QString linkedProject(const QString& diary, int* mode);
    QString relinkMissing(const QString& missing, int* mode);
    QString newLink(const QString& diary, int* mode);
    bool projectInUse(const QString& project);
    // A message titled with the program's name, with one OK button.
    void tell(QMessageBox::Icon kind, const QString& text, Qt::TextFormat format = Qt::PlainText);
    // A question titled so: the index of the chosen text button, else the standard button
    // that closed it; defaultAnswer names the default button the same way.
    int ask(QMessageBox::Icon kind, const QString& text, const QStringList& choices,
            QMessageBox::StandardButtons buttons, int defaultAnswer, Qt::TextFormat format = Qt::PlainText);
    QWidget* mainWindow() const;

    KVZDocument* doc;
    QWidget* editor;
    QIcon icon;
};
