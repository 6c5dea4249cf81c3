/*
 * Presents the top-level rows of a QAbstractItemModel as a data source with a current row. recno()
 * holds that row: the navigation methods move it, and value() reads the cell where it meets a
 * column. Opening and updating first emit the update requests, then fetch the rows, so that a host
 * can refill the model in between. Column names are looked up through a cache that is emptied
 * whenever the header or the columns may have changed.
 */
#include "vedadoitemmodeldatasource.h"

#include "vedadodef.h"
#include "vedadoevaluator.h"
#include "vedadoxmlreader.h"
#include "vedadoxmlwriter.h"

VedadoItemModelDataSource::VedadoItemModelDataSource(QObject *parent) : VedadoDataSource(parent)
{
    setDataSourceType(ItemModel);
    for (int role : {Qt::FontRole, Qt::TextAlignmentRole, Qt::BackgroundRole, Qt::ForegroundRole})
        addAppearanceRole(role);
}

bool VedadoItemModelDataSource::checkModel()
{
    // m_model is a QPointer, so this also catches a model that the host has deleted since it was
    // set.
    if (!m_model)
        reportError(tr("Item model not found. Data source ID: %1 Model ID: %2").arg(id(), m_modelId));
    return m_model;
}

bool VedadoItemModelDataSource::read(VedadoXMLReader *reader)
{
    // Stored before the lookup below, so the ID survives, and is written again, even when the
    // definition has no such model.
    if (reader->isAttrib("modelID"))
        m_modelId = reader->attribToString("modelID");
    if (reader->isAttrib("parentID"))
        setParentId(reader->attribToString("parentID"));
    if (reader->isAttrib("useFormatRoles"))
        setUseAppearanceRoles(reader->attribToBool("useFormatRoles"));

    VedadoDef *definition = reader->reportDef();
    if (!definition || !definition->itemModels().contains(m_modelId))
        return false;
    setItemModel(definition->itemModels().value(m_modelId));
    return true;
}

void VedadoItemModelDataSource::setItemModel(QAbstractItemModel *model)
{
    // Without this, changes in the former model would go on emptying the cache of the new one.
    if (m_model)
        m_model->disconnect(this);
    m_model = model;
    forgetColumns();
    if (!model)
        return;

    using Model = QAbstractItemModel;
    // These are the changes that can move or rename a column. Row changes are left out because the
    // cache holds column numbers only.
    connect(model, &Model::headerDataChanged, this, &VedadoItemModelDataSource::forgetColumns);
    connect(model, &Model::modelReset, this, &VedadoItemModelDataSource::forgetColumns);
    connect(model, &Model::layoutChanged, this, &VedadoItemModelDataSource::forgetColumns);
    connect(model, &Model::columnsInserted, this, &VedadoItemModelDataSource::forgetColumns);
    connect(model, &Model::columnsRemoved, this, &VedadoItemModelDataSource::forgetColumns);
    connect(model, &Model::columnsMoved, this, &VedadoItemModelDataSource::forgetColumns);
}

bool VedadoItemModelDataSource::write(VedadoXMLWriter *writer)
{
    writer->writeAttribute("modelID", m_modelId);
    if (useAppearanceRoles())
        writer->writeAttribute("useFormatRoles", "true");
    return true;
}

void VedadoItemModelDataSource::evaluate(VedadoEvaluator *evaluator)
{
    // The tokens are evaluated in a copy, so the stored text keeps them for the next evaluation.
    // open() and update() send this copy to the host.
    m_updateText = specText();
    if (evaluator)
        evaluator->evaluate(m_updateText, VedadoItem::DataSource);
}

bool VedadoItemModelDataSource::open()
{
    if (!checkModel())
        return false;
    recno() = 0;
    setOpened(true);
    // A host may refill a model of its own making without telling it.
    forgetColumns();
    // Both requests go out before the rows are fetched: a directly connected slot has refilled the
    // model by the time fetchAllRows() counts it.
    emit updateRequestFKey(id(), foreignKeyValue());
    emit updateRequest(id(), m_updateText);
    fetchAllRows();
    return true;
}

bool VedadoItemModelDataSource::close()
{
    // A run closes all its sources. One that it never opened must not leave an error behind.
    const bool hasModel = isOpened() ? checkModel() : !m_model.isNull();
    setOpened(false);
    flagEnd() = false;
    return hasModel;
}

bool VedadoItemModelDataSource::update()
{
    forgetColumns();
    // The result returned is that of the base class; whether first() found a model does not change
    // it.
    const bool updated = VedadoDataSource::update();
    emit updateRequest(id(), m_updateText);
    first();
    return updated;
}

bool VedadoItemModelDataSource::first()
{
    if (!checkModel())
        return false;
    fetchAllRows();
    flagEnd() = false;
    recno() = 0;
    return true;
}

bool VedadoItemModelDataSource::last()
{
    if (!checkModel())
        return false;
    flagBegin() = false;
    // An empty model gives -1, which cellIndex() answers with an invalid index; the return value
    // is still true.
    recno() = rowCount() - 1;
    return true;
}

bool VedadoItemModelDataSource::next()
{
    if (!checkModel())
        return false;
    const int rows = rowCount();
    // Stepping past the end puts the position back on the last row. With 3 rows and recno() at 2,
    // it becomes 3, returns to 2, and flagEnd() is set.
    if (++recno() >= rows) {
        recno() = rows - 1;
        flagEnd() = true;
        return false;
    }
    flagBegin() = false;
    return true;
}

