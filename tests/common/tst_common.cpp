#include "ckzsettings.h"
#include "ckzshared.h"
#include "kvzbusynotice.h"
#include "kvzbuttonorder.h"
#include "kvzchangemarks.h"
#include "kvzclock.h"
#include "kvzcommandlock.h"
#include "kvzcuttexts.h"
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzdiscardquestion.h"
#include "kvzeditingdialog.h"
#include "kvzfiledialoghelper.h"
#include "kvzfiledialogs.h"
#include "kvzfilefixtures.h"
#include "kvzinputfilters.h"
#include "kvzinputhold.h"
#include "kvzinvalidvalue.h"
#include "kvzmessagebox.h"
#include "kvzprogramlanguage.h"
#include "kvzstubopeners.h"
#include "kvztestsupport.h"
#include "kvztextroom.h"
#include "kvztypedkeys.h"
#include "kvztypist.h"
#include "kvzusertime.h"
#include "kvzwhenfree.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QDropEvent>
#include <QExposeEvent>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QScopeGuard>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <optional>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>

Q_DECLARE_METATYPE(QSqlError)
Q_DECLARE_METATYPE(std::function<void(QWidget*)>)
Q_DECLARE_METATYPE(std::function<void()>)
Q_DECLARE_METATYPE(std::function<QWidget*()>)

namespace {
// An application-wide event filter for the time it lives: the function sees every event and
// answers whether it is taken.
class EventWatch : public QObject
{
public:
    explicit EventWatch(std::function<bool(QObject*, QEvent*)> see) : see(std::move(see))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override { return see(watched, event); }

private:
    std::function<bool(QObject*, QEvent*)> see;
};

// When the keys are typed at a box.
enum BoxKeysTyped
{
    ThroughItsComingUp,
    ThroughItsComingUpLate, // the program busy meanwhile
    AfterLongWork,          // the check that brings it takes longer than a pause, the typing goes on
    AtOnceAfterAClick,      // the user not typing as it came up
    AfterAPause,
    ComingAtAPause // come up when the user paused, typed at half a second after it showed
};

// The marks of a diary as a document lends them, and the writes into its file.
struct LentMarks
{
    QVector<bool> marks;
    qint64 writes = 0;

    explicit LentMarks(const QVector<bool>& marks) : marks(marks)
    {
        KVZChangeMarks::lend({[this] { return this->marks; },
                              [this](const QVector<bool>& m) { this->marks = m; },
                              [this] { return writes; }});
    }
    ~LentMarks() { KVZChangeMarks::lend({}); }
};

// An editing dialog whose change is a mark set while it is open.
class MarkingDialog : public KVZEditingDialog
{
public:
    using KVZEditingDialog::KVZEditingDialog;

protected:
    bool hasChanges() const override { return true; }
};
} // namespace

