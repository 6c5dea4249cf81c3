#include "KrvTableComboBox.h"

#include "KrvGrid.h"
#include "KrvGridColumnHeaderItem.h"
#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridEventArgs.h"
#include "KrvGridTableView.h"
#include "KrvGridTableViewOptions.h"
#include "KrvGridTableViewPrimitive.h"

#include <QKeyEvent>
#include <QScreen>
#include <QStyleOptionComboBox>

namespace Korvan {

namespace {

constexpr QSize popupSize(400, 320);

} // namespace

TableComboBox::TableComboBox(QWidget *parent) : CustomComboBox(parent), m_unparentedGrid(new Grid(nullptr))
{
    m_grid = m_unparentedGrid.get();
    m_grid->installEventFilter(this);
}

TableComboBox::~TableComboBox() = default;

Grid *TableComboBox::grid() const
{
    return m_grid;
}

GridTableView *TableComboBox::tableView() const
{
    return m_grid ? qobject_cast<GridTableView *>(m_grid->rootView()) : nullptr;
}

void TableComboBox::setModel(QAbstractItemModel *model)
{
    m_grid->setViewType(Grid::TableView);
    GridTableView *view = tableView();
    if (!view)
        return;
    view->options()->setBorderWidth(0);
    view->options()->setColumnAutoWidth(true);
    // A drop-down list is too narrow for a grouping strip; the host can still turn it on through tableView().
    view->options()->setGroupsHeader(false);
    connect(view, &GridViewBase::focusRowChanged, this, &TableComboBox::grid_focusRowChanged, Qt::UniqueConnection);
    connect(view, &GridViewBase::rowClicked, this, &TableComboBox::grid_rowClicked, Qt::UniqueConnection);
    view->options()->setAutoCreateColumns(false);
    view->setModel(model);
    setModified(false);
}

void TableComboBox::showPopup()
{
    CustomComboBox::showPopup();
    widenPopupToColumns();
    m_grid->setFocus(Qt::OtherFocusReason);
}

void TableComboBox::widenPopupToColumns()
{
    QWidget *shown = popup();
    GridTableView *view = tableView();
    GridTableViewPrimitive *layout = view ? view->layout() : nullptr;
    GridColumnHeaderLayout *header = layout ? layout->headerLayout() : nullptr;
    if (!shown || !header)
        return;
    // The columns share the list's width in proportion to their widths. Where that elides their values, each
    // takes the width of its values, and the list grows by what they lack.
    QVector<QPair<GridColumnHeaderItem *, int>> fits;
    int needed = 0;
    int given = 0;
    for (int i = 0; i < view->getColumnCount(); ++i) {
        const GridColumnBase *column = view->getColumn(i);
        if (GridColumnHeaderItem *item = column->isVisible() ? header->getItem(column) : nullptr) {
            fits.append(
                {item, layout->calculateColumnBestSizeHint(column, BestFitHeader | BestFitVisibleRows).width()});
            needed += fits.last().second;
            given += item->width();
        }
    }
    if (needed <= given)
        return;
    for (const auto &[item, width] : qAsConst(fits))
        item->setWidth(width);
    QRect geometry = shown->geometry();
    const QRect screen = shown->screen()->availableGeometry();
    geometry.setWidth(qMin(geometry.width() + needed - given, screen.width()));
    if (geometry.right() > screen.right())
        geometry.moveRight(screen.right());
    shown->setGeometry(geometry);
}

void TableComboBox::hidePopup()
{
    if (isModified())
        emit dataChanged();
}

QWidget *TableComboBox::editorWidget()
{
    return m_grid;
}

void TableComboBox::undoModified()
{
    GridTableView *view = tableView();
    if (!view)
        return;
    if (m_savedRowIndex != -1) {
        view->setFocusedRowIndex(m_savedRowIndex, Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
        return;
    }
    // The value had no row: Cancel leaves none focused again, rather than the row that was picked.
    krv_unfocus_rows(view);
}

void krv_unfocus_rows(GridViewBase *view)
{
    // The view moves its focus only to rows that exist; the controller also takes none.
    view->modelController()->setCellFocus(GridRow(), view->focusedColumnIndex());
    view->deselectAll();
}

void TableComboBox::createPopup()
{
    if (popup())
        return;
    auto *popup = new TableComboBoxPopup(this);
    installPopup(popup, m_unparentedGrid.release(), popupSize);
}

void TableComboBox::saveDefaultState()
{
    GridTableView *view = tableView();
    m_savedRowIndex = view ? view->focusedRowIndex() : -1;
}

void TableComboBox::initStyleOption(QStyleOptionComboBox *option) const
{
    CustomComboBox::initStyleOption(option);
    GridTableView *view = tableView();
    if (!view || !view->model())
        return;
    const GridRow row = view->focusedRow();
    if (!row.isValid())
        return;
    option->currentText = view->model()->index(row.modelRowIndex(), m_modelColumn).data(Qt::DisplayRole).toString();
}

bool TableComboBox::eventFilter(QObject *watched, QEvent *event)
{
    // The lookup grid takes Enter itself, as the key that opens a cell's editor; in a list to pick from there is none
    // to open, and Enter picks the row as a click does. The type is asked first, since the grid's last events come
    // while it is being destroyed and is a grid no longer.
    if (event->type() == QEvent::KeyPress && watched == m_grid && picksRow(*static_cast<QKeyEvent *>(event))) {
        if (auto *tablePopup = qobject_cast<TableComboBoxPopup *>(popup())) {
            tablePopup->okClick();
            return true;
        }
    }
    return CustomComboBox::eventFilter(watched, event);
}

bool TableComboBox::picksRow(const QKeyEvent &event) const
{
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
        return false;
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !(popupButtons() & EditorPopup::OkButton))
        return false;
    // Enter still ends an edit and searches from the find panel.
    const GridTableView *view = tableView();
    return view && !view->isEditing() && !view->isFindPanelVisible();
}

void TableComboBox::grid_focusRowChanged(int oldRowIndex, int rowIndex)
{
    Q_UNUSED(oldRowIndex)
    Q_UNUSED(rowIndex)
    setModified(true);
}

void TableComboBox::grid_rowClicked(RowClickEventArgs *args)
{
    Q_UNUSED(args)
    // Only a list to pick from closes on a click; a list without Ok is edited in place, row by row.
    if (!(popupButtons() & EditorPopup::OkButton))
        return;
    if (auto *tablePopup = qobject_cast<TableComboBoxPopup *>(popup()))
        tablePopup->okClick();
}

TableComboBoxPopup::TableComboBoxPopup(CustomComboBox *box) : CustomComboBoxPopup(box, true, true, true) {}

void TableComboBoxPopup::okClick()
{
    CustomComboBoxPopup::okClick();
}

} // namespace Korvan
