/*
 * Checks how dialogs treat a text in a number box, whether it can be read or not. A data row names
 * a kind from kinds(), which knows how to open that dialog, find its box and read what it leaves.
 * A test first installs a handler with KVZDialogs::setNextHandler and only then calls open(),
 * because the handler does the typing and clicking while the dialog runs. It notes its findings in
 * local variables, and the checks follow once open() has returned. Qt Test's check macros leave a
 * function with a plain return, which a handler returning int cannot contain.
 */
#include "ckzconfig.h"
#include "ckzprintout.h"
#include "ckzprintoutsettings.h"
#include "ckzprojectlogodialog.h"
#include "kvzbackupconfigdialog.h"
#include "kvzcompanyimportdialog.h"
#include "kvzdialogs.h"
#include "kvzentryinsertdialog.h"
#include "kvzfilefixtures.h"
#include "kvzfilesizeconfigdialog.h"
#include "kvzfotoconfigdialog.h"
#include "kvzleave.h"
#include "kvzmenucommands.h"
#include "kvzmessagebox.h"
#include "kvznumberbox.h"
#include "kvzphotoalbumuploaddialog.h"
#include "kvzphotosize.h"
#include "kvzsketchsizedialog.h"
#include "kvztestsupport.h"
#include "qspinboxletter.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

// How a button is pressed: a click, Return in the box (the dialog's default button), or
// its mnemonic.
enum class Press
{
    Click,
    Return,
    Mnemonic
};
// Lets a QVariant carry the enum, which the data column of this type needs. The macro has to stand
// at global scope, so Press is declared outside the unnamed namespace.
Q_DECLARE_METATYPE(Press)

