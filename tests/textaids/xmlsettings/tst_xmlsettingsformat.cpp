/*
 * Checks how a settings map is turned into XML and back, mostly in memory through two small
 * helpers that wrap the writer and the reader in a QBuffer. Keys are slash-separated paths: each
 * segment becomes a nested element, and the reader rebuilds the path from the nesting. Failed
 * reads are judged by three things together: the returned bool, the map left empty, and the text
 * in importSettingsFromXMLFileErrorString, which a successful read has to leave empty. The last
 * test goes through QSettings itself and a real folder.
 */
#include "kvztestsupport.h"
#include "kvzxmlsettingsformat.h"

#include <QBuffer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using Map = QSettings::SettingsMap;
// The data tables hold whole maps as columns, and QTest stores and fetches column values through
// the metatype system.
Q_DECLARE_METATYPE(QSettings::SettingsMap)

namespace {
QByteArray write(const Map& map)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    KVZXmlSettingsFormat::writeXmlFile(buffer, map);
    return buffer.data();
}

// The result is the reader's own verdict. On false, the reason is left in
// importSettingsFromXMLFileErrorString, which the callers check next.
bool read(const QByteArray& xml, Map& map)
{
    QBuffer buffer;
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return KVZXmlSettingsFormat::readXmlFile(buffer, map);
}

// What xmllint says about the document; empty when it is well-formed.
QString xmllintComplaint(const QByteArray& xml)
{
    // A missing tool is returned as a complaint, so the calling test fails instead of passing with
    // the check left out.
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return QStringLiteral("xmllint is not installed");
    // The folder and the file in it are removed when this object goes out of scope, so it has to
    // outlive the xmllint run.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Completer.xml")));
    file.open(QIODevice::WriteOnly);
    file.write(xml);
    // Closing flushes the buffered bytes; without it the other process could see a shortened file.
    file.close();
    QProcess lint;
    lint.start(xmllint, {QStringLiteral("--noout"), file.fileName()});
    lint.waitForFinished(KvzTest::WatchdogMs);
    return lint.exitCode() == 0 ? QString() : QString::fromUtf8(lint.readAllStandardError());
}
} // namespace

