#include "kvzokcancelbuttons.h"

#include "kvznumberboxguard.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

namespace KVZOkCancelButtons {
void add(QHBoxLayout* row, QWidget* dialog)
{
    auto* ok = new QPushButton(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-ok.png")),
                               QCoreApplication::translate("KVZOkCancelButtons", "OK"), dialog);
    ok->setObjectName(QStringLiteral("pushButtonOK"));
    auto* cancel =
        new QPushButton(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-cancel.png")),
                        QCoreApplication::translate("KVZOkCancelButtons", "Abbrechen"), dialog);
    cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    cancel->setAutoDefault(false);
    KVZNumberBoxGuard::setDiscarding(cancel);
    row->addWidget(ok);
    row->addWidget(cancel);
}
} // namespace KVZOkCancelButtons
