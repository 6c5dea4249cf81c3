/*
 * Turns generators, which hold data series and the way to show them, into the series of Qt Charts.
 * RepresentaGeneradorSeries picks a builder by kind; the builder creates the series and its axis,
 * places the items as slices, points or bars, and links what it made back to them for the click
 * and hover slots. Categories gives equal labels one index across the series of a generator, and
 * across generators that share an axis. For its order to count, OrdenaGeneradoresSeries has to run
 * before the builders, because they keep the categories already on the axis and append new ones
 * behind them.
 */
#include "ZCChart.h"

#include "ZCChartKinds_p.h"
#include "ZCChartLinks_p.h"

#include <QAbstractBarSeries>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QHash>
#include <QLineSeries>
#include <QPieSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

QT_CHARTS_USE_NAMESPACE
using namespace ZCChartKinds;
using namespace ZCChartLinks;

namespace {

using Generator = ZCGeneradorSeriesChart;

/// The axis drops a null text, which would put every later category under its neighbour's name.
QString axisText(const QString &label)
{
    return label.isNull() ? QStringLiteral("") : label;
}

/// The categories of an axis while a generator adds to them.
class Categories
{
public:
    /// Any other kind of axis, or none, starts the list empty and is left alone.
    Categories(QAbstractAxis *axis, int limit) : m_axis(qobject_cast<QBarCategoryAxis *>(axis)), m_limit(limit)
    {
        // An index is a position on the axis, so the labels already there are numbered first. With
        // A and B on the axis, A is 0, B is 1 and the next new label becomes 2.
        if (m_axis) {
            for (const QString &label : m_axis->categories())
                m_indexes.insert(label, m_indexes.size());
        }
    }

    /// A new label is appended; there is no index for it when the list is full.
    std::optional<int> indexOf(const QString &label)
    {
        // Known labels are looked up before the limit is tested, so they are still found when the
        // list is full. With a limit of 3 and A and B on the axis, C gets 2, D gets nothing and A
        // still gets 0. A limit of 0 means none.
        if (const auto known = m_indexes.constFind(label); known != m_indexes.cend())
            return *known;
        const int index = m_indexes.size();
        if (m_limit != 0 && index >= m_limit)
            return std::nullopt;
        m_indexes.insert(label, index);
        m_added.append(axisText(label));
        return index;
    }

