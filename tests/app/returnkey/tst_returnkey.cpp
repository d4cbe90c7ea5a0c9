/*
 * Drives the main window's dialogs with key and mouse events from two tables: one describes
 * dialogs as they open, the other what a user enters and which button must answer Return. The
 * table entries carry small functions, and the test data holds just an entry's index. A test sets
 * a handler for the next dialog and then opens it; the handler works on the shown dialog and
 * leaves its findings in local variables, which are compared once the opening call has returned.
 * Each row gets a new window on a saved diary, and the application's style is put back after it.
 */
#include "ckzmangellistedialog.h"
#include "ckzprintout.h"
#include "ckzsettings.h"
#include "kvzautotexts.h"
#include "kvzbuttonorder.h"
#include "kvzdateedit.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzdropboxauthorizationdialog.h"
#include "kvzentryselectorwidget.h"
#include "kvzfiledialoghelper.h"
#include "kvzlanguages.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzshellhooks.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {
// The caption as the user reads it, without mnemonic markers. The lookahead spares an ampersand
// that another one follows, so a doubled one shrinks to one: "Speichern && &Schließen" becomes
// "Speichern & Schließen".
QString plainText(const QAbstractButton* button)
{
    return button->text().remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// The first match in the dialog's object tree, or null. Widget has to be a kind of
// QAbstractButton, since plainText takes one.
template <typename Widget> Widget* childWithText(QDialog* dialog, const QString& text)
{
    for (Widget* widget : dialog->findChildren<Widget*>()) {
        if (plainText(widget) == text)
            return widget;
    }
    return nullptr;
}
} // namespace

// Return in the fields of a dialog applies what was typed there: it presses the dialog's
// OK, never its Cancel or another button, in GNOME's button order and in the default one.
// A dialog opens with that button as its default and the keys on its first field or choice.
class TstReturnKey : public QObject
{
    Q_OBJECT

    // A dialog with fields: how the program runs it, what the user types into it and the
    // button that applies it.
    struct Fields
    {
        const char* name;
        // Returns only when the dialog is over. It gets the test object as an argument because the
        // table is built in a static function.
        std::function<void(TstReturnKey*)> open;
        // Types and answers the field typed into.
        std::function<QWidget*(QDialog*)> type;
        // The caption in UTF-8 and without mnemonic markers, as plainText gives it.
        const char* ok;
        // Whether what was typed was taken; none where the button's own tests show it.
        std::function<bool(QDialog*)> taken = {};
    };

