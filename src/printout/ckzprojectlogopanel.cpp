/*
 * Shows and edits one of the two project logos, whose id and alignment lie in the kvz table and
 * whose picture lies in the image table. Construction reads them into imageId, logoAlign and
 * logoImage, and resize events draw the preview. Inserting or removing a logo changes only these
 * members and parks the stored id in oldImageId. The database is written in accept(), which
 * deletes the old row, adds the new one and updates kvz.
 */
#include "ckzprojectlogopanel.h"

#include "ckzconfig.h"
#include "ckzshared.h"
#include "kvzdocument.h"
#include "kvzfiledialoghelper.h"
#include "kvzimagereader.h"
#include "kvzmessagebox.h"
#include "kvzphotosize.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace {
const QString ClassName = QStringLiteral("CKzProjectLogoPanel");

// The line is passed in because __LINE__ used here would name this helper and not the place of the
// failed query.
void report(const QSqlQuery& query, const char* function, int line)
{
    CKzShared::check_sql_error(query.lastError(), ClassName, QString::fromLatin1(function), line);
}

// The largest width and height of a stored logo: the photo size setting.
int storedSide()
{
    bool isNumber = false;
    const int side = CKzSettings()
                         .value(QLatin1String(KVZPhotoSize::SettingsKey), CKzConfig::DefaultImageSize)
                         .toInt(&isNumber);
    // Only a number above zero counts: a setting of 800 gives 800, while 0, -5 or a text that is
    // no number gives the default.
    return isNumber && side > 0 ? side : CKzConfig::DefaultImageSize;
}
} // namespace

// Loads the stored logo but does not draw it. The preview is scaled to the scroll area, so the
// first drawing is left to resizeEvent().
CKzProjectLogoPanel::CKzProjectLogoPanel(int logoNumber, QWidget* parent)
    : QWidget(parent), scrollArea(new QScrollArea), buttonAppend(new QPushButton(tr("Neues Logo einfügen"))),
      buttonDelete(new QPushButton(tr("Aktuelles Logo entfernen"))), radioLeft(new QRadioButton(tr("Links"))),
      radioCenter(new QRadioButton(tr("Zentriert"))), radioRight(new QRadioButton(tr("Rechts"))),
      logoNumber(logoNumber)
{
    for (QPushButton* button : {buttonAppend, buttonDelete}) {
        // Inside a QDialog push buttons are auto-default, so Enter could press one of these two in
        // place of the dialog's OK button.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    QPalette palette = scrollArea->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white, Qt::SolidPattern));
    scrollArea->setPalette(palette);
    scrollArea->setBackgroundRole(QPalette::Window);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buttonAppend);
    buttons->addWidget(buttonDelete);
    auto* radios = new QHBoxLayout;
    radios->addWidget(new QLabel(tr("Ausrichtung:")));
    for (QRadioButton* radio : {radioLeft, radioCenter, radioRight}) {
        radios->addStretch();
        radios->addWidget(radio);
    }
    radios->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scrollArea);
    layout->addLayout(buttons);
    layout->addLayout(radios);

    if (logoNumber == 0)
        read_1_image();
    else
        read_2_image();
    // Needed although read_image() calls it too: without a stored logo that call is skipped,
    // logoAlign is still 0 and no radio button would be checked.
    checkAlignment();

    connect(buttonAppend, &QPushButton::clicked, this, &CKzProjectLogoPanel::append_clicked);
    connect(buttonDelete, &QPushButton::clicked, this, &CKzProjectLogoPanel::delete_clicked);
}

// Column names cannot be bound as SQL values, so they are put into the text; the callers pass
// fixed literals. Neither this SELECT nor the UPDATE in update_kvz() has a WHERE clause, so both
// rely on kvz holding a single row.
bool CKzProjectLogoPanel::readStored(const QString& idColumn, const QString& alignColumn,
                                     const QString& function)
{
    QSqlQuery query(*KVZDocument::database());
    if (query.exec(QStringLiteral("SELECT %1,%2 FROM kvz").arg(idColumn, alignColumn)) && query.next()) {
        const QSqlRecord record = query.record();
        return read_image(query.value(record.indexOf(idColumn)).toInt(),
                          query.value(record.indexOf(alignColumn)).toInt());
    }
    CKzShared::check_sql_error(query.lastError(), ClassName, function, __LINE__);
    return false;
}

bool CKzProjectLogoPanel::read_1_image()
{
    return readStored(QStringLiteral("logo_image_id"), QStringLiteral("logo_align"),
                      QStringLiteral("read_1_image"));
}

bool CKzProjectLogoPanel::read_2_image()
{
    return readStored(QStringLiteral("logo2_image_id"), QStringLiteral("logo2_align"),
                      QStringLiteral("read_2_image"));
}

