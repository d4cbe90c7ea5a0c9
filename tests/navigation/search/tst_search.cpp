/*
 * Checks the report search from the single value up to the result tree. Table-driven tests put one
 * value at a time through the widget's match, then extreme terms through the matcher and the
 * whole-word expression, whose findings in long texts are held against a QRegExp over the whole
 * text. The widget tests build a SearchDiary, open its document in a fresh widget, search, and
 * compare the tree, often flattened by treeLines, with expected lines. Message boxes and the busy
 * notice are read or steered through static functions, so that state outlives a single test.
 */
#include "kvzallentrytablemodel.h"
#include "kvzbusynotice.h"
#include "kvzdiaryfixture.h"
#include "kvzmessagebox.h"
#include "kvzsearchmatcher.h"
#include "kvzsearchwidget.h"
#include "kvzsitetext.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"
#include "kvzwholewordexpression.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// Two reports: 1 with a firm's workforce, a sample, a deficiency with its
// photo; 2 with that firm's attendee, a date, a time and a quantity.
struct SearchDiary
{
    KvzTest::DiaryFixture diary;
    // The fixture has to hold a report with id 1 already: the constructor adds just the second one
    // and looks this one up with rowById.
    int first = 1;
    int second = -1;

    // Rows that others refer to come first: the firm before workforce and attendee, the deficiency
    // before its photo, since their ids go into company_id and relation_id. The expected trees
    // count these rows, so one more text with "Meier" or "Wand" in it changes them.
    SearchDiary()
    {
        KVZDocument* doc = diary.doc();
        second = diary.addReport();
        KVZSqlTableModel* firms = doc->modelCompany2();
        const int firm = doc->appendCompany2();
        firms->setData(firm, QStringLiteral("company"), QStringLiteral("Meier Bau"));
        firms->submitAll();
        const int firmId = firms->data(firm, QStringLiteral("id"), Qt::EditRole).toInt();

        KVZAllEntryTableModel* all = doc->modelEntryAll();
        const int row1 = all->rowById(first);
        all->setData(row1, QStringLiteral("progress"), QStringLiteral("Beton gegossen"));
        all->setData(row1, QStringLiteral("construction_material_sample"), 1);
        const int row2 = all->rowById(second);
        all->setData(row2, QStringLiteral("inspection_date"), QDate(2026, 5, 4));
        all->setData(row2, QStringLiteral("inspection_time_from"), QTime(7, 30));
        all->submitAll();

        set(doc->modelEntryWorkforce(first), doc->appendEntryWorkforce(first),
            {{"company_id", firmId}, {"comment", "Schalung ja"}});
        const int dfcy = doc->appendEntryDfcy(first);
        set(doc->modelEntryDfcy(first), dfcy, {{"description", "Riss in Wand."}});
        // Stored at once, while the other section rows wait for submitSections: the photo needs
        // this row's id as its relation_id.
        doc->modelEntryDfcy(first)->submitAll();
        const int dfcyId = doc->modelEntryDfcy(first)->data(dfcy, QStringLiteral("id"), Qt::EditRole).toInt();
        set(doc->modelEntryPhoto2(first), doc->appendEntryPhoto2(first, QDate(2026, 5, 3), "Ostseite", 0),
            {{"relation_id", dfcyId}});
        set(doc->modelEntryPhoto1(first), doc->appendEntryPhoto1(first, QDate(2026, 5, 3), "Fassade", 0), {});
        set(doc->modelEntryAttendee(second), doc->appendEntryAttendee(second), {{"company_id", firmId}});
        set(doc->modelEntryConstructionmaterial(second), doc->appendEntryConstructionmaterial(second),
            {{"material", "Ziegel"}, {"quantity", 12.5}});
        // Writes what the set calls left in the section models, so that a report read by query has
        // these values too.
        diary.submitSections(first);
        diary.submitSections(second);
    }

    // Changes the model and leaves submitting to the caller, which the test with pending changes
    // relies on. An empty list changes nothing, as for the "Fassade" photo.
    static void set(KVZSqlTableModel* model, int row, const QList<QPair<const char*, QVariant>>& values)
    {
        for (const auto& value : values)
            model->setData(row, QLatin1String(value.first), value.second);
    }
};

