/*
 * Paints a data cell, loads its value on demand and hosts the column's editor and buttons.
 * setDataDirty only raises flags; the next paintEvent builds the style option, draws the item
 * frame, and then starts or continues a fade or paints the content, loading it first if it is
 * dirty. loadData makes the editor on first need, hands it the value and asks for the state of the
 * buttons. The abstract class holds the paint and fade logic, and GridTableCellPrimitive supplies
 * the loading, the option and the content.
 */
#include "KrvGridTableCellPrimitive.h"

#include "KrvEffects.h"
#include "KrvGraphicControl.h"
#include "KrvGridColumnHeaderItem.h"
#include "KrvGridEditorRepository.h"
#include "KrvGridPaintHelpers.h"
#include "KrvGridRowLayoutItem.h"
#include "KrvGridRowPrimitive.h"
#include "KrvGridRowsLayoutEngine.h"
#include "KrvGridTableCellButtonGraphic.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"
#include "KrvRichText_p.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace Korvan {

namespace {

constexpr int KrvGridCellPrimitiveId = 8;

bool isCellSelectionPolicy(GridViewBase *view)
{
    const int policy = view->optionsref()->selectionPolicy();
    return policy == GridViewOptions::CellSelection || policy == GridViewOptions::MultiCellSelection;
}

bool isRowSelectionPolicy(GridViewBase *view)
{
    const int policy = view->optionsref()->selectionPolicy();
    return policy == GridViewOptions::RowSelection || policy == GridViewOptions::MultiRowSelection;
}

} // namespace

GridTableCellPrimitiveAbstract::GridTableCellPrimitiveAbstract(GridViewBase *view, GraphicPrimitive *parent,
                                                               GridRowLayoutItem *item, const GridColumn *column)
    : EmbedGraphicPrimitive(parent->control(), parent), m_view(view), m_column(column), m_rowLayoutItem(item)
{}

GridRow GridTableCellPrimitiveAbstract::gridRow() const
{
    return m_rowLayoutItem ? m_rowLayoutItem->gridRowValue() : GridRow();
}

int GridTableCellPrimitiveAbstract::columnIndex() const
{
    if (m_column)
        return m_column->index();
    return m_view->modelController()->focusedColumnIndex();
}

// Loading waits for a paint, so several changes in between cost one load. m_dirtySinceFade tells a
// running fade that its value has changed since it began, and m_justShowed is worked out anew, so
// a later call can withdraw the fade.
void GridTableCellPrimitiveAbstract::setDataDirty()
{
    m_dataDirty = true;
    m_dirtySinceFade = true;
    // Rows that change under the view's own update do not fade in.
    const bool applying = int(m_view->applyingState()) != 0;
    m_justShowed = !applying && m_rowLayoutItem && m_rowLayoutItem->isJustShowed();
}

// A fade spans several paints. The first one starts the effect and leaves the content out, with
// m_dataDirty still set; the next loads the value, and from then on the content is painted at the
// effect's opacity. If setDataDirty is called in between, the fade starts again when one is still
// wanted; otherwise it stops and the content appears at full opacity.
void GridTableCellPrimitiveAbstract::paintEvent(QPainter &painter)
{
    GridEditorStyleOption option;
    initEditorOption(option);
    doPaintItem(painter, option);

    const bool fadeWanted =
        m_justShowed && m_rowLayoutItem && m_rowLayoutItem->engine()->fastScrollEffect() && m_dataDirty;
    Effects *effects = control()->effects();
    SmoothEffect *effect = effects->findEffect(this);
    if (!effect) {
        if (fadeWanted) {
            effect = new SmoothEffect(this);
            effect->startEffect(KrvGridFastScrollEffectDuration);
            // Lowered so that the next paint takes the fading branch below; left raised, it would
            // restart the fade instead of painting the content.
            m_dirtySinceFade = false;
            effects->run(effect);
            return;
        }
        if (m_dataDirty)
            loadData();
        doPaintContent(painter, option);
        return;
    }
    if (!m_dirtySinceFade) {
        if (m_dataDirty)
            loadData();
        if (effect->paintBufferSize() != QSize(width(), height()))
            effect->setPaintBufferSize(width(), height());
        painter.setOpacity(effect->nextFactor());
        doPaintContent(painter, option);
        // Opacity is painter state and would otherwise carry over to whatever is painted with it
        // next.
        painter.setOpacity(1.0);
        return;
    }
    if (fadeWanted) {
        effect->startEffect(KrvGridFastScrollEffectDuration);
        m_dirtySinceFade = false;
        return;
    }
    effects->stop(effect);
    if (m_dataDirty)
        loadData();
    doPaintContent(painter, option);
}

