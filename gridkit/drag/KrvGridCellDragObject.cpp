/*
 * Carries a drag of grid rows or cells through its whole life, both as the source and as the drop
 * target. On the source side startDrag fixes the dragged indexes and the MIME data, beginEvent
 * runs the platform drag with them, and endEvent removes rows that were moved elsewhere. On the
 * target side checkDragDropEvent turns a place in the view into m_modelRow, m_modelColumn and
 * m_parentModelIndex, and acceptEvent drops at that position. The default drop action carries the
 * outcome from one step to the next: Qt::IgnoreAction there keeps the source rows. Signal handlers
 * can take over most steps and may destroy the view, so m_view is tested again after each emit.
 */
#include "KrvGridCellDragObject.h"

#include "KrvGridDragMimeData_p.h"

#include "KrvGrid.h"
#include "KrvGridModelController.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridPaintHelpers.h"
#include "KrvGridRowLayoutItem.h"
#include "KrvGridRowPrimitive.h"
#include "KrvGridRowsLayoutEngine.h"
#include "KrvGridRowsPrimitive.h"
#include "KrvGridSelection.h"
#include "KrvGridStringEditor.h"
#include "KrvGridTableCellPrimitive.h"
#include "KrvGridTexts.h"
#include "KrvGridThemeManager.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"
#include "KrvPlatform.h"

#include <QDataStream>
#include <QDrag>
#include <QGraphicsDropShadowEffect>
#include <QMimeData>
#include <QPainter>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace Korvan {

namespace {

// Qt's own format for item views: row, column and role map, one cell after another. The default
// QAbstractItemModel::dropMimeData decodes it, so an ordinary Qt model can read these drags.
const QString ItemDataFormat = QStringLiteral("application/x-qabstractitemmodeldatalist");
constexpr int DragIconSide = 64;
constexpr int MaxPictureRows = 10;
// Pixels along the direction in which the rows stack: the height of the picture in a vertical
// layout, while the transposed constant below is the width in the other one.
constexpr int RowsPictureLength = 400;
constexpr int RowsPictureLengthTransposed = 600;

// Decides between the two modes of the whole class: under these policies the payload, the drop and
// the removal deal in whole rows, under the others in single cells.
bool isRowPolicy(GridViewOptions::SelectionPolicy policy)
{
    return policy == GridViewOptions::RowSelection || policy == GridViewOptions::MultiRowSelection;
}

QRect globalRect(const GraphicPrimitive *primitive)
{
    const QRect bounds = primitive->boundedRect();
    return QRect(primitive->mapToGlobal(bounds.topLeft()), bounds.size());
}

/// Notes whether a model announces any change of its rows, columns or data while the watch lives.
class ModelChanges
{
public:
    // The model must not be null. Watching starts here, so the object has to be built before the
    // call whose effect is to be noticed.
    explicit ModelChanges(QAbstractItemModel *model)
    {
        const auto note = [this] { m_seen = true; };
        m_connections = {
            QObject::connect(model, &QAbstractItemModel::dataChanged, note),
            QObject::connect(model, &QAbstractItemModel::rowsInserted, note),
            QObject::connect(model, &QAbstractItemModel::rowsRemoved, note),
            QObject::connect(model, &QAbstractItemModel::rowsMoved, note),
            QObject::connect(model, &QAbstractItemModel::columnsInserted, note),
            QObject::connect(model, &QAbstractItemModel::columnsRemoved, note),
            QObject::connect(model, &QAbstractItemModel::columnsMoved, note),
            QObject::connect(model, &QAbstractItemModel::layoutChanged, note),
            QObject::connect(model, &QAbstractItemModel::modelReset, note),
        };
    }
    // The lambdas hold a bare `this` and were connected without a context object, so Qt does not
    // cut them off by itself. Left connected, the model's next signal would write into a destroyed
    // watch.
    ~ModelChanges()
    {
        for (const QMetaObject::Connection &connection : m_connections)
            QObject::disconnect(connection);
    }
    // A copy would share the connections, whose lambdas write to the first object's flag, and
    // destroying either one would end the watch for both.
    ModelChanges(const ModelChanges &) = delete;
    ModelChanges &operator=(const ModelChanges &) = delete;

