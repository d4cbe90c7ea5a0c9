#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzentrylistwidget.h"
#include "kvzentrywidget.h"
#include "kvzfiledialoghelper.h"
#include "kvzfilefixtures.h"
#include "kvzitemdelegate.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzrichtextedit.h"
#include "kvzshellhooks.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"

#include <QAbstractButton>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

namespace {
// The connections to a signal of any object: QObject::receivers, reached through a member
// pointer, as it is protected.
struct Receivers : QObject
{
    static int of(const QObject* object, const char* signal)
    {
        int (QObject::*count)(const char*) const = &Receivers::receivers;
        return (object->*count)(signal);
    }
};

const char* const ModelSignals[] = {
    SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)),
    SIGNAL(rowsAboutToBeRemoved(QModelIndex, int, int)), SIGNAL(rowsInserted(QModelIndex, int, int)),
    SIGNAL(layoutChanged(QList<QPersistentModelIndex>, QAbstractItemModel::LayoutChangeHint)),
    SIGNAL(modelReset())};

// What a table view holds and what its model carries: its selection models, the delegates
// that serve it (wherever they live) and their connections, and the connections to its model.
struct Held
{
    int selectionModels = 0;
    int delegates = 0;
    int delegateConnections = 0;
    QList<int> modelConnections;

    bool operator==(const Held& other) const
    {
        return selectionModels == other.selectionModels && delegates == other.delegates &&
               delegateConnections == other.delegateConnections && modelConnections == other.modelConnections;
    }
};

QString describe(const Held& held)
{
    QStringList connections;
    for (int count : held.modelConnections)
        connections << QString::number(count);
    return QStringLiteral("%1 selection models, %2 delegates with %3 connections, model connections %4")
        .arg(held.selectionModels)
        .arg(held.delegates)
        .arg(held.delegateConnections)
        .arg(connections.join(QLatin1Char('/')));
}
} // namespace