    // Call this once, after the last series is placed: until then the new labels exist only here,
    // while points and bars already use their indexes.
    void appendToAxis() const
    {
        if (m_axis)
            m_axis->append(m_added);
    }

private:
    QBarCategoryAxis *m_axis;
    int m_limit;
    QHash<QString, int> m_indexes;
    QStringList m_added;
};

// A limit of 0 takes all items. Of ten items, a limit of 4 takes four and a limit of 25 takes ten;
// a negative limit takes none.
int limitedCount(const ZCSeriesChart *data, int limit)
{
    return limit != 0 ? qBound(0, limit, data->m_listItems.size()) : data->m_listItems.size();
}

// A null item, as value(0) gives for an empty series, or an item without a valid colour leaves the
// object with the colour it has.
template <typename Object>
void takeColor(Object *object, const ZCItemSeriesChart *item)
{
    if (item && item->m_colorItem.isValid())
        object->setColor(item->m_colorItem);
}

bool sortsCategories(const Generator *generator)
{
    return generator && generator->m_nOrdenacion != Generator::SinOrden
           && generator->m_nTipoEjeX == Generator::EjeCategorias;
}

struct CategoryTotal
{
    QString label;
    double total = 0;
};

/// One for each category of the sorted generators, in the order of the categories' texts.
std::vector<CategoryTotal> categoryTotals(const QList<Generator *> &generators)
{
    // The map is what puts the categories in the order of their texts, so "10" comes before "9".
    // The key is the text of the category, while the label shown is that of the last item found
    // with it.
    QMap<QString, CategoryTotal> totals;
    for (const Generator *generator : generators) {
        for (const ZCSeriesChart *data : generator->m_listSeries) {
            for (const ZCItemSeriesChart *item : data->m_listItems) {
                CategoryTotal &category = totals[item->m_vCategoria.toString()];
                category.label = item->m_szEtiqueta;
                category.total += item->m_dValor;
            }
        }
    }
    return {totals.cbegin(), totals.cend()};
}

// Expects the order of categoryTotals. With A = 5, B = 3 and C = 5, ordering by total reverses the
// list to C, B, A and sorts it to B, C, A. If the rule is not ascending, the whole list is turned
// round to A, C, B, so ties are reversed too.
void sortCategories(std::vector<CategoryTotal> &categories, const Generator *rule)
{
    if (rule->m_nOrdenacion != Generator::OrdenPorCategoria) {
        // Among equal totals the greater text comes first.
        std::reverse(categories.begin(), categories.end());
        std::stable_sort(categories.begin(), categories.end(),
                         [](const CategoryTotal &a, const CategoryTotal &b) { return a.total < b.total; });
    }
    if (!rule->m_bAscendente)
        std::reverse(categories.begin(), categories.end());
}

// The slice has no owner until the pie takes it in append. It is linked both to its item and to
// its series.
QPieSlice *newSlice(const Generator *generator, ZCSeriesChart *data, ZCItemSeriesChart *item)
{
    auto *slice = new QPieSlice(generator->m_szPrefijo + item->m_szEtiqueta + generator->m_szSufijo, item->m_dValor);
    linkSlice(slice, item);
    linkSeries(slice, data);
    takeColor(slice, item);
    slice->setLabelVisible(generator->m_bEtiquetasVisibles);
    slice->setLabelPosition(QPieSlice::LabelPosition(generator->m_nPosEtiquetasTarta));
    slice->setLabelFont(generator->m_fontEtiquetas);
    if (generator->m_colorEtiquetas.isValid())
        slice->setLabelColor(generator->m_colorEtiquetas);
    return slice;
}

/// Point and area series have the same label operations and no common base that declares them.
template <typename PointSeries>
void setUpPointLabels(PointSeries *series, const Generator *generator)
{
    series->setPointLabelsFont(generator->m_fontEtiquetas);
    if (generator->m_colorEtiquetas.isValid())
        series->setPointLabelsColor(generator->m_colorEtiquetas);
    // Only on a value axis is x worth reading; elsewhere it would be a category's index or a count
    // of milliseconds. With the suffix " kg", the point (2, 5) reads "2, 5 kg" on a value axis and
    // "5 kg" on the others.
    const QString x = generator->m_nTipoEjeX == Generator::EjeValores ? QStringLiteral("@xPoint, ") : QString();
    series->setPointLabelsFormat(generator->m_szPrefijo + x + QLatin1String("@yPoint") + generator->m_szSufijo);
}

struct PlacedPoints : Points
{
    // The limits start inverted, from infinity to minus infinity, so this stays false until a
    // measured point is placed. A single point makes both equal and counts as a range.
    bool hasRange() const { return minimum <= maximum; }

    /// Of the points whose category is of the kind that the generator's X axis measures.
    double minimum = std::numeric_limits<double>::infinity();
    double maximum = -std::numeric_limits<double>::infinity();
};

/// The instants of date-times in local time. The system looks the time zone up again for each conversion; within a
/// clock hour that begins and ends with one offset from UTC, a single look-up serves every date-time of that hour.
class LocalClock
{
public:
    qint64 msecsSinceEpoch(const QDateTime &dateTime)
    {
        if (dateTime.timeSpec() != Qt::LocalTime || !dateTime.isValid())
            return dateTime.toMSecsSinceEpoch();
        // The local count starts at Julian day 0 and not at 1970. steadyOffset counts the same
        // way, so its offset holds that distance together with the zone's, and subtracting it
        // leaves the milliseconds since the epoch.
        const qint64 local = localMsecs(dateTime);
        const qint64 hour = dateTime.date().toJulianDay() * HoursPerDay + dateTime.time().hour();
        // Hours without a steady offset are remembered too, as an empty value, so they are
        // examined only once; their date-times take the direct conversion each time.
        auto offset = m_hourOffsets.constFind(hour);
        if (offset == m_hourOffsets.cend())
            offset = m_hourOffsets.insert(hour, steadyOffset(dateTime.date(), dateTime.time().hour()));
        return *offset ? local - **offset : dateTime.toMSecsSinceEpoch();
    }

private:
    static constexpr qint64 HoursPerDay = 24;
    static constexpr qint64 MsecsPerDay = 24 * 3600 * 1000;