    // The widget a type function returns must have the focus afterwards or contain the widget that
    // has it; returnPressesOk checks this before it judges the buttons.
    static QList<Fields> dialogs()
    {
        return {
            {"project logo", [](TstReturnKey* t) { t->w->ui.actionSettingsProjectLogo->trigger(); },
             [](QDialog* dialog) {
                 auto* height = dialog->findChild<QSpinBox*>();
                 QTest::mouseClick(height->findChild<QLineEdit*>(), Qt::LeftButton);
                 // Selects the present number, so that 37 replaces it instead of joining its
                 // digits.
                 QTest::keyClick(height, Qt::Key_A, Qt::ControlModifier);
                 KvzTest::typeKeys(QStringLiteral("37"));
                 return height;
             },
             "OK",
             [](QDialog*) {
                 // Reads the stored setting, not the spin box: the height must have been saved,
                 // not merely typed.
                 return QSettings().value(QLatin1String(CKzPrintout::LogoPrintHeightKey)).toInt() == 37;
             }},
            {"Dropbox code",
             [](TstReturnKey* t) {
                 // A local object is enough, as the handler, and with it the taken function, runs
                 // inside exec.
                 KVZDropboxAuthorizationDialog code(t->w.get());
                 KVZDialogs::exec(&code);
             },
             [](QDialog* dialog) {
                 auto* code = dialog->findChild<QLineEdit*>();
                 QTest::mouseClick(code, Qt::LeftButton);
                 KvzTest::typeKeys(QStringLiteral("sl7Bx42"));
                 return code;
             },
             "Autorisierung abschließen",
             [](QDialog* dialog) {
                 return dialog->result() == QDialog::Accepted &&
                        static_cast<KVZDropboxAuthorizationDialog*>(dialog)->code() == "sl7Bx42";
             }},
            {"settings exchange, Down from the start",
             [](TstReturnKey* t) { t->w->ui.actionExportImportSettings->trigger(); },
             [](QDialog* dialog) {
                 // Nothing is clicked first: the key goes to the choice the dialog opens on and
                 // must move from there to the radio button returned below.
                 KvzTest::pressKey(Qt::Key_Down);
                 return childWithText<QRadioButton>(dialog, QStringLiteral("Einstellungen laden"));
             },
             "OK",
             [](QDialog*) {
                 // The title tells which choice was carried out: loading, reached by Down, and not
                 // saving, on which the dialog opens.
                 return KVZMessageBox::lastShown().title == QStringLiteral("Einstellungen laden");
             }},
            {"report selection, Down from the start",
             [](TstReturnKey* t) { t->w->ui.actionFilePrintEntries->trigger(); },
             [](QDialog* dialog) {
                 KvzTest::pressKey(Qt::Key_Down);
                 return childWithText<QRadioButton>(dialog,
                                                    QStringLiteral("Alle abgeschlossenen Bautagesberichte"));
             },
             "PDF speichern",
             [](QDialog* dialog) {
                 // Acceptance alone would not show that Down changed the choice, so the mode is
                 // compared as well.
                 auto* selector = static_cast<KVZEntrySelectorWidget*>(dialog);
                 return selector->result() == QDialog::Accepted && selector->getSelectedMode() == 2;
             }},
            {"data export, dates", [](TstReturnKey* t) { t->w->ui.actionDataExport->trigger(); },
             [](QDialog* dialog) { return typeDateRange(dialog); }, "Daten exportieren"},
            {"data export, table", [](TstReturnKey* t) { t->w->ui.actionDataExport->trigger(); },
             [](QDialog* dialog) {
                 QComboBox* table = dialog->findChild<QComboBox*>();
                 // Focus is set directly, because a click would open the list and Return would
                 // then go to that list.
                 table->setFocus();
                 KvzTest::pressKey(Qt::Key_Down);
                 return table;
             },
             "Daten exportieren"},
            {"deficiency list, dates", [](TstReturnKey* t) { t->w->ui.actionMangelListe->trigger(); },
             [](QDialog* dialog) { return typeDateRange(dialog); }, "PDF speichern"},
            {"mail, subject", [](TstReturnKey* t) { t->w->ui.actionEntrySendAsEmail->trigger(); },
             [](QDialog* dialog) {
                 // The fields open once an address list is chosen.
                 auto* lists = dialog->findChild<QAbstractItemView*>(QStringLiteral("tableViewAddresslist"));
                 // Row 0 exists because init appends an address list; with an empty table the
                 // index would be invalid and the rectangle empty.
                 const QRect first = lists->visualRect(lists->model()->index(0, 1));
                 // An item view gets its mouse events through the viewport, and visualRect is in
                 // the viewport's coordinates.
                 QTest::mouseClick(lists->viewport(), Qt::LeftButton, {}, first.center());
                 QCoreApplication::processEvents(); // the dialog widens for the recipients
                 auto* subject = dialog->findChild<QLineEdit*>(QStringLiteral("lineEditMailSubject"));
                 QTest::mouseClick(subject, Qt::LeftButton);
                 KvzTest::typeKeys(QStringLiteral(" Nachtrag"));
                 return subject;
             },
             "Speichern & Schließen"},
        };
    }

    // A dialog as it opens: the button Return presses, and the field or choice the keys
    // start in.
    struct Opening
    {
        const char* name;
        std::function<void(TstReturnKey*)> open;
        const char* main;
        // Finds the expected widget once the dialog is shown; a null result fails the test.
        std::function<QWidget*(QDialog*)> first;
        // The choices saved by an earlier use, which the dialog puts back as it opens.
        std::function<void()> saved = {};
    };

    // Gives back a finder, as no dialog exists yet when the table is built. The finder keeps the
    // bare pointer, so the text must outlive it, as a string literal does.
    template <typename Widget> static std::function<QWidget*(QDialog*)> withText(const char* text)
    {
        return [text](QDialog* dialog) { return childWithText<Widget>(dialog, QString::fromUtf8(text)); };
    }

    // Searches for a plain QWidget, so that one finder serves tables, line edits and radio buttons
    // alike.
    static std::function<QWidget*(QDialog*)> named(const char* name)
    {
        return [name](QDialog* dialog) { return dialog->findChild<QWidget*>(QString::fromLatin1(name)); };
    }

