#pragma once

#include "kvzcompleterexchange.h"
#include "kvzxmlsettingsformat.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTest>

// The auto-text exchange file "Completer.xml" of another computer in a cloud folder, as the
// tests of the auto-text lists write and read it. A list is named "<table>/<field>" and lies in
// the German lists, the lists of the tests' language 42.
namespace KvzTest {

inline QString exchangedValues(const QString& list)
{
    return QStringLiteral("German/") + list + QStringLiteral("/values");
}

// The file, whose list holds the texts, written at that time.
inline void writeExchangeFile(const QString& folder, const QString& list, const QStringList& texts,
                              const QDateTime& time)
{
    const QString values = exchangedValues(list);
    QSettings::SettingsMap map{{values + "/size", texts.size()}};
    for (int i = 0; i < texts.size(); ++i)
        map.insert(QStringLiteral("%1/%2/centry").arg(values).arg(i + 1), texts.at(i));
    QFile file(KVZCompleterExchange::exchangeFilePath(folder));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(KVZXmlSettingsFormat::writeXmlFile(file, map));
    file.close();
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// The texts of the list in the file.
inline QStringList exchangedList(const QString& folder, const QString& list)
{
    const QString values = exchangedValues(list);
    QFile file(KVZCompleterExchange::exchangeFilePath(folder));
    QSettings::SettingsMap map;
    if (file.open(QIODevice::ReadOnly))
        KVZXmlSettingsFormat::readXmlFile(file, map);
    QStringList texts;
    for (int i = 1; i <= map.value(values + "/size").toInt(); ++i)
        texts << map.value(QStringLiteral("%1/%2/centry").arg(values).arg(i)).toString();
    return texts;
}

} // namespace KvzTest