namespace {
// First line of the warning; a line feed and a hint that depends on the box follow it.
const QString InvalidValue = QStringLiteral("Sie haben einen ungültigen Wert eingegeben.");

using KvzTest::Leave;

// Counts the warnings about unreadable input since init() last cleared the list, so the number
// grows over a test. Message boxes with another title or text are left out. Each comparison adds 0
// or 1.
int warnings()
{
    int count = 0;
    for (const KVZMessageBox::Shown& box : KVZMessageBox::shown())
        count += box.title == QLatin1String("Warnung") && box.text.startsWith(InvalidValue + '\n');
    return count;
}

// Finds a button by its label without the mnemonic mark, so "OK" matches "&OK". text() returns a
// copy, so removing the mark leaves the button as it is. The rest must match exactly, and a label
// that is not found gives nullptr.
QPushButton* button(const QDialog* dialog, const QString& text)
{
    for (QPushButton* candidate : dialog->findChildren<QPushButton*>()) {
        if (candidate->text().remove(QLatin1Char('&')) == text)
            return candidate;
    }
    return nullptr;
}

using BoxOf = std::function<QSpinBox*(QDialog*)>;

// A number box of a dialog, and how the program opens that dialog.
struct BoxKind
{
    // Stores the value the box shows first and runs the dialog as the program does.
    std::function<void()> open;
    // Finds the box in the running dialog; the result is valid only as long as that dialog lives.
    BoxOf box;
    QString ok;
    QString cancel;
    // What the dialog leaves once it is done: the setting it stores, or its answer.
    std::function<QVariant(QDialog*)> kept;
    // Whether kept is the dialog's answer, which its caller reads only once accepted.
    bool answers;
    // The value the box shows on opening, which a cancelled setting must still have.
    int before;
    // A text it takes, typed as the correction of a refused one, and its value.
    QString correction;
    // Must differ from before, or a correction that was never stored would go unnoticed.
    int corrected;
};

// A settings dialog whose box shows the stored value and whose OK stores the box's.
BoxKind settingBox(const QString& key, int before, const std::function<void()>& run, const BoxOf& box,
                   int corrected)
{
    // The lambdas capture by copy because the kind stays in the static map of kinds() long after
    // these arguments are gone.
    return {[=] {
                // Has to come before run(): init() emptied the settings, and the dialog is to open
                // with this value.
                QSettings().setValue(key, before);
                run();
            },
            box,
            QStringLiteral("OK"),
            QStringLiteral("Abbrechen"),
            [key](QDialog*) { return QSettings().value(key); },
            false,
            before,
            QString::number(corrected),
            corrected};
}

// A dialog whose caller reads the box's value once the dialog is accepted.
BoxKind answerBox(const std::function<void()>& run, const BoxOf& box, const QString& ok,
                  const QString& cancel, int before, const QString& correction, int corrected)
{
    // The answer is read from the box itself, so kept may only be called from the handler, while
    // the dialog still exists.
    return {run,  box,    ok,         cancel,   [box](QDialog* d) { return QVariant(box(d)->value()); },
            true, before, correction, corrected};
}

// The dialog lives on the stack and is destroyed on return, together with its box. Pointers a
// handler has saved must not be followed afterwards. The optional prepare step runs before the
// dialog is executed.
template <typename Dialog> void runModal(const std::function<void(Dialog&)>& prepare = {})
{
    Dialog dialog(nullptr);
    if (prepare)
        prepare(dialog);
    KVZDialogs::exec(&dialog);
}

template <typename Dialog, typename Box> BoxOf boxOf(Box* (Dialog::*getter)() const)
{
    // The cast down to Dialog is unchecked, so the kind's open function must run this class or one
    // derived from it. The letter box relies on that: the getter belongs to KVZEntryNumberDialog,
    // the dialog run is a KVZEntryInsertDialog.
    return [getter](QDialog* d) { return static_cast<QSpinBox*>((static_cast<Dialog*>(d)->*getter)()); };
}

// The same for a dialog that offers its box as a data member instead of a getter.
template <typename Dialog, typename Box> BoxOf boxOf(Box* Dialog::*member)
{
    return [member](QDialog* d) { return static_cast<QSpinBox*>(static_cast<Dialog*>(d)->*member); };
}

// A dialog with a standard button box, whose buttons have the roles the box gives them:
// OK takes the value, Cancel throws it away, help and the defaults leave it.
constexpr int ButtonBoxDefault = 50;

void runButtonBoxDialog()
{
    // No default button is set here. QDialogButtonBox makes its first button with the accept role
    // the default when it is shown, and the tests that press Return in the box depend on that.
    QDialog dialog;
    auto* box = new QSpinBox(&dialog);
    box->setRange(0, 100);
    // Matches the value before of the "button box" kind, and is what the box must return to when
    // help is pressed.
    box->setValue(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                             QDialogButtonBox::Help | QDialogButtonBox::RestoreDefaults,
                                         &dialog);
    // The labels are fixed here so that they do not depend on the style or a translation: button()
    // searches for these texts, and the mnemonic test takes its letter from the "&".
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    buttons->button(QDialogButtonBox::Help)->setText(QStringLiteral("&Hilfe"));
    QPushButton* defaults = buttons->button(QDialogButtonBox::RestoreDefaults);
    defaults->setText(QStringLiteral("&Standardeinstellungen"));
    // Only the accept and reject roles close the dialog. Help and the defaults button emit neither
    // signal, so it stays open after them.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(defaults, &QPushButton::clicked, box, [box] { box->setValue(ButtonBoxDefault); });
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(box);
    layout->addWidget(buttons);
    KVZDialogs::exec(&dialog);
}

// The table of dialogs under test, built on the first call. Its keys are the names used in the
// data rows, and several data functions loop over them, so a new entry gets those rows by itself
// but needs its own rows for texts that are taken.
const QMap<QString, BoxKind>& kinds()
{
    // Static, so the folder exists until the program ends; QTemporaryDir then removes it with the
    // address file.
    static QTemporaryDir folder;
    static const QString addresses = folder.filePath(QStringLiteral("adressen.csv"));
    // Takes the first spin box found, which suits a dialog whose first one is the box meant.
    const BoxOf onlyBox = [](QDialog* d) { return d->findChild<QSpinBox*>(); };
    // The value 'a' is the letter box's 1, the before value of "index letter".
    const auto setLetterA = [](KVZEntryNumberDialog& dialog) { dialog.setEntryLetter('a'); };
    static const QMap<QString, BoxKind> all{
        {"file size", settingBox(
                          KVZFileSizeConfigDialog::FileSizeSettingsKey, 300,
                          [] { KVZMenuCommands::showFileSizeDialog(nullptr); }, onlyBox, 301)},
        {"photo size", settingBox(
                           KVZFotoConfigDialog::ImageSizeSettingsKey, 1000,
                           [] { KVZMenuCommands::showPhotoSizeDialog(nullptr); }, onlyBox, 1001)},
        {"sketch width",
         settingBox(
             KVZSketchSizeDialog::SketchWidthSettingsKey, 800, [] { KVZSketchSizeDialog::run(nullptr); },
             boxOf(&KVZSketchSizeDialog::widthSpinBox), 801)},
        {"logo height",
         settingBox(
             QLatin1String(CKzPrintout::LogoPrintHeightKey), 25, [] { runModal<CKzProjectLogoDialog>(); },
             boxOf(&CKzProjectLogoDialog::spinBoxPrintHeight), 26)},
        {"backups",
         settingBox(
             QLatin1String(KVZBackupConfigDialog::NumberOfBackupsSettingsKey), 4,
             [] { runModal<KVZBackupConfigDialog>(); }, boxOf(&KVZBackupConfigDialog::spinBox), 5)},
        {"margin",
         {[] {
              // This margin is kept in the CKzConfig object and not under a settings key, so
              // settingBox() does not fit. Clearing QSettings does not reset the object either,
              // hence the 15 set again on each opening.
              CKzConfig::self()->leftMargin = 15;
              runModal<CKzPrintoutSettings>();
          },
          boxOf(&CKzPrintoutSettings::spinBoxLeft), QStringLiteral("OK"), QStringLiteral("Abbrechen"),
          [](QDialog*) { return QVariant(CKzConfig::self()->leftMargin); }, false, 15, QStringLiteral("16"),
          16}},
        {"report number", answerBox([=] { runModal<KVZEntryNumberDialog>(setLetterA); },
                                    boxOf(&KVZEntryNumberDialog::numberBox), QStringLiteral("OK"),
                                    QStringLiteral("Abbrechen"), 1, QStringLiteral("2"), 2)},
        {"index letter", answerBox([=] { runModal<KVZEntryInsertDialog>(setLetterA); },
                                   boxOf(&KVZEntryNumberDialog::letterBox), QStringLiteral("OK"),
                                   QStringLiteral("Abbrechen"), 1, QStringLiteral("b"), 2)},
        {"photos per page",
         answerBox(
             [] {
                 // Declared before the dialog, so the list outlives it.
                 QList<int> reports;
                 KVZPhotoAlbumUploadDialog dialog(nullptr, nullptr, reports);
                 KVZDialogs::exec(&dialog);
             },
             boxOf(&KVZPhotoAlbumUploadDialog::spinBoxPhotosPerPage), QStringLiteral("Hochladen"),
             QStringLiteral("Beenden"), 0, QStringLiteral("1"), 1)},
        {"first address row",
         answerBox(
             [] {
                 // Thirty rows, "Firma 1,Ort" to "Firma 30,Ort", so that rows 2 and 5 exist while
                 // 2400 lies far beyond the end. The file is written again on each opening, before
                 // the dialog is given its path.
                 QByteArray lines;
                 for (int i = 1; i <= 30; ++i)
                     lines += "Firma " + QByteArray::number(i) + ",Ort\n";
                 KvzTest::writeBytes(addresses, lines);
                 KVZCompanyImportDialog dialog(nullptr, addresses, nullptr);
                 KVZDialogs::exec(&dialog);
             },
             [](QDialog* d) { return static_cast<KVZCompanyImportDialog*>(d)->ui.spinBoxFirstRow; },
             QStringLiteral("Weiter"), QStringLiteral("Abbrechen"), 1, QStringLiteral("2"), 2)},
        {"button box", answerBox(&runButtonBoxDialog, onlyBox, QStringLiteral("OK"),
                                 QStringLiteral("Abbrechen"), 1, QStringLiteral("2"), 2)},
    };
    return all;
}
} // namespace


