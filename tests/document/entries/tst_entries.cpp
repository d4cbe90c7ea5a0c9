/*
 * Checks how report numbers are read, marked as drafts, widened and assigned, and what a new
 * report contains. NumberDiary writes a complete database first and then opens it with the
 * document's models, which already adjusts the number texts to the lock state. The tests call the
 * document's number functions or appendEntry() on it and compare the model with the text stored in
 * the table. Clock, settings and recorded message boxes are shared by the whole run: the clock is
 * fixed once, the other two are cleared before each test.
 */
#include "kvzclock.h"
#include "kvzallentrytablemodel.h"
#include "kvzdocument.h"
#include "kvzmessagebox.h"
#include "kvzprogramlanguage.h"
#include "kvzschemadb.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextDocument>

// A diary database with the given reports, opened with the document's models.
class NumberDiary
{
public:
    struct Report
    {
        // Written to the table as given, but opening the models may rewrite it: an unlocked "007"
        // becomes "007 (Entwurf)".
        QString number;
        // 0 or 1. Tests that need their number texts unchanged use 1, because a plain number is
        // left alone when locked.
        int locked;
        QString userId;
    };

    // The order matters: tables first, then the rows, then the commit, and initModels() last,
    // because it reads the reports and corrects their draft marks. The predecessors are pairs of a
    // number and the path of the file that uses it.
    explicit NumberDiary(const QList<Report>& reports,
                         const QList<QPair<QString, QString>>& predecessors = {})
        : sdb("diary.kz2", false)
    {
        // one commit for the whole set-up keeps the test quick
        sdb.exec("BEGIN");
        for (const QString& statement : KVZDocument::schemaStatements())
            sdb.exec(statement);
        // entrycounter starts at 0, so the creation tests can read it directly as the number of
        // reports created.
        sdb.exec(
            "INSERT INTO kvz (id, name, logo_align, headline_left, headline_center, headline_right, "
            "footer_left, footer_center, footer_right, createdate, entrycounter, email_subject, email_body, "
            "display_empty_categories) VALUES (1, 'p', 2, '', '', '', '', '', '', '2026-01-01', 0, '', '', "
            "0)");
        int id = 0;
        for (const Report& report : reports) {
            // Bound values let the tests store any number text, including quotes and empty
            // strings.
            QSqlQuery q(sdb.db());
            q.prepare(
                "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, env_temperature, "
                "env_humidity, progress, deficiencies, construction_material_sample, print_notice, "
                "print_telephone_notice, user_id) VALUES (?, ?, ?, '2026-05-04', '08:00', '09:00', '08:00', "
                "'', '', '', '', '', '<p>x</p>', '', 0, 1, 1, ?)");
            // Ids run from 1 in list order, so report n of the list has id n and the highest id
            // equals the number of reports.
            q.addBindValue(++id);
            q.addBindValue(report.locked);
            q.addBindValue(report.number);
            q.addBindValue(report.userId);
            q.exec();
        }
        // The generator has to know the last id given out. With one report it holds 1, and the
        // next report gets id 2, as newReportDefaults() checks.
        sdb.exec(QString("INSERT INTO id_generator VALUES ('entry', %1)").arg(id));
        for (const auto& predecessor : predecessors) {
            QSqlQuery q(sdb.db());
            q.prepare("INSERT INTO external_entry_number (number, filepath) VALUES (?, ?)");
            q.addBindValue(predecessor.first);
            q.addBindValue(predecessor.second);
            q.exec();
        }
        sdb.exec("COMMIT");
        doc.initModels();
        // The tester watches the model through the whole test and turns inconsistent signals or
        // indexes into test failures. The model is its parent and deletes it.
        new QAbstractItemModelTester(
            doc.modelEntryAll(), QAbstractItemModelTester::FailureReportingMode::QtTest, doc.modelEntryAll());
    }

    // Reports given by their number texts, all locked (so the texts stay as given).
    static NumberDiary locked(const QStringList& numbers)
    {
        QList<Report> reports;
        for (const QString& n : numbers)
            reports << Report{n, 1, QString()};
        // Returning the temporary directly lets it be built in the caller's variable. A named
        // local would need a copy or move constructor, which a class with these members may not
        // have.
        return NumberDiary(reports);
    }