class TestCommon : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QSettings().clear();
        KVZMessageBox::clearShown();
    }

    // Answers a failed row left queued go with it, not to the rows after it.
    void cleanup()
    {
        KVZMessageBox::clearShown();
        KVZFileDialogHelper::setTestMode(true);
        KVZDialogs::clearShown();
    }

    void messageBoxAnswersFromQueue()
    {
        KVZMessageBox::setNextAnswer(QMessageBox::No);
        QCOMPARE(KVZMessageBox::question(nullptr, "Warnung", "Weiter?", QMessageBox::Yes | QMessageBox::No,
                                         QMessageBox::Yes),
                 QMessageBox::No);
        // empty queue: the default button answers
        QCOMPARE(KVZMessageBox::question(nullptr, "Warnung", "Weiter?", QMessageBox::Yes | QMessageBox::No,
                                         QMessageBox::Yes),
                 QMessageBox::Yes);
        KVZMessageBox::setNextChoice(1);
        QCOMPARE(KVZMessageBox::choose(nullptr, QMessageBox::Question, "T", "X", {"A", "B"}, 0, 1), 1);
        QCOMPARE(KVZMessageBox::shown().size(), 3);
        QCOMPARE(KVZMessageBox::lastShown().buttons, QStringList({"A", "B"}));
        QCOMPARE(KVZMessageBox::shown().first().icon, QMessageBox::Question);
    }

    void messageBoxCheckBox()
    {
        // the queued check state answers; without one the box keeps its start state
        KVZMessageBox::setNextCheckState(true);
        bool checked = false;
        KVZMessageBox::withCheckBox(nullptr, QMessageBox::Information, "Hinweis", "Text",
                                    "Diese Meldung nicht mehr anzeigen", &checked);
        QVERIFY(checked);
        QCOMPARE(KVZMessageBox::lastShown().checkBoxText, QString("Diese Meldung nicht mehr anzeigen"));
        QVERIFY(KVZMessageBox::lastShown().checked);

        checked = false;
        KVZMessageBox::setNextAnswer(QMessageBox::No);
        QCOMPARE(KVZMessageBox::withCheckBox(nullptr, QMessageBox::Question, "Frage", "Weiter?", "Nie wieder",
                                             &checked, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes),
                 QMessageBox::No);
        QVERIFY(!checked);
        QVERIFY(!KVZMessageBox::lastShown().checked);

        // own buttons with a check box: the default index answers an empty queue
        checked = false;
        KVZMessageBox::setNextCheckState(true);
        QCOMPARE(KVZMessageBox::chooseWithCheckBox(nullptr, QMessageBox::Information, "Speichern", "Text",
                                                   {"Bereinigen", "Abbrechen"}, "Nie wieder", &checked, 1, 1),
                 1);
        QVERIFY(checked);
        QCOMPARE(KVZMessageBox::lastShown().buttons, QStringList({"Bereinigen", "Abbrechen"}));
        KVZMessageBox::setNextChoice(0);
        QCOMPARE(KVZMessageBox::chooseWithCheckBox(nullptr, QMessageBox::Information, "Speichern", "Text",
                                                   {"Bereinigen", "Abbrechen"}, "Nie wieder", &checked, 0, 1),
                 0);
        QVERIFY(checked); // the start state stays without a queued one
    }

    // A box records its default button and the button Escape gives, a standard one by its name,
    // an own one by its text; Escape and the close request of the shown box give that button.
    void messageBoxRecordsItsDefaultAndEscapeButtons_data()
    {
        using Ask = std::function<void()>;
        QTest::addColumn<QString>("defaultButton");
        QTest::addColumn<QString>("escapeButton");
        QTest::addColumn<Ask>("ask");
        const auto row = [](const char* name, const char* defaultButton, const char* escapeButton, Ask ask) {
            QTest::newRow(name) << QString(defaultButton) << QString(escapeButton) << ask;
        };
        row("message", "", "Ok", [] { KVZMessageBox::information(nullptr, "Hinweis", "Gespeichert."); });
        row("Yes or No", "No", "No", [] {
            KVZMessageBox::question(nullptr, "Frage", "Löschen?", QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No);
        });
        row("OK or Abort", "Abort", "Abort", [] {
            KVZMessageBox::question(nullptr, "Frage", "Löschen?", QMessageBox::Ok | QMessageBox::Abort,
                                    QMessageBox::Abort);
        });
        row("Save, Discard or Cancel", "Save", "Cancel", [] {
            KVZMessageBox::question(nullptr, "Frage", "Speichern?",
                                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                    QMessageBox::Save);
        });
        row("own buttons", "C", "C", [] {
            KVZMessageBox::choose(nullptr, QMessageBox::Question, "T", "X", {"A", "B", "C"}, 2, 2);
        });
        row("own buttons, no escape", "A", "", [] {
            KVZMessageBox::choose(nullptr, QMessageBox::Question, "T", "X", {"A", "B"}, 0, -1);
        });
        row("own buttons with a check box", "B", "B", [] {
            bool checked = false;
            KVZMessageBox::chooseWithCheckBox(nullptr, QMessageBox::Information, "T", "X", {"A", "B"},
                                              "Nie wieder", &checked, 1, 1);
        });
        row("prepared, one reject button", "Los", "Zurück", [] {
            QMessageBox box(QMessageBox::Question, "T", "X", QMessageBox::NoButton);
            box.setDefaultButton(box.addButton("Los", QMessageBox::AcceptRole));
            box.addButton("Zurück", QMessageBox::RejectRole);
            KVZMessageBox::exec(box);
        });
    }

    void messageBoxRecordsItsDefaultAndEscapeButtons()
    {
        QFETCH(QString, defaultButton);
        QFETCH(QString, escapeButton);
        QFETCH(std::function<void()>, ask);
        for (const bool closeRequest : {false, true}) {
            QString left = QStringLiteral("(not asked)");
            KVZMessageBox::setNextBoxHandler([&](QMessageBox& box) {
                box.show();
                if (closeRequest)
                    box.close();
                else
                    QTest::keyClick(&box, Qt::Key_Escape);
                left = KVZMessageBox::nameOf(box, box.clickedButton());
                box.hide();
                return -1;
            });
            ask();
            QCOMPARE(KVZMessageBox::lastShown().defaultButton, defaultButton);
            QCOMPARE(KVZMessageBox::lastShown().escapeButton, escapeButton);
            QCOMPARE(left, escapeButton);
        }
    }

    // A box of several buttons that names no default, or a choice whose default or Escape index
    // names no button of it, fails any test reaching it, naming its title: run in a child, where
    // it ends the program.
    void boxesMadeWronglyFail_data()
    {
        using Ask = std::function<void()>;
        QTest::addColumn<Ask>("ask");
        QTest::addColumn<QString>("fault");
        const QString noDefault = QStringLiteral("has several buttons and names no default button");
        const QString badDefault = QStringLiteral("names a default button it does not have");
        const QString badEscape = QStringLiteral("names an Escape button it does not have");
        QTest::newRow("prepared, no default") << Ask([] {
            QMessageBox box(QMessageBox::Question, "Ohne Vorgabe", "Weiter?",
                            QMessageBox::Yes | QMessageBox::No);
            KVZMessageBox::exec(box);
        }) << noDefault;
        QTest::newRow("choice, no default") << Ask([] {
            KVZMessageBox::choose(nullptr, QMessageBox::Question, "Ohne Vorgabe", "X", {"A", "B"}, -1, 1);
        }) << badDefault;
        QTest::newRow("choice, default past the buttons") << Ask([] {
            KVZMessageBox::choose(nullptr, QMessageBox::Question, "Ohne Vorgabe", "X", {"A", "B"}, 2, 1);
        }) << badDefault;
        QTest::newRow("choice, Escape past the buttons") << Ask([] {
            KVZMessageBox::choose(nullptr, QMessageBox::Question, "Ohne Vorgabe", "X", {"A", "B"}, 0, 2);
        }) << badEscape;
        QTest::newRow("choice, Escape below -1") << Ask([] {
            KVZMessageBox::choose(nullptr, QMessageBox::Question, "Ohne Vorgabe", "X", {"A", "B"}, 0, -2);
        }) << badEscape;
        QTest::newRow("choice with a check box, no default") << Ask([] {
            bool checked = false;
            KVZMessageBox::chooseWithCheckBox(nullptr, QMessageBox::Question, "Ohne Vorgabe", "X", {"A", "B"},
                                              "Nie wieder", &checked, -1, 1);
        }) << badDefault;
        QTest::newRow("choice with a check box, Escape past the buttons") << Ask([] {
            bool checked = false;
            KVZMessageBox::chooseWithCheckBox(nullptr, QMessageBox::Question, "Ohne Vorgabe", "X", {"A", "B"},
                                              "Nie wieder", &checked, 1, 5);
        }) << badEscape;
    }

    void boxesMadeWronglyFail()
    {
        QFETCH(std::function<void()>, ask);
        QFETCH(QString, fault);
        if (qEnvironmentVariableIsSet("KVZ_BOX_MADE_WRONGLY")) {
            ask();
            return;
        }
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KVZ_BOX_MADE_WRONGLY"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("boxesMadeWronglyFail:%1").arg(QLatin1String(QTest::currentDataTag()))});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, output.constData());
        QVERIFY2(output.contains(QStringLiteral("\"Ohne Vorgabe\" %1.").arg(fault).toUtf8()),
                 output.constData());
    }

    // A choice is a real box that a handler can show and answer with a key; its buttons are
    // recorded as given.
    void choiceBoxGoesToTheHandler()
    {
        QString focused;
        KVZMessageBox::setNextBoxHandler([&focused](QMessageBox& box) {
            box.show();
            QApplication::setActiveWindow(&box);
            if (!QTest::qWaitForWindowActive(&box))
                return -1;
            if (auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget())) {
                focused = button->text();
                QTest::keyClick(button, Qt::Key_Return);
            }
            return -1;
        });
        QCOMPARE(KVZMessageBox::choose(nullptr, QMessageBox::Question, "T", "X", {"A", "B", "C"}, 1, 2), 1);
        QCOMPARE(focused, QString("B"));
        QCOMPARE(KVZMessageBox::lastShown().buttons, QStringList({"A", "B", "C"}));
        // A handler that clicks nothing answers with its index.
        KVZMessageBox::setNextBoxHandler([](QMessageBox&) { return 2; });
        QCOMPARE(KVZMessageBox::choose(nullptr, QMessageBox::Question, "T", "X", {"A", "B", "C"}, 1, 2), 2);
    }

    // The toolkit's own buttons without a letter get the first one of their text that no other
    // button has as its letter or begins with ("Save", "Discard", "Cancel" under Qt's dialogs;
    // GNOME's "Schließen ohne zu Speichern" beside its "S&peichern"); with Alt it answers.
    void theToolkitsButtonsHaveLetters_data()
    {
        QTest::addColumn<bool>("gnome");
        QTest::addColumn<bool>("german"); // Qt's texts in German, else in English
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("discard");
        QTest::newRow("Qt's dialogs, English")
            << false << false << QStringList{"&Cancel", "&Discard", "&Save"} << int(Qt::Key_D);
        QTest::newRow("Qt's dialogs, German")
            << false << true << QStringList{"&Abbrechen", "&Speichern", "&Verwerfen"} << int(Qt::Key_V);
        QTest::newRow("GNOME's dialogs, German")
            << true << true << QStringList{"&Abbrechen", "S&chließen ohne zu Speichern", "S&peichern"}
            << int(Qt::Key_C);
        QTest::newRow("GNOME's dialogs, English")
            << true << false << QStringList{"&Cancel", "&Save", "C&lose without Saving"} << int(Qt::Key_L);
    }

    void theToolkitsButtonsHaveLetters()
    {
        QFETCH(bool, gnome);
        QFETCH(bool, german);
        QFETCH(QStringList, texts);
        QFETCH(int, discard);
        std::optional<KvzTest::ProgramLanguage> qtTexts;
        if (german)
            qtTexts.emplace(QString(), true);
        std::optional<KvzTest::GnomeDialogs> dialogs;
        if (gnome)
            dialogs.emplace();
        KVZMessageBox::takeAltInEveryBox();
        QStringList shown;
        KVZMessageBox::setNextBoxHandler([&shown, discard](QMessageBox& box) {
            for (const QAbstractButton* button : box.buttons())
                shown << button->text();
            box.show();
            QApplication::setActiveWindow(&box);
            if (QTest::qWaitForWindowActive(&box))
                KvzTest::pressKey(Qt::Key(discard), Qt::AltModifier);
            return box.clickedButton() ? int(box.standardButton(box.clickedButton())) : -1;
        });
        const auto answer = KVZMessageBox::question(
            nullptr, "Dokument geändert", "Speichern?",
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        shown.sort();
        QCOMPARE(shown, texts);
        QCOMPARE(answer, QMessageBox::Discard);
    }

    // A letter two buttons share presses neither and leaves the focus where it was: Return then
    // gives the default answer, not the button the letter might have focused.
    void aSharedLetterPressesNoButton()
    {
        KVZMessageBox::takeAltInEveryBox();
        bool pressed = true;
        QString focused;
        KVZMessageBox::setNextBoxHandler([&](QMessageBox& box) {
            box.show();
            QApplication::setActiveWindow(&box);
            if (!QTest::qWaitForWindowActive(&box))
                return -1;
            KvzTest::pressKey(Qt::Key_S, Qt::AltModifier);
            pressed = KvzTest::pressing(box);
            focused = KVZMessageBox::nameOf(box, qobject_cast<QAbstractButton*>(QApplication::focusWidget()));
            KvzTest::pressKey(Qt::Key_Return);
            return -1;
        });
        const int answer =
            KVZMessageBox::choose(nullptr, QMessageBox::Question, "Dokument geändert", "Speichern?",
                                  {"&Speichern", "&Schließen ohne Speichern", "Abbrechen"}, 2, 2);
        QVERIFY(!pressed);
        QCOMPARE(focused, QString("Abbrechen"));
        QCOMPARE(answer, 2);
    }

    // A key typed alone answers no box: neither a letter, nor the mnemonic letter of a button,
    // nor the blank on the button the box focused itself. With Alt the mnemonic answers, and
    // the blank answers on a button the user moved the focus to (Tab, an arrow key). The rule
    // holds for the program's boxes and, once put on every box, for the toolkit's own ones (a
    // file dialog's delete question).
    void typedKeysAnswerNoBox_data()
    {
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("typed"); // answers nothing
        QTest::addColumn<int>("move");      // the key that moves the focus before the blank; 0: Alt
        for (const bool own : {true, false}) {
            const char* box = own ? "the program's box" : "the toolkit's box";
            QTest::addRow("%s, letters, then Alt and the mnemonic", box) << own << "löb yn" << 0;
            QTest::addRow("%s, the blank, then Tab and the blank", box) << own << " " << int(Qt::Key_Tab);
            QTest::addRow("%s, letters, then an arrow key and the blank", box)
                << own << "ja nein " << int(Qt::Key_Left);
        }
    }

    void typedKeysAnswerNoBox()
    {
        QFETCH(bool, own);
        QFETCH(QString, typed);
        QFETCH(int, move);
        KVZMessageBox::takeAltInEveryBox();
        bool answeredByTyping = true;
        QString expected;
        QString chosen;
        const auto answer = [&](QMessageBox& box, Qt::Key mnemonic) {
            box.show();
            QApplication::setActiveWindow(&box);
            if (!QTest::qWaitForWindowActive(&box))
                return;
            KvzTest::typeKeys(typed);
            const QList<QAbstractButton*> buttons = box.buttons();
            answeredByTyping =
                box.clickedButton() || !box.isVisible() ||
                std::any_of(buttons.begin(), buttons.end(), [](auto* b) { return b->isDown(); });
            if (move) {
                KvzTest::pressKey(Qt::Key(move));
                expected =
                    KVZMessageBox::nameOf(box, qobject_cast<QAbstractButton*>(QApplication::focusWidget()));
                KvzTest::pressKey(Qt::Key_Space);
            } else {
                KvzTest::pressKey(mnemonic, Qt::AltModifier);
            }
            QVERIFY(QTest::qWaitFor([&box] { return box.clickedButton() != nullptr; }, KvzTest::WatchdogMs));
            chosen = KVZMessageBox::nameOf(box, box.clickedButton());
        };
        if (own) {
            KVZMessageBox::setNextBoxHandler([&](QMessageBox& box) {
                answer(box, Qt::Key_B);
                return -1;
            });
            KVZMessageBox::choose(nullptr, QMessageBox::Question, "Eintrag entfernen", "Wirklich?",
                                  {"&Löschen", "&Behalten"}, 1, 1);
        } else {
            QMessageBox box(QMessageBox::Warning, "Löschen", "Wirklich?", QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::No);
            answer(box, Qt::Key_N);
        }
        QVERIFY(!answeredByTyping);
        if (!move)
            expected = own ? QString("&Behalten") : QString("No");
        QVERIFY(!expected.isEmpty());
        QCOMPARE(chosen, expected);
    }

    // The one rule of the keys typed at a box, shown as in the program and typed at as the
    // window system sends the keys, each with the time it was typed at. A box that comes up in
    // the middle of typing, whatever brought it, lets the keys typed on through its coming up go
    // on into the field once it is answered: a letter, a button's own letter, the blank,
    // Backspace, a composed letter; never a command key (Ctrl+V), and no key of the burst
    // answers it: only a key typed after a pause at it does. The same holds when the program
    // gets to the key typed on late, the box standing longer than a pause by then. A box that
    // comes up while the user is not typing takes the keys typed at it as its own at once, unless
    // it comes unasked right after a click; one that comes unasked at a pause is the user's at once
    // too. Only the answering key answers; the field holds exactly what was typed before the box,
    // the type-ahead, and what is typed after the answer.
    void keysTypedAtABox_data()
    {
        QTest::addColumn<bool>("unasked");
        QTest::addColumn<int>("when");
        QTest::addColumn<QString>("key"); // as Typist::key names it
        QTest::addColumn<int>("answer");  // 0: a click on "Zurück"
        QTest::addColumn<QString>("field");
        const struct
        {
            const char* name;
            QString key;
            QString typedOn;
        } keys[] = {{"a letter", "x", "Abx"},  {"a button's own letter", "z", "Abz"},
                    {"the blank", " ", "Ab "}, {"Backspace", "\b", "A"},
                    {"Ctrl+V", "^V", "Ab"},    {"a composed letter", "[ü]", "Abü"}};
        const struct
        {
            const char* name;
            BoxKeysTyped when;
        } whens[] = {{"on through its coming up", ThroughItsComingUp},
                     {"on through its coming up, got to late", ThroughItsComingUpLate},
                     {"on through the long check that brings it", AfterLongWork},
                     {"at once after a click opened it", AtOnceAfterAClick},
                     {"at the box seen", AfterAPause},
                     {"half a second after it came at a pause", ComingAtAPause}};
        const int answers[] = {Qt::Key_Return, Qt::Key_Escape, 0};
        int turn = 0;
        for (const bool unasked : {false, true}) {
            for (const auto& when : whens) {
                for (const auto& key : keys) {
                    const bool typedOn = when.when == ThroughItsComingUp || when.when == ThroughItsComingUpLate ||
                                         when.when == AfterLongWork || (unasked && when.when == AtOnceAfterAClick);
                    QTest::addRow("%s, %s, %s", unasked ? "unasked" : "asked", key.name, when.name)
                        << unasked << int(when.when) << key.key << answers[turn++ % 3]
                        << (typedOn ? key.typedOn : QStringLiteral("Ab"));
                }
            }
        }
    }

    void keysTypedAtABox()
    {
        QFETCH(bool, unasked);
        QFETCH(int, when);
        QFETCH(QString, key);
        QFETCH(int, answer);
        QFETCH(QString, field);
        QApplication::clipboard()->setText(QStringLiteral("Zwischenablage"));
        QWidget window;
        auto* edit = new QLineEdit(&window);
        auto* check = new QPushButton(QStringLiteral("Prüfen"), &window);
        check->move(0, 40);
        check->setFocusPolicy(Qt::NoFocus);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        int answered = -2;
        const auto ask = [&answered, edit, unasked] {
            std::optional<KVZBoxKind> comesUnasked;
            if (unasked)
                comesUnasked.emplace(KVZTypedKeys::Kind::Unasked);
            answered = KVZMessageBox::choose(edit, QMessageBox::Question, "Prüfung", "Weiter?",
                                             {"&Weiter", "&Zurück"}, 0, 1);
        };
        // The box comes up after the first letters, as one that a check of the text sets off, at
        // a click on the button, or once the typing has paused.
        if (when == AtOnceAfterAClick) {
            connect(check, &QPushButton::clicked, edit, ask);
        } else if (when != ComingAtAPause) {
            connect(edit, &QLineEdit::textEdited, edit, [&answered, ask, when](const QString& text) {
                if (text != QLatin1String("Ab") || answered != -2)
                    return;
                if (when == AfterLongWork)
                    KVZClock::setSteadyMs(KVZClock::steadyMs() + 2 * KVZTypedKeys::PauseMs);
                ask();
            });
        }
        KvzTest::showNextBox();
        const auto boxUp = [] { return KvzTest::boxOnScreen() != nullptr; };
        KvzTest::Typist user;
        switch (when) {
        case ThroughItsComingUp:
            user.type("Ab").key(key);
            break;
        case ThroughItsComingUpLate:
            // Busy with other work as the box comes up, the program gets to the key typed on only
            // when the box has stood longer than a pause: the key's own time tells it was typed on.
            // An input method's text has no time of its own: it waits with the letters before it.
            if (key.startsWith('['))
                user.busy(60).type("Ab").key(key).getsTo(2 * KVZTypedKeys::PauseMs);
            else
                user.type("Ab").waitFor(boxUp).busy(60).key(key).getsTo(2 * KVZTypedKeys::PauseMs);
            break;
        case AfterLongWork:
            user.busy(60).type("Ab").key(key).getsTo(0);
            break;
        case AtOnceAfterAClick:
            user.type("Ab").pause().then([check] { QTest::mouseClick(check, Qt::LeftButton); });
            user.waitFor(boxUp).key(key);
            break;
        case AfterAPause:
            user.type("Ab").waitFor(boxUp).pause().key(key);
            break;
        case ComingAtAPause:
            user.type("Ab").pause().then([edit, ask] { QTimer::singleShot(0, edit, ask); }).waitFor(boxUp);
            user.then([] { KVZClock::setSteadyMs(KVZClock::steadyMs() + KVZTypedKeys::PauseMs / 2); })
                .key(key);
            break;
        }
        user.waitFor(boxUp);
        // No key typed on through a box answers it.
        const bool typedOn = when == ThroughItsComingUp || when == ThroughItsComingUpLate || when == AfterLongWork ||
                             (unasked && when == AtOnceAfterAClick);
        // One that came unasked leaves the keyboard where the user types until the pause (got to
        // late, the pause has been).
        const auto boxActive = [] {
            return qobject_cast<QMessageBox*>(QApplication::activeWindow()) != nullptr;
        };
        if (unasked && when == ThroughItsComingUp)
            user.waitFor([&window] { return QApplication::activeWindow() == &window; });
        if (answer && typedOn)
            user.pause();
        if (answer && unasked && typedOn)
            user.waitFor(boxActive);
        if (answer)
            user.press(Qt::Key(answer));
        else
            user.then([] {
                auto* box = KvzTest::boxOnScreen();
                QTest::mouseClick(box->buttons().at(1), Qt::LeftButton);
            });
        user.waitFor([&window] { return QApplication::activeWindow() == &window; }).type("!");
        user.start();
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);
        QCOMPARE(answered, answer == Qt::Key_Return ? 0 : 1);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QTRY_COMPARE(edit->text(), field + "!");
    }

    // The application-wide filters see an event in the one order of their stages, the newest of
    // a stage first, whenever each came; the first that takes it ends its way.
    void inputFiltersAskInTheirOrder()
    {
        QStringList asked;
        struct Named : QObject
        {
            QStringList& asked;
            QString name;
            bool takes;
            Named(QStringList& asked, const QString& name, bool takes)
                : asked(asked), name(name), takes(takes)
            {
            }
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() != QEvent::User)
                    return false;
                asked << name;
                return takes;
            }
        };
        using Stage = KVZInputFilters::Stage;
        Named boxes(asked, "boxes", false), watch(asked, "watch", false), menuBar(asked, "menu bar", false);
        Named older(asked, "older in front", false), newer(asked, "newer in front", false);
        KVZInputFilters::add(&boxes, Stage::Boxes);
        KVZInputFilters::add(&watch, Stage::Watch);
        KVZInputFilters::add(&older, Stage::InFront);
        KVZInputFilters::add(&menuBar, Stage::MenuBar);
        KVZInputFilters::add(&newer, Stage::InFront);
        QObject receiver;
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&receiver, &event);
        QCOMPARE(asked, (QStringList{"newer in front", "older in front", "menu bar", "watch", "boxes"}));
        asked.clear();
        older.takes = true;
        QCoreApplication::sendEvent(&receiver, &event);
        QCOMPARE(asked, (QStringList{"newer in front", "older in front"}));
        asked.clear();
        KVZInputFilters::remove(&older);
        QCoreApplication::sendEvent(&receiver, &event);
        QCOMPARE(asked, (QStringList{"newer in front", "menu bar", "watch", "boxes"}));
        for (QObject* filter : std::initializer_list<QObject*>{&boxes, &watch, &menuBar, &newer})
            KVZInputFilters::remove(filter);
    }

    // The keys' own time: an input stamped far ahead shifts the keys after it only for a while,
    // and input that another program sent teaches nothing.
    void theKeysTimeForgetsAWrongSample()
    {
        const auto keyAt = [](qint64 windowSystemTime) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            key.setTimestamp(ulong(windowSystemTime));
            return KVZUserTime::of(key);
        };
        const qint64 now = KVZClock::steadyMs();
        QCOMPARE(keyAt(now), now);
        constexpr qint64 HalfAnHour = 30 * 60 * 1000;
        KVZUserTime::noteSynthetic(ulong(now + HalfAnHour));
        keyAt(now + HalfAnHour);
        QCOMPARE(keyAt(now), now);
        keyAt(now + HalfAnHour + 1);
        QCOMPARE(keyAt(now), now - HalfAnHour - 1);
        // A few minutes on, got at once again.
        KVZClock::setSteadyMs(now + 3 * 60 * 1000);
        QCOMPARE(keyAt(now + 3 * 60 * 1000), now + 3 * 60 * 1000);
    }

    // Keys typed while a hold lives go on as typed once it ends, in the order typed, where each
    // key before them put the focus: those that type, Tab, Return, Home and the arrow keys, a
    // long run whole. A command key and a repeat of a key held down end the burst: they and every
    // key after them go nowhere.
    void holdLetsTheTypingOn_data()
    {
        QTest::addColumn<std::function<void(QWidget*)>>("typing"); // at the line, which has the focus
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("text"); // the text field after it in the Tab order
        using Typing = std::function<void(QWidget*)>;
        QTest::newRow("letters and Backspace") << Typing([](QWidget* edit) {
            QTest::keyClicks(edit, "Sturmx");
            QTest::keyClick(edit, Qt::Key_Backspace);
        }) << "Sturm" << "";
        QTest::newRow("letters, Tab, letters") << Typing([](QWidget* edit) {
            QTest::keyClicks(edit, "ab");
            QTest::keyClick(edit, Qt::Key_Tab);
            QTest::keyClicks(edit, "cd");
        }) << "ab" << "cd";
        QTest::newRow("Tab, letters, Return, letters") << Typing([](QWidget* edit) {
            QTest::keyClick(edit, Qt::Key_Tab);
            QTest::keyClicks(edit, "ab");
            QTest::keyClick(edit, Qt::Key_Return);
            QTest::keyClicks(edit, "cd");
        }) << "" << "ab\ncd";
        QTest::newRow("letters, Home, letters") << Typing([](QWidget* edit) {
            QTest::keyClicks(edit, "ab");
            QTest::keyClick(edit, Qt::Key_Home);
            QTest::keyClicks(edit, "cd");
        }) << "cdab" << "";
        QTest::newRow("letters, Left, letters") << Typing([](QWidget* edit) {
            QTest::keyClicks(edit, "ab");
            QTest::keyClick(edit, Qt::Key_Left);
            QTest::keyClicks(edit, "cd");
        }) << "acdb" << "";
        QTest::newRow("Ctrl+V") << Typing([](QWidget* edit) {
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }) << "" << "";
        QTest::newRow("letters, Ctrl+V, letters") << Typing([](QWidget* edit) {
            QTest::keyClicks(edit, "ab");
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClicks(edit, "cd");
        }) << "ab" << "";
        QTest::newRow("letters, Escape, letters") << Typing([](QWidget* edit) {
            QTest::keyClicks(edit, "ab");
            QTest::keyClick(edit, Qt::Key_Escape);
            QTest::keyClicks(edit, "cd");
        }) << "ab" << "";
        QTest::newRow("Backspace held down, letters") << Typing([](QWidget* edit) {
            QTest::keyClicks(edit, "ab");
            for (int press = 0; press < 30; ++press) {
                QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(),
                                    press > 0);
                QApplication::sendEvent(edit, &backspace);
            }
            QTest::keyClicks(edit, "cd");
        }) << "a" << "";
        const QString sentence =
            QStringLiteral("Betonage Bodenplatte Achse A bis C, Bewehrung abgenommen durch Statiker");
        QTest::newRow("a long run") << Typing([sentence](QWidget* edit) { QTest::keyClicks(edit, sentence); })
                                    << sentence << "";
    }

    void holdLetsTheTypingOn()
    {
        QFETCH(std::function<void(QWidget*)>, typing);
        QFETCH(QString, line);
        QFETCH(QString, text);
        QApplication::clipboard()->setText(QStringLiteral("Zwischenablage"));
        QWidget window;
        auto* edit = new QLineEdit(&window);
        auto* textEdit = new QPlainTextEdit(&window);
        textEdit->setTabChangesFocus(true);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(textEdit);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        {
            const KVZInputHold hold;
            typing(edit);
            QCOMPARE(edit->text(), QString());
            QVERIFY(edit->hasFocus());
        }
        // They go on at the event loop's next turn.
        QCoreApplication::processEvents();
        QCOMPARE(edit->text(), line);
        QCOMPARE(textEdit->toPlainText(), text);
    }

    // Nothing behind a box takes a drop: a text dragged over a field of the window under it, as
    // the window system brings it, is refused there, and the field keeps its text.
    void dropBehindABoxChangesNothing()
    {
        QWidget window;
        auto* edit = new QLineEdit(QStringLiteral("Beton"), &window);
        edit->resize(200, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool dragTaken = true;
        KVZMessageBox::setNextBoxHandler([&](QMessageBox& box) {
            box.show();
            QMimeData data;
            data.setText(QStringLiteral("Schalung"));
            const QPoint at = edit->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            for (QEvent* event : std::initializer_list<QEvent*>{&enter, &move, &drop}) {
                QSpontaneKeyEvent::setSpontaneous(event);
                QCoreApplication::instance()->notify(edit, event);
            }
            dragTaken = enter.isAccepted() || move.isAccepted() || drop.isAccepted();
            box.hide();
            return int(QMessageBox::Ok);
        });
        KVZMessageBox::warning(&window, QStringLiteral("Hinweis"), QStringLiteral("Gespeichert."));
        QVERIFY(!dragTaken);
        QCOMPARE(edit->text(), QStringLiteral("Beton"));
    }

    void keysTypedAfterTheCommandGoToItsDialog_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("late");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("got"); // what the dialog shows of it
        const struct
        {
            const char* dialog;
            const char* typed;
            const char* got;
        } dialogs[] = {{"a dialog", "Ab", "Ab"},
                       {"the save dialog", "Ab", "Ab"},
                       {"the save dialog, a composed letter", "Qt ¿S[í]? 2", "Qt ¿Sí? 2"},
                       // Typed at a list, which takes no input method's text: the dead key comes
                       // as a key, to compose with its letter in the dialog.
                       {"the save dialog, a dead key typed at a list", "Caf[é] Nord", "Café Nord"},
                       // The file of the name the dialog proposes is selected in its list.
                       {"the save dialog, its name selected", "Kopie", "Kopie"},
                       // The family list goes to the first family of the letter.
                       {"the font chooser", "L", "Liberation Mono"},
                       {"the font chooser, a family typed", "Liberation Se", "Liberation Serif"}};
        for (const auto& d : dialogs) {
            for (const bool late : {false, true})
                QTest::addRow("%s, %s", d.dialog, late ? "got to late" : "at pace") << d.dialog << late << d.typed << d.got;
        }
    }

    // The keys typed at once after the command that opens a dialog are the dialog's, also those
    // the window system still sent to the window under it: the program's own dialogs, the file
    // dialogs and the choosers the toolkit lays out.
    void keysTypedAfterTheCommandGoToItsDialog()
    {
        QFETCH(QString, dialog);
        QFETCH(bool, late);
        QFETCH(QString, typed);
        QFETCH(QString, got);
        QTemporaryDir folder;
        QWidget window;
        auto* field = new QLineEdit(&window);
        auto* list = new QListWidget(&window);
        (new QVBoxLayout(&window))->addWidget(field);
        window.layout()->addWidget(list);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (dialog.endsWith(QLatin1String("at a list")))
            list->setFocus();
        else
            field->setFocus();
        auto* open = new QAction(&window);
        open->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
        window.addAction(open);
        QPointer<QDialog> shown;
        // What the dialog shows once the user sees it.
        std::function<QString()> shows;
        if (dialog == QLatin1String("a dialog")) {
            connect(open, &QAction::triggered, &window, [&window] {
                QDialog named(&window);
                (new QVBoxLayout(&named))->addWidget(new QLineEdit(&named));
                KVZDialogs::exec(&named);
            });
            shows = [&shown] { return shown->findChild<QLineEdit*>()->text(); };
        } else if (dialog.startsWith(QLatin1String("the save dialog"))) {
            QString start = QStringLiteral("Bericht.csv");
            if (dialog.endsWith(QLatin1String("selected"))) {
                start = folder.filePath(start);
                QVERIFY(KvzTest::writeBytes(start, "alt"));
            }
            connect(open, &QAction::triggered, &window, [&window, start] {
                KVZFileDialogHelper::getSaveFileName(&window, QStringLiteral("Exportieren"), start,
                                                     QStringLiteral("CSV (*.csv)"), nullptr, {},
                                                     KVZFileDialogHelper::FileDialogImportExport);
            });
            KVZFileDialogHelper::setNextDialogHandler([&shown](QFileDialog& d) {
                shown = &d;
                return d.exec();
            });
            // The name typed and the file the dialog gives for it.
            shows = [&shown] {
                const QString typed = shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
                return typed == QFileInfo(static_cast<QFileDialog*>(shown.data())->selectedFiles().value(0))
                                    .fileName()
                           ? typed
                           : QString();
            };
        } else {
            connect(open, &QAction::triggered, &window, [&window] {
                bool ok = false;
                KVZDialogs::getFont(&ok, QFont(QStringLiteral("DejaVu Sans"), 10), &window);
            });
            shows = [&shown] { return static_cast<QFontDialog*>(shown.data())->currentFont().family(); };
        }
        if (dialog != QLatin1String("the save dialog"))
            KVZDialogs::setNextHandler([&shown](QDialog* d) {
                shown = d;
                return d->exec();
            });
        QString showed;
        KvzTest::Typist user;
        if (late)
            user.busy(60);
        user.press(Qt::Key_N, Qt::ControlModifier).typeComposed(typed);
        if (late)
            user.getsTo(1200);
        user.waitFor([&shown] { return shown && QApplication::activeWindow() == shown; }).then([&] {
            showed = shows();
            shown->reject();
        });
        user.start();
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);
        QCOMPARE(showed, got);
        QCOMPARE(field->text(), QString());
    }

    // The font chooser's family list searches the letters typed at once as one word, however late
    // after each other the program gets to them: here later than the toolkit's interval, as on a
    // machine stopped or busy while the user types.
    void aListSearchesTheLettersTypedAtOnce_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("family");
        QTest::newRow("a family") << "Liberation Se"
                                  << "Liberation Serif";
        QTest::newRow("letters no family begins with") << "Xyz"
                                                       << "DejaVu Sans";
    }

    void aListSearchesTheLettersTypedAtOnce()
    {
        QFETCH(QString, typed);
        QFETCH(QString, family);
        const auto restore = qScopeGuard([interval = QApplication::keyboardInputInterval()] {
            QApplication::setKeyboardInputInterval(interval);
        });
        QApplication::setKeyboardInputInterval(0);
        QFontDialog chooser(QFont(QStringLiteral("DejaVu Sans"), 10));
        chooser.show();
        QVERIFY(QTest::qWaitForWindowActive(&chooser));
        KvzTest::Typist user;
        user.type(typed);
        user.start();
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);
        QCOMPARE(chooser.currentFont().family(), family);
    }

    // The desktop's save dialog takes no key the program hands it: the keys and the composed
    // letters typed for it before it had the keyboard reach the QFileDialog that runs it and name
    // the file there, in order. A "/", which no name takes, ends them with a beep: nothing typed
    // after it names a file in a folder or saves.
    void theDesktopsSaveDialogTakesTheNameTypedAhead_data()
    {
        QTest::addColumn<QString>("typed"); // a letter in brackets composed, "\r" Return
        QTest::addColumn<QString>("named");
        QTest::newRow("dead keys") << "X[é]y[ô]z[à]Ü"
                                   << "XéyôzàÜ";
        QTest::newRow("Spanish") << "Obra ¿S[í]? Ocho"
                                 << "Obra ¿Sí? Ocho";
        QTest::newRow("a / and Return") << "Haus 3/4\r"
                                        << "Haus 3";
    }

    void theDesktopsSaveDialogTakesTheNameTypedAhead()
    {
        QFETCH(QString, typed);
        QFETCH(QString, named);
        QTemporaryDir folder;
        // The command that opens it, a click on the menu.
        KVZUserTime::noteClick();
        QString got;
        KVZFileDialogHelper::setNextDialogHandler([&](QFileDialog& dialog) {
            // As the desktop's dialog runs it: not shown itself.
            dialog.setAttribute(Qt::WA_DontShowOnScreen);
            for (int i = 0; i < typed.size(); ++i) {
                if (typed.at(i) == '[') {
                    QInputMethodEvent composed;
                    composed.setCommitString(typed.mid(++i, 1));
                    QCoreApplication::sendEvent(&dialog, &composed);
                    ++i;
                    continue;
                }
                const bool enter = typed.at(i) == '\r';
                QKeyEvent key(QEvent::KeyPress,
                              enter ? Qt::Key_Return : Qt::Key(typed.at(i).toUpper().unicode()),
                              Qt::NoModifier, typed.mid(i, 1));
                QCoreApplication::sendEvent(&dialog, &key);
            }
            got = dialog.selectedFiles().value(0);
            return int(QDialog::Rejected);
        });
        KVZFileDialogHelper::getSaveFileName(nullptr, QStringLiteral("Speichern unter"),
                                             folder.filePath("d.csv"), QStringLiteral("CSV (*.csv)"), nullptr,
                                             {}, KVZFileDialogHelper::FileDialogImportExport);
        QCOMPARE(got, folder.filePath(named));
    }

    // A letter composed with a dead key, which the input method sends as it reads the key that
    // completes it, keeps its accent and its place after the keys typed before it: at pace, got to
    // late, and through a hold that turns the event loop while the keys wait.
    void aComposedLetterKeepsItsPlace_data()
    {
        QTest::addColumn<QString>("way");
        for (const char* way : {"at pace", "got to late", "through a hold"})
            QTest::newRow(way) << way;
    }

    void aComposedLetterKeepsItsPlace()
    {
        QFETCH(QString, way);
        QWidget window;
        auto* edit = new QLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        KvzTest::Typist user;
        const bool late = way == QLatin1String("got to late");
        if (late)
            user.busy(60);
        user.type(QStringLiteral("Xyä")).compose(QStringLiteral("é")).type(QStringLiteral("z"));
        if (late)
            user.getsTo(1200);
        if (way == QLatin1String("through a hold")) {
            const KVZInputHold hold;
            user.typeWhileBlocked(60);
            QCoreApplication::processEvents();
            QCOMPARE(edit->text(), QString());
        } else {
            user.start();
            QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);
        }
        QTRY_COMPARE(edit->text(), QStringLiteral("Xyäéz"));
    }

    // A dialog answered by its button's letter with Alt (Alt down, the letter, Alt up), as a box by
    // Return: the one key answers it at once, and the keys typed on go where the focus goes back,
    // in order, also when the program gets to them late.
    void keysTypedAfterAnAltAnswerGoOn_data() { KvzTest::atPaceAndLate(); }

    void keysTypedAfterAnAltAnswerGoOn()
    {
        QFETCH(bool, late);
        QWidget window;
        auto* weather = new QLineEdit(&window);
        auto* rain = new QLineEdit(&window);
        auto* fields = new QVBoxLayout(&window);
        fields->addWidget(weather);
        fields->addWidget(rain);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        weather->setFocus();
        QDialog dialog(&window);
        auto* name = new QLineEdit(&dialog);
        auto* cancel = new QPushButton(QStringLiteral("&Abbrechen"), &dialog);
        connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
        auto* parts = new QVBoxLayout(&dialog);
        parts->addWidget(name);
        parts->addWidget(cancel);
        int result = -1;
        KVZDialogs::setNextHandler([](QDialog* shown) { return shown->exec(); });
        KvzTest::Typist user;
        user.then([&] { QTimer::singleShot(0, &dialog, [&] { result = KVZDialogs::exec(&dialog); }); })
            .waitFor([&dialog] { return QApplication::activeWindow() == &dialog; });
        if (late)
            user.busy(60);
        user.press(Qt::Key_A, Qt::AltModifier).type("ab").press(Qt::Key_Tab).type("cd");
        if (late)
            user.getsTo(1200);
        user.start();
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);
        QTRY_COMPARE(rain->text(), QStringLiteral("cd"));
        QCOMPARE(weather->text(), QStringLiteral("ab"));
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(name->text(), QString());
    }

    // A dialog really shown whose pop-ups were made before it came up (a line width menu, a list,
    // the list of a learned text): each opens, takes the key or the click that chooses in it, and
    // the dialog then takes its own answer by the same means. Nothing the user sees stops
    // answering.
    void aDialogsOwnPopupsTakeTheInput_data()
    {
        QTest::addColumn<QString>("popup");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("menu, by key") << "menu" << true << "5pt";
        QTest::newRow("menu, by click") << "menu" << false << "5pt";
        QTest::newRow("list, by key") << "list" << true << "sonnig";
        QTest::newRow("list, by click") << "list" << false << "Regen";
        QTest::newRow("learned text, by key") << "completer" << true << "Erdarbeiten begonnen";
        QTest::newRow("learned text, by click") << "completer" << false << "Erdarbeiten begonnen";
    }

    void aDialogsOwnPopupsTakeTheInput()
    {
        QFETCH(QString, popup);
        QFETCH(bool, byKey);
        QFETCH(QString, chosen);
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QDialog dialog(&window);
        auto* layout = new QVBoxLayout(&dialog);
        auto* widths = new QToolButton(&dialog);
        widths->setText(QStringLiteral("Linienbreite"));
        widths->setPopupMode(QToolButton::InstantPopup);
        auto* widthMenu = new QMenu(&dialog);
        QString width;
        for (const char* name : {"1pt", "5pt"})
            widthMenu->addAction(QString::fromLatin1(name),
                                 [&width, name] { width = QString::fromLatin1(name); });
        widths->setMenu(widthMenu);
        auto* weather = new QComboBox(&dialog);
        weather->addItems({"bedeckt", "sonnig", "Regen"});
        auto* text = new QLineEdit(&dialog);
        auto* learned = new QCompleter(QStringList{"Erdarbeiten begonnen"}, text);
        text->setCompleter(learned);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        for (QWidget* part : std::initializer_list<QWidget*>{widths, weather, text, buttons})
            layout->addWidget(part);
        // Made before the dialog comes up, as a form makes them.
        weather->view();
        learned->popup();
        const auto shows = [](QWidget* w) { return [w] { return w->isVisible(); }; };
        KvzTest::Typist user;
        if (popup == QLatin1String("menu")) {
            user.click([widths] { return widths; }).waitFor(shows(widthMenu));
            if (byKey)
                user.press(Qt::Key_Down).press(Qt::Key_Down).press(Qt::Key_Return);
            else
                user.click([widthMenu] { return widthMenu; }, 1,
                           [widthMenu](const QWidget*) {
                               return widthMenu->actionGeometry(widthMenu->actions().at(1)).center();
                           });
        } else if (popup == QLatin1String("list")) {
            user.click([weather] { return weather; }).waitFor(shows(weather->view()));
            if (byKey)
                user.press(Qt::Key_Down).press(Qt::Key_Return);
            else
                user.click([weather] { return weather->view()->viewport(); }, 1,
                           [weather](const QWidget*) {
                               return weather->view()->visualRect(weather->model()->index(2, 0)).center();
                           });
        } else {
            user.click([text] { return text; }).type("Erd").waitFor(shows(learned->popup()));
            if (byKey)
                user.press(Qt::Key_Down).press(Qt::Key_Return);
            else
                user.click(
                    [learned] { return learned->popup()->viewport(); }, 1,
                    [learned](const QWidget*) {
                        return learned->popup()->visualRect(learned->completionModel()->index(0, 0)).center();
                    });
        }
        user.waitFor([&dialog] {
            return !QApplication::activePopupWidget() && (dialog.isActiveWindow() || !dialog.isVisible());
        });
        // The toolkit's list gives the Return that chooses to the dialog's default button too.
        if (byKey)
            user.waitFor([&dialog] {
                if (dialog.isVisible())
                    KvzTest::pressKey(Qt::Key_Return);
                return true;
            });
        else
            user.click([buttons] { return buttons->button(QDialogButtonBox::Ok); });
        // Only a freeze reaches it.
        QTimer::singleShot(KvzTest::WatchdogMs, &dialog, [&dialog] {
            if (QWidget* open = QApplication::activePopupWidget())
                open->close();
            dialog.reject();
        });
        KVZDialogs::setNextHandler([](QDialog* shown) { return shown->exec(); });
        user.start();
        QCOMPARE(KVZDialogs::exec(&dialog), int(QDialog::Accepted));
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);
        const QString got = popup == QLatin1String("menu")   ? width
                            : popup == QLatin1String("list") ? weather->currentText()
                                                             : text->text();
        QCOMPARE(got, chosen);
    }

    // Neither a key nor the window system's close takes the notice down, and the window under it
    // takes no input until the notice has gone. The keys typed at the notice on through its
    // coming up are the typing's: they go on into the field as typed, Escape ending the burst.
    void busyNoticeTakesNoInput_data()
    {
        QTest::addColumn<std::function<void(QWidget*)>>("input");
        QTest::addColumn<QString>("typedOn"); // of the input and "abc", typed meanwhile
        QTest::newRow("Escape") << std::function<void(QWidget*)>([](QWidget* box) {
            QTest::keyClick(box, Qt::Key_Escape);
        }) << "";
        QTest::newRow("Enter") << std::function<void(QWidget*)>([](QWidget* box) {
            QTest::keyClick(box, Qt::Key_Return);
        }) << "abc";
        QTest::newRow("Space on its button") << std::function<void(QWidget*)>([](QWidget* box) {
            for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
                QTest::keyClick(button, Qt::Key_Space);
        }) << " abc";
        QTest::newRow("close request") << std::function<void(QWidget*)>([](QWidget* box) {
            KvzTest::requestClose(box);
        }) << "abc";
    }

    void busyNoticeTakesNoInput()
    {
        QFETCH(std::function<void(QWidget*)>, input);
        QFETCH(QString, typedOn);
        QWidget window;
        auto* field = new QLineEdit(&window);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        {
            KVZBusyNotice notice(&window, "Cloud Synchronisation", "Cloud-Synchronisation läuft.");
            QWidget* box = KVZBusyNotice::shown();
            QVERIFY(box);
            input(box);
            QVERIFY(box->isVisible());
            QCOMPARE(KVZBusyNotice::shown(), box);
            QTest::keyClicks(field, "abc");
            QCOMPARE(field->text(), QString());
        }
        QVERIFY(!KVZBusyNotice::shown());
        // The letters typed meanwhile go on where they were typed, before those typed now.
        QTest::keyClicks(field, "def");
        QTRY_COMPARE(field->text(), typedOn + "def");
    }

    // A window manager shows a new window a moment after it is asked to: the notice waits for
    // that and is painted before the work that holds the event loop starts, not left an empty
    // frame. Here the window system's first showing of the notice comes one turn of the loop late.
    void busyNoticeIsPaintedBeforeTheWorkStarts()
    {
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString title = QStringLiteral("Datenbank bereinigen");
        bool exposeDelayed = false;
        bool painted = false;
        EventWatch watch([&](QObject* watched, QEvent* event) {
            auto* shown = qobject_cast<QWindow*>(watched);
            if (event->type() == QEvent::Expose && shown && shown->title() == title && !exposeDelayed) {
                exposeDelayed = true;
                const QRegion region = static_cast<QExposeEvent*>(event)->region();
                QTimer::singleShot(0, shown, [shown, region] {
                    QCoreApplication::postEvent(shown, new QExposeEvent(region));
                });
                return true;
            }
            auto* box = qobject_cast<QWidget*>(watched);
            if (event->type() == QEvent::Paint && box && box->isWindow() && box->windowTitle() == title)
                painted = true;
            return false;
        });
        KVZBusyNotice notice(&window, title, QStringLiteral("Die Datenbank wird jetzt bereinigt."));
        // The work begins here and holds the loop.
        QVERIFY(exposeDelayed);
        QVERIFY(painted);
    }

    // While a hold lives, keys, clicks and the window system's close reach no window open before
    // it; a box opened meanwhile takes its input unless it refuses all. The keys typed wait and
    // go on where they were typed once it ends; the clicks are gone.
    void inputHold()
    {
        QWidget window;
        auto* field = new QLineEdit(&window);
        auto* button = new QPushButton("Speichern", &window);
        button->move(0, 40);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QSignalSpy clicks(button, &QPushButton::clicked);
        {
            const KVZInputHold hold;
            QTest::keyClicks(field, "abc");
            // Through the window, as the window system delivers it.
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
            KvzTest::requestClose(&window);
            QCOMPARE(field->text(), QString());
            QCOMPARE(clicks.count(), 0);
            QVERIFY(window.isVisible());

            QDialog box(&window);
            auto* answer = new QLineEdit(&box);
            box.setWindowModality(Qt::ApplicationModal);
            box.show();
            QTest::keyClicks(answer, "ja");
            QCOMPARE(answer->text(), QString("ja"));
            KvzTest::requestClose(&box);
            QVERIFY(!box.isVisible());

            QDialog notice(&window);
            notice.setWindowModality(Qt::ApplicationModal);
            KVZInputHold::refuseInputTo(&notice);
            notice.show();
            QTest::keyClick(&notice, Qt::Key_Escape);
            KvzTest::requestClose(&notice);
            QVERIFY(notice.isVisible());
        }
        QTest::keyClicks(field, "def");
        QTRY_COMPARE(field->text(), QString("abcdef"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
    }

    // The window takes no input while a command lock is held; the keys go on afterwards.
    void commandLockHoldsInput()
    {
        QWidget window;
        auto* field = new QLineEdit(&window);
        window.show();
        {
            const KVZCommandLock lock;
            QTest::keyClicks(field, "abc");
            KvzTest::requestClose(&window);
            QCOMPARE(field->text(), QString());
            QVERIFY(window.isVisible());
        }
        QTest::keyClicks(field, "def");
        QTRY_COMPARE(field->text(), QString("abcdef"));
    }

    // A step runs at once while the user is free and waits while work holds the input (a
    // command lock among it); one whose context is gone meanwhile never runs.
    void stepsWaitUntilTheUserIsFree()
    {
        int runs = 0;
        const auto step = [&runs] { ++runs; };
        QObject context;
        // The user has stopped typing.
        KvzTest::userPauses();
        QVERIFY(KVZWhenFree::now());
        KVZWhenFree::call(&context, step);
        QCOMPARE(runs, 1);
        {
            const KVZCommandLock lock;
            QVERIFY(KVZInputHold::active());
            QVERIFY(!KVZWhenFree::now());
            KVZWhenFree::call(&context, step);
            auto gone = std::make_unique<QObject>();
            KVZWhenFree::call(gone.get(), step);
            QCOMPARE(KVZWhenFree::waiting(), 2);
            gone.reset();
        }
        QVERIFY(!KVZInputHold::active());
        QTRY_COMPARE_WITH_TIMEOUT(KVZWhenFree::waiting(), 0, KvzTest::WatchdogMs);
        QCOMPARE(runs, 2);
    }

    // Locks nest: the window is locked by the first and unlocked by the end of the last.
    void commandLocksNest()
    {
        QStringList calls;
        KVZCommandLock::setHandler([&calls](bool locked) { calls << (locked ? "lock" : "unlock"); });
        QVERIFY(!KVZCommandLock::active());
        {
            const KVZCommandLock outer;
            {
                const KVZCommandLock inner;
                QVERIFY(KVZCommandLock::active());
            }
            QVERIFY(KVZCommandLock::active());
        }
        QVERIFY(!KVZCommandLock::active());
        QCOMPARE(calls, (QStringList{"lock", "unlock"}));
        KVZCommandLock::setHandler(nullptr);
    }

    void clockCanBeSet()
    {
        const QDateTime fixed(QDate(2024, 2, 29), QTime(23, 59, 59));
        KVZClock::setNow(fixed);
        QCOMPARE(KVZClock::now(), fixed);
        QCOMPARE(KVZClock::today(), QDate(2024, 2, 29));
        QCOMPARE(KVZClock::nowUtc(), fixed.toUTC());
        KVZClock::reset();
        QVERIFY(qAbs(KVZClock::now().secsTo(QDateTime::currentDateTime())) < 60);
    }

    void cursorStack()
    {
        CKzShared::set_busy_cursor();
        CKzShared::set_busy_cursor();
        CKzShared::restore_cursor();
        QVERIFY(!QGuiApplication::overrideCursor());

        QGuiApplication::setOverrideCursor(Qt::CrossCursor);
        CKzShared::set_busy_cursor();
        CKzShared::restore_cursor();
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
        CKzShared::restore_cursor();
        CKzShared::restore_cursor(); // nothing active: nothing happens
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void resizeArithmetic()
    {
        const QSize size = CKzShared::scaledSize(1440, 877, 70, 70);
        QCOMPARE(size, QSize(1008, 613));
        QCOMPARE(CKzShared::centeredPosition(1440, 877, size), QPoint(216, 132));
    }

    void sqlErrorMessage_data()
    {
        QTest::addColumn<QSqlError>("error");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("fn");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no error") << QSqlError() << "C"
                                  << "f" << 1 << QString();
        QTest::newRow("same texts") << QSqlError("boom", "boom", QSqlError::StatementError) << "C"
                                    << "f" << 12 << "boom\nClass name: C\nFunction name: f\nLine: 12";
        QTest::newRow("two texts") << QSqlError("drv", "db", QSqlError::StatementError) << ""
                                   << "" << -1 << "drv\ndb";
        QTest::newRow("empty") << QSqlError("", "", QSqlError::StatementError) << ""
                               << "" << -1 << QString();
    }
    void sqlErrorMessage()
    {
        QFETCH(QSqlError, error);
        QFETCH(QString, cls);
        QFETCH(QString, fn);
        QFETCH(int, line);
        QFETCH(QString, expected);
        QCOMPARE(CKzShared::sqlErrorMessage(error, cls, fn, line), expected);
        CKzShared::check_sql_error(error, cls, fn, line);
        QCOMPARE(KVZMessageBox::shown().size(), expected.isEmpty() ? 0 : 1);
        if (!expected.isEmpty()) {
            QVERIFY(!KVZMessageBox::lastShown().hadParent);
            QCOMPARE(KVZMessageBox::lastShown().title, QString());
            QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Critical);
        }
    }

    void textHelpers()
    {
        QCOMPARE(CKzShared::firma_description("Elektro", "Meier GmbH", false),
                 QString("Meier GmbH (Elektro)"));
        QCOMPARE(CKzShared::firma_description("Elektro", "Meier GmbH", true),
                 QString("Meier GmbH\n(Elektro)"));
        QCOMPARE(CKzShared::firma_description("Elektro", "", false), QString("Elektro"));
        QCOMPARE(CKzShared::firma_description("", "Meier GmbH", false), QString("Meier GmbH"));
        QCOMPARE(CKzShared::firma_description("Elektro", "Meier", "Hans", false),
                 QString("Meier, Hans (Elektro)"));
        QCOMPARE(CKzShared::firma_description("", "", "Hans", false), QString("Hans"));

        QCOMPARE(CKzShared::clip_docnumber("/x/Plan_A_0007.pdf"), QString("Plan_A.pdf"));
        QCOMPARE(CKzShared::clip_docnumber("_12.pdf"), QString("_12.pdf"));
        QCOMPARE(CKzShared::clip_docnumber("notes"), QString("notes."));
        QCOMPARE(CKzShared::clip_docnumber("a.b_c.pdf"), QString("a.b.pdf"));
        QCOMPARE(CKzShared::clip_docnumber(""), QString());

        QCOMPARE(CKzShared::strlist2intlist({"3", "x", "-2"}), QList<int>({3, 0, -2}));
        QVERIFY(CKzShared::intlist2strlist({}).isEmpty());
        QCOMPARE(CKzShared::intlist2strlist({5, -1}), QStringList({"5", "-1"}));
    }

    void safeFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::newRow("ordinary") << "Halle 3 - Bericht 007-CD (Entwurf).pdf"
                                  << "Halle 3 - Bericht 007-CD (Entwurf).pdf";
        QTest::newRow("umlauts and dots inside") << "Straße 1.2.pdf"
                                                 << "Straße 1.2.pdf";
        QTest::newRow("slash") << "Bau A/B.pdf"
                               << "Bau A_B.pdf";
        QTest::newRow("backslash") << "Bau A\\B.pdf"
                                   << "Bau A_B.pdf";
        QTest::newRow("colon") << "C:Projekt.pdf"
                               << "C_Projekt.pdf";
        QTest::newRow("parent folder") << "../../etc/x.pdf"
                                       << "_._.._etc_x.pdf";
        QTest::newRow("leading dot") << ".versteckt.pdf"
                                     << "_versteckt.pdf";
        QTest::newRow("control characters") << QString("A\nB\tC") + QChar(0x7f) + QChar(0x1b) << "A_B_C__";
        QTest::newRow("comma") << "Müller, Hans - Bericht 3.pdf"
                               << "Müller_ Hans - Bericht 3.pdf";
        QTest::newRow("direction marks")
            << QString("Bau") + QChar(0x202e) + "fdp.exe" + QChar(0x2066) + QChar(0x200f) + QChar(0x061c)
            << "Bau_fdp.exe___";
        QTest::newRow("empty") << ""
                               << "";
    }

    void safeFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(CKzShared::safeFileName(name), safe);
    }

    // The line of the invalid-value warning on what a box or a number field takes: whole
    // numbers or decimals, from its least to its greatest value as typed (no group
    // separator), a bound at the end of the int range left out; a widget's own hint first.
    void invalidValueHint_data()
    {
        QTest::addColumn<std::function<QWidget*()>>("make");
        QTest::addColumn<QString>("hint");
        const auto spin = [](int minimum, int maximum) {
            return [=] {
                auto* box = new QSpinBox;
                box->setRange(minimum, maximum);
                return static_cast<QWidget*>(box);
            };
        };
        const auto decimals = [](int places, double minimum, double maximum) {
            return [=] {
                auto* box = new QDoubleSpinBox;
                box->setDecimals(places);
                box->setRange(minimum, maximum);
                return static_cast<QWidget*>(box);
            };
        };
        const auto line = [](QValidator* validator) {
            return [=] {
                auto* edit = new QLineEdit;
                validator->setParent(edit);
                edit->setValidator(validator);
                return static_cast<QWidget*>(edit);
            };
        };
        const int most = std::numeric_limits<int>::max();
        const double huge = std::numeric_limits<double>::max();
        QTest::newRow("report number") << std::function<QWidget*()>(spin(1, 99999))
                                       << "Bitte geben Sie eine ganze Zahl von 1 bis 99999 ein.";
        QTest::newRow("negative") << std::function<QWidget*()>(spin(-20, 60))
                                  << "Bitte geben Sie eine ganze Zahl von -20 bis 60 ein.";
        QTest::newRow("from 0") << std::function<QWidget*()>(spin(0, most))
                                << "Bitte geben Sie eine ganze Zahl ab 0 ein.";
        QTest::newRow("up to 10") << std::function<QWidget*()>(spin(std::numeric_limits<int>::min(), 10))
                                  << "Bitte geben Sie eine ganze Zahl bis 10 ein.";
        QTest::newRow("any whole") << std::function<QWidget*()>(spin(std::numeric_limits<int>::min(), most))
                                   << "Bitte geben Sie eine ganze Zahl ein.";
        QTest::newRow("one decimal") << std::function<QWidget*()>(decimals(1, -0.5, 12.5))
                                     << "Bitte geben Sie eine Zahl von -0,5 bis 12,5 mit höchstens einer "
                                        "Nachkommastelle ein.";
        QTest::newRow("two decimals, any")
            << std::function<QWidget*()>(decimals(2, -huge, huge))
            << "Bitte geben Sie eine Zahl mit höchstens 2 Nachkommastellen ein.";
        QTest::newRow("two decimals, up to 1000")
            << std::function<QWidget*()>(decimals(2, -huge, 1000))
            << "Bitte geben Sie eine Zahl bis 1000 mit höchstens 2 Nachkommastellen ein.";
        QTest::newRow("number field")
            << std::function<QWidget*()>(line(new QDoubleValidator(0, huge, 2, nullptr)))
            << "Bitte geben Sie eine Zahl ab 0 mit höchstens 2 Nachkommastellen ein.";
        QTest::newRow("whole number field")
            << std::function<QWidget*()>(line(new QIntValidator(1, 31, nullptr)))
            << "Bitte geben Sie eine ganze Zahl von 1 bis 31 ein.";
        QTest::newRow("own hint") << std::function<QWidget*()>([spin] {
            QWidget* box = spin(0, 26)();
            box->setProperty(KVZInvalidValue::FormatHint, "Ein Buchstabe.");
            return box;
        }) << "Ein Buchstabe.";
        QTest::newRow("text field") << std::function<QWidget*()>([] { return new QLineEdit; }) << "";
    }

    void invalidValueHint()
    {
        QFETCH(std::function<QWidget*()>, make);
        QFETCH(QString, hint);
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const std::unique_ptr<QWidget> widget(make());
        QLocale::setDefault(before);
        QCOMPARE(KVZInvalidValue::hint(widget.get()), hint);
        KVZInvalidValue::warn(widget.get());
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Warnung"));
        const QString invalid("Sie haben einen ungültigen Wert eingegeben.");
        QCOMPARE(KVZMessageBox::lastShown().text, hint.isEmpty() ? invalid : invalid + '\n' + hint);
    }

    // A dialog grows for its texts as far as its screen lets it, not only as far as the window it
    // opens over: "E-Mail senden" over a narrowed main window shows a long address whole, moving
    // onto the screen. A window spanning more than the screen gives its own width.
    void aDialogMayGrowToItsScreen_data()
    {
        QTest::addColumn<int>("over"); // the width of the window it opens over; 0: none
        QTest::addColumn<bool>("screenWider");
        QTest::newRow("over a narrowed window") << 300 << true;
        QTest::newRow("over no window") << 0 << true;
        QTest::newRow("over a window wider than the screen") << 3000 << false;
    }
    void aDialogMayGrowToItsScreen()
    {
        QFETCH(int, over);
        QFETCH(bool, screenWider);
        QWidget window;
        window.resize(qMax(over, 100), 200);
        QDialog dialog(over > 0 ? &window : nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const int screen =
            dialog.screen()->availableGeometry().width() - (dialog.frameGeometry().width() - dialog.width());
        QCOMPARE(KVZTextRoom::widest(&dialog), screenWider ? screen : over);
    }

    // A shown window whose part needs more room than it had ("E-Mail senden" once its
    // recipients show) grows as its texts are fitted and stays on its screen, its texts whole,
    // also where it stood near the screen's right edge or partly past it. A fitting that does
    // not grow it leaves it where the user placed it, partly off the screen too.
    void aGrowingWindowStaysOnTheScreen_data()
    {
        QTest::addColumn<bool>("grows");
        QTest::addColumn<int>("pastTheEdge"); // its frame's width past the screen's right edge
        QTest::newRow("grows near the right edge") << true << -10;
        QTest::newRow("grows, placed partly off the screen") << true << 60;
        QTest::newRow("fitted again, placed partly off the screen") << false << 60;
    }
    void aGrowingWindowStaysOnTheScreen()
    {
        QFETCH(bool, grows);
        QFETCH(int, pastTheEdge);
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        auto* box = new QGroupBox(QStringLiteral("Empfänger"));
        row->addWidget(box);
        auto* inside = new QVBoxLayout(box);
        auto* address = new QLabel(QStringLiteral("maier@rohbau-maier.de"));
        inside->addWidget(address);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        KVZTextRoom::fitTexts(&window);
        const QRect area = window.screen()->availableGeometry();
        window.move(area.right() + 1 - window.frameGeometry().width() + pastTheEdge, area.top() + 10);
        QCoreApplication::processEvents();
        const QPoint placed = window.pos();

        if (grows) {
            address->setText(QStringLiteral("maier@rohbau-maier-hoch-und-tiefbau.de"));
            // As a table set to show its values whole.
            address->setMinimumWidth(area.width() / 2);
        }
        KVZTextRoom::fitTexts(&window);
        QCoreApplication::processEvents();
        if (!grows) {
            QCOMPARE(window.pos(), placed);
            return;
        }
        // The address within the window, the window within the screen.
        const QRect shown(address->mapToGlobal(QPoint(0, 0)), address->size());
        QVERIFY2(window.geometry().contains(shown),
                 qPrintable(
                     QStringLiteral("%1 px wide, the window %2 px").arg(shown.width()).arg(window.width())));
        QVERIFY2(area.contains(window.frameGeometry()),
                 qPrintable(
                     QStringLiteral("%1 px wide at %2").arg(window.frameGeometry().width()).arg(window.x())));
        QStringList cut;
        for (const KvzTest::CutText& text : KvzTest::cutTexts(&window))
            cut << text.toString();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // A run stopped by a field's value names the field by what the user reads it by: its
    // accessible name, its buddy label, the label beside it in its form (a grid's cell before
    // it, a form layout's label, the place before it in a row), else its tool tip.
    void stoppedRunNamesTheField_data()
    {
        QTest::addColumn<QString>("arrangement");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QString>("named"); // empty: no name
        QTest::newRow("grid") << "grid"
                              << ""
                              << "Uhrzeit von";
        QTest::newRow("grid, label over three cells") << "grid spanned"
                                                      << ""
                                                      << "Temperatur";
        QTest::newRow("form layout") << "form"
                                     << ""
                                     << "Temperatur";
        QTest::newRow("row") << "row"
                             << ""
                             << "Von";
        QTest::newRow("buddy elsewhere") << "buddy"
                                         << ""
                                         << "Ende";
        QTest::newRow("label hidden") << "hidden label"
                                      << ""
                                      << "Beginn der Baubegehung";
        QTest::newRow("no label") << "alone"
                                  << ""
                                  << "Beginn der Baubegehung";
        QTest::newRow("accessible name") << "grid"
                                         << "Beginn"
                                         << "Beginn";
    }

    void stoppedRunNamesTheField()
    {
        QFETCH(QString, arrangement);
        QFETCH(QString, accessibleName);
        QFETCH(QString, named);
        QWidget window;
        auto* outer = new QVBoxLayout(&window);
        auto* field = new QLineEdit;
        field->setToolTip(QStringLiteral("Beginn der Baubegehung"));
        field->setAccessibleName(accessibleName);
        auto* other = new QLineEdit;
        if (arrangement.startsWith(QLatin1String("grid"))) {
            auto* grid = new QGridLayout;
            outer->addLayout(grid);
            grid->addWidget(new QLabel(QStringLiteral("Datum:")), 0, 0);
            grid->addWidget(other, 0, 1);
            if (arrangement == QLatin1String("grid")) {
                grid->addWidget(new QLabel(QStringLiteral("Uhrzeit von")), 0, 2);
                grid->addWidget(field, 0, 3);
            } else {
                grid->addWidget(new QLabel(QStringLiteral("Temperatur:")), 1, 0, 1, 3);
                grid->addWidget(field, 1, 3);
            }
        } else if (arrangement == QLatin1String("form")) {
            auto* form = new QFormLayout;
            outer->addLayout(form);
            form->addRow(QStringLiteral("&Datum:"), other);
            form->addRow(QStringLiteral("&Temperatur:"), field);
        } else if (arrangement == QLatin1String("row") || arrangement == QLatin1String("hidden label")) {
            auto* row = new QHBoxLayout;
            outer->addLayout(row);
            auto* label = new QLabel(QStringLiteral("Von:"));
            row->addWidget(label);
            row->addWidget(field);
            label->setVisible(arrangement == QLatin1String("row"));
        } else if (arrangement == QLatin1String("buddy")) {
            auto* label = new QLabel(QStringLiteral("&Ende"));
            label->setBuddy(field);
            outer->addWidget(label);
            outer->addWidget(other);
            outer->addWidget(field);
        } else {
            outer->addWidget(field);
        }
        window.show();
        KVZInvalidValue::warnStopped(field, QStringLiteral("Das Dokument wurde nicht gespeichert."));
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral(
                     "Das Dokument wurde nicht gespeichert.\nDas Feld „%1“ enthält einen ungültigen Wert.")
                     .arg(named));
    }

    // A format in the hint stays whole on one line where the shown box wraps the hint: at the
    // width that ends a line within the format, the line ends before it. The user reads the hint
    // as it stands.
    void formatInTheHintStaysOnOneLine_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("format");
        QTest::newRow("British") << "The date entered is not valid. Please use the format DD/MM/YYYY!"
                                 << "DD/MM/YYYY!";
        QTest::newRow("American") << "The date entered is not valid. Please use the format MM/DD/YYYY!"
                                  << "MM/DD/YYYY!";
        QTest::newRow("Spanish") << "La fecha introducida no es correcta. ¡Utilice el formato DD/MM/AAAA!"
                                 << "DD/MM/AAAA!";
    }

    void formatInTheHintStaysOnOneLine()
    {
        QFETCH(QString, hint);
        QFETCH(QString, format);
        QLineEdit field;
        field.setProperty(KVZInvalidValue::FormatHint, hint);
        QString shown;
        QFont font;
        KVZMessageBox::setNextBoxHandler([&](QMessageBox& box) {
            box.show();
            const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            shown = label->text();
            font = label->font();
            return int(QMessageBox::Ok);
        });
        KVZInvalidValue::warn(&field);
        const QString joiner(QChar(0x2060));
        QCOMPARE(QString(shown).remove(joiner), "Sie haben einen ungültigen Wert eingegeben.\n" + hint);
        // The hint's line laid out as the label does at a width that leaves its end after the
        // format's second slash.
        const QString line = shown.section('\n', 1);
        const int second = line.indexOf('/', line.indexOf('/') + 1);
        QTextDocument document;
        document.setDefaultFont(font);
        document.setDocumentMargin(0);
        document.setPlainText(line);
        document.setTextWidth(QFontMetricsF(font).horizontalAdvance(line.left(second + 2)) + 1);
        document.size(); // lays the text out
        QStringList lines;
        QTextLayout* layout = document.begin().layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            lines << line.mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength()).remove(joiner);
        QVERIFY2(lines.size() > 1, qPrintable(lines.join('|')));
        QCOMPARE(lines.last().trimmed(), format);
    }

    void timeTexts_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("seconds dropped") << "08:05:59"
                                         << "08:05";
        QTest::newRow("no seconds") << "14:30"
                                    << "14:30";
        QTest::newRow("one minute past midnight") << "00:01:00"
                                                  << "00:01";
        QTest::newRow("last minute") << "23:59:59"
                                     << "23:59";
        QTest::newRow("midnight") << "00:00:00"
                                  << "";
        QTest::newRow("midnight with seconds") << "00:00:59"
                                               << "";
        QTest::newRow("hour 24") << "24:00:00"
                                 << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("no time") << "noon"
                                 << "";
    }

    void timeTexts()
    {
        QFETCH(QString, time);
        QFETCH(QString, text);
        QCOMPARE(CKzShared::reformatTime(time), text);
    }

    void periods_data()
    {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<QString>("text");
        const QList<QPair<qint64, QString>> cases{
            {0, "0:00"},      {5, "0:05"},
            {59, "0:59"},     {60, "1:00"},
            {90, "1:30"},     {1440, "24:00"},
            {1505, "25:05"},  {1510, "25:10"},
            {6000, "100:00"}, {-5, "-0:05"},
            {-75, "-1:15"},   {-135, "-2:15"},
            {-605, "-10:05"}, {std::numeric_limits<int>::min(), "-35791394:08"}};
        for (const auto& c : cases)
            QTest::newRow(qPrintable(QString::number(c.first))) << c.first << c.second;
    }

    void periods()
    {
        QFETCH(qint64, minutes);
        QFETCH(QString, text);
        QCOMPARE(CKzShared::period2TimeString(minutes), text);
    }

    void companySelection()
    {
        const QString table = QStringLiteral("entry_equipment");
        QCOMPARE(CKzShared::companySelection(" AND ", table, {}), QString());
        QCOMPARE(CKzShared::companySelection(" AND ", table, {5}),
                 QStringLiteral(" AND entry_equipment.company_id IN (5)"));
        QCOMPARE(CKzShared::companySelection(" WHERE ", table, {12, 3, 12, -3}),
                 QStringLiteral(" WHERE entry_equipment.company_id IN (12,3,12,-3)"));
    }

    void settingsWrapper()
    {
        CKzSettings settings;
        QVariant value(42);
        QVERIFY(!settings.read("never/stored", value));
        QVERIFY(!value.isValid());
        QVERIFY(settings.save("print/margin", 15));
        QVERIFY(settings.read("print/margin", value));
        QCOMPARE(value.toInt(), 15);
    }

    void fileDialogStartFolders()
    {
        using H = KVZFileDialogHelper;
        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QDir().mkpath(docs);
        QCOMPARE(H::getDirectory(H::FileDialogDBOpen).absolutePath(), QDir(docs).absolutePath());

        QTemporaryDir dir;
        H::setNextFileName(dir.path() + "/Projekte/Bau.kz2");
        H::getOpenFileName(nullptr, "Öffnen", QString(), "*.kz2", nullptr, {}, H::FileDialogDBOpen);
        QCOMPARE(QSettings().value("fileDialogPaths/DBOpenPath").toString(), dir.path() + "/Projekte");
        QCOMPARE(H::getDirectory(H::FileDialogDBOpen).absolutePath(), dir.path() + "/Projekte");
        QCOMPARE(H::getDirectory(H::FileDialogDBSave).absolutePath(), QDir(docs).absolutePath());

        // a cancel stores nothing
        H::getOpenFileName(nullptr, "Öffnen", QString(), "*.kz2", nullptr, {}, H::FileDialogDBOpen);
        QCOMPARE(QSettings().value("fileDialogPaths/DBOpenPath").toString(), dir.path() + "/Projekte");

        // folder dialogs store the folder itself
        H::setNextFileName(dir.path() + "/Fotos");
        H::getExistingDirectory(nullptr, "Ordner", {}, H::FileDialogImageAddDirectory);
        QCOMPARE(QSettings().value("fileDialogPaths/imageAddDirectoryPath").toString(),
                 dir.path() + "/Fotos");

        // purposes 0 and 8 never write; 8 reads the cloud key
        H::setNextFileName(dir.path() + "/x/y.jpg");
        H::getOpenFileName(nullptr, "", QString(), "", nullptr, {}, H::FileDialogDefault);
        QSettings().setValue("syncCloud/activeGDriveFolder", dir.path() + "/gd");
        QCOMPARE(H::getDirectory(H::FileDialogGDriveFolder).absolutePath(), dir.path() + "/gd");
        H::setNextFileName(dir.path() + "/z");
        H::getExistingDirectory(nullptr, "", {}, H::FileDialogGDriveFolder);
        QSettings s;
        s.beginGroup("fileDialogPaths");
        QCOMPARE(s.childKeys().size(), 2);
        s.endGroup();

        // start names: relative inside the remembered folder, absolute unchanged
        QSettings().setValue("fileDialogPaths/importExportPath", dir.path() + "/exp");
        QCOMPARE(H::startPath(H::FileDialogImportExport, "Abnahmen.csv"), dir.path() + "/exp/Abnahmen.csv");
        QCOMPARE(H::startPath(H::FileDialogImportExport, "/abs/a.csv"), QString("/abs/a.csv"));

        // several files: the folder of the first one
        H::setNextFileNames({dir.path() + "/a/1.jpg", dir.path() + "/b/2.jpg"});
        H::getOpenFileNames(nullptr, "", QString(), "", nullptr, {}, H::FileDialogImageAdd);
        QCOMPARE(QSettings().value("fileDialogPaths/imageAddPath").toString(), dir.path() + "/a");

        // a missing current directory is offered all the same
        QSettings().setValue("currentDirectory", dir.path() + "/gone");
        QCOMPARE(H::getDirectory(H::FileDialogDocumentAdd).absolutePath(), dir.path() + "/gone");
    }

    // Every kind of file dialog, built as the user gets it, starts where its purpose says: in Qt's
    // own dialog and with the desktop's allowed, the folder is the dialog's directory and a
    // proposed name its absolute path there, selected; a relative name lies in the remembered
    // folder. The request names the same absolute start.
    void realDialogStartsWhereItsPurposeSays_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("startName"); // under the test folder; "" none
        QTest::addColumn<QString>("folder");    // the directory the dialog shows
        QTest::addColumn<QString>("selected");  // the name it proposes; "" none
        QTest::addColumn<bool>("qtOwn");
        const QList<std::tuple<const char*, const char*, const char*, const char*, const char*>> rows{
            {"Speichern unter, the diary's path", "diary", "/Baustelle/Baustelle.kz2", "/Baustelle",
             "/Baustelle/Baustelle.kz2"},
            {"save, a proposed name", "save", "Abnahmen.csv", "/gemerkt", "/gemerkt/Abnahmen.csv"},
            {"save, a proposed name in another folder", "save", "/Baustelle/Abnahmen.csv", "/Baustelle",
             "/Baustelle/Abnahmen.csv"},
            {"save, no name", "save", "", "/gemerkt", ""},
            {"open, no name", "open", "", "/gemerkt", ""},
            {"open, a start folder", "open", "/Baustelle", "/Baustelle", ""},
            {"folder, no name", "folder", "", "/gemerkt", ""},
            {"folder, a start folder", "folder", "/Baustelle", "/Baustelle", ""},
            {"exchange file", "exchange", "", "/gemerkt", ""},
        };
        for (const auto& [name, kind, start, folder, selected] : rows) {
            for (const bool qtOwn : {true, false}) {
                QTest::addRow("%s, %s", name, qtOwn ? "Qt's dialog" : "the desktop's allowed")
                    << QString::fromLatin1(kind) << QString::fromLatin1(start) << QString::fromLatin1(folder)
                    << QString::fromLatin1(selected) << qtOwn;
            }
        }
    }

    void realDialogStartsWhereItsPurposeSays()
    {
        using H = KVZFileDialogHelper;
        QFETCH(QString, kind);
        QFETCH(QString, startName);
        QFETCH(QString, folder);
        QFETCH(QString, selected);
        QFETCH(bool, qtOwn);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("gemerkt") && QDir(dir.path()).mkpath("Baustelle"));
        QVERIFY(KvzTest::writeBytes(dir.filePath("Baustelle/Baustelle.kz2"), "SQLite"));
        for (const char* key : {"DBOpenPath", "DBSavePath", "importExportPath", "imageAddDirectoryPath",
                                "reportExchangeFilePath"})
            QSettings().setValue(QStringLiteral("fileDialogPaths/") + key, dir.filePath("gemerkt"));
        const QString start = startName.startsWith('/') ? dir.path() + startName : startName;
        const QFileDialog::Options options =
            qtOwn ? QFileDialog::DontUseNativeDialog : QFileDialog::Options();

        QString shownFolder;
        QStringList shownFiles;
        H::setNextDialogHandler([&](QFileDialog& dialog) {
            shownFolder = dialog.directory().absolutePath();
            shownFiles = dialog.selectedFiles();
            return int(QDialog::Rejected);
        });
        if (kind == "diary") {
            QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, qtOwn);
            H::getSaveDiaryName(nullptr, "Datei speichern", start, H::FileDialogDBSave);
            QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
        } else if (kind == "save") {
            H::getSaveFileName(nullptr, "Export", start, "Export-Dateien (*csv)", nullptr, options,
                               H::FileDialogImportExport);
        } else if (kind == "open") {
            H::getOpenFileName(nullptr, "Öffnen", start, "*.kz2", nullptr, options,
                               start.isEmpty() ? H::FileDialogDBOpen : H::FileDialogDefault);
        } else if (kind == "folder") {
            H::getExistingDirectory(nullptr, "Ordner", start, options | QFileDialog::ShowDirsOnly,
                                    H::FileDialogImageAddDirectory);
        } else {
            bool cancelled = false;
            KVZFileDialog::getOpenFileName(cancelled, nullptr, "Austausch", "*.kze", options,
                                           H::FileDialogReportExchangeFile);
            QVERIFY(cancelled);
        }

        const QString expectedStart = dir.path() + (selected.isEmpty() ? folder : selected);
        QCOMPARE(H::requests().last().startPath, expectedStart);
        QCOMPARE(shownFolder, dir.path() + folder);
        if (!selected.isEmpty())
            QCOMPARE(shownFiles, QStringList{dir.path() + selected});
    }

    void exchangeFileDialog()
    {
        using H = KVZFileDialogHelper;
        QTemporaryDir dir;
        bool cancelled = false;
        QCOMPARE(KVZFileDialog::getOpenFileName(cancelled, nullptr, "", "*.kze", {},
                                                H::FileDialogReportExchangeFile),
                 QString());
        QVERIFY(cancelled);
        QVERIFY(!QSettings().contains("fileDialogPaths/reportExchangeFilePath"));
        H::setNextFileName(dir.path() + "/in/r.kze");
        QCOMPARE(KVZFileDialog::getOpenFileName(cancelled, nullptr, "", "*.kze", {},
                                                H::FileDialogReportExchangeFile),
                 dir.path() + "/in/r.kze");
        QVERIFY(!cancelled);
        QCOMPARE(QSettings().value("fileDialogPaths/reportExchangeFilePath").toString(), dir.path() + "/in");
    }

    void saveDialogAddsDefaultSuffix()
    {
        using H = KVZFileDialogHelper;
        H::setNextFileName("/tmp/Neu");
        QCOMPARE(H::getSaveFileName(nullptr, "", QString(), "*.kz2", nullptr, {}, H::FileDialogDBSave, "kz2"),
                 QString("/tmp/Neu.kz2"));
        H::setNextFileName("/tmp/Neu.kz2");
        QCOMPARE(H::getSaveFileName(nullptr, "", QString(), "*.kz2", nullptr, {}, H::FileDialogDBSave, "kz2"),
                 QString("/tmp/Neu.kz2"));
    }

    // A diary name typed into the real save dialog ends in ".kz2", whatever it ended in.
    void diaryNameEndsInItsSuffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no suffix") << "Kita_Sonnenblume_2027"
                                   << "Kita_Sonnenblume_2027.kz2";
        QTest::newRow("another ending") << "Bauabschnitt 2.1"
                                        << "Bauabschnitt 2.1.kz2";
        QTest::newRow("closing point") << "Halle."
                                       << "Halle.kz2";
        QTest::newRow("with suffix") << "Halle.kz2"
                                     << "Halle.kz2";
        QTest::newRow("suffix in capitals") << "Halle.KZ2"
                                            << "Halle.KZ2";
    }

    void diaryNameEndsInItsSuffix()
    {
        using H = KVZFileDialogHelper;
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QTemporaryDir dir;
        H::setNextDialogHandler(KvzTest::typeFileName(typed));
        QCOMPARE(H::getSaveDiaryName(nullptr, "Datei speichern", dir.path(), H::FileDialogDBSave),
                 dir.filePath(saved));
        QCOMPARE(H::requests().last().filter, QString("Kelvodex (*.kz2)"));
        QCOMPARE(QSettings().value("fileDialogPaths/DBSavePath").toString(), dir.path());
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // A file that the added suffix names and the dialog did not ask about is replaced only
    // when the user says so; otherwise the dialog comes again.
    void diaryNameMadeOfAnotherEndingAsksBeforeReplacing_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saved");
        QTest::newRow("replaced") << int(QMessageBox::Yes) << "Bauabschnitt 2.1.kz2";
        QTest::newRow("another name") << int(QMessageBox::No) << "Anderer.kz2";
    }

    void diaryNameMadeOfAnotherEndingAsksBeforeReplacing()
    {
        using H = KVZFileDialogHelper;
        QFETCH(int, answer);
        QFETCH(QString, saved);
        QTemporaryDir dir;
        QFile existing(dir.filePath("Bauabschnitt 2.1.kz2"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        KVZMessageBox::clearShown();
        KVZMessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
        H::setNextDialogHandler(KvzTest::typeFileName("Bauabschnitt 2.1"));
        if (answer == QMessageBox::No)
            H::setNextDialogHandler(KvzTest::typeFileName("Anderer"));
        QCOMPARE(H::getSaveDiaryName(nullptr, "Stammdaten Export", dir.path(), H::FileDialogDefault),
                 dir.filePath(saved));
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Stammdaten Export"));
        QCOMPARE(KVZMessageBox::lastShown().text,
                 KvzTest::replaceQuestion(dir.filePath("Bauabschnitt 2.1.kz2")));
        H::setNextFileNames({});
        KVZMessageBox::clearShown();
        // The dialog closed: nothing is chosen and nothing asked.
        QCOMPARE(H::getSaveDiaryName(nullptr, "Stammdaten Export", dir.path(), H::FileDialogDefault),
                 QString());
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void suffixOfAFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("pattern without a point") << "Export-Dateien (*csv)"
                                                 << "csv";
        QTest::newRow("pattern") << "PDF (*.pdf)"
                                 << "pdf";
        QTest::newRow("two patterns") << "Export-Dateien (*.txt *.csv)"
                                      << "txt";
        QTest::newRow("brackets in the name") << "Kelvodex (neu) (*.kz2)"
                                              << "kz2";
        QTest::newRow("bare pattern") << "*.sxf"
                                      << "sxf";
        QTest::newRow("every file") << "Alle Dateien (*)" << QString();
        QTest::newRow("no pattern") << "Alle Dateien" << QString();
        QTest::newRow("wildcards") << "Sicherungen (*.kz?)" << QString();
        QTest::newRow("none") << QString() << QString();
    }

    void suffixOfAFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        QCOMPARE(KVZFileDialogHelper::filterSuffix(filter), suffix);
    }

    // The name a save writes: one that does not end in a pattern of the selected filter gets the
    // filter's suffix (or the one given), whatever points it holds.
    void completedName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("written");
        const QString csv = "Export-Dateien (*csv)";
        const QString lists = "Export-Dateien (*.txt *.csv)";
        const QString settings = "Settings Exchange Files (*.sxf)";
        QTest::newRow("date in the name")
            << "/bau/Mängel 03.06.2024" << csv << QString() << "/bau/Mängel 03.06.2024.csv";
        QTest::newRow("with its suffix") << "/bau/Mängel.csv" << csv << QString() << "/bau/Mängel.csv";
        QTest::newRow("suffix in capitals") << "/bau/Mängel.CSV" << csv << QString() << "/bau/Mängel.CSV";
        QTest::newRow("no point") << "/bau/Mängel" << csv << QString() << "/bau/Mängel.csv";
        QTest::newRow("no point, ending in the letters")
            << "/bau/Mängelcsv" << csv << QString() << "/bau/Mängelcsv.csv";
        QTest::newRow("closing point") << "/bau/Mängel." << csv << QString() << "/bau/Mängel.csv";
        QTest::newRow("point in the folder")
            << "/bau/Haus 2.OG/Mängel" << csv << QString() << "/bau/Haus 2.OG/Mängel.csv";
        QTest::newRow("floor in the name")
            << "/bau/Firmen 2.OG" << lists << QString() << "/bau/Firmen 2.OG.txt";
        QTest::newRow("first pattern") << "/bau/Firmen.txt" << lists << QString() << "/bau/Firmen.txt";
        QTest::newRow("second pattern") << "/bau/Firmen.csv" << lists << QString() << "/bau/Firmen.csv";
        QTest::newRow("another ending") << "/bau/Firmen.doc" << lists << QString() << "/bau/Firmen.doc.txt";
        QTest::newRow("version in the name") << "/bau/Sicherung v1.2" << settings << "sxf"
                                             << "/bau/Sicherung v1.2.sxf";
        QTest::newRow("settings file with its suffix") << "/bau/Sicherung.sxf" << settings << "sxf"
                                                       << "/bau/Sicherung.sxf";
        QTest::newRow("suffix given") << "/bau/Neu 1.5"
                                      << "*.kz2"
                                      << "kz2"
                                      << "/bau/Neu 1.5.kz2";
        QTest::newRow("every file") << "/bau/Notiz 1.2"
                                    << "Alle Dateien (*)" << QString() << "/bau/Notiz 1.2";
        QTest::newRow("bare star") << "/bau/Notiz"
                                   << "*" << QString() << "/bau/Notiz";
        QTest::newRow("wildcards matched") << "/bau/Bau.kz1"
                                           << "Sicherungen (*.kz?)" << QString() << "/bau/Bau.kz1";
        QTest::newRow("wildcards, no suffix to give") << "/bau/Bau 1.0"
                                                      << "Sicherungen (*.kz?)" << QString() << "/bau/Bau 1.0";
        QTest::newRow("no filter") << "/bau/Notiz 1.2" << QString() << QString() << "/bau/Notiz 1.2";
        QTest::newRow("nothing chosen") << QString() << csv << QString() << QString();
    }

    void completedName()
    {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        QFETCH(QString, written);
        QCOMPARE(KVZFileDialogHelper::completeName(name, filter, suffix), written);
    }

    // A completed name that is a folder's is refused with a word, and the dialog comes again
    // at that name, as after "Nein".
    void folderNameIsRefused_data()
    {
        QTest::addColumn<bool>("diary");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("folder");
        QTest::newRow("CSV") << false << "Mängel"
                             << "Mängel.csv";
        QTest::newRow("CSV typed whole") << false << "Mängel.csv"
                                         << "Mängel.csv";
        QTest::newRow("diary") << true << "Bau 2.OG"
                               << "Bau 2.OG.kz2";
    }

    void folderNameIsRefused()
    {
        using H = KVZFileDialogHelper;
        QFETCH(bool, diary);
        QFETCH(QString, typed);
        QFETCH(QString, folder);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(folder));
        const auto save = [&] {
            return diary ? H::getSaveDiaryName(nullptr, "Speichern unter", dir.path(), H::FileDialogDBSave)
                         : H::getSaveFileName(nullptr, "Speichern unter", dir.path(), "Export-Dateien (*csv)",
                                              nullptr, {}, H::FileDialogImportExport);
        };
        const int asked = H::requests().size();
        H::setNextDialogHandler(KvzTest::answerAsDesktop(dir.filePath(typed)));
        H::setNextDialogHandler(KvzTest::answerAsDesktop(dir.filePath("Anders")));
        const QString written = dir.filePath(diary ? "Anders.kz2" : "Anders.csv");
        QCOMPARE(save(), written);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        const KVZMessageBox::Shown box = KVZMessageBox::lastShown();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QString("Speichern unter"));
        QCOMPARE(box.text, QString("Unter dem Namen\n%1\nbesteht bereits ein Ordner.\nBitte wählen Sie einen "
                                   "anderen Namen.")
                               .arg(dir.filePath(folder)));
        QCOMPARE(H::requests().size(), asked + 2);
        QCOMPARE(H::requests().last().startPath, dir.filePath(folder));
        QVERIFY(QFileInfo(dir.filePath(folder)).isDir());
    }

    // A folder typed as the name opens in the dialog again with the name proposed at first; a
    // name with nothing before its suffix is refused with a word, and the dialog comes again in
    // its folder. The desktop's dialog gives either as typed; Qt's own opens a folder itself
    // and takes ".kz2" as a name.
    void typedNameWithoutAFile_data()
    {
        QTest::addColumn<bool>("qtOwn");
        QTest::addColumn<QString>("typed");   // under the test folder, which holds "karte"
        QTest::addColumn<QString>("refused"); // the name the warning shows; "" none
        QTest::addColumn<QString>("againAt"); // the second dialog's start
        const QString inCard = "/karte/Baustelle.kz2";
        QTest::newRow("folder") << false << "/karte"
                                << "" << inCard;
        QTest::newRow("folder with a separator") << false << "/karte/"
                                                 << "" << inCard;
        QTest::newRow("folder above") << false << "/karte/.."
                                      << ""
                                      << "/Baustelle.kz2";
        QTest::newRow("suffix only") << false << "/karte/.kz2"
                                     << "/karte/.kz2" << inCard;
        QTest::newRow("blank before the suffix") << false << "/karte/ .kz2"
                                                 << "/karte/ .kz2" << inCard;
        QTest::newRow("missing folder") << false << "/weg/"
                                        << "/weg/.kz2"
                                        << "/Baustelle.kz2";
        QTest::newRow("suffix only in Qt's dialog") << true << ".kz2"
                                                    << "/.kz2"
                                                    << "/Baustelle.kz2";
    }

    void typedNameWithoutAFile()
    {
        using H = KVZFileDialogHelper;
        QFETCH(bool, qtOwn);
        QFETCH(QString, typed);
        QFETCH(QString, refused);
        QFETCH(QString, againAt);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("karte"));
        const int asked = H::requests().size();
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, qtOwn);
        if (qtOwn) {
            H::setNextDialogHandler(KvzTest::typeFileName(typed));
            H::setNextDialogHandler([](QFileDialog&) { return int(QDialog::Rejected); });
        } else {
            // The desktop's dialog gives the name as typed.
            H::setNextFileName(dir.path() + typed);
            H::setNextFileNames({});
        }
        const QString chosen = H::getSaveDiaryName(nullptr, "Export-Ordner wählen",
                                                   dir.filePath("Baustelle.kz2"), H::FileDialogDefault);
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
        QCOMPARE(chosen, QString());
        QCOMPARE(H::requests().size(), asked + 2);
        QCOMPARE(H::requests().last().startPath, dir.path() + againAt);
        if (refused.isEmpty()) {
            QVERIFY(KVZMessageBox::shown().isEmpty());
            return;
        }
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        const KVZMessageBox::Shown box = KVZMessageBox::lastShown();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QString("Export-Ordner wählen"));
        QCOMPARE(box.text, QString("Der Name\n%1\nenthält keinen Dateinamen.\nBitte geben Sie einen Namen "
                                   "für die Datei ein.")
                               .arg(dir.path() + refused));
    }

    // The desktop's dialog gives the name as typed and has asked nothing. The name that will
    // be written is asked about once; "Nein" shows the dialog again at
    // that name, and "Ja" gives it.
    void desktopDialogNamesAreAskedAboutOnce_data()
    {
        QTest::addColumn<int>("kind"); // 0 diary, 1 a suffix if none, 2 ending in the suffix
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("diary typed bare") << 0 << QString() << QString() << "Probe"
                                          << "Probe.kz2";
        QTest::newRow("diary typed whole") << 0 << QString() << QString() << "Probe.kz2"
                                           << "Probe.kz2";
        QTest::newRow("CSV") << 1 << "Export-Dateien (*csv)" << QString() << "maengel"
                             << "maengel.csv";
        QTest::newRow("company list") << 1 << "Export-Dateien (*.txt *.csv)" << QString() << "firmen"
                                      << "firmen.txt";
        QTest::newRow("CSV with a date") << 1 << "Export-Dateien (*csv)" << QString() << "Mängel 03.06.2024"
                                         << "Mängel 03.06.2024.csv";
        QTest::newRow("company list of a floor")
            << 1 << "Export-Dateien (*.txt *.csv)" << QString() << "Firmen 2.OG"
            << "Firmen 2.OG.txt";
        QTest::newRow("settings file of a version") << 1 << "Einstellungen (*.sxf)"
                                                    << "sxf"
                                                    << "Sicherung v1.2"
                                                    << "Sicherung v1.2.sxf";
        QTest::newRow("settings file") << 1 << "Einstellungen (*.sxf)"
                                       << "sxf"
                                       << "Sicherung"
                                       << "Sicherung.sxf";
        QTest::newRow("PDF") << 2 << "Pdf files (*.pdf)"
                             << "pdf"
                             << "Bericht"
                             << "Bericht.pdf";
        QTest::newRow("PDF of another ending") << 2 << "Pdf files (*.pdf)"
                                               << "pdf"
                                               << "Bericht.2026"
                                               << "Bericht.2026.pdf";
    }

    void desktopDialogNamesAreAskedAboutOnce()
    {
        using H = KVZFileDialogHelper;
        QFETCH(int, kind);
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QTemporaryDir dir;
        const QString existing = dir.filePath(written);
        QVERIFY(KvzTest::writeBytes(existing, "alt"));
        const auto save = [&] {
            if (kind == 0)
                return H::getSaveDiaryName(nullptr, "Speichern unter", dir.path(), H::FileDialogDBSave);
            if (kind == 1)
                return H::getSaveFileName(nullptr, "Speichern unter", dir.path(), filter, nullptr, {},
                                          H::FileDialogImportExport, suffix);
            return H::getSaveFileNameEndingIn(nullptr, "Speichern unter", dir.path(), filter,
                                              H::FileDialogDefault, suffix);
        };

        const int asked = H::requests().size();
        KvzTest::typeAsDesktopThenCancel(dir.filePath(typed));
        KVZMessageBox::setNextAnswer(QMessageBox::No);
        QCOMPARE(save(), QString());
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        KvzTest::verifyAskedOnceAbout("Speichern unter", existing, asked);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(KvzTest::readBytes(existing), QByteArray("alt"));

        KVZMessageBox::clearShown();
        H::setNextDialogHandler(KvzTest::answerAsDesktop(dir.filePath(typed)));
        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        QCOMPARE(save(), existing);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
    }

    // Qt's own dialog, typed key by key where "Probe.kz2" exists: the program asks once and
    // the dialog itself never, whether the suffix was typed or not.
    void qtDialogAsksOnce_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("bare") << "Probe";
        QTest::newRow("with suffix") << "Probe.kz2";
    }

    void qtDialogAsksOnce()
    {
        using H = KVZFileDialogHelper;
        QFETCH(QString, typed);
        QTemporaryDir dir;
        const QString existing = dir.filePath("Probe.kz2");
        QVERIFY(KvzTest::writeBytes(existing, "alt"));
        // Closes a box of Qt's own dialog, which would otherwise wait for an answer.
        int askedByQt = 0;
        QTimer watch;
        connect(&watch, &QTimer::timeout, [&askedByQt] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(window);
                if (box && box->isVisible()) {
                    ++askedByQt;
                    box->done(QMessageBox::Yes);
                }
            }
        });
        watch.start(10);
        KVZMessageBox::setNextAnswer(QMessageBox::No);
        H::setNextDialogHandler(KvzTest::typeFileName(typed));
        H::setNextDialogHandler([](QFileDialog&) { return int(QDialog::Rejected); });
        QCOMPARE(H::getSaveDiaryName(nullptr, "Datei speichern", dir.path(), H::FileDialogDBSave), QString());
        QCOMPARE(askedByQt, 0);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(H::requests().last().startPath, existing);
        QCOMPARE(KvzTest::readBytes(existing), QByteArray("alt"));
    }

    void desktopRecorder()
    {
        KVZDesktop::clearCalls();
        QVERIFY(KVZDesktop::openFile("/tmp/a b.pdf"));
        QVERIFY(KVZDesktop::startProgram("/usr/bin/kelvodex", {"-file", "x; rm -rf"}));
        QCOMPARE(KVZDesktop::calls().size(), 2);
        QCOMPARE(KVZDesktop::calls().at(0).url.toLocalFile(), QString("/tmp/a b.pdf"));
        QCOMPARE(KVZDesktop::calls().at(1).arguments.at(1), QString("x; rm -rf"));
    }

    // The desktop's opener tells by its exit status whether a program took the address or the
    // file: a mail link goes to xdg-email, the rest to xdg-open. The call returns at once and the
    // window answers while the opener works; a refusal is heard when the opener ends, however
    // late. A file that no program shows is named in a warning.
    void desktopOpenerStatusIsHeard_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("seconds");
        const QUrl mail(QStringLiteral("mailto:huber@bau.de?subject=Bericht%2012"));
        const QUrl page(QStringLiteral("https://help.example/de/index.htm"));
        const QUrl file = QUrl::fromLocalFile(QStringLiteral("/tmp/Bericht 12.pdf"));
        const QString mailText = mail.toString(QUrl::FullyEncoded);
        QTest::newRow("mail taken") << mail << "xdg-email" << mailText << 0 << 0;
        QTest::newRow("no mail program") << mail << "xdg-email" << mailText << 3 << 0;
        QTest::newRow("no mail program, told late") << mail << "xdg-email" << mailText << 3 << 4;
        QTest::newRow("page shown") << page << "xdg-open" << page.toString() << 0 << 0;
        QTest::newRow("no browser") << page << "xdg-open" << page.toString() << 3 << 0;
        QTest::newRow("file shown") << file << "xdg-open" << "/tmp/Bericht 12.pdf" << 0 << 0;
        QTest::newRow("no program for the file") << file << "xdg-open" << "/tmp/Bericht 12.pdf" << 4 << 0;
    }

    void desktopOpenerStatusIsHeard()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, opener);
        QFETCH(QString, argument);
        QFETCH(int, status);
        QFETCH(int, seconds);
        KvzTest::StubOpeners openers(status, seconds);
        KVZDesktop::setRecording(false);
        int refusals = 0;
        QVERIFY(KVZDesktop::openUrl(url, [&refusals] { ++refusals; }));
        int runningAtTurn = -1;
        QTimer::singleShot(0, [&runningAtTurn] { runningAtTurn = KVZDesktop::programsRunning(); });
        QTRY_COMPARE_WITH_TIMEOUT(KVZDesktop::programsRunning(), 0, KvzTest::WatchdogMs);
        if (seconds > 0)
            QCOMPARE(runningAtTurn, 1); // the loop turned while the opener worked
        QCOMPARE(refusals, status == 0 ? 0 : 1);
        QCOMPARE(openers.calls(), (QStringList{opener, argument}));
        if (url.isLocalFile()) {
            KVZMessageBox::clearShown();
            KVZDesktop::showFile(nullptr, QStringLiteral("Dokument anzeigen"), argument);
            QTRY_COMPARE_WITH_TIMEOUT(KVZDesktop::programsRunning(), 0, KvzTest::WatchdogMs);
            if (status == 0) {
                QVERIFY(KVZMessageBox::shown().isEmpty());
            } else {
                QCOMPARE(KVZMessageBox::shown().size(), 1);
                QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Warning);
                QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Dokument anzeigen"));
                QCOMPARE(KVZMessageBox::lastShown().text,
                         QStringLiteral("Die Datei ließ sich nicht anzeigen: Kein Programm hat sie zum "
                                        "Anzeigen übernommen. Sie liegt hier:\n/tmp/Bericht 12.pdf"));
            }
        }
        KVZDesktop::setRecording(true);
    }
};

