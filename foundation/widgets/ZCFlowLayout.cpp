#include "ZCFlowLayout.h"

#include <QHash>
#include <QWidget>

namespace {

/// The record of an item that came into a box by other means, such as QLayout::replaceWidget().
ZCFlowLayoutItem describe(QLayoutItem *item, int stretch)
{
    const ETipoItem type = item->layout() ? TipoItemLayout : item->widget() ? TipoItemWidget : TipoItemStretch;
    return {item, type, stretch, item->alignment()};
}

void putInto(QBoxLayout *box, const ZCFlowLayoutItem &record)
{
    if (record.type == TipoItemLayout) {
        box->addLayout(record.item->layout(), record.value);
        return;
    }
    if (record.type == TipoItemWidget)
        record.item->setAlignment(record.alignment);
    box->addItem(record.item);
    if (record.type != TipoItemSpacing)
        box->setStretch(box->count() - 1, record.value);
}

} // namespace

ZCFlowLayout::ZCFlowLayout(EOrientacion orientation, QWidget *pParent)
    : QBoxLayout(orientation == Filas ? TopToBottom : LeftToRight, pParent)
{}

void ZCFlowLayout::addWidget(QWidget *pWidget, int nStretch, Qt::Alignment alignment)
{
    if (isInColumns())
        AddWidgetEnVBoxLayout(pWidget, nStretch, alignment);
    else
        AddWidgetEnHBoxLayout(pWidget, nStretch, alignment);
}

void ZCFlowLayout::addLayout(QLayout *pLayout, int nStretch)
{
    if (isInColumns())
        AddLayoutEnVBoxLayout(pLayout, nStretch);
    else
        AddLayoutEnHBoxLayout(pLayout, nStretch);
}

void ZCFlowLayout::addSpacing(int nSize)
{
    if (isInColumns())
        AddSpacingEnVBoxLayout(nSize);
    else
        AddSpacingEnHBoxLayout(nSize);
}

void ZCFlowLayout::addStretch(int nStretch)
{
    if (isInColumns())
        AddStretchEnVBoxLayout(nStretch);
    else
        AddStretchEnHBoxLayout(nStretch);
}

void ZCFlowLayout::AddWidgetEnHBoxLayout(QWidget *pWidget, int nStretch, Qt::Alignment alignment)
{
    addWidgetToBox(Qt::Horizontal, pWidget, nStretch, alignment);
}

void ZCFlowLayout::AddWidgetEnVBoxLayout(QWidget *pWidget, int nStretch, Qt::Alignment alignment)
{
    addWidgetToBox(Qt::Vertical, pWidget, nStretch, alignment);
}

void ZCFlowLayout::AddLayoutEnHBoxLayout(QLayout *pLayout, int nStretch)
{
    addLayoutToBox(Qt::Horizontal, pLayout, nStretch);
}

void ZCFlowLayout::AddLayoutEnVBoxLayout(QLayout *pLayout, int nStretch)
{
    addLayoutToBox(Qt::Vertical, pLayout, nStretch);
}

void ZCFlowLayout::AddSpacingEnHBoxLayout(int nSize)
{
    addSpacingToBox(Qt::Horizontal, nSize);
}

void ZCFlowLayout::AddSpacingEnVBoxLayout(int nSize)
{
    addSpacingToBox(Qt::Vertical, nSize);
}

void ZCFlowLayout::AddStretchEnHBoxLayout(int nStretch)
{
    addStretchToBox(Qt::Horizontal, nStretch);
}

void ZCFlowLayout::AddStretchEnVBoxLayout(int nStretch)
{
    addStretchToBox(Qt::Vertical, nStretch);
}

void ZCFlowLayout::addWidgetToBox(Qt::Orientation boxKind, QWidget *widget, int stretch, Qt::Alignment alignment)
{
    QBoxLayout *box = nextBox(boxKind);
    box->addWidget(widget, stretch);
    recordLastItem(box, TipoItemWidget, stretch, alignment);
}

void ZCFlowLayout::addLayoutToBox(Qt::Orientation boxKind, QLayout *layout, int stretch)
{
    QBoxLayout *box = nextBox(boxKind);
    box->addLayout(layout, stretch);
    recordLastItem(box, TipoItemLayout, stretch);
}

void ZCFlowLayout::addSpacingToBox(Qt::Orientation boxKind, int size)
{
    QBoxLayout *box = nextBox(boxKind);
    box->addSpacing(size);
    recordLastItem(box, TipoItemSpacing, size);
}

void ZCFlowLayout::addStretchToBox(Qt::Orientation boxKind, int stretch)
{
    QBoxLayout *box = nextBox(boxKind);
    box->addStretch(stretch);
    recordLastItem(box, TipoItemStretch, stretch);
}

