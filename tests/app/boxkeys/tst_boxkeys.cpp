#include "kvzallentrytablemodel.h"
#include "kvzautotexts.h"
#include "kvzbusynotice.h"
#include "kvzclock.h"
#include "kvzcompanytableview.h"
#include "kvzcompanydialog.h"
#include "kvzdataprotectionnotice.h"
#include "kvzdialogs.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzentrywidget.h"
#include "kvzfiledialoghelper.h"
#include "kvzfilefixtures.h"
#include "kvzinputhold.h"
#include "kvzmaildialog.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzprojectdatawidget.h"
#include "kvzrichtextedit.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztableviewdialog.h"
#include "kvztestsupport.h"
#include "kvztypedkeys.h"
#include "kvztypist.h"
#include "kvzusertime.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {
enum Question
{
    DeleteReport, // a question the user's command opened
    RefusedTime,  // the warning about a value typed, after its Tab
    Notice,       // the personal-data notice, come up unasked as a company is typed
    Prefill       // whether to fill a new address list, come up as its name is typed
};

// What the typing goes on through: a box that comes up unasked as it goes, or a hold of the input.
enum Through
{
    ThroughNotice,       // the personal-data notice, come up as a company is typed into its cell
    ThroughPrefill,      // whether to fill a new address list, come up with its row, its name typed on
    ThroughPrefillTyped, // the same, the list's first letter typed into the empty table starting it
    ThroughPrefillLearned, // the same, a name learned before, its list open as it is typed
    ThroughNewFirm,      // the personal-data notice, come up with a new row of the firm list
    ThroughRefusal,      // the warning about a time refused, come up at the Tab after it
    ThroughHold,         // the notice of short work holding the input
    ThroughHoldAtAList   // the same, typed into a firm cell's open list
};

// A command that leaves the shown report for another.
enum LeavesReport
{
    DeleteByAlt,   // "Bericht löschen" answered "Ja" by Alt and its letter
    DeleteByClick, // the same, by a click on "Ja"
    NewReport,     // "Neu" in the tool bar
    CopyReport     // "Kopieren" in the tool bar
};

// The letter that with Alt answers "Ja" ("Yes" untranslated).
Qt::Key yesLetter()
{
    QMessageBox probe;
    const QString text = probe.addButton(QMessageBox::Yes)->text();
    return Qt::Key(text.at(text.indexOf(QLatin1Char('&')) + 1).toUpper().unicode());
}

bool boxUp()
{
    return KvzTest::boxOnScreen() != nullptr;
}

// A burst as a table names it: "<Tab>", "<Return>", "<Home>" a key, "^V" Ctrl with the letter,
// else a text typed.
void typeBurst(KvzTest::Typist& user, const QStringList& burst)
{
    for (const QString& part : burst) {
        if (part == QLatin1String("<Tab>"))
            user.press(Qt::Key_Tab);
        else if (part == QLatin1String("<Return>"))
            user.press(Qt::Key_Return);
        else if (part == QLatin1String("<Home>"))
            user.press(Qt::Key_Home);
        else if (part.startsWith('^'))
            user.key(part);
        else
            user.type(part);
    }
}

QString textOf(const QWidget* field)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return line->text();
    if (const auto* text = qobject_cast<const QTextEdit*>(field))
        return text->toPlainText();
    return QStringLiteral("<%1>").arg(QString::fromLatin1(field ? field->metaObject()->className() : "none"));
}
} // namespace

