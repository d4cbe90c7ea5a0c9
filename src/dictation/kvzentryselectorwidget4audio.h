#pragma once

#include "ui_kvzentryselectorwidget4audio.h"

#include <QDialog>
#include <QMultiMap>

class KVZDocument;

// "Diktate verwalten": exports the dictations of chosen reports as mp3 files or
// deletes them from the diary; a delete run offers to compact the diary.
class KVZEntrySelectorWidget4Audio : public QDialog
{
    Q_OBJECT

public:
    // The folder of the last export.
    static constexpr const char* ExportFolderKey = "fileDialogPaths/audioExportPath";

    // shownRow: the row of the report the editor shows in the all-reports model, -1 for none.
    KVZEntrySelectorWidget4Audio(KVZDocument* document, int shownRow, QWidget* parent = nullptr);
    ~KVZEntrySelectorWidget4Audio() override;

    // 1 every report, 2 the shown report, 3 the number range; 0 when none is checked.
    void setSelectedMode(int mode);
    int getSelectedMode() const;
    void setSelectionModeSomeEntriesFrom(const QString& text);
    void setSelectionModeSomeEntriesTo(const QString& text);
    QString getSelectionModeSomeEntriesFrom() const;
    QString getSelectionModeSomeEntriesTo() const;
    void setLabelText(const QString& text);

    // Rebuilds the selection from the current choice.
    void estimateEntries();
    // Report number text to report id, ordered by the text.
    const QMultiMap<QString, int>& selection() const { return entries; }

    const Ui_KVZEntrySelectorWidget4AudioClass& form() const { return ui; }

public slots:
    void on_pbCancel_clicked();
    void on_pbExportDictations_clicked();
    void on_pbDeleteDictations_clicked();
    void slot_entryNumberEdited();

private:
    void addReport(int row);
    void proposeRange();
    bool warnWhenNothingChosen();
    QString exportStartFolder() const;
    // Writes one dictation; false after its failure box.
    bool writeFile(const QString& path, const QByteArray& bytes);
    // The replace-or-keep question; true when the file is to be written.
    bool mayWrite(const QString& path, bool& replaceAll, bool& keepAll);
    void offerCompaction(int count);

    Ui_KVZEntrySelectorWidget4AudioClass ui;
    KVZDocument* document;
    int shownRow;
    QMultiMap<QString, int> entries;
};
