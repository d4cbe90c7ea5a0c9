/*
 * Tests the print configuration and the three dialogs that edit it or the number of backups.
 * Values travel from QSettings into the shared CKzConfig object, from there into a dialog's
 * fields, and back on OK. The tests therefore check each station separately: what a dialog shows,
 * what the object holds and what is stored. init() empties the settings before every test, but it
 * leaves the CKzConfig object as it is, so a test has to call freshConfig() after storing its
 * values and before relying on them.
 */
#include "ckzconfig.h"
#include "ckzconfigdialog.h"
#include "ckzprintoutsettings.h"
#include "ckztextdemo.h"
#include "kvzbackupconfigdialog.h"
#include "kvzdialogs.h"
#include "kvztestsupport.h"

#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

namespace {
// Covers only keys in the Printout group. The logo folder is stored under Logo, so the tests spell
// out that key in full.
QString key(const char* k)
{
    return QStringLiteral("Printout/") + QString::fromUtf8(k);
}

QFont fontOf(const char* description)
{
    QFont font;
    font.fromString(QString::fromUtf8(description));
    return font;
}

// The configuration as if the program had just started with the stored settings.
CKzConfig* freshConfig()
{
    CKzConfig* config = CKzConfig::self();
    // The object outlives the single test, so members set by an earlier one have to be overwritten
    // with the defaults before the stored values are read over them.
    config->set_default_values();
    config->read_saved_values();
    return config;
}

QSpinBox* backupSpinBox(KVZBackupConfigDialog& dialog)
{
    return dialog.spinBox();
}

// The name must be the object name of a button in the dialog; findChild() returns null for any
// other, and the click goes straight through that pointer.
void click(QDialog& dialog, const char* name)
{
    dialog.findChild<QPushButton*>(QString::fromLatin1(name))->click();
}
} // namespace

class TestPrintConfig : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void defaultsWithoutKeys();
    void storedMargin_data();
    void storedMargin();
    void emptyPdfFolderStaysEmpty();
    void smallFontFollowsContentsFace();
    void savedValuesReadBack();
    void readAgainAfterAnotherWriter();

    void fontDialogOkStoresEveryKey();
    void fontDialogDefaults();
    void fontDialogChoice_data();
    void fontDialogChoice();
    void marginsDialog();
    void sampleFieldTakesNoFocusNorSelection();

    void backupDialogShowsStored_data();
    void backupDialogShowsStored();
    void backupDialogOkAndDefaults();
};

void TestPrintConfig::init()
{
    // Qt Test calls init() before each row of a data table as well, so rows cannot see each
    // other's keys either.
    QSettings().clear();
    KVZDialogs::clearShown();
}

void TestPrintConfig::defaultsWithoutKeys()
{
    CKzConfig* config = freshConfig();
    QCOMPARE(config, CKzConfig::self());
    // The description has a blank before the 10 that QFont::toString() does not write, so the
    // parsed fonts are compared and not the strings. The 75 is Qt 5's weight for bold.
    QCOMPARE(config->headerFont, fontOf("Arial, 10,-1,5,75,0,0,0,0,0"));
    QCOMPARE(config->headerFont.pointSize(), 10);
    QVERIFY(config->headerFont.bold());
    QCOMPARE(config->titleFont.pointSize(), 17);
    QVERIFY(config->titleFont.bold());
    QCOMPARE(config->contentsFont.pointSize(), 9);
    QCOMPARE(config->contentsFont.weight(), int(QFont::Normal));
    QCOMPARE(config->footerFont.pointSize(), 7);
    QCOMPARE(config->smallFont.pointSize(), 5);
    for (const QFont& font :
         {config->headerFont, config->titleFont, config->contentsFont, config->footerFont, config->smallFont})
        QCOMPARE(font.family(), QString("Arial"));
    QCOMPARE(QList<int>({config->leftMargin, config->rightMargin, config->topMargin, config->bottomMargin}),
             QList<int>({15, 15, 10, 10}));
    QCOMPARE(config->pdfDir, QCoreApplication::applicationDirPath());
    QCOMPARE(CKzConfig::DefaultImageSize, 1000);
    QCOMPARE(CKzConfig::DefaultSketchWidth, 800);
    QCOMPARE(CKzConfig::DefaultSketchHeight, 600);
}

