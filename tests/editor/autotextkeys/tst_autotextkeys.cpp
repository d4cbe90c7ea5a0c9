#include "kvzautotexts.h"
#include "kvzcompleter.h"
#include "kvzcompleterlineedit.h"
#include "kvzcompletertextedit.h"
#include "kvzeditorfixture.h"
#include "kvzentrywidget.h"
#include "kvzmessagebox.h"
#include "kvzprogramlanguage.h"
#include "kvzrichtextedit.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"

#include <QPointer>
#include <QSettings>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QtTest>

namespace {
KVZCompleter* listOf(QWidget* field)
{
    if (auto* line = qobject_cast<KVZCompleterLineEdit*>(field))
        return line->ownCompleter();
    if (auto* text = qobject_cast<KVZCompleterTextEdit*>(field))
        return text->completer();
    return nullptr;
}

QString shownText(QWidget* field)
{
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return line->text();
    return static_cast<QTextEdit*>(field)->toPlainText();
}

QString textOf(int key)
{
    switch (key) {
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Escape:
        return QStringLiteral("\x1b");
    default:
        return QStringLiteral("\r");
    }
}

// Keys typed so fast that all wait in the queue: the window system gives each to its window,
// which hands it to the open pop-up, if any, when it comes.
void postToWindow(QWidget* field, const QList<QPair<Qt::Key, QString>>& keys)
{
    QWindow* window = field->window()->windowHandle();
    for (const auto& key : keys) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(window, new QKeyEvent(type, key.first, Qt::NoModifier, key.second));
    }
    QCoreApplication::processEvents();
}
} // namespace

// The auto-text pop-up in the report editor's fields: typing "Nu" with "Nublado" and
// "Nuboso" learned shows both, the first highlighted. Return, Enter and Tab take the
// highlighted entry; Tab then leaves the field as it does without the pop-up (the formatted
// text keeps the focus, and no tab character); Backtab takes none and leaves; Escape keeps the
// text typed. What the field shows is what the save stores.
class TstAutoTextKeys : public QObject, KvzTest::EditorFixture
{
    Q_OBJECT

    // Where the field stores its text.
    QString table;
    QString column;
    int id = -1;

    // The field of the kind, focused as a user does.
    QWidget* focusField(const QString& kind)
    {
        editor->resize(1100, 800);
        if (kind == QLatin1String("Wetter") || kind == QLatin1String("Tiempo")) {
            KVZCompleterLineEdit* weather = editor->ui.entrydataEnvWeather1;
            showWith(weather);
            QTest::mouseClick(weather, Qt::LeftButton, {}, weather->rect().center());
            table = QStringLiteral("entry");
            column = QStringLiteral("env_weather1");
            id = editor->currentReportId();
        } else if (kind == QLatin1String("formatted text")) {
            QTextEdit* progress = editor->ui.entrydataProgress->editor();
            showWith(progress);
            QTest::mouseClick(progress->viewport(), Qt::LeftButton, {},
                              progress->viewport()->rect().center());
            table = QStringLiteral("entry");
            column = QStringLiteral("progress");
            id = editor->currentReportId();
        } else {
            const bool line = kind == QLatin1String("one-line cell");
            auto* view =
                editor->findChild<KVZTableView*>(line ? "entrydataConstructionMaterial" : "entrydataDfcy");
            if (!view)
                return nullptr;
            showWith(view);
            view->addButton()->click();
            KVZSqlTableModel* rows = view->kvzModel();
            column = line ? QStringLiteral("process") : QStringLiteral("description");
            KvzTest::doubleClickCell(view, rows->index(0, rows->fieldIndex(column)));
            table = rows->tableName();
            id = rows->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
        }
        return QApplication::focusWidget();
    }

private slots:
    void init()
    {
        QSettings().clear();
        KVZMessageBox::clearShown();
    }

    void cleanup()
    {
        // A field left with the focus writes its text while the report editor is whole.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        tearDownEditor();
    }

