/*
 * Tests how a mail is put together and handed over: the texts, recipient lists, mailto URL and
 * program arguments from KVZMailComposer, then the way KVZMailHandOver::send() chooses between
 * starting a program and opening a URL. The composer cases call static functions and read URLs
 * back through decode(), so they compare what a mail program would see, not the escaped text. The
 * hand-over cases replace the program probe and let KVZDesktop and KVZMessageBox collect what
 * happens. Both collections are started anew before each send(), because the checks count their
 * entries.
 */
#include "kvzdesktop.h"
#include "kvzmailcomposer.h"
#include "kvzmailhandover.h"
#include "kvzmessagebox.h"
#include "kvztestsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
// The fields of a "mailto:" URL as a mail program reads them: the first recipient
// from the path, then every query field split at "&" and "=" and decoded.
struct MailtoFields
{
    QString first;
    // A list, not a map, so that the order and repeated keys stay visible to the comparisons.
    QList<QPair<QString, QString>> fields;
};

// Expects a URL that starts with "mailto:" and has a query.
MailtoFields decode(const QUrl& url)
{
    MailtoFields decoded;
    // The fully encoded form keeps a "&" or "=" inside a value escaped, so the raw signs that
    // remain are true separators. Decoding before the split would make them look alike.
    const QString text = url.toString(QUrl::FullyEncoded);
    const int question = text.indexOf(QLatin1Char('?'));
    // 7 is the length of "mailto:". In "mailto:a?x=1" the question mark is at 8, so one character,
    // "a", is taken.
    decoded.first = QUrl::fromPercentEncoding(text.mid(7, question - 7).toLatin1());
    for (const QString& field : text.mid(question + 1).split(QLatin1Char('&'))) {
        // Only the first "=" separates; a later one stays in the value. The key is left as it
        // stands in the URL.
        const int equals = field.indexOf(QLatin1Char('='));
        decoded.fields << qMakePair(field.left(equals),
                                    QUrl::fromPercentEncoding(field.mid(equals + 1).toLatin1()));
    }
    return decoded;
}

// The recipients of an address field: split at commas outside quoted names.
int recipientCount(const QString& field)
{
    // One more than the separating commas, so an empty field also counts as one.
    int count = 1;
    bool quoted = false;
    for (int i = 0; i < field.size(); ++i) {
        // Inside quotes a backslash hides the next character, so an escaped quote does not end the
        // name. In "Bau \"Nord\", A\\B" the comma is therefore still quoted and the count stays 1.
        if (quoted && field.at(i) == QLatin1Char('\\'))
            ++i;
        else if (field.at(i) == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && field.at(i) == QLatin1Char(','))
            ++count;
    }
    return count;
}

// The base message of the tests: one To recipient and one attachment. Cases that need more append
// to the lists or replace them.
KVZMailMessage message(const QString& subject, const QString& body)
{
    KVZMailMessage m;
    m.subject = subject;
    m.body = body;
    m.to << KVZMailRecipient{QStringLiteral("Huber"), QStringLiteral("huber@bau.de")};
    // The blank in the path lets the argument test show that a path is passed as one unescaped
    // argument.
    m.attachments << QStringLiteral("/tmp/Bericht 012.pdf");
    return m;
}
} // namespace

using Fields = QList<QPair<QString, QString>>;
// Makes the list usable as a test data column. The alias is needed because the comma in the
// template arguments would split the macro's argument.
Q_DECLARE_METATYPE(Fields)