QBoxLayout *ZCFlowLayout::nextBox(Qt::Orientation boxKind)
{
    if (m_boxes.size() != count())
        forgetRemovedBoxes();

    if (++m_currentBox == m_boxes.size()) {
        m_boxes.append(boxKind == Qt::Horizontal ? static_cast<QBoxLayout *>(new QHBoxLayout) : new QVBoxLayout);
        QBoxLayout::addLayout(m_boxes.constLast());
    }
    QBoxLayout *box = m_boxes.at(m_currentBox);
    box->setAlignment(alignment());
    box->setSpacing(spacing());
    return box;
}

/// Hosts empty a layout by taking its items out, and here those are the boxes.
void ZCFlowLayout::forgetRemovedBoxes()
{
    for (int i = m_boxes.size() - 1; i >= 0; --i) {
        if (!m_boxes.at(i) || m_boxes.at(i)->parent() != this) {
            m_boxes.remove(i);
            if (i <= m_currentBox)
                --m_currentBox;
        }
    }
}

void ZCFlowLayout::recordLastItem(const QBoxLayout *box, ETipoItem type, int value, Qt::Alignment alignment)
{
    // The box is still empty when Qt has refused the item.
    if (box->count() > 0)
        m_records.append({box->itemAt(box->count() - 1), type, value, alignment});
    invalidate();
}

void ZCFlowLayout::RecolocaItems(const QRect &rect)
{
    if (rect == m_lastReflow)
        return;
    m_lastReflow = rect;
    if (m_records.isEmpty())
        return;

    const QRect inner = rect.marginsRemoved(contentsMargins());
    if (isInColumns())
        RecolocaItemsEnVBoxLayouts(inner);
    else
        RecolocaItemsEnHBoxLayouts(inner);
}

void ZCFlowLayout::RecolocaItemsEnHBoxLayouts(const QRect &rect)
{
    reflow(Qt::Horizontal, rect.width());
}

void ZCFlowLayout::RecolocaItemsEnVBoxLayouts(const QRect &rect)
{
    reflow(Qt::Vertical, rect.height());
}

QVector<QSize> ZCFlowLayout::sizeHints() const
{
    QVector<QSize> hints;
    hints.reserve(m_records.size());
    for (const QBoxLayout *box : m_boxes) {
        for (int i = 0; box && i < box->count(); ++i)
            hints.append(box->itemAt(i)->sizeHint());
    }
    return hints;
}

/// Takes every item out of the boxes, and leaves the records of just those items: Qt has deleted the items of the
/// widgets and layouts that have gone.
void ZCFlowLayout::emptyBoxes()
{
    QHash<const QLayoutItem *, ZCFlowLayoutItem> known;
    known.reserve(m_records.size());
    for (const ZCFlowLayoutItem &record : qAsConst(m_records))
        known.insert(record.item, record);

    m_records.clear();
    for (QBoxLayout *box : qAsConst(m_boxes)) {
        while (box->count() > 0) {
            const int stretch = box->stretch(0);
            QLayoutItem *item = box->takeAt(0);
            ZCFlowLayoutItem record = known.value(item, describe(item, stretch));
            // A new item can have the address of one that has gone.
            if ((record.type == TipoItemLayout) != (item->layout() != nullptr))
                record = describe(item, stretch);
            m_records.append(record);
        }
    }
    m_currentBox = -1;
}

void ZCFlowLayout::reflow(Qt::Orientation boxKind, int length)
{
    forgetRemovedBoxes();
    // Asked first: out of its box, a nested layout lacks the spacing that it inherits.
    const QVector<QSize> hints = sizeHints();
    emptyBoxes();

    const int gap = spacing();
    QBoxLayout *box = nullptr;
    int position = 0;
    int thickness = 0;
    for (int i = 0; i < m_records.size(); ++i) {
        const QSize size = boxKind == Qt::Horizontal ? hints.at(i) : hints.at(i).transposed();
        // An item that would end exactly on the last pixel wraps too.
        if (!box || (position + size.width() >= length && thickness != 0)) {
            box = nextBox(boxKind);
            position = 0;
            thickness = 0;
        }
        putInto(box, m_records.at(i));
        position += size.width() + gap;
        thickness = qMax(thickness, size.height());
    }
    invalidate();
}

void ZCFlowLayout::setGeometry(const QRect &rect)
{
    if (rect != m_lastGeometry) {
        m_lastGeometry = rect;
        RecolocaItems(rect);
    }
    QBoxLayout::setGeometry(rect);
}

QSize ZCFlowLayout::minimumSize() const
{
    QSize largest(-1, -1);
    for (const QSize &hint : sizeHints())
        largest = largest.expandedTo(hint);
    return largest.boundedTo(QBoxLayout::minimumSize());
}
