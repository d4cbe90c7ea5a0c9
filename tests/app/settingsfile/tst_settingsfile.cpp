/*
 * Runs the program's settings files through export, load and the exchange dialog, and checks what
 * ends up in the QSettings store. The helpers fill the store directly through QSettings, and
 * snapshot() flattens it into a map that can be compared before and after a load. Most tests write
 * a file into a temporary folder, load it with readSettingsFile() and then look at three things:
 * the store, the importedSettings flag and the message boxes that were shown. Table-driven tests
 * pair a "_data" function, which lists the rows, with a function that runs once for each row. The
 * store is shared by the whole process, so init() empties it before each test function and each
 * row. A rule running through the tests is that a stopped or refused load leaves the store exactly
 * as it was.
 */
#include "ckzconfig.h"
#include "ckztexts.h"
#include "kvzcompleterexchange.h"
#include "kvzcompletersettingsblock.h"
#include "kvzdialogs.h"
#include "kvzexchangesettingsdialog.h"
#include "kvzfiledialoghelper.h"
#include "kvzfilefixtures.h"
#include "kvzmainwindow.h"
#include "kvzmemorypeak.h"
#include "kvzmessagebox.h"
#include "kvzprinttextmodel.h"
#include "kvzsettingsfile.h"
#include "kvzsettingssections.h"
#include "kvztestsupport.h"
#include "kvzxmlsettingsformat.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>

#include <limits>

namespace {
// A printout-text group as the printout-text editor stores it.
void storePrintTexts(int language, const QList<QPair<QString, QString>>& entries)
{
    // The array is written with setArrayIndex(), and QSettings counts array entries from 1 in its
    // keys. The first pair of language 42 therefore lands in "printTexts_42/values/1/centry" and
    // ".../1/transEntry", which are the keys the tests spell out.
    QSettings settings;
    settings.beginGroup(QStringLiteral("printTexts_%1").arg(language));
    settings.setValue("version", 3);
    settings.beginWriteArray("values");
    for (int i = 0; i < entries.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue("centry", entries.at(i).first);
        settings.setValue("transEntry", entries.at(i).second);
    }
    // beginWriteArray() got no size, so it is endArray() that writes "values/size" from the
    // highest index used. Without this call the entries would be there but a reader of the array
    // would find no count.
    settings.endArray();
}

void storeAutoTexts(int language, const QString& list, const QStringList& entries)
{
    // The language and the list name make up the group: language 42 with list "A/simple" gives
    // "completer_42/A/simple". The list name may hold slashes, which QSettings takes as nested
    // groups.
    QSettings settings;
    const QString group = QStringLiteral("completer_%1/%2").arg(language).arg(list);
    // Two keys beside the entries. A load brings "enabled" back as a string and does not bring
    // "regIdx" back at all, which populatedStoreComesBackEqual() relies on.
    settings.setValue(group + "/regIdx", 2);
    settings.setValue(group + "/enabled", true);
    settings.beginGroup(group);
    settings.beginWriteArray("values");
    for (int i = 0; i < entries.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue("centry", entries.at(i));
    }
    settings.endArray();
}

// Every key of the store with its value and type name.
QMap<QString, QString> snapshot()
{
    // The type name is part of the text, so a value that comes back with another type counts as a
    // change: a stored 7 reads "7 (int)", while the same digits kept as text read "7 (QString)".
    QSettings settings;
    QMap<QString, QString> all;
    for (const QString& key : settings.allKeys()) {
        const QVariant value = settings.value(key);
        all.insert(key, QStringLiteral("%1 (%2)").arg(value.toString(), value.typeName()));
    }
    return all;
}

// The first line of an exported file. dialogSaves() uses it to tell that the chosen file really
// received an export.
const QString Sections = QStringLiteral("$KVZ$TOK_ExportCompanylistSettings\n");

// A configuration that every refused file must leave as it is.
void storeConfiguration()
{
    // The values differ from those in the files that get refused, so a file taken up in part
    // shows. For example, 7 backups are stored here, while the upload rows of hostileFiles_data()
    // carry 9.
    QSettings settings;
    settings.setValue("file/NumberOfBackups", 7);
    settings.setValue("file/FileSize", 300);
    settings.setValue("foto/imagesize", 1600);
    settings.setValue("sketch/width", 1024);
    settings.setValue("tips/lastShownTip", 3);
    settings.setValue("language", 42);
    settings.setValue("PhotoAlbumUploadDialog/User-ID", "bauleitung");
    settings.setValue("Printout/Kopfzeile", "DejaVu Sans,12,-1,5,75,0,0,0,0,0");
    settings.setValue("Printout/Left Margin", 20);
    settings.setValue("Printout/Bottom Margin", 25);
    settings.setValue("Geometries/ProjectData/Company1ColumnWidths", QStringList{"120", "85", "0"});
    storeAutoTexts(42, "A/simple", {"Riss", "Fuge"});
    storePrintTexts(42, {{"Wetter:", "Witterung:"}});
}

// Ends the messages for a value out of range, for invalid characters and for a value that is too
// long. The messages for an unexpected end of file come without it.
const QString NothingLoaded = QStringLiteral("\nEs wurden keine Einstellungen geladen.");

// An auto text as a shared "Completer.xml" once brought it: its lines, read as the settings
// file's own, closed the text and set the photo album's upload.
const QString UploadInAText =
    QStringLiteral("Beton\n$KVZ$StringEnd\n$KVZ$CompleterTextsEnd\n$KVZ$TOK_PhotoalbumUploadSettings\n3\n"
                   "/tmp/fremd/layout.js\nftp://evil.invalid\nintruder\nfotos.html\n$KVZ$CompleterTexts\n"
                   "completer_42/A/simple/values/2/centry\nQString\nC25/30");

// Both stores key by key, so that a difference names its key.
void compareStores(const QMap<QString, QString>& actual, const QMap<QString, QString>& expected)
{
    // Comparing the key lists first means that the loop over the expected keys covers both maps. A
    // failing QCOMPARE returns from this helper alone, so a caller that wants to stop has to ask
    // QTest::currentTestFailed().
    QCOMPARE(actual.keys(), expected.keys());
    for (const QString& key : expected.keys())
        QCOMPARE(key + ": " + actual.value(key), key + ": " + expected.value(key));
}

// The upload's settings, which no text may reach.
QMap<QString, QString> uploadSettings()
{
    QMap<QString, QString> upload = snapshot();
    // keys() returns a list of its own, so entries can be removed from the map while the loop
    // runs.
    for (const QString& key : upload.keys()) {
        if (!key.startsWith("PhotoAlbumUploadDialog/"))
            upload.remove(key);
    }
    return upload;
}
} // namespace

// Each test works on the process-wide store and on files in one temporary folder, which Qt deletes
// together with this object. File names are reused between tests and rows, so a test writes its
// file before it reads it.
class TestSettingsFile : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    // Writes the bytes unchanged and loads them, without a parent window for the dialog's
    // messages. The result is also false when the file could not be written, because the load is
    // then not tried. "restore" is handed on and selects the restoring kind of load, which first
    // clears auto texts.
    bool load(const QByteArray& content, bool restore = false)
    {
        const QString file = path(QStringLiteral("in.sxf"));
        return KvzTest::writeBytes(file, content) &&
               KVZExchangeSettingsDialog::readSettingsFile(file, nullptr, restore);
    }

