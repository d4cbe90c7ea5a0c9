#include "kvzfileexistsdialog.h"

#include "kvzdialogs.h"
#include "kvzoutputhooks.h"

KVZFileExistsDialog::KVZFileExistsDialog(QWidget* parent, const QString& title, const QString& message)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    ui.setupUi(this);
    if (!title.isEmpty())
        setWindowTitle(title);
    if (!message.isEmpty())
        ui.labelMessage->setText(message);
}

void KVZFileExistsDialog::on_pushButtonReplaceFile_clicked()
{
    forAll = ui.checkBoxForAll->isChecked();
    accept();
}

void KVZFileExistsDialog::on_pushButtonKeepFile_clicked()
{
    forAll = ui.checkBoxForAll->isChecked();
    reject();
}

void KVZFileExistsDialog::registerQuestion()
{
    KVZOutputHooks::instance().askFileExists = [](QWidget* parent, const QString& title,
                                                  const QString& message, bool& forAll) {
        KVZFileExistsDialog dialog(parent, title, message);
        const int answer = KVZDialogs::exec(&dialog);
        forAll = dialog.forAllStatus();
        return answer;
    };
}
