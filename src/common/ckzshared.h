#pragma once

#include <QCursor>
#include <QMap>
#include <QSqlError>
#include <QStringList>
#include <QVariant>

class QSqlTableModel;
class QWidget;

// Small static services used everywhere: override cursors, window sizing,
// the SQL error box, short company texts and list conversions.
class CKzShared
{
public:
    CKzShared() = delete;

    static void idle();
    static void set_cursor(const QCursor& cursor);
    static void set_busy_cursor();
    static void restore_cursor();
    static void disable_updates(QWidget* widget);
    static void enable_updates(QWidget* widget);

    static void resize(QWidget* widget, int widthPercent, int heightPercent, bool center);
    static void resize_width(QWidget* widget, int widthPercent, bool center);
    static void display_center(QWidget* widget);
    // The size arithmetic of resize on an available area of availW x availH.
    static QSize scaledSize(int availW, int availH, int widthPercent, int heightPercent);
    static QPoint centeredPosition(int availW, int availH, const QSize& widgetSize);

    static void check_sql_error(const QSqlError& error, const QString& className, const QString& functionName,
                                int line);
    // The text check_sql_error shows; empty when it shows nothing.
    static QString sqlErrorMessage(const QSqlError& error, const QString& className,
                                   const QString& functionName, int line);

    static QString firma_description(const QString& detail, const QString& name, bool lineBreak);
    static QString firma_description(const QString& detail, const QString& name, const QString& secondName,
                                     bool lineBreak);
    static QString clip_docnumber(const QString& filePath);
    // A file name built from document data (project name, report number, author id):
    // path separators, ":", ",", control characters, marks that turn the text's
    // direction and a leading "." become "_".
    static QString safeFileName(const QString& name);
    // The proposed name of a file about the project: the project name, " - " and the name
    // ("Mängelliste.pdf"), each without outer blanks; the name alone when the project has
    // none. Made safe as safeFileName does.
    static QString projectFileName(const QString& projectName, const QString& name);

    static QStringList intlist2strlist(const QList<int>& list);
    static QList<int> strlist2intlist(const QStringList& list);
    // prefix + table + ".company_id IN (ids)" with the ids in list order; empty for no id.
    static QString companySelection(const QString& prefix, const QString& table, const QList<int>& ids);
    // "hh:mm" of an ISO time of day; empty for midnight (seconds ignored) and for no valid time.
    static QString reformatTime(const QString& time);
    // "h:mm" of a signed period in minutes, hours not wrapped: -75 gives "-1:15".
    static QString period2TimeString(qint64 minutes);

    // ---- company output formats (ckzshared_companyformats.cpp) ----
    // Format 1 names a company from three positions, format 2 from four; each position
    // shows one company field by index, and the last two positions may be bracketed.

    static const int CompanyOutputFormat2FieldIdx1DefaultValue = 0;
    static const int CompanyOutputFormat2FieldIdx2DefaultValue = 3;
    static const int CompanyOutputFormat2FieldIdx3DefaultValue = 4;
    static const int CompanyOutputFormat2FieldIdx4DefaultValue = 1;
    static const int CompanyOutputFormat1FieldIdx1DefaultValue = 0;
    static const int CompanyOutputFormat1FieldIdx2DefaultValue = 4;
    static const int CompanyOutputFormat1FieldIdx3DefaultValue = 1;

    // Settings group and keys under which the formats are stored.
    static const QString CompanyOutputFormatSettingsGroup;
    static const QString CompanyOutputFormat1Field1SettingsKey;
    static const QString CompanyOutputFormat1Field2SettingsKey;
    static const QString CompanyOutputFormat1Field3SettingsKey;
    static const QString CompanyOutputFormat1Field2InBracketsSettingsKey;
    static const QString CompanyOutputFormat1Field3InBracketsSettingsKey;
    static const QString CompanyOutputFormat2Field1SettingsKey;
    static const QString CompanyOutputFormat2Field2SettingsKey;
    static const QString CompanyOutputFormat2Field3SettingsKey;
    static const QString CompanyOutputFormat2Field4SettingsKey;
    static const QString CompanyOutputFormat2Field3InBracketsSettingsKey;
    static const QString CompanyOutputFormat2Field4InBracketsSettingsKey;

    // Field index -> company field name (the column names of the company table).
    static QMap<int, QString> listIdx2CompanyField;
    static const QString EmptyField_;
    static void createListIdx2CompanyField();
    static QString getCompanyFieldByIndex(int index);
    static int getListIdxByCompanyField(const QString& fieldName);

    static int companyOutputFormat2FieldIdx1() { return companyOutputFormat2FieldIdx1_; }
    static int companyOutputFormat2FieldIdx2() { return companyOutputFormat2FieldIdx2_; }
    static int companyOutputFormat2FieldIdx3() { return companyOutputFormat2FieldIdx3_; }
    static int companyOutputFormat2FieldIdx4() { return companyOutputFormat2FieldIdx4_; }
    static bool companyOutputFormat2Field3InBrackets() { return companyOutputFormat2Field3InBrackets_; }
    static bool companyOutputFormat2Field4InBrackets() { return companyOutputFormat2Field4InBrackets_; }
    static int companyOutputFormat1FieldIdx1() { return companyOutputFormat1FieldIdx1_; }
    static int companyOutputFormat1FieldIdx2() { return companyOutputFormat1FieldIdx2_; }
    static int companyOutputFormat1FieldIdx3() { return companyOutputFormat1FieldIdx3_; }
    static bool companyOutputFormat1Field2InBrackets() { return companyOutputFormat1Field2InBrackets_; }
    static bool companyOutputFormat1Field3InBrackets() { return companyOutputFormat1Field3InBrackets_; }

