/*
 * Builds a dock's title bar: three tool buttons packed at the end of a row, over the title that
 * the style paints. The constructor wires each button to the dock. updateButtons() turns the
 * dock's auto-hide and floating state into what is visible, so it has to run after either state
 * changes. The size hints come from style metrics, not from the layout.
 */
#include "ZCTitleBarWidget.h"

#include "ZCDockWidget.h"
#include "ZCIcon.h"

#include <QHBoxLayout>
#include <QStyleOptionDockWidget>
#include <QStylePainter>
#include <QToolButton>

namespace {

constexpr int ButtonCount = 3;

} // namespace

ZCTitleBarWidget::ZCTitleBarWidget(ZCDockWidget *pDock, Qt::WindowFlags flags) : QWidget(pDock, flags), m_dock(pDock)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(1);
    // The stretch goes in before the buttons, so it takes the spare width and pushes them to the
    // end.
    row->addStretch();

    const QStyleOptionDockWidget option;
    m_autoHideButton = addButton(ZCIcon(QStringLiteral(":/Resources/tg_autohide.png")));
    m_floatButton = addButton(style()->standardIcon(QStyle::SP_TitleBarNormalButton, &option));
    m_closeButton = addButton(style()->standardIcon(QStyle::SP_TitleBarCloseButton, &option));

    connect(m_autoHideButton, &QToolButton::clicked, pDock, &ZCDockWidget::onAutoOcultable);
    connect(m_floatButton, &QToolButton::clicked, pDock, &ZCDockWidget::onFloating);
    connect(m_closeButton, &QToolButton::clicked, pDock, &QWidget::close);
    m_autoHideButton->setDown(true);
}

QToolButton *ZCTitleBarWidget::addButton(const QIcon &icon)
{
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize);
    auto *button = new QToolButton(this);
    button->setIcon(icon);
    button->setAutoRaise(true);
    button->setMaximumSize(side, side);
    // A button that loses the focus comes up, and the pin must stay down.
    button->setFocusPolicy(Qt::NoFocus);
    // This is the row made by the constructor, so the buttons stand in the order they are added.
    layout()->addWidget(button);
    return button;
}

void ZCTitleBarWidget::updateButtons()
{
    // A docked, pinned dock shows all three buttons with the pin down. An auto-hiding one shows
    // the raised pin and the close button. One that floats without auto-hiding shows none.
    const bool autoHide = m_dock->IsAutoOcultable();
    const bool docked = !m_dock->isFloating();
    m_autoHideButton->setVisible(autoHide || docked);
    m_autoHideButton->setDown(!autoHide);
    m_floatButton->setVisible(!autoHide && docked);
    m_closeButton->setVisible(autoHide || docked);
}

QSize ZCTitleBarWidget::sizeHint() const
{
    return minimumSizeHint();
}

QSize ZCTitleBarWidget::minimumSizeHint() const
{
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize);
    const int margins = 2 * style()->pixelMetric(QStyle::PM_DockWidgetTitleMargin);
    const QSize size(ButtonCount * side + margins, side + margins + style()->pixelMetric(QStyle::PM_TabBarBaseOverlap));
    // With icons of 16, a margin of 2 and no overlap this is 52 by 20, or 20 by 52 for a vertical
    // bar.
    return m_dock->features() & QDockWidget::DockWidgetVerticalTitleBar ? size.transposed() : size;
}

void ZCTitleBarWidget::paintEvent(QPaintEvent *pEvent)
{
    QWidget::paintEvent(pEvent);

    QStyleOptionDockWidget option;
    m_dock->initStyleOption(&option);
    QStylePainter(this).drawControl(QStyle::CE_DockWidgetTitle, option);
}