    bool seen() const { return m_seen; }

private:
    std::vector<QMetaObject::Connection> m_connections;
    bool m_seen = false;
};

// A selection names a row once per cell: cells in rows 5, 2 and 5 give 2, 5. The ascending order
// is relied on when moved rows are matched with their copies by position.
QList<int> distinctRows(const QList<QModelIndex> &indexes)
{
    QList<int> rows;
    for (const QModelIndex &index : indexes)
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

/// Every column of the rows with every role the model keeps, in the item-data form that any model reads, so that
/// moving the rows loses neither hidden columns nor roles that the cells do not show.
/// The columns \a left are left out.
QByteArray encodeWholeRows(const QAbstractItemModel *model, const QModelIndex &parent, const QList<int> &rows,
                           const QSet<int> &left = {})
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    const int columns = model->columnCount(parent);
    for (int row : rows) {
        for (int column = 0; column < columns; ++column) {
            // The remaining cells keep their model column numbers: with column 1 of three left
            // out, a row yields entries for columns 0 and 2.
            if (left.contains(column))
                continue;
            const QModelIndex index = model->index(row, column, parent);
            stream << row << column << model->itemData(index);
        }
    }
    return bytes;
}

// The model rows that a freshly inserted block occupies: first 3 and count 2 give 3, 4, and a
// count of zero gives an empty list.
QList<int> consecutiveRows(int first, int count)
{
    QList<int> rows;
    for (int row = first; row < first + count; ++row)
        rows.append(row);
    return rows;
}

/// What an edit of each cell of the rows shows, row by row.
std::vector<QVariant> editValues(const QAbstractItemModel *model, const QModelIndex &parent, const QList<int> &rows)
{
    // The list is flat, so two rows of a three-column model give six values. Two sets of rows
    // under the same parent can therefore be compared with a plain !=, which is how a move finds
    // out whether its copies kept their values.
    std::vector<QVariant> values;
    const int columns = model->columnCount(parent);
    for (int row : rows) {
        for (int column = 0; column < columns; ++column)
            values.push_back(model->index(row, column, parent).data(Qt::EditRole));
    }
    return values;
}

} // namespace

GridCellDragObject::GridCellDragObject(GridViewBase *view, GridTableCellPrimitive *cell, const QPoint &point)
    : GridNativeDragObject(view->grid(), cell), m_view(view), m_pressPoint(point)
{
    setSupportedDropActions(view->optionsref()->supportedDropActions());
    QWidget *grid = view->grid();
    const QColor shade = Grid::themeManager()->shadeColor();
    // The left and right arrows mark a line between rows (checkRow), and the ones above and below
    // mark a single cell (checkCell). Each of the two methods hides the pair of the other.
    m_arrowBelow = new ColumnArrowWidget(grid, shade, ColumnMoveLevelAbove);
    m_arrowAbove = new ColumnArrowWidget(grid, shade, ColumnMoveLevelBelow);
    m_arrowRight = new ColumnArrowWidget(grid, shade, ColumnMoveBefore);
    m_arrowLeft = new ColumnArrowWidget(grid, shade, ColumnMoveAfter);
    // Without a cell the pressed index stays invalid, and startDrag then depends on the view's
    // option alone.
    if (cell)
        m_pressedIndex = cell->modelIndex();
}

GridCellDragObject::~GridCellDragObject()
{
    // The MIME data is still set here only if no QDrag took it over, because createDrag clears the
    // pointer when it hands the data on.
    delete m_arrowBelow;
    delete m_arrowAbove;
    delete m_arrowRight;
    delete m_arrowLeft;
    delete m_dragMimeData;
}

GridViewBase *GridCellDragObject::view() const
{
    return m_view;
}

// A drag without a source object counts as foreign, so it is treated like one that comes from
// another widget.
bool GridCellDragObject::isFromThisGrid() const
{
    return sourceObject() && sourceObject() == control();
}

void GridCellDragObject::hideArrows()
{
    for (ColumnArrowWidget *arrow :
         {m_arrowBelow.data(), m_arrowAbove.data(), m_arrowRight.data(), m_arrowLeft.data()}) {
        if (arrow)
            arrow->hide();
    }
}

bool GridCellDragObject::startDrag()
{
    if (!m_view)
        return false;
    GridViewOptions *options = m_view->optionsref();
    // Either the option allows dragging for the whole view, or the pressed cell's own flags must
    // allow it.
    if (!options->modelItemsDragEnabled()
        && !(m_pressedIndex.model() && m_pressedIndex.model()->flags(m_pressedIndex).testFlag(Qt::ItemIsDragEnabled)))
        return false;
    // The indexes are kept for the whole drag: the payload, the picture and the later removal all
    // work from this list and not from the selection as it is by then.
    m_draggedIndexes = m_view->selection()->selectedIndexes();

    DragArgs args;
    args.setSupportedDropActions(supportedDropActions());
    args.setDefaultDropAction(defaultDropAction());
    args.setIndexes(m_draggedIndexes);
    emit m_view->startDragDrop(&args);
    if (!m_view)
        return false;
    // A handler that handles the signal without accepting it cancels the drag. One that accepts it
    // replaces the actions and the indexes, and its indexes do not go through the flag filter
    // below.
    if (args.isHandled()) {
        if (!args.isAccepted())
            return false;
        setDefaultDropAction(args.defaultDropAction());
        setSupportedDropActions(args.supportedDropActions());
        m_draggedIndexes = args.indexes();
    } else {
        // Cells that may not be dragged drop out one by one: with one such cell among three, two
        // remain. Under row selection one remaining cell is enough for its whole row to go,
        // because the payload is built from row numbers.
        m_draggedIndexes.erase(
            std::remove_if(m_draggedIndexes.begin(), m_draggedIndexes.end(),
                           [](const QModelIndex &index) {
                               return !index.model() || !index.model()->flags(index).testFlag(Qt::ItemIsDragEnabled);
                           }),
            m_draggedIndexes.end());
    }
    if (m_draggedIndexes.isEmpty())
        return false;

    // An earlier start that did not get as far as createDrag may have left its data here.
    delete m_dragMimeData;
    // Whoever built the data, this object now owns it until the QDrag takes it over. A handler
    // therefore has to supply a heap object and must not delete it itself.
    if (args.mimeData()) {
        // A handler's data is handed to the platform drag like ours.
        m_dragMimeData = const_cast<QMimeData *>(args.mimeData());
    } else {
        m_dragMimeData = createDragData();
        m_view->addTextToMimeData(m_dragMimeData, m_draggedIndexes);
    }
    // Marks this object as the source: beginEvent runs a platform drag, and endEvent cleans up,
    // only with this flag set.
    m_dragStarted = true;
    return true;
}

