// Builds the sample diary "Ejemplo.kz2" through the document's own operations:
// a few reports with rows in every section and a few photos, marked as the
// sample project ("isdp" = 42 in its meta table).
//
//   make_demo_project OUTPUT

#include "kvzallentrytablemodel.h"
#include "kvzcommandline.h"
#include "kvzdocument.h"
#include "kvzlockinfo.h"
#include "kvzmessagebox.h"
#include "kvzsqltablemodel.h"

#include <QApplication>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QSqlQuery>
#include <QStandardPaths>

#include <cstdio>
#include <functional>

namespace {
// picture() moves its dark bar down 60 pixels per report inside a block that covers y 250 to 549.
// Three reports put it at 250, 310 and 370; a sixth would start at 550, below the block.
constexpr int Reports = 3;
constexpr const char* SampleKey = "isdp";
constexpr int SampleMark = 42;

struct SectionText
{
    KVZDocument::EntrySection section;
    const char* column; // null: the row keeps the texts its append gave it
    const char* text;
};

// One line per section; photos are added separately with their pictures.
const SectionText SectionTexts[] = {
    {KVZDocument::SectionAttendee, "comment", "Bauleitung und Polier"},
    {KVZDocument::SectionWorkforce, "comment", "Rohbau, Kolonne Nord"},
    {KVZDocument::SectionTimeRecording, nullptr, nullptr},
    {KVZDocument::SectionDelay, "description", "Betonlieferung zwei Stunden verspätet"},
    {KVZDocument::SectionObstruction, "description", "Zufahrt durch Leitungsarbeiten gesperrt"},
    {KVZDocument::SectionDfcy, "description", "Abplatzung an der Treppenwange"},
    {KVZDocument::SectionAcceptance, "description", "Bewehrung Decke über EG abgenommen"},
    {KVZDocument::SectionDirective, "description", "Schalung vor dem Betonieren reinigen"},
    {KVZDocument::SectionAuxiliaryservice, "description", "Zusätzliche Kernbohrung im Keller"},
    {KVZDocument::SectionTelephoneNotice, "description", "Statiker: Freigabe der Deckenbewehrung"},
    {KVZDocument::SectionConcern, "description", "Bedenken gegen Frostschutz des Estrichs"},
    {KVZDocument::SectionConstructionmeasure, "description", "Betonieren der Decke über EG"},
    {KVZDocument::SectionConstructionmaterial, "material", "Beton C25/30"},
    {KVZDocument::SectionScheduleddelivery, "comment", "Ausführungsplan Decke, Index b"},
    {KVZDocument::SectionEquipment, "equipment", "Turmdrehkran"},
};

// Indexed by category: the order must follow the photo sections from SectionPhoto1 on, and the
// count must match the loop in fillReport().
const char* const PhotoCaptions[] = {"Leistungsstand", "Mangel", "Behinderung", "Baumaßnahme", "Baustoff"};


// Needs a running QApplication, since it paints on a QPixmap. Both indexes count from 0, and
// category must be a valid index into PhotoCaptions.
QPixmap picture(int report, int category)
{
    QPixmap pixmap(800, 600);
    QPainter painter(&pixmap);
    QLinearGradient sky(0, 0, 0, 600);
    // Red runs from 120 to 200 over the five categories and blue from 210 down to 180 over the
    // three reports, which keeps both within 0 to 255 and makes the pictures differ.
    sky.setColorAt(0, QColor(120 + 20 * category, 160, 210 - 15 * report));
    sky.setColorAt(1, QColor(190, 180, 150));
    painter.fillRect(pixmap.rect(), sky);
    painter.fillRect(QRect(150, 250, 500, 300), QColor(150, 150, 150));
    painter.fillRect(QRect(150, 250 + 60 * report, 500, 20), QColor(90, 90, 90));
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 28));
    painter.drawText(
        pixmap.rect().adjusted(0, 40, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
        QStringLiteral("%1 – Bericht %2").arg(QString::fromUtf8(PhotoCaptions[category])).arg(report + 1));
    // Ends the painting before the pixmap is returned, so no painter is still active on it.
    painter.end();
    return pixmap;
}

