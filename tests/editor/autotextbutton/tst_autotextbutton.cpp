#include "kvzcompleterlineedit.h"
#include "kvzcompletertextedit.h"
#include "kvzeditorfixture.h"
#include "kvzentrywidget.h"
#include "kvzmessagebox.h"
#include "kvzrichtextedit.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"

#include <QApplication>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QtTest>

namespace {
// Longer than any field is wide, with a place to wrap every two characters: its first line
// runs up to the field's right edge, where the button sits.
QString longLine()
{
    QString fields;
    for (int field = 1; field <= 150; ++field)
        fields += QString::number(field % 10) + QLatin1Char(' ');
    return QStringLiteral("Estrich in den Wohnungen eingebracht, Felder ") + fields +
           QStringLiteral("Estrich in Wohnung 3.");
}
} // namespace

// The completer button of a focused field never covers the text it sits on: typed key by
// key, no character of the text lies under the button while it shows.
class TstAutoTextButton : public QObject, KvzTest::EditorFixture
{
    Q_OBJECT

    void showWith(QWidget* widget)
    {
        QTabWidget* tabs = editor->ui.tabWidget;
        for (int page = 0; page < tabs->count(); ++page) {
            if (tabs->widget(page)->isAncestorOf(widget))
                tabs->setCurrentIndex(page);
        }
        editor->resize(1100, 800);
        editor->show();
        QApplication::setActiveWindow(editor.get());
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        // The report's showing moves the focus through the tables first.
        QCoreApplication::processEvents();
    }

    // A new row of the report's table, its cell's editor opened as a user does.
    void openCell(const QString& table, const QString& column)
    {
        auto* view = editor->findChild<KVZTableView*>(table);
        QVERIFY(view);
        showWith(view);
        view->addButton()->click();
        KVZSqlTableModel* rows = view->kvzModel();
        QVERIFY(rows->rowCount() > 0);
        KvzTest::doubleClickCell(view, view->model()->index(0, rows->fieldIndex(column)));
    }

    // The places in the text whose character edge lies under the button, with the
    // characters around them.
    static QStringList textUnderButton(QTextEdit* edit)
    {
        const QRect button = static_cast<KVZCompleterTextEdit*>(edit)->completerButton()->geometry();
        const QPoint viewport = edit->viewport()->geometry().topLeft();
        const QString text = edit->toPlainText();
        QStringList covered;
        QTextCursor cursor(edit->document());
        for (int at = 0; at < edit->document()->characterCount(); ++at) {
            cursor.setPosition(at);
            if (edit->cursorRect(cursor).translated(viewport).intersects(button))
                covered << QStringLiteral("%1:\"%2\"").arg(at).arg(text.mid(qMax(0, at - 3), 6));
        }
        return covered;
    }

    // Types the line into the focused text field and checks it against the button.
    static void typeAndCheck(KVZCompleterTextEdit* edit)
    {
        QVERIFY(edit->hasFocus());
        QTest::keyClicks(edit, longLine());
        QVERIFY(edit->toPlainText().startsWith(longLine()));
        QVERIFY2(edit->document()->firstBlock().layout()->lineCount() > 1, "the line does not wrap");
        QVERIFY(edit->completerButton()->isVisible());
        const QStringList covered = textUnderButton(edit);
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QStringLiteral(", "))));
        // Taken back with the button: the text has the field's whole width again.
        edit->clearFocus();
        QVERIFY(!edit->completerButton()->isVisible());
        const QScrollBar* scrollBar = edit->verticalScrollBar();
        QCOMPARE(edit->viewport()->geometry().right() + 1, scrollBar->isVisibleTo(edit)
                                                               ? scrollBar->mapTo(edit, QPoint()).x()
                                                               : edit->contentsRect().right() + 1);
    }

    // The right edge of the typed line edit's text against the button.
    static void typeAndCheck(KVZCompleterLineEdit* edit)
    {
        QVERIFY(edit->hasFocus());
        QTest::keyClicks(edit, longLine());
        QCOMPARE(edit->text(), longLine());
        QToolButton* button = edit->completerButton();
        QVERIFY(button->isVisible());
        // At the end of the text, which the painting scrolls to the right edge.
        edit->repaint();
        const QRect end = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(end.right() < button->x(),
                 qPrintable(QStringLiteral("the text ends at %1, the button starts at %2")
                                .arg(end.right())
                                .arg(button->x())));
        edit->clearFocus();
        QVERIFY(!button->isVisible());
    }

private slots:
    void init()
    {
        QSettings().clear();
        KVZMessageBox::clearShown();
        QVERIFY(setUpEditor(1));
        editor->actionGoto(0);
    }

    void cleanup()
    {
        // The fields give up the focus while the editor is whole.
        editor->hide();
        tearDownEditor();
    }

    void formattedTextField_data()
    {
        QTest::addColumn<QString>("field");
        for (const char* field : {"entrydataProgress", "entrydataSpecialIncident", "entrydataIntervention",
                                  "entrydataTests", "entrydataNotice"})
            QTest::newRow(field) << field;
    }

    void formattedTextField()
    {
        QFETCH(QString, field);
        auto* richText = editor->findChild<KVZRichTextEdit*>(field);
        QVERIFY(richText);
        showWith(richText);
        KVZSpellCheckerCompleterTextEdit* edit = richText->editor();
        QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, edit->viewport()->rect().center());
        QCOMPARE(edit->completerButton()->text(), QStringLiteral("AutoText"));
        typeAndCheck(edit);
    }

    void tableCellEditor_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::newRow("deficiency description") << "entrydataDfcy"
                                                << "description";
        QTest::newRow("attendee comment") << "entrydataAttendees"
                                          << "comment";
    }

    void tableCellEditor()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        openCell(table, column);
        auto* edit = qobject_cast<KVZSpellCheckerCompleterTextEdit*>(QApplication::focusWidget());
        QVERIFY(edit);
        typeAndCheck(edit);
    }

    void oneLineField_data()
    {
        QTest::addColumn<QString>("table"); // none: a field of the form
        QTest::addColumn<QString>("field");
        QTest::newRow("weather") << ""
                                 << "entrydataEnvWeather1";
        QTest::newRow("material process") << "entrydataConstructionMaterial"
                                          << "process";
    }

    void oneLineField()
    {
        QFETCH(QString, table);
        QFETCH(QString, field);
        if (table.isEmpty()) {
            auto* edit = editor->findChild<KVZCompleterLineEdit*>(field);
            QVERIFY(edit);
            showWith(edit);
            QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        } else {
            openCell(table, field);
        }
        auto* edit = qobject_cast<KVZCompleterLineEdit*>(QApplication::focusWidget());
        QVERIFY(edit);
        typeAndCheck(edit);
    }
};

KVZ_TEST_MAIN(TstAutoTextButton)
#include "tst_autotextbutton.moc"
