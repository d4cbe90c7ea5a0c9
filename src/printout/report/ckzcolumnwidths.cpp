/*
 * Shares out table widths by plain arithmetic on pixel counts, without touching a painter. Where
 * text matters, the caller passes in minimums, measured widths or a callback that measures a
 * column at a trial width. Shares are cut down to whole pixels, so a few pixels may stay unused.
 * The methods are static and keep no state between calls.
 */
#include "ckzcolumnwidths.h"

#include <algorithm>
#include <numeric>

CKzColumnWidths::Three CKzColumnWidths::threeColumns(int available, const std::array<int, 3>& minimums,
                                                     const std::array<double, 3>& ratios)
{
    Three result;
    const std::array<int, 3>& m = minimums;
    // Past this check any two columns may be pinned to their minimums and the third still gets at
    // least its own. On failure fits stays false and the widths stay 0.
    if (available < m[0] + m[1] + m[2])
        return result;
    std::array<int, 3> p{};
    std::array<bool, 3> shortOf{};
    for (int k = 0; k < 3; ++k) {
        // With 100 available, ratios 0.4, 0.4, 0.2 and minimums 50, 10, 10 the shares are 40, 40,
        // 20, and only the first falls short.
        p[k] = int(available * ratios[k]);
        shortOf[k] = p[k] < m[k];
    }
    std::array<int, 3>& w = result.widths;
    const int shortCount = int(std::count(shortOf.cbegin(), shortOf.cend(), true));
    // Two short columns take their minimums and the third the remainder. If all three are short,
    // which needs ratios summing to less than 1, the first pair matches and the third column takes
    // what is left.
    if (shortCount >= 2) {
        static const int pairs[3][3] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}};
        for (const auto& pair : pairs) {
            if (shortOf[pair[0]] && shortOf[pair[1]]) {
                w[pair[0]] = m[pair[0]];
                w[pair[1]] = m[pair[1]];
                w[pair[2]] = available - m[pair[0]] - m[pair[1]];
                break;
            }
        }
    } else if (shortCount == 1) {
        // The one short column is pinned, and i and j, the other two, share the rest in proportion
        // to their own ratios. In the example above the first gets 50, and the remaining 50 splits
        // into 33 and 16.
        const int k = int(std::find(shortOf.cbegin(), shortOf.cend(), true) - shortOf.cbegin());
        const int i = k == 0 ? 1 : 0;
        const int j = k == 2 ? 1 : 2;
        w[k] = m[k];
        const int rest = available - m[k];
        const double pairRatio = ratios[i] + ratios[j];
        const int qi = int(rest * ratios[i] / pairRatio);
        // Sharing the smaller rest can push one of the pair below its minimum; it is then pinned
        // too and its partner takes the remainder.
        if (qi < m[i]) {
            w[i] = m[i];
            w[j] = rest - m[i];
            if (w[j] < m[j])
                return result;
        } else {
            const int qj = int(rest * ratios[j] / pairRatio);
            if (qj >= m[j]) {
                w[i] = qi;
                w[j] = qj;
            } else {
                w[j] = m[j];
                w[i] = rest - m[j];
                if (w[i] < m[i])
                    return result;
            }
        }
    } else {
        w = p;
    }
    // Ratios summing to more than 1 can fail here with the widths already filled in, so callers
    // must go by fits and not by the widths.
    result.fits = w[0] + w[1] + w[2] <= available;
    return result;
}

std::array<int, 3> CKzColumnWidths::ratioShares(int available, const std::array<double, 3>& ratios)
{
    const double sum = std::accumulate(ratios.cbegin(), ratios.cend(), 0.0);
    // Smaller sums are not stretched to fill the width. Three ratios of 0.5 on 100 px are scaled
    // to 33 px each.
    const double scale = sum > 1 ? 1 / sum : 1;
    std::array<int, 3> widths{};
    for (int k = 0; k < 3; ++k)
        widths[k] = int(available * ratios[k] * scale);
    return widths;
}