    static QList<Opening> openings()
    {
        // Makes an open function from a member pointer. The action itself is looked up at the
        // call, because the table is also built for the test data, before init has created a
        // window.
        const auto trigger = [](QAction* Ui_KVZMainWindowClass::*action) {
            return [action](TstReturnKey* t) { (t->w->ui.*action)->trigger(); };
        };
        using Ui = Ui_KVZMainWindowClass;
        // Entries with a last function store a choice before the dialog opens. The deficiency
        // list, for example, is expected on the current report with empty settings, but on all
        // reports once false is saved under CurrentReportSettingsKey.
        return {
            {"report selection", trigger(&Ui::actionFilePrintEntries), "PDF speichern",
             withText<QRadioButton>("Aktuellen Bautagesbericht")},
            {"settings exchange", trigger(&Ui::actionExportImportSettings), "OK",
             withText<QRadioButton>("Einstellungen speichern")},
            {"table export", trigger(&Ui::actionDataExport), "Daten exportieren",
             [](QDialog* dialog) { return dialog->findChild<QComboBox*>(); }},
            {"deficiency list", trigger(&Ui::actionMangelListe), "PDF speichern",
             withText<QRadioButton>("Mängel aus aktuellem Baubericht")},
            {"deficiency list, all reports saved", trigger(&Ui::actionMangelListe), "PDF speichern",
             withText<QRadioButton>("Mängel aller Bauberichte"),
             [] {
                 CKzSettings().save(QLatin1String(CKzMangelListeDialog::CurrentReportSettingsKey), false);
             }},
            {"language, Spanish stored", trigger(&Ui::actionSettingsLanguage), "OK",
             named("radioButtonLangSpanish"),
             [] { QSettings().setValue(KVZAutoTexts::LanguageSettingsKey, int(KVZLanguages::Spanish)); }},
            {"company list output", trigger(&Ui::actionFilePrintCompanyList), "PDF speichern",
             withText<QCheckBox>("Listen mit Seitenumbruch trennen")},
            {"print preview", trigger(&Ui::actionFilePreviewEntry), "OK",
             [](QDialog* dialog) { return dialog->findChild<QScrollArea*>(); }},
            {"project data", trigger(&Ui::actionSettingsProjectData), "OK", named("lineEditProjectname")},
            {"company lists", trigger(&Ui::actionSettingsCompanyList), "OK", named("tableViewCompanies1")},
            {"print texts", trigger(&Ui::actionDrucktexte), "OK", named("tableView")},
            {"auto-texts", trigger(&Ui::actionVorschlagtexte), "OK", named("tvFields")},
            {"photo export", trigger(&Ui::actionImagesExport), "OK", named("rbAllEntries")},
            {"dictations", trigger(&Ui::actionDictationManager), "Diktate exportieren",
             named("radioButtonEntry4")},
        };
    }

    // The date filter switched on and a start date typed key by key.
    static QWidget* typeDateRange(QDialog* dialog)
    {
        // A click on its box: the check box is wider than its label.
        QCheckBox* byDate = childWithText<QCheckBox>(dialog, QStringLiteral("Nach Datum"));
        // Without a position the click would go to the centre, which in a wide check box can lie
        // beyond the label, where it toggles nothing.
        QTest::mouseClick(byDate, Qt::LeftButton, {}, QPoint(6, byDate->height() / 2));
        // Takes the first date field in the object tree as the start date.
        KVZDateEdit* from = dialog->findChildren<KVZDateEdit*>().value(0);
        QTest::mouseClick(from, Qt::LeftButton);
        QTest::keyClick(from, Qt::Key_A, Qt::ControlModifier);
        KvzTest::typeKeys(QStringLiteral("03.02.2025"));
        return from;
    }

    // Declared before the window, so that on destruction the window goes first and the directory
    // with its diary file after it.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<KVZMainWindow> w;
    // The name of the style at the start, from which both the GNOME variant and the restored style
    // are created.
    QString baseStyle;

private slots:
    // Read once, before a row can put another style on the application.
    void initTestCase() { baseStyle = QApplication::style()->objectName(); }

    // A saved diary in the window, as the user has it.
    void init()
    {
        // Choices stored by an earlier row would change what a dialog opens on, so the settings
        // are emptied before the window is built.
        QSettings().clear();
        KVZShellHooks::reset();
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        dir = std::make_unique<QTemporaryDir>();
        w = std::make_unique<KVZMainWindow>();
        // The unique_ptr owns the window, so this global pointer is set by hand and cleared again
        // in cleanup; otherwise it would dangle between rows.
        mainWindow = w.get();
        // Has to come before the trigger, which needs the name while it runs.
        KVZFileDialogHelper::setNextFileName(dir->filePath(QStringLiteral("Baustelle.kz2")));
        w->ui.actionFileSaveAs->trigger();
        // The mail entry clicks on this address list to open its fields.
        w->document->appendAddresslist();
        w->document->modelAddresslist()->submitAll();
        w->show();
        // Comes last, since the address list was added after the save and may have marked the
        // document as modified.
        KVZDocument::setModified(false);
    }

    void cleanup()
    {
        // Runs after failed rows too. A new style object is needed each time, because setStyle
        // takes ownership and deletes the style it replaces.
        QApplication::setStyle(QStyleFactory::create(baseStyle));
        if (w->document->isStateValid())
            w->document->closeDocument();
        // The document is closed while its window still exists, and the global pointer is cleared
        // once the window is gone.
        w.reset();
        mainWindow = nullptr;
        KVZDocument::setModified(false);
    }

