#include "KrvCustomLayout.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QStatusBar>

namespace Korvan {
namespace {

QWidget *widgetOf(const std::unique_ptr<QLayoutItem> &item)
{
    return item ? item->widget() : nullptr;
}

} // namespace

CustomLayout::CustomLayout(QWidget *parent) : QLayout(parent) {}

CustomLayout::~CustomLayout() = default;

QWidget *CustomLayout::centralWidget() const
{
    return widgetOf(m_central);
}

void CustomLayout::setCentralWidget(QWidget *widget)
{
    QWidget *previous = centralWidget();
    deleteCentralWidgetItem();
    if (previous && previous != widget) {
        previous->hide();
        previous->deleteLater();
    }
    if (widget) {
        adopt(widget);
        m_central = std::make_unique<QWidgetItemV2>(widget);
    }
    invalidate();
}

void CustomLayout::deleteCentralWidgetItem()
{
    m_central.reset();
}

QWidget *CustomLayout::customBar() const
{
    return widgetOf(m_bar);
}

void CustomLayout::setCustomBar(QWidget *bar, LayoutArea area)
{
    m_barArea = area >= LeftArea && area <= BottomArea ? area : TopArea;
    m_bar.reset();
    if (bar) {
        adopt(bar);
        m_bar = std::make_unique<QWidgetItemV2>(bar);
    }
    invalidate();
}

void CustomLayout::setCustomBarArea(LayoutArea area)
{
    if (area == m_barArea)
        return;
    m_barArea = area;
    invalidate();
}

QStatusBar *CustomLayout::statusBar() const
{
    return qobject_cast<QStatusBar *>(widgetOf(m_statusBar));
}

void CustomLayout::setStatusBar(QStatusBar *statusBar)
{
    m_statusBar.reset();
    if (statusBar) {
        adopt(statusBar);
        m_statusBar = std::make_unique<QWidgetItem>(statusBar);
    }
    invalidate();
}

void CustomLayout::adopt(QWidget *widget)
{
    forget(widget);
    addChildWidget(widget);
    // QLayout notices the loss of only those widgets that itemAt() lists.
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, &CustomLayout::forget, Qt::UniqueConnection);
}

void CustomLayout::forget(QObject *widget)
{
    for (Item *item : {&m_bar, &m_central, &m_statusBar}) {
        if (widgetOf(*item) == widget) {
            item->reset();
            invalidate();
        }
    }
}

bool CustomLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ParentChange && watched->parent() != parentWidget())
        forget(watched);
    return QLayout::eventFilter(watched, event);
}

void CustomLayout::addItem(QLayoutItem *)
{
    qWarning("CustomLayout::addItem: Please do not use this function");
}

QLayoutItem *CustomLayout::itemAt(int index) const
{
    return index == 0 ? m_central.get() : nullptr;
}

QLayoutItem *CustomLayout::takeAt(int index)
{
    return index == 0 ? m_central.release() : nullptr;
}

int CustomLayout::count() const
{
    return 0;
}

void CustomLayout::invalidate()
{
    QLayout::invalidate();
    m_sizeHint = m_minimumSize = QSize();
}

QSize CustomLayout::stackedSize(QSize (QLayoutItem::*measure)() const) const
{
    QSize total(0, 0);
    for (const QLayoutItem *item : {m_bar.get(), m_central.get(), m_statusBar.get()}) {
        if (!item)
            continue;
        const QSize size = (item->*measure)();
        total = QSize(qMax(total.width(), size.width()), total.height() + size.height());
    }
    return total;
}

QSize CustomLayout::sizeHint() const
{
    if (!m_sizeHint.isValid())
        m_sizeHint = stackedSize(&QLayoutItem::sizeHint);
    return m_sizeHint;
}

QSize CustomLayout::minimumSize() const
{
    if (!m_minimumSize.isValid())
        m_minimumSize = stackedSize(&QLayoutItem::minimumSize);
    return m_minimumSize;
}

void CustomLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    QRect rest = rect;
    if (m_statusBar)
        placeStatusBar(rest);
    if (m_bar)
        placeCustomBar(rest);
    if (m_central)
        m_central->setGeometry(rest);
}

void CustomLayout::placeStatusBar(QRect &rest)
{
    const QSize size =
        QSize(rest.width(), m_statusBar->heightForWidth(rest.width())).expandedTo(m_statusBar->minimumSize());
    rest.setBottom(rest.bottom() - size.height());
    m_statusBar->setGeometry(QRect(QPoint(rest.left(), rest.bottom() + 1), size));
}

void CustomLayout::placeCustomBar(QRect &rest)
{
    QSize size = m_bar->sizeHint();
    if (m_barArea == LeftArea || m_barArea == RightArea)
        size.setHeight(rest.height());
    else
        size = QSize(rest.width(), m_bar->hasHeightForWidth() ? m_bar->heightForWidth(rest.width()) : size.height());

    QRect place(rest.topLeft(), size.expandedTo(m_bar->minimumSize()));
    switch (m_barArea) {
    case LeftArea:
        rest.setLeft(place.right() + 1);
        break;
    case RightArea:
        place.moveRight(rest.right());
        rest.setRight(place.left() - 1);
        break;
    case BottomArea:
        place.moveBottom(rest.bottom());
        rest.setBottom(place.top() - 1);
        break;
    case TopArea:
    default:
        rest.setTop(place.bottom() + 1);
        break;
    }
    m_bar->setGeometry(place);
}

int CustomLayout::calcItemHeight(const QWidget *widget)
{
    const QFontMetrics metrics(widget->font());
    const int textHeight = metrics.height() + (metrics.ascent() + metrics.descent()) / 3;
    int height = textHeight <= 16 ? 20 : textHeight + 3;

    QLineEdit lineEdit;
    QComboBox comboBox;
    QComboBox editableComboBox;
    editableComboBox.setEditable(true);
    QSpinBox spinBox;
    for (QWidget *editor : std::initializer_list<QWidget *>{&lineEdit, &comboBox, &editableComboBox, &spinBox}) {
        editor->setAttribute(Qt::WA_MacSmallSize);
        editor->setFont(widget->font());
        height = qMax(height, editor->sizeHint().height());
    }
    return height;
}

} // namespace Korvan
