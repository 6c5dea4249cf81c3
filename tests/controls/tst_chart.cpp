/*
 * Checks how generators of named series become charts, and how mouse clicks lead back to the data
 * behind them. A test fills one or more generators, hands them to a Shown view that puts the chart
 * on the screen, then inspects the resulting Qt series and axes or clicks a point, slice or legend
 * entry. Selections arrive through signals and are kept in the view. The generators own no part of
 * the window but must outlive the clicks, since selections are compared with pointers to their
 * items and series. Several tests rebuild or toggle the same chart to see that no earlier state
 * remains.
 */
#include <ZCChartView.h>

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QDateTimeAxis>
#include <QGraphicsTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QValueAxis>
#include <QtTest>

#include <ctime>

// Qt 5 keeps the chart classes in a namespace of their own; this lets the code below name them
// directly.
QT_CHARTS_USE_NAMESPACE

namespace {

using Generator = ZCGeneradorSeriesChart;
using Kind = QAbstractSeries;

/// Adds values written as "A=1 B=2" to a series. Each name is both category and label.
void add(Generator &generator, const QString &series, const QString &values)
{
    for (const QString &entry : values.split(' ')) {
        const QString name = entry.section('=', 0, 0);
        generator.AddDato(name, name, entry.section('=', 1).toDouble(), series, series);
    }
}

// Joins the labels in their current list order, so "C=2 a=3 B=1" reads "CaB" until the items are
// sorted.
QString labelsOf(const ZCSeriesChart *series)
{
    QString labels;
    for (const ZCItemSeriesChart *item : series->m_listItems)
        labels += item->m_szEtiqueta;
    return labels;
}

// Lists one number per category position, so a zero in the text can stand for a category in which
// the set has no item.
QString valuesOf(const QBarSet *set)
{
    QStringList values;
    for (int i = 0; i < set->count(); ++i)
        values << QString::number(set->at(i));
    return values.join(' ');
}

/// A chart on the screen, clicked through its window.
class Shown : public ZCChartView
{
public:
    // The view takes ownership of the chart passed to its base class. The generators stay with the
    // caller.
    explicit Shown(const QList<Generator *> &generators) : ZCChartView(new ZCChart)
    {
        connect(this, &Shown::seriesSelectionChanged, [this](ZCSeriesChart *chosen) { selectedSeries = chosen; });
        connect(this, &Shown::itemSelectionChanged, [this](ZCItemSeriesChart *chosen) { selectedItem = chosen; });
        chart()->RepresentaGeneradoresSeries(generators);
        resize(640, 480);
        show();
        // Mapping values to pixels needs a finished layout, hence the wait for a valid plot area.
        // A QVERIFY here would only leave the constructor and let the test go on, so failure ends
        // the program.
        if (!QTest::qWaitForWindowExposed(this) || !QTest::qWaitFor([this] { return chart()->plotArea().isValid(); }))
            qFatal("The chart did not appear");
    }

    // Hides the base method to give the derived type. The cast holds because the constructor
    // installs a ZCChart.
    ZCChart *chart() const { return static_cast<ZCChart *>(QChartView::chart()); }

    // Gives null both for an index past the end and for a series of another type, so a test must
    // ask for the type it expects.
    template <typename Series>
    Series *series(int index = 0) const
    {
        return qobject_cast<Series *>(chart()->series().value(index));
    }

    template <typename Axis>
    Axis *axis(Qt::Orientation orientation) const
    {
        // Only the first axis of the orientation is looked at; null means there is none or it has
        // another type.
        return qobject_cast<Axis *>(chart()->axes(orientation).value(0));
    }

    QString categories(Qt::Orientation orientation = Qt::Horizontal) const
    {
        // The axis is used unchecked, so this suits only charts with a category axis in that
        // orientation. An empty category shows up as two spaces in a row.
        return axis<QBarCategoryAxis>(orientation)->categories().join(' ');
    }

    // Packs the axis limits into a point, x being the minimum and y the maximum, so one comparison
    // covers both.
    QPointF range(Qt::Orientation orientation = Qt::Vertical) const
    {
        return {axis<QValueAxis>(orientation)->min(), axis<QValueAxis>(orientation)->max()};
    }

