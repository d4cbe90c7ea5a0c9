#pragma once

#include <QCursor>
#include <QSqlError>
#include <QStringList>

class QWidget;

// Small static services used everywhere: override cursors, window sizing,
// the SQL error box, short company texts and list conversions.
class CKzShared
{
public:
    CKzShared() = delete;

    static void idle();
    static void set_cursor(const QCursor& cursor);
    static void set_busy_cursor();
    static void restore_cursor();
    static void disable_updates(QWidget* widget);
    static void enable_updates(QWidget* widget);

    static void resize(QWidget* widget, int widthPercent, int heightPercent, bool center);
    static void resize_width(QWidget* widget, int widthPercent, bool center);
    static void display_center(QWidget* widget);
    // The size arithmetic of resize on an available area of availW x availH.
    static QSize scaledSize(int availW, int availH, int widthPercent, int heightPercent);
    static QPoint centeredPosition(int availW, int availH, const QSize& widgetSize);

    static void check_sql_error(const QSqlError& error, const QString& className, const QString& functionName,
                                int line);
    // The text check_sql_error shows; empty when it shows nothing.
    static QString sqlErrorMessage(const QSqlError& error, const QString& className,
                                   const QString& functionName, int line);

    static QString firma_description(const QString& detail, const QString& name, bool lineBreak);
    static QString firma_description(const QString& detail, const QString& name, const QString& secondName,
                                     bool lineBreak);
    static QString clip_docnumber(const QString& filePath);

    static QStringList intlist2strlist(const QList<int>& list);
    static QList<int> strlist2intlist(const QStringList& list);
};
