/*
 * Drives the project data dialog against a real diary and checks what reaches the database, the
 * company models, the settings and the message boxes. Most tests build a Bound and hand its exec()
 * a function that plays the user and ends with OK or Cancel. Edits stay pending in the models and
 * fields until OK or print writes them, and many checks compare the state before and after that
 * step. The unsaved mark, the settings, the recorded boxes and the output formats outlive a test,
 * so init() resets them first. An answer for a message box has to be set before the click that
 * raises the box.
 */
#include "allcompanymodel.h"
#include "ckzshared.h"
#include "kvzautotexts.h"
#include "kvzbuttonorder.h"
#include "kvzclock.h"
#include "kvzcompanyformats.h"
#include "kvzcompanytableview.h"
#include "kvzdataprotectionnotice.h"
#include "kvzdialogs.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzmessagebox.h"
#include "kvzprojectdatawidget.h"
#include "kvzsettingsfile.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"
#include "kvztypedkeys.h"
#include "kvztypist.h"
#include "kvzwhenfree.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

namespace {
// A new diary with the dialog bound to it, as the main window has it after an open.
struct Bound
{
    // Declared before the dialog, so it is built first and destroyed last: the dialog is gone
    // before the document it is bound to.
    KvzTest::DiaryFixture diary;
    KVZProjectDataWidget dialog;

    Bound() { dialog.slotDocumentOpened(diary.doc()); }
    KVZDocument* doc() { return diary.doc(); }
    Ui_KVZProjectDataWidgetClass& ui() { return dialog.ui; }

    // Runs whileOpen in place of a waiting user and hands back the result its clicks left in the
    // dialog. Returns true if accepted was emitted exactly once, so a Cancel gives false, while an
    // OK that was refused and then repeated with success still gives true. whileOpen has to end
    // the dialog itself.
    bool exec(const std::function<void()>& whileOpen)
    {
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        KVZDialogs::setNextHandler([&](QDialog* d) {
            whileOpen();
            return d->result();
        });
        dialog.exec();
        return accepted.count() == 1;
    }
};

// Works past the models on the database of the open document, so a diary has to be open, and a
// model shows the change only after it is reloaded. Returns false if the statement fails.
bool execSql(const QString& sql)
{
    QSqlQuery query(*KVZDocument::database());
    return query.exec(sql);
}

// Builds a row whose texts are empty apart from the last name, so the last name alone is its text
// among the address choices. The category decides the list: 2 is the second one, and the frozen
// copies have a negative number.
QString insertCompany(int id, int category, const QString& lastname, int pos)
{
    return QStringLiteral("INSERT INTO company (id, category, type, firstname, lastname, company, street, "
                          "plz, city, telephone, telefax, mobile, email, pos) VALUES "
                          "(%1, %2, '', '', '%3', '', '', '', '', '', '', '', '', %4)")
        .arg(id)
        .arg(category)
        .arg(lastname)
        .arg(pos);
}

// The copies that locked reports keep, one in each list.
void addFrozenCopies(KVZDocument* doc)
{
    QVERIFY(execSql(insertCompany(900, -1, QStringLiteral("Eingefroren 1"), 1)));
    QVERIFY(execSql(insertCompany(901, -2, QStringLiteral("Eingefroren 2"), 1)));
    // The two rows went in past the models, which have to read again before they can show them.
    doc->modelCompany1()->select();
    doc->modelCompany2()->select();
}

// Counts the rows with a negative category among those the model's filter lets through, so it
// tells whether the filter hides the frozen copies. Rows come in batches, hence fetch_all() before
// the count.
int frozenRows(KVZSqlTableModel* model)
{
    model->fetch_all();
    int count = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        count += model->data(row, QStringLiteral("category"), Qt::EditRole).toInt() < 0 ? 1 : 0;
    return count;
}

int frozenRows(KVZDocument* doc)
{
    return frozenRows(doc->modelCompany1()) + frozenRows(doc->modelCompany2());
}

// Reads the stored project record, not the form, so an edit shows here only once it has been
// written.
QVariant recordValue(KvzTest::DiaryFixture& diary, const QString& column)
{
    return diary.scalar(QStringLiteral("SELECT %1 FROM kvz WHERE id = 1").arg(column));
}

int companies(KvzTest::DiaryFixture& diary, int category)
{
    return diary.scalar(QStringLiteral("SELECT COUNT(*) FROM company WHERE category = %1").arg(category))
        .toInt();
}

// Replaces the selection by the whole row: the Rows flag widens the one cell given. The current
// index is not moved.
void selectRow(QTableView* view, int row)
{
    view->selectionModel()->select(view->model()->index(row, 3),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QStringList storedWidths(const QString& key)
{
    return QSettings().value(key).toStringList();
}
} // namespace

class TstProjectData : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The tests write widths, formats and the switch for the personal-data notice into the
        // settings, so each one starts from empty settings.
        QSettings().clear();
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        KVZDocument::setModified(false);
        importedSettings = false;
        // The formats are also held in CKzShared, outside any dialog, so a format set by one test
        // would carry over into the next. It runs after the settings are emptied.
        CKzShared::restoreCompanyOutputFormatSettings();
    }

    void formOfTheDialog()
    {
        KVZProjectDataWidget dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("KVZProjectDataWidgetClass"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Projektdaten"));
        QVERIFY(!dialog.isEnabled());
        QStringList tabs;
        for (int i = 0; i < dialog.ui.tabWidget->count(); ++i)
            tabs << dialog.ui.tabWidget->tabText(i);
        QCOMPARE(tabs, QStringList({"Projektdaten", "Firmenliste", "Firmendaten Ausgabeformat"}));
        QCOMPARE(dialog.ui.tabWidget->currentIndex(), 0);
        // A check box enables its own field only, also when set by the program.
        dialog.ui.cb_address2->setChecked(true);
        // The dialog itself is disabled without a document, which makes isEnabled() false for
        // every child. isEnabledTo() leaves the dialog out and tells the state of the field alone.
        QVERIFY(dialog.ui.combo_address2->isEnabledTo(&dialog));
        QVERIFY(!dialog.ui.combo_address1->isEnabledTo(&dialog));
        QVERIFY(!dialog.ui.combo_address3->isEnabledTo(&dialog));
        dialog.ui.cb_address2->setChecked(false);
        QVERIFY(!dialog.ui.combo_address2->isEnabledTo(&dialog));
    }

    // The buttons under the pages are drawn in one font: none stands out beside the others.
    void buttonsShareOneFont()
    {
        KVZProjectDataWidget dialog;
        const QList<QPushButton*> buttons{dialog.ui.pbPrint, dialog.ui.pbImport, dialog.ui.pushButtonOk,
                                          dialog.ui.pushButtonCancel};
        for (QPushButton* button : buttons) {
            // font() is the font asked for and fontInfo() the one really used for drawing, so both
            // are compared.
            QVERIFY2(button->font() == dialog.font(), qPrintable(button->text()));
            QCOMPARE(button->fontInfo().pointSizeF(), dialog.fontInfo().pointSizeF());
        }
    }

    // The frozen copies never show in the open dialog and come back for the rest of the
    // program after every way out; print and import keep the dialog's filters.
    void filtersWhileOpen_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("OK") << "ok";
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("close button") << "close";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("print, then OK") << "print";
        QTest::newRow("import, then OK") << "import";
    }

