#include "KrvGridViewBase.h"

#include "KrvGridEditorRepository.h"
#include "KrvGridItemDataWriter_p.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridNumberText_p.h"
#include "KrvGridNumericEditor.h"
#include "KrvGridSelection.h"
#include "KrvGridStringEditor.h"
#include "KrvGridViewInterface.h"
#include "KrvGridViewLayoutPrimitive.h"
#include "KrvGridViewPrimitiveBase.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QMimeData>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <typeinfo>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Copying the selected cells to the clipboard and pasting into the model.

namespace Korvan {

namespace {

const QLatin1String htmlStart("<html><style>br{mso-data-placement:same-cell;}</style><table><tr><td>");
const QLatin1String htmlEnd("</td></tr>");
// In UTF-16 already, since they are written between every two cells.
constexpr char16_t htmlCellBreak[] = u"</td><td>";
constexpr char16_t htmlLineBreak[] = u"</td></tr><tr><td>";

/// The characters that a cell's HTML escapes. They all lie below 64, so that one mask tells them.
constexpr quint64 escapedCharacters =
    quint64(1) << '<' | quint64(1) << '>' | quint64(1) << '&' | quint64(1) << '"' | quint64(1) << '\n';
constexpr ushort escapeMaskSize = 64;

bool needsEscaping(QChar c)
{
    return c.unicode() < escapeMaskSize && (escapedCharacters >> c.unicode() & 1);
}

#ifdef __SSE2__
constexpr int lanes = int(sizeof(__m128i) / sizeof(QChar));

/// Eight characters compared together: the lanes of those that need escaping are set.
__m128i escapedLanes(__m128i c)
{
    const auto is = [c](char escaped) { return _mm_cmpeq_epi16(c, _mm_set1_epi16(escaped)); };
    return _mm_or_si128(_mm_or_si128(is('<'), is('>')), _mm_or_si128(_mm_or_si128(is('&'), is('"')), is('\n')));
}
#endif

/// Whether any of the characters needs escaping. Every cell's text is searched, eight characters at a time where the
/// processor compares them together.
bool needsEscaping(const QChar *text, int length)
{
    int i = 0;
#ifdef __SSE2__
    for (; i + lanes <= length; i += lanes) {
        if (_mm_movemask_epi8(escapedLanes(_mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i)))))
            return true;
    }
#endif
    return std::any_of(text + i, text + length, [](QChar c) { return needsEscaping(c); });
}

/// Copies the characters to `text` and to `html`, and tells whether any of them needs escaping in the HTML: the two
/// copies and the search are one pass.
bool copyNeedsEscaping(const QChar *from, int length, QChar *text, QChar *html)
{
    int i = 0;
    bool found = false;
#ifdef __SSE2__
    __m128i any = _mm_setzero_si128();
    for (; i + lanes <= length; i += lanes) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(text + i), c);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(html + i), c);
        any = _mm_or_si128(any, escapedLanes(c));
    }
    found = _mm_movemask_epi8(any) != 0;
#endif
    for (; i < length; ++i) {
        text[i] = html[i] = from[i];
        found = found || needsEscaping(from[i]);
    }
    return found;
}