    // The scene maps to the viewport, which a frame may shift inside the view. Clicks are sent to
    // the window, so that shift has to be added.
    QPoint inWindow(const QPointF &scenePos) const { return viewport()->mapTo(this, mapFromScene(scenePos)); }
    QPoint at(const QPointF &value) const { return inWindow(chart()->mapToScene(chart()->mapToPosition(value))); }
    void click(const QPoint &pos) { QTest::mouseClick(windowHandle(), Qt::LeftButton, {}, pos); }

    // Finds an entry by its visible text. The ancestor test keeps out axis or slice labels with
    // the same text, such as a pie slice called "B".
    void clickLegend(const QString &label)
    {
        // Lets pending layout work finish, so that the entry is clicked where it finally stands.
        QCoreApplication::processEvents();
        for (QGraphicsItem *item : scene()->items()) {
            const auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item);
            if (text && text->isVisible() && text->toPlainText() == label && chart()->legend()->isAncestorOf(text))
                return click(inWindow(text->sceneBoundingRect().center()));
        }
        // This leaves only the present function; the calling test records the failure but carries
        // on.
        QFAIL("The legend has no such entry");
    }

    // Both pointers hold the latest selection reported and go back to null when a click hits
    // nothing.
    ZCSeriesChart *selectedSeries = nullptr;
    ZCItemSeriesChart *selectedItem = nullptr;
};

} // namespace

class ChartTest : public QObject
{
    Q_OBJECT
private slots:
    void stringCategoriesAddUp()
    {
        int record = 0;
        Generator generator(Kind::SeriesTypeBar);
        ZCItemSeriesChart *item = generator.AddDato("north", "first", 2, "s", "Sales", Qt::red, &record);
        // Text categories match without regard to case, so the second call adds to the first item:
        // 2 + 3 = 5. The label is replaced, while the series title stays as first given.
        QCOMPARE(generator.AddDato("NORTH", "last", 3, "s", "Other title"), item);
        QCOMPARE(item->m_dValor, 5.0);
        QCOMPARE(item->m_szEtiqueta, "last");
        // The second call passed neither a colour nor a record: the colour is reset, but the
        // record pointer is kept.
        QVERIFY(!item->m_colorItem.isValid() && item->m_pDato == &record);

        const ZCSeriesChart *series = generator.GetSeries("s");
        QCOMPARE(series->m_szTitulo, "Sales");
        // The item has held 2, 5 and now 4. The total follows the change, while the minimum and
        // maximum still remember the earlier 2 and 5.
        item->SetValor(4);
        QCOMPARE(QVector({series->m_dTotal, series->m_dMinimo, series->m_dMaximo}), QVector({4.0, 2.0, 5.0}));

        QVERIFY(!generator.GetSeries("S"));
        // Series keys do depend on case, so "S" is a new series. Numeric categories are not
        // merged: equal calls give two items.
        QVERIFY(generator.AddDato(1, "", -4, "S", "") != generator.AddDato(1, "", -4, "S", ""));
        // An all-negative series must report -4 and not a maximum left at a starting value of
        // zero.
        QCOMPARE(generator.GetSeries("S")->m_dMaximo, -4.0);
    }