// The model's item data of what is dragged: whole rows with row selection, else the cells. Where a column masks its
// values, other programs get the data without them, and a drop into this program gets it whole.
QMimeData *GridCellDragObject::createDragData() const
{
    GridModelController *controller = m_view->modelController();
    const QAbstractItemModel *model = controller->model();
    const bool rows = isRowPolicy(m_view->optionsref()->selectionPolicy()) && model;
    // Builds the payload without the given columns. It is called with an empty set for the
    // complete data and with the masked columns for the reduced data, so both come from the same
    // selection.
    const auto itemData = [&](const QSet<int> &left) {
        if (rows)
            return encodeWholeRows(model, controller->parentIndex(), distinctRows(m_draggedIndexes), left);
        QList<QModelIndex> indexes = m_draggedIndexes;
        indexes.erase(std::remove_if(indexes.begin(), indexes.end(),
                                     [&left](const QModelIndex &index) { return left.contains(index.column()); }),
                      indexes.end());
        // The controller's MIME object is needed just for the bytes of one format and is freed as
        // soon as they are copied out.
        const std::unique_ptr<QMimeData> data(controller->createMimeData(indexes));
        return data->data(ItemDataFormat);
    };
    const QSet<int> masked = maskedColumns();
    // With column 2 of four masked and whole rows dragged, GridDragMimeData is given four entries
    // per row, while the ordinary format below carries three. With no masked column a plain
    // QMimeData is enough, and beginEvent tells by the type whether values were left out.
    QMimeData *data = masked.isEmpty() ? new QMimeData : new GridDragMimeData(ItemDataFormat, itemData({}));
    data->setData(ItemDataFormat, itemData(masked));
    return data;
}

// The set holds model column numbers, the same numbering as in the payload, so a column that was
// moved in the view is still matched correctly. It is empty when there is no model.
QSet<int> GridCellDragObject::maskedColumns() const
{
    QSet<int> masked;
    const QAbstractItemModel *model = m_view->modelController()->model();
    const int columns = model ? model->columnCount(m_view->modelController()->parentIndex()) : 0;
    for (int column = 0; column < columns; ++column) {
        GridColumn *shown = m_view->getColumnByModelColumn(column);
        if (shown && GridStringEditorRepository::masksValues(shown->editorRepository()))
            masked.insert(column);
    }
    return masked;
}

QDrag *GridCellDragObject::createDrag()
{
    auto *drag = new QDrag(m_view->grid());
    const bool rows = isRowPolicy(m_view->optionsref()->selectionPolicy());
    const QPixmap picture = rows ? selectedRowsToPixmap() : selectedCellsToPixmap();
    drag->setPixmap(picture);
    // The cursor holds the picture at the middle of its lower edge, so that the picture does not
    // cover the drop position: a 200 by 120 picture gets the hot spot (100, 120).
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height()));
    drag->setMimeData(m_dragMimeData);
    // The QDrag owns the data from setMimeData on. Keeping the pointer would make the destructor
    // delete it a second time.
    m_dragMimeData = nullptr;
    return drag;
}