KVZ_TEST_MAIN(TestCommon)
#include "tst_common.moc"

    // A viewer or mail program the opener runs in the foreground ends when the user closes it, at
    // logout even by a signal: an opener that has run a while took the file, and its end is no
    // refusal. A failed start, or an error or a signal within a short moment, is told.
    void desktopOpenerThatRanAWhileTookTheFile_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("ranMs");
        QTest::addColumn<bool>("taken");
        QTest::newRow("shown, closed without an error") << 0 << 10000 << true;
        QTest::newRow("error after 10 s") << 3 << 10000 << true;
        QTest::newRow("signal after 10 s") << int(KvzTest::StubOpeners::Killed) << 10000 << true;
        QTest::newRow("error at once") << 3 << 0 << false;
        QTest::newRow("error within a moment") << 3 << int(KVZDesktop::TakenAfterMs) - 1 << false;
        QTest::newRow("signal at once") << int(KvzTest::StubOpeners::Killed) << 0 << false;
    }

    void desktopOpenerThatRanAWhileTookTheFile()
    {
        QFETCH(int, status);
        QFETCH(int, ranMs);
        QFETCH(bool, taken);
        QWidget window;
        window.show();
        KvzTest::StubOpeners openers(status, 0, true);
        KVZDesktop::setRecording(false);
        KVZMessageBox::clearShown();
        int refusals = 0;
        int takings = 0;
        KVZDesktop::showFile(&window, QStringLiteral("Dokument anzeigen"),
                             QStringLiteral("/tmp/Bericht 12.pdf"));
        KVZDesktop::openUrl(
            QUrl(QStringLiteral("mailto:huber@bau.de")), [&refusals] { ++refusals; },
            [&takings] { ++takings; });
        QCOMPARE(KVZDesktop::programsRunning(), 2);
        KVZClock::setSteadyMs(KVZClock::steadyMs() + ranMs);
        QTRY_VERIFY_WITH_TIMEOUT((openers.release(), KVZDesktop::programsRunning() == 0),
                                 KvzTest::WatchdogMs);
        KVZDesktop::setRecording(true);
        QCOMPARE(refusals, taken ? 0 : 1);
        QCOMPARE(takings, taken ? 1 : 0);
        QCOMPARE(KVZMessageBox::shown().size(), taken ? 0 : 1);
        if (!taken) {
            QCOMPARE(KVZMessageBox::lastShown().parent.data(), &window);
            QCOMPARE(KVZMessageBox::lastShown().text,
                     QStringLiteral("Die Datei ließ sich nicht anzeigen: Kein Programm hat sie zum Anzeigen "
                                    "übernommen. Sie liegt hier:\n/tmp/Bericht 12.pdf"));
        }
    }

    // What the program opens or starts for the user's command says so when nothing takes it,
    // naming what and where, over the caller's window.
    void desktopRefusalIsTold_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("text");
        QTest::newRow("page") << "https://store.example/app"
                              << "Die Seite ließ sich nicht öffnen: Kein Programm hat die Adresse "
                                 "übernommen:\nhttps://store.example/app";
        QTest::newRow("folder") << "/tmp"
                                << "Der Ordner ließ sich nicht öffnen: Kein Programm hat ihn übernommen. "
                                   "Er liegt hier:\n/tmp";
        QTest::newRow("file") << "/tmp/Plan 3.pdf"
                              << "Die Datei ließ sich nicht anzeigen: Kein Programm hat sie zum Anzeigen "
                                 "übernommen. Sie liegt hier:\n/tmp/Plan 3.pdf";
        QTest::newRow("program that does not start")
            << "/nirgends/Rekorder"
            << "Das Programm ließ sich nicht starten:\n/nirgends/Rekorder";
    }

    void desktopRefusalIsTold()
    {
        QFETCH(QString, what);
        QFETCH(QString, text);
        QWidget window;
        auto* field = new QLineEdit(&window);
        window.show();
        KVZMessageBox::clearShown();
        const bool program = what.startsWith("/nirgends");
        KVZDesktop::setRecording(!program, false);
        if (program)
            KVZDesktop::startForUser(field, "Diktat", what, {});
        else if (what.startsWith('/'))
            KVZDesktop::showFile(field, "Diktat", what);
        else
            KVZDesktop::showUrl(field, "Diktat", QUrl(what));
        QTRY_COMPARE_WITH_TIMEOUT(KVZDesktop::programsRunning(), 0, KvzTest::WatchdogMs);
        KVZDesktop::setRecording(true);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Warning);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Diktat"));
        QCOMPARE(KVZMessageBox::lastShown().text, text);
        QCOMPARE(KVZMessageBox::lastShown().parent.data(), &window);
    }