    // Every dialog opens with its main action as the default button and the focus on its
    // first field or choice, drawn as focus; of exclusive choices on the one chosen.
    void opensOnItsFirstChoice_data()
    {
        QTest::addColumn<int>("dialog");
        const QList<Opening> all = openings();
        for (int i = 0; i < all.size(); ++i)
            QTest::addRow("%s", all.at(i).name) << i;
    }

    // The handler only collects: QVERIFY and QCOMPARE leave their function with a plain return,
    // which does not fit a lambda that returns a result.
    void opensOnItsFirstChoice()
    {
        QFETCH(int, dialog);
        const Opening opening = openings().at(dialog);
        if (opening.saved)
            opening.saved();
        // Stays empty if the dialog does not become active, which fails the first comparison.
        QString main;
        QWidget* first = nullptr;
        QWidget* focused = nullptr;
        bool focusShown = false;
        KVZDialogs::setNextHandler([&](QDialog* shown) {
            shown->show();
            QApplication::setActiveWindow(shown);
            if (QTest::qWaitForWindowActive(shown)) {
                // Captions are appended, so two visible default buttons would give something like
                // "OKAbbrechen" and fail, as would none.
                for (QPushButton* button : shown->findChildren<QPushButton*>()) {
                    if (button->isDefault() && button->isVisible())
                        main += plainText(button);
                }
                first = opening.first(shown);
                // Read before the reject below, since closing the dialog moves the focus.
                focused = QApplication::focusWidget();
                focusShown = KvzTest::focusShown(focused);
            }
            // Outside the condition, so that the dialog also ends when it did not become active in
            // time.
            shown->reject();
            return shown->result();
        });
        opening.open(this);
        QCOMPARE(main, QString::fromUtf8(opening.main));
        QVERIFY(first);
        QCOMPARE(focused, first);
        QVERIFY(focusShown);
    }

    // Two rows for each entry: index 0 gives "project logo, GNOME order" and "project logo,
    // default order".
    void returnPressesOk_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<bool>("gnome");
        const QList<Fields> all = dialogs();
        for (int i = 0; i < all.size(); ++i) {
            QTest::addRow("%s, GNOME order", all.at(i).name) << i << true;
            QTest::addRow("%s, default order", all.at(i).name) << i << false;
        }
    }

    void returnPressesOk()
    {
        QFETCH(int, dialog);
        QFETCH(bool, gnome);
        const Fields fields = dialogs().at(dialog);
        // Set before the dialog is opened, so that its buttons are laid out in this order from the
        // start.
        if (gnome)
            QApplication::setStyle(new KvzTest::GnomeButtonOrder(QStyleFactory::create(baseStyle)));
        QStringList pressed;
        bool reached = false;
        bool typedInField = false;
        // Starts as true, so that entries without a taken function pass the last check; the two
        // flags above start as false, so a handler that did not run fails.
        bool taken = true;
        KVZDialogs::setNextHandler([&](QDialog* shown) {
            shown->show();
            QApplication::setActiveWindow(shown);
            if (!QTest::qWaitForWindowActive(shown))
                return int(QDialog::Rejected);
            reached = true;
            // The spies are in place before anything is typed, so a button set off by the typing
            // itself is noticed too.
            std::vector<std::unique_ptr<QSignalSpy>> spies;
            const QList<QPushButton*> buttons = shown->findChildren<QPushButton*>();
            for (QPushButton* button : buttons)
                spies.push_back(std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked));
            QWidget* field = fields.type(shown);
            // A spin box or date field may pass the focus to its inner line edit, hence the
            // ancestor test.
            typedInField = field && (field == QApplication::focusWidget() ||
                                     field->isAncestorOf(QApplication::focusWidget()));
            KvzTest::pressKey(Qt::Key_Return);
            // Spies and buttons share their index. A button clicked twice is still listed once.
            for (int i = 0; i < buttons.size(); ++i) {
                if (!spies.at(i)->isEmpty())
                    pressed << plainText(buttons.at(i));
            }
            // Asked before the reject below, which would set the dialog's result to Rejected.
            if (fields.taken)
                taken = fields.taken(shown);
            // A dialog that Return has closed is hidden already and keeps its result; one still
            // open has to be ended here.
            if (shown->isVisible())
                shown->reject();
            return shown->result();
        });
        fields.open(this);
        QVERIFY(reached);
        QVERIFY(typedInField);
        // The whole list is compared, so a second button pressed beside the right one fails just
        // as no button does.
        QCOMPARE(pressed, QStringList{QString::fromUtf8(fields.ok)});
        QVERIFY(taken);
    }
};

KVZ_TEST_MAIN(TstReturnKey)
#include "tst_returnkey.moc"
