/*
 * Exercises the exchange of company lists: taking entries over from another diary's database or a
 * text file of addresses, and writing them out as separated text or in a handheld layout. The
 * tests that need an open diary build a Diary, drive the real dialogs by clicks or keys, and
 * compare table rows, message boxes and file bytes. Settings, recorded boxes and dialogs and the
 * modified flag are shared by the whole process, so init() resets them before each test. Answers
 * to nested dialogs have to be arranged before the click that opens them, because that click
 * returns only when they close.
 */
#include "kvzaddressfile.h"
#include "kvzcompanyimportdialog.h"
#include "kvzcompanyimportkdxdialog.h"
#include "kvzcompanyimportselectdialog.h"
#include "kvzcompanyrows.h"
#include "kvzdialogs.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzexportoptionsdialog.h"
#include "kvzfiledialoghelper.h"
#include "kvzfilefixtures.h"
#include "kvzimportselectdialog.h"
#include "kvzmemorypeak.h"
#include "kvzmessagebox.h"
#include "kvzoldlayouts.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"
#include "kvztypist.h"

#include <QApplication>
#include <QPointer>
#include <QLineEdit>
#include <QFileDialog>
#include <QCheckBox>
#include <QPushButton>
#include <QMainWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>

using Records = QList<QStringList>;

namespace {
// A file that cannot be opened reads as empty, so a missing file compares equal before and after;
// whether it exists needs a check of its own.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList listTexts(QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// Joins one table column from top to bottom, so a single comparison covers both texts and row
// order, as in "Putz/Dach". A cell without an item gives "-", which keeps it apart from an item
// with empty text.
QString column(QTableWidget* table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QStringLiteral("-"));
    return texts.join(QLatin1Char('/'));
}

// A negative pos leaves the column out of both the name list and the values, for layouts that have
// no pos. Otherwise it is appended last, so insertCompany(2, 2, "Dach", "Zeller", 1) ends in ",
// pos) VALUES (2, 2, 'Dach', '', 'Zeller', ... , 1)". Each single arg() fills the lowest marker
// left, hence the order of the calls.
QString insertCompany(int id, int category, const QString& type, const QString& lastname, int pos)
{
    return QStringLiteral(
               "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, "
               "city, telephone, telefax, mobile, email%1) VALUES (%2, %3, '%4', '', '%5', '', '', '', "
               "'', '', '', '', ''%6)")
        .arg(pos < 0 ? QString() : QStringLiteral(", pos"))
        .arg(id)
        .arg(category)
        .arg(type, lastname, pos < 0 ? QString() : QStringLiteral(", %1").arg(pos));
}

// Stands in for a file dialog with a fixed answer; an empty path plays the cancelled one. The path
// is captured by value, so the chooser may outlive the argument.
KVZImportSelectDialog::FileChooser answering(const QString& path)
{
    return [path](QWidget*) { return path; };
}

// A diary with three persons, two firms and a frozen copy in each list; the values hold
// the separator, double quotes and a line break.
struct Diary
{
    KvzTest::DiaryFixture fixture;

    // Fills the lists through the models, adds the frozen copies by plain SQL and reloads. The
    // types of the three persons come from the fixture and show up in DefaultExport as Bauherr,
    // Bauleitung and Architekt.
    Diary()
    {
        KVZSqlTableModel* persons = doc()->modelCompany1();
        const QList<QStringList> personValues = {{"Lindqvist", "Wohnbau Lindqvist", "089 123"},
                                                 {"Öztürk", "Ingenieurbüro; Öztürk & Partner", ""},
                                                 {"Hartl", "Hartl \"Planwerk\"", "0171 55"}};
        for (int row = 0; row < 3; ++row)
            set(persons, row, personValues.at(row));
        KVZSqlTableModel* firms = doc()->modelCompany2();
        for (const QStringList& values :
             QList<QStringList>{{"Rohbau", "Krämer", "Krämer Bau\nNiederlassung Süd", "08031 4"},
                                {"Elektro", "Vogt", "", ""}}) {
            const int row = doc()->appendCompany2();
            // The type is set here because set() takes just lastname, company and telephone;
            // mid(1) drops it from the values.
            firms->setData(row, QStringLiteral("type"), values.at(0), Qt::EditRole);
            set(firms, row, values.mid(1));
        }
        // Pending edits are written before the reload below, which reads the rows back from the
        // table.
        persons->submitAll();
        firms->submitAll();
        QSqlQuery query(*KVZDocument::database());
        // Categories -1 and -2 mark frozen copies of the lists 1 and 2. They must stay out of
        // exports and imports: DefaultExport has five records and none of them is "Eingefroren".
        query.exec(insertCompany(900, -1, "Bauherr", "Eingefroren 1", 1));
        query.exec(insertCompany(901, -2, "Rohbau", "Eingefroren 2", 1));
        persons->select();
        firms->select();
        // Cleared last, as the setup itself changes data; afterwards a set flag can be put down to
        // the import under test.
        doc()->masterDataModified = false;
        KVZDocument::setModified(false);
    }

