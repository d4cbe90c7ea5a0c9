/*
 * Runs two Qt Test classes in one process without a display: one works the formatted-text field
 * and its tool bar, the other the large dialog editor and the button that opens it. The tests act
 * through real widgets, with clicks, typed keys, focus changes and text cursors, and then read
 * back the document, the model or the auto-text list. Dialogs do not wait for a user: a test sets
 * the next colour or a handler in KVZDialogs before the click that opens one. Learned texts pass
 * through QSettings, so the tests that check lists set the language number before they build their
 * widgets.
 */
#include "kvzallentrytablemodel.h"
#include "kvzautotexts.h"
#include "kvzcompleter.h"
#include "kvzdialogs.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzmessagebox.h"
#include "kvzrichtextedit.h"
#include "kvzrichtexteditdialog.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvztestsupport.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTextBlock>
#include <QTextList>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

namespace {
QTextCharFormat formatAt(QTextEdit* edit, int position)
{
    // QTextCursor::charFormat() describes the character before the cursor, so the cursor goes one
    // past the wanted one: for position 0 it stands at 1 and reads the first character. The
    // position must be that of an existing character.
    QTextCursor cursor(edit->document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// A wheel turn over the widget as the window system delivers it, which moves the focus to
// the first widget up from it that takes the focus by the wheel.
void turnWheel(QWidget* widget)
{
    const QPoint at = widget->rect().center();
    // An angle delta of -120 is one notch of an ordinary wheel, turned towards the user.
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // QApplication moves the focus by the wheel only for spontaneous events.
    // QCoreApplication::sendEvent() would reset that mark, which is why the event is handed
    // straight to notify().
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QCoreApplication::instance()->notify(widget, &wheel);
}

// The auto-text list of "Leistungsstand", as a field of the report makes it.
KVZCompleter* progressList(QObject* parent = nullptr)
{
    // Each call makes a separate completer on the same stored list, so a second one can play
    // another field or look at what was learned. Without a parent it belongs to the caller, who
    // holds it in a unique_ptr.
    return new KVZCompleter(0, "Leistungsstand", 14, "", 5, parent);
}

// A window with a formatted-text field on the list of "Leistungsstand", and a line edit to
// click on when leaving the field.
struct ProgressWindow
{
    // Must stay the first member: the two children below are built with it as their parent, and it
    // deletes them with itself.
    QWidget widget;
    KVZRichTextEdit* field = new KVZRichTextEdit(&widget);
    QLineEdit* elsewhere = new QLineEdit(&widget);

    // Shows the window active; false when it does not become so.
    bool show()
    {
        auto* layout = new QVBoxLayout(&widget);
        layout->addWidget(field);
        layout->addWidget(elsewhere);
        field->setCompleter(progressList(field->editor()));
        widget.show();
        // Focus and typed keys reach only widgets of the active window, so a test must not go on
        // when this fails.
        QApplication::setActiveWindow(&widget);
        return QTest::qWaitForWindowActive(&widget);
    }
};

// Selects from anchor to position, in either direction: 6 and 0 mark backwards, 1 and 1 leave a
// bare cursor without a selection. textCursor() returns a copy, so the change counts only after
// setTextCursor().
void select(QTextEdit* edit, int anchor, int position)
{
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
}
} // namespace

// Qt Test calls init() and cleanup() around every test function and every data row, so each starts
// with a new field and empty settings.
class TestRichTextEdit : public QObject
{
    Q_OBJECT

    std::unique_ptr<KVZRichTextEdit> field;
    // Borrowed from the field, like the form below: both are valid only between init() and
    // cleanup().
    KVZSpellCheckerCompleterTextEdit* edit = nullptr;
    const Ui_KVZRichTextEditClass* ui = nullptr;

private slots:
    void init()
    {
        QSettings settings;
        // Drops what an earlier test learned. The language number written next is part of the
        // group name of the auto-text lists, which for 42 begins with completer_42.
        settings.clear();
        settings.setValue("language", 42);
        settings.setValue("completer_42/init", 1);
        KVZDialogs::setTestMode(true);
        field = std::make_unique<KVZRichTextEdit>();
        edit = field->editor();
        ui = &field->form();
        field->show();
    }
    void cleanup() { field.reset(); }

    void everyButtonHasItsIcon()
    {
        // The pixmap is rendered because a QIcon made from a missing file need not be null itself;
        // only the empty pixmap shows it.
        for (QAbstractButton* button : ui->toolbar->findChildren<QAbstractButton*>())
            QVERIFY2(!button->icon().pixmap(10, 10).isNull(), qPrintable(button->objectName()));
        QVERIFY(!edit->largeEditorButton()->icon().pixmap(10, 10).isNull());
    }

    void characterToggles_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("property");
        // QVariant lets one column hold weights, booleans and underline styles; the test compares
        // them all as int. 75 and 50 are bold and normal on the Qt 5 weight scale.
        QTest::addColumn<QVariant>("on");
        QTest::addColumn<QVariant>("off");
        QTest::newRow("bold") << "btnBold" << int(QTextFormat::FontWeight) << QVariant(75) << QVariant(50);
        QTest::newRow("italic") << "btnItalic" << int(QTextFormat::FontItalic) << QVariant(true)
                                << QVariant(false);
        QTest::newRow("underline") << "btnUnderline" << int(QTextFormat::TextUnderlineStyle)
                                   << QVariant(int(QTextCharFormat::SingleUnderline))
                                   << QVariant(int(QTextCharFormat::NoUnderline));
        QTest::newRow("strike-out") << "btnStrikeOut" << int(QTextFormat::FontStrikeOut) << QVariant(true)
                                    << QVariant(false);
    }
    void characterToggles()
    {
        QFETCH(QString, button);
        QFETCH(int, property);
        QFETCH(QVariant, on);
        QFETCH(QVariant, off);
        auto* toggle = field->findChild<QToolButton*>(button);
        edit->setPlainText("Beton");
        select(edit, 0, 5);
        toggle->click();
        QCOMPARE(formatAt(edit, 2).property(property).toInt(), on.toInt());
        QVERIFY(toggle->isChecked());
        toggle->click();
        // A property that is not set reads as 0, which passes for the off state of italic,
        // underline and strike-out. Bold needs a weight of 50 to be written, since an absent one
        // would give 0.
        QCOMPARE(formatAt(edit, 2).property(property).toInt(), off.toInt());
    }

    void colourSkipsSeparatorsAndNonLatinCharacters()
    {
        // The positions are a 0, euro sign 1, b 2, block separator 3, c 4 and d 5, so the
        // selection from 6 to 0 covers everything.
        edit->setPlainText(QString::fromUtf8("a€b\ncd"));
        select(edit, 6, 0); // right to left
        KVZDialogs::setNextColor(Qt::red);
        ui->btnForegroundColor->click();
        for (int position : {0, 2, 4, 5})
            QCOMPARE(formatAt(edit, position).foreground().color(), QColor(Qt::red));
        QVERIFY(!formatAt(edit, 1).hasProperty(QTextFormat::ForegroundBrush)); // the euro sign
        // The colour is applied piece by piece, yet the user's selection must survive with its
        // direction: anchor at the end, cursor at the start.
        QCOMPARE(edit->textCursor().anchor(), 6);
        QCOMPARE(edit->textCursor().position(), 0);
    }

    void cancelledColourChangesNothing()
    {
        edit->setPlainText("Beton");
        select(edit, 0, 5);
        KVZDialogs::setNextColor(Qt::blue);
        ui->btnForegroundColor->click();
        edit->moveCursor(QTextCursor::End);
        // The cursor at the end has no selection, so this is the format the next typed character
        // would get. The last cancelled choice must leave it as it is.
        const QTextCharFormat typing = edit->currentCharFormat();

        select(edit, 0, 5);
        // An invalid QColor is what a cancelled colour dialog returns.
        KVZDialogs::setNextColor(QColor());
        ui->btnForegroundColor->click();
        QCOMPARE(formatAt(edit, 2).foreground().color(), QColor(Qt::blue));
        edit->moveCursor(QTextCursor::End);
        KVZDialogs::setNextColor(QColor());
        ui->btnForegroundColor->click();
        QCOMPARE(edit->currentCharFormat(), typing);
    }

    void markerPaintsYellowOrWhiteByState()
    {
        edit->setPlainText("Beton");
        select(edit, 0, 5);
        // The button offers the opposite of what the marked text has: unmarked text turns yellow,
        // yellow text then offers white, and white text offers yellow again.
        ui->btnMarker->click();
        QCOMPARE(formatAt(edit, 1).background().color(), QColor(Qt::yellow));
        select(edit, 0, 5); // the tool bar reads the marked text
        QCOMPARE(field->markerColor(), QColor(Qt::white));
        ui->btnMarker->click();
        // White has to be set as a real background; a format without one would give the black of
        // an empty brush.
        QCOMPARE(formatAt(edit, 1).background().color(), QColor(Qt::white));
        select(edit, 0, 5);
        QCOMPARE(field->markerColor(), QColor(Qt::yellow));
    }

    void listButtonsAreExclusive()
    {
        edit->setPlainText("Beton");
        // The indent is set before the list so that the end of the test can show that leaving the
        // list keeps it at 1.
        field->setIndent(1);
        ui->btnListBullet->click();
        QCOMPARE(edit->textCursor().currentList()->format().style(), QTextListFormat::ListDisc);
        ui->btnListNum->click();
        QVERIFY(!ui->btnListBullet->isChecked());
        QCOMPARE(edit->textCursor().currentList()->format().style(), QTextListFormat::ListDecimal);
        // A second click on the checked button takes the block out of its list, and currentList()
        // is then null.
        ui->btnListNum->click();
        QVERIFY(!edit->textCursor().currentList());
        QCOMPARE(edit->textCursor().blockFormat().indent(), 1);
    }

    void indentStopsAtZero()
    {
        edit->setPlainText("Beton");
        ui->btnIncreaseIndent->click();
        ui->btnIncreaseIndent->click();
        QCOMPARE(edit->textCursor().blockFormat().indent(), 2);
        // One click more than there are steps: 2, 1, 0 and again 0, never -1.
        for (int i = 0; i < 3; ++i)
            ui->btnDecreaseIndent->click();
        QCOMPARE(edit->textCursor().blockFormat().indent(), 0);
    }

    void formatPainterIsOneShot()
    {
        edit->setPlainText("fett normal andere");
        select(edit, 0, 4);
        ui->btnBold->click();
        // A bare cursor inside the bold word is enough to pick up its format; nothing needs to be
        // selected.
        select(edit, 1, 1);
        ui->btnCopyFormat->click();
        QVERIFY(field->formatCopied());
        select(edit, 5, 11);
        // Setting the cursor from code makes no mouse event, so the signal that applies the copied
        // format is sent by hand. The first release uses the format up, so the second one leaves
        // "andere" at weight 50.
        emit edit->mouseReleased();
        QCOMPARE(formatAt(edit, 6).fontWeight(), 75);
        QVERIFY(!field->formatCopied());
        select(edit, 12, 18);
        emit edit->mouseReleased();
        QCOMPARE(formatAt(edit, 13).fontWeight(), 50);
    }

    // The list of "Leistungsstand" holds "Baugrube", and "Bewehrung verlegt" is typed. The
    // text and its tool bar are one field: a click on a button or beside them, or a wheel turn
    // over the tool bar, learns nothing, and what another field learned meanwhile stays. The
    // user leaving the field, from the text, a button or the frame that holds the focus
    // after the tool bar's use, learns the whole text once.
    void theToolBarIsPartOfTheField_data()
    {
        QTest::addColumn<QString>("used"); // a button's object name, "beside" or "wheel"
        // Names the widget that must hold the focus after the action: the text gets it back, the
        // button keeps it, or the frame around both takes it.
        QTest::addColumn<QString>("focused");
        QTest::newRow("bold") << "btnBold"
                              << "text";
        QTest::newRow("marker") << "btnMarker"
                                << "text";
        QTest::newRow("format copied") << "btnCopyFormat"
                                       << "button";
        QTest::newRow("beside the buttons") << "beside"
                                            << "frame";
        QTest::newRow("wheel") << "wheel"
                               << "frame";
    }
    void theToolBarIsPartOfTheField()
    {
        QFETCH(QString, used);
        QFETCH(QString, focused);
        const std::unique_ptr<KVZCompleter> other(progressList());
        other->appendEntry("Baugrube");
        ProgressWindow window;
        QVERIFY(window.show());
        KVZRichTextEdit* richText = window.field;
        KVZSpellCheckerCompleterTextEdit* text = richText->editor();
        const Ui_KVZRichTextEditClass& ui = richText->form();

        // A text edit receives its mouse events on the viewport, so the click that gives it the
        // focus goes there.
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, text->viewport()->rect().center());
        QTest::keyClicks(text, "Bewehrung verlegt");
        // Used only by the rows that name a button; "beside" and "wheel" take their own branches.
        QAbstractButton* button = ui.toolbar->findChild<QAbstractButton*>(used);
        if (used == "beside")
            QTest::mouseClick(ui.toolbar, Qt::LeftButton, {}, QPoint(ui.toolbar->width() - 5, 15));
        else if (used == "wheel")
            turnWheel(ui.btnListNum);
        else
            QTest::mouseClick(button, Qt::LeftButton);
        QWidget* focus = QApplication::focusWidget();
        QCOMPARE(focus, focused == "text"     ? static_cast<QWidget*>(text)
                        : focused == "button" ? static_cast<QWidget*>(button)
                                              : richText);
        // Learned by the other completer while the text is still unsaved in the field. Had the
        // tool bar action counted as leaving, "Bewehrung verlegt" would already stand in the list
        // compared below.
        other->appendEntry("Kran gestellt");
        const QStringList before{"Kran gestellt", "Baugrube"};
        QCOMPARE(text->completer()->entryList(), before);

        QTest::mouseClick(window.elsewhere, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), window.elsewhere);
        // The newest entry comes first, and the whole text appears once. "Kran gestellt" would be
        // lost if the field wrote back a list it had read earlier.
        const QStringList expected = QStringList{"Bewehrung verlegt"} + before;
        QCOMPARE(text->completer()->entryList(), expected);
        QCOMPARE(other->entryList(), expected);
        QSettings settings;
        // Reads the stored values as well, since both completers could agree without anything
        // having been saved.
        settings.beginGroup("completer_42/Leistungsstand/simple");
        QCOMPARE(KVZAutoTexts::readValues(settings), expected);
    }
};

