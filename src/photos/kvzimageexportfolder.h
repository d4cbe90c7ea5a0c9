#pragma once

#include <QString>

class QWidget;

// The folder both photo exports start in: the one either of them used last.
namespace KVZImageExportFolder {
// The remembered folder in native separators; without one, defaultPath, or when that is
// empty the setting "currentDirectory", else the home folder.
QString read(const QString& defaultPath);
// Remembers a folder; an empty path changes nothing.
void save(const QString& path);
// The folder of a diary file (empty for a diary never saved).
QString documentFolder(const QString& documentPath);
// Where an export of the diary at documentPath starts: the remembered folder, else the
// diary's.
QString startFolder(const QString& documentPath);
// "Export-Ordner wählen" from the start folder; the chosen folder ("/" separators) is
// remembered at once. Null when cancelled.
QString choose(QWidget* parent, const QString& documentPath);
} // namespace KVZImageExportFolder