void TestPrintConfig::storedMargin_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("margin");
    QTest::newRow("number") << QVariant(25) << 25;
    // A stored text that is no number counts as 0 and does not bring back the default of 15, which
    // applies only when the key is missing.
    QTest::newRow("not a number") << QVariant("abc") << 0;
    QTest::newRow("no range check") << QVariant(300) << 300;
}

void TestPrintConfig::storedMargin()
{
    QFETCH(QVariant, stored);
    QFETCH(int, margin);
    QSettings().setValue(key(CKzConfig::LeftMarginKey), stored);
    QCOMPARE(freshConfig()->leftMargin, margin);
    // The other margin has no key and must keep its default, whatever the left one holds.
    QCOMPARE(CKzConfig::self()->rightMargin, 15);
}

void TestPrintConfig::emptyPdfFolderStaysEmpty()
{
    // An existing key with an empty value differs from a missing key: only the missing one gives
    // the program's folder, as defaultsWithoutKeys() checks.
    QSettings().setValue(key(CKzConfig::PdfDirectoryKey), QString());
    QCOMPARE(freshConfig()->pdfDir, QString());
}

void TestPrintConfig::smallFontFollowsContentsFace()
{
    CKzConfig* config = freshConfig();
    QFont other(QStringLiteral("Liberation Serif"), 12);
    other.setItalic(true);
    // Setting the contents font through this method also derives the small font: face and slant
    // are taken over, while the size stays at 5 points instead of following the 12.
    config->printout_contents_font(other);
    QCOMPARE(config->contentsFont, other);
    QCOMPARE(config->smallFont.family(), other.family());
    QVERIFY(config->smallFont.italic());
    QCOMPARE(config->smallFont.pointSize(), 5);
}

void TestPrintConfig::savedValuesReadBack()
{
    CKzConfig* config = freshConfig();
    config->headerFont = QFont(QStringLiteral("Liberation Mono"), 11, QFont::Bold);
    // Assigned directly and with 6 points, so that reading back shows the small font is stored by
    // itself and not derived again with its 5 points.
    config->smallFont = QFont(QStringLiteral("Liberation Serif"), 6);
    config->leftMargin = 20;
    // Zero is a valid margin and must not be taken for a missing value, which would come back as
    // 10.
    config->bottomMargin = 0;
    config->pdfDir = QStringLiteral("/tmp/pdf");
    config->logoDir = QStringLiteral("/tmp/logos");
    config->save();
    const QFont header = config->headerFont;

    // The saved members get different values first; otherwise a read that did nothing would pass
    // the comparisons below.
    config->headerFont = QFont();
    config->smallFont = QFont();
    config->leftMargin = config->bottomMargin = 1;
    config->pdfDir.clear();
    config->logoDir.clear();
    config->read_saved_values();
    QCOMPARE(config->headerFont, header);
    QCOMPARE(config->smallFont.pointSize(), 6);
    QCOMPARE(config->leftMargin, 20);
    QCOMPARE(config->bottomMargin, 0);
    QCOMPARE(config->pdfDir, QString("/tmp/pdf"));
    QCOMPARE(config->logoDir, QString("/tmp/logos"));
    QCOMPARE(QSettings().value("Logo/logo directory").toString(), QString("/tmp/logos"));
}

void TestPrintConfig::readAgainAfterAnotherWriter()
{
    CKzConfig* config = freshConfig();
    {
        // A second settings object stands for another writer. It goes out of scope before the
        // configuration reads again, and by then its values are handed over.
        QSettings other;
        other.setValue(key(CKzConfig::TopMarginKey), 33);
        other.setValue(key(CKzConfig::FooterFontKey), QStringLiteral("Liberation Serif,8,-1,5,50,0,0,0,0,0"));
    }
    config->read_saved_values();
    QCOMPARE(config->topMargin, 33);
    QCOMPARE(config->footerFont.pointSize(), 8);
    // Saving after the second read must write the 33 back, not the margin that was loaded at the
    // start.
    config->save();
    QCOMPARE(QSettings().value(key(CKzConfig::TopMarginKey)).toInt(), 33);
}

