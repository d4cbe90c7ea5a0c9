#pragma once

#include <QFont>
#include <QString>

// One block of printable text; drawn in its own font only when ownFont is set.
class CText
{
public:
    explicit CText(const QString& text) : text(text) {}
    CText(const QString& text, const QFont& font) : text(text), font(font), ownFont(true) {}

    QString text;
    QFont font;
    bool ownFont = false;
};
