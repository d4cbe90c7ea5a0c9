/*
 * Fills in the starting values of new rows and hands them to the document's table models, whose
 * appendRow() result goes back to the caller. report() does the most: it checks the number range,
 * builds the next number, compares it with the predecessor file's numbers, raises the entry
 * counter and then appends. Rows with a running position mostly go through appendWithNextPos(),
 * while photos take theirs from the row count. Values not yet known start as NULL, or as empty
 * text where the column is a text column that must not be NULL.
 */
#include "kvznewrows.h"

#include "kvzallentrytablemodel.h"
#include "kvzdraftmark.h"
#include "kvzreportnumbers.h"
#include "kvzsections.h"
#include "kvzsqltablemodel.h"

#include "ckzshared.h"
#include "kvzclock.h"
#include "kvzmessagebox.h"

#include <QApplication>
#include <QSettings>
#include <QTime>

#include <climits>

namespace {
// Numbers are padded to at least this many digits, so the first ones read 001, 002 and so on.
constexpr int MinNumberWidth = 3;
} // namespace

// Holds a reference, so the document must outlive this object.
KVZNewRows::KVZNewRows(KVZDocument& doc) : doc(doc) {}

// ---- report creation ----

int KVZNewRows::report()
{
    // The new number is this one plus 1, which is why a highest number equal to the limit is
    // already refused below.
    const int highest = doc.maxEntryNumber();
    if (highest >= KVZReportNumbers::Highest) {
        KVZMessageBox::critical(
            nullptr, KVZDocument::tr("Bauberichtnummer ungültig "),
            KVZDocument::tr("Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 "
                            "anlegen.\nReduzieren Sie die höchste Bauberichtnummer oder legen Sie eine "
                            "neue Datei an."));
        return -1;
    }
    // The next number gains a digit exactly here: 999 is followed by 1000 and 9999 by 10000. The
    // digit is added before the width is read below.
    if (highest == 9999)
        doc.entryNumbersAddDigit(5);
    else if (highest == 999)
        doc.entryNumbersAddDigit(4);

    // The width comes from the document's entry 0 but is at least 3, which also covers a smaller
    // or negative result. With a highest number of 7 and width 3 the text is 008. The width only
    // pads and doesn't cut: 1235 stays 1235 at width 3.
    const int width = qMax(MinNumberWidth, doc.entryNumberDigits(0));
    const QString number = QStringLiteral("%1").arg(highest + 1, width, 10, QLatin1Char('0'));

    // A number already given in the predecessor file needs the user's consent.
    QString candidate = number;
    // Stays null as long as no clash is found; it ends the loop and decides whether to ask. The
    // test is isNull(), so a clash whose stored path is an empty, non-null text still counts.
    QString clashPath;
    // The width at which candidate and external numbers are compared. It starts at the new
    // number's width and only grows, together with candidate.
    int runningWidth = width;
    // Loads the remaining rows before they are counted, so that the loop doesn't miss a number
    // further down.
    doc.modelExternalEntryNumber()->fetch_all();
    const int externalRows = doc.modelExternalEntryNumber()->rowCount();
    for (int row = 0; row < externalRows && clashPath.isNull(); ++row) {
        QString external = doc.externalEntryNumberString(row);
        int digits = KVZDocument::entryNumberDigits(external);
        if (digits < 0)
            continue; // no digits: can never equal a number
        // Brings a shorter external number up to the common width: 8 becomes 008 at width 3 and
        // then equals the candidate 008.
        for (; digits < runningWidth; ++digits)
            external.prepend(QLatin1Char('0'));
        // The opposite case, a longer external number. For 0008 the candidate 008 becomes 0008 and
        // the common width 4, and later rows are padded to 4. The padding goes into candidate,
        // which the question shows, while the stored row uses number at its original width.
        for (; runningWidth < digits; ++runningWidth)
            candidate.prepend(QLatin1Char('0'));
        if (external == candidate)
            clashPath = doc.modelExternalEntryNumber()->data(row, QStringLiteral("filepath"), Qt::EditRole)
                            .toString();
    }
    if (!clashPath.isNull()) {
        const auto answer = KVZMessageBox::question(
            nullptr, KVZDocument::tr("Warnung"),
            KVZDocument::tr(
                "Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!\nNummer trotzdem vergeben?")
                .arg(candidate, clashPath),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        // Anything but Yes, closing the box included, ends here before the entry counter is raised
        // or a row appended.
        if (answer != QMessageBox::Yes)
            return -1;
    }

    // The counter sits in the row with id 1 and is submitted separately, before the report row is
    // appended. It plays no part in the report number, which comes from the highest existing one.
    // A missing value reads as 0 and becomes 1.
    const int counter = doc.modelKvz()->dataById(1, QStringLiteral("entrycounter"), Qt::EditRole).toInt();
    doc.modelKvz()->setDataById(1, QStringLiteral("entrycounter"), counter + 1, Qt::EditRole);
    doc.modelKvz()->submitAll();

    // Without a stored id this is a null string, which is replaced by the empty text in the row
    // below.
    const QString userId = QSettings().value(QLatin1String(UidSettingsKey)).toString();
    // an empty text, not NULL: the text columns are NOT NULL
    const QString empty = QStringLiteral("");
    // Taken once, so that the date and the three time columns of the row come from the same
    // instant, even around midnight.
    const QDateTime now = KVZClock::now();
    // The number is stored with the draft mark's text appended, so the column holds more than
    // digits. An invalid QVariant() stands for NULL. The texts use the empty string instead, since
    // NULL would break the NOT NULL rule.
    const QHash<QString, QVariant> values{
        {QStringLiteral("locked"), 0},
        {QStringLiteral("persistent_document"), QVariant()},
        {QStringLiteral("persistent_document_ct"), QVariant()},
        {QStringLiteral("number"), number + KVZDraftMark::text()},
        {QStringLiteral("inspection_date"), now.date()},
        {QStringLiteral("inspection_time_from"), now.time()},
        {QStringLiteral("inspection_time_to"), now.time()},
        {QStringLiteral("env_time"), now.time()},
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
    return doc.modelEntryAll()->appendRow(values);
}

// ---- section rows of a report ----

namespace {
// Looks up the code that goes into the type column, keeping the codes in the one table of
// KVZSections.
int typeCode(KVZDocument::EntrySection section)
{
    return KVZSections::of(section).typeCode;
}

// Starting values shared by progress() and acceptance(). There is no pos here, as
// appendWithNextPos() adds it; a company not yet chosen is NULL.
QHash<QString, QVariant> progressRow(int entryId, KVZDocument::EntrySection section)
{
    return {{QStringLiteral("entry_id"), entryId},
            {QStringLiteral("type"), typeCode(section)},
            {QStringLiteral("roomname"), QStringLiteral("")},
            {QStringLiteral("roombook_number"), QStringLiteral("")},
            {QStringLiteral("description"), QStringLiteral("")},
            {QStringLiteral("company_id"), QVariant()},
            {QStringLiteral("date"), QVariant()},
            {QStringLiteral("image_cnt"), 0}};
}

QHash<QString, QVariant> taskRow(int entryId, KVZDocument::EntrySection section)
{
    return {{QStringLiteral("entry_id"), entryId},
            {QStringLiteral("type"), typeCode(section)},
            {QStringLiteral("description"), QStringLiteral("")},
            {QStringLiteral("company_id"), QVariant()}};
}

// Appends at the end of the model with pos = largest pos + 1 (gaps are kept).
int appendWithNextPos(KVZSqlTableModel* model, QHash<QString, QVariant> values)
{
    // Rows at 1, 2 and 5 lead to 6, so a gap left by a deleted row isn't filled. The insert
    // replaces a pos the caller may have set and changes only this function's own copy of the
    // values.
    values.insert(QStringLiteral("pos"), model->maxPos() + 1);
    return model->appendRow(values);
}
} // namespace

int KVZNewRows::attendee(int entryId)
{
    return appendWithNextPos(doc.modelEntryAttendee(entryId),
                             {{QStringLiteral("entry_id"), entryId},
                              {QStringLiteral("company_id"), QVariant()},
                              {QStringLiteral("comment"), QStringLiteral("")}});
}

int KVZNewRows::workforce(int entryId)
{
    return appendWithNextPos(doc.modelEntryWorkforce(entryId),
                             {{QStringLiteral("entry_id"), entryId},
                              {QStringLiteral("company_id"), QVariant()},
                              {QStringLiteral("comment"), QStringLiteral("")},
                              {QStringLiteral("person_count"), 0},
                              {QStringLiteral("person_type"), QStringLiteral("")}});
}

// workforceId links the record to its workforce row; sectionRow() passes 0 for a record that has
// none. Times, breaks and hours start as NULL, which keeps "not entered" apart from a real zero or
// midnight.
int KVZNewRows::timeRecording(int entryId, int workforceId)
{
    // pos counts over all time records of the report, not only this workforce row's
    return appendWithNextPos(doc.modelEntryTimeRecording(entryId),
                             {{QStringLiteral("entry_id"), entryId},
                              {QStringLiteral("workforce_id"), workforceId},
                              {QStringLiteral("person_count"), 0},
                              {QStringLiteral("person_type"), QStringLiteral("")},
                              {QStringLiteral("time_from"), QVariant()},
                              {QStringLiteral("time_to"), QVariant()},
                              {QStringLiteral("breaks"), QVariant()},
                              {QStringLiteral("hours"), QVariant()}});
}

// The section both selects the model and sets the type code, so the two can't disagree within one
// call.
int KVZNewRows::progress(KVZDocument::EntrySection section, int entryId)
{
    return appendWithNextPos(doc.modelEntrySection(section, entryId), progressRow(entryId, section));
}

int KVZNewRows::acceptance(int entryId)
{
    QHash<QString, QVariant> values = progressRow(entryId, KVZDocument::SectionAcceptance);
    // Acceptance rows take the shared progress values except for the date, so that key is removed
    // before the row is appended.
    values.remove(QStringLiteral("date"));
    return appendWithNextPos(doc.modelEntryAcceptance(entryId), values);
}

namespace {
// Photos are numbered by their count, not by the largest pos.
int appendPhoto(KVZSqlTableModel* model, int entryId, KVZDocument::EntrySection section, const QDate& date,
                const QString& caption, int imageId)
{
    // The position below depends on rowCount(), so rows not loaded yet would make it too low.
    model->fetch_all();
    // With three rows present the new photo gets pos 4. An imageId of 0 means no image and is
    // stored as NULL, not as a reference to an image 0. A null caption becomes the empty text, and
    // relation_id starts at -1.
    return model->appendRow(
        {{QStringLiteral("entry_id"), entryId},
         {QStringLiteral("pos"), model->rowCount() + 1},
         {QStringLiteral("type"), typeCode(section)},
         {QStringLiteral("photo_image_id"), imageId == 0 ? QVariant() : QVariant(imageId)},
         {QStringLiteral("caption"), caption.isNull() ? QStringLiteral("") : caption},
         {QStringLiteral("comment"), QStringLiteral("")},
         {QStringLiteral("date"), date},
         {QStringLiteral("relation_id"), -1}});
}
} // namespace

// Goes through appendPhoto() and not appendWithNextPos(), so the position follows the count of
// photos in this section's model.
int KVZNewRows::photo(KVZDocument::EntrySection section, int entryId, const QDate& date,
                      const QString& caption, int imageId)
{
    return appendPhoto(doc.modelEntrySection(section, entryId), entryId, section, date, caption, imageId);
}

// Like progress(), but with the shorter set of columns from taskRow(), without room, date or image
// count.
int KVZNewRows::task(KVZDocument::EntrySection section, int entryId)
{
    return appendWithNextPos(doc.modelEntrySection(section, entryId), taskRow(entryId, section));
}

int KVZNewRows::constructionMeasure(int entryId)
{
    // Read once so that start and end are equal in a new row; two separate reads could differ.
    const QTime now = KVZClock::now().time();
    return appendWithNextPos(doc.modelEntryConstructionmeasure(entryId),
                             {{QStringLiteral("entry_id"), entryId},
                              {QStringLiteral("description"), QStringLiteral("")},
                              {QStringLiteral("timefrom"), now},
                              {QStringLiteral("timeto"), now},
                              {QStringLiteral("location"), QVariant()},
                              {QStringLiteral("kks"), QVariant()},
                              {QStringLiteral("company_id"), QVariant()}});
}

// The quantity starts as NULL, meaning not entered, whereas the material temperature starts as the
// number 0.
int KVZNewRows::constructionMaterial(int entryId)
{
    return appendWithNextPos(doc.modelEntryConstructionmaterial(entryId),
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

// The delivery date is preset to today, unlike the dates of progress rows, which start as NULL.
int KVZNewRows::scheduledDelivery(int entryId)
{
    return appendWithNextPos(doc.modelEntryScheduleddelivery(entryId),
                             {{QStringLiteral("entry_id"), entryId},
                              {QStringLiteral("deliverynumber"), QStringLiteral("")},
                              {QStringLiteral("deliveryindex"), QStringLiteral("")},
                              {QStringLiteral("deliverydate"), KVZClock::today()},
                              {QStringLiteral("company_id"), QVariant()},
                              {QStringLiteral("comment"), QStringLiteral("")},
                              {QStringLiteral("document"), QStringLiteral("")}});
}

// The time is preset to the moment the row is added.
int KVZNewRows::telephoneNotice(int entryId)
{
    return appendWithNextPos(doc.modelEntryTelephoneNotice(entryId),
                             {{QStringLiteral("entry_id"), entryId},
                              {QStringLiteral("description"), QStringLiteral("")},
                              {QStringLiteral("company_id"), QVariant()},
                              {QStringLiteral("time"), KVZClock::now().time()}});
}

int KVZNewRows::concern(int entryId)
{
    return appendWithNextPos(doc.modelEntryConcern(entryId),
                             {{QStringLiteral("entry_id"), entryId},
                              {QStringLiteral("description"), QStringLiteral("")},
                              {QStringLiteral("company_id"), QVariant()}});
}

// Entry, exit, operating and down times start as NULL, so a new row doesn't look like one with
// zero hours.
int KVZNewRows::equipment(int entryId)
{
    return appendWithNextPos(doc.modelEntryEquipment(entryId),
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
// The category is the list number given to company(). A null type is turned into the empty text,
// as are the address columns, so callers may pass QString() for a company without a type.
QHash<QString, QVariant> emptyCompany(int category, const QString& type)
{
    QHash<QString, QVariant> values{{QStringLiteral("category"), category},
                                    {QStringLiteral("type"), type.isNull() ? QStringLiteral("") : type}};
    for (const char* column : {"firstname", "lastname", "company", "street", "plz", "city", "telephone",
                               "telefax", "mobile", "email"})
        values.insert(QLatin1String(column), QStringLiteral(""));
    return values;
}
} // namespace

// Any list other than 1 lands in the second model, yet the number is written to category
// unchanged, so callers must pass 1 or 2.
int KVZNewRows::company(int list, const QString& type)
{
    return appendWithNextPos(list == 1 ? doc.m_modelCompany1 : doc.m_modelCompany2, emptyCompany(list, type));
}

// The row gets a translated default name and no pos.
int KVZNewRows::addresslist()
{
    return doc.modelAddresslist()->appendRow({{QStringLiteral("name"), KVZDocument::tr("Neue Adressliste")}});
}

// The two flags are stored as the numbers 1 and 0. The list id both selects the model and is
// written into the row, which ties the item to its list.
int KVZNewRows::addresslistItem(int addresslistId, bool active, bool bcc)
{
    return doc.modelAddresslistItem(addresslistId)
        ->appendRow({{QStringLiteral("addresslist_id"), addresslistId},
                     {QStringLiteral("active"), active ? 1 : 0},
                     {QStringLiteral("bcc"), bcc ? 1 : 0},
                     {QStringLiteral("type"), QStringLiteral("")},
                     {QStringLiteral("lastname"), QStringLiteral("")},
                     {QStringLiteral("company"), QStringLiteral("")},
                     {QStringLiteral("email"), QStringLiteral("")}});
}

// Maps a section to the method that knows its columns. imageId and caption matter for the photo
// sections alone and are ignored otherwise.
int KVZNewRows::sectionRow(KVZDocument::EntrySection section, int entryId, int imageId, const QString& caption)
{
    switch (section) {
    case KVZDocument::SectionAttendee:
        return attendee(entryId);
    case KVZDocument::SectionWorkforce:
        return workforce(entryId);
    case KVZDocument::SectionTimeRecording:
        return timeRecording(entryId, 0);
    case KVZDocument::SectionDelay:
    case KVZDocument::SectionObstruction:
    case KVZDocument::SectionDfcy:
        return progress(section, entryId);
    case KVZDocument::SectionAcceptance:
        return acceptance(entryId);
    case KVZDocument::SectionPhoto1:
    case KVZDocument::SectionPhoto2:
    case KVZDocument::SectionPhoto3:
    case KVZDocument::SectionPhoto4:
    case KVZDocument::SectionPhoto5:
        return photo(section, entryId, KVZClock::today(), caption, imageId);
    case KVZDocument::SectionDirective:
    case KVZDocument::SectionAuxiliaryservice:
        return task(section, entryId);
    case KVZDocument::SectionTelephoneNotice:
        return telephoneNotice(entryId);
    case KVZDocument::SectionConcern:
        return concern(entryId);
    case KVZDocument::SectionConstructionmeasure:
        return constructionMeasure(entryId);
    case KVZDocument::SectionConstructionmaterial:
        return constructionMaterial(entryId);
    case KVZDocument::SectionScheduleddelivery:
        return scheduledDelivery(entryId);
    case KVZDocument::SectionEquipment:
        return equipment(entryId);
    // The end marker of the enum isn't a section and leads to -1. It is listed in place of a
    // default so that compilers can warn when a new section has no case.
    case KVZDocument::EntrySectionCount:
        break;
    }
    return -1;
}
