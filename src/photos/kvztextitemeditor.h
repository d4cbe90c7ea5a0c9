#pragma once

#include "kvzeditingdialog.h"
#include "ui_kvztextitemeditor.h"

#include <QColor>
#include <QString>

#include <functional>

class QTextCharFormat;
class QTextDocument;
class QTextEdit;

// The image editor's dialog for the text of a text item or an own symbol. The whole
// text has one style; every style change and every change of the document is sent
// out at once, so the scene or the edited item mirrors it. OK scales the point size
// by the picture's factor. Modes: 1 new text, 2 edit a text, 3 own symbol.
class KVZTextEditor : public KVZEditingDialog
{
    Q_OBJECT
public:
    KVZTextEditor(QColor color, int mode, QWidget* parent = nullptr);

    void setTextBold(bool on);
    void setTextItalic(bool on);
    void setTextUnderline(bool on);
    void setTextColor(const QColor& color);
    void setTextFontFamily(const QString& family);
    void setTextFontSize(int points);
    void setText(const QString& text);
    void setFontScaleFactor(double factor) { scaleFactor = factor; }
    QTextEdit* getTextEdit() const { return ui.textEdit; }
    bool isModified() const { return modified; }

    // The bold, italic and underline icons for the setting "language" (N, C, S in Spanish).
    static QStringList styleIcons(int language);
    // The lines of the hint shown before the first own symbol of a run.
    static QString symbolHint();

    Ui_KVZPlainTextEditorClass ui;

signals:
    void textDocumentChanged(QTextDocument* document);
    void fontFamilyChanged(const QString& family);
    void fontSizeChanged(int points);
    // The colour is valid only during the emission.
    void colorChanged(QColor* color);
    void textBold(bool on);
    void textItalic(bool on);
    void textUnderline(bool on);

protected:
    bool hasChanges() const override { return modified || !textUnchanged(); }
    KVZDiscardQuestion discardQuestion() const override;

private slots:
    void on_pushButtonOk_clicked();
    void on_pushButtonTextColor_clicked();
    void slotTextBold(bool on);
    void slotTextUnderline(bool on);
    void slotTextItalic(bool on);
    void slotTextFontFamily(const QString& family);
    void slotTextSize(const QString& size);
    void slotTextChanged();

private:
    void mergeFormat(const QTextCharFormat& format);
    void updateFontUi(const QFont& font);
    void applyColor(const QColor& color);
    void applyFont(const std::function<void(QFont&)>& change);
    void applyBold(bool on);
    void applyItalic(bool on);
    void applyUnderline(bool on);
    void applyFamily(const QString& family);
    void applyPointSize(qreal points);
    bool textUnchanged() const;

    QColor color;
    bool modified = false;
    int mode;
    double scaleFactor = 1.0;
    QString initialText;
};
