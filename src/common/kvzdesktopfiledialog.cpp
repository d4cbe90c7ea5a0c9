/*
 * Passes keys that reached a hidden QDialog on to the GTK 3 dialog shown in its place. The GTK
 * functions are looked up at run time in libraries the process has loaded already, and where one
 * is not found the calls on GTK windows do nothing. An event filter on the QDialog takes key
 * presses and composed text, and either grows a name for a callback or replays the characters as
 * key events made by hand. Whatever acts on the GTK side goes through the visible toplevel
 * windows.
 */
#include "kvzdesktopfiledialog.h"

#include "kvzkeyrules.h"

#include <QApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QString>

#include <dlfcn.h>

#include <cstdint>

namespace {
// The few functions needed, of the toolkit library the platform theme has loaded already.
struct Gtk
{
    // Laid out as GLib's GList, because forEachShown() reads the nodes directly; the order and
    // types of the members must stay.
    struct List
    {
        void* data;
        List* next;
        List* prev;
    };
    // These pointers stay null when a library or a symbol is not found; forEachShown() checks
    // loaded() before any of them is called.
    List* (*toplevels)() = nullptr;
    void (*freeList)(List*) = nullptr;
    int (*visible)(void*) = nullptr;
    void* (*focus)(void*) = nullptr;
    unsigned long (*editableType)() = nullptr;
    int (*isA)(void*, unsigned long) = nullptr;
    void (*setPosition)(void*, int) = nullptr;
    int (*activateDefault)(void*) = nullptr;
    // A key as the toolkit takes it from the window system.
    struct KeyEvent
    {
        // Order and types follow GdkEventKey: press() writes into an event GDK allocated, so a
        // changed field would shift all those after it.
        int type;
        void* window;
        std::int8_t sendEvent;
        std::uint32_t time;
        unsigned state;
        unsigned keyval;
        int length;
        char* string;
        std::uint16_t hardwareKeycode;
        std::uint8_t group;
        unsigned isModifier : 1;
    };
    static constexpr int KeyPress = 8;
    static constexpr int KeyRelease = 9;
    KeyEvent* (*newEvent)(int) = nullptr;
    void (*freeEvent)(KeyEvent*) = nullptr;
    void (*setDevice)(KeyEvent*, void*) = nullptr;
    void* (*display)() = nullptr;
    void* (*seat)(void*) = nullptr;
    void* (*keyboard)(void*) = nullptr;
    void* (*windowOf)(void*) = nullptr;
    void* (*ref)(void*) = nullptr;
    char* (*copy)(const char*) = nullptr;
    unsigned (*keyvalOf)(std::uint32_t) = nullptr;
    void (*handle)(KeyEvent*) = nullptr;

