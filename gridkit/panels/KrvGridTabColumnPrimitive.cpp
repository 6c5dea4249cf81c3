#include "KrvGridTabColumnPrimitive.h"

#include "KrvDpi.h"
#include "KrvGrid.h"
#include "KrvGridCheckBox.h"
#include "KrvGridColumn.h"
#include "KrvGridColumnHeaderButtons.h"
#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridColumnPrimitive.h"
#include "KrvGridEmbedControlPrimitives.h"
#include "KrvGridHitInfo.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewPrimitiveBase.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>

namespace Korvan {

namespace {
constexpr int minimumTabWidth = 40;
constexpr int maximumTabWidth = 250;
constexpr int controlIndent = 5;
/// Asks a box for the theme's white pictures, which the filter popup's value boxes show on their dark ground.
constexpr char whiteBoxProperty[] = "krv_filter_value";

GridViewPrimitiveBase *viewLayoutOf(GraphicPrimitive *primitive)
{
    for (GraphicPrimitive *p = primitive->parentGP(); p; p = p->parentGP())
        if (auto *layout = dynamic_cast<GridViewPrimitiveBase *>(p))
            return layout;
    return nullptr;
}

int headerMargin(const QWidget *widget)
{
    return krv_getPixelMetric(QStyle::PM_HeaderMargin, widget);
}

/// Room kept for a control at the tab's end besides the control itself. The control stands a fixed indent in from the
/// tab's edge and the caption keeps a margin from its own side, so a margin narrower than that indent would let the
/// caption run into the control.
int controlRoom(int margin)
{
    return qMax(margin, controlIndent);
}
} // namespace

GridTabColumnPrimitiveBase::GridTabColumnPrimitiveBase(GraphicPrimitive *parent, GridColumnBase *column)
    : GridShadeButtonPrimitive(parent), m_column(column)
{
    setId(GridHitInfo::ColumnTab);
}

QSize GridTabColumnPrimitiveBase::sizeHint()
{
    const QFont font = m_column->view()->getColumnFont(m_column);
    const QSize caption = krv_get_column_sizeHint(m_column, control(), font, 1.0, m_column->caption(), nullptr);
    const int width = caption.width() + extraSizeHintIndent(headerMargin(control()));
    return {qBound(minimumTabWidth, width, maximumTabWidth), caption.height()};
}

void GridTabColumnPrimitiveBase::paintEvent(QPainter &painter)
{
    QStyleOptionHeader option;
    m_column->initStyleOption(option);
    const QFont font = m_column->view()->getColumnFont(m_column);
    option.fontMetrics = QFontMetrics(font);
    painter.setFont(font);
    option.selectedPosition = QStyleOptionHeader::NotAdjacent;
    option.state &= ~(QStyle::State_Raised | QStyle::State_Sunken | QStyle::State_MouseOver);
    option.state |= isPressed() ? QStyle::State_Sunken : QStyle::State_Raised;
    if (isMouseOver())
        option.state |= QStyle::State_MouseOver;
    option.textAlignment = Qt::AlignRight | Qt::AlignVCenter;
    option.orientation = Qt::Horizontal;
    option.rect = QRect(QPoint(0, 0), QPoint(width() - 1, height() - 1));
    option.palette = getButtonPalette();
    option.palette.setColor(QPalette::ButtonText, captionColor());

    const int margin = headerMargin(control());
    const int left = extraLeftIndent(margin);
    const int right = extraRightIndent(margin);
    auto *grid = qobject_cast<Grid *>(control());
    painter.save();
    GridColumnPrimitive::paint_column_header_background(grid, nullptr, &painter, option, m_column->decorationColor());
    if (isPressed() && isMouseOver())
        painter.translate(1, 1);
    GridColumnPrimitive::paint_column_header_contents(grid, nullptr, &painter, option, m_column->textElideMode(), false,
                                                      left, right, 1.0);
    painter.restore();
}

QColor GridTabColumnPrimitiveBase::captionColor() const
{
    // The glass that the style draws for the tab's state: lit under the pointer, dark while pressed there.
    QPalette::ColorRole glass = QPalette::Mid;
    if (isMouseOver())
        glass = isPressed() ? QPalette::Dark : QPalette::Light;
    return readableCaption(Qt::white, getButtonPalette().color(glass));
}

void GridTabColumnPrimitiveBase::doClick(QMouseEvent *event)
{
    m_column->click(event);
}

void GridTabColumnPrimitiveBase::paintTexture(QPainter &, const QColor &, const QRect &)
{
    // The header painting draws the tab's shape.
}

QPalette GridTabColumnPrimitiveBase::getButtonPalette() const
{
    return GridShadeButtonPrimitive::getButtonPalette();
}

bool GridTabColumnPrimitiveBase::checkDragDropEvent(const QPoint &point, GridDragDropObject *object)
{
    GraphicPrimitive *parent = parentGP();
    if (!parent)
        return false;
    return parent->checkDragDropEvent(parent->mapFromSite(mapToSite(point)), object);
}

GridDragDropObject *GridTabColumnPrimitiveBase::createDragDropObject(const QPoint &point)
{
    GridViewPrimitiveBase *layout = viewLayoutOf(this);
    return layout ? layout->createDragDropColumnObject(m_column, point, this) : nullptr;
}

// The tab with a cross

GridTabColumnPrimitive::GridTabColumnPrimitive(GraphicPrimitive *parent, GridColumnBase *column)
    : GridTabColumnPrimitiveBase(parent, column), m_closeButton(new GridTabColumnCloseButtonPrimitive(this))
{
    m_closeButton->setSubButton(true);
}

void GridTabColumnPrimitive::updateLayout()
{
    QRect room = boundedRect();
    room.setRight(room.right() - controlIndent);
    m_closeButton->setRect(QStyle::alignedRect(control()->layoutDirection(), Qt::AlignRight | Qt::AlignVCenter,
                                               m_closeButton->sizeHint(), room));
}

int GridTabColumnPrimitive::extraSizeHintIndent(int margin)
{
    return m_closeButton->visibility() ? controlRoom(margin) + m_closeButton->sizeHint().width() : 0;
}

int GridTabColumnPrimitive::extraLeftIndent(int)
{
    return 0;
}

int GridTabColumnPrimitive::extraRightIndent(int margin)
{
    return m_closeButton->visibility() ? controlRoom(margin) + m_closeButton->width() : 0;
}

GridTabColumnCloseButtonPrimitive::GridTabColumnCloseButtonPrimitive(GraphicPrimitive *parent)
    : GridCloseButtonPrimitive(parent)
{}

void GridTabColumnCloseButtonPrimitive::doClick(QMouseEvent *)
{
    // Ungrouping deletes the tab and this cross with it: what is needed is read first, and nothing of them is
    // touched afterwards.
    auto *tab = static_cast<GridTabColumnPrimitiveBase *>(parentGP());
    GridColumnBase *column = tab->column();
    GridViewBase *view = column->view();
    GridViewUpdateScope update(view);
    if (auto *dataColumn = qobject_cast<GridColumn *>(column); dataColumn && dataColumn->isGroupingEnabled())
        dataColumn->setGroupIndex(-1);
    column->setVisible(true);
}

// The tab of a card view

GridCardColumnTabPrimitive::GridCardColumnTabPrimitive(GraphicPrimitive *parent, GridColumnBase *column)
    : GridTabColumnPrimitiveBase(parent, column), m_checkBox(new GridCheckBoxPrimitive(this, false))
{
    // The tab and its caption keep their size whatever the zoom of the cards.
    m_checkBox->checkBox()->setZoomFollowed(false);
    connect(m_checkBox->checkBox(), &QAbstractButton::clicked, this, &GridCardColumnTabPrimitive::checkBoxClicked);
}

void GridCardColumnTabPrimitive::checkBoxClicked(bool checked)
{
    column()->setVisible(checked);
}

void GridCardColumnTabPrimitive::updateChecked()
{
    m_checkBox->setChecked(column()->isVisible());
}

void GridCardColumnTabPrimitive::createFilterButton()
{
    if (GridColumnPrimitive::checkFilterButtonVisible(column())) {
        if (!m_filterButton)
            if (auto *dataColumn = qobject_cast<GridColumn *>(column()))
                m_filterButton = new GridTableColumnFilterButton(dataColumn, this);
        return;
    }
    delete std::exchange(m_filterButton, nullptr);
}

void GridCardColumnTabPrimitive::updateLayout()
{
    createFilterButton();
    const Qt::LayoutDirection direction = control()->layoutDirection();
    QRect right = boundedRect();
    right.setRight(right.right() - controlIndent);
    m_checkBox->setRect(
        QStyle::alignedRect(direction, Qt::AlignRight | Qt::AlignVCenter, m_checkBox->sizeHint(), right));
    if (m_filterButton) {
        QRect left = boundedRect();
        left.setLeft(left.left() + controlIndent);
        m_filterButton->setRect(
            QStyle::alignedRect(direction, Qt::AlignLeft | Qt::AlignVCenter, m_filterButton->sizeHint(), left));
    }
}

void GridCardColumnTabPrimitive::paintEvent(QPainter &painter)
{
    // The theme draws its boxes in the shade colour, which is the colour of the tab's glass itself: on the glass the
    // box is drawn white, as the caption beside it, and in the shade colour where the lit glass darkens the caption.
    const bool white = captionColor() == QColor(Qt::white);
    if (GridCheckBox *box = m_checkBox->checkBox(); box && white != m_whiteBox) {
        m_whiteBox = white;
        box->setProperty(whiteBoxProperty, white ? QVariant(true) : QVariant());
    }
    GridTabColumnPrimitiveBase::paintEvent(painter);
}

int GridCardColumnTabPrimitive::extraSizeHintIndent(int margin)
{
    return (m_checkBox->visibility() ? controlRoom(margin) + m_checkBox->sizeHint().width() : 0)
           + (m_filterButton ? controlRoom(margin) + m_filterButton->sizeHint().width() : 0);
}

int GridCardColumnTabPrimitive::extraLeftIndent(int margin)
{
    return m_filterButton ? controlRoom(margin) + m_filterButton->width() : 0;
}

int GridCardColumnTabPrimitive::extraRightIndent(int margin)
{
    return m_checkBox->visibility() ? controlRoom(margin) + m_checkBox->width() : 0;
}

} // namespace Korvan
