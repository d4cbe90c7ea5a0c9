/*
 * Creates new report, section, photo, company and address rows and maintains the number texts of
 * the reports. A number is stored as text: padded digits, perhaps one more character, and a suffix
 * such as " (Entwurf)" while the report is unlocked. Small helpers count the digits, cut the text
 * after them and read it as an integer; appendEntry builds on them to find the highest number,
 * widen the stored ones and look for clashes with the predecessor file. The other append methods
 * fill a map of column values and pass it to appendRow of a model, which they share with the rest
 * of the document.
 */
#include "kvzallentrytablemodel.h"
#include "kvzdocument.h"
#include "kvzsqltablemodel.h"

#include "ckzshared.h"
#include "kvzmessagebox.h"

#include <QApplication>
#include <QSettings>
#include <QTextDocument>
#include <QTime>

#include <climits>

namespace {
// The author id of this computer's user, kept by the report editor.
constexpr const char* EntryUidSettingsKey = "entry/UID";
// Shorter numbers are padded with zeros to this width, so report 7 becomes "007".
constexpr int MinNumberWidth = 3;
// The highest number a report can get. With 99998 as the highest so far appendEntry still creates
// 99999, after that it refuses. It matches the five digits that entryNumbersAddDigit accepts at
// most.
constexpr int MaxEntryNumber = 99999;

// The number text cut after its digits, keeping one following character
// unless it is white space: "012b (Entwurf)" -> "012b".
QString cutAfterDigits(const QString& text, int digits)
{
    // entryNumberDigits reports -1 for a text without leading digits; such a text yields a null
    // string.
    if (digits < 0)
        return QString();
    // At most one character follows the digits, so there is nothing to cut. This also keeps
    // at(digits) below within the text.
    if (text.length() <= digits + 1)
        return text;
    const QChar next = text.at(digits);
    return next.isSpace() ? text.left(digits) : text.left(digits + 1);
}

// The leading ASCII digits read as a decimal number, 0 without any.
int leadingAsciiNumber(const QString& text)
{
    // The sum is built in 64 bits and capped at INT_MAX after each digit, so a long run of digits
    // cannot overflow: "99999999999" gives 2147483647.
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = qMin<qint64>(value * 10 + (c.unicode() - '0'), INT_MAX);
    }
    return int(value);
}

// At equal numbers a letter beats none, and a higher letter code a lower one.
bool letterBeats(QChar candidate, QChar best)
{
    // A null QChar stands for "no letter". Equal letters do not beat each other, so the caller
    // keeps the earlier row. The comparison uses character codes, which puts "a" (97) above "B"
    // (66).
    if (candidate.isNull())
        return false;
    return best.isNull() || candidate.unicode() > best.unicode();
}
} // namespace

// ---- report numbers ----

int KVZDocument::entryNumberDigits(const QString& text)
{
    // Counts the leading digits and gives -1, not 0, when there are none, so that callers can tell
    // "no number" apart. isDigit also accepts digits of other scripts, while leadingAsciiNumber
    // stops at them.
    int count = 0;
    while (count < text.length() && text.at(count).isDigit())
        ++count;
    return count == 0 ? -1 : count;
}

// Counts on the stored text, suffix included, since only the start of the text matters. Row 0 is
// used elsewhere as the sample for the digit width of the whole database.
int KVZDocument::entryNumberDigits(int row)
{
    return entryNumberDigits(m_modelEntryAll->data(row, QStringLiteral("number"), Qt::EditRole).toString());
}

// The number without its suffix: "012 (Entwurf)" gives "012" and "012b (Entwurf)" gives "012b".
// The result is null if the text does not begin with a digit.
QString KVZDocument::entryNumberString(int row)
{
    const QString text = m_modelEntryAll->data(row, QStringLiteral("number"), Qt::EditRole).toString();
    return cutAfterDigits(text, entryNumberDigits(text));
}

// Applies the same cut to the numbers of the external model, so that appendEntry can compare them
// with its own number text.
QString KVZDocument::externalEntryNumberString(int row)
{
    const QString text =
        m_modelExternalEntryNumber->data(row, QStringLiteral("number"), Qt::EditRole).toString();
    return cutAfterDigits(text, entryNumberDigits(text));
}