    Gtk()
    {
        // RTLD_NOLOAD gives a handle only for a library already in the process and never brings
        // one in. The handles are not closed, which keeps the addresses taken from them valid.
        void* gtk = dlopen("libgtk-3.so.0", RTLD_LAZY | RTLD_NOLOAD);
        void* gdk = dlopen("libgdk-3.so.0", RTLD_LAZY | RTLD_NOLOAD);
        void* glib = dlopen("libglib-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        void* gobject = dlopen("libgobject-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (!gtk || !gdk || !glib || !gobject)
            return;
        take(toplevels, gtk, "gtk_window_list_toplevels");
        take(freeList, glib, "g_list_free");
        take(visible, gtk, "gtk_widget_get_visible");
        take(focus, gtk, "gtk_window_get_focus");
        take(editableType, gtk, "gtk_editable_get_type");
        take(isA, gobject, "g_type_check_instance_is_a");
        take(setPosition, gtk, "gtk_editable_set_position");
        take(activateDefault, gtk, "gtk_window_activate_default");
        take(newEvent, gdk, "gdk_event_new");
        take(freeEvent, gdk, "gdk_event_free");
        take(setDevice, gdk, "gdk_event_set_device");
        take(display, gdk, "gdk_display_get_default");
        take(seat, gdk, "gdk_display_get_default_seat");
        take(keyboard, gdk, "gdk_seat_get_keyboard");
        take(windowOf, gtk, "gtk_widget_get_window");
        take(ref, gobject, "g_object_ref");
        take(copy, glib, "g_strdup");
        take(keyvalOf, gdk, "gdk_unicode_to_keyval");
        take(handle, gtk, "gtk_main_do_event");
    }

    bool loaded() const
    {
        // A function pointer added above belongs in this list too, or a missing symbol would be
        // called as null.
        return toplevels && freeList && visible && focus && editableType && isA && setPosition && activateDefault &&
               newEvent && freeEvent && setDevice && display && seat && keyboard && windowOf && ref && copy &&
               keyvalOf && handle;
    }

    // The window's key of the character pressed and released: a control character (Backspace,
    // Tab) is the function key of its code, as the window system names it.
    void press(void* window, QChar c) const
    {
        const QByteArray text = QString(c).toUtf8();
        for (const int type : {KeyPress, KeyRelease}) {
            KeyEvent* key = newEvent(type);
            // gdk_event_free releases the event's window and frees its string, so the event needs
            // a reference and a copy of its own.
            key->window = ref(windowOf(window));
            key->sendEvent = 1;
            // Backspace, 0x08, becomes 0xff08 and Tab, 0x09, becomes 0xff09; other characters are
            // mapped by GDK.
            key->keyval = c.unicode() < 0x20 || c.unicode() == 0x7f ? 0xff00u | c.unicode() : keyvalOf(c.unicode());
            key->string = copy(text.constData());
            // Counts UTF-8 bytes, not characters: 2 for "ä".
            key->length = text.size();
            // GTK 3 asks a key event for its device while handling it, and an event made by hand
            // has none yet.
            setDevice(key, keyboard(seat(display())));
            handle(key);
            freeEvent(key);
        }
    }

    // Each window of the toolkit's on the screen: the dialog.
    template <typename F>
    void forEachShown(F&& f) const
    {
        if (!loaded())
            return;
        List* windows = toplevels();
        for (List* w = windows; w; w = w->next) {
            if (visible(w->data))
                f(w->data);
        }
        // The caller owns the list but not the windows in it, so only the nodes are freed.
        freeList(windows);
    }

private:
    template <typename F>
    static void take(F& function, void* library, const char* name)
    {
        // F is deduced from the member passed in, so the cast always follows that member's
        // declaration. An unknown name leaves null for loaded() to find.
        function = reinterpret_cast<F>(dlsym(library, name));
    }
};

const Gtk& gtk()
{
    // Looked up once, at the first call; the result, complete or not, then stays for the life of
    // the process.
    static const Gtk loaded;
    return loaded;
}

// Types the text into the dialog shown, each character by its key: it goes where the user's typing
// goes there (the search of the font chooser and of the open dialog, the name).
void type(const QString& text)
{
    gtk().forEachShown([&text](void* window) {
        for (const QChar c : text)
            gtk().press(window, c);
    });
}

// Filters the events of a QDialog whose native counterpart is on screen. With a names callback it
// collects the name and hands it over whole after each key, until a "/" switches it for good to
// replaying keys; without one it replays from the start. Being a child of the dialog, it is
// deleted with it.
class TypedAhead : public QObject
{
public:
    TypedAhead(QDialog& dialog, std::function<void(const QString&)> names)
        : QObject(&dialog), dialog(dialog), names(std::move(names))
    {
        dialog.installEventFilter(this);
        // The key goes to whichever child has the focus, so each is watched; widgets added to the
        // dialog later are not.
        for (QWidget* widget : dialog.findChildren<QWidget*>())
            widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool composed = event->type() == QEvent::InputMethod;
        // Only the desktop's dialog runs the QDialog without showing it.
        if ((event->type() != QEvent::KeyPress && !composed) || !dialog.testAttribute(Qt::WA_DontShowOnScreen))
            return false;
        // Null marks composed text, which has no key code; the checks below rely on that.
        const auto* key = composed ? nullptr : static_cast<const QKeyEvent*>(event);
        const QString text = key ? key->text() : static_cast<const QInputMethodEvent*>(event)->commitString();
        if (key && key->key() == Qt::Key_Escape)
            return false;
        // A modifier pressed alone types nothing but is no mistake either, so it is dropped
        // without a beep.
        if (key && kvzIsModifierKey(key->key()))
            return true;
        if (key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            KVZDesktopFileDialog::takeDefault();
            return true;
        }
        // From a "/" on, which no name takes, the save dialog's field judges the path as typed.
        if (names && !intoField && text.contains(QLatin1Char('/'))) {
            // The name so far is set first, then the text with the "/" is replayed behind it:
            // after "ab", typing "/" leaves "ab" in the field and sends "/" as a key. The flag is
            // never reset, so later keys are replayed too.
            intoField = true;
            names(name);
            KVZDesktopFileDialog::caretToEnd();
        }
        if (!names || intoField) {
            if (!text.isEmpty() && (composed || kvzIsTypingKey(key) || key->key() == Qt::Key_Tab))
                type(text);
            else
                QApplication::beep();
            return true;
        }
        // With the name already empty, Backspace falls through to the beep, as its text is not
        // printable.
        if (key && key->key() == Qt::Key_Backspace && !name.isEmpty())
            name.chop(1);
        else if (!text.isEmpty() && text.at(0).isPrint())
            name += text;
        else {
            QApplication::beep();
            return true;
        }
        // The callback gets the whole name, not the last key: "a", "b", Backspace hands over "a",
        // "ab", "a".
        names(name);
        KVZDesktopFileDialog::caretToEnd();
        return true;
    }

private:
    QDialog& dialog;
    const std::function<void(const QString&)> names;
    QString name;
    bool intoField = false;
};
} // namespace

void KVZDesktopFileDialog::caretToEnd()
{
    gtk().forEachShown([](void* window) {
        void* field = gtk().focus(window);
        // The focus may be missing or on a button or list, and only a GtkEditable accepts a caret
        // position; -1 means after the last character.
        if (field && gtk().isA(field, gtk().editableType()))
            gtk().setPosition(field, -1);
    });
}

void KVZDesktopFileDialog::takeDefault()
{
    gtk().forEachShown([](void* window) { gtk().activateDefault(window); });
}

void KVZDesktopFileDialog::takeTypedAhead(QDialog& dialog, std::function<void(const QString&)> names)
{
    // Owned by the dialog through its QObject parent. Call this once the dialog's child widgets
    // exist, since the filter is installed on those found now.
    new TypedAhead(dialog, std::move(names));
}
