#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

// Random texts as site managers write them, from a seed: short and long sentences,
// several paragraphs, compounds wider than a narrow column, paragraphs taller than
// a page.
namespace KvzTest {
class SiteText
{
public:
    explicit SiteText(quint32 seed) : random(seed) {}

    QString word();
    // A sentence of `words` words (random 3 to 25 when 0), ending with a full stop.
    QString sentence(int words = 0);
    // One to `most` paragraphs of one to three sentences, joined by line feeds.
    QString paragraphs(int most = 3);
    // A compound of `letters` letters that no column can hold on one line.
    QString wideWord(int letters);
    // One paragraph of `words` words.
    QString longParagraph(int words);
    int below(int bound) { return int(random.bounded(bound)); }

private:
    QRandomGenerator random;
};
} // namespace KvzTest
