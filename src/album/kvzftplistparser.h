#pragma once

#include "kvzftpentry.h"

#include <QDate>

// Reads one line of an FTP folder listing in Unix ("drwxr-xr-x 2 u g 4096 Jan 5 12:00 name")
// or DOS form ("01-05-24  12:00PM  <DIR>  name"). Answers false for lines that name no entry,
// for "." and "..".
namespace KVZFtpListParser {
bool parseLine(const QString& line, KVZFtpEntry* entry, const QDate& today = QDate());
}
