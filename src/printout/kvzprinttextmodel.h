#pragma once

#include <QAbstractTableModel>
#include <QMap>
#include <QPair>
#include <QStringList>
#include <QVector>

// The user's replacements of the default printout texts: one row per distinct
// default text ("Vorlage") with the text printed in its place ("Druckausgabe"),
// kept per interface language under "printTexts_<language>".
class KVZPrintTextModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using Entry = QPair<QString, QString>;

    static constexpr const char* GroupPattern = "printTexts_%1";
    static constexpr const char* VersionKey = "version";
    static constexpr const char* ValuesKey = "values";
    static constexpr const char* StandardTextKey = "centry";
    static constexpr const char* PrintTextKey = "transEntry";
    static constexpr int StoredVersion = 3;

    KVZPrintTextModel(const QStringList& defaultTexts, QObject* parent);
    // A copy of the texts, to edit apart from them.
    KVZPrintTextModel(const KVZPrintTextModel& texts, QObject* parent);

    // Takes the other model's texts (an edited copy that was accepted).
    void takeTexts(const KVZPrintTextModel& texts);

    void initSettings(const QStringList& texts);
    bool readSettings();
    bool writeSettings() const;
    QString text(int id) const;
    QMap<QString, QString> entries() const;
    static QMap<QString, QString> getValues();
    // "printTexts_<language>" for the language setting (the system locale's without one).
    static QString settingsGroup();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // A printed text whose placeholders do not match its default text's is taken only after the
    // user confirmed it ("Fehler in Parametern").
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Whether the text holds each placeholder of its row's default text once, and no other.
    bool fitsPlaceholders(const QModelIndex& index, const QString& text) const;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QVector<Entry> rows;
    QStringList defaultTexts;
};

// Row order: standard texts trimmed and upper-cased, compared by UTF-16 code units.
bool entryListItemLessThan(const KVZPrintTextModel::Entry& a, const KVZPrintTextModel::Entry& b);
