#pragma once

#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"

#include <QString>
#include <QStringList>

class QFileDialog;

// The program's real file dialogs driven as a user drives them.
namespace KvzTest {
// A handler for KVZFileDialogHelper::setNextDialogHandler: shows the dialog, replaces the
// text of its file-name field by the name typed key by key and presses Return; answers the
// dialog's result.
KVZFileDialogHelper::DialogHandler typeFileName(const QString& name);
// Stands in for the desktop's dialog: hands the name as typed to the dialog and closes it
// accepted, with no check of its own (Qt's own dialog checks the name on Return).
KVZFileDialogHelper::DialogHandler answerAsDesktop(const QString& name);
// Answers the next save dialog as the desktop's with the typed name and cancels the one after.
void typeAsDesktopThenCancel(const QString& typed);
// Checks what a save so answered, with "Nein" to the replace question, asked since the request
// numbered firstRequest: the question once, under the caption and about existing, and the
// dialog twice under the caption, the second time at that name.
void verifyAskedOnceAbout(const QString& caption, const QString& existing, int firstRequest);
// Queues the name as the next save dialog's answer; an existing file of that name is
// replaced (the question before is answered "Ja"; a folder is not asked about).
void replaceWith(const QString& name);
// The question a save dialog asks before it replaces the file at path.
QString replaceQuestion(const QString& path);
// The boxes shown so far that asked it, about any file.
QList<KVZMessageBox::Shown> replaceQuestionsShown();
// The files the dialog lists in the folder under its name filter, once the folder is loaded.
QStringList listedFiles(QFileDialog& dialog, const QString& folder);
} // namespace KvzTest
