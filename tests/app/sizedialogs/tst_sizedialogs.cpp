/*
 * Checks the two dialogs that store a size setting, and the prompt shown for a large file. State
 * passes through QSettings: a test writes a key, shows a dialog, calls the slot behind a button
 * and reads the key back. Functions ending in _data supply the rows for the test of the same name.
 * init() clears the settings before each row, so a value stored by one row cannot reach the next.
 */
#include "kvzfilesizeconfigdialog.h"
#include "kvzfilesizedialog.h"
#include "kvzfotoconfigdialog.h"
#include "kvztestsupport.h"

#include <QCheckBox>
#include <QSettings>
#include <QSpinBox>

class TestSizeDialogs : public QObject
{
    Q_OBJECT

    // Shows the dialog (loading the setting), sets the spin box if asked, and presses a button.
    template <typename Dialog>
    static void run(const QVariant& stored, const QString& key, const QVariant& typed, bool ok)
    {
        QSettings settings;
        // An invalid QVariant leaves the key absent, which differs from storing 0: the dialog then
        // falls back to its default.
        if (stored.isValid())
            settings.setValue(key, stored);
        Dialog dialog(nullptr);
        dialog.show();
        if (typed.isValid())
            dialog.spinBox()->setValue(typed.toInt());
        if (ok)
            dialog.save_clicked();
        else
            dialog.reject();
    }

private slots:
    void init() { QSettings().clear(); }

