#pragma once

#include "kvzdocument.h"

#include <QDate>
#include <QString>

// Appends new rows with their starting values: a report, the rows of its
// sections, companies, address lists and their items. Each returns the new
// row, or -1.
class KVZNewRows
{
public:
    // The settings key of this computer's author id, stamped on new reports.
    static constexpr const char* UidSettingsKey = "entry/UID";

    explicit KVZNewRows(KVZDocument& doc);

    // A new report numbered after the highest; asks before reusing a number of the predecessor file.
    int report();

    int attendee(int entryId);
    int workforce(int entryId);
    int timeRecording(int entryId, int workforceId);
    // Delay, obstruction or deficiency.
    int progress(KVZDocument::EntrySection section, int entryId);
    int acceptance(int entryId);
    int photo(KVZDocument::EntrySection section, int entryId, const QDate& date, const QString& caption,
              int imageId);
    // Directive or auxiliary service.
    int task(KVZDocument::EntrySection section, int entryId);
    int constructionMeasure(int entryId);
    int constructionMaterial(int entryId);
    int scheduledDelivery(int entryId);
    int telephoneNotice(int entryId);
    int concern(int entryId);
    int equipment(int entryId);
    // A new row of any section: time records belong to no workforce row, photos are dated today.
    int sectionRow(KVZDocument::EntrySection section, int entryId, int imageId, const QString& caption);

    // list 1 the persons involved (with their type), 2 the companies.
    int company(int list, const QString& type);
    int addresslist();
    int addresslistItem(int addresslistId, bool active, bool bcc);

private:
    KVZDocument& doc;
};
