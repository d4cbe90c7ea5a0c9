/*
 * Gathers the pointers to the form's widgets, which hold nothing usable until setupUi() has run.
 * The struct deletes none of them: they belong to the form through their parents and must not be
 * used after it is gone.
 */
#pragma once

#include <QCoreApplication>

class KVZSpellCheckerCompleterTextEdit;
class QAbstractButton;
class QFrame;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The form of the formatted-text field: a tool bar of small buttons over the text edit.
struct Ui_KVZRichTextEditClass
{
    QVBoxLayout* verticalLayout;
    QFrame* frame;
    QVBoxLayout* verticalLayout_2;
    QWidget* toolbar;
    QToolButton* btnBold;
    QToolButton* btnItalic;
    QToolButton* btnUnderline;
    QToolButton* btnStrikeOut;
    QFrame* line;
    QPushButton* btnForegroundColor;
    QPushButton* btnMarker;
    QFrame* line_2;
    QPushButton* btnCopyFormat;
    QFrame* line_3;
    QToolButton* btnListBullet;
    QToolButton* btnListSquare;
    QToolButton* btnListNum;
    QToolButton* btnListAbc;
    QPushButton* btnDecreaseIndent;
    QPushButton* btnIncreaseIndent;
    KVZSpellCheckerCompleterTextEdit* textedit;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);

    // Gives this plain struct a tr() of its own, with KVZRichTextEditClass as the translation
    // context.
    Q_DECLARE_TR_FUNCTIONS(KVZRichTextEditClass)
};
