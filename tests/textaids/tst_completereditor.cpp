#include "completereditor.h"
#include "kvztestsupport.h"

#include <QLocale>
#include <QSettings>

class TestCompleterEditor : public QObject
{
    Q_OBJECT

    // Reads a list back from the settings file on disk, as the next start would.
    static QStringList readList(const QString& group, int* registerIndex = nullptr)
    {
        QSettings writer;
        writer.sync();
        QSettings settings(writer.fileName(), QSettings::IniFormat);
        settings.beginGroup(group);
        if (registerIndex)
            *registerIndex = settings.value("regIdx", -1).toInt();
        QStringList values;
        const int size = settings.beginReadArray("values");
        for (int i = 0; i < size; ++i) {
            settings.setArrayIndex(i);
            values << settings.value("centry").toString();
        }
        settings.endArray();
        return values;
    }

private slots:
    void init() { QSettings().clear(); }

    void writesUnderTheStoredLanguage_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("subGroup");
        QTest::newRow("column") << "Einheit"
                                << "Einheit";
        QTest::newRow("no column") << ""
                                   << "simple";
    }
    void writesUnderTheStoredLanguage()
    {
        QFETCH(QString, column);
        QFETCH(QString, subGroup);
        QSettings().setValue("language", 31);
        const QStringList values = {"Raum 1.01", "Flur, Süd", "", "Straße/Ecke"};
        CompleterEditor::writeEntry(2, "Leistungen", column, values);

        int registerIndex = -1;
        QCOMPARE(readList("completer_31/Leistungen/" + subGroup, &registerIndex), values);
        QCOMPARE(registerIndex, 2);
        QCOMPARE(QSettings().childGroups().filter("completer_"), QStringList{"completer_31"});
    }

    void languageDefaultsToTheSystemLocale()
    {
        CompleterEditor::writeEntry(5, "Material", "Einheit", {"m²", "Stk"});
        const QString group = QString("completer_%1/Material/Einheit").arg(int(QLocale::system().language()));
        QCOMPARE(readList(group), (QStringList{"m²", "Stk"}));
        QVERIFY(!QSettings().contains("language")); // reading the default stores nothing
    }

    void aShorterListReplacesALongerOne()
    {
        QSettings().setValue("language", 42);
        CompleterEditor::writeEntry(5, "Material", "Einheit", {"a", "b", "c"});
        CompleterEditor::writeEntry(7, "Material", "Einheit", {"x"});
        int registerIndex = -1;
        QCOMPARE(readList("completer_42/Material/Einheit", &registerIndex), QStringList{"x"});
        QCOMPARE(registerIndex, 7);
        QVERIFY(!QSettings().contains("completer_42/Material/Einheit/values/2/centry"));

        CompleterEditor::writeEntry(7, "Material", "Einheit", {});
        QCOMPARE(readList("completer_42/Material/Einheit"), QStringList());
    }

    void otherListsStayUntouched()
    {
        QSettings().setValue("language", 42);
        CompleterEditor::writeEntry(2, "Raumbuch", "Raumname", {"Küche"});
        CompleterEditor::writeEntry(2, "Raumbuch", "Raumbuch-Nr.", {"1.01", "1.02"});
        QCOMPARE(readList("completer_42/Raumbuch/Raumname"), QStringList{"Küche"});
        QCOMPARE(readList("completer_42/Raumbuch/Raumbuch-Nr."), (QStringList{"1.01", "1.02"}));
    }
};

KVZ_TEST_MAIN(TestCompleterEditor)
#include "tst_completereditor.moc"
