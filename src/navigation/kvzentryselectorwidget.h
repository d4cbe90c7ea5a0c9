/*
 * Declares the report selection dialog, whose state lives in the generated form apart from
 * outputKind. A caller presets mode, bounds and label, runs the dialog and then reads the same
 * values back through the getters.
 */
#pragma once

#include "ui_kvzentryselectorwidget.h"

#include <QDialog>

// "Bautagesberichte auswählen": which reports an output works on. Kind 0 is
// left with "PDF speichern" or "Drucken", kind 1 (photo album) with "OK".
class KVZEntrySelectorWidget : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char* PrintIcon = ":/KVZMainWindow/Resources/2 Drucken/02-drucken-baubericht.ico";
    static constexpr const char* AlbumIcon =
        ":/KVZMainWindow/Resources/7 Ansicht/06-ansicht-fotoalbum-hochladen.ico";

    KVZEntrySelectorWidget(int kind, QWidget* parent);
    ~KVZEntrySelectorWidget() override;

    int getSelectedMode() const;
    void setSelectedMode(int mode);
    // The bounds are handed over as typed, without padding or checking.
    QString getSelectionMode5From() const { return ui.lineEditEntry5From->text(); }
    QString getSelectionMode5To() const { return ui.lineEditEntry5To->text(); }
    void setSelectionMode5From(const QString& text) { ui.lineEditEntry5From->setText(text); }
    void setSelectionMode5To(const QString& text) { ui.lineEditEntry5To->setText(text); }
    void setLabelText(const QString& text) { ui.label->setText(text); }

    Ui_KVZEntrySelectorWidgetClass ui;
    // 0 is the printer and 1 is PDF. OK and Cancel leave it untouched, so it has a meaning only
    // after one of the two output buttons.
    int outputKind = 0;

public slots:
    void on_pushButtonOk_clicked();
    void on_pushButtonPrint_clicked();
    void on_pushButtonPDF_clicked();
    void on_pushButtonCancel_clicked();
    void slot_entryNumberEdited();

private:
    QRadioButton* modeButton(int mode) const;
};
