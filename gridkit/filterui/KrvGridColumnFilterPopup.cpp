/*
 * Turns the ticks of a column's value list, or a blanks link, into the column's value condition
 * and has the view rebuild its filter. Showing the popup records the ticks and clears m_written;
 * the methods that write the condition set it, and hiding puts the recorded ticks back if it is
 * still false. The blanks links and the ticks share prepareCondition, which runs after the view's
 * filter has been cleared. The balloon is drawn into m_shape, which serves both as window mask and
 * as painted background, so a change of size while visible has to run updateMask again.
 */
#include "KrvGridColumnFilterPopup.h"

#include "KrvFilterPopupWidget.h"
#include "KrvFilterValueModel.h"
#include "KrvGrid.h"
#include "KrvGridColumn.h"
#include "KrvGridColumnHeaderItem.h"
#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridColumnHelperWidgets.h"
#include "KrvGridFilter.h"
#include "KrvGridFilterValueCondition.h"
#include "KrvGridModelController.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridSelection.h"
#include "KrvGridTableView.h"
#include "KrvGridTableViewPrimitive.h"
#include "KrvGridThemeManager.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"
#include "KrvPlatform.h"

#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

namespace Korvan {

namespace {

constexpr int HeightHintExtra = 180;
constexpr int MaximumHeightHint = 350;
constexpr int IconSide = 16;
// The value list's second column holds the texts.
constexpr int ValueColumn = 1;
// The top margin leaves room for the balloon's arrow.
constexpr QMargins PopupMargins(5, 10, 5, 5);

/// A rounded rectangle from (3, 13) to (width - 3, height - 3) with an arrow at the top centre, 15 wide and 10 high.
QPainterPath balloonPath(int width, int height)
{
    const qreal w = width;
    const qreal h = height;
    // Integer division puts the arrow's tip on a whole pixel: widths 200 and 201 both give 100.
    const qreal cx = (width - 12) / 2 + 6;
    QPainterPath path;
    path.moveTo(w - 6, 13);
    // The path runs clockwise. Qt counts arc angles counter-clockwise from three o'clock, so each
    // corner sweeps by -90, and it starts where the line before it ended; another start angle
    // would add a stray joining line.
    path.arcTo(QRectF(w - 9, 13, 6, 6), 90, -90);
    path.lineTo(w - 3, h - 6);
    path.arcTo(QRectF(w - 9, h - 9, 6, 6), 0, -90);
    path.lineTo(6, h - 3);
    path.arcTo(QRectF(3, h - 9, 6, 6), -90, -90);
    path.lineTo(3, 16);
    path.arcTo(QRectF(3, 13, 6, 6), -180, -90);
    path.lineTo(cx - 7.5, 13);
    path.lineTo(cx, 3);
    path.lineTo(cx + 7.5, 13);
    path.lineTo(w - 6, 13);
    path.closeSubpath();
    return path;
}

} // namespace

GridColumnFilterPopup::GridColumnFilterPopup(QWidget *parent, GridColumn *column)
    : EditorPopup(parent, true, true, false), m_view(column->view()), m_column(column)
{
    auto *widget = new FilterPopupWidget(this, column);
    setCentralWidget(widget);
    layout()->setContentsMargins(PopupMargins);
    connect(widget->getGridView(), &GridViewBase::selectionChanged, this, &GridColumnFilterPopup::selectionChanged);
    widget->valueGrid()->installEventFilter(this);
}

bool GridColumnFilterPopup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == popupWidget()->valueGrid() && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Enter on the numeric keypad carries KeypadModifier and still counts as plain; with
        // Shift, Ctrl or Alt held the key goes on to the base class.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (plain && enter && okButton()->isEnabled()) {
            okClick();
            return true;
        }
        // A tick leaves the list's box editing, unseen, and the list would take a first Escape to end that.
        if (plain && key->key() == Qt::Key_Escape) {
            popupWidget()->getGridView()->hideEditor();
            cancelClick();
            return true;
        }
    }
    return EditorPopup::eventFilter(watched, event);
}

GridColumnFilterPopup::~GridColumnFilterPopup() = default;

FilterPopupWidget *GridColumnFilterPopup::popupWidget() const
{
    return static_cast<FilterPopupWidget *>(centralWidget());
}

