#include "kvzcsvrows.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QProcess>

namespace KvzTest {
namespace {
// One Python process per test run reads every file back: a path a line in, the file's
// rows as one line of JSON out ("null" for a file it cannot open); a field of any length
// is read. A child of the application, it ends Python with it.
class CsvReader : public QObject
{
public:
    explicit CsvReader(QObject* parent) : QObject(parent)
    {
        python.start("python3", {"-u", "-c",
                                 "import csv,json,sys\n"
                                 "csv.field_size_limit(sys.maxsize)\n"
                                 "for line in sys.stdin:\n"
                                 "    try:\n"
                                 "        with open(line[:-1], newline='', encoding='utf-8') as f:\n"
                                 "            rows = list(csv.reader(f))\n"
                                 "    except OSError:\n"
                                 "        rows = None\n"
                                 "    print(json.dumps(rows))\n"});
        python.waitForStarted();
    }
    ~CsvReader() override
    {
        python.closeWriteChannel();
        python.waitForFinished();
    }

    QByteArray read(const QString& path)
    {
        python.write(path.toUtf8() + '\n');
        while (!python.canReadLine())
            if (!python.waitForReadyRead(60000))
                return QByteArray();
        return python.readLine();
    }

private:
    QProcess python;
};
} // namespace

QList<QStringList> csvRows(const QString& path)
{
    static QPointer<CsvReader> reader;
    if (!reader)
        reader = new CsvReader(QCoreApplication::instance());
    QList<QStringList> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(reader->read(path)).array()) {
        QStringList fields;
        for (const QJsonValue& field : row.toArray())
            fields << field.toString();
        rows << fields;
    }
    return rows;
}
} // namespace KvzTest
