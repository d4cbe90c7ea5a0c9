/*
 * Builds German building-site texts from a fixed word list and a seeded generator. word() supplies
 * sentence() and longParagraph(), and paragraphs() joins sentences, while wideWord() draws nothing
 * at random. The same seed gives the same texts only for the same sequence of calls, since each
 * draw moves the generator on.
 */
#include "kvzsitetext.h"

namespace KvzTest {
namespace {
const QStringList& vocabulary()
{
    // Split once, on first use. Adding, removing or moving a word changes the texts a seed
    // produces.
    static const QStringList words =
        QString::fromUtf8(
            "Statiker: Freigabe der Deckenbewehrung erteilt Schalung Bodenplatte Achse nachbessern Betonage "
            "Abdichtung Kelleraußenwand Gerüst Treppenhaus Fensteranschluss Elektroinstallation im "
            "Obergeschoss fertiggestellt Mauerwerk Ziegel Mörtel Estrich Fliesen Trockenbau Ständerwerk "
            "Dämmung Dachstuhl Zimmerer Dachdecker Lieferung verspätet Kran ausgefallen Regen Frost "
            "Baustelle geräumt Bauleiter Architekt Bauherr besprochen Nachtrag angemeldet Bewehrung "
            "kontrolliert Abnahme erfolgt ohne Mängel mit Restarbeiten Fuge offen Kanten schützen "
            "Stahlträger montiert Stütze Unterzug Ringanker Attika Sockel Drainage Baugrube verfüllt "
            "verdichtet Prüfung Protokoll Messung Höhe Fluchten Lot Toleranz überschritten Riss im Putz "
            "Wasser eingedrungen Pumpe Leitungen verlegt Schlitze verschlossen Brandschutz Durchbruch "
            "Aufzugsschacht Balkon Geländer Verglasung Sonnenschutz Außenanlagen Pflaster Rinne Gully "
            "Schacht Kanal Anschluss Hausanschluss Zähler Verteiler Kabeltrasse Lüftung Heizung Estrichfuge "
            "und oder bei nach vor auf unter über zwischen bis zum am 3 12 250 1,5 m² m³ C25/30 Nr. 17")
            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words;
}
} // namespace

QString SiteText::word()
{
    const QStringList& words = vocabulary();
    return words.at(below(words.size()));
}

QString SiteText::sentence(int words)
{
    // below(23) gives 0 to 22, hence 3 to 25 words. The list is therefore never empty when first()
    // is used below.
    if (words <= 0)
        words = 3 + below(23);
    QStringList parts;
    for (int i = 0; i < words; ++i)
        parts << word();
    // A first word such as "12" has no upper case and stays as it is.
    parts.first()[0] = parts.first().at(0).toUpper();
    return parts.join(QLatin1Char(' ')) + QLatin1Char('.');
}

QString SiteText::paragraphs(int most)
{
    QStringList list;
    const int count = 1 + below(most);
    for (int i = 0; i < count; ++i) {
        QStringList sentences;
        const int n = 1 + below(3);
        for (int k = 0; k < n; ++k)
            sentences << sentence();
        list << sentences.join(QLatin1Char(' '));
    }
    return list.join(QLatin1Char('\n'));
}

QString SiteText::wideWord(int letters)
{
    static const QString stem = QStringLiteral("Betonstahlmattenbewehrungsanschlussüberprüfung");
    QString word = QStringLiteral("Anfang");
    // The 4 letters kept back are for "Ende". For 60 letters, "Anfang" plus one 46-letter stem
    // makes 52, short of 56, so a second stem follows; the cut to 56 and "Ende" give exactly 60.
    while (word.size() < letters - 4)
        word += stem;
    word.truncate(letters - 4);
    return word + QStringLiteral("Ende");
}

QString SiteText::longParagraph(int words)
{
    QStringList parts;
    // Unlike sentence(), this adds no capital and no full stop, and 0 words give an empty text.
    for (int i = 0; i < words; ++i)
        parts << word();
    return parts.join(QLatin1Char(' '));
}
} // namespace KvzTest