// The main window on a saved diary of eight reports, its report list walked down and up again
// and again: what the program holds does not grow with the reports shown, and nothing typed
// into a report is lost on the way.
class TstReportSwitches : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<KVZMainWindow> w;
    QString path;

    KVZDocument* doc() { return w->document; }
    KVZEntryWidget* editor() { return w->ui.widgetEntry; }
    KVZTableView* list() { return w->dockWidgetEntryList->ui.tableViewEntriesAll; }
    KVZTableView* concerns() { return editor()->ui.entrydataConcern; }

    static void settle()
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // A diary file of eight reports with a row in every section, opened in the shown window.
    void openDiary()
    {
        path = dir->filePath(QStringLiteral("Baustelle Süd.kz2"));
        {
            KvzTest::DiaryFixture diary;
            QVERIFY(diary.created());
            QCOMPARE(diary.buildDiary(7).size(), 8);
            QCOMPARE(diary.doc()->saveDocument(path), 0);
        }
        w = std::make_unique<KVZMainWindow>();
        mainWindow = w.get();
        w->resize(1400, 900);
        w->show();
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(w->openDocument(path, true, true), 0);
        settle();
        QVERIFY(editor()->currentReportId() > 0);
        KVZMessageBox::clearShown();
    }

    // Down over `steps` reports and Up back, `rounds` times, key by key in the report list;
    // every key shows another report.
    void walk(int steps, int rounds)
    {
        list()->setFocus(Qt::MouseFocusReason);
        for (int round = 0; round < rounds; ++round) {
            for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
                for (int i = 0; i < steps; ++i) {
                    const int before = editor()->currentReportId();
                    QTest::keyClick(list(), key);
                    settle();
                    QVERIFY(editor()->currentReportId() != before);
                }
            }
        }
    }

    void showPageOf(QWidget* widget)
    {
        KvzTest::showPageOf(editor()->ui.tabWidget, widget);
        settle();
    }

    Held heldBy(KVZTableView* view)
    {
        Held held;
        held.selectionModels =
            view->findChildren<QItemSelectionModel*>(QString(), Qt::FindDirectChildrenOnly).size();
        QList<KVZItemDelegate*> delegates = w->findChildren<KVZItemDelegate*>();
        delegates += doc()->findChildren<KVZItemDelegate*>();
        for (KVZItemDelegate* delegate : delegates) {
            if (delegate->view != view)
                continue;
            ++held.delegates;
            held.delegateConnections +=
                Receivers::of(delegate, SIGNAL(hoursChangedByUser(QModelIndex))) +
                Receivers::of(delegate, SIGNAL(timeRecordingTimeChangedByUser(QModelIndex, bool)));
        }
        if (const QAbstractItemModel* model = view->model()) {
            for (const char* signal : ModelSignals)
                held.modelConnections << Receivers::of(model, signal);
        }
        return held;
    }

    // Every table view of the window: the report's tables, the report list, the photo windows'.
    QHash<KVZTableView*, Held> heldByEveryView()
    {
        QHash<KVZTableView*, Held> held;
        for (KVZTableView* view : w->findChildren<KVZTableView*>())
            held.insert(view, heldBy(view));
        return held;
    }

    // The icon of each button of the report editor.
    QHash<QAbstractButton*, qint64> editorIcons()
    {
        QHash<QAbstractButton*, qint64> icons;
        for (QAbstractButton* button : editor()->findChildren<QAbstractButton*>())
            icons.insert(button, button->icon().cacheKey());
        return icons;
    }

    // The report ids whose section models the document holds.
    QSet<int> reportsWithModels()
    {
        QSet<int> ids;
        for (const QMap<int, KVZSqlTableModel*>& registry : doc()->m_modelEntrySections) {
            for (auto it = registry.cbegin(); it != registry.cend(); ++it)
                ids.insert(it.key());
        }
        return ids;
    }

    // A value of the report in the saved file.
    QVariant stored(const char* sql, int report)
    {
        return KvzTest::scalarInFile(path, QString::fromUtf8(sql).arg(report));
    }

    // A new row of the concerns' table by its "+" button, its description typed key by key;
    // the cell's editor stays open.
    void typeConcern(const QString& text)
    {
        showPageOf(concerns());
        QTest::mouseClick(concerns()->addButton(), Qt::LeftButton);
        settle();
        const KVZSqlTableModel* rows = concerns()->kvzModel();
        const QModelIndex cell =
            rows->index(concerns()->currentIndex().row(), rows->fieldIndex(QStringLiteral("description")));
        KvzTest::doubleClickCell(concerns(), cell);
        settle();
        // The cell's editor has the focus.
        QVERIFY(concerns()->viewport()->isAncestorOf(QApplication::focusWidget()));
        KvzTest::typeKeys(text);
    }

    void typeWeather(const QString& text)
    {
        QLineEdit* field = editor()->ui.entrydataEnvWeather1;
        showPageOf(field);
        field->setFocus();
        QVERIFY(field->hasFocus());
        field->selectAll();
        KvzTest::typeKeys(text);
        // The learned weather texts may offer themselves; Escape closes the offer.
        if (QWidget* offer = QApplication::activePopupWidget())
            QTest::keyClick(offer, Qt::Key_Escape);
    }

    void typeNotice(const QString& text)
    {
        KVZSpellCheckerCompleterTextEdit* field = editor()->ui.entrydataNotice->editor();
        showPageOf(field);
        field->setFocus();
        QVERIFY(field->hasFocus());
        field->moveCursor(QTextCursor::End);
        KvzTest::typeKeys(text);
    }

    // What the shown report's concerns' table shows in its description column.
    QStringList shownConcerns()
    {
        QStringList texts;
        const KVZSqlTableModel* rows = concerns()->kvzModel();
        const int column = rows->fieldIndex(QStringLiteral("description"));
        for (int row = 0; row < rows->rowCount(); ++row)
            texts << rows->index(row, column).data(Qt::DisplayRole).toString();
        return texts;
    }

