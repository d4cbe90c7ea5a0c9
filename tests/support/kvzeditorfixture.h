#pragma once

#include "kvzallentrytablemodel.h"
#include "kvzdiaryfixture.h"
#include "kvzdocumenthooks.h"
#include "kvzentrywidget.h"
#include "kvztestsupport.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace KvzTest {
// A diary of a few reports with a report editor bound to it, for the tests of the
// editor area (they link kvz_editor themselves).
class EditorFixture
{
protected:
    std::unique_ptr<DiaryFixture> diary;
    std::unique_ptr<KVZEntryWidget> editor;
    QList<int> ids;

    KVZDocument* doc() { return diary->doc(); }
    KVZAllEntryTableModel* all() { return doc()->modelEntryAll(); }

    // `reports` reports beside the first one; false when the diary could not be made.
    bool setUpEditor(int reports)
    {
        diary = std::make_unique<DiaryFixture>();
        if (!diary->created())
            return false;
        ids = diary->buildDiary(reports);
        reopenEditor();
        return true;
    }

    // A new editor on models read again from the file (after changes made by SQL).
    void reopenEditor()
    {
        all()->select();
        doc()->modelKvz()->select();
        doc()->modelExternalEntryNumber()->select();
        editor = std::make_unique<KVZEntryWidget>();
        editor->slotDocumentOpened(doc());
        // What the editor shows and has not written counts, as in the window.
        KVZDocumentHooks::instance().unwrittenEdits = [this] {
            return editor && editor->hasUnwrittenEdits();
        };
        QCoreApplication::sendPostedEvents();
    }

    // The editor as the user has it: shown, active and on the page of the widget.
    void showWith(QWidget* widget)
    {
        showPageOf(editor->ui.tabWidget, widget);
        editor->show();
        QApplication::setActiveWindow(editor.get());
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
    }

    void tearDownEditor()
    {
        KVZDocumentHooks::instance().unwrittenEdits = nullptr;
        editor.reset();
        diary.reset();
        KVZDocument::setModified(false);
    }
};
} // namespace KvzTest