// QTest pairs each test with the slot of the same name plus "_data" and runs it once per row, so
// the two must be renamed together. Because the Q_OBJECT class is defined in a .cpp file, its moc
// output is included at the end.
class TestXmlSettingsFormat : public QObject
{
    Q_OBJECT

private slots:
    // The map read back has its own column because the trip is not lossless for every key and
    // type. The third column is a piece of text, line breaks and indentation included, that must
    // occur in the written file.
    void roundTrip_data()
    {
        QTest::addColumn<Map>("written");
        QTest::addColumn<Map>("readBack");
        QTest::addColumn<QString>("inFile");

        QTest::newRow("empty map") << Map() << Map() << "<Settings/>";
        // XML holds only text, so the number 14 returns as "14" and true as "true".
        QTest::newRow("values come back as text")
            << Map{{"German/Baustoffe/tableID", 14}, {"German/Baustoffe/Einheit/enabled", true}}
            << Map{{"German/Baustoffe/tableID", "14"}, {"German/Baustoffe/Einheit/enabled", "true"}}
            << "<tableID>14</tableID>";
        // A numeric segment gets the prefix value_ since an XML name cannot begin with a digit.
        // The twelve blanks before centry are three levels of four: values, value_1, centry.
        QTest::newRow("array index") << Map{{"values/1/centry", "Beton C25/30"}, {"values/size", 1}}
                                     << Map{{"values/1/centry", "Beton C25/30"}, {"values/size", "1"}}
                                     << "<value_1>\n            <centry>Beton C25/30</centry>";
        // Index 2 is absent while size says 3. Entries keep their own numbers and size its value;
        // nothing is renumbered or filled in.
        QTest::newRow("list with a gap below its size")
            << Map{{"a/values/1/centry", "x"}, {"a/values/3/centry", "z"}, {"a/values/size", 3}}
            << Map{{"a/values/1/centry", "x"}, {"a/values/3/centry", "z"}, {"a/values/size", "3"}}
            << "<size>3</size>";
        QTest::newRow("Spanish segments")
            << Map{{"Spanish/Equipo, máquina/x", "grúa"}, {"Spanish/Nº índice/x", "A"}}
            << Map{{"Spanish/Equipo, máquina/x", "grúa"}, {"Spanish/Nº índice/x", "A"}} << "<Equipo_máquina>";
        // A blank and an underscore are both written as an underscore, and the file read turns it
        // into a blank. So "Anwesende Personen" survives, but "a_b" comes back as "a b".
        QTest::newRow("underscore and blank")
            << Map{{"Anwesende Personen/a_b", "x"}} << Map{{"Anwesende Personen/a b", "x"}}
            << "<Anwesende_Personen>\n        <a_b>x</a_b>";
        // The reader drops an element named Settings even below the root, so "German/Settings/x"
        // comes back as "German/x".
        QTest::newRow("a Settings segment is lost")
            << Map{{"German/Settings/x", "v"}} << Map{{"German/x", "v"}}
            << "<Settings>\n            <x>v</x>";
        // Blanks count as layout between elements but as content inside a value. An empty string
        // still gets an element, so its key is not lost.
        QTest::newRow("empty and blank values kept")
            << Map{{"a/values/1/centry", ""}, {"a/values/2/centry", "  "}, {"a/values/3/centry", " Kran \n"}}
            << Map{{"a/values/1/centry", ""}, {"a/values/2/centry", "  "}, {"a/values/3/centry", " Kran \n"}}
            << "<centry></centry>";
        // A forbidden character becomes _xHHHH_ with its hexadecimal code: "(" is 0028 and the
        // apostrophe 0027. In "Mängel (alt)" the blank gives one underscore and the escape starts
        // with another, hence the two in a row.
        QTest::newRow("characters no name may hold")
            << Map{{"German/Mängel (alt)/Kran's/values/1/centry", "x"}, {"German/3D-Modell", "y"}}
            << Map{{"German/Mängel (alt)/Kran's/values/1/centry", "x"}, {"German/3D-Modell", "y"}}
            << "<Mängel__x0028_alt_x0029_>\n            <Kran_x0027_s>";
        // One key may be a value and a group at once. The text comes first and the child follows
        // with no line break, so no layout blanks join the value "outer".
        QTest::newRow("a value beside a deeper key")
            << Map{{"a/b", "outer"}, {"a/b/c", "inner"}} << Map{{"a/b", "outer"}, {"a/b/c", "inner"}}
            << "<b>outer<c>inner</c>";
        QTest::newRow("escaped text") << Map{{"a", "<b> & \"c\""}} << Map{{"a", "<b> & \"c\""}}
                                      << "<a>&lt;b&gt; &amp; &quot;c&quot;</a>";
        // An XML parser turns a raw carriage return, alone or before a line feed, into a line
        // feed. Written as &#13; it survives, so "\r\n" appears as &#13; followed by a real line
        // break.
        QTest::newRow("carriage returns") << Map{{"a", "Achse 4\r$KVZ$StringEnd\r\nEnde\r"}}
                                          << Map{{"a", "Achse 4\r$KVZ$StringEnd\r\nEnde\r"}}
                                          << "<a>Achse 4&#13;$KVZ$StringEnd&#13;\nEnde&#13;</a>";
    }

