/*
 * Keeps a tab for each column handed to insertColumn(), places the tabs in descending steps, draws
 * the links between them and decides whether a dragged column may be dropped here. updateLayout()
 * takes its order from the view's groupColumns(), while paintEvent() walks m_tabs, so both must
 * stay in the same order or the links join the wrong tabs. updateLayout() also stores the height
 * that sizeHint() reports, so it has to run before that height means anything. The field chooser's
 * button and window are placed separately, by updateFieldChooserLayout().
 */
#include "KrvGridGroupPanelPrimitive.h"

#include "KrvDpi.h"
#include "KrvGrid.h"
#include "KrvGridColumn.h"
#include "KrvGridEditorRepository.h"
#include "KrvGridFieldChooserPrimitive.h"
#include "KrvGridPaintHelpers.h"
#include "KrvGridTabColumnPrimitive.h"
#include "KrvGridTableDragColumnObject.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace Korvan {

namespace {
constexpr int GroupPanelId = 1;
}

// The button receives this panel while it is still being constructed: m_view and m_tabs are
// already initialised, but the id is not yet set.
GridGroupPanelPrimitive::GridGroupPanelPrimitive(GraphicPrimitive *parent, GridViewBase *view)
    : GraphicPrimitive(parent), m_view(view), m_fieldChooserButton(new GridFieldChooserButtonPrimitive(view, this))
{
    setId(GroupPanelId);
}

GridGroupPanelPrimitive::~GridGroupPanelPrimitive() = default;

GridTabColumnPrimitive *GridGroupPanelPrimitive::tabOf(GridColumnBase *column) const
{
    for (GridTabColumnPrimitive *tab : m_tabs)
        if (tab->column() == column)
            return tab;
    return nullptr;
}

void GridGroupPanelPrimitive::insertColumn(int index, GridColumnBase *column)
{
    if (tabOf(column))
        return;
    // The index is clamped, so -1 inserts at the front and a value past the end appends.
    m_tabs.insert(qBound(0, index, m_tabs.size()), new GridTabColumnPrimitive(this, column));
}

// An index outside the list is ignored, because QList::move() requires both to be valid. The tab
// ends up at index `to`, counted after the move.
void GridGroupPanelPrimitive::moveColumn(int from, int to)
{
    if (from < 0 || from >= m_tabs.size() || to < 0 || to >= m_tabs.size())
        return;
    m_tabs.move(from, to);
}

void GridGroupPanelPrimitive::removeColumnAt(int index)
{
    if (index < 0 || index >= m_tabs.size())
        return;
    // The tab is destroyed here, so pointers obtained earlier from tabs() or
    // getGraphicPrimitiveForColumn() dangle afterwards.
    delete m_tabs.takeAt(index);
}

GraphicPrimitive *GridGroupPanelPrimitive::getGraphicPrimitiveForColumn(GridColumnBase *column) const
{
    return tabOf(column);
}

void GridGroupPanelPrimitive::updateFieldChooserLayout()
{
    GridFieldChooserPrimitive *window = m_fieldChooserButton->fieldChooser();
    const int areaWidth = parentGP() ? parentGP()->width() : width();
    const int indent = window->getPanelIndent();
    const int side = m_fieldChooserButton->sizeHint().width();
    // tabsRightEdge() subtracts the same button width and margin of 10, so change both together.
    m_fieldChooserButton->setRect(QRect(areaWidth - side - 10, indent + 2, side, side));
    m_fieldChooserButton->setVisibility(m_view->optionsref()->isFieldChooserEnabled());
    if (!window->isFieldChooserVisible())
        return;

    GridViewPrimitiveBase *layout = m_view->layout();
    QPoint anchor = m_fieldChooserButton->rect().topLeft();
    if (visibility())
        anchor = layout->mapFromSite(m_fieldChooserButton->mapToSite(QPoint(0, 0)));
    else if (layout->columnsArea())
        anchor.ry() += layout->columnsArea()->height();
    // The window's tab holds the button with one indent of room on each side.
    const QSize content = window->sizeHint();
    // The window's right edge ends one indent plus the border past the button. With anchor x 300,
    // side 20, indent 4, content width 100 and borders of 1, left is 215 and width 110, which ends
    // at 325 = 300 + 20 + 4 + 1.
    const int left = anchor.x() + side + indent - (2 * indent + content.width()) - window->borderLeft();
    const int top = anchor.y() - indent - window->borderTop();
    const int width = 2 * indent + content.width() + window->borderLeft() + window->borderRight();
    // Two of the four indents surround the button in the tab, the other two surround the content.
    const int height = 4 * indent + side + content.height() + window->borderTop() + window->borderBottom();
    window->setRect(QRect(left, top, width, height));
    window->updateLayout();
}

int GridGroupPanelPrimitive::tabsRightEdge() const
{
    // The header area spans the view layout, whose width is already the new one while the areas are measured.
    GridViewPrimitiveBase *layout = m_view->layout();
    const int areaWidth = layout ? layout->boundedRect().width() : (parentGP() ? parentGP()->width() : width());
    int right = areaWidth - KrvGridDefHeaderWidthIndent;
    if (m_view->optionsref()->isFieldChooserEnabled())
        right = areaWidth - m_fieldChooserButton->sizeHint().width() - 10 - KrvGridDefHeaderWidthIndent;
    return right;
}

