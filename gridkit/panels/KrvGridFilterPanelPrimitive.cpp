/*
 * Shows the view's filter as a row of controls with a status line below it, and turns clicks on
 * those controls into changes of the filter and the view. Each layout pass goes through
 * placeControls, which first pulls the text, the check mark and the counts from the filter and
 * then places the controls by their new sizes. The history popup is created here but belongs to
 * the view layout, so that it can float over the rows, and it is placed only while it is visible.
 */
#include "KrvGridFilterPanelPrimitive.h"

#include "KrvFilterHistoryPopupPrimitive.h"
#include "KrvGrid.h"
#include "KrvGridCheckBox.h"
#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridEmbedControlPrimitives.h"
#include "KrvGridFilter.h"
#include "KrvGridFilterText_p.h"
#include "KrvGridModelController.h"
#include "KrvGridPaintHelpers.h"
#include "KrvGridScaling.h"
#include "KrvGridShadeButtonPrimitive.h"
#include "KrvGridTexts.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"
#include "KrvScrollableGraphicPrimitive.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

namespace Korvan {

namespace {
constexpr double statusFontScale = 0.9;
constexpr int historyZAboveHeader = 200;
constexpr int historyMargin = 7;
constexpr int historyMaxWidth = 900;
constexpr int historyGap = 14;

QString gridText(const char *text)
{
    return QCoreApplication::translate("Korvan::Grid", text);
}
} // namespace

GridFilterPanelPrimitive::GridFilterPanelPrimitive(GraphicPrimitive *parent, GridViewBase *view)
    : GraphicPrimitive(parent), m_view(view)
{
    // The controls are made before the layout is looked up, so they exist even when there is none.
    // The popup is then never created, and the methods that use it test for that.
    createPanel();
    GridViewPrimitiveBase *layout = viewLayout();
    if (!layout)
        return;
    GridFilterHistory *history = view && view->filter() ? view->filter()->history() : nullptr;
    m_historyPopup = new FilterHistoryPopupPrimitive(layout, history);
    // Lifts the popup above the header: a header at 10 puts it at 210.
    m_historyPopup->setZIndex(layout->headerArea()->zIndex() + historyZAboveHeader);
    m_historyPopup->setWinVisible(false);
    ScrollableGraphicPrimitive::setFixedGPX(m_historyPopup, true);
    ScrollableGraphicPrimitive::setFixedGPY(m_historyPopup, true);
}

GridFilterPanelPrimitive::~GridFilterPanelPrimitive()
{
    // The popup is a child of the view layout and would outlive this panel, so it is deleted by
    // hand.
    delete m_historyPopup.data();
}

FilterHistoryPopupPrimitive *GridFilterPanelPrimitive::historyPopup() const
{
    return m_historyPopup.data();
}

void GridFilterPanelPrimitive::createPanel()
{
    m_activeBox = new GridCheckBoxPrimitive(this, true);
    // clicked is sent for the user's clicks but not for setChecked, so setFilterChecked can follow
    // the filter without calling back into checkFilterActive.
    connect(m_activeBox->checkBox(), &QAbstractButton::clicked, this, &GridFilterPanelPrimitive::checkFilterActive);

    m_textButton = new GridShadeButtonPrimitive(this);
    m_textButton->setAutoRaise(true);
    m_textButton->setSubButton(true);
    connect(m_textButton, &GridShadeButtonPrimitive::clicked, this, &GridFilterPanelPrimitive::filterTextClicked);

    m_pin = new GridPinButtonPrimitive(m_view, this);
    m_pin->setSubButton(true);
    connect(m_pin, &GridShadeButtonPrimitive::clicked, this, &GridFilterPanelPrimitive::autoHideClicked);

    m_editButton = new GridPushButtonPrimitive(this);
    m_editButton->setText(gridText(KrvGridFilterEditFilterString));
    m_editButton->setSubButton(true);
    connect(m_editButton, &GridShadeButtonPrimitive::clicked, this, &GridFilterPanelPrimitive::editFilterClicked);

    m_closeButton = new GridCloseButtonPrimitive(this);
    m_closeButton->setSubButton(true);
    connect(m_closeButton, &GridShadeButtonPrimitive::clicked, this, &GridFilterPanelPrimitive::closeFilterClicked);
}

// Climbs the parents until one is a view layout, and answers null when none is. The result is not
// kept, so callers look it up and test it each time.
GridViewPrimitiveBase *GridFilterPanelPrimitive::viewLayout() const
{
    for (GraphicPrimitive *p = parentGP(); p; p = p->parentGP())
        if (auto *layout = dynamic_cast<GridViewPrimitiveBase *>(p))
            return layout;
    return nullptr;
}

void GridFilterPanelPrimitive::setFilterText(const QString &text)
{
    m_textButton->setText(text);
}

void GridFilterPanelPrimitive::setFilterChecked(bool checked)
{
    m_activeBox->setChecked(checked);
}

void GridFilterPanelPrimitive::setFilterStatus(int rows, int filteredRows, int conditions)
{
    // Each arg() fills the lowest-numbered marker still left in the text, so the order of the
    // calls decides which count lands where.
    m_status = gridText(KrvGridFilterStatusText).arg(rows).arg(filteredRows).arg(conditions);
}

QSize GridFilterPanelPrimitive::sizeHint()
{
    // A positive height in the options overrides the computed one. The width is 0 in both cases,
    // which leaves it to whoever places the panel.
    if (m_view && m_view->optionsref()->filterPanelHeight() > 0)
        return {0, m_view->optionsref()->filterPanelHeight()};
    const QSize status =
        krv_get_column_sizeHint(nullptr, control(), control()->font(), statusFontScale, QStringLiteral("Ag"), nullptr);
    // With a button 24 high and a status line of 14 this gives 47. The control row takes the first
    // 30 pixels and the status line starts at 30, so it has 17 left.
    return {0, m_textButton->sizeHint().height() + status.height() + 9};
}

void GridFilterPanelPrimitive::updateLayout()
{
    // The view layout places the panel afterwards, often at the same rectangle, which then tells nothing; placing
    // the controls here keeps the texts in step with the filter all the same.
    if (visibility())
        placeControls();
}

void GridFilterPanelPrimitive::resizeEvent(const QRect &rect)
{
    GraphicPrimitive::resizeEvent(rect);
    placeControls();
}

void GridFilterPanelPrimitive::placeControls()
{
    // Has to come first: it sets the text of the button, and the size hints below depend on it.
    updateHistoryPopupLayout();
    const Qt::LayoutDirection direction = control()->layoutDirection();
    const QRect bounded = boundedRect();
    QRect row(QPoint(bounded.left() + 3, bounded.top()),
              QPoint(bounded.right() - 3, bounded.top() + m_textButton->sizeHint().height() + 5));
    // Puts a control into what is left of the row and answers its width, which the caller takes
    // off the row before the next one is placed.
    const auto place = [&](GraphicPrimitive *primitive, Qt::Alignment alignment, QSize size) {
        primitive->setRect(QStyle::alignedRect(direction, alignment, size, row));
        return size.width();
    };

    // With a row starting at 3 and a pin 20 wide, the next control starts at 3 + 20 + 4 = 27.
    row.setLeft(row.left() + place(m_pin, Qt::AlignLeft | Qt::AlignVCenter, m_pin->sizeHint()) + 4);
    row.setLeft(row.left() + place(m_activeBox, Qt::AlignLeft | Qt::AlignVCenter, m_activeBox->sizeHint()) + 4);
    row.setRight(row.right() - place(m_closeButton, Qt::AlignRight | Qt::AlignVCenter, m_closeButton->sizeHint()) - 6);
    const bool editable = m_view && m_view->optionsref()->allowFilterEditor();
    // When the options forbid the editor, the button is hidden and its width stays with the filter
    // text.
    m_editButton->setVisibility(editable);
    if (editable)
        row.setRight(row.right() - place(m_editButton, Qt::AlignRight | Qt::AlignVCenter, m_editButton->sizeHint())
                     - 3);
    const QSize text = m_textButton->sizeHint();
    // The text button comes last and gets what the others leave, so a long filter text is cut
    // rather than running over them: 420 wanted in a row of 300 gives 300. The inner qMax keeps
    // the width from going negative in a very narrow panel.
    place(m_textButton, Qt::AlignCenter, QSize(qMin(text.width(), qMax(0, row.width())), text.height()));
}

// Does two separate things: it places the popup if that is open, and it refreshes what the
// controls show if the panel itself is visible.
void GridFilterPanelPrimitive::updateHistoryPopupLayout()
{
    GridViewPrimitiveBase *layout = viewLayout();
    if (m_historyPopup && layout && m_historyPopup->visibility()) {
        const QSize hint = m_historyPopup->sizeHint();
        // The smallest of three widths wins: the popup's own, the panel's less a margin on both
        // sides, and the fixed maximum. A hint of 1000 over a panel 800 wide gives 786.
        const int width = qMin(qMin(hint.width(), this->width() - 2 * historyMargin), historyMaxWidth);
        // Over a grid too short to hold it above the panel, the balloon stays inside the grid's top and covers part of
        // the panel, so that every entry can still be reached.
        const int top = qMax(layout->rect().top(), layout->rect().bottom() - height() - historyGap - hint.height());
        m_historyPopup->setRect(QRect(layout->rect().left() + historyMargin, top, width, hint.height()));
        m_historyPopup->updateLayout();
    }
    if (!visibility() || !m_view || !m_view->filter())
        return;
    GridFilter *filter = m_view->filter();
    setFilterText(krv_filter_text(filter, filter->condition()));
    setFilterChecked(filter->isActive());
    const GridModelController *controller = m_view->modelController();
    setFilterStatus(controller->getPureRowCount(), controller->getRecordCount(), filter->conditionCount());
}

void GridFilterPanelPrimitive::paintEvent(QPainter &painter)
{
    QRect area = boundedRect();
    // Starts just below the control row, whose height is the button's plus 6; sizeHint reserves
    // its room by the same measure.
    area.setTop(area.top() + m_textButton->height() + 6);

    painter.save();
    painter.setFont(krv_font_apply_scale(control()->font(), statusFontScale));
    painter.setRenderHint(QPainter::Antialiasing);
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    document.setUseDesignMetrics(true);
    QTextOption option = document.defaultTextOption();
    option.setAlignment(Qt::AlignRight);
    document.setDefaultTextOption(option);
    // A copy, so the header's text color goes into this drawing alone and not into the control's
    // palette.
    QPalette palette = control()->palette();
    if (m_view) {
        document.setDefaultFont(krv_font_apply_scale(m_view->optionsref()->groupsHeaderTextFont(), statusFontScale));
        palette.setColor(QPalette::Text, m_view->optionsref()->groupsHeaderTextColor());
    }
    document.setHtml(m_status);
    // Right alignment needs a width to align against; without one the document would be only as
    // wide as its text.
    document.setTextWidth(area.width());
    krv_QTextDocument_draw(painter, &document, palette, area);
    painter.restore();
}

void GridFilterPanelPrimitive::mouseOverEvent(const QPoint &)
{
    if (GridViewPrimitiveBase *layout = viewLayout())
        layout->showFooter();
}

void GridFilterPanelPrimitive::mouseOutEvent()
{
    if (GridViewPrimitiveBase *layout = viewLayout())
        layout->hideFooter();
}

void GridFilterPanelPrimitive::checkFilterActive(bool checked)
{
    GridFilter *filter = m_view->filter();
    // Nothing changes when the filter is already in the wanted state, which saves opening an
    // update for it.
    if (filter->isActive() == checked)
        return;
    GridViewUpdateScope update(m_view);
    filter->setActive(checked);
}

void GridFilterPanelPrimitive::filterTextClicked()
{
    setHistoryWindowVisible(!isHistoryWindowVisible());
}

bool GridFilterPanelPrimitive::isHistoryWindowVisible() const
{
    return m_historyPopup && m_historyPopup->visibility();
}

void GridFilterPanelPrimitive::setHistoryWindowVisible(bool visible)
{
    if (!m_historyPopup)
        return;
    // The popup has to be visible before the layout runs, because updateHistoryPopupLayout skips a
    // hidden one and it would come up at its old place. Hiding needs no layout.
    m_historyPopup->setWinVisible(visible);
    if (!visible)
        return;
    if (GridViewPrimitiveBase *layout = viewLayout()) {
        layout->updateLayout();
        layout->update();
    }
}

void GridFilterPanelPrimitive::closeFilterClicked()
{
    // Lives until the method returns, so hiding the panel and clearing the filter both happen
    // within one update.
    GridViewUpdateScope update(m_view);
    m_view->hideFilterPanel();
    // Unlike the check box, which only switches the filter off and keeps its condition, closing
    // drops the condition as well.
    m_view->filter()->clear();
    m_view->filter()->setActive(false);
    m_view->requestUpdateLayout();
}

void GridFilterPanelPrimitive::autoHideClicked()
{
    GridViewOptions *options = m_view->optionsref();
    options->setFilterAutoHide(!options->filterAutoHide());
    // The pin was given the view, not the new setting, so it is told to repaint after the option
    // flips.
    m_pin->update();
}

void GridFilterPanelPrimitive::editFilterClicked()
{
    m_view->showFilterEditor();
}

} // namespace Korvan