    void filtersWhileOpen()
    {
        QFETCH(QString, way);
        Bound b;
        addFrozenCopies(b.doc());
        QCOMPARE(frozenRows(b.doc()), 2);
        int imports = 0;
        // Stands in for the import: it counts the calls and reloads the first list, which must not
        // bring the frozen copies back into the open dialog.
        b.dialog.importCompanies = [&](KVZDocument*, QWidget*) {
            ++imports;
            b.doc()->modelCompany1()->select(); // an import reloads the lists
        };
        b.dialog.activateTab(KVZProjectDataWidget::CompanyListPage);
        b.exec([&] {
            // One copy in each list makes 2 before the opening, 0 while the dialog is open and 2
            // again after it has ended.
            QCOMPARE(frozenRows(b.doc()), 0);
            if (way == "ok") {
                b.ui().pushButtonOk->click();
            } else if (way == "cancel") {
                b.ui().pushButtonCancel->click();
            } else if (way == "close") {
                // QDialog turns a close into a rejection only while it is visible, so the dialog
                // has to be shown before the request.
                b.dialog.show();
                KvzTest::requestClose(&b.dialog);
            } else if (way == "escape") {
                // QDialog calls reject() when Escape is pressed, so this takes the same way out.
                b.dialog.reject();
            } else {
                (way == "print" ? b.ui().pbPrint : b.ui().pbImport)->click();
                // Print and import leave the dialog open, so its filters still have to hold here;
                // OK then ends it.
                QCOMPARE(frozenRows(b.doc()), 0);
                b.ui().pushButtonOk->click();
            }
        });
        QCOMPARE(imports, way == "import" ? 1 : 0);
        QCOMPARE(frozenRows(b.doc()), 2);
    }

