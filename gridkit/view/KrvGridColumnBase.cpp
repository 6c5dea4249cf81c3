/*
 * Keeps a column's own settings, such as caption, icon, alignment and width limits, and asks the
 * view or its header layout for all that depends on the other columns: index, position, shown
 * width and fixed side. Setters that change how columns are set up go through changeColumns(),
 * which marks the view inside an update so that the refresh follows when the update closes. The
 * caption setters tell only the layout primitive. The view is used without a null check nearly
 * everywhere, so it must be alive for each call.
 */
#include "KrvGridColumn.h"

#include "KrvGridColumn_p.h"

#include "KrvGrid.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewPrimitiveBase.h"

#include <QAction>
#include <QStyle>
#include <QStyleOptionHeader>

namespace Korvan {

namespace {

constexpr int DecorationAlpha = 85;

// Null while the view has no layout, as before its initialize(); the queries built on it then
// answer false or 0.
GridColumnHeaderLayout *headerLayoutOf(const GridViewBase *view)
{
    return view && view->layout() ? view->layout()->headerLayout() : nullptr;
}

/// Marks the view's columns changed inside one update of the view.
template <typename Change>
void changeColumns(GridViewBase *view, Change change)
{
    GridViewUpdateScope scope(view);
    change();
    // Marked before the scope closes, so that the flag is already pending when the view ends the
    // update and picks its refresh.
    view->markColumnsChanged();
}

} // namespace

GridColumnBase::GridColumnBase(GridViewBase *view, const QString &caption)
    : QObject(view->grid()), m_view(view), m_caption(caption)
{}

GridColumnBase::~GridColumnBase()
{
    // The column owns these actions: one deleted elsewhere must leave the container first, or it
    // would be freed twice.
    qDeleteAll(m_actionGroup);
}

void GridColumnBase::initialize()
{
    m_view->columnCreated(this);
}

void GridColumnBase::finalize()
{
    m_view->columnDestroying(this);
}

int GridColumnBase::extraWidth() const
{
    // With a header margin of 4 and a button of 16 this is 20.
    return m_menuButtonVisible ? krv_header_button_room(m_view->grid()) : 0;
}

void GridColumnBase::initHeaderStyleOption(QStyleOptionHeader &option) const
{
    const Grid *grid = m_view->grid();
    option.initFrom(grid);
    // Replaces the state that initFrom() took from the grid widget, so that the grid's own focus
    // or hover does not show on each header.
    option.state = QStyle::State_Active;
    if (grid->isEnabled())
        option.state |= QStyle::State_Enabled;
    option.orientation = m_textOrientation;
    option.icon = m_icon;
    option.iconAlignment = m_iconAlignment;
    option.textAlignment = m_textAlignment;
    option.position = krv_header_section_position(isShowingFirst(), isShowingLast());
    option.selectedPosition = QStyleOptionHeader::NotAdjacent;
    option.section = index();
    option.text = m_caption;
}

int GridColumnBase::index() const
{
    return m_view->getColumnIndex(this);
}

int GridColumnBase::visualIndex() const
{
    return m_view->getVisualIndex(this);
}

void GridColumnBase::setVisualIndex(int index)
{
    m_view->setVisualIndex(this, index);
}

bool GridColumnBase::isShowingFirst() const
{
    GridColumnHeaderLayout *layout = headerLayoutOf(m_view);
    return layout && layout->isShowingFirst(this);
}

bool GridColumnBase::isShowingLast() const
{
    GridColumnHeaderLayout *layout = headerLayoutOf(m_view);
    return layout && layout->isShowingLast(this);
}

void GridColumnBase::setHtmlCaption(const QString &caption)
{
    if (m_htmlCaption == caption)
        return;
    m_htmlCaption = caption;
    if (m_view->layout())
        m_view->layout()->columnChanged(this);
}

void GridColumnBase::setCaptionVisible(bool visible)
{
    if (m_captionVisible == visible)
        return;
    m_captionVisible = visible;
    if (m_view->layout())
        m_view->layout()->columnChanged(this);
}

QString GridColumnBase::toolTip() const
{
    return m_toolTip.isEmpty() ? m_caption : m_toolTip;
}

void GridColumnBase::setDecorationColor(const QColor &color)
{
    m_color = color;
    // Overrides the alpha of the given colour: an opaque red is stored as red with alpha 85, a
    // third of 255.
    m_color.setAlpha(DecorationAlpha);
}

void GridColumnBase::setTextAlignment(Qt::Alignment alignment)
{
    if (m_textAlignment == alignment)
        return;
    m_textAlignment = alignment;
    m_view->textAlignmentChanged(this);
}

void GridColumnBase::setIconApperance(IconApperance apperance)
{
    switch (apperance) {
    case IconNone:
        // The icon itself is dropped, so a later change to IconLeft or IconRight only sets the
        // alignment and the icon has to be given again.
        m_icon = QIcon();
        break;
    case IconOnly:
        m_captionVisible = false;
        break;
    case IconLeft:
        m_iconAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        break;
    case IconRight:
        m_iconAlignment = Qt::AlignRight | Qt::AlignVCenter;
        break;
    }
}

void GridColumnBase::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    // Stored before the view is told, so that the layout work and the handlers of the signal read
    // the new state, and a nested call with the same value returns early.
    m_visible = visible;
    m_view->setColumnVisible(this, visible);
    emit m_view->columnVisibleChanged(this, visible);
}

int GridColumnBase::width() const
{
    GridColumnHeaderLayout *layout = headerLayoutOf(m_view);
    return layout ? layout->getWidth(this) : 0;
}

void GridColumnBase::setWidth(int width)
{
    GridColumnHeaderLayout *layout = headerLayoutOf(m_view);
    // When the header layout answers false, the view is not told and nothing is laid out.
    if (!layout || !layout->setWidth(this, width))
        return;
    // The outer update joins what columnWidthChanged() sets off with the nested update of
    // requestUpdateLayout(), so that one refresh at the end covers both.
    m_view->beginUpdate();
    m_view->columnWidthChanged(this);
    m_view->requestUpdateLayout();
    m_view->endUpdate();
}

void GridColumnBase::setMinWidth(int width)
{
    changeColumns(m_view, [&] {
        m_minWidth = width;
        // Keeps the minimum from passing the maximum: with limits of 20 and 100, a new minimum of
        // 150 gives 150 for both.
        m_maxWidth = qMax(m_maxWidth, width);
    });
}

void GridColumnBase::setMaxWidth(int width)
{
    // A maximum below the minimum is raised to it: 10 with a minimum of 20 is stored as 20.
    changeColumns(m_view, [&] { m_maxWidth = qMax(m_minWidth, width); });
}

void GridColumnBase::setMenuButtonVisible(bool visible)
{
    if (m_menuButtonVisible != visible)
        changeColumns(m_view, [&] { m_menuButtonVisible = visible; });
}

void GridColumnBase::setColumnEditor(GridColumnEditor *editor)
{
    if (m_columnEditor == editor)
        return;
    changeColumns(m_view, [&] {
        // Stored first, so that the layout finds the new editor on the column when it is told.
        m_columnEditor = editor;
        if (m_view->layout())
            m_view->layout()->columnEditorChanged(this, editor);
    });
}

ItemPosition GridColumnBase::fixedKind() const
{
    return m_view->getColumnFixedPosition(this);
}

void GridColumnBase::setFixedKind(ItemPosition position)
{
    m_view->setColumnFixedPosition(this, position);
}

} // namespace Korvan