int GridColumnFilterPopup::heightHint() const
{
    GridViewPrimitiveBase *layout = popupWidget()->getGridView()->layout();
    // A list hint of 100 gives 280, one of 170 or more gives the cap of 350, and a list without a
    // layout gives 180.
    const int height = (layout ? layout->sizeHint().height() : 0) + HeightHintExtra;
    return qMin(height, MaximumHeightHint);
}

int GridColumnFilterPopup::valuesWidthLack() const
{
    auto *list = qobject_cast<GridTableView *>(popupWidget()->getGridView());
    GridTableViewPrimitive *layout = list ? list->layout() : nullptr;
    const GridColumnBase *values = list ? list->getColumn(ValueColumn) : nullptr;
    GridColumnHeaderItem *item = layout && values ? layout->headerLayout()->getItem(values) : nullptr;
    // Without a table view, a second column or a header item for it nothing can be measured, and
    // the answer is 0. Otherwise values that need 150 pixels in a column of 120 give 30.
    if (!item)
        return 0;
    const int needed = layout->calculateColumnBestSizeHint(values, BestFitVisibleRows).width();
    return qMax(0, needed - item->width());
}

bool GridColumnFilterPopup::hasCondition() const
{
    return m_column->filterCondition() != nullptr;
}

void GridColumnFilterPopup::prepareCondition(GridFilterCondition::ValueOperator valueOperator)
{
    GridFilterValueCondition *condition = m_column->filterCondition();
    if (!condition) {
        condition = new GridFilterValueCondition(m_view->filter());
        m_column->setFilterCondition(condition);
    }
    // A condition from an earlier use is reused, so its old values have to go before new ones are
    // added.
    condition->clearValues();
    // A column without a data binding leaves the condition's model column and role as they are.
    if (GridModelDataBinding *binding = m_column->dataBinding()) {
        condition->setModelColumn(binding->column());
        condition->setModelRole(binding->displayRole());
    }
    condition->setValueOperator(valueOperator);
}

void GridColumnFilterPopup::setBlanksCondition(GridFilterCondition::ValueOperator valueOperator)
{
    m_written = true;
    GridViewUpdateScope update(m_view);
    m_view->filter()->clear();
    prepareCondition(valueOperator);
    // An invalid QVariant stands for a blank here: Equal keeps the rows without a value, NotEqual
    // those with one.
    m_column->filterCondition()->addValue(QVariant());
    m_view->buildColumnFilters();
    m_view->showFilterPanel();
}

void GridColumnFilterPopup::setBlanksFilter()
{
    setBlanksCondition(GridFilterCondition::Equal);
}

void GridColumnFilterPopup::setNoBlanksFilter()
{
    setBlanksCondition(GridFilterCondition::NotEqual);
}

void GridColumnFilterPopup::setCustomFilter()
{
    m_written = true;
    GridViewUpdateScope update(m_view);
    bool any = false;
    for (const FilterValueModel::DataItem &item : popupWidget()->valueModel()->items()) {
        if (!item.checked)
            continue;
        // The filter is cleared and the condition prepared at the first tick only, since doing it
        // again would drop the values already added. Ticks on one text with values 1 and 2 and on
        // another with value 3 give an Equal condition with 1, 2 and 3.
        if (!any) {
            m_view->filter()->clear();
            prepareCondition(GridFilterCondition::Equal);
            any = true;
        }
        // Every value that shows the ticked text, or rows that show it would be filtered away.
        m_column->filterCondition()->addValue(item.value);
        for (const QVariant &value : item.moreValues)
            m_column->filterCondition()->addValue(value);
    }
    if (!any) {
        m_column->setFilterCondition(nullptr);
        // This runs inside the popup's own slot: the column lets go of it now, and it goes once the slot returns.
        m_column->releaseFilterPopup();
        deleteLater();
    }
    if (m_view->buildColumnFilters())
        m_view->showFilterPanel();
    else
        m_view->hideFilterPanel();
}

void GridColumnFilterPopup::okClick()
{
    popupWidget()->getGridView()->closeEditor();
    setCustomFilter();
    // Reached even when setCustomFilter has let the popup go; deleteLater keeps the object alive
    // until control is back in the event loop.
    EditorPopup::okClick();
}

