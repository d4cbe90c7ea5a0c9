// Highlighting a German text of 200 paragraphs of 100 words, 5 % of them misspelled,
// against calling spell on the same words directly. Both use one spell checker over
// the German dictionary the build lays beside bin/. Runs are taken in pairs, in turn;
// the first pair warms up.
//
// Then one paragraph of English (words of the English dictionary beside it, with
// commas and full stops) of each size given, nearly every word unknown in German:
// highlighting it against spell on the parts the highlighter checks, in turn.
//
//   bench_spelling [--pairs N] [--paragraphs N] [--words N] [--kilobytes A,B]
#include "benchsupport.h"
#include "diarygenerator.h"
#include "kvzspellchecker.h"
#include "kvzspellcheckerhighlighter.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>

#include <cstdio>
#include <functional>
#include <vector>

namespace {
const QStringList siteWords{
    "Baustelle", "Beton",     "Bewehrung", "Schalung", "Decke",     "Wand",       "Fundament", "Kran",
    "Gerüst",    "Polier",    "Bauleiter", "Prüfung",  "Abnahme",   "Mangel",     "Fenster",   "Dach",
    "Estrich",   "Putz",      "Fliesen",   "Leitung",  "Treppe",    "Keller",     "heute",     "wurde",
    "die",       "der",       "das",       "und",      "mit",       "im",         "auf",       "nach",
    "geliefert", "eingebaut", "betoniert", "geprüft",  "verlegt",   "montiert",   "Wetter",    "trocken",
    "Regen",     "Stunden",   "Arbeiter",  "Firma",    "Lieferung", "Stahl",      "Holz",      "Ziegel",
    "Mörtel",    "Dämmung",   "Fassade",   "Boden",    "Rohbau",    "Elektriker", "Maler",     "Zimmerer"};

// "Baustelle" -> "Bausetlle": two inner letters swapped; a word the dictionary rejects.
QString misspell(const QString& word, KVZSpellChecker& checker)
{
    for (int i = 1; i + 2 < word.size(); ++i) {
        QString wrong = word;
        const QChar first = wrong.at(i);
        wrong[i] = wrong.at(i + 1);
        wrong[i + 1] = first;
        if (wrong != word && !checker.spell(wrong))
            return wrong;
    }
    return word + QStringLiteral("xq");
}

// The plain words of a hunspell word list (affix flags cut off).
QStringList dictionaryWords(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList words;
    const QRegularExpression letters(QStringLiteral("^[A-Za-z]{2,}$"));
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString word = QString::fromUtf8(line.left(line.indexOf('/'))).trimmed();
        if (letters.match(word).hasMatch())
            words << word;
    }
    return words;
}

// One paragraph of about `kilobytes` KB: random words, a comma after every 9th, a
// full stop after every 17th.
QString englishParagraph(const QStringList& vocabulary, int kilobytes)
{
    QRandomGenerator random(87);
    QString text;
    for (int i = 1; text.size() < kilobytes * 1024; ++i) {
        QString word = vocabulary.at(random.bounded(vocabulary.size()));
        if (i % 17 == 1)
            word[0] = word.at(0).toUpper();
        text += word;
        text += i % 17 == 0 ? QStringLiteral(". ") : i % 9 == 0 ? QStringLiteral(", ") : QStringLiteral(" ");
    }
    return text.trimmed();
}

// Each step timed once a round, in turn; the first round warms up.
std::vector<std::vector<double>> inTurn(int rounds, const std::vector<std::function<void()>>& steps)
{
    std::vector<std::vector<double>> times(steps.size());
    for (int i = 0; i <= rounds; ++i) {
        for (size_t k = 0; k < steps.size(); ++k) {
            const double ms = KvzBench::timeMs(steps[k]);
            if (i > 0)
                times[k].push_back(ms);
        }
    }
    return times;
}

// One line of figures: the median and range, and their ratio to the baseline's.
void printTimes(const char* label, const std::vector<double>& times,
                const std::vector<double>* baseline = nullptr)
{
    std::printf("  %-29s %s", label, qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(times), " ms")));
    if (baseline)
        std::printf(", ratio %s", qPrintable(KvzBench::formatSpread(
                                      KvzBench::spreadOf(KvzBench::ratios(times, *baseline)), "")));
    std::printf("\n");
}

// The baseline: spell on every word.
int rejections(const KVZSpellChecker& checker, const QStringList& words)
{
    int rejected = 0;
    for (const QString& word : words)
        rejected += checker.spell(word) ? 0 : 1;
    return rejected;
}