// The source object runs the whole platform drag inside this call. Any other object just clears
// its target when the view takes internal moves and the drag comes from elsewhere.
void GridCellDragObject::beginEvent()
{
    if (m_dragStarted && m_view) {
        // This has to be read before createDrag, which clears m_dragMimeData. The data can be gone
        // once the drag has run, hence the guarded pointer, and the separate flag still tells
        // afterwards that values were left out.
        const QPointer<GridDragMimeData> masked = dynamic_cast<GridDragMimeData *>(m_dragMimeData);
        const bool leavesValuesOut = !masked.isNull();
        QDrag *const drag = createDrag();
        // exec() processes events until the drop, and this object may be deleted meanwhile. No
        // member may be touched after it until this pointer has been tested.
        const QPointer<GridCellDragObject> self(this);
        Qt::DropAction action = drag->exec(supportedDropActions(), defaultDropAction());
        // Another program got the rows without their masked values: removing them here would lose those values, so
        // the move leaves the rows where they are.
        if (action == Qt::MoveAction && leavesValuesOut && !(masked && masked->isDroppedHere()))
            action = Qt::CopyAction;
        // The drag is not deleted here: another program reads its data after exec() has returned, and the platform
        // deletes the drag once that is done.
        if (!self)
            return;
        // endEvent reads the outcome from the default action, so it is stored before the drag is
        // stopped.
        setDefaultDropAction(action);
        stopDragDrop();
        return;
    }
    if (m_view && m_view->optionsref()->dragDropMode() == QAbstractItemView::InternalMove && !isFromThisGrid())
        setTarget(nullptr);
}

void GridCellDragObject::moveEvent(const QPoint &)
{
    if (!m_view)
        return;
    if (m_view->optionsref()->dragDropMode() == QAbstractItemView::InternalMove && !isFromThisGrid())
        setTarget(nullptr);
    // With no target the last checked position is out of date. Row and column -1 with an invalid
    // parent stand for no position, and the arrows must not go on pointing at the old one.
    if (!target()) {
        m_modelRow = -1;
        m_modelColumn = -1;
        m_parentModelIndex = QModelIndex();
        hideArrows();
    }
    if (m_view->layout())
        m_view->layout()->checkAutoScrollToCursor(QCursor::pos());
}

// The tests run from the handler's answer through the formats and the action to the position. A
// handler's answer is final and leaves the stored position and the arrows as they were; a true
// answer from checkRow or checkCell means that both have been updated.
bool GridCellDragObject::checkDragDropEvent(ColumnMovePosition position, bool onCell, GraphicPrimitive *primitive)
{
    if (!m_view)
        return false;
    DragDropArgs args;
    args.setMimeData(mimeData());
    args.setDefaultDropAction(defaultDropAction());
    emit m_view->checkDragDrop(&args);
    if (!m_view)
        return false;
    if (args.isHandled())
        return args.isAccepted();
    QAbstractItemModel *model = m_view->modelController()->model();
    if (!mimeData() || !model)
        return false;
    const QStringList types = model->mimeTypes();
    // One format that the model understands is enough, whatever else the data contains.
    if (std::none_of(types.begin(), types.end(), [this](const QString &type) { return mimeData()->hasFormat(type); }))
        return false;
    if (!model->supportedDropActions().testFlag(defaultDropAction()))
        return false;
    // No primitive means that the drop is not over a row, which checkRow takes as the place after
    // the last one.
    if (!primitive)
        return checkRow(position, nullptr);
    // The casts are unchecked: `onCell` must be true for a cell primitive and false for a data row
    // primitive.
    if (onCell)
        return checkCell(position, static_cast<GridTableCellPrimitive *>(primitive));
    return checkRow(position, static_cast<GridDataRowPrimitive *>(primitive));
}

bool GridCellDragObject::checkRow(ColumnMovePosition position, GridDataRowPrimitive *row)
{
    GridModelController *controller = m_view->modelController();
    m_modelColumn = 0;
    if (row) {
        const GridRow r0 = m_view->getRow(row->rowLayoutItem() ? row->rowLayoutItem()->rowIndex() : -1);
        const int modelRow = r0.isValid() ? r0.modelRowIndex() : -1;
        // The position names the model row to insert before: over model row 4, the upper edge
        // gives 4 and any other position 5. A row without a model row gives -1, which
        // moveRowsInGrid refuses.
        m_modelRow = modelRow < 0 ? -1 : modelRow + (position == ColumnMoveLevelAbove ? 0 : 1);
    } else {
        GridRowsLayoutEngine *engine = m_view->layout()->rowsLayoutEngine();
        GridRowLayoutItem *last = engine ? engine->lastRowLayoutItem() : nullptr;
        row = last ? last->dataRowGP() : nullptr;
        // With ten model rows of which a filter shows three, the target is row 10 and not 3. The
        // last laid-out row serves just to place the arrows.
        if (m_view->getRowCount() > 0) {
            // Below the last row the rows go after every model row, filtered ones included.
            m_modelRow = controller->model() ? controller->model()->rowCount(controller->parentIndex()) : 0;
            position = ColumnMoveLevelBelow;
        } else {
            // A view without rows inserts at the start, and the mark goes to the top edge of the
            // rows panel.
            m_modelRow = 0;
            position = ColumnMoveLevelAbove;
        }
    }
    m_parentModelIndex = QModelIndex();

    GraphicPrimitive *rows = m_view->layout()->rowsPanel();
    QRect r = rows ? globalRect(rows) : QRect();
    // Clipping to the panel keeps the mark inside the visible rows when the row is partly scrolled
    // out.
    if (row)
        r = r.intersected(globalRect(row));
    // QRect::bottom() is the last pixel inside, so one is added: a row at 100 with height 20 has
    // bottom 119 and is marked at 120, exactly where the row below it would be marked from above.
    const int y = position == ColumnMoveLevelAbove ? r.top() : r.bottom() + 1;
    const QSize arrow = m_arrowLeft->size();
    m_arrowLeft->move(r.left() - arrow.width(), y - arrow.height() / 2 - 1);
    m_arrowRight->move(r.right(), y - arrow.height() / 2 - 1);
    m_arrowLeft->show();
    m_arrowRight->show();
    m_arrowAbove->hide();
    m_arrowBelow->hide();
    return true;
}

