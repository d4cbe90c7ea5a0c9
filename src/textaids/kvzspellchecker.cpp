/*
 * Checks words against a hunspell dictionary pair and keeps the user's own words beside it.
 * initHunspell() has to come first: it creates the hunspell object, chooses the codec from the
 * affix file and then feeds in the user's word list. From then on words are encoded with that
 * codec for every hunspell call, and suggestions are decoded with it. Before that call spell()
 * rejects every word, suggest() answers an empty list and putWord() does nothing.
 */
#include "kvzspellchecker.h"

#include "kvzlog.h"
#include "kvzmessagebox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextStream>

#include <hunspell/hunspell.hxx>

KVZSpellChecker* spellChecker = nullptr;

namespace {
void warnAboutUserDictionary(const QString& text)
{
    KVZMessageBox::warning(nullptr, KVZSpellChecker::tr("Dateifehler"), text);
}
} // namespace

KVZSpellChecker::KVZSpellChecker(const QString& userDictionary) : userDictionaryPath(userDictionary) {}

// Defined here because the header only declares Hunspell, and the unique_ptr needs the complete
// type to delete it.
KVZSpellChecker::~KVZSpellChecker() = default;

QString KVZSpellChecker::pairFile(const QString& base, const QString& suffix)
{
    const QString lower = base + QLatin1Char('.') + suffix.toLower();
    const QString upper = base + QLatin1Char('.') + suffix.toUpper();
    // The upper-case name is taken only when it alone exists. When neither file exists the
    // lower-case name is answered, so a result is no proof of a file.
    return !QFileInfo::exists(lower) && QFileInfo::exists(upper) ? upper : lower;
}

QString KVZSpellChecker::affixEncoding(const QString& affixPath, bool* readable)
{
    QFile affix(affixPath);
    *readable = affix.open(QIODevice::ReadOnly);
    if (!*readable)
        return QLatin1String(DefaultEncoding);
    // Anchored at the line start, so "SET UTF-8" gives "UTF-8" while "# SET UTF-8" does not match.
    // The first matching line wins.
    static const QRegularExpression setLine(QStringLiteral("^\\s*SET\\s+([A-Z0-9\\-]+)\\s*"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Blank lines do not end the search: hunspell itself reads a SET line anywhere.
    while (!affix.atEnd()) {
        // The encoding is not known yet; Latin-1 maps each byte to one character, so no line can
        // fail to decode.
        const QRegularExpressionMatch match = setLine.match(QString::fromLatin1(affix.readLine()));
        if (match.hasMatch()) {
            qCDebug(kvzLog) << "Encoding set to " << match.captured(1);
            return match.captured(1);
        }
    }
    return QLatin1String(DefaultEncoding);
}

bool KVZSpellChecker::initHunspell(const QString& dictionaryBase)
{
    const QString affixPath = pairFile(dictionaryBase, QStringLiteral("aff"));
    const QString wordsPath = pairFile(dictionaryBase, QStringLiteral("dic"));
    hunspell = std::make_unique<Hunspell>(QFile::encodeName(affixPath).constData(),
                                          QFile::encodeName(wordsPath).constData());
    // Sets the loaded flag from the affix file alone. The return value is true on every path, so
    // callers learn of an unreadable affix file through dictionaryLoaded().
    encoding = affixEncoding(affixPath, &loaded);
    // The codec must be settled before the user's words are read, as putWord() encodes with it. Qt
    // owns the codec; it is not deleted here.
    codec = QTextCodec::codecForName(encoding.toLatin1());
    if (!codec) {
        qCDebug(kvzLog) << "Unknown dictionary encoding" << encoding << "- using" << DefaultEncoding;
        encoding = QLatin1String(DefaultEncoding);
        codec = QTextCodec::codecForName(DefaultEncoding);
    }
    if (userDictionaryPath.isEmpty() || !loaded) {
        qCDebug(kvzLog) << "User dictionary not set.";
        return true;
    }
    readUserDictionary();
    return true;
}

void KVZSpellChecker::readUserDictionary()
{
    QFile file(userDictionaryPath);
    const bool exists = file.exists();
    if (!exists)
        QDir().mkpath(QFileInfo(userDictionaryPath).absolutePath());
    // An existing list is opened for reading only, so a write-protected one still loads. ReadWrite
    // creates a missing list as an empty file, for which the folder was made above.
    if (!file.open(exists ? QIODevice::ReadOnly : QIODevice::ReadWrite)) {
        warnAboutUserDictionary(
            tr("Anwender-Wörterbuch in %1 konnte nicht geöffnet werden").arg(userDictionaryPath));
        return;
    }
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        const QString word = stream.readLine();
        if (!word.isEmpty())
            putWord(word);
    }
}

void KVZSpellChecker::putWord(const QString& word)
{
    if (hunspell)
        hunspell->add(codec->fromUnicode(word).toStdString());
}

void KVZSpellChecker::ignoreWord(const QString& word)
{
    putWord(word);
}

void KVZSpellChecker::add2UserDictionary(const QString& word)
{
    // Comes before the file is touched, so the word is accepted in this run even when the list
    // cannot be written.
    putWord(word);
    if (userDictionaryPath.isEmpty()) {
        qCDebug(kvzLog) << "User dictionary not set.";
        return;
    }
    QFile file(userDictionaryPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        warnAboutUserDictionary(tr("Anwender-Wörterbuch in %1 konnte nicht geöffnet werden.\n(Evtl. fehlende "
                                   "Schreibrechte)\nHinzufügen des Wortes nicht möglich!")
                                    .arg(userDictionaryPath));
        return;
    }
    // Uses the stream's default encoding, as readUserDictionary() does; changing it in one place
    // only would garble words with umlauts.
    QTextStream stream(&file);
    stream << word << '\n';
}

bool KVZSpellChecker::spell(const QString& word) const
{
    return hunspell && hunspell->spell(codec->fromUnicode(word).toStdString());
}

QStringList KVZSpellChecker::suggest(const QString& word) const
{
    QStringList suggestions;
    if (!hunspell)
        return suggestions;
    for (const std::string& suggestion : hunspell->suggest(codec->fromUnicode(word).toStdString()))
        suggestions << codec->toUnicode(suggestion.data(), int(suggestion.size()));
    return suggestions;
}
