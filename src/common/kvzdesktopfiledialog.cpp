#include "kvzdesktopfiledialog.h"

#include <QString>

#include <dlfcn.h>

namespace {
// The few functions needed, of the toolkit library the platform theme has loaded already.
struct Gtk
{
    struct List
    {
        void* data;
        List* next;
        List* prev;
    };
    List* (*toplevels)() = nullptr;
    void (*freeList)(List*) = nullptr;
    int (*visible)(void*) = nullptr;
    void* (*focus)(void*) = nullptr;
    unsigned long (*editableType)() = nullptr;
    int (*isA)(void*, unsigned long) = nullptr;
    void (*setPosition)(void*, int) = nullptr;
    int (*position)(void*) = nullptr;
    void (*insertText)(void*, const char*, int, int*) = nullptr;
    void (*deleteText)(void*, int, int) = nullptr;
    int (*activateDefault)(void*) = nullptr;

    Gtk()
    {
        void* gtk = dlopen("libgtk-3.so.0", RTLD_LAZY | RTLD_NOLOAD);
        void* glib = dlopen("libglib-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        void* gobject = dlopen("libgobject-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (!gtk || !glib || !gobject)
            return;
        take(toplevels, gtk, "gtk_window_list_toplevels");
        take(freeList, glib, "g_list_free");
        take(visible, gtk, "gtk_widget_get_visible");
        take(focus, gtk, "gtk_window_get_focus");
        take(editableType, gtk, "gtk_editable_get_type");
        take(isA, gobject, "g_type_check_instance_is_a");
        take(setPosition, gtk, "gtk_editable_set_position");
        take(position, gtk, "gtk_editable_get_position");
        take(insertText, gtk, "gtk_editable_insert_text");
        take(deleteText, gtk, "gtk_editable_delete_text");
        take(activateDefault, gtk, "gtk_window_activate_default");
    }

    bool loaded() const
    {
        return toplevels && freeList && visible && focus && editableType && isA && setPosition && position &&
               insertText && deleteText && activateDefault;
    }

    // The field with the focus in each window of the toolkit's on the screen.
    template <typename F>
    void forEachField(F&& f) const
    {
        forEachShown([this, &f](void* window) {
            void* field = focus(window);
            if (field && isA(field, editableType()))
                f(field);
        });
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
        freeList(windows);
    }

private:
    template <typename F>
    static void take(F& function, void* library, const char* name)
    {
        function = reinterpret_cast<F>(dlsym(library, name));
    }
};

const Gtk& gtk()
{
    static const Gtk loaded;
    return loaded;
}
} // namespace

void KVZDesktopFileDialog::caretToEnd()
{
    gtk().forEachField([](void* field) { gtk().setPosition(field, -1); });
}

void KVZDesktopFileDialog::typeOn(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    gtk().forEachField([&utf8](void* field) {
        int at = gtk().position(field);
        gtk().insertText(field, utf8.constData(), utf8.size(), &at);
        gtk().setPosition(field, at);
    });
}

void KVZDesktopFileDialog::eraseBack()
{
    gtk().forEachField([](void* field) {
        const int at = gtk().position(field);
        if (at > 0)
            gtk().deleteText(field, at - 1, at);
    });
}

void KVZDesktopFileDialog::takeDefault()
{
    gtk().forEachShown([](void* window) { gtk().activateDefault(window); });
}