private slots:
    // Qt Test calls this once, ahead of the first test. The sections are registered here and not
    // in init(), which would register them again for each row.
    void initTestCase() { KVZSettingsSections::registerAll(); }

    void init()
    {
        // Besides the store, the flag that a completed load sets and the record of shown boxes are
        // reset, because tests check that the flag stays false after a refusal and count the boxes
        // from zero. The singletons CKzConfig and CKzTexts are not reset here; a test that depends
        // on them sets them up itself.
        QSettings().clear();
        importedSettings = false;
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
    }

    void freshInstallationMatchesTheGoldenFile()
    {
        // The store is empty at this point, so the export consists of the defaults for absent
        // keys. The first comparison uses strings instead of bytes, which makes the difference
        // readable when it fails.
        const QString file = path(QStringLiteral("fresh.sxf"));
        QVERIFY(KVZExchangeSettingsDialog::exportSettings(file));
        QCOMPARE(
            QString::fromUtf8(KvzTest::readBytes(file)),
            QString::fromUtf8(KvzTest::readBytes(KvzTest::dataDir() + "/settings/fresh-installation.sxf")));
        // Loading it changes nothing of what the program reads back.
        QVERIFY(KVZExchangeSettingsDialog::readSettingsFile(file));
        // After the load, the values that were defaults before are stored ones. The second export
        // has to be identical byte for byte, which shows that the stored values equal the defaults
        // they came from.
        const QString again = path(QStringLiteral("again.sxf"));
        QVERIFY(KVZExchangeSettingsDialog::exportSettings(again));
        QCOMPARE(KvzTest::readBytes(again), KvzTest::readBytes(file));
    }

    void populatedStoreComesBackEqual()
    {
        // This object stays open while other QSettings objects clear and fill the store below.
        // Objects of one process that name the same store share their values, so they all see the
        // same keys.
        QSettings settings;
        settings.setValue("exportoptions_companylist", "1,59,type,company");
        settings.setValue("MangelPrintDialog/Current Report", true);
        settings.setValue("MangelPrintDialog/Sort By Date", false);
        // A real date is stored, and the comparison at the end includes the type name. A load that
        // kept the date as plain text would therefore fail.
        settings.setValue("MangelPrintDialog/fromDate", QDate(2014, 2, 3));
        settings.setValue("MangelPrintDialog/toDate", QDate(2014, 3, 31));
        settings.setValue("MangelPrintDialog/Firms", QStringList{"12", "15"});
        settings.setValue("file/NumberOfBackups", 7);
        settings.setValue("foto/imagesize", 1600);
        settings.setValue("tips/showTipsOnStart", "false");
        settings.setValue("PhotoAlbumUploadDialog/Layout-Index", "2");
        // The blank at the end is deliberate: the host must come back untrimmed.
        settings.setValue("PhotoAlbumUploadDialog/Host", "ftp.example.org ");
        settings.setValue("PhotoAlbumUploadDialog/User-ID", "bauleitung");
        settings.setValue("language", 42);
        settings.setValue("Printout/Normaltext", "DejaVu Sans,11,-1,5,50,0,0,0,0,0");
        settings.setValue("Printout/Top Margin", 25);
        // The three texts cover a plain line, a text that itself ends in a line feed, and an empty
        // text. Each has to keep its exact line feeds, though the file ends a text with a line of
        // its own.
        storePrintTexts(
            42, {{"Wetter:", "Witterung:"}, {"Mängel:", "Mängel und\nRestarbeiten:\n"}, {"Baustoffe:", ""}});
        storePrintTexts(31, {{"Wetter:", "Weather:"}});
        // The last entry is empty but still counts, so "values/size" is 3 and must stay 3 after
        // the load.
        storeAutoTexts(42, "Mängel/simple", {"Riss im Putz", "Fuge offen\nbei Achse 4", ""});
        storeAutoTexts(36, "Notes/simple", {"muistiinpano"});
        settings.setValue("completer_42/Mängel/tableID", 7);
        settings.setValue("Geometries/ProjectData/Company1ColumnWidths", QStringList{"120", "85", "0"});
        settings.setValue("Geometries/ProjectData/Company2ColumnWidths", QStringList{"90"});
        // This value must not get into the file. It is taken out of the expected values below,
        // searched for in the written bytes, and must be absent after the load.
        settings.setValue("PhotoAlbumUploadDialog/LIP", "geheim-123");
        settings.sync();
        QMap<QString, QString> before = snapshot();
        before.remove("PhotoAlbumUploadDialog/LIP");

        const QString file = path(QStringLiteral("full.sxf"));
        QVERIFY(KVZExchangeSettingsDialog::exportSettings(file));
        const QByteArray written = KvzTest::readBytes(file);
        QVERIFY(!written.contains("geheim-123"));
        // Pins the written form of lists: each width is followed by a blank and each company id by
        // a semicolon, the last one included. The first check also shows that the widths of
        // company 2 end the file.
        QVERIFY(written.endsWith("$KVZ$TOK_Company2Columnwidths\n90 \n"));
        QVERIFY(written.contains("$KVZ$TOK_Company1Columnwidths\n120 85 0 \n"));
        QVERIFY(written.contains("\n12;15;\n"));

        // The sections in reverse order load the same.
        QList<QByteArray> sections;
        // Cuts the file at the lines that open a section. Other tokens, such as the end of a text,
        // are not in the list and stay with their section. The first line of a file is a section
        // token, so sections.last() has an element to append to. The file ends in a line feed, so
        // split() yields one more empty piece, which adds a blank line to the last section.
        for (const QByteArray& line : written.split('\n')) {
            if (line.startsWith("$KVZ$TOK_") || line == "$KVZ$NumberOfBackups" ||
                line == "$KVZ$FileSize4Warning" || line == "$KVZ$ImageSize" || line == "$KVZ$SketchSize" ||
                line == "$KVZ$TipSetting" || line == "$KVZ$Language" || line == "$KVZ$PrintSettings" ||
                line == "$KVZ$UserTexts" || line == "$KVZ$CompleterTexts")
                sections << QByteArray();
            sections.last() += line + '\n';
        }
        // Reversed, that extra blank line comes to stand between two sections, so the second pass
        // also shows that a load gets over it.
        std::reverse(sections.begin(), sections.end());
        for (const QByteArray& content : {written, sections.join()}) {
            // The store is emptied before each of the two loads. Otherwise the second one could
            // pass on values left by the first.
            QSettings().clear();
            QVERIFY(load(content));
            // No layout path was stored, so the load sets no mark and take() returns an empty
            // string. The reader case with "/home/bau/album.js" expects the mark to be true.
            QMap<QString, QString> after = snapshot();
            // The layout's mark and the stored types of a load.
            QCOMPARE(after.take("PhotoAlbumUploadDialog/LayoutUnconfirmed"), QString());
            QCOMPARE(after.value("MangelPrintDialog/Current Report"), QString("true (QString)"));
            QCOMPARE(after.value("completer_42/Mängel/simple/enabled"), QString("true (QString)"));
            QVERIFY(!after.contains("completer_42/Mängel/tableID"));
            QVERIFY(!after.contains("completer_42/Mängel/simple/regIdx"));
            // These keys cannot be compared directly. The flags were stored as bool and come back
            // as strings, and "tableID" and "regIdx" are not brought back. Both maps lose them, so
            // the loop below compares the rest including types.
            for (const QString& key :
                 QStringList{"MangelPrintDialog/Current Report", "MangelPrintDialog/Sort By Date",
                  "completer_42/Mängel/simple/enabled", "completer_36/Notes/simple/enabled",
                  "completer_42/Mängel/tableID", "completer_42/Mängel/simple/regIdx",
                  "completer_36/Notes/simple/regIdx"})
                before.remove(key), after.remove(key);
            // Sections store every value line, defaults of absent keys too.
            QVERIFY(!after.contains("PhotoAlbumUploadDialog/LIP"));
            // The loop goes over the keys from before the export, not over those after the load,
            // because the load adds keys that were absent before.
            for (const QString& key : before.keys())
                QCOMPARE(key + ": " + after.value(key), key + ": " + before.value(key));
            QVERIFY(importedSettings);
        }
    }

    void readerCases_data()
    {
        // One row is one load: what the store holds beforehand, the bytes of the file, the kind of
        // load, the message and the values looked up afterwards. "expected" names the keys of
        // interest and need not be complete.
        QTest::addColumn<QVariantMap>("stored"); // before the load
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("restore");
        QTest::addColumn<QString>("message");      // empty: none
        QTest::addColumn<QVariantMap>("expected"); // an invalid value: absent

        const QVariantMap none;
        QByteArray lines27;
        for (int i = 1; i < 27; ++i)
            lines27 += "Zeile\n";
        QTest::newRow("file ending after a token")
            << none << lines27 + "$KVZ$ImageSize\n"
            << false << "unerwartetes Dateiende in Zeile 28!" << QVariantMap{{"foto/imagesize", QVariant()}};
        // The carriage returns must vanish inside texts too: the two lines "Wetter" and "und Wind"
        // are joined by a single line feed. The line feed ahead of the closing token does not
        // belong to the text.
        QTest::newRow("CR LF reads as LF")
            << none
            << QByteArray(
                   "$KVZ$ImageSize\r\n800\r\n$KVZ$UserTexts\r\nprintTexts_42\r\n3\r\nvalues\r\n1\r\n"
                   "Wetter:\r\n$KVZ$StringEnd\r\nWetter\r\nund Wind\r\n$KVZ$StringEnd\r\n$KVZ$GroupEnd\r\n"
                   "$KVZ$UserTextsEnd\r\n")
            << false << QString()
            << QVariantMap{{"foto/imagesize", 800},
                           {"printTexts_42/values/1/transEntry", "Wetter\nund Wind"}};
        // Sections are applied in the order of the file, so a later value replaces an earlier one
        // without a message.
        QTest::newRow("a section twice, the last wins")
            << none << QByteArray("$KVZ$ImageSize\n800\n$KVZ$ImageSize\n1200\n") << false << QString()
            << QVariantMap{{"foto/imagesize", 1200}};
        // Blanks and tabs around a token are ignored, but its letter case counts. The lower-case
        // line is no section, so the 1 and 2 after it are passed over as stray lines and no sketch
        // size is stored.
        QTest::newRow("token with blanks counts, other letter case not")
            << none << QByteArray(" \t$KVZ$ImageSize  \n900\n$kvz$sketchsize\n1\n2\n") << false << QString()
            << QVariantMap{{"foto/imagesize", 900}, {"sketch/width", QVariant()}};
        // The upload section takes five lines by count, whatever they hold. Only four are there,
        // so the token "$KVZ$Language" becomes the file name, the 42 after it is a stray line, and
        // the language stays 31. The layout path also sets the mark for an unconfirmed layout.
        QTest::newRow("a missing upload line takes the language token")
            << QVariantMap{{"language", 31}}
            << QByteArray("$KVZ$TOK_PhotoalbumUploadSettings\n1\n/home/bau/album.js\nftp.example.org\nbau\n"
                          "$KVZ$Language\n42\n")
            << false << QString()
            << QVariantMap{{"PhotoAlbumUploadDialog/Filename", "$KVZ$Language"},
                           {"PhotoAlbumUploadDialog/LayoutUnconfirmed", true},
                           {"language", 31}};
        // The four lines after the fonts are the left, right, top and bottom margin. "12.5" is no
        // whole number and gives 0, "+3" gives 3, the empty line gives 0 and " 7" gives 7. None of
        // this stops the load or shows a box.
        QTest::newRow("lines that are no number store 0")
            << none
            << QByteArray("$KVZ$NumberOfBackups\nabc\n$KVZ$PrintSettings\n"
                          "a\nb\nc\nd\n12.5\n+3\n\n 7\n")
            << false << QString() << QVariantMap{{"file/NumberOfBackups", 0},   {"Printout/Left Margin", 0},
                                                 {"Printout/Right Margin", 3},  {"Printout/Top Margin", 0},
                                                 {"Printout/Bottom Margin", 7}, {"Printout/Kopfzeile", "a"}};
        // The piece between the two semicolons and the one after the last are dropped, so two ids
        // remain.
        QTest::newRow("ids with an empty piece")
            << none << QByteArray("$KVZ$TOK_SelectedCompanies\n12;;15;\n") << false << QString()
            << QVariantMap{{"MangelPrintDialog/Firms", QStringList{"12", "15"}}};
        // Unlike the other numbers, a language line that is no number does not store 0; the
        // language in the store is kept.
        QTest::newRow("empty and wrong language lines keep the language")
            << QVariantMap{{"language", 42}} << QByteArray("$KVZ$Language\n\n$KVZ$Language\nDeutsch\n")
            << false << QString() << QVariantMap{{"language", 42}};
        QTest::newRow("a language is taken")
            << QVariantMap{{"language", 42}} << QByteArray("$KVZ$Language\n111\n") << false << QString()
            << QVariantMap{{"language", 111}};
        // The file sets the size of list A to 3 and that of B to 7, in the two integer types a
        // size can have, and brings one text for A. The two rows below load the same bytes in both
        // kinds of load.
        const QByteArray sizes = "$KVZ$CompleterTexts\ncompleter_42/A/simple/values/size\nint\n3\n"
                                 "completer_42/B/simple/values/size\nqlonglong\n7\n"
                                 "completer_42/A/simple/values/1/centry\nQString\nneu\n$KVZ$StringEnd\n"
                                 "$KVZ$CompleterTextsEnd\n";
        // A and B start with size 5, and A has a fourth text. The lists in groups 36 and 31 do not
        // occur in the file, so they show what a load does to lists it is not given.
        const QVariantMap fiveEach{{"completer_42/A/simple/values/size", 5},
                                   {"completer_42/A/simple/values/4/centry", "vier"},
                                   {"completer_42/B/simple/values/size", 5},
                                   {"completer_36/C/simple/values/size", 1},
                                   {"completer_31/D/simple/values/size", 1}};
        // The larger size wins: A stays at 5 against the file's 3, and B grows from 5 to 7. If A
        // took the 3, its fourth text would still be stored but no longer be counted.
        QTest::newRow("sizes merge on a load")
            << fiveEach << sizes << false << QString()
            << QVariantMap{{"completer_42/A/simple/values/size", 5},
                           {"completer_42/A/simple/values/1/centry", "neu"},
                           {"completer_42/A/simple/values/4/centry", "vier"},
                           {"completer_42/B/simple/values/size", 7},
                           {"completer_31/D/simple/values/size", 1}};
        // The groups 42 and 31 are emptied first, so A takes the file's 3 as it is and its fourth
        // text is gone. Group 36 is not among the cleared ones and keeps its list.
        QTest::newRow("a restore clears ten languages")
            << fiveEach << sizes << true << QString()
            << QVariantMap{{"completer_42/A/simple/values/size", 3},
                           {"completer_42/A/simple/values/4/centry", QVariant()},
                           {"completer_42/A/simple/values/1/centry", "neu"},
                           {"completer_42/B/simple/values/size", 7},
                           {"completer_31/D/simple/values/size", QVariant()},
                           {"completer_36/C/simple/values/size", 1}};
        QTest::newRow("an unknown type is reported, the load goes on")
            << none
            << QByteArray("$KVZ$CompleterTexts\ncompleter_42/A/simple/x\ndouble\n1.5\n"
                          "completer_42/A/simple/enabled\nbool\n false \n$KVZ$CompleterTextsEnd\n")
            << false << "unbekannter Datentyp im Abschnitt Completertexte (Zeile 3)."
            << QVariantMap{{"completer_42/A/simple/x", QVariant()},
                           {"completer_42/A/simple/enabled", "false"}};
        // A key from the file is stored only when it belongs to an accepted auto-text group. The
        // prefix alone is not enough, as "completer_7" shows. The entries are skipped without a
        // message, and the text of the first one is still read up to its end so that the next key
        // is found.
        QTest::newRow("keys outside the auto-text groups are not stored")
            << none
            << QByteArray(
                   "$KVZ$CompleterTexts\nPhotoAlbumUploadDialog/Layout\nQString\n/tmp/x.js\n$KVZ$StringEnd\n"
                   "language\nint\n31\ncompleter_7/A/size\nint\n3\n$KVZ$CompleterTextsEnd\n")
            << false << QString()
            << QVariantMap{{"PhotoAlbumUploadDialog/Layout", QVariant()},
                           {"language", QVariant()},
                           {"completer_7/A/size", QVariant()}};
        QTest::newRow("a printout group counting too many entries stores nothing")
            << none
            << QByteArray("$KVZ$ImageSize\n800\n$KVZ$UserTexts\nprintTexts_42\n3\nvalues\n5\nWetter:\n"
                          "$KVZ$StringEnd\nWind\n$KVZ$StringEnd\n$KVZ$GroupEnd\n$KVZ$UserTextsEnd\n")
            << false << "unerwartetes Dateiende in Zeile 14!"
            << QVariantMap{{"foto/imagesize", QVariant()},
                           {"printTexts_42/version", QVariant()},
                           {"printTexts_42/values/1/transEntry", QVariant()}};
        // Two blanks in a row do not produce an empty width, and an empty line gives an empty
        // list.
        QTest::newRow("width lines")
            << none
            << QByteArray("$KVZ$TOK_Company2Columnwidths\n120  85 0 \n$KVZ$TOK_Company1Columnwidths\n\n")
            << false << QString()
            << QVariantMap{{"Geometries/ProjectData/Company2ColumnWidths", QStringList{"120", "85", "0"}},
                           {"Geometries/ProjectData/Company1ColumnWidths", QStringList()}};
    }

    void readerCases()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QByteArray, content);
        QFETCH(bool, restore);
        QFETCH(QString, message);
        QFETCH(QVariantMap, expected);
        {
            QSettings settings;
            for (auto it = stored.cbegin(); it != stored.cend(); ++it)
                settings.setValue(it.key(), it.value());
        }
        // Taken after the row's own values are stored, since a stopped load has to lead back to
        // exactly this state.
        const QMap<QString, QString> before = snapshot();
        const bool complete = load(content, restore);
        // The wording decides what is expected. A message about an unexpected end of file means
        // that the load stopped; any other message, such as the one for an unknown type, comes
        // with a completed load.
        const bool stopped = message.startsWith(QLatin1String("unerwartetes"));
        QCOMPARE(complete, !stopped);
        if (stopped)
            QCOMPARE(snapshot(), before);
        QCOMPARE(importedSettings, !stopped);
        QCOMPARE(KVZMessageBox::shown().size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(KVZMessageBox::lastShown().text, message);
        QSettings settings;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            // An invalid QVariant in the table stands for a key that must be absent. contains() is
            // asked because value() alone would not tell an absent key from an empty one clearly.
            if (!it.value().isValid())
                QVERIFY2(!settings.contains(it.key()), qPrintable(it.key()));
            else
                QCOMPARE(settings.value(it.key()), it.value());
        }
    }

    void dialogSaves()
    {
        KVZExchangeSettingsDialog dialog(nullptr);
        QVERIFY(dialog.radioSave->isChecked());
        // The tests count file dialogs from this number on, since the record of requests may hold
        // those of earlier tests.
        const int asked = KVZFileDialogHelper::requests().size();
        // An empty list of names is the answer of a user who cancels the file dialog.
        KVZFileDialogHelper::setNextFileNames({});
        dialog.accept_clicked();
        QCOMPARE(KVZFileDialogHelper::requests().size(), asked + 1);
        QCOMPARE(KVZFileDialogHelper::requests().last().startPath, KVZFileDialogHelper::documentsOrHome());
        // A dialog that was not closed yet also has the result 0, which is Rejected. This and the
        // similar checks below therefore show that accept() has not run and that the dialog can be
        // used again.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.radioSave->isChecked());

        // A file that cannot be written: the file error, and the dialog stays.
        KVZFileDialogHelper::setNextFileName(path(QString(300, 'g') + ".sxf")); // too long for the disk
        dialog.accept_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Dateifehler"));

        // A folder's name: refused before anything is written, and the file dialog comes again.
        const QString folder = path(QStringLiteral("ordner.sxf"));
        QVERIFY(QDir().mkpath(folder));
        // Two answers are queued: the folder for the first file dialog, and a cancel for the one
        // that follows the refusal. The last request must start at the folder just chosen.
        KVZFileDialogHelper::setNextFileName(folder);
        KVZFileDialogHelper::setNextFileNames({});
        dialog.accept_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Einstellungen speichern"));
        QCOMPARE(KVZFileDialogHelper::requests().last().startPath, folder);
        QVERIFY(QFileInfo(folder).isDir());

        // The same dialog object now saves successfully, so the three attempts before it left
        // nothing behind that blocks it.
        const QString file = path(QStringLiteral("gesichert.sxf"));
        KVZFileDialogHelper::setNextFileName(file);
        dialog.accept_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(KvzTest::readBytes(file).startsWith(Sections.toUtf8()));
    }

    void dialogLoadsAndRestores()
    {
        KVZExchangeSettingsDialog dialog(nullptr);
        const int asked = KVZFileDialogHelper::requests().size();
        // Cancel to the question opens no file dialog.
        dialog.radioLoad->setChecked(true);
        // Loading asks a question first and opens the file dialog only after it is confirmed, so
        // the number of requests must not have grown.
        KVZMessageBox::setNextAnswer(QMessageBox::Cancel);
        dialog.accept_clicked();
        QCOMPARE(KVZFileDialogHelper::requests().size(), asked);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Einstellungen laden"));

        // Restore without the data folder.
        const QString data = QStandardPaths::writableLocation(QStandardPaths::DataLocation);
        // The folder is removed so that a restore finds no saved settings. The restore is
        // confirmed with Ok, reports this, and opens no file dialog.
        QDir(data).removeRecursively();
        dialog.radioRestore->setChecked(true);
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        dialog.accept_clicked();
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Es existieren keine gespeicherten Einstellungen."));
        QCOMPARE(KVZFileDialogHelper::requests().size(), asked);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        // A file that cannot be read: the new box, the dialog stays, nothing taken up.
        dialog.radioLoad->setChecked(true);
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        // A directory is given as the file; it exists but cannot be opened for reading.
        KVZFileDialogHelper::setNextFileName(dir.path());
        dialog.accept_clicked();
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Dateifehler"));
        QCOMPARE(
            KVZMessageBox::lastShown().text,
            QString("Die Datei %1 konnte nicht geöffnet werden.").arg(QDir::toNativeSeparators(dir.path())));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!importedSettings);

        // A stopped load changes nothing.
        QSettings().setValue("language", 42);
        KVZPrintTextModel* model = CKzTexts::self()->textModel;
        model->initSettings(CKzTexts::TextList);
        CKzConfig::self()->set_default_values();
        // Twenty lines: the token, four fonts, four margins and a printout-text group with one
        // entry. The third font becomes the contents font, and the first margin is the left one.
        const QByteArray loaded =
            "$KVZ$PrintSettings\nArial,10,-1,5,75,0,0,0,0,0\nArial,17,-1,5,75,0,0,0,0,0\n"
            "DejaVu Serif,13,-1,5,50,0,0,0,0,0\nArial,7,-1,5,50,0,0,0,0,0\n20\n20\n10\n10\n"
            "$KVZ$UserTexts\nprintTexts_42\n3\nvalues\n1\nWetter:\n$KVZ$StringEnd\n"
            "Witterung:\n$KVZ$StringEnd\n$KVZ$GroupEnd\n$KVZ$UserTextsEnd\n";
        const QString file = path(QStringLiteral("laden.sxf"));
        QVERIFY(KvzTest::writeBytes(file, loaded + "$KVZ$SketchSize\n640\n"));
        const QMap<QString, QString> before = snapshot();
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        KVZFileDialogHelper::setNextFileName(file);
        dialog.accept_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(KVZMessageBox::lastShown().text, QString("unerwartetes Dateiende in Zeile 23!"));
        QVERIFY(!importedSettings);
        QCOMPARE(snapshot(), before);
        // The program's objects in memory are checked as well as the store: the font still has its
        // default of 9 points, not the 13 of the file.
        QCOMPARE(CKzConfig::self()->contentsFont.pointSize(), 9);
        QCOMPARE(CKzTexts::self()->text(0), QString("Wetter:"));

        // A complete load: the printout texts and the configuration show it at once.
        QVERIFY(KvzTest::writeBytes(file, loaded));
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        KVZFileDialogHelper::setNextFileName(file);
        dialog.accept_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(importedSettings);
        QCOMPARE(CKzTexts::self()->text(0), QString("Witterung:"));
        QCOMPARE(CKzConfig::self()->contentsFont.family(), QString("DejaVu Serif"));
        QCOMPARE(CKzConfig::self()->contentsFont.pointSize(), 13);
        QCOMPARE(CKzConfig::self()->leftMargin, 20);
        model->initSettings(CKzTexts::TextList);
    }

    // Files from elsewhere at their extremes: each number of a section outside the range of
    // its dialog, text that is no UTF-8, values of 50 MB, a file cut short. Each is taken
    // or refused with the line, within little memory; a refused one changes nothing.
    void hostileFiles_data()
    {
        // The large values are kept as a short filler and a count, and are put together only when
        // their row runs. Otherwise the table would hold several contents of 50 MB at once.
        QTest::addColumn<QByteArray>("content"); // "@" stands for the filler
        QTest::addColumn<QByteArray>("filler");
        QTest::addColumn<int>("fillerCount");
        QTest::addColumn<QString>("message");      // empty: the file is taken
        QTest::addColumn<QVariantMap>("expected"); // after a file taken

        // The numbers are filled in later: the line of the value, then the lowest and the highest
        // one allowed.
        const QString outside =
            "Der Wert in Zeile %1 liegt außerhalb des erlaubten Bereichs von %2 bis %3." + NothingLoaded;
        const QByteArray font = "Arial,9,-1,5,50,0,0,0,0,0\n";
        // One number of the file with the lines around it. The content of a row is "before", the
        // tried value and "after", so "line" is fixed by the line feeds in "before".
        struct Number
        {
            const char* name;
            QByteArray before; // the lines before the value
            QByteArray after;
            int line;
            QString key; // of a plain number; empty for one inside a text
            qint64 minimum;
            qint64 maximum;
        };
        const QList<Number> numbers{
            {"backups", "$KVZ$NumberOfBackups\n", "\n", 2, "file/NumberOfBackups", 0, 25},
            {"file size", "$KVZ$FileSize4Warning\n", "\n", 2, "file/FileSize", 0, 2000},
            {"photo size", "$KVZ$ImageSize\n", "\n", 2, "foto/imagesize", 300, 5000},
            {"sketch width", "$KVZ$SketchSize\n", "\n600\n", 2, "sketch/width", 0, 10000},
            {"sketch height", "$KVZ$SketchSize\n800\n", "\n", 3, "sketch/height", 0, 10000},
            {"tip", "$KVZ$TipSetting\ntrue\n", "\n", 3, "tips/lastShownTip", -1,
             std::numeric_limits<int>::max()},
            {"language", "$KVZ$Language\n", "\n", 2, "language", 0, QLocale::LastLanguage},
            {"left margin", "$KVZ$PrintSettings\n" + font.repeated(4), "\n15\n10\n10\n", 6,
             "Printout/Left Margin", 0, 70},
            {"bottom margin", "$KVZ$PrintSettings\n" + font.repeated(4) + "15\n15\n10\n", "\n", 9,
             "Printout/Bottom Margin", 0, 70},
            {"font point size", "$KVZ$PrintSettings\nArial,",
             ",-1,5,75,0,0,0,0,0\n" + font.repeated(3) + "15\n15\n10\n10\n", 2, QString(), 1, 512},
            {"font pixel size", "$KVZ$PrintSettings\n" + font + "Arial,-1,",
             ",5,75,0,0,0,0,0\n" + font.repeated(2) + "15\n15\n10\n10\n", 3, QString(), 1, 512},
            {"company width", "$KVZ$TOK_Company2Columnwidths\n120 ", " 0 \n", 2, QString(), 0, 1048575},
            {"auto-text list size", "$KVZ$CompleterTexts\ncompleter_42/B/simple/values/size\nint\n",
             "\n$KVZ$CompleterTextsEnd\n", 4, QString(), 0, 100000},
            {"auto-text list size of 64 bits",
             "$KVZ$CompleterTexts\ncompleter_42/B/simple/values/size\nqlonglong\n",
             "\n$KVZ$CompleterTextsEnd\n", 4, QString(), 0, 100000}};
        for (const Number& number : numbers) {
            // The values are the lower edge, a negative number, the largest int and a number too
            // large even for 64 bits. For the photo size of 300 to 5000 all four are refused; for
            // the tip, which may run from -1 to the largest int, just the last one is.
            QList<QByteArray> values{"0", "-1", "2147483647", "12345678901234567890"};
            // The largest 64-bit number is tried where the file declares that type. Cut down to an
            // int it would become -1, so the range has to be checked on the full value.
            if (number.after.contains("qlonglong") || number.before.contains("qlonglong"))
                values << "9223372036854775807";
            for (const QByteArray& value : values) {
                bool fits = false;
                const qint64 read = value.toLongLong(&fits);
                // A font size of 0 or less is no size: the toolkit leaves it unset.
                const bool unset = number.name == QByteArray("font point size") ||
                                   number.name == QByteArray("font pixel size");
                // toLongLong() clears "fits" for 12345678901234567890 and returns 0, so the flag
                // must be checked ahead of the range. Otherwise that number would pass as a
                // harmless 0.
                const bool inside =
                    fits && ((read >= number.minimum && read <= number.maximum) || (unset && read <= 0));
                QVariantMap expected;
                if (inside && !number.key.isEmpty())
                    expected.insert(number.key, int(read));
                // The 14 numbers with four values each, plus the extra one for 64 bits, make 57
                // rows. A row is named after both parts, for example "tip -1".
                QTest::addRow("%s %s", number.name, value.constData())
                    << number.before + value + number.after << QByteArray() << 0
                    << (inside ? QString() : outside.arg(number.line).arg(number.minimum).arg(number.maximum))
                    << expected;
            }
        }

        const QString notUtf8 =
            "Die Datei ist keine UTF-8-Textdatei: Zeile %1 enthält ungültige Zeichen." + NothingLoaded;
        const QByteArray upload =
            "$KVZ$NumberOfBackups\n9\n$KVZ$TOK_PhotoalbumUploadSettings\n0\n\nftp.example.org\n";
        QTest::newRow("Latin-1") << upload + "M\xfcller\nbericht.html\n"
                                 << QByteArray() << 0 << notUtf8.arg(7) << QVariantMap();
        QTest::newRow("Latin-1 in the first line")
            << QByteArray("\xc4nderungen\n") << QByteArray() << 0 << notUtf8.arg(1) << QVariantMap();
        // C3 begins a character of two bytes, and the file ends before the second. An incomplete
        // character at the very end must be noticed although no further byte proves it wrong.
        QTest::newRow("UTF-8 cut off at the end")
            << upload + "M\xc3\xbcller\nbericht\xc3" << QByteArray() << 0 << notUtf8.arg(8) << QVariantMap();
        // ED A0 80 follows the bit pattern of UTF-8 but encodes half of a surrogate pair, which
        // UTF-8 does not allow. C0 AF in the next row is a slash written with more bytes than
        // needed, which is not allowed either.
        QTest::newRow("an encoded surrogate") << upload + "\xed\xa0\x80\nbericht.html\n"
                                              << QByteArray() << 0 << notUtf8.arg(7) << QVariantMap();
        QTest::newRow("an overlong slash") << upload + "\xc0\xaf\nbericht.html\n"
                                           << QByteArray() << 0 << notUtf8.arg(7) << QVariantMap();
        QTest::newRow("UTF-8 taken") << upload + "M\xc3\xbcller \xe2\x82\xac\nbericht.html\n"
                                     << QByteArray() << 0 << QString()
                                     << QVariantMap{{"PhotoAlbumUploadDialog/User-ID", "Müller €"},
                                                    {"file/NumberOfBackups", 9}};
        QTextCodec* utf16 = QTextCodec::codecForName("UTF-16LE");
        // The two bytes FF FE at the start announce UTF-16 with the low byte first. Without that
        // mark the bytes would have to pass as UTF-8.
        QTest::newRow("UTF-16 with its mark taken")
            << "\xff\xfe" +
                   utf16->fromUnicode("$KVZ$ImageSize\n1200\n$KVZ$TOK_PhotoalbumUploadSettings\n0\n\n"
                                      "host\nMüller\nbericht.html\n")
            << QByteArray() << 0 << QString()
            << QVariantMap{{"foto/imagesize", 1200}, {"PhotoAlbumUploadDialog/User-ID", "Müller"}};
        // "č" is the bytes 0D 01 in UTF-16LE: no byte of the file may be taken for a line end.
        QTest::newRow("UTF-16 with a carriage-return byte taken")
            << "\xff\xfe" + utf16->fromUnicode("$KVZ$TOK_PhotoalbumUploadSettings\r\n0\r\n\r\n"
                                               "host\r\nKovač\r\nbericht.html\r\n")
            << QByteArray() << 0 << QString() << QVariantMap{{"PhotoAlbumUploadDialog/User-ID", "Kovač"}};
        // The three bytes of the mark must be removed before the lines are read. Left in place,
        // they would stand ahead of the first token, which would then not be recognised.
        QTest::newRow("UTF-8 with a mark taken")
            << QByteArray("\xef\xbb\xbf$KVZ$ImageSize\n1200\n") << QByteArray() << 0 << QString()
            << QVariantMap{{"foto/imagesize", 1200}};

        const QString tooLong = "Der Wert in Zeile %1 ist länger als 1048576 Zeichen." + NothingLoaded;
        QTest::newRow("a line of 50 MB")
            << upload + "@\nbericht.html\n"
            << QByteArray("x") << 50 * 1024 * 1024 << tooLong.arg(7) << QVariantMap();
        // The long line belongs to no section and is not closed by a line feed. The bound applies
        // to it all the same, so it cannot be collected while the reader looks for its end.
        QTest::newRow("a last line of 50 MB without its end")
            << QByteArray("$KVZ$ImageSize\n1200\n@") << QByteArray("y") << 50 * 1024 * 1024 << tooLong.arg(3)
            << QVariantMap();
        // 20001 characters a line with its line feed: the 53rd line passes the bound.
        QTest::newRow("a text of many lines over the bound")
            << QByteArray(
                   "$KVZ$CompleterTexts\ncompleter_42/B/simple/values/1/centry\nQString\n@$KVZ$StringEnd\n"
                   "$KVZ$CompleterTextsEnd\n")
            << QByteArray(20000, 'z') + '\n'
            << 100 << tooLong.arg(56) << QVariantMap();
        // Exactly 1048576 characters are still taken; the bound itself is allowed.
        QTest::newRow("a line at the bound taken")
            << upload + "@\nbericht.html\n"
            << QByteArray("u") << 1024 * 1024 << QString()
            << QVariantMap{{"PhotoAlbumUploadDialog/User-ID", QString(1024 * 1024, 'u')}};
        // An escaped line is measured by the text it carries.
        const QByteArray escapedText = "$KVZ$CompleterTexts\ncompleter_42/B/simple/values/1/centry\nQString\n"
                                       "$KVZ$\\@\n$KVZ$StringEnd\n$KVZ$CompleterTextsEnd\n";
        QTest::newRow("an escaped line at the bound taken")
            << escapedText << QByteArray("\\\\") << 1024 * 1024 << QString()
            << QVariantMap{{"completer_42/B/simple/values/1/centry", QString(1024 * 1024, '\\')}};
        QTest::newRow("an escaped line past the bound")
            << escapedText << QByteArray("\\\\") << 1024 * 1024 + 1 << tooLong.arg(4) << QVariantMap();
        QTest::newRow("an escaped line of 50 MB")
            << escapedText << QByteArray("e") << 50 * 1024 * 1024 << tooLong.arg(4) << QVariantMap();
        QTest::newRow("a file cut short")
            << QByteArray("$KVZ$ImageSize\n1200\n$KVZ$PrintSettings\nArial,10,-1,5,75,0,0,0,0,0\nArial,17")
            << QByteArray() << 0 << "unerwartetes Dateiende in Zeile 6!" << QVariantMap();
    }

    void hostileFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, filler);
        QFETCH(int, fillerCount);
        QFETCH(QString, message);
        QFETCH(QVariantMap, expected);
        storeConfiguration();
        // Brings the configuration in memory in line with the store, so that the margin and the
        // font noted here are the stored ones. After a refusal they must still be the same.
        CKzConfig::self()->read_saved_values();
        const int leftMargin = CKzConfig::self()->leftMargin;
        const QString headerFont = CKzConfig::self()->headerFont.toString();
        const QMap<QString, QString> before = snapshot();
        const QString file = path(QStringLiteral("fremd.sxf"));
        // Puts the filler in place of the "@". Rows without a filler are written as they stand.
        QVERIFY(KvzTest::writeBytes(file, fillerCount ? content.replace('@', filler.repeated(fillerCount))
                                                      : content));
        // Frees the test's own copy, up to 50 MB, before the measuring begins, so that the memory
        // in use at that moment does not include it.
        content.clear();

        const KvzTest::MemoryPeak memory;
        const bool taken = KVZExchangeSettingsDialog::readSettingsFile(file);
        // No line is held past the bound: the reading holds a few lines at the bound, never one
        // of the 50 MB lines whole.
        QVERIFY2(memory.riseKb() < 32 * 1024, qPrintable(QString("%1 kB").arg(memory.riseKb())));
        QCOMPARE(taken, message.isEmpty());
        QCOMPARE(importedSettings, taken);
        QCOMPARE(KVZMessageBox::shown().size(), taken ? 0 : 1);
        if (!taken) {
            QCOMPARE(KVZMessageBox::lastShown().title, QString("Fehler"));
            QCOMPARE(KVZMessageBox::lastShown().text, message);
            QCOMPARE(snapshot(), before);
            // The printout and the company lists go on with what they had.
            QCOMPARE(CKzConfig::self()->leftMargin, leftMargin);
            QCOMPARE(CKzConfig::self()->headerFont.toString(), headerFont);
        }
        // For a refused file the table holds no expected values, so this loop has work to do only
        // for files that were taken.
        QSettings settings;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(settings.value(it.key()), it.value());
    }

    // Every text the file carries comes back as it was, whatever its lines, and changes
    // nothing else: lines that read like tokens, the escape itself, carriage returns.
    void textsReadBackAsWritten_data()
    {
        // Each row names one key of the store that holds text, so each place where the file
        // carries text is tried with the same set of difficult lines. Keys kept on a single line
        // get no text with line feeds.
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("severalLines"); // a text of several lines, else one line
        QTest::addColumn<bool>("list");         // one element of a list
        QTest::newRow("auto text") << "completer_42/A/simple/values/1/centry" << true << false;
        QTest::newRow("an auto-text list's other text")
            << "completer_42/A/simple/updateTime" << true << false;
        QTest::newRow("printout text") << "printTexts_42/values/1/centry" << true << false;
        QTest::newRow("own printout text") << "printTexts_42/values/1/transEntry" << true << false;
        QTest::newRow("printout text of another language")
            << "printTexts_111/values/1/transEntry" << true << false;
        QTest::newRow("company list export") << "exportoptions_companylist" << false << false;
        for (const char* key : {"Current Report", "Selected Firma", "Anonymous", "Sort By Date",
                                "Sort Ascending", "dateFilter"})
            QTest::addRow("list printout %s", key) << QString("MangelPrintDialog/") + key << false << false;
        QTest::newRow("companies of list printouts") << "MangelPrintDialog/Firms" << false << true;
        QTest::newRow("tips") << "tips/showTipsOnStart" << false << false;
        for (const char* key : {"Layout-Index", "Layout", "Host", "User-ID", "Filename"})
            QTest::addRow("upload %s", key) << QString("PhotoAlbumUploadDialog/") + key << false << false;
        for (const char* key : {"Kopfzeile", "Überschriften", "Normaltext", "Fußzeile"})
            QTest::addRow("printout font %s", key) << QString("Printout/") + key << false << false;
        QTest::newRow("company format field") << "CompanyOutputFormats/format1Field2" << false << false;
        QTest::newRow("company format brackets")
            << "CompanyOutputFormats/format2Field4InBrackets" << false << false;
    }

    void textsReadBackAsWritten()
    {
        QFETCH(QString, key);
        QFETCH(bool, severalLines);
        QFETCH(bool, list);
        storeConfiguration();
        // A second language makes sure that more than the current language's printout texts are
        // carried, and it is the group that one of the rows changes.
        storePrintTexts(111, {{"Tiempo:", "Clima:"}});
        // The store as the file gives it back, before any of the texts.
        const QString file = path(QStringLiteral("texte.sxf"));
        // The comparison needs a store that has been through a file once. A load adds defaults and
        // changes some types, and without this first round those effects would look like damage
        // done by the texts.
        QVERIFY(KVZExchangeSettingsDialog::exportSettings(file));
        QSettings().clear();
        QVERIFY(KVZExchangeSettingsDialog::readSettingsFile(file));
        QMap<QString, QString> roundTrip = snapshot();
        // The mark that a load took an upload layout.
        roundTrip.remove("PhotoAlbumUploadDialog/LayoutUnconfirmed");

        // Single lines that a careless reader would take for the end of a text, for a new section
        // or for the escape, as well as the bare prefix of all tokens.
        QStringList texts{"$KVZ$StringEnd", "$KVZ$CompleterTextsEnd", "$KVZ$TOK_PhotoalbumUploadSettings",
                          KVZSettingsFile::EscapedLine, "$KVZ$"};
        if (severalLines) {
            texts << UploadInAText << "$KVZ$\\\n$KVZ$\\\\\n$KVZ$\\r\n\\\\server\\bau\n$KVZ$\\StringEnd"
                  << "Achse 4\r\n\r$KVZ$StringEnd\r\nEnde\r"
                  << "\n$KVZ$GroupEnd\n\n$KVZ$UserTextsEnd\n"
                  // within the bound, though its escaped line is twice as long
                  << "$KVZ$" + QString(KVZSettingsFile::MaximumValueLength * 3 / 4, '\\');
        }
        for (const QString& text : texts) {
            const QVariant value = list ? QVariant(QStringList{text}) : QVariant(text);
            // The store still holds the result of the previous round. Setting the key replaces the
            // previous text, so each round starts from the same values apart from this key.
            QSettings().setValue(key, value);
            QVERIFY(KVZExchangeSettingsDialog::exportSettings(file));
            QSettings().clear();
            QVERIFY(KVZExchangeSettingsDialog::readSettingsFile(file));
            QCOMPARE(KVZMessageBox::shown().size(), 0);
            QCOMPARE(QSettings().value(key), value);
            QMap<QString, QString> after = snapshot();
            after.remove("PhotoAlbumUploadDialog/LayoutUnconfirmed");
            QMap<QString, QString> expected = roundTrip;
            // The key itself was compared just above, so its present value is accepted here.
            // Whatever else differs from the first round trip is a side effect of the text.
            expected.insert(key, after.value(key));
            compareStores(after, expected);
            // The comparison above fails inside a helper and returns only from there. Without this
            // check the loop would go on and report further failures that follow from the first.
            if (QTest::currentTestFailed())
                return;
        }
    }

    // A file of an earlier version, whose texts hold lines that begin like tokens or with
    // backslashes, reads as it always did; written again, it carries those lines escaped.
    void fileOfAnEarlierVersion()
    {
        QVERIFY(KVZExchangeSettingsDialog::readSettingsFile(KvzTest::dataDir() +
                                                            "/settings/texts-of-an-earlier-version.sxf"));
        QCOMPARE(KVZMessageBox::shown().size(), 0);
        const QVariantMap expected{
            {"printTexts_42/values/1/centry", "Wetter:"},
            {"printTexts_42/values/1/transEntry", "Witterung:\n\\\\server\\bau\\wetter.txt\n$KVZ$ImageSize"},
            {"printTexts_42/values/2/centry", "Preis $ 12,50"},
            {"printTexts_42/values/2/transEntry", "$KVZ$\n$KVZ$TOK_Notiz 3"},
            {"printTexts_42/values/size", 2},
            {"completer_42/Mängel/simple/values/1/centry", "Riss\n\\Achse 4\\\n$KVZ$Language"},
            {"foto/imagesize", 1200}};
        // The values are compared as strings because a load stores numbers and texts in different
        // types. The check for "language" matters since one auto text holds the line
        // "$KVZ$Language": taken for a section, it could have set a language. The image size of
        // 1200 likewise comes from its section and not from the printout text that names it.
        const auto verifyLoaded = [&expected] {
            QSettings settings;
            for (auto it = expected.cbegin(); it != expected.cend(); ++it)
                QCOMPARE(settings.value(it.key()).toString(), it.value().toString());
            QVERIFY(!settings.contains("language"));
        };
        verifyLoaded();

        const QString again = path(QStringLiteral("again.sxf"));
        QVERIFY(KVZExchangeSettingsDialog::exportSettings(again));
        const QByteArray written = KvzTest::readBytes(again);
        // Only lines that begin with the token prefix get the escape in front. The line with the
        // server path begins with backslashes but not with the prefix, so it is written unchanged
        // and its backslashes are not doubled.
        QVERIFY2(written.contains("\nWitterung:\n\\\\server\\bau\\wetter.txt\n$KVZ$\\$KVZ$ImageSize\n"
                                  "$KVZ$StringEnd\n"),
                 written.constData());
        QVERIFY(written.contains("\n$KVZ$\\$KVZ$\n$KVZ$\\$KVZ$TOK_Notiz 3\n$KVZ$StringEnd\n"));
        QVERIFY(written.contains("\nRiss\n\\Achse 4\\\n$KVZ$\\$KVZ$Language\n$KVZ$StringEnd\n"));
        // The new file must lead to the same values as the old one, now read from the escaped
        // form.
        QSettings().clear();
        QVERIFY(KVZExchangeSettingsDialog::readSettingsFile(again));
        verifyLoaded();
    }

    // The shared auto-text file brings such a text like any other; the settings file and its
    // backups carry it as it is, and the upload stays its own.
    void autoTextCannotReachTheUpload()
    {
        storeConfiguration();
        QSettings settings;
        // Together with the user from storeConfiguration() this fills all five lines of the upload
        // section. A load stores a value for each of these lines, so an absent key would turn up
        // as a new one and spoil the comparison.
        settings.setValue("PhotoAlbumUploadDialog/Layout-Index", "1");
        settings.setValue("PhotoAlbumUploadDialog/Layout", "");
        settings.setValue("PhotoAlbumUploadDialog/Host", "ftp.example.org");
        settings.setValue("PhotoAlbumUploadDialog/Filename", "bericht.html");
        const QMap<QString, QString> upload = uploadSettings();
        QTemporaryDir cloud;
        {
            // The block ends the life of the file object before the import, so everything is
            // written and closed when the import opens the file.
            QFile exchange(cloud.filePath("Completer.xml"));
            QVERIFY(exchange.open(QIODevice::WriteOnly));
            KVZXmlSettingsFormat::writeXmlFile(exchange, {{"German/A/simple/values/1/centry", UploadInAText},
                                                          {"German/A/simple/values/size", 1}});
        }
        QVERIFY(KVZCompleterExchange().importSettingsFromXML(cloud.path()));
        QVERIFY(KVZMessageBox::shown().isEmpty());
        // The list already had two texts, "Riss" and "Fuge". The import appends the new one as the
        // third, although it is number 1 in the exchange file, and files the name "German" under
        // 42.
        QCOMPARE(settings.value("completer_42/A/simple/values/3/centry").toString(), UploadInAText);

        // Now the text goes through a settings file. Its lines include one that ends a text and
        // one that opens the upload section, so an unescaped copy would overwrite the host and the
        // user.
        const QString backup = path(QStringLiteral("KDX-Settings.01.sxf"));
        QVERIFY(KVZExchangeSettingsDialog::exportSettings(backup));
        QSettings().clear();
        QVERIFY(KVZExchangeSettingsDialog::readSettingsFile(backup));
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QMap<QString, QString> uploadAfter = uploadSettings();
        uploadAfter.remove("PhotoAlbumUploadDialog/LayoutUnconfirmed");
        compareStores(uploadAfter, upload);
        // The "settings" object sees the values loaded after the clearing, since it shares the
        // store. The first text, the size of 3 and the absent fourth entry show that the long text
        // stayed one single entry.
        QCOMPARE(settings.value("completer_42/A/simple/values/1/centry").toString(), QString("Riss"));
        QCOMPARE(settings.value("completer_42/A/simple/values/3/centry").toString(), UploadInAText);
        QCOMPARE(settings.value("completer_42/A/simple/values/size").toInt(), 3);
        QVERIFY(!settings.contains("completer_42/A/simple/values/4/centry"));
    }

    void windowCommandOpensTheDialog()
    {
        KVZMainWindow window;
        QVERIFY(window.ui.actionExportImportSettings->isEnabled());
        QString shown;
        // The handler stands in for the user: it notes the title and returns the result at once,
        // so trigger() comes back without waiting for input. It must be set before the command
        // runs.
        KVZDialogs::setNextHandler([&](QDialog* d) {
            shown = d->windowTitle();
            return int(QDialog::Rejected);
        });
        window.ui.actionExportImportSettings->trigger();
        QCOMPARE(shown, QString("Einstellungen speichern/laden"));
    }
};

// The class is declared in a source file, so its moc output has to be included here, after the
// complete class, for the slots to be known to Qt Test.
KVZ_TEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