    void roundTrip()
    {
        QFETCH(Map, written);
        QFETCH(Map, readBack);
        QFETCH(QString, inFile);
        const QByteArray xml = write(written);
        QVERIFY2(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"), xml.constData());
        // The bytes are decoded first so that umlauts and accents are compared as characters.
        QVERIFY2(QString::fromUtf8(xml).contains(inFile), xml.constData());
        QVERIFY(xml.endsWith('\n'));
        const QString complaint = xmllintComplaint(xml);
        QVERIFY2(complaint.isEmpty(), qPrintable(complaint));

        Map map{{"left over", "x"}};
        map.clear();
        QVERIFY(read(xml, map));
        QCOMPARE(map, readBack);
        QVERIFY(importSettingsFromXMLFileErrorString.isEmpty());
    }

    // These rows test the naming of a single segment, apart from any file. The third column is
    // what the element name alone turns back into.
    void elementNames_data()
    {
        QTest::addColumn<QString>("segment");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("segmentReadBack");
        // The underscore stays here, although reading a whole file gives a blank: that step is not
        // part of segmentOfElement.
        QTest::newRow("blank") << "Anwesende Personen"
                               << "Anwesende_Personen"
                               << "Anwesende_Personen";
        QTest::newRow("array index") << "1"
                                     << "value_1"
                                     << "1";
        QTest::newRow("machine") << "Equipo, máquina"
                                 << "Equipo_máquina"
                                 << "Equipo, máquina";
        // The sign º is not allowed in an XML name and is written as "o". Both it and the blank
        // come back for this name, unlike the plain underscore in the first row.
        QTest::newRow("index sign") << "Nº índice"
                                    << "No_índice"
                                    << "Nº índice";
        QTest::newRow("plain") << "centry"
                               << "centry"
                               << "centry";
        // This comma is escaped by its code, 002C, whereas the comma and blank in "Equipo,
        // máquina" together become one underscore.
        QTest::newRow("comma elsewhere") << "a,b"
                                         << "a_x002C_b"
                                         << "a,b";
        // A colon would be taken for a namespace prefix, so it is escaped too.
        QTest::newRow("colon") << "a:b"
                               << "a_x003A_b"
                               << "a:b";
        // Only the leading digit is escaped, 0033 being "3". A segment that is just a number takes
        // the value_ form instead.
        QTest::newRow("digit first") << "3D"
                                     << "_x0033_D"
                                     << "3D";
        // Hyphen, full stop, middle dot and umlauts are legal in XML names, so nothing is escaped.
        QTest::newRow("valid names keep their form") << "Raumbuch-Nr.·Ä"
                                                     << "Raumbuch-Nr.·Ä"
                                                     << "Raumbuch-Nr.·Ä";
    }

    // The way back starts from the expected element, not from the result of elementName, so each
    // direction is checked on its own.
    void elementNames()
    {
        QFETCH(QString, segment);
        QFETCH(QString, element);
        QFETCH(QString, segmentReadBack);
        QCOMPARE(KVZXmlSettingsFormat::elementName(segment), element);
        QCOMPARE(KVZXmlSettingsFormat::segmentOfElement(element), segmentReadBack);
    }

    void layoutOfAWrittenFile()
    {
        // The map sorts its keys, which fixes the order in the file: Einheit precedes tableID
        // because capitals sort before small letters, and value_1 precedes size because digits
        // sort before letters.
        const Map map{{"German/Baustoffe/Einheit/values/1/centry", "m³"},
                      {"German/Baustoffe/Einheit/values/size", 1},
                      {"German/Baustoffe/tableID", 11}};
        QCOMPARE(QString::fromUtf8(write(map)), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                               "<Settings>\n"
                                                               "    <German>\n"
                                                               "        <Baustoffe>\n"
                                                               "            <Einheit>\n"
                                                               "                <values>\n"
                                                               "                    <value_1>\n"
                                                               "                        <centry>m³</centry>\n"
                                                               "                    </value_1>\n"
                                                               "                    <size>1</size>\n"
                                                               "                </values>\n"
                                                               "            </Einheit>\n"
                                                               "            <tableID>11</tableID>\n"
                                                               "        </Baustoffe>\n"
                                                               "    </German>\n"
                                                               "</Settings>\n"));
    }

    // Here b stands before a, the reverse of the order the writer produces.
    void elementOrderDoesNotMatter()
    {
        Map map;
        QVERIFY(read("<Settings><b><x>2</x></b><a><y>1</y></a></Settings>", map));
        QCOMPARE(map, (Map{{"a/y", "1"}, {"b/x", "2"}}));
    }

    void fileCutShort()
    {
        QByteArray xml = write({{"German/Baustoffe/Einheit/values/1/centry", "m³"}});
        // The last two lines take 26 bytes and the one closing Baustoffe 21, so removing 40 leaves
        // seven blanks of that line. The centry value is already complete by then, yet the map
        // must stay empty.
        xml.chop(40);
        Map map;
        QVERIFY(!read(xml, map));
        QVERIFY(map.isEmpty());
        // The cut falls inside a line, so the unfinished line is one more than the line breaks
        // before it.
        const int lines = xml.count('\n') + 1;
        QCOMPARE(importSettingsFromXMLFileErrorString,
                 QStringLiteral(
                     "Die Datei ist in Zeile %1 kein gültiges XML-Dokument:\nPremature end of document.")
                     .arg(lines));
        // The next read that works clears the message.
        QVERIFY(read(write({}), map));
        QVERIFY(importSettingsFromXMLFileErrorString.isEmpty());
    }

    // The values one file may bring in all are bounded, a key given again counted again:
    // ten groups of 100,000 are taken, one value more is refused at its line.
    void valuesOfAFileAreBounded_data()
    {
        QTest::addColumn<bool>("oneMore");
        QTest::newRow("at the bound") << false;
        QTest::newRow("one value over") << true;
    }

