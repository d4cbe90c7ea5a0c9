#pragma once

#include <QColor>
#include <QString>

#include <string>

// Small value types of the page-layout engine: its text type, lengths and
// rectangles with a unit, the flag sets scripts pass as numbers, and the named
// font and colour records.
namespace print {

// UTF-8 text; names, texts, paths and variables of the engine.
class string : public std::string
{
public:
    string() = default;
    string(const std::string& other) : std::string(other) {}
    string(const char* text) : std::string(text ? text : "") {}
    string(const QString& text) { assign(text); }
    string& operator=(const char* text)
    {
        std::string::operator=(text ? text : "");
        return *this;
    }
    string& operator=(const QString& text)
    {
        assign(text);
        return *this;
    }
    QString toQString() const { return QString::fromUtf8(data(), int(size())); }

private:
    void assign(const QString& text)
    {
        const QByteArray bytes = text.toUtf8();
        std::string::assign(bytes.constData()); // up to the first NUL
    }
};

string conv2str(unsigned long number);

namespace helper {
// Scripts pass these as plain numbers, stored unchecked: every int is a valid value.
namespace flags {
enum ALIGN : int
{
    ALIGN_LEFT = 0,
    ALIGN_CENTER = 1,
    ALIGN_RIGHT = 2
};
enum VALIGN : int
{
    VALIGN_TOP = 0,
    VALIGN_MIDDLE = 1,
    VALIGN_BOTTOM = 2
};
enum FITTING : int
{
    FITTING_AUTO = 0,
    FITTING_MANUAL = 1
};
enum UNIT : int
{
    UNIT_PIXEL = 0,
    UNIT_POINT = 1,
    UNIT_CENTIMETRE = 2,
    UNIT_MILLIMETRE = 3,
    UNIT_LOMETRIC = 4,
    UNIT_HIMETRIC = 5,
    UNIT_PERCENT = 6,
    UNIT_UNDEFINED = 7
};
enum POSITION_FLAGS : int
{
    POSITION_LEFT = 0,
    POSITION_CENTER = 1,
    POSITION_RIGHT = 2
};
} // namespace flags

// The length of one unit in hundredths of a millimetre; 0 for a unit without one
// (per cent, undefined, anything above).
long unitFactor(flags::UNIT unit);

// One length.
class Scale
{
public:
    Scale() = default;
    explicit Scale(long value) : value(value) {}
    Scale(flags::UNIT unit, long value) : unit(unit), value(value) {}
    virtual ~Scale() = default;
    Scale(const Scale&) = default;
    Scale& operator=(const Scale&) = default;

    // Per cent of the reference; any other unit's value unchanged.
    long getAbsolutScale(long reference) const;

    flags::UNIT unit = flags::UNIT_UNDEFINED;
    long value = 0;
};

// A rectangle in one unit; y grows downward (top < bottom).
class Position
{
public:
    Position() = default;
    Position(long left, long bottom, long right, long top)
        : left(left), bottom(bottom), right(right), top(top)
    {
    }
    Position(flags::UNIT unit, long left, long bottom, long right, long top)
        : unit(unit), left(left), bottom(bottom), right(right), top(top)
    {
    }
    virtual ~Position() = default;
    Position(const Position&) = default;
    Position& operator=(const Position&) = default;

    long width() const { return right - left; }
    long height() const { return bottom - top; }

    flags::UNIT unit = flags::UNIT_UNDEFINED;
    long left = 0;
    long bottom = 0;
    long right = 0;
    long top = 0;
};
} // namespace helper

namespace elements {
// Base of every named engine object.
class IndexElement
{
public:
    explicit IndexElement(const string& name) : name(name) {}
    virtual ~IndexElement() = default;
    const string& getIndexName() const { return name; }

private:
    string name;
};

// Base of every chained engine object; an empty next name ends the chain.
class LinkElement
{
public:
    explicit LinkElement(const string& next) : next(next) {}
    virtual ~LinkElement() = default;
    const string& getLinkNext() const { return next; }

private:
    string next;
};
} // namespace elements

namespace helper {
class Font : public elements::IndexElement
{
public:
    explicit Font(const string& name) : IndexElement(name) {}

    string family = "Arial";
    Scale size{flags::UNIT_POINT, 10};
    bool bold = false;
    bool italic = false;
};

class Color : public elements::IndexElement
{
public:
    explicit Color(const string& name) : IndexElement(name), color(0, 0, 0, 255) {}
    Color(const string& name, const QColor& color) : IndexElement(name), color(color) {}
    QColor getColor() const { return color; }

private:
    QColor color;
};
} // namespace helper
} // namespace print