// The one-paragraph case: highlighting against spell on every part in turn.
void benchParagraph(KVZSpellChecker& checker, const QStringList& vocabulary, int kilobytes, int pairs)
{
    const QString text = englishParagraph(vocabulary, kilobytes);
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("[ .]+")), Qt::SkipEmptyParts);
    QTextDocument document;
    document.setPlainText(text);
    auto* highlighter = new KVZSpellCheckerHighlighter(&document);
    int rejected = 0;
    const std::vector<std::vector<double>> times =
        inTurn(pairs, {[&] { highlighter->rehighlight(); }, [&] { rejected = rejections(checker, parts); }});
    const std::vector<double>& highlighted = times[0];
    const std::vector<double>& direct = times[1];
    std::printf("one paragraph of %d KB, %d words (%d rejected, %d distinct), %d rounds:\n", kilobytes,
                int(parts.size()), rejected, int(QSet<QString>(parts.cbegin(), parts.cend()).size()), pairs);
    printTimes("spell on the words", direct);
    printTimes("highlighting", highlighted, &direct);
}

QStringList makeWords(KVZSpellChecker& checker, int count, int* misspelled)
{
    QStringList correct;
    for (const QString& word : siteWords) {
        if (checker.spell(word))
            correct << word;
    }
    QRandomGenerator random(44);
    QStringList words;
    *misspelled = 0;
    for (int i = 0; i < count; ++i) {
        const QString word = correct.at(random.bounded(correct.size()));
        const bool wrong = i % 20 == 7; // 5 %
        words << (wrong ? misspell(word, checker) : word);
        *misspelled += wrong ? 1 : 0;
    }
    return words;
}
} // namespace

constexpr char Usage[] = "bench_spelling [--pairs N] [--paragraphs N] [--words N] [--kilobytes A,B]";

int main(int argc, char* argv[])
{
    const auto app = KvzBench::startApplication(argc, argv);
    const QStringList args = app->arguments();
    const int answered = KvzBench::answerCommandLine(args, Usage);
    if (answered != KVZCommandLine::GoOn)
        return answered;
    const int pairs = KvzBench::intOption(args, QStringLiteral("--pairs"), 7);
    const int paragraphs = KvzBench::intOption(args, QStringLiteral("--paragraphs"), 200);
    const int perParagraph = KvzBench::intOption(args, QStringLiteral("--words"), 100);

    const QString base =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../Dictionaries/kvz_DE"));
    KVZSpellChecker checker{QString()};
    checker.initHunspell(base);
    checker.setActive(true);
    spellChecker = &checker;
    if (!checker.spell(QStringLiteral("Baustelle"))) {
        std::printf("no German dictionary at %s\n", qPrintable(base));
        return 1;
    }

    int misspelled = 0;
    const QStringList words = makeWords(checker, paragraphs * perParagraph, &misspelled);
    QStringList lines;
    for (int p = 0; p < paragraphs; ++p)
        lines << words.mid(p * perParagraph, perParagraph).join(QLatin1Char(' '));
    const QString text = lines.join(QLatin1Char('\n'));
    // The highlighter's own pass: every block split, checked and marked, the marks
    // handed to the block layouts. A document without a layout engine shapes no text.
    QTextDocument bare;
    bare.setPlainText(text);
    auto* bareHighlighter = new KVZSpellCheckerHighlighter(&bare);
    // The same in a document laid out 800 px wide, as a text edit holds it: Qt lays out
    // every marked paragraph again.
    QTextDocument laidOut;
    laidOut.setTextWidth(800);
    laidOut.documentLayout();
    laidOut.setPlainText(text);
    auto* laidOutHighlighter = new KVZSpellCheckerHighlighter(&laidOut);
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));

    int rejected = 0;
    const std::vector<std::vector<double>> times = inTurn(
        pairs, {[&] { bareHighlighter->rehighlight(); }, [&] { rejected = rejections(checker, words); },
                [&] { laidOutHighlighter->rehighlight(); }});
    const std::vector<double>& highlighted = times[0];
    const std::vector<double>& direct = times[1];
    const std::vector<double>& withLayout = times[2];
    std::printf("%d paragraphs of %d words, %d misspelled (%d rejected), %d rounds:\n", paragraphs,
                perParagraph, misspelled, rejected, pairs);
    printTimes("spell on the words", direct);
    printTimes("highlighting", highlighted, &direct);
    printTimes("highlighting with Qt's layout", withLayout, &direct);

    const QStringList vocabulary = dictionaryWords(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../Dictionaries/kvz_EN.dic")));
    if (vocabulary.isEmpty()) {
        std::printf("no English dictionary beside bin/\n");
        return 1;
    }
    for (const QString& size :
         KvzBench::stringOption(args, QStringLiteral("--kilobytes"), QStringLiteral("100,200")).split(','))
        benchParagraph(checker, vocabulary, size.toInt(), pairs);
    spellChecker = nullptr;
    return 0;
}
