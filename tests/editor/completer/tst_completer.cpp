#include "kvzautotexts.h"
#include "kvzcompleter.h"
#include "kvzcompleterfield.h"
#include "kvzcompleterlineedit.h"
#include "kvzcompletertextedit.h"
#include "kvzdocument.h"
#include "kvzmessagebox.h"
#include "kvzshellhooks.h"
#include "kvztestsupport.h"

#include <QAbstractItemView>
#include <QSettings>
#include <QTextBlock>

#include <limits>
#include <memory>

namespace {
const QString Group = QStringLiteral("completer_42/Baustoffe/Memo");

QStringList storedValues(const QString& group)
{
    QSettings settings;
    settings.beginGroup(group);
    QStringList values;
    const int size = settings.beginReadArray("values");
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        values << settings.value("centry").toString();
    }
    settings.endArray();
    return values;
}

void storeValues(const QString& group, const QStringList& values)
{
    QSettings settings;
    settings.beginGroup(group);
    settings.beginWriteArray("values", values.size());
    for (int i = 0; i < values.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue("centry", values.at(i));
    }
    settings.endArray();
}

KVZCompleter* memoList(QObject* parent = nullptr)
{
    return new KVZCompleter(5, "Baustoffe", 9, "Memo", 4, parent);
}
} // namespace

class TestCompleter : public QObject
{
    Q_OBJECT

    // A shown text edit with the list "Beton", "Betonstahl".
    std::unique_ptr<KVZCompleterTextEdit> betonEdit()
    {
        storeValues(Group, {"Beton", "Betonstahl"});
        auto edit = std::make_unique<KVZCompleterTextEdit>();
        edit->setCompleter(memoList(edit.get()));
        edit->show();
        return edit;
    }

private slots:
    void init()
    {
        QSettings settings;
        settings.clear();
        settings.setValue("language", 42);
        // The language has its group, so no factory lists are written.
        settings.setValue("completer_42/init", 1);
        KVZMessageBox::setTestMode(true);
        KVZShellHooks::reset();
        completer_modified = false;
        KVZDocument::setModified(false);
    }

