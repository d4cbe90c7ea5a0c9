#pragma once

#include <QFont>
#include <QString>

#include <algorithm>
#include <deque>
#include <memory>
#include <utility>

class QPaintDevice;

// The layouts of one printout's texts, each made once and kept while the printout
// lives, so that its two passes and the checks before them measure and draw a text
// alike without laying it out again. The newest are kept, up to a total length.
template <typename Layout> class CKzLayoutCache
{
public:
    struct Key
    {
        QString text;
        QFont font;
        const QPaintDevice* device = nullptr;
        int width = 0;
        int flags = 0;

        bool operator==(const Key& other) const
        {
            return device == other.device && width == other.width && flags == other.flags &&
                   text.size() == other.text.size() && font == other.font && text == other.text;
        }
    };

    explicit CKzLayoutCache(int keptCharacters) : keptCharacters(keptCharacters) {}

    // The layout of key, made by make() when it is not kept; it stays valid while held.
    template <typename Make> std::shared_ptr<Layout> get(const Key& key, Make make)
    {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->first == key) {
                if (it != entries.begin())
                    std::rotate(entries.begin(), it, std::next(it));
                return entries.front().second;
            }
        }
        int kept = key.text.size();
        auto end = entries.begin();
        while (end != entries.end() && kept + end->first.text.size() <= keptCharacters)
            kept += (end++)->first.text.size();
        entries.erase(end, entries.end());
        entries.emplace_front(key, make());
        return entries.front().second;
    }

private:
    std::deque<std::pair<Key, std::shared_ptr<Layout>>> entries;
    int keptCharacters = 0;
};
