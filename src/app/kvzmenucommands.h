#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QDialog;
class QWidget;

// The parts of the main window's menu commands that need no main window: the view
// toggles, the switch of spell checking, the size settings dialogs and the choice of the
// files the two company imports read. The main window's slots call these.
class KVZMenuCommands
{
    Q_DECLARE_TR_FUNCTIONS(KVZMainWindow)

public:
    KVZMenuCommands() = delete;

    static constexpr const char* ShowEntryListKey = "MainWindow/showDockWidgetEntryList";
    static constexpr const char* ShowEntryDateKey = "MainWindow/showDockWidgetEntryDate";
    static constexpr const char* SpellCheckerActiveKey = "spellCheckerActive";

    // Tool bar, status bar, search dock: a hidden widget is shown, a shown one hidden
    // (hidden as QWidget::isHidden); nothing stored. Answers whether it is shown now.
    static bool toggleVisibility(QWidget* widget);
    // The report-list and calendar docks: toggled as above and the new state stored.
    static bool toggleVisibility(QWidget* widget, const QString& settingsKey);

    // "Rechtschreibprüfung aus/ein". Without a loaded spell checker (setActive null) an
    // error box; otherwise switches it, stores the state and answers true so that the
    // caller re-highlights the fields. entryText receives the menu entry's new text.
    static bool switchSpellChecking(QWidget* parent, bool active, const std::function<void(bool)>& setActive,
                                    QString& entryText);
    // The box when the focused field has no spell checking.
    static void reportNoSpellCheckingForField(QWidget* parent);

    // "Bildgröße Fotos einstellen" and "Stammdaten Export": the dialogs, modal, local.
    static void showPhotoSizeDialog(QWidget* parent);
    static void showFileSizeDialog(QWidget* parent);

    // "Import aus anderem Kelvodex": the diary to import from (folder of the open dialog).
    static QString chooseOtherDiary(QWidget* parent);
    // "Import aus externer Adress-Datei": the address file, starting in the documents
    // folder (the home folder when there is none); no folder is remembered.
    static QString chooseExternalAddressFile(QWidget* parent);
};