void GridTableCellPrimitiveAbstract::doPaintItem(QPainter &painter, const GridEditorStyleOption &option)
{
    GridRowPrimitiveAbstract *row = m_rowLayoutItem ? m_rowLayoutItem->dataRowGP() : nullptr;
    const QRect rect = boundedRect();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    if (!isRowSelectionPolicy(m_view) && selected && row)
        row->paintSelectedRect(painter, option.palette, rect, isMouseOver());

    const QBrush background =
        option.palette.brush(option.state.testFlag(QStyle::State_On) ? QPalette::AlternateBase : QPalette::Base);
    QStyleOptionViewItem item(option);
    // Selection is handled apart from the style, which would otherwise draw its own highlight on
    // the panel.
    item.state &= ~QStyle::State_Selected;
    // A transparent fill changes nothing, but a printer writes its whole state out again around it, twice over.
    const QPaintDevice *device = painter.device();
    const bool onPaper = device && device->devType() == QInternal::Printer;
    item.backgroundBrush = onPaper ? QBrush() : QBrush(Qt::transparent);
    item.showDecorationSelected = true;
    item.features = QStyleOptionViewItem::None;
    item.rect = rect;
    item.styleObject = nullptr;
    // The cell fills its rectangle only with a visible brush that differs from its row's, or when
    // it has no row.
    if (background.style() != Qt::NoBrush && background.color().alpha() != 0
        && (!row || background != row->backgroundBrush())) {
        QBrush brush = background;
        if (selected) {
            QColor color = brush.color();
            // A selected cell's fill is thinned so that the selection painted beneath shows
            // through: alpha 255 with an opacity of 0.5 becomes 127.
            color.setAlpha(int(color.alpha() * m_view->optionsref()->selectedDecorationOpacity()));
            brush.setColor(color);
        }
        item.backgroundBrush = brush;
    }
    QWidget *widget = m_view->grid();
    widget->style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, &painter, widget);

    // No frame while an editor is open or the grid lacks the focus; while a new row is being
    // edited, only a cell of the new-row item may show one.
    if (m_view->optionsref()->focusFrameEnabled() && option.state.testFlag(QStyle::State_HasFocus) && widget->hasFocus()
        && !m_view->isEditing()
        && (!m_view->isNewRowEditing()
            || (m_rowLayoutItem && m_rowLayoutItem->type() == GridRowLayoutItem::NewRowItem))) {
        const QColor color = row ? (selected ? row->highlightedTextBrush().color() : row->textBrush().color())
                                 : option.palette.color(QPalette::Text);
        krv_draw_focus_frame(painter, color, rect, widget);
    }
}

void GridTableCellPrimitiveAbstract::handler_mousePressEvent(const QPoint &point, QMouseEvent *event)
{
    EmbedGraphicPrimitive::mousePressEvent(point, event);
}

void GridTableCellPrimitiveAbstract::handler_mouseDoubleClickEvent(const QPoint &point, QMouseEvent *event)
{
    EmbedGraphicPrimitive::mouseDoubleClickEvent(point, event);
}

void GridTableCellPrimitiveAbstract::handler_mouseReleaseEvent(const QPoint &point, QMouseEvent *event)
{
    EmbedGraphicPrimitive::mouseReleaseEvent(point, event);
}

GridTableCellPrimitive::GridTableCellPrimitive(GridViewBase *view, GraphicPrimitive *parent, GridRowLayoutItem *item,
                                               const GridColumn *column)
    : GridTableCellPrimitiveAbstract(view, parent, item, column)
{
    setId(KrvGridCellPrimitiveId);
    setVisibility(false);
}

GridTableCellPrimitive::~GridTableCellPrimitive()
{
    resetEditor();
    removeButtons();
}

// Repaints the whole view layout, the row or, without a row slot, the cell alone. With `all` set
// and no layout, nothing happens.
void GridTableCellPrimitive::invalidate(bool all)
{
    if (all) {
        if (GridViewPrimitiveBase *layout = view()->layout())
            layout->update();
    } else if (rowLayoutItem()) {
        rowLayoutItem()->update();
    } else {
        update();
    }
}

GridModelDataBinding *GridTableCellPrimitive::dataBinding() const
{
    return column() ? column()->dataBinding() : nullptr;
}