bool GridCellDragObject::checkCell(ColumnMovePosition position, GridTableCellPrimitive *cell)
{
    GridModelDataBinding *binding = cell->dataBinding();
    const int column = binding ? binding->column() : -1;
    // At the upper or lower edge of a cell the drop goes between rows. checkRow resets the column
    // to 0, so the cell's column can be stored only after the call.
    if (position == ColumnMoveLevelAbove || position == ColumnMoveLevelBelow) {
        // If the cell's parent is not a data row the cast gives null, and checkRow then answers
        // for the place after the last row.
        const bool answer = checkRow(position, dynamic_cast<GridDataRowPrimitive *>(cell->parentGP()));
        m_modelColumn = column;
        return answer;
    }
    GridModelController *controller = m_view->modelController();
    const GridRow row = cell->rowLayoutItem() ? m_view->getRow(cell->rowLayoutItem()->rowIndex()) : GridRow();
    // Follows Qt's convention for a drop onto an item: the item is the parent, and row and column
    // are -1. Over model row 4 and column 2 the parent is index (4, 2).
    m_parentModelIndex = row.isValid() && controller->model()
                             ? controller->model()->index(row.modelRowIndex(), column, controller->parentIndex())
                             : QModelIndex();
    m_modelRow = -1;
    m_modelColumn = -1;
    const QPoint g = cell->mapToGlobal(QPoint(0, 0));
    const QSize arrow = m_arrowAbove->size();
    // Centres the arrows on the cell: a cell at 200 with width 90 and an arrow 16 wide give 200 +
    // 45 - 8 = 237.
    const int x = g.x() + cell->width() / 2 - arrow.width() / 2;
    m_arrowAbove->move(x, g.y() - arrow.height());
    m_arrowBelow->move(x, g.y() + cell->height());
    m_arrowAbove->show();
    m_arrowBelow->show();
    m_arrowLeft->hide();
    m_arrowRight->hide();
    return true;
}

void GridCellDragObject::acceptEvent()
{
    if (!m_view)
        return;
    DragDropArgs args;
    args.setMimeData(mimeData());
    args.setDefaultDropAction(defaultDropAction());
    emit m_view->dragDrop(&args);
    if (!m_view)
        return;
    // The handler has done the drop itself, so its action is passed on as the outcome and the
    // model is left alone.
    if (args.isHandled()) {
        setDefaultDropAction(args.defaultDropAction());
        return;
    }
    const bool internalMove = m_view->optionsref()->dragDropMode() == QAbstractItemView::InternalMove;
    Qt::DropAction action = internalMove ? Qt::MoveAction : defaultDropAction();
    // True when the rows stay in the grid they came from. A move between two grids goes through
    // dropIntoModel instead, and the source removes its rows in endEvent.
    const bool sameGrid = (internalMove || action == Qt::MoveAction) && isFromThisGrid();
    if (isRowPolicy(m_view->optionsref()->selectionPolicy())) {
        // Whole rows land between rows, not inside a cell, so a column and parent left by
        // checkCell are dropped. If the row is still -1, moveRowsInGrid ignores the drop, while
        // dropIntoModel leaves the place to the model.
        m_modelColumn = 0;
        m_parentModelIndex = QModelIndex();
        if (sameGrid) {
            moveRowsInGrid();
            return;
        }
    } else if (sameGrid) {
        // Cells dragged inside one grid are copied.
        action = Qt::CopyAction;
    }
    dropIntoModel(action);
}