    void valuesOfAFileAreBounded()
    {
        QFETCH(bool, oneMore);
        const int groups = 10;
        // The bound has to divide evenly by the number of groups, or the first row would stay
        // below it.
        const int perGroup = KVZXmlSettingsFormat::MaximumValues / groups;
        QByteArray xml = "<Settings>\n";
        for (int group = 0; group < groups; ++group) {
            const QByteArray name = "g" + QByteArray::number(group);
            xml += "<" + name + ">\n" + QByteArray("<a/>").repeated(perGroup) + "\n</" + name + ">\n";
        }
        if (oneMore)
            xml += "<h><a/></h>\n";
        xml += "</Settings>\n";
        Map map;
        QCOMPARE(read(xml, map), !oneMore);
        if (oneMore) {
            QVERIFY(map.isEmpty());
            QCOMPARE(importSettingsFromXMLFileErrorString,
                     QString("Die Datei ist zu groß: Bis Zeile %1 enthält sie mehr als 1000000 Werte.")
                         .arg(2 + 3 * groups));
        } else {
            QCOMPARE(map.size(), groups);
            QCOMPARE(map.value("g9/a"), QVariant(QString("")));
        }
    }

    // Every character read counts toward the total, not only those of keys and values: a
    // file whose bulk is comments, instructions, blanks between elements or character data
    // that no value keeps is refused at the line that passes the bound, unread beyond it.
    void everyCharacterReadCountsTowardTheTotal_data()
    {
        // Each line is about a thousand characters long. Twice the bound is then some 64,000
        // lines, far fewer than a million values, so the limit on values cannot be what stops the
        // read.
        QTest::addColumn<QByteArray>("line"); // repeated, each time with its number
        QTest::newRow("comments") << QByteArray("<!-- Kommentar %1 " + QByteArray(980, 'c') + " -->");
        QTest::newRow("processing instructions") << QByteArray("<?notiz %1 " + QByteArray(980, 'p') + "?>");
        QTest::newRow("blanks between entries")
            << QByteArray(980, ' ') + "<value_%1><centry>Eintrag %1</centry></value_%1>";
        QTest::newRow("character data beside entries")
            << QByteArray("<![CDATA[Notiz %1 " + QByteArray(980, 'd') + "]]>");
    }

    void everyCharacterReadCountsTowardTheTotal()
    {
        QFETCH(QByteArray, line);
        // The bound counts characters but serves below as a byte index. That works because
        // everything put into this document is ASCII; an umlaut in a row would shift the expected
        // line.
        const qint64 bound = KVZXmlSettingsFormat::MaximumTotalCharacters;
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Settings>\n<German>\n<Baustoffe>\n"
                         "<Einheit>\n<values>\n<value_1><centry>m</centry></value_1>\n";
        // Twice the bound, so that a reader that went on would be seen to.
        for (int n = 2; xml.size() < 2 * bound; ++n)
            xml += QByteArray(line).replace("%1", QByteArray::number(n)) + '\n';
        xml += "</values>\n</Einheit>\n</Baustoffe>\n</German>\n</Settings>\n";
        // The line that holds the first character past the bound, in its midst.
        QVERIFY(xml.at(bound) != '\n');
        const qint64 expectedLine = xml.left(bound).count('\n') + 1;

        // The buffer is opened here instead of through the read helper because its position
        // afterwards shows how far the reader went.
        QBuffer buffer(&xml);
        buffer.open(QIODevice::ReadOnly);
        Map map;
        QVERIFY(!KVZXmlSettingsFormat::readXmlFile(buffer, map));
        QVERIFY(map.isEmpty());
        QCOMPARE(importSettingsFromXMLFileErrorString,
                 QString("Die Datei ist zu groß: Bis Zeile %1 enthält sie mehr als 32000000 Zeichen.")
                     .arg(expectedLine));
        // No more than the reader's look-ahead beyond the bound.
        QVERIFY2(buffer.pos() < bound + (1 << 20), qPrintable(QString::number(buffer.pos())));
    }

    void boundToAFolder()
    {
        QTemporaryDir dir;
        const QSettings::Format format = KVZXmlSettingsFormat::format();
        // Asking for the format again must give the same one, so that settings opened at different
        // places share it.
        QCOMPARE(KVZXmlSettingsFormat::format(), format);
        // The path has to be set before the QSettings object is created, since existing objects
        // are not affected by it.
        QSettings::setPath(format, QSettings::UserScope, dir.path());
        {
            // The inner block matters: the destructor writes pending changes to disk, and the file
            // is opened only after that. With just an organisation name given, the file lies
            // directly in the folder as Completer.xml.
            QSettings settings(format, QSettings::UserScope, QStringLiteral("Completer"));
            settings.setValue(QStringLiteral("German/Mängel/Raumname/values/1/centry"),
                              QStringLiteral("Küche"));
        }
        QFile file(dir.filePath(QStringLiteral("Completer.xml")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("<Raumname>"));
    }
};

KVZ_TEST_MAIN(TestXmlSettingsFormat)
#include "tst_xmlsettingsformat.moc"
