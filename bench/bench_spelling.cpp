// Highlighting a German text of 200 paragraphs of 100 words, 5 % of them misspelled,
// against calling spell on the same words directly. Both use one spell checker over
// the German dictionary the build lays beside bin/. Runs are taken in pairs, in turn;
// the first pair warms up.
//
//   bench_spelling [--pairs N] [--paragraphs N] [--words N]
#include "benchsupport.h"
#include "diarygenerator.h"
#include "kvzspellchecker.h"
#include "kvzspellcheckerhighlighter.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTextDocument>

#include <cstdio>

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

int main(int argc, char* argv[])
{
    const auto app = KvzBench::startApplication(argc, argv);
    const QStringList args = app->arguments();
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

    std::vector<double> highlighted, withLayout, direct;
    int rejected = 0;
    for (int i = 0; i <= pairs; ++i) {
        const double h = KvzBench::timeMs([&] { bareHighlighter->rehighlight(); });
        const double d = KvzBench::timeMs([&] {
            rejected = 0;
            for (const QString& word : words)
                rejected += checker.spell(word) ? 0 : 1;
        });
        const double l = KvzBench::timeMs([&] { laidOutHighlighter->rehighlight(); });
        if (i > 0) {
            highlighted.push_back(h);
            direct.push_back(d);
            withLayout.push_back(l);
        }
    }
    std::printf("%d paragraphs of %d words, %d misspelled (%d rejected), %d rounds:\n", paragraphs,
                perParagraph, misspelled, rejected, pairs);
    std::printf("  spell on the words            %s\n",
                qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(direct), " ms")));
    std::printf(
        "  highlighting                  %s, ratio %s\n",
        qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(highlighted), " ms")),
        qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(KvzBench::ratios(highlighted, direct)), "")));
    std::printf(
        "  highlighting with Qt's layout %s, ratio %s\n",
        qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(withLayout), " ms")),
        qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(KvzBench::ratios(withLayout, direct)), "")));
    spellChecker = nullptr;
    return 0;
}