// Returns true only when a picture was decoded. A missing row leaves the members untouched, so the
// panel counts as having no logo. A failed query with a non-zero id, or data that cannot be
// decoded, keeps the id but leaves logoImage null.
bool CKzProjectLogoPanel::read_image(int id, int align)
{
    QSqlQuery query(*KVZDocument::database());
    query.prepare(QStringLiteral("SELECT image FROM image WHERE id=:id"));
    query.bindValue(QStringLiteral(":id"), id);
    const bool ran = query.exec();
    const bool found = ran && query.next();
    // A stored logo the panel cannot read or look up stays stored until the user removes
    // or replaces it; only a missing row is no logo.
    if (found || (!ran && id != 0)) {
        imageId = id;
        logoAlign = align;
        checkAlignment();
    }
    if (!found) {
        report(query, "read_image", __LINE__);
        return false;
    }
    const KVZImageReader::Picture picture =
        KVZImageReader::fromData(query.value(query.record().indexOf(QStringLiteral("image"))).toByteArray());
    logoImage = picture.image;
    if (!logoImage.isNull())
        return true;
    // The id was taken over above, so accept() will not delete this row just because there is no
    // picture to show.
    unreadNote =
        (picture.tooLarge()
             ? tr("Das gespeicherte Logo ist zu groß (%1) und kann weder angezeigt noch gedruckt werden.")
                   .arg(KVZImageReader::sizeText(picture.declared))
             : tr("Das gespeicherte Logo kann nicht gelesen werden und wird nicht gedruckt.")) +
        QLatin1Char('\n') + tr("Es bleibt gespeichert, bis Sie es entfernen oder ersetzen.");
    return false;
}

// Maps 2 to centred, 3 to right and everything else, such as 0 for no logo, to left. alignment()
// goes the other way and gives 1 for left.
void CKzProjectLogoPanel::checkAlignment()
{
    QRadioButton* radio = logoAlign == 3 ? radioRight : logoAlign == 2 ? radioCenter : radioLeft;
    radio->setChecked(true);
}

void CKzProjectLogoPanel::display_image()
{
    scrollArea->setUpdatesEnabled(false);
    auto* label = new QLabel;
    // A note fills the area's width and wraps; a picture keeps its own size.
    scrollArea->setWidgetResizable(!unreadNote.isEmpty());
    if (!unreadNote.isEmpty()) {
        label->setText(unreadNote);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
    } else if (!logoImage.isNull()) {
        QImage shown = logoImage;
        const QSize room(scrollArea->width() - 20, scrollArea->height() - 20);
        // Only shrinks: an area of 320x220 leaves room for 300x200, so an 800x400 picture is shown
        // at 300x150 and a 100x50 one as it is. The work is done on a copy, since logoImage is
        // what accept() stores. Room is empty while the area is 20 pixels or less on a side.
        if ((shown.width() > room.width() || shown.height() > room.height()) && !room.isEmpty())
            shown = shown.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        label->setPixmap(QPixmap::fromImage(shown));
    }
    // The scroll area sizes the label from its content here, so the text or pixmap must be set
    // before. It also takes ownership and deletes the label of the previous call.
    scrollArea->setWidget(label);
    scrollArea->setAlignment(Qt::AlignCenter);
    scrollArea->setUpdatesEnabled(true);
}

int CKzProjectLogoPanel::alignment() const
{
    if (radioCenter->isChecked())
        return 2;
    if (radioRight->isChecked())
        return 3;
    return 1;
}

// Serves both inserting and removing; a null replacement means removal. With id 7 stored, a first
// insert sets oldImageId to 7 and imageId to 0. A second insert before OK finds imageId 0 and
// leaves the 7 alone, so the stored row is still the one deleted.
void CKzProjectLogoPanel::dropPicture(const QImage& replacement)
{
    logoImage = replacement;
    unreadNote.clear();
    if (imageId != 0)
        oldImageId = imageId;
    imageId = 0;
    // A new picture does not inherit the old place: the first logo starts at the left (1), the
    // second at the right (3).
    logoAlign = logoNumber == 0 ? 1 : 3;
    checkAlignment();
    display_image();
}

void CKzProjectLogoPanel::append_clicked()
{
    CKzConfig* config = CKzConfig::self();
    const QString file = KVZFileDialogHelper::getOpenFileName(
        this, tr("Logo auswählen"), QDir::toNativeSeparators(config->logoDir),
        tr("Bilder (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)"), nullptr, {},
        KVZFileDialogHelper::FileDialogDefault);
    if (file.isEmpty())
        return;
    // The folder is remembered as soon as a file is chosen, even if the picture is then turned
    // down.
    config->logoDir = QFileInfo(file).absolutePath();
    // Read no larger than it will be stored.
    const int side = storedSide();
    const KVZImageReader::Picture picture =
        KVZImageReader::read(QDir::toNativeSeparators(file), QSize(side, side));
    if (picture.tooLarge()) {
        KVZMessageBox::plain(
            this, QMessageBox::Warning, tr("Logo auswählen"),
            tr("Das Bild\n%1\nist zu groß (%2) und wird nicht als Logo übernommen.")
                .arg(QDir::toNativeSeparators(file), KVZImageReader::sizeText(picture.declared)));
        return;
    }
    // A file that gives no picture leaves the present logo as it is.
    if (!picture.image.isNull())
        dropPicture(picture.image);
}