private slots:
    void init()
    {
        QSettings().clear();
        KVZShellHooks::reset();
        KVZMessageBox::clearShown();
        KVZFileDialogHelper::setTestMode(true);
        KVZDocument::setModified(false);
        dir = std::make_unique<QTemporaryDir>();
    }

    void cleanup()
    {
        if (w) {
            w->closeDocument(false);
            w.reset();
        }
        mainWindow = nullptr;
        KVZDocument::setModified(false);
    }

    // Each table view keeps one selection model and one delegate however often the reports
    // change under it, and a report shown again carries as many connections as the first time;
    // the document holds the section models of the shown report only, and the editor's buttons
    // their icons.
    void whatAViewHoldsStaysAfterManySwitches()
    {
        openDiary();
        const int first = editor()->currentReportId();
        walk(7, 1); // every report shown once
        QCOMPARE(editor()->currentReportId(), first);
        const QHash<KVZTableView*, Held> once = heldByEveryView();
        const QHash<QAbstractButton*, qint64> iconsOnce = editorIcons();
        QCOMPARE(once.value(concerns()).selectionModels, 1);
        QCOMPARE(once.value(concerns()).delegates, 1);

        walk(7, 8);
        QCOMPARE(editor()->currentReportId(), first);
        const QHash<KVZTableView*, Held> often = heldByEveryView();
        QCOMPARE(often.size(), once.size());
        for (auto it = once.cbegin(); it != once.cend(); ++it) {
            const QString name = it.key()->objectName();
            QVERIFY2(it.value().selectionModels <= 1 && it.value().delegates <= 1,
                     qPrintable(name + QStringLiteral(": ") + describe(it.value())));
            QVERIFY2(often.value(it.key()) == it.value(),
                     qPrintable(QStringLiteral("%1: %2, then %3")
                                    .arg(name, describe(it.value()), describe(often.value(it.key())))));
        }
        QCOMPARE(reportsWithModels(), QSet<int>{first});
        // A button keeps its icon while its picture stays: a new one would be scaled and
        // cached anew at every report.
        const QHash<QAbstractButton*, qint64> iconsOften = editorIcons();
        QCOMPARE(iconsOften.size(), iconsOnce.size());
        for (auto it = iconsOnce.cbegin(); it != iconsOnce.cend(); ++it)
            QVERIFY2(iconsOften.value(it.key()) == it.value(), qPrintable(it.key()->objectName()));
    }

    // Text typed into a report's table, a field and a formatted text, before the walk away and
    // back or after it: shown again on the way back and stored by the save.
    void typedTextSurvivesSwitchesAndTheSave_data()
    {
        QTest::addColumn<bool>("typedBeforeTheWalk");
        QTest::newRow("typed, then the walk, then the save") << true;
        QTest::newRow("the walk, then typed and saved") << false;
    }
    void typedTextSurvivesSwitchesAndTheSave()
    {
        QFETCH(bool, typedBeforeTheWalk);
        openDiary();
        const int first = editor()->currentReportId();
        if (!typedBeforeTheWalk)
            walk(7, 6);
        typeWeather(QStringLiteral("Nieselregen"));
        typeNotice(QStringLiteral("Kran abgebaut"));
        typeConcern(QStringLiteral("Fugen prüfen"));
        if (typedBeforeTheWalk)
            walk(7, 6);
        QCOMPARE(editor()->currentReportId(), first);
        QCOMPARE(editor()->ui.entrydataEnvWeather1->text(), QStringLiteral("Nieselregen"));
        QCOMPARE(editor()->ui.entrydataNotice->editor()->toPlainText(), QStringLiteral("Kran abgebaut"));
        if (typedBeforeTheWalk)
            QCOMPARE(shownConcerns(), (QStringList{QString(), QStringLiteral("Fugen prüfen")}));

        w->ui.actionFileSave->trigger();
        settle();
        QVERIFY(!KVZDocument::isModified());
        QCOMPARE(stored("SELECT env_weather1 FROM entry WHERE id = %1", first).toString(),
                 QStringLiteral("Nieselregen"));
        QVERIFY(stored("SELECT notice FROM entry WHERE id = %1", first)
                    .toString()
                    .contains(QStringLiteral("Kran abgebaut")));
        QCOMPARE(stored("SELECT group_concat(description, '|') FROM entry_concern WHERE entry_id = %1", first)
                     .toString(),
                 QStringLiteral("|Fugen prüfen"));
        QCOMPARE(editor()->currentReportId(), first);
        QCOMPARE(shownConcerns(), (QStringList{QString(), QStringLiteral("Fugen prüfen")}));
    }
};

KVZ_TEST_MAIN(TstReportSwitches)
#include "tst_reportswitches.moc"