    // Puts a text into the number of a row without storing it.
    void setNumber(int row, const QString& text)
    {
        // The change stays pending in the model. This way a test can try texts that opening the
        // diary would have rewritten.
        doc.modelEntryAll()->setData(row, "number", text, Qt::EditRole);
    }
    QStringList storedNumbers() const
    {
        // Queries the table and not the model, so pending edits do not show. Sorting by id gives
        // the order in which the reports were added.
        QStringList numbers;
        QSqlQuery q(sdb.db());
        q.exec("SELECT number FROM entry ORDER BY id");
        while (q.next())
            numbers << q.value(0).toString();
        return numbers;
    }

    // Must stay in front of doc: members are built in this order and destroyed in reverse, so the
    // database exists for as long as the document uses it.
    KvzTest::SchemaDatabase sdb;
    KVZDocument doc;
};

Q_DECLARE_METATYPE(QList<NumberDiary::Report>)

class TestEntries : public QObject
{
    Q_OBJECT

private slots:
    // Every "today" and "now" of the run is this moment, so no comparison can cross midnight.
    void initTestCase() { KVZClock::setNow(QDateTime(QDate(2026, 3, 14), QTime(9, 30, 15))); }

    // Qt Test runs this before each test function and each of its data rows, so a user id set in
    // one test or a box shown in it cannot affect the next.
    void init()
    {
        QSettings().clear();
        KVZMessageBox::clearShown();
    }

    // ---- number text ----

    void digitCount_data()
    {
        // Only digits at the very start count, up to the first other character. A text that does
        // not begin with a digit gives -1, not 0.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("digits");
        QTest::newRow("plain") << "012" << 3;
        QTest::newRow("draft with letter") << "0999c (Entwurf)" << 4;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("letter first") << "a12" << -1;
        QTest::newRow("blank first") << " 12" << -1;
        // Arabic-Indic digits count in the same way as 0 to 9; the b ends the count at three.
        QTest::newRow("other decimal digits") << QString::fromUtf8("\u0661\u0662\u0663b") << 3;
    }
    void digitCount()
    {
        QFETCH(QString, text);
        QFETCH(int, digits);
        QCOMPARE(KVZDocument::entryNumberDigits(text), digits);
    }

    void numberParts_data()
    {
        QTest::addColumn<QString>("text");
        // The number keeps its letter but loses a draft mark, while the value is read from the
        // digits alone. A null QChar stands for no letter.
        QTest::addColumn<QString>("number");
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<int>("value");
        QTest::newRow("digits") << "012"
                                << "012" << QChar() << 12;
        QTest::newRow("letter") << "012b"
                                << "012b" << QChar('b') << 12;
        QTest::newRow("draft") << "012 (Entwurf)"
                               << "012" << QChar() << 12;
        QTest::newRow("draft with letter") << "012b (Entwurf)"
                                           << "012b" << QChar('b') << 12;
        // A single character after the digits is taken as the letter even if it is a blank, so the
        // blank stays part of the number.
        QTest::newRow("one trailing blank") << "012 "
                                            << "012 " << QChar(' ') << 12;
        // When more text follows, a no-break space ends the number just as the blank before a
        // draft mark does.
        QTest::newRow("no-break space then more")
            << QString::fromUtf8("012\u00a0x") << "012" << QChar() << 12;
        QTest::newRow("wide") << "0999c (Entwurf)"
                              << "0999c" << QChar('c') << 999;
        QTest::newRow("no digits") << "abc"
                                   << "" << QChar() << 0;
        QTest::newRow("empty") << ""
                               << "" << QChar() << 0;
    }
    void numberParts()
    {
        QFETCH(QString, text);
        QFETCH(QString, number);
        QFETCH(QChar, letter);
        QFETCH(int, value);
        // The diary opens with a harmless number and gets the test text afterwards, so the
        // functions are shown to read the pending model value.
        NumberDiary diary = NumberDiary::locked({"001"});
        diary.setNumber(0, text);
        QCOMPARE(diary.doc.entryNumberString(0), number);
        QCOMPARE(diary.doc.entryNumberLetter(0), letter);
        QCOMPARE(diary.doc.entryNumberInt(0), value);
    }

