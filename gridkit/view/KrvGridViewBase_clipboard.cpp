#include "KrvGridViewBase.h"

#include "KrvGridEditorRepository.h"
#include "KrvGridItemDataWriter_p.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridSelection.h"
#include "KrvGridStringEditor.h"
#include "KrvGridViewInterface.h"
#include "KrvGridViewLayoutPrimitive.h"
#include "KrvGridViewPrimitiveBase.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <algorithm>
#include <limits>

// Copying the selected cells to the clipboard and pasting into the model.

namespace Korvan {

namespace {

const QLatin1String htmlStart("<html><style>br{mso-data-placement:same-cell;}</style><table><tr><td>");
const QLatin1String htmlCellBreak("</td><td>");
const QLatin1String htmlLineBreak("</td></tr><tr><td>");
const QLatin1String htmlEnd("</td></tr>");

/// The lines of pasted text: a carriage return before a line feed belongs to the line end, and a final line end
/// starts no further line.
QStringList pastedLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.constLast().isEmpty())
        lines.removeLast();
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).endsWith(QLatin1Char('\r')) && (i + 1 < lines.size() || text.endsWith(QLatin1Char('\n'))))
            lines[i].chop(1);
    }
    return lines;
}

/// Escaped first, so that the line breaks are the only markup a cell brings. Most cells need no escaping and are
/// appended as they are.
void appendHtmlCell(QString &html, const QString &cell)
{
    // The characters that need escaping all lie below 64, so that one mask tells them.
    constexpr quint64 special =
        quint64(1) << '<' | quint64(1) << '>' | quint64(1) << '&' | quint64(1) << '"' | quint64(1) << '\n';
    constexpr ushort maskSize = 64;
    const auto needsEscaping = [](QChar c) { return c.unicode() < maskSize && (special >> c.unicode() & 1); };
    if (std::none_of(cell.begin(), cell.end(), needsEscaping)) {
        html += cell;
        return;
    }
    html += cell.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

/// A password or no-echo column: its values leave the grid only as masked as its cells show them, the way a line
/// edit in those modes refuses to copy.
bool masksValues(GridEditorRepository *repository)
{
    const auto *strings = dynamic_cast<GridStringEditorRepository *>(repository);
    return strings && strings->echoMode() != QLineEdit::Normal;
}

/// A column's repository, and whether it masks, looked up once for all its cells.
struct CellWriter
{
    explicit CellWriter(GridEditorRepository *repository = nullptr)
        : repository(repository), masked(masksValues(repository))
    {}
    QString text(const QVariant &value) const
    {
        if (!repository)
            return value.toString();
        return masked ? repository->valueToDisplayText(value) : repository->valueToText(value);
    }

    GridEditorRepository *repository;
    bool masked;
};

/// What a cell shows.
QString cellText(const GridModelDataBinding *binding, const CellWriter &writer, int modelRow)
{
    QVariant value;
    binding->getValue(modelRow, binding->displayRole(), value);
    return writer.text(value);
}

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
        m_text.reserve(int(length));
        m_html.reserve(int(length + cells * htmlCellBreak.size()));
    }

    void newLine()
    {
        m_html += htmlLineBreak;
        m_text += QLatin1Char('\n');
    }
    void newCell()
    {
        m_html += htmlCellBreak;
        m_text += QLatin1Char('\t');
    }
    void add(const QString &cell)
    {
        m_text += cell;
        appendHtmlCell(m_html, cell);
    }
    void store(QMimeData *data)
    {
        m_html += htmlEnd;
        data->setHtml(m_html);
        data->setText(m_text);
    }

private:
    QString m_html;
    QString m_text;
};

/// Walks the selected cells of data rows in row, then column order, as the selection's cursor visits them. Each band
/// of rows that the same ranges cross has its columns found once: `band` gets their bindings, and `row` each model
/// row of the band, so that a cell costs no more than reading it.
template <typename Band, typename Row>
void walkSelectedCells(GridModelController *controller, const GridSelection &selection, Band band, Row row)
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
            m_controller, *current,
            [&](const std::vector<GridModelDataBinding *> &bindings) {
                modelColumns.clear();
                for (GridModelDataBinding *binding : bindings) {
                    GridColumn *column = getColumnByDataBinding(binding);
                    modelColumns.emplace_back(binding->column(), column && masksValues(column->editorRepository()));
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
        m_controller, *current,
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
                texts.add(column.lookedUp ? cellText(column.binding, column.writer, modelRow)
                                          : column.writer.text(index.data(column.binding->displayRole())));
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

void GridViewBase::paste()
{
    QAbstractItemModel *target = model();
    if (!target)
        return;
    const GridRow focused = focusedRow();
    const int row = focused.isValid() ? focused.modelRowIndex() + 1 : 0;

    const QMimeData *data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data)
        return;
    if (target->supportedDropActions().testFlag(Qt::CopyAction)
        && target->canDropMimeData(data, Qt::CopyAction, row, 0, QModelIndex())) {
        target->dropMimeData(data, Qt::CopyAction, row, 0, QModelIndex());
        target->submit();
        return;
    }

    const QString text = data->text();
    if (text.isEmpty())
        return;
    const QStringList lines = pastedLines(text);
    // Rows the model did not insert must not be written over.
    if (!target->insertRows(row, lines.size(), QModelIndex()))
        return;
    for (int line = 0; line < lines.size(); ++line) {
        const QStringList cells = lines.at(line).split(QLatin1Char('\t'));
        for (int i = 0; i < cells.size(); ++i) {
            GridColumn *column = getColumnByModelColumn(i);
            GridModelDataBinding *binding = column ? column->dataBinding() : nullptr;
            if (!binding || binding->isAutoValue())
                continue;
            target->setData(target->index(row + line, i), cells.at(i), Qt::EditRole);
        }
    }
    target->submit();
}

} // namespace Korvan
