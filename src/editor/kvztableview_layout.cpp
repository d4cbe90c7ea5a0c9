// Column rules, the first-time layout and the widths and heights kept per report.
#include "kvztableview.h"

#include "ckzsettings.h"
#include "kvzdatetext.h"
#include "kvzdocument.h"
#include "kvzsqltablemodel.h"
#include "kvztextroom.h"

#include <QDate>
#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>
#include <QSet>
#include <QStyle>

namespace {
// The company of a report table's row, whose column shows its companies whole.
const QString CompanyColumn = QStringLiteral("company_id");

// Each weighted column's share of the width left, in proportion to its weight out of
// the total; one that would fall below its floor keeps the floor, and the others share
// what remains in their proportions.
QMap<int, int> weightedShares(const QMap<int, int>& weights, const QHash<int, int>& floors, int left,
                              int total)
{
    // Columns found too narrow collect here and each find starts the sharing afresh, because a
    // floored column takes more than its part and shrinks the others. Weights 50, 30 and 20 over
    // 400 give 200, 120 and 80; with a floor of 100 on the third, the second round shares 300 by
    // 50 and 30: 187, 112 and 100. A restart adds one column, so the loop ends.
    QSet<int> floored;
    for (;;) {
        int room = left;
        int weightLeft = total;
        for (int c : floored) {
            room -= floors.value(c);
            weightLeft -= weights.value(c);
        }
        QMap<int, int> shares;
        bool settled = true;
        for (auto it = weights.cbegin(); it != weights.cend() && settled; ++it) {
            const int c = it.key();
            // The product is taken in 64 bits so that a large weight times the room cannot
            // overflow. The division rounds down, so the shares may end a few pixels short of the
            // width. With floors wider than the width, the room and a share without a floor turn
            // negative; resizeShares skips those.
            const int share = floored.contains(c) ? floors.value(c)
                              : weightLeft > 0    ? int(qint64(it.value()) * room / weightLeft)
                                                  : 0;
            if (!floored.contains(c) && floors.contains(c) && share < floors.value(c)) {
                floored.insert(c);
                settled = false;
            }
            shares.insert(c, share);
        }
        if (settled)
            return shares;
    }
}

// The shares of the weighted columns such that the most of them show their values whole: every
// column at least as wide as its values where they all fit; else, one at a time, the column
// whose share misses its values least takes just their width while the others keep their
// floors, and the columns left share the rest.
QMap<int, int> sharesShowingValues(const QMap<int, int>& weights, const QHash<int, int>& floors,
                                   const QHash<int, int>& values, int left, int total)
{
    // The width a column needs to show its values, or its floor where that is wider. Where the sum
    // fits, these widths serve as the floors of a plain weighted sharing.
    QHash<int, int> wanted = floors;
    int whole = 0;
    for (auto it = weights.cbegin(); it != weights.cend(); ++it) {
        wanted.insert(it.key(), qMax(floors.value(it.key()), values.value(it.key())));
        whole += wanted.value(it.key());
    }
    if (whole <= left)
        return weightedShares(weights, wanted, left, total);
    // Columns settled at their wanted width. Weights 50 and 50 over 300 with values of 120 and
    // 250: both get 150, the first is settled at 120, the second then gets 180 and cannot reach
    // 250, so the result is 120 and 180.
    QMap<int, int> given;
    for (;;) {
        QMap<int, int> rest;
        int room = left;
        int restTotal = total;
        int restFloors = 0;
        for (auto it = weights.cbegin(); it != weights.cend(); ++it) {
            if (given.contains(it.key())) {
                room -= given.value(it.key());
                restTotal -= it.value();
            } else {
                rest.insert(it.key(), it.value());
                restFloors += floors.value(it.key());
            }
        }
        QMap<int, int> shares = weightedShares(rest, floors, room, restTotal);
        int next = -1;
        for (auto it = shares.cbegin(); it != shares.cend(); ++it) {
            // A share wider than its values gives a negative miss, so columns with width to spare
            // are settled first and release it to the rest. On a tie the lower column stays
            // chosen.
            if (next < 0 || wanted.value(it.key()) - it.value() < wanted.value(next) - shares.value(next))
                next = it.key();
        }
        // Ends when no column is left to settle, or when settling this one would push the
        // remaining ones below the sum of their floors. The settled widths then join the shares of
        // this last round.
        if (next < 0 || room - wanted.value(next) < restFloors - floors.value(next)) {
            shares.insert(given);
            return shares;
        }
        given.insert(next, wanted.value(next));
    }
}
} // namespace