// The keys a user types at the program's questions, shown as in the program, typed at as the
// window system sends keys: only those typed on through a box that came up unasked in the
// middle of typing go on where they were typed; a key typed at a box the user has seen, or at
// one the user's own command opened, is the box's. What the field holds is what was typed
// before the box and the type-ahead, exactly; what the diary file holds is the same. Keys held
// for a field go nowhere once the field shows another report or another diary, or is gone.
class TstBoxKeys : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<KVZMainWindow> w;
    std::unique_ptr<KVZMailDialog> mail;
    int reportId = -1;

    KVZDocument* doc() { return w->document; }
    KVZAllEntryTableModel* all() { return doc()->modelEntryAll(); }
    KVZEntryWidget* editor() { return w->ui.widgetEntry; }
    QLineEdit* weather() { return editor()->ui.entrydataEnvWeather1; }
    QLineEdit* wind() { return editor()->ui.entrydataEnvWeather3; }
    QLineEdit* timeFrom() { return editor()->ui.entrydataInspectionTimeFrom; }
    KVZTableView* workforce() { return editor()->ui.entrydataWorkforce; }
    QString path(const QString& name) const { return dir->filePath(name); }

    static void settle()
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    static void showActive(QWidget* window)
    {
        window->show();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // A saved diary of two reports, open in the window as the user has it; the first shown.
    void openDiary()
    {
        w = std::make_unique<KVZMainWindow>();
        mainWindow = w.get();
        doc()->appendEntry();
        QVERIFY(all()->submitAll());
        KVZFileDialogHelper::setNextFileName(path(QStringLiteral("Halle.kz2")));
        w->ui.actionFileSaveAs->trigger();
        QCOMPARE(doc()->getFilepath(), path(QStringLiteral("Halle.kz2")));
        w->resize(1400, 900);
        showActive(w.get());
        editor()->gotoRow(0);
        settle();
        reportId = editor()->currentReportId();
        KVZDocument::setModified(false);
        KVZMessageBox::clearShown();
        KVZFileDialogHelper::setTestMode(true);
    }

    void clickInto(QWidget* field)
    {
        QTabWidget* tabs = editor()->ui.tabWidget;
        for (int page = 0; page < tabs->count(); ++page) {
            if (tabs->widget(page)->isAncestorOf(field))
                tabs->setCurrentIndex(page);
        }
        QApplication::setActiveWindow(w.get());
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 5));
        settle();
        QVERIFY(field->hasFocus());
    }

    void typeInto(QLineEdit* field, const QString& text)
    {
        clickInto(field);
        QTest::keyClicks(field, text);
        if (QWidget* offer = QApplication::activePopupWidget())
            QTest::keyClick(offer, Qt::Key_Escape);
    }

    // Every field of the report form outside its tables, as "name=text", in the order of the form.
    QStringList shownFields()
    {
        QStringList fields;
        for (QWidget* widget : editor()->findChildren<QWidget*>()) {
            if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<QTextEdit*>(widget))
                continue;
            QWidget* field = widget;
            while (field && field != editor() && !field->objectName().startsWith(QLatin1String("entrydata")))
                field = field->parentWidget();
            if (field && field != editor() && !qobject_cast<QAbstractItemView*>(field))
                fields << field->objectName() + '=' + textOf(widget);
        }
        return fields;
    }

    QVariant stored(const QString& sql) { return KvzTest::scalarInFile(doc()->getFilepath(), sql); }

    // The company of the shown report's workforce row, as the file holds it.
    QString storedFirm()
    {
        return stored(QStringLiteral("SELECT company FROM company WHERE id = (SELECT company_id FROM "
                                     "entry_workforce WHERE entry_id = %1)")
                          .arg(reportId))
            .toString();
    }

    bool save()
    {
        w->ui.actionFileSave->trigger();
        settle();
        return !KVZDocument::isModified();
    }

    // The company cell of a new workforce row, open; by default a firm in the list that "Z"
    // begins none of.
    void openCompanyCell(const QStringList& names = {QStringLiteral("Keller Kranbau")})
    {
        KVZSqlTableModel* firms = doc()->modelCompany2();
        for (const QString& name : names)
            firms->setData(doc()->appendCompany2(), QStringLiteral("company"), name);
        QVERIFY(firms->submitAll());
        KvzTest::appendSectionRow(doc(), KVZDocument::SectionWorkforce, reportId);
        QVERIFY(doc()->modelEntrySection(KVZDocument::SectionWorkforce, reportId)->submitAll());
        QTabWidget* tabs = editor()->ui.tabWidget;
        for (int page = 0; page < tabs->count(); ++page) {
            if (tabs->widget(page)->isAncestorOf(workforce()))
                tabs->setCurrentIndex(page);
        }
        settle();
        const QModelIndex cell = workforce()->kvzModel()->index(0, QStringLiteral("company_id"));
        workforce()->scrollTo(cell);
        KvzTest::doubleClickCell(workforce(), cell);
        settle();
        QVERIFY(workforce()->indexWidget(cell));
        QVERIFY(workforce()->indexWidget(cell)->isAncestorOf(QApplication::focusWidget()) ||
                workforce()->indexWidget(cell) == QApplication::focusWidget());
    }

    void openMailDialog()
    {
        mail = std::make_unique<KVZMailDialog>(nullptr);
        mail->slotDocumentOpened(doc());
        showActive(mail.get());
    }

    // The user types a company no list holds into a new workforce row's cell: the form to make
    // it comes up, shown as in the program.
    void typeANewFirm(KvzTest::Typist& user, const QString& typed)
    {
        openCompanyCell();
        KVZDialogs::setNextHandler([](QDialog* form) { return form->exec(); });
        user.type(typed);
    }

    // The user double-clicks below the address lists of "E-Mail senden" for a new one.
    void addAnAddressList(KvzTest::Typist& user)
    {
        openMailDialog();
        user.click([this] { return mail->ui.tableViewAddresslist->viewport(); }, 2,
                   [](const QWidget* lists) { return QPoint(5, lists->height() - 5); });
    }