    // Expects at least three values, in the order lastname, company, telephone.
    static void set(KVZSqlTableModel* model, int row, const QStringList& values)
    {
        model->setData(row, QStringLiteral("lastname"), values.at(0), Qt::EditRole);
        model->setData(row, QStringLiteral("company"), values.at(1), Qt::EditRole);
        model->setData(row, QStringLiteral("telephone"), values.at(2), Qt::EditRole);
    }

    KVZDocument* doc() { return fixture.doc(); }

    // One string for each entry of the list, its columns joined by a bar, as in "Dach|Zeller".
    QStringList rows(int category, const QString& columns = QStringLiteral("type|lastname"))
    {
        return KvzTest::companyRows(category, columns);
    }
};

// The export of Diary with the preset choice: list number, type, company, lastname, telephone. A
// value holding the separator, a double quote or a line break is put in quotes and its own quotes
// are doubled; an empty value stays bare, which gives the ";;" after Elektro.
const QByteArray DefaultExport = "1;Bauherr;Wohnbau Lindqvist;Lindqvist;089 123\n"
                                 "1;Bauleitung;\"Ingenieurbüro; Öztürk & Partner\";Öztürk;\n"
                                 "1;Architekt;\"Hartl \"\"Planwerk\"\"\";Hartl;0171 55\n"
                                 "2;Rohbau;\"Krämer Bau\nNiederlassung Süd\";Krämer;08031 4\n"
                                 "2;Elektro;;Vogt;\n";
} // namespace

// Each private slot is a test, and a slot ending in _data supplies the rows for the test of that
// name. The temporary directory lasts as long as the object, so files of earlier tests and rows
// are still there.
class TstCompanyExchange : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Another diary of the current layout with the given company rows.
    QString otherDiary(const QString& name, const QStringList& inserts)
    {
        // Returns an empty path if the file could not be written or a statement failed.
        const QString path = dir.filePath(name);
        // Data rows of one test reuse the same name, so the file of the row before has to go
        // first.
        QFile::remove(path);
        if (!KvzTest::writeCurrentDiary(path) || !KvzTest::execOnFile(path, inserts))
            return QString();
        return path;
    }

