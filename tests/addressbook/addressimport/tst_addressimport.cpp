/*
 * Tests the way of an address file into the two company lists: bytes are decoded, parsed into
 * records, shown in a preview, assigned to fields column by column and written to one list or,
 * with a choice per record, to both. The steps open one another as dialogs, so a test queues its
 * handlers with whenShown() before the click or call that opens them. Message boxes and dialogs
 * are recorded in shared lists, which init() empties. Most import tests end by comparing the rows
 * of the lists and the modified flags.
 */
#include "kvzaddressfile.h"
#include "kvzcompanyfields.h"
#include "kvzcompanyimportdialog.h"
#include "kvzcompanyimports.h"
#include "kvzcompanyimportselectdialog.h"
#include "kvzcompanyimportselectrecordsdialog.h"
#include "kvzcompanyrows.h"
#include "kvzdialogs.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzfilefixtures.h"
#include "kvzmemorypeak.h"
#include "kvzmessagebox.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <functional>

using Records = QList<QStringList>;

namespace {
// The tests compare whole sentences, so a new wording in the program has to be repeated here.
const QString CountText = QStringLiteral("%1 Adressen wurden der Firmenliste hinzugefügt.");
const QString CutText =
    QStringLiteral("Für %1 Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu lang waren.");

// Field entries of the assignment boxes.
enum Entry
{
    // The empty entry comes first, so a field's key in fieldMap() is its entry less one:
    // Firstname, entry 2, has key 1.
    None = 0,
    Type = 1,
    Firstname = 2,
    Lastname = 3,
    Firm = 4,
    Street = 5,
    Postcode = 6,
    City = 7,
    Email = 11
};

// Gives a null string when the file could not be written. The name is fixed, so one directory
// holds one address file at a time.
QString addressFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("adressen.csv"));
    return KvzTest::writeBytes(path, bytes) ? path : QString();
}

// The step settles double assignments when a box loses the focus. Sending the event directly
// triggers that without a visible window or a real focus change.
void loseFocus(QComboBox* box)
{
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(box, &event);
}

// Acts like a user who picks an entry and leaves the box. With setCurrentIndex() alone, another
// box holding the same field would keep it.
void assign(KVZCompanyImportSelectDialog& step, int column, int entry)
{
    step.assignmentBox(column)->setCurrentIndex(entry);
    loseFocus(step.assignmentBox(column));
}

QStringList entryTexts(QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// An entry without a colour gives an invalid QColor, which differs from black; a comparison with
// black therefore demands that the colour was really set.
QColor entryColour(QComboBox* box, int entry)
{
    return box->itemData(entry, Qt::ForegroundRole).value<QColor>();
}

// Every column needs a header item, since its text is read without a check for null.
QStringList headers(QTableWidget* table)
{
    QStringList texts;
    for (int i = 0; i < table->columnCount(); ++i)
        texts << table->horizontalHeaderItem(i)->text();
    return texts;
}

QStringList shownTexts()
{
    QStringList texts;
    for (const KVZMessageBox::Shown& shown : KVZMessageBox::shown())
        texts << shown.text;
    return texts;
}

// A diary whose firm list already holds two firms.
struct Diary
{
    KvzTest::DiaryFixture fixture;

    // Adds the two firms to list 2 through the model. List 1 brings three entries from the
    // fixture, which is why the tests skip three rows there and two here before they look at
    // imported ones.
    Diary()
    {
        for (const QString& name : {QStringLiteral("Rohbau Krämer GmbH"), QStringLiteral("Elektro Vogt")}) {
            const int row = doc()->appendCompany2();
            doc()->modelCompany2()->setData(row, QStringLiteral("company"), name, Qt::EditRole);
        }
        doc()->modelCompany2()->submitAll();
        // Filling the list counts as a change too. With both flags reset, a test can tell whether
        // the import set them.
        KVZDocument::setModified(false);
        doc()->masterDataModified = false;
    }

    KVZDocument* doc() { return fixture.doc(); }

    // "column|column|..." of every entry of the category, in list order.
    QStringList rows(int category, const QString& columns) { return KvzTest::companyRows(category, columns); }

    // Any column would do for counting, as rows() gives one string per entry.
    int count(int category) { return rows(category, QStringLiteral("id")).size(); }
};

// Four people of a site, with a header line.
const Records People = {
    {"Typ", "Vorname", "Nachname", "Firma", "PLZ"},
    {"Bauherr", "Jana", "Lindqvist", "Wohnbau Lindqvist", "80331"},
    {"Statik", "Tobias", "Öztürk", "Ingenieurbüro Öztürk", "80469"},
    {"Vermessung", "Sabine", "Hartl", "Hartl Geodäsie"},
    {"Elektro", "Paul", "Nguyen", "Nguyen Elektrotechnik", "81671"},
};
} // namespace