void GridCellDragObject::dropIntoModel(Qt::DropAction action)
{
    GridModelController *controller = m_view->modelController();
    QAbstractItemModel *model = controller->model();
    if (!model || !mimeData()) {
        setDefaultDropAction(Qt::IgnoreAction);
        return;
    }
    QString failure;
    bool dropped = false;
    {
        const GridViewUpdateScope update(m_view);
        if (isRowPolicy(m_view->optionsref()->selectionPolicy()) && m_modelRow >= 0
            && !controller->parentIndex().isValid()) {
            // Whole rows land through the model's own drop, or as a paste of them does where the model loses their
            // values: saved with their values converted, or taken back and told.
            const int before = model->rowCount();
            failure = m_view->dropRows(model, mimeData(), m_modelRow, action);
            // An empty failure text is not enough, since the model may have refused quietly: ten
            // rows before and ten after count as not dropped.
            dropped = failure.isEmpty() && model->rowCount() > before;
        } else if (m_modelRow >= 0 && !controller->parentIndex().isValid()) {
            // Cells between rows make new rows, from the column they were dropped in: kept only when the model saves
            // them with their values, and told when it loses them. A model that refuses them outright has changed
            // nothing, and is not reported.
            const GridViewBase::DropOutcome outcome =
                m_view->dropIntoModel(model, mimeData(), m_modelRow, m_modelColumn, action);
            // Besides saved and lost there is the outright refusal, which leaves both `dropped`
            // and `failure` unset and so ends the drag without a message.
            dropped = outcome == GridViewBase::DropSaved;
            if (outcome == GridViewBase::DropLost)
                failure = Grid::tr_compatible(KrvGridDataErrorDescription_004_String);
        } else {
            // A drop onto a cell keeps that cell as the parent, and a drop without any position
            // goes to the root. A numbered row counts below the view's own parent index.
            const QModelIndex parent =
                m_parentModelIndex.isValid() || m_modelRow < 0 ? m_parentModelIndex : controller->parentIndex();
            // A model that refuses the drop has changed nothing: the drag ends as refused, and nothing is reported.
            // So does one that says it took the drop and changed nothing, as a table does with cells dropped onto
            // one of its own: a move would otherwise have its source remove what went nowhere.
            const ModelChanges changes(model);
            // The order of the two operands matters: the model has to take the drop before the
            // watch is asked whether anything changed.
            dropped = model->dropMimeData(mimeData(), action, m_modelRow, m_modelColumn, parent) && changes.seen();
        }
    }
    if (!m_view)
        return;
    if (!failure.isEmpty())
        tellLater(failure);
    // A refused drop must not tell the source to remove what it sent.
    setDefaultDropAction(dropped ? action : Qt::IgnoreAction);
}

void GridCellDragObject::tellLater(const QString &failure)
{
    // The platform drag is still running: the user is told once it has ended, as a refused paste is told.
    const QPointer<GridViewBase> view(m_view);
    // The view is the context of the timer, so no call is made if it is destroyed before control
    // returns to the event loop.
    QTimer::singleShot(0, view, [view, failure] {
        if (view)
            view->raiseError(Grid::tr_compatible(KrvGridDataErrorString), failure);
    });
}