const QString KVZTableView::Company1ColumnsKey =
    QStringLiteral("Geometries/ProjectData/Company1ColumnWidths");
const QString KVZTableView::Company2ColumnsKey =
    QStringLiteral("Geometries/ProjectData/Company2ColumnWidths");
// The order is part of the stored setting: widths are saved as a plain list and matched to these
// names by position. Moving a name would give stored widths to the wrong columns.
const QStringList KVZTableView::CompanyWidthColumns = {
    QStringLiteral("type"),    QStringLiteral("firstname"), QStringLiteral("lastname"),
    QStringLiteral("company"), QStringLiteral("street"),    QStringLiteral("plz"),
    QStringLiteral("city"),    QStringLiteral("telephone"), QStringLiteral("telefax"),
    QStringLiteral("mobile"),  QStringLiteral("email")};

// Records a rule under the column's index in the current model, so the model must be set first;
// without one the call does nothing. The width on screen changes with the next resizeColumns.
void KVZTableView::setColumnWidth(const QString& column, COLUMNWIDTH_TYPE type, int width)
{
    KVZSqlTableModel* m = kvzModel();
    if (m)
        columnWidths.insert(m->fieldIndex(column), COLUMNWIDTH{type, width});
}

void KVZTableView::setColumnWidth(int column, COLUMNWIDTH_TYPE type, int width)
{
    columnWidths.insert(column, COLUMNWIDTH{type, width});
}

// Replaces the column's floor, also by a smaller one, whereas the floor methods below can only
// raise it.
void KVZTableView::setColumnFloor(const QString& column, int width)
{
    KVZSqlTableModel* m = kvzModel();
    if (m)
        columnFloors.insert(m->fieldIndex(column), width);
}

void KVZTableView::floorColumnsAtHeaders()
{
    const QHeaderView* header = horizontalHeader();
    for (int c = 0; c < header->count(); ++c) {
        if (!isColumnHidden(c))
            columnFloors.insert(c, qMax(columnFloors.value(c), header->sectionSizeHint(c)));
    }
}

void KVZTableView::floorDateColumn(const QString& column)
{
    KVZSqlTableModel* m = kvzModel();
    if (!m || m->fieldIndex(column) < 0)
        return;
    const int index = m->fieldIndex(column);
    const QFontMetrics metrics = fontMetrics();
    // The longest dates, every digit drawn as the widest digit of the font.
    QChar widestDigit = QLatin1Char('0');
    // Digits differ in width in some fonts, so a floor taken from one real date could cut off
    // another.
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widestDigit))
            widestDigit = QLatin1Char(digit);
    }
    QString date = KVZDateText::of(QDate(2028, 12, 28));
    for (QChar& c : date) {
        if (c.isDigit())
            c = widestDigit;
    }
    const int text = metrics.horizontalAdvance(date);
    const int header = horizontalHeader()->sectionSizeHint(index);
    columnFloors.insert(index, qMax(columnFloors.value(index), qMax(header, text + cellTextMargins())));
}

// Raises the floor to the widest value measured. The floor stays when values later get shorter,
// and a column showing no values leaves it as it was.
void KVZTableView::floorColumnAtValues(const QString& column)
{
    KVZSqlTableModel* m = kvzModel();
    const int index = m ? m->fieldIndex(column) : -1;
    if (index < 0)
        return;
    const int values = valuesWidth(index);
    if (values > 0)
        columnFloors.insert(index, qMax(columnFloors.value(index), values));
}