    // "typed": key by key, each where the window system routes it (the open pop-up); "posted":
    // all at once to the window; "sent to the field": each straight to the field, also while
    // the pop-up is open, as the program's own replay of typed keys delivers them.
    void popupKeys_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("leaves");
        QTest::addColumn<QString>("holds");
        for (const char* kind : {"Wetter", "Tiempo", "one-line cell", "multi-line cell", "formatted text"}) {
            const bool tabLeaves = qstrcmp(kind, "formatted text") != 0;
            QTest::addRow("%s, Tab", kind) << kind << "typed" << int(Qt::Key_Tab) << tabLeaves << "Nublado";
            QTest::addRow("%s, Return", kind) << kind << "typed" << int(Qt::Key_Return) << false << "Nublado";
            QTest::addRow("%s, Enter", kind) << kind << "typed" << int(Qt::Key_Enter) << false << "Nublado";
            QTest::addRow("%s, Escape", kind) << kind << "typed" << int(Qt::Key_Escape) << false << "Nu";
            QTest::addRow("%s, Backtab", kind) << kind << "typed" << int(Qt::Key_Backtab) << true << "Nu";
            for (const char* route : {"posted", "sent to the field"}) {
                QTest::addRow("%s, %s, Tab", kind, route)
                    << kind << route << int(Qt::Key_Tab) << tabLeaves << "Nublado";
                QTest::addRow("%s, %s, Return", kind, route)
                    << kind << route << int(Qt::Key_Return) << false << "Nublado";
                QTest::addRow("%s, %s, Escape", kind, route)
                    << kind << route << int(Qt::Key_Escape) << false << "Nu";
            }
        }
    }

    void popupKeys()
    {
        QFETCH(QString, kind);
        QFETCH(QString, route);
        QFETCH(int, key);
        QFETCH(bool, leaves);
        QFETCH(QString, holds);
        const bool spanish = kind == QLatin1String("Tiempo");
        const KvzTest::ProgramLanguage translation(spanish ? QStringLiteral("kvz_es") : QString());
        QVERIFY(translation.ready());
        QSettings().setValue(KVZAutoTexts::LanguageSettingsKey,
                             int(spanish ? QLocale::Spanish : QLocale::German));
        QVERIFY(setUpEditor(1));
        editor->actionGoto(0);
        QPointer<QWidget> field = focusField(kind);
        KVZCompleter* list = listOf(field);
        QVERIFY(list);
        list->appendEntry(QStringLiteral("Nuboso"));
        list->appendEntry(QStringLiteral("Nublado"));
        const QPointer<QAbstractItemView> popup = list->popup();

        if (route == QLatin1String("posted")) {
            postToWindow(field, {{Qt::Key_N, "N"}, {Qt::Key_U, "u"}, {Qt::Key(key), textOf(key)}});
        } else {
            const bool typed = route == QLatin1String("typed");
            for (const QChar c : QStringLiteral("Nu"))
                KvzTest::typeKey(typed ? KvzTest::keyReceiver() : field.data(), c);
            QVERIFY(popup->isVisible());
            QVERIFY(popup->model()->rowCount() >= 2);
            QCOMPARE(popup->currentIndex().row(), 0);
            QCOMPARE(popup->currentIndex().data().toString(), QStringLiteral("Nublado"));
            QTest::keyClick(typed ? KvzTest::keyReceiver() : field.data(), Qt::Key(key));
            QCoreApplication::processEvents();
        }

        QVERIFY(!popup || !popup->isVisible());
        QCOMPARE(!field || !field->hasFocus(), leaves);
        if (field)
            QCOMPARE(shownText(field), holds);
        if (field && kind.endsWith(QLatin1String("cell")))
            KvzTest::pressKey(Qt::Key_Tab); // the user leaves the cell
        QVERIFY(editor->actionSubmit());
        QString saved =
            diary->scalar(QStringLiteral("SELECT %1 FROM %2 WHERE id = %3").arg(column, table).arg(id))
                .toString();
        if (kind == QLatin1String("formatted text"))
            saved = QTextDocumentFragment::fromHtml(saved).toPlainText();
        QCOMPARE(saved, holds);
    }

    // A site manager's weather words in English and Spanish, each typed in full where the
    // list holds a longer, newer entry starting with it ("Sunny", after "Sunny, hail" and
    // "Sunny, hail later" were learned) or the word with a small letter (the factory lists'
    // "rain", "calm", "lluvia"): Tab and Return keep the word as typed, and so does the save.
    void aWeatherWordTypedInFullIsKept_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("field"); // 1 cloudiness, 2 precipitation, 3 wind
        QTest::addColumn<QStringList>("learned");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        const QStringList sunny{"Sunny", "Sunny, hail", "Sunny, hail later"};
        for (const int key : {int(Qt::Key_Tab), int(Qt::Key_Return)}) {
            const char* keyName = key == Qt::Key_Tab ? "Tab" : "Return";
            QTest::addRow("Weather, Sunny, %s", keyName) << "kvz_en" << 1 << sunny << "Sunny" << key;
            QTest::addRow("Precipitation, Rain, %s", keyName)
                << "kvz_en" << 2 << QStringList() << "Rain" << key;
            QTest::addRow("Wind, Calm, %s", keyName) << "kvz_en" << 3 << QStringList() << "Calm" << key;
            QTest::addRow("Precipitación, Lluvia, %s", keyName)
                << "kvz_es" << 2 << QStringList() << "Lluvia" << key;
        }
    }

    void aWeatherWordTypedInFullIsKept()
    {
        QFETCH(QString, language);
        QFETCH(int, field);
        QFETCH(QStringList, learned);
        QFETCH(QString, typed);
        QFETCH(int, key);
        const KvzTest::ProgramLanguage translation(language);
        QVERIFY(translation.ready());
        QSettings().setValue(KVZAutoTexts::LanguageSettingsKey,
                             int(language == QLatin1String("kvz_es") ? QLocale::Spanish : QLocale::English));
        QVERIFY(setUpEditor(1));
        editor->actionGoto(0);
        editor->resize(1100, 800);
        KVZCompleterLineEdit* weather[] = {editor->ui.entrydataEnvWeather1, editor->ui.entrydataEnvWeather2,
                                           editor->ui.entrydataEnvWeather3};
        KVZCompleterLineEdit* edit = weather[field - 1];
        KVZCompleter* list = edit->ownCompleter();
        QVERIFY(list);
        for (const QString& text : learned)
            list->appendEntry(text);
        QVERIFY(list->entryList().contains(typed, Qt::CaseInsensitive));
        showWith(edit);
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());

        KvzTest::typeKeys(typed);
        KvzTest::pressKey(Qt::Key(key));
        QVERIFY(!list->popup()->isVisible());
        QCOMPARE(edit->text(), typed);
        QVERIFY(editor->actionSubmit());
        const QString stored = diary
                                   ->scalar(QStringLiteral("SELECT env_weather%1 FROM entry WHERE id = %2")
                                                .arg(field)
                                                .arg(editor->currentReportId()))
                                   .toString();
        QCOMPARE(stored, typed);
    }

    // A wind word typed in full and left by Tab is learned; back by Shift+Tab, a longer text
    // starting with it is typed over it and learned as Shift+Tab leaves it. The word typed in
    // full again and Tab stays the word, on screen and in the file: it does not become the
    // longer text ("schwach" was saved as "schwach, Böen" while Tab learned nothing).
    void aWordLearnedByTabStaysByTab_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("longer");
        QTest::newRow("Wind") << ""
                              << "schwach"
                              << "schwach, Böen";
        QTest::newRow("Wind, English") << "kvz_en"
                                       << "Light breeze"
                                       << "Light breeze, gusty";
        QTest::newRow("Viento") << "kvz_es"
                                << "Fuerte"
                                << "Fuerte con rachas";
    }

    void aWordLearnedByTabStaysByTab()
    {
        QFETCH(QString, language);
        QFETCH(QString, word);
        QFETCH(QString, longer);
        const KvzTest::ProgramLanguage translation(language);
        QVERIFY(translation.ready());
        const QLocale::Language locale = language.isEmpty()                    ? QLocale::German
                                         : language == QLatin1String("kvz_en") ? QLocale::English
                                                                               : QLocale::Spanish;
        QSettings().setValue(KVZAutoTexts::LanguageSettingsKey, int(locale));
        QVERIFY(setUpEditor(1));
        editor->actionGoto(0);
        editor->resize(1100, 800);
        KVZCompleterLineEdit* wind = editor->ui.entrydataEnvWeather3;
        KVZCompleter* list = wind->ownCompleter();
        QVERIFY(list);
        const QStringList factory = list->entryList();
        showWith(wind);
        QTest::mouseClick(wind, Qt::LeftButton, {}, wind->rect().center());

        const QList<QPair<QString, Qt::Key>> typings{
            {word, Qt::Key_Tab}, {longer, Qt::Key_Backtab}, {word, Qt::Key_Tab}};
        Qt::Key left = Qt::Key_unknown;
        for (const auto& typing : typings) {
            if (left != Qt::Key_unknown) {
                // Back from where the key that left went.
                KvzTest::pressKey(left == Qt::Key_Tab ? Qt::Key_Backtab : Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), wind);
            }
            left = typing.second;
            KvzTest::pressKey(Qt::Key_A, Qt::ControlModifier);
            KvzTest::typeKeys(typing.first);
            KvzTest::pressKey(typing.second);
            QVERIFY(!list->popup()->isVisible());
            QVERIFY(!wind->hasFocus());
            QCOMPARE(wind->text(), typing.first);
        }
        QCOMPARE(list->entryList(), QStringList({longer, word}) + factory);
        QVERIFY(editor->actionSubmit());
        const QString stored = diary
                                   ->scalar(QStringLiteral("SELECT env_weather3 FROM entry WHERE id = %1")
                                                .arg(editor->currentReportId()))
                                   .toString();
        QCOMPARE(stored, word);
    }

    // Down and Up keep the highlight on the suggestions: the first Down reaches the entry the
    // list opened with (the first), the keys stop at either end, and Return takes the entry
    // highlighted. The field shows and stores exactly that, and the letter typed is not learned.
    void arrowsStayOnTheSuggestions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("chosen");
        const int down = Qt::Key_Down;
        const int up = Qt::Key_Up;
        const auto row = [](const char* name, const char* language, const char* typed, const QList<int>& keys,
                            const char* chosen) {
            QTest::newRow(name) << QString(language) << QString(typed) << keys << QString(chosen);
        };
        // "p": "partly cloudy" alone.
        row("one entry, Down", "kvz_en", "p", {down}, "partly cloudy");
        row("one entry, Down, Down", "kvz_en", "p", {down, down}, "partly cloudy");
        row("one entry, Up", "kvz_en", "p", {up}, "partly cloudy");
        // "w": "wechselhaft" (learned), "wolkenlos", "wolkig".
        row("three entries, Down", "", "w", {down}, "wechselhaft");
        row("three entries, Down, Down", "", "w", {down, down}, "wolkenlos");
        row("three entries, Down past the last", "", "w", {down, down, down, down}, "wolkig");
        row("three entries, Up", "", "w", {up}, "wechselhaft");
        row("three entries, Down, Down, Up", "", "w", {down, down, up}, "wechselhaft");
        row("three entries, Down past the last, Up", "", "w", {down, down, down, down, up}, "wolkenlos");
    }

    void arrowsStayOnTheSuggestions()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QList<int>, keys);
        QFETCH(QString, chosen);
        const KvzTest::ProgramLanguage translation(language);
        QVERIFY(translation.ready());
        QSettings().setValue(KVZAutoTexts::LanguageSettingsKey,
                             int(language.isEmpty() ? QLocale::German : QLocale::English));
        QVERIFY(setUpEditor(1));
        editor->actionGoto(0);
        QWidget* field = focusField(QStringLiteral("Wetter"));
        KVZCompleter* list = listOf(field);
        QVERIFY(list);
        if (language.isEmpty())
            list->appendEntry(QStringLiteral("wechselhaft"));
        const QStringList learned = list->entryList();
        const QPointer<QAbstractItemView> popup = list->popup();

        KvzTest::typeKeys(typed);
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->model()->rowCount(), language.isEmpty() ? 3 : 1);
        for (const int key : keys) {
            KvzTest::pressKey(Qt::Key(key));
            QVERIFY(popup->isVisible());
        }
        QCOMPARE(popup->currentIndex().data().toString(), chosen);
        KvzTest::pressKey(Qt::Key_Return);
        QVERIFY(!popup->isVisible());
        QCOMPARE(shownText(field), chosen);
        KvzTest::pressKey(Qt::Key_Tab); // the user leaves the field, which learns its text
        QVERIFY(!field->hasFocus());
        QCOMPARE(list->entryList(), learned);
        QVERIFY(editor->actionSubmit());
        QCOMPARE(
            diary->scalar(QStringLiteral("SELECT env_weather1 FROM entry WHERE id = %1").arg(id)).toString(),
            chosen);
    }
};

KVZ_TEST_MAIN(TstAutoTextKeys)
#include "tst_autotextkeys.moc"
