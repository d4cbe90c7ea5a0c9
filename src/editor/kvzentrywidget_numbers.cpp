// Report numbers chosen by the user (renumber, insert under a number) and author ids.
#include "kvzentrywidget.h"
#include "kvznewrows.h"

#include "kvzallentrytablemodel.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzentryinsertdialog.h"
#include "kvzentrynumberdialog.h"
#include "kvzmessagebox.h"
#include "kvzsqltablemodel.h"
#include "kvztextinputdialog.h"
#include "kzevent.h"
#include "kzeventscontroller.h"

#include <QSettings>

// Both author dialogs below go through this one key, so an id saved by either is what the other
// reads as the computer's id.
const QString KVZEntryWidget::UIDSettingsKey = QLatin1String(KVZNewRows::UidSettingsKey);

namespace {
const char* const AuthorIcon = ":/KVZMainWindow/Resources/5 Baubericht/08-stammdaten-autor.ico";
// A full match takes exactly two characters out of the ASCII letters and digits, such as a7.
// Umlauts and blanks do not match.
const QRegExp AuthorPattern(QStringLiteral("([a-z]|[A-Z]|[0-9]){2}"));

// Returns 0 for a letter beyond Latin-1 and for a null QChar. That is the value chosenNumber reads
// as "no letter", so such a letter never turns into a different one.
char latin1Letter(QChar letter)
{
    return letter.unicode() > 0xff ? char(0) : letter.toLatin1();
}
} // namespace

// The digits come first and the letter, if there is one, is put behind them: 012 and b give 012b,
// 012 and 0 give 012.
QString KVZEntryWidget::chosenNumber(const KVZEntryNumberDialog& dialog) const
{
    QString number = dialog.getEntryNumber();
    if (dialog.getEntryLetter() != 0)
        number += QLatin1Char(dialog.getEntryLetter());
    return number;
}

// Refuses a number another report carries; asks about one of the predecessor file.
bool KVZEntryWidget::numberIsFree(const QString& number, int ownRow, QWidget* predecessorParent)
{
    KVZAllEntryTableModel* all = doc->modelEntryAll();
    // The loops below see only the rows the model holds. Without the full fetch, a number in a row
    // not yet loaded would pass as free.
    all->fetch_all();
    for (int row = 0; row < all->rowCount(); ++row) {
        // The report being renumbered is skipped, so it does not collide with itself. Insert
        // passes -1, which equals no row, and so compares with every report. Texts are compared,
        // not values: 7 and 007 count as different numbers.
        if (row != ownRow && doc->entryNumberString(row) == number) {
            KVZMessageBox::critical(this, tr("Fehler"),
                                    tr("Die Nummer %1 ist bereits vergeben!").arg(number));
            return false;
        }
    }
    KVZSqlTableModel* external = doc->modelExternalEntryNumber();
    external->fetch_all();
    for (int row = 0; row < external->rowCount(); ++row) {
        if (doc->externalEntryNumberString(row) != number)
            continue;
        const QString path = external->data(row, QStringLiteral("filepath"), Qt::EditRole).toString();
        // The first match decides, so the user is asked once at most. No is the default button,
        // and everything but Yes refuses the number.
        return KVZMessageBox::question(predecessorParent, tr("Warnung"),
                                       tr("Die Nummer %1 ist bereits in der Vorgänger-Datei %2 "
                                          "vergeben!\nNummer trotzdem vergeben?")
                                           .arg(number, path),
                                       QMessageBox::Yes | QMessageBox::No,
                                       QMessageBox::No) == QMessageBox::Yes;
    }
    return true;
}

void KVZEntryWidget::raiseEntryCounter(const QString& number)
{
    // toUInt yields 0 for text that is not wholly a number, so 012b leaves the counter alone. With
    // the counter at 15, 020 raises it to 20 and 009 changes nothing.
    const uint value = number.toUInt();
    KVZSqlTableModel* kvz = doc->modelKvz();
    const QString counter = QStringLiteral("entrycounter");
    // The counter is only ever raised here. The value is set in the model but not submitted;
    // storeNumber does that.
    if (kvz->dataById(1, counter, Qt::EditRole).toUInt() < value)
        kvz->setDataById(1, counter, value, Qt::EditRole);
}