    // The diary has only row 0, so row 5 does not exist. The functions must answer with the same
    // empty values as for a text without digits, and not fail.
    void missingRowReadsEmpty()
    {
        NumberDiary diary = NumberDiary::locked({"001"});
        QCOMPARE(diary.doc.entryNumberDigits(5), -1);
        QCOMPARE(diary.doc.entryNumberString(5), QString());
        QCOMPARE(diary.doc.entryNumberLetter(5), QChar());
        QCOMPARE(diary.doc.entryNumberInt(5), 0);
        QCOMPARE(diary.doc.entryNumberWithUserId(5), QString());
    }

    void numberWithUserId_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("shown");
        // The id goes behind the number and its letter but in front of a draft mark: "012
        // (Entwurf)" with MK becomes "012-MK (Entwurf)".
        QTest::newRow("plain") << "012"
                               << "MK"
                               << "012-MK";
        QTest::newRow("draft") << "012 (Entwurf)"
                               << "MK"
                               << "012-MK (Entwurf)";
        QTest::newRow("letter") << "012b"
                                << "MK"
                                << "012b-MK";
        QTest::newRow("no id") << "012 (Entwurf)"
                               << ""
                               << "012 (Entwurf)";
        // With nothing in front of the parenthesis there is no number to attach the id to, so it
        // goes to the end.
        QTest::newRow("parenthesis first") << "(x)"
                                           << "MK"
                                           << "(x)-MK";
    }
    void numberWithUserId()
    {
        QFETCH(QString, text);
        QFETCH(QString, userId);
        QFETCH(QString, shown);
        // The user id is passed with the report, because setNumber() changes the number text
        // alone.
        NumberDiary diary(QList<NumberDiary::Report>{{"001", 1, userId}});
        diary.setNumber(0, text);
        QCOMPARE(diary.doc.entryNumberWithUserId(0), shown);
        // With a single report the answer depends on it alone: false for an empty id, true
        // otherwise.
        QCOMPARE(diary.doc.checkDocument4UserId(), !userId.isEmpty());
    }

    // The draft mark follows the lock, at the set-up of the models.
    void draftMark_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("locked");
        QTest::addColumn<QString>("result");
        QTest::newRow("unlocked gets mark") << "007" << 0 << "007 (Entwurf)";
        QTest::newRow("unlocked with letter") << "012b" << 0 << "012b (Entwurf)";
        // Digits with two letters do not form a number with a letter, so the text gets no mark.
        QTest::newRow("unlocked two letters kept") << "012bc" << 0 << "012bc";
        QTest::newRow("unlocked marked kept") << "012 (Entwurf)" << 0 << "012 (Entwurf)";
        QTest::newRow("locked loses mark") << "008 (Entwurf)" << 1 << "008";
        QTest::newRow("locked with letter") << "008a (Entwurf)" << 1 << "008a";
        QTest::newRow("locked plain kept") << "012" << 1 << "012";
        // Without leading digits the text is not treated as a number, and even the lock leaves its
        // mark in place.
        QTest::newRow("locked without digits kept") << "abc (Entwurf)" << 1 << "abc (Entwurf)";
    }
    void draftMark()
    {
        QFETCH(QString, text);
        QFETCH(int, locked);
        QFETCH(QString, result);
        // The modified state is static and outlives a document, so it is reset before the diary
        // opens. The check further down then shows that correcting the marks on opening is stored
        // but does not count as a change by the user.
        KVZDocument::setModified(false);
        NumberDiary diary(QList<NumberDiary::Report>{{text, locked, QString()}});
        QCOMPARE(diary.doc.modelEntryAll()->data(0, "number", Qt::EditRole).toString(), result);
        QCOMPARE(diary.storedNumbers(), QStringList{result});
        QVERIFY(!KVZDocument::isModified());
        // and directly, without a submit
        diary.setNumber(0, text);
        // Runs the same rule on one row by hand. The original text is put back first, as the row
        // already holds the corrected one.
        diary.doc.entrySetNumberText(0);
        QCOMPARE(diary.doc.modelEntryAll()->data(0, "number", Qt::EditRole).toString(), result);
    }

    // Whatever language stored the draft mark, it is shown in the user's language,
    // while the file keeps its text and the lock still drops any of them.
    void draftMarkShownInTheUsersLanguage_data()
    {
        // Three texts are kept apart: what the file holds after opening, what the number column
        // displays, and the display with the user id. An existing foreign mark changes only in the
        // last two.
        QTest::addColumn<QString>("language"); // translation file, empty for German
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("locked");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("stored"); // after the open
        QTest::addColumn<QString>("shown");  // the number column
        QTest::addColumn<QString>("shownWithUserId");
        QTest::newRow("English over German") << "kvz_en"
                                             << "012 (Entwurf)" << 0 << ""
                                             << "012 (Entwurf)"
                                             << "012 (draft)"
                                             << "012 (draft)";
        QTest::newRow("English USA over Spanish, author") << "kvz_usa"
                                                          << "012b (borrador)" << 0 << "MK"
                                                          << "012b (borrador)"
                                                          << "012b (draft)"
                                                          << "012b-MK (draft)";
        QTest::newRow("Spanish over German, author") << "kvz_es"
                                                     << "6999 (Entwurf)" << 0 << "CL"
                                                     << "6999 (Entwurf)"
                                                     << "6999 (borrador)"
                                                     << "6999-CL (borrador)";
        QTest::newRow("German over English") << ""
                                             << "012 (draft)" << 0 << "MK"
                                             << "012 (draft)"
                                             << "012 (Entwurf)"
                                             << "012-MK (Entwurf)";
        QTest::newRow("German over Spanish") << ""
                                             << "012 (borrador)" << 0 << ""
                                             << "012 (borrador)"
                                             << "012 (Entwurf)"
                                             << "012 (Entwurf)";
        QTest::newRow("own mark kept") << "kvz_en"
                                       << "012 (draft)" << 0 << ""
                                       << "012 (draft)"
                                       << "012 (draft)"
                                       << "012 (draft)";
        // "(Nachtrag)" is not a draft mark in any of the languages, so it is neither translated
        // nor replaced, and no second mark is added to it.
        QTest::newRow("other suffix kept") << "kvz_es"
                                           << "007 (Nachtrag)" << 0 << ""
                                           << "007 (Nachtrag)"
                                           << "007 (Nachtrag)"
                                           << "007 (Nachtrag)";
        // A mark added on opening is written in the current language, so here "(draft)" also ends
        // up in the file.
        QTest::newRow("new draft mark in the language") << "kvz_en"
                                                        << "007" << 0 << ""
                                                        << "007 (draft)"
                                                        << "007 (draft)"
                                                        << "007 (draft)";
        // The lock recognises marks of other languages: an English program removes "(borrador)"
        // from the stored text.
        QTest::newRow("locked drops a foreign mark") << "kvz_en"
                                                     << "008a (borrador)" << 1 << ""
                                                     << "008a"
                                                     << "008a"
                                                     << "008a";
    }
    void draftMarkShownInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(int, locked);
        QFETCH(QString, userId);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, shownWithUserId);
        // Must be set up before the diary, whose constructor already adds missing marks in the
        // current language.
        const KvzTest::ProgramLanguage translation(language);
        QVERIFY(translation.ready());
        NumberDiary diary(QList<NumberDiary::Report>{{text, locked, userId}, {"013", 1, QString()}});
        KVZAllEntryTableModel* all = diary.doc.modelEntryAll();
        QCOMPARE(diary.storedNumbers().value(0), stored);
        // The edit role returns the stored text and the display role the translated one. Code that
        // writes back a value must take it from the edit role, or the translation would reach the
        // file.
        QCOMPARE(all->data(0, "number", Qt::EditRole).toString(), stored);
        QCOMPARE(all->data(0, "number", Qt::DisplayRole).toString(), shown);
        QCOMPARE(diary.doc.entryNumberShown(0), shownWithUserId);
        // Comparisons read the number without any mark.
        QCOMPARE(diary.doc.entryNumberString(0), text.section(QLatin1Char(' '), 0, 0));
    }

    void highestNumber_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("number");
        QTest::addColumn<QChar>("letter");
        // The value decides first and the letter only between equal values; any letter beats none.
        QTest::newRow("highest letter wins") << QStringList{"005", "005a", "005c"} << 2 << 5 << QChar('c');
        // A later report replaces the highest one only if it is greater, so of two equal numbers
        // the first row is returned.
        QTest::newRow("equal letters keep first") << QStringList{"005a", "005a"} << 0 << 5 << QChar('a');
        QTest::newRow("letter beats none") << QStringList{"005", "005a"} << 1 << 5 << QChar('a');
        QTest::newRow("none does not beat letter") << QStringList{"005a", "005"} << 0 << 5 << QChar('a');
        // The z does not help 003: 10 is greater than 3 and 7, so row 1 wins without a letter.
        QTest::newRow("value first") << QStringList{"003z", "010", "007"} << 1 << 10 << QChar();
        QTest::newRow("no reports") << QStringList{} << -1 << -1 << QChar();
    }
    void highestNumber()
    {
        QFETCH(QStringList, numbers);
        QFETCH(int, row);
        QFETCH(int, number);
        QFETCH(QChar, letter);
        NumberDiary diary = NumberDiary::locked(numbers);
        // Start values that no data row expects, so the comparisons prove that both output
        // arguments are written, even in an empty diary.
        int foundNumber = 99;
        QChar foundLetter('x');
        QCOMPARE(diary.doc.maxEntryNumber(foundNumber, foundLetter), row);
        QCOMPARE(foundNumber, number);
        QCOMPARE(foundLetter, letter);
        // The overload without arguments reports an empty diary as 0, where the other one gives
        // -1.
        QCOMPARE(diary.doc.maxEntryNumber(), qMax(0, number));
        QCOMPARE(diary.doc.maxEntryID(), numbers.size());
    }

    void emptyDiary()
    {
        NumberDiary diary({});
        QVERIFY(!diary.doc.checkDocument4UserId());
        QCOMPARE(diary.doc.maxEntryID(), 0);
    }

    void widening()
    {
        NumberDiary diary(QList<NumberDiary::Report>{{"999", 0, QString()}, {"012b", 1, QString()}});
        // Neither call may change anything: 3 is the width the numbers already have, and 6 is
        // beyond the five digits of the highest number allowed, 99999.
        diary.doc.entryNumbersAddDigit(3);
        diary.doc.entryNumbersAddDigit(6);
        QCOMPARE(diary.storedNumbers(), (QStringList{"999 (Entwurf)", "012b"}));
        // One zero goes in front of each number, while letters and draft marks stay behind the
        // digits. Repeating the call must not add another.
        diary.doc.entryNumbersAddDigit(4);
        QCOMPARE(diary.storedNumbers(), (QStringList{"0999 (Entwurf)", "0012b"}));
        diary.doc.entryNumbersAddDigit(4);
        QCOMPARE(diary.storedNumbers(), (QStringList{"0999 (Entwurf)", "0012b"}));
        QVERIFY(KVZMessageBox::shown().isEmpty()); // the progress notice asks nothing
        // An override cursor left behind would keep the whole application showing it after the
        // work is done.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Numbers of several widths, as an import could leave them, all end with the width asked for:
    // a wider number keeps its digits, a narrower one gets as many zeros as it lacks.
    void wideningGivesEveryNumberOneWidth_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("widened");
        QTest::newRow("imported numbers wider")
            << QStringList{"003", "1000", "1001"} << 4 << QStringList{"0003", "1000", "1001"};
        // The width is checked report by report. A first number that already has four digits must
        // not keep "102" from becoming "0102".
        QTest::newRow("first number already wide")
            << QStringList{"1020", "102", "0101"} << 4 << QStringList{"1020", "0102", "0101"};
        // Only digits count towards the width: "003b" has three, so it gets two zeros and becomes
        // "00003b".
        QTest::newRow("three digits to five, letter kept")
            << QStringList{"003b", "0999", "12000"} << 5 << QStringList{"00003b", "00999", "12000"};
        // An empty text and one that starts with a letter have no digits to fill up, so they are
        // left as they are.
        QTest::newRow("texts without a number stay")
            << QStringList{"", "A7", "005"} << 4 << QStringList{"", "A7", "0005"};
    }

    void wideningGivesEveryNumberOneWidth()
    {
        QFETCH(QStringList, numbers);
        QFETCH(int, width);
        NumberDiary diary = NumberDiary::locked(numbers);
        QVERIFY(diary.doc.entryNumbersAddDigit(width));
        // QTEST fetches the column "widened" itself, which is why there is no QFETCH for it.
        QTEST(diary.storedNumbers(), "widened");
    }

    void plainText2RichText()
    {
        // Text that is already rich comes back unchanged. Plain text becomes a single paragraph in
        // which line breaks turn into br tags and special characters are escaped, so "<&>" is
        // shown and not read as a tag.
        const QString rich = "<p>schon <b>fett</b></p>";
        QCOMPARE(KVZDocument::plainText2RichText(rich), rich);
        const QString html = KVZDocument::plainText2RichText("Zeile 1\nZeile 2 <&>");
        QVERIFY(Qt::mightBeRichText(html));
        QVERIFY(html.contains("margin-top:0px"));
        QCOMPARE(html.count("<p "), 1);
        QVERIFY(html.contains("Zeile 1<br />Zeile 2 &lt;&amp;&gt;"));
        // Even an empty text must give something that Qt recognises as rich text.
        QVERIFY(Qt::mightBeRichText(KVZDocument::plainText2RichText("")));
    }

    // ---- report creation ----

    void nextNumber_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("empty diary") << QStringList{} << QStringList{"001 (Entwurf)"};
        QTest::newRow("next") << QStringList{"001", "998"} << QStringList{"001", "998", "999 (Entwurf)"};
        // The new number is the highest value plus one, whatever the letter: 005a counts as 5, so
        // 006 follows.
        QTest::newRow("letters do not count")
            << QStringList{"005", "005a"} << QStringList{"005", "005a", "006 (Entwurf)"};
        // New numbers take over the width in use: "0012" is followed by "0013" and not by "013".
        QTest::newRow("width of the first report")
            << QStringList{"0012"} << QStringList{"0012", "0013 (Entwurf)"};
        // 999 + 1 needs four digits, so the existing numbers are widened first and the new one
        // then fits their width.
        QTest::newRow("widen to 4") << QStringList{"001", "999"}
                                    << QStringList{"0001", "0999", "1000 (Entwurf)"};
        QTest::newRow("widen to 5") << QStringList{"0001", "9999a", "9999"}
                                    << QStringList{"00001", "09999a", "09999", "10000 (Entwurf)"};
    }
    void nextNumber()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, after);
        NumberDiary diary = NumberDiary::locked(numbers);
        const int row = diary.doc.appendEntry();
        // Rows count from 0, so the row of the appended report equals the number of reports before
        // it.
        QCOMPARE(row, numbers.size());
        QVERIFY(diary.doc.modelEntryAll()->submitAll());
        QCOMPARE(diary.storedNumbers(), after);
        QCOMPARE(diary.sdb.scalar("SELECT entrycounter FROM kvz").toInt(), 1);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void refusedAtTheLimit()
    {
        // The next number would be 100000, which has six digits. Creation must stop before it
        // touches anything: it returns -1, adds no row and leaves the counter at 0.
        NumberDiary diary = NumberDiary::locked({"00001", "99999"});
        QCOMPARE(diary.doc.appendEntry(), -1);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        const KVZMessageBox::Shown box = KVZMessageBox::lastShown();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, QString("Bauberichtnummer ungültig "));
        QCOMPARE(box.text,
                 QString("Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.\n"
                         "Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an."));
        QVERIFY(!box.hadParent);
        QCOMPARE(diary.doc.modelEntryAll()->rowCount(), 2);
        QCOMPARE(diary.sdb.scalar("SELECT entrycounter FROM kvz").toInt(), 0);
    }

    void predecessorClash_data()
    {
        QTest::addColumn<QString>("predecessor");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("named"); // empty: no question
        QTest::addColumn<bool>("created");
        // The diary holds 005 and 006, so the next number is 007. Predecessors are compared by
        // value: "7" clashes and is named in the diary's width as 007, while the wider "0007"
        // keeps its own.
        QTest::newRow("short, refused") << "7" << int(QMessageBox::No) << "007" << false;
        QTest::newRow("wider, refused") << "0007" << int(QMessageBox::No) << "0007" << false;
        QTest::newRow("accepted") << "007 (Entwurf)" << int(QMessageBox::Yes) << "007" << true;
        // A predecessor with a letter is a different number. The prepared answer is No, so a
        // question asked by mistake would show up as a report not created.
        QTest::newRow("letter never clashes") << "007a" << int(QMessageBox::No) << "" << true;
        QTest::newRow("other number") << "8" << int(QMessageBox::No) << "" << true;
    }
    void predecessorClash()
    {
        QFETCH(QString, predecessor);
        QFETCH(int, answer);
        QFETCH(QString, named);
        QFETCH(bool, created);
        // The predecessor 3 never clashes. It is there so that the message has to name the right
        // one of two files.
        NumberDiary diary(QList<NumberDiary::Report>{{"005", 1, QString()}, {"006", 1, QString()}},
                          {{"3", "/alt/a.kz2"}, {predecessor, "/alt/vorher.kz2"}});
        // Has to be set beforehand, because the question is asked while appendEntry() is running.
        KVZMessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
        const int row = diary.doc.appendEntry();
        QCOMPARE(row, created ? 2 : -1);
        if (named.isEmpty()) {
            QVERIFY(KVZMessageBox::shown().isEmpty());
        } else {
            const KVZMessageBox::Shown box = KVZMessageBox::lastShown();
            QCOMPARE(box.title, QString("Warnung"));
            QCOMPARE(box.text,
                     QString("Die Nummer %1 ist bereits in der Vorgänger-Datei /alt/vorher.kz2 vergeben!\n"
                             "Nummer trotzdem vergeben?")
                         .arg(named));
            QCOMPARE(box.buttons.size(), 2);
            QVERIFY(!box.hadParent);
        }
        // No submitAll() has run at this point, so the 1 shows that appendEntry() stores the
        // counter itself. A refused creation must leave it at 0.
        QCOMPARE(diary.sdb.scalar("SELECT entrycounter FROM kvz").toInt(), created ? 1 : 0);
        if (created)
            QCOMPARE(diary.doc.modelEntryAll()->data(row, "number", Qt::EditRole).toString(),
                     QString("007 (Entwurf)"));
    }

    void newReportDefaults()
    {
        // The author id of a new report comes from this setting, so it must be stored before
        // appendEntry() is called.
        QSettings().setValue("entry/UID", "MK");
        NumberDiary diary = NumberDiary::locked({"001"});
        const int row = diary.doc.appendEntry();
        QCOMPARE(row, 1);
        // pending until the caller submits
        QCOMPARE(diary.sdb.scalar("SELECT COUNT(*) FROM entry").toInt(), 1);
        QVERIFY(diary.doc.modelEntryAll()->submitAll());
        QSqlQuery q(diary.sdb.db());
        QVERIFY(q.exec("SELECT * FROM entry WHERE id = 2"));
        QVERIFY(q.next());
        const QSqlRecord r = q.record();
        QCOMPARE(r.value("locked").toInt(), 0);
        // Null, not an empty value: a new report has no stored document yet.
        QVERIFY(r.value("persistent_document").isNull());
        QVERIFY(r.value("persistent_document_ct").isNull());
        QCOMPARE(r.value("number").toString(), QString("002 (Entwurf)"));
        QCOMPARE(r.value("inspection_date").toDate(), KVZClock::today());
        // The fixed clock makes an exact comparison possible. The text is parsed before comparing,
        // so it does not matter whether it carries milliseconds.
        for (const char* column : {"inspection_time_from", "inspection_time_to", "env_time"})
            QVERIFY2(QTime::fromString(r.value(column).toString(), Qt::ISODateWithMs) == KVZClock::now().time(),
                     column);
        // These columns must hold an empty text and not NULL. Reading NULL as a string also gives
        // an empty one, so the two cases need separate checks.
        for (const char* column :
             {"env_weather1", "env_weather2", "env_weather3", "env_temperature", "env_humidity", "progress",
              "deficiencies", "tests", "interventions", "special_incidents", "notice"}) {
            QVERIFY2(!r.value(column).isNull(), column);
            QVERIFY2(r.value(column).toString().isEmpty(), column);
        }
        QCOMPARE(r.value("construction_material_sample").toInt(), 0);
        QCOMPARE(r.value("print_notice").toInt(), 1);
        QCOMPARE(r.value("print_telephone_notice").toInt(), 1);
        QCOMPARE(r.value("progress_audio_id").toInt(), 0);
        QCOMPARE(r.value("user_id").toString(), QString("MK"));
        QVERIFY(r.value("creation_date").isNull());
        QCOMPARE(r.value("exported_by_app").toInt(), 0);
        QVERIFY(r.value("import_version").isNull());
        // The generator moves on from 1 to 2, the id the new report was found under.
        QCOMPARE(diary.sdb.scalar("SELECT id_counter FROM id_generator WHERE id_table = 'entry'").toInt(), 2);
    }
};

KVZ_TEST_MAIN(TestEntries)
#include "tst_entries.moc"
