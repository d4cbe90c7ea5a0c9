#include "kvzallentrytablemodel.h"
#include "kvzautotexts.h"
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
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"
#include "kvztypedkeys.h"
#include "kvztypist.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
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

bool boxUp()
{
    return qobject_cast<QMessageBox*>(QApplication::activeWindow()) != nullptr;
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

    QVariant stored(const QString& sql) { return KvzTest::scalarInFile(doc()->getFilepath(), sql); }

    bool save()
    {
        w->ui.actionFileSave->trigger();
        settle();
        return !doc_modified;
    }

    // The company cell of a new workforce row, open; a firm in the list that "Z" begins none of.
    void openCompanyCell()
    {
        KVZSqlTableModel* firms = doc()->modelCompany2();
        firms->setData(doc()->appendCompany2(), QStringLiteral("company"), QStringLiteral("Keller Kranbau"));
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

private slots:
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
            user.then([this] { w->ui.actionEntryDelete->trigger(); });
            break;
        case RefusedTime:
            clickInto(timeFrom());
            QTest::keyClick(timeFrom(), Qt::Key_A, Qt::ControlModifier);
            user.type(QStringLiteral("2500")).press(Qt::Key_Tab);
            break;
        case Notice:
            openCompanyCell();
            KVZDialogs::setNextHandler([](QDialog* form) { return form->exec(); });
            user.type(QStringLiteral("Zimmerei"));
            break;
        case Prefill:
            openMailDialog();
            user.then([this] {
                QWidget* lists = mail->ui.tableViewAddresslist->viewport();
                QTest::mouseDClick(lists, Qt::LeftButton, {}, QPoint(5, lists->height() - 5));
            });
            user.type(QStringLiteral("Bauherr"));
            break;
        }
        if (seen)
            user.waitFor(boxUp).pause();
        user.key(key);
        user.waitFor(boxUp);
        if (answer) {
            user.press(Qt::Key(answer));
        } else {
            user.then([] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeWindow());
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
            QCOMPARE(stored(QStringLiteral("SELECT company FROM company WHERE id = (SELECT company_id FROM "
                                           "entry_workforce WHERE entry_id = %1)")
                                .arg(reportId))
                         .toString(),
                     field);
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
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeWindow());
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