/// Escaped first, so that the line breaks are the only markup a cell brings.
QString escapedHtml(const QString &cell)
{
    return cell.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

/// Characters appended where they stay. It grows by halves, and a cell is written into it without a string of its
/// own.
class TextBuffer
{
public:
    explicit TextBuffer(QLatin1String start = QLatin1String()) { append(start); }

    void reserve(qint64 length)
    {
        if (length > m_capacity)
            resize(qMin(length, largest));
    }
    /// Room for `size` more characters at the end.
    Q_ALWAYS_INLINE QChar *room(int size)
    {
        if (qint64(m_size) + size > m_ready)
            makeRoom(size);
        QChar *at = m_data + m_size;
        m_size += size;
        return at;
    }
    /// Gives back the end of the room taken last, from `end` on.
    void shrinkTo(const QChar *end) { m_size = int(end - m_data); }
    void append(QLatin1String text)
    {
        QChar *at = room(text.size());
        for (const char c : text)
            *at++ = QLatin1Char(c);
    }
    void append(const QString &text) { std::copy(text.begin(), text.end(), room(text.size())); }
    template <size_t size>
    void append(const char16_t (&text)[size])
    {
        constexpr int length = int(size) - 1;
        std::memcpy(static_cast<void *>(room(length)), text, length * sizeof(QChar));
    }
    QString take()
    {
        m_text.resize(m_size);
        m_text.squeeze();
        m_data = nullptr;
        m_size = m_capacity = m_ready = 0;
        m_mapping.reset();
        return std::move(m_text);
    }

private:
    /// What a string holds at most.
    static constexpr qint64 largest = (std::numeric_limits<int>::max() - 64) / qint64(sizeof(QChar));

    void makeRoom(int size)
    {
        if (qint64(m_size) + size > m_capacity)
            grow(size);
        constexpr qint64 bytes = sizeof(QChar);
        m_mapping.mapFor(reinterpret_cast<char *>(m_data), (qint64(m_size) + size) * bytes, m_capacity * bytes);
        m_ready = m_mapping.limit(m_capacity * bytes) / bytes;
    }
    void grow(int size)
    {
        const qint64 needed = qint64(m_size) + size;
        if (needed > largest)
            qBadAlloc();
        constexpr qint64 smallest = 64;
        resize(qMin(largest, qMax(needed, m_capacity + m_capacity / 2 + smallest)));
    }
    void resize(qint64 capacity)
    {
        m_text.resize(int(capacity));
        // The string may have taken more than it was asked for.
        m_text.resize(qMax(m_text.capacity(), int(capacity)));
        m_data = m_text.data();
        m_capacity = m_text.size();
    }

    QString m_text;
    QChar *m_data = nullptr;
    int m_size = 0;
    qint64 m_capacity = 0;
    /// Up to where room() writes without asking.
    qint64 m_ready = 0;
    AheadMapping m_mapping;
};

/// The HTML table and the tab-separated text of copied cells, built together.
class ClipboardText
{
public:
    ClipboardText() : m_html(htmlStart) {}

    /// Room for short cells, so that the two texts seldom grow by copying.
    void reserve(qint64 cells)
    {
        constexpr int expectedCellLength = 8;
        constexpr qint64 largestReserve = 64 * 1024 * 1024;
        const qint64 length = qMin(cells * expectedCellLength, largestReserve);
        m_text.reserve(length);
        m_html.reserve(length + cells * qint64(std::size(htmlCellBreak) - 1));
    }

    void newLine()
    {
        m_html.append(htmlLineBreak);
        *m_text.room(1) = QLatin1Char('\n');
    }
    void newCell()
    {
        m_html.append(htmlCellBreak);
        *m_text.room(1) = QLatin1Char('\t');
    }
    void add(const QString &cell) { add(cell.constData(), cell.size()); }
    void add(const QChar *cell, int length)
    {
        if (length == 0)
            return;
        QChar *text = m_text.room(length);
        QChar *html = m_html.room(length);
        if (copyNeedsEscaping(cell, length, text, html)) {
            m_html.shrinkTo(html);
            m_html.append(escapedHtml(QString(cell, length)));
        }
    }
    /// Room for a cell of at most `length` characters in the text; endCell() takes the end of what was written there.
    QChar *beginCell(int length)
    {
        m_cell = m_text.room(length);
        return m_cell;
    }
    /// Gives back the rest of the cell's room and writes the cell into the HTML too. Most cells need no escaping and
    /// are copied as they are; `plain` tells that the cell has nothing to escape.
    void endCell(const QChar *end, bool plain = false)
    {
        m_text.shrinkTo(end);
        const int length = int(end - m_cell);
        if (length == 0)
            return;
        if (!plain && needsEscaping(m_cell, length)) {
            m_html.append(escapedHtml(QString(m_cell, length)));
            return;
        }
        std::memcpy(static_cast<void *>(m_html.room(length)), m_cell, size_t(length) * sizeof(QChar));
    }
    void store(QMimeData *data)
    {
        m_html.append(htmlEnd);
        data->setHtml(m_html.take());
        data->setText(m_text.take());
    }

private:
    TextBuffer m_html;
    TextBuffer m_text;
    QChar *m_cell = nullptr;
};

/// A column's repository, and whether it masks, looked up once for all its cells. Where the repository is one of
/// the grid's own whose text is known, the text is written straight into the clipboard's; any other repository,
/// a subclass too, is asked for each cell.
class CellWriter
{
public:
    explicit CellWriter(GridEditorRepository *repository = nullptr)
        : repository(repository), masked(GridStringEditorRepository::masksValues(repository))
    {
        if (masked)
            return;
        if (!repository || typeid(*repository) == typeid(GridStringEditorRepository)) {
            m_form = Plain;
        } else if (typeid(*repository) == typeid(GridNumericEditorRepository)) {
            const auto *numbers = static_cast<GridNumericEditorRepository *>(repository);
            if (const IntegerSigns *signs = plainIntegerSigns(QLocale::system())) {
                m_form = Integers;
                m_signs = *signs;
                m_prefix = numbers->prefix();
                m_suffix = numbers->suffix();
                // Digits need no escaping, so a number does not unless its signs or its affixes do.
                const QString written = m_prefix + m_signs.group + m_signs.minus + m_suffix;
                m_plainIntegers = !needsEscaping(written.constData(), written.size());
            }
        }
    }
    QString text(const QVariant &value) const
    {
        if (!repository)
            return value.toString();
        return masked ? repository->valueToDisplayText(value) : repository->valueToText(value);
    }
    /// Appends text(value) to `texts`.
    void write(ClipboardText &texts, const QVariant &value) const
    {
        if (m_form == Plain && variantType(value) == QMetaType::QString)
            texts.add(*static_cast<const QString *>(variantData(value)));
        else
            writeOther(texts, value);
    }

    GridEditorRepository *repository;
    bool masked;

private:
    enum Form { Asked, Plain, Integers };

    void writeOther(ClipboardText &texts, const QVariant &value) const
    {
        // A null of an integer type is a blank cell, as its repository writes it.
        if (m_form == Integers && !value.data_ptr().is_null
            && useInteger(value, [&](auto integer) { writeInteger(texts, integer); }))
            return;
        texts.add(text(value));
    }

    template <typename Integer>
    void writeInteger(ClipboardText &texts, Integer value) const
    {
        QChar *at = texts.beginCell(m_prefix.size() + longestIntegerText + m_suffix.size());
        at = std::copy(m_prefix.begin(), m_prefix.end(), at);
        at = Korvan::writeInteger(at, m_signs, value);
        texts.endCell(std::copy(m_suffix.begin(), m_suffix.end(), at), m_plainIntegers);
    }

    Form m_form = Asked;
    IntegerSigns m_signs;
    bool m_plainIntegers = false;
    QString m_prefix;
    QString m_suffix;
};

/// What a cell shows.
QString cellText(const GridModelDataBinding *binding, const CellWriter &writer, int modelRow)
{
    QVariant value;
    binding->getValue(modelRow, binding->displayRole(), value);
    return writer.text(value);
}

/// Walks the selected cells of data rows in row order, and within a row in the order the columns are shown: `places`
/// holds each column index's place on screen, or -1 for a column that is not shown, which comes after those that
/// are. Each band of rows that the same ranges cross has its columns found once: `band` gets their bindings, and
/// `row` each model row of the band, so that a cell costs no more than reading it.
template <typename Band, typename Row>
void walkSelectedCells(GridModelController *controller, const GridSelection &selection, const std::vector<int> &places,
                       Band band, Row row)
{
    std::vector<QRect> rects;
    std::vector<int> edges;
    for (const GridCellSelectionRange &range : selection.ranges()) {
        const QRect rect = range.rect();
        if (rect.isNull())
            continue;
        rects.push_back(rect);
        edges.push_back(rect.top());
        edges.push_back(rect.bottom() + 1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    GridViewInterface *view = controller->viewInterface();
    std::vector<GridModelDataBinding *> bindings;
    for (size_t b = 0; b + 1 < edges.size(); ++b) {
        const int top = edges[b];
        const int end = edges[b + 1];
        std::vector<int> columns;
        for (const QRect &rect : rects) {
            if (rect.top() <= top && rect.bottom() >= top) {
                for (int column = rect.left(); column <= rect.right(); ++column)
                    columns.push_back(column);
            }
        }
        std::sort(columns.begin(), columns.end());
        columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
        const auto placeOf = [&](int column) {
            const int place = column < int(places.size()) ? places[size_t(column)] : -1;
            return place < 0 ? std::numeric_limits<int>::max() : place;
        };
        std::stable_sort(columns.begin(), columns.end(), [&](int a, int b) { return placeOf(a) < placeOf(b); });
        // A column without a model column has no cell to copy.
        bindings.clear();
        for (const int column : columns) {
            if (GridModelDataBinding *binding = view->dataBindingByColumnIndex(column))
                bindings.push_back(binding);
        }
        if (bindings.empty())
            continue;
        band(bindings);
        for (int rowIndex = top; rowIndex < end; ++rowIndex) {
            const GridRow gridRow = controller->getGridRow(rowIndex);
            if (!gridRow.isValid())
                break;
            if (gridRow.type() == GridRow::DataRowType)
                row(gridRow.modelRowIndex());
        }
    }
}

} // namespace

bool ModelIndexHorizontalLayoutLessThan(const QModelIndex &a, const QModelIndex &b)
{
    return a.column() < b.column() || (a.column() == b.column() && a.row() < b.row());
}

void GridViewBase::copy()
{
    GridSelection *current = selection();
    if (!current)
        return;
    if (m_layout && m_layout->orientation() == Qt::Horizontal) {
        // A line is a model column: the cells are sorted first.
        QList<QModelIndex> indexes;
        QList<QModelIndex> clearIndexes;
        std::vector<std::pair<int, bool>> modelColumns;
        walkSelectedCells(
            m_controller, *current, columnPlaces(),
            [&](const std::vector<GridModelDataBinding *> &bindings) {
                modelColumns.clear();
                for (GridModelDataBinding *binding : bindings) {
                    GridColumn *column = getColumnByDataBinding(binding);
                    modelColumns.emplace_back(
                        binding->column(),
                        column && GridStringEditorRepository::masksValues(column->editorRepository()));
                }
            },
            [&](int modelRow) {
                for (const auto &[modelColumn, masked] : modelColumns) {
                    const QModelIndex index = m_controller->modelIndex(modelRow, modelColumn);
                    indexes.append(index);
                    if (!masked)
                        clearIndexes.append(index);
                }
            });
        if (indexes.isEmpty())
            return;
        QMimeData *data = m_controller->createMimeData(clearIndexes);
        addTextToMimeData(data, indexes);
        QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
        return;
    }

    // Row by row, as the cells come: the item data and both texts are written in one pass.
    struct Column
    {
        GridModelDataBinding *binding;
        CellWriter writer;
        bool lookedUp;
    };
    std::vector<Column> columns;
    // The ranges may overlap, so their area is only an estimate of the cells.
    qint64 cells = 0;
    for (const GridCellSelectionRange &range : current->ranges())
        cells += qint64(range.rect().width()) * range.rect().height();
    GridItemDataWriter items;
    items.reserve(int(qMin<qint64>(cells, std::numeric_limits<int>::max() / 64)));
    ClipboardText texts;
    texts.reserve(cells);
    bool firstLine = true;
    walkSelectedCells(
        m_controller, *current, columnPlaces(),
        [&](const std::vector<GridModelDataBinding *> &bindings) {
            columns.clear();
            for (GridModelDataBinding *binding : bindings) {
                GridColumn *column = getColumnByDataBinding(binding);
                columns.push_back({binding, CellWriter(column ? column->editorRepository() : nullptr),
                                   binding->isLookedUp(binding->displayRole())});
            }
        },
        [&](int modelRow) {
            if (!firstLine)
                texts.newLine();
            firstLine = false;
            bool firstCell = true;
            for (const Column &column : columns) {
                if (!firstCell)
                    texts.newCell();
                firstCell = false;
                const QModelIndex index = m_controller->modelIndex(modelRow, column.binding->column());
                if (!column.writer.masked)
                    items.addCell(index, column.binding);
                if (column.lookedUp)
                    texts.add(cellText(column.binding, column.writer, modelRow));
                else
                    column.writer.write(texts, index.data(column.binding->displayRole()));
            }
        });
    if (firstLine)
        return;
    auto *data = new QMimeData;
    data->setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), items.take());
    texts.store(data);
    QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

void GridViewBase::addTextToMimeData(QMimeData *data, const QList<QModelIndex> &indexes)
{
    const bool horizontal = m_layout && m_layout->orientation() == Qt::Horizontal;
    QList<QModelIndex> ordered = indexes;
    if (horizontal)
        std::sort(ordered.begin(), ordered.end(), ModelIndexHorizontalLayoutLessThan);

    // The column's binding and repository are looked up once for each model column, not for each cell.
    QHash<int, QPair<GridModelDataBinding *, CellWriter>> columns;
    ClipboardText texts;
    QModelIndex previous;
    for (const QModelIndex &index : qAsConst(ordered)) {
        if (previous.isValid()) {
            const bool newLine = horizontal ? index.column() != previous.column() : index.row() != previous.row();
            if (newLine)
                texts.newLine();
            else if (index.row() != previous.row() || index.column() != previous.column())
                texts.newCell();
        }
        auto found = columns.find(index.column());
        if (found == columns.end()) {
            GridColumn *column = getColumnByModelColumn(index.column());
            GridModelDataBinding *binding = column ? column->dataBinding() : nullptr;
            found =
                columns.insert(index.column(), {binding, CellWriter(binding ? column->editorRepository() : nullptr)});
        }
        if (found->first)
            texts.add(cellText(found->first, found->second, index.row()));
        previous = index;
    }
    texts.store(data);
}

} // namespace Korvan
