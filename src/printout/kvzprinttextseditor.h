#pragma once

#include "ui_kvzprinttextseditor.h"

#include <QDialog>

class KVZPrintTextModel;

// "Drucktexte ändern": edits the catalogue's printout text model in place. OK
// stores it; Cancel and the close button read the stored texts back.
class KVZPrintTextsEditor : public QDialog
{
    Q_OBJECT
public:
    static constexpr const char* GeometryGroup = "Geometries";
    static constexpr const char* DialogGroup = "PrintTexts";
    static constexpr const char* GeometryKey = "Geometry";
    static constexpr const char* HeaderHKey = "HeaderH";
    static constexpr const char* HeaderVKey = "HeaderV";

    explicit KVZPrintTextsEditor(QWidget* parent);
    ~KVZPrintTextsEditor() override;

    bool allowClose();

    Ui_KVZPrintTextsEditorClass ui;

public slots:
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();
    void on_pb_factoryDefaults_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Back to the stored texts.
    void dropEdits();

    KVZPrintTextModel* model = nullptr;
};
