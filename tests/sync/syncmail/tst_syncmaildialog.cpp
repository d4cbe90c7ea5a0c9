/*
 * Runs the synchronisation mail dialog against a diary fixture, with a fixed clock, scripted
 * message box answers and recorded desktop calls instead of real ones. A test builds a Dialog,
 * fills its fields and calls send(), then reads what is left behind: the settings, the diary's
 * meta table, the boxes shown and the desktop calls. These are process-wide, so init() clears or
 * replaces them before every data row. Order matters inside a test too: stored templates and the
 * mail program probe are set before the dialog is built, and an answer before the step that opens
 * its box.
 */
#include "kvzclock.h"
#include "kvzdesktop.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzmailhandover.h"
#include "kvzmanualsynclist.h"
#include "kvzmessagebox.h"
#include "kvzschemadb.h"
#include "kvzsynchronisationmaildialog.h"
#include "kvztestsupport.h"

#include <QLineEdit>
#include <QLocale>
#include <QSettings>
#include <QTextEdit>
#include <QUrlQuery>

namespace {
// No test here creates this file; the tests work with its path alone. The blank and the umlaut
// also exercise the quoting on the way to the mail. Several expected texts repeat the file name,
// so change them together.
const QString Attachment = QStringLiteral("/tmp/ordner/Neubau Süd.kz2");

// Call it before building the Dialog, because the tests expect the stored template in the fields
// right after construction.
void setSetting(const QString& key, const QString& value)
{
    QSettings settings;
    settings.beginGroup(KVZManualSyncList::Group);
    settings.setValue(key, value);
}

// Reads the table directly, past the dialog. An invalid result means that no recipients were ever
// written, which the tests keep apart from a stored empty text.
QVariant storedRecipients()
{
    return KvzTest::scalarBound(*KVZDocument::database(), "SELECT value FROM meta WHERE key = ?",
                                {KVZSynchronisationMailDialog::RecipientsKey});
}

struct Dialog
{
    KVZSynchronisationMailDialog dialog;
    // Mode 1 stands for the diary export and mode 2 for the master data export. The document is
    // taken at construction, so init() must have set it.
    explicit Dialog(int mode = 1, const QString& attachment = Attachment)
        : dialog(KVZDocument::theDocument, attachment, mode, nullptr)
    {
    }
    // The fields are found by object name. Renaming one in the dialog makes findChild answer null,
    // and the tests would crash on it instead of failing.
    QLineEdit* recipients() { return dialog.findChild<QLineEdit*>("leRecipients"); }
    QLineEdit* subject() { return dialog.findChild<QLineEdit*>("leSubject"); }
    QTextEdit* content() { return dialog.findChild<QTextEdit*>("teContent"); }
    // Sends with the recipients text; answers the dialog's result.
    int send(const QString& to)
    {
        recipients()->setText(to);
        // The slot is called directly, without exec(). A dialog that has not been finished answers
        // 0, the same number as QDialog::Rejected.
        dialog.slotSendButton();
        return dialog.result();
    }
};
} // namespace

class TestSyncMailDialog : public QObject
{
    Q_OBJECT
    KvzTest::DiaryFixture* diary = nullptr;
    // The fixed time as the dialog is expected to print it, in the short format of the default
    // locale, so that the tests pass under any locale.
    QString date;

private slots:
    void initTestCase()
    {
        // The clock must stand still before the date text is made; otherwise a minute passing
        // between here and a dialog would break the comparisons.
        KVZClock::setNow(QDateTime(QDate(2026, 3, 9), QTime(7, 45)));
        date = QLocale().toString(KVZClock::now(), QLocale::ShortFormat);
    }

    void init()
    {
        QSettings().clear();
        diary = new KvzTest::DiaryFixture;
        KVZDocument::theDocument = diary->doc();
        KVZDocument::setModified(false);
        KVZMessageBox::clearShown();
        KVZDesktop::setRecording(true);
        KVZDesktop::clearCalls();
        // An empty path means that no mail program is found, so the dialog takes the "mailto:"
        // road. Tests that install another probe need not restore it, since this runs before every
        // row.
        KVZMailHandOver::mailProgramProbe() = [] { return QString(); };
    }

    void cleanup()
    {
        delete diary;
        diary = nullptr;
    }

