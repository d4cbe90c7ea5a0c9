#pragma once

#include "kvzcellwindow.h"
#include "kvzchangemarks.h"
#include "ui_kvzimagemanagerwidget.h"

#include <QDateTime>
#include <QGraphicsScene>
#include <QList>
#include <QModelIndex>
#include <QPixmap>
#include <QString>

struct KVZAlbumOffer;
class KVZDocument;
class KVZSqlTableModel;
class QAbstractItemModel;
class QLabel;
class QSortFilterProxyModel;

// The photo window of one photo category of one report: the photos as a table beside
// the picture of the current one; adds, removes, reorders and turns them and links
// deficiency photos to a deficiency of the report. Every way out keeps a title still open.
class KVZImageManagerWidget : public KVZCellWindow
{
    Q_OBJECT

public:
    static const QString ImageSizeSettingsKey;
    static const QString ImageManagerColumnsKey;
    static const QString ImageManagerRowsKey;
    static const QString ImageManagerColumnsDfcyKey;
    static const QString ImageManagerRowsDfcyKey;
    static const QString ImageExportPathKey;

    KVZImageManagerWidget(int category, QWidget* parent);
    ~KVZImageManagerWidget() override;

    // Binds to report entryId with the photo model of the category (the deficiency
    // windows of the report editor).
    void setModel(int category, int entryId);
    // The table row the next show selects.
    void setSelectedRow(int row);

    int getCategory() const { return category; }
    int getEntryId() const { return entryId; }
    KVZSqlTableModel* getPhotoModel() const { return photoModel; }
    QLabel* getReorderHintLabel() const { return reorderHintLabel; }
    const QPixmap& getCurrentPixmap() const { return currentPixmap; }
    int getShownImageId() const { return shownImageId; }

    // Picture view and table metrics.
    void clearGraphicsScene();
    void sizes_from_settings();
    void sizes_to_settings();
    void save_current_sizes();
    void restore_current_sizes();
    void resizeTable();

    // All photos of all reports of the document.
    int countImages();

    // Adding photos (kvzimagemanagerwidget_add.cpp).
    static QDateTime getExifDateTime(const QString& path);
    bool checkImageFormat4Message(int imageId);

    // Deficiency assignment (kvzimagemanagerwidget_assign.cpp): mode 0 photos chosen in
    // the table, 1 photos just imported.
    void assignImages2Deficiency(QList<int> rows, int mode);
    int assignImage2Deficiency(KVZSqlTableModel* deficiencyModel, int photoId, int deficiencyId);

    // Photo export (kvzimagemanagerwidget_export.cpp): the file name of the photo in a row
    // (no folder, no extension), the remembered export folder, and the path to write for a
    // path chosen with a filter (the filter's extension ensured; empty when the user keeps an
    // existing file).
    QString createDefaultFilename4ImageExport(const QString& documentPath, int row);
    QString readImageExportPathFromSettings(const QString& defaultPath) const;
    void saveImageExportPathToSettings(const QString& path) const;
    // The chosen path with the suffix of the selected filter ensured.
    static QString checkFilepath4ImageExport(const QString& selectedFilter, const QString& filePath);

    // Whether removing a photo row deletes its stored image, by the image's use count
    // taken while the row still exists (-1: the count failed).
    static bool deletesStoredImage(int uses);

    Ui_KVZImageManagerWidgetClass ui;

signals:
    // The user accepted the photo-album offer.
    void uploadPhotoAlbumRequested();

public slots:
    void slotDocumentOpened(KVZDocument* doc);
    void slotDocumentClosed(KVZDocument* doc);
    void slot_entryWidget_currentRowChanged(int row);

    void rowChanged(const QModelIndex& current, const QModelIndex& previous);
    void on_tableViewImages_clicked(const QModelIndex& index);
    void slotReselectRows(int row, int count);
    void slotScroll2Row(int row, int column);
    void update_header();
    void saveResizedSizes(int logicalIndex, int oldSize, int newSize);

    // Removing, turning and closing (kvzimagemanagerwidget_actions.cpp).
    void on_toolButtonRemoveImages_clicked();
    void on_toolButtonRemoveAll_clicked();
    void slot_rotateImageLeft();
    void slot_rotateImageRight();
    void slot_flipImage();
    void on_pushButtonEinstellungen_clicked();
    void on_pushButtonOk_clicked();
    void actionSave();

    void on_toolButtonAddImages_clicked();
    void on_toolButtonAddFolder_clicked();
    void on_pbAssignImages2Deficiency_clicked();

    void on_toolButtonExportImages_clicked();
    void on_pushButtonSketchSize_clicked();
    // The image editor on the shown photo (kvzimagemanagerwidget_editor.cpp).
    void on_pushButtonStartPhotoEditor_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void bind(int bindCategory, int reportId);
    void unbind();
    void releaseModel();
    void applyColumnLayout();
    void floorColumns();
    void connectModel();
    void ensureDeficiencyColumnAfterTitle();
    int imageIdOfRow(int row) const;
    bool showPicture(int imageId);
    void showRowPicture(int row);
    void fitPicture();
    void placeReorderHint();
    void selectAndShowRow(int row);
    void enableEditorButton(bool on);
    QList<int> selectedRows() const;
    QList<int>& columnList();
    QList<int>& rowList();

    void removeRow(int row);
    void turnPicture(qreal degrees);
    void offerPhotoAlbum();
    void markAlbumOffer(const KVZAlbumOffer& offer);
    void showAlbumOffer(int photos);

    void exportPhoto(int row);
    void exportPhotos(const QList<int>& rows);

    void importFiles(const QStringList& paths, bool fileImport);
    int appendPhoto(int imageId, const QDate& date, const QString& caption);

    int entryId = 0;
    bool firstShow = true;
    // The diary's marks as the window opened: left without a write, it sets none.
    KVZChangeMarks marksAtOpen;
    QLabel* reorderHintLabel = nullptr;
    KVZDocument* document = nullptr;
    KVZSqlTableModel* photoModel = nullptr;
    QSortFilterProxyModel* sortProxy = nullptr;
    const int category;
    QGraphicsScene scene;
    QList<int> rowHeights;
    QList<int> columnWidths;
    QList<int> rowHeightsDfcy;
    QList<int> columnWidthsDfcy;
    int currentImageId = 0;
    QPixmap currentPixmap;
    int shownImageId = -1;
    int selectedRow = -1;
    QString multiSelectHint;
};