// The number boxes of the settings and other dialogs, typed into key by key as a user
// does and left by Tab, Return or a click on the dialog's OK.
class TstNumberBoxes : public QObject
{
    Q_OBJECT

    // Shows the dialog, clicks into the box and types the text over its value.
    static QSpinBox* typeInto(QDialog* dialog, const BoxKind& kind, const QString& text)
    {
        // Key presses and focus need an active window, so the box is touched only after the wait.
        // If the window does not become active, the result is nullptr and the handler has to give
        // up.
        dialog->show();
        QApplication::setActiveWindow(dialog);
        if (!QTest::qWaitForWindowActive(dialog))
            return nullptr;
        QSpinBox* box = kind.box(dialog);
        // The click goes to the line edit inside the spin box, which is the part a user hits; it
        // gives the box the focus.
        QTest::mouseClick(box->findChild<QLineEdit*>(), Qt::LeftButton);
        typeOver(box, text);
        return box;
    }

    // Selects the old text first, so that "2400" typed over 300 gives 2400 and not a mixture of
    // both. An empty text sends no keys, so the selection has to be deleted with Backspace.
    static void typeOver(QSpinBox* box, const QString& text)
    {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, text);
    }

private slots:
    // In German the comma is the decimal sign and the point groups digits, so "1,5" and "1.5" are
    // tried under the rules of the program's users. The default must be set before the dialogs are
    // created.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // Needed for each row, since warnings() counts from the last clearing and a stored value would
    // otherwise reach the next row.
    void init()
    {
        QSettings().clear();
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
    }

    // A text the box reads as typed goes in without a word. One it cannot read (a comma, a
    // point, letters, nothing where a value is needed, a number out of range) brings the
    // warning and keeps the text and the focus in the box, the dialog open, until the user
    // corrects it.
    void typedTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("taken"); // the value read; invalid: refused
        QTest::addColumn<Leave>("how");
        // Stays invalid on purpose: the test tells a refusal from a value by isValid(), which
        // keeps 0 usable as a value.
        const QVariant refused;
        QList<std::tuple<QString, QString, QVariant>> cases;
        for (const QString& kind : kinds().keys()) {
            // Neither fractions nor words are readable in any of the boxes, so these three are
            // refused for each kind.
            for (const char* typed : {"1,5", "1.5", "abc"})
                cases.append({kind, typed, refused});
            // The letter box may be empty and then counts as 0; its row stands in the list below.
            if (kind != "index letter")
                cases.append({kind, "", refused});
        }
        // The limits differ per box: 2400 is too much for the file size, which ends at 2000, but
        // fine for the photo size, which in turn refuses 200. A unit typed along, as in "20 mm",
        // is accepted. The letter box reads "b" as 2 and refuses the digit 2.
        cases += {
            {"file size", "150", 150},
            {"file size", "2400", refused},
            {"photo size", "1500", 1500},
            {"photo size", "1500 Pixel", 1500},
            {"photo size", "200", refused},
            {"photo size", "2400", 2400},
            {"sketch width", "1200", 1200},
            {"margin", "20", 20},
            {"margin", "20 mm", 20},
            {"margin", "2400", refused},
            {"logo height", "30", 30},
            {"logo height", "2400", refused},
            {"backups", "7", 7},
            {"backups", "2400", refused},
            {"report number", "15", 15},
            {"report number", "2400", refused},
            {"index letter", "b", 2},
            {"index letter", "", 0},
            {"index letter", "2", refused},
            {"photos per page", "12", 12},
            {"first address row", "5", 5},
            {"first address row", "2400", refused},
        };
        // Each case is run once for each way of leaving the box, as a click, Tab and Return reach
        // the check by different events.
        for (const auto& [kind, typed, taken] : cases) {
            for (const auto& way : KvzTest::leaveWays("OK"))
                QTest::addRow("%s \"%s\", %s", qPrintable(kind), qPrintable(typed), way.name)
                    << kind << typed << taken << way.how;
        }
    }

    // Example: "2400" in the file size box, left by Tab, must give one warning with text and focus
    // kept; then 301 is typed, OK is clicked and 301 is stored. With "150" there is no warning,
    // and 150 is stored.
    void typedTexts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QVariant, taken);
        QFETCH(Leave, how);
        // The const map returns a copy, which this reference keeps alive to the end of the test;
        // the handler uses it.
        const BoxKind& boxKind = kinds()[kind];
        QSpinBox* box = nullptr;
        // Starts at a count that cannot occur, so a handler that never ran fails the comparison.
        int warningsOnLeaving = -1;
        bool stillOpen = false;
        bool focusKept = false;
        QString shown;
        QString textKept;
        QVariant read;
        QVariant kept;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            box = typeInto(dialog, boxKind, typed);
            // The int cast gives both return statements the same type, which the lambda's deduced
            // return type requires.
            if (!box)
                return int(QDialog::Rejected);
            // Taken from the box rather than from typed, since text() also contains a prefix or
            // suffix.
            shown = box->text();
            KvzTest::answerLikeAShownBox();
            if (how == Leave::Click)
                QTest::mouseClick(button(dialog, boxKind.ok), Qt::LeftButton);
            else
                QTest::keyClick(box, how == Leave::Tab ? Qt::Key_Tab : Qt::Key_Return);
            QApplication::processEvents();
            // Noted before the correction below, so that a second warning can be told from the
            // first.
            warningsOnLeaving = warnings();
            stillOpen = dialog->isVisible();
            focusKept = QApplication::focusWidget() == box;
            textKept = box->text();
            read = box->value();
            // A refused text left the dialog open, so it is corrected and confirmed. After a
            // readable text Tab has only moved the focus and OK is still to be clicked; a click or
            // Return has already confirmed it.
            if (!taken.isValid()) {
                typeOver(box, boxKind.correction);
                QTest::mouseClick(button(dialog, boxKind.ok), Qt::LeftButton);
            } else if (how == Leave::Tab) {
                QTest::mouseClick(button(dialog, boxKind.ok), Qt::LeftButton);
            }
            QApplication::processEvents();
            // Read after the dialog is done but before the handler returns, because some kinds ask
            // the box itself.
            kept = boxKind.kept(dialog);
            return dialog->result();
        });
        boxKind.open();
        // Only tested for null: dialogs on the stack are gone by now, and their box with them.
        QVERIFY(box);

        if (taken.isValid()) {
            QCOMPARE(warningsOnLeaving, 0);
            QCOMPARE(read.toInt(), taken.toInt());
            QCOMPARE(kept.toInt(), taken.toInt());
        } else {
            QCOMPARE(warningsOnLeaving, 1);
            QVERIFY(stillOpen);
            QVERIFY(focusKept);
            QCOMPARE(textKept, shown);
            QCOMPARE(kept.toInt(), boxKind.corrected);
        }
        // Counted again at the end: correcting the text must not have raised another warning.
        QCOMPARE(warnings(), taken.isValid() ? 0 : 1);
    }

    // The warning says what the box takes: a whole number of its range, or a letter.
    void warningSaysWhatTheBoxTakes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("hint");
        QTest::newRow("report number") << "report number"
                                       << "Bitte geben Sie eine ganze Zahl von 1 bis 999 ein.";
        QTest::newRow("logo height") << "logo height" << "Bitte geben Sie eine ganze Zahl von 0 bis 99 ein.";
        QTest::newRow("file size") << "file size" << "Bitte geben Sie eine ganze Zahl von 0 bis 2000 ein.";
        QTest::newRow("index letter") << "index letter"
                                      << "Bitte geben Sie einen Kleinbuchstaben von a bis z ein.";
    }

    // Leaves the box by Tab with "1,5" in it and compares the complete warning text.
    void warningSaysWhatTheBoxTakes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, hint);
        const BoxKind& boxKind = kinds()[kind];
        QString warning;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            QSpinBox* box = typeInto(dialog, boxKind, QStringLiteral("1,5"));
            if (!box)
                return int(QDialog::Rejected);
            KvzTest::answerLikeAShownBox();
            QTest::keyClick(box, Qt::Key_Tab);
            // Read before Escape closes the dialog. If no box was shown the text stays empty, and
            // the comparison fails with a clear difference.
            warning = KVZMessageBox::shown().isEmpty() ? QString() : KVZMessageBox::lastShown().text;
            QTest::keyClick(box, Qt::Key_Escape);
            return dialog->result();
        });
        boxKind.open();
        QCOMPARE(warning, InvalidValue + '\n' + hint);
    }

    // Escape and the dialog's Cancel close it as ever while the box holds a text it cannot
    // read: no warning, nothing stored, the box back at its value.
    void escapeAndCancel_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("escape");
        for (const QString& kind : kinds().keys()) {
            QTest::addRow("%s, Escape", qPrintable(kind)) << kind << true;
            QTest::addRow("%s, Cancel", qPrintable(kind)) << kind << false;
        }
    }

    // For the file size, "1,5" is typed over 300; after Escape or Cancel the dialog is closed, no
    // warning was shown and the setting is still 300.
    void escapeAndCancel()
    {
        QFETCH(QString, kind);
        QFETCH(bool, escape);
        const BoxKind& boxKind = kinds()[kind];
        bool typed = false;
        bool closed = false;
        bool accepted = false;
        QVariant kept;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            QSpinBox* box = typeInto(dialog, boxKind, QStringLiteral("1,5"));
            // Makes sure the unreadable text really was in the box, or the test would pass without
            // trying anything. Only the start is compared, because a suffix may follow.
            typed = box && box->text().startsWith(QStringLiteral("1,5"));
            if (escape)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                QTest::mouseClick(button(dialog, boxKind.cancel), Qt::LeftButton);
            QApplication::processEvents();
            closed = !dialog->isVisible();
            // Recorded separately because for an answer kind the value counts only after
            // acceptance, and the check at the end depends on it.
            accepted = dialog->result() == QDialog::Accepted;
            kept = boxKind.kept(dialog);
            return dialog->result();
        });
        boxKind.open();
        QVERIFY(typed);
        QVERIFY(closed);
        QCOMPARE(warnings(), 0);
        // A rejected answer is not read; a setting stays as it was.
        if (accepted || !boxKind.answers)
            QCOMPARE(kept.toInt(), boxKind.before);
    }

    // The buttons while a box holds a text it cannot read: one that leaves the input (the
    // defaults, help) goes on without a word, the box back at a value it reads; one that
    // takes it is held alike by a click, by Return and by its mnemonic (Alt and the
    // letter): the warning, the box keeps the text and the focus, the button is not
    // pressed.
    void buttonsWhileATextIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Press>("press");
        QTest::addColumn<bool>("held");
        QTest::addColumn<int>("value"); // the box's after a button that leaves the input
        // Buttons that do not take the input, with the value the box must show afterwards: the
        // default of the dialog, or for help the unchanged 1. The labels differ between dialogs in
        // their ending and must match exactly.
        const struct
        {
            const char* kind;
            const char* button;
            int value;
        } leaving[] = {
            {"file size", "Standardeinstellung", KVZFileSizeConfigDialog::DefaultFileSize},
            {"photo size", "Standardeinstellung", KVZFotoConfigDialog::DefaultImageSize},
            {"sketch width", "Standardeinstellung", KVZPhotoSize::DefaultSketchWidth},
            {"backups", "Standardeinstellung", KVZBackupConfigDialog::DefaultNumberOfBackups},
            {"margin", "Standardeinstellungen", CKzConfig::DefaultMarginL},
            {"button box", "Standardeinstellungen", ButtonBoxDefault},
            {"button box", "Hilfe", 1},
        };
        for (const auto& l : leaving)
            QTest::addRow("%s, %s", l.kind, l.button)
                << l.kind << l.button << Press::Click << false << l.value;
        // Buttons that take the input. Together with the three ways of pressing they give six
        // rows, in which the last column, 0, is not compared.
        const struct
        {
            const char* kind;
            const char* button;
        } taking[] = {{"button box", "OK"}, {"first address row", "Weiter"}};
        const struct
        {
            const char* name;
            Press press;
        } presses[] = {{"click", Press::Click}, {"Return", Press::Return}, {"mnemonic", Press::Mnemonic}};
        for (const auto& t : taking) {
            for (const auto& p : presses)
                QTest::addRow("%s, %s by %s", t.kind, t.button, p.name)
                    << t.kind << t.button << p.press << true << 0;
        }
    }

    // With "1,5" in the button box, the defaults button must fire once without a warning and leave
    // 50. OK must not fire at all: one warning appears, and the text stays.
    void buttonsWhileATextIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, button);
        QFETCH(Press, press);
        QFETCH(bool, held);
        QFETCH(int, value);
        const BoxKind& boxKind = kinds()[kind];
        QString shown;
        int warningsAfter = -1;
        int clicks = -1;
        bool pressedDown = true;
        bool stillOpen = false;
        bool focusKept = false;
        QString textAfter;
        int valueAfter = -1;
        bool readable = false;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            QSpinBox* box = typeInto(dialog, boxKind, QStringLiteral("1,5"));
            // The local variable button hides the function of that name, hence the leading "::".
            QPushButton* target = ::button(dialog, button);
            if (!box || !target)
                return int(QDialog::Rejected);
            shown = box->text();
            // Has to be connected before the press; it shows whether the click got through to the
            // button.
            QSignalSpy clicked(target, &QAbstractButton::clicked);
            KvzTest::answerLikeAShownBox();
            if (press == Press::Click) {
                QTest::mouseClick(target, Qt::LeftButton);
            } else if (press == Press::Return) {
                QTest::keyClick(box, Qt::Key_Return);
            } else {
                const QString text = target->text();
                // For "&OK" this picks the "O" after the mark. Qt's key codes for letters equal
                // the capital letters' codes, so the upper-case character can be used as the key.
                const QChar letter = text.at(text.indexOf(QLatin1Char('&')) + 1).toUpper();
                QTest::keyClick(box, Qt::Key(letter.unicode()), Qt::AltModifier);
            }
            QApplication::processEvents();
            // All findings are taken before the clean-up below, which clicks OK itself and would
            // otherwise add to the count of that button's clicks.
            warningsAfter = warnings();
            clicks = clicked.count();
            // A button held back must not stay drawn as pressed either.
            pressedDown = target->isDown();
            stillOpen = dialog->isVisible();
            focusKept = QApplication::focusWidget() == box;
            textAfter = box->text();
            valueAfter = box->value();
            readable = KVZNumberBox::readsAsTyped(box);
            // Closes a dialog that is still open by entering a readable value. The focus is put
            // back first, since a button that was clicked may have taken it.
            if (dialog->isVisible()) {
                box->setFocus(Qt::MouseFocusReason);
                typeOver(box, boxKind.correction);
                QTest::mouseClick(::button(dialog, boxKind.ok), Qt::LeftButton);
            }
            return dialog->result();
        });
        boxKind.open();
        // Still empty if the handler gave up early because the window was not active or the button
        // was not found.
        QVERIFY(!shown.isEmpty());
        // Required in both cases: a held button must not close the dialog, and help and the
        // defaults do not close it.
        QVERIFY(stillOpen);
        if (held) {
            QCOMPARE(warningsAfter, 1);
            QVERIFY(focusKept);
            QCOMPARE(textAfter, shown);
            QCOMPARE(clicks, 0);
            QVERIFY(!pressedDown);
        } else {
            QCOMPARE(warningsAfter, 0);
            QCOMPARE(clicks, 1);
            QVERIFY(readable);
            QCOMPARE(valueAfter, value);
        }
        // The total after the correction: the readable value must have passed without a further
        // warning.
        QCOMPARE(warnings(), held ? 1 : 0);
    }
};

// The class has Q_OBJECT in a .cpp file, so its moc file is included at the end, after the
// complete class definition.
KVZ_TEST_MAIN(TstNumberBoxes)
#include "tst_numberboxes.moc"