    static qint64 localMsecs(const QDateTime &dateTime)
    {
        return dateTime.date().toJulianDay() * MsecsPerDay + dateTime.time().msecsSinceStartOfDay();
    }

    /// None when the offset changes within the hour, or part of the hour does not exist.
    static std::optional<qint64> steadyOffset(const QDate &date, int hour)
    {
        const QTime firstTime(hour, 0);
        const QTime lastTime(hour, 59, 59, 999);
        const QDateTime first(date, firstTime);
        const QDateTime last(date, lastTime);
        // A date-time built from a clock time that the zone skips may be invalid or moved to
        // another time, so both ends are compared with what was asked for. When clocks jump from
        // 2:00 to 3:00, the hour 2 yields no offset.
        if (!first.isValid() || !last.isValid() || first.date() != date || first.time() != firstTime
            || last.date() != date || last.time() != lastTime)
            return std::nullopt;
        const qint64 offset = localMsecs(first) - first.toMSecsSinceEpoch();
        // The ends differ when the clocks change inside the hour, for example at half past.
        if (localMsecs(last) - last.toMSecsSinceEpoch() != offset)
            return std::nullopt;
        return offset;
    }

    QHash<qint64, std::optional<qint64>> m_hourOffsets;
};

// The type of the item's category decides, not the kind of axis. A string gets no x when the
// category list is full, and placePoints then leaves the item out.
std::optional<double> xOf(const ZCItemSeriesChart *item, Categories &categories, LocalClock &clock)
{
    switch (item->m_vCategoria.type()) {
    case QVariant::String:
        return categories.indexOf(item->m_szEtiqueta);
    case QVariant::DateTime:
        // A double holds whole milliseconds exactly up to 2^53, which is about 285,000 years from
        // 1970.
        return double(clock.msecsSinceEpoch(item->m_vCategoria.toDateTime()));
    case QVariant::Double:
        return item->m_vCategoria.toDouble();
    default:
        return 0;
    }
}

// Decides which points may set the range of the axis. A date on a value axis, for instance, is
// still placed but does not stretch it; a category axis takes its extent from its labels.
bool isMeasuredByAxis(const ZCItemSeriesChart *item, const Generator *generator)
{
    const QVariant::Type type = item->m_vCategoria.type();
    return (type == QVariant::Double && generator->m_nTipoEjeX == Generator::EjeValores)
           || (type == QVariant::DateTime && generator->m_nTipoEjeX == Generator::EjeFechas);
}

PlacedPoints placePoints(const Generator *generator, const ZCSeriesChart *data, Categories &categories)
{
    // On a category axis the limit counts categories, not items.
    const int count =
        limitedCount(data, generator->m_nTipoEjeX == Generator::EjeCategorias ? 0 : generator->m_nMaxDatos);

    LocalClock clock;
    PlacedPoints points;
    points.positions.reserve(count);
    points.items.reserve(count);
    for (int i = 0; i < count; ++i) {
        ZCItemSeriesChart *item = data->m_listItems[i];
        const std::optional<double> x = xOf(item, categories, clock);
        // A skipped item leaves both lists alone, so positions and items stay parallel, as
        // linkPoints needs. It still counts towards the limit: with a limit of 5 and one NaN among
        // the first five items, four points remain.
        if (!x || !std::isfinite(*x) || !std::isfinite(item->m_dValor))
            continue;
        points.positions.append(QPointF(*x, item->m_dValor));
        points.items.append(item);
        if (isMeasuredByAxis(item, generator)) {
            points.minimum = std::min(points.minimum, *x);
            points.maximum = std::max(points.maximum, *x);
        }
    }
    return points;
}

QBarSet *newBarSet(const Generator *generator, ZCSeriesChart *data, const QString &label)
{
    auto *set = new QBarSet(label);
    linkSeries(set, data);
    set->setLabelFont(generator->m_fontEtiquetas);
    if (generator->m_colorEtiquetas.isValid())
        set->setLabelColor(generator->m_colorEtiquetas);
    else if (isPlainBar(generator->m_nTipo))
        set->setLabelColor(Qt::black);
    return set;
}

/// A set drops a value that is not finite, which would move every later bar to another category.
double barValue(const ZCItemSeriesChart *item)
{
    return std::isfinite(item->m_dValor) ? item->m_dValor : 0;
}

// Each value goes to the index of its label, whatever the order of the items, and gaps are filled
// with 0. Items at indexes 0 and 2 with values 4 and 7 make 4, 0, 7. When a label is repeated, the
// last item gives the value.
void fillBarSet(QBarSet *set, const ZCSeriesChart *data, Categories &categories)
{
    QList<qreal> values;
    for (ZCItemSeriesChart *item : data->m_listItems) {
        const std::optional<int> index = categories.indexOf(item->m_szEtiqueta);
        if (!index)
            continue;
        // The list has to reach the index before the value can be assigned to it.
        while (values.size() <= *index)
            values.append(0);
        values[*index] = barValue(item);
        linkBar(set, *index, item);
    }
    set->append(values);
}

} // namespace