void TestPrintConfig::fontDialogOkStoresEveryKey()
{
    CKzConfig* config = freshConfig();
    CKzConfigDialog dialog(nullptr);
    QCOMPARE(dialog.demoContents->font().toString(), config->contentsFont.toString());
    // Nothing was changed in the dialog and init() has emptied the settings, so each key found
    // below was written by OK alone.
    dialog.buttonOk->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QSettings settings;
    for (const char* k : {CKzConfig::HeaderFontKey, CKzConfig::TitleFontKey, CKzConfig::ContentsFontKey,
                          CKzConfig::FooterFontKey, CKzConfig::CopyrightFontKey, CKzConfig::PdfDirectoryKey,
                          CKzConfig::LeftMarginKey, CKzConfig::RightMarginKey, CKzConfig::TopMarginKey,
                          CKzConfig::BottomMarginKey})
        QVERIFY2(settings.contains(key(k)), k);
    QVERIFY(settings.contains("Logo/logo directory"));
    QCOMPARE(config->smallFont.pointSize(), 5);
}

void TestPrintConfig::fontDialogDefaults()
{
    CKzConfig* config = freshConfig();
    const QFont custom(QStringLiteral("Liberation Serif"), 14);
    config->headerFont = config->titleFont = config->footerFont = custom;
    // The contents font goes through the method so that the small font takes the custom face too;
    // the check for Arial at the end would otherwise prove nothing.
    config->printout_contents_font(custom);
    {
        CKzConfigDialog dialog(nullptr);
        // Defaults changes only the samples in the dialog. After Cancel the configuration still
        // has the custom fonts, and no font key has been written, because save() was never called.
        dialog.buttonDefaults->click();
        QCOMPARE(dialog.demoHeader->font().toString(), QString("Arial,10,-1,5,75,0,0,0,0,0"));
        dialog.buttonCancel->click();
    }
    QCOMPARE(config->headerFont, custom);
    QVERIFY(!QSettings().contains(key(CKzConfig::HeaderFontKey)));

    // The same click followed by OK does reach the configuration, and the small font returns to
    // Arial at 5 points together with the contents font.
    CKzConfigDialog dialog(nullptr);
    dialog.buttonDefaults->click();
    dialog.buttonOk->click();
    QCOMPARE(config->headerFont.toString(), fontOf(CKzConfig::PrintDefaultHeaderFont).toString());
    QCOMPARE(config->titleFont.toString(), fontOf(CKzConfig::PrintDefaultTitleFont).toString());
    QCOMPARE(config->contentsFont.toString(), fontOf(CKzConfig::PrintDefaultContentsFont).toString());
    QCOMPARE(config->footerFont.toString(), fontOf(CKzConfig::PrintDefaultFooterFont).toString());
    QCOMPARE(config->smallFont.family(), QString("Arial"));
    QCOMPARE(config->smallFont.pointSize(), 5);
}

void TestPrintConfig::fontDialogChoice_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("sameFont");
    QTest::addColumn<bool>("sampleChanges");
    QTest::newRow("another font") << true << false << true;
    QTest::newRow("the same font") << true << true << false;
    QTest::newRow("cancelled") << false << false << false;
}

void TestPrintConfig::fontDialogChoice()
{
    QFETCH(bool, accepted);
    QFETCH(bool, sameFont);
    QFETCH(bool, sampleChanges);
    CKzConfig* config = freshConfig();
    const QFont before = config->titleFont;
    const QFont other(QStringLiteral("Liberation Serif"), 20);

    CKzConfigDialog dialog(nullptr);
    // Queues the answer for the next font dialog, which keeps the test from waiting for a user.
    // With "the same font" the answer is accepted but equal to the current title font.
    KVZDialogs::setNextFont(sameFont ? before : other, accepted);
    dialog.buttonTitle->click();
    QCOMPARE(KVZDialogs::shown(), QStringList{"QFontDialog"});
    QCOMPARE(dialog.demoTitle->font().toString(), (sampleChanges ? other : before).toString());
    // A chosen font stops at the sample until OK is clicked; only then may the configuration
    // differ.
    QCOMPARE(config->titleFont.toString(), before.toString());
    dialog.buttonOk->click();
    QCOMPARE(config->titleFont.toString(), (sampleChanges ? other : before).toString());
}