int KVZTableView::valuesWidth(int column) const
{
    const QAbstractItemModel* m = model();
    if (!m)
        return 0;
    // The width the delegate lays each value out in on one line, and the grid line. The first
    // rows stand for the others of a long list, whose values are alike (report numbers, dates).
    constexpr int MeasuredRows = 200;
    const QStyleOptionViewItem option = viewOptions();
    int widest = 0;
    for (int row = 0; row < qMin(m->rowCount(), MeasuredRows); ++row) {
        const QModelIndex cell = m->index(row, column);
        if (!cell.data().toString().isEmpty())
            widest = qMax(widest, itemDelegate(cell)->sizeHint(option, cell).width());
    }
    // Zero means that no measured cell has text; the grid line is not added then, so callers can
    // tell an empty column.
    return widest > 0 ? widest + (showGrid() ? 1 : 0) : 0;
}

int KVZTableView::cellTextMargins() const
{
    // The item's text margins and the grid line.
    return 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + (showGrid() ? 1 : 0);
}

// The width a column gets before any sharing. A column without a rule counts as a minimum one and
// takes the header's smallest section size or its floor; a percent column has just its floor,
// which is 0 if none was set.
int KVZTableView::leastWidth(int column) const
{
    const COLUMNWIDTH rule = columnWidths.value(column, COLUMNWIDTH{COLUMNWIDTH_MINIMUM, 0});
    const int floor = columnFloors.value(column);
    if (rule.type == COLUMNWIDTH_FIXED)
        return qMax(rule.width, floor);
    if (rule.type == COLUMNWIDTH_MINIMUM)
        return qMax(horizontalHeader()->minimumSectionSize(), floor);
    return floor;
}

int KVZTableView::floorWidth() const
{
    // The scroll bar and row numbers count by their size hints, so room for the scroll bar is
    // included even while it is not shown.
    int width = 5 + verticalScrollBar()->sizeHint().width() + verticalHeader()->sizeHint().width();
    for (int c = 0; c < horizontalHeader()->count(); ++c) {
        if (!isColumnHidden(c))
            width += leastWidth(c);
    }
    return width;
}

int KVZTableView::wholeValuesWidth() const
{
    int width = floorWidth();
    for (int c = 0; c < horizontalHeader()->count(); ++c) {
        // Adds what each column's values need beyond its least width: least 80 with values of 120
        // adds 40, least 100 with values of 60 adds nothing.
        if (!isColumnHidden(c))
            width += qMax(0, valuesWidth(c) - leastWidth(c));
    }
    return width;
}

void KVZTableView::widenToValues()
{
    // From here on dataChanged checks the widths after each change of the data.
    keepsValuesWhole = true;
    QWidget* dialog = window();
    // A shown dialog keeps its size while the user types: the columns share its width.
    if (dialog->isVisible()) {
        resizeColumns();
        return;
    }
    // Comes before the measuring below, since wholeValuesWidth builds on the floors raised here.
    floorColumnsAtHeaders();
    // Called for several models in turn, the table takes the widest.
    setMinimumWidth(qMax(minimumWidth(), wholeValuesWidth()));
    // No wider than the room the dialog has: past that the columns share it.
    const QSize least = dialog->minimumSize();
    const QSize shown = dialog->size();
    const int excess = KVZTextRoom::neededSize(dialog).width() - KVZTextRoom::widest(dialog);
    if (excess > 0) {
        // Takes the excess back from the table's minimum width, but not below the width its column
        // floors need.
        setMinimumWidth(qMax(floorWidth(), minimumWidth() - excess));
        // The layout of a shown dialog grew it for the width measured.
        dialog->setMinimumSize(least);
        dialog->resize(shown);
    }
    KVZTextRoom::fitTexts(dialog);
    resizeColumns();
}