std::array<int, 4> CKzColumnWidths::fourColumns(int available, int alignment,
                                                const std::array<bool, 4>& empty,
                                                const std::function<int(int, int)>& widest)
{
    const int r = available;
    std::array<int, 4> w{};
    // The measured width is capped at the share, since a line that cannot wrap may come back
    // wider.
    const auto fitted = [&](int k, int share) { return empty[k] ? 0 : std::min(share, widest(k, share)); };
    switch (alignment) {
    case 1:
        // Each share depends on the widths before it, so the order matters: room a narrow column
        // leaves passes to the later ones. With r = 400 and a first column of 60 the second may
        // take 340 / 3 = 113. The last column gets the remainder unmeasured.
        w[0] = fitted(0, r / 4);
        w[1] = fitted(1, (r - w[0]) / 3);
        w[2] = fitted(2, (r - w[0] - w[1]) / 2);
        w[3] = empty[3] ? 0 : r - w[0] - w[1] - w[2];
        break;
    case 2:
        // The same steps mirrored, so here the first column takes the remainder.
        w[3] = fitted(3, r / 4);
        w[2] = fitted(2, (r - w[3]) / 3);
        w[1] = fitted(1, (r - w[3] - w[2]) / 2);
        w[0] = empty[0] ? 0 : r - w[3] - w[2] - w[1];
        break;
    case 3:
        w[0] = int(0.4 * r);
        w[1] = w[2] = w[3] = (r - w[0]) / 3;
        break;
    default:
        w.fill(r / 4);
    }
    return w;
}

CKzColumnWidths::Workforce CKzColumnWidths::workforce(int left, int headingWidth, int gap, int tableWidth,
                                                      const std::array<int, 5>& others, bool hasCompanyCells,
                                                      const Widest& widestCompany)
{
    Workforce result;
    std::array<int, 6>& w = result.widths;
    std::copy(others.cbegin(), others.cend(), w.begin() + 1);
    const int rest = tableWidth - std::accumulate(others.cbegin(), others.cend(), 0);
    // The sum of the gaps between the columns as placed below: 1 + 0.5 + 1 + 0.2 + 0.5.
    const double gaps = 3.2 * gap;
    const int widest = hasCompanyCells ? widestCompany(int(rest - gaps)) : 0;
    const int slack = int(rest - widest - gaps);
    // Widest plus slack is the room left over, so the column fills the table even when its text is
    // narrower. With rest 200 and gap 10 the room is 168, and a widest cell of 120 gives slack 48
    // and width 168.
    w[0] = widest + slack;
    // The minimum applies only when the text is wider than the room; the table may then run past
    // tableWidth.
    if (slack < 0)
        w[0] = std::max(w[0], MinimumCompanyWidth);

    std::array<int, 6>& x = result.x;
    x[0] = left + headingWidth + gap;
    x[1] = x[0] + w[0] + gap;
    x[2] = int(x[1] + w[1] + 0.5 * gap);
    x[3] = x[2] + w[2] + gap;
    x[4] = int(x[3] + w[3] + 0.2 * gap);
    x[5] = int(x[4] + w[4] + 0.5 * gap);
    return result;
}

CKzColumnWidths::Equipment CKzColumnWidths::equipment(int x1, int tableWidth, int gap,
                                                      const std::array<bool, 3>& hasText, bool showEmpty,
                                                      const Widest& widestTime)
{
    Equipment result;
    std::array<int, 3>& w = result.widths;
    const int textColumns = int(std::count(hasText.cbegin(), hasText.cend(), true));
    if (textColumns == 1 && !showEmpty) {
        const int k = int(std::find(hasText.cbegin(), hasText.cend(), true) - hasText.cbegin());
        w[k] = tableWidth;
    } else if (textColumns > 0 || showEmpty) {
        const int narrowed = tableWidth - 2 * gap;
        // Also reached when no column has text but showEmpty is set; the outer two then take half
        // each.
        if (!hasText[1]) {
            w[0] = w[2] = narrowed / 2;
        } else {
            // The middle column is settled first because the outer ones share what it leaves. For
            // a table of 500, gap 10 and a widest line of 80 it gets 80 and the others 200 each.
            w[1] = std::min(widestTime(narrowed), narrowed);
            const int rest = tableWidth - w[1] - 2 * gap;
            if (!hasText[0])
                w[2] = rest;
            else if (!hasText[2])
                w[0] = rest;
            else
                w[0] = w[2] = rest / 2;
        }
    }
    std::array<int, 3>& x = result.x;
    x[0] = x1;
    // A column without text does not move the next one along, even if it was given a width above.
    x[1] = hasText[0] ? x[0] + w[0] + gap : x[0];
    x[2] = hasText[1] ? x[1] + w[1] + gap : x[1];
    result.ruleA = hasText[0] && (hasText[1] || hasText[2]);
    result.ruleB = hasText[1] && hasText[2];
    return result;
}
