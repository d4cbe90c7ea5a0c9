/*
 * Drives the company picker, its quick-create form, the typed-letter handling of a list and the
 * deficiency picker through Qt Test, much of it table driven: a "_data" function supplies the rows
 * and its namesake runs once for a row. init() gives a run a diary of its own and empties the
 * records of shown dialogs and message boxes, which are shared static state and would otherwise
 * spoil later counts. A test that opens the quick-create form through the picker must first queue
 * a handler or a result with KVZDialogs, because the form is opened and answered within the
 * picker's slot call. Results are then read back from the box, the models, the database and the
 * recorded boxes.
 */
#include "ckzcompanycombobox.h"
#include "ckzshared.h"
#include "kvzcombolistkeys.h"
#include "kvzcompanydialog.h"
#include "kvzdataprotectionnotice.h"
#include "kvzdialogs.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzintmodel.h"
#include "kvzitemdelegate.h"
#include "kvzmessagebox.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"
#include "kvztexteditcombobox.h"
#include "kvztexteditcomboboxtextedit.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSqlQuery>

using Kind = KVZItemDelegate::EDITOR;

// The company picker with its quick-create dialog, and the deficiency picker.
class TestPickers : public QObject
{
    Q_OBJECT

    KvzTest::DiaryFixture* diary = nullptr;

    // Adds a company to list 1 or, for another value, to list 2 and returns its database id. A
    // category of 0 means "leave what the append gave the row"; the tests pass -1 or -2 to make an
    // entry that the pickers must leave out.
    int addCompany(int list, const QString& company, int category = 0)
    {
        KVZDocument* doc = diary->doc();
        KVZSqlTableModel* model = list == 1 ? doc->modelCompany1() : doc->modelCompany2();
        const int row = list == 1 ? doc->appendCompany1(QString()) : doc->appendCompany2();
        model->setData(row, "company", company);
        if (category)
            model->setData(row, "category", category);
        model->submitAll();
        // The id is read after the submit and from the last row, so the helper counts on the new
        // company standing at the end of its model.
        return model->data(model->rowCount() - 1, "id", Qt::EditRole).toInt();
    }
    static QStringList texts(QComboBox* combo)
    {
        QStringList result;
        for (int i = 0; i < combo->count(); ++i)
            result << combo->itemText(i);
        return result;
    }
    // Answers the next quick-create dialog with these texts (and list for the both-list layout).
    static void answerDialog(const QString& company, const QString& name, const QString& type, bool person)
    {
        // Captures by value, because the handler runs later, inside the picker's slot, when the
        // arguments of answerDialog() are gone. The cast is unchecked: the next dialog opened must
        // be a KVZCompanyDialog.
        KVZDialogs::setNextHandler([=](QDialog* dialog) {
            auto* form = static_cast<KVZCompanyDialog*>(dialog);
            // The person button is offered by the both-list layout alone. isVisibleTo() asks
            // whether it would show along with the form, so the answer holds even while the form
            // itself is not on the screen.
            if (person && form->rdBt_addPerson->isVisibleTo(form))
                form->rdBt_addPerson->setChecked(true);
            form->le_company->setText(company);
            form->le_name->setText(name);
            form->le_type->setText(type);
            // Clicking OK, instead of setting a result, lets the form decide: with its fields
            // empty it ends as Rejected, and that is what goes back to the picker.
            form->pBt_ok->click();
            return form->result();
        });
    }
    // Builds a filled picker without a table around it. The box has no parent, so the returned
    // pointer is its only owner; as a local of the test it is gone before cleanup() deletes the
    // diary whose document it points to.
    std::unique_ptr<CKzCompanyComboBox> picker(Kind kind)
    {
        auto combo = std::make_unique<CKzCompanyComboBox>();
        combo->document = diary->doc();
        combo->editorKind = kind;
        KVZItemDelegate::set_company_data(diary->doc(), combo.get(), kind);
        return combo;
    }
    // Calls the slot that belongs to the kind directly, so no list has to be opened or clicked.
    // EditorDeficiencyCompany shares the last branch with EditorCompany2. Index 0 is "Neu..." and
    // opens the quick-create form.
    void choose(CKzCompanyComboBox* combo, Kind kind, int index)
    {
        if (kind == KVZItemDelegate::EditorCompany1)
            combo->slot_selectedPersonChanged(index);
        else if (kind == KVZItemDelegate::EditorCompany1And2)
            combo->slot_selectedEntryChanged(index);
        else
            combo->slot_selectedCompanyChanged(index);
    }

private slots:
    // Qt Test calls this before each data row too, so a company added for one row is not there for
    // the next.
    void init()
    {
        diary = new KvzTest::DiaryFixture;
        QVERIFY(diary->created());
        QSettings().setValue("language", 31);
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
    }
    void cleanup() { delete diary; }