    void initialTexts_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("subject");
        QTest::newRow("diary, none stored") << 1 << QVariant() << "Tramveld Synchronisation: %1 vom %2 Uhr";
        // QVariant("") is valid, so the test does write it; an empty template must give the
        // built-in subject just as a missing one does.
        QTest::newRow("diary, empty stored")
            << 1 << QVariant("") << "Tramveld Synchronisation: %1 vom %2 Uhr";
        QTest::newRow("master data, none stored")
            << 2 << QVariant() << "Tramveld Synchronisation: %1 Stammdaten vom %2 Uhr";
        // The date comes first and the name twice: the placeholders go by number, not by position.
        // The result is the date, a colon and "Neubau Süd.mdd (Neubau Süd.mdd)".
        QTest::newRow("stored") << 2 << QVariant("%2: %1 (%1)") << "%2: %1 (%1)";
    }

    void initialTexts()
    {
        QFETCH(int, mode);
        QFETCH(QVariant, stored);
        QFETCH(QString, subject);
        const QString name = mode == 1 ? "Neubau Süd.kz2" : "Neubau Süd.mdd";
        if (stored.isValid())
            setSetting(mode == 1 ? "mailSubject4DatabaseExport" : "mailSubject4MasterDataExport",
                       stored.toString());
        Dialog d(mode, "/tmp/ordner/" + name);
        // The arg() with two texts fills both markers in one pass, so nothing inside the name is
        // taken for a marker.
        QCOMPARE(d.subject()->text(), subject.arg(name, date));
        QVERIFY(d.content()->toPlainText().contains(name + " vom " + date + " Uhr"));
        QCOMPARE(d.dialog.windowTitle(), QString("E-Mail zur Synchronisation"));
    }

    void fileNameWithPlaceholderStaysAsItIs()
    {
        Dialog d(2, "/tmp/Bau%2.mdd");
        // Filling name and date one after the other would put the date into the "%2" of the file
        // name. The expected text is safe from that because a single arg() fills only the lowest
        // marker, here %1, and leaves "Bau%2" alone.
        QCOMPARE(d.subject()->text(),
                 QString("Tramveld Synchronisation: Bau%2.mdd Stammdaten vom %1 Uhr").arg(date));
    }

    // Sending turns the texts back into templates: the file name becomes %1 and the date %2. A
    // changed text is stored only when both are found in it, so "Bitte %1 laden" leaves no
    // setting, while "Bitte %1 vom %2 laden" is kept.
    void templatesStored_data()
    {
        QTest::addColumn<QString>("subject"); // %1 file name, %2 date; "-" unchanged
        QTest::addColumn<QString>("content");
        QTest::addColumn<QVariant>("storedSubject");
        QTest::addColumn<QVariant>("storedContent");
        QTest::newRow("unchanged") << "-"
                                   << "-" << QVariant() << QVariant();
        QTest::newRow("subject with both") << "Bitte %1 vom %2 laden"
                                           << "-" << QVariant("Bitte %1 vom %2 laden") << QVariant();
        QTest::newRow("subject without date") << "Bitte %1 laden"
                                              << "-" << QVariant() << QVariant();
        QTest::newRow("text with both") << "-"
                                        << "%2\n%1" << QVariant() << QVariant("%2\n%1");
        QTest::newRow("text without file name") << "-"
                                                << "Anbei vom %2" << QVariant() << QVariant();
    }

    void templatesStored()
    {
        QFETCH(QString, subject);
        QFETCH(QString, content);
        QFETCH(QVariant, storedSubject);
        QFETCH(QVariant, storedContent);
        Dialog d;
        const QString name = "Neubau Süd.kz2";
        if (subject != "-")
            d.subject()->setText(QString(subject).replace("%1", name).replace("%2", date));
        if (content != "-")
            d.content()->setPlainText(QString(content).replace("%1", name).replace("%2", date));
        QCOMPARE(d.send(""), int(QDialog::Accepted));
        QSettings settings;
        settings.beginGroup(KVZManualSyncList::Group);
        // A missing key reads as an invalid QVariant, so the rows with QVariant() check that
        // nothing was stored.
        QCOMPARE(settings.value("mailSubject4DatabaseExport"), storedSubject);
        QCOMPARE(settings.value("mailContent4DatabaseExport"), storedContent);
        // The templates of the two modes have separate keys; a diary mail must leave those of the
        // master data alone.
        QVERIFY(!settings.contains("mailSubject4MasterDataExport"));
    }

    void addressCheck_data()
    {
        QTest::addColumn<QString>("recipients");
        QTest::addColumn<QStringList>("invalid");
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("two with blank") << "bau.leiter@firma-nord.de; m_k+x@b.co.uk" << QStringList();
        QTest::newRow("trailing separators") << "a@b.de;;" << QStringList();
        QTest::newRow("double separator between") << "a@b.de;;c@d.com" << QStringList();
        // Empty pieces between separators are skipped, as in the two rows above, but the piece
        // after this semicolon is a blank. It counts as an address and is reported trimmed, hence
        // one empty entry.
        QTest::newRow("semicolon and blank") << "a@b.de; " << QStringList{""};
        QTest::newRow("no top-level domain") << "a@b" << QStringList{"a@b"};
        // The comma separates as well as the semicolon, and only the faulty address is reported.
        // Seven letters are too many for the last part of the domain.
        QTest::newRow("seven letters") << "a@b.abcdefg, c@d.de" << QStringList{"a@b.abcdefg"};
        QTest::newRow("umlaut") << "jürgen@bau.de" << QStringList{"jürgen@bau.de"};
        QTest::newRow("display name") << "Max <max@bau.de>" << QStringList{"Max <max@bau.de>"};
    }

    void addressCheck()
    {
        QFETCH(QString, recipients);
        QFETCH(QStringList, invalid);
        Dialog d;
        d.recipients()->setText(recipients);
        // Choices are indexes into the button list checked below: 0 is "Ignorieren", 1 is
        // "Korrigieren".
        KVZMessageBox::setNextChoice(1); // "Korrigieren"
        QCOMPARE(d.dialog.checkRecipientFormat(), invalid.isEmpty());
        if (invalid.isEmpty()) {
            QVERIFY(KVZMessageBox::shown().isEmpty());
            return;
        }
        const auto box = KVZMessageBox::lastShown();
        QCOMPARE(box.title, QString("E-Mail Empfänger fehlerhaft"));
        QCOMPARE(box.text,
                 "Folgende Empfänger sind keine gültigen E-Mail Adressen\n\n" + invalid.join('\n') + '\n');
        QCOMPARE(box.buttons, (QStringList{"Ignorieren", "Korrigieren"}));
        // Ignoring lets the same faulty addresses pass, so the check answers true.
        KVZMessageBox::setNextChoice(0);
        QVERIFY(d.dialog.checkRecipientFormat());
    }

    void correctingKeepsTheDialogOpen()
    {
        Dialog d;
        KVZMessageBox::setNextChoice(1);
        QCOMPARE(d.send("a@b"), 0);
        // The result 0 alone does not show that sending stopped, so the test also checks that no
        // mail was started and no recipients were stored.
        QVERIFY(KVZDesktop::calls().isEmpty());
        QVERIFY(!storedRecipients().isValid());
    }

    void recipientsKeptInTheDiary()
    {
        {
            Dialog d;
            QCOMPARE(d.recipients()->text(), QString());
            QCOMPARE(d.send("a@b.de, c@d.de"), int(QDialog::Accepted));
            QCOMPARE(storedRecipients().toString(), QString("a@b.de, c@d.de"));
            QVERIFY(KVZDocument::isModified());
        }
        // Cleared so that the next check sees only what the second dialog writes.
        KVZDocument::setModified(false);
        {
            Dialog d;
            QCOMPARE(d.recipients()->text(), QString("a@b.de, c@d.de"));
            QCOMPARE(d.send("a@b.de, c@d.de"), int(QDialog::Accepted));
            QVERIFY(!KVZDocument::isModified()); // unchanged: not written
            QCOMPARE(d.send(""), int(QDialog::Accepted));
            QVERIFY(KVZDocument::isModified());
        }
        const QVariant cleared = storedRecipients();
        // Clearing the field keeps the row with an empty text, neither NULL nor removed; the count
        // below shows that the old row was replaced and not joined by a second.
        QVERIFY(!cleared.isNull());
        QCOMPARE(cleared.toString(), QString(""));
        QCOMPARE(KvzTest::scalarBound(*KVZDocument::database(), "SELECT count(*) FROM meta WHERE key = ?",
                                      {KVZSynchronisationMailDialog::RecipientsKey})
                     .toInt(),
                 1);
        Dialog d;
        QCOMPARE(d.recipients()->text(), QString());
    }

    void mailtoUrlFieldByField_data()
    {
        QTest::addColumn<QString>("recipients");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("to");
        QTest::newRow("none") << ""
                              << "Stand"
                              << "" << QStringList();
        QTest::newRow("one") << "a@b.de"
                             << "Stand"
                             << "\"a@b.de\" <a@b.de>" << QStringList();
        // The first recipient goes into the path of the URL, the others into "to" fields. Each
        // address serves as display name and as address, and the blank after the semicolon stays
        // in both.
        QTest::newRow("two, blank kept") << "a@b.de; c@d.de"
                                         << "Stand & Co"
                                         << "\"a@b.de\" <a@b.de>" << QStringList{"\" c@d.de\" < c@d.de>"};
        // Unless "&", "=" and "?" are encoded, this subject would split into extra fields and add
        // recipients to the mail.
        QTest::newRow("subject carries fields") << "a@b.de"
                                                << "x&bcc=spion@x.de&to=spion@x.de?cc=y@x.de"
                                                << "\"a@b.de\" <a@b.de>" << QStringList();
    }

    void mailtoUrlFieldByField()
    {
        QFETCH(QString, recipients);
        QFETCH(QString, subject);
        QFETCH(QString, first);
        QFETCH(QStringList, to);
        Dialog d;
        d.subject()->setText(subject);
        d.content()->setPlainText("Zeile 1\nZeile 2 &body=nein");
        QCOMPARE(d.send(recipients), int(QDialog::Accepted));
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Hinweis"));
        QVERIFY(KVZMessageBox::lastShown().text.contains(Attachment));
        QCOMPARE(KVZDesktop::calls().size(), 1);
        const QUrl url = KVZDesktop::calls().first().url;
        QCOMPARE(url.scheme(), QString("mailto"));
        QCOMPARE(url.path(QUrl::FullyDecoded), first);
        const QUrlQuery query(url);
        QCOMPARE(query.allQueryItemValues("to", QUrl::FullyDecoded), to);
        QVERIFY(!query.hasQueryItem("bcc"));
        QVERIFY(!query.hasQueryItem("cc"));
        QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), subject);
        // A body cut at the "&" would end after "Zeile 2 ", so the whole text must come back.
        QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded), QString("Zeile 1\nZeile 2 &body=nein"));
    }

    // Only the "mailto:" road leaves the file to the user.
    void attachmentNoteOnlyWhereTheFileIsNotAttached_data()
    {
        QTest::addColumn<bool>("program");
        QTest::newRow("mail program attaches") << true;
        QTest::newRow("mailto: by hand") << false;
    }

    void attachmentNoteOnlyWhereTheFileIsNotAttached()
    {
        QFETCH(bool, program);
        if (program)
            KVZMailHandOver::mailProgramProbe() = [] { return QStringLiteral("/usr/bin/xdg-email"); };
        Dialog d;
        QCOMPARE(d.send(""), int(QDialog::Accepted));
        bool noted = false;
        // Looks through all boxes, because the note need not be the last one shown.
        for (const KVZMessageBox::Shown& shown : KVZMessageBox::shown())
            noted = noted || (shown.title == "Hinweis" && shown.text.contains(Attachment));
        QCOMPARE(noted, !program);
        if (!program)
            return;
        // value(0) answers an empty entry when nothing was started, so the comparison fails
        // instead of the test crashing.
        const QStringList arguments = KVZDesktop::calls().value(0).arguments;
        QCOMPARE(arguments.mid(0, 3), (QStringList{"--utf8", "--attach", Attachment}));
        QVERIFY(arguments.last().startsWith("mailto:?subject="));
    }

    void failedStartEndsRejected_data()
    {
        QTest::addColumn<bool>("program");
        QTest::newRow("mail program") << true;
        QTest::newRow("desktop url") << false;
    }

    void failedStartEndsRejected()
    {
        QFETCH(bool, program);
        if (program)
            KVZMailHandOver::mailProgramProbe() = [] { return QStringLiteral("/usr/bin/xdg-email"); };
        // The second argument makes the recorded start report a failure, for the mail program and
        // the desktop URL alike.
        KVZDesktop::setRecording(true, false);
        Dialog d;
        QCOMPARE(d.send("a@b.de"), int(QDialog::Rejected));
        KVZDesktop::setRecording(true);
    }

    void reportMailStillNeedsRecipients()
    {
        KVZMailMessage message;
        message.subject = "Bericht";
        // The dialog may send without recipients, but a message handed over directly may not: it
        // is refused before any program starts, and no valid URL is built for it.
        QVERIFY(!KVZMailHandOver::send(nullptr, message));
        QVERIFY(KVZDesktop::calls().isEmpty());
        QVERIFY(!KVZMailComposer::mailtoUrl(message).isValid());
    }

    void resetAsksFirst()
    {
        Dialog d;
        d.subject()->setText("eigener Betreff");
        // "No" must leave the typed subject untouched; after "Yes" the built-in text returns, as
        // init() has cleared any stored template.
        KVZMessageBox::setNextAnswer(QMessageBox::No);
        d.dialog.slot_pbResetTextButton();
        QCOMPARE(d.subject()->text(), QString("eigener Betreff"));
        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        d.dialog.slot_pbResetTextButton();
        QCOMPARE(d.subject()->text(),
                 QString("Tramveld Synchronisation: Neubau Süd.kz2 vom %1 Uhr").arg(date));
    }
};

// The Q_OBJECT class is declared in this source file, so the moc include that follows must stay,
// or the test will not link.
KVZ_TEST_MAIN(TestSyncMailDialog)
#include "tst_syncmaildialog.moc"
