#include "ZCSizeGrip.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyleOptionSizeGrip>
#include <QStylePainter>

namespace {

constexpr int CoarseStep = 5;

/// By how much a key asks the parent to grow.
QSize growthFor(const QKeyEvent *event)
{
    const int step = event->modifiers() & Qt::ControlModifier ? CoarseStep : 1;
    switch (event->key()) {
    case Qt::Key_Left:
        return {-step, 0};
    case Qt::Key_Right:
        return {step, 0};
    case Qt::Key_Up:
        return {0, -step};
    case Qt::Key_Down:
        return {0, step};
    default:
        return {0, 0};
    }
}

} // namespace

ZCSizeGrip::ZCSizeGrip(QWidget *pParent) : QWidget(pParent), m_side(style()->pixelMetric(QStyle::PM_SizeGripSize))
{
    setCursor(Qt::SizeFDiagCursor);
    // Qt leaves a child at its default size when the parent has a layout, and the grip would be drawn out of sight.
    resize(ZCSizeGrip::sizeHint());
    moveToCorner();
    if (pParent)
        pParent->installEventFilter(this);
}

QSize ZCSizeGrip::sizeHint() const
{
    QStyleOption option;
    option.initFrom(this);
    return style()
        ->sizeFromContents(QStyle::CT_SizeGrip, &option, QSize(m_side, m_side), this)
        .expandedTo(QApplication::globalStrut());
}

bool ZCSizeGrip::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched != parentWidget())
        return false;

    if (pEvent->type() == QEvent::KeyPress) {
        const QSize growth = growthFor(static_cast<QKeyEvent *>(pEvent));
        if (!growth.isNull())
            parentWidget()->resize(parentWidget()->size() + growth);
    } else if (pEvent->type() == QEvent::Resize) {
        moveToCorner();
    }
    return false;
}

void ZCSizeGrip::mousePressEvent(QMouseEvent *pEvent)
{
    m_pressPoint = pEvent->globalPos();
    if (parentWidget())
        m_pressGeometry = parentWidget()->geometry();
}

void ZCSizeGrip::mouseReleaseEvent(QMouseEvent *pEvent)
{
    m_pressPoint = pEvent->globalPos();
}

void ZCSizeGrip::mouseMoveEvent(QMouseEvent *pEvent)
{
    if (pEvent->buttons() != Qt::LeftButton || !parentWidget())
        return;
    const QPoint corner = mapToParent(pEvent->pos());
    parentWidget()->resize(corner.x(), corner.y());
    moveToCorner();
}

void ZCSizeGrip::paintEvent(QPaintEvent *)
{
    QStyleOptionSizeGrip option;
    option.initFrom(this);
    option.corner = Qt::BottomRightCorner;
    QStylePainter(this).drawControl(QStyle::CE_SizeGrip, option);
}

void ZCSizeGrip::moveToCorner()
{
    if (const QWidget *owner = parentWidget())
        move(owner->width() - 1 - m_side, owner->height() - 1 - m_side);
}
