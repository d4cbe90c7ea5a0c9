/*
 * Drives the program's file dialogs from tests and reads back what they asked. A dialog is either
 * shown and typed into with real key events, or answered by a handler without being shown.
 * Handlers and answers are set in KVZFileDialogHelper and KVZMessageBox before the code that opens
 * the dialog runs; the checks afterwards read the requests and boxes those two recorded.
 */
#include "kvzfiledialogs.h"

#include "kvzmessagebox.h"
#include "kvztestsupport.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

KVZFileDialogHelper::DialogHandler KvzTest::typeFileName(const QString& name)
{
    return [name](QFileDialog& dialog) {
        // Modal as exec() shows it, so that a command's input hold lets the keys through.
        dialog.setWindowModality(Qt::ApplicationModal);
        // The dialog is shown without a nested event loop, so the keys below can be sent from
        // here. If Return does not close it, result() gives the value it had before.
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            return int(QDialog::Rejected);
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!field)
            return int(QDialog::Rejected);
        field->setFocus();
        // Select all and delete clear a preset name; otherwise the typed one would mix with it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
        return dialog.result();
    };
}

KVZFileDialogHelper::DialogHandler KvzTest::answerAsDesktop(const QString& name)
{
    return [name](QFileDialog& dialog) {
        dialog.selectFile(name);
        // done() is protected in QFileDialog but public in QDialog, hence the cast; the virtual
        // call still reaches QFileDialog's version. It bypasses accept(), where Qt checks the
        // name.
        static_cast<QDialog&>(dialog).done(QDialog::Accepted);
        return int(QDialog::Accepted);
    };
}

void KvzTest::typeAsDesktopThenCancel(const QString& typed)
{
    KVZFileDialogHelper::setNextDialogHandler(answerAsDesktop(typed));
    // Ends the second dialog, which comes up once the replace question is declined.
    KVZFileDialogHelper::setNextDialogHandler([](QFileDialog&) { return int(QDialog::Rejected); });
}

void KvzTest::verifyAskedOnceAbout(const QString& caption, const QString& existing, int firstRequest)
{
    // Unlike the requests, the boxes are not cut to this save: a replace question recorded earlier
    // would count too.
    const QList<KVZMessageBox::Shown> asked = replaceQuestionsShown();
    // A failing QCOMPARE leaves only this helper, before first() could meet an empty list; the
    // caller runs on.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().title, caption);
    QCOMPARE(asked.first().text, replaceQuestion(existing));
    const auto requests = KVZFileDialogHelper::requests().mid(firstRequest);
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).caption, caption);
    QCOMPARE(requests.at(1).caption, caption);
    QCOMPARE(requests.at(1).startPath, existing);
}

void KvzTest::replaceWith(const QString& name)
{
    KVZFileDialogHelper::setNextFileName(name);
    // Decided now, not when the dialog opens, so the file must already exist at this call.
    if (QFileInfo(name).isFile())
        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
}

QString KvzTest::replaceQuestion(const QString& path)
{
    return QStringLiteral("Die Datei\n%1\nbesteht bereits.\nMöchten Sie sie ersetzen?").arg(path);
}

QList<KVZMessageBox::Shown> KvzTest::replaceQuestionsShown()
{
    QList<KVZMessageBox::Shown> asked;
    for (const KVZMessageBox::Shown& box : KVZMessageBox::shown()) {
        // Compares only the part after the path, so the ending must match the text in
        // replaceQuestion().
        if (box.text.endsWith(QStringLiteral("\nbesteht bereits.\nMöchten Sie sie ersetzen?")))
            asked << box;
    }
    return asked;
}

QStringList KvzTest::listedFiles(QFileDialog& dialog, const QString& folder)
{
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!model)
        return {QStringLiteral("<no model>")};
    // The model loads the folder's parents too, each with its own signal.
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    // The spy is already listening here, so no early signal is lost.
    dialog.setDirectory(folder);
    const auto folderLoaded = [&loaded, &folder] {
        for (const QList<QVariant>& arguments : loaded) {
            // QDir compares the folders, not their spelling, so a trailing slash makes no
            // difference.
            if (QDir(arguments.at(0).toString()) == QDir(folder))
                return true;
        }
        return false;
    };
    if (!QTest::qWaitFor(folderLoaded, WatchdogMs))
        return {QStringLiteral("<not loaded>")};
    QStringList names;
    const QModelIndex parent = model->index(folder);
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        // A file system model may keep files its name filter rejects as disabled rows; the flag
        // test leaves them out.
        if (!model->isDir(index) && (model->flags(index) & Qt::ItemIsEnabled))
            names << model->fileName(index);
    }
    return names;
}
