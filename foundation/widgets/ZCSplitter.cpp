/*
 * Adds a second way of resizing to QSplitter, in which dragging a handle enlarges or shrinks the
 * splitter itself. QSplitter first moves the handle and shares out the sizes as usual;
 * OnSplitterMoved() then reads how far the pane before the handle changed, gives that difference
 * to the splitter and puts the remembered sizes back. The handles that createHandle() supplies can
 * paint just the first part of their length.
 */
#include "ZCSplitter.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOption>

ZCSplitter::ZCSplitter(ETipoRedimensionado type, QWidget *pParent) : ZCSplitter(Qt::Horizontal, type, pParent) {}

ZCSplitter::ZCSplitter(Qt::Orientation orientation, ETipoRedimensionado type, QWidget *pParent)
    : QSplitter(orientation, pParent), m_type(type)
{
    if (type == RedimensionaSplitter)
        connect(this, &QSplitter::splitterMoved, this, &ZCSplitter::OnSplitterMoved);
}

QSplitterHandle *ZCSplitter::createHandle()
{
    return new ZCSplitterHandle(orientation(), this);
}

void ZCSplitter::OnSplitterMoved(int, int nIndex)
{
    // The signal's index is that of the pane after the handle, so the one that grows is the pane
    // before it.
    const int pane = nIndex - 1;
    if (pane < 0 || pane >= qMin(m_rememberedSizes.size(), count()))
        return;

    // With 100 and 200 remembered, a drag of 30 makes the sizes 130 and 170. The splitter grows by
    // 30, and setSizes() then gives 130 and 200.
    const int delta = sizes().at(pane) - m_rememberedSizes.at(pane);
    resize(size() + (orientation() == Qt::Vertical ? QSize(0, delta) : QSize(delta, 0)));

    // Whoever hears of the resize may have set other sizes.
    if (pane < m_rememberedSizes.size()) {
        m_rememberedSizes[pane] += delta;
        setSizes(m_rememberedSizes);
    }
}

ZCSplitterHandle::ZCSplitterHandle(Qt::Orientation orientation, QSplitter *pParent)
    : QSplitterHandle(orientation, pParent)
{}

void ZCSplitterHandle::SetLongitudPintada(int nLength)
{
    m_paintedLength = nLength;
    update();
}

bool ZCSplitterHandle::event(QEvent *pEvent)
{
    // The state is kept here for paintEvent(), as QSplitterHandle keeps its own private.
    if (pEvent->type() == QEvent::HoverEnter || pEvent->type() == QEvent::HoverLeave)
        m_hovered = pEvent->type() == QEvent::HoverEnter;
    return QSplitterHandle::event(pEvent);
}

void ZCSplitterHandle::paintEvent(QPaintEvent *pEvent)
{
    if (m_paintedLength == WholeLength) {
        QSplitterHandle::paintEvent(pEvent);
        return;
    }

    // The handle of a horizontal splitter is an upright bar, so its length is its height.
    const bool horizontal = orientation() == Qt::Horizontal;
    QStyleOption option;
    option.rect = rect();
    if (horizontal)
        option.rect.setHeight(qMin(m_paintedLength, height()));
    else
        option.rect.setWidth(qMin(m_paintedLength, width()));
    option.palette = palette();
    option.state.setFlag(QStyle::State_Horizontal, horizontal);
    option.state.setFlag(QStyle::State_MouseOver, m_hovered);
    option.state.setFlag(QStyle::State_Enabled, isEnabled());

    QPainter painter(this);
    splitter()->style()->drawControl(QStyle::CE_Splitter, &option, &painter, splitter());
}
