#include "kvzclock.h"
#include "kvzdialogs.h"
#include "kvzfiledialoghelper.h"
#include "kvztestsupport.h"
#include "kvztypist.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFontDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <dlfcn.h>

namespace {
// Whether the window system's display opens: GNOME's toolkit ends the program where it does not.
bool displayOpens()
{
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY);
    auto* open = x11 ? reinterpret_cast<void* (*)(const char*)>(dlsym(x11, "XOpenDisplay")) : nullptr;
    auto* close = x11 ? reinterpret_cast<int (*)(void*)>(dlsym(x11, "XCloseDisplay")) : nullptr;
    void* display = open && close ? open(nullptr) : nullptr;
    if (display)
        close(display);
    return display;
}

// Whether the toolkit's platform theme runs GNOME's dialogs: it has loaded GNOME's toolkit.
bool desktopsDialogs()
{
    return dlopen("libgtk-3.so.0", RTLD_LAZY | RTLD_NOLOAD);
}

// The text of the field with the focus in GNOME's dialog on the screen; null while none shows.
QString typedInTheDesktopsDialog()
{
    struct List
    {
        void* data;
        List* next;
        List* prev;
    };
    void* gtk = dlopen("libgtk-3.so.0", RTLD_LAZY | RTLD_NOLOAD);
    void* gobject = dlopen("libgobject-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    void* glib = dlopen("libglib-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    const auto toplevels = reinterpret_cast<List* (*)()>(dlsym(gtk, "gtk_window_list_toplevels"));
    const auto freeList = reinterpret_cast<void (*)(List*)>(dlsym(glib, "g_list_free"));
    const auto visible = reinterpret_cast<int (*)(void*)>(dlsym(gtk, "gtk_widget_get_visible"));
    const auto focus = reinterpret_cast<void* (*)(void*)>(dlsym(gtk, "gtk_window_get_focus"));
    const auto entryType = reinterpret_cast<unsigned long (*)()>(dlsym(gtk, "gtk_entry_get_type"));
    const auto isA = reinterpret_cast<int (*)(void*, unsigned long)>(dlsym(gobject, "g_type_check_instance_is_a"));
    const auto text = reinterpret_cast<const char* (*)(void*)>(dlsym(gtk, "gtk_entry_get_text"));
    QString typed;
    List* windows = toplevels();
    for (List* w = windows; w; w = w->next) {
        void* field = visible(w->data) ? focus(w->data) : nullptr;
        if (field && isA(field, entryType()))
            typed = QString::fromUtf8(text(field));
        else if (visible(w->data) && typed.isNull())
            typed = QLatin1String("");
    }
    freeList(windows);
    return typed;
}
} // namespace

// GNOME's font chooser and file dialogs, where the display and the toolkit's platform theme give them.
class TestDesktopDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!desktopsDialogs())
            QSKIP("GNOME's dialogs are not there: no display, or no platform theme of GNOME's");
    }

    void keysTypedAheadGoWhereTheDialogTakesTheTyping_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("late");
        QTest::addColumn<QString>("typed"); // a letter in brackets composed
        QTest::addColumn<QString>("got");   // in the field with the focus
        for (const bool late : {false, true}) {
            const char* pace = late ? "got to late" : "at pace";
            QTest::addRow("the font chooser, %s", pace) << "the font chooser" << late << "Liberation Se"
                                                         << "Liberation Se";
            QTest::addRow("the open dialog, %s", pace) << "the open dialog" << late << "Zweit S[ü]d"
                                                        << "Zweit Süd";
            QTest::addRow("the save dialog, %s", pace) << "the save dialog" << late << "Caf[é] Nord"
                                                        << "Café Nord";
            // From a "/" on the dialog judges the path typed.
            QTest::addRow("the save dialog, a folder, %s", pace) << "the save dialog" << late << "Haus 3/4"
                                                                  << "Haus 3/4";
        }
    }

    // The keys typed at once after the command that opens GNOME's dialog reach it whole, also those
    // typed before it had the keyboard and those the program gets to late: into the search of the
    // chooser and of the open dialog, the name of the save dialog.
    void keysTypedAheadGoWhereTheDialogTakesTheTyping()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, late);
        QFETCH(QString, typed);
        QFETCH(QString, got);
        QTemporaryDir folder;
        QWidget window;
        auto* field = new QLineEdit(&window);
        (new QVBoxLayout(&window))->addWidget(field);
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            QSKIP("No window manager activates the window");
        field->setFocus();
        auto* open = new QAction(&window);
        open->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
        window.addAction(open);
        QPointer<QDialog> shown;
        if (dialog == QLatin1String("the font chooser")) {
            connect(open, &QAction::triggered, &window, [&window] {
                bool ok = false;
                KVZDialogs::getFont(&ok, QFont(QStringLiteral("DejaVu Sans"), 10), &window);
            });
            KVZDialogs::setNextHandler([&shown](QDialog* d) {
                shown = d;
                return d->exec();
            });
        } else {
            connect(open, &QAction::triggered, &window, [&window, &folder, &dialog] {
                if (dialog == QLatin1String("the save dialog"))
                    KVZFileDialogHelper::getSaveDiaryName(&window, QStringLiteral("Speichern unter"),
                                                          folder.filePath(QStringLiteral("Unbenannt.kz2")),
                                                          KVZFileDialogHelper::FileDialogDBSave);
                else
                    KVZFileDialogHelper::getOpenFileName(&window, QStringLiteral("Öffnen"), folder.path(),
                                                         KVZFileDialogHelper::diaryFilter(), nullptr, {},
                                                         KVZFileDialogHelper::FileDialogDBOpen);
            });
            KVZFileDialogHelper::setNextDialogHandler([&shown](QFileDialog& d) {
                shown = &d;
                return d.exec();
            });
        }
        QString showed;
        // GNOME's dialog takes the keys in its own time: it is looked at until it shows them, or
        // for the watchdog's time.
        const QDeadlineTimer watchdog(KvzTest::WatchdogMs / 2);
        KvzTest::Typist user;
        if (late)
            user.busy(60);
        user.press(Qt::Key_N, Qt::ControlModifier).typeComposed(typed);
        if (late)
            user.getsTo(1200);
        user.waitFor([&] {
                showed = typedInTheDesktopsDialog();
                return shown && (showed == got || watchdog.hasExpired());
            })
            .then([&shown] { shown->reject(); });
        user.start();
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);
        QCOMPARE(showed, got);
        QCOMPARE(field->text(), QString());
    }
};

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // GNOME's dialogs where a display shows them, their settings kept in memory.
    if (displayOpens()) {
        qputenv("QT_QPA_PLATFORMTHEME", "gtk3");
        qputenv("GSETTINGS_BACKEND", "memory");
    }
    QApplication app(argc, argv);
    KvzTest::init();
    TestDesktopDialogs tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_desktopdialogs.moc"