// Covers the dialog and its button. There is no shared field here: each test builds its own
// widgets and writes the settings it depends on.
class TestRichTextEditDialog : public QObject
{
    Q_OBJECT

private slots:
    void init() { KVZDialogs::setTestMode(true); }

    void fontSizesRoundTripAndCancelKeepsTheModel()
    {
        KvzTest::DiaryFixture diary;
        QVERIFY(diary.created());
        KVZSqlTableModel* model = diary.doc()->modelEntryAll();
        const QModelIndex index = model->index(0, model->fieldIndex("progress"));
        // The dialog shows 13pt as 16pt and leaves 9pt alone; accepting must turn 16pt back into
        // 13pt, so that the stored size does not grow with each edit.
        const QString stored = "<p><span style=\" font-size:13pt;\">groß</span> "
                               "<span style=\" font-size:9pt;\">klein</span></p>";
        QVERIFY(model->setData(index, stored));

        QWidget window;
        window.resize(1001, 701);
        // Clears the mark after the test's own setData(), so that a modified document later can
        // only come from the dialog.
        KVZDocument::setModified(false);
        {
            KVZRichTextEditDialog dialog(model, "progress", index, 3, &window);
            // Three quarters of the window with the fraction dropped: 1001 gives 750.75 and so
            // 750, 701 gives 525.75 and so 525.
            QCOMPARE(dialog.size(), QSize(750, 525));
            // The title follows from the field number: 3 gives this one, while 5 further down
            // gives an empty title.
            QCOMPARE(dialog.windowTitle(), QString("Prüfungen / Messungen"));
            const QString shown = dialog.editor()->editor()->toHtml();
            QVERIFY(shown.contains("font-size:16pt;"));
            QVERIFY(shown.contains("font-size:9pt;"));
            QVERIFY(!shown.contains("font-size:13pt;"));
            dialog.reject();
        }
        QCOMPARE(model->data(index).toString(), stored);
        QVERIFY(!KVZDocument::isModified());

        KVZRichTextEditDialog dialog(model, "progress", index, 5, &window);
        QCOMPARE(dialog.windowTitle(), QString());
        // Called directly, as the dialog is never run; it writes the text to the model and sets
        // the result.
        dialog.slotAccepted();
        const QString written = model->data(index).toString();
        QVERIFY(written.contains("font-size:13pt;"));
        QVERIFY(written.contains("font-size:9pt;"));
        QVERIFY(!written.contains("font-size:16pt;"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void largeEditorButtonGivesWayToTheCursor()
    {
        KVZSpellCheckerCompleterTextEdit edit;
        edit.resize(200, 60);
        edit.show();
        QApplication::setActiveWindow(&edit);
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        edit.setFocus();
        edit.setPlainText("kurz");
        QVERIFY(edit.largeEditorButton()->isHidden()); // not enabled: never shown

        edit.enableLargeEditorButton(true);
        edit.positionLargeEditorButton();
        edit.moveCursor(QTextCursor::End);
        QVERIFY(edit.largeEditorButton()->isVisible());
        // The end of a long last line lies under the button at the lower right.
        edit.setLineWrapMode(QTextEdit::NoWrap);
        edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit.setPlainText(QString(10, '\n') + QString(200, 'x'));
        QTextCursor cursor = edit.textCursor();
        cursor.movePosition(QTextCursor::End);
        edit.setTextCursor(cursor);
        // Makes sure the setup really puts the cursor under the button; otherwise the next check
        // would prove nothing. A hidden widget keeps its geometry.
        QVERIFY(edit.cursorRect().intersects(edit.largeEditorButton()->geometry()));
        QVERIFY(edit.largeEditorButton()->isHidden());
        cursor.setPosition(0);
        edit.setTextCursor(cursor);
        QVERIFY(edit.largeEditorButton()->isVisible());
    }

    void largeEditorButtonOpensTheDialogWithTheFieldsList()
    {
        QSettings().setValue("completer_42/init", 1);
        QSettings().setValue("language", 42);
        KVZSpellCheckerCompleterTextEdit edit;
        edit.setCompleter(new KVZCompleter(4, "Notizen", 14, "", 9, &edit));
        edit.fieldNumber = 4;
        QString title;
        bool sameList = false;
        // Takes the dialog's place in the run and looks at it while it exists. The findings are
        // carried out in variables, because QVERIFY and QCOMPARE return without a value and cannot
        // stand in a lambda that returns int.
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            title = dialog->windowTitle();
            auto* large = static_cast<KVZRichTextEditDialog*>(dialog);
            const KVZCompleter* completer = large->editor()->editor()->completer();
            sameList = completer && completer->tableTitle() == "Notizen" && completer->registerIndex() == 4 &&
                       completer->columnId() == 9;
            return int(QDialog::Rejected);
        });
        edit.largeEditorButton()->click();
        QCOMPARE(title, QString("Sonstige Notizen"));
        QVERIFY(sameList);
    }

    // The text typed in the large editor of "Leistungsstand" and let go by any way out, after
    // the question took the focus from it, stays out of the field's auto-text list; OK learns it.
    void largeEditorLearnsWithOkOnly_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("learned");
        QTest::newRow("Escape, Verwerfen") << "Escape" << false;
        QTest::newRow("close button, Verwerfen") << "close" << false;
        QTest::newRow("Cancel, Verwerfen") << "Cancel" << false;
        QTest::newRow("from the tool bar, Cancel, Verwerfen") << "tool bar, Cancel" << false;
        QTest::newRow("OK") << "OK" << true;
    }

