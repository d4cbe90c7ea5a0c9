#include "kvzcsvrows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace KvzTest {
QList<QStringList> csvRows(const QString& path)
{
    QProcess python;
    python.start("python3", {"-c",
                             "import csv,json,sys\n"
                             "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                             "    print(json.dumps(list(csv.reader(f))))",
                             path});
    python.waitForFinished();
    QList<QStringList> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue& field : row.toArray())
            fields << field.toString();
        rows << fields;
    }
    return rows;
}
} // namespace KvzTest
