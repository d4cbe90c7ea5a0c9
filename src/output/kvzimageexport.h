#pragma once

#include "kvzoutputhooks.h"

#include <QBitArray>
#include <QString>

class KVZDocument;
class QWidget;

// Writes the photos of chosen reports and categories as image files of one format
// into one folder, asking before an existing file is replaced.
class KVZImageExport
{
public:
    // "<diary>_Bericht_<number>[-<author>]_<category>_<photo id>", without folder and
    // extension, made safe as a file name.
    static QString fileName(const QString& documentPath, const QString& reportNumber, const QString& userId,
                            int photoId, int photoType);
    static QString extension(int fileFormat);
    // "FROM ... WHERE ..." of both statements, built from integers only.
    static QString statementTail(const QList<int>& entryIds, const QBitArray& categories);

    KVZImageExport(QWidget* parent, KVZDocument* document);
    void run(const KVZImageExportChoice& choice);

private:
    enum class Overwrite
    {
        Write,
        Skip
    };
    Overwrite checkOverwrite(QWidget* questionParent, const QString& path, const QString& name);

    QWidget* parent;
    KVZDocument* document;
    bool replaceAll = false;
    bool keepAll = false;
};
