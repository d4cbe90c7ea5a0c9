/*
 * Drives the text editor dialog through its own buttons and combo boxes and checks what comes out:
 * the dialog result, the signals, the modified flag and the character formats in the document.
 * Message boxes and the colour dialog leave a record: a test queues the answer before the click
 * that opens one, then reads what was shown. Those records are static, so init() empties them
 * before the next test. newTextEditor() supplies a dialog with known style, size and scale factor,
 * and pointSizes() reads the resulting sizes back.
 */
#include "kvzdialogs.h"
#include "kvzmessagebox.h"
#include "kvztestsupport.h"
#include "kvztextitemeditor.h"

#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {
// The point sizes of every character of the document.
QList<qreal> pointSizes(QTextDocument* document)
{
    // Gets one entry for a run of equally formatted characters, since Qt merges such neighbours
    // into one fragment: nine letters at 17 pt give the list {17}. An empty block has no fragments
    // and adds nothing, so a caller that loops over the result should first check that it isn't
    // empty.
    QList<qreal> sizes;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            sizes << it.fragment().charFormat().fontPointSize();
    return sizes;
}

// The starting state is plain 16 pt Arial in black, not marked as modified; the test of a
// cancelled colour choice relies on that flag still being false.
std::unique_ptr<KVZTextEditor> newTextEditor(double factor = 1.0)
{
    auto editor = std::make_unique<KVZTextEditor>(Qt::black, 1, nullptr);
    editor->setTextBold(false);
    editor->setTextItalic(false);
    editor->setTextUnderline(false);
    editor->setFontScaleFactor(factor);
    editor->setTextFontSize(16);
    editor->setTextFontFamily(QStringLiteral("Arial"));
    return editor;
}
} // namespace

