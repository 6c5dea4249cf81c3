/*
 * Sorts series kinds into families, so that callers can branch without listing enumerators.
 * isBar() joins the plain, stacked and percent families, while isHorizontalBar() cuts across them:
 * a horizontal stacked bar answers true to both.
 */
#pragma once

#include <QAbstractSeries>

/// Families of QAbstractSeries::SeriesType.
namespace ZCChartKinds {

using Series = QtCharts::QAbstractSeries;

// Takes an int, so a number outside the enum is allowed and belongs to no family.
constexpr bool isPlainBar(int kind)
{
    return kind == Series::SeriesTypeBar || kind == Series::SeriesTypeHorizontalBar;
}

constexpr bool isStackedBar(int kind)
{
    return kind == Series::SeriesTypeStackedBar || kind == Series::SeriesTypeHorizontalStackedBar;
}

constexpr bool isPercentBar(int kind)
{
    return kind == Series::SeriesTypePercentBar || kind == Series::SeriesTypeHorizontalPercentBar;
}

constexpr bool isBar(int kind)
{
    return isPlainBar(kind) || isStackedBar(kind) || isPercentBar(kind);
}

constexpr bool isHorizontalBar(int kind)
{
    return kind == Series::SeriesTypeHorizontalBar || kind == Series::SeriesTypeHorizontalStackedBar
           || kind == Series::SeriesTypeHorizontalPercentBar;
}

// Area is not included, though its edges are drawn from line series.
constexpr bool isPoints(int kind)
{
    return kind == Series::SeriesTypeLine || kind == Series::SeriesTypeScatter || kind == Series::SeriesTypeSpline;
}

} // namespace ZCChartKinds