private slots:
    void init()
    {
        // The export dialog stores its choice in the settings; left there, it would replace the
        // presets that defaultChoiceExported() expects. This runs before each data row too.
        QSettings().clear();
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        KVZDocument::setModified(false);
    }

    // "Quelle wählen": each button its own Alt letter, and Return presses the focused one, the
    // first as it opens.
    void theSourceChoiceTakesItsKeys()
    {
        Diary diary;
        int asked = 0;
        KVZImportSelectDialog choice(
            diary.doc(),
            [&asked](QWidget*) {
                ++asked;
                return QString();
            },
            answering(QString()), nullptr);
        // Equal shortcuts fall together in the set, so a size of 3 proves that no two buttons
        // share one.
        QSet<QKeySequence> letters;
        for (const QPushButton* button :
             {choice.otherDiaryButton(), choice.addressFileButton(), choice.cancelButton()})
            letters.insert(button->shortcut());
        QCOMPARE(letters.size(), 3);
        choice.show();
        choice.activateWindow();
        // Without an active window there is no focus widget, and the key press would have no
        // target.
        QVERIFY(QTest::qWaitForWindowActive(&choice));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(choice.otherDiaryButton()));
        KvzTest::pressKey(Qt::Key_Return);
        // The count shows that Return reached the chooser of the other diary, and just once.
        QCOMPARE(asked, 1);
    }

    // At the source choice Alt+K and at once the other diary's name: the file dialog the button
    // opens takes the whole name, its blank too, however late the program gets to the keys.
    void aNameTypedOnGoesToTheFileDialog_data() { KvzTest::atPaceAndLate(); }

    void aNameTypedOnGoesToTheFileDialog()
    {
        QFETCH(bool, late);
        Diary diary;
        // The file dialog lives only while the helper runs it. The QPointer turns null when it is
        // destroyed, so the waiting step below cannot follow a stale address.
        QPointer<QFileDialog> files;
        // Runs the dialog for real instead of answering for it. The pointer is noted before
        // exec(), which blocks until the dialog closes.
        KVZFileDialogHelper::setNextDialogHandler([&files](QFileDialog& dialog) {
            files = &dialog;
            return dialog.exec();
        });
        KVZDialogs::setNextHandler([](QDialog* choice) { return choice->exec(); });
        const auto chooseDiary = [](QWidget* parent) {
            return KVZFileDialogHelper::getOpenFileName(parent, QStringLiteral("Kelvodex-Datei auswählen"),
                                                        QString(), QStringLiteral("Kelvodex (*.kz2)"), nullptr,
                                                        {}, KVZFileDialogHelper::FileDialogDBOpen);
        };
        QString named;
        KvzTest::Typist user;
        // This step stays inside exec() until the choice closes; the later steps run meanwhile, in
        // the event loops of the open dialogs.
        user.then([&] {
                KVZImportSelectDialog choice(diary.doc(), chooseDiary, answering(QString()), nullptr);
                KVZDialogs::exec(&choice);
            })
            .waitFor([] { return qobject_cast<KVZImportSelectDialog*>(QApplication::activeWindow()); });
        if (late)
            user.busy(60);
        // The name follows Alt+K without waiting for the file dialog. Its blank is the delicate
        // key: on a focused push button the space bar is a click, so keys left with the choice
        // would press something there.
        user.press(Qt::Key_K, Qt::AltModifier).type(QStringLiteral("Zweit Süd"));
        if (late)
            user.getsTo(1200);
        // The pointer is null until the handler has run, so it is tested before the comparison.
        user.waitFor([&files] { return files && QApplication::activeWindow() == files; }).then([&] {
            // Read before the reject, since the line edit goes with the dialog. Rejecting also
            // lets the nested exec() calls return, which ends the first step.
            named = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            files->reject();
        });
        user.start();
        // The steps hold references to locals of this test, so it must not return before they are
        // through.
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);
        QCOMPARE(named, QStringLiteral("Zweit Süd"));
    }

    void otherDiaryChecks_data()
    {
        QTest::addColumn<QStringList>("statements"); // empty: no file at all
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing file") << QStringList() << -2 << "Fehler beim Öffnen der Import-Datenbank:";
        // SQLite itself would find the table Company under the name company; the check compares
        // the exact spelling and therefore reports it as missing.
        QTest::newRow("no table company")
            << QStringList{"CREATE TABLE companies (id INTEGER)", "CREATE TABLE Company (id INTEGER)"} << -3
            << "Tabelle company fehlt";
        QTest::newRow("column in other letter case")
            << QStringList{"CREATE TABLE company (id INTEGER, category INTEGER, type TEXT, firstname TEXT, "
                           "Lastname TEXT, company TEXT, street TEXT, plz TEXT, city TEXT, telephone TEXT, "
                           "telefax TEXT, mobile TEXT, email TEXT, pos INTEGER)"}
            << -3 << "Tabelle company ungültig";
        // A valid layout with rows, but none in list 1 or 2: this counts as an empty list, not as
        // a broken file.
        QTest::newRow("only frozen copies")
            << (KVZDocument::schemaStatements()
                << insertCompany(5, -1, "Bauherr", "Alt", 1) << insertCompany(6, -2, "Rohbau", "Alt", 1))
            << -5 << "Die Firmenliste der Import-Datenbank ist leer.";
    }

    // init() answers with a code: 0 for a usable diary, -1 for an empty path, -2 if the file
    // cannot be opened, -3 for a missing or invalid table, -4 for texts that are too long and -5
    // for empty lists. No document is needed for these checks.
    void otherDiaryChecks()
    {
        QFETCH(QStringList, statements);
        QFETCH(int, result);
        QFETCH(QString, text);
        const QString path = dir.filePath(QStringLiteral("anderes.kz2"));
        QFile::remove(path);
        if (!statements.isEmpty())
            QVERIFY(KvzTest::writeDiaryFile(path, statements));
        const QByteArray before = fileBytes(path);
        KVZCompanyImportKdxDialog import(nullptr);
        QCOMPARE(import.init(path), result);
        QVERIFY(KVZMessageBox::lastShown().text.startsWith(text));
        QVERIFY(!KVZMessageBox::lastShown().hadParent);
        // A refused file must not stay open under the connection name, which the next import uses
        // again.
        QVERIFY(!QSqlDatabase::contains(KVZCompanyImportKdxDialog::ConnectionName));
        QCOMPARE(fileBytes(path), before);
        // Opening a missing SQLite file normally creates it, and an empty new file would pass the
        // byte comparison above; this line catches that.
        QCOMPARE(QFile::exists(path), !statements.isEmpty());
    }

    // Huge company texts, stored or made by a generated column, are caught before a record is
    // read: the other diary is refused naming the column, within little memory.
    void hugeCompanyTextsAreRefused_data()
    {
        QTest::addColumn<int>("length"); // characters of each value
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("generated");
        QTest::newRow("100 MB generated in each row") << 100000000 << 3 << true;
        QTest::newRow("1.5 MB") << 1500000 << 1 << false;
        // Together 80 * 900,000 = 72,000,000 characters, although each value is shorter than the
        // single one of the row before.
        QTest::newRow("0.9 MB in each of 80 rows") << 900000 << 80 << false;
    }

    void hugeCompanyTextsAreRefused()
    {
        QFETCH(int, length);
        QFETCH(int, rows);
        QStringList statements;
        // The categories alternate between 1 and 2, so three rows give two persons and one firm,
        // while a single row is a person.
        for (int row = 0; row < rows; ++row)
            statements << insertCompany(10 + row, 1 + row % 2, "Rohbau", "Zeller", row + 1);
        // In SQLite's printf the precision of %c repeats the character, so the database builds the
        // long text and the test never holds it. arg() replaces only %1, as "%.*c" is no place
        // marker.
        const QString text = QString("printf('%.*c', %1, 'x')").arg(length);
        QFETCH(bool, generated);
        // The stored column is renamed to free its name for the generated one. A virtual column is
        // computed when read, so the file stays small although each row yields 100 MB.
        if (generated)
            statements << "ALTER TABLE company RENAME COLUMN firstname TO stored_firstname"
                       << "ALTER TABLE company ADD COLUMN firstname TEXT GENERATED ALWAYS AS (" + text +
                              ") VIRTUAL";
        else
            statements << "UPDATE company SET firstname = " + text;
        const QString path = otherDiary(QStringLiteral("riesig.kz2"), statements);
        QVERIFY(!path.isEmpty());
        const QByteArray before = fileBytes(path);
        Diary diary;
        const QStringList lists = diary.rows(1) + diary.rows(2);
        // Measuring starts after the file was written and read into "before", so that only init()
        // counts. The limit of 32 * 1024 KB is 32 MB, below one generated value and below the 72
        // MB of the 80 rows; the 1.5 MB value would fit under it and is covered by the result
        // code.
        const KvzTest::MemoryPeak memory;
        KVZCompanyImportKdxDialog import(diary.doc());
        QCOMPARE(import.init(path), -4);
        // Refused before any of it is held: a generated value of 100 MB, or a stored one read
        // whole, would lift the memory by its size.
        QVERIFY2(memory.riseKb() < 32 * 1024, qPrintable(QString::number(memory.riseKb())));
        // One box for the whole file, however many rows are too long.
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Datenbankfehler"));
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Die Datei\n%1\nkann nicht importiert werden: Die Spalte company.firstname enthält "
                         "zu lange Texte.")
                     .arg(path));
        // The open diary has to keep its lists as they were before the refused import.
        QCOMPARE(diary.rows(1) + diary.rows(2), lists);
        QCOMPARE(fileBytes(path), before);
        QVERIFY(!QSqlDatabase::contains(KVZCompanyImportKdxDialog::ConnectionName));
    }

    // An empty path is what a cancelled file dialog returns, so it ends with its own code and no
    // message.
    void emptyPathSaysNothing()
    {
        KVZCompanyImportKdxDialog import(nullptr);
        QCOMPARE(import.init(QString()), -1);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // The oldest layout is filled without pos, so the id decides the order: firm 3 (Putz) comes
    // before firm 7 (Dach), although 7 was inserted first.
    void olderDiaryListsInIdOrder()
    {
        const QString path = dir.filePath(QStringLiteral("alt.kz2"));
        QVERIFY(KvzTest::writeDiaryFile(path, KvzTest::oldestLayout()
                                                  << insertCompany(7, 2, "Dach", "Zeller", -1)
                                                  << insertCompany(3, 2, "Putz", "Anger", -1)
                                                  << insertCompany(5, 1, "Statik", "Moser", -1)));
        const QByteArray before = fileBytes(path);
        KVZCompanyImportKdxDialog import(nullptr);
        QCOMPARE(import.init(path), 0);
        // Listing an older diary must not convert or otherwise touch its file.
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(column(import.ui.twSelectCompanies, 1), QStringLiteral("Putz/Dach"));
        QCOMPARE(column(import.ui.twSelectPersons, 3), QStringLiteral("Moser"));
        QCOMPARE(import.ui.twSelectPersons->horizontalHeaderItem(1)->text(), QStringLiteral("Typ"));
        QCOMPARE(import.ui.twSelectCompanies->horizontalHeaderItem(1)->text(), QStringLiteral("Gewerk"));
    }

    // Covers NULL values, the order by pos and the choice by check boxes in one import.
    void importChosenEntries()
    {
        Diary diary;
        const QString path = dir.filePath(QStringLiteral("nullen.kz2"));
        QVERIFY(KvzTest::writeDiaryFile(
            path,
            {"CREATE TABLE company (id INTEGER PRIMARY KEY, category INTEGER, type TEXT, firstname TEXT, "
             "lastname TEXT, company TEXT, street TEXT, plz TEXT, city TEXT, telephone TEXT, telefax TEXT, "
             "mobile TEXT, email TEXT, pos INTEGER)",
             "INSERT INTO company (id, category, type, lastname, company, pos) VALUES "
             "(1, 1, 'Prüfstatiker', 'Brandl', NULL, 2), (2, 1, 'SiGeKo', 'Wirth', 'Wirth GmbH', 1), "
             "(3, 2, 'Gerüstbau', NULL, 'Gerüste Maier', 1), (4, 2, NULL, 'Huber', 'Fliesen Huber', 2)"}));
        KVZCompanyImportKdxDialog import(diary.doc());
        QCOMPARE(import.init(path), 0);
        QTableWidget* persons = import.ui.twSelectPersons;
        QTableWidget* firms = import.ui.twSelectCompanies;
        // Sorted by pos, not by id: Wirth has id 2 but pos 1, Brandl id 1 but pos 2.
        QCOMPARE(column(persons, 3), QStringLiteral("Wirth/Brandl"));
        for (QTableWidget* table : {persons, firms}) {
            for (int row = 0; row < table->rowCount(); ++row)
                QVERIFY(KVZCompanyImportKdxDialog::rowCheckBox(table, row)->isChecked());
            QVERIFY(!(table->item(0, 4)->flags() & Qt::ItemIsEditable));
        }

        // Nothing checked: the box, and the dialog stays.
        import.ui.pbClearPersonSelection->click();
        import.ui.pbClearCompanySelection->click();
        // Counts the closing of the dialog; it must still be 0 after the import without a choice.
        QSignalSpy finished(&import, &QDialog::finished);
        import.ui.pbImport->click();
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Sie haben keine Datensätze zum Import ausgewählt"));
        QCOMPARE(finished.count(), 0);

        import.ui.pbSelectAllCompanies->click();
        // Row 1 is Brandl. With both firms that makes 1 + 2 = 3 addresses, and Wirth stays out.
        KVZCompanyImportKdxDialog::rowCheckBox(persons, 1)->setChecked(true);
        import.ui.pbImport->click();
        QCOMPARE(import.result(), int(QDialog::Accepted));
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Firmen-Import"));
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("3 Adressen wurden der Firmenliste hinzugefügt."));
        // mid(3) skips the three persons of Diary, as mid(2) below skips its two firms. NULL
        // arrives as empty text: Brandl has no company, one firm has no lastname and the other no
        // type.
        QCOMPARE(diary.rows(1, "type|lastname|company").mid(3), QStringList{"Prüfstatiker|Brandl|"});
        QCOMPARE(diary.rows(2, "type|lastname|company").mid(2),
                 QStringList({"Gerüstbau||Gerüste Maier", "|Huber|Fliesen Huber"}));
        QVERIFY(KVZDocument::isModified());
    }

    // The copy carries the same ids as the open diary, so the import has to hand out new ones.
    void importFromACopyOfTheOpenDiary()
    {
        Diary diary;
        const QString copy = dir.filePath(QStringLiteral("kopie.kz2"));
        // QFile::copy() does not overwrite an existing file.
        QFile::remove(copy);
        QVERIFY(QFile::copy(diary.doc()->getFilepathWorkingCopy(), copy));
        const QStringList persons = diary.rows(1);
        const QStringList firms = diary.rows(2);
        const QStringList ids = diary.rows(1, "id") + diary.rows(2, "id");
        KVZCompanyImportKdxDialog import(diary.doc());
        // The boxes are checked from the start, so the click on import takes over the full lists.
        QCOMPARE(import.init(copy), 0);
        import.ui.pbImport->click();
        // Equal entries are not merged; the imported ones follow the existing ones in the same
        // order.
        QCOMPARE(diary.rows(1), persons + persons);
        QCOMPARE(diary.rows(2), firms + firms);
        const QStringList allIds = diary.rows(1, "id") + diary.rows(2, "id");
        // Five ids before, so ten different ones now; a reused id would make the set smaller.
        QCOMPARE(QSet<QString>(allIds.begin(), allIds.end()).size(), 2 * ids.size());
    }

    // Takes the source choice through its outcomes: cancelled, refused, imported from a diary and
    // imported from a text file.
    void importChoice()
    {
        Diary diary;
        KVZDocument* doc = diary.doc();
        const QString otherFile = otherDiary("quelle.kz2", {insertCompany(2, 2, "Dach", "Zeller", 1)});
        const QString broken = dir.filePath(QStringLiteral("kaputt.kz2"));
        QVERIFY(KvzTest::writeDiaryFile(broken, {"CREATE TABLE other (id INTEGER)"}));
        const QString csv = dir.filePath(QStringLiteral("adressen.csv"));
        QVERIFY(KvzTest::writeBytes(csv, "Firma\nZimmerei Baumgartner\n"));

        // A cancelled chooser, then a file failing the checks: rejected, nothing changed.
        for (const QString& path : {QString(), broken}) {
            KVZImportSelectDialog choice(doc, answering(path), answering(QString()), nullptr);
            choice.otherDiaryButton()->click();
            QCOMPARE(choice.result(), int(QDialog::Rejected));
        }
        // Here the diary chooser has a good path and the address chooser none, so a rejection
        // shows that the button asks its own chooser.
        KVZImportSelectDialog cancelled(doc, answering(otherFile), answering(QString()), nullptr);
        cancelled.addressFileButton()->click();
        QCOMPARE(cancelled.result(), int(QDialog::Rejected));
        // The rejected choices end before an import dialog is opened.
        QVERIFY(KVZDialogs::shown().isEmpty());
        QCOMPARE(KVZMessageBox::lastShown().text, QStringLiteral("Tabelle company fehlt"));
        QVERIFY(!doc->masterDataModified);

        KVZImportSelectDialog fromDiary(doc, answering(otherFile), answering(QString()), nullptr);
        // Registered before the click, which blocks in the import dialog. The cast relies on that
        // dialog being the next one shown.
        KvzTest::whenShown(
            [](QDialog* dialog) { static_cast<KVZCompanyImportKdxDialog*>(dialog)->ui.pbImport->click(); });
        fromDiary.otherDiaryButton()->click();
        QCOMPARE(fromDiary.result(), int(QDialog::Accepted));
        QVERIFY(doc->masterDataModified);
        QCOMPARE(diary.rows(2).last(), QStringLiteral("Dach|Zeller"));

        // Reset so that the check at the end speaks for the text file alone.
        doc->masterDataModified = false;
        KVZImportSelectDialog fromFile(doc, answering(QString()), answering(csv), nullptr);
        KvzTest::whenShown([](QDialog* dialog) {
            auto* wizard = static_cast<KVZCompanyImportDialog*>(dialog);
            // Row 1 of the file is the heading "Firma"; starting at 2 imports just "Zimmerei
            // Baumgartner".
            wizard->ui.spinBoxFirstRow->setValue(2);
            // The click on pbNext opens the assignment step and blocks in it, so its handler is
            // set up first.
            KvzTest::whenShown([](QDialog* step) {
                auto* assignment = static_cast<KVZCompanyImportSelectDialog*>(step);
                // Assigns the first column of the file to the company name, as the last check of
                // this test confirms.
                assignment->assignmentBox(0)->setCurrentIndex(4);
                assignment->ui.pbImport->click();
            });
            wizard->ui.pbNext->click();
        });
        fromFile.addressFileButton()->click();
        QCOMPARE(fromFile.result(), int(QDialog::Accepted));
        QVERIFY(doc->masterDataModified);
        QCOMPARE(diary.rows(2, "company").last(), QStringLiteral("Zimmerei Baumgartner"));
    }

    void exportText_data()
    {
        // A bit for each list: 1 for persons, 2 for firms, so 3 takes both and 0 none.
        QTest::addColumn<int>("lists");
        // Field numbers in output order: 0 type, 2 lastname, 3 company, 7 telephone; -1 keeps an
        // empty column.
        QTest::addColumn<QList<int>>("fields");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("default choice") << 3 << QList<int>{0, 3, 2, 7} << QChar(';') << DefaultExport;
        // With a single list the leading list number is left out. Quoting depends on the
        // separator: the semicolon in the firm of Öztürk needs none beside a tab, while double
        // quotes still do.
        QTest::newRow("persons, tab") << 1 << QList<int>{2, 3} << QChar('\t')
                                      << QByteArray("Lindqvist\tWohnbau Lindqvist\n"
                                                    "Öztürk\tIngenieurbüro; Öztürk & Partner\n"
                                                    "Hartl\t\"Hartl \"\"Planwerk\"\"\"\n");
        // The empty column remains between two bars, and Vogt, who has no company, gives
        // "||Elektro".
        QTest::newRow("firms, bar, a field of none")
            << 2 << QList<int>{3, -1, 0} << QChar('|')
            << QByteArray("\"Krämer Bau\nNiederlassung Süd\"||Rohbau\n"
                          "||Elektro\n");
        // Without fields each entry still gets its line, with list number and separator.
        QTest::newRow("both lists, no field")
            << 3 << QList<int>{} << QChar('|') << QByteArray("1|\n1|\n1|\n2|\n2|\n");
        QTest::newRow("no list") << 0 << QList<int>{2} << QChar(';') << QByteArray();
    }

    void exportText()
    {
        QFETCH(int, lists);
        QFETCH(QList<int>, fields);
        QFETCH(QChar, separator);
        QFETCH(QByteArray, expected);
        Diary diary;
        QCOMPARE(KVZExportoptionsDialog::companyListText(diary.doc(), lists, fields, separator), expected);
    }

    void exportReadsBackThroughTheImport()
    {
        Diary diary;
        const QString text = QString::fromUtf8(DefaultExport);
        const Records records = KVZAddressFile::parse(KVZAddressFile::initString(text), ';');
        // The text has six line breaks, but the one inside quotes belongs to a value and the last
        // one opens no further record.
        QCOMPARE(records.size(), 5);
        // The empty telephone at the end of the line is kept as a fifth value.
        QCOMPARE(records.at(1),
                 QStringList({"1", "Bauleitung", "Ingenieurbüro; Öztürk & Partner", "Öztürk", ""}));
        QCOMPARE(records.at(2).at(2), QStringLiteral("Hartl \"Planwerk\""));
        QCOMPARE(records.at(3).at(2), QStringLiteral("Krämer Bau\nNiederlassung Süd"));
    }

    void defaultChoiceExported()
    {
        Diary diary;
        KVZExportoptionsDialog dialog(diary.doc());
        QVERIFY(dialog.ui.checkBoxCat1->isChecked() && dialog.ui.checkBoxCat2->isChecked());
        QCOMPARE(dialog.ui.comboBoxSeperator->currentText(), QStringLiteral(";"));
        QCOMPARE(listTexts(dialog.ui.listWidgetSelected),
                 QStringList({"Typ", "Firma", "Nachname", "Telefon"}));
        QCOMPARE(listTexts(dialog.ui.listWidgetAvail),
                 QStringList({"Vorname", "Straße", "Postleitzahl", "Stadt", "Fax", "Handy", "Email"}));
        QCOMPARE(dialog.ui.ok->text(), QStringLiteral("Export"));
        const QString path = dir.filePath(QStringLiteral("firmen.csv"));
        // The click on ok asks for a file name, so the answer has to be in place before it.
        KVZFileDialogHelper::setNextFileName(path);
        dialog.ui.ok->click();
        // The stored form is the list bits, the character code of the separator (59 is the
        // semicolon) and the column names in order.
        QCOMPARE(QSettings().value(KVZExportoptionsDialog::SettingsKey).toString(),
                 QStringLiteral("3,59,type,company,lastname,telephone"));
        QCOMPARE(fileBytes(path), DefaultExport);
        QCOMPARE(KVZMessageBox::lastShown().text, QStringLiteral("Export wurde erfolgreich abgeschlossen!"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(KVZFileDialogHelper::requests().last().filter,
                 QStringLiteral("Export-Dateien (*.txt *.csv)"));
    }

    void storedChoiceAndEditing()
    {
        Diary diary;
        QStringList many;
        for (int i = 0; i < 25; ++i)
            many << QStringLiteral("city");
        // Firms only, 124 for the bar, then 27 names, one of them unknown.
        QSettings().setValue(KVZExportoptionsDialog::SettingsKey,
                             "2,124,lastname,nonsense," + many.join(','));
        KVZExportoptionsDialog dialog(diary.doc());
        QVERIFY(!dialog.ui.checkBoxCat1->isChecked());
        QVERIFY(dialog.ui.checkBoxCat2->isChecked());
        QCOMPARE(dialog.ui.comboBoxSeperator->currentText(), QStringLiteral("|"));
        // The 27 names are cut to 20, leaving 18 towns. The unknown one is not dropped but keeps
        // its place as an empty entry.
        QCOMPARE(dialog.ui.listWidgetSelected->count(), 20);
        QCOMPARE(listTexts(dialog.ui.listWidgetSelected).mid(0, 3), QStringList({"Nachname", "", "Stadt"}));

        // Take out all towns, then add "Firma" and move it up once.
        QListWidget* chosen = dialog.ui.listWidgetSelected;
        // Row 2 is taken out again and again, as the entries below move up, until Nachname and the
        // empty entry are left.
        while (chosen->count() > 2) {
            chosen->setCurrentRow(2);
            dialog.ui.substract->click();
        }
        QCOMPARE(listTexts(dialog.ui.listWidgetAvail).last(), QStringLiteral("Stadt"));
        dialog.ui.listWidgetAvail->setCurrentRow(listTexts(dialog.ui.listWidgetAvail).indexOf("Firma"));
        dialog.ui.add->click();
        // No row is selected after the add, so the new entry has to be the current one already.
        // From the end of three entries two steps reach the top; the third must change nothing.
        dialog.ui.up->click();
        dialog.ui.up->click();
        dialog.ui.up->click(); // stays first
        QCOMPARE(listTexts(chosen), QStringList({"Firma", "Nachname", ""}));
        const QString path = dir.filePath(QStringLiteral("gewerke.txt"));
        KVZFileDialogHelper::setNextFileName(path);
        dialog.ui.ok->click();
        // The unknown name is stored as an empty one, hence the comma at the end; in the file it
        // gives the empty column after the last bar.
        QCOMPARE(QSettings().value(KVZExportoptionsDialog::SettingsKey).toString(),
                 QStringLiteral("2,124,company,lastname,"));
        QCOMPARE(fileBytes(path), QByteArray("\"Krämer Bau\nNiederlassung Süd\"|Krämer|\n|Vogt|\n"));
    }

    // The handheld layout has five lines for each entry: type, company, lastname, list number and
    // an empty one. Nothing is quoted; as a line break would end the value, the one in "Krämer
    // Bau" becomes a blank. A missing company keeps its line, so the positions hold.
    void handheldFile()
    {
        Diary diary;
        const QByteArray expected = "Bauherr\nWohnbau Lindqvist\nLindqvist\n1\n\n"
                                    "Bauleitung\nIngenieurbüro; Öztürk & Partner\nÖztürk\n1\n\n"
                                    "Architekt\nHartl \"Planwerk\"\nHartl\n1\n\n"
                                    "Rohbau\nKrämer Bau Niederlassung Süd\nKrämer\n2\n\n"
                                    "Elektro\n\nVogt\n2\n\n";
        const QString path = dir.filePath(QStringLiteral("firmen.kzm"));
        KVZFileDialogHelper::setNextFileName(path);
        QMainWindow window;
        QVERIFY(KVZExportoptionsDialog::ExportCompanyListPocketPc(&window, diary.doc()));
        QCOMPARE(fileBytes(path), expected);
        QCOMPARE(KVZMessageBox::lastShown().parent.data(), &window);
        QCOMPARE(KVZFileDialogHelper::requests().last().filter, QStringLiteral("Export-Dateien (*.kzm)"));
        // Cancelled: nothing.
        KVZMessageBox::clearShown();
        // The file name set above served the first call; with none set for this one, it ends as
        // cancelled, without file or message.
        QVERIFY(!KVZExportoptionsDialog::ExportCompanyListPocketPc(&window, diary.doc()));
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // Both exports have to report the failed write, return without success and leave nothing
    // behind.
    void unwritableTarget()
    {
        Diary diary;
        // A name too long for the disk.
        const QString target = dir.filePath(QString(300, 'f') + ".kzm");
        KVZExportoptionsDialog dialog(diary.doc());
        // 304 characters are more than the 255 that common file systems allow for a name.
        KVZFileDialogHelper::setNextFileName(dir.filePath(QString(300, 'f') + ".csv"));
        dialog.ui.ok->click();
        KVZFileDialogHelper::setNextFileName(target);
        QMainWindow window;
        QVERIFY(!KVZExportoptionsDialog::ExportCompanyListPocketPc(&window, diary.doc()));
        QCOMPARE(KvzTest::shownTitles(), QStringList({"Dateifehler", "Dateifehler"}));
        QVERIFY(KVZMessageBox::lastShown().text.startsWith(
            QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.\n").arg(target)));
        // The options dialog was not accepted, so the user can choose another target.
        QCOMPARE(dialog.result(), 0);
        // Looks for leftovers by the start of the name, so a partly written file with another
        // ending would be found as well.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("fff*")}, QDir::Files), QStringList());
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the code moc generates for it is included after
// it.
KVZ_TEST_MAIN(TstCompanyExchange)
#include "tst_companyexchange.moc"