void ZCChart::OrdenaGeneradoresSeries(const QList<ZCGeneradorSeriesChart *> &listGeneradores)
{
    QList<Generator *> sorted;
    const Generator *rule = nullptr;
    int seriesOnAxis = 0;
    int limit = 0;
    for (Generator *generator : listGeneradores) {
        if (!sortsCategories(generator))
            continue;
        sorted.append(generator);
        limit = std::max(limit, generator->m_nMaxDatos);
        if (generator->m_nTipo != QAbstractSeries::SeriesTypePie) {
            seriesOnAxis += generator->m_listSeries.size();
            // The last sorted generator that is not a pie decides the order. Pies still add to the
            // totals and to the limit.
            rule = generator;
        }
    }
    // A single series brings its categories in the order of its own items. Going on with more than
    // one also guarantees that rule is set, since both are assigned together.
    if (seriesOnAxis <= 1)
        return;

    std::vector<CategoryTotal> categories = categoryTotals(sorted);
    sortCategories(categories, rule);
    // Cutting after the sort keeps the first categories of the chosen order. If five are cut to 3,
    // a builder with a limit of 3 then finds the axis full and leaves out the items of the other
    // two.
    if (limit != 0 && int(categories.size()) > limit)
        categories.resize(limit);

    QStringList labels;
    for (const CategoryTotal &category : categories)
        labels.append(axisText(category.label));
    categoryAxisFor(rule->m_nTipo)->append(labels);
}

void ZCChart::RepresentaGeneradorSeries(const ZCGeneradorSeriesChart *pGenerador)
{
    if (!pGenerador)
        return;
    // Bars that are not plain and have just one series get a builder of their own, which stacks
    // the items in one column: A = 2 and B = 3 become two parts of one bar instead of two bars.
    // Other kinds than those tested here show nothing.
    const int kind = pGenerador->m_nTipo;
    if (kind == QAbstractSeries::SeriesTypePie)
        RepresentaGeneradorSeriesPie(pGenerador);
    else if (kind == QAbstractSeries::SeriesTypeArea)
        RepresentaGeneradorSeriesArea(pGenerador);
    else if (isPoints(kind))
        RepresentaGeneradorSeriesXY(pGenerador);
    else if (isBar(kind) && !isPlainBar(kind) && pGenerador->m_listSeries.size() == 1)
        RepresentaGeneradorSeriesBar(pGenerador);
    else if (isBar(kind))
        RepresentaGeneradorSeriesBarEje(pGenerador);
}

