/*
 * Drives the export of report photos through the real widgets and dialogs, from the selected table
 * rows to the files on disk. Each test gets a new report document in init(), fills it with
 * setReport() and addPhotos(), and queues the answers for file dialogs, message boxes and modal
 * dialogs before it calls the slot under test. That order matters because the slot opens those
 * dialogs before it returns, and queued dialog handlers are used up in the order the dialogs
 * appear. Afterwards the tests look at the recorded requests and messages, the written files and
 * QSettings.
 */
#include "kvzallentrytablemodel.h"
#include "kvzdialogs.h"
#include "kvzfiledialoghelper.h"
#include "kvzfiledialogs.h"
#include "kvzfileexistsdialog.h"
#include "kvzfilefixtures.h"
#include "kvzimageexportfolder.h"
#include "kvzimageexportselectordialog.h"
#include "kvzimagefileformatdialog.h"
#include "kvzimagemanagerwidget.h"
#include "kvzmessagebox.h"
#include "kvzphotoreport.h"
#include "kvzphotosize.h"
#include "kvzshellhooks.h"
#include "kvzsketchsizedialog.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"
#include "kvzviewselection.h"

#include <QDir>
#include <QImageReader>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {
// Answers the next file-exists question: ticks "Für alle" and presses a button, or
// presses Escape.
KVZDialogs::Handler fileExistsAnswer(const QString& button, bool forAll, QStringList* messages)
{
    // Captures by value because the handler runs after this function has returned. The messages
    // pointer still refers to the caller's list, which therefore has to outlive the dialog.
    return [=](QDialog* dialog) {
        // The handler has to be queued at the position where a file-exists dialog opens; for
        // another dialog the cast gives null.
        auto* question = qobject_cast<KVZFileExistsDialog*>(dialog);
        *messages << question->ui.labelMessage->text();
        // The box is ticked before the button is pressed, because the button ends the dialog.
        question->ui.checkBoxForAll->setChecked(forAll);
        if (button == "replace")
            question->ui.pushButtonReplaceFile->click();
        else if (button == "keep")
            question->ui.pushButtonKeepFile->click();
        else
            QTest::keyClick(question, Qt::Key_Escape);
        // The click or the Escape has already set the dialog's result, which is passed on as the
        // answer.
        return question->result();
    };
}
} // namespace

// The photo window's export, its two small dialogs, the batch export's selection dialog
// and the sketch size.
class TstPhotoExport : public QObject
{
    Q_OBJECT

    std::unique_ptr<KvzTest::PhotoReport> f;
    // Id of the report the fixture provides, set again in init(). It is a record id, not a row
    // number.
    int report = 0;

    // Goes through f on each call, so it may be used only between init() and cleanup().
    KVZDocument* doc() { return f->doc(); }
    KVZAllEntryTableModel* all() { return doc()->modelEntryAll(); }

    // Finds the row by record id, since the row can change when the model is reloaded, and writes
    // the changes to the database. A failing QVERIFY here ends just this helper; the calling test
    // goes on, though marked as failed.
    void setReport(int id, const QString& number, const QString& userId, int locked = 0)
    {
        const int row = all()->rowById(id);
        all()->setData(row, "number", number);
        all()->setData(row, "user_id", userId);
        all()->setData(row, "locked", locked);
        QVERIFY(all()->submitAll());
    }

    // Deficiency photos with the given record ids.
    void addPhotos(const QList<int>& photoIds)
    {
        KVZSqlTableModel* photos = doc()->modelEntryPhoto2(report);
        for (int i = 0; i < photoIds.size(); ++i) {
            // Width and red value grow with the index, so a photo can be recognised after the
            // export: the first is 40 x 30, the second 41 x 30.
            QPixmap picture(40 + i, 30);
            picture.fill(QColor(40 * i, 100, 200));
            const int row = doc()->appendEntryPhoto2(report, QDate(2024, 3, 1), QStringLiteral("Riss"),
                                                     doc()->createImage(picture));
            // Replaces the id before the rows are submitted. The default file names contain it, so
            // the tests need known ids.
            photos->setData(row, "id", photoIds.at(i));
        }
        QVERIFY(photos->submitAll());
    }

    // Category 2 shows the deficiency photos that addPhotos() creates, and category 3 the rows of
    // modelEntryPhoto3(). The caller owns the window, and as a local it is destroyed before
    // cleanup() drops the document.
    std::unique_ptr<KVZImageManagerWidget> window(int category)
    {
        auto w = f->window(category);
        w->show();
        return w;
    }

