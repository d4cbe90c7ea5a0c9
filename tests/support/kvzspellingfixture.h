#pragma once

#include "kvzspellchecker.h"

#include <QDir>
#include <QFile>
#include <QPair>
#include <QStringList>
#include <QTextBlock>
#include <QTextCodec>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

// Small hunspell dictionary pairs written by a test, and the global spell checker
// made from one of them for as long as the fixture lives.
namespace KvzTest {
// Writes "<folder>/<name>.aff" with the affix text and "<folder>/<name>.dic" with the
// words in the given encoding; answers the base path.
inline QString writeDictionaryPair(const QString& folder, const QString& name, const QByteArray& affix,
                                   const QStringList& words, const char* wordEncoding = "UTF-8")
{
    QDir().mkpath(folder);
    const QString base = folder + QStringLiteral("/") + name;
    QFile aff(base + QStringLiteral(".aff"));
    aff.open(QIODevice::WriteOnly);
    aff.write(affix);
    QFile dic(base + QStringLiteral(".dic"));
    dic.open(QIODevice::WriteOnly);
    QTextCodec* codec = QTextCodec::codecForName(wordEncoding);
    dic.write(QByteArray::number(words.size()) + "\n");
    for (const QString& word : words)
        dic.write(codec->fromUnicode(word) + "\n");
    return base;
}

// Start and length of every dashed underline that the spelling highlighter put on the
// document, read from the block layouts' formats.
inline QList<QPair<int, int>> spellingMarks(const QTextDocument* document)
{
    QList<QPair<int, int>> marks;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            if (range.format.underlineStyle() == QTextCharFormat::DashUnderline)
                marks << qMakePair(block.position() + range.start, range.length);
        }
    }
    return marks;
}

// Site words of the German fixture dictionary.
inline QStringList siteWords()
{
    return {"Baustelle", "Baustellen", "Beton", "Prüfung", "Die",  "die",    "ist",   "offen", "und",
            "eins",      "zwei",       "drei",  "später",  "Kran", "Gerüst", "heute", "wurde", "geliefert"};
}

// Installs a spell checker over a UTF-8 fixture pair of siteWords() as the global
// one, switched on; the previous one comes back when the fixture ends.
class SpellingFixture
{
public:
    explicit SpellingFixture(const QString& folder, const QString& userDictionary = QString())
        : previous(spellChecker)
    {
        const QString base = writeDictionaryPair(folder, QStringLiteral("fixture"),
                                                 "SET UTF-8\nTRY esianrtolcdugmphbyfvkwz\n", siteWords());
        checker = std::make_unique<KVZSpellChecker>(userDictionary);
        checker->initHunspell(base);
        checker->setActive(true);
        spellChecker = checker.get();
    }
    ~SpellingFixture() { spellChecker = previous; }
    KVZSpellChecker* get() const { return checker.get(); }

private:
    KVZSpellChecker* previous;
    std::unique_ptr<KVZSpellChecker> checker;
};
} // namespace KvzTest
