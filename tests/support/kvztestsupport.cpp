/*
 * Drives the program's widgets the way a user does and keeps its settings, files and dialogs
 * within the test. The typing helpers share one lookup of the key's receiver, made anew for each
 * key, so text follows the focus when a key moves it. Pauses are made on the steady clock that
 * init() sets, not by waiting. The helpers that answer message boxes only install a handler, so
 * they have to be called before the action that opens the box.
 */
#include "kvztestsupport.h"

#include "kvzfrontwindow.h"

#include "kvzclock.h"
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzfiledialoghelper.h"
#include "kvzfrontwindow.h"
#include "kvzmessagebox.h"
#include "kvztypedkeys.h"
#include "kvzusertime.h"

#include <QAbstractProxyModel>
#include <QSettings>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QStyleOption>
#include <QTemporaryDir>

namespace KvzTest {
void init()
{
    // Settings, data and temporary files go into a folder that lives as long as the test.
    static QTemporaryDir home;
    // The environment is set before the first QSettings is made, and processes the test starts
    // inherit it. The folder itself is created before TMPDIR changes, so it lies outside the
    // temporary folder named below.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    qputenv("TMPDIR", (home.path() + "/tmp").toLocal8Bit());
    QDir().mkpath(home.path() + "/tmp");
    initStartedProcess();
    // Needs the organization and application names set just before, which choose the settings to
    // clear. It stays out of initStartedProcess(), where it would wipe the settings a second copy
    // shares with its test.
    QSettings().clear();
    // The user types without a pause unless a test makes one (Typist::pause). The clock stands
    // far from 0, where the toolkit's test clicks count their own times.
    KVZClock::setSteadyMs(StartMs);
    KVZUserTime::watch();
}

void initStartedProcess()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Tramveld - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvodex"));
    KVZMessageBox::setTestMode(true);
    KVZFileDialogHelper::setTestMode(true);
    KVZDesktop::setRecording(true);
    KVZDialogs::setTestMode(true);
}

void userPauses()
{
    // Added to the present reading, so pauses in a row add up; no real time passes.
    KVZClock::setSteadyMs(KVZClock::steadyMs() + KVZTypedKeys::PauseMs);
}

QString dataDir()
{
    return QStringLiteral(KVZ_TEST_DATA_DIR);
}

QWidget* keyReceiver()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

void typeKey(QWidget* receiver, QChar character)
{
    // QTest::keyClick() takes a plain char, so other letters need their key code spelled out: "ü"
    // (U+00FC) becomes "Ü" (U+00DC), which is Qt::Key_Udiaeresis.
    if (character.unicode() < 0x80)
        QTest::keyClick(receiver, character.toLatin1());
    else // a letter of a German or Spanish keyboard, its key named by its capital
        QTest::sendKeyEvent(QTest::Click, receiver, Qt::Key(character.toUpper().unicode()),
                            QString(character), Qt::NoModifier);
}

// The event loop runs between two keys, as it does while a user types.
void typeKeys(const QString& text)
{
    for (const QChar c : text) {
        typeKey(keyReceiver(), c);
        QCoreApplication::processEvents();
    }
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(keyReceiver(), key, modifiers);
    QCoreApplication::processEvents();
}

void postKeys(QWidget* widget, const QString& text)
{
    QWindow* window = widget->window()->windowHandle();
    for (const QChar c : text) {
        const Qt::Key key = c == QLatin1Char('\r')   ? Qt::Key_Return
                            : c == QLatin1Char('\t') ? Qt::Key_Tab
                                                     : Qt::Key(c.toUpper().unicode());
        // The event queue takes ownership of posted events, so they are made with new and not
        // deleted here.
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(window, new QKeyEvent(type, key, Qt::NoModifier, QString(c)));
    }
}

QStringList typeCellByCell(const QStringList& texts, const std::function<QString(QWidget*)>& name)
{
    QStringList reached;
    for (const QString& text : texts) {
        QWidget* target = QApplication::focusWidget();
        // QVERIFY returns without a value, which a function returning a list cannot do. This
        // records the failure, and the list ends up shorter than the texts.
        if (!QTest::qVerify(target != nullptr, "QApplication::focusWidget()", "", __FILE__, __LINE__))
            break;
        // Named before typing, because the keys or the Tab may close the editor or move the focus.
        reached << (name ? name(target) : target->objectName());
        typeKeys(text);
        pressKey(Qt::Key_Tab);
    }
    return reached;
}

bool focusShown(const QWidget* widget)
{
    if (!widget || !widget->hasFocus() || !widget->isVisible() || widget->rect().isEmpty())
        return false;
    // Having the focus is not enough: initFrom() also takes from the window whether the keyboard
    // moved the focus, on which many styles let the focus frame depend.
    QStyleOption option;
    option.initFrom(widget);
    return option.state.testFlag(QStyle::State_HasFocus) &&
           option.state.testFlag(QStyle::State_KeyboardFocusChange);
}

void answerLikeAShownBox(QMessageBox::StandardButton answer)
{
    // The answer is captured by value because the handler runs after this function has returned.
    KVZMessageBox::setNextBoxHandler([answer](QMessageBox& box) {
        QWidget* window = QApplication::activeWindow();
        box.show();
        QApplication::setActiveWindow(&box);
        QCoreApplication::processEvents();
        box.hide();
        QCoreApplication::processEvents();
        if (window)
            QApplication::setActiveWindow(window);
        return int(answer);
    });
}

QMessageBox* boxOnScreen()
{
    if (auto* active = qobject_cast<QMessageBox*>(QApplication::activeWindow()))
        return active;
    return qobject_cast<QMessageBox*>(KVZFrontWindow::shown());
}

void showNextBox()
{
    // exec() runs its own event loop until the box is answered, so the keys or clicks must already
    // be scheduled.
    KVZMessageBox::setNextBoxHandler([](QMessageBox& box) { return box.exec(); });
}

void showPageOf(QTabWidget* tabs, const QWidget* widget)
{
    for (int page = 0; page < tabs->count(); ++page) {
        if (tabs->widget(page)->isAncestorOf(widget))
            tabs->setCurrentIndex(page);
    }
}

void doubleClickCell(QAbstractItemView* view, const QModelIndex& cell)
{
    // visualRect() is in viewport coordinates, so the clicks go to the viewport; the cell must be
    // scrolled into view.
    const QPoint centre = view->visualRect(cell).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
}

std::function<QString(QWidget*)> editedColumn(const QAbstractItemView* view)
{
    // The returned function keeps the bare pointer, so the view must outlive it.
    return [view](QWidget* focused) {
        const QModelIndex cell = view->currentIndex();
        if (!cell.isValid() || view->indexWidget(cell) != focused)
            return QString();
        const QAbstractItemModel* model = view->model();
        // Unwraps stacked proxies down to the source model. The column number is not mapped along
        // the way, so the proxies must leave the columns in place.
        while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model))
            model = proxy->sourceModel();
        const auto* table = qobject_cast<const QSqlQueryModel*>(model);
        // Without an SQL model the number serves as the name: the third column gives "2".
        return table ? table->record().fieldName(cell.column()) : QString::number(cell.column());
    };
}
} // namespace KvzTest
