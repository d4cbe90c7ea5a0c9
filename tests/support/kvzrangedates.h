#pragma once

#include "kvzmessagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QtTest>

// The from and to dates of the list and export dialogs, typed as a user does, and the
// texts there that are no date.
namespace KvzTest {
// Rows of a range date that is no date: typed into the first field or the second, the run
// started by Return in the field or by a click on the dialog's button.
inline void addUnreadableRangeRows()
{
    QTest::addColumn<bool>("from");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byReturn");
    for (const bool from : {true, false})
        for (const char* typed : {"31.02.2026", "3112", "23122026", ""})
            for (const bool byReturn : {false, true})
                QTest::addRow("%s '%s', %s", from ? "from" : "to", typed, byReturn ? "Return" : "click")
                    << from << QString(typed) << byReturn;
}

// A click into the field, its text replaced key by key.
inline void typeOverField(QLineEdit* field, const QString& text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

inline void runFrom(QLineEdit* field, QAbstractButton* button, bool byReturn)
{
    if (byReturn)
        QTest::keyClick(field, Qt::Key_Return);
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

// The one warning says how to type a date; the field keeps the text and the focus.
inline void verifyRefused(QLineEdit* field, const QString& typed)
{
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    QCOMPARE(KVZMessageBox::lastShown().text,
             QString("Sie haben einen ungültigen Wert eingegeben.\nDas eingegebene Datum ist nicht korrekt. "
                     "Bitte verwenden Sie das Format TT.MM.JJJJ!"));
    QCOMPARE(field->text(), typed);
    QCOMPARE(QApplication::focusWidget(), field);
    QVERIFY(field->window()->isVisible());
}
} // namespace KvzTest
