/*
 * Static helpers shared across the program: busy cursor and repaint control, window size and
 * position, SQL error texts, and the building of names, file names, lists and times. The cursor
 * helpers share Qt's application-wide override cursor and end by processing events. The text
 * helpers keep no state and mostly return an empty string when there is nothing to show.
 */
#include "ckzshared.h"

#include "kvzmessagebox.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QTime>
#include <QWidget>

// Lets a cursor change or repaint appear before long work goes on. Timers and slots can run inside
// this call, so callers must be ready for their own data to change.
void CKzShared::idle()
{
    QCoreApplication::processEvents();
}

// Override cursors form a stack. Pushing only a different shape means that repeated busy calls add
// one entry, which a single restore_cursor removes. Nested calls are therefore not counted: the
// inner restore already ends the busy cursor.
void CKzShared::set_cursor(const QCursor& cursor)
{
    const QCursor* active = QGuiApplication::overrideCursor();
    if (!active || active->shape() != cursor.shape())
        QGuiApplication::setOverrideCursor(cursor);
    idle();
}

void CKzShared::set_busy_cursor()
{
    set_cursor(QCursor(Qt::WaitCursor));
}

void CKzShared::restore_cursor()
{
    if (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    idle();
}

// Repainting stops before the cursor is set, because setting it processes events that could
// otherwise repaint the half-changed widget. Pair it with enable_updates; the widget must not be
// null.
void CKzShared::disable_updates(QWidget* widget)
{
    widget->setUpdatesEnabled(false);
    set_busy_cursor();
}

void CKzShared::enable_updates(QWidget* widget)
{
    widget->setUpdatesEnabled(true);
    restore_cursor();
}

namespace {
// Leaves out areas the system reserves, such as a menu bar. The fixed size stands in when there is
// no screen.
QRect availableArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}
} // namespace

// Percentages of the available area, with fractions cut off: 70 % of a height of 875 is 612.5 and
// becomes 612.
QSize CKzShared::scaledSize(int availW, int availH, int widthPercent, int heightPercent)
{
    return QSize(int((long double)(availW * widthPercent) * 0.01L),
                 int((long double)(availH * heightPercent) * 0.01L));
}

// A widget larger than the area gets a negative coordinate: (800 - 1000) / 2 = -100.
QPoint CKzShared::centeredPosition(int availW, int availH, const QSize& widgetSize)
{
    return QPoint((availW - widgetSize.width()) / 2, (availH - widgetSize.height()) / 2);
}

void CKzShared::resize(QWidget* widget, int widthPercent, int heightPercent, bool center)
{
    const QRect area = availableArea();
    widget->resize(scaledSize(area.width(), area.height(), widthPercent, heightPercent));
    // Comes after resizing, since centring uses the widget's new size.
    if (center)
        display_center(widget);
}

// The height percentage of 0 has no effect, as only the width is taken from the result and the
// current height is kept.
void CKzShared::resize_width(QWidget* widget, int widthPercent, bool center)
{
    const QRect area = availableArea();
    widget->resize(scaledSize(area.width(), area.height(), widthPercent, 0).width(), widget->height());
    if (center)
        display_center(widget);
}

void CKzShared::display_center(QWidget* widget)
{
    const QRect area = availableArea();
    widget->move(centeredPosition(area.width(), area.height(), widget->size()));
}

// Returns a null string when there is no error, which check_sql_error relies on to stay quiet.
// Empty parts are left out, and -1 stands for no line number.
QString CKzShared::sqlErrorMessage(const QSqlError& error, const QString& className,
                                   const QString& functionName, int line)
{
    if (!error.isValid() || error.type() == QSqlError::NoError)
        return QString();
    static const QString classLine = QStringLiteral("Class name: %1");
    static const QString functionLine = QStringLiteral("Function name: %1");
    static const QString lineLine = QStringLiteral("Line: %1");
    QStringList lines;
    if (!error.driverText().isEmpty())
        lines << error.driverText();
    // Some errors carry the same text twice; it is listed once.
    if (!error.databaseText().isEmpty() && error.databaseText() != error.driverText())
        lines << error.databaseText();
    if (!className.isEmpty())
        lines << classLine.arg(className);
    if (!functionName.isEmpty())
        lines << functionLine.arg(functionName);
    if (line != -1)
        lines << lineLine.arg(line);
    return lines.join(QLatin1Char('\n'));
}

void CKzShared::check_sql_error(const QSqlError& error, const QString& className, const QString& functionName,
                                int line)
{
    const QString message = sqlErrorMessage(error, className, functionName, line);
    if (!message.isEmpty())
        KVZMessageBox::critical(nullptr, QString(), message);
}