    QString target(const QString& name) const { return f->file(name); }

private slots:
    void initTestCase() { KVZFileExistsDialog::registerQuestion(); }

    // Qt Test runs this before each test and again for each data row, so rows do not see each
    // other's photos or reports.
    void init()
    {
        f = std::make_unique<KvzTest::PhotoReport>();
        QVERIFY(f->created());
        report = f->report;
    }

    // The hooks are reset after each test because selectionDialogModes() installs one that refers
    // to a map on its own stack. Left in place, it would read a destroyed object in the next test.
    void cleanup()
    {
        f.reset();
        KVZShellHooks::reset();
    }

    void defaultFileNames_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<int>("photoId");
        QTest::addColumn<QString>("name");
        // The parts in order: the document's base name, "Bericht", the report number up to the
        // blank, the author after a hyphen, the category, and the photo id filled up to four
        // digits, so 45 becomes 0045.
        QTest::newRow("example") << "/bau/Neubau Halle 3.kz2"
                                 << "012a (Entwurf)"
                                 << "MK" << 45 << "Neubau Halle 3_Bericht_012a-MK_Mängel_0045";
        QTest::newRow("never saved") << ""
                                     << "012a (Entwurf)"
                                     << "MK" << 45 << "Bericht_012a-MK_Mängel_0045";
        QTest::newRow("no author") << ""
                                   << "012 (Entwurf)"
                                   << "" << 7 << "Bericht_012_Mängel_0007";
        // Four digits are a minimum: 12345 is written in full and not cut.
        QTest::newRow("long id") << ""
                                 << "012"
                                 << "" << 12345 << "Bericht_012_Mängel_12345";
        // A number that does not start with a digit is used whole instead of being dropped.
        QTest::newRow("no leading digit") << ""
                                          << "Nachtrag"
                                          << "" << 7 << "Bericht_Nachtrag_Mängel_0007";
        // The slash becomes an underscore, so "../x" gives ".._x" and stays part of the file name
        // instead of naming another folder.
        QTest::newRow("author with a folder") << ""
                                              << "012"
                                              << "../x" << 7 << "Bericht_012-.._x_Mängel_0007";
    }

    void defaultFileNames()
    {
        QFETCH(QString, document);
        QFETCH(QString, number);
        QFETCH(QString, userId);
        QFETCH(int, photoId);
        QFETCH(QString, name);
        setReport(report, number, userId);
        addPhotos({photoId});
        auto w = window(2);
        // The second argument is the table row, here 0, as there is a single photo.
        QCOMPARE(w->createDefaultFilename4ImageExport(document, 0), name);
    }

    void suffixOfTheFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        const QString png = "Portable Network Graphics (*.png)";
        const QString jpg = "Joint Photographic Experts Group (*.jpg)";
        QTest::newRow("Plan, JPEG") << jpg << "Plan"
                                    << "Plan.jpg";
        // A path that already ends in the filter's suffix is left alone.
        QTest::newRow("Plan.jpg") << jpg << "Plan.jpg"
                                  << "Plan.jpg";
        // The comparison respects case, so ".PNG" does not count as ".png" and the suffix is added
        // once more.
        QTest::newRow("Plan.PNG") << png << "Plan.PNG"
                                  << "Plan.PNG.png";
        // Only the filter's own suffix counts. "jpeg" means the same format but is not "jpg", so
        // the name gets both.
        QTest::newRow("Plan.jpeg") << jpg << "Plan.jpeg"
                                   << "Plan.jpeg.jpg";
        QTest::newRow("bitmap") << "Windows Bitmap (*.bmp)"
                                << "Plan"
                                << "Plan.bmp";
        // A filter without a known suffix leaves the path as typed.
        QTest::newRow("unknown filter") << "Alle (*)"
                                        << "Plan"
                                        << "Plan";
    }

    void suffixOfTheFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        auto w = window(1);
        QCOMPARE(w->checkFilepath4ImageExport(filter, target(chosen)), target(written));
        // None of the resulting files exists, so there must be no question about replacing one.
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // "Plan" typed with JPEG chosen where "Plan.jpg" exists: asked once about "Plan.jpg";
    // "Nein" shows the dialog again at that name and leaves the file, "Ja" replaces it.
    void extendedPathThatExists()
    {
        addPhotos({5});
        auto w = window(2);
        KvzTest::selectRows(w->ui.tableViewImages, {0});
        const QString jpg = "Joint Photographic Experts Group (*.jpg)";
        const QString existing = target("Plan.jpg");
        // Plain text instead of an image: its bytes show below that "Nein" left the file alone,
        // and a readable JPEG shows that "Ja" replaced it.
        KvzTest::writeBytes(existing, "earlier");

        KVZFileDialogHelper::setNextFileName(target("Plan"), jpg);
        KVZMessageBox::setNextAnswer(QMessageBox::No);
        // Answers the second file dialog, which opens after "Nein". The empty list cancels it,
        // otherwise the export would go on asking.
        KVZFileDialogHelper::setNextFileNames({});
        w->on_toolButtonExportImages_clicked();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Bild exportieren"));
        QCOMPARE(KVZMessageBox::lastShown().text, KvzTest::replaceQuestion(existing));
        // The dialog reopens at the path with the suffix, "Plan.jpg", and not at the "Plan" that
        // was typed.
        QCOMPARE(KVZFileDialogHelper::requests().last().startPath, existing);
        QCOMPARE(KvzTest::readBytes(existing), QByteArray("earlier"));

        KVZFileDialogHelper::setNextFileName(target("Plan"), jpg);
        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        w->on_toolButtonExportImages_clicked();
        QCOMPARE(QImageReader(existing).format(), QByteArray("jpeg"));
    }

    void rememberedFolder()
    {
        // The folder is looked up in this order: the stored export folder, the folder passed in,
        // the setting "currentDirectory", the home folder. The lines below add one source at a
        // time, so this first check needs both settings to be absent.
        QCOMPARE(KVZImageExportFolder::read(QString()), QDir::homePath());
        QSettings().setValue("currentDirectory", "/srv/zuletzt");
        QCOMPARE(KVZImageExportFolder::read(QString()), QStringLiteral("/srv/zuletzt"));
        QCOMPARE(KVZImageExportFolder::read("/bau"), QStringLiteral("/bau"));
        // An empty folder is not stored, otherwise it would hide the other sources from then on.
        KVZImageExportFolder::save(QString());
        QVERIFY(!QSettings().contains(KVZImageManagerWidget::ImageExportPathKey));
        KVZImageExportFolder::save("/export/fotos");
        QCOMPARE(KVZImageExportFolder::read("/bau"), QStringLiteral("/export/fotos"));
        // Reads the key by its literal name. Renaming it would make users lose their remembered
        // folder, and this check would fail.
        QCOMPARE(QSettings().value("fileDialogPaths/imageExportPath").toString(),
                 QStringLiteral("/export/fotos"));
        QCOMPARE(KVZImageExportFolder::documentFolder("/bau/Halle.kz2"), QStringLiteral("/bau"));
        QCOMPARE(KVZImageExportFolder::documentFolder(QString()), QString());
    }

    void nothingSelectedWarns()
    {
        addPhotos({1, 2});
        auto w = window(2);
        // Makes the case independent of any row the window may select when it opens.
        w->ui.tableViewImages->clearSelection();
        w->on_toolButtonExportImages_clicked();
        QCOMPARE(KVZMessageBox::lastShown().text, QStringLiteral("Sie haben kein Bild ausgewählt!"));
        // The warning comes before the file dialog, so nobody picks a path in vain.
        QVERIFY(KVZFileDialogHelper::requests().isEmpty());
    }

    void singlePhotoWritesTheChosenPath()
    {
        setReport(report, "012", "MK");
        addPhotos({5, 6});
        auto w = window(2);
        // Row 1 is the photo with id 6, which is why the suggested name ends in 0006 and the
        // picture is 41 pixels wide.
        KvzTest::selectRows(w->ui.tableViewImages, {1});
        KVZFileDialogHelper::setNextFileName(target("Riss.jpg"), "Joint Photographic Experts Group (*.jpg)");
        w->on_toolButtonExportImages_clicked();
        const auto request = KVZFileDialogHelper::requests().last();
        QCOMPARE(request.caption, QStringLiteral("Bild exportieren"));
        // Only the end is compared, because the start folder depends on the settings and the
        // machine.
        QVERIFY(request.startPath.endsWith("/Bericht_012-MK_Mängel_0006"));
        QCOMPARE(request.filter,
                 QStringLiteral("Portable Network Graphics (*.png);;Joint Photographic Experts "
                                "Group (*.jpg);;Tagged Image File (*.tif);;Windows Bitmap (*.bmp)"));
        QCOMPARE(QImageReader(target("Riss.jpg")).format(), QByteArray("jpeg"));
        // The picture is written at its stored size, without scaling.
        QCOMPARE(QImage(target("Riss.jpg")).size(), QSize(41, 30));
        QVERIFY(KVZMessageBox::shown().isEmpty());
        // The folder is stored with the platform's separators, so the expected path has to be
        // converted as well.
        QCOMPARE(w->readImageExportPathFromSettings(QString()), QDir::toNativeSeparators(f->folder.path()));

        // A name too long for the disk: the error names the full path; the folder was stored first.
        QVERIFY(QDir().mkpath(target("andere")));
        // 300 characters exceed the 255 that common file systems allow for one name. The folder
        // "andere" does exist, so only writing the file fails.
        const QString tooLong = target("andere/" + QString(300, 'R') + ".png");
        KVZFileDialogHelper::setNextFileName(tooLong);
        w->on_toolButtonExportImages_clicked();
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Critical);
        QCOMPARE(KVZMessageBox::lastShown().text, "Fehler beim Export der Datei\n" + tooLong);
        QCOMPARE(w->readImageExportPathFromSettings(QString()), QDir::toNativeSeparators(target("andere")));
    }

    // Three photos, two of whose targets exist.
    void severalPhotosIntoAFolder_data()
    {
        QTest::addColumn<QStringList>("answers"); // button:forAll per question
        QTest::addColumn<int>("written");
        QTest::addColumn<QString>("summary");
        // Photo 3 asks, "keep" then also holds for photo 1, and only photo 2 is new: one file
        // written.
        QTest::newRow("keep, for all") << QStringList{"keep:1"} << 1 << "1 Bilder wurden exportiert.";
        QTest::newRow("replace, for all") << QStringList{"replace:1"} << 3 << "3 Bilder wurden exportiert.";
        // The first answer applies to photo 3 alone, and photo 1 is asked about separately and
        // replaced. With the new photo 2 that makes two files.
        QTest::newRow("keep this one, replace the next")
            << QStringList{"keep:0", "replace:0"} << 2 << "2 Bilder wurden exportiert.";
        // Escape counts as "keep" for this one file. The ticked box is ignored, so the second
        // existing file brings up the question again.
        QTest::newRow("Escape twice")
            << QStringList{"escape:1", "escape:1"} << 1 << "1 Bilder wurden exportiert.";
    }

    void severalPhotosIntoAFolder()
    {
        QFETCH(QStringList, answers);
        QFETCH(int, written);
        QFETCH(QString, summary);
        setReport(report, "007", "");
        addPhotos({1, 2, 3});
        // The files already there are 4 x 4 pixels, far smaller than the photos of 40 pixels and
        // more, which lets the count at the end tell kept files from exported ones.
        for (const char* name : {"Bericht_007_Mängel_0001.bmp", "Bericht_007_Mängel_0003.bmp"})
            QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(target(name), "BMP"));
        auto w = window(2);
        KvzTest::selectRows(w->ui.tableViewImages, {0, 1, 2});
        // The format dialog opens before any file-exists question, so its handler has to be queued
        // first.
        KVZDialogs::setNextHandler([](QDialog* dialog) {
            auto* format = qobject_cast<KVZImageFileFormatDialog*>(dialog);
            format->ui.radioButtonFormatBMP->setChecked(true);
            format->ui.pushButtonOK->click();
            return format->result();
        });
        QStringList messages;
        // An answer such as "keep:1" is split at the colon: the button is "keep", and the ending
        // ":1" ticks the box.
        for (const QString& answer : answers)
            KVZDialogs::setNextHandler(
                fileExistsAnswer(answer.section(':', 0, 0), answer.endsWith(":1"), &messages));
        KVZFileDialogHelper::setNextFileName(f->folder.path());
        w->on_toolButtonExportImages_clicked();

        // Shows that "for all" really saves the second question, and that the other answers do
        // not.
        QCOMPARE(messages.size(), answers.size());
        // Highest row first: photo 3 asks first, by its name only.
        QCOMPARE(messages.first(),
                 QStringLiteral(
                     "Es existiert bereits eine Datei\nBericht_007_Mängel_0003\nim Zielordner.\nMöchten "
                     "Sie die Datei ersetzen?"));
        QCOMPARE(KVZMessageBox::lastShown().text, summary);
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Bilder Export"));
        // Counts on disk instead of relying on the summary text. Kept and exported files must both
        // be readable as BMP.
        int exported = 0;
        for (const QString& name : QDir(f->folder.path()).entryList(QDir::Files)) {
            QImageReader reader(target(name));
            QCOMPARE(reader.format(), QByteArray("bmp"));
            if (reader.size().width() > 4)
                ++exported;
        }
        QCOMPARE(exported, written);
        QCOMPARE(KVZFileDialogHelper::requests().last().caption, QStringLiteral("Export-Ordner wählen"));
    }

    // Each format the format dialog offers is written and can be added again as a photo.
    void everyOfferedFormatRoundTrips_data()
    {
        // Button holds the radio button's object name exactly as in the form, including the
        // underscore in the TIFF one. Suffix and format differ for two rows, because Qt reports
        // "jpeg" for .jpg and "tiff" for .tif files.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("PNG") << "radioButtonFormatPNG"
                             << "png" << QByteArray("png");
        QTest::newRow("JPEG") << "radioButtonFormatJPG"
                              << "jpg" << QByteArray("jpeg");
        QTest::newRow("TIFF") << "radioButton_FormatTIF"
                              << "tif" << QByteArray("tiff");
        QTest::newRow("BMP") << "radioButtonFormatBMP"
                             << "bmp" << QByteArray("bmp");
    }

    void everyOfferedFormatRoundTrips()
    {
        QFETCH(QString, button);
        QFETCH(QString, suffix);
        QFETCH(QByteArray, format);
        setReport(report, "007", "");
        addPhotos({1, 2});
        auto w = window(2);
        KvzTest::selectRows(w->ui.tableViewImages, {0, 1});
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            dialog->findChild<QRadioButton*>(button)->setChecked(true);
            qobject_cast<KVZImageFileFormatDialog*>(dialog)->ui.pushButtonOK->click();
            return dialog->result();
        });
        // An own subfolder, so that the listing below holds nothing but exported files.
        const QString folder = target("export");
        QVERIFY(QDir().mkpath(folder));
        KVZFileDialogHelper::setNextFileName(folder);
        w->on_toolButtonExportImages_clicked();
        QCOMPARE(KVZMessageBox::lastShown().text, QStringLiteral("2 Bilder wurden exportiert."));
        // Sorted by name, which is also the order of the photo ids. The files are added in this
        // order, so row n of the new category belongs to row n of the old one.
        const QStringList written = QDir(folder).entryList(QDir::Files, QDir::Name);
        QCOMPARE(written,
                 QStringList({"Bericht_007_Mängel_0001." + suffix, "Bericht_007_Mängel_0002." + suffix}));

        QStringList paths;
        for (const QString& name : written) {
            QCOMPARE(QImageReader(QDir(folder).filePath(name)).format(), format);
            paths << QDir(folder).filePath(name);
        }
        // Drops the export's summary, so that the check after adding sees only messages from
        // adding.
        KVZMessageBox::clearShown();
        // Adds the files to another category, which keeps the originals available for the
        // comparison.
        auto again = window(3);
        KVZFileDialogHelper::setNextFileNames(paths);
        again->on_toolButtonAddImages_clicked();
        QVERIFY(KVZMessageBox::shown().isEmpty());
        KVZSqlTableModel* added = doc()->modelEntryPhoto3(report);
        QCOMPARE(added->rowCount(), 2);
        for (int row = 0; row < 2; ++row) {
            const QImage original =
                doc()
                    ->getImagePixmap(
                        doc()->modelEntryPhoto2(report)->data(row, "photo_image_id", Qt::EditRole).toInt())
                    .toImage();
            const QImage back =
                doc()->getImagePixmap(added->data(row, "photo_image_id", Qt::EditRole).toInt()).toImage();
            // Adding scales a photo to a width of 1000 and keeps its proportions: 40 x 30 becomes
            // 1000 x 750, and 41 x 30 becomes 1000 x 731, as the integer division cuts 731.7.
            QCOMPARE(back.size(), QSize(1000, 1000 * original.height() / original.width()));
            // Each test picture has a single colour, so the centre pixel stands for the whole. The
            // colour channels may differ by less than 30 in total, because JPEG does not store
            // colours exactly.
            const QRgb a = original.pixel(original.width() / 2, original.height() / 2);
            const QRgb b = back.pixel(back.width() / 2, back.height() / 2);
            QVERIFY(qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) < 30);
        }
    }

    void escapedFormatGivesPngAndAllKeptWritesNothing()
    {
        setReport(report, "007", "");
        addPhotos({1, 2});
        // Both targets exist with the suffix .png only. The two questions asked below therefore
        // show that Escape in the format dialog led to PNG.
        for (const char* name : {"Bericht_007_Mängel_0001.png", "Bericht_007_Mängel_0002.png"})
            QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(target(name), "PNG"));
        auto w = window(2);
        KvzTest::selectRows(w->ui.tableViewImages, {0, 1});
        KVZDialogs::setNextHandler([](QDialog* dialog) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return dialog->result();
        });
        QStringList messages;
        // Two handlers are needed because the box stays unticked and each file is asked about.
        KVZDialogs::setNextHandler(fileExistsAnswer("keep", false, &messages));
        KVZDialogs::setNextHandler(fileExistsAnswer("keep", false, &messages));
        KVZFileDialogHelper::setNextFileName(f->folder.path());
        w->on_toolButtonExportImages_clicked();
        QCOMPARE(messages.size(), 2);
        QCOMPARE(KVZMessageBox::lastShown().text, QStringLiteral("Es wurden keine Bilder exportiert."));
        // The files on disk are still the two from before, so nothing was written under another
        // name either.
        QCOMPARE(QDir(f->folder.path()).entryList(QDir::Files).size(), 2);

        // A cancelled folder dialog ends the export silently.
        KVZMessageBox::clearShown();
        // Accepts the format dialog, so that the export gets as far as the folder dialog, where
        // the empty name means cancelled.
        KVZDialogs::setNextResult(QDialog::Accepted);
        KVZFileDialogHelper::setNextFileName(QString());
        w->on_toolButtonExportImages_clicked();
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void fileExistsDialog()
    {
        // Without a title and a message the dialog uses its own default texts.
        KVZFileExistsDialog plain(nullptr, QString(), QString());
        QCOMPARE(plain.windowTitle(), QStringLiteral("Datei existiert"));
        QCOMPARE(plain.ui.labelMessage->text(),
                 QStringLiteral(
                     "Es existiert bereits eine Datei mit diesem Namen.\nMöchten Sie die Datei ersetzen?"));
        // The window has no close button, which leaves the two buttons and Escape as answers.
        QVERIFY(!(plain.windowFlags() & Qt::WindowCloseButtonHint));
        KVZFileExistsDialog own(nullptr, "Diktate exportieren", "Datei x");
        QCOMPARE(own.windowTitle(), QStringLiteral("Diktate exportieren"));
        QCOMPARE(own.ui.labelMessage->text(), QStringLiteral("Datei x"));
        own.ui.checkBoxForAll->setChecked(true);
        own.ui.pushButtonKeepFile->click();
        // Keeping the file ends the dialog as rejected, so callers can treat Escape and this
        // button alike. The state of the box remains readable after the dialog has closed.
        QCOMPARE(own.result(), int(QDialog::Rejected));
        QVERIFY(own.forAllStatus());
    }

    void formatDialog_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("code");
        QTest::newRow("unchanged") << "radioButtonFormatPNG" << true << 1;
        QTest::newRow("bitmap") << "radioButtonFormatBMP" << true << 4;
        QTest::newRow("tiff") << "radioButton_FormatTIF" << true << 3;
        // A rejected dialog reports code 1, the same as PNG, and not the format that was ticked.
        // Callers get a usable code even without looking at the result.
        QTest::newRow("Escape after choosing jpeg") << "radioButtonFormatJPG" << false << 1;
    }

    void formatDialog()
    {
        QFETCH(QString, button);
        QFETCH(bool, ok);
        QFETCH(int, code);
        KVZImageFileFormatDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Bilder Export"));
        dialog.findChild<QRadioButton*>(button)->setChecked(true);
        // The choice is made before the dialog ends either way, so the Escape row shows that a
        // changed selection is discarded.
        if (ok)
            dialog.ui.pushButtonOK->click();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(ok ? QDialog::Accepted : QDialog::Rejected));
        QCOMPARE(dialog.getSelectedFileFormat(), code);
    }

    void sketchSize()
    {
        KVZSketchSizeDialog dialog(nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Bildgröße Skizzen"));
        QCOMPARE(dialog.widthSpinBox()->maximum(), 10000);
        QCOMPARE(dialog.widthSpinBox()->minimum(), 0);
        QCOMPARE(dialog.heightSpinBox()->singleStep(), 10);
        // The spin boxes are filled from the settings when the dialog is shown, not just when it
        // is built; the later show() calls rely on this. With nothing stored yet the size is 800 x
        // 600.
        dialog.show();
        QCOMPARE(dialog.widthSpinBox()->value(), 800);
        QCOMPARE(dialog.heightSpinBox()->value(), 600);
        dialog.widthSpinBox()->setValue(1200);
        // Saving writes both values, including the height that was not touched.
        dialog.slotSaveClicked();
        QCOMPARE(QSettings().value("sketch/width").toInt(), 1200);
        QCOMPARE(QSettings().value("sketch/height").toInt(), 600);

        // "Standardeinstellung", then "Abbrechen": the stored size stays.
        dialog.show();
        QCOMPARE(dialog.widthSpinBox()->value(), 1200);
        // Only changes the spin boxes. The default reaches the settings when it is saved, so
        // rejecting the dialog keeps 1200.
        dialog.slotDefaultClicked();
        QCOMPARE(dialog.widthSpinBox()->value(), 800);
        dialog.reject();
        QCOMPARE(QSettings().value("sketch/width").toInt(), 1200);

        // A text that is no number reads as 0, which the spin box can show because its minimum is
        // 0. sketchSize() does not pass the 0 on and gives the default width of 800 instead.
        QSettings().setValue("sketch/width", "breit");
        dialog.show();
        QCOMPARE(dialog.widthSpinBox()->value(), 0);
        dialog.reject();
        QCOMPARE(KVZPhotoSize::sketchSize(), QSize(800, 600));
    }

    void selectionDialogModes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("numbers"); // of the reports chosen, in model order
        QTest::newRow("all") << "rbAllEntries"
                             << ""
                             << "" << QStringList{"001", "012", "012a", "013"};
        // Reports 012 and 013 are locked; 001 and 012a are drafts. The two modes together cover
        // all four reports.
        QTest::newRow("locked") << "rbAllLockedEntries"
                                << ""
                                << "" << QStringList{"012", "013"};
        QTest::newRow("drafts") << "rbAllDraftEntries"
                                << ""
                                << "" << QStringList{"001", "012a"};
        QTest::newRow("current") << "rbActualEntry"
                                 << ""
                                 << "" << QStringList{"012a"};
        // The range compares the leading digits as a number, so letters after them do not matter:
        // 012 and 012a both count as 12.
        QTest::newRow("12 and 12a are 12") << "rbEntriesByRange"
                                           << "12"
                                           << "12" << QStringList{"012", "012a"};
        // The range then runs from 0 to 12 and takes in 001, 012 and 012a, but not 013.
        QTest::newRow("empty from is 0") << "rbEntriesByRange"
                                         << ""
                                         << "12" << QStringList{"001", "012", "012a"};
        // The limits are not swapped, so this range is empty and ends in the warning.
        QTest::newRow("from above to") << "rbEntriesByRange"
                                       << "13"
                                       << "12" << QStringList{};
        // Text without a number selects nothing, in contrast to an empty field.
        QTest::newRow("not a number") << "rbEntriesByRange"
                                      << "x"
                                      << "y" << QStringList{};
    }

    void selectionDialogModes()
    {
        QFETCH(QString, mode);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, numbers);
        QMap<QString, int> ids;
        const QList<QPair<QString, int>> reports{{"012", 1}, {"012a", 0}, {"013", 1}};
        setReport(1, "001", "");
        ids["001"] = 1;
        ids["012"] = report;
        setReport(report, "012", "", 1);
        // Starts at 1 because the first entry, 012, is the report the fixture already provides and
        // was set up above.
        for (int i = 1; i < reports.size(); ++i) {
            const int id = f->diary.addReport();
            setReport(id, reports.at(i).first, "", reports.at(i).second);
            ids[reports.at(i).first] = id;
        }
        // Reloads the model and fetches all its rows, since an SQL model may load them in portions
        // and rowCount() would then miss some.
        all()->select();
        all()->fetch_all();
        // Stands in for the editor's current row. The row is looked up when the dialog asks, so it
        // stays right after a reload.
        KVZShellHooks::instance().currentRow = [&] { return all()->rowById(ids["012a"]); };
        // Collects the expected ids in model order, the order the dialog has to deliver. A report
        // that is not in the map gets an empty key and is left out.
        QList<int> expected;
        for (int row = 0; row < all()->rowCount(); ++row) {
            const int id = all()->data(row, "id", Qt::EditRole).toInt();
            if (numbers.contains(ids.key(id)))
                expected << id;
        }

        KVZImageExportSelectorDialog dialog(nullptr);
        dialog.setDocument(doc());
        dialog.findChild<QRadioButton*>(mode)->setChecked(true);
        if (mode == "rbEntriesByRange") {
            // The fields start with the lowest and the highest report number, 001 and 013, as
            // plain numbers. Choosing the range mode enables them; the row's own limits then
            // replace the texts.
            QCOMPARE(dialog.ui.leFromEntry->text(), QStringLiteral("1"));
            QCOMPARE(dialog.ui.leToEntry->text(), QStringLiteral("13"));
            QVERIFY(dialog.ui.leFromEntry->isEnabled());
            dialog.ui.leFromEntry->setText(from);
            dialog.ui.leToEntry->setText(to);
        }
        dialog.ui.cbxObstructions->setChecked(false);
        dialog.ui.cbxConstructionMaterial->setChecked(false);
        dialog.ui.rbFormatTIF->setChecked(true);
        KVZFileDialogHelper::setNextFileName(f->folder.path());
        dialog.on_pbOk_clicked();
        if (expected.isEmpty()) {
            QCOMPARE(KVZMessageBox::lastShown().text, QStringLiteral("Sie haben keinen Bericht ausgewählt."));
            QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Bilder-Export"));
            // The dialog was not accepted. 0 is also the value of Rejected, so the warning text
            // above is what tells this case from a cancel.
            QCOMPARE(dialog.result(), 0);
            return;
        }
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedEntries(), expected);
        // One bit per photo category. The two boxes unticked above are bits 2 and 4; the other
        // three stay set.
        QBitArray bits(5);
        bits.setBit(0);
        bits.setBit(1);
        bits.setBit(3);
        QCOMPARE(dialog.selectedPhotoCategories(), bits);
        QCOMPARE(dialog.selectedExportFolder(), f->folder.path());
        // The same code that the small format dialog uses for TIFF.
        QCOMPARE(dialog.selectedFileFormat(), 3);
        // OK without a chosen folder asked for one, starting in the home folder.
        const auto request = KVZFileDialogHelper::requests().last();
        QCOMPARE(request.caption, QStringLiteral("Export-Ordner wählen"));
        QCOMPARE(request.startPath, QDir::homePath());
    }

    void selectionDialogWarningsAndCancel()
    {
        KVZImageExportSelectorDialog dialog(nullptr);
        dialog.setDocument(doc());
        // Leaves both the report and the category missing at first, which makes the order of the
        // checks visible.
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            box->setChecked(false);
        dialog.ui.rbActualEntry->setChecked(true); // the editor shows no report
        dialog.on_pbOk_clicked();
        // A single message although the categories are missing too: the report is checked first,
        // and the first failure ends the attempt.
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().text, QStringLiteral("Sie haben keinen Bericht ausgewählt."));
        dialog.ui.rbAllEntries->setChecked(true);
        QVERIFY(!dialog.ui.leFromEntry->isEnabled());
        dialog.on_pbOk_clicked();
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Sie haben keine Foto-Kategorie ausgewählt."));
        // The folder is asked for only after both checks have passed.
        QVERIFY(KVZFileDialogHelper::requests().isEmpty());

        // A folder chosen beforehand is used without asking; Cancel clears every result.
        dialog.ui.cbxDeficiencies->setChecked(true);
        KVZFileDialogHelper::setNextFileName(f->folder.path());
        dialog.on_pbExportFolder_clicked();
        // Choosing a folder with the button stores it at once, without waiting for OK.
        QCOMPARE(KVZImageExportFolder::read(QString()), QDir::toNativeSeparators(f->folder.path()));
        dialog.on_pbOk_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Still the one request from the folder button, so OK did not ask again.
        QCOMPARE(KVZFileDialogHelper::requests().size(), 1);
        // Cancel after a successful OK must not leave the earlier choice behind. The categories
        // then have size 0 rather than five cleared bits, and the format is 0, which is none of
        // the format codes tested above.
        dialog.on_pbCancel_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.selectedEntries().isEmpty());
        QCOMPARE(dialog.selectedPhotoCategories().size(), 0);
        QVERIFY(dialog.selectedExportFolder().isEmpty());
        QCOMPARE(dialog.selectedFileFormat(), 0);

        // No folder at OK and the chooser cancelled: ends as cancelled.
        KVZImageExportSelectorDialog again(nullptr);
        again.setDocument(doc());
        // The empty name stands for a cancelled folder dialog. The caller then sees the same as
        // after Cancel: a rejected dialog and no reports.
        KVZFileDialogHelper::setNextFileName(QString());
        again.on_pbOk_clicked();
        QCOMPARE(again.result(), int(QDialog::Rejected));
        QVERIFY(again.selectedEntries().isEmpty());
    }
};

KVZ_TEST_MAIN(TstPhotoExport)
#include "tst_photoexport.moc"