// One column that is too narrow is enough to start the widening, which lays out all columns at
// once, so the search stops there.
void KVZTableView::keepValuesWhole()
{
    keepsValuesWhole = true;
    for (int c = 0; c < horizontalHeader()->count(); ++c) {
        if (!isColumnHidden(c) && columnWidth(c) < valuesWidth(c)) {
            widenToValues();
            return;
        }
    }
}

void KVZTableView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                               const QVector<int>& roles)
{
    QTableView::dataChanged(topLeft, bottomRight, roles);
    if (keepsValuesWhole) {
        keepValuesWhole();
        return;
    }
    const KVZSqlTableModel* m = kvzModel();
    const int company = m ? m->fieldIndex(CompanyColumn) : -1;
    // A new layout is made only if the change touches a visible company column now too narrow for
    // its values. A shorter company leaves the widths as they are.
    if (layoutDone && company >= topLeft.column() && company <= bottomRight.column() &&
        !isColumnHidden(company) && columnWidth(company) < valuesWidth(company))
        resizeColumns();
}

void KVZTableView::resizeColumns()
{
    if (model())
        verticalHeader()->setVisible(model()->rowCount() > 0);
    // Must come before the widths are dealt out: leastWidth and the sharing both read the floor
    // set here.
    floorColumnAtValues(CompanyColumn);
    QHeaderView* header = horizontalHeader();
    const int count = header->count();
    if (count == 0)
        return;
    // Fixed and minimum columns are served first from this width; the percent columns share what
    // they leave, which can be negative in a narrow table.
    int left = width() - 5 - verticalScrollBar()->width() - verticalHeader()->sizeHint().width();
    QMap<int, int> percents;
    for (int c = 0; c < count; ++c) {
        if (isColumnHidden(c))
            continue;
        const COLUMNWIDTH rule = columnWidths.value(c, COLUMNWIDTH{COLUMNWIDTH_MINIMUM, 0});
        if (rule.type == COLUMNWIDTH_PERCENT) {
            percents.insert(c, rule.width);
            continue;
        }
        header->resizeSection(c, leastWidth(c));
        left -= leastWidth(c);
    }
    QHash<int, int> values;
    for (auto it = percents.cbegin(); it != percents.cend(); ++it)
        values.insert(it.key(), valuesWidth(it.key()));
    // The percentages count out of 100, not out of their own sum: percent columns adding up to 80
    // leave a fifth of the room unused unless floors or values claim it.
    resizeShares(sharesShowingValues(percents, columnFloors, values, left, 100));
}

// Here the weights count out of their own sum, so they fill the room: 1, 1 and 2 over 400 give
// 100, 100 and 200. Floors hold, but the widths of the values are not considered.
void KVZTableView::spreadColumns(const QMap<int, int>& weights, int room)
{
    int total = 0;
    for (int weight : weights)
        total += weight;
    resizeShares(weightedShares(weights, columnFloors, room, total));
}

void KVZTableView::resizeShares(const QMap<int, int>& shares)
{
    for (auto it = shares.cbegin(); it != shares.cend(); ++it) {
        // A negative share arises when the floors exceed the room; such a column keeps its present
        // width.
        if (it.value() >= 0)
            horizontalHeader()->resizeSection(it.key(), it.value());
    }
}

// Accepts a stored list only as a whole: too few entries, or one that is no number, negative or
// above the maximum, rejects it and leaves the caller's list untouched. Surplus entries are
// checked too, then cut off.
bool KVZTableView::companyWidthsFromSetting(const QVariant& stored, QList<int>* widths)
{
    const QStringList values = stored.toStringList();
    if (values.size() < CompanyWidthColumns.size())
        return false;
    QList<int> result;
    for (const QString& value : values) {
        bool ok = false;
        result << value.trimmed().toInt(&ok);
        if (!ok || result.last() < 0 || result.last() > MaximumColumnWidth)
            return false;
    }
    *widths = result.mid(0, CompanyWidthColumns.size());
    return true;
}