void TestPrintConfig::marginsDialog()
{
    QSettings().setValue(key(CKzConfig::TopMarginKey), 80);
    CKzConfig* config = freshConfig();
    {
        CKzPrintoutSettings dialog(nullptr);
        // The spin box limits the stored 80 to 70. Cancel leaves 80 in both places, whereas OK
        // writes the limited 70 even though nobody touched the field.
        QCOMPARE(dialog.spinBoxTop->value(), 70);
        QCOMPARE(dialog.spinBoxTop->suffix(), QString(" mm"));
        QVERIFY(dialog.buttonOk->isDefault());
        dialog.buttonCancel->click();
    }
    QCOMPARE(config->topMargin, 80);
    QCOMPARE(QSettings().value(key(CKzConfig::TopMarginKey)).toInt(), 80);
    {
        CKzPrintoutSettings dialog(nullptr);
        dialog.buttonOk->click();
    }
    QCOMPARE(config->topMargin, 70);
    QCOMPARE(QSettings().value(key(CKzConfig::TopMarginKey)).toInt(), 70);

    CKzPrintoutSettings dialog(nullptr);
    // Moves the left margin away from 15 first, so that Defaults has something to put back there;
    // the top margin goes from 70 to 10. Without OK the configuration keeps 70.
    dialog.spinBoxLeft->setValue(40);
    dialog.buttonDefaults->click();
    QCOMPARE(QList<int>({dialog.spinBoxLeft->value(), dialog.spinBoxRight->value(),
                         dialog.spinBoxTop->value(), dialog.spinBoxBottom->value()}),
             QList<int>({15, 15, 10, 10}));
    QCOMPARE(config->topMargin, 70);
}

void TestPrintConfig::sampleFieldTakesNoFocusNorSelection()
{
    QWidget window;
    auto* sample = new CKzTextDemo(QStringLiteral("Beispiel Normaltext"), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(sample->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(sample, Qt::LeftButton);
    QVERIFY(!sample->hasFocus());
    // The keys are sent to the widget itself, focus or not, so the unchanged text shows that the
    // field ignores typing.
    QTest::keyClicks(sample, QStringLiteral("xyz"));
    QCOMPARE(sample->text(), QString("Beispiel Normaltext"));
    // Drags across nearly the whole width, which would mark the text in a selectable field.
    // Afterwards a selection made by code has to be ignored as well.
    QTest::mousePress(sample, Qt::LeftButton, Qt::NoModifier, QPoint(2, sample->height() / 2));
    QTest::mouseMove(sample, QPoint(sample->width() - 2, sample->height() / 2));
    QTest::mouseRelease(sample, Qt::LeftButton, Qt::NoModifier,
                        QPoint(sample->width() - 2, sample->height() / 2));
    sample->setSelection(0, 5);
    QVERIFY(!sample->hasSelectedText());
    // The font must still be changeable, since the sample exists to show a chosen one.
    const QFont font(QStringLiteral("Liberation Serif"), 15);
    sample->setFont(font);
    QCOMPARE(sample->font().toString(), font.toString());
}

void TestPrintConfig::backupDialogShowsStored_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("nothing stored") << QVariant() << 4;
    QTest::newRow("above the range") << QVariant(30) << 25;
    QTest::newRow("zero") << QVariant(0) << 0;
    QTest::newRow("not a number") << QVariant("abc") << 0;
}

void TestPrintConfig::backupDialogShowsStored()
{
    QFETCH(QVariant, stored);
    QFETCH(int, shown);
    // An invalid variant means that no key is written. The comparison after Cancel then also shows
    // that the dialog created none, and that a stored 30 was not replaced by the 25 on display.
    if (stored.isValid())
        QSettings().setValue("file/NumberOfBackups", stored);
    KVZBackupConfigDialog dialog(nullptr);
    dialog.show();
    QCOMPARE(backupSpinBox(dialog)->value(), shown);
    click(dialog, "buttonCancel");
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(QSettings().value("file/NumberOfBackups"), stored);
}

void TestPrintConfig::backupDialogOkAndDefaults()
{
    // Written through the constant and read back under the literal name further down, which ties
    // the two together.
    QSettings().setValue(KVZBackupConfigDialog::NumberOfBackupsSettingsKey, 12);
    {
        KVZBackupConfigDialog dialog(nullptr);
        dialog.show();
        click(dialog, "buttonDefaults");
        QCOMPARE(backupSpinBox(dialog)->value(), 4);
        click(dialog, "buttonCancel");
    }
    QCOMPARE(QSettings().value("file/NumberOfBackups").toInt(), 12);

    KVZBackupConfigDialog dialog(nullptr);
    dialog.show();
    QCOMPARE(backupSpinBox(dialog)->value(), 12);
    // The spin box cuts 30 to its maximum at once, so OK stores 25.
    backupSpinBox(dialog)->setValue(30);
    click(dialog, "buttonOk");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(QSettings().value("file/NumberOfBackups").toInt(), 25);
}

KVZ_TEST_MAIN(TestPrintConfig)
#include "tst_printconfig.moc"