// Gives the row the number as a draft and writes it; false, reported, when it was refused.
bool KVZEntryWidget::storeNumber(int row, const QString& number)
{
    KVZAllEntryTableModel* all = doc->modelEntryAll();
    all->setData(row, QStringLiteral("number"), number, Qt::EditRole);
    doc->entrySetNumberText(row);
    raiseEntryCounter(number);
    // The counter is submitted before the number, and a refused counter keeps the number from
    // being submitted at all. On a failure both models are reverted, so no draft is left for a
    // later submit to pick up.
    const bool counterWritten = submitChecked(doc->modelKvz(), "storeNumber", __LINE__);
    const bool numberWritten = counterWritten && submitChecked(all, "storeNumber", __LINE__);
    if (!numberWritten) {
        doc->modelKvz()->revertAll();
        all->revertAll();
    }
    return numberWritten;
}

// The model's order may have changed with the number, so the report is looked up again.
void KVZEntryWidget::showNumber(const QString& number)
{
    actionGoto(-1);
    // When the number cannot be found, the receivers of the event are told -1, in step with the
    // empty selection set just before.
    if (!actionGotoNumber(number))
        KzEventsController::instance()->send_event(EVENT_CURRENT_REPORT_ROW, -1);
}

void KVZEntryWidget::actionAlterNumber()
{
    // writePendingEdits stands last because it has an effect: nothing is written when there is no
    // report or the report is locked.
    if (!doc || entryRow == -1 || shownIsLocked() || !writePendingEdits())
        return;
    const QString oldNumber = doc->entryNumberString(entryRow);
    KVZEntryNumberDialog dialog(this);
    dialog.setEntryNumber(oldNumber);
    dialog.setEntryLetter(latin1Letter(doc->entryNumberLetter(entryRow)));
    if (KVZDialogs::exec(&dialog) != QDialog::Accepted)
        return;
    const QString number = chosenNumber(dialog);
    // An unchanged number ends here, before the report is released, and nothing is stored.
    if (!numberIsFree(number, entryRow, this) || number == oldNumber)
        return;
    // From here on the id identifies the report. The row is looked up after the release and not
    // taken from entryRow.
    const int id = releaseReport();
    const int row = doc->modelEntryAll()->rowById(id);
    if (!storeNumber(row, number)) {
        showReportWithId(id);
        return;
    }
    showNumber(number);
}

void KVZEntryWidget::actionInsert()
{
    if (!doc)
        return;
    KVZEntryInsertDialog dialog(this);
    // With no report shown the dialog keeps its own starting values.
    if (entryRow != -1) {
        dialog.setEntryNumber(doc->entryNumberString(entryRow));
        dialog.setEntryLetter(latin1Letter(doc->entryNumberLetter(entryRow)));
    }
    if (KVZDialogs::exec(&dialog) != QDialog::Accepted)
        return;
    QString number = chosenNumber(dialog);
    // The number is checked before the append, so a refused number leaves no new report behind.
    if (!numberIsFree(number, -1, nullptr) || !appendAndShowReport())
        return;
    // entryRow now stands for the appended report, which still has the number it got from the
    // append. If that is 1000, a chosen 012 becomes 0012, and at 10000 a chosen 0012 becomes
    // 00012. With 1001 nothing is added here.
    const int highest = doc->entryNumberInt(entryRow);
    // The append has just widened the numbering: the chosen number takes the extra digit too.
    if ((highest == 1000 || highest == 10000) &&
        KVZDocument::entryNumberDigits(number) < doc->entryNumberDigits(entryRow))
        number.prepend(QLatin1Char('0'));
    const int id = releaseReport();
    // A refused number leads back to the appended report, found by its id.
    if (!storeNumber(doc->modelEntryAll()->rowById(id), number)) {
        showReportWithId(id);
        return;
    }
    showNumber(number);
}

