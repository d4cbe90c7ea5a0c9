#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>

class Hunspell;
class QTextCodec;

// The spell checker over one hunspell dictionary pair and the user's own word list.
// Every word passes through the codec of the pair's encoding on its way to hunspell.
class KVZSpellChecker
{
    Q_DECLARE_TR_FUNCTIONS(KVZSpellChecker)

public:
    static constexpr const char* DefaultEncoding = "ISO8859-1";

    // Keeps the path of the user's word list; loads nothing yet.
    explicit KVZSpellChecker(const QString& userDictionary);
    ~KVZSpellChecker();
    KVZSpellChecker(const KVZSpellChecker&) = delete;
    KVZSpellChecker& operator=(const KVZSpellChecker&) = delete;

    // Loads "<base>.aff" and "<base>.dic", picks the codec and reads the user's words.
    bool initHunspell(const QString& dictionaryBase);

    // Accepted until the process ends.
    void putWord(const QString& word);
    void ignoreWord(const QString& word);
    // Accepted from now on, and appended to the user's word list for the next runs.
    void add2UserDictionary(const QString& word);

    bool spell(const QString& word) const;
    QStringList suggest(const QString& word) const;

    bool dictionaryLoaded() const { return loaded; }
    bool active() const { return isActive; }
    void setActive(bool on) { isActive = on; }
    QString encodingName() const { return encoding; }

    // The encoding that the affix file names in its SET line; the default when it names
    // none. *readable tells whether the file could be read.
    static QString affixEncoding(const QString& affixPath, bool* readable);
    // "<base>.<suffix>" as it exists, lower-case suffix first.
    static QString pairFile(const QString& base, const QString& suffix);

private:
    void readUserDictionary();

    std::unique_ptr<Hunspell> hunspell;
    QString userDictionaryPath;
    QString encoding = QLatin1String(DefaultEncoding);
    QTextCodec* codec = nullptr;
    bool loaded = false;
    bool isActive = false;
};

// The program's one spell checker; null while no dictionary pair is loaded.
extern KVZSpellChecker* spellChecker;
