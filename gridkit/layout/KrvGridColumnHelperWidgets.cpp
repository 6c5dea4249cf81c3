#include "KrvGridColumnHelperWidgets.h"

#include <QPainter>

namespace Korvan {

GridFloatToolWidget::GridFloatToolWidget(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{}

ColumnArrowWidget::ColumnArrowWidget(QWidget *parent, const QColor &, ColumnMovePosition) : GridFloatToolWidget(parent)
{}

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

void DragColumnWidget::paintEvent(QPaintEvent *) {}

QPixmap krv_theme_icon(GridThemeManager::IconKind, const QSize &, Grid *)
{
    return {};
}

} // namespace Korvan
