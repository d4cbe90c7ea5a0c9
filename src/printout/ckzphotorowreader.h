#pragma once

#include <QImage>
#include <QString>

// One entry photo read by its id for a printout caption: the statement with the
// photo's company first, the one without where that finds no decodable image.
// Columns a statement does not read stay empty (0 for numbers).
class CKzPhotoRowReader
{
public:
    struct Row
    {
        bool decoded = false; // an image was read and decoded
        int pos = 0;
        int type = 0;
        int relationId = 0;
        int imageCount = 0;
        QString caption, date, comment, description, company;
    };

    // className and functionName name the caller in the SQL error box.
    CKzPhotoRowReader(const QString& className, const QString& functionName);

    // image is set only where a row's image decodes.
    Row read(const QString& withCompany, const QString& withoutCompany, int photoId, QImage& image) const;

private:
    QString className;
    QString functionName;
};
