#pragma once

#include "kvzmessagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QtTest>

// The from and to dates of the list and export dialogs, typed as a user does, and the
// texts there that are no date.
namespace KvzTest {
// Rows of a range date that is no date: typed into the first field or the second, and the
// field left by Tab, or the run started by Return in the field or by a click on the
// dialog's button.
inline void addUnreadableRangeRows()
{
    QTest::addColumn<bool>("from");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    for (const bool from : {true, false})
        for (const char* typed : {"31.02.2026", "3112", "23122026", ""})
            for (const char* how : {"Tab", "Return", "click"})
                QTest::addRow("%s '%s', %s", from ? "from" : "to", typed, how)
                    << from << QString(typed) << QString(how);
}

// A click into the field, its text replaced key by key.
inline void typeOverField(QLineEdit* field, const QString& text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// Leaves the field as the row says: by Tab, or by Return or a click on the button, which
// run the dialog; after Tab the click follows where `thenRun` asks.
inline void leaveField(QLineEdit* field, QAbstractButton* button, const QString& how, bool thenRun)
{
    if (how == QLatin1String("Tab")) {
        QTest::keyClick(field, Qt::Key_Tab);
        if (thenRun)
            QTest::mouseClick(button, Qt::LeftButton);
    } else if (how == QLatin1String("Return")) {
        QTest::keyClick(field, Qt::Key_Return);
    } else {
        QTest::mouseClick(button, Qt::LeftButton);
    }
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

// "Abbrechen" leaves a range date the field refuses as it leaves every other choice: the
// dialog closes, and nothing is warned about.
inline void verifyCancelPasses(QLineEdit* field, QAbstractButton* cancel)
{
    typeOverField(field, QStringLiteral("31.02.2026"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(KVZMessageBox::shown().isEmpty());
    QVERIFY(!field->window()->isVisible());
}
} // namespace KvzTest
