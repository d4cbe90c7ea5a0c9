#pragma once

#include "ctext.h"

#include <QCoreApplication>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// One entry photo read by its id for a printout caption: the statement with the
// photo's company first, the one without where that finds no decodable image.
// Columns a statement does not read stay empty (0 for numbers).
class CKzPhotoRowReader
{
    Q_DECLARE_TR_FUNCTIONS(CKzPhotoRowReader)

public:
    struct Row
    {
        bool decoded = false; // an image was read and decoded
        // The size the image declares where it is too large to decode; empty otherwise.
        QSize refusedSize;
        int pos = 0;
        int type = 0;
        int relationId = 0;
        int imageCount = 0;
        QString caption, date, comment, description, company;

        // Printed with its caption, only the picture left out.
        bool printable() const { return decoded || !refusedSize.isEmpty(); }
    };

    // className and functionName name the caller in the SQL error box.
    CKzPhotoRowReader(const QString& className, const QString& functionName);

    // image is set where a row's image decodes, and to a grey area of its shape where it
    // is too large to decode.
    Row read(const QString& withCompany, const QString& withoutCompany, int photoId, QImage& image) const;
    // A photo whose picture is too large to decode is named at the head of its caption.
    static void noteRefusal(const Row& photo, QList<CText>& caption);

private:
    QString className;
    QString functionName;
};
