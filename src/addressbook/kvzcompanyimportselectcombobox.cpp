/*
 * Reacts to a new field choice in two stages. Turning the wheel only recolours this box, while
 * losing the focus settles the choice among all boxes and then has the dialog recount and recolour
 * its entries.
 */
#include "kvzcompanyimportselectcombobox.h"

#include "kvzcompanyimportselectdialog.h"

#include <QTableWidget>

namespace {
const QString BlackText = QStringLiteral("QComboBox{color:black;}");
const QString BlueText = QStringLiteral("QComboBox{color:blue;}");
} // namespace

KVZCompanyImportSelectComboBox::KVZCompanyImportSelectComboBox(QTableWidget* table,
                                                               KVZCompanyImportSelectDialog* dialog,
                                                               QWidget* parent)
    : QComboBox(parent), table(table), dialog(dialog)
{
}

void KVZCompanyImportSelectComboBox::wheelEvent(QWheelEvent* event)
{
    // The base class moves the selection first, so currentIndex is already the new entry below.
    QComboBox::wheelEvent(event);
    const bool taken = dialog && dialog->checkComboboxItem(currentIndex());
    setStyleSheet(taken ? BlueText : BlackText);
}

void KVZCompanyImportSelectComboBox::focusOutEvent(QFocusEvent* event)
{
    if (table && dialog) {
        const int row = property("row").toInt();
        const int entry = currentIndex();
        if (entry == 0) {
            clearEditText();
        } else {
            // The newest choice wins.
            for (int other = 0; other < table->rowCount(); ++other) {
                QComboBox* box = dialog->assignmentBox(other);
                if (other != row && box && box->currentIndex() == entry) {
                    // Selecting entry 0 would show its text, so the text is cleared for a blank
                    // box.
                    box->setCurrentIndex(0);
                    box->clearEditText();
                }
            }
        }
        // The recount must follow the loop and precede the colouring, which reads its result.
        dialog->updateAssignedFields();
        dialog->flagComboboxItems();
        if (entry != 0)
            setStyleSheet(BlackText);
    }
    QComboBox::focusOutEvent(event);
}