class TstMailTexts : public QObject
{
    Q_OBJECT

private slots:
    void listedDocumentNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("name");
        // Folder and "_3" go, which gives "Lieferschein.pdf". That name is listed already, so ".1"
        // is put before the suffix.
        QTest::newRow("index dropped, name taken")
            << "/p/Haus_files/Lieferschein_3.pdf" << QStringList{"Lieferschein.pdf"} << "Lieferschein.1.pdf";
        QTest::newRow("only the last index") << "Plan_A_7.pdf" << QStringList() << "Plan_A.pdf";
        // The 2 in the result is the first free number after "Plan.pdf" and "Plan.1.pdf", not the
        // index removed from the path.
        QTest::newRow("two taken") << "Plan_2.pdf" << QStringList{"Plan.pdf", "Plan.1.pdf"} << "Plan.2.pdf";
        QTest::newRow("no index keeps its base name") << "Foto.jpg" << QStringList() << "Foto.jpg";
        // "Plan.pdf" does not block "plan.pdf", so the name gets no number.
        QTest::newRow("case counts") << "plan_1.pdf" << QStringList{"Plan.pdf"} << "plan.pdf";
    }

    void listedDocumentNames()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, listed);
        QFETCH(QString, name);
        QCOMPARE(KVZMailComposer::removeIndexFromDocumentFileName(path, listed), name);
        // A null path must give a null string, which is stricter than an empty one. It does not
        // depend on the row.
        QVERIFY(KVZMailComposer::removeIndexFromDocumentFileName(QString(), {}).isNull());
    }

    void placeholders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("all three") << "$Projektname, Bautagesbericht $Nummer vom $Datum"
                                   << "Neubau Halle, Bautagesbericht 012-MK vom 04.05.26";
        QTest::newRow("every occurrence") << "$Nummer/$Nummer"
                                          << "012-MK/012-MK";
        // Keywords match only in their exact spelling; anything else is left in the text
        // untouched.
        QTest::newRow("other case stays") << "$nummer $DATUM"
                                          << "$nummer $DATUM";
        QTest::newRow("no keyword") << "Guten Tag"
                                    << "Guten Tag";
    }

    void placeholders()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        // The values follow the text in the order project name, number, date.
        QCOMPARE(KVZMailComposer::replacePlaceholders(text, "Neubau Halle", "012-MK", "04.05.26"), result);
    }

    void recipientsOfTheRows()
    {
        // The two flags choose To and Bcc, and the last text is the address. The three texts
        // between them can supply the name: the second is taken when filled, and the others serve
        // when it is empty.
        const QList<KVZMailAddressRow> rows{
            {true, true, "Statik", "Huber", "Huber GmbH", "huber@bau.de"}, // both lists
            {false, true, "", "", "Maier AG", "maier@bau.de"},             // Bcc only
            {true, true, "Elektro", "Kurz", "", ""},                       // no address: skipped
            {true, false, "", "", "", "   "},                              // blanks are an address
            {false, false, "Dach", "", "", "dach@bau.de"},                 // neither flag
        };
        QList<KVZMailRecipient> to;
        QList<KVZMailRecipient> bcc;
        KVZMailComposer::collectRecipients(rows, to, bcc);
        // Huber and the row with the blank address. The test for a missing address does not trim,
        // so three blanks pass.
        QCOMPARE(to.size(), 2);
        QCOMPARE(to.at(0).name, QStringLiteral("Huber"));
        // Stands in when all three name texts are empty.
        QCOMPARE(to.at(1).name, QStringLiteral("Unbekannt"));
        QCOMPARE(to.at(1).address, QStringLiteral("   "));
        // Huber again, because a row with both flags goes into both lists, and Maier AG.
        QCOMPARE(bcc.size(), 2);
        QCOMPARE(bcc.at(1).name, QStringLiteral("Maier AG"));
        // With only the first text filled, that text becomes the name.
        QCOMPARE(KVZMailComposer::displayName({false, false, "Dach", "", "", ""}), QStringLiteral("Dach"));
    }

    void mailtoFields_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("moreRecipients");
        QTest::addColumn<QString>("first");
        QTest::addColumn<Fields>("fields");
        // A single To recipient sits in the path, so there is no "to" field.
        QTest::newRow("one recipient: subject first") << "Bericht 012"
                                                      << "Text" << false << "Huber<huber@bau.de>"
                                                      << Fields{{"subject", "Bericht 012"}, {"body", "Text"}};
        // The second To recipient becomes a "to" field before Bcc, subject and body. The "&" in
        // the name must not split the field, and an empty body still has its field.
        QTest::newRow("further To and Bcc in order") << "S"
                                                     << "" << true << "Huber<huber@bau.de>"
                                                     << Fields{{"to", "Maier<maier@bau.de>"},
                                                               {"bcc", "Kurz & Co<kurz@bau.de>"},
                                                               {"subject", "S"},
                                                               {"body", ""}};
        // Separators in a text must arrive as text: an unescaped "&bcc=" would show up as a
        // further field. "%41" must come back as written and not as "A", so the percent sign
        // itself has to be escaped.
        QTest::newRow("texts add no field")
            << "a&bcc=spion@x.de&cc=b"
            << "Zeile\n#?&to=c@x.de%41" << false << "Huber<huber@bau.de>"
            << Fields{{"subject", "a&bcc=spion@x.de&cc=b"}, {"body", "Zeile\n#?&to=c@x.de%41"}};
    }

    void mailtoFields()
    {
        QFETCH(QString, subject);
        QFETCH(QString, body);
        QFETCH(bool, moreRecipients);
        QFETCH(QString, first);
        QFETCH(Fields, fields);
        KVZMailMessage m = message(subject, body);
        // Appended after Huber, who therefore stays the recipient in the path.
        if (moreRecipients) {
            m.to << KVZMailRecipient{"Maier", "maier@bau.de"};
            m.bcc << KVZMailRecipient{"Kurz & Co", "kurz@bau.de"};
        }
        const QUrl url = KVZMailComposer::mailtoUrl(m);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        const MailtoFields decoded = decode(url);
        QCOMPARE(decoded.first, first);
        // Compares the whole list, so an additional, missing or reordered field fails.
        QCOMPARE(decoded.fields, fields);
    }

    // A name with a comma or another separating sign stays the name of one recipient.
    void recipientNamesStayOne_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("field");
        // The quoted form has a blank before the address bracket, the plain form in the last row
        // has none.
        QTest::newRow("comma") << "Müller, Hans"
                               << "\"Müller, Hans\" <m@b.de>";
        // The name is Bau "Nord", A\B. Both its quotes and its backslash get a backslash in front.
        QTest::newRow("quotes and backslash") << "Bau \"Nord\", A\\B"
                                              << "\"Bau \\\"Nord\\\", A\\\\B\" <m@b.de>";
        // Quoting keeps the address within the name from being read as the recipient's own.
        QTest::newRow("brackets") << "Huber <chef@x.de>"
                                  << "\"Huber <chef@x.de>\" <m@b.de>";
        // "&" separates URL fields but not recipients, so escaping in the URL is enough and the
        // name needs no quotes.
        QTest::newRow("plain name as before") << "Kurz & Co"
                                              << "Kurz & Co<m@b.de>";
    }

    void recipientNamesStayOne()
    {
        QFETCH(QString, name);
        QFETCH(QString, field);
        KVZMailMessage m = message("S", "B");
        // The same recipient twice: the first goes into the path, the second into the "to" field,
        // so both places are checked.
        m.to = {KVZMailRecipient{name, "m@b.de"}, KVZMailRecipient{name, "m@b.de"}};
        const MailtoFields decoded = decode(KVZMailComposer::mailtoUrl(m));
        QCOMPARE(decoded.first, field);
        QCOMPARE(decoded.fields.first(), qMakePair(QStringLiteral("to"), field));
        QCOMPARE(recipientCount(decoded.first), 1);
    }

    void mailProgramArguments()
    {
        KVZMailMessage m = message(QString(), QString());
        // Name and address look like an option of the mail program. They may appear only inside
        // the last argument, behind "mailto:".
        m.to << KVZMailRecipient{"--attach", "--attach"};
        m.attachments << QStringLiteral("/p/Haus_files/Plan_1.pdf");
        // The names for the body are kept apart from the attached paths: the file is "Plan_1.pdf",
        // the list shows "Plan.pdf". The report in the attachments has no name here and is not
        // listed.
        m.documentNames << QStringLiteral("Plan.pdf");
        const QStringList arguments = KVZMailComposer::mailProgramArguments(m);
        // One for "--utf8", two for each of the two attachments and one for the URL: 1 + 2 * 2 +
        // 1.
        QCOMPARE(arguments.size(), 6);
        QCOMPARE(arguments.mid(0, 5), (QStringList{"--utf8", "--attach", "/tmp/Bericht 012.pdf", "--attach",
                                                   "/p/Haus_files/Plan_1.pdf"}));
        // One argument that no option parser takes for an option.
        const QUrl url(arguments.last(), QUrl::StrictMode);
        QVERIFY(arguments.last().startsWith(QLatin1String("mailto:")));
        const MailtoFields decoded = decode(url);
        // Huber fills the path, so the appended recipient is the first field.
        QCOMPARE(decoded.fields.first(),
                 qMakePair(QStringLiteral("to"), QStringLiteral("--attach<--attach>")));
        // The road that carries the documents lists them in the body.
        QCOMPARE(decoded.fields.last(),
                 qMakePair(QStringLiteral("body"), QStringLiteral("\n\nDokumente im Anhang:\nPlan.pdf\n")));
    }

    void singleQuoteTakesTheUrlRoad_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("pdf");
        // True means that the mail program is started, false that the URL is opened.
        QTest::addColumn<bool>("fits");
        QTest::newRow("plain") << "Huber"
                               << "h@bau.de"
                               << "/tmp/a.pdf" << true;
        // This row and the next two put a single quote into exactly one of the checked texts, so
        // each place is shown to be enough by itself.
        QTest::newRow("name") << "O'Neil"
                              << "h@bau.de"
                              << "/tmp/a.pdf" << false;
        QTest::newRow("address") << "Huber"
                                 << "h'@bau.de"
                                 << "/tmp/a.pdf" << false;
        QTest::newRow("path") << "Huber"
                              << "h@bau.de"
                              << "/tmp/Bau's.pdf" << false;
    }

    void singleQuoteTakesTheUrlRoad()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, pdf);
        QFETCH(bool, fits);
        KVZMailMessage m = message("S", "B");
        m.to = {KVZMailRecipient{name, address}};
        m.attachments = QStringList{pdf};
        QCOMPARE(KVZMailComposer::fitsMailProgram(m), fits);

        // The probe is replaced by a fixed answer, so the outcome does not depend on the programs
        // installed. The replacement stays in place until the next assignment.
        KVZMailHandOver::mailProgramProbe() = [] { return QStringLiteral("/usr/bin/xdg-email"); };
        KVZDesktop::setRecording(true);
        KVZMessageBox::clearShown();
        QVERIFY(KVZMailHandOver::send(nullptr, m));
        // The note about adding the attachment by hand is expected on both roads.
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Sie müssen den Anhang \n%1\n der Email manuell "
                                "hinzufügen!")
                     .arg(pdf));
        // Exactly one call: the roads exclude each other.
        QCOMPARE(KVZDesktop::calls().size(), 1);
        QCOMPARE(KVZDesktop::calls().first().kind,
                 fits ? KVZDesktop::Call::StartProgram : KVZDesktop::Call::OpenUrl);
    }

    void handOverWithoutProgramOrStart()
    {
        KVZMailMessage m = message("S", "B");
        m.attachments << QStringLiteral("/p/Haus_files/Plan_1.pdf");
        // Without xdg-email the URL goes to the desktop after the note naming every file.
        KVZMailHandOver::mailProgramProbe() = [] { return QString(); };
        // The second argument lets the recorded call report failure, which send() has to pass on
        // as false.
        KVZDesktop::setRecording(true, false);
        KVZMessageBox::clearShown();
        QVERIFY(!KVZMailHandOver::send(nullptr, m));
        QVERIFY(KVZMessageBox::lastShown().text.contains(
            QLatin1String("/tmp/Bericht 012.pdf\n/p/Haus_files/Plan_1.pdf")));
        QCOMPARE(KVZDesktop::calls().first().kind, KVZDesktop::Call::OpenUrl);
        // The URL road does not list documents it cannot carry.
        QCOMPARE(decode(KVZDesktop::calls().first().url).fields.last().second, QStringLiteral("B"));

        // A program that does not start: the error box, no success.
        KVZMailHandOver::mailProgramProbe() = [] { return QStringLiteral("/usr/bin/xdg-email"); };
        // Starts an empty record as well, so nothing from the URL road above is left in it.
        KVZDesktop::setRecording(true, false);
        KVZMessageBox::clearShown();
        QVERIFY(!KVZMailHandOver::send(nullptr, m));
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Fehler"));
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Critical);

        // No To recipient: nothing at all.
        m.to.clear();
        // Calls would succeed again and the probe still names a program, so false can only come
        // from the missing recipient.
        KVZDesktop::setRecording(true);
        KVZMessageBox::clearShown();
        QVERIFY(!KVZMailHandOver::send(nullptr, m));
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY(KVZDesktop::calls().isEmpty());
    }

    void documentFilesStayInTheFilesFolder()
    {
        QTemporaryDir dir;
        // Only the path is used, the diary file itself is not created. Its base name leads to the
        // folder "Haus_files".
        const QString diary = dir.filePath(QStringLiteral("Haus.kz2"));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Haus_files")));
        // Returns a result instead of checking, because QVERIFY leaves its function with a bare
        // return and cannot stand in a lambda that returns a value.
        const auto write = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
        };
        QVERIFY(write(dir.filePath(QStringLiteral("Haus_files/Plan_1.pdf"))));
        // Lies beside the files folder and really exists, so the refusals below do not come from a
        // missing file.
        QVERIFY(write(dir.filePath(QStringLiteral("geheim.pdf"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("geheim.pdf")),
                            dir.filePath(QStringLiteral("Haus_files/link.pdf"))));

        QCOMPARE(KVZMailComposer::documentFile(diary, "Plan_1.pdf"), dir.filePath("Haus_files/Plan_1.pdf"));
        // Only the last name component counts.
        QCOMPARE(KVZMailComposer::documentFile(diary, "../../x/Plan_1.pdf"),
                 dir.filePath("Haus_files/Plan_1.pdf"));
        // Reduced to "geheim.pdf", which the files folder does not contain.
        QVERIFY(KVZMailComposer::documentFile(diary, "../geheim.pdf").isEmpty());
        // No file name remains here, only a step to the parent folder.
        QVERIFY(KVZMailComposer::documentFile(diary, "..").isEmpty());
        QVERIFY(KVZMailComposer::documentFile(diary, "link.pdf").isEmpty()); // leads outside
        QVERIFY(KVZMailComposer::documentFile(diary, "fehlt.pdf").isEmpty());
        QVERIFY(KVZMailComposer::documentFile(QString(), "Plan_1.pdf").isEmpty()); // never saved
    }
};

KVZ_TEST_MAIN(TstMailTexts)
#include "tst_mailtexts.moc"
