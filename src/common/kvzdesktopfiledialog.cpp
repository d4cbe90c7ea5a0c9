#include "kvzdesktopfiledialog.h"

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
    }

    bool loaded() const
    {
        return toplevels && freeList && visible && focus && editableType && isA && setPosition;
    }

private:
    template <typename F>
    static void take(F& function, void* library, const char* name)
    {
        function = reinterpret_cast<F>(dlsym(library, name));
    }
};
} // namespace

void KVZDesktopFileDialog::caretToEnd()
{
    static const Gtk gtk;
    if (!gtk.loaded())
        return;
    Gtk::List* windows = gtk.toplevels();
    for (Gtk::List* w = windows; w; w = w->next) {
        void* field = gtk.visible(w->data) ? gtk.focus(w->data) : nullptr;
        if (field && gtk.isA(field, gtk.editableType()))
            gtk.setPosition(field, -1);
    }
    gtk.freeList(windows);
}