void CKzProjectLogoPanel::delete_clicked()
{
    // A stored logo that could not be read has no picture but still has an id, and it must be
    // removable too.
    if (!logoImage.isNull() || imageId != 0)
        dropPicture(QImage());
}

// Returns the new row's id, or 0 both for no picture and for a failure; accept() tells the two
// apart by looking at logoImage. With a limit of 1000, a 2000x500 picture is stored at 1000x250,
// and smaller ones are not enlarged.
int CKzProjectLogoPanel::append_new_image(const QImage& image) const
{
    if (image.isNull() || !KVZDocument::theDocument)
        return 0;
    const int limit = storedSide();
    const QImage stored = image.width() > limit || image.height() > limit
                              ? image.scaled(limit, limit, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              : image;
    const int id = KVZDocument::theDocument->createImage(QPixmap::fromImage(stored));
    if (id > 0)
        return id;
    CKzShared::check_sql_error(KVZDocument::database()->lastError(), ClassName,
                               QStringLiteral("append_new_image"), __LINE__);
    return 0;
}

// Id 0 means there is nothing to delete and counts as success. So does an id whose row is already
// gone, because the DELETE still runs without an error.
bool CKzProjectLogoPanel::delete_old_image(int id) const
{
    if (id == 0)
        return true;
    QSqlQuery query(*KVZDocument::database());
    query.prepare(QStringLiteral("DELETE FROM image WHERE id=:image_id"));
    query.bindValue(QStringLiteral(":image_id"), id);
    if (query.exec())
        return true;
    report(query, "delete_old_image", __LINE__);
    return false;
}

// Writes id and alignment together, so the two columns of a logo stay in step. Each logo has its
// own statement because its columns have their own names.
bool CKzProjectLogoPanel::update_kvz(int id, int align) const
{
    static const QString statements[] = {
        QStringLiteral("UPDATE kvz SET logo_image_id=:image_id,logo_align=:align"),
        QStringLiteral("UPDATE kvz SET logo2_image_id=:image_id,logo2_align=:align")};
    QSqlQuery query(*KVZDocument::database());
    query.prepare(statements[logoNumber == 0 ? 0 : 1]);
    query.bindValue(QStringLiteral(":image_id"), id);
    query.bindValue(QStringLiteral(":align"), align);
    if (query.exec())
        return true;
    report(query, "update_kvz", __LINE__);
    return false;
}

void CKzProjectLogoPanel::accept()
{
    // The logo and its place as stored are not written again (a place the radio buttons do not
    // know shows as left).
    const int shownAlign = logoAlign == 2 || logoAlign == 3 ? logoAlign : 1;
    // A parked old id always means work. Otherwise a held stored picture counts as changed only
    // when its place differs, and without a stored id only when there is a new picture. With id 7
    // stored at the right (3), leaving the button alone writes nothing, while choosing left
    // updates kvz with 7 and 1.
    const bool unchanged =
        oldImageId == 0 && (imageId == 0 ? logoImage.isNull() : alignment() == shownAlign);
    if (unchanged)
        return;
    QSqlDatabase* db = KVZDocument::database();
    db->transaction();
    // The old row goes first, but inside the transaction, so a later failure brings it back by the
    // rollback.
    if (!delete_old_image(oldImageId)) {
        db->rollback();
        return;
    }
    int id = imageId;
    if (id == 0) {
        id = append_new_image(logoImage);
        // Id 0 is an error only if there was a picture to store; after a removal it is the value
        // that belongs in kvz, together with alignment 0.
        if (!logoImage.isNull() && id == 0) {
            db->rollback();
            return;
        }
    }
    if (!update_kvz(id, id == 0 ? 0 : alignment())) {
        db->rollback();
        return;
    }
    db->commit();
    // The members take over the new state, so a second accept() finds nothing to do. The early
    // returns above leave them alone, so the same change can be tried again.
    imageId = id;
    logoAlign = id == 0 ? 0 : alignment();
    oldImageId = 0;
}

// Draws the preview anew because its scale depends on the size of the scroll area.
void CKzProjectLogoPanel::resizeEvent(QResizeEvent* event)
{
    CKzShared::disable_updates(this);
    QWidget::resizeEvent(event);
    display_image();
    CKzShared::enable_updates(this);
}
