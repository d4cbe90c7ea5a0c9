/*
 * Turns the outcome of an import into German plain text and makes a message box able to hold it.
 * The functions for reports, companies and files each return an independent block that is empty
 * when there is nothing to tell, so the blocks can be joined without checks. fitToScreen() swaps
 * the box's label for a scrollable view; it copies the text once, so it has to run after the box
 * has been given its text.
 */
#include "kvzsyncsummary.h"

#include "kvzreportnumbers.h"
#include "kvzreportsynchronisation.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>

namespace {
// Texts of the file are cut, so that no value makes the box too large to show.
QString shown(const QString& text)
{
    return KVZReportSynchronisation::shownText(text);
}

// "Bericht 005" or "Bericht 005-AB".
QString reportLine(const QString& number, const QString& userId)
{
    return userId.isEmpty() ? KVZSyncSummary::tr("Bericht %1\n").arg(number)
                            : KVZSyncSummary::tr("Bericht %1-%2\n").arg(number, shown(userId));
}

// The number in the file and the one in the diary may differ: 005 with user AB and diary number
// 007 gives "Bericht 005-AB als Bericht 007-AB". Without a diary number the file's number stands
// on both sides.
QString mergedLine(const KVZReportSynchronisationResult& record)
{
    const QString fileNumber = KVZSyncSummary::shortNumber(record.reportNumber);
    const QString diaryNumber =
        record.diaryNumber.isEmpty() ? fileNumber : KVZSyncSummary::shortNumber(record.diaryNumber);
    if (record.userId.isEmpty())
        return KVZSyncSummary::tr("Bericht %1 als Bericht %2 \n").arg(fileNumber, diaryNumber);
    const QString userId = shown(record.userId);
    // One arg() call fills the four places at once, so a "%3" inside a user name is not replaced
    // in turn.
    return KVZSyncSummary::tr("Bericht %1-%2 als Bericht %3-%4 \n")
        .arg(fileNumber, userId, diaryNumber, userId);
}
} // namespace

QString KVZSyncSummary::shortNumber(const QString& number)
{
    return shown(KVZReportNumbers::numberPart(number));
}

bool KVZSyncSummary::holds(const QList<KVZReportSynchronisationResult*>& results, int resultCode)
{
    for (const KVZReportSynchronisationResult* record : results) {
        if (record && record->resultCode == resultCode)
            return true;
    }
    return false;
}

// The table fixes the order of the sections, whatever the order of the results; inside a section
// the results keep theirs. Locked 003, Merged 001, Locked 002 give the imported section with 001,
// then the locked one with 003 and 002. Null entries and result codes that are not in the table
// are left out.
QString KVZSyncSummary::reportSections(const QList<KVZReportSynchronisationResult*>& results)
{
    using R = KVZReportSynchronisationResult;
    const QList<QPair<int, QString>> sections{
        {R::Merged, tr("Folgende Bauberichte wurden erfolgreich importiert:\n\n")},
        {R::Locked,
         tr("Folgende Bauberichte wurden nicht importiert, da der Baubericht abgeschlossen ist:\n\n")},
        {R::DatabaseError,
         tr("Folgende Bauberichte wurden aufgrund von Datenbankfehlern nicht importiert:\n\n")},
        {R::NewerImported,
         tr("Folgende Bauberichte wurden nicht importiert, da bereits eine aktuellere Version "
            "des Berichts importiert wurde:\n\n")},
        {R::Deleted,
         tr("Folgende Bauberichte wurden nicht importiert, da sie bereits gelöscht wurden:\n\n")}};
    QString text;
    for (const auto& section : sections) {
        if (!holds(results, section.first))
            continue;
        text += section.second;
        for (const R* record : results) {
            if (!record || record->resultCode != section.first)
                continue;
            text += section.first == R::Merged
                        ? mergedLine(*record)
                        : reportLine(shortNumber(record->reportNumber), record->userId);
        }
        text += QLatin1Char('\n');
    }
    return text;
}

QString KVZSyncSummary::companySections(const QStringList& deleted, const QStringList& kept)
{
    const QPair<QString, QStringList> sections[] = {
        {tr("Folgende Firmen fehlen in der Austauschdatei und wurden im Kelvodex gelöscht. Wird eine "
            "davon noch gebraucht, tragen Sie sie unter „Projektdaten“ wieder ein:\n\n"),
         deleted},
        {tr("Folgende Firmen fehlen in der Austauschdatei und wurden im Kelvodex beibehalten:\n\n"), kept}};
    QString text;
    for (const auto& section : sections) {
        if (section.second.isEmpty())
            continue;
        text += section.first;
        for (const QString& company : section.second)
            text += company + QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    return text;
}

QString KVZSyncSummary::fileBlock(const QStringList& imported, const QStringList& notImported)
{
    // Only failures make this block appear: files that were all imported are not listed.
    if (notImported.isEmpty())
        return QString();
    QString text =
        tr("Aufgrund eines Import-Fehlers konnten nicht alle Austauschdateien importiert werden.\n\n");
    if (!imported.isEmpty()) {
        text += tr("Folgende Austauschdateien wurden importiert:\n\n");
        for (const QString& name : imported)
            text += QStringLiteral("%1\n").arg(name);
        text += QLatin1Char('\n');
    }
    text += tr("\nFolgende Austauschdateien wurden nicht oder nur teilweise importiert:\n\n");
    for (const QString& name : notImported)
        text += QStringLiteral("%1\n").arg(name);
    return text + QStringLiteral("\n\n");
}

void KVZSyncSummary::fitToScreen(QMessageBox& box)
{
    // The box's own label grows with its text as far as a window may, and the box's buttons
    // go down with it.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    // The label is found by the object name that Qt itself gives it. If the label or the grid is
    // not found, the box stays as it was.
    const int index = grid && label ? grid->indexOf(label) : -1;
    if (index < 0)
        return;
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);

    auto* view = new QTextEdit(&box);
    view->setObjectName(QStringLiteral("summaryText"));
    view->setReadOnly(true);
    view->setFrameShape(QFrame::NoFrame);
    // Lets the box's own background show through, so that the view looks like the label it
    // replaces.
    view->viewport()->setAutoFillBackground(false);
    view->setPlainText(box.text());
    // As high as its text laid out at its width, up to half the screen the box is placed on
    // (over its parent).
    QTextDocument measure;
    measure.setDefaultFont(view->font());
    measure.setPlainText(box.text());
    measure.setTextWidth(KVZReportSynchronisation::ResultBoxWidth);
    const QWidget* placedOver = box.parentWidget() ? box.parentWidget() : &box;
    const int highest = placedOver->screen()->availableGeometry().height() / 2;
    // With a usable screen height of 1080 the limit is 540: a text 300.2 high gets 301, rounded up
    // so that its last line is not cut, and one 900 high gets 540 and scrolls.
    view->setFixedSize(KVZReportSynchronisation::ResultBoxWidth,
                       qMin(int(std::ceil(measure.size().height())), highest));
    // Hidden, not deleted, because the label still belongs to the box; the view takes over its
    // cells in the grid.
    label->hide();
    grid->addWidget(view, row, column, rowSpan, columnSpan);
}