    void filling_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("entries");
        // A new diary lists three persons by their type.
        const QStringList persons{"Bauherr", "Bauleitung", "Architekt", "Bauherr"};
        // The last "Bauherr" is the one filling() adds. Its "Eingefroren" and its company without
        // a text are missing here on purpose: the picker must not list them.
        QTest::newRow("persons") << int(KVZItemDelegate::EditorCompany1) << QStringList{"Neu..."} + persons;
        // Two firms of the same text stay two entries; they are not merged.
        QTest::newRow("firms") << int(KVZItemDelegate::EditorCompany2)
                               << QStringList{"Neu...", "Maler", "Maler"};
        QTest::newRow("both") << int(KVZItemDelegate::EditorCompany1And2)
                              << QStringList{"Neu..."} + persons + QStringList{"Maler", "Maler"};
    }
    void filling()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, entries);
        addCompany(1, "Bauherr");
        // The negative category keeps this person out of the expected entries; -2 does the same
        // for the firm below.
        addCompany(1, "Eingefroren", -1);
        addCompany(1, "");
        addCompany(2, "Maler");
        addCompany(2, "Maler");
        addCompany(2, "Eingefroren", -2);
        auto combo = picker(Kind(kind));
        QStringList shown = texts(combo.get());
        // Blanks round an entry are not part of this check, only the words and their order.
        for (QString& text : shown)
            text = text.trimmed();
        // Joined into one string, a mismatch prints both lists whole, where comparing the lists
        // would report just the first difference.
        QCOMPARE(shown.join("|"), entries.join("|"));
        QCOMPARE(combo->itemData(0).toInt(), -1);
        // Equal texts must still lead to different companies: for "firms" the last two entries are
        // both "Maler" and differ by nothing but their ids.
        QVERIFY(combo->itemData(combo->count() - 1).toInt() != combo->itemData(combo->count() - 2).toInt());
    }

    void quickCreate_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("person");
        // The category expected in the company table for the new row, 1 for a person and 2 for a
        // firm.
        QTest::addColumn<int>("list");
        QTest::addColumn<bool>("atEnd");
        QTest::newRow("person") << int(KVZItemDelegate::EditorCompany1) << true << 1 << true;
        QTest::newRow("firm") << int(KVZItemDelegate::EditorCompany2) << false << 2 << true;
        QTest::newRow("deficiency firm")
            << int(KVZItemDelegate::EditorDeficiencyCompany) << false << 2 << true;
        // In the combined picker a new person goes directly below "Neu..." at index 1, since the
        // firms follow the persons; a new firm goes to the end.
        QTest::newRow("both: person") << int(KVZItemDelegate::EditorCompany1And2) << true << 1 << false;
        QTest::newRow("both: firm") << int(KVZItemDelegate::EditorCompany1And2) << false << 2 << true;
    }
    void quickCreate()
    {
        QFETCH(int, kind);
        QFETCH(bool, person);
        QFETCH(int, list);
        QFETCH(bool, atEnd);
        addCompany(1, "Bauherr");
        addCompany(2, "Maler");
        auto combo = picker(Kind(kind));
        // Cleared after the setup, so that the flag found set at the end comes from the
        // quick-create and not from addCompany().
        diary->doc()->masterDataModified = false;
        // Must be queued before choose(), which does not return until the form has been answered.
        answerDialog("Neubau GmbH", "Huber", "Elektro", person);
        choose(combo.get(), Kind(kind), 0);
        // For "firm" the box then holds "Neu...", "Maler" and the new one, so the index expected
        // is 3 - 1 = 2.
        const int at = atEnd ? combo->count() - 1 : 1;
        QCOMPARE(combo->currentIndex(), at);
        QVERIFY(combo->currentText().contains("Neubau GmbH"));
        const int id = combo->currentData().toInt();
        // The last name in the condition proves that the id held by the box belongs to the company
        // just made and not to one from the setup.
        QCOMPARE(
            diary->scalar(QString("SELECT category FROM company WHERE id=%1 AND lastname='Huber'").arg(id))
                .toInt(),
            list);
        QCOMPARE(diary->scalar(QString("SELECT type FROM company WHERE id=%1").arg(id)).toString(),
                 QString("Elektro"));
        QVERIFY(diary->doc()->masterDataModified); // every picker kind, the combined one too
        QVERIFY(KVZDocument::isModified());
    }

    // A company with empty parts, made through the picker's quick-create dialog: the picker,
    // the list of the picker opened again and the table cell show the same text, its parts
    // joined by single blanks, the empty ones left out.
    void sameDescriptionEverywhere_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<bool>("person");
        QTest::addColumn<QStringList>("parts"); // company, last name, type
        QTest::addColumn<QString>("shown");
        const int workforce = KVZDocument::SectionWorkforce, directive = KVZDocument::SectionDirective,
                  attendee = KVZDocument::SectionAttendee;
        QTest::newRow("workforce, no last name")
            << workforce << false << QStringList{"Müller Bau GmbH", "", "Rohbau"}
            << "Müller Bau GmbH (Rohbau)";
        // Blanks at the ends go and the two inside the name become one. A trade made of blanks
        // counts as empty, so no "()" is left behind.
        QTest::newRow("workforce, blanks round and in the name, trade of blanks")
            << workforce << false << QStringList{" Müller  Bau GmbH ", "", "  "} << "Müller Bau GmbH";
        // The workforce text has no place for the last name: "Huber" is typed into the form, yet
        // the trade alone is shown.
        QTest::newRow("workforce, trade only")
            << workforce << false << QStringList{"", "Huber", "Rohbau"} << "(Rohbau)";
        QTest::newRow("directive, no last name")
            << directive << false << QStringList{"Müller Bau GmbH", "", "Rohbau"}
            << "Müller Bau GmbH (Rohbau)";
        QTest::newRow("directive, last name of blanks")
            << directive << false << QStringList{"Müller Bau GmbH", "   ", "Rohbau"}
            << "Müller Bau GmbH (Rohbau)";
        // The directive text puts the last name before the company, and the blanks typed round
        // both parts do not add up to double ones.
        QTest::newRow("directive, all parts")
            << directive << false << QStringList{"Müller Bau GmbH ", " Huber", "Rohbau"}
            << "Huber Müller Bau GmbH (Rohbau)";
        QTest::newRow("attendee, person without firm")
            << attendee << true << QStringList{"", "Huber", "Bauleiter"} << "Huber (Bauleiter)";
    }
    void sameDescriptionEverywhere()
    {
        QFETCH(int, section);
        QFETCH(bool, person);
        QFETCH(QStringList, parts);
        QFETCH(QString, shown);
        // The expected texts hold for the default output formats, so formats set earlier must not
        // leak in.
        CKzShared::setCompanyOutputFormat1Defaults();
        CKzShared::setCompanyOutputFormat2Defaults();
        KVZDocument* doc = diary->doc();
        const int report = diary->addReport();
        KVZSqlTableModel* table = doc->modelEntrySection(KVZDocument::EntrySection(section), report);
        // The section needs a stored row, because the company is written into the cell of row 0
        // further down.
        KvzTest::appendSectionRow(doc, KVZDocument::EntrySection(section), report);
        QVERIFY(table->submitAll());
        KVZTableView view;
        view.setModel(table);
        auto* delegate = qobject_cast<KVZItemDelegate*>(view.itemDelegate());
        QVERIFY(delegate);
        // The kind is asked from the delegate of the section's own table, so the picker tested is
        // the one that a user would get in that column.
        const Kind kind = delegate->editorType(table->fieldIndex("company_id"));

        auto combo = picker(kind);
        answerDialog(parts.at(0), parts.at(1), parts.at(2), person);
        choose(combo.get(), kind, 0);
        QCOMPARE(combo->currentText(), shown);
        const int id = combo->currentData().toInt();

        // Filled anew from the document, so it shows what the list makes of the stored company and
        // not the text the first box put in after the form. If the id were missing, findData()
        // would give -1 and itemText(-1) an empty text, which fails the comparison.
        auto reopened = picker(kind);
        QCOMPARE(reopened->itemText(reopened->findData(id)), shown);
        QVERIFY(table->setData(0, "company_id", id));
        // data() without a role asks for the display text, so the cell that was given an id must
        // answer with the description.
        QCOMPARE(table->index(0, "company_id").data().toString(), shown);
    }

    // "Neu..." chosen from the list (the box makes it its choice before it tells) and no
    // company made: the box is back on the company it held, or on none; never on "Neu...".
    void cancelledOrFailedKeepsCell_data()
    {
        QTest::addColumn<bool>("holding"); // a company held before "Neu..."
        QTest::newRow("on a company") << true;
        QTest::newRow("on none") << false;
    }
    void cancelledOrFailedKeepsCell()
    {
        QFETCH(bool, holding);
        addCompany(2, "Maler");
        auto combo = picker(KVZItemDelegate::EditorCompany2);
        const int entries = combo->count();
        // -1 stands for "no company" and is also what the box must return to in that row.
        const int held = holding ? combo->findText("Maler") : -1;
        combo->setCurrentIndex(held);
        // Repeats what a choice by the user does: the index is already 0 when the slot runs, so
        // the slot cannot learn the company held before from currentIndex().
        const auto chooseNew = [&] {
            combo->setCurrentIndex(0);
            combo->slot_selectedCompanyChanged(0);
        };
        KVZDialogs::setNextResult(QDialog::Rejected);
        chooseNew();
        QCOMPARE(combo->count(), entries);
        QCOMPARE(combo->currentIndex(), held);

        // A company the database refuses: reported, nothing to write.
        QSqlQuery(*KVZDocument::database())
            .exec("CREATE TRIGGER refuse BEFORE INSERT ON company WHEN NEW.lastname='Fehler' "
                  "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        // Counted before the refused insert, so that a row left behind in the model by the failure
        // would show up.
        const int rows = diary->doc()->modelCompany2()->rowCount();
        answerDialog("Firma", "Fehler", "", false);
        chooseNew();
        QCOMPARE(combo->count(), entries);
        QCOMPARE(combo->currentIndex(), held);
        QCOMPARE(diary->doc()->modelCompany2()->rowCount(), rows);
        // Exactly one box over both tries: cancelling the form says nothing, the refused company
        // is reported once.
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Critical);
    }

    // Escape asks before the form drops what was typed into it, not what it opened with (the
    // letters typed into the list); OK with the fields emptied leaves without a question.
    void formAsksForTypedText_data()
    {
        QTest::addColumn<QString>("start"); // typed into the list, the form opens with it
        QTest::addColumn<QString>("field"); // typed into in the form
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("erased"); // Backspace pressed after it
        QTest::addColumn<bool>("ok");    // left by OK, else by Escape
        QTest::addColumn<bool>("asked");
        QTest::newRow("nothing typed") << ""
                                       << "le_company"
                                       << "" << 0 << false << false;
        // The letters the form opened with are not the user's input into the form, so dropping
        // them needs no question.
        QTest::newRow("the start only") << "Z"
                                        << "le_company"
                                        << "" << 0 << false << false;
        QTest::newRow("the start typed on") << "Z"
                                            << "le_company"
                                            << "immermann" << 0 << false << true;
        QTest::newRow("another field") << "Z"
                                       << "le_type"
                                       << "Polier" << 0 << false << true;
        // What counts is the difference from the opening state: "H" typed and erased leaves the
        // field as it was.
        QTest::newRow("typed and erased") << ""
                                          << "le_name"
                                          << "H" << 1 << false << false;
        // Erasing the opening letter is a change as well, although the field ends up empty.
        QTest::newRow("the start erased") << "Z"
                                          << "le_company"
                                          << "" << 1 << false << true;
        QTest::newRow("the start erased, OK") << "Z"
                                              << "le_company"
                                              << "" << 1 << true << false;
    }
    void formAsksForTypedText()
    {
        QFETCH(QString, start);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(int, erased);
        QFETCH(bool, ok);
        QFETCH(bool, asked);
        // Opened with show() and not exec(), so the test goes on and can send keys to the form
        // itself. result() can be read afterwards all the same.
        KVZCompanyDialog dialog(KVZCompanyDialog::companyLayout, nullptr);
        if (!start.isEmpty())
            dialog.beginWith(start);
        dialog.show();
        // Key presses go to the focus widget, and a widget has the focus only in an active window.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* target = dialog.findChild<QLineEdit*>(field);
        // setFocus() without a reason does not select the text of a QLineEdit, so the typed
        // letters are added to the start: "Z" and "immermann" make "Zimmermann".
        target->setFocus();
        KvzTest::typeKeys(typed);
        for (int i = 0; i < erased; ++i)
            KvzTest::pressKey(Qt::Key_Backspace);
        KvzTest::pressKey(ok ? Qt::Key_Return : Qt::Key_Escape);
        QCOMPARE(KVZMessageBox::shown().size(), asked ? 1 : 0);
        if (!asked) {
            QVERIFY(!dialog.isVisible());
            // Holds for the OK row too: with the fields empty there is nothing to create, so OK
            // ends like a cancel.
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            return;
        }
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Änderungen verwerfen"));
        // The keeping answer: the form stays with what was typed.
        QVERIFY(dialog.isVisible());
        // The start stands in the company field alone. For "another field" the text kept is
        // "Polier" without the "Z"; for "the start erased" it is "Z" less one letter, so empty.
        QString kept = (field == "le_company" ? start : QString()) + typed;
        kept.chop(erased);
        QCOMPARE(target->text(), kept);
    }

    void dialogLayouts_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("choice");
        QTest::newRow("firm") << KVZCompanyDialog::companyLayout << "Gewerk / Baufirma anlegen"
                              << "Gewerk:" << 2 << false;
        QTest::newRow("person") << KVZCompanyDialog::personLayout << "Am Bau beteiligte Person anlegen"
                                << "Typ:" << 1 << false;
        // The combined layout begins as the firm form, with its label and mode, until the person
        // button is checked.
        QTest::newRow("both") << KVZCompanyDialog::bothLayout << "Am Bau beteiligte Person / Baufirma anlegen"
                              << "Gewerk:" << 2 << true;
    }
    void dialogLayouts()
    {
        QFETCH(int, layout);
        QFETCH(QString, title);
        QFETCH(QString, label);
        QFETCH(int, mode);
        QFETCH(bool, choice);
        KVZCompanyDialog dialog(layout, nullptr);
        QCOMPARE(dialog.windowTitle(), title);
        QCOMPARE(dialog.lbl_type->text(), label);
        QCOMPARE(dialog.mode(), mode);
        // The dialog is not shown in this test, so isVisible() would be false for each layout;
        // isVisibleTo() tells the layouts apart.
        QCOMPARE(dialog.gBx_changeType->isVisibleTo(&dialog), choice);
        if (!choice) {
            QCOMPARE(dialog.height(), 125);
            return;
        }
        // The button alone must switch both the label and the mode; the picker's new entry goes to
        // the persons or the firms accordingly.
        dialog.rdBt_addPerson->setChecked(true);
        QCOMPARE(dialog.lbl_type->text(), QString("Typ:"));
        QCOMPARE(dialog.mode(), int(KVZCompanyDialog::addPerson));
    }

    // Return after typing into any field of the quick-create dialog takes the entry; on the
    // focused Cancel it cancels.
    void dialogReturnKey_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("field");
        // Three layouts by four widgets give twelve rows; the layout's number in the name keeps
        // the rows apart.
        for (int layout : {KVZCompanyDialog::companyLayout, KVZCompanyDialog::personLayout,
                           KVZCompanyDialog::bothLayout}) {
            for (const char* field : {"le_company", "le_name", "le_type", "pBt_cancel"})
                QTest::addRow("layout %d, %s", layout, field) << layout << QString(field);
        }
    }
    void dialogReturnKey()
    {
        QFETCH(int, layout);
        QFETCH(QString, field);
        KVZCompanyDialog dialog(layout, nullptr);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QWidget* target = dialog.findChild<QWidget*>(field);
        QVERIFY(target);
        const bool cancel = field == "pBt_cancel";
        // Cancel is reached by Tab from a field with text in it, as a user would get there, so
        // that Return meets a focused button while there is input to lose. The loop also ends when
        // no widget has the focus, and the comparison below then reports it.
        if (cancel) {
            dialog.le_company->setFocus();
            KvzTest::typeKeys("Firma");
            while (QApplication::focusWidget() != target && QApplication::focusWidget())
                KvzTest::pressKey(Qt::Key_Tab);
        } else {
            target->setFocus();
            KvzTest::typeKeys("Eintrag");
        }
        QCOMPARE(QApplication::focusWidget(), target);
        // Queued before the key press, because the question is asked and answered while Return is
        // handled.
        if (cancel)
            KVZMessageBox::setNextAnswer(QMessageBox::Ok); // lets the typed firm go
        KvzTest::pressKey(Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), cancel ? int(QDialog::Rejected) : int(QDialog::Accepted));
        if (cancel)
            QCOMPARE(KVZMessageBox::lastShown().title, QString("Änderungen verwerfen"));
        const QStringList answered{dialog.company(), dialog.name(), dialog.type()};
        // Stays empty for the cancelled form: "Firma" was typed, but a form that was not accepted
        // hands out no texts.
        QStringList expected{"", "", ""};
        // "le_name" gives 1, so {"", "Eintrag", ""} is expected; "pBt_cancel" is not in the list
        // and gives -1.
        const int typedInto = QStringList{"le_company", "le_name", "le_type"}.indexOf(field);
        if (typedInto >= 0)
            expected[typedInto] = "Eintrag";
        QCOMPARE(answered, expected);
    }

    // The form's OK takes its texts and shows nothing more. The personal-data notice comes
    // from the picker before the form, German only and once a run (even while not ticked),
    // whatever the form is then given.
    void dialogAnswers_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("notice");
        QTest::newRow("all empty") << ""
                                   << "" << 42 << false << true;
        QTest::newRow("firm only, German") << "Firma"
                                           << "" << 42 << true << true;
        // A single blank is enough for OK to accept the form, and company() gives it back
        // untrimmed.
        QTest::newRow("blanks, own texts") << " "
                                           << "" << 53 << true << true;
        QTest::newRow("Spanish") << "Firma"
                                 << "Huber" << 51 << true << false;
    }
    void dialogAnswers()
    {
        QFETCH(QString, company);
        QFETCH(QString, name);
        QFETCH(int, language);
        QFETCH(bool, accepted);
        QFETCH(bool, notice);
        QSettings().setValue("language", language);
        // Both the stored setting and the memory of this run are wiped, so a row starts as if the
        // notice had not been shown before.
        QSettings().remove("Messages/dontShowDataProtectionMsg");
        KVZDataProtectionNotice::forgetShown();
        auto combo = picker(KVZItemDelegate::EditorCompany2);
        // The second round repeats the choice in the same run: for the German firm the notice
        // count is 1 in the first round and 0 in the second.
        for (int round = 0; round < 2; ++round) {
            KVZMessageBox::clearShown();
            // -1 is neither a count nor a dialog result, so the checks fail if the handler was not
            // run.
            int noticesBeforeForm = -1;
            int result = -1;
            QString taken;
            // Captures by reference to bring the findings out. That works because the handler runs
            // within choose(), while these locals are alive.
            KVZDialogs::setNextHandler([&](QDialog* shown) {
                auto* form = static_cast<KVZCompanyDialog*>(shown);
                noticesBeforeForm = KVZMessageBox::shown().size();
                form->le_company->setText(company);
                form->le_name->setText(name);
                form->pBt_ok->click();
                result = form->result();
                taken = form->company();
                return result;
            });
            choose(combo.get(), KVZItemDelegate::EditorCompany2, 0);
            QCOMPARE(result, accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
            QCOMPARE(taken, company);
            QCOMPARE(noticesBeforeForm, notice && round == 0 ? 1 : 0);
            // No box came after the form had opened, so OK itself neither warned nor gave the
            // notice.
            QCOMPARE(KVZMessageBox::shown().size(), noticesBeforeForm);
        }
    }

    // Letters typed into a list cell: the text typed highlights the entry it begins, else one
    // with a word it begins; one letter typed again steps on through its entries; a text that
    // begins none goes whole to "Neu..." (the keys after it go to the form), and no entry
    // that a later letter alone begins is reached.
    void listKeys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reached"); // the entry highlighted, "" for none
        QTest::addColumn<QString>("offered"); // the text given to "Neu...", "" for none
        // "H" and "Ha" still find "Haustechnik Huber", "Has" finds nothing. The three letters go
        // to "Neu..." together, and "e" is left for the form.
        QTest::newRow("Hase") << "Hase"
                              << ""
                              << "Has";
        QTest::newRow("Maier") << "Maier"
                               << ""
                               << "Ma";
        QTest::newRow("Mü") << "Mü"
                            << "Müller Bau"
                            << "";
        QTest::newRow("ss") << "ss"
                            << "Sommer Dach"
                            << "";
        // Two entries begin with "s": the first press reaches Schmidt, the second Sommer, the
        // third comes back to Schmidt.
        QTest::newRow("sss, round again") << "sss"
                                          << "Schmidt Elektro Schmidt KG (Elektro)"
                                          << "";
        // No entry begins with "ele", so the word "Elektro" inside the Schmidt entry is what
        // matches.
        QTest::newRow("a word") << "ele"
                                << "Schmidt Elektro Schmidt KG (Elektro)"
                                << "";
        QTest::newRow("digits") << "7"
                                << ""
                                << "7";
        // A first letter typed twice steps, and the letters after it find no entry: all of
        // them go to "Neu...".
        QTest::newRow("Aalto Bau") << "Aalto Bau"
                                   << ""
                                   << "Aal";
        QTest::newRow("Llorente SL") << "Llorente SL"
                                     << ""
                                     << "Llo";
        QTest::newRow("Oomen Dach") << "Oomen Dach"
                                    << ""
                                    << "Oom";
    }
    void listKeys()
    {
        QFETCH(QString, typed);
        QFETCH(QString, reached);
        QFETCH(QString, offered);
        QComboBox combo;
        combo.addItems({"Neu...", "Haustechnik Huber (Heizung)", "Schmidt Elektro Schmidt KG (Elektro)",
                        "Müller Bau", "Sommer Dach", "Adler Gerüstbau", "Lopez SL", "Ortner Fliesen"});
        // Without a current entry the search has no starting point other than the letters, and the
        // last check can tell a highlighted entry from a chosen one.
        combo.setCurrentIndex(-1);
        auto* keys = new KVZComboListKeys(&combo);
        QString given;
        // 0 is the row of "Neu..."; the function receives the text typed so far in place of a form
        // being opened.
        keys->setNewEntry(0, [&given](const QString& text) { given = text; });
        combo.show();
        QApplication::setActiveWindow(&combo);
        combo.setFocus();
        // Sent one by one, since the test has to stop at the letter that hands the text over.
        for (const QChar c : typed) {
            if (!given.isEmpty())
                break; // the form takes the keys from here on
            KvzTest::typeKeys(QString(c));
        }
        QCOMPARE(given, offered);
        // A closed list counts as nothing reached, which is the case once the text has gone to
        // "Neu...".
        QCOMPARE(combo.view()->isVisible() ? combo.view()->currentIndex().data().toString() : QString(), reached);
        QCOMPARE(combo.currentIndex(), -1);
    }

    void intModel()
    {
        KVZIntModel model;
        // Attached before the first item, so the tester also watches the insertions and not just
        // the finished model.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.addItem("Fleck", 4);
        model.addItem("Riss", 9);
        model.addItem("Fleck", 11);
        // "Fleck" is there twice, with the ids 4 and 11; the first one added wins.
        QCOMPARE(model.idByText("Fleck"), 4);
        QCOMPARE(model.idByText("fleck"), -1);
        // idByText() wants the exact text, while idOfTyped() overlooks case and the white space
        // round it, as in " RISS\n". It still compares the whole text, so "Flecken" does not find
        // "Fleck".
        QCOMPARE(model.idOfTyped("fleck"), 4);
        QCOMPARE(model.idOfTyped(" RISS\n"), 9);
        QCOMPARE(model.idOfTyped("Flecken"), -1);
        QCOMPARE(model.indexById(9).row(), 1);
        QVERIFY(!model.indexById(5).isValid());
        QCOMPARE(model.index(1, 0).data(Qt::UserRole).toInt(), 9);
        // Three items fill the rows 0 to 2; row 3 must answer with an invalid value and not with
        // an id.
        QVERIFY(!model.index(3, 0).data(Qt::UserRole).isValid());
    }

    void deficiencyPickerSelection()
    {
        KVZTextEditComboBox picker(nullptr, nullptr, false);
        // A text of blanks gives no entry in the list, whereas the blanks round " Fleck " are kept
        // as they are.
        picker.addItem("   ", 1);
        picker.addItem(" Fleck ", 2);
        picker.addItem("Riss", 3);
        QCOMPARE(picker.getLvModelStringList(), QStringList({" Fleck ", "Riss"}));
        QVERIFY(picker.setCurrentId(3));
        QCOMPARE(picker.currentText(), QString("Riss"));
        // An unknown text is refused and changes nothing: 3 stays the current id.
        QVERIFY(!picker.setCurrentId(QString("Kratzer")));
        QCOMPARE(picker.currentId(), 3);
        QVERIFY(picker.setCurrentId(QString(" Fleck ")));
        QCOMPARE(picker.currentId(), 2);
        // An unknown id is refused too, but it clears the current id to -1 while the text shown
        // stays. A caller must therefore not take the text as proof of a selection.
        QVERIFY(!picker.setCurrentId(7));
        QCOMPARE(picker.currentId(), -1);
        QCOMPARE(picker.currentText(), QString(" Fleck "));
        QVERIFY(picker.textEdit()->toolTip().isEmpty());
    }

    // The picker lies over its cell, its text field 100 x 40 and its list 200 x 80 from the
    // cell's top left; where that part would run past the screen's bottom, it stands above the
    // cell, and past its right edge, at the edge.
    void deficiencyPickerOverItsCell_data()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // QRect::bottom() is the last row inside, hence the + 1. On a screen 1080 high the cell
        // starts at 1060; 40 more would end at 1100, so the field starts at 1020 and the list, 80
        // high, at 980.
        const int bottom = screen.bottom() + 1 - 20;
        // On a screen 1920 wide the cell starts at 1870. The field, 100 wide, moves left to 1820
        // and the list, 200 wide, to 1720.
        const int right = screen.right() + 1 - 50;
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QPoint>("field");
        QTest::addColumn<QPoint>("list");
        QTest::newRow("in the middle") << QPoint(100, 100) << QPoint(100, 100) << QPoint(100, 100);
        QTest::newRow("at the bottom") << QPoint(10, bottom) << QPoint(10, bottom - 40) << QPoint(10, bottom - 80);
        QTest::newRow("at the right edge") << QPoint(right, 100) << QPoint(screen.right() + 1 - 100, 100)
                                           << QPoint(screen.right() + 1 - 200, 100);
    }
    void deficiencyPickerOverItsCell()
    {
        QFETCH(QPoint, cell);
        QFETCH(QPoint, field);
        QFETCH(QPoint, list);
        QWidget parent;
        parent.setGeometry(QGuiApplication::primaryScreen()->geometry());
        KVZTextEditComboBox picker(nullptr, &parent, true);
        picker.addItem("Fleck", 2);
        picker.placeOver(cell, QSize(100, 40));
        picker.show();
        QCOMPARE(picker.geometry(), QRect(field, QSize(100, 40)));
        // Opening the list enlarges the picker itself, so its place is worked out again from the
        // cell: at the bottom it moves further up.
        picker.slot_tbOpenBoxClicked();
        QCOMPARE(picker.geometry(), QRect(list, QSize(200, 80)));
        // A click on an entry takes its id and folds the list, and the picker must return to the
        // exact place and size of the text field.
        picker.slot_itemClicked(picker.model()->index(0, 0));
        QCOMPARE(picker.currentId(), 2);
        QCOMPARE(picker.geometry(), QRect(field, QSize(100, 40)));
    }
};

KVZ_TEST_MAIN(TestPickers)
#include "tst_pickers.moc"