class TstTextItemEditor : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
    }

    // Runs first: nothing has shown the hint in this process yet.
    void ownSymbolHintOncePerRun()
    {
        // The editor built with 1 shows no hint, and the two built with 3 show it once between
        // them. A test placed above this one that builds an editor with 3 would use the hint up,
        // and the count of 1 would fail.
        KVZTextEditor text(Qt::black, 1, nullptr);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        KVZTextEditor first(Qt::black, 3, nullptr);
        KVZTextEditor second(Qt::black, 3, nullptr);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Eigenes Symbol erstellen"));
        QVERIFY(KVZMessageBox::lastShown().text.contains(QStringLiteral("Strg+V")));
        QCOMPARE(first.windowTitle(), QStringLiteral("Symbol erstellen"));
        QCOMPARE(text.windowTitle(), QStringLiteral("Text eingeben"));
    }

    void okOutcome_data()
    {
        // Blank text is refused whatever else happened, even after the italic click. Other text is
        // accepted if it differs from the initial one or if a style was changed.
        QTest::addColumn<QString>("initial");
        QTest::addColumn<bool>("boldItem");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("styleChange");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("new text") << "" << false << "Riss im Putz" << false << true;
        QTest::newRow("only blanks and line breaks") << "" << false << "  \n \n  " << false << false;
        QTest::newRow("only blanks after a style change") << "" << false << " \n " << true << false;
        QTest::newRow("unchanged text") << "Riss" << false << "" << false << false;
        QTest::newRow("unchanged text after a style change") << "Riss" << false << "" << true << true;
        QTest::newRow("changed text") << "Riss" << false << " im Putz" << false << true;
        QTest::newRow("unchanged bold text") << "Riss" << true << "" << false << true;
    }

    void okOutcome()
    {
        QFETCH(QString, initial);
        QFETCH(bool, boldItem);
        QFETCH(QString, typed);
        QFETCH(bool, styleChange);
        QFETCH(bool, accepted);
        KVZTextEditor editor(Qt::black, 2, nullptr);
        editor.setText(initial);
        editor.setTextBold(boldItem);
        editor.setTextFontSize(16);
        // setText(), setTextBold(false) and setting 16 pt leave the flag down, but
        // setTextBold(true) raises it. That is why the untouched bold "Riss" is accepted later.
        QCOMPARE(editor.isModified(), boldItem);
        if (!typed.isEmpty())
            editor.getTextEdit()->insertPlainText(typed);
        if (styleChange)
            editor.ui.pushButtonTextItalic->click();
        // The spy has to be in place before the click, because the dialog finishes inside it. The
        // signal's argument is the result code; a refused text also ends the dialog, with
        // Rejected.
        QSignalSpy finished(&editor, &QDialog::finished);
        editor.ui.pushButtonOk->click();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }

    void okScalesThePointSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("factor");
        QTest::addColumn<qreal>("expected");
        QTest::newRow("16 pt, factor 2.5") << 16 << 2.5 << qreal(40);
        // The minimum comes before the factor: 2 becomes 3, and 3 * 2 = 6. Without the minimum, or
        // with the minimum applied after scaling, the result would be 4.
        QTest::newRow("2 pt raised to 3, factor 2") << 2 << 2.0 << qreal(6);
        QTest::newRow("unscaled") << 12 << 1.0 << qreal(12);
    }

    void okScalesThePointSize()
    {
        QFETCH(int, size);
        QFETCH(double, factor);
        QFETCH(qreal, expected);
        auto editor = newTextEditor(factor);
        editor->setTextFontSize(size);
        QSignalSpy changed(editor.get(), &KVZTextEditor::textDocumentChanged);
        // The line break makes two blocks, so the size check below also covers text after the
        // first paragraph.
        editor->getTextEdit()->insertPlainText(QStringLiteral("Kabelkanal\nabgehängt"));
        editor->ui.pushButtonOk->click();
        QCOMPARE(editor->result(), int(QDialog::Accepted));
        QVERIFY(!changed.isEmpty());
        // The signal may come several times, so the last one counts. It carries the editor's own
        // document, not a copy, so the pointer is good only while the editor lives.
        auto* last = changed.last().at(0).value<QTextDocument*>();
        QCOMPARE(last, editor->getTextEdit()->document());
        const QList<qreal> sizes = pointSizes(last);
        QVERIFY(!sizes.isEmpty());
        for (qreal s : sizes)
            QCOMPARE(s, expected);
    }

    void sizeMissingFromTheListClearsTheSizeBox()
    {
        auto editor = newTextEditor();
        editor->getTextEdit()->insertPlainText(QStringLiteral("Bewehrung"));
        QCOMPARE(editor->ui.comboBoxSize->currentText(), QStringLiteral("16"));
        editor->setTextFontSize(17);
        QCOMPARE(editor->ui.comboBoxSize->currentIndex(), -1);
        QCOMPARE(pointSizes(editor->getTextEdit()->document()), QList<qreal>{17});
        // 17 isn't among the box's entries, so nothing is selected there, yet the text takes the
        // size. A size of 0 is ignored and the text stays at 17. Neither call counts as a
        // modification.
        editor->setTextFontSize(0);
        QCOMPARE(editor->ui.comboBoxSize->currentIndex(), -1);
        QCOMPARE(pointSizes(editor->getTextEdit()->document()), QList<qreal>{17});
        QVERIFY(!editor->isModified());
    }

    void sizeAndFamilyChoicesAreSentUnscaled()
    {
        // With a factor of 3 a scaled size would be sent as 72. The expected 24 shows that the
        // factor is left out here; okScalesThePointSize() sees it applied on OK.
        auto editor = newTextEditor(3.0);
        QSignalSpy sizes(editor.get(), &KVZTextEditor::fontSizeChanged);
        QSignalSpy families(editor.get(), &KVZTextEditor::fontFamilyChanged);
        // textActivated is what a user's choice sends; setting the box's current text from code
        // wouldn't send it. Emitting it directly also works for a font that isn't installed.
        emit editor->ui.comboBoxSize->textActivated(QStringLiteral("24"));
        emit editor->ui.comboBoxFont->textActivated(QStringLiteral("DejaVu Serif"));
        QCOMPARE(sizes.size(), 1);
        QCOMPARE(sizes.at(0).at(0).toInt(), 24);
        QCOMPARE(families.at(0).at(0).toString(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(editor->getTextEdit()->font().pointSize(), 24);
        QVERIFY(editor->isModified());
    }

    void spanishStyleIcons_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("spanish");
        QTest::newRow("54") << 54 << true;
        QTest::newRow("111") << 111 << true;
        QTest::newRow("German") << 42 << false;
        QTest::newRow("English") << 31 << false;
    }

    void spanishStyleIcons()
    {
        QFETCH(int, language);
        QFETCH(bool, spanish);
        const QStringList icons = KVZTextEditor::styleIcons(language);
        QCOMPARE(icons.size(), 3);
        // The order bold, italic, underlined is part of the check. For 111 the first name ends in
        // "fett.spanisch.png", for 42 in "fett.png".
        const QString resources = QStringLiteral(":/KVZMainWindow/Resources/icon-texteditor-");
        const QString suffix = spanish ? QStringLiteral(".spanisch.png") : QStringLiteral(".png");
        QCOMPARE(icons, (QStringList{resources + "fett" + suffix, resources + "kursiv" + suffix,
                                     resources + "unterstrichen" + suffix}));
    }

    void cancelAsksOnlyAfterAChange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("styleChange");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closed");
        // With No queued, a question would keep the dialog open, so the close itself shows that
        // none was asked.
        QTest::newRow("nothing changed") << "" << false << int(QMessageBox::No) << false << true;
        QTest::newRow("text typed, discard") << "Estrich" << false << int(QMessageBox::Yes) << true << true;
        QTest::newRow("text typed, keep") << "Estrich" << false << int(QMessageBox::No) << true << false;
        QTest::newRow("underlined, keep") << "" << true << int(QMessageBox::No) << true << false;
    }

    void cancelAsksOnlyAfterAChange()
    {
        QFETCH(QString, typed);
        QFETCH(bool, styleChange);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, closed);
        KVZTextEditor editor(Qt::black, 2, nullptr);
        editor.setText(QStringLiteral("Wand"));
        if (!typed.isEmpty())
            editor.getTextEdit()->insertPlainText(typed);
        if (styleChange)
            editor.ui.pushButtonTextUnderline->click();
        // Must be set before the click, which returns after the question has been answered.
        KVZMessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
        QSignalSpy rejected(&editor, &QDialog::rejected);
        editor.ui.pushButtonCancel->click();
        QCOMPARE(!KVZMessageBox::shown().isEmpty(), asked);
        if (asked) {
            QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Änderungen verwerfen"));
            QCOMPARE(KVZMessageBox::lastShown().text,
                     QStringLiteral("Möchten Sie die Änderungen tatsächlich verwerfen?"));
        }
        QCOMPARE(rejected.size(), closed ? 1 : 0);
    }

    // The window's close button asks as Cancel does before a typed text is dropped.
    void closingAsksLikeCancel()
    {
        KVZTextEditor editor(Qt::black, 1, nullptr);
        // QDialog's own close handling rejects only while the dialog is visible, so a hidden one
        // could close without the reject that this test counts.
        editor.show();
        editor.getTextEdit()->insertPlainText(QStringLiteral("Mauerwerk"));
        QSignalSpy rejected(&editor, &QDialog::rejected);
        KVZMessageBox::setNextAnswer(QMessageBox::No);
        QVERIFY(!editor.close());
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Möchten Sie die Änderungen tatsächlich verwerfen?"));
        QCOMPARE(KVZMessageBox::lastShown().defaultButton, QStringLiteral("No"));
        QCOMPARE(rejected.size(), 0);
        QCOMPARE(editor.getTextEdit()->toPlainText(), QStringLiteral("Mauerwerk"));
        // The refused close left the dialog and its text as they were, so the second close asks
        // again, which makes two records in total.
        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        QVERIFY(editor.close());
        QCOMPARE(rejected.size(), 1);
        QCOMPARE(KVZMessageBox::shown().size(), 2);
    }

    void colourChoice_data()
    {
        QTest::addColumn<QColor>("answer");
        QTest::newRow("cancelled") << QColor();
        QTest::newRow("blue") << QColor(Qt::blue);
    }

    void colourChoice()
    {
        QFETCH(QColor, answer);
        auto editor = newTextEditor();
        editor->getTextEdit()->insertPlainText(QStringLiteral("Fuge"));
        const QImage iconBefore = editor->ui.pushButtonTextColor->icon().pixmap(16, 16).toImage();
        int colours = 0;
        QColor received;
        // The signal passes a pointer, so the colour is copied inside the handler; a spy would
        // keep just the address, and the check would then depend on how long the colour behind it
        // lives.
        connect(editor.get(), &KVZTextEditor::colorChanged, this, [&](QColor* c) {
            ++colours;
            received = *c;
        });
        KVZDialogs::setNextColor(answer);
        editor->ui.pushButtonTextColor->click();
        QCOMPARE(KVZDialogs::shown(), QStringList{QStringLiteral("QColorDialog")});
        const QImage iconAfter = editor->ui.pushButtonTextColor->icon().pixmap(16, 16).toImage();
        // At the end of the document charFormat() describes the character before the cursor, here
        // the last letter of "Fuge", so it shows whether existing text was recoloured.
        QTextCursor cursor(editor->getTextEdit()->document());
        cursor.movePosition(QTextCursor::End);
        const QColor textColour = cursor.charFormat().foreground().color();
        if (!answer.isValid()) {
            QCOMPARE(colours, 0);
            QVERIFY(!editor->isModified());
            QCOMPARE(iconAfter, iconBefore);
            QCOMPARE(textColour, QColor(Qt::black));
        } else {
            QCOMPARE(colours, 1);
            QCOMPARE(received, answer);
            QVERIFY(editor->isModified());
            QCOMPARE(iconAfter.pixelColor(8, 8), answer);
            QCOMPARE(textColour, answer);
        }
    }

    void styleControlsSignalAndStyleTheWholeText()
    {
        auto editor = newTextEditor();
        editor->getTextEdit()->insertPlainText(QStringLiteral("Riss\nim Sturz"));
        QSignalSpy bold(editor.get(), &KVZTextEditor::textBold);
        editor->ui.pushButtonTextBold->click();
        QCOMPARE(bold.size(), 1);
        QCOMPARE(bold.at(0).at(0).toBool(), true);
        QTextDocument* document = editor->getTextEdit()->document();
        // Nothing was selected before the click, yet both blocks must be bold: the button styles
        // the whole document, not just what is typed next.
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                QCOMPARE(it.fragment().charFormat().fontWeight(), int(QFont::Bold));
        QVERIFY(editor->isModified());
    }
};

KVZ_TEST_MAIN(TstTextItemEditor)
#include "tst_textitemeditor.moc"
