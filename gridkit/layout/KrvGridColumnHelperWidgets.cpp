/*
 * Provides the floating visuals of a column drag, an arrow for the drop place and a translucent
 * copy of the header, and looks up grid icons. The arrow's picture is tinted, turned and scaled
 * once in the constructor, and painting only copies it. The header copy keeps no picture: each
 * paint event draws it anew from the live column with the grid's own header painting. Both windows
 * start at the origin with their size set, so following the pointer takes only a move.
 */
#include "KrvGridColumnHelperWidgets.h"

#include "KrvGrid.h"
#include "KrvGridColumn.h"
#include "KrvGridColumnPrimitive.h"
#include "KrvGridStyleSheetInfo.h"
#include "KrvGridTableHeaderGraphic.h"
#include "KrvGridTableView.h"
#include "KrvGridTableViewPrimitive.h"
#include "KrvGridViewBase.h"

#include <QBitmap>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QTransform>

namespace Korvan {

namespace {

/// The side of an arrow on the screen.
constexpr int ArrowSize = 12;
/// How much darker than the theme's shade an arrow is drawn.
constexpr int ArrowDarkness = 120;

int arrowRotation(ColumnMovePosition position)
{
    // Degrees are clockwise on the screen, since y grows downwards. The stored picture serves
    // ColumnMoveLevelBelow unturned.
    switch (position) {
    case ColumnMoveBefore:
        return 90;
    case ColumnMoveAfter:
        return 270;
    case ColumnMoveLevelAbove:
        return 180;
    default:
        return 0;
    }
}

} // namespace

// The window flags make this a top-level window even with a parent, so its position is in screen
// coordinates; the parent still deletes it.
GridFloatToolWidget::GridFloatToolWidget(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{}

ColumnArrowWidget::ColumnArrowWidget(QWidget *parent, const QColor &color, ColumnMovePosition position)
    : GridFloatToolWidget(parent)
{
    QImage image = QImage(QStringLiteral(":res/grid_arrow.png")).convertToFormat(QImage::Format_ARGB32);
    // A factor of 120 divides the brightness by 1.2, so a value of 240 becomes 200.
    krv_set_shadecolor(image, color.darker(ArrowDarkness));
    image = image.transformed(QTransform().rotate(arrowRotation(position)), Qt::SmoothTransformation);
    // The aspect ratio is kept, so a 24 by 16 picture becomes 12 by 8; the mask and the geometry
    // therefore follow the image, not ArrowSize.
    m_image = image.scaled(ArrowSize, ArrowSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!m_image.isNull())
        setMask(QBitmap::fromImage(m_image.createAlphaMask()));
    setGeometry(QRect(QPoint(0, 0), m_image.size()));
}

void ColumnArrowWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

DragColumnWidget::DragColumnWidget(QWidget *parent, GridColumnBase *column, const QSize &size)
    : GridFloatToolWidget(parent), m_column(column)
{
    setGeometry(QRect(QPoint(0, 0), size));
    setWindowOpacity(0.7);
}

GridColumnBase *DragColumnWidget::column() const
{
    return m_column;
}

void DragColumnWidget::paintEvent(QPaintEvent *)
{
    if (!m_column || !m_column->view())
        return;
    GridViewBase *view = m_column->view();
    Grid *grid = view->grid();
    QPainter painter(this);
    // The header is painted with the grid as its widget, although this window receives the paint
    // event. The grid is marked as painting meanwhile, and its former state is put back at the end
    // because it may be inside a paint event itself.
    const bool wasInPaint = grid->testAttribute(Qt::WA_WState_InPaintEvent);
    grid->setAttribute(Qt::WA_WState_InPaintEvent, true);

    QStyleOptionHeader option;
    m_column->initStyleOption(option);
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.selectedPosition = QStyleOptionHeader::NotAdjacent;
    option.state &= ~(QStyle::State_Sunken | QStyle::State_MouseOver);
    option.state |= QStyle::State_Raised;
    option.rect = QRect(QPoint(0, 0), size());
    option.textAlignment = Qt::AlignRight;

    painter.setFont(view->getColumnFont(m_column));
    painter.setPen(view->getColumnPen(m_column));

    GridColumnPrimitive *header = nullptr;
    if (qobject_cast<GridTableView *>(view)) {
        auto *layout = static_cast<GridTableViewPrimitive *>(view->layout());
        if (layout && layout->columnHeader())
            header = layout->columnHeader()->getPrimitiveByColumn(m_column);
    }
    GridColumnPrimitive::paint_column_header_background(grid, header, &painter, option, m_column->decorationColor());
    GridColumnPrimitive::paint_column_header_contents(grid, header, &painter, option, m_column->textElideMode(), true,
                                                      0, 0, 1.0);
    // A lone header section has no separators of its own; the frame keeps the lifted header apart from the row of
    // headers it floats over.
    painter.setPen(QPen(Grid::themeManager()->shadePen().color(), 1));
    painter.setBrush(Qt::NoBrush);
    // A one pixel outline reaches one pixel past the rectangle's size, so a 100 by 20 window needs
    // 99 by 19 to keep its right and bottom edges visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    grid->setAttribute(Qt::WA_WState_InPaintEvent, wasInPaint);
}

QPixmap krv_theme_icon(GridThemeManager::IconKind kind, const QSize &size, Grid *grid)
{
    if (grid) {
        if (const std::optional<GridStyleSheetInfo::PropID> id = GridStyleSheetInfo::iconProperty(kind)) {
            const QVariant &value = grid->styleSheetInfo().getProperty(*id);
            // A valid property wins even when it holds no pixmap: the result is then empty and the
            // theme is not asked.
            if (value.isValid()) {
                const QPixmap pixmap = value.value<QPixmap>();
                return pixmap.isNull() ? QPixmap() : pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            }
        }
    }
    return Grid::themeManager()->getIcon(kind, size);
}

} // namespace Korvan
