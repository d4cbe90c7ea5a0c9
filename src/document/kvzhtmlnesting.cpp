#include "kvzhtmlnesting.h"

#include <QHash>
#include <QSet>
#include <QVector>

#include <algorithm>

namespace KVZHtmlNesting {

namespace {
// The name of the element a tag opens or closes, lower case; empty for comments,
// declarations and processing instructions.
QString tagName(const QString& html, int open, int end, bool* closing)
{
    int i = open + 1;
    *closing = i < end && html.at(i) == QLatin1Char('/');
    if (*closing)
        ++i;
    const int start = i;
    while (i < end && (html.at(i).isLetterOrNumber() || html.at(i) == QLatin1Char('-')))
        ++i;
    return html.mid(start, i - start).toLower();
}

bool isVoid(const QString& name)
{
    static const QSet<QString> names{"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                     "input", "link", "meta", "param", "source", "track", "wbr"};
    return names.contains(name);
}

// Elements that a sibling of the same name ends without an end tag.
bool closesItsSibling(const QString& name)
{
    static const QSet<QString> names{"p", "li", "td", "th", "tr", "dt", "dd", "option"};
    return names.contains(name);
}

// The levels an element needs to hold text: a table is kept only with room for
// its rows and cells, a list only with room for its items.
int levelsNeeded(const QString& name)
{
    static const QHash<QString, int> levels{{"table", 4}, {"tbody", 3}, {"thead", 3}, {"tfoot", 3},
                                            {"tr", 2},    {"ul", 2},    {"ol", 2},    {"dl", 2}};
    return levels.value(name, 1);
}

// Index of the ">" that ends the tag opened at from, outside quoted values (the
// last index when none does).
int tagEnd(const QString& html, int from)
{
    QChar quote;
    for (int i = from + 1; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            return i;
        }
    }
    return html.size() - 1;
}

struct Open
{
    QString name;
    bool kept = true;
};
} // namespace

Markup nextMarkup(const QString& html, int from)
{
    const int open = html.indexOf(QLatin1Char('<'), from);
    if (open < 0)
        return {html.size(), html.size(), false};
    if (html.midRef(open, 4) == QLatin1String("<!--")) {
        const int close = html.indexOf(QLatin1String("-->"), open + 4);
        return {open, close < 0 ? html.size() : close + 3, true};
    }
    return {open, tagEnd(html, open) + 1, false};
}

QString flatten(const QString& html, int maxDepth)
{
    QString out;
    out.reserve(html.size());
    QVector<Open> stack;
    int kept = 0;
    int i = 0;
    while (i < html.size()) {
        const Markup markup = nextMarkup(html, i);
        out += html.midRef(i, markup.begin - i);
        i = markup.end;
        if (markup.begin == markup.end)
            break;
        const QStringRef tag = html.midRef(markup.begin, markup.end - markup.begin);
        if (markup.comment) {
            out += tag;
            continue;
        }
        bool closing = false;
        const QString name = tagName(html, markup.begin, markup.end - 1, &closing);
        if (name.isEmpty() || isVoid(name) || tag.endsWith(QLatin1String("/>"))) {
            out += tag;
            continue;
        }
        if (closing) {
            const auto match = std::find_if(stack.crbegin(), stack.crend(),
                                            [&](const Open& element) { return element.name == name; });
            if (match == stack.crend()) {
                out += tag;
                continue;
            }
            // The end tag also ends every element left open inside it.
            const bool wasKept = match->kept;
            const int at = int(stack.crend() - match) - 1;
            while (stack.size() > at) {
                kept -= stack.last().kept ? 1 : 0;
                stack.removeLast();
            }
            if (wasKept)
                out += tag;
            continue;
        }
        if (closesItsSibling(name) && !stack.isEmpty() && stack.last().name == name) {
            kept -= stack.last().kept ? 1 : 0;
            stack.removeLast();
        }
        const bool keep = (stack.isEmpty() || stack.last().kept) && kept + levelsNeeded(name) <= maxDepth;
        stack.append({name, keep});
        if (keep) {
            ++kept;
            out += tag;
        }
    }
    return out;
}

} // namespace KVZHtmlNesting
