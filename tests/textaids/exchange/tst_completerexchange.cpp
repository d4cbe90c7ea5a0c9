/*
 * Runs the exchange of completer texts against a temporary folder and the program's own settings,
 * and checks what ends up in the lists, the exchange file, the recorded exchange time and the
 * message boxes. A typical test stores local lists, writes an exchange file with a fixed
 * modification time, calls the exchange and reads both sides back. Shell hooks answer for the sync
 * list and the cloud folder, and init() resets them with the settings, the boxes and the global
 * completer_modified before every test. Local lists lie below completer_ and a number, those of
 * the file below a language name: 42 goes with German and 31 with English. The last tests turn to
 * the ids that initCompleters4Sync stores for each list.
 */
#include "kvzautotexts.h"
#include "kvzbytesread.h"
#include "kvzcompleter.h"
#include "kvzcompleterexchange.h"
#include "kvzcompletergroups.h"
#include "kvzcompletersettingsblock.h"
#include "kvzdiaryfixture.h"
#include "kvzmemorypeak.h"
#include "kvzmessagebox.h"
#include "kvzprogramlanguage.h"
#include "kvzsettingsfile.h"
#include "kvzshellhooks.h"
#include "kvzsqltablemodel.h"
#include "kvzsyncfiletime.h"
#include "kvztestsupport.h"
#include "kvzxmlsettingsformat.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

using Map = QSettings::SettingsMap;

namespace {
// Path of the list below its language, the same on both sides: completer_42/ goes before it for
// the settings, German/ for the exchange file.
const QString Units = QStringLiteral("Baustoffe/Einheit");

// The group is the full path of a list, language included, as in completer_42/Baustoffe/Einheit.
void writeList(const QString& group, const QStringList& values)
{
    QSettings settings;
    settings.beginGroup(group);
    KVZAutoTexts::writeValues(settings, values);
}

// The list as stored, blank entries included.
QStringList storedList(const QString& group)
{
    QSettings settings;
    settings.beginGroup(group);
    return KVZAutoTexts::readStoredValues(settings);
}

// An exchange file whose German list of units holds body, which starts on line 7.
QByteArray unitsFile(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Settings>\n<German>\n<Baustoffe>\n<Einheit>\n"
           "<values>\n" +
           body + "</values>\n</Einheit>\n</Baustoffe>\n</German>\n</Settings>\n";
}

QByteArray entries(int from, int to)
{
    QByteArray lines;
    for (int i = from; i <= to; ++i)
        lines += "<value_" + QByteArray::number(i) + "><centry>Eintrag " + QByteArray::number(i) +
                 "</centry></value_" + QByteArray::number(i) + ">\n";
    return lines;
}

// The line that holds the character at index.
qint64 lineOf(const QByteArray& file, qint64 index)
{
    // Counts from 1, as the messages do. The index counts from 0, so an index equal to a bound
    // names the first character past that bound.
    return file.left(index).count('\n') + 1;
}

// An exchange file of one entry and comments, which pass the total by a few characters.
QByteArray commentsPastTheTotal()
{
    // The one real entry keeps the list from being empty, while nearly the whole bulk lies in the
    // comments.
    const QByteArray entry = "<value_1><centry>Beton</centry></value_1>\n";
    const int head = unitsFile(entry).indexOf("</values>");
    QByteArray body = entry;
    // Each comment line is 5 + 990 + 5 = 1000 characters long, line break included, so the loop
    // goes past the bound by no more than one such line. The running number makes the lines
    // differ.
    for (int n = 1; head + body.size() <= KVZXmlSettingsFormat::MaximumTotalCharacters; ++n)
        body += "<!-- " + QByteArray::number(n).leftJustified(990, 'c') + " -->\n";
    return unitsFile(body);
}

// Builds the keys as the XML format reads and writes them: entries count from 1 and the size
// stands beside them. {"kg"} below German/Baustoffe/Einheit gives values/size = 1 and
// values/1/centry = kg; an empty list gives the size 0 alone.
Map fileList(const QString& group, const QStringList& values)
{
    Map map{{group + "/values/size", values.size()}};
    for (int i = 0; i < values.size(); ++i)
        map.insert(QStringLiteral("%1/values/%2/centry").arg(group).arg(i + 1), values.at(i));
    return map;
}
} // namespace

// Helpers that use QVERIFY or QCOMPARE return from themselves alone when a check fails: the test
// is marked as failed, but its next line still runs.
class TestCompleterExchange : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> cloud;
    // What the hook for the sync list answers. The hook reads the member at each call, so a test
    // can change it after init().
    bool listed = true;
    // A whole second an hour ago: the exchange file's time in most cases.
    QDateTime fileTime;

    // The exchange gets the folder alone; the file name in it is fixed, so the tests have to use
    // the same one.
    QString exchangeFile() const { return cloud->filePath(QStringLiteral("Completer.xml")); }

    // Replaces the file and gives it fileTime, so that a test decides by the recorded exchange
    // time whether the file counts as newer.
    void writeExchangeFile(const QByteArray& xml)
    {
        QFile file(exchangeFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(xml);
        file.close();
        // The time is set in a second opening, after the content has been written and closed,
        // since a later write would move it again. ReadWrite keeps the content, where WriteOnly
        // alone would empty the file.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(fileTime, QFileDevice::FileModificationTime));
    }

    // Goes through the program's own XML writer, so names with umlauts and texts with special
    // characters are encoded as in an export. The time is set by the other overload.
    void writeExchangeFile(const Map& map)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        KVZXmlSettingsFormat::writeXmlFile(buffer, map);
        writeExchangeFile(buffer.data());
    }

    // Gives an empty map if the file can't be opened. The reader's result is not looked at, so a
    // test that expects keys has to compare them itself.
    Map exchangeFileKeys() const
    {
        QFile file(exchangeFile());
        Map map;
        if (file.open(QIODevice::ReadOnly))
            KVZXmlSettingsFormat::readXmlFile(file, map);
        return map;
    }

    // The keys of the German lists with their values as text.
    static Map germanLists()
    {
        // Values are compared as text because a number set in memory can come back from a settings
        // store as a string; 5 and "5" then count as equal.
        QSettings settings;
        settings.beginGroup("completer_42");
        Map lists;
        for (const QString& key : settings.allKeys())
            lists.insert(key, settings.value(key).toString());
        return lists;
    }

    // What an import took, the settings file carries: written and read back, the lists
    // are the same.
    void settingsFileCarriesTheLists()
    {
        // The section for the lists has to be known before the settings file is written and read,
        // or the lists would have no part in it.
        KVZCompleterSettingsBlock::registerSection();
        const Map before = germanLists();
        const QString path = cloud->filePath("Einstellungen.sxf");
        QVERIFY(KVZSettingsFile::write(path));
        // Emptying all settings between writing and reading makes sure that lists found afterwards
        // come from the file. Other settings of the test are gone too unless the file carries
        // them.
        QSettings().clear();
        QCOMPARE(KVZSettingsFile::read(path, nullptr, false), KVZSettingsFile::Complete);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(germanLists(), before);
    }

    // The import fails with one box whose message names the line and the bound, having read no
    // more than `bytes` of the file and held no more than `kilobytes`, and leaves the settings as
    // they were. Each test ends with it, so that its skip without a count ends the test.
    void verifyRefused(const QString& message, qint64 bytes, qint64 kilobytes)
    {
        KVZ_SKIP_UNLESS_BYTES_COUNTED();
        // Taken before the import, since a refused import may neither add nor remove a key.
        const QStringList keysBefore = QSettings().allKeys();
        // Both measures are set up directly before the import, after the test has built and
        // written its file.
        const KvzTest::MemoryPeak memory;
        const KvzTest::BytesRead read;
        QVERIFY(!KVZCompleterExchange().importSettingsFromXML(cloud->path()));
        // beside the file, the process reads a few bytes of its own (the event loop's wake-ups)
        QVERIFY2(read.count() < bytes + (64 << 10), qPrintable(QString::number(read.count())));
        QVERIFY2(memory.riseKb() < kilobytes, qPrintable(QString::number(memory.riseKb())));
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        // The line breaks on both sides pin the whole message: neither a longer sentence nor a
        // parser text directly behind it would match.
        QVERIFY2(KVZMessageBox::lastShown().text.contains(":\n" + message + "\n\n"),
                 qPrintable(KVZMessageBox::lastShown().text));
        // This compares the names of the keys; the line below compares texts. It expects the list
        // of units to hold m and kg, so every caller has to store these two first.
        QCOMPARE(QSettings().allKeys(), keysBefore);
        QCOMPARE(storedList("completer_42/" + Units), (QStringList{"m", "kg"}));
    }

    // The language is the first part of each key, so German/Baustoffe/Einheit/values/size counts
    // as German. A file without keys gives an empty set.
    QSet<QString> fileLanguages() const
    {
        QSet<QString> groups;
        for (const QString& key : exchangeFileKeys().keys())
            groups << key.section(QLatin1Char('/'), 0, 0);
        return groups;
    }