// Name "A" with detail "B" gives "A (B)". If one of them is empty, the other stands alone without
// brackets.
QString CKzShared::firma_description(const QString& detail, const QString& name, bool lineBreak)
{
    if (detail.isEmpty())
        return name;
    if (name.isEmpty())
        return detail;
    return name + (lineBreak ? QStringLiteral("\n(") : QStringLiteral(" (")) + detail + QLatin1Char(')');
}

// Joins the two names first, so "A", "B" and detail "C" give "A, B (C)".
QString CKzShared::firma_description(const QString& detail, const QString& name, const QString& secondName,
                                     bool lineBreak)
{
    QString text = name;
    if (!secondName.isEmpty()) {
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += secondName;
    }
    return firma_description(detail, text, lineBreak);
}

// Drops the folder and the part from the last underscore on: "/x/Haus_alt_12.abc" becomes
// "Haus_alt.abc".
QString CKzShared::clip_docnumber(const QString& filePath)
{
    if (filePath.isEmpty())
        return QString();
    const QFileInfo info(filePath);
    QString base = info.completeBaseName();
    const int underscore = base.lastIndexOf(QLatin1Char('_'));
    // An underscore in first place is kept, as cutting there would leave no name.
    if (underscore > 0)
        base.truncate(underscore);
    return base + QLatin1Char('.') + info.suffix();
}

namespace {
// Marks that turn the direction of the text, so that a name shows other than it is.
bool isDirectionMark(QChar c)
{
    const ushort u = c.unicode();
    return u == 0x061c || u == 0x200e || u == 0x200f || (u >= 0x202a && u <= 0x202e) ||
           (u >= 0x2066 && u <= 0x2069);
}
} // namespace

// Replaces character for character, so the length stays the same, but different names can become
// equal: "a/b" and "a:b" both give "a_b".
QString CKzShared::safeFileName(const QString& name)
{
    QString safe = name;
    for (QChar& c : safe) {
        // A comma would split the name where a program reads a list of files.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c == QLatin1Char(',') || c.category() == QChar::Other_Control || isDirectionMark(c))
            c = QLatin1Char('_');
    }
    // A leading dot would make the file hidden on Unix-like systems.
    if (safe.startsWith(QLatin1Char('.')))
        safe[0] = QLatin1Char('_');
    return safe;
}

QString CKzShared::projectFileName(const QString& projectName, const QString& name)
{
    const QString project = projectName.trimmed();
    const QString file = name.trimmed();
    // Cleaned after joining, so the rule for the first character applies to the finished name.
    // "Haus" and "Liste" give "Haus - Liste".
    return safeFileName(project.isEmpty() ? file : project + QStringLiteral(" - ") + file);
}

QStringList CKzShared::intlist2strlist(const QList<int>& list)
{
    QStringList result;
    result.reserve(list.size());
    for (int value : list)
        result << QString::number(value);
    return result;
}

// Text that isn't a number becomes 0 rather than being skipped, so positions match those of the
// input.
QList<int> CKzShared::strlist2intlist(const QStringList& list)
{
    QList<int> result;
    result.reserve(list.size());
    for (const QString& text : list)
        result << text.toInt();
    return result;
}

// Prefix " AND ", table "t" and ids 3 and 7 give " AND t.company_id IN (3,7)". Prefix and table go
// into the SQL unquoted, so they must be fixed names. An empty list adds no condition at all.
QString CKzShared::companySelection(const QString& prefix, const QString& table, const QList<int>& ids)
{
    if (ids.isEmpty())
        return QString();
    return prefix + table +
           QStringLiteral(".company_id IN (%1)").arg(intlist2strlist(ids).join(QLatin1Char(',')));
}

// "08:05:00" becomes "08:05". Invalid text and midnight give an empty string, as does "00:00:30",
// because seconds aren't considered.
QString CKzShared::reformatTime(const QString& time)
{
    const QTime value = QTime::fromString(time, Qt::ISODate);
    if (!value.isValid() || (value.hour() == 0 && value.minute() == 0))
        return QString();
    return value.toString(QStringLiteral("hh:mm"));
}

// Works on the magnitude and sets the sign separately: -30 / 60 is 0 and would lose the minus,
// whereas this gives "-0:30". Hours don't wrap at a day, so 1505 minutes give "25:05".
QString CKzShared::period2TimeString(qint64 minutes)
{
    const qint64 magnitude = minutes < 0 ? -minutes : minutes;
    return QStringLiteral("%1%2:%3")
        .arg(minutes < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 60)
        .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}