void KVZEntryWidget::actionSettingsChangeUID()
{
    QSettings settings;
    const QString current = settings.value(UIDSettingsKey, QString()).toString();
    KVZTextInputDialog dialog(this);
    const QString header =
        current.isEmpty()
            ? tr("Geben Sie hier die Benutzer-ID (max. 2 Zeichen) des aktuellen Autors ein. Die Benutzer-ID "
                 "wird automatisch in neue Berichte eingetragen.")
            : tr("Ändern Sie hier die Benutzer-ID (max. 2 Zeichen) des aktuellen Autors. Die Benutzer-ID "
                 "wird "
                 "automatisch in neue Berichte eingetragen.");
    dialog.init(tr("Benutzer-ID ändern"), QIcon(QString::fromUtf8(AuthorIcon)), header, tr("Benutzer-ID:"),
                current, 2, QSize(350, 160), AuthorPattern);
    if (KVZDialogs::exec(&dialog) == QDialog::Accepted) {
        // An emptied field removes the key instead of storing an empty id. An unchanged id touches
        // nothing.
        const QString entered = dialog.text();
        if (entered.isEmpty() && !current.isEmpty())
            settings.remove(UIDSettingsKey);
        else if (!entered.isEmpty() && entered != current)
            settings.setValue(UIDSettingsKey, entered);
    }
    // Showing the report anew drops what is pending, so that is written first.
    if (doc && entryRow != -1 && writePendingEdits()) {
        // This is also reached after the dialog was cancelled.
        actionGoto(entryRow);
        KzEventsController::instance()->send_event(EVENT_CURRENT_REPORT_ROW, entryRow);
    }
}

void KVZEntryWidget::actionEntryChangeUID()
{
    if (!doc || entryRow == -1)
        return;
    const QString number = doc->entryNumberString(entryRow);
    if (shownIsLocked()) {
        KVZMessageBox::warning(
            this, tr("Autor ändern"),
            tr("Sie können den Autor für den Bericht %1 nicht ändern, da der Bericht abgeschlossen ist.")
                .arg(number));
        return;
    }
    KVZAllEntryTableModel* all = doc->modelEntryAll();
    const QString reportId = all->data(entryRow, QStringLiteral("user_id"), Qt::DisplayRole).toString();
    // An author together with a creation date marks a report from a mobile device. Without an
    // author the check lets it pass, so a missing one can still be filled in.
    if (!reportId.isEmpty() && !shownValue("creation_date").toDateTime().isNull()) {
        KVZMessageBox::warning(this, tr("Autor ändern"),
                               tr("Sie können den Autor für den Bericht %1 nicht ändern, da der Bericht auf "
                                  "einem mobilen Gerät erstellt wurde.")
                                   .arg(number));
        return;
    }
    // Only after both refusals, so that a refused click writes nothing.
    if (!writePendingEdits())
        return;
    QSettings settings;
    const QString computer = settings.value(UIDSettingsKey, QString()).toString();
    // The report's own author has priority; the computer's id is merely the suggestion for a
    // report without one.
    const QString initial = reportId.isEmpty() ? computer : reportId;
    KVZTextInputDialog dialog(this);
    dialog.init(tr("Autor des Berichts ändern"), QIcon(QString::fromUtf8(AuthorIcon)),
                tr("Ändern Sie hier den Autor des Berichts %1.").arg(number), tr("Autor:"), initial, 2,
                QSize(325, 140), AuthorPattern);
    if (KVZDialogs::exec(&dialog) == QDialog::Accepted) {
        const QString entered = dialog.text();
        // The computer's id follows the change if it was unset or equal to the suggested one. With
        // the computer at ab, changing a report from ab to ef also sets the computer to ef, while
        // changing one from cd to ef leaves ab.
        if (computer.isEmpty() && !entered.isEmpty()) {
            settings.setValue(UIDSettingsKey, entered);
        } else if (!initial.isEmpty() && initial == computer) {
            if (entered.isEmpty())
                settings.remove(UIDSettingsKey);
            else if (entered != computer)
                settings.setValue(UIDSettingsKey, entered);
        }
        // The list may be sorted by author, so the report is found again by its id.
        const int id = releaseReport();
        // Qt's SQL classes bind a null QString as NULL, so a null text is replaced before it is
        // stored.
        all->setData(all->rowById(id), QStringLiteral("user_id"),
                     entered.isNull() ? QStringLiteral("") : entered, Qt::EditRole);
        // The author is submitted only if modelKvz went through, and showUserIds is emitted only
        // after both.
        if (submitChecked(doc->modelKvz(), "actionEntryChangeUID", __LINE__) &&
            submitChecked(all, "actionEntryChangeUID", __LINE__)) {
            emit doc->showUserIds(doc);
        } else {
            all->revertAll();
        }
        showReportWithId(id);
        return;
    }
    actionGoto(entryRow);
    KzEventsController::instance()->send_event(EVENT_CURRENT_REPORT_ROW, entryRow);
}
