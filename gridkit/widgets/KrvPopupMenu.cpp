#include "KrvPopupMenu.h"

#include "KrvCommonStyle.h"
#include "KrvPlatform.h"
#include "KrvStyleOption.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStylePainter>

#include <limits>
#include <utility>

namespace Korvan {
namespace {

constexpr int slideDuration = 300;
constexpr int splitPartWidth = 20;
// QWidget keeps its contents margins in 16 bits.
constexpr int lowestMargin = std::numeric_limits<short>::min();

bool isSplit(const QAction *action)
{
    return action && action->property(SplitActionMark).toBool();
}

/// QMenu starts a new column at the bottom of the screen, less this margin.
void keepInOneColumn(QMenu *menu)
{
    QMargins margins = menu->contentsMargins();
    margins.setBottom(lowestMargin);
    menu->setContentsMargins(margins);
}

} // namespace

void PopupMenuPrivate::styleChanged()
{
    QStyleOption option;
    option.initFrom(m_menu);
    const auto metric = [&](QStyle::PixelMetric which) { return m_menu->style()->pixelMetric(which, &option, m_menu); };
    const int panel = metric(QStyle::PM_MenuPanelWidth);
    const int horizontal = panel + metric(QStyle::PM_MenuHMargin);
    const int vertical = panel + metric(QStyle::PM_MenuVMargin);
    m_bar->setMargins(QMargins(horizontal, vertical, horizontal, vertical));
}

void PopupMenuPrivate::updateLayout()
{
    const QPoint topLeft(m_contentMargins.left(), m_contentMargins.top());
    const int height = m_menu->height() - m_contentMargins.top() - m_contentMargins.bottom();
    const int barWidth = m_previewWidget ? m_bar->sizeHint().width() : m_menu->width();
    m_bar->setGeometry(QRect(topLeft, QSize(barWidth, height)));
    if (m_previewWidget) {
        const QSize hint = m_previewWidget->sizeHint();
        m_previewWidget->setGeometry(topLeft.x() + barWidth, topLeft.y(), hint.width(), qMin(height, hint.height()));
    }
}

PopupMenu::PopupMenu(QWidget *parent) : PopupMenu(*new PopupMenuPrivate, parent) {}

PopupMenu::PopupMenu(PopupMenuPrivate &d, QWidget *parent) : QMenu(parent), d(&d)
{
    d.m_menu = this;
    d.m_bar = new PopupMenuBar(this);
    // QMenu's constructor asked the style whether to scroll by itself while this was still a plain QMenu.
    QEvent styleChange(QEvent::StyleChange);
    PopupMenu::changeEvent(&styleChange);
}

PopupMenu::~PopupMenu()
{
    // While QMenu closes, the strip and its view must not call back into what is left of this object.
    delete std::exchange(d->m_bar, nullptr);
}

QWidget *PopupMenu::previewWidget() const
{
    return d->m_previewWidget;
}

void PopupMenu::setPreviewWidget(QWidget *widget)
{
    if (widget == d->m_previewWidget)
        return;
    d->m_previewWidget = widget;
    if (widget) {
        widget->setParent(this);
        widget->setFont(font());
    }
}

int PopupMenu::maxItemCount() const
{
    return d->m_bar->maxViewItemCount();
}

void PopupMenu::setMaxItemCount(int count)
{
    d->m_bar->setMaxViewItemCount(count);
}

QSize PopupMenu::sizeHint() const
{
    QSize size = d->m_bar->sizeHint().grownBy(d->m_contentMargins);
    if (d->m_previewWidget)
        size.rwidth() += d->m_previewWidget->sizeHint().width();
    QStyleOption option;
    option.initFrom(this);
    size = style()->sizeFromContents(QStyle::CT_Menu, &option, size.expandedTo(QApplication::globalStrut()), this);
    // Items beyond the screen's edge could not be reached; those beyond the menu's can.
    size.setHeight(qMin(size.height(), krv_availableGeometry(this).height()));
    return size;
}

void PopupMenu::keyPressEvent(QKeyEvent *event)
{
    const QPointer<PopupMenu> self = this;
    QMenu::keyPressEvent(event);
    // A triggered action may have deleted the menu.
    if (self)
        d->m_bar->keyPressEvent(event);
}

void PopupMenu::paintEvent(QPaintEvent *)
{
    // Without a frame the menu could not be told from the window beneath it.
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.state = QStyle::State_None;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_MenuPanelWidth, &frame, this);
    QStylePainter(this).drawPrimitive(QStyle::PE_FrameMenu, frame);
}

void PopupMenu::resizeEvent(QResizeEvent *)
{
    d->updateLayout();
}