// Site texts of several paragraphs, at least `length` characters.
QString siteText(int length)
{
    KvzTest::SiteText words(78);
    QString text;
    // Whole blocks are added until the length is reached, so the text can be longer than asked for
    // and ends in a line break when length is above 0.
    while (text.size() < length)
        text += words.paragraphs() + QLatin1Char('\n');
    return text;
}

// The tree as lines "text|count|id", children indented.
QStringList treeLines(QTreeWidget* tree)
{
    // Goes two levels deep, reports and their sections, and takes the id from the user data of
    // column 0. A section with one hit in report 1 becomes "  Bilder|1|1". The lines keep the
    // tree's order, so comparing them checks the order as well.
    QStringList lines;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* report = tree->topLevelItem(i);
        lines << QStringLiteral("%1|%2|%3")
                     .arg(report->text(0), report->text(1), report->data(0, Qt::UserRole).toString());
        for (int j = 0; j < report->childCount(); ++j) {
            QTreeWidgetItem* section = report->child(j);
            lines << QStringLiteral("  %1|%2|%3")
                         .arg(section->text(0), section->text(1), section->data(0, Qt::UserRole).toString());
        }
    }
    return lines;
}
} // namespace

// Qt Test runs each slot once per row of the _data slot with the same name, and calls init before
// each of these runs.
class TstSearch : public QObject
{
    Q_OBJECT

    void search(KVZSearchWidget& widget, const QString& term, bool everyReportModels = false)
    {
        // Calls searchModel directly instead of clicking the button, so that everyReportModels can
        // be chosen. The document comes from the widget's "doc" property, which callers must set
        // first. Clearing the tree keeps hits of an earlier search out of the comparison.
        widget.ui.lineEditSearchText->setText(term);
        widget.ui.treeWidgetResult->clear();
        widget.searchModel(widget.property("doc").value<KVZDocument*>()->modelEntryAll(), everyReportModels);
    }

private slots:
    // The expected dates, such as 04.05.26 for 4 May 2026, are in the German short format, so the
    // result must not depend on the machine's locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // Messages are kept statically; without this, a test that expects no message would see those
    // of an earlier one.
    void init() { KVZMessageBox::clearShown(); }