// Moves rows by inserting copies, comparing their values and then removing the originals. Any
// failure on the way takes the copies back where possible and ends with Qt::IgnoreAction.
void GridCellDragObject::moveRowsInGrid()
{
    GridModelController *controller = m_view->modelController();
    QAbstractItemModel *model = controller->model();
    const QModelIndex parent = controller->parentIndex();
    const QList<int> moved = distinctRows(m_draggedIndexes);
    const int count = moved.size();
    if (!model || count == 0 || m_modelRow < 0) {
        setDefaultDropAction(Qt::IgnoreAction);
        return;
    }
    const GridRow focused = controller->focusedRow();
    // Noted as a model row before anything moves, because the focused row is looked up among the
    // old row numbers further down.
    const int focusedModelRow = focused.isValid() ? focused.modelRowIndex() : -1;
    const int insertAt = qMin(m_modelRow, model->rowCount(parent));
    // Counts the moved rows above the insertion point, whose removal later pulls the block up.
    // Moving rows 1 and 4 of six to position 3 gives 1.
    const int before = int(std::count_if(moved.begin(), moved.end(), [insertAt](int row) { return row < insertAt; }));

    // The copies go in first, so that nothing is lost when the model refuses them or the removal is vetoed.
    QMimeData rows;
    // No column is left out here, because the data does not leave the grid; masked values have to
    // survive the move as well.
    rows.setData(ItemDataFormat, encodeWholeRows(model, parent, moved));
    // Read before the insertion, after which the old row numbers no longer fit.
    const std::vector<QVariant> values = editValues(model, parent, moved);
    bool done = false;
    bool lost = false;
    {
        const GridViewUpdateScope update(m_view);
        const int rowCount = model->rowCount(parent);
        // The model is asked for a copy although this is a move, since the originals are removed
        // separately below.
        const bool inserted = model->dropMimeData(&rows, Qt::CopyAction, insertAt, 0, parent);
        if (inserted && model->rowCount(parent) == rowCount + count
            && editValues(model, parent, consecutiveRows(insertAt, count)) != values) {
            // A model that took the rows but not their values, as one whose cells take no display role does: the
            // originals stay, the empty copies go, and the user is told, as a paste that lost its values is. A model
            // that refuses the rows outright has changed nothing, and is not reported.
            model->removeRows(insertAt, count, parent);
            model->revert();
            lost = true;
        } else if (inserted && model->rowCount(parent) == rowCount + count) {
            // Originals at or below the insertion point have been pushed down by the copies:
            // moving rows 1 and 4 to position 3 puts the copies at 3 and 4 and the originals at 1
            // and 6.
            QList<int> originals;
            for (int row : moved)
                originals.append(row < insertAt ? row : row + count);
            done = m_view && m_view->removeModelRows(originals);
            // The row count shows whether the originals are all still there. If some have gone,
            // the copies may be the last trace of them and must stay.
            if (!done && model->rowCount(parent) == rowCount + count)
                model->removeRows(insertAt, count, parent);
        } else if (inserted) {
            // A model that merged the rows somewhere else: take back what it added, if it added rows.
            if (model->rowCount(parent) > rowCount)
                model->removeRows(insertAt, model->rowCount(parent) - rowCount, parent);
        }
    }
    if (!m_view)
        return;
    if (!done) {
        if (lost)
            tellLater(Grid::tr_compatible(KrvGridDataErrorDescription_001_String));
        setDefaultDropAction(Qt::IgnoreAction);
        return;
    }
    // From here the position is that of the first moved row after the removal: for rows 1 and 4
    // moved to 3 it is 3 - 1 = 2.
    m_modelRow = insertAt - before;
    // The place of the focused row within the block, or -1 if it did not move, in which case the
    // focus is left alone. If row 4 of rows 1 and 4 had the focus, it is 1, and the focus goes to
    // model row 2 + 1 = 3.
    const int k = int(moved.indexOf(focusedModelRow));
    const GridRow target = controller->getGridRowByModelRow(m_modelRow + qMax(k, 0));
    if (k >= 0)
        m_view->setFocusedRowIndex(target.isValid() ? target.rowIndex() : -1, Qt::NoModifier,
                                   GridEditor::ActivationPolicyFlag(0));
    const GridRow first = controller->getGridRowByModelRow(m_modelRow);
    const GridRow last = controller->getGridRowByModelRow(m_modelRow + count - 1);
    // A range needs two visible ends: a copy that the grid does not show has no valid grid row,
    // and the selection is then not extended.
    if (count > 1 && first.isValid() && last.isValid())
        m_view->selectRowRange(first.rowIndex(), last.rowIndex(), Select);
    // This does not lead to a second removal, because endEvent skips moves that stayed within the
    // grid.
    setDefaultDropAction(Qt::MoveAction);
}

void GridCellDragObject::endEvent()
{
    if (!m_dragStarted || !m_view)
        return;
    DragArgs args;
    args.setDefaultDropAction(defaultDropAction());
    args.setIndexes(m_draggedIndexes);
    emit m_view->endDragDrop(&args);
    if (!m_view)
        return;
    // A copy or an ignored drop leaves the source as it is. So does a move whose masked values did
    // not arrive, because beginEvent has turned it into a copy.
    if (!args.isHandled() && defaultDropAction() == Qt::MoveAction && !isFromThisGrid())
        removeDraggedContent();
}

// Returns the rows whose removal was requested, which need not have succeeded: the answer of
// removeModelRows is not looked at.
QList<int> GridCellDragObject::removeDraggedContent()
{
    QList<int> rows = distinctRows(m_draggedIndexes);
    if (!m_view || rows.isEmpty())
        return rows;
    if (!isRowPolicy(m_view->optionsref()->selectionPolicy())) {
        // Only rows whose every model column went with the drag; a part of a row leaves the rest of it in place.
        QHash<int, QSet<int>> columns;
        // Sets are used so that an index listed twice counts once. In a model with four columns, a
        // row with four dragged columns is removed and one with two stays.
        for (const QModelIndex &index : qAsConst(m_draggedIndexes))
            columns[index.row()].insert(index.column());
        const QAbstractItemModel *model = m_view->modelController()->model();
        const int total = model ? model->columnCount(m_view->modelController()->parentIndex()) : 0;
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [&columns, total](int row) { return columns.value(row).size() < total; }),
                   rows.end());
    }
    if (!rows.isEmpty()) {
        QList<int> removal = rows;
        m_view->removeModelRows(removal);
    }
    return rows;
}