void PopupMenu::showEvent(QShowEvent *event)
{
    // The actions may have changed without a change in the menu's size.
    d->m_bar->updateLayout();
    QMenu::showEvent(event);
}

void PopupMenu::changeEvent(QEvent *event)
{
    QMenu::changeEvent(event);
    if (event->type() == QEvent::StyleChange && d->m_bar)
        d->styleChanged();
}

void PopupMenu::actionEvent(QActionEvent *event)
{
    const bool shown = isVisible();
    if (!shown)
        keepInOneColumn(this);
    QMenu::actionEvent(event);
    if (shown)
        d->m_bar->updateLayout();
}

PopupMenuBar::PopupMenuBar(PopupMenu *menu) : AbstractScrollWidgetBar(menu, Qt::Vertical), m_menu(menu)
{
    setPageIndent(0);
    setItemIndent(0);
    setAmimationSettings(slideDuration, QEasingCurve::OutCubic);
    setFocusProxy(menu);
}

PopupMenuView *PopupMenuBar::menuViewWidget() const
{
    return static_cast<PopupMenuView *>(viewWidget());
}

QWidget *PopupMenuBar::createViewWidget()
{
    return new PopupMenuView(this, m_menu);
}

int PopupMenuBar::getColumnCount() const
{
    return m_menu->actions().size();
}

QSize PopupMenuBar::getColumnSize(int column) const
{
    return m_menu->actionGeometry(m_menu->actions().at(column)).size();
}

void PopupMenuBar::updateLayout()
{
    AbstractScrollWidgetBar::updateLayout();
    PopupMenuView *view = menuViewWidget();
    view->m_offset = getViewOffset().y();
    const QMargins content = m_menu->d->m_contentMargins;
    m_menu->setContentsMargins(content.left(), qMax(lowestMargin, content.top() + view->m_offset), content.right(),
                               qMax(lowestMargin, -view->height()));
}

void PopupMenuBar::keyPressEvent(QKeyEvent *)
{
    const int column = m_menu->actions().indexOf(m_menu->activeAction());
    if (column >= 0)
        ensureVisible(column);
}

PopupMenuView::PopupMenuView(QWidget *parent, PopupMenu *menu) : QWidget(parent), m_menu(menu)
{
    setMouseTracking(true);
}

PopupMenuBar *PopupMenuView::scrollMenuBar() const
{
    return qobject_cast<PopupMenuBar *>(parentWidget());
}

QRect PopupMenuView::itemRect(QAction *action) const
{
    return m_menu->actionGeometry(action).translated(mapFrom(m_menu, QPoint(0, y() - m_offset)));
}

void PopupMenuView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QList<QAction *> actions = m_menu->actions();
    for (QAction *action : actions) {
        const QRect rect = itemRect(action);
        if (!rect.intersects(event->rect()))
            continue;

        StyleOptionMenuScrollItem option;
        m_menu->initStyleOption(&option, action);
        option.rect = rect;
        option.toolTip = action->toolTip();
        if (isSplit(action)) {
            option.text.prepend(QLatin1String(SplitActionMark));
            if (rect.adjusted(0, 0, -splitPartWidth, 0).contains(mapFromGlobal(QCursor::pos())))
                option.checkType = QStyleOptionMenuItem::Exclusive;
        }
        painter.setClipRect(rect);
        style()->drawControl(CommonStyle::CE_RibbonSysMenuItem, &option, &painter, m_menu);
    }
}

QMouseEvent PopupMenuView::inMenuCoordinates(const QMouseEvent *event) const
{
    return {event->type(),    mapTo(m_menu, event->pos()), event->screenPos(), event->button(),
            event->buttons(), event->modifiers()};
}

void PopupMenuView::mousePressEvent(QMouseEvent *event)
{
    QMouseEvent forwarded = inMenuCoordinates(event);
    m_menu->mousePressEvent(&forwarded);
}

void PopupMenuView::mouseReleaseEvent(QMouseEvent *event)
{
    QMouseEvent forwarded = inMenuCoordinates(event);
    m_menu->mouseReleaseEvent(&forwarded);
}

void PopupMenuView::mouseMoveEvent(QMouseEvent *event)
{
    // The menu repaints when the mouse reaches another item, but not when it reaches another part of a split one.
    if (QAction *active = m_menu->activeAction(); isSplit(active))
        update(itemRect(active));
    QMouseEvent forwarded = inMenuCoordinates(event);
    m_menu->mouseMoveEvent(&forwarded);
}

void PopupMenuView::enterEvent(QEvent *event)
{
    m_menu->enterEvent(event);
}

void PopupMenuView::leaveEvent(QEvent *event)
{
    m_menu->leaveEvent(event);
}

} // namespace Korvan
