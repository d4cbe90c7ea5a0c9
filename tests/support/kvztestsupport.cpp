#include "kvztestsupport.h"

#include "kvzclock.h"
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace KvzTest {
void init()
{
    // Settings, data and temporary files go into a folder that lives as long as the test.
    static QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    qputenv("TMPDIR", (home.path() + "/tmp").toLocal8Bit());
    QDir().mkpath(home.path() + "/tmp");
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Tramveld - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvodex"));
    QSettings().clear();
    KVZMessageBox::setTestMode(true);
    KVZFileDialogHelper::setTestMode(true);
    KVZDesktop::setRecording(true);
    KVZDialogs::setTestMode(true);
}

QString dataDir()
{
    return QStringLiteral(KVZ_TEST_DATA_DIR);
}

void typeCellByCell(const QStringList& texts)
{
    for (const QString& text : texts) {
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClicks(target, text);
        QTest::keyClick(target, Qt::Key_Tab);
    }
}
} // namespace KvzTest
