#pragma once

#include <QBitArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

class KVZDocument;
class QWidget;

// What the photo export's selection dialog chose.
struct KVZImageExportChoice
{
    QList<int> entryIds;
    QBitArray categories{5}; // bit i: photo category i + 1
    QString folder;
    int fileFormat = 0; // 1 png, 2 jpg, 3 tif, 4 bmp
};

// Writes the photos of chosen reports and categories as image files of one format
// into one folder, asking before an existing file is replaced.
class KVZImageExport
{
    Q_DECLARE_TR_FUNCTIONS(KVZMainWindow)

public:
    // "<diary>_Bericht_<number>[-<author>]_<category>_<photo id>", without folder and
    // extension, made safe as a file name.
    static QString fileName(const QString& documentPath, const QString& reportNumber, const QString& userId,
                            int photoId, int photoType);
    static QString extension(int fileFormat);
    // "FROM ... WHERE ..." of both statements, built from integers only.
    static QString statementTail(const QList<int>& entryIds, const QBitArray& categories);

    // The closing text of a run: "%1 Bilder wurden exportiert." (also for 1), or
    // "Es wurden keine Bilder exportiert.", after "Der Export wurde abgebrochen." for a run cancelled.
    static QString summary(int exported, bool cancelled = false);

    KVZImageExport(QWidget* parent, KVZDocument* document);
    void run(const KVZImageExportChoice& choice);

    // Writes one stored picture to path in the format its extension names. An existing file
    // is replaced only as the user answers, unless an answer "Für alle" of this run holds;
    // name (without folder and extension) is what the question shows. A failed write shows
    // an error box over the parent. True when the file was written.
    bool writePhoto(QWidget* questionParent, int imageId, const QString& path, const QString& name);
    // Whether a busy cursor is up during the run: it is taken away while a question shows.
    void setBusyCursor(bool on) { busyCursor = on; }

private:
    bool mayWrite(QWidget* questionParent, const QString& path, const QString& name);

    QWidget* parent;
    KVZDocument* document;
    bool replaceAll = false;
    bool keepAll = false;
    bool busyCursor = false;
};