private slots:
    // Qt Test calls this before each test and before each row of its data, so rows don't see each
    // other's lists, files or boxes.
    void init()
    {
        QSettings().clear();
        KVZMessageBox::clearShown();
        KVZShellHooks::reset();
        // Assigning the new folder deletes the one before it together with its exchange file.
        cloud = std::make_unique<QTemporaryDir>();
        listed = true;
        // Whole seconds let the time compare equal after a trip through the file system and the
        // settings. An hour back keeps it apart from the time a fresh export gives the file.
        fileTime = KVZSyncFileTime::toWholeSecond(QDateTime::currentDateTime().addSecs(-3600));
        // The hooks capture this, so they follow the members as they are when the exchange asks,
        // not as they were here.
        KVZShellHooks::instance().hasAutoSyncFiles = [this] { return listed; };
        KVZShellHooks::instance().activeCloudFolder = [this](bool) { return cloud->path(); };
        // This flag is global to the program, so without a reset it would carry over from one test
        // to the next.
        completer_modified = false;
    }

    // With no file chosen for syncing the call still answers true, but nothing is written. The
    // flag stays set and no time is recorded, so the local changes still count as not exchanged.
    void emptySyncListExchangesNothing()
    {
        listed = false;
        KVZShellHooks::instance().activeCloudFolder = nullptr;
        completer_modified = true;
        QVERIFY(KVZCompleterExchange().syncCompleterTexts());
        QVERIFY(!QFileInfo::exists(exchangeFile()));
        QVERIFY(completer_modified);
        QVERIFY(!QSettings().contains(KVZCompleterExchange::LastSyncKey));
    }

    void noCloudFolderAnswersFalse()
    {
        // A folder comes back only for a question that is not silent. The empty path therefore
        // reaches the exchange only if it asks silently, and it has to answer false without a box.
        KVZShellHooks::instance().activeCloudFolder = [](bool silent) {
            return silent ? QString() : QStringLiteral("/asked-loudly");
        };
        QVERIFY(!KVZCompleterExchange().syncCompleterTexts());
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // Each row gives the state before the exchange, then the direction expected and the flag
    // afterwards. At most one direction happens in one run.
    void exchangeDecision_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<int>("lastExchange"); // 0 none, 1 the file's time, 2 a minute before it
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("imported");
        QTest::addColumn<bool>("exported");
        QTest::addColumn<bool>("modifiedAfter");
        // A file that isn't there is written even though a time is recorded and no list has
        // changed.
        QTest::newRow("no file") << false << 1 << false << false << true << false;
        // Without a recorded time the file is merged first. The flag stays set and the local entry
        // is not yet in the file, so it is left for a later exchange to write it.
        QTest::newRow("file, never exchanged") << true << 0 << true << true << false << true;
        QTest::newRow("file newer") << true << 2 << false << true << true << false;
        // A recorded time equal to the file's means that the file has nothing new, so the changed
        // lists go out and the flag is cleared.
        QTest::newRow("file not newer, changed lists") << true << 1 << true << false << true << false;
        QTest::newRow("file not newer, nothing changed") << true << 1 << false << false << false << false;
    }

    // The two entries tell the directions apart: Beton exists only locally and kg only in the
    // file. kg in the settings therefore proves an import, Beton in the file an export.
    void exchangeDecision()
    {
        QFETCH(bool, fileExists);
        QFETCH(int, lastExchange);
        QFETCH(bool, modified);
        QFETCH(bool, imported);
        QFETCH(bool, exported);
        QFETCH(bool, modifiedAfter);
        writeList("completer_42/" + Units, {"Beton"});
        if (fileExists)
            writeExchangeFile(fileList("German/" + Units, {"kg"}));
        // For 0 nothing is saved, which is the state of a computer that has not exchanged yet.
        if (lastExchange > 0)
            KVZCompleterExchange::saveCompleterSyncModifiedDate(lastExchange == 1 ? fileTime
                                                                                  : fileTime.addSecs(-60));
        completer_modified = modified;

        QVERIFY(KVZCompleterExchange().syncCompleterTexts());
        QCOMPARE(storedList("completer_42/" + Units).contains("kg"), imported);
        QCOMPARE(exchangeFileKeys().values().contains("Beton"), exported);
        QCOMPARE(completer_modified, modifiedAfter);
        // After either direction the recorded time has to be that of the file as it now lies
        // there; otherwise the next run would take it for newer and import it again. Without an
        // exchange the time stays as it was saved.
        const QDateTime stored = KVZCompleterExchange::readCompleterSyncModifiedDate();
        if (exported || imported)
            QCOMPARE(stored, KVZSyncFileTime::of(exchangeFile()));
        else
            QCOMPARE(stored, fileTime);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void mergeAppendsWhatIsMissing_data()
    {
        QTest::addColumn<QStringList>("local");
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QStringList>("merged");
        // B and A are known, so only C is added, behind the local entries; the order in the file
        // doesn't move them.
        QTest::newRow("order of the local list kept")
            << QStringList{"A", "B"} << QStringList{"B", "C", "A"} << QStringList{"A", "B", "C"};
        // Entries are compared by their exact letters, so both spellings stay.
        QTest::newRow("case differs")
            << QStringList{"Beton"} << QStringList{"beton"} << QStringList{"Beton", "beton"};
        QTest::newRow("doubled in the file")
            << QStringList{"A"} << QStringList{"B", "B"} << QStringList{"A", "B"};
        QTest::newRow("empty in the file") << QStringList{"A", "B"} << QStringList{} << QStringList{"A", "B"};
        // Blank entries count here, which is why the result is read with storedList.
        QTest::newRow("blank local entries stay")
            << QStringList{"A", "", " "} << QStringList{"C"} << QStringList{"A", "", " ", "C"};
        // A blank entry of the file is a text like others: it is missing locally and is added,
        // while A is already there.
        QTest::newRow("blank file entry") << QStringList{"A"} << QStringList{"", "A"} << QStringList{"A", ""};
    }

    // Local entries come first and unchanged, then those of the file that are missing, each once.
    // The import is called directly, so neither the file's time nor the flag decides anything.
    void mergeAppendsWhatIsMissing()
    {
        QFETCH(QStringList, local);
        QFETCH(QStringList, file);
        QFETCH(QStringList, merged);
        writeList("completer_42/" + Units, local);
        writeExchangeFile(fileList("German/" + Units, file));
        QVERIFY(KVZCompleterExchange().importSettingsFromXML(cloud->path()));
        QCOMPARE(storedList("completer_42/" + Units), merged);
    }

    // The indices and the size in these files don't agree. The entries that are there are taken
    // all the same, in the order of their numbers.
    void mergeOfIncompleteFileLists_data()
    {
        QTest::addColumn<QByteArray>("values");
        QTest::addColumn<QStringList>("merged");
        // Entries 2 and 3 exist and the size is 3. t is known already, so kg alone is added behind
        // m and t.
        QTest::newRow("entry 1 missing")
            << QByteArray("<value_2><centry>kg</centry></value_2><value_3><centry>t</centry></value_3>"
                          "<size>3</size>")
            << QStringList{"m", "t", "kg"};
        // The size 1 doesn't cut the list off. Entry 10 has to come after entry 2; sorted as text,
        // value_10 would stand before value_2 and give a, c, b.
        QTest::newRow("size too small")
            << QByteArray("<value_1><centry>a</centry></value_1><value_2><centry>b</centry></value_2>"
                          "<value_10><centry>c</centry></value_10><size>1</size>")
            << QStringList{"m", "t", "a", "b", "c"};
    }

    // The file is a single line without an XML declaration, which the import takes as well.
    void mergeOfIncompleteFileLists()
    {
        QFETCH(QByteArray, values);
        QFETCH(QStringList, merged);
        writeList("completer_42/" + Units, {"m", "t"});
        writeExchangeFile("<Settings><German><Baustoffe><Einheit><values>" + values +
                          "</values></Einheit></Baustoffe></German></Settings>");
        QVERIFY(KVZCompleterExchange().importSettingsFromXML(cloud->path()));
        QCOMPARE(storedList("completer_42/" + Units), merged);
    }

    // Settings of a list follow the file, while its texts are merged. The local values 5, true, 1
    // and 2 become 11, false, 5 and 7, and the update time, unknown locally, is added.
    void mergeAddsListsAndTakesTheFilesSettings()
    {
        {
            QSettings settings;
            settings.beginGroup("completer_42/Baustoffe");
            settings.setValue("tableID", 5);
            settings.setValue("Einheit/enabled", true);
            settings.setValue("Einheit/regIdx", 1);
            settings.setValue("Einheit/columnID", 2);
        }
        writeList("completer_42/" + Units, {"m"});
        // A table that the local German lists don't have: its texts and its table id have to
        // arrive together.
        Map file = fileList("German/Mängel/Raumname", {"Küche", "Bad"});
        file.insert("German/Mängel/tableID", 3);
        file.insert("German/Baustoffe/tableID", 11);
        file.insert("German/Baustoffe/Einheit/enabled", false);
        file.insert("German/Baustoffe/Einheit/regIdx", 5);
        file.insert("German/Baustoffe/Einheit/columnID", 7);
        file.insert("German/Baustoffe/Einheit/updateTime", "2026-03-04T07:30:00");
        const Map english = fileList("English/Materials/Unit", {"kg"});
        for (auto it = english.constBegin(); it != english.constEnd(); ++it)
            file.insert(it.key(), it.value());
        file.insert("English/Materials/Unit/enabled", false);
        file.insert("English/Materials/Unit/regIdx", 5);
        writeExchangeFile(file);

        QVERIFY(KVZCompleterExchange().importSettingsFromXML(cloud->path()));
        QSettings settings;
        QCOMPARE(storedList("completer_42/Mängel/Raumname"), (QStringList{"Küche", "Bad"}));
        QCOMPARE(settings.value("completer_42/Mängel/tableID").toInt(), 3);
        QCOMPARE(settings.value("completer_42/Baustoffe/tableID").toInt(), 11);
        QCOMPARE(settings.value("completer_42/Baustoffe/Einheit/enabled").toBool(), false);
        QCOMPARE(settings.value("completer_42/Baustoffe/Einheit/regIdx").toInt(), 5);
        QCOMPARE(settings.value("completer_42/Baustoffe/Einheit/columnID").toInt(), 7);
        QCOMPARE(settings.value("completer_42/Baustoffe/Einheit/updateTime").toString(),
                 QString("2026-03-04T07:30:00"));
        // The file brings settings for this list but no texts, and that must not empty the local
        // ones.
        QCOMPARE(storedList("completer_42/" + Units), QStringList{"m"});
        // A language without lists on this computer is copied whole.
        QCOMPARE(storedList("completer_31/Materials/Unit"), QStringList{"kg"});
        QCOMPARE(settings.value("completer_31/Materials/Unit/enabled").toBool(), false);
        QCOMPARE(settings.value("completer_31/Materials/Unit/regIdx").toInt(), 5);
    }

    // Of the six language groups stored here only 42 and 31 go into the file, under their names;
    // the other four stay on this computer.
    void exportWritesTheExchangedLanguages()
    {
        writeList("completer_42/" + Units, {"m"});
        writeList("completer_31/Materials/Unit", {"kg"});
        writeList("completer_53/" + Units, {"eigene"});
        writeList("completer_54/" + Units, {"propio"});
        writeList("completer_55/" + Units, {"own"});
        writeList("completer_7/" + Units, {"x"});
        // The file already lies there with a language that has no local lists. An export writes
        // the file anew instead of adding to it, so Greek is gone afterwards.
        writeExchangeFile(fileList("Greek/Yliká/Monáda", {"kg"}));

        QVERIFY(KVZCompleterExchange().exportSettings2XML(cloud->path()));
        QCOMPARE(fileLanguages(), (QSet<QString>{"English", "German"}));
        QCOMPARE(exchangeFileKeys().value("German/Baustoffe/Einheit/values/1/centry").toString(),
                 QString("m"));
        QCOMPARE(KVZCompleterExchange::readCompleterSyncModifiedDate(), KVZSyncFileTime::of(exchangeFile()));
        // An empty folder path is answered with false.
        QVERIFY(!KVZCompleterExchange().exportSettings2XML(QString()));
    }

    void exportThatCannotWriteKeepsTheFlag()
    {
        writeList("completer_42/" + Units, {"m"});
        // A folder with the name of the exchange file makes opening it for writing fail without
        // any change of access rights.
        QVERIFY(QDir(cloud->path()).mkdir("Completer.xml"));
        // The recorded time equals that of the folder, so it doesn't count as newer and the set
        // flag leads to an export rather than an import.
        const QDateTime lastExchange = KVZSyncFileTime::of(exchangeFile());
        KVZCompleterExchange::saveCompleterSyncModifiedDate(lastExchange);
        completer_modified = true;
        QVERIFY(!KVZCompleterExchange().syncCompleterTexts());
        // Flag and recorded time both stay as they were, so the next exchange tries the export
        // again.
        QVERIFY(completer_modified);
        QCOMPARE(KVZCompleterExchange::readCompleterSyncModifiedDate(), lastExchange);
    }

    // The file breaks off in the middle, and an export called directly replaces it all the same.
    // Within a sync the import of a newer file comes first and fails, as the next test shows.
    void exportReplacesAnUnreadableFile()
    {
        writeList("completer_42/" + Units, {"m"});
        writeExchangeFile(QByteArray("<Settings><German>"));
        QVERIFY(KVZCompleterExchange().exportSettings2XML(cloud->path()));
        QCOMPARE(fileLanguages(), QSet<QString>{"German"});
    }

    void unreadableFileIsReportedAtEveryImport()
    {
        writeList("completer_42/" + Units, {"m"});
        const QByteArray broken("<?xml version=\"1.0\"?>\n<Settings>\n<German>\n<Baustoffe>");
        writeExchangeFile(broken);
        // A minute before the file's time, so the file counts as newer and the sync starts with
        // the import.
        const QDateTime lastExchange = fileTime.addSecs(-60);
        KVZCompleterExchange::saveCompleterSyncModifiedDate(lastExchange);
        completer_modified = true;
        QWidget parent;
        // The second run has to fail like the first with a box of its own: a failed import records
        // no time, so the file still counts as newer.
        for (int run = 0; run < 2; ++run) {
            KVZMessageBox::clearShown();
            QVERIFY(!KVZCompleterExchange(&parent).syncCompleterTexts());
            QCOMPARE(KVZMessageBox::shown().size(), 1);
            // The box has to belong to the widget given to the exchange, and it names the file
            // with the separators of the platform.
            const KVZMessageBox::Shown box = KVZMessageBox::lastShown();
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.title, QString("Fehler bei Synchronisation der Autovervollständigen-Texte"));
            QVERIFY(
                box.text.startsWith("Fehler beim Lesen der Austausch-Datei für Autovervollständigen-Texte\n" +
                                    QDir::toNativeSeparators(exchangeFile()) + ":\n"));
            // The program's sentence with the line, then the parser's own message.
            QVERIFY2(box.text.contains(":\nDie Datei ist in Zeile 4 kein gültiges XML-Dokument:\n"
                                       "Premature end of document.\n\nDie Autovervollständigen-Texte "
                                       "konnten nicht"),
                     qPrintable(box.text));
            QCOMPARE(box.parent.data(), &parent);
        }
        // Although the flag is set, the failed import is not followed by an export, which would
        // overwrite the file. Its bytes, the local list, the flag and the recorded time are all
        // unchanged.
        QFile file(exchangeFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), broken);
        QCOMPARE(storedList("completer_42/" + Units), QStringList{"m"});
        QVERIFY(completer_modified);
        QCOMPARE(KVZCompleterExchange::readCompleterSyncModifiedDate(), lastExchange);
    }

    // Files that would take the memory or the time of the program are refused with the line of
    // what exceeds a bound, read no further than it and with little memory; the local lists stay
    // as they were.
    void hostileFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("message"); // %1 the line
        const QString tooMany = "In Zeile %1 hat eine Liste mehr als 100000 Einträge.";
        const QString badSize = "In Zeile %1 passt die Größe einer Liste nicht zu ihren Einträgen.";
        QTest::newRow("one list of 1000000 entries") << entries(1, 1000000) + "<size>1000000</size>\n"
                                                     << 7 + 100001 << tooMany;
        QTest::newRow("20000 levels with text")
            << QByteArray("<a>Text\n").repeated(20000) + QByteArray("</a>").repeated(20000) + "\n"
            << 6 + 28 << "In Zeile %1 sind die Elemente tiefer als 32 Ebenen verschachtelt.";
        // The size is the largest signed 32-bit number. It has to be refused by comparison with
        // the entries, before anything is laid out for that many.
        QTest::newRow("size 2147483647 without entries")
            << QByteArray("<size>2147483647</size>\n") << 7 << badSize;
        QTest::newRow("size 2^63-1") << QByteArray("<size>9223372036854775807</size>\n") << 7 << badSize;
        // _x002E_ stands for a full stop, so the group is named with two of them. The size is one
        // level deeper here and has to be checked there as well.
        QTest::newRow("size 2147483647 below a group named ..")
            << QByteArray("<_x002E__x002E_>\n<size>2147483647</size>\n</_x002E__x002E_>\n") << 8 << badSize;
        // _x002F_ stands for a slash, which separates the parts of a key. The refusal is for the
        // name, before the size behind it matters.
        QTest::newRow("name that decodes to a slash")
            << entries(1, 2) + "<_x002F_size>2147483647</_x002F_size>\n"
            << 9 << "Ungültiger Elementname in Zeile %1.";
        // The highest entry is 2, so 3 is too much. A gap is something else: entries 2 and 3 with
        // size 3 are merged, as in mergeOfIncompleteFileLists.
        QTest::newRow("size above the entries") << entries(1, 2) + "<size>3</size>\n" << 9 << badSize;
        QTest::newRow("size without entries") << QByteArray("<size>4</size>\n") << 7 << badSize;
        const QString tooLong = "In Zeile %1 ist ein Wert länger als 65536 Zeichen.";
        const auto entry = [](const QByteArray& text) {
            return "<value_1><centry>" + text + "</centry></value_1>\n";
        };
        QTest::newRow("a value of 10 MB") << entry(QByteArray(10 << 20, 'x')) << 7 << tooLong;
        // 65537 is the first length refused; importsAtTheBoundsTravelInTheSettingsFile shows that
        // 65536 is taken.
        QTest::newRow("a value one character over the bound")
            << entry(QByteArray(65537, 'x')) << 7 << tooLong;
        // The comment splits the value into two pieces of 40000 characters, each below the bound.
        // They make one value of 80000, so the length has to be added up over the pieces.
        QTest::newRow("a value in pieces between comments")
            << entry(QByteArray(40000, 'x') + "<!-- -->" + QByteArray(40000, 'x')) << 7 << tooLong;
        QTest::newRow("a name of 1001 characters")
            << "<" + QByteArray(1001, 'n') + ">x</" + QByteArray(1001, 'n') + ">\n"
            << 7 << "In Zeile %1 ist ein Elementname länger als 1000 Zeichen.";
        // _x000A_ stands for a line feed, which no name may contain once it is decoded.
        QTest::newRow("a name with a line break") << QByteArray("<Ein_x000A_heit>x</Ein_x000A_heit>\n") << 7
                                                  << "Ungültiger Elementname in Zeile %1.";
        // Here the size does equal the highest index, and still it is refused: one entry must not
        // bring a list of two thousand million places.
        QTest::newRow("size 2147483647 with that entry")
            << QByteArray(
                   "<value_2147483647><centry>x</centry></value_2147483647>\n<size>2147483647</size>\n")
            << 8 << badSize;
    }

    // The reading limit is the size of the file or 8 MiB, whichever is less. It is therefore the
    // million entries and the 10 MB value that show the reader stopping early; for the small files
    // the line and the unchanged settings matter.
    void hostileFilesAreRefused()
    {
        QFETCH(QByteArray, body);
        writeList("completer_42/" + Units, {"m", "kg"});
        writeExchangeFile(unitsFile(body));
        body.clear();
        QFETCH(int, line);
        QFETCH(QString, message);
        // The reader stops at the bound: 100,000 entries of some 60 bytes, one value of 64 K
        // characters, or less; never the 60 MB of the million entries or the 10 MB value whole.
        verifyRefused(message.arg(line), qMin(QFileInfo(exchangeFile()).size(), qint64(8 << 20)), 200 * 1024);
    }

    // Lines that begin like the settings file's own are texts like any other: the file is
    // merged, the settings file written afterwards reads them back whole, and the next
    // export gives them to the other computers as they came.
    void tokenLinesAreTakenLikeAnyText_data()
    {
        // Each row gives the entry as it stands in the XML and the text that has to come out of
        // it.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        const auto entry = [](const QByteArray& text) {
            return "<value_1><centry>" + text + "</centry></value_1>\n";
        };
        QTest::newRow("a value with the end of a text")
            << entry("Beton\n$KVZ$StringEnd\n$KVZ$CompleterTextsEnd")
            << "Beton\n$KVZ$StringEnd\n$KVZ$CompleterTextsEnd";
        // The carriage return is written as a character reference because an XML parser turns a
        // bare one into a line feed.
        QTest::newRow("a value with a section after a carriage return")
            << entry("Beton&#13;$KVZ$TOK_PhotoalbumUploadSettings")
            << "Beton\r$KVZ$TOK_PhotoalbumUploadSettings";
        QTest::newRow("lines ended by carriage return and line feed")
            << entry("Achse 4&#13;\n$KVZ$StringEnd&#13;\n") << "Achse 4\r\n$KVZ$StringEnd\r\n";
        // Line break, tab and blank inside centry belong to the text and have to stay. The line
        // break between value_1 and centry is mere layout.
        QTest::newRow("a value that begins with an indented token")
            << QByteArray("<value_1>\n<centry>\n\t $KVZ$Language</centry></value_1>\n")
            << "\n\t $KVZ$Language";
        QTest::newRow("a value with a token after other values")
            << entries(1, 3) + "<value_4><centry>C25/30\n$KVZ$ImageSize</centry></value_4>\n"
            << "C25/30\n$KVZ$ImageSize";
        // In the text itself the token is followed by two backslashes in one line and by a
        // backslash and r in the other. Both have to come back as they are, not read as escapes.
        QTest::newRow("the settings file's escape and backslashes")
            << entry("$KVZ$\\\\server\\bau\n$KVZ$\\r") << "$KVZ$\\\\server\\bau\n$KVZ$\\r";
    }

    // Sends the text through three stations: the import, a settings file written and read back,
    // and an export. The list has to be equal after each.
    void tokenLinesAreTakenLikeAnyText()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        writeList("completer_42/" + Units, {"m", "kg"});
        writeExchangeFile(unitsFile(body));
        QVERIFY(KVZCompleterExchange().importSettingsFromXML(cloud->path()));
        QVERIFY(KVZMessageBox::shown().isEmpty());
        const QStringList merged = storedList("completer_42/" + Units);
        // The local entries keep their places at the head, so the text from the file stands behind
        // them.
        QCOMPARE(merged.mid(0, 2), (QStringList{"m", "kg"}));
        QVERIFY(merged.contains(text));
        settingsFileCarriesTheLists();
        QCOMPARE(storedList("completer_42/" + Units), merged);

        QVERIFY(KVZCompleterExchange().exportSettings2XML(cloud->path()));
        const Map exported = exchangeFileKeys();
        QCOMPARE(exported.value("German/" + Units + "/values/size").toInt(), merged.size());
        // Export entries count from 1, so item i of the list is entry i + 1. Comparing all of them
        // also shows that carriage returns survive the XML written by the export.
        for (int i = 0; i < merged.size(); ++i)
            QCOMPARE(
                exported.value(QStringLiteral("German/%1/values/%2/centry").arg(Units).arg(i + 1)).toString(),
                merged.at(i));
    }

    // Comments count toward the total as much as values: a file whose bulk they are is refused
    // once it passes the bound.
    void fileOfCommentsPastTheTotalIsRefused()
    {
        writeList("completer_42/" + Units, {"m", "kg"});
        // The file is kept at hand to work out the expected line: the one with the first character
        // past the bound.
        const QByteArray file = commentsPastTheTotal();
        writeExchangeFile(file);
        // The reader may go through the whole file but may hold only 32 MiB, about half of what
        // these 32 million characters would take as UTF-16 text.
        verifyRefused(
            QStringLiteral("Die Datei ist zu groß: Bis Zeile %1 enthält sie mehr als 32000000 Zeichen.")
                .arg(lineOf(file, KVZXmlSettingsFormat::MaximumTotalCharacters)),
            file.size(), 32 * 1024);
    }

    // A value of 300 MB is refused once the bound is passed, not read whole.
    void valueOf300MbIsRefusedUnread()
    {
        writeList("completer_42/" + Units, {"m", "kg"});
        {
            QFile file(exchangeFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QByteArray head = unitsFile("<value_1><centry>");
            file.write(head.left(head.indexOf("</values>")));
            // Written in pieces of 1 MiB straight to the file, so the test itself doesn't hold 300
            // MB either.
            const QByteArray piece(1 << 20, 'x');
            for (int i = 0; i < 300; ++i)
                QCOMPARE(file.write(piece), qint64(piece.size()));
            file.write("</centry></value_1>\n<size>1</size>\n");
            file.write(head.mid(head.indexOf("</values>")));
        }
        // what one value at the bound takes in a file, not the 300 MB
        verifyRefused("In Zeile 7 ist ein Wert länger als 65536 Zeichen.", 1 << 20, 32 * 1024);
    }

    // Entities of a document type would let a small file bring texts of any length.
    void documentTypeIsRefused()
    {
        writeList("completer_42/" + Units, {"m", "kg"});
        // Expanded, 20000 references to a text of 4000 characters would be 80 million characters,
        // out of a file of some 64 KB. The refusal has to come at the declaration, before a
        // reference is replaced.
        QByteArray file = unitsFile("<value_1><centry>" + QByteArray("&e;").repeated(20000) +
                                    "</centry></value_1>\n<size>1</size>\n");
        file.insert(file.indexOf("<Settings>"),
                    "<!DOCTYPE Settings [<!ENTITY e \"" + QByteArray(4000, 'y') + "\">]>\n");
        writeExchangeFile(file);
        verifyRefused("Die Datei enthält in Zeile 2 eine Dokumenttypdefinition.", file.size(), 32 * 1024);
    }

    // Texts and names up to the bounds are taken, however the file writes them, and the
    // settings file written afterwards reads back whole.
    void importsAtTheBoundsTravelInTheSettingsFile_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("text");
        // Lines of 99 euro signs and a line break, each sign three bytes in UTF-8. The length is
        // cut to 65536 characters, so a bound counted in bytes would refuse the text.
        QString lines;
        while (lines.size() < 65536)
            lines += QString(99, QChar(0x20AC)) + '\n';
        // Written as six bytes each, the quotes take 393216 bytes in the file but are 65536
        // characters as a text, which is just allowed.
        QTest::newRow("a text of quotes, six bytes each") << Units << QString(65536, '"');
        QTest::newRow("a text of lines") << Units << lines.left(65536);
        // Table and field have 1000 characters each: the bound holds for each name, not for the
        // path made of both.
        QTest::newRow("names of 1000 characters") << QString(1000, 'T') + "/" + QString(1000, 'F') << "kg";
        // The token stands within its lines here, not at their start, and has to pass as plain
        // text too.
        QTest::newRow("a token inside a line") << Units << "Preis in $KVZ$\nlaut $KVZ$StringEnd";
    }

    // The list can be another than the one stored first, so the text is looked for in the list
    // that the row names.
    void importsAtTheBoundsTravelInTheSettingsFile()
    {
        QFETCH(QString, list);
        QFETCH(QString, text);
        writeList("completer_42/" + Units, {"m"});
        writeExchangeFile(fileList("German/" + list, {text}));
        QVERIFY(KVZCompleterExchange().importSettingsFromXML(cloud->path()));
        QVERIFY(storedList("completer_42/" + list).contains(text));
        settingsFileCarriesTheLists();
    }

    // What one file brings in all is bounded: a file whose keys and values come to the bound
    // is taken; one character more is refused at the value that passes it, unread beyond it,
    // and the lists stay as they were. (The file itself, with little markup, holds fewer
    // characters than the keys and values it brings, each key counted whole.)
    void totalOfAFileIsBounded_data()
    {
        // The two rows differ by a single character in the last value, so they fix the bound
        // exactly.
        QTest::addColumn<int>("beyond"); // characters past the bound
        QTest::newRow("at the bound") << 0;
        QTest::newRow("one character over") << 1;
    }

    void totalOfAFileIsBounded()
    {
        QFETCH(int, beyond);
        writeList("completer_42/" + Units, {"m", "kg"});
        // Values of the greatest length, the last one filling up to the bound.
        const qint64 total = KVZXmlSettingsFormat::MaximumTotalCharacters + beyond;
        qint64 brought = 0;
        int count = 0;
        QByteArray last;
        {
            QFile file(exchangeFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QByteArray head = unitsFile(QByteArray());
            const int bodyStart = head.indexOf("</values>");
            file.write(head.left(bodyStart));
            while (brought < total) {
                ++count;
                // The key of entry 1 has 40 characters, and each further digit of the index adds
                // one. With 65536 characters a value, 487 full entries bring 31936378 characters;
                // entry 488 fills the bound with a key of 42 and a text of 63580.
                const qint64 key = QStringLiteral("German/%1/values/%2/centry").arg(Units).arg(count).size();
                const qint64 length =
                    std::min<qint64>(KVZAutoTexts::MaximumTextLength, total - brought - key);
                // The rest has to be longer than the key, or no text could bring the sum exactly
                // to the total.
                QVERIFY(length > 0);
                brought += key + length;
                // Each value its own, so that the merge takes every one.
                last = QByteArray::number(count).leftJustified(int(length), 'x');
                file.write("<value_" + QByteArray::number(count) + "><centry>" + last + "</centry></value_" +
                           QByteArray::number(count) + ">\n");
            }
            file.write(head.mid(bodyStart));
        }
        QCOMPARE(brought, total);
        if (beyond) {
            verifyRefused(
                QStringLiteral("Die Datei ist zu groß: Bis Zeile %1 enthält sie mehr als 32000000 Zeichen.")
                    .arg(6 + count),
                QFileInfo(exchangeFile()).size(), 160 * 1024);
            return;
        }
        QVERIFY(KVZCompleterExchange().importSettingsFromXML(cloud->path()));
        QVERIFY(KVZMessageBox::shown().isEmpty());
        const QStringList merged = storedList("completer_42/" + Units);
        // The two local entries stay and every value of the file is added, the last one at the end
        // and whole.
        QCOMPARE(merged.size(), 2 + count);
        QCOMPARE(merged.last(), QString::fromLatin1(last));
    }

    // Every character of the file counts toward the total: a file as the export writes it,
    // with its markup and indentation, that comes to the bound is taken whole; one whose
    // last text passes it is refused there.
    void charactersOfAnExportedFileAreBounded_data()
    {
        QTest::addColumn<bool>("past");
        QTest::newRow("at the bound") << false;
        QTest::newRow("the last text past the bound") << true;
    }

    void charactersOfAnExportedFileAreBounded()
    {
        QFETCH(bool, past);
        const qint64 bound = KVZXmlSettingsFormat::MaximumTotalCharacters;
        writeList("completer_42/" + Units, {"m", "kg"});
        // Lists of a thousand texts of 300 to 1000 characters, each line of an entry indented:
        // 101 characters of markup an entry and its index twice.
        Map lists;
        qint64 estimate = 0;
        // The estimate counts the entries alone. The 20000 characters left free take up the
        // elements around each list, so that the file stays below the bound until its last text is
        // filled up.
        for (int list = 1; estimate < bound - 20000; ++list) {
            QStringList texts;
            for (int i = 1; i <= 1000 && estimate < bound - 20000; ++i) {
                // The lengths run from 300 to 999 in steps that wrap around: i = 1 gives 337, i =
                // 19 gives 300 + 703 % 700 = 303. The numbers at the start keep the texts
                // different.
                texts
                    << QStringLiteral("Text %1.%2 ").arg(list).arg(i).leftJustified(300 + i * 37 % 700, 'x');
                estimate += 101 + 2 * QString::number(i).size() + texts.last().size();
            }
            const Map one = fileList(QStringLiteral("German/Liste %1/Text").arg(list), texts);
            for (auto it = one.constBegin(); it != one.constEnd(); ++it)
                lists.insert(it.key(), it.value());
        }
        // The text that stands last in the file fills it up to the bound.
        QString lastKey;
        // The map is sorted by the text of its keys, so the last entry isn't the one added last:
        // Liste 9 comes after Liste 10, and entry 999 after entry 1000.
        for (auto it = lists.constBegin(); it != lists.constEnd(); ++it) {
            if (it.key().endsWith("/centry"))
                lastKey = it.key();
        }
        // Writes the lists as they are at each call; the capture by reference lets it see the text
        // replaced further down.
        const auto written = [&lists] {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            KVZXmlSettingsFormat::writeXmlFile(buffer, lists);
            return buffer.data();
        };
        QString last = lists.value(lastKey).toString();
        // An x is one character and one byte in the file, so adding as many as the file lacks
        // brings it exactly to the bound. The check below makes sure of that before anything is
        // imported.
        last = last.leftJustified(int(last.size() + bound - written().size()), 'x');
        lists.insert(lastKey, last);
        QByteArray file = written();
        QCOMPARE(file.size(), bound);
        if (past) {
            // Past the bound by its last character.
            const int tail = file.size() - (file.lastIndexOf(last.toLatin1()) + last.size());
            last = last.leftJustified(last.size() + tail + 1, 'x');
            lists.insert(lastKey, last);
            file = written();
            QCOMPARE(file.at(bound), 'x');
            QCOMPARE(file.at(bound + 1), '<');
        }
        writeExchangeFile(file);
        if (past) {
            verifyRefused(
                QStringLiteral("Die Datei ist zu groß: Bis Zeile %1 enthält sie mehr als 32000000 Zeichen.")
                    .arg(lineOf(file, bound)),
                file.size(), 160 * 1024);
            return;
        }
        QVERIFY(KVZCompleterExchange().importSettingsFromXML(cloud->path()));
        QVERIFY(KVZMessageBox::shown().isEmpty());
        // The language is cut off the key, because the settings hold the list below completer_42
        // instead. The list is new there, so its length has to equal the size in the file.
        const QString lastList = lastKey.left(lastKey.indexOf("/values/"));
        const QStringList merged = storedList("completer_42/" + lastList.mid(QString("German/").size()));
        QVERIFY(merged.contains(last));
        QCOMPARE(merged.size(), lists.value(lastList + "/values/size").toInt());
        QCOMPARE(storedList("completer_42/" + Units), (QStringList{"m", "kg"}));
    }

    // A refusal speaks the user's language: the program's sentence, with the line, is
    // translated; a parser's own message may follow it.
    void refusalsInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("body");  // empty: comments past the total
        QTest::addColumn<QString>("sentence"); // %1 the line that passes the total
        const QByteArray cutShort = "<value_1><centry>Beton</centry>\n";
        const QByteArray tooLong = "<value_1><centry>" + QByteArray(70000, 'x') + "</centry></value_1>\n";
        QTest::newRow("English, comments past the total")
            << "kvz_en" << QByteArray()
            << "The file is too large: up to line %1 it holds more than 32000000 characters.";
        QTest::newRow("American English, a value too long")
            << "kvz_usa" << tooLong << "In line 7 a value is longer than 65536 characters.";
        QTest::newRow("Spanish, comments past the total")
            << "kvz_es" << QByteArray()
            << "El archivo es demasiado grande: hasta la línea %1 contiene más de 32000000 caracteres.";
        QTest::newRow("English, no XML")
            << "kvz_en" << cutShort << "In line 8 the file is not a valid XML document:\n";
        QTest::newRow("Spanish, no XML")
            << "kvz_es" << cutShort << "En la línea 8, el archivo no es un documento XML válido:\n";
    }

    // The checks of verifyRefused don't fit here: it wants the message to end with the sentence,
    // while a parser's text may follow this one, and it expects two local entries.
    void refusalsInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QByteArray, body);
        QFETCH(QString, sentence);
        // A named object, so that it lasts through the import and the checks of the box.
        const KvzTest::ProgramLanguage translation(language);
        QVERIFY(translation.ready());
        writeList("completer_42/" + Units, {"m"});
        // An empty body stands for the long file of comments, which is built here rather than kept
        // in the table of rows. Its line is filled in for the same reason.
        if (body.isEmpty()) {
            const QByteArray file = commentsPastTheTotal();
            sentence = sentence.arg(lineOf(file, KVZXmlSettingsFormat::MaximumTotalCharacters));
            writeExchangeFile(file);
        } else {
            writeExchangeFile(unitsFile(body));
        }
        QVERIFY(!KVZCompleterExchange().importSettingsFromXML(cloud->path()));
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        const KVZMessageBox::Shown box = KVZMessageBox::lastShown();
        QVERIFY2(box.text.contains(":\n" + sentence), qPrintable(box.text));
        // Neither title nor text may keep a German word or letter, which would show a part left
        // untranslated.
        const QStringList germanWords{"Zeile", "Datei", "Fehler", "Wert", "Einstellung", "ä", "ö", "ü", "ß"};
        for (const QString& german : germanWords) {
            QVERIFY2(!box.title.contains(german), qPrintable(box.title));
            QVERIFY2(!box.text.contains(german), qPrintable(box.text));
        }
        QCOMPARE(storedList("completer_42/" + Units), QStringList{"m"});
    }

    // A list at the bound is taken whole (bench_completerxml weighs its merge against storing
    // the list as it stands). The merged list holds no more entries than a list may, so that
    // the settings file takes it.
    void listAtTheBoundMerges()
    {
        // Eintrag 7 is in both lists, so the file brings 99999 new entries for the 99998 places
        // left beside the two local ones. The last of them, Eintrag 100000, falls away, and the
        // list ends with Eintrag 99999.
        writeList("completer_42/" + Units, {"m", "Eintrag 7"});
        writeExchangeFile(unitsFile(entries(1, 100000) + "<size>100000</size>\n"));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(KVZCompleterExchange().importSettingsFromXML(cloud->path()));
        // A wide limit that catches a merge whose time grows with the square of the entries,
        // rather than a measurement.
        QVERIFY2(clock.elapsed() < KvzTest::WatchdogMs, qPrintable(QString::number(clock.elapsed())));
        const QStringList merged = storedList("completer_42/" + Units);
        QCOMPARE(merged.size(), 100000);
        QCOMPARE(merged.mid(0, 3), (QStringList{"m", "Eintrag 7", "Eintrag 1"}));
        QCOMPARE(merged.last(), QString("Eintrag 99999"));
        settingsFileCarriesTheLists();
    }

    void createdOnlyWhereNoneLies()
    {
        writeList("completer_42/" + Units, {"m"});
        completer_modified = true;
        // The first file is written from the local lists, but the flag stays set, unlike after a
        // sync that exports.
        QVERIFY(KVZCompleterExchange().createCompleterXMLFile());
        QVERIFY(completer_modified);
        QCOMPARE(fileLanguages(), QSet<QString>{"German"});
        writeExchangeFile(fileList("German/" + Units, {"kg"}));
        // Where a file lies, the answer is false and its content stays: it still holds kg, not the
        // local m.
        QVERIFY(!KVZCompleterExchange().createCompleterXMLFile());
        QCOMPARE(exchangeFileKeys().value("German/Baustoffe/Einheit/values/1/centry").toString(),
                 QString("kg"));
        // Without a cloud folder the answer is false as well.
        KVZShellHooks::instance().activeCloudFolder = [](bool) { return QString(); };
        QVERIFY(!KVZCompleterExchange().createCompleterXMLFile());
    }

    // ---- the settings groups of every known list ----

    void registerRepairs_data()
    {
        // In these rows the column decides the stored index: 6 and 9 go to 4 and 7 goes to 3,
        // whichever index the completer was made with. Column 5 comes with 3 and keeps it.
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("registerIndex");
        QTest::addColumn<int>("stored");
        QTest::newRow("Prüfungen on the schedule page") << 6 << 3 << 4;
        QTest::newRow("Prüfungen on the notes page") << 6 << 4 << 4;
        QTest::newRow("Notizen on the schedule page") << 9 << 3 << 4;
        QTest::newRow("Eingriffe on the notes page") << 7 << 4 << 3;
        QTest::newRow("Eingriffe on the schedule page") << 7 << 3 << 3;
        QTest::newRow("Leistungsstand") << 5 << 3 << 3;
    }

    // The groups are initialised from the completers below the root object, so one completer as
    // its child is enough. Both the stored index and the one in the completer itself have to be
    // put right.
    void registerRepairs()
    {
        QFETCH(int, column);
        QFETCH(int, registerIndex);
        QFETCH(int, stored);
        QSettings().setValue("language", 42);
        QObject root;
        // The field name is empty, and the settings then use the group simple below the table. The
        // root owns the completer and deletes it at the end.
        auto* completer = new KVZCompleter(registerIndex, "Text", 14, QString(), column, &root);
        completer_modified = false;
        KVZCompleterGroups::initCompleters4Sync(&root);
        QSettings settings;
        QCOMPARE(settings.value("completer_42/Text/simple/regIdx").toInt(), stored);
        QCOMPARE(settings.value("completer_42/Text/tableID").toInt(), 14);
        QVERIFY(completer_modified);
        QCOMPARE(completer->registerIndex(), stored);
    }

    // The first call fills the empty group. The second finds all ids in place and must not set the
    // flag, or every start would call for an export.
    void listsWithTheirIdsAreLeftAlone()
    {
        QSettings().setValue("language", 42);
        QObject root;
        new KVZCompleter(5, "Baustoffe", 11, "Einheit", 5, &root);
        KVZCompleterGroups::initCompleters4Sync(&root);
        completer_modified = false;
        KVZCompleterGroups::initCompleters4Sync(&root);
        QVERIFY(!completer_modified);
    }

    void groupsOfTheTableModels()
    {
        QSettings().setValue("language", 42);
        KvzTest::DiaryFixture diary;
        QVERIFY(diary.created());
        const int report = diary.addReport();
        KVZDocument* doc = diary.doc();
        KVZSqlTableModel* directives = doc->modelEntryDirective(report);
        KVZSqlTableModel* deficiencies = doc->modelEntryDfcy(report);
        // The group is made of the model's object name and the heading of the column, so the test
        // follows the headings the program shows.
        const auto group = [](KVZSqlTableModel* model, const QString& field) {
            return QStringLiteral("completer_42/%1/%2/")
                .arg(model->objectName(),
                     model->headerData(model->fieldIndex(field), Qt::Horizontal).toString());
        };
        {
            QSettings settings;
            // Two different states: the directives get a register index alone, while the room name
            // of the deficiencies gets register index, column and table id and so is complete.
            settings.setValue(group(directives, "description") + "regIdx", 6);
            settings.setValue(group(deficiencies, "roomname") + "regIdx", 6);
            settings.setValue(group(deficiencies, "roomname") + "columnID",
                              deficiencies->fieldIndex("roomname"));
            settings.setValue(QStringLiteral("completer_42/%1/tableID").arg(deficiencies->objectName()), 3);
        }
        // Kept so that the last check looks only at the keys added by the initialisation.
        const QStringList groupsBefore = QSettings().allKeys();
        completer_modified = false;
        KVZCompleterGroups::initCompleters4Sync(doc);

        QSettings settings;
        // Directives are on a page of their own now: the register index is written anew.
        QCOMPARE(settings.value(group(directives, "description") + "regIdx").toInt(), 3);
        QCOMPARE(settings.value(group(directives, "description") + "columnID").toInt(),
                 directives->fieldIndex("description"));
        QCOMPARE(
            settings.value(QStringLiteral("completer_42/%1/tableID").arg(directives->objectName())).toInt(),
            8);
        // A complete group keeps its register index; the others are written with theirs.
        QCOMPARE(settings.value(group(deficiencies, "roomname") + "regIdx").toInt(), 6);
        QCOMPARE(settings.value(group(deficiencies, "roombook_number") + "regIdx").toInt(), 2);
        QCOMPARE(settings.value(group(deficiencies, "description") + "regIdx").toInt(), 2);
        QVERIFY(completer_modified);
        // The project record (and the other tables without lists) add nothing.
        for (const QString& key : settings.allKeys()) {
            if (!groupsBefore.contains(key))
                QVERIFY2(!key.contains(doc->modelKvz()->objectName() + "/"), qPrintable(key));
        }
        diary.close();
    }
};

// The test class is declared in this source file, so its moc output has to be included below it
// for the signal and slot tables to be built.
KVZ_TEST_MAIN(TestCompleterExchange)
#include "tst_completerexchange.moc"