// The tests follow the data: first reading and parsing on their own, then the refusals, then each
// dialog step alone, and at last imports whose result is read back from the lists. A slot ending
// in _data supplies the rows for the slot of the same name without that ending.
class TstAddressImport : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row. The recorded boxes and the modified flag
    // are static and would otherwise carry over from one test to the next.
    void init()
    {
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        KVZDocument::setModified(false);
    }

    void parsing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<Records>("records");
        const QChar comma = QLatin1Char(',');
        QTest::newRow("no final line break") << QByteArray("a,b") << comma << Records{{"a", "b"}};
        // An empty line counts as a record with one empty field, and a separator at the line's end
        // opens one more field: "a,b," has three.
        QTest::newRow("empty line, trailing separator")
            << QByteArray("x\n\na,b,\n") << comma << Records{{"x"}, {""}, {"a", "b", ""}};
        QTest::newRow("quoted separator") << QByteArray("a,\"b,c\",d") << comma << Records{{"a", "b,c", "d"}};
        // Inside quotes, two quotes in a row stand for one.
        QTest::newRow("doubled quotes")
            << QByteArray("\"He said \"\"hi\"\"\"") << comma << Records{{"He said \"hi\""}};
        // Quotes work in the middle of a field as well: the comma between them is text, and the
        // quotes themselves vanish, which leaves "abc,de".
        QTest::newRow("quote inside a field") << QByteArray("ab\"c,d\"e") << comma << Records{{"abc,de"}};
        QTest::newRow("quoted line feed") << QByteArray("\"Hauptstr. 5\nHinterhaus\",Köln\nBonn\n") << comma
                                          << Records{{"Hauptstr. 5\nHinterhaus", "Köln"}, {"Bonn"}};
        // The open quote swallows everything up to the end of the text, so the record it began in
        // is never completed; the record before it stays.
        QTest::newRow("unterminated quote drops the rest")
            << QByteArray("a,b\nc,\"d\ne,f\n") << comma << Records{{"a", "b"}};
        // Here the open quote leaves no record at all, so the expected column count is 0.
        QTest::newRow("unterminated quote in the first record")
            << QByteArray("\"a,b\nc,d\n") << comma << Records{};
        QTest::newRow("CR LF") << QByteArray("a,b\r\nc,d\r\n") << comma << Records{{"a", "b"}, {"c", "d"}};
        // A carriage return alone ends no line. It is dropped, and "b" and "c" grow together into
        // one field.
        QTest::newRow("lone CR") << QByteArray("a,b\rc,d\r") << comma << Records{{"a", "bc", "d"}};
        // A quote chosen as separator loses its quoting role, and the comma is plain text.
        QTest::newRow("double quote as separator")
            << QByteArray("a\"b\"c,d\n") << QChar(QLatin1Char('"')) << Records{{"a", "b", "c,d"}};
        QTest::newRow("tab") << QByteArray("Müller\tKöln, Ring 4\n") << QChar(QLatin1Char('\t'))
                             << Records{{"Müller", "Köln, Ring 4"}};
        // Records keep their own lengths and are not filled up; the column count is that of the
        // widest, here 5.
        QTest::newRow("records of 3, 5 and 4 fields")
            << QByteArray("a;b;c\n1;2;3;4;5\nw;x;y;z\n") << QChar(QLatin1Char(';'))
            << Records{{"a", "b", "c"}, {"1", "2", "3", "4", "5"}, {"w", "x", "y", "z"}};
        QTest::newRow("blanks kept") << QByteArray("  Hartl , x\n") << comma << Records{{"  Hartl ", " x"}};
        // Reading turns the empty file into a single line feed, which parses as one record with
        // one empty field.
        QTest::newRow("empty file") << QByteArray() << comma << Records{{""}};
    }

    void parsing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QChar, separator);
        QFETCH(Records, records);
        QTemporaryDir dir;
        // The umlauts in the rows above are written as UTF-8, which this codec reads.
        const QString text =
            KVZAddressFile::readFromFile(addressFile(dir, bytes), KVZAddressFile::AppleCodec);
        // The reader supplies a missing final line feed, so the last record is closed like the
        // others.
        QVERIFY(text.endsWith(QLatin1Char('\n')));
        const Records parsed = KVZAddressFile::parse(text, separator);
        QCOMPARE(parsed, records);
        // QCOMPARE takes a null string and an empty one as equal, so the rule that empty fields
        // are not null needs a check of its own.
        for (const QStringList& record : parsed) {
            for (const QString& field : record)
                QVERIFY(!field.isNull());
        }
        // Computed from the expected records rather than the parsed ones, so that a parsing error
        // cannot hide itself; it stays 0 when there are none.
        int widest = 0;
        for (const QStringList& record : records)
            widest = qMax(widest, record.size());
        QCOMPARE(KVZAddressFile::columnCount(parsed), widest);
    }

    void normalising()
    {
        // Even a null text gets its line feed. CR LF shrinks to LF, and a line feed already at the
        // end is not doubled.
        QCOMPARE(KVZAddressFile::initString(QString()), QStringLiteral("\n"));
        QCOMPARE(KVZAddressFile::initString(QStringLiteral("a\r\nb")), QStringLiteral("a\nb\n"));
        QCOMPARE(KVZAddressFile::initString(QStringLiteral("a\n")), QStringLiteral("a\n"));
    }

    void readingEncodings()
    {
        QTemporaryDir dir;
        // The literal is split because the "e" would otherwise be read as a further digit of the
        // hex escape.
        const QString latin1 = addressFile(dir, QByteArray("M\xFCller,Stra\xDF"
                                                           "e 4\n"));
        const QString windows = KVZAddressFile::readFromFile(latin1, KVZAddressFile::WindowsCodec);
        QCOMPARE(windows, QStringLiteral("Müller,Straße 4\n"));
        // The single bytes FC and DF are no valid UTF-8 here, so they come out as replacement
        // characters instead of letters.
        const QString apple = KVZAddressFile::readFromFile(latin1, KVZAddressFile::AppleCodec);
        QVERIFY(!apple.contains(QStringLiteral("Müller")));
        QVERIFY(apple.contains(QChar(QChar::ReplacementCharacter)));

        const QString marked = dir.filePath(QStringLiteral("bom.csv"));
        QVERIFY(KvzTest::writeBytes(marked,
                                    QByteArray("\xEF\xBB\xBF") + QStringLiteral("Jörg,Öztürk\n").toUtf8()));
        // A UTF-8 byte order mark outranks the chosen codec: both must give the same names, and
        // the mark itself must not show up in the first field.
        for (const QString& codec : {KVZAddressFile::AppleCodec, KVZAddressFile::WindowsCodec}) {
            const Records records = KVZAddressFile::parse(KVZAddressFile::readFromFile(marked, codec), ',');
            QCOMPARE(records, Records({{"Jörg", "Öztürk"}}));
        }
        // A null string is the sign of a failed read. An empty file differs from it, since it
        // gives a line feed.
        QVERIFY(KVZAddressFile::readFromFile(dir.filePath(QStringLiteral("fehlt.csv")), "UTF-8").isNull());
    }

    // A German spreadsheet's CSV: the signs of the Windows code page, the letters of Latin-1.
    void windowsOrigin_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // The bytes 96 and 80 are control codes in Latin-1 but a dash and the euro sign in the
        // Windows code page, so a plain Latin-1 reader would fail here.
        QTest::newRow("euro and dash") << QByteArray("Malerei B\xF6hm \x96 Innenausbau,5 \x80 netto")
                                       << QStringLiteral("Malerei Böhm – Innenausbau,5 € netto\n");
        QTest::newRow("German quotes and ellipsis")
            << QByteArray("\x84Rohbau\x93 \x85") << QStringLiteral("„Rohbau“ …\n");
        QTest::newRow("Latin-1 letters") << QByteArray("M\xFCller,Stra\xDF"
                                                       "e 4,\xC9tage \xBD")
                                         << QStringLiteral("Müller,Straße 4,Étage ½\n");
    }

    void windowsOrigin()
    {
        // The expected texts end in a line feed that the bytes lack, because the reader adds it.
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QTemporaryDir dir;
        QCOMPARE(KVZAddressFile::readFromFile(addressFile(dir, bytes), KVZAddressFile::WindowsCodec), text);
    }

    void windowsFileImportsItsSigns()
    {
        Diary diary;
        QTemporaryDir dir;
        const QString path = addressFile(dir, "Malerei B\xF6hm \x96 Innenausbau;\x84Rohbau\x93;Stra\xDF"
                                              "e 5 \x80\r\n");
        // Both handlers are queued before the import starts: the click on pbNext in the first one
        // opens step 2, which then needs the second.
        KvzTest::whenShown([](QDialog* step1) {
            auto* wizard = static_cast<KVZCompanyImportDialog*>(step1);
            wizard->ui.rbSemicolon->click();
            // The entry at index 1 stands for the Windows code page; the signs compared below
            // depend on it.
            wizard->ui.cbxCodec->setCurrentIndex(1);
            wizard->ui.pbNext->click();
        });
        KvzTest::whenShown([](QDialog* step2) {
            auto* step = static_cast<KVZCompanyImportSelectDialog*>(step2);
            assign(*step, 0, Firm);
            assign(*step, 1, Type);
            assign(*step, 2, Street);
            step->ui.pbImport->click();
        });
        QVERIFY(KVZCompanyImports::importAddressFile(diary.doc(), path, nullptr));
        // The firms from the Diary come first and are skipped. The columns were assigned out of
        // order, so this also shows that each text reached its own field.
        QCOMPARE(diary.rows(2, "company|type|street").mid(2),
                 QStringList{"Malerei Böhm – Innenausbau|„Rohbau“|Straße 5 €"});
    }

    // A record wider than any address file ends the parse with its line, as soon as it passes
    // the bound: no preview, no import, little memory.
    void tooWideRecordsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The line the message must name, or 0 for a file that must be accepted.
        QTest::addColumn<int>("line");
        // Each "a," ends in a separator, so the single line holds a million fields and an empty
        // last one.
        QByteArray million;
        million.reserve(2000000);
        for (int i = 0; i < 1000000; ++i)
            million += "a,";
        QTest::newRow("a million columns") << million << 1;
        // MaxColumns separators plus the last "x" make one field too many: 1001 at a limit of
        // 1000.
        const QByteArray wide = QByteArray("x,").repeated(KVZAddressFile::MaxColumns) + "x\n";
        QTest::newRow("one column too many on line 3") << "Name,Ort\nHartl,Bonn\n" + wide << 3;
        QTest::newRow("after a quoted line break")
            << "\"Hauptstr. 5\nHinterhaus\",Bonn\n" + wide + "Vogt,Ulm\n"
            << 3;
        // One separator fewer gives exactly MaxColumns fields, the widest record that still
        // passes.
        QTest::newRow("as wide as allowed")
            << "Name,Ort\n" + QByteArray("x,").repeated(KVZAddressFile::MaxColumns - 1) + "x\n"
            << 0;
    }

    void tooWideRecordsAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        Diary diary;
        QTemporaryDir dir;
        const QString path = addressFile(dir, bytes);
        QWidget window;
        // Starting at -1 tells a handler that never ran from a preview that was really empty.
        int previewRows = -1;
        int previewColumns = -1;
        KvzTest::whenShown([&](QDialog* step1) {
            auto* wizard = static_cast<KVZCompanyImportDialog*>(step1);
            previewRows = wizard->ui.tableWidgetPreview->rowCount();
            previewColumns = wizard->ui.tableWidgetPreview->columnCount();
            wizard->ui.pbNext->click(); // step 2 is rejected by the empty queue
        });
        // Created after the test file was built and written, right before the import that it is to
        // measure.
        KvzTest::MemoryPeak memory;
        QVERIFY(!KVZCompanyImports::importAddressFile(diary.doc(), path, &window));
        // A refusal holds the text and no more than MaxColumns fields of the record; the million
        // fields of one record held at once take some 60 MB. The widest accepted file fills a
        // preview of a thousand columns.
        const qint64 bound = line ? 32 * 1024 : 200 * 1024;
        QVERIFY2(memory.riseKb() < bound, qPrintable(QString::number(memory.riseKb())));
        if (line) {
            QCOMPARE(KvzTest::shownTitles(), QStringList{"Dateifehler"});
            QCOMPARE(KVZMessageBox::lastShown().text,
                     QStringLiteral("Zeile %1 der Datei hat mehr als 1000 Felder. Mit diesem Trennzeichen "
                                    "ist die Datei keine Adressdatei und kann nicht importiert werden.")
                         .arg(line));
            // The box must belong to the window passed in, not to none.
            QCOMPARE(KVZMessageBox::lastShown().parent.data(), &window);
            QCOMPARE(previewRows, 0);
        } else {
            QVERIFY(KVZMessageBox::shown().isEmpty());
            QCOMPARE(previewColumns, KVZAddressFile::MaxColumns);
        }
        // Three entries of list 1 and two of list 2 were there before; neither a refusal nor the
        // cancelled wizard may add any or set a flag.
        QCOMPARE(diary.count(1) + diary.count(2), 5);
        QVERIFY(!diary.doc()->masterDataModified);
        QVERIFY(!KVZDocument::isModified());
    }

    void anotherSeparatorReadsTheRefusedFile()
    {
        QTemporaryDir dir;
        // With the comma this line has one field too many; with the semicolon it is a single
        // field.
        const QByteArray wide = QByteArray("x,").repeated(KVZAddressFile::MaxColumns) + "x\n";
        KVZCompanyImportDialog wizard(nullptr, addressFile(dir, "Name;Ort\n" + wide), nullptr);
        QCOMPARE(wizard.ui.tableWidgetPreview->rowCount(), 0);
        // The refusal is reported while the dialog is being constructed, since that already parses
        // the file with the comma.
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        wizard.ui.rbSemicolon->click();
        // The two rows are "Name;Ort", which splits into two fields, and the wide line as one. The
        // message count below stays at 1: a separator that works reports nothing.
        QCOMPARE(wizard.ui.tableWidgetPreview->rowCount(), 2);
        QCOMPARE(wizard.ui.tableWidgetPreview->columnCount(), 2);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
    }

    void unreadableFileImportsNothing()
    {
        Diary diary;
        QTemporaryDir dir;
        const int before = diary.count(2);
        QWidget window;
        // The wizard still opens when the file cannot be read, but its preview is empty and going
        // on leads to no import.
        KvzTest::whenShown([](QDialog* step1) {
            auto* wizard = static_cast<KVZCompanyImportDialog*>(step1);
            QCOMPARE(wizard->ui.tableWidgetPreview->rowCount(), 0);
            wizard->ui.pbNext->click(); // step 2 is rejected by the empty queue
        });
        QVERIFY(!KVZCompanyImports::importAddressFile(diary.doc(), dir.filePath("fehlt.csv"), &window));
        QCOMPARE(KvzTest::shownTitles(), QStringList{"Dateifehler"});
        QCOMPARE(KVZMessageBox::lastShown().text, QStringLiteral("Die Datei konnte nicht geöffnet werden."));
        QCOMPARE(KVZMessageBox::lastShown().parent.data(), &window);
        QCOMPARE(diary.count(2), before);
        QVERIFY(!diary.doc()->masterDataModified);
        QVERIFY(!KVZDocument::isModified());

        // A file that is gone when the origin changes ends the wizard.
        const QString path = addressFile(dir, "a,b\n");
        // Built while the file still exists, so the first read succeeds. The file is removed
        // afterwards, and changing the codec reads it again.
        KVZCompanyImportDialog wizard(diary.doc(), path, nullptr);
        QVERIFY(QFile::remove(path));
        QSignalSpy rejected(&wizard, &QDialog::rejected);
        wizard.ui.cbxCodec->setCurrentIndex(1);
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Dateifehler"));
    }

    void firstRowAndSeparator()
    {
        QTemporaryDir dir;
        QByteArray bytes;
        for (int i = 1; i <= 10; ++i)
            bytes += QByteArray::number(i) + ";Firma " + QByteArray::number(i) + "\n";
        KVZCompanyImportDialog wizard(nullptr, addressFile(dir, bytes), nullptr);
        // The lines contain no comma, so each is one field until the semicolon is chosen.
        QCOMPARE(wizard.ui.tableWidgetPreview->columnCount(), 1); // comma at first
        wizard.ui.rbSemicolon->click();
        QCOMPARE(wizard.ui.tableWidgetPreview->rowCount(), 10);
        QCOMPARE(wizard.ui.tableWidgetPreview->columnCount(), 2);
        QCOMPARE(wizard.ui.tableWidgetPreview->item(9, 1)->text(), QStringLiteral("Firma 10"));
        // The first row can be set up to the number of records, here 10.
        QCOMPARE(wizard.ui.spinBoxFirstRow->maximum(), 10);
        wizard.ui.spinBoxFirstRow->setValue(2);
        int handedOn = -1;
        int columns = -1;
        KvzTest::whenShown([&](QDialog* step2) {
            // The spin box counts rows from 1 and the next step counts records from 0, so row 2
            // arrives as record 1.
            handedOn = static_cast<KVZCompanyImportSelectDialog*>(step2)->firstRecord();
            // Step 2 has one table row for each column of the file, hence rowCount() for the
            // number of columns.
            columns = static_cast<KVZCompanyImportSelectDialog*>(step2)->ui.twAssignTable->rowCount();
            step2->reject();
        });
        // Cancelling step 2 must close the wizard as well, and exactly once.
        QSignalSpy rejected(&wizard, &QDialog::rejected);
        wizard.ui.pbNext->click();
        QCOMPARE(handedOn, 1);
        QCOMPARE(columns, 2);
        QCOMPARE(rejected.count(), 1);

        // "Andere:" with an empty field keeps the separator; so does deleting the typed one.
        wizard.ui.rbOther->click();
        QCOMPARE(wizard.separator(), QChar(';'));
        QVERIFY(wizard.ui.leSeparator->isEnabled());
        QTest::keyClicks(wizard.ui.leSeparator, QStringLiteral(" "));
        QCOMPARE(wizard.separator(), QChar(' '));
        // The blank now splits "10;Firma 10" after "Firma". Index 9 is the tenth record: records()
        // starts at the top of the file even though the first row was set to 2.
        QCOMPARE(wizard.records().value(9), QStringList({"10;Firma", "10"}));
        QTest::keyClick(wizard.ui.leSeparator, Qt::Key_Backspace);
        QCOMPARE(wizard.separator(), QChar(' '));
        wizard.ui.rbComma->click();
        QVERIFY(!wizard.ui.leSeparator->isEnabled());
    }

    void noRecordsThenRecords()
    {
        QTemporaryDir dir;
        // The quote at the start is never closed, so the comma yields no record.
        KVZCompanyImportDialog wizard(nullptr, addressFile(dir, "\"Nord,Süd\n1,2\n"), nullptr);
        QCOMPARE(wizard.ui.tableWidgetPreview->rowCount(), 0);
        wizard.ui.rbOther->click();
        // As separator the quote no longer opens a quoted text: the first line begins with an
        // empty field, and "1,2" stays whole.
        QTest::keyClicks(wizard.ui.leSeparator, QStringLiteral("\""));
        QCOMPARE(wizard.records(), Records({{"", "Nord,Süd"}, {"1,2"}}));
        // The range has to recover from the file without records; the first row is 1 again and is
        // handed on as record 0.
        QCOMPARE(wizard.ui.spinBoxFirstRow->minimum(), 1);
        QCOMPARE(wizard.ui.spinBoxFirstRow->maximum(), 2);
        int handedOn = -1;
        KvzTest::whenShown([&](QDialog* step2) {
            handedOn = static_cast<KVZCompanyImportSelectDialog*>(step2)->firstRecord();
        });
        wizard.ui.pbNext->click();
        QCOMPARE(handedOn, 0);
    }

    void assignmentRules()
    {
        // The middle record has a single field, which later shows whether old texts are cleared
        // from the table.
        const Records records = {{"a0", "a1", "a2", "a3"}, {"b0"}, {"c0", "c1", "c2", "c3"}};
        KVZCompanyImportSelectDialog step(nullptr, records, 4, 0, nullptr);
        QComboBox* row1 = step.assignmentBox(1);
        QComboBox* row3 = step.assignmentBox(3);
        QCOMPARE(row1->currentText(), QString());
        QCOMPARE(entryTexts(row1).value(Type), QStringLiteral("Gewerk"));
        assign(step, 1, Firstname);
        // Only sets the entry, without leaving the box, to look at the state in which two columns
        // hold the same field.
        step.assignmentBox(3)->setCurrentIndex(Firstname);
        QCOMPARE(step.fieldMap(), (QMap<int, int>{{Firstname - 1, 3}})); // both hold it: the later wins
        // Leaving the box settles it: the box left last keeps the field and the other one is
        // emptied.
        loseFocus(row3);
        QCOMPARE(row1->currentIndex(), 0);
        QCOMPARE(row1->currentText(), QString());
        QCOMPARE(row3->currentText(), QStringLiteral("Vorname"));
        // A field in use is blue in every box, also in those that do not hold it, and a free one
        // is black.
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(entryColour(step.assignmentBox(row), Firstname), QColor(Qt::blue));
            QCOMPARE(entryColour(step.assignmentBox(row), Lastname), QColor(Qt::black));
        }
        row3->setCurrentIndex(None);
        loseFocus(row3);
        QCOMPARE(row3->currentText(), QString());
        // Giving up the field frees it in the other boxes too.
        QCOMPARE(entryColour(row1, Firstname), QColor(Qt::black));

        // Navigation wraps; a shorter record leaves no text of a longer one.
        auto shown = [&] {
            // The texts of the first and the last column together show at once which record is on
            // display.
            return step.ui.twAssignTable->item(0, 0)->text() + step.ui.twAssignTable->item(3, 0)->text();
        };
        step.ui.pbPrevRecord->click();
        // Going back from the first record leads to the last. The label counts from 1, so index 2
        // is shown as 3.
        QCOMPARE(shown(), QStringLiteral("c0c3"));
        QCOMPARE(step.ui.lblActRowIdx->text(), QStringLiteral("Angezeigter Datensatz der Import-Datei: 3"));
        step.ui.pbNextRecord->click();
        QCOMPARE(shown(), QStringLiteral("a0a3"));
        step.ui.pbNextRecord->click();
        // Without clearing, the last row would still hold "a3" and this would read "b0a3".
        QCOMPARE(shown(), QStringLiteral("b0"));
        step.ui.pbFirstRecord->click();
        QCOMPARE(step.ui.lblActRowIdx->text(), QStringLiteral("Angezeigter Datensatz der Import-Datei: 1"));

        // The target list names entry 1 and the import button.
        assign(step, 0, Type);
        step.ui.rbCompany1->click();
        // The same entry is called "Gewerk" for list 2, "Typ" for list 1 and "Typ/Gewerk" when
        // each record gets its own list.
        QCOMPARE(entryTexts(step.assignmentBox(2)).value(Type), QStringLiteral("Typ"));
        // Renaming the entry must not lose an assignment already made.
        QCOMPARE(step.assignmentBox(0)->currentIndex(), int(Type));
        QCOMPARE(step.ui.pbImport->text(), QStringLiteral("Importieren"));
        step.ui.rbAssignRecords->click();
        QCOMPARE(entryTexts(step.assignmentBox(2)).value(Type), QStringLiteral("Typ/Gewerk"));
        QCOMPARE(step.ui.pbImport->text(), QStringLiteral("Weiter"));
        QCOMPARE(step.target(), 3);
    }

    void listChoiceTable()
    {
        const Records records = {{"kopf"}, {"info@lindqvist.de", "x", "y", "Lindqvist"}, {"hartl@geo.de"}};
        // The map goes from field key to file column: the e-mail is in column 0 and the last name
        // in column 3. The first record to import is 1, so "kopf" is left out.
        KVZCompanyImportSelectRecordsDialog step(nullptr, {{Email - 1, 0}, {Lastname - 1, 3}}, records, 1,
                                                 nullptr);
        QTableWidget* table = step.ui.twAssignTable;
        // The columns follow the order of the field keys, not that of the file, so the last name
        // comes before the e-mail.
        QCOMPARE(headers(table), QStringList({"Import-Ziel", "Nachname", "E-Mail"}));
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Lindqvist"));
        QVERIFY(!(table->item(0, 1)->flags() & Qt::ItemIsEditable));
        QVERIFY(!table->item(1, 1));
        QCOMPARE(table->item(1, 2)->text(), QStringLiteral("hartl@geo.de"));
        auto choices = [&] {
            return step.choiceBox(0)->currentText() + "/" + step.choiceBox(1)->currentText();
        };
        QCOMPARE(choices(), QStringLiteral("/"));
        step.ui.pbSelectAll2Company1->click();
        QCOMPARE(choices(), QStringLiteral("Am Bau beteiligte Person/Am Bau beteiligte Person"));
        step.ui.pbSelectAll2Company2->click();
        QCOMPARE(choices(), QStringLiteral("Gewerk/Baufirma/Gewerk/Baufirma"));
        step.choiceBox(1)->setCurrentIndex(0);
        // Setting the index in code does not emit activated(), which Qt sends only for a choice by
        // the user, so the test emits it itself.
        emit step.choiceBox(1)->activated(0);
        QCOMPARE(choices(), QStringLiteral("Gewerk/Baufirma/"));
        step.ui.pbClearSelection->click();
        QCOMPARE(choices(), QStringLiteral("/"));
        QCOMPARE(step.choiceBox(0)->currentIndex(), 0);
    }

    void backToTheAssignment()
    {
        KVZCompanyImportSelectDialog step(nullptr, People, 5, 1, nullptr);
        assign(step, 2, Lastname);
        assign(step, 3, Firm);
        step.ui.rbAssignRecords->click();
        // Counts how often step 2 ends: not at all after going back, once after cancelling.
        QSignalSpy finished(&step, &QDialog::finished);
        KvzTest::whenShown([](QDialog* dialog) {
            auto* choice = static_cast<KVZCompanyImportSelectRecordsDialog*>(dialog);
            choice->ui.pbSelectAll2Company1->click();
            choice->ui.pbBack->click();
        });
        step.ui.pbImport->click();
        QCOMPARE(finished.count(), 0);
        // Going back must leave the assignments and the chosen target as they were.
        QCOMPARE(step.fieldMap(), (QMap<int, int>{{Lastname - 1, 2}, {Firm - 1, 3}}));
        QVERIFY(step.ui.rbAssignRecords->isChecked());
        QString fresh;
        KvzTest::whenShown([&](QDialog* dialog) {
            auto* choice = static_cast<KVZCompanyImportSelectRecordsDialog*>(dialog);
            // A box without a choice has an empty text and index 0, so "0" means that the list
            // choices of the first visit are gone.
            fresh =
                choice->choiceBox(0)->currentText() + QString::number(choice->choiceBox(3)->currentIndex());
            choice->ui.pbCancel->click();
        });
        step.ui.pbImport->click();
        QCOMPARE(fresh, QStringLiteral("0"));
        // Cancelling the list choice ends step 2 along with it, as rejected.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(step.result(), int(QDialog::Rejected));
    }

    void importIntoOneList()
    {
        Diary diary;
        // The header line and three people; import starts at record 1, so three entries are added.
        KVZCompanyImportSelectDialog step(diary.doc(), People.mid(0, 4), 5, 1, nullptr);
        step.ui.rbCompany2->click();
        assign(step, 3, Firm);
        assign(step, 4, Postcode);
        assign(step, 0, Type);
        step.ui.pbImport->click();
        QCOMPARE(step.result(), int(QDialog::Accepted));
        QCOMPARE(shownTexts(), QStringList{CountText.arg(3)});
        // The new entries continue the positions after the two present ones, 3 to 5. The record of
        // "Hartl Geodäsie" ends before the postcode column, so that field stays empty.
        QCOMPARE(diary.rows(2, "company|plz|type|pos|category"),
                 QStringList({"Rohbau Krämer GmbH|||1|2", "Elektro Vogt|||2|2",
                              "Wohnbau Lindqvist|80331|Bauherr|3|2", "Ingenieurbüro Öztürk|80469|Statik|4|2",
                              "Hartl Geodäsie||Vermessung|5|2"}));
        QVERIFY(KVZDocument::isModified());
        QCOMPARE(diary.doc()->modelCompany2()->rowCount(), 5);
        // Nothing may be left waiting in the model: the import has already written its rows.
        QVERIFY(!diary.doc()->modelCompany2()->isDirty());
    }

    void cuttingToWidth_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("cut");
        const QString crane = QStringLiteral("\U0001F3D7"); // two code units
        QTest::newRow("fits") << "Bonn"
                              << "Bonn";
        QTest::newRow("plain cut") << "Bonn-Beuel"
                                   << "Bonn-";
        // Six code units at a width of 5: the cut would fall between the two halves of the pair,
        // so the whole pair goes and 4 units remain.
        QTest::newRow("pair would be split") << "Bonn" + crane << "Bonn";
        QTest::newRow("pair ends at the width") << "Bon" + crane << "Bon" + crane;
        // Here the pair takes units 4 and 5 and is kept; only the "x" behind it is cut.
        QTest::newRow("pair ends at the width, more follows") << "Bon" + crane + "x"
                                                              << "Bon" + crane;
        // No low surrogate follows, so there is no pair to protect and the unit stays as the
        // fifth.
        QTest::newRow("lone high surrogate is a unit of its own") << "Bonn" + QString(QChar(0xD83C)) + "x"
                                                                  << "Bonn" + QString(QChar(0xD83C));
    }

    void cuttingToWidth()
    {
        QFETCH(QString, value);
        QFETCH(QString, cut);
        // The rows above are laid out for a width of 5 UTF-16 code units.
        QCOMPARE(KVZCompanyFields::cutToWidth(value, 5), cut);
    }

    void longValuesAreCut()
    {
        Diary diary;
        // Filled up to exactly 128 code units, the most the firm field takes; the fourth record
        // shows that this length passes uncut.
        const QString firm128 = QStringLiteral("Bäckerei ").leftJustified(128, QLatin1Char('x'));
        const Records records = {
            {"Firma", "PLZ"},
            {firm128 + "ü", QString(20, QLatin1Char('7'))},
            {firm128 + "üü", QString(17, QLatin1Char('8'))},
            {firm128 + "yyyy", QString(20, QLatin1Char('9'))},
            {firm128, QString(16, QLatin1Char('6'))},
            {firm128.left(127) + QStringLiteral("\U0001F3D7"), QStringLiteral("12345")},
        };
        KVZCompanyImportSelectDialog step(diary.doc(), records, 2, 1, nullptr);
        assign(step, 0, Firm);
        assign(step, 1, Postcode);
        step.ui.rbCompany1->click();
        step.ui.pbImport->click();
        // Cuts are counted per field, not per record: both fields in the first three records, none
        // in the fourth and only the firm in the fifth, 3 * 2 + 1 = 7.
        QCOMPARE(shownTexts(), QStringList({CountText.arg(5), CutText.arg(7)}));
        const QStringList rows = diary.rows(1, "company|plz").mid(3);
        // The emoji's two code units are not split: it goes whole.
        QCOMPARE(rows, QStringList({firm128 + "|7777777777777777", firm128 + "|8888888888888888",
                                    firm128 + "|9999999999999999", firm128 + "|6666666666666666",
                                    firm128.left(127) + "|12345"}));
    }

    void noFieldAssigned()
    {
        Diary diary;
        KVZCompanyImportSelectDialog step(diary.doc(), People, 5, 1, nullptr);
        QSignalSpy finished(&step, &QDialog::finished);
        // The check must hold for a direct import as well as for the way over the list choice.
        for (int target : {1, 3}) {
            (target == 1 ? step.ui.rbCompany1 : step.ui.rbAssignRecords)->click();
            step.ui.pbImport->click();
        }
        QCOMPARE(KvzTest::shownTitles(),
                 QStringList({"fehlerhafte Zuordnung der Felder", "fehlerhafte Zuordnung der Felder"}));
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Sie haben keine Felder der Firmenliste ausgewählt!"));
        // The step stays open so that the user can assign fields, and the list choice is not even
        // opened.
        QCOMPARE(finished.count(), 0);
        QVERIFY(KVZDialogs::shown().isEmpty());
        QCOMPARE(diary.count(1) + diary.count(2), 5);
        QVERIFY(!diary.doc()->modelCompany1()->isDirty());
    }

    void importWithAChoicePerRecord_data()
    {
        QTest::addColumn<QList<int>>("choices");
        QTest::addColumn<QStringList>("persons");
        QTest::addColumn<QStringList>("firms");
        // A choice of 1 puts the record into list 1, 2 into list 2, and 0 leaves it out.
        QTest::newRow("two persons, one firm, one left out")
            << QList<int>{1, 1, 2, 0} << QStringList({"Bauherr|Lindqvist", "Statik|Öztürk"})
            << QStringList{"Vermessung|Hartl"};
        // Leaving out every record is no error: the step is accepted and reports 0 addresses.
        QTest::newRow("all left out") << QList<int>{0, 0, 0, 0} << QStringList() << QStringList();
    }

    void importWithAChoicePerRecord()
    {
        QFETCH(QList<int>, choices);
        QFETCH(QStringList, persons);
        QFETCH(QStringList, firms);
        Diary diary;
        KVZCompanyImportSelectDialog step(diary.doc(), People, 5, 1, nullptr);
        assign(step, 0, Type);
        assign(step, 2, Lastname);
        step.ui.rbAssignRecords->click();
        // Queued before the click on pbImport, which with this target opens the list choice
        // instead of importing at once.
        KvzTest::whenShown([&](QDialog* dialog) {
            auto* choice = static_cast<KVZCompanyImportSelectRecordsDialog*>(dialog);
            for (int row = 0; row < choices.size(); ++row)
                choice->choiceBox(row)->setCurrentIndex(choices.at(row));
            choice->ui.pbImport->click();
        });
        step.ui.pbImport->click();
        QCOMPARE(step.result(), int(QDialog::Accepted));
        // One message gives the sum over both lists.
        QCOMPARE(shownTexts(), QStringList{CountText.arg(persons.size() + firms.size())});
        QCOMPARE(diary.rows(1, "type|lastname").mid(3), persons);
        QCOMPARE(diary.rows(2, "type|lastname").mid(2), firms);
    }

    void failingSecondListKeepsTheFirst()
    {
        Diary diary;
        // The trigger makes the database reject inserts into list 2 only, so the import fails
        // after list 1 has been written.
        QVERIFY(QSqlQuery(*KVZDocument::database())
                    .exec("CREATE TRIGGER refuse BEFORE INSERT ON company WHEN NEW.category = 2 "
                          "BEGIN SELECT RAISE(ABORT, 'Gewerkeliste gesperrt'); END"));
        KVZCompanyImportSelectDialog step(diary.doc(), People, 5, 1, nullptr);
        assign(step, 2, Lastname);
        step.ui.rbAssignRecords->click();
        KvzTest::whenShown([](QDialog* dialog) {
            auto* choice = static_cast<KVZCompanyImportSelectRecordsDialog*>(dialog);
            // The first two people go to list 1, which accepts them, and the other two to list 2,
            // which does not.
            for (int row : {0, 1})
                choice->choiceBox(row)->setCurrentIndex(1);
            for (int row : {2, 3})
                choice->choiceBox(row)->setCurrentIndex(2);
            choice->ui.pbImport->click();
            QCOMPARE(choice->result(), int(QDialog::Rejected));
        });
        step.ui.pbImport->click();
        QCOMPARE(step.result(), int(QDialog::Rejected));
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Critical);
        // The message must carry the database's own text and the name of the dialog that failed.
        QVERIFY(KVZMessageBox::lastShown().text.contains(QLatin1String("Gewerkeliste gesperrt")));
        QVERIFY(
            KVZMessageBox::lastShown().text.contains(QLatin1String("KVZCompanyImportSelectRecordsDialog")));
        QCOMPARE(diary.rows(1, "lastname").mid(3), QStringList({"Lindqvist", "Öztürk"}));
        QCOMPARE(diary.count(2), 2);
        // The import failed, yet list 1 has changed, so the diary must count as modified.
        QVERIFY(KVZDocument::isModified());
        QVERIFY(diary.doc()->masterDataModified);
        KVZSqlTableModel* firms = diary.doc()->modelCompany2();
        // The rejected rows must be gone from the model, not merely unwritten.
        QCOMPARE(firms->rowCount(), 2);
        QVERIFY(!firms->isDirty());
        // A later write of the firm list adds nothing of the failed import.
        QVERIFY(QSqlQuery(*KVZDocument::database()).exec("DROP TRIGGER refuse"));
        // The trigger no longer stands in the way, so any row left behind in the model would be
        // written now and raise the count above 2.
        QVERIFY(firms->submitAll());
        QCOMPARE(diary.count(2), 2);
    }
};

KVZ_TEST_MAIN(TstAddressImport)
#include "tst_addressimport.moc"