QIcon GridColumnFilterPopup::getButtonIcon(Buttons button)
{
    GridThemeManager::IconKind kind = GridThemeManager::EditorPopupOkIcon;
    if (button == Buttons(CancelButton))
        kind = GridThemeManager::EditorPopupCancelIcon;
    else if (button == Buttons(CrossButton))
        kind = GridThemeManager::EditorPopupCrossIcon;
    const QPixmap pixmap = krv_theme_icon(kind, QSize(IconSide, IconSide), m_view->grid());
    if (pixmap.isNull())
        return EditorPopup::getButtonIcon(button);
    return QIcon(pixmap);
}

void GridColumnFilterPopup::selectionChanged(GridSelection *selection, GridSelection *)
{
    // OK stays enabled with nothing ticked while the column has a condition, as that is how the
    // condition is removed. The selection may be null, which counts as empty.
    okButton()->setEnabled(hasCondition() || (selection && !selection->isEmpty()));
}

void GridColumnFilterPopup::updateMask(QSize size)
{
    m_shape = QPixmap(size);
    m_shape.fill(Qt::transparent);
    const QPalette::ColorGroup group = palette().currentColorGroup();
    const bool ownBrush = palette().isBrushSet(group, backgroundRole());
    const QBrush brush =
        ownBrush ? palette().brush(group, backgroundRole()) : m_view->optionsref()->groupsHeaderBrush();
    const QPalette &shade = Grid::themeManager()->shadePalette();
    QPainterPath path = balloonPath(size.width(), size.height());
    {
        // The inner block ends the painter before the pixmap is read for the mask.
        QPainter painter(&m_shape);
        krv_draw_path(painter, path, brush, shade.color(shade.currentColorGroup(), QPalette::Light), !ownBrush);
    }
    setMask(m_shape.createMaskFromColor(Qt::transparent, Qt::MaskInColor));
}

void GridColumnFilterPopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_shape);
}

void GridColumnFilterPopup::resizeEvent(QResizeEvent *event)
{
    EditorPopup::resizeEvent(event);
    if (isVisible()) {
        updateMask(event->size());
        keepOnScreen();
    }
}

void GridColumnFilterPopup::showEvent(QShowEvent *event)
{
    EditorPopup::showEvent(event);
    updateMask(size());
    keepOnScreen();
    // The popup is reused, so the record is taken anew at each showing; a tick is matched by its
    // row in the model.
    m_shownTicks.clear();
    for (const FilterValueModel::DataItem &item : popupWidget()->valueModel()->items())
        m_shownTicks.append(item.checked);
    m_written = false;
}

void GridColumnFilterPopup::hideEvent(QHideEvent *event)
{
    EditorPopup::hideEvent(event);
    if (!m_written)
        restoreShownTicks();
}

void GridColumnFilterPopup::restoreShownTicks()
{
    FilterValueModel *model = popupWidget()->valueModel();
    const QVector<FilterValueModel::DataItem> &items = model->items();
    // Rows that came or went since the showing make the record useless, as it goes by row number.
    if (m_shownTicks.size() != items.size())
        return;
    // A long list that had all or none ticked goes back at once, as its links tick it.
    const bool all = !m_shownTicks.contains(false);
    if (all || !m_shownTicks.contains(true)) {
        GridViewBase *list = popupWidget()->getGridView();
        model->setAllChecked(all);
        if (all)
            list->selectAll();
        else
            list->deselectAll();
        list->modelController()->refresh();
        return;
    }
    // A record of on, off, on against three ticks now writes row 1 alone.
    for (int row = 0; row < items.size(); ++row) {
        if (items[row].checked != m_shownTicks[row])
            model->setData(model->index(row, 0), m_shownTicks[row]);
    }
}

void GridColumnFilterPopup::keepOnScreen()
{
    // An embedded popup has a position relative to its parent, which can't be compared with the
    // screen.
    if (!isWindow())
        return;
    const QRect available = krv_availableGeometry(this);
    QPoint place = pos();
    // On a screen 1920 wide a popup at 1800 that is 200 wide moves to 1720; one wider than the
    // screen starts at its left edge, so that its beginning stays visible.
    if (x() + width() > available.x() + available.width())
        place.setX(qMax(available.x(), available.x() + available.width() - width()));
    if (y() + height() > available.y() + available.height())
        place.setY(qMax(available.y(), available.y() + available.height() - height()));
    if (place != pos())
        move(place);
}

} // namespace Korvan