void GridGroupPanelPrimitive::updateLayout()
{
    if (!visibility()) {
        m_sizeHint = QSize(0, 0);
        return;
    }
    const int available = m_view->optionsref()->groupsHeaderHeight();
    constexpr int step = KrvGridDefHeaderHeightIndent;
    constexpr int indent = KrvGridDefHeaderWidthIndent;
    QList<GridTabColumnPrimitive *> ordered;
    for (GridColumnBase *column : m_view->groupColumns())
        if (GridTabColumnPrimitive *tab = tabOf(column))
            ordered.append(tab);

    // Each tab stands one step lower and to the right of the one before. A tab that would run past the field
    // chooser's button starts a new staircase at the left, below the lowest tab so far, so that every tab stays in
    // reach.
    const int right = tabsRightEdge();
    // Places are collected relative to a top of 0, since the vertical offset depends on the height
    // of all the stairs and is added in a second pass.
    QVector<QPoint> places;
    places.reserve(ordered.size());
    int x = indent;
    int y = 0;
    int stairs = 0;
    for (GridTabColumnPrimitive *tab : qAsConst(ordered)) {
        auto *dataColumn = qobject_cast<GridColumn *>(tab->column());
        tab->closeButtonGP()->setVisibility(!dataColumn || dataColumn->isGroupingEnabled());
        const QSize size = tab->sizeHint();
        // This stores only the size, which the second pass reads back from the tab's rect.
        tab->setRect(QRect(QPoint(0, 0), size));
        if (!places.isEmpty()) {
            y += step;
            if (x + size.width() > right && x > indent) {
                x = indent;
                // With tabs 20 high, the first two start at 0 and 7 and reach down to 27, so a
                // third that wraps starts at 34 instead of 14.
                y = stairs + step;
            }
        }
        places.append(QPoint(x, y));
        stairs = qMax(stairs, y + size.height());
        x += indent + size.width();
    }

    int panelHeight = available;
    // The stairs are centred while at least one step stays free above them, otherwise the panel
    // grows. With 50 available, stairs of 27 give top 11 and height 50; stairs of 41 would give
    // top 4, so top becomes 7 and the height 55.
    int top = (available - stairs) / 2;
    if (top < step) {
        panelHeight = stairs + 2 * step;
        top = step;
    }
    for (int i = 0; i < ordered.size(); ++i) {
        GridTabColumnPrimitive *tab = ordered[i];
        tab->setRect(QRect(places[i] + QPoint(0, top), tab->rect().size()));
        tab->updateLayout();
    }
    m_sizeHint = QSize(0, panelHeight);
}

QSize GridGroupPanelPrimitive::sizeHint()
{
    // The stored height is -1 until the first layout, hence the clamp to 0.
    return {0, qMax(0, m_sizeHint.height())};
}

void GridGroupPanelPrimitive::paintEvent(QPainter &painter)
{
    painter.save();
    if (m_tabs.isEmpty()) {
        const GridViewOptions *options = m_view->optionsref();
        // The font must be set before the text is elided, because the painter's metrics follow its
        // current font.
        painter.setFont(options->groupsHeaderTextFont());
        painter.setPen(options->groupsHeaderTextColor());
        QRect room = boundedRect();
        // A button of zero width is ignored, so that its left edge does not cut the hint short.
        if (m_fieldChooserButton->visibility() && m_fieldChooserButton->width() > 0)
            room.setRight(m_fieldChooserButton->left());
        const int margin = krv_getPixelMetric(QStyle::PM_HeaderMargin, control());
        room.adjust(margin, margin, -margin, -margin);
        const QString text =
            painter.fontMetrics().elidedText(options->groupsHeaderText(), Qt::ElideRight, room.width());
        krv_draw_text(painter, text, room, Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        painter.setPen(Qt::black);
        for (int i = 0; i + 1 < m_tabs.size(); ++i) {
            const QRect tab = m_tabs[i]->rect();
            // The last tab of a staircase leads to none: the next one starts a new staircase at the left.
            if (m_tabs[i + 1]->left() < tab.left())
                continue;
            // The link drops from near the tab's lower right corner and then runs right towards
            // the next tab. For right 99 and bottom 29 it goes from (95, 30) down to (95, 33) and
            // across to (105, 33).
            const int r = tab.right();
            const int b = tab.bottom();
            painter.drawLine(r - 4, b + 1, r - 4, b + 4);
            painter.drawLine(r - 4, b + 4, r + 6, b + 4);
        }
    }
    painter.restore();
}

// Resizing moves nothing by itself; tabs and button keep their places until the layout methods run
// again.
void GridGroupPanelPrimitive::resizeEvent(const QRect &) {}

bool GridGroupPanelPrimitive::startDragEvent(const QPoint &)
{
    return true;
}

bool GridGroupPanelPrimitive::checkDragDropEvent(const QPoint &point, GridDragDropObject *object)
{
    auto *drag = qobject_cast<GridTableDragColumnObject *>(object);
    if (!drag)
        return false;
    // The drag may start from a tab or from a column header, and each yields its column
    // differently. Any other source leaves this null, which the cast below passes on as null, so
    // the drop is refused.
    GridColumnBase *source = nullptr;
    if (GridTabColumnPrimitiveBase *tab = krv_query_tab_column_primitive(drag->source()))
        source = tab->column();
    else if (krv_query_column_primitive(drag->source()))
        source = cast_hitToTableColumn(m_view, drag->source(), false);
    auto *column = qobject_cast<GridColumn *>(source);
    if (!column || !m_view->checkGrouping(column))
        return false;
    return drag->checkDropHeaderTarget(point, this, column);
}

} // namespace Korvan
