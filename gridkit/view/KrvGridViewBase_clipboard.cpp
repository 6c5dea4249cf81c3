#include "KrvGridViewBase.h"

#include "KrvGridEditorRepository.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridSelection.h"
#include "KrvGridViewInterface.h"
#include "KrvGridViewLayoutPrimitive.h"
#include "KrvGridViewPrimitiveBase.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <algorithm>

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
    const auto special = [](QChar c) {
        return c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('&') || c == QLatin1Char('"')
               || c == QLatin1Char('\n');
    };
    if (std::none_of(cell.begin(), cell.end(), special)) {
        html += cell;
        return;
    }
    html += cell.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

/// The model indexes of the selected cells of data rows, in row, then column order, as the selection's cursor
/// visits them. Each band of rows that the same ranges cross is walked with its columns found once, so that a cell
/// costs no more than its model index.
QList<QModelIndex> selectedCellIndexes(GridModelController *controller, const GridSelection &selection)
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

    QList<QModelIndex> indexes;
    GridViewInterface *view = controller->viewInterface();
    for (size_t band = 0; band + 1 < edges.size(); ++band) {
        const int top = edges[band];
        const int end = edges[band + 1];
        std::vector<int> columns;
        for (const QRect &rect : rects) {
            if (rect.top() <= top && rect.bottom() >= top) {
                for (int column = rect.left(); column <= rect.right(); ++column)
                    columns.push_back(column);
            }
        }
        std::sort(columns.begin(), columns.end());
        columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
        std::vector<int> modelColumns;
        for (const int column : columns) {
            const GridModelDataBinding *binding = view->dataBindingByColumnIndex(column);
            modelColumns.push_back(binding ? binding->column() : -1);
        }
        for (int rowIndex = top; rowIndex < end; ++rowIndex) {
            const GridRow row = controller->getGridRow(rowIndex);
            if (!row.isValid())
                break;
            if (row.type() != GridRow::DataRowType)
                continue;
            const int modelRow = row.modelRowIndex();
            for (const int modelColumn : modelColumns)
                indexes.append(modelColumn < 0 ? QModelIndex() : controller->modelIndex(modelRow, modelColumn));
        }
    }
    return indexes;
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
    const QList<QModelIndex> indexes = selectedCellIndexes(m_controller, *current);
    if (indexes.isEmpty())
        return;
    QMimeData *data = m_controller->createMimeData(indexes);
    if (!data)
        data = new QMimeData;
    addTextToMimeData(data, indexes);
    QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

void GridViewBase::addTextToMimeData(QMimeData *data, const QList<QModelIndex> &indexes)
{
    const bool horizontal = m_layout && m_layout->orientation() == Qt::Horizontal;
    QList<QModelIndex> ordered = indexes;
    if (horizontal)
        std::sort(ordered.begin(), ordered.end(), ModelIndexHorizontalLayoutLessThan);

    // The column's binding and repository are looked up once for each model column, not for each cell.
    QHash<int, QPair<GridModelDataBinding *, GridEditorRepository *>> columns;
    const auto cellText = [&](const QModelIndex &index) {
        auto found = columns.find(index.column());
        if (found == columns.end()) {
            GridColumn *column = getColumnByModelColumn(index.column());
            GridModelDataBinding *binding = column ? column->dataBinding() : nullptr;
            found = columns.insert(index.column(), {binding, binding ? column->editorRepository() : nullptr});
        }
        GridModelDataBinding *binding = found->first;
        if (!binding)
            return QString();
        QVariant value;
        binding->getValue(index.row(), binding->displayRole(), value);
        return found->second ? found->second->valueToText(value) : value.toString();
    };

    QString html = htmlStart;
    QString text;
    // Room for short cells, so that the two texts seldom grow by copying.
    constexpr int expectedCellLength = 8;
    text.reserve(ordered.size() * expectedCellLength);
    html.reserve(ordered.size() * (expectedCellLength + htmlCellBreak.size()));
    QModelIndex previous;
    for (const QModelIndex &index : qAsConst(ordered)) {
        if (previous.isValid()) {
            const bool newLine = horizontal ? index.column() != previous.column() : index.row() != previous.row();
            if (newLine) {
                html += htmlLineBreak;
                text += QLatin1Char('\n');
            } else if (index.row() != previous.row() || index.column() != previous.column()) {
                html += htmlCellBreak;
                text += QLatin1Char('\t');
            }
        }
        const QString cell = cellText(index);
        text += cell;
        appendHtmlCell(html, cell);
        previous = index;
    }
    html += htmlEnd;
    data->setHtml(html);
    data->setText(text);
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