// Works on the text already cut by entryNumberString, where at most one character is left after
// the digits. "012b (Entwurf)" gives "b", "012 (Entwurf)" gives a null QChar. The character need
// not be a letter: "012-7" is cut to "012-" and gives "-".
QChar KVZDocument::entryNumberLetter(int row)
{
    const QString number = entryNumberString(row);
    const int digits = entryNumberDigits(number);
    if (digits > 0 && digits < number.length())
        return number.at(digits);
    return QChar();
}

// Leading zeros and a letter do not count: "012b" gives 12. A text without leading digits gives 0,
// so it never raises the maximum found by maxEntryNumber.
int KVZDocument::entryNumberInt(int row)
{
    return leadingAsciiNumber(entryNumberString(row));
}

// Puts the user id behind the number but in front of a suffix in parentheses. With the id "AB",
// "012 (Entwurf)" becomes "012-AB (Entwurf)" and "012" becomes "012-AB". The stored text is not
// changed.
QString KVZDocument::entryNumberWithUserId(int row)
{
    const QString text = m_modelEntryAll->data(row, QStringLiteral("number"), Qt::EditRole).toString();
    const QString userId = m_modelEntryAll->data(row, QStringLiteral("user_id"), Qt::EditRole).toString();
    if (userId.isEmpty())
        return text;
    // The split is made one character before the parenthesis, which is taken to be the space of
    // the suffix. In "012 (Entwurf)" the parenthesis is at 4, so the text is split at 3. At
    // position 0 there is no such character, and the id goes to the end instead.
    const int paren = text.indexOf(QLatin1Char('('));
    if (paren > 0)
        return text.left(paren - 1) + QLatin1Char('-') + userId + text.mid(paren - 1);
    return text + QLatin1Char('-') + userId;
}

// Loads all rows first, as the maximum may be in a row not fetched yet. Without rows the result is
// 0, which makes 1 the first number in appendEntry.
int KVZDocument::maxEntryNumber()
{
    m_modelEntryAll->fetch_all();
    int best = 0;
    const int rows = m_modelEntryAll->rowCount();
    for (int row = 0; row < rows; ++row)
        best = qMax(best, entryNumberInt(row));
    return best;
}

// Finds the row with the highest number and, among equal numbers, the highest letter: of "012",
// "012b" and "012a" it picks "012b" and sets 12 and "b". Without rows it returns -1 and leaves
// number at -1 and letter null.
int KVZDocument::maxEntryNumber(int& number, QChar& letter)
{
    // Starting below 0 lets a row whose number reads as 0 win against "nothing found".
    number = -1;
    letter = QChar();
    int bestRow = -1;
    m_modelEntryAll->fetch_all();
    const int rows = m_modelEntryAll->rowCount();
    for (int row = 0; row < rows; ++row) {
        const int value = entryNumberInt(row);
        const QChar rowLetter = entryNumberLetter(row);
        if (value > number || (value == number && letterBeats(rowLetter, letter))) {
            number = value;
            letter = rowLetter;
            bestRow = row;
        }
    }
    return bestRow;
}

int KVZDocument::maxEntryID()
{
    return m_modelEntryAll->last_id();
}

// Derives the text that fits the lock state. Locked, "012b (Entwurf)" is cut to "012b"; unlocked,
// "012b" gets the suffix back. Feeding the result in again with the same state changes nothing,
// because a cut text is short enough to stay and a text with suffix is too long to get another.
QString KVZDocument::currentNumberText(const QString& text, bool locked)
{
    const int digits = entryNumberDigits(text);
    // With digits at -1 the unlocked test becomes length <= 0, so of the texts without leading
    // digits only an empty one gets the suffix.
    if (locked) {
        // a locked number without leading digits is not ours to cut
        if (digits > 0 && text.length() > digits + 1)
            return cutAfterDigits(text, digits);
    } else if (text.length() <= digits + 1) {
        return text + tr(" (Entwurf)");
    }
    return text;
}

// Brings the stored number of a row in line with its locked column, so it has to run after that
// column has been set. It does not call submitAll itself.
void KVZDocument::entrySetNumberText(int row)
{
    const QString text = m_modelEntryAll->data(row, QStringLiteral("number"), Qt::EditRole).toString();
    const bool locked = m_modelEntryAll->data(row, QStringLiteral("locked"), Qt::EditRole).toBool();
    const QString result = currentNumberText(text, locked);
    // Writing only a changed text avoids a needless edit of the row.
    if (result != text)
        m_modelEntryAll->setData(row, QStringLiteral("number"), result, Qt::EditRole);
}