private slots:
    // As the start-up does: a key answers every box alike.
    void initTestCase() { KVZMessageBox::takeAltInEveryBox(); }

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QSettings().clear();
        // The personal-data notice is German only.
        QSettings().setValue(KVZAutoTexts::LanguageSettingsKey, 42);
        KVZDataProtectionNotice::forgetShown();
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        QApplication::clipboard()->setText(QStringLiteral("Zwischenablage"));
        openDiary();
    }

    void cleanup()
    {
        mail.reset();
        KVZDocument::setModified(false);
        w.reset();
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
    }

    // The questions × the keys × when they are typed; the answers in turn.
    void keysTypedAtAQuestion_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("key"); // as Typist::key names it
        QTest::addColumn<bool>("seen");   // typed at the box after a pause, else on through its coming up
        QTest::addColumn<int>("answer");  // 0: a click on the button that keeps the work
        QTest::addColumn<QString>("field");
        const struct
        {
            const char* name;
            Question question;
            QString before;
            QString buttonLetter;
            bool unasked;
        } questions[] = {{"Bericht löschen", DeleteReport, "Hagel", "n", false},
                         {"the warning about 2500", RefusedTime, "2500", "o", false},
                         {"the personal-data notice", Notice, "Zimmerei", "o", true},
                         {"the question to fill a new address list", Prefill, "Bauherr", "n", true}};
        const int answers[] = {Qt::Key_Return, Qt::Key_Escape, 0};
        int turn = 0;
        for (const auto& q : questions) {
            const struct
            {
                const char* name;
                QString key;
                QString typedOn;
            } keys[] = {{"a letter", "x", q.before + "x"},
                        {"a button's own letter", q.buttonLetter, q.before + q.buttonLetter},
                        {"the blank", " ", q.before + " "},
                        {"Backspace", "\b", q.before.chopped(1)},
                        {"Ctrl+V", "^V", q.before}};
            for (const bool seen : {false, true}) {
                for (const auto& key : keys) {
                    const int answer = answers[turn++ % 3];
                    QTest::addRow("%s, %s, %s", q.name, key.name,
                                  seen ? "at the box seen" : "typed on through it")
                        << int(q.question) << key.key << seen << answer
                        << (q.unasked && !seen ? key.typedOn : q.before);
                }
            }
        }
    }

    void keysTypedAtAQuestion()
    {
        QFETCH(int, question);
        QFETCH(QString, key);
        QFETCH(bool, seen);
        QFETCH(int, answer);
        QFETCH(QString, field);
        QString shown; // the field as the user sees it when the boxes have gone
        QString beforeTheBox;
        KvzTest::Typist user;
        // Shows the box as the program does, and what the field held when it came up.
        const std::function<QString()> fieldNow = [&]() -> QString {
            switch (question) {
            case DeleteReport:
                return wind()->text();
            case RefusedTime:
                return timeFrom()->text();
            case Prefill:
                return doc()->modelAddresslist()->rowCount()
                           ? doc()
                                 ->modelAddresslist()
                                 ->data(0, QStringLiteral("name"), Qt::EditRole)
                                 .toString()
                           : QString();
            default:
                return QString();
            }
        };
        KVZMessageBox::setNextBoxHandler([&](QMessageBox& box) {
            beforeTheBox = fieldNow();
            return box.exec();
        });
        switch (question) {
        case DeleteReport:
            typeInto(wind(), QStringLiteral("Hagel"));
            // Chosen from the menu by a click: the typing before it ended.
            user.then([this] {
                KVZUserTime::noteClick();
                w->ui.actionEntryDelete->trigger();
            });
            break;
        case RefusedTime:
            clickInto(timeFrom());
            QTest::keyClick(timeFrom(), Qt::Key_A, Qt::ControlModifier);
            user.type(QStringLiteral("2500")).press(Qt::Key_Tab);
            break;
        case Notice:
            typeANewFirm(user, QStringLiteral("Zimmerei"));
            break;
        case Prefill:
            addAnAddressList(user);
            user.type(QStringLiteral("Bauherr"));
            break;
        }
        if (seen)
            user.waitFor(boxUp).pause();
        user.key(key);
        user.waitFor(boxUp);
        // No key typed on through a box that came up in the middle of typing answers it.
        if (answer && question != DeleteReport)
            user.pause();
        if (answer) {
            user.press(Qt::Key(answer));
        } else {
            user.then([] {
                auto* box = KvzTest::boxOnScreen();
                QAbstractButton* keeps = box->button(QMessageBox::No);
                QTest::mouseClick(keeps ? keeps : box->buttons().first(), Qt::LeftButton);
            });
        }
        if (question == Notice) {
            user.waitFor([] { return qobject_cast<KVZCompanyDialog*>(QApplication::activeWindow()); })
                .then([&shown] {
                    shown = qobject_cast<KVZCompanyDialog*>(QApplication::activeWindow())->le_company->text();
                })
                .press(Qt::Key_Return);
        }
        user.start();
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);
        settle();
        QCOMPARE(KVZMessageBox::shown().size(), 1);

        switch (question) {
        case DeleteReport:
            QCOMPARE(wind()->text(), field);
            QVERIFY(save());
            QCOMPARE(stored(QStringLiteral("SELECT env_weather3 FROM entry WHERE id = %1").arg(reportId))
                         .toString(),
                     field);
            break;
        case RefusedTime:
            // As it was typed, refused and open for the correction.
            QCOMPARE(timeFrom()->text(), beforeTheBox);
            QVERIFY(timeFrom()->hasFocus());
            break;
        case Notice: {
            QCOMPARE(shown, field);
            // The save writes the cell still open with the firm made.
            QVERIFY(save());
            QCOMPARE(storedFirm(), field);
            break;
        }
        case Prefill:
            // The name's editor is still open: Return takes it.
            KvzTest::pressKey(Qt::Key_Return);
            settle();
            QCOMPARE(fieldNow(), field);
            break;
        }
    }

    // A burst of typing through a box come up unasked, or through a hold, goes on as typed or
    // stops whole. Through a box only the keys that type go on, and no key of the burst acts on
    // the box: the first other key (Tab, Return, Home) ends what goes on, it and every key after
    // it going nowhere; only a key typed after a pause answers the box. Through a hold the keys
    // go on as typed, Tab, Return and Home among them, a command key ending the burst. A name
    // typed on through the box that comes with a new row is the row's. Compared: the form, the
    // row, the fields as the user sees them, the box's check box and what the file holds.
    void aBurstGoesOnAsTypedOrStopsWhole_data()
    {
        QTest::addColumn<int>("through");
        QTest::addColumn<QStringList>("burst"); // typed on once the box shows or the hold began
        QTest::addColumn<bool>("seen");         // typed after a pause, at the box seen
        QTest::addColumn<QString>("field");     // where the typing went, as shown afterwards
        QTest::addColumn<QString>("next");      // the field after it in the Tab order, shown last if not empty
        QTest::addColumn<int>("lateMs");        // how long after the burst the program gets to it
        const struct
        {
            const char* name;
            Through through;
            QString lead; // typed before the box came or the hold began
            QString typed;
        } ways[] = {{"the notice before the form", ThroughNotice, "D", "achdecker Nord"},
                    {"the question with a new address list", ThroughPrefill, "", "Bauherr Liste"},
                    {"the question with an address list its first letter starts", ThroughPrefillTyped, "B",
                     "auherr Liste"},
                    {"the notice with a new firm row", ThroughNewFirm, "", "Zimmerei Holz"}};
        for (const auto& way : ways) {
            const QString typed = way.lead + way.typed;
            QTest::addRow("%s, letters and blanks", way.name)
                << int(way.through) << QStringList{way.typed} << false << typed << "" << 0;
            // Tab and Home go on as typed: the new row's next cell, the start of the name; into the
            // form, as through the form alone, they end the burst.
            const bool intoAForm = way.through == ThroughNotice;
            QTest::addRow("%s, letters, Tab, letters", way.name)
                << int(way.through) << QStringList{way.typed, "<Tab>", "Lattung 12 Stk"} << false << typed
                << (intoAForm ? "" : "Lattung 12 Stk") << 0;
            QTest::addRow("%s, letters, Return, letters", way.name)
                << int(way.through) << QStringList{way.typed, "<Return>", "Lattung"} << false << typed << "" << 0;
            QTest::addRow("%s, letters, Home, letters", way.name)
                << int(way.through) << QStringList{way.typed, "<Home>", "Alt "} << false
                << (intoAForm ? typed : "Alt " + typed) << ""
                << 0;
            QTest::addRow("%s, letters, Ctrl+V, letters", way.name)
                << int(way.through) << QStringList{way.typed, "^V", "Lattung"} << false << typed << "" << 0;
            QTest::addRow("%s, letters, Return, letters, got to late", way.name)
                << int(way.through) << QStringList{way.typed, "<Return>", "Lattung"} << false << typed << ""
                << 1200;
            // At the box seen: the name as it was before the box, the new row's given name.
            QTest::addRow("%s, at the box seen, letters and blanks", way.name)
                << int(way.through) << QStringList{way.typed} << true
                << (way.through == ThroughPrefill ? QStringLiteral("Neue Adressliste") : way.lead) << "" << 0;
        }
        // A name learned before: its list is open as it is typed, and takes the Tab first.
        QTest::newRow("the question with a new address list, a learned name, Tab, letters")
            << int(ThroughPrefillLearned) << QStringList{"Bauherr Liste", "<Tab>", "Lattung 12 Stk"} << false
            << "Bauherr Liste" << "Lattung 12 Stk" << 0;
        // Nothing goes on through the warning about a value refused: the field keeps the value
        // for its correction, and no key of the burst answers the warning.
        for (const int late : {0, 1200}) {
            QTest::addRow("the warning about 2500, letters, Return, letters%s", late ? ", got to late" : "")
                << int(ThroughRefusal) << QStringList{"Hagel", "<Return>", "x"} << false << "2500" << "" << late;
        }
        // The hold's rows begin in "Temperatur" with "1" typed, "Luftfeuchte" after it; or in
        // "Leistungsstand" with "ab".
        QTest::newRow("a hold, letters") << int(ThroughHold) << QStringList{"2"} << false << "12" << "" << 0;
        QTest::newRow("a hold, letters, Tab, letters")
            << int(ThroughHold) << QStringList{"2", "<Tab>", "80"} << false << "12" << "80" << 0;
        QTest::newRow("a hold, letters, Home, letters")
            << int(ThroughHold) << QStringList{"2", "<Home>", "-"} << false << "-12" << "" << 0;
        QTest::newRow("a hold, letters, Ctrl+V, letters")
            << int(ThroughHold) << QStringList{"2", "^V", "3"} << false << "12" << "" << 0;
        QTest::newRow("a hold, letters, Return, letters in a text")
            << int(ThroughHold) << QStringList{"c", "<Return>", "de"} << false << "abc\nde" << "" << 0;
        QTest::newRow("a hold, letters, Tab, letters, got to late")
            << int(ThroughHold) << QStringList{"2", "<Tab>", "80"} << false << "12" << "80" << 1200;
        // A notice without a button shows nothing to answer: no pause ends the typing through it.
        QTest::newRow("a hold, its notice seen, letters, Tab, letters")
            << int(ThroughHold) << QStringList{"2", "<Tab>", "80"} << true << "12" << "80" << 0;
        // Typed into a firm's list, "Keller" before the hold: the list closes as the notice comes
        // up and opens again with the text typed so far, the blank kept; Tab takes the firm
        // reached ("Kran" alone would reach "Kranbau Nord").
        for (const int late : {0, 1200}) {
            QTest::addRow("a hold at a firm's list, a blank, letters, Tab%s", late ? ", got to late" : "")
                << int(ThroughHoldAtAList) << QStringList{" Kran", "<Tab>"} << false << "Keller Kranbau"
                << "" << late;
        }
    }

    void aBurstGoesOnAsTypedOrStopsWhole()
    {
        QFETCH(int, through);
        QFETCH(QStringList, burst);
        QFETCH(bool, seen);
        QFETCH(QString, field);
        QFETCH(QString, next);
        QFETCH(int, lateMs);
        const bool holds = through == ThroughHold || through == ThroughHoldAtAList;
        const bool inText = burst.contains(QStringLiteral("<Return>")) && through == ThroughHold;
        const bool prefills =
            through == ThroughPrefill || through == ThroughPrefillTyped || through == ThroughPrefillLearned;
        QWidget* typedInto = inText ? static_cast<QWidget*>(editor()->ui.entrydataProgress->editor())
                                    : editor()->ui.entrydataEnvTemperature;
        KVZCompanyTableView* firms = w->projectDataDialog->ui.tableViewCompanies2;
        std::unique_ptr<KVZBusyNotice> hold;
        QString shown;
        bool checked = true;
        KvzTest::Typist user;
        if (!holds) {
            KVZMessageBox::setNextBoxHandler([&checked](QMessageBox& box) {
                const int answer = box.exec();
                checked = box.checkBox() && box.checkBox()->isChecked();
                return answer;
            });
        }
        switch (through) {
        case ThroughNotice:
            typeANewFirm(user, QStringLiteral("D"));
            break;
        case ThroughPrefillLearned: {
            QSettings settings;
            settings.beginGroup(QStringLiteral("completer_42/Adressliste/Adressenliste"));
            settings.beginWriteArray(QStringLiteral("values"), 1);
            settings.setArrayIndex(0);
            settings.setValue(QStringLiteral("centry"), QStringLiteral("Bauherr Liste"));
            settings.endArray();
            addAnAddressList(user);
            break;
        }
        case ThroughPrefill:
            addAnAddressList(user);
            break;
        case ThroughPrefillTyped:
            openMailDialog();
            user.click([this] { return mail->ui.tableViewAddresslist->viewport(); })
                .type(QStringLiteral("B"));
            break;
        case ThroughNewFirm:
            KVZDialogs::setNextHandler([](QDialog* projectData) { return projectData->exec(); });
            user.then([this] { w->ui.actionSettingsCompanyList->trigger(); })
                .waitFor([this] { return QApplication::activeWindow() == w->projectDataDialog; })
                .click([firms] { return firms->addButton(); });
            break;
        case ThroughRefusal:
            clickInto(timeFrom());
            QTest::keyClick(timeFrom(), Qt::Key_A, Qt::ControlModifier);
            user.type(QStringLiteral("2500")).press(Qt::Key_Tab);
            break;
        case ThroughHold:
        case ThroughHoldAtAList:
            if (through == ThroughHoldAtAList) {
                openCompanyCell({QStringLiteral("Keller Kranbau"), QStringLiteral("Kranbau Nord")});
                user.type(QStringLiteral("Keller"));
            } else {
                clickInto(typedInto);
                QTest::keyClicks(typedInto, inText ? QStringLiteral("ab") : QStringLiteral("1"));
            }
            user.then([this, &hold] {
                hold = std::make_unique<KVZBusyNotice>(w.get(), QStringLiteral("Cloud Synchronisation"),
                                                       QStringLiteral("Cloud-Synchronisation läuft."));
            });
            break;
        }
        QPointer<QWidget> focusInTheBox;
        user.waitFor(boxUp).then([&focusInTheBox] { focusInTheBox = QApplication::focusWidget(); });
        if (seen)
            user.pause();
        // The program busy as the burst is typed, 60 ms a key, and getting to it late.
        if (lateMs)
            user.busy(60);
        typeBurst(user, burst);
        if (lateMs)
            user.getsTo(lateMs);
        // The user sees the box, reads it and answers it; the work ends.
        bool focusMovedInTheBox = true;
        if (holds) {
            user.then([&hold] { hold.reset(); });
        } else {
            user.waitFor(boxUp).then([&] { focusMovedInTheBox = QApplication::focusWidget() != focusInTheBox; });
            user.pause().press(prefills ? Qt::Key_Escape : Qt::Key_Return);
        }
        if (through == ThroughRefusal) {
            user.waitFor([] { return !boxUp(); }).then([this, &shown] {
                shown = timeFrom()->hasFocus() ? timeFrom()->text() : textOf(QApplication::focusWidget());
            });
        }
        switch (through) {
        case ThroughNotice:
            user.waitFor([] { return qobject_cast<KVZCompanyDialog*>(QApplication::activeWindow()); })
                .then([&shown] {
                    shown = qobject_cast<KVZCompanyDialog*>(QApplication::activeWindow())->le_company->text();
                })
                .press(Qt::Key_Return);
            break;
        case ThroughPrefill:
        case ThroughPrefillTyped:
        case ThroughPrefillLearned:
        case ThroughNewFirm:
            // The new row's first cell, open with what was typed for it.
            user.waitFor([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()) && !boxUp(); })
                .then([&shown] { shown = textOf(QApplication::focusWidget()); })
                .press(prefills ? Qt::Key_Return : Qt::Key_Tab);
            if (through == ThroughNewFirm)
                user.then([this] { w->projectDataDialog->ui.pushButtonOk->click(); });
            break;
        case ThroughRefusal:
        case ThroughHold:
        case ThroughHoldAtAList:
            break;
        }
        user.start();
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);
        settle();

        if (through == ThroughHoldAtAList) {
            QCOMPARE(workforce()->kvzModel()->index(0, QStringLiteral("company_id")).data().toString(),
                     field);
            QVERIFY(save());
            QCOMPARE(storedFirm(), field);
            return;
        }
        if (through == ThroughHold) {
            QCOMPARE(textOf(typedInto), field);
            if (!inText)
                QCOMPARE(editor()->ui.entrydataEnvHumidity->text(), next);
            KVZDocument::setModified(true);
            QVERIFY(save());
            if (!inText) {
                QCOMPARE(stored(QStringLiteral("SELECT env_temperature || '|' || env_humidity FROM entry "
                                               "WHERE id = %1")
                                    .arg(reportId))
                             .toString(),
                         field + '|' + next);
            }
            return;
        }
        QCOMPARE(shown, next.isEmpty() ? field : next);
        // No key of the burst acted on the box: its focus and its check box as they came, its
        // answer the user's.
        QVERIFY(!focusMovedInTheBox);
        QVERIFY(!checked);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        switch (through) {
        case ThroughNotice:
            QVERIFY(save());
            QCOMPARE(storedFirm(), field);
            break;
        case ThroughPrefill:
        case ThroughPrefillTyped:
        case ThroughPrefillLearned:
            QCOMPARE(doc()->modelAddresslist()->data(0, QStringLiteral("name"), Qt::EditRole).toString(), field);
            break;
        case ThroughNewFirm:
            QVERIFY(save());
            QCOMPARE(stored(QStringLiteral("SELECT type FROM company WHERE category = 2")).toString(), field);
            break;
        case ThroughRefusal:
            QVERIFY(timeFrom()->hasFocus());
            break;
        }
    }

    // In "Leistungsstand" the user types "ab" Return "cd"; after "ab" a box comes up unasked.
    // Whether the box keeps off the keyboard or a window manager gives it the keyboard as it
    // comes, Return goes on into the text as typed, a line break before "cd", once the box is
    // answered; its answer is the user's, after a pause.
    void aReturnTypedOnThroughABoxGoesOnInAText_data()
    {
        QTest::addColumn<bool>("boxHasTheKeyboard");
        QTest::addColumn<bool>("late");
        for (const bool keyboard : {false, true}) {
            const char* box = keyboard ? "the box given the keyboard" : "the box without the keyboard";
            QTest::addRow("%s, at pace", box) << keyboard << false;
            QTest::addRow("%s, got to late", box) << keyboard << true;
        }
    }

    void aReturnTypedOnThroughABoxGoesOnInAText()
    {
        QFETCH(bool, boxHasTheKeyboard);
        QFETCH(bool, late);
        QTextEdit* text = editor()->ui.entrydataProgress->editor();
        clickInto(text);
        int answered = -2;
        connect(text, &QTextEdit::textChanged, this, [text, &answered] {
            if (text->toPlainText() != QLatin1String("ab") || answered != -2)
                return;
            const KVZBoxKind comesUnasked(KVZTypedKeys::Kind::Unasked);
            answered = KVZMessageBox::choose(text, QMessageBox::Information, QStringLiteral("Hinweis"),
                                             QStringLiteral("Weiter?"), {QStringLiteral("&Weiter")}, 0, 0);
        });
        KvzTest::showNextBox();
        KvzTest::Typist user;
        user.type(QStringLiteral("ab")).waitFor(boxUp);
        if (late || boxHasTheKeyboard)
            user.busy(60);
        // A window manager that focuses every new window: the keys typed on go to the box.
        if (boxHasTheKeyboard)
            user.windowManagerFocuses(KvzTest::boxOnScreen);
        user.press(Qt::Key_Return).type(QStringLiteral("cd"));
        if (late || boxHasTheKeyboard)
            user.getsTo(late ? 1200 : 0);
        user.pause()
            .waitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeWindow()) != nullptr; })
            .press(Qt::Key_Return);
        user.start();
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);
        settle();
        QCOMPARE(answered, 0);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(text->toPlainText(), QStringLiteral("ab\ncd"));
        QVERIFY(save());
        QTextDocument storedText;
        storedText.setHtml(
            stored(QStringLiteral("SELECT progress FROM entry WHERE id = %1").arg(reportId)).toString());
        QCOMPARE(storedText.toPlainText(), QStringLiteral("ab\ncd"));
    }

    // "+" of "Gewerke/Baufirmen" brings the personal-data notice before the new row; the user
    // types the row on at once, cell by cell. However late the program shows the notice or gets
    // to the keys, the keys typed sooner after it showed than anyone can react are the row's, and
    // go on cell by cell once the user has answered the notice. A key typed half a second after
    // it showed, when it came a pause after the click, is its answer. In the table's large window
    // over the dialog, the first letter typed at the empty table starts the row and the notice.
    void aNewFirmRowTypedThroughTheNotice_data()
    {
        QTest::addColumn<int>("clickToNoticeMs"); // the program blocked from the click to the notice
        QTest::addColumn<int>("lateMs");          // how long after the burst the program gets to it
        QTest::addColumn<int>("answerAfterMs");   // an answer so long after the notice shows; 0: none
        QTest::addColumn<bool>("largeWindow");    // typed at the empty table of its large window
        QTest::newRow("at pace") << 0 << 0 << 0 << false;
        QTest::newRow("got to late") << 0 << 1200 << 0 << false;
        QTest::newRow("the notice shown 1.2 s after the click") << 1200 << 0 << 0 << false;
        QTest::newRow("the notice shown 1.2 s after the click, got to late") << 1200 << 1200 << 0 << false;
        QTest::newRow("the notice shown 1.2 s after the click, answered half a second after it shows")
            << 1200 << 0 << 500 << false;
        QTest::newRow("typed at the empty table of its large window") << 0 << 0 << 0 << true;
    }

    void aNewFirmRowTypedThroughTheNotice()
    {
        QFETCH(int, clickToNoticeMs);
        QFETCH(int, lateMs);
        QFETCH(int, answerAfterMs);
        QFETCH(bool, largeWindow);
        KVZCompanyTableView* firms = w->projectDataDialog->ui.tableViewCompanies2;
        // The program busy between the click on "+" and its notice, the clock running.
        const QMetaObject::Connection busy =
            connect(firms->addButton(), &QAbstractButton::pressed, firms, [clickToNoticeMs] {
                KVZClock::setSteadyMs(KVZClock::steadyMs() + clickToNoticeMs);
            });
        QPointer<QDialog> large;
        KVZDialogs::setNextHandler([](QDialog* projectData) { return projectData->exec(); });
        KVZDialogs::setNextHandler([&large](QDialog* dialog) {
            large = dialog;
            return dialog->exec();
        });
        KvzTest::showNextBox();
        KvzTest::Typist user;
        user.then([this] { w->ui.actionSettingsCompanyList->trigger(); })
            .waitFor([this] { return QApplication::activeWindow() == w->projectDataDialog; });
        if (largeWindow)
            user.click([firms] { return firms->bigviewButton(); })
                .waitFor([&large] { return large && QApplication::activeWindow() == large; });
        else
            user.click([firms] { return firms->addButton(); }).waitFor(boxUp);
        if (answerAfterMs) {
            // Return answers it by its button, whatever its text with links.
            user.then([answerAfterMs] { KVZClock::setSteadyMs(KVZClock::steadyMs() + answerAfterMs); })
                .press(Qt::Key_Return)
                .waitFor([] { return !boxUp(); });
        } else {
            user.then([] { KVZClock::setSteadyMs(KVZClock::steadyMs() + 100); });
        }
        if (lateMs)
            user.busy(60);
        typeBurst(user, {"Rohbau", "<Tab>", "<Tab>", "Keller", "<Tab>", "Keller Bau GmbH"});
        if (lateMs)
            user.getsTo(lateMs);
        if (!answerAfterMs)
            user.waitFor(boxUp).pause().press(Qt::Key_Return);
        // Tab from the last cell typed into writes it.
        user.waitFor([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()) && !boxUp(); })
            .press(Qt::Key_Tab);
        if (largeWindow)
            user.then([&large] { qobject_cast<KVZTableViewDialog*>(large.data())->closeButton()->click(); })
                .waitFor([this] { return QApplication::activeWindow() == w->projectDataDialog; });
        user.then([this] { w->projectDataDialog->ui.pushButtonOk->click(); });
        user.start();
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);
        disconnect(busy);
        settle();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QVERIFY(save());
        QCOMPARE(stored(QStringLiteral("SELECT type || '|' || firstname || '|' || lastname || '|' || company "
                                       "FROM company WHERE category = 2"))
                     .toString(),
                 QStringLiteral("Rohbau||Keller|Keller Bau GmbH"));
    }

    // "Bericht löschen" answered by its button's letter with Alt (Alt down, the letter, Alt up):
    // that one key answers it, and the keys typed on at once go where the focus goes back, in
    // order, also when the program gets to them late. "ab" Tab "cd" fill the weather and the
    // precipitation; no learned text that "b" begins ("bedeckt") stands for a lost "a".
    void keysTypedAfterAnAltAnswerGoOn_data() { KvzTest::atPaceAndLate(); }

    void keysTypedAfterAnAltAnswerGoOn()
    {
        QFETCH(bool, late);
        clickInto(weather());
        KvzTest::showNextBox();
        KvzTest::Typist user;
        user.then([this] {
                KVZUserTime::noteClick();
                w->ui.actionEntryDelete->trigger();
            })
            .waitFor(boxUp);
        if (late)
            user.busy(60);
        user.press(Qt::Key_N, Qt::AltModifier)
            .type(QStringLiteral("ab"))
            .press(Qt::Key_Tab)
            .type(QStringLiteral("cd"));
        if (late)
            user.getsTo(1200);
        user.start();
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);
        QTRY_COMPARE(editor()->ui.entrydataEnvWeather2->text(), QStringLiteral("cd"));
        QCOMPARE(weather()->text(), QStringLiteral("ab"));
        QCOMPARE(editor()->currentReportId(), reportId);
        QVERIFY(save());
        QCOMPARE(stored(QStringLiteral("SELECT env_weather1 || '|' || env_weather2 FROM entry WHERE id = %1")
                            .arg(reportId))
                     .toString(),
                 QStringLiteral("ab|cd"));
    }

    // The report is left by a command that shows another: "Bericht löschen" answered "Ja" by Alt
    // and its letter or by a click, "Neu" or "Kopieren" clicked in the tool bar, "X" typed into the
    // weather before. "ab" Tab "cd" typed on at once go on whole in the report shown then, from the
    // field the user was in, also when the program gets to them late: every field of it shows what
    // it held and the two typed, and the save stores that; the report left keeps its "X".
    void keysTypedOnGoIntoTheReportShownThen_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("late");
        const char* const names[] = {"a delete answered by Alt and its letter",
                                     "a delete answered by a click", "a new report", "a copy"};
        for (int command = DeleteByAlt; command <= CopyReport; ++command) {
            QTest::addRow("%s, at pace", names[command]) << command << false;
            QTest::addRow("%s, got to late", names[command]) << command << true;
        }
    }

    void keysTypedOnGoIntoTheReportShownThen()
    {
        QFETCH(int, command);
        QFETCH(bool, late);
        const bool deletes = command == DeleteByAlt || command == DeleteByClick;
        QAction* const action = deletes                 ? w->ui.actionEntryDelete
                                : command == NewReport ? w->ui.actionEntryNew
                                                       : w->ui.actionEntryCopy;
        // The report shown afterwards, as it shows with nothing typed: for a new report or a copy
        // one made the same way beforehand and taken back.
        QStringList expected;
        if (deletes) {
            editor()->gotoRow(1);
            settle();
            expected = shownFields();
            editor()->gotoRow(0);
        } else {
            action->trigger();
            settle();
            expected = shownFields();
            KVZMessageBox::setNextAnswer(QMessageBox::Yes);
            w->ui.actionEntryDelete->trigger();
            editor()->gotoRow(0);
        }
        settle();
        QCOMPARE(editor()->currentReportId(), reportId);
        KVZMessageBox::clearShown();
        // A copy takes the "X" along.
        const QString weatherShown = command == CopyReport ? QStringLiteral("Xab") : QStringLiteral("ab");
        for (QString& field : expected) {
            if (field == QLatin1String("entrydataEnvWeather1="))
                field += weatherShown;
            else if (field == QLatin1String("entrydataEnvWeather2="))
                field += QLatin1String("cd");
        }
        QVERIFY(expected.contains("entrydataEnvWeather1=" + weatherShown));
        typeInto(weather(), QStringLiteral("X"));

        KvzTest::Typist user;
        if (deletes) {
            KvzTest::showNextBox();
            user.then([action] {
                    KVZUserTime::noteClick();
                    action->trigger();
                })
                .waitFor(boxUp);
        }
        if (late)
            user.busy(60);
        if (command == DeleteByAlt)
            user.press(yesLetter(), Qt::AltModifier);
        else if (command == DeleteByClick)
            user.click([] { return KvzTest::boxOnScreen()->button(QMessageBox::Yes); });
        else
            user.click([this, action] { return w->ui.mainToolBar->widgetForAction(action); });
        user.type(QStringLiteral("ab")).press(Qt::Key_Tab).type(QStringLiteral("cd"));
        if (late)
            user.getsTo(1200);
        user.start();
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);
        settle();

        const int shownId = editor()->currentReportId();
        QVERIFY(shownId != reportId);
        QCOMPARE(shownFields(), expected);
        QCOMPARE(KVZMessageBox::shown().size(), deletes ? 1 : 0);
        QVERIFY(save());
        QCOMPARE(stored(QStringLiteral("SELECT env_weather1 || '|' || env_weather2 || '|' || env_weather3 || "
                                       "'|' || inspection_date FROM entry WHERE id = %1")
                            .arg(shownId))
                     .toString(),
                 weatherShown + "|cd||" + editor()->ui.entrydataInspectionDate->date().toString(Qt::ISODate));
        // The report left: gone, or with its "X".
        QCOMPARE(stored(QStringLiteral("SELECT group_concat(env_weather1) FROM entry WHERE id = %1")
                            .arg(reportId))
                     .toString(),
                 deletes ? QString() : QStringLiteral("X"));
    }

    // Keys held for a field go on only into that field while it shows the same report of the
    // same diary in the same window: typed at a question answered Yes, or typed while work held
    // the input, they go nowhere when the report went or another is shown, another diary was
    // opened or the window closed. No report, diary or window gets them.
    void heldKeysStayInTheirPlace_data()
    {
        QTest::addColumn<bool>("atTheQuestion"); // else typed while work holds the input
        QTest::addColumn<QString>("stays");      // what the field holds afterwards
        // The row's name says what moves.
        QTest::newRow("typed at the question, the report deleted") << true << "";
        QTest::newRow("typed meanwhile, the report deleted") << false << "";
        QTest::newRow("typed meanwhile, another report shown") << false << "";
        QTest::newRow("typed meanwhile, another diary opened") << false << "";
        QTest::newRow("typed meanwhile, the window closed") << false << "";
        QTest::newRow("typed meanwhile, nothing moved") << false << "ja";
    }

    void heldKeysStayInTheirPlace()
    {
        QFETCH(bool, atTheQuestion);
        QFETCH(QString, stays);
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        const QString other = path(QStringLiteral("Nachbarhaus.kz2"));
        QFile::copy(doc()->getFilepath(), other);
        const int otherReport = all()->data(1, QStringLiteral("id"), Qt::EditRole).toInt();
        clickInto(weather());
        const QPointer<QLineEdit> field = weather();

        if (atTheQuestion) {
            KvzTest::showNextBox();
            KvzTest::Typist user;
            user.then([this] { w->ui.actionEntryDelete->trigger(); })
                .waitFor(boxUp)
                .type(QStringLiteral("ja"))
                .then([] {
                    auto* box = KvzTest::boxOnScreen();
                    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
                });
            user.start();
            QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);
        } else {
            const KVZInputHold hold;
            QTest::keyClicks(field, QStringLiteral("ja"));
            QCOMPARE(field->text(), QString());
            if (row.endsWith(QLatin1String("deleted"))) {
                KVZMessageBox::setNextAnswer(QMessageBox::Yes);
                editor()->actionDelete();
            } else if (row.endsWith(QLatin1String("report shown"))) {
                editor()->actionToNext();
            } else if (row.endsWith(QLatin1String("diary opened"))) {
                QCOMPARE(w->openDocument(other, true, true), 0);
            } else if (row.endsWith(QLatin1String("closed"))) {
                w->close();
            }
        }
        settle();
        if (row.endsWith(QLatin1String("closed"))) {
            QVERIFY(!w->isVisible());
            QCOMPARE(
                KvzTest::scalarInFile(path(QStringLiteral("Halle.kz2")),
                                      QStringLiteral("SELECT COUNT(*) FROM entry WHERE env_weather1 <> ''"))
                    .toInt(),
                0);
            return;
        }
        QCOMPARE(weather()->text(), stays);
        if (!stays.isEmpty())
            return;
        QVERIFY(editor()->currentReportId() != -1);
        if (row.endsWith(QLatin1String("deleted")))
            QCOMPARE(editor()->currentReportId(), otherReport);
        KVZDocument::setModified(true);
        QVERIFY(save());
        QCOMPARE(stored(QStringLiteral("SELECT COUNT(*) FROM entry WHERE env_weather1 <> ''")).toInt(), 0);
    }
};

KVZ_TEST_MAIN(TstBoxKeys)
#include "tst_boxkeys.moc"