    void searchMatch_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("match");
        QTest::newRow("flag set") << "Ja" << false << false << QVariant(true) << true;
        QTest::newRow("flag cleared") << "Nein" << false << false << QVariant(false) << true;
        QTest::newRow("short date") << "04.05.26" << false << false << QVariant(QDate(2026, 5, 4)) << true;
        QTest::newRow("long date is not shown")
            << "2026-05-04" << false << false << QVariant(QDate(2026, 5, 4)) << false;
        QTest::newRow("short time") << "07:30" << false << false << QVariant(QTime(7, 30)) << true;
        QTest::newRow("no seconds") << "07:30:00" << false << false << QVariant(QTime(7, 30)) << false;
        // The decimal point is expected although the default locale is German, where a localized
        // number would read 12,5.
        QTest::newRow("number") << "12.5" << false << false << QVariant(12.5) << true;
        QTest::newRow("any case") << "beton" << false << false << QVariant("Beton") << true;
        QTest::newRow("case kept") << "beton" << true << false << QVariant("Beton") << false;
        QTest::newRow("part of a word") << "ton" << false << false << QVariant("Beton") << true;
        // A single blank is a term like any other; the widget refuses the empty term.
        QTest::newRow("blank") << " " << false << false << QVariant("a b") << true;
        QTest::newRow("empty value") << "x" << false << false << QVariant() << false;
        // The full stop after "Wand" is no word character, so the word ends there; in "Wandputz"
        // below, "Wan" is followed by a letter and fails.
        QTest::newRow("whole word before a mark")
            << "Wand" << false << true << QVariant("Riss in Wand.") << true;
        QTest::newRow("whole word, start of a word")
            << "Wan" << false << true << QVariant("Wandputz") << false;
        // Case sensitivity is off in this row, yet "wand" misses "Wand": with whole word the case
        // counts regardless of that option.
        QTest::newRow("whole word keeps the case") << "wand" << false << true << QVariant("Wand") << false;
        QTest::newRow("full stop stands for a letter") << "W.nd" << false << true << QVariant("Wind") << true;
        // An unclosed parenthesis is no valid expression; it matches nothing, not even the same
        // character in the value.
        QTest::newRow("broken expression") << "(" << false << true << QVariant("(") << false;
    }

    void searchMatch()
    {
        QFETCH(QString, term);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, wholeWord);
        QFETCH(QVariant, value);
        QFETCH(bool, match);
        KVZSearchWidget widget;
        widget.ui.lineEditSearchText->setText(term);
        widget.ui.checkBoxCaseSensitivity->setChecked(caseSensitive);
        widget.ui.checkBoxWholeWord->setChecked(wholeWord);
        QCOMPARE(widget.searchMatch(value), match);
    }

    // Terms that once ran for minutes or overflowed the stack end at once: plain
    // text without whole word; with it an expression within the bounds, searched in
    // windows of a long text, or none at all.
    void hostileTermsEndAtOnce_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("match");
        QTest::addColumn<bool>("expression"); // whole word: the term goes to the engine
        // Written out, this is 300 * 300 * 300 = 27,000,000 letters, from a term of 20 characters.
        // A limit on the term's length alone would let it through.
        const QString repetitions = QStringLiteral("((a{300}){300}){300}");
        const QString parentheses(10500, QLatin1Char('('));
        const QString text = siteText(100000);
        QTest::newRow("repetitions as text") << repetitions << false << "x " + repetitions << true << false;
        QTest::newRow("repetitions as expression")
            << repetitions << true << QString(900, 'a') << false << false;
        QTest::newRow("parentheses as text") << parentheses << false << "(" + parentheses << true << false;
        QTest::newRow("parentheses as expression") << parentheses << true << parentheses << false << false;
        // 40 groups inside one another around a single letter: few characters and no repetition,
        // but still not passed to the engine.
        QTest::newRow("nesting") << QString(40, '(') + "a" + QString(40, ')') << true << "a" << false
                                 << false;
        // The greedy ".*" runs on from each starting point looking for an "x" that ends a word,
        // which is costly in a long text without one.
        QTest::newRow("any text before a word, none there") << ".*x" << true << text << false << true;
        // The one hit stands at the very end, so the last window has to be searched too.
        QTest::newRow("any text before a word, last word") << ".*x" << true << text + " x" << true << true;
        // Here the hit lies more than 100,000 characters into the text, far from both ends.
        QTest::newRow("any text before a word, in the middle")
            << ".*Wand" << true << text + " Riss in Wand. " + text << true << true;
    }

    void hostileTermsEndAtOnce()
    {
        QFETCH(QString, term);
        QFETCH(bool, wholeWord);
        QFETCH(QString, value);
        QFETCH(bool, match);
        QCOMPARE(KVZSearchMatcher(term, false, wholeWord).matches(value), match);
        // Without whole word the term is compared as plain text, so there is no expression to
        // examine.
        if (!wholeWord)
            return;
        // The work of the engine is bounded by the term it gets and the text it searches at a
        // time: a window of the long value, never the value whole.
        const KVZWholeWordExpression expression(term);
        QCOMPARE(expression.foundIn(value), match);
        // QTEST compares with the "expression" column of the current row. This tells a term that
        // was refused from one that was searched without a hit, as both give false above.
        QTEST(expression.isUsable(), "expression");
        // Asked after foundIn, because it reports on the searching done there. With a reach of
        // 100, for example, no single search may cover more than 301 characters.
        QVERIFY2(expression.longestSearched() <= 3 * expression.reach() + 1,
                 qPrintable(QString::number(expression.longestSearched())));
    }

    // Rows come in pairs around a limit where possible. What counts is the size of the term once
    // its repetitions are written out, as well as its length and nesting.
    void boundsOfTerms_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("within");
        QTest::newRow("word") << "Wand" << true;
        // The maximum itself is still allowed; one character more is refused.
        QTest::newRow("longest term") << QString(KVZWholeWordExpression::MaxTermLength, 'a') << true;
        QTest::newRow("longer") << QString(KVZWholeWordExpression::MaxTermLength + 1, 'a') << false;
        QTest::newRow("counted repetition") << "[0-9]{1,4}" << true;
        // 2 letters * 10 * 10 = 200 letters written out; the next row has 2 * 100 * 100 = 20,000
        // and is refused.
        QTest::newRow("nested repetitions within") << "((ab){10}){10}" << true;
        QTest::newRow("nested repetitions beyond") << "((ab){100}){100}" << false;
        // A count without an upper end is judged by at least its lower one: 5000 * 3 = 15,000
        // letters.
        QTest::newRow("open count") << "(a{5000,}){3}" << false;
        // Braces without a number are no repetition, so they must not be read as a count.
        QTest::newRow("brace without count") << "a{x}" << true;
        // A "]" directly after "[" belongs to the class, and so does the "(" after it. Reading
        // that "(" as the start of a group would leave the group unclosed.
        QTest::newRow("class with brackets") << "[](]{2}" << true;
        QTest::newRow("deep nesting") << QString(33, '(') + QString(33, ')') << false;
        // The longer alternative has 5 letters, so 100 repetitions stay at 500 at most.
        QTest::newRow("alternatives") << "(Wand|Decke){100}" << true;
    }

    void boundsOfTerms()
    {
        QFETCH(QString, term);
        QFETCH(bool, within);
        QCOMPARE(KVZWholeWordExpression::withinBounds(term), within);
    }

    // In a long text, searched window by window, a whole-word term finds what the
    // expression finds over the whole text, wherever the words stand (matches
    // that span more than the reach aside).
    void longTextsLikeWholeText()
    {
        // The terms cover plain words, open-ended repetitions, both anchors, and ends on a
        // punctuation mark. With the added "\b", a term such as "mm\)" needs a word character
        // right after the mark, so the blank in the phrase makes it fail there; both sides must
        // agree on such misses too.
        const QStringList terms{"Wand",     "W.nd",  "in Wand", "Riss.*Wand",      "[0-9]+ mm", "^Riss",
                                "Wand\\.$", "mm\\)", "Wan",     "(Wand|Decke)\\.", "\\. \\(12", "Wand$"};
        const QString phrase = QStringLiteral(" Riss in Wand. (12 mm) ");
        const QString filler = siteText(3000);
        for (const QString& term : terms) {
            // The reference searches the text in one go and is case sensitive, because whole-word
            // terms keep their case.
            const QRegExp whole("\\b" + term + "\\b", Qt::CaseSensitive);
            const KVZWholeWordExpression bounded(term);
            // Moving the phrase in steps of 7 through at least 3000 characters gives 429 or more
            // positions, so it falls at many different places relative to the window edges.
            for (int at = 0; at < filler.size(); at += 7) {
                // The first text has the phrase in the middle. The second starts with "Riss" and
                // ends with "Wand.", the first 14 characters of the phrase, to test "^" and "$" at
                // the real ends of the text.
                for (const QString& text : {filler.left(at) + phrase + filler.mid(at),
                                            phrase.mid(1) + filler.left(at) + phrase.left(14)}) {
                    QVERIFY2(bounded.foundIn(text) == (whole.indexIn(text) != -1),
                             qPrintable(term + " at " + QString::number(at)));
                }
            }
        }
        // Where a window cuts a long word, its end is no word boundary.
        QVERIFY(!KVZWholeWordExpression("a+").foundIn(QString(1000, 'a') + 'b'));
    }

    // Runs several searches on one widget and one diary; the sort near the end changes the shared
    // model, so searches after it see the reversed order.
    void sectionsCompaniesAndOrder()
    {
        SearchDiary data;
        KVZSearchWidget widget;
        widget.setProperty("doc", QVariant::fromValue(data.diary.doc()));
        widget.slotDocumentOpened(data.diary.doc());
        const QString first = QString::number(data.first);
        const QString second = QString::number(data.second);
        const QString name1 =
            data.diary.doc()->entryNumberWithUserId(data.diary.doc()->modelEntryAll()->rowById(data.first));
        const QString name2 =
            data.diary.doc()->entryNumberWithUserId(data.diary.doc()->modelEntryAll()->rowById(data.second));

        // The firm counts once per row that refers to it; rows in the list's order.
        search(widget, QStringLiteral("Meier"));
        // Workforce in report 1 and attendee in report 2 appear under the same heading,
        // "Anwesende". The expected lines are built from the model's row order instead of assuming
        // one.
        QStringList expected;
        for (int row = 0; row < 2; ++row) {
            const bool isFirst =
                data.diary.doc()->modelEntryAll()->data(row, "id", Qt::EditRole).toInt() == data.first;
            expected
                << QStringLiteral("Bericht %1|1|%2").arg(isFirst ? name1 : name2, isFirst ? first : second)
                << QStringLiteral("  Anwesende|1|%1").arg(isFirst ? first : second);
        }
        QCOMPARE(treeLines(widget.ui.treeWidgetResult), expected);

        // The photo's own text is "Ostseite"; it is found through the description of the
        // deficiency in its relation_id. The other photo has no such link, so "Bilder" counts 1,
        // and the report counts 1 + 1 = 2.
        search(widget, QStringLiteral("Wand"));
        QCOMPARE(treeLines(widget.ui.treeWidgetResult),
                 (QStringList{QStringLiteral("Bericht %1|2|%2").arg(name1, first), "  Störungen|1|" + first,
                              "  Bilder|1|" + first}));

        // None of the texts SearchDiary writes contains this word; report 1 just has its
        // construction_material_sample flag set, and the hit is listed under "Baustoffe".
        search(widget, QStringLiteral("Probekörper"));
        QCOMPARE(
            treeLines(widget.ui.treeWidgetResult),
            (QStringList{QStringLiteral("Bericht %1|1|%2").arg(name1, first), "  Baustoffe|1|" + first}));

        // Photos of both photo models share the section "Bilder".
        search(widget, QStringLiteral("Fassade"));
        QCOMPARE(treeLines(widget.ui.treeWidgetResult),
                 (QStringList{QStringLiteral("Bericht %1|1|%2").arg(name1, first), "  Bilder|1|" + first}));

        // The list's sort order is the result's order.
        data.diary.doc()->modelEntryAll()->sort(data.diary.doc()->modelEntryAll()->fieldIndex("id"),
                                                Qt::DescendingOrder);
        search(widget, QStringLiteral("Meier"));
        QCOMPARE(widget.ui.treeWidgetResult->topLevelItem(0)->data(0, Qt::UserRole).toInt(), data.second);

        // An empty term is refused.
        widget.ui.lineEditSearchText->clear();
        // The tree still held the "Meier" reports before the term was cleared, so the check below
        // also shows that old results do not stay next to the refusal.
        widget.on_pushButtonSearch_clicked();
        QCOMPARE(widget.ui.treeWidgetResult->topLevelItemCount(), 0);
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Hinweis"));
        QCOMPARE(KVZMessageBox::lastShown().text, QStringLiteral("Sie haben keinen Suchbegriff eingegeben!"));
    }

    // The busy notice's cancel ends the search; the reports searched until then stay listed.
    void cancelledSearch_data()
    {
        // Counts from 1 up to the point of cancelling; 0 lets the search run to its end.
        QTest::addColumn<int>("cancelAt");
        QTest::addColumn<int>("reports");
        QTest::newRow("before the first report") << 1 << 0;
        QTest::newRow("before the second report") << 2 << 1;
        QTest::newRow("never") << 0 << 2;
    }

    void cancelledSearch()
    {
        QFETCH(int, cancelAt);
        QFETCH(int, reports);
        SearchDiary data;
        KVZSearchWidget widget;
        widget.setProperty("doc", QVariant::fromValue(data.diary.doc()));
        widget.slotDocumentOpened(data.diary.doc());
        // Static, so it would also cancel later searches. The last row sets 0 and leaves the
        // following tests undisturbed.
        KVZBusyNotice::setTestCancelAfter(cancelAt);
        search(widget, QStringLiteral("Meier"), true);
        // "Meier" occurs in both reports, so the number of top-level items is the number of
        // reports searched before the cancel.
        QCOMPARE(widget.ui.treeWidgetResult->topLevelItemCount(), reports);
    }

    // Takes the button's path, as a user would, once as plain text and once as a whole-word
    // expression. Both have to end without a hit and without a message.
    void endlessParenthesesThroughTheWidget()
    {
        SearchDiary data;
        KVZSearchWidget widget;
        widget.slotDocumentOpened(data.diary.doc());
        widget.ui.lineEditSearchText->setText(QString(16000, QLatin1Char('(')));
        for (bool wholeWord : {false, true}) {
            widget.ui.checkBoxWholeWord->setChecked(wholeWord);
            widget.on_pushButtonSearch_clicked();
            QCOMPARE(widget.ui.treeWidgetResult->topLevelItemCount(), 0);
        }
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // The signal carries the text that stands in the field at the double click, not the term that
    // filled the tree, so that an edit in between is respected.
    void doubleClickHandsOverTheEditedTerm()
    {
        SearchDiary data;
        KVZSearchWidget widget;
        widget.setProperty("doc", QVariant::fromValue(data.diary.doc()));
        widget.slotDocumentOpened(data.diary.doc());
        QVERIFY(widget.isEnabled());
        search(widget, QStringLiteral("Wand"));
        widget.ui.lineEditSearchText->setText(QStringLiteral("Riss"));
        widget.ui.checkBoxWholeWord->setChecked(true);
        // Whole word keeps the case anyway, so the case option is locked while it is ticked.
        QVERIFY(!widget.ui.checkBoxCaseSensitivity->isEnabled());
        QSignalSpy clicked(&widget, &KVZSearchWidget::entryClicked);
        // Child 0 is "Störungen", child 1 "Bilder"; both carry the id of their report.
        QTreeWidgetItem* section = widget.ui.treeWidgetResult->topLevelItem(0)->child(1);
        widget.on_treeWidgetResult_itemDoubleClicked(section, 0);
        // Column -1 stands for no column and must not emit, hence a single signal from two calls.
        widget.on_treeWidgetResult_itemDoubleClicked(section, -1);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.first(), (QList<QVariant>{data.first, "Riss", false, true}));
        widget.slotDocumentClosed(data.diary.doc());
        QVERIFY(!widget.isEnabled());
        QCOMPARE(widget.ui.treeWidgetResult->topLevelItemCount(), 0);
    }

    // Reading reports without models gives the tree of reading every report's
    // models, also beside a shown report with unsaved changes.
    void sameResultWithoutEveryReportsModels_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("pendingChanges");
        for (bool pending : {false, true}) {
            const QString tail = pending ? QStringLiteral(", pending changes") : QString();
            QTest::newRow(qPrintable("date" + tail)) << "04.05.26" << pending;
            QTest::newRow(qPrintable("time" + tail)) << "07:30" << pending;
            QTest::newRow(qPrintable("yes" + tail)) << "Ja" << pending;
            QTest::newRow(qPrintable("quantity" + tail)) << "12.5" << pending;
            QTest::newRow(qPrintable("firm" + tail)) << "Meier" << pending;
            QTest::newRow(qPrintable("material" + tail)) << "Ziegel" << pending;
        }
    }

    void sameResultWithoutEveryReportsModels()
    {
        QFETCH(QString, term);
        QFETCH(bool, pendingChanges);
        // Index 0 holds the tree from reading by query, index 1 the one from the models of every
        // report.
        QStringList trees[2];
        for (bool every : {false, true}) {
            // A new diary for each pass, so that the unsaved changes of the first do not reach the
            // second.
            SearchDiary data;
            KVZDocument* doc = data.diary.doc();
            // Only the shown report has its models; the other report is read by query.
            doc->destroyModels();
            doc->initModels();
            // None of these changes is submitted: report 1 gains "Ziegel", 12.5 and 07:30 and
            // loses its "Meier" row. Reading the database alone would give a different tree.
            if (pendingChanges) {
                KVZSqlTableModel* materials = doc->modelEntryConstructionmaterial(data.first);
                SearchDiary::set(materials, doc->appendEntryConstructionmaterial(data.first),
                                 {{"material", "Ziegel"}, {"quantity", 12.5}});
                KVZSqlTableModel* workforce = doc->modelEntryWorkforce(data.first);
                workforce->removeRows(0, 1);
                doc->modelEntryAll()->setData(doc->modelEntryAll()->rowById(data.first),
                                              "inspection_time_from", QTime(7, 30));
            } else {
                // Called for its effect: asking for a section creates the models of the shown
                // report, which the other branch does by editing.
                doc->modelEntryAttendee(data.first);
            }
            // If report 2 already had models, both passes would read it the same way and the
            // comparison would prove nothing.
            QVERIFY(!doc->m_modelEntrySections[KVZDocument::SectionAttendee].contains(data.second));
            KVZSearchWidget widget;
            widget.setProperty("doc", QVariant::fromValue(doc));
            widget.slotDocumentOpened(doc);
            search(widget, term, every);
            trees[every ? 1 : 0] = treeLines(widget.ui.treeWidgetResult);
        }
        // Two empty trees would be equal as well.
        QVERIFY(!trees[0].isEmpty());
        QCOMPARE(trees[0], trees[1]);
    }
};

// The class is declared in a source file, so the moc output has to be included after it.
KVZ_TEST_MAIN(TstSearch)
#include "tst_search.moc"