QPixmap GridCellDragObject::selectedCellsToPixmap()
{
    auto *effect = new QGraphicsDropShadowEffect;
    effect->setColor(QColor(40, 40, 40, 245));
    effect->setOffset(0, 10);
    effect->setBlurRadius(50);
    const QPixmap icon =
        krv_theme_icon(GridThemeManager::DragDropIcon, QSize(DragIconSide, DragIconSide), m_view->grid());
    // The margins leave room for the shadow and the caption: an icon of 64 by 64 gives a picture
    // of 124 by 94 with the text's baseline at 79.
    QPixmap result(icon.width() + 60, icon.height() + 30);
    result.fill(Qt::transparent);
    {
        // The block ends the painter before the pixmap is passed on to the effect.
        QPainter painter(&result);
        painter.setOpacity(0.5);
        painter.drawPixmap(result.width() / 2 - icon.width() / 2, 0, icon);
        QFont font = painter.font();
        font.setWeight(QFont::Bold);
        painter.setFont(font);
        painter.setOpacity(0.7);
        const int count = m_draggedIndexes.size();
        const QString text = QString::number(count) + QLatin1Char(' ')
                             + Grid::tr_compatible(count == 1 ? KrvGridCellString : KrvGridCellsString);
        const int advance = krv_horizontalAdvanceFont(painter.fontMetrics(), text);
        painter.drawText(result.width() / 2 - advance / 2, icon.height() + 15, text);
    }
    return krv_apply_effect_to_pixmap(result, effect, 1.0);
}

QPixmap GridCellDragObject::selectedRowsToPixmap()
{
    Grid *grid = m_view->grid();
    GridViewPrimitiveBase *layout = m_view->layout();
    // The rows are rendered outside a paint event, so the grid is marked as painting meanwhile.
    // This flag and the scroll offsets are put back further down; an early return in between would
    // leave the view scrolled to its start.
    const bool wasInPaint = grid->testAttribute(Qt::WA_WState_InPaintEvent);
    grid->setAttribute(Qt::WA_WState_InPaintEvent, true);
    const int scrollX = layout->scrollX();
    const int scrollY = layout->scrollY();
    layout->setScrollX(0);
    layout->setScrollY(0);

    const int w = qMin(layout->width(), layout->getViewWidth());
    const int h = qMin(layout->height(), layout->getViewHeight());
    const bool vertical = layout->orientation() == Qt::Vertical;
    const std::unique_ptr<GridRowsLayoutEngine> engine(layout->rowsPanel()->createPrinterLayoutEngine());
    QImage image;
    if (vertical) {
        engine->setRowMask(QRect(0, 0, w, h));
        engine->beginUpdate(w, RowsPictureLength, 0, true);
        engine->printer_setRowsPageSize(w, RowsPictureLength);
        // The side taken from the view is at least one pixel, because a QImage with a zero side is
        // null and cannot be painted on.
        image = QImage(qMax(1, w), RowsPictureLength, QImage::Format_ARGB32_Premultiplied);
    } else {
        engine->setRowMask(QRect(0, 0, h, h));
        engine->beginUpdate(h, RowsPictureLengthTransposed, 0, true);
        engine->printer_setRowsPageSize(RowsPictureLengthTransposed, h);
        image = QImage(RowsPictureLengthTransposed, qMax(1, h), QImage::Format_ARGB32_Premultiplied);
    }
    image.fill(Qt::transparent);

    GridSelection *selection = m_view->selection();
    selection->reset();
    int counted = 0;
    int lastRow = -1;
    while (!selection->end()) {
        const GridRow row = selection->row();
        // The selection can name the same row several times in succession, once per cell, so
        // repeats are skipped. Group rows are not drawn.
        if (row.isValid() && row.rowIndex() != lastRow && row.type() != GridRow::GroupRowType) {
            // The count is raised before the test, so ten rows are drawn and the eleventh ends the
            // loop, as does a row that the engine turns down.
            if (++counted > MaxPictureRows || !engine->appendGridRow(row))
                break;
            lastRow = row.rowIndex();
        }
        if (!selection->next())
            break;
    }
    engine->endUpdate();
    int length = 0;
    {
        QPainter painter(&image);
        engine->render(&painter, length);
    }
    grid->setAttribute(Qt::WA_WState_InPaintEvent, wasInPaint);
    layout->setScrollX(scrollX);
    layout->setScrollY(scrollY);

    // Crops the picture to what the rows really fill: a vertical layout 500 wide whose rows reach
    // 120 gives 500 by 120, not the full 400 high.
    const int pw = vertical ? qMin(image.width(), w) : qMin(image.width(), length);
    const int ph = vertical ? qMin(image.height(), length) : qMin(image.height(), h);
    QPixmap result(qMax(1, pw), qMax(1, ph));
    result.fill(Qt::transparent);
    QPainter painter(&result);
    QLinearGradient gradient = krv_create_gradient(Qt::white, QRect(0, 0, pw - 10, ph - 10));
    gradient.setColorAt(1, Qt::transparent);
    painter.fillRect(QRect(0, 0, pw, ph), QBrush(gradient));
    // SourceIn keeps the colours of the rows but multiplies their opacity by that of the gradient
    // already painted, so the picture fades out with it. The gradient therefore has to be filled
    // in first.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.drawImage(QPoint(0, 0), image, QRect(0, 0, pw, ph));
    return result;
}

} // namespace Korvan
