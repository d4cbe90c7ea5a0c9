#pragma once

#include <array>
#include <functional>

// Column widths of the report's section tables, worked out from measured widths
// alone so that they can be checked without a painter.
class CKzColumnWidths
{
public:
    // The widest line of a column's cells when they wrap at the given width.
    using Widest = std::function<int(int width)>;

    struct Three
    {
        bool fits = false; // false: the minimums do not fit side by side
        std::array<int, 3> widths{};
    };
    // Three columns sharing `available` by their ratios, none below its minimum.
    static Three threeColumns(int available, const std::array<int, 3>& minimums,
                              const std::array<double, 3>& ratios);
    // Every column at its ratio share; ratios summing to more than 1 are scaled down to 1.
    static std::array<int, 3> ratioShares(int available, const std::array<double, 3>& ratios);

    // Four columns of `available` by alignment: 1 fitted from the left, 2 fitted from
    // the right, 3 a wide first column, anything else equal quarters. widest(k, w)
    // measures column k (0 to 3); it is not asked for empty columns.
    static std::array<int, 4> fourColumns(int available, int alignment, const std::array<bool, 4>& empty,
                                          const std::function<int(int column, int width)>& widest);

    struct Workforce
    {
        std::array<int, 6> widths{};
        std::array<int, 6> x{};
    };
    // The six workforce columns: columns 2 to 6 as wide as their widest cells (`others`),
    // column 1 takes what they leave, never below 150 px when it has to narrow.
    static Workforce workforce(int left, int headingWidth, int gap, int tableWidth,
                               const std::array<int, 5>& others, bool hasCompanyCells,
                               const Widest& widestCompany);

    struct Equipment
    {
        std::array<int, 3> widths{};
        std::array<int, 3> x{};
        bool ruleA = false; // between column 1 and what follows it
        bool ruleB = false; // between columns 2 and 3
    };
    // The equipment columns: a column without text takes no room, column 2 is as wide
    // as its widest line.
    static Equipment equipment(int x1, int tableWidth, int gap, const std::array<bool, 3>& hasText,
                               bool showEmpty, const Widest& widestTime);

    static constexpr int MinimumCompanyWidth = 150;
};