// Appends the rows, sets their texts, adds the photos and finally submits each section. It stops
// at the first failure and does not take back what was already added.
bool fillReport(KVZDocument& doc, int entryId, int report)
{
    for (const SectionText& s : SectionTexts) {
        const int row = doc.appendSectionRow(s.section, entryId);
        if (row < 0)
            return false;
        // The texts hold umlauts and are read as UTF-8, while the column names are plain ASCII.
        if (s.column && !doc.modelEntrySection(s.section, entryId)
                             ->setData(row, QLatin1String(s.column), QString::fromUtf8(s.text)))
            return false;
    }
    for (int category = 0; category < 5; ++category) {
        const int imageId = doc.createImage(picture(report, category));
        // Relies on the five photo sections having consecutive enum values.
        const auto section = KVZDocument::EntrySection(KVZDocument::SectionPhoto1 + category);
        // The image id is tested first, so a picture that could not be stored never gets a row.
        if (imageId <= 0 ||
            doc.appendSectionRow(section, entryId, imageId, QString::fromUtf8(PhotoCaptions[category])) < 0)
            return false;
    }
    // Runs over the whole enum range, so a section added to the table above is submitted without a
    // change here.
    for (int section = 0; section < KVZDocument::EntrySectionCount; ++section) {
        if (!doc.modelEntrySection(KVZDocument::EntrySection(section), entryId)->submitAll())
            return false;
    }
    return true;
}

bool fillDiary(KVZDocument& doc)
{
    QList<int> ids{1}; // the first report comes with the new diary
    // Starts at 1 because one report already exists: with Reports at 3, two are appended.
    for (int n = 1; n < Reports; ++n) {
        const int row = doc.appendEntry();
        if (row < 0)
            return false;
        // The id is read before submitAll(), while row is still the number appendEntry() has just
        // returned.
        ids << doc.modelEntryAll()->data(row, QStringLiteral("id"), Qt::EditRole).toInt();
        doc.modelEntryAll()->submitAll();
    }
    for (int i = 0; i < ids.size(); ++i) {
        if (!fillReport(doc, ids.at(i), i))
            return false;
    }
    // Needs the database of a created document, and has to run before the save so that the mark is
    // part of the written file.
    QSqlQuery mark(*KVZDocument::database());
    mark.prepare(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES (?, ?)"));
    mark.addBindValue(QLatin1String(SampleKey));
    mark.addBindValue(QString::number(SampleMark));
    return mark.exec();
}
} // namespace

int main(int argc, char* argv[])
{
    // Qt picks its platform plugin when QApplication is constructed, so this must come first. A
    // value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tramveld - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvodex"));
    // The build must not read or change the settings of the person building it.
    QStandardPaths::setTestModeEnabled(true);
    KVZCommandLine commandLine(app.arguments());
    commandLine.expectFiles(1, 1);
    const int answered = commandLine.answer(QStringLiteral("usage: make_demo_project OUTPUT"), QString());
    // Any other value is the exit code. Past this point there is exactly one file argument, which
    // first() below relies on.
    if (answered != KVZCommandLine::GoOn)
        return answered;
    const QString output = commandLine.files().first();
    // The build owns the sample: whatever an earlier run or a crash left goes.
    QFile::remove(output);
    QFile::remove(output + QStringLiteral(".workingcopy"));
    QFile::remove(KVZLockInfo::pathFor(output));
    // A build never waits for an answer: boxes are recorded and printed on failure.
    KVZMessageBox::setTestMode(true);
    // Returns 1, so that main() can print the reason and leave in one statement.
    const auto fail = [](const QString& what) {
        std::fprintf(stderr, "%s\n", qPrintable(what));
        for (const KVZMessageBox::Shown& box : KVZMessageBox::shown())
            std::fprintf(stderr, "  %s: %s\n", qPrintable(box.title), qPrintable(box.text));
        return 1;
    };

    KVZDocument doc;
    // The order counts: fillDiary() runs only if the document was created.
    if (!doc.createDocument(false) || !fillDiary(doc))
        return fail(QStringLiteral("cannot build the sample diary"));
    doc_modified = true;
    // saveDocument() reports success with 0, closeDocument() with true, hence the two different
    // tests.
    if (doc.saveDocument(output) != 0 || !doc.closeDocument())
        return fail(QStringLiteral("cannot write ") + output);
    return 0;
}