// Combines the slot's row, the binding's column and the controller's parent. The index is invalid
// when a part is missing, as for an unbound column, so callers test isValid().
QModelIndex GridTableCellPrimitive::modelIndex() const
{
    GridModelDataBinding *binding = dataBinding();
    const GridRow row = gridRow();
    if (!binding || !view() || !row.isValid())
        return {};
    GridModelController *controller = view()->modelController();
    if (!controller->model())
        return {};
    return controller->model()->index(row.modelRowIndex(), binding->column(), controller->parentIndex());
}

QWidget *GridTableCellPrimitive::parent() const
{
    return nullptr;
}

QRect GridTableCellPrimitive::geometry() const
{
    return boundedRect();
}

bool GridTableCellPrimitive::isEnabled() const
{
    if (!column())
        return false;
    GridEditorRepository *repository = const_cast<GridColumn *>(column())->editorRepository();
    if (!repository || !gridRow().isValid() || !repository->isEnabled())
        return false;
    const QModelIndex index = modelIndex();
    return index.isValid() && index.flags().testFlag(Qt::ItemIsEnabled);
}

// Only the cell policies look at the single cell; under every other policy the row's state
// decides.
bool GridTableCellPrimitive::isSelected() const
{
    if (!rowLayoutItem())
        return false;
    if (isCellSelectionPolicy(view()))
        return rowLayoutItem()->isCellSelected(columnIndex());
    return rowLayoutItem()->isRowSelected();
}

void GridTableCellPrimitive::initOption(GridEditorStyleOption *option)
{
    initEditorOption(*option);
}

void GridTableCellPrimitive::showHint(const QString &text) const
{
    // A validation handler's hint may quote the value entered, which may come from anywhere, as a tool tip does.
    const QPoint at = mapToGlobal(boundedRect().topLeft());
    QToolTip::showText(at, krv_shown_tool_tip(text, at), control());
}

void GridTableCellPrimitive::updateCursor(const QCursor &cursor)
{
    setCursor(cursor);
}

void GridTableCellPrimitive::linkActivated(const QString &anchor)
{
    EditorLinkEventArgs args(const_cast<GridColumn *>(column()), gridRow(), anchor);
    emit view()->editorLinkActivated(&args);
}

void GridTableCellPrimitive::update(const QRect &rect)
{
    GridTableCellPrimitiveAbstract::update(rect);
}

void GridTableCellPrimitive::update()
{
    GridTableCellPrimitiveAbstract::update();
}

void GridTableCellPrimitive::focusInEvent(QFocusEvent *event)
{
    GridTableCellPrimitiveAbstract::focusInEvent(event);
    if (m_editor)
        m_editor->focusInEvent(event);
}

void GridTableCellPrimitive::focusOutEvent(QFocusEvent *event)
{
    GridTableCellPrimitiveAbstract::focusOutEvent(event);
    if (m_editor)
        m_editor->focusOutEvent(event);
}

void GridTableCellPrimitive::keyPressEvent(QKeyEvent *event)
{
    GridTableCellPrimitiveAbstract::keyPressEvent(event);
}

void GridTableCellPrimitive::drawBorder(QPainter &painter)
{
    GraphicPrimitive::drawBorder(painter);
}

void GridTableCellPrimitive::toolTipEvent(const QPoint &, QHelpEvent *event)
{
    if (!m_editor)
        return;
    QString text;
    const QModelIndex index = modelIndex();
    const QVariant tip = index.isValid() ? index.data(Qt::ToolTipRole) : QVariant();
    // A valid tip from the model wins even when its text is empty: the editor's text is then not
    // asked for.
    if (tip.isValid()) {
        text = krv_shown_tool_tip(tip.toString(), event->globalPos());
    } else {
        // Cell data is no markup: an elided value shows as it stands.
        text = krv_tool_tip_within_screen(m_editor->getToolTipText(), event->globalPos());
        if (!text.isEmpty() && Qt::mightBeRichText(text))
            text = Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
    }
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), text, view()->grid());
}

// One animation step: updateButtonLayout moves the widths and asks for the next timeout while one
// is unfinished, then the row is repainted with the new margins.
void GridTableCellPrimitive::timeoutEvent()
{
    updateButtonLayout();
    invalidate(false);
}