void KVZTableView::firstTimeLayout()
{
    KVZSqlTableModel* m = kvzModel();
    if (m && m->tableName() == QLatin1String("entry_time_recording"))
        return;
    if (m && m->tableName() == QLatin1String("company")) {
        KVZDocument* doc = m->getDocument();
        QString key;
        // The two company tables share one table name, so the model object itself decides which
        // setting applies. With neither, the key stays empty and the default percentages are used.
        if (doc && m == doc->modelCompany1())
            key = Company1ColumnsKey;
        else if (doc && m == doc->modelCompany2())
            key = Company2ColumnsKey;
        applyCompanyWidths(key, true);
    }
    resizeColumns();
}

// Sets rules only; the caller has to run resizeColumns for them to show. Returns true just when
// stored widths were used, so false can also mean that the defaults were set.
bool KVZTableView::applyCompanyWidths(const QString& key, bool withDefaults)
{
    QVariant stored;
    QList<int> widths;
    const bool fixed =
        !key.isEmpty() && CKzSettings().read(key, stored) && companyWidthsFromSetting(stored, &widths);
    if (!fixed && !withDefaults)
        return false;
    for (int i = 0; i < CompanyWidthColumns.size(); ++i) {
        const QString& column = CompanyWidthColumns.at(i);
        if (fixed)
            setColumnWidth(column, COLUMNWIDTH_FIXED, widths.at(i));
        else
            setColumnWidth(column, COLUMNWIDTH_PERCENT, column == QLatin1String("company") ? 10 : 9);
    }
    return fixed;
}

void KVZTableView::save_col_widths(QHash<int, int>& hash) const
{
    if (!model())
        return;
    for (int c = 0; c < model()->columnCount(); ++c)
        hash.insert(c, columnWidth(c));
}

void KVZTableView::save_row_heights(QHash<int, int>& hash) const
{
    if (!model())
        return;
    for (int r = 0; r < model()->rowCount(); ++r)
        hash.insert(r, rowHeight(r));
}

// Saving fills the keys from 0 without gaps, so the smaller of both counts bounds the loop. With
// five saved and three present, the first three are restored; columns beyond the saved ones keep
// their width.
void KVZTableView::restore_col_widths(const QHash<int, int>& hash)
{
    if (!model() || model()->columnCount() < 1)
        return;
    const int last = qMin(model()->columnCount(), hash.size());
    // The base class call sets the width on screen and leaves the column's rule alone, so a later
    // resizeColumns overrides it.
    for (int c = 0; c < last; ++c)
        if (hash.contains(c))
            QTableView::setColumnWidth(c, hash.value(c));
}

void KVZTableView::restore_row_heights(const QHash<int, int>& hash)
{
    if (!model() || model()->rowCount() < 1 || model()->columnCount() < 1)
        return;
    const int last = qMin(model()->rowCount(), hash.size());
    for (int r = 0; r < last; ++r)
        if (hash.contains(r))
            setRowHeight(r, hash.value(r));
}

void KVZTableView::save_metrics(int key)
{
    if (!saveMetricsFlag)
        return;
    KVZSqlTableModel* m = kvzModel();
    if (m && m->tableName() == QLatin1String("entry"))
        return;
    QHash<int, int> widths;
    save_col_widths(widths);
    // An empty result is not stored, so a table without a model or rows does not wipe out what was
    // kept under this key before.
    if (!widths.isEmpty())
        columnWidthsByKey.insert(key, widths);
    QHash<int, int> heights;
    save_row_heights(heights);
    if (!heights.isEmpty())
        rowHeightsByKey.insert(key, heights);
}

// Widths and heights are looked up separately, as either may have been kept alone; a key without
// an entry leaves the table as it is.
void KVZTableView::restore_metrics(int key)
{
    if (rowHeightsByKey.contains(key))
        restore_row_heights(rowHeightsByKey.value(key));
    if (columnWidthsByKey.contains(key))
        restore_col_widths(columnWidthsByKey.value(key));
}
