/*
 * Checks how reports are picked for printing or PDF export, first as pure logic and then in the
 * dialog. The reports helper turns short strings into report records, which go with a Choice of
 * mode, bounds and current row into KVZEntrySelection::choose; its Outcome gives the ids in order,
 * a result code and, for PDF, a file name. Bounds typed by the user are padded to the width of the
 * stored numbers, because ranges compare as strings. The dialog tests need no document and check
 * buttons, output kind and the switching of modes.
 */
#include "kvzentryselection.h"
#include "kvzentryselectorwidget.h"
#include "kvztestsupport.h"

#include <QTest>

namespace {
// Reports given as "number|userId|locked"; ids count from 1 in row order.
QList<KVZSelectionReport> reports(const QStringList& rows)
{
    QList<KVZSelectionReport> list;
    for (const QString& row : rows) {
        const QStringList parts = row.split(QLatin1Char('|'));
        KVZSelectionReport report;
        // Taken before the append, so the first report gets 1.
        report.id = list.size() + 1;
        report.bareNumber = parts.at(0);
        // value() gives an empty string for a missing part, so "003" alone is a report without
        // user id and, as an empty text converts to 0, a draft.
        report.userId = parts.value(1);
        report.locked = parts.value(2).toInt();
        report.numberText = report.bareNumber + (report.locked ? QString() : QStringLiteral(" (Entwurf)"));
        // The user id goes between the number and the draft suffix: "007|CD|0" gives "007-CD
        // (Entwurf)".
        report.numberWithUserId = report.userId.isEmpty()
                                      ? report.numberText
                                      : report.bareNumber + QLatin1Char('-') + report.userId +
                                            report.numberText.mid(report.bareNumber.size());
        list << report;
    }
    return list;
}

// Ids 1 to 5; 1, 2 and 5 are locked, 3 and 4 are drafts. The numbers are padded to three digits
// and sorted, with letters after the bare number: "012" before "012a" before "013".
const QStringList Diary{"005|AB|1", "011z||1", "012||0", "012a|CD|0", "013||1"};
} // namespace

class TstEntrySelection : public QObject
{
    Q_OBJECT

private slots:
    // Only leading digits count towards the width, so "12a" becomes "012a". Without a leading
    // digit, four zeros are put in front instead of three; "0000" sorts before each number in
    // Diary.
    void padding_data()
    {
        QTest::addColumn<QString>("bound");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("padded");
        QTest::newRow("5 to three digits") << "5" << 3 << "005";
        QTest::newRow("index letter") << "12a" << 3 << "012a";
        QTest::newRow("already long") << "1234" << 3 << "1234";
        QTest::newRow("empty gets one more") << "" << 3 << "0000";
        QTest::newRow("letter first") << "a" << 3 << "0000a";
        // With no reports there is no width to pad to, and the bound stays as it is.
        QTest::newRow("no reports") << "7" << -1 << "7";
    }

    void padding()
    {
        QFETCH(QString, bound);
        QFETCH(int, digits);
        QFETCH(QString, padded);
        QCOMPARE(KVZEntrySelection::padBound(bound, digits), padded);
    }