    // Each row changes one control and names what OK may mark. A check box marks the diary but not
    // the master data, the texts mark both, and the project name alone also sends
    // si_updateEntryWidget. An OK without a change marks nothing.
    void flagsOfTheSubmit_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("docModified");
        QTest::addColumn<bool>("masterData");
        QTest::addColumn<int>("nameSignals");
        QTest::newRow("a check box only") << "cb_footleft" << true << false << 0;
        QTest::newRow("footer text") << "lineEditFooterLeft" << true << true << 0;
        QTest::newRow("project name") << "lineEditProjectname" << true << true << 1;
        QTest::newRow("description") << "te_projectdescription" << true << true << 0;
        QTest::newRow("nothing") << "" << false << false << 0;
    }

    void flagsOfTheSubmit()
    {
        QFETCH(QString, control);
        QFETCH(bool, docModified);
        QFETCH(bool, masterData);
        QFETCH(int, nameSignals);
        Bound b;
        // Binding the dialog comes first and the flags are cleared after it, so that whatever is
        // set later comes from the edit and its OK.
        b.doc()->resetMasterDataModifiedFlags();
        KVZDocument::setModified(false);
        QSignalSpy nameChanged(&b.dialog, &KVZProjectDataWidget::si_updateEntryWidget);
        const bool accepted = b.exec([&] {
            // findChild() returns null when the child of that name is of another class, so trying
            // the three classes in turn finds out which kind of edit the control needs.
            if (auto* box = b.dialog.findChild<QCheckBox*>(control))
                box->setChecked(!box->isChecked());
            else if (auto* line = b.dialog.findChild<QLineEdit*>(control))
                line->setText(QStringLiteral("Neubau Kita Sonnenweg"));
            else if (auto* edit = b.dialog.findChild<QTextEdit*>(control))
                edit->setPlainText(QStringLiteral("Rohbau <DN 100> & Ausbau"));
            b.ui().pushButtonOk->click();
        });
        QVERIFY(accepted);
        QCOMPARE(KVZDocument::isModified(), docModified);
        QCOMPARE(b.doc()->masterDataModified, masterData);
        QCOMPARE(nameChanged.count(), nameSignals);
        if (control == "te_projectdescription") // written as typed, never read as rich text
            QCOMPARE(recordValue(b.diary, "projectdescription").toString(),
                     QStringLiteral("Rohbau <DN 100> & Ausbau"));
    }

    void cancelTakesEverythingBack()
    {
        Bound b;
        // Despite its name, id2 is a row number: it is passed on to setData() as the row.
        const int id2 = b.doc()->appendCompany2();
        b.doc()->modelCompany2()->setData(id2, QStringLiteral("company"), QStringLiteral("Elektro Huber"));
        QVERIFY(b.doc()->modelCompany2()->submitAll());
        b.dialog.actionRevert();
        const QString footer = recordValue(b.diary, "footer_left").toString();
        KVZDocument::setModified(false);

        b.exec([&] {
            // Three kinds of edit are now left pending: a new row in the first list (3 becomes 4),
            // a removal in the second, and a footer text. Cancel has to take back each of them.
            b.ui().tableViewCompanies1->addButton()->click();
            QCOMPARE(b.doc()->modelCompany1()->rowCount(), 4);
            selectRow(b.ui().tableViewCompanies2, 0);
            KVZMessageBox::setNextAnswer(QMessageBox::Yes);
            b.ui().tableViewCompanies2->deleteButton()->click();
            b.ui().lineEditFooterLeft->setText(QStringLiteral("Seite"));
            // The changes wait for OK: the modal dialog lets no save come first.
            QVERIFY(!KVZDocument::isModified());
            // The delete question has been recorded as well. Clearing it makes sure that the title
            // checked below belongs to the question Cancel asks.
            KVZMessageBox::clearShown();
            KVZMessageBox::setNextAnswer(QMessageBox::Ok);
            b.ui().pushButtonCancel->click();
            QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Änderungen verwerfen"));
        });
        QVERIFY(!KVZDocument::isModified());
        QCOMPARE(b.doc()->modelCompany1()->rowCount(), 3);
        QCOMPARE(b.doc()->modelCompany2()->rowCount(), 1);
        // The model could look right while the table is not, so the firm is counted in the
        // database too: its removal was never written.
        QCOMPARE(companies(b.diary, 2), 1);
        QCOMPARE(b.ui().lineEditFooterLeft->text(), footer);
    }

    // Print writes: a later Cancel keeps what was written, and the unsaved mark with it.
    void printWritesForGood()
    {
        Bound b;
        KVZDocument::setModified(false);
        QSignalSpy companyList(&b.dialog, &KVZProjectDataWidget::si_printCompanyList);
        QSignalSpy dataSheet(&b.dialog, &KVZProjectDataWidget::si_printProjectdata);
        // The open page decides what is printed: from the company list it is si_printCompanyList,
        // and si_printProjectdata stays silent.
        b.dialog.activateTab(KVZProjectDataWidget::CompanyListPage);
        b.exec([&] {
            b.ui().lineEditFooterRight->setText(QStringLiteral("Bauleitung Nord"));
            b.ui().pbPrint->click();
            b.ui().pushButtonCancel->click();
        });
        QCOMPARE(companyList.count(), 1);
        QCOMPARE(dataSheet.count(), 0);
        QCOMPARE(recordValue(b.diary, "footer_right").toString(), QStringLiteral("Bauleitung Nord"));
        QVERIFY(KVZDocument::isModified());
    }

    // An answer of 0 means that no question is expected. With nothing selected, no box comes and
    // no row changes, yet the click still sets companiesModified, whereas a No leaves that flag
    // clear. The diary itself is marked only after a Yes, and only at the submit.
    void deleteRules_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<bool>("docModified");
        QTest::addColumn<bool>("listModified");
        QTest::newRow("list 1, Yes") << 1 << true << int(QMessageBox::Yes) << true << true << true;
        QTest::newRow("list 1, No") << 1 << true << int(QMessageBox::No) << false << false << false;
        QTest::newRow("list 1, nothing selected") << 1 << false << 0 << false << false << true;
        QTest::newRow("list 2, Yes") << 2 << true << int(QMessageBox::Yes) << true << true << true;
        QTest::newRow("list 2, No") << 2 << true << int(QMessageBox::No) << false << false << false;
        QTest::newRow("list 2, nothing selected") << 2 << false << 0 << false << false << true;
    }

    void deleteRules()
    {
        QFETCH(int, list);
        QFETCH(bool, selected);
        QFETCH(int, answer);
        QFETCH(bool, removed);
        QFETCH(bool, docModified);
        QFETCH(bool, listModified);
        Bound b;
        // The second list of a new diary is empty, so it needs a stored firm before its row 0 can
        // be selected.
        b.doc()->appendCompany2();
        QVERIFY(b.doc()->modelCompany2()->submitAll());
        KVZTableView* view = list == 1 ? b.ui().tableViewCompanies1 : b.ui().tableViewCompanies2;
        KVZSqlTableModel* model = list == 1 ? b.doc()->modelCompany1() : b.doc()->modelCompany2();
        const int before = model->rowCount();
        b.doc()->resetMasterDataModifiedFlags();
        KVZDocument::setModified(false);
        if (selected)
            selectRow(view, 0);
        // Set only when a question will come, so that no unused answer is left behind for another
        // box.
        if (answer)
            KVZMessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
        view->deleteButton()->click();
        QCOMPARE(KVZMessageBox::shown().size(), selected ? 1 : 0);
        if (selected)
            QCOMPARE(KVZMessageBox::lastShown().text,
                     QStringLiteral("Soll der gewählte Eintrag tatsächlich entfernt werden?"));
        QCOMPARE(model->isDirty(), removed);
        QCOMPARE(b.doc()->companiesModified, listModified);
        QCOMPARE(model->rowCount(), before); // a removal is pending until the submit
        QVERIFY(!KVZDocument::isModified());
        // For the first list and a Yes, rowCount() is 3 before the click, still 3 after it, and 2
        // once this submit has written the removal.
        QVERIFY(b.dialog.actionSubmit());
        QCOMPARE(KVZDocument::isModified(), docModified);
        QCOMPARE(model->rowCount(), removed ? before - 1 : before);
    }

    void addingCompanies()
    {
        Bound b;
        KVZDocument::setModified(false);
        // Keeps the personal-data notice away, which would otherwise come before the first new
        // company.
        QSettings().setValue("Messages/dontShowDataProtectionMsg", true);
        b.ui().tableViewCompanies2->addButton()->click();
        QCOMPARE(b.doc()->modelCompany2()->rowCount(), 1);
        QCOMPARE(b.doc()->modelCompany2()->data(0, QStringLiteral("category"), Qt::EditRole).toInt(), 2);
        // The list's own flag is set as soon as the row is added, while the mark of the diary
        // waits for the submit.
        QVERIFY(b.doc()->companiesModified);
        // Named, the row is written with the dialog's OK and marks the diary.
        KVZSqlTableModel* model = b.doc()->modelCompany2();
        QVERIFY(model->setData(model->index(0, model->fieldIndex(QStringLiteral("company"))),
                               QStringLiteral("Elektro Huber")));
        QVERIFY(!KVZDocument::isModified());
        QVERIFY(b.dialog.actionSubmit());
        QVERIFY(KVZDocument::isModified());
        QCOMPARE(companies(b.diary, 2), 1);
    }

    // A double click below the companies gives a new row whose first cell takes the
    // typing, Tab by Tab; the company before keeps every field.
    void doubleClickedRowTakesTheTyping()
    {
        Bound b;
        QSettings().setValue("Messages/dontShowDataProtectionMsg", true);
        KVZSqlTableModel* firms = b.doc()->modelCompany2();
        const int first = b.doc()->appendCompany2();
        // Read in parallel with earlier and typed: position i of each belongs to the same column.
        // The order has to be the one in which Tab goes through the cells, or the typed values
        // would be compared with the wrong columns.
        const QStringList columns{"type", "firstname", "lastname",  "company", "street",
                                  "plz",  "city",      "telephone", "telefax", "mobile"};
        const QStringList earlier{"Rohbau", "Karl",   "Huber",   "Bau Huber", "Ringstr. 1",
                                  "85221",  "Dachau", "08131 1", "08131 2",   "0171 3"};
        for (int i = 0; i < columns.size(); ++i)
            firms->setData(first, columns.at(i), earlier.at(i));
        QVERIFY(firms->submitAll());
        const int firstId = firms->data(first, QStringLiteral("id"), Qt::EditRole).toInt();
        b.dialog.actionRevert();
        b.dialog.activateTab(KVZProjectDataWidget::CompanyListPage);
        const QStringList typed{"Elektro", "Sepp",     "Maier",      "Elektro Maier", "Hauptstr. 5",
                                "86150",   "Augsburg", "0821 11 22", "0821 11 23",    "0170 44"};

        // A QVERIFY that fails inside the function leaves just that function, before OK is
        // clicked. exec() then returns false, and the QVERIFY around it stops the test.
        QVERIFY(b.exec([&] {
            b.dialog.show();
            QApplication::setActiveWindow(&b.dialog);
            QVERIFY(QTest::qWaitForWindowActive(&b.dialog));
            KVZCompanyTableView* view = b.ui().tableViewCompanies2;
            // The earlier firm is made current on purpose: if the typing went to the current row
            // instead of the new one, its fields would be overwritten and the comparison below
            // would tell.
            view->setCurrentIndex(firms->index(first, QStringLiteral("company")));
            // Five pixels in from the left and up from the bottom edge lies below the single firm,
            // so the double click hits no cell.
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                               QPoint(5, view->viewport()->height() - 5));
            KvzTest::typeCellByCell(typed);
            // Sent to the widget with the focus, to end the cell editing. Taken by the dialog
            // itself, it would reject it before OK.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            b.ui().pushButtonOk->click();
        }));

        const QString field = QStringLiteral("SELECT %1 FROM company WHERE id = %2");
        // The newest firm has the highest id. Had no row been added, this would be the earlier
        // firm again, which the check against firstId rules out.
        const int addedId =
            b.diary.scalar(QStringLiteral("SELECT MAX(id) FROM company WHERE category = 2")).toInt();
        QVERIFY(addedId != firstId);
        for (int i = 0; i < columns.size(); ++i) {
            QCOMPARE(b.diary.scalar(field.arg(columns.at(i)).arg(firstId)).toString(), earlier.at(i));
            QCOMPARE(b.diary.scalar(field.arg(columns.at(i)).arg(addedId)).toString(), typed.at(i));
        }
    }

    // The dialog keeps its size while a firm row of long values is typed: the columns share
    // the width it opened with, over a main window of 1400 pixels that it could grow to.
    void keepsItsSizeWhileAFirmIsTyped()
    {
        // Declared before b, so it is destroyed after it. The dialog is a member of b and not on
        // the heap, so it must be gone before its parent deletes its children.
        QWidget mainWindow;
        mainWindow.resize(1400, 900);
        Bound b;
        // setParent() without flags would turn the dialog into a plain child inside the main
        // window; handing its own flags back keeps it a window.
        b.dialog.setParent(&mainWindow, b.dialog.windowFlags());
        QSettings().setValue("Messages/dontShowDataProtectionMsg", true);
        b.dialog.actionRevert();
        b.dialog.activateTab(KVZProjectDataWidget::CompanyListPage);
        const QStringList typed{"Technische Gebäudeausrüstung", "Maximilian", "Oberhuber-Schwarzenberger",
                                "Elektro- und Sanitärtechnik Oberhuber-Schwarzenberger GmbH & Co. KG",
                                "Industriestraße 117a", "86150", "Augsburg-Hochzoll", "0821 1122334455"};
        // Takes three sizes: as opened, after the typing with the last editor still to be ended,
        // and after Escape. Growth at either step makes one differ from the first.
        QList<QSize> sizes;
        QStringList cells;
        b.exec([&] {
            b.dialog.show();
            QApplication::setActiveWindow(&b.dialog);
            sizes << b.dialog.size();
            KVZCompanyTableView* view = b.ui().tableViewCompanies2;
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, view->viewport()->height() - 5));
            cells = KvzTest::typeCellByCell(typed);
            sizes << b.dialog.size();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            sizes << b.dialog.size();
            b.ui().pushButtonOk->click();
        });
        // Equal sizes prove something only if the long values really went in, so the number of
        // cells and the stored name of the firm are checked first.
        QCOMPARE(cells.size(), typed.size());
        QCOMPARE(b.doc()->modelCompany2()->data(0, QStringLiteral("company"), Qt::EditRole).toString(),
                 typed.at(3));
        QCOMPARE(sizes.size(), 3);
        for (const QSize& size : sizes)
            QCOMPARE(size, sizes.first());
    }

    // The personal-data notice comes once a run, before the first new company: the row and
    // its cell editor come after it, and what the user goes on typing while it is up answers
    // nothing, under GNOME's "&OK" too: it is the new row's first cell. The next opening of the
    // run brings it no more.
    void dataProtectionNoticeBeforeTheFirstRow()
    {
        Bound b;
        QSettings().setValue(KVZAutoTexts::LanguageSettingsKey, 42);
        // Whether the notice has been shown is remembered for the whole run. Without this reset,
        // the result would depend on the tests that ran before.
        KVZDataProtectionNotice::forgetShown();
        KVZSqlTableModel* firms = b.doc()->modelCompany2();
        KVZCompanyTableView* view = b.ui().tableViewCompanies2;
        // The starting values are the ones that fail the checks below, so a notice that never
        // comes cannot pass for a good one.
        int rowsWhenAsked = -1;
        bool editingWhenAsked = true;
        bool answeredByTyping = true;
        // Runs in place of the notice's own waiting. It records what the table looks like at that
        // moment, types on as a user who has not noticed the box would, and closes it with OK.
        const auto notice = [&](QMessageBox& box) {
            rowsWhenAsked = firms->rowCount();
            // A cell editor is a child of the viewport, so a focus inside the viewport would mean
            // that a cell is already being edited.
            editingWhenAsked = view->viewport()->isAncestorOf(QApplication::focusWidget());
            KvzTest::useGnomeButtonTexts(box);
            box.show();
            QApplication::setActiveWindow(&box);
            if (QTest::qWaitForWindowActive(&box)) {
                KvzTest::typeKeys(QStringLiteral("Rohbau"));
                answeredByTyping = KvzTest::pressing(box);
                KvzTest::pressKey(Qt::Key_Return);
            }
            box.hide();
            QApplication::setActiveWindow(&b.dialog);
            // The user sees it go before typing the row on.
            KvzTest::userPauses();
            return int(QMessageBox::Ok);
        };
        const auto showDialog = [&] {
            b.dialog.show();
            QApplication::setActiveWindow(&b.dialog);
            QVERIFY(QTest::qWaitForWindowActive(&b.dialog));
        };
        b.dialog.activateTab(KVZProjectDataWidget::CompanyListPage);

        QVERIFY(b.exec([&] {
            showDialog();
            KVZMessageBox::setNextBoxHandler(notice);
            QTest::mouseClick(view->addButton(), Qt::LeftButton);
            // The first cell gets no text here. That the stored row still reads
            // "Rohbau/Sepp/Maier" shows that the word typed at the box ended up in that cell.
            KvzTest::typeCellByCell({"", "Sepp", "Maier"});
            // A second new row in the same opening: no handler is set for it, and the number of
            // boxes has to stay at 1.
            QTest::mouseClick(view->addButton(), Qt::LeftButton);
            KvzTest::pressKey(Qt::Key_Escape);
            b.ui().pushButtonOk->click();
        }));

        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::shown().at(0).title, QStringLiteral("Erfassung personenbezogener Daten"));
        QCOMPARE(rowsWhenAsked, 0);
        QVERIFY(!editingWhenAsked);
        QVERIFY(!answeredByTyping);
        // The second click on the button also asked for a row, so the lowest id is taken to get
        // the one that was typed.
        QCOMPARE(b.diary
                     .scalar("SELECT type || '/' || firstname || '/' || lastname FROM company "
                             "WHERE category = 2 ORDER BY id LIMIT 1")
                     .toString(),
                 QStringLiteral("Rohbau/Sepp/Maier"));

        QVERIFY(b.exec([&] {
            showDialog();
            QTest::mouseClick(view->addButton(), Qt::LeftButton);
            KvzTest::pressKey(Qt::Key_Escape);
            b.ui().pushButtonOk->click();
        }));
        QCOMPARE(KVZMessageBox::shown().size(), 1);
    }

    // A failed write reports the error and keeps the dialog open with everything typed.
    void failingSubmitKeepsTheEdits()
    {
        Bound b;
        // Has to come before the trigger, which would refuse these inserts too. The copies are
        // there to show that a failed submit does not bring them back into the open dialog.
        addFrozenCopies(b.doc());
        // Makes the database refuse each insert into the company table, while other writes are let
        // through. The text given to RAISE is the database's error message, which the box has to
        // contain.
        QVERIFY(execSql("CREATE TRIGGER refuse BEFORE INSERT ON company "
                        "BEGIN SELECT RAISE(ABORT, 'Firmenliste gesperrt'); END"));
        QSettings().setValue("Messages/dontShowDataProtectionMsg", true);
        bool acceptedWhileLocked = true;
        const bool accepted = b.exec([&] {
            b.ui().tableViewCompanies1->addButton()->click();
            KVZSqlTableModel* list1 = b.doc()->modelCompany1();
            list1->setData(3, QStringLiteral("lastname"), QStringLiteral("Brandschutz Meier"));
            b.ui().lineEditProjectname->setText(QStringLiteral("Erweiterung Halle 3"));
            // A spy of its own for the first OK, apart from the outer result, which covers the
            // whole time the dialog is open.
            QSignalSpy accepted(&b.dialog, &QDialog::accepted);
            b.ui().pushButtonOk->click();
            acceptedWhileLocked = accepted.count() > 0;
            QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Critical);
            QVERIFY(KVZMessageBox::lastShown().text.contains(QLatin1String("Firmenliste gesperrt")));
            QVERIFY(KVZMessageBox::lastShown().text.contains(QLatin1String("KVZProjectDataWidget")));
            QCOMPARE(list1->rowCount(), 4);
            QVERIFY(list1->isDirty());
            QCOMPARE(frozenRows(b.doc()), 0);
            QCOMPARE(b.ui().lineEditProjectname->text(), QStringLiteral("Erweiterung Halle 3"));
            // With the trigger gone, the same OK goes through without anything being typed again,
            // which shows that the edits were kept. The count of 1 below also rules out a row
            // written twice.
            QVERIFY(execSql("DROP TRIGGER refuse"));
            b.ui().pushButtonOk->click();
        });
        QVERIFY(!acceptedWhileLocked);
        QVERIFY(accepted);
        QCOMPARE(b.diary.scalar("SELECT COUNT(*) FROM company WHERE lastname = 'Brandschutz Meier'").toInt(),
                 1);
        QCOMPARE(recordValue(b.diary, "name").toString(), QStringLiteral("Erweiterung Halle 3"));
    }

    // The reminder depends on the header being different from the name. An empty header beside a
    // name counts as different, while two empty texts are equal and bring no reminder.
    void reminderOfTheLeftHeader_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("reminded");
        QTest::newRow("the name") << "Kita Sonnenweg"
                                  << "Kita Sonnenweg" << false;
        QTest::newRow("another text") << "Kita Sonnenweg"
                                      << "Bauleitung" << true;
        QTest::newRow("empty header") << "Kita Sonnenweg"
                                      << "" << true;
        QTest::newRow("both empty") << ""
                                    << "" << false;
    }

    void reminderOfTheLeftHeader()
    {
        QFETCH(QString, name);
        QFETCH(QString, header);
        QFETCH(bool, reminded);
        KVZProjectDataWidget dialog;
        dialog.ui.lineEditProjectname->setText(name);
        dialog.ui.lineEditHeadlineLeft->setText(header);
        // Return and the focus leaving both end the editing: one reminder for the text.
        emit dialog.ui.lineEditHeadlineLeft->editingFinished();
        emit dialog.ui.lineEditHeadlineLeft->editingFinished();
        // The reminder is not shown within the signal but waits its turn. The boxes can be counted
        // once nothing is waiting and the events have been handled; counted earlier, the rows
        // without a reminder would pass for the wrong reason.
        QTRY_COMPARE(KVZWhenFree::waiting(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(KVZMessageBox::shown().size(), reminded ? 1 : 0);
        if (reminded) {
            QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Projektname"));
            QCOMPARE(KVZMessageBox::lastShown().text,
                     QStringLiteral("Bitte denken Sie daran, den Projektnamen in der Kopfzeile zu platzieren "
                                    "(empfohlen)!"));
        }
    }

    // The reminder comes once the user pauses, not at the key that leaves the header: the keys
    // typed on go into the fields after it as typed, also when the program gets to them late.
    // Come at the pause, it is the user's at once: the one Return typed at it, also half a second
    // after it showed, answers it. Only the text typed is reminded of, once.
    void reminderComesWhenTheTypingPauses_data()
    {
        QTest::addColumn<bool>("late");
        QTest::addColumn<int>("seenMs"); // from its coming up to the Return
        QTest::newRow("typed on") << false << int(KVZTypedKeys::PauseMs);
        QTest::newRow("typed on, got to late") << true << int(KVZTypedKeys::PauseMs);
        QTest::newRow("typed on, Return half a second after it") << false << int(KVZTypedKeys::PauseMs / 2);
        QTest::newRow("typed on, got to late, Return half a second after it")
            << true << int(KVZTypedKeys::PauseMs / 2);
    }

    // The user's steps are queued in a Typist first and run once exec() has opened the dialog. The
    // text must come out as "BauleitungX", "ab" and "cd" in three fields, with one reminder after
    // the typing and a Return that closes it.
    void reminderComesWhenTheTypingPauses()
    {
        QFETCH(bool, late);
        QFETCH(int, seenMs);
        Bound b;
        QLineEdit* header = b.ui().lineEditHeadlineLeft;
        b.ui().lineEditProjectname->setText(QStringLiteral("Kita Sonnenweg"));
        header->setText(QStringLiteral("Bauleitung"));
        // Found out while the script runs, because the search asks for visibility, which the
        // fields have only once the dialog is up.
        QWidget* second = nullptr;
        QWidget* third = nullptr;
        KvzTest::Typist user;
        // The click near the right edge puts the cursor behind the text, so that the X is added at
        // the end.
        user.waitFor([&b] { return QApplication::activeWindow() == &b.dialog; })
            .click([header] { return header; }, 1,
                   [](const QWidget* w) { return QPoint(w->width() - 4, w->height() / 2); })
            .then([&] {
                // Where the Tabs after it go, as the dialog orders them.
                second = header->nextInFocusChain();
                // The focus chain also contains widgets at which Tab does not stop: those without
                // TabFocus and those not visible. They are passed over, so that second and third
                // are the fields the keys really reach.
                while (!(second->focusPolicy() & Qt::TabFocus) || !second->isVisible())
                    second = second->nextInFocusChain();
                third = second->nextInFocusChain();
                while (!(third->focusPolicy() & Qt::TabFocus) || !third->isVisible())
                    third = third->nextInFocusChain();
            });
        // In the late rows the program is kept busy from before the first key, and the call after
        // the last key decides when it gets to them.
        if (late)
            user.busy(60);
        user.type(QStringLiteral("X"))
            .press(Qt::Key_Tab)
            .type(QStringLiteral("ab"))
            .press(Qt::Key_Tab)
            .type(QStringLiteral("cd"));
        if (late)
            user.getsTo(1200);
        // Got to late, the keys' own time tells a pause since: the reminder may come at once.
        if (!late)
            user.then([] { QCOMPARE(KVZMessageBox::shown().size(), 0); });
        // After the pause the box has to become the active window. The clock is then moved on by
        // seenMs instead of waiting, and the one Return has to close the box, or the wait for the
        // dialog would not end.
        user.pause()
            .waitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeWindow()); })
            .then([seenMs] { KVZClock::setSteadyMs(KVZClock::steadyMs() + seenMs); })
            .press(Qt::Key_Return)
            .waitFor([&b] { return QApplication::activeWindow() == &b.dialog; })
            .then([&b] { b.ui().pushButtonOk->click(); });
        // Here the box and the dialog have to be really open, since the keys go to them. So the
        // next box is shown, and the handler calls the dialog's exec() in place of the one that
        // Bound::exec() sets.
        KvzTest::showNextBox();
        KVZDialogs::setNextHandler([](QDialog* d) { return d->exec(); });
        user.start();
        b.dialog.exec();
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);
        QCOMPARE(header->text(), QStringLiteral("BauleitungX"));
        QVERIFY(qobject_cast<QLineEdit*>(second) && qobject_cast<QLineEdit*>(third));
        QCOMPARE(static_cast<QLineEdit*>(second)->text(), QStringLiteral("ab"));
        QCOMPARE(static_cast<QLineEdit*>(third)->text(), QStringLiteral("cd"));
        const QList<KVZMessageBox::Shown> shown = KVZMessageBox::shown();
        // Counts by title, so that another box would not be taken for the reminder. Exactly one
        // means that neither the keys typed on nor the way through the fields brought it again.
        QCOMPARE(std::count_if(shown.begin(), shown.end(),
                               [](const KVZMessageBox::Shown& box) {
                                   return box.title == QLatin1String("Projektname");
                               }),
                 1);
    }

    void addressChoices()
    {
        Bound b;
        // 300 firms: the last one lies beyond the first batch of rows.
        b.doc()->beginTransaction();
        // The inserts are put into one transaction. Firm i gets the id 1000 + i, which is what the
        // stored choice is compared with below.
        for (int i = 1; i <= 300; ++i)
            QVERIFY(execSql(insertCompany(1000 + i, 2, QStringLiteral("Firma %1").arg(i), i)));
        b.doc()->endTransaction();
        // The firms went in past the models; closing and opening the document makes the dialog
        // read them.
        b.dialog.slotDocumentClosed(b.doc());
        b.dialog.slotDocumentOpened(b.doc());
        // A new record's -1 shows as no choice.
        QCOMPARE(recordValue(b.diary, "address1").toInt(), -1);
        QCOMPARE(b.ui().combo_address1->currentIndex(), -1);
        // The 3 companies of the first list and the 300 firms: the choices have to be fetched to
        // the end, not just their first batch.
        QCOMPARE(b.dialog.companyChoices()->rowCount(), 303);

        QVERIFY(b.exec([&] {
            b.ui().cb_address1->setChecked(true);
            // Index 302 is the last of the 303 choices, thus firm 300 with the id 1300.
            b.ui().combo_address1->setCurrentIndex(302);
            // Chosen without its check box being set; the choice is stored all the same.
            b.ui().combo_address2->setCurrentIndex(0);
            b.ui().pushButtonOk->click();
        }));
        QCOMPARE(recordValue(b.diary, "address1").toInt(), 1300);
        QCOMPARE(recordValue(b.diary, "address2").toInt(), 1);
        // The third address was left without a choice. Index -1 is written as id 0, which is no
        // company's id, and after the next opening it shows as index -1 again.
        QCOMPARE(recordValue(b.diary, "address3").toInt(), 0);
        b.dialog.slotDocumentClosed(b.doc());
        b.dialog.slotDocumentOpened(b.doc());
        QCOMPARE(b.ui().combo_address1->currentIndex(), 302);
        QCOMPARE(b.ui().combo_address1->currentText(), QStringLiteral("Firma 300"));
        QCOMPARE(b.ui().combo_address3->currentIndex(), -1);
    }

    // A company written by print can be chosen after a change of page; a pending one cannot.
    void choicesFollowWrittenCompanies()
    {
        Bound b;
        QSettings().setValue("Messages/dontShowDataProtectionMsg", true);
        b.dialog.activateTab(KVZProjectDataWidget::CompanyListPage);
        b.exec([&] {
            b.ui().tableViewCompanies2->addButton()->click();
            b.doc()->modelCompany2()->setData(0, QStringLiteral("company"), QStringLiteral("Dachbau Kern"));
            b.dialog.activateTab(KVZProjectDataWidget::ProjectDataPage);
            // The new firm is still pending in the model of its list, so the choices, which come
            // from the database, number the first three.
            QCOMPARE(b.dialog.companyChoices()->rowCount(), 3);
            // Print is clicked on the list page and the page changed afterwards, because it is the
            // change back that brings the written firm into the choices.
            b.dialog.activateTab(KVZProjectDataWidget::CompanyListPage);
            b.ui().pbPrint->click();
            b.dialog.activateTab(KVZProjectDataWidget::ProjectDataPage);
            QCOMPARE(b.dialog.companyChoices()->rowCount(), 4);
            QCOMPARE(b.ui().combo_address1->itemText(3), QStringLiteral("Dachbau Kern"));
            b.ui().pushButtonOk->click();
        });
    }

    void printButtonByPage()
    {
        KVZProjectDataWidget dialog;
        // isVisible() is false for each child of a hidden window, so without this the checks for a
        // hidden button would pass by themselves.
        dialog.show();
        dialog.activateTab(KVZProjectDataWidget::CompanyListPage);
        QVERIFY(dialog.ui.pbPrint->isVisible());
        dialog.activateTab(KVZProjectDataWidget::CompanyOutputFormatPage);
        QVERIFY(!dialog.ui.pbPrint->isVisible());
        dialog.activateTab(KVZProjectDataWidget::CompanyListPage);
        dialog.activateTab(KVZProjectDataWidget::ProjectDataPage);
        QVERIFY(!dialog.ui.pbPrint->isVisible());
    }

    void widthsWithoutSettings()
    {
        Bound b;
        // With the settings empty, the columns share the width in percent: 10 for the firm's name
        // and 9 for each of the others.
        const auto rules = b.ui().tableViewCompanies1->columnWidthRules();
        KVZSqlTableModel* model = b.doc()->modelCompany1();
        for (const QString& column : KVZTableView::CompanyWidthColumns) {
            const KVZTableView::COLUMNWIDTH rule = rules.value(model->fieldIndex(column));
            QCOMPARE(int(rule.type), int(KVZTableView::COLUMNWIDTH_PERCENT));
            QCOMPARE(rule.width, column == "company" ? 10 : 9);
        }
        b.dialog.show();
        // The user sets a width while the dialog is open.
        QVERIFY(b.exec([&] {
            b.ui().tableViewCompanies1->setColumnWidth(model->fieldIndex("plz"), 77);
            b.ui().pushButtonOk->click();
        }));
        b.dialog.hide();
        const QStringList stored = storedWidths(KVZTableView::Company1ColumnsKey);
        QCOMPARE(stored.size(), 12);
        // The postal code has position 5 in the stored list. The width set by the user is kept
        // there in pixels, and a 0 closes the list of twelve.
        QCOMPARE(stored.at(5), QStringLiteral("77"));
        QCOMPARE(stored.last(), QStringLiteral("0"));
        QCOMPARE(storedWidths(KVZTableView::Company2ColumnsKey).size(), 12);

        // The table view reads the twelve numbers at its first paint.
        KVZTableView view;
        view.setModel(model);
        view.resize(900, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // repaint() paints at once rather than at some later event, so the layout done at the
        // first paint is there for the checks that follow.
        view.viewport()->repaint();
        QVERIFY(view.isLayoutDone());
        const KVZTableView::COLUMNWIDTH plz = view.columnWidthRules().value(model->fieldIndex("plz"));
        // The stored 77 turns the column's share in percent into a fixed width in pixels, in a
        // view that has nothing to do with the dialog.
        QCOMPARE(int(plz.type), int(KVZTableView::COLUMNWIDTH_FIXED));
        QCOMPARE(plz.width, 77);
        QCOMPARE(view.columnWidth(model->fieldIndex("plz")), 77);
    }

    // A stored list counts as a whole or not at all. Ten entries instead of twelve, or one entry
    // that is no number, make every column fall back to its share in percent, also those whose own
    // entry would be good.
    void storedWidthsAtOpen_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<bool>("fixed");
        QStringList twelve;
        for (int i = 0; i < 11; ++i)
            twelve << QString::number(50 + i);
        twelve << "0";
        QTest::newRow("twelve numbers") << twelve << true;
        QTest::newRow("ten numbers") << QStringList(twelve.mid(0, 10)) << false;
        QStringList word = twelve;
        word[4] = "breit";
        QTest::newRow("a word") << word << false;
    }

    void storedWidthsAtOpen()
    {
        QFETCH(QStringList, stored);
        QFETCH(bool, fixed);
        // Written before the dialog is built and bound, since the rules are checked right after
        // the opening.
        QSettings().setValue(KVZTableView::Company2ColumnsKey, stored);
        Bound b;
        const auto rules = b.ui().tableViewCompanies2->columnWidthRules();
        KVZSqlTableModel* model = b.doc()->modelCompany2();
        for (int i = 0; i < KVZTableView::CompanyWidthColumns.size(); ++i) {
            const QString& column = KVZTableView::CompanyWidthColumns.at(i);
            const KVZTableView::COLUMNWIDTH rule = rules.value(model->fieldIndex(column));
            QCOMPARE(int(rule.type),
                     int(fixed ? KVZTableView::COLUMNWIDTH_FIXED : KVZTableView::COLUMNWIDTH_PERCENT));
            // Column i has to get entry i, for example 54 for i = 4. The entries all differ, so
            // widths given to the wrong columns would show.
            QCOMPARE(rule.width, fixed ? 50 + i : (column == "company" ? 10 : 9));
        }
    }

    // Imported widths take effect once, at the next showing of the dialog.
    void importedWidthsOnce()
    {
        Bound b;
        KVZSqlTableModel* model = b.doc()->modelCompany1();
        QStringList imported;
        for (int i = 0; i < 12; ++i)
            imported << QString::number(i == 11 ? 0 : 60);
        // Entry 1 belongs to the first name, the column looked at below.
        imported[1] = "123";
        QSettings().setValue(KVZTableView::Company1ColumnsKey, imported);
        // importedSettings is the sign that new widths are waiting. Showing the dialog applies
        // them and clears it, which is why it is checked directly after show().
        importedSettings = true;
        b.dialog.show();
        QVERIFY(!importedSettings);
        QCOMPARE(b.ui().tableViewCompanies1->columnWidthRules().value(model->fieldIndex("firstname")).width,
                 123);
        b.dialog.hide();

        // Changes the settings without raising the flag again: the second showing must not read
        // them, so the width stays 123 instead of becoming 140.
        imported[1] = "140";
        QSettings().setValue(KVZTableView::Company1ColumnsKey, imported);
        b.dialog.show();
        QCOMPARE(b.ui().tableViewCompanies1->columnWidthRules().value(model->fieldIndex("firstname")).width,
                 123);
        b.dialog.hide();
    }

    // The fields are positions in the choice lists: 0 is empty, 1 the type, 2 the first name, 3
    // the last name, 4 the firm, 7 the city and 11 the e-mail address. Format 1 has three of them
    // and format 2 four.
    void formatExamples_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QList<int>>("fields");
        QTest::addColumn<bool>("penultimateInBrackets");
        QTest::addColumn<bool>("lastInBrackets");
        QTest::addColumn<QString>("example");
        QTest::newRow("2 factory") << 2 << QList<int>{0, 3, 4, 1} << false << true
                                   << "Mustermann Mustermann & Söhne (Architekt)";
        // With both bracket flags set, the last two fields share one pair of brackets and are
        // parted by a comma.
        QTest::newRow("2 shared brackets")
            << 2 << QList<int>{0, 3, 4, 1} << true << true << "Mustermann (Mustermann & Söhne, Architekt)";
        QTest::newRow("1 factory") << 1 << QList<int>{0, 4, 1} << false << true
                                   << "Mustermann & Söhne (Architekt)";
        QTest::newRow("1 first and last name")
            << 1 << QList<int>{2, 3, 0} << false << false << "Karl Mustermann";
        // An empty field takes its blank and its brackets with it, so four empty fields give an
        // empty text in spite of both flags.
        QTest::newRow("2 all empty") << 2 << QList<int>{0, 0, 0, 0} << true << true << "";
        QTest::newRow("2 field 1 empty") << 2 << QList<int>{0, 7, 0, 0} << false << false << "Musterstadt";
        QTest::newRow("2 field 3 in brackets, 4 empty")
            << 2 << QList<int>{2, 3, 4, 0} << true << false << "Karl Mustermann (Mustermann & Söhne)";
        QTest::newRow("2 field 3 empty in brackets")
            << 2 << QList<int>{0, 3, 0, 11} << true << false << "Mustermann karl.mustermann@example.com";
    }

    void formatExamples()
    {
        QFETCH(int, format);
        QFETCH(QList<int>, fields);
        QFETCH(bool, penultimateInBrackets);
        QFETCH(bool, lastInBrackets);
        QFETCH(QString, example);
        // Puts the format into the shared state, from which the static example functions build
        // their text; no dialog is needed.
        KvzTest::setCompanyFormat(format, fields, penultimateInBrackets, lastInBrackets);
        QCOMPARE(format == 2 ? KVZProjectDataWidget::format2Example()
                             : KVZProjectDataWidget::format1Example(),
                 example);
    }

    void formatPage()
    {
        QSettings settings;
        // Not a name the formats know, so the field has to come up as empty, which is index 0. It
        // is written before the dialog is built.
        settings.setValue("CompanyOutputFormats/format2Field2", "vorname");
        Bound b;
        KVZProjectDataWidget& dialog = b.dialog;
        QCOMPARE(dialog.ui.cbxFormat2Field2->currentText(), QStringLiteral("- leer -"));
        QCOMPARE(dialog.ui.cbxFormat2Field1->count(), 12);
        QCOMPARE(dialog.ui.cbxFormat2Field4->itemText(1), QStringLiteral("Typ/Gewerk"));
        QCOMPARE(dialog.ui.ldtFormat1Example->text(), QStringLiteral("Mustermann & Söhne (Architekt)"));

        // A choice takes effect at once everywhere.
        dialog.ui.cbxFormat2Field2->setCurrentIndex(2);
        QCOMPARE(CKzShared::companyOutputFormat2FieldIdx2(), 2);
        const QMap<QString, QString> company{
            {"firstname", "Eva"}, {"company", "Holzbau Lind"}, {"type", "Zimmerer"}};
        // Field 1 is empty, field 2 the first name, field 3 the firm and field 4 the type in
        // brackets. The report's text puts a comma between person and firm, where the example on
        // the page has a blank.
        QCOMPARE(CKzShared::getCompany4ReportFormat2(company, false),
                 QStringLiteral("Eva, Holzbau Lind (Zimmerer)"));
        QCOMPARE(dialog.ui.ldtFormat2Example->text(), QStringLiteral("Karl Mustermann & Söhne (Architekt)"));

        // Factory formats, then Cancel: the stored formats again.
        dialog.ui.pbFormat2Defaults->click();
        QCOMPARE(CKzShared::companyOutputFormat2FieldIdx2(), 3);
        QVERIFY(dialog.ui.chbxFormat2Field4InBrackets->isChecked());
        // Cancel asks before it throws changes away, so the answer has to be ready before the
        // click.
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        dialog.ui.pushButtonCancel->click();
        // Neither the choice of 2 nor the factory's 3 had been stored, so the unknown name in the
        // settings counts again and gives 0.
        QCOMPARE(CKzShared::companyOutputFormat2FieldIdx2(), 0);
        QCOMPARE(dialog.ui.cbxFormat2Field2->currentIndex(), 0);

        // Factory formats, then OK: stored by name.
        dialog.ui.pbFormat2Defaults->click();
        dialog.ui.pushButtonOk->click();
        // The dialog stores through its own access to the settings; sync() brings this object up
        // to date before it is read.
        settings.sync();
        settings.beginGroup("CompanyOutputFormats");
        // The four names stand for the indexes 0, 3, 4 and 1, the same factory format that
        // formatExamples_data() uses.
        QCOMPARE(QStringList({settings.value("format2Field1").toString(),
                              settings.value("format2Field2").toString(),
                              settings.value("format2Field3").toString(),
                              settings.value("format2Field4").toString()}),
                 QStringList({"empty", "lastname", "company", "type"}));
        QCOMPARE(settings.value("format2Field4InBrackets").toBool(), true);
    }
};

KVZ_TEST_MAIN(TstProjectData)
#include "tst_projectdata.moc"
