// Saving and loading a settings file that carries the auto-text lists of eleven
// languages (30 lists of 500 entries each) and eleven printout-text groups,
// against QSettings reading (for the save) and writing (for the load) the same
// keys directly, in turn. Prints medians with their range and the ratios; the aim
// is at most 2 each way.
//
//   bench_settingsfile [--pairs N] [--lists N] [--entries N]
#include "benchsupport.h"
#include "ckzprintsettingssections.h"
#include "kvzcompletersettingsblock.h"
#include "kvzmessagebox.h"
#include "kvzsettingsfile.h"
#include "kvztestsupport.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

namespace {
using Store = QList<QPair<QString, QVariant>>;

// The keys of the auto-text lists and printout texts, as the program stores them.
Store contents(int lists, int entries)
{
    // Each language adds lists × (entries + 3) + 184 pairs. With 30 lists of 500 entries that is
    // 30 × 503 + 184 = 15,274; the 184 are the version, two keys for each of the 91 texts, and
    // their size.
    Store store;
    for (const int code : KVZSettingsFile::LanguageCodes) {
        for (int list = 0; list < lists; ++list) {
            const QString group = QStringLiteral("completer_%1/Tabelle %2/simple/").arg(code).arg(list);
            store.append({group + QStringLiteral("regIdx"), list % 8});
            store.append({group + QStringLiteral("enabled"), true});
            // Indices start at 1 and the count goes under values/size, the layout QSettings itself
            // gives an array. The keys can therefore be set one by one here and still be read as
            // an array.
            for (int i = 1; i <= entries; ++i)
                store.append({group + QStringLiteral("values/%1/centry").arg(i),
                              QStringLiteral("Eintrag %1 der Liste %2: Estrich im Treppenhaus Achse %3")
                                  .arg(i)
                                  .arg(list)
                                  .arg(i % 17)});
            store.append({group + QStringLiteral("values/size"), entries});
        }
        const QString texts = QStringLiteral("printTexts_%1/").arg(code);
        store.append({texts + QStringLiteral("version"), 3});
        for (int i = 1; i <= 91; ++i) {
            store.append(
                {texts + QStringLiteral("values/%1/centry").arg(i), QStringLiteral("Text %1:").arg(i)});
            store.append({texts + QStringLiteral("values/%1/transEntry").arg(i),
                          QStringLiteral("Eigener Text %1:\nzweite Zeile").arg(i)});
        }
        store.append({texts + QStringLiteral("values/size"), 91});
    }
    return store;
}

// Runs before the direct write and again before the load, so that both fill an empty store instead
// of replacing values that are already there.
void clearStore()
{
    QSettings settings;
    settings.clear();
    // Flushes the clearing here, outside the timings; otherwise the next timed step could have to
    // write it out as well.
    settings.sync();
}

void writeDirectly(const Store& store)
{
    QSettings settings;
    for (const auto& entry : store)
        settings.setValue(entry.first, entry.second);
    // setValue may change only the copy in memory. Syncing inside the timed step makes the writing
    // out part of the figure, as it is in loadFile.
    settings.sync();
}

// Asks the store for its keys instead of taking the list from contents, so writeDirectly has to
// have filled it first.
void readDirectly()
{
    QSettings settings;
    // Adding up the lengths puts every value read to use, and a sum of 0 shows that the baseline
    // had nothing to read.
    qint64 length = 0;
    for (const QString& key : settings.allKeys())
        length += settings.value(key).toString().size();
    if (length == 0)
        std::fprintf(stderr, "nothing read\n");
}

void loadFile(const QString& file)
{
    if (KVZSettingsFile::read(file, nullptr, false) != KVZSettingsFile::Complete)
        std::fprintf(stderr, "load failed\n");
    // QSettings objects for the same store share their pending changes within a process, so this
    // temporary one can flush what others have set. It keeps the load comparable with
    // writeDirectly, which also ends in a sync.
    QSettings().sync();
}
} // namespace

// Besides being printed, this text is parsed for the accepted options. A new option has to be
// named here as well as read in main.
constexpr char Usage[] = "bench_settingsfile [--pairs N] [--lists N] [--entries N]";

int main(int argc, char* argv[])
{
    // Has to come before the QApplication, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    KvzTest::init();
    const QStringList args = app.arguments();
    const int answered = KvzBench::answerCommandLine(args, Usage);
    if (answered != KVZCommandLine::GoOn)
        return answered;
    const int pairs = KvzBench::intOption(args, QStringLiteral("--pairs"), 5);
    const int lists = KvzBench::intOption(args, QStringLiteral("--lists"), 30);
    const int entries = KvzBench::intOption(args, QStringLiteral("--entries"), 500);

    // Only the two blocks, and nothing taken up after a load.
    CKzPrintSettingsSections::registerSections();
    KVZCompleterSettingsBlock::registerSection();
    KVZSettingsFile::registerAfterImport(QStringLiteral("printout"), [] {});

    const Store store = contents(lists, entries);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.sxf"));
    std::printf("%d keys, load %s\n", int(store.size()), qPrintable(KvzBench::loadAverage()));

    // Entry i of all four series comes from the same round; the ratios pair them by that index.
    std::vector<double> saves, reads, loads, writes;
    for (int pair = 0; pair < pairs; ++pair) {
        // The order within a round matters: the direct write fills the store that both the direct
        // read and the save then use, and the save leaves the file that the load takes after the
        // second clearing.
        clearStore();
        writes.push_back(KvzBench::timeMs([&] { writeDirectly(store); }));
        reads.push_back(KvzBench::timeMs(readDirectly));
        saves.push_back(KvzBench::timeMs([&] { KVZSettingsFile::write(file); }));
        clearStore();
        loads.push_back(KvzBench::timeMs([&] { loadFile(file); }));
    }
    std::printf("save %s, QSettings read %s, ratio %s\n",
                qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(saves), "ms")),
                qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(reads), "ms")),
                qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(KvzBench::ratios(saves, reads)), "")));
    std::printf("load %s, QSettings write %s, ratio %s\n",
                qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(loads), "ms")),
                qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(writes), "ms")),
                qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(KvzBench::ratios(loads, writes)), "")));
    return 0;
}