    // Presets are shown without leading zeros, and padBound puts them back. The rows are unsorted
    // on purpose: the lowest and highest number count, not the first and last row, and "027a" is
    // higher than "027".
    void presets_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // With no reports the range is reversed, so it selects nothing.
        QTest::newRow("none") << QStringList() << "99999"
                              << "0";
        QTest::newRow("001 to 027a") << QStringList{"003", "001", "027a", "027"} << "1"
                                     << "27a";
    }

    void presets()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QString presetFrom;
        QString presetTo;
        KVZEntrySelection::rangePresets(reports(rows), presetFrom, presetTo);
        QCOMPARE(presetFrom, from);
        QCOMPARE(presetTo, to);
    }

    // Ids in stored-number order; ranges compare as strings.
    void chosenReports_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("currentRow");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("all") << Diary << 1 << ""
                             << "" << -1 << QList<int>{1, 2, 3, 4, 5};
        // Closed means locked, drafts are the rest; together modes 2 and 3 give the five ids of
        // mode 1.
        QTest::newRow("closed") << Diary << 2 << ""
                                << "" << -1 << QList<int>{1, 2, 5};
        QTest::newRow("drafts") << Diary << 3 << ""
                                << "" << -1 << QList<int>{3, 4};
        // The current row counts from 0, the ids from 1, so row 3 is id 4; -1 means that no row is
        // current.
        QTest::newRow("current") << Diary << 4 << ""
                                 << "" << 3 << QList<int>{4};
        QTest::newRow("no current") << Diary << 4 << ""
                                    << "" << -1 << QList<int>();
        // The bounds become "005" and "012". "012a" sorts after "012" and stays out, until the
        // next row asks for "12a".
        QTest::newRow("5 to 12") << Diary << 5 << "5"
                                 << "12" << -1 << QList<int>{1, 2, 3};
        QTest::newRow("5 to 12a") << Diary << 5 << "5"
                                  << "12a" << -1 << QList<int>{1, 2, 3, 4};
        // "012z" lies above "012a" but below "013", so a "z" takes in the lettered numbers of one
        // day number.
        QTest::newRow("12z takes every letter") << Diary << 5 << "12"
                                                << "12z" << -1 << QList<int>{3, 4};
        // An empty lower bound becomes "0000" and leaves the range open downwards. As the upper
        // bound it lies below each report, so the next row selects nothing.
        QTest::newRow("empty from") << Diary << 5 << ""
                                    << "11z" << -1 << QList<int>{1, 2};
        QTest::newRow("empty to") << Diary << 5 << "1"
                                  << "" << -1 << QList<int>();
        QTest::newRow("from after to") << Diary << 5 << "13"
                                       << "5" << -1 << QList<int>();
        QTest::newRow("no reports") << QStringList() << 1 << ""
                                    << "" << -1 << QList<int>();
        // One number text twice: the later row first.
        QTest::newRow("shared number") << QStringList{"002|AB|1", "001||1", "002|CD|1"} << 1 << ""
                                       << "" << -1 << QList<int>{2, 3, 1};
    }

    void chosenReports()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, mode);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, currentRow);
        QFETCH(QList<int>, ids);
        KVZEntrySelection::Choice choice;
        choice.mode = mode;
        choice.from = from;
        choice.to = to;
        choice.currentRow = currentRow;
        const KVZEntrySelection::Outcome outcome = KVZEntrySelection::choose(reports(rows), choice);
        QCOMPARE(outcome.ids, ids);
        // An empty selection is reported as -1, so a caller can tell it from a successful choice.
        QCOMPARE(outcome.result, ids.isEmpty() ? -1 : 1);
        QVERIFY(!outcome.fileNameSet); // printer output names no file
    }

    // Names consist of the project and a description of the selection. For "all" that is the first
    // and last number with their user ids: "001-AB" and "014a", which has none, give
    // "001-AB-014a".
    void pdfName_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("currentRow");
        QTest::addColumn<QString>("project");
        QTest::addColumn<bool>("set");
        QTest::addColumn<QString>("name");
        const QStringList firstLast{"001|AB|1", "014a||1"};
        QTest::newRow("all") << firstLast << 1 << ""
                             << "" << -1 << "Halle 3" << true << "Halle 3 - Berichte 001-AB-014a.pdf";
        // Swapped rows must give the same name, since the ends follow number order.
        QTest::newRow("all, rows swapped")
            << QStringList{"014a||1", "001|AB|1"} << 1 << ""
            << "" << -1 << "Halle 3" << true << "Halle 3 - Berichte 001-AB-014a.pdf";
        // The name depends on the mode here, not on the hits: it is set although no closed report
        // exists.
        QTest::newRow("closed, none")
            << QStringList{"007|CD|0"} << 2 << ""
            << "" << -1 << "Halle 3" << true << "Halle 3 - geschlossene Berichte.pdf";
        QTest::newRow("drafts") << QStringList{"007|CD|0"} << 3 << ""
                                << "" << -1 << "Halle 3" << true << "Halle 3 - Entwürfe.pdf";
        QTest::newRow("current draft")
            << QStringList{"007|CD|0"} << 4 << ""
            << "" << 0 << "Halle 3" << true << "Halle 3 - Bericht 007-CD (Entwurf).pdf";
        QTest::newRow("no current") << QStringList{"007|CD|0"} << 4 << ""
                                    << "" << -1 << "Halle 3" << false << "";
        // Both padded bounds are numbers of reports, so their user ids are added: "005-AB" and
        // "012a-CD". In the next row neither "004" nor "012b" exists, and the bounds themselves
        // are used.
        QTest::newRow("range") << Diary << 5 << "5"
                               << "12a" << -1 << "Halle 3" << true << "Halle 3 - Berichte 005-AB-012a-CD.pdf";
        QTest::newRow("range without exact ends")
            << Diary << 5 << "4"
            << "12b" << -1 << "Halle 3" << true << "Halle 3 - Berichte 004-012b.pdf";
        // The leading dot, the slashes and the colon each become "_", while the second dot stays.
        // Otherwise the project name could lead into another folder.
        QTest::newRow("project name with a folder")
            << QStringList{"007|CD|0"} << 3 << ""
            << "" << -1 << "../Bau: A/B" << true << "_._Bau_ A_B - Entwürfe.pdf";
        // "%2" has to survive as text; filling in the parts one after another with arg() would
        // replace it with a later part.
        QTest::newRow("placeholder in the project name")
            << QStringList{"007|CD|0"} << 4 << ""
            << "" << 0 << "Halle %2" << true << "Halle %2 - Bericht 007-CD (Entwurf).pdf";
    }

    void pdfName()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, mode);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, currentRow);
        QFETCH(QString, project);
        QFETCH(bool, set);
        QFETCH(QString, name);
        KVZEntrySelection::Choice choice;
        choice.mode = mode;
        choice.from = from;
        choice.to = to;
        choice.currentRow = currentRow;
        // 1 asks for a PDF, the value the dialog sets for its PDF button; the file name is made
        // for this kind.
        choice.outputKind = 1;
        choice.projectName = project;
        const KVZEntrySelection::Outcome outcome = KVZEntrySelection::choose(reports(rows), choice);
        QCOMPARE(outcome.fileNameSet, set);
        QCOMPARE(outcome.fileName, name);
    }

    // Kind 0 offers print and PDF, kind 1 a plain OK. Cancel leaves the output kind at 0, so
    // callers must look at the result first.
    void dialogKindsAndButtons_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("outputKind");
        QTest::newRow("print") << 0 << "pushButtonPrint" << int(QDialog::Accepted) << 0;
        QTest::newRow("pdf") << 0 << "pushButtonPDF" << int(QDialog::Accepted) << 1;
        QTest::newRow("cancel") << 0 << "pushButtonCancel" << int(QDialog::Rejected) << 0;
        QTest::newRow("album ok") << 1 << "pushButtonOk" << int(QDialog::Accepted) << 0;
    }

    void dialogKindsAndButtons()
    {
        QFETCH(int, kind);
        QFETCH(QString, button);
        QFETCH(int, result);
        QFETCH(int, outputKind);
        KVZEntrySelectorWidget dialog(kind, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Bautagesberichte auswählen"));
        // isVisibleTo tells whether a button would appear once the dialog is shown; isVisible
        // would still be false before show().
        QCOMPARE(dialog.ui.pushButtonOk->isVisibleTo(&dialog), kind != 0);
        QCOMPARE(dialog.ui.pushButtonPDF->isVisibleTo(&dialog), kind == 0);
        QCOMPARE(dialog.ui.pushButtonPrint->isVisibleTo(&dialog), kind == 0);
        dialog.show();
        // Looked up by object name, so the names in the table must match those in the form.
        // click() works synchronously, and the result can be read at once without exec().
        dialog.findChild<QPushButton*>(button)->click();
        QCOMPARE(dialog.result(), result);
        QCOMPARE(dialog.outputKind, outputKind);
    }

    void dialogModes()
    {
        KVZEntrySelectorWidget dialog(0, nullptr);
        // 0 means that no mode has been chosen yet.
        QCOMPARE(dialog.getSelectedMode(), 0);
        for (int mode = 1; mode <= 5; ++mode) {
            dialog.setSelectedMode(mode);
            QCOMPARE(dialog.getSelectedMode(), mode);
        }
        dialog.setSelectedMode(2);
        dialog.setSelectedMode(7); // outside the modes: nothing new
        QCOMPARE(dialog.getSelectedMode(), 2);
        // Typing into either bound switches to mode 5, so a typed range is not ignored in favour
        // of another mode.
        QTest::keyClicks(dialog.ui.lineEditEntry5To, QStringLiteral("9"));
        QCOMPARE(dialog.getSelectedMode(), 5);
        // Leaves mode 5 first; otherwise the check after typing into the other field would pass
        // without a switch.
        dialog.setSelectedMode(1);
        QTest::keyClicks(dialog.ui.lineEditEntry5From, QStringLiteral("3"));
        QCOMPARE(dialog.getSelectedMode(), 5);
        // The dialog returns the bound as typed, "3" and not "003"; padding belongs to
        // KVZEntrySelection.
        QCOMPARE(dialog.getSelectionMode5From(), QStringLiteral("3"));
    }
};

KVZ_TEST_MAIN(TstEntrySelection)
#include "tst_entryselection.moc"