// Widens every number by putting one zero in front, so "012" becomes "0012" and texts keep their
// letter and suffix. It adds exactly one digit, whatever the target, so the numbers must be one
// digit short of it. Row 0 speaks for all rows: if it already has the wanted width, nothing is
// done, which keeps a repeated call from adding another zero.
void KVZDocument::entryNumbersAddDigit(int digits)
{
    if (digits < 4 || digits > 5 || entryNumberDigits(0) == digits)
        return;
    // Paired with restore_cursor at the end; a return added in between would leave the busy cursor
    // on.
    CKzShared::set_busy_cursor();

    // A notice without buttons that stays up while the numbers are rewritten.
    QMessageBox notice(QMessageBox::Information, tr("Umstellung der Datenbank"),
                       tr("Der Baubericht Nr. %1 wird angelegt. Die Datenbank wird jetzt auf %2-stellige "
                          "Berichtsnummern umgestellt.\nDieser Vorgang kann einige Minuten dauern.")
                           .arg(digits == 4 ? QStringLiteral("1000") : QStringLiteral("10000"))
                           .arg(digits),
                       QMessageBox::NoButton);
    notice.setWindowModality(Qt::NonModal);
    notice.show();
    // The loop below does not return to the event loop, so the notice must be given the chance to
    // paint itself here.
    QApplication::processEvents();

    // Rows not loaded would be skipped by the loop and keep the old width.
    m_modelEntryAll->fetch_all();
    const int rows = m_modelEntryAll->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QString text = m_modelEntryAll->data(row, QStringLiteral("number"), Qt::EditRole).toString();
        m_modelEntryAll->setData(row, QStringLiteral("number"), QStringLiteral("0") + text, Qt::EditRole);
    }
    // Submitted once, after all rows have been changed.
    m_modelEntryAll->submitAll();
    notice.close();
    CKzShared::restore_cursor();
}

// Tells whether at least one report carries a user id; the search ends at the first one found.
bool KVZDocument::checkDocument4UserId()
{
    m_modelEntryAll->fetch_all();
    const int rows = m_modelEntryAll->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (!m_modelEntryAll->data(row, QStringLiteral("user_id"), Qt::EditRole).toString().isEmpty())
            return true;
    }
    return false;
}