    void sortsItemsAndSharedCategories_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("categories");
        QTest::addColumn<QString>("items");
        QTest::newRow("unsorted") << 0 << true << 0 << "C a B D"
                                  << "CaB";
        // Upper case sorts before lower case, which puts "a" last.
        QTest::newRow("by category") << 1 << true << 0 << "B C D a"
                                     << "aBC";
        QTest::newRow("by category, descending") << 1 << false << 0 << "a D C B"
                                                 << "CBa";
        // Categories are ranked by their sum over both series: D and C have 2, a has 3 and B has 1
        // + 9 = 10. The items of "One" go by their own values, so there B comes first.
        QTest::newRow("by value") << 2 << true << 0 << "D C a B"
                                  << "BCa";
        // The exact reverse of the ascending order, including the tie between C and D.
        QTest::newRow("by value, descending") << 2 << false << 0 << "B a C D"
                                              << "aCB";
        // The limit cuts the categories on the axis, but the items in the series are sorted
        // without losing any.
        QTest::newRow("the two largest") << 2 << false << 2 << "B a"
                                         << "aCB";
    }

    void sortsItemsAndSharedCategories()
    {
        QFETCH(int, order);
        QFETCH(bool, ascending);
        QFETCH(int, limit);
        Generator generator(Kind::SeriesTypeHorizontalBar);
        generator.m_nOrdenacion = order;
        generator.m_bAscendente = ascending;
        generator.m_nMaxDatos = limit;
        add(generator, "One", "C=2 a=3 B=1");
        add(generator, "Two", "B=9 D=2");
        // Horizontal bars carry their categories on the vertical axis. The chart is a temporary,
        // gone before the items are sorted below.
        QTEST(Shown({&generator}).categories(Qt::Vertical), "categories");
        generator.AplicaOrdenacion();
        QTEST(labelsOf(generator.GetSeries("One")), "items");
    }

    void piesStandSideBySide()
    {
        Generator generator(Kind::SeriesTypePie);
        generator.m_nMaxDatos = 2;
        generator.m_dHuecoTarta = 0.5;
        generator.m_szPrefijo = "<";
        generator.m_szSufijo = ">";
        for (const char *name : {"One", "Two", "Three"})
            add(generator, name, "A=1 B=2 C=3");
        generator.m_listSeries[2]->m_listItems[1]->m_colorItem = Qt::red;

        // A null generator in the list is passed over.
        const Shown shown({nullptr, &generator});
        const auto *pie = shown.series<QPieSeries>(2);
        // Three pies share the width in equal parts, and the centre of the last lies at (2 * 2 +
        // 1) / (2 * 3).
        QCOMPARE(pie->horizontalPosition(), 5.0 / 6);
        // Each pie gets a third of 0.7; comparing as float ignores the last digits of the
        // division.
        QCOMPARE(float(pie->pieSize()), 0.7F / 3);
        QCOMPARE(pie->holeSize(), pie->pieSize() / 2);
        // The limit of two drops C from each pie.
        QCOMPARE(pie->count(), 2);
        QCOMPARE(pie->slices()[1]->label(), "<B>");
        QCOMPARE(pie->slices()[1]->color(), Qt::red);
        QVERIFY(shown.chart()->axes().isEmpty());
    }

    void barsShareTheirCategories()
    {
        Generator generator(Kind::SeriesTypeBar);
        generator.m_szSufijo = " kg";
        generator.m_dAnchoBarra = 0.8;
        add(generator, "One", "A=1 B=nan");
        // A null label makes a category with empty text, which takes its own place on the axis.
        generator.AddDato("unnamed", QString(), 5, "One", "One");
        add(generator, "Two", "C=4 B=3");

        const Shown shown({&generator});
        const auto *bars = shown.series<QBarSeries>();
        QCOMPARE(shown.categories(), "A B  C");
        // NaN is drawn as 0. C joins the axis only with the second series, so this set ends after
        // three values.
        QCOMPARE(valuesOf(bars->barSets()[0]), "1 0 5");
        // Values follow the axis and not the order of adding: C was added first but stands at
        // position 3, with zeros where "Two" has no item.
        QCOMPARE(valuesOf(bars->barSets()[1]), "0 3 0 4");
        QCOMPARE(bars->barSets()[1]->labelColor(), Qt::black);
        QCOMPARE(bars->labelsFormat(), "@value kg");
        QCOMPARE(bars->barWidth(), 0.8);
        // The set remembers the item of each bar under its category position, which is how a click
        // finds it. Position 3 is C, the first item of this series.
        QCOMPARE(bars->barSets()[1]->property("itemSeriesChart3").value<void *>(),
                 generator.m_listSeries[1]->m_listItems[0]);
    }

    // One stacked series alone would give stacks of a single part, so its items become the sets
    // and its title the only category.
    void singleStackedSeriesIsOneCategory()
    {
        Generator generator(Kind::SeriesTypeStackedBar);
        add(generator, "Costs", "A=1 B=2");
        // The same label under another category stays a set of its own and is not added to the
        // first A.
        generator.AddDato("another", "A", 3, "Costs", "");
        const Shown shown({&generator});
        QCOMPARE(shown.categories(), "Costs");
        QStringList sets;
        for (const QBarSet *set : shown.series<QAbstractBarSeries>()->barSets())
            sets << set->label() + valuesOf(set);
        QCOMPARE(sets.join(' '), "A1 B2 A3");
    }

    void limitCountsCategoriesOrPoints()
    {
        Generator named(Kind::SeriesTypeArea);
        named.m_nMaxDatos = 2;
        add(named, "One", "A=1");
        add(named, "Two", "B=2 C=3 A=4");
        const Shown areas({&named});
        QCOMPARE(areas.categories(), "A B");
        // C is the third category and falls to the limit, while A after it stays. Points keep the
        // order of the items, so x runs from 1 to 0.
        QCOMPARE(areas.series<QAreaSeries>(1)->upperSeries()->points(), QList<QPointF>({{1, 2}, {0, 4}}));
        QCOMPARE(areas.series<QAreaSeries>(1)->pointLabelsFormat(), "@yPoint");

        Generator numbered(Kind::SeriesTypeLine);
        numbered.m_nMaxDatos = 2;
        numbered.m_nTipoEjeX = Generator::EjeValores;
        numbered.m_bEtiquetasVisibles = true;
        numbered.m_szPrefijo = "at ";
        for (const double x : {1.5, 2.5, 3.5})
            numbered.AddDato(x, "", 7, "s", "Speed");
        const Shown lines({&numbered});
        const auto *line = lines.series<QLineSeries>();
        QCOMPARE(line->name(), "Speed");
        // On a value axis there are no shared categories, so the limit counts points and the third
        // is left out.
        QCOMPARE(line->points(), QList<QPointF>({{1.5, 7}, {2.5, 7}}));
        QCOMPARE(line->pointLabelsFormat(), "at @xPoint, @yPoint");
        // Points are remembered by their coordinates as text, here x 2.5 and y 7.
        QCOMPARE(line->property("itemSeriesChart2.5,7").value<void *>(), numbered.m_listSeries[0]->m_listItems[1]);
    }

    void sharedAxisCoversEverySeries()
    {
        Generator lines(Kind::SeriesTypeLine);
        Generator areas(Kind::SeriesTypeArea);
        lines.m_nTipoEjeX = areas.m_nTipoEjeX = Generator::EjeValores;
        // The lowest x belongs to a series with one point and the highest to the next series, so
        // each must widen the axis. The areas, lying between them, must not narrow it again.
        lines.AddDato(10.0, "", 1, "single", "");
        for (const double x : {50.0, 90.0})
            lines.AddDato(x, "", 2, "late", "");
        for (const double x : {30.0, 40.0})
            areas.AddDato(x, "", 3, "middle", "");
        const Shown shown({&lines, &areas});
        // One horizontal and one vertical axis serve both generators.
        QCOMPARE(shown.chart()->axes().size(), 2);
        QCOMPARE(shown.range(Qt::Horizontal), QPointF(10, 90));
    }

    void seriesWithoutAnAxisKeepsTheDefaultOne()
    {
        Generator named(Kind::SeriesTypeLine);
        Generator bare(Kind::SeriesTypeLine);
        // No axis type has this value, so the second series must join the axis already on the
        // chart.
        bare.m_nTipoEjeX = -1;
        add(named, "One", "A=1 B=2");
        add(bare, "Two", "C=1 D=2");
        const Shown shown({&named, &bare});
        QCOMPARE(shown.series<QLineSeries>(0)->attachedAxes().size(), 2);
        QCOMPARE(shown.series<QLineSeries>(1)->attachedAxes().size(), 2);
    }

    void clickReturnsTheHostsRecord_data()
    {
        // Where the item B is drawn.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPointF>("value");
        QTest::newRow("line") << 0 << QPointF(1, 20);
        // Just under the upper edge at 20, so that the point falls inside the filled area.
        QTest::newRow("area") << 1 << QPointF(1, 19.9);
        QTest::newRow("bar") << 2 << QPointF(1, 10);
        // The only category is 0. B lies on top of A and spans 10 to 30, so 20 is its middle.
        QTest::newRow("stacked") << 3 << QPointF(0, 20);
        // Of a total of 60, A fills up to 16.7 percent and B from there to 50, which puts 30
        // inside B.
        QTest::newRow("percent") << 4 << QPointF(0, 30);
        QTest::newRow("pie") << 5 << QPointF();
        QTest::newRow("scatter") << 6 << QPointF(1, 20);
        QTest::newRow("spline") << 7 << QPointF(1, 20);
        // Horizontal bars swap the coordinates: the value comes first, then the category.
        QTest::newRow("horizontal bar") << 8 << QPointF(10, 1);
        QTest::newRow("horizontal stacked") << 9 << QPointF(20, 0);
        QTest::newRow("horizontal percent") << 10 << QPointF(30, 0);
    }

    void clickReturnsTheHostsRecord()
    {
        QFETCH(int, kind);
        QFETCH(QPointF, value);
        int record = 0;
        Generator generator(kind);
        add(generator, "Sales", "A=10 B=20 C=30");
        generator.m_listSeries[0]->m_listItems[1]->m_pDato = &record;
        Shown shown({&generator});
        // A pie has no axes to map through. Slices run clockwise from the top, so B covers 60 to
        // 180 degrees; the offset of 50 right and 20 down points to about 112.
        const QPoint pos = kind == Kind::SeriesTypePie
                               ? shown.inWindow(shown.chart()->plotArea().center() + QPointF(50, 20))
                               : shown.at(value);

        QTest::mouseMove(shown.windowHandle(), pos);
        // The hand cursor is off until the flag is set further down.
        QVERIFY(!shown.chart()->hasCursor());
        shown.click(pos);
        QVERIFY(shown.selectedItem);
        QCOMPARE(shown.selectedItem->m_pDato, &record);
        QCOMPARE(shown.selectedSeries, generator.m_listSeries[0]);

        QSignalSpy doubleClicks(shown.chart(), &ZCChart::itemDoubleClicked);
        QTest::mouseDClick(shown.windowHandle(), Qt::LeftButton, {}, pos);
        QCOMPARE(doubleClicks.size(), 1);
        // The double click must deliver the same host record as the single click.
        QCOMPARE(doubleClicks[0][0].value<ZCItemSeriesChart *>()->m_pDato, &record);

        shown.chart()->m_bCursorMano = true;
        QTest::mouseMove(shown.windowHandle(), QPoint(20, 20));
        // An empty corner of the chart clears both selections.
        shown.click(QPoint(20, 20));
        QVERIFY(!shown.selectedItem && !shown.selectedSeries);
        QTest::mouseMove(shown.windowHandle(), pos);
        QCOMPARE(shown.chart()->cursor().shape(), Qt::PointingHandCursor);
    }

    void pointsAMinuteApartAreToldApart()
    {
        Generator generator(Kind::SeriesTypeScatter);
        generator.m_nTipoEjeX = Generator::EjeFechas;
        const QDateTime noon(QDate(2024, 5, 1), QTime(12, 0));
        // The heights are 0, 2, 2, 2 and 4, so the three inner points differ only in time.
        for (int minute = 0; minute < 5; ++minute)
            generator.AddDato(noon.addSecs(60 * minute), "", minute % 4 ? 2 : minute, "s", "");
        Shown shown({&generator});
        QCOMPARE(shown.axis<QDateTimeAxis>(Qt::Horizontal)->max(), noon.addSecs(240));

        for (int minute = 1; minute < 4; ++minute) {
            // A minute is 60000 in a number near 1.7e12. Single precision steps by 131072 there,
            // and six digits of text are the same for all points, so the lookup needs the full
            // value.
            shown.click(shown.at(QPointF(noon.addSecs(60 * minute).toMSecsSinceEpoch(), 2)));
            QCOMPARE(shown.selectedItem, generator.m_listSeries[0]->m_listItems[minute]);
        }
    }

    void datesStandAtTheirInstantsAcrossClockChanges_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("spring");
        QTest::addColumn<QDate>("autumn");
        QTest::newRow("an hour") << QByteArray("Europe/Madrid") << QDate(2024, 3, 31) << QDate(2024, 10, 27);
        // The southern zone has its spring in October, and its shift of 30 minutes rules out any
        // fixed correction of one hour.
        QTest::newRow("half an hour") << QByteArray("Australia/Lord_Howe") << QDate(2024, 10, 6) << QDate(2024, 4, 7);
    }

    void datesStandAtTheirInstantsAcrossClockChanges()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, spring);
        QFETCH(QDate, autumn);
        // The zone belongs to the whole process, so it is saved here to be put back for the tests
        // that follow.
        const QByteArray formerZone = qgetenv("TZ");
        const bool hadZone = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", ":" + zone);
        // Makes the C library read the changed variable again.
        tzset();

        Generator generator(Kind::SeriesTypeScatter);
        generator.m_nTipoEjeX = Generator::EjeFechas;
        QList<QDateTime> dates;
        for (const QDate &day : {spring, autumn}) {
            // Thirty times a day at ten-minute steps cover the hours around each clock change.
            for (int minutes = 0; minutes < 5 * 60; minutes += 10)
                dates << QDateTime(day, QTime(0, 0).addSecs(60 * minutes));
        }
        // Dates in UTC or with a fixed offset must be placed by their instant too, not by the
        // clock time they show.
        dates << QDateTime(spring, QTime(2, 30), Qt::UTC) << QDateTime(autumn, QTime(2, 30), Qt::OffsetFromUTC, 3600);
        for (const QDateTime &date : qAsConst(dates))
            generator.AddDato(date, "", 1, "s", "");
        const Shown shown({&generator});
        QVector<qint64> placed;
        for (const QPointF &point : shown.series<QXYSeries>()->pointsVector())
            placed << qint64(point.x());
        QVector<qint64> instants;
        for (const ZCItemSeriesChart *item : generator.m_listSeries[0]->m_listItems)
            instants << item->m_vCategoria.toDateTime().toMSecsSinceEpoch();

        // Restored before the comparisons, because a failing one returns at once and would leave
        // the foreign zone set.
        hadZone ? qputenv("TZ", formerZone) : qunsetenv("TZ");
        tzset();
        QCOMPARE(placed, instants);
        // Two empty lists would also compare equal; this shows that the dates really got through.
        QVERIFY(instants.size() > 50);
    }

    void everyPointOfALongSeriesIsFound()
    {
        Generator generator(Kind::SeriesTypeLine);
        generator.m_nTipoEjeX = Generator::EjeValores;
        ZCItemSeriesChart *last = nullptr;
        for (int x = 0; x <= 5000; ++x)
            last = generator.AddDato(double(x), "", 1, "s", "");
        const Shown shown({&generator});
        ZCItemSeriesChart *item = nullptr;
        ZCSeriesChart *series = nullptr;
        // Asked directly and not by a click, since 5001 points on a chart 640 pixels wide share
        // pixels with their neighbours.
        shown.chart()->GetItemSeries(QPointF(5000, 1), shown.series<QXYSeries>(), &item, &series);
        QCOMPARE(item, last);
    }

    void clickBetweenPointsReportsTheSeries()
    {
        Generator generator(Kind::SeriesTypeLine);
        add(generator, "Sales", "A=10 B=20");
        Shown shown({&generator});
        // Halfway between A and B the line passes through 15, so the click meets the line but no
        // item.
        shown.click(shown.at(QPointF(0.5, 15)));
        QVERIFY(!shown.selectedItem);
        QCOMPARE(shown.selectedSeries, generator.m_listSeries[0]);

        // The slots take a host's own series, connected by name.
        QPieSeries own;
        // A connection by name is resolved at run time, so the slot must keep exactly this
        // signature.
        QVERIFY(connect(&own, SIGNAL(clicked(QPieSlice *)), shown.chart(), SLOT(onSliceClicked(QPieSlice *))));
        QSignalSpy clicks(shown.chart(), &ZCChart::seriesClicked);
        // This slice comes from no generator, so the click is still reported but with a null
        // series.
        emit own.clicked(own.append("Own", 1));
        QCOMPARE(clicks.size(), 1);
        QVERIFY(!clicks[0][0].value<ZCSeriesChart *>());
    }

    void representingAgainLeavesNothingBehind()
    {
        Generator areas(Kind::SeriesTypeArea);
        Generator boxes(Kind::SeriesTypeBoxPlot);
        Generator unknown(12);
        for (Generator *generator : {&areas, &boxes, &unknown})
            add(*generator, "Sales", "A=1 B=2");
        Shown shown({&areas, &boxes, &unknown});
        ZCChart *chart = shown.chart();
        // Qt's axis types are single bits, so 3 names none of them. Unknown kinds yield null.
        QVERIFY(!chart->CreaSeries(12) && !chart->CreaEje(3, Qt::Vertical));
        // The upper line of an area is an object of its own and has to go away together with the
        // area.
        const QPointer<QObject> edge = shown.series<QAreaSeries>()->upperSeries();
        // An axis that was created but never attached must be released by the next build as well.
        const QPointer<QObject> unplaced = chart->CreaEje(QAbstractAxis::AxisTypeLogValue, Qt::Vertical);

        chart->RepresentaGeneradoresSeries({&areas});
        // Calling this again after the build must not add a second pair of axes.
        chart->AddEjes();
        QCOMPARE(chart->series().size(), 1);
        QCOMPARE(chart->axes().size(), 2);
        QCOMPARE(shown.categories(), "A B");
        // The objects may be deleted only once the event loop runs, hence the waiting check.
        QTRY_VERIFY(!edge && !unplaced);
        QSignalSpy clicks(chart, &ZCChart::seriesClicked);
        shown.clickLegend("Sales");
        // Exactly one signal: connections left from the first build would raise the count. Without
        // interactive mode the click does not hide the series.
        QCOMPARE(clicks.size(), 1);
        QVERIFY(chart->series()[0]->isVisible());

        chart->removeAllSeries();
        chart->RepresentaGeneradoresSeries({});
        QVERIFY(chart->axes().isEmpty());
    }

    void clickMayRebuildTheChart()
    {
        Generator years(Kind::SeriesTypeBar);
        Generator months(Kind::SeriesTypePie);
        add(years, "Sales", "A=1 B=2");
        add(months, "Sales", "C=1 D=2");
        Shown shown({&years});
        // The host swaps the series while the click on it is still being handled, so the chart
        // must cope with its own data changing during the signal.
        connect(shown.chart(), &ZCChart::itemClicked, [&] { shown.chart()->RepresentaGeneradoresSeries({&months}); });
        shown.click(shown.at(QPointF(1, 1)));
        QVERIFY(shown.series<QPieSeries>());
        // The new legend has to be connected too, and to the items of the new generator.
        shown.clickLegend("D");
        QCOMPARE(shown.selectedItem, months.m_listSeries[0]->m_listItems[1]);
    }

    void legendHidesASeriesAndRefitsTheAxis_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("apart");
        // The flag tells whether the large values sit in a generator, and so a Qt series, of their
        // own.
        QTest::newRow("lines") << 0 << false;
        QTest::newRow("areas") << 1 << false;
        QTest::newRow("bar sets") << 2 << false;
        QTest::newRow("horizontal bar sets") << 8 << false;
        QTest::newRow("two bar series") << 2 << true;
    }

    void legendHidesASeriesAndRefitsTheAxis()
    {
        QFETCH(int, kind);
        QFETCH(bool, apart);
        Generator first(kind);
        Generator second(kind);
        Generator &ofLarge = apart ? second : first;
        add(first, "Small", "A=0 B=8");
        add(ofLarge, "Large", "A=50 B=100");
        // Red is the mark by which the pixel count below tells whether the series is drawn.
        ofLarge.GetSeries("Large")->m_listItems[0]->m_colorItem = Qt::red;
        Shown shown({&first, apart ? &second : nullptr});
        shown.chart()->m_bLeyendaInteractiva = true;
        const Qt::Orientation values = kind == Kind::SeriesTypeHorizontalBar ? Qt::Horizontal : Qt::Vertical;
        const QLegendMarker *marker = shown.chart()->legend()->markers()[1];
        // Four bytes per pixel leave no padding between rows, so the image can be counted as one
        // run. The threshold keeps a few stray red pixels from passing as a drawn series.
        const auto showsRed = [&] {
            const QImage image = shown.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const auto *pixels = reinterpret_cast<const QRgb *>(image.constBits());
            return std::count(pixels, pixels + image.width() * image.height(), qRgb(255, 0, 0)) > 300;
        };

        shown.clickLegend("Large");
        QCOMPARE(shown.selectedSeries, ofLarge.GetSeries("Large"));
        // The entry of a hidden series stays in the legend at half opacity, so it can be clicked
        // again.
        QCOMPARE(marker->labelBrush().color().alpha(), 128);
        // Only the visible series count: the small one runs from 0 to 8.
        QCOMPARE(shown.range(values), QPointF(0, 8));
        QVERIFY(!showsRed());

        shown.clickLegend("Large");
        QCOMPARE(marker->labelBrush().color().alpha(), 255);
        QCOMPARE(shown.range(values), QPointF(0, 100));
        QVERIFY(showsRed());

        // With the adjustment off, hiding the large series leaves the range as it was.
        shown.chart()->m_bAjustarEjeValor = false;
        shown.clickLegend("Large");
        QCOMPARE(shown.range(values), QPointF(0, 100));
    }

    void axisFittedToOneValueKeepsALength()
    {
        Generator generator(Kind::SeriesTypeBar);
        add(generator, "Small", "A=8");
        add(generator, "Large", "A=100");
        Shown shown({&generator});
        shown.chart()->m_bLeyendaInteractiva = true;
        shown.clickLegend("Large");
        // The only visible value is 8, and a range from 8 to 8 would have no length, so it starts
        // from zero.
        QCOMPARE(shown.range(), QPointF(0, 8));
    }

    void legendTakesAPartOutOfItsStack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("secondSeries");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QPointF>("range");
        // The full stack reaches from -5 to 10 + 20 = 30. Without B only A is left above zero, so
        // the top falls to 10.
        QTest::newRow("positive") << 3 << ""
                                  << "B" << QPointF(-5, 10);
        // C is the only negative part, so without it the range starts at 0.
        QTest::newRow("negative") << 3 << ""
                                  << "C" << QPointF(0, 30);
        QTest::newRow("horizontal") << 9 << ""
                                    << "A" << QPointF(-5, 20);
        // With two series the sets are the series. Without "Two" the values 10, 20 and -5 stand in
        // separate categories, so the top is 20 and not their sum.
        QTest::newRow("several stacks") << 3 << "A=30 B=30 C=30"
                                        << "Two" << QPointF(-5, 20);
        QTest::newRow("percent") << 4 << ""
                                 << "B" << QPointF(0, 100);
    }

    void legendTakesAPartOutOfItsStack()
    {
        QFETCH(int, kind);
        QFETCH(QString, secondSeries);
        QFETCH(QString, entry);
        Generator generator(kind);
        add(generator, "One", "A=10 B=20 C=-5");
        if (!secondSeries.isEmpty())
            add(generator, "Two", secondSeries);
        Shown shown({&generator});
        shown.chart()->m_bLeyendaInteractiva = true;
        const Qt::Orientation values = kind == Kind::SeriesTypeHorizontalStackedBar ? Qt::Horizontal : Qt::Vertical;
        const QList<QBarSet *> sets = shown.series<QAbstractBarSeries>()->barSets();
        // The result is used unchecked, so each row must name an existing set: an item for one
        // series, a series title for two.
        QBarSet *set = *std::find_if(sets.begin(), sets.end(), [&](QBarSet *s) { return s->label() == entry; });
        const QString valuesBefore = valuesOf(set);
        const QPointF rangeBefore = shown.range(values);

        shown.clickLegend(entry);
        // A part is hidden by setting its values to zero, which lets the rest of the stack close
        // up. The originals must be kept somewhere for the second click.
        QCOMPARE(set->sum(), 0.0);
        QTEST(shown.range(values), "range");
        shown.clickLegend(entry);
        QCOMPARE(valuesOf(set), valuesBefore);
        QCOMPARE(shown.range(values), rangeBefore);
    }

    void legendSwitchesASliceOrAWholePie()
    {
        Generator generator(Kind::SeriesTypePie);
        add(generator, "One", "A=1 B=2");
        Shown shown({&generator});
        shown.chart()->m_bLeyendaInteractiva = true;
        QPieSlice *slice = shown.series<QPieSeries>()->slices()[1];
        // Kept to prove that showing the slice again restores its look as well as its value.
        const QBrush brush = slice->brush();

        shown.clickLegend("B");
        QCOMPARE(shown.selectedItem, generator.m_listSeries[0]->m_listItems[1]);
        // The slice stays in the pie with no value and no fill, so its legend entry remains to
        // bring it back.
        QCOMPARE(slice->value(), 0.0);
        QCOMPARE(slice->brush().style(), Qt::NoBrush);
        shown.clickLegend("B");
        QCOMPARE(slice->value(), 2.0);
        QCOMPARE(slice->brush(), brush);

        // With a second pie on the chart the legend switches whole pies: C hides the second one,
        // and D, another slice of it, shows it again.
        add(generator, "Two", "C=1 D=2");
        shown.chart()->RepresentaGeneradoresSeries({&generator});
        shown.clickLegend("C");
        QCOMPARE(shown.selectedSeries, generator.m_listSeries[1]);
        QVERIFY(!shown.series<QPieSeries>(1)->isVisible());
        shown.clickLegend("D");
        QVERIFY(shown.series<QPieSeries>(1)->isVisible());
    }

    void defaultThemeComesBack()
    {
        ZCChart chart;
        chart.setTheme(QChart::ChartThemeDark);
        chart.AplicaTemaPorDefecto();
        QCOMPARE(chart.theme(), QChart::ChartThemeLight);
        // The theme is already light at this point, so the second call must undo a brush set by
        // hand even though the theme itself does not change.
        chart.setTitleBrush(Qt::red);
        chart.AplicaTemaPorDefecto();
        QCOMPARE(chart.titleBrush(), QChart().titleBrush());
    }
};

QTEST_MAIN(ChartTest)
#include "tst_chart.moc"