    void learningStoresTheListAtOnce_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("group");
        QTest::newRow("field title") << "Memo"
                                     << "completer_42/Baustoffe/Memo";
        QTest::newRow("no field title") << ""
                                        << "completer_42/Baustoffe/simple";
    }
    void learningStoresTheListAtOnce()
    {
        QFETCH(QString, field);
        QFETCH(QString, group);
        KVZCompleter completer(5, "Baustoffe", 9, field, 4);
        completer.appendEntry("  Lieferschein 7 \n");
        completer.appendEntry("lieferschein 7"); // another letter case is another entry
        completer_modified = false;
        completer.appendEntry("Lieferschein 7");
        completer.appendEntry(" \n\t ");
        QVERIFY(!completer_modified); // a known or blank text writes nothing

        QCOMPARE(storedValues(group), (QStringList{"lieferschein 7", "Lieferschein 7"}));
        QSettings settings;
        QCOMPARE(settings.value("completer_42/Baustoffe/tableID").toInt(), 9);
        QCOMPARE(settings.value(group + "/columnID").toInt(), 4);
        QCOMPARE(settings.value(group + "/regIdx").toInt(), 5);
        QCOMPARE(settings.value(group + "/enabled").toBool(), true);
    }

    void displayForm_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("display");
        QTest::newRow("two lines") << "Lieferung\n  Stahl"
                                   << "Lieferung | Stahl";
        QTest::newRow("75 characters") << QString(75, 'x') << QString(60, 'x');
        QTest::newRow("60 characters") << QString(59, 'y') + "z" << QString(59, 'y') + "z";
    }
    void displayForm()
    {
        QFETCH(QString, entry);
        QFETCH(QString, display);
        KVZCompleter completer = {5, "Baustoffe", 9, "Memo", 4};
        completer.appendEntry(entry);
        QCOMPARE(completer.displayList(), QStringList{display});
        QCOMPARE(completer.getMultiLineEntry(display), entry);
        QCOMPARE(storedValues(Group), QStringList{entry});
    }

    void readingSkipsBlanksAndKeepsDuplicates()
    {
        storeValues(Group, {"Beton", "   ", "Beton"});
        QSettings().setValue(Group + "/regIdx", 3);
        std::unique_ptr<KVZCompleter> completer(memoList());
        QCOMPARE(completer->entryList(), (QStringList{"Beton", "Beton"}));
        QCOMPARE(completer->registerIndex(), 3);
        QVERIFY(!completer->tableIdStored());
        completer.reset();
        QCOMPARE(storedValues(Group).size(), 3); // an unchanged list is not written back
    }

    // A size from elsewhere (an older settings import) is read no further than the entries.
    void aHugeStoredSizeIsReadNoFurtherThanTheEntries()
    {
        storeValues(Group, {"Beton", "Kies"});
        QSettings().setValue(Group + "/values/size", std::numeric_limits<int>::max());
        std::unique_ptr<KVZCompleter> completer(memoList());
        QCOMPARE(completer->entryList(), (QStringList{"Beton", "Kies"}));
        QSettings settings;
        settings.beginGroup(Group);
        QCOMPARE(KVZAutoTexts::readStoredValues(settings), (QStringList{"Beton", "Kies"}));
    }

    void deletingFromThePopupIsWrittenByTheDestructor()
    {
        storeValues(Group, {"eins", "zwei", "drei"});
        auto edit = std::make_unique<KVZCompleterTextEdit>();
        KVZCompleter* completer = memoList(edit.get());
        edit->setCompleter(completer);
        completer->setCompletionPrefix(QString());
        QAbstractItemView* popup = completer->popup();
        popup->setCurrentIndex(completer->completionModel()->index(2, 0));
        QTest::keyClick(popup, Qt::Key_Delete);
        QCOMPARE(completer->entryList(), (QStringList{"eins", "zwei"}));
        QCOMPARE(popup->currentIndex().row(), 1); // the one before the last
        QCOMPARE(storedValues(Group).size(), 3);
        edit.reset();
        QCOMPARE(storedValues(Group), (QStringList{"eins", "zwei"}));
    }

    void factoryListsOnlyForAMissingLanguage()
    {
        QSettings().setValue("completer_31/Eigene/simple/regIdx", 0);
        QSettings().setValue("language", 31);
        storeValues("completer_31/Eigene/simple", {"gelernt"});
        delete memoList();
        QCOMPARE(storedValues("completer_31/Baustoffe/Einheit"), QStringList());

        QSettings().setValue("language", 43);
        std::unique_ptr<KVZCompleter> completer(memoList());
        QCOMPARE(storedValues("completer_43/Baustoffe/Einheit"), (QStringList{"m", "m²", "m³", "kg", "t"}));
        QCOMPARE(storedValues("completer_43/Witterung Wind/simple").size(), 4);
        QCOMPARE(storedValues("completer_31/Eigene/simple"), QStringList{"gelernt"});
        QCOMPARE(QSettings().value("init").toInt(), 1);
    }

    void typingFiltersThePopup_data()
    {
        QTest::addColumn<bool>("lineEdit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("matches");
        for (bool lineEdit : {false, true}) {
            const char* kind = lineEdit ? "line edit: " : "text edit: ";
            QTest::addRow("%sprefix", kind) << lineEdit << "Bet" << true << 2;
            QTest::addRow("%sother letter case", kind) << lineEdit << "bet" << true << 2;
            QTest::addRow("%ssingle exact match", kind) << lineEdit << "Betonstahl" << false << 1;
            QTest::addRow("%scomma", kind) << lineEdit << "Bet," << false << 2;
            QTest::addRow("%sfull stop", kind) << lineEdit << "Bet." << false << 2;
        }
    }
    void typingFiltersThePopup()
    {
        QFETCH(bool, lineEdit);
        QFETCH(QString, typed);
        QFETCH(bool, shown);
        QFETCH(int, matches);
        auto edit = betonEdit();
        KVZCompleterLineEdit line;
        line.setCompleterData(5, "Baustoffe", 9, "Memo", 4);
        line.createCompleter();
        line.show();
        QWidget* field = lineEdit ? static_cast<QWidget*>(&line) : edit.get();
        KVZCompleter* completer = lineEdit ? line.ownCompleter() : edit->completer();
        QTest::keyClicks(field, typed);
        QCOMPARE(completer->popup()->isVisible(), shown);
        QCOMPARE(completer->completionCount(), matches);
    }

    void shortcutAndModifiers()
    {
        auto edit = betonEdit();
        QTest::keyClick(edit.get(), Qt::Key_E, Qt::ControlModifier);
        QVERIFY(edit->completer()->popup()->isVisible());
        QCOMPARE(edit->completer()->completionCount(), 2);
        QCOMPARE(edit->toPlainText(), QString());
        QTest::keyClick(edit.get(), Qt::Key_B, Qt::AltModifier);
        QVERIFY(!edit->completer()->popup()->isVisible());

        KVZCompleterLineEdit line;
        line.setCompleterData(5, "Baustoffe", 9, "Memo", 4);
        line.createCompleter();
        line.show();
        QTest::keyClicks(&line, "Bet");
        QVERIFY(line.ownCompleter()->popup()->isVisible());
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&line, &escape);
        QVERIFY(!escape.isAccepted()); // left to the pop-up
        QCOMPARE(line.text(), QString("Bet"));
    }

    void aLongPrefixStaysFrozen()
    {
        auto edit = betonEdit();
        edit->setPlainText(QString(KVZCompleterTextEdit::MaxPrefixLength, 'x'));
        edit->moveCursor(QTextCursor::End);
        QTest::keyClick(edit.get(), Qt::Key_A);
        const QString frozen = edit->completer()->completionPrefix();
        QCOMPARE(frozen.size(), KVZCompleterTextEdit::MaxPrefixLength + 1);
        QTest::keyClick(edit.get(), Qt::Key_B);
        QCOMPARE(edit->completer()->completionPrefix(), frozen);
    }

    void choosingReplacesOnlyTheParagraph()
    {
        auto edit = betonEdit();
        edit->completer()->appendEntry("Beton C25\nSichtbeton");
        edit->setPlainText("Erster Absatz\nBet und mehr");
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(edit->document()->findBlockByNumber(1).position() + 3);
        edit->setTextCursor(cursor);
        edit->insertCompletion("Beton C25 | Sichtbeton");
        QCOMPARE(edit->toPlainText(), QString("Erster Absatz\nBeton C25\nSichtbeton und mehr"));
        QVERIFY(doc_modified);

        KVZCompleterLineEdit line;
        line.setCompleterData(5, "Baustoffe", 9, "Memo", 4);
        line.createCompleter();
        line.setText("alt");
        line.insertCompletion("Beton");
        QCOMPARE(line.text(), QString("Beton"));
    }

    void leavingTheLineEditLearnsItsText()
    {
        KVZCompleterLineEdit line;
        line.setCompleterData(5, "Baustoffe", 9, "Memo", 4);
        line.createCompleter();
        line.setText("  Bewehrung ");
        emit line.editingFinished();
        QCOMPARE(storedValues(Group), QStringList{"Bewehrung"});
    }

    void emptyListExplanation()
    {
        auto edit = std::make_unique<KVZCompleterTextEdit>();
        edit->setCompleter(memoList(edit.get()));
        int editorRuns = 0;
        KVZShellHooks::instance().editAutoTexts = [&] {
            ++editorRuns;
            return 0;
        };

        KVZMessageBox::clearShown();
        KVZMessageBox::setNextAnswer(QMessageBox::Ok); // "Autotexte bearbeiten"
        edit->on_toolButtonCompleter_clicked();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Autotexte"));
        QCOMPARE(KVZMessageBox::lastShown().checkBoxText, QString("Diese Meldung nicht mehr anzeigen"));
        QCOMPARE(editorRuns, 1);
        QVERIFY(!QSettings().value(KVZCompleterField::DontShowMessageKey).toBool());

        KVZMessageBox::setNextCheckState(true);
        edit->on_toolButtonCompleter_clicked(); // closed with "Schließen"
        QCOMPARE(editorRuns, 1);
        QVERIFY(QSettings().value(KVZCompleterField::DontShowMessageKey).toBool());
        edit->on_toolButtonCompleter_clicked();
        QCOMPARE(KVZMessageBox::shown().size(), 2);
    }

    void acceptedEditorReloadsTheFields()
    {
        storeValues("completer_42/Baustoffe/Vorgang", {"geliefert", "gelagert"});
        QWidget window;
        auto* line = new KVZCompleterLineEdit(&window);
        line->setCompleterData(5, "Baustoffe", 9, "Memo", 4);
        line->createCompleter();
        auto* edit = new KVZCompleterTextEdit(&window);
        edit->setCompleter(new KVZCompleter(5, "Baustoffe", 9, "Vorgang", 4, edit));
        KVZCompleter* completer = edit->completer();
        completer->setCompletionPrefix(QString());
        completer->popup()->setCurrentIndex(completer->completionModel()->index(0, 0));
        QTest::keyClick(completer->popup(), Qt::Key_Delete);

        QStringList seenByTheEditor;
        KVZShellHooks::instance().editAutoTexts = [&] {
            seenByTheEditor = storedValues("completer_42/Baustoffe/Vorgang");
            QSettings().setValue("completer_42/Baustoffe/Memo/enabled", false);
            QSettings().setValue("completer_42/Baustoffe/Vorgang/values/1/centry", "eingebaut");
            return int(QDialog::Accepted);
        };
        KVZCompleterField::editAutoTexts(edit);
        QCOMPARE(seenByTheEditor, QStringList{"gelagert"}); // the deletion was stored first
        QVERIFY(!line->ownCompleter());
        QCOMPARE(completer->entryList(), QStringList{"eingebaut"});
    }
};

KVZ_TEST_MAIN(TestCompleter)
#include "tst_completer.moc"