void ZCChart::RepresentaGeneradorSeriesPie(const ZCGeneradorSeriesChart *pGenerador)
{
    if (pGenerador->m_nTipo != QAbstractSeries::SeriesTypePie)
        return;
    const int pies = pGenerador->m_listSeries.size();
    // The pies stand side by side and share this part of the chart's size; labels outside need
    // more space around them. Two pies with outside labels get a size of 0.35 each and centres at
    // 0.25 and 0.75.
    const double room = pGenerador->m_nPosEtiquetasTarta == QPieSlice::LabelOutside ? 0.7F : 0.95F;

    for (int place = 0; place < pies; ++place) {
        auto *pie = static_cast<QPieSeries *>(CreaSeries(pGenerador->m_nTipo));
        pie->setPieSize(room / pies);
        pie->setHorizontalPosition((place + 0.5) / pies);
        pie->setVerticalPosition(0.5);
        pie->setHoleSize(room / pies * pGenerador->m_dHuecoTarta);
        connect(pie, SIGNAL(clicked(QPieSlice *)), this, SLOT(onSliceClicked(QPieSlice *)));
        connect(pie, SIGNAL(doubleClicked(QPieSlice *)), this, SLOT(onSliceDoubleClicked(QPieSlice *)));
        connect(pie, SIGNAL(hovered(QPieSlice *, bool)), this, SLOT(onSliceHovered(QPieSlice *, bool)));

        ZCSeriesChart *data = pGenerador->m_listSeries[place];
        QList<QPieSlice *> slices;
        for (ZCItemSeriesChart *item : data->m_listItems.mid(0, limitedCount(data, pGenerador->m_nMaxDatos))) {
            if (std::isfinite(item->m_dValor))
                slices.append(newSlice(pGenerador, data, item));
        }
        pie->append(slices);
    }
}

void ZCChart::RepresentaGeneradorSeriesXY(const ZCGeneradorSeriesChart *pGenerador)
{
    if (!isPoints(pGenerador->m_nTipo))
        return;
    QAbstractAxis *axis = xAxisFor(pGenerador);
    // One list serves all series of the generator, so points with equal labels stand at the same
    // x.
    Categories categories(axis, pGenerador->m_nMaxDatos);

    for (ZCSeriesChart *data : pGenerador->m_listSeries) {
        auto *line = static_cast<QXYSeries *>(createPointSeries(pGenerador->m_nTipo, data));
        if (axis)
            m_mapEjeSerie.insert(line, axis);
        line->setPointLabelsVisible(pGenerador->m_bEtiquetasVisibles);
        if (pGenerador->m_bEtiquetasVisibles) {
            setUpPointLabels(line, pGenerador);
            line->setPointsVisible();
        }
        // A line has one colour, which it takes from the first item of its data.
        takeColor(line, data->m_listItems.value(0));

        const PlacedPoints points = placePoints(pGenerador, data, categories);
        line->replace(points.positions);
        linkPoints(line, points);
        // There is a range only when the axis measures values or dates, so coverOnAxis is not
        // reached with a category axis or with none.
        if (points.hasRange())
            coverOnAxis(axis, points.minimum, points.maximum);
    }
    categories.appendToAxis();
}

