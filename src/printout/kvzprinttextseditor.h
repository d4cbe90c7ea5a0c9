#pragma once

#include "kvzeditingdialog.h"
#include "ui_kvzprinttextseditor.h"

class KVZPrintTextModel;

// "Drucktexte ändern": edits a copy of the catalogue's printout texts. OK takes the text of a
// cell still open, stores the copy and gives it to the catalogue; every other way out drops it,
// so nothing edited here prints before OK. Leaving asks the discard question alone: the
// placeholder check is asked only of a text the user takes.
class KVZPrintTextsEditor : public KVZEditingDialog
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

    // The texts shown and edited.
    KVZPrintTextModel* editedTexts() const { return model; }

    Ui_KVZPrintTextsEditorClass ui;

public slots:
    void on_pushButtonOk_clicked();
    void on_pb_factoryDefaults_clicked();

protected:
    // The texts differ from those in force, or an open cell holds a text it did not take.
    bool hasChanges() const override;

private:
    bool holdsRefusedText() const;
    void widenToColumns();

    KVZPrintTextModel* model = nullptr;
};