    void largeEditorLearnsWithOkOnly()
    {
        QFETCH(QString, way);
        QFETCH(bool, learned);
        // Each row starts with an empty list, so an entry found at the end was learned in that
        // row.
        QSettings().clear();
        QSettings().setValue("completer_42/init", 1);
        QSettings().setValue("language", 42);
        const QString typed = QStringLiteral("Estrich verlegt");
        KVZSpellCheckerCompleterTextEdit field;
        field.setCompleter(progressList(&field));
        KVZMessageBox::clearShown();
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            dialog->show();
            QApplication::setActiveWindow(dialog);
            // Giving up here fails the row either way: the Verwerfen rows miss their message box,
            // the OK row its entry.
            if (!QTest::qWaitForWindowActive(dialog))
                return int(QDialog::Rejected);
            auto* large = static_cast<KVZRichTextEditDialog*>(dialog);
            large->editor()->editor()->setFocus();
            KvzTest::typeKeys(typed);
            // An open completer popup would take the next key, and the Escape meant for the dialog
            // would only close the popup.
            if (QWidget* offer = QApplication::activePopupWidget())
                QTest::keyClick(offer, Qt::Key_Escape);
            if (way.startsWith("tool bar")) // the button keeps the focus
                QTest::mouseClick(large->editor()->form().btnCopyFormat, Qt::LeftButton);
            // Has to be arranged before the action below, which may open the question while it is
            // still running.
            KvzTest::answerLikeAShownBox(); // "Verwerfen", the box taking the focus
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            if (way == "Escape")
                KvzTest::pressKey(Qt::Key_Escape);
            else if (way == "close")
                KvzTest::requestClose(dialog);
            else
                QTest::mouseClick(
                    buttons->button(way == "OK" ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                    Qt::LeftButton);
            return dialog->result();
        });
        field.largeEditorButton()->click();
        // OK closes without a question; each other way asks exactly once.
        QCOMPARE(KVZMessageBox::shown().size(), learned ? 0 : 1);
        // A new completer is asked, so the answer comes from the stored list and not from what the
        // field's own completer holds.
        QCOMPARE(std::unique_ptr<KVZCompleter>(progressList())->entryList().contains(typed), learned);
    }
};

int main(int argc, char* argv[])
{
    // Qt reads the platform name when the application object is built, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    KvzTest::init();
    TestRichTextEdit field;
    TestRichTextEditDialog dialog;
    // qExec() returns the number of failed tests. The single | always runs both classes, where ||
    // would skip one after a failure, and the result is zero only if both pass.
    return QTest::qExec(&field, argc, argv) | QTest::qExec(&dialog, argc, argv);
}
#include "tst_richtextedit.moc"
