#pragma once

#include "kvzdialogs.h"
#include "kvzdiaryfixture.h"
#include "kvzfiledialoghelper.h"
#include "kvzimagemanagerwidget.h"
#include "kvzmessagebox.h"

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace KvzTest {
// The photo windows' tests: a new diary with one report beside the first, a temporary
// folder for files, and the settings and the recorded boxes and dialogs cleared.
class PhotoReport
{
public:
    PhotoReport()
    {
        QSettings().clear();
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        KVZFileDialogHelper::setTestMode(true);
        report = diary.addReport();
    }

    bool created() const { return diary.created() && report > 0 && folder.isValid(); }
    KVZDocument* doc() { return diary.doc(); }
    QString file(const QString& name) const { return folder.filePath(name); }

    // A photo window of the category bound to the report (not shown yet).
    std::unique_ptr<KVZImageManagerWidget> window(int category)
    {
        auto w = std::make_unique<KVZImageManagerWidget>(category, nullptr);
        w->slotDocumentOpened(doc());
        w->setModel(category, report);
        return w;
    }

    DiaryFixture diary;
    QTemporaryDir folder;
    int report = 0;
};
} // namespace KvzTest