void ZCChart::RepresentaGeneradorSeriesArea(const ZCGeneradorSeriesChart *pGenerador)
{
    if (pGenerador->m_nTipo != QAbstractSeries::SeriesTypeArea)
        return;
    QAbstractAxis *axis = xAxisFor(pGenerador);
    Categories categories(axis, pGenerador->m_nMaxDatos);

    for (ZCSeriesChart *data : pGenerador->m_listSeries) {
        auto *area = static_cast<QAreaSeries *>(createPointSeries(pGenerador->m_nTipo, data));
        m_mapEjeSerie.insert(area, axis);
        area->setPointLabelsVisible(pGenerador->m_bEtiquetasVisibles);
        setUpPointLabels(area, pGenerador);
        takeColor(area, data->m_listItems.value(0));

        const PlacedPoints points = placePoints(pGenerador, data, categories);
        // The area draws what its upper edge holds, so the points go into this line and not into
        // the area.
        auto *edge = new QLineSeries(this);
        edge->replace(points.positions);
        area->setUpperSeries(edge);
        // An area does not own its edge, which would otherwise stay for as long as the chart.
        connect(area, &QObject::destroyed, edge, &QObject::deleteLater);
        // The links go on the area, because its signals, not those of the edge, are connected to
        // the slots.
        linkPoints(area, points);
        if (points.hasRange())
            coverOnAxis(axis, points.minimum, points.maximum);
    }
    categories.appendToAxis();
}

// Each data series becomes one bar set and each label one category, so the bars of different
// series with equal labels stand together.
void ZCChart::RepresentaGeneradorSeriesBarEje(const ZCGeneradorSeriesChart *pGenerador)
{
    if (!isBar(pGenerador->m_nTipo))
        return;
    QAbstractBarSeries *bars = createBarSeries(pGenerador);
    Categories categories(categoryAxisFor(pGenerador->m_nTipo), pGenerador->m_nMaxDatos);

    for (ZCSeriesChart *data : pGenerador->m_listSeries) {
        QBarSet *set = newBarSet(pGenerador, data, data->m_szTitulo);
        takeColor(set, data->m_listItems.value(0));
        fillBarSet(set, data, categories);
        bars->append(set);
    }
    categories.appendToAxis();
}

// Here the roles are exchanged: each data series becomes a category named by its title, and each
// item label a bar set.
void ZCChart::RepresentaGeneradorSeriesBar(const ZCGeneradorSeriesChart *pGenerador)
{
    if (!isBar(pGenerador->m_nTipo))
        return;
    QAbstractBarSeries *bars = createBarSeries(pGenerador);
    const int limit = pGenerador->m_nMaxDatos;

    for (int category = 0; category < pGenerador->m_listSeries.size(); ++category) {
        ZCSeriesChart *data = pGenerador->m_listSeries[category];
        categoryAxisFor(pGenerador->m_nTipo)->append(axisText(data->m_szTitulo));

        // Items share a set, and count towards the limit, only with the sets of earlier series.
        const QList<QBarSet *> earlier = bars->barSets();
        for (ZCItemSeriesChart *item : qAsConst(data->m_listItems)) {
            const auto found = std::find_if(earlier.begin(), earlier.end(),
                                            [item](const QBarSet *set) { return set->label() == item->m_szEtiqueta; });
            QBarSet *set = found != earlier.end() ? *found : nullptr;
            if (!set && limit != 0 && earlier.size() >= limit)
                continue;
            if (!set) {
                set = newBarSet(pGenerador, data, item->m_szEtiqueta);
                takeColor(set, item);
                bars->append(set);
            }
            // A set has no bars for the categories before its first item. One that is first needed
            // at category 2 gets 0, 0 and then its value, which lands at index 2.
            while (set->count() < category)
                set->append(0);
            set->append(barValue(item));
            linkBar(set, set->count() - 1, item);
        }
    }
}