// Text that Qt takes for rich text is returned as it is, so converting a text twice does no harm.
// Qt only guesses from the look of the text, so plain text that resembles markup also stays
// unconverted.
QString KVZDocument::plainText2RichText(const QString& text)
{
    if (Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    // The style sheet must be set before setHtml, since it does not affect content already in the
    // document. Without it the paragraphs would get Qt's default margins and the lines would move
    // apart.
    document.setDefaultStyleSheet(QStringLiteral("p {margin-top: 0px; margin-bottom: 0px;}"));
    document.setHtml(Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
    return document.toHtml();
}

// ---- report creation ----

int KVZDocument::appendEntry()
{
    const int highest = maxEntryNumber();
    if (highest >= MaxEntryNumber) {
        KVZMessageBox::critical(
            nullptr, tr("Bauberichtnummer ungültig "),
            tr("Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 "
               "anlegen.\nReduzieren Sie die höchste Bauberichtnummer oder legen Sie eine "
               "neue Datei an."),
            QMessageBox::Ok);
        return -1;
    }
    // The next number would need one digit more than 999 or 9999 has, so the old numbers are
    // widened first. This must come before width is read from row 0 below: after "999" has become
    // "0999" the width is 4 and the new number is "1000".
    if (highest == 9999)
        entryNumbersAddDigit(5);
    else if (highest == 999)
        entryNumbersAddDigit(4);

    // qMax also covers a first row without digits, where -1 turns into 3.
    const int width = qMax(MinNumberWidth, entryNumberDigits(0));
    // With 12 as the highest number and a width of 3 this gives "013". The width only pads and
    // never shortens.
    const QString number = QStringLiteral("%1").arg(highest + 1, width, 10, QLatin1Char('0'));

    // A number already given in the predecessor file needs the user's consent.
    QString candidate = number;
    QString clashPath;
    // The width candidate has at the moment. Both grow together in the loop, while number keeps
    // the width of this database and is the text that gets stored.
    int runningWidth = width;
    m_modelExternalEntryNumber->fetch_all();
    const int externalRows = m_modelExternalEntryNumber->rowCount();
    // The loop ends at the first clash, as clashPath is then no longer null.
    for (int row = 0; row < externalRows && clashPath.isNull(); ++row) {
        QString external = externalEntryNumberString(row);
        int digits = entryNumberDigits(external);
        if (digits < 0)
            continue; // no digits: can never equal a number
        // The two texts are brought to equal width before the comparison, whichever is shorter.
        // Against "013", an external "13" becomes "013"; against an external "0013", the candidate
        // becomes "0013" and stays that wide for the rows that follow. A letter still makes a
        // difference, so "013a" is no clash with "013".
        for (; digits < runningWidth; ++digits)
            external.prepend(QLatin1Char('0'));
        for (; runningWidth < digits; ++runningWidth)
            candidate.prepend(QLatin1Char('0'));
        if (external == candidate)
            clashPath =
                m_modelExternalEntryNumber->data(row, QStringLiteral("filepath"), Qt::EditRole).toString();
    }
    if (!clashPath.isNull()) {
        const auto answer = KVZMessageBox::question(
            nullptr, tr("Warnung"),
            tr("Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!\nNummer trotzdem vergeben?")
                .arg(candidate, clashPath),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        // Only a clear Yes continues; closing the box counts as refusal. The return comes before
        // the entry counter is touched, so a declined report is not counted.
        if (answer != QMessageBox::Yes)
            return -1;
    }

    // The counter lives in the row with id 1 and goes up by one for each report created here. It
    // is independent of the report number, which is derived from the existing rows.
    const int counter = m_modelKvz->dataById(1, QStringLiteral("entrycounter"), Qt::EditRole).toInt();
    m_modelKvz->setDataById(1, QStringLiteral("entrycounter"), counter + 1, Qt::EditRole);
    m_modelKvz->submitAll();

    const QString userId = QSettings().value(QLatin1String(EntryUidSettingsKey)).toString();
    // an empty text, not NULL: the text columns are NOT NULL
    const QString empty = QStringLiteral("");
    // The report starts unlocked, with the suffix that currentNumberText expects in that state,
    // for example "013 (Entwurf)". An empty QVariant stores NULL, as for the document and the
    // creation date, which have no value yet.
    const QHash<QString, QVariant> values{
        {QStringLiteral("locked"), 0},
        {QStringLiteral("persistent_document"), QVariant()},
        {QStringLiteral("persistent_document_ct"), QVariant()},
        {QStringLiteral("number"), tr("%0 (Entwurf)").arg(number)},
        {QStringLiteral("inspection_date"), QDate::currentDate()},
        {QStringLiteral("inspection_time_from"), QTime::currentTime()},
        {QStringLiteral("inspection_time_to"), QTime::currentTime()},
        {QStringLiteral("env_time"), QTime::currentTime()},
        {QStringLiteral("env_weather1"), empty},
        {QStringLiteral("env_weather2"), empty},
        {QStringLiteral("env_weather3"), empty},
        {QStringLiteral("env_temperature"), empty},
        {QStringLiteral("env_humidity"), empty},
        {QStringLiteral("progress"), empty},
        {QStringLiteral("deficiencies"), empty},
        {QStringLiteral("tests"), empty},
        {QStringLiteral("interventions"), empty},
        {QStringLiteral("special_incidents"), empty},
        {QStringLiteral("construction_material_sample"), false},
        {QStringLiteral("notice"), empty},
        {QStringLiteral("print_notice"), true},
        {QStringLiteral("print_telephone_notice"), true},
        {QStringLiteral("progress_audio_id"), 0},
        {QStringLiteral("user_id"), userId.isNull() ? empty : userId},
        {QStringLiteral("creation_date"), QVariant()},
        {QStringLiteral("exported_by_app"), 0},
        {QStringLiteral("import_version"), QVariant()},
    };
    return m_modelEntryAll->appendRow(values);
}

// ---- section rows of a report ----

namespace {
// Start values shared by delays, obstructions, acceptances and dfcy rows, which differ in type: 1,
// 2, 3 and 4 in the calls below. Company and date are NULL until set, the texts are empty. The pos
// column is missing here because appendWithNextPos adds it.
QHash<QString, QVariant> progressRow(int entryId, int type)
{
    return {{QStringLiteral("entry_id"), entryId},
            {QStringLiteral("type"), type},
            {QStringLiteral("roomname"), QStringLiteral("")},
            {QStringLiteral("roombook_number"), QStringLiteral("")},
            {QStringLiteral("description"), QStringLiteral("")},
            {QStringLiteral("company_id"), QVariant()},
            {QStringLiteral("date"), QVariant()},
            {QStringLiteral("image_cnt"), 0}};
}

// Start values shared by directives (type 1) and auxiliary services (type 2). These type numbers
// are separate from those of progressRow.
QHash<QString, QVariant> taskRow(int entryId, int type)
{
    return {{QStringLiteral("entry_id"), entryId},
            {QStringLiteral("type"), type},
            {QStringLiteral("description"), QStringLiteral("")},
            {QStringLiteral("company_id"), QVariant()}};
}

// Appends at the end of the model with pos = largest pos + 1 (gaps are kept).
int appendWithNextPos(KVZSqlTableModel* model, QHash<QString, QVariant> values)
{
    // values is the function's own copy, so adding pos does not alter the caller's map. With
    // positions 1, 2 and 5 the new row gets 6.
    values.insert(QStringLiteral("pos"), model->maxPos() + 1);
    return model->appendRow(values);
}
} // namespace

// The row starts without a company (NULL) and with an empty comment.
int KVZDocument::appendEntryAttendee(int entryId)
{
    return appendWithNextPos(modelEntryAttendee(entryId), {{QStringLiteral("entry_id"), entryId},
                                                           {QStringLiteral("company_id"), QVariant()},
                                                           {QStringLiteral("comment"), QStringLiteral("")}});
}

// The count starts at 0 and the company at NULL, so the row is valid before anything has been
// entered.
int KVZDocument::appendEntryWorkforce(int entryId)
{
    return appendWithNextPos(modelEntryWorkforce(entryId),
                             {{QStringLiteral("entry_id"), entryId},
                              {QStringLiteral("company_id"), QVariant()},
                              {QStringLiteral("comment"), QStringLiteral("")},
                              {QStringLiteral("person_count"), 0},
                              {QStringLiteral("person_type"), QStringLiteral("")}});
}

int KVZDocument::appendEntryTimeRecording(int entryId, int workforceId)
{
    // pos counts over all time records of the report, not only this workforce row's
    return appendWithNextPos(modelEntryTimeRecording(entryId),
                             {{QStringLiteral("entry_id"), entryId},
                              {QStringLiteral("workforce_id"), workforceId},
                              {QStringLiteral("person_count"), 0},
                              {QStringLiteral("person_type"), QStringLiteral("")},
                              {QStringLiteral("time_from"), QVariant()},
                              {QStringLiteral("time_to"), QVariant()},
                              {QStringLiteral("breaks"), QVariant()},
                              {QStringLiteral("hours"), QVariant()}});
}

// The type must fit the model the row goes into: 1 for delays, 2 for obstructions, 4 for dfcy rows
// and 3 for acceptances.
int KVZDocument::appendEntryDelay(int entryId)
{
    return appendWithNextPos(modelEntryDelay(entryId), progressRow(entryId, 1));
}

int KVZDocument::appendEntryObstruction(int entryId)
{
    return appendWithNextPos(modelEntryObstruction(entryId), progressRow(entryId, 2));
}

int KVZDocument::appendEntryDfcy(int entryId)
{
    return appendWithNextPos(modelEntryDfcy(entryId), progressRow(entryId, 4));
}

int KVZDocument::appendEntryAcceptance(int entryId)
{
    QHash<QString, QVariant> values = progressRow(entryId, 3);
    // The date key is removed altogether instead of being set to NULL, so appendRow is not handed
    // a date column for an acceptance.
    values.remove(QStringLiteral("date"));
    return appendWithNextPos(modelEntryAcceptance(entryId), values);
}

namespace {
// Photos are numbered by their count, not by the largest pos.
int appendPhoto(KVZSqlTableModel* model, int entryId, int type, const QDate& date, const QString& caption,
                int imageId)
{
    // The position comes from rowCount, which would be too low on a model that is only partly
    // loaded. With three photos present the new one gets 4.
    model->fetch_all();
    return model->appendRow(
        {{QStringLiteral("entry_id"), entryId},
         {QStringLiteral("pos"), model->rowCount() + 1},
         {QStringLiteral("type"), type},
         {QStringLiteral("photo_image_id"), imageId == 0 ? QVariant() : QVariant(imageId)},
         {QStringLiteral("caption"), caption.isNull() ? QStringLiteral("") : caption},
         {QStringLiteral("comment"), QStringLiteral("")},
         {QStringLiteral("date"), date},
         {QStringLiteral("relation_id"), -1}});
}
} // namespace

// The five photo methods differ only in model and type. Both must carry the same number, here 1,
// so that the row belongs to the list it is appended to. An imageId of 0 means no image and is
// stored as NULL; a null caption becomes an empty text.
int KVZDocument::appendEntryPhoto1(int entryId, const QDate& date, const QString& caption, int imageId)
{
    return appendPhoto(modelEntryPhoto1(entryId), entryId, 1, date, caption, imageId);
}

int KVZDocument::appendEntryPhoto2(int entryId, const QDate& date, const QString& caption, int imageId)
{
    return appendPhoto(modelEntryPhoto2(entryId), entryId, 2, date, caption, imageId);
}

int KVZDocument::appendEntryPhoto3(int entryId, const QDate& date, const QString& caption, int imageId)
{
    return appendPhoto(modelEntryPhoto3(entryId), entryId, 3, date, caption, imageId);
}

int KVZDocument::appendEntryPhoto4(int entryId, const QDate& date, const QString& caption, int imageId)
{
    return appendPhoto(modelEntryPhoto4(entryId), entryId, 4, date, caption, imageId);
}

int KVZDocument::appendEntryPhoto5(int entryId, const QDate& date, const QString& caption, int imageId)
{
    return appendPhoto(modelEntryPhoto5(entryId), entryId, 5, date, caption, imageId);
}

// Directives and auxiliary services have the same columns and are told apart by type, so the
// number passed to taskRow must match the model.
int KVZDocument::appendEntryDirective(int entryId)
{
    return appendWithNextPos(modelEntryDirective(entryId), taskRow(entryId, 1));
}

int KVZDocument::appendEntryAuxiliaryservice(int entryId)
{
    return appendWithNextPos(modelEntryAuxiliaryservice(entryId), taskRow(entryId, 2));
}

int KVZDocument::appendEntryConstructionmeasure(int entryId)
{
    // The time is read once, so that start and end are exactly equal and a new measure has no
    // duration yet.
    const QTime now = QTime::currentTime();
    return appendWithNextPos(modelEntryConstructionmeasure(entryId),
                             {{QStringLiteral("entry_id"), entryId},
                              {QStringLiteral("description"), QStringLiteral("")},
                              {QStringLiteral("timefrom"), now},
                              {QStringLiteral("timeto"), now},
                              {QStringLiteral("location"), QVariant()},
                              {QStringLiteral("kks"), QVariant()},
                              {QStringLiteral("company_id"), QVariant()}});
}

// The quantity starts as NULL, so "not entered" differs from a quantity of 0, while the
// temperature starts at 0.
int KVZDocument::appendEntryConstructionmaterial(int entryId)
{
    return appendWithNextPos(modelEntryConstructionmaterial(entryId),
                             {{QStringLiteral("entry_id"), entryId},
                              {QStringLiteral("company_id"), QVariant()},
                              {QStringLiteral("material"), QStringLiteral("")},
                              {QStringLiteral("quantity"), QVariant()},
                              {QStringLiteral("unit"), QStringLiteral("")},
                              {QStringLiteral("process"), QStringLiteral("")},
                              {QStringLiteral("note"), QStringLiteral("")},
                              {QStringLiteral("material_temperature"), 0},
                              {QStringLiteral("conditions"), QStringLiteral("")},
                              {QStringLiteral("workflow"), QStringLiteral("")},
                              {QStringLiteral("document"), QStringLiteral("")}});
}

// The delivery date is preset to today; the company is still open.
int KVZDocument::appendEntryScheduleddelivery(int entryId)
{
    return appendWithNextPos(modelEntryScheduleddelivery(entryId),
                             {{QStringLiteral("entry_id"), entryId},
                              {QStringLiteral("deliverynumber"), QStringLiteral("")},
                              {QStringLiteral("deliveryindex"), QStringLiteral("")},
                              {QStringLiteral("deliverydate"), QDate::currentDate()},
                              {QStringLiteral("company_id"), QVariant()},
                              {QStringLiteral("comment"), QStringLiteral("")},
                              {QStringLiteral("document"), QStringLiteral("")}});
}

// The time of the call is preset to the moment the row is created.
int KVZDocument::appendEntryTelephoneNotice(int entryId)
{
    return appendWithNextPos(modelEntryTelephoneNotice(entryId),
                             {{QStringLiteral("entry_id"), entryId},
                              {QStringLiteral("description"), QStringLiteral("")},
                              {QStringLiteral("company_id"), QVariant()},
                              {QStringLiteral("time"), QTime::currentTime()}});
}

int KVZDocument::appendEntryConcern(int entryId)
{
    return appendWithNextPos(modelEntryConcern(entryId), {{QStringLiteral("entry_id"), entryId},
                                                          {QStringLiteral("description"), QStringLiteral("")},
                                                          {QStringLiteral("company_id"), QVariant()}});
}

// The times and durations are NULL until entered, which keeps an unfilled value apart from 00:00
// or 0. The texts start empty.
int KVZDocument::appendEntryEquipment(int entryId)
{
    return appendWithNextPos(modelEntryEquipment(entryId),
                             {{QStringLiteral("entry_id"), entryId},
                              {QStringLiteral("equipment"), QStringLiteral("")},
                              {QStringLiteral("operating_zone"), QStringLiteral("")},
                              {QStringLiteral("company_id"), QVariant()},
                              {QStringLiteral("entry_time"), QVariant()},
                              {QStringLiteral("exit_time"), QVariant()},
                              {QStringLiteral("operating_time"), QVariant()},
                              {QStringLiteral("downtime"), QVariant()},
                              {QStringLiteral("downtime_reasons"), QStringLiteral("")},
                              {QStringLiteral("comment"), QStringLiteral("")}});
}

// ---- companies and address lists ----

namespace {
// The map for a company without any contact data. A null type is turned into an empty text, which
// appendCompany2 relies on when it passes QString().
QHash<QString, QVariant> emptyCompany(int category, const QString& type)
{
    QHash<QString, QVariant> values{{QStringLiteral("category"), category},
                                    {QStringLiteral("type"), type.isNull() ? QStringLiteral("") : type}};
    // All these columns get an empty text, not NULL.
    for (const char* column : {"firstname", "lastname", "company", "street", "plz", "city", "telephone",
                               "telefax", "mobile", "email"})
        values.insert(QLatin1String(column), QStringLiteral(""));
    return values;
}
} // namespace

// The category has to match the model, 1 here and 2 in appendCompany2; pos is continued from the
// same model.
int KVZDocument::appendCompany1(const QString& type)
{
    return appendWithNextPos(m_modelCompany1, emptyCompany(1, type));
}

int KVZDocument::appendCompany2()
{
    return appendWithNextPos(m_modelCompany2, emptyCompany(2, QString()));
}

// Address lists and their items carry no pos, so they go to appendRow directly. Every new list
// gets the same preset name, with no check for one that already exists.
int KVZDocument::appendAddresslist()
{
    return m_modelAddresslist->appendRow({{QStringLiteral("name"), tr("Neue Adressliste")}});
}

// Links the new item to its list through addresslist_id and stores both flags as 1 or 0. The name,
// company and email texts start empty and are left for the caller to fill.
int KVZDocument::appendAddresslistItem(int addresslistId, bool active, bool bcc)
{
    return modelAddresslistItem(addresslistId)
        ->appendRow({{QStringLiteral("addresslist_id"), addresslistId},
                     {QStringLiteral("active"), active ? 1 : 0},
                     {QStringLiteral("bcc"), bcc ? 1 : 0},
                     {QStringLiteral("type"), QStringLiteral("")},
                     {QStringLiteral("lastname"), QStringLiteral("")},
                     {QStringLiteral("company"), QStringLiteral("")},
                     {QStringLiteral("email"), QStringLiteral("")}});
}