bool VedadoItemModelDataSource::previous()
{
    if (!checkModel())
        return false;
    if (stepBack())
        return true;
    flagBegin() = true;
    return false;
}

bool VedadoItemModelDataSource::hasNext()
{
    // With 3 rows this is true on rows 0 and 1 and false on row 2.
    return m_model && recno() < rowCount() - 1;
}

bool VedadoItemModelDataSource::seek(int row)
{
    // A row equal to rowCount() is already too far; the position then stays where it was.
    if (!m_model || row >= rowCount())
        return false;
    recno() = row;
    return true;
}

bool VedadoItemModelDataSource::isValid() const
{
    // The row is judged by its first column, so a model without columns has no valid row.
    return cellIndex(0).isValid();
}

int VedadoItemModelDataSource::size() const
{
    return rowCount();
}

int VedadoItemModelDataSource::rowCount() const
{
    // -1 means that there is no model, 0 that the model is empty.
    return m_model ? m_model->rowCount() : -1;
}

int VedadoItemModelDataSource::columnCount() const
{
    return m_model ? m_model->columnCount() : -1;
}

QVariant VedadoItemModelDataSource::value(const QString &column, bool *ok, int role) const
{
    return value(columnIndexByName(column), ok, role);
}

QVariant VedadoItemModelDataSource::value(int column, bool *ok, int role) const
{
    const QModelIndex cell = cellIndex(column);
    // Tells whether the current row has this cell, also for the header roles, whose value comes
    // from the header.
    if (ok)
        *ok = cell.isValid();

    switch (role) {
    case HeaderToolTipRole:
        return columnHeader(column, Qt::ToolTipRole);
    case HeaderDisplayRole:
        return columnHeader(column, Qt::DisplayRole);
    case HeaderUserRole:
        return columnHeader(column, Qt::UserRole);
    case HeaderDecorationRole:
        return columnHeader(column, Qt::DecorationRole);
    case HeaderEditRole: {
        const QVariant header = columnHeader(column, Qt::EditRole);
        // A column whose header has no edit text falls back to the user data of the current cell.
        return header.isNull() ? cell.data(Qt::UserRole) : header;
    }
    default:
        // A negative role that no case above has taken is read as Qt's edit role.
        return cell.data(role < 0 ? int(Qt::EditRole) : role);
    }
}

QString VedadoItemModelDataSource::columnName(int column) const
{
    return columnHeader(column, Qt::EditRole).toString();
}

QString VedadoItemModelDataSource::columnTitle(int column) const
{
    return m_model ? columnHeader(column, Qt::DisplayRole).toString() : columnName(column);
}

QString VedadoItemModelDataSource::columnToolTip(int column) const
{
    return m_model ? columnHeader(column, Qt::ToolTipRole).toString() : VedadoDataSource::columnToolTip(column);
}

QString VedadoItemModelDataSource::rowTitle(int row) const
{
    return m_model ? m_model->headerData(row, Qt::Vertical, Qt::DisplayRole).toString() : QString();
}

int VedadoItemModelDataSource::columnIndexByName(const QString &column) const
{
    // Without a colon indexOf() gives -1, and left(-1) keeps the whole name. "price:x" becomes
    // "price".
    const QString name = column.left(column.indexOf(':')); // Without a role suffix that the caller has left on it.
    if (!m_model)
        return numberedColumn(name);

    // Every token asks again for every row, and a wide header is slow to search.
    constexpr int MaxKnownNames = 4096;
    auto known = m_columnIndexes.constFind(name);
    if (known == m_columnIndexes.constEnd()) {
        // Keeps the cache bounded when names keep varying. Emptying it costs no more than new
        // searches.
        if (m_columnIndexes.size() >= MaxKnownNames)
            m_columnIndexes.clear();
        known = m_columnIndexes.insert(name, findColumn(name));
    }
    return *known;
}

int VedadoItemModelDataSource::findColumn(const QString &name) const
{
    // The qualified call matters: a virtual one would come back to this class's
    // columnIndexByName() and from there here again. A number is tried only when the base class
    // finds no column.
    const int index = VedadoDataSource::columnIndexByName(name);
    return index != NoColumn ? index : numberedColumn(name);
}

/// Some models, such as Qt's SQL models, count only the rows that they have been asked for.
void VedadoItemModelDataSource::fetchAllRows()
{
    // Goes on only while the count grows, so a model that keeps promising rows without adding them
    // cannot hang the loop. If it grows from 100 to 200 and then stays there, the second fetch is
    // the last. Starting at -1 lets an empty model fetch once, and stops at once without a model,
    // whose count is -1 too.
    for (int known = -1; rowCount() > known && m_model->canFetchMore({});) {
        known = rowCount();
        m_model->fetchMore({});
    }
}

// Gives an invalid index without a model and for a position or column out of range, such as -1
// after last() on an empty model, so callers need no checks of their own.
QModelIndex VedadoItemModelDataSource::cellIndex(int column) const
{
    // Not every model's index() checks its arguments.
    return m_model && m_model->hasIndex(recno(), column) ? m_model->index(recno(), column) : QModelIndex();
}

QVariant VedadoItemModelDataSource::columnHeader(int column, Qt::ItemDataRole role) const
{
    return m_model ? m_model->headerData(column, Qt::Horizontal, role) : QVariant();
}