QAbstractBarSeries *ZCChart::createBarSeries(const ZCGeneradorSeriesChart *pGenerador)
{
    auto *bars = static_cast<QAbstractBarSeries *>(CreaSeries(pGenerador->m_nTipo));
    bars->setLabelsVisible(pGenerador->m_bEtiquetasVisibles);
    bars->setLabelsPosition(QAbstractBarSeries::LabelsPosition(pGenerador->m_nPosEtiquetasBarra));
    bars->setLabelsAngle(pGenerador->m_dAnguloEtiquetas);
    // A width of 0 stands for "not given" and leaves the default of Qt Charts.
    if (pGenerador->m_dAnchoBarra != 0)
        bars->setBarWidth(pGenerador->m_dAnchoBarra);
    if (!pGenerador->m_szPrefijo.isEmpty() || !pGenerador->m_szSufijo.isEmpty())
        bars->setLabelsFormat(pGenerador->m_szPrefijo + QLatin1String("@value") + pGenerador->m_szSufijo);
    // The default of 6 significant digits would show 1234567 as 1.23457e+06.
    bars->setLabelsPrecision(15);

    connect(bars, SIGNAL(clicked(int, QBarSet *)), this, SLOT(onBarSetClicked(int, QBarSet *)));
    connect(bars, SIGNAL(doubleClicked(int, QBarSet *)), this, SLOT(onBarSetDoubleClicked(int, QBarSet *)));
    connect(bars, SIGNAL(hovered(bool, int, QBarSet *)), this, SLOT(onBarSetHovered(bool, int, QBarSet *)));
    m_mapEjeSerie.insert(bars, categoryAxisFor(pGenerador->m_nTipo));
    return bars;
}

// Horizontal bars lie along the value axis, so their categories go on the vertical one. The cast
// relies on AseguraEje returning the type of axis it was asked for.
QBarCategoryAxis *ZCChart::categoryAxisFor(int nTipoSeries)
{
    const Qt::Orientation orientation = isHorizontalBar(nTipoSeries) ? Qt::Vertical : Qt::Horizontal;
    return static_cast<QBarCategoryAxis *>(AseguraEje(QAbstractAxis::AxisTypeBarCategory, orientation));
}

QAbstractAxis *ZCChart::xAxisFor(const ZCGeneradorSeriesChart *pGenerador)
{
    switch (pGenerador->m_nTipoEjeX) {
    case Generator::EjeCategorias:
        return AseguraEje(QAbstractAxis::AxisTypeBarCategory, Qt::Horizontal);
    case Generator::EjeValores:
        return AseguraEje(QAbstractAxis::AxisTypeValue, Qt::Horizontal);
    case Generator::EjeFechas:
        return AseguraEje(QAbstractAxis::AxisTypeDateTime, Qt::Horizontal);
    default:
        // Without an axis, Categories still numbers the labels from 0, and the points are placed
        // by those numbers.
        return nullptr;
    }
}

QAbstractSeries *ZCChart::createPointSeries(int nTipo, ZCSeriesChart *pDatos)
{
    QAbstractSeries *made = CreaSeries(nTipo);
    made->setName(pDatos->m_szTitulo);
    linkSeries(made, pDatos);
    // The signals are connected by name because QXYSeries and QAreaSeries both declare them, but
    // their common base QAbstractSeries does not.
    connect(made, SIGNAL(clicked(const QPointF &)), this, SLOT(onXYClicked(const QPointF &)));
    connect(made, SIGNAL(doubleClicked(const QPointF &)), this, SLOT(onXYDoubleClicked(const QPointF &)));
    connect(made, SIGNAL(hovered(const QPointF &, bool)), this, SLOT(onXYHovered(const QPointF &, bool)));
    return made;
}

void ZCChart::coverOnAxis(QAbstractAxis *pEje, double dMinimo, double dMaximo)
{
    // This must be read before the insert below. The first range replaces whatever the axis had,
    // so its default does not count as data; later ones only widen it. After 10 to 20, a series
    // from 15 to 30 gives 10 to 30.
    const bool widen = m_setEjesConRango.contains(pEje);
    m_setEjesConRango.insert(pEje);

    if (auto *values = qobject_cast<QValueAxis *>(pEje)) {
        values->setRange(widen ? qMin(values->min(), dMinimo) : dMinimo,
                         widen ? qMax(values->max(), dMaximo) : dMaximo);
    } else if (auto *dates = qobject_cast<QDateTimeAxis *>(pEje)) {
        const QDateTime first = QDateTime::fromMSecsSinceEpoch(qint64(dMinimo));
        const QDateTime last = QDateTime::fromMSecsSinceEpoch(qint64(dMaximo));
        dates->setRange(widen ? qMin(dates->min(), first) : first, widen ? qMax(dates->max(), last) : last);
    }
}