    static void setCompanyOutputFormat2FieldIdx1(int index) { companyOutputFormat2FieldIdx1_ = index; }
    static void setCompanyOutputFormat2FieldIdx2(int index) { companyOutputFormat2FieldIdx2_ = index; }
    static void setCompanyOutputFormat2FieldIdx3(int index) { companyOutputFormat2FieldIdx3_ = index; }
    static void setCompanyOutputFormat2FieldIdx4(int index) { companyOutputFormat2FieldIdx4_ = index; }
    static void setCompanyOutputFormat2Field3InBrackets(bool on)
    {
        companyOutputFormat2Field3InBrackets_ = on;
    }
    static void setCompanyOutputFormat2Field4InBrackets(bool on)
    {
        companyOutputFormat2Field4InBrackets_ = on;
    }
    static void setCompanyOutputFormat1FieldIdx1(int index) { companyOutputFormat1FieldIdx1_ = index; }
    static void setCompanyOutputFormat1FieldIdx2(int index) { companyOutputFormat1FieldIdx2_ = index; }
    static void setCompanyOutputFormat1FieldIdx3(int index) { companyOutputFormat1FieldIdx3_ = index; }
    static void setCompanyOutputFormat1Field2InBrackets(bool on)
    {
        companyOutputFormat1Field2InBrackets_ = on;
    }
    static void setCompanyOutputFormat1Field3InBrackets(bool on)
    {
        companyOutputFormat1Field3InBrackets_ = on;
    }

    // The factory formats: no field, last name, firm, (type); no field, firm, (type).
    static void setCompanyOutputFormat2Defaults();
    static void setCompanyOutputFormat1Defaults();

    // Field name of a position's current index; empty for no field.
    static QString getCompanyFormat2OutputFieldName1();
    static QString getCompanyFormat2OutputFieldName2();
    static QString getCompanyFormat2OutputFieldName3();
    static QString getCompanyFormat2OutputFieldName4();
    static QString getCompanyFormat1OutputFieldName1();
    static QString getCompanyFormat1OutputFieldName2();
    static QString getCompanyFormat1OutputFieldName3();

    // The one-line forms, shown in table cells, pickers and the format examples alike: the
    // parts joined by one blank, empty parts left out, each part without outer blanks and
    // with single blanks inside.
    // Row form: one line from a row of a company list model (stored column values).
    static QString getCompanyFormat2(const QSqlTableModel* model, int row);
    static QString getCompanyFormat1(const QSqlTableModel* model, int row);
    // Value form: one line from company name, last name and type only.
    static QString getCompanyFormat2(const QString& company, const QString& lastName, const QString& type);
    static QString getCompanyFormat1(const QString& company, const QString& lastName, const QString& type);
    // Field form: one line from field name -> value (the example lines of the format settings).
    static QString getCompanyFormat2(const QMap<QString, QString>& values);
    static QString getCompanyFormat1(const QMap<QString, QString>& values);
    // Report form: the company block of printouts and exports, from field name -> value,
    // its parts taken as the one-line forms take them.
    static QString getCompany4ReportFormat2(const QMap<QString, QString>& values, bool multiLine);
    static QString getCompany4ReportFormat1(const QMap<QString, QString>& values, bool multiLine);

    // The eleven stored format settings, in the order the settings file carries them.
    static QStringList companyOutputFormatSettingKeys();
    // What a key that was never stored reads as: a field name, or a bool for a flag.
    static QVariant companyOutputFormatSettingDefault(const QString& key);
    // Sets the format state of one key from its stored text: a field name becomes its
    // index (unknown names no field), a flag is false only for "", "0" and "false".
    static void applyCompanyOutputFormatSetting(const QString& key, const QString& text);

    // Load and store the formats in the application settings.
    static void restoreCompanyOutputFormat1Settings();
    static void restoreCompanyOutputFormat2Settings();
    static void restoreCompanyOutputFormatSettings();
    static void saveCompanyOutputFormat1Settings();
    static void saveCompanyOutputFormat2Settings();
    static void saveCompanyOutputFormatSettings();

private:
    static int companyOutputFormat2FieldIdx1_;
    static int companyOutputFormat2FieldIdx2_;
    static int companyOutputFormat2FieldIdx3_;
    static int companyOutputFormat2FieldIdx4_;
    static bool companyOutputFormat2Field3InBrackets_;
    static bool companyOutputFormat2Field4InBrackets_;
    static int companyOutputFormat1FieldIdx1_;
    static int companyOutputFormat1FieldIdx2_;
    static int companyOutputFormat1FieldIdx3_;
    static bool companyOutputFormat1Field2InBrackets_;
    static bool companyOutputFormat1Field3InBrackets_;
};