    void clamping_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("photo: nothing stored") << "foto" << QVariant() << 1000;
        QTest::newRow("photo: 200 shows 300") << "foto" << QVariant(200) << 300;
        QTest::newRow("photo: 9000 shows 5000") << "foto" << QVariant(9000) << 5000;
        QTest::newRow("photo: 1500") << "foto" << QVariant(1500) << 1500;
        QTest::newRow("file: nothing stored") << "file" << QVariant() << 100;
        QTest::newRow("file: -5 shows 0") << "file" << QVariant(-5) << 0;
        QTest::newRow("file: 5000 shows 2000") << "file" << QVariant(5000) << 2000;
        // 0 is the lower bound and a real value, so it must not be taken for "nothing stored",
        // which shows 100.
        QTest::newRow("file: 0") << "file" << QVariant(0) << 0;
    }

    void clamping()
    {
        QFETCH(QString, dialog);
        QFETCH(QVariant, stored);
        QFETCH(int, shown);
        const bool foto = dialog == "foto";
        const QString key =
            foto ? KVZFotoConfigDialog::ImageSizeSettingsKey : KVZFileSizeConfigDialog::FileSizeSettingsKey;
        if (stored.isValid())
            QSettings().setValue(key, stored);
        // The casts give both branches one type, as pointers to two sibling classes have no common
        // type for ?:. The scoped pointer deletes the dialog even when a failed QCOMPARE returns
        // early.
        QScopedPointer<QDialog> d(foto ? static_cast<QDialog*>(new KVZFotoConfigDialog(nullptr))
                                       : static_cast<QDialog*>(new KVZFileSizeConfigDialog(nullptr)));
        QSpinBox* spin = d->findChild<QSpinBox*>();
        d->show();
        QCOMPARE(spin->value(), shown);
        // OK stores the shown value, clamped into the range.
        QMetaObject::invokeMethod(d.data(), "save_clicked");
        // The slot is called by name because a plain QDialog pointer does not offer it. If the
        // lookup failed, the result would still be Rejected and this check would show it.
        QCOMPARE(d->result(), int(QDialog::Accepted));
        // With 9000 stored for photos, the key now holds 5000: OK replaces an out-of-range
        // setting.
        QCOMPARE(QSettings().value(key).toInt(), shown);
    }

    void photoDialogFacts()
    {
        KVZFotoConfigDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QString("Bildgröße Fotos"));
        QCOMPARE(dialog.spinBox()->suffix(), QString(" Pixel"));
        QCOMPARE(dialog.spinBox()->singleStep(), 10);
        QCOMPARE(dialog.spinBox()->minimum(), 300);
        QCOMPARE(dialog.spinBox()->maximum(), 5000);
        // The key texts are pinned because values saved under an old key would no longer be found
        // after a rename.
        QCOMPARE(KVZFotoConfigDialog::ImageSizeSettingsKey, QString("foto/imagesize"));
        QCOMPARE(KVZFileSizeConfigDialog::FileSizeSettingsKey, QString("file/FileSize"));
    }

    void defaultsThenCancelStoresNothing()
    {
        // 2000 is typed and then rejected, so the key must stay absent; loading the default must
        // not write it either.
        run<KVZFotoConfigDialog>(QVariant(), KVZFotoConfigDialog::ImageSizeSettingsKey, 2000, false);
        QVERIFY(!QSettings().contains(KVZFotoConfigDialog::ImageSizeSettingsKey));
        KVZFotoConfigDialog dialog(nullptr);
        dialog.show();
        dialog.spinBox()->setValue(2500);
        // Resets the spin box from 2500 to 1000 without saving, as the check after reject()
        // proves.
        dialog.default_clicked();
        QCOMPARE(dialog.spinBox()->value(), 1000);
        dialog.reject();
        QVERIFY(!QSettings().contains(KVZFotoConfigDialog::ImageSizeSettingsKey));

        KVZFileSizeConfigDialog fileDialog(nullptr);
        fileDialog.show();
        fileDialog.spinBox()->setValue(500);
        fileDialog.default_clicked();
        QCOMPARE(fileDialog.spinBox()->value(), 100);
        fileDialog.save_clicked();
        QCOMPARE(QSettings().value(KVZFileSizeConfigDialog::FileSizeSettingsKey).toInt(), 100);
    }

    void everyShowReloads()
    {
        KVZFileSizeConfigDialog dialog(nullptr);
        dialog.show();
        dialog.spinBox()->setValue(700);
        dialog.reject();
        // Changed while the dialog is hidden. The second show must read 300, neither keeping the
        // rejected 700 nor a value loaded once in the constructor.
        QSettings().setValue(KVZFileSizeConfigDialog::FileSizeSettingsKey, 300);
        dialog.show();
        QCOMPARE(dialog.spinBox()->value(), 300);
    }

    void largeFilePromptAnswers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("dontShowAgain");
        QTest::addColumn<bool>("doExport");
        QTest::addColumn<int>("result");
        QTest::newRow("OK ticked") << "ok" << true << true << true << int(QDialog::Accepted);
        QTest::newRow("OK clear") << "ok" << false << false << true << int(QDialog::Accepted);
        QTest::newRow("Abbrechen ticked") << "cancel" << true << true << false << int(QDialog::Rejected);
        QTest::newRow("Abbrechen clear") << "cancel" << false << false << false << int(QDialog::Rejected);
        // Both buttons take over the tick, but closing the window drops it: ticked is true, yet
        // dontShowAgain is expected to be false.
        QTest::newRow("closed without a button, ticked")
            << "close" << true << false << false << int(QDialog::Rejected);
    }

    void largeFilePromptAnswers()
    {
        QFETCH(QString, button);
        QFETCH(bool, ticked);
        QFETCH(bool, dontShowAgain);
        QFETCH(bool, doExport);
        QFETCH(int, result);
        KVZFileSizeDialog dialog(nullptr, "Diese Datei hat eine Größe von 120 MB.");
        QCOMPARE(dialog.windowTitle(), QString("Datei-Information"));
        dialog.show();
        dialog.checkBox()->setChecked(ticked);
        if (button == "ok")
            dialog.ok_clicked();
        else if (button == "cancel")
            dialog.cancel_clicked();
        else
            dialog.close();
        QCOMPARE(dialog.result(), result);
        QCOMPARE(dialog.dontShowAgain(), dontShowAgain);
        QCOMPARE(dialog.doExport(), doExport);
    }

    void largeFileLimit_data()
    {
        QTest::addColumn<QVariant>("limit");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("message");
        const QString text =
            "Diese Datei hat eine Größe von %1 MB.\nSie können eine Folgedatei anlegen, indem Sie "
            "die Stammdaten exportieren.";
        // One MB counts 1024000 bytes here and fractions are dropped, so 1023999 bytes give 0 MB,
        // which is not above the limit 0.
        QTest::newRow("limit 0, one MB") << QVariant(0) << qint64(1024000) << text.arg(1);
        QTest::newRow("limit 0, just below one MB") << QVariant(0) << qint64(1023999) << QString();
        // 103423999 / 1024000 rounds down to 100, equal to the default limit, so no message comes.
        // One byte more makes 101 and exceeds it.
        QTest::newRow("default, 100 MB after rounding down") << QVariant() << qint64(103423999) << QString();
        QTest::newRow("default, 101 MB") << QVariant() << qint64(103424000) << text.arg(101);
        // 3072000000 does not fit a signed 32-bit integer, so this row fails if the size is
        // narrowed on the way; 3072000000 / 1024000 = 3000.
        QTest::newRow("limit 500, 3 GB") << QVariant(500) << qint64(3072000000LL) << text.arg(3000);
    }

    void largeFileLimit()
    {
        QFETCH(QVariant, limit);
        QFETCH(qint64, bytes);
        QFETCH(QString, message);
        if (limit.isValid())
            QSettings().setValue(KVZFileSizeConfigDialog::FileSizeSettingsKey, limit);
        QCOMPARE(KVZFileSizeDialog::messageForFileSize(bytes), message);
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included below it.
KVZ_TEST_MAIN(TestSizeDialogs)
#include "tst_sizedialogs.moc"
