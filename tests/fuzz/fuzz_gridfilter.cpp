// The XML forms of a grid's filter, summaries and expanded groups, loaded and applied to a small table.

#include "Fuzzing.h"
#include "GridFixture.h"

#include <KrvGridSummary.h>

#include <QBuffer>
#include <QXmlStreamReader>

namespace {

QByteArray saved(const Korvan::GridFilter *filter)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    filter->saveToDevice(&buffer);
    return buffer.data();
}

// The XML is taken by value because QBuffer needs a byte array that it may change and that
// outlives it.
bool load(Korvan::GridFilter *filter, QByteArray xml)
{
    QBuffer buffer(&xml);
    buffer.open(QIODevice::ReadOnly);
    return filter->loadFromDevice(&buffer);
}

template <typename Target>
void loadElement(Target *target, const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    // Moves to the root element first, so the target starts reading at an element and not at the
    // start of the document.
    reader.readNextStartElement();
    target->loadFromXML(&reader);
}

} // namespace

void Fuzzing::run(const QByteArray &input)
{
    if (hasLargeRole(input))
        return;

    // Columns mix types on purpose: the third holds 1, 2.5 and the largest 64-bit number, the
    // fourth a leap day, a time and a date with time. Comparing and sorting must cope with each
    // pair.
    Table table("ncvd", {{"a", "A", 1, QDate(2020, 2, 29)},
                         {"aaaaaaaaaaaaaaaaaaaa", QVariant(), 2.5, QTime(1, 2)},
                         {"", QChar('q'), ~0ULL, QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC)}});
    TestGrid grid(&table);
    grid.groupBy(1);
    // A filter is set before the load, so that a failed load has something it could wrongly lose.
    grid.filterBy(0, Korvan::GridFilterCondition::NotEqual, {"b"});
    Korvan::GridFilter *filter = grid.filter();

    const QByteArray before = saved(filter);
    if (load(filter, input)) {
        filter->getPresentation(filter->condition());
        const QByteArray loaded = saved(filter);
        require(load(filter, loaded), "a filter that was loaded can be saved and loaded again");
        require(saved(filter) == loaded, "a filter loaded again is the same filter");
        // Goes back to each filter that the history holds, which applies the loaded ones too.
        for (int entry = 0; entry < filter->history()->count(); ++entry)
            filter->history()->setCurrentIndex(entry);
    } else {
        require(saved(filter) == before, "a load that fails changes nothing");
    }

    loadElement(grid.summary(), input);
    loadElement(&grid, input);
    grid.filterBy(2, Korvan::GridFilterCondition::Greater, {0});
    grid.shown();
}
