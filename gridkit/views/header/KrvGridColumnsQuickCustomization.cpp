/*
 * Runs the popup that lists columns as check boxes and keeps boxes and columns in step. Boxes
 * enter and leave through columnCreated and columnDestroying, and updateLayout copies caption,
 * visibility and permission from each column to its box. A click goes the other way: it sets the
 * column's visibility and then refreshes the whole list, while the two links change the columns in
 * a loop inside one view update. Showing the popup refreshes it too, and hiding it makes the view
 * lay itself out again.
 */
#include "KrvGridColumnsQuickCustomization.h"

#include "KrvGrid.h"
#include "KrvGridColumn.h"
#include "KrvGridFieldChooserProvider.h"
#include "KrvGridTexts.h"
#include "KrvGridThemeManager.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewPrimitiveBase.h"
#include "KrvTextLink.h"

#include <QPainter>
#include <QVBoxLayout>

namespace Korvan {

namespace {

constexpr int PopupMargin = 3;
constexpr QMargins BarMargins(0, 4, 0, 4);
constexpr int BarItemIndent = 2;
constexpr int BarPageIndent = 15;

/// A column inside a hidden band cannot be toggled, nor one that may not be hidden.
bool canToggle(const GridViewBase *view, const GridColumnBase *column)
{
    return column->isHidingEnabled() && view->hasVisibleParent(column);
}

} // namespace

TextLinkButton *krv_link_button(const char *text, QWidget *parent)
{
    auto *button = new TextLinkButton(parent);
    button->setWebStyle(true);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The text is translated bare and the parentheses go on afterwards, so translations need not
    // carry them.
    button->setText(QStringLiteral("(%1)").arg(Grid::tr_compatible(text)));
    return button;
}

// The box keeps a plain pointer to its column, so columnDestroying has to remove the box before
// the column is gone. The caption is only a copy, which updateLayout renews.
GridColumnCheckBox::GridColumnCheckBox(GridColumnBase *column) : QCheckBox(column->caption()), m_column(column) {}

GridColumnCustomizationBar::GridColumnCustomizationBar(QWidget *parent) : ScrollWidgetBar(parent, Qt::Vertical) {}

QColor GridColumnCustomizationBar::getButtonColor() const
{
    // Without boxes the result is an invalid QColor, not a shade of the palette.
    if (getWidgetCount() == 0)
        return {};
    return Grid::themeManager()->shadePalette().color(QPalette::Light);
}

GridColumnCheckBox *GridColumnCustomizationBar::findBox(const GridColumnBase *column) const
{
    for (int i = 0; i < getWidgetCount(); ++i) {
        auto *box = qobject_cast<GridColumnCheckBox *>(getWidget(i));
        if (box && box->column() == column)
            return box;
    }
    return nullptr;
}

// The grid is the parent widget and so deletes the popup with itself. In the layout only the bar
// has a stretch factor, so spare height goes to it and not to the links.
GridColumnsQuickCustomization::GridColumnsQuickCustomization(GridFieldChooserProvider *provider)
    : QWidget(provider->view()->grid(), Qt::Popup | Qt::FramelessWindowHint), m_provider(provider),
      m_bar(new GridColumnCustomizationBar(this))
{
    setBackgroundRole(QPalette::Base);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(PopupMargin, PopupMargin, PopupMargin, PopupMargin);
    TextLinkButton *select = krv_link_button(KrvGridFilterSelectAllString, this);
    connect(select, &QAbstractButton::clicked, this, &GridColumnsQuickCustomization::selectClicked);
    layout->addWidget(select);
    TextLinkButton *unselect = krv_link_button(KrvGridFilterUnselectAllString, this);
    connect(unselect, &QAbstractButton::clicked, this, &GridColumnsQuickCustomization::unselectClicked);
    layout->addWidget(unselect);
    m_bar->setMargins(BarMargins);
    m_bar->setItemIndent(BarItemIndent);
    m_bar->setPageIndent(BarPageIndent);
    layout->addWidget(m_bar, 1);
}

void GridColumnsQuickCustomization::columnCreated(GridColumnBase *column)
{
    auto *box = new GridColumnCheckBox(column);
    // The signal is clicked, not toggled: setChecked does not emit it, so updateLayout and
    // setAllVisible can set boxes without running columnBoxClicked again.
    connect(box, &QAbstractButton::clicked, this, &GridColumnsQuickCustomization::columnBoxClicked);
    m_bar->addWidget(box);
}

void GridColumnsQuickCustomization::columnDestroying(GridColumnBase *column)
{
    if (GridColumnCheckBox *box = m_bar->findBox(column)) {
        // The box leaves the bar before it is deleted, so the bar does not keep a pointer to a
        // dead widget.
        m_bar->removeWidget(box);
        delete box;
    }
}

void GridColumnsQuickCustomization::updateLayout()
{
    const GridViewBase *view = m_provider->view();
    for (int i = 0; i < m_bar->getWidgetCount(); ++i) {
        auto *box = qobject_cast<GridColumnCheckBox *>(m_bar->getWidget(i));
        if (!box)
            continue;
        GridColumnBase *column = box->column();
        box->setEnabled(canToggle(view, column));
        if (box->text() != column->caption())
            box->setText(column->caption());
        box->setChecked(column->isVisible());
    }
    m_bar->updateItemsLayout();
    m_bar->updateLayout();
    // New captions change the bar's measure, which the popup's layout would otherwise keep from an earlier pass.
    m_bar->updateGeometry();
    resize(layout()->sizeHint() + QSize(2, 2));
}

bool GridColumnsQuickCustomization::event(QEvent *event)
{
    return QWidget::event(event);
}

void GridColumnsQuickCustomization::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Grid::themeManager()->shadeColor());
    // The rectangle stops short because drawRect with a one-pixel pen reaches one pixel past the
    // QRect. At a width of 100 it spans 0 to 98 and the right line falls on 99, the last visible
    // pixel.
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
}

void GridColumnsQuickCustomization::resizeEvent(QResizeEvent *) {}

void GridColumnsQuickCustomization::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateLayout();
}

void GridColumnsQuickCustomization::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The corner button loses its pressed look.
    m_provider->view()->layout()->update();
}

void GridColumnsQuickCustomization::columnBoxClicked(bool checked)
{
    // The box is known only through sender(), so a direct call of this slot does nothing.
    auto *box = qobject_cast<GridColumnCheckBox *>(sender());
    if (!box)
        return;
    box->column()->setVisible(checked);
    // Showing or hiding one column can change what canToggle says of others, so every box is
    // refreshed.
    updateLayout();
}

void GridColumnsQuickCustomization::setAllVisible(bool visible)
{
    if (m_bar->getWidgetCount() == 0)
        return;
    auto *first = qobject_cast<GridColumnCheckBox *>(m_bar->getWidget(0));
    GridViewBase *view = first->column()->view();
    view->beginUpdate();
    for (int i = m_bar->getWidgetCount() - 1; i >= 0; --i) {
        auto *box = qobject_cast<GridColumnCheckBox *>(m_bar->getWidget(i));
        // Columns that cannot be toggled keep their state under both links; Unselect All leaves a
        // visible column visible if it may not be hidden.
        if (!box || !canToggle(view, box->column()))
            continue;
        box->column()->setVisible(visible);
        // This path does not run updateLayout itself, so the box is set here along with its
        // column.
        box->setChecked(visible);
    }
    view->endUpdate();
}

void GridColumnsQuickCustomization::selectClicked()
{
    setAllVisible(true);
}

void GridColumnsQuickCustomization::unselectClicked()
{
    setAllVisible(false);
}

} // namespace Korvan