void GridTableCellPrimitive::loadData()
{
    // Cleared before anything else: a cell without a valid row is not retried at each paint, and a
    // setDataDirty call made by a handler during the load stays in force for the next one.
    m_dataDirty = false;
    const GridRow row = gridRow();
    if (!row.isValid())
        return;
    GridEditor *editor = createEditor();
    GridModelDataBinding *binding = dataBinding();
    if (editor && binding) {
        QVariant value;
        if (editor->isEditMode()) {
            // A value already changed in the editor must not be overwritten by a reload; an
            // unmodified one is refreshed, from the edit role and not the display role.
            if (!editor->isContextModified()) {
                binding->getValue(row.modelRowIndex(), binding->editRole(), value);
                editor->updateContext(value);
            }
        } else {
            binding->getValue(row.modelRowIndex(), binding->displayRole(), value);
            editor->updateContext(value);
        }
    }
    GridColumn *owner = const_cast<GridColumn *>(column());
    for (int i = 0; i < m_buttons.size(); ++i) {
        CellButtonEventArgs args(row, columnIndex(), i);
        emit owner->buttonStateChanged(&args);
        // A buttonStateChanged handler may remove buttons, so the size is checked again before the
        // list is read.
        if (i < m_buttons.size())
            m_buttons[i]->setEnabled(args.isEnabled());
    }
}

// Gathered anew on each call, as selection, hover and focus may differ from one paint to the next.
// A missing slot, column, repository or layout is tolerated: its flags become false and the
// alignment centred.
void GridTableCellPrimitive::initEditorOption(GridEditorStyleOption &option) const
{
    GridRowLayoutItem *item = rowLayoutItem();
    const GridRow row = gridRow();
    GridEditorRepository *repository = column() ? const_cast<GridColumn *>(column())->editorRepository() : nullptr;
    const bool alternate = view()->layout() && view()->layout()->alternatingRowColors(row);
    krv_init_editor_option(view(), &option, dataBinding(), row, columnIndex(), alternate,
                           item && item->type() == GridRowLayoutItem::NewRowItem, isSelected(), isEnabled(),
                           item && item->isRowFocused(), isMouseOver(), getWidgetGeometry(),
                           repository ? repository->alignment() : Qt::AlignCenter);
}

// An embedded widget takes over the painting; without one the editor paints, and before an editor
// exists the content stays blank.
void GridTableCellPrimitive::doPaintContent(QPainter &painter, GridEditorStyleOption &option)
{
    if (widget())
        EmbedGraphicPrimitive::paintEvent(painter);
    else if (m_editor)
        m_editor->paintEvent(painter, option);
}

// A null result is not remembered: without a column, a repository or an editor from it, the next
// call tries again.
GridEditor *GridTableCellPrimitive::createEditor()
{
    if (m_editor)
        return m_editor;
    if (!column())
        return nullptr;
    GridEditorRepository *repository = const_cast<GridColumn *>(column())->editorRepository();
    if (!repository)
        return nullptr;
    m_editor = repository->createEditor();
    if (!m_editor)
        return nullptr;
    // m_editor is already set here, so a nested createEditor call, from initEditor or an
    // editorCreated handler, gets this editor and does not make another.
    m_editor->initEditor(repository, this);
    m_editor->setEditMode(false);
    setWidget(m_editor->getCellWidget());
    // An editor is made on the cell's first use, after its row was laid out: a widget that it shows while idle (a
    // progress bar) takes the cell's font now, zoom included, not at the next layout.
    updateFont();
    emit view()->editorCreated(m_editor);
    return m_editor;
}

// The order matters: the widget leaves the cell first, then m_editor is cleared so that editor()
// is null during the signal, and the editor is deleted last so that editorDestroying carries a
// live pointer. A later createEditor makes a new one.
void GridTableCellPrimitive::resetEditor()
{
    setWidget(nullptr);
    if (!m_editor)
        return;
    GridEditor *editor = m_editor;
    m_editor = nullptr;
    emit view()->editorDestroying(editor);
    delete editor;
}

void GridTableCellPrimitive::createButton(GridCellButtonInfo *info)
{
    m_buttons.append(new GridTableCellButtonGraphic(this, info));
}

void GridTableCellPrimitive::removeButtons()
{
    // The member is emptied before the deletes run, so that code reached from a button's
    // destructor finds no half-deleted list.
    const QList<GridTableCellButtonGraphic *> buttons = m_buttons;
    m_buttons.clear();
    qDeleteAll(buttons);
}

void GridTableCellPrimitive::updateFont()
{
    QWidget *embedded = widget();
    if (!embedded)
        return;
    GridEditorStyleOption option;
    initEditorOption(option);
    if (embedded->font() != option.font)
        embedded->setFont(option.font);
}

// Null while there is no layout, no header layout or no column, so callers have to check.
GridColumnHeaderItem *GridTableCellPrimitive::columnLayoutItem() const
{
    GridViewPrimitiveBase *layout = view()->layout();
    if (!layout || !layout->headerLayout() || !column())
        return nullptr;
    return layout->headerLayout()->getItem(column());
}

} // namespace Korvan
