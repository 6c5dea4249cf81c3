/*
 * Hosts a tree of group and value rows under one root group, places it inside the margins and
 * paints the background and the rows' add and remove buttons. updateLayout() has the root measure
 * the tree, then renews the tab order and reports the new size to the surrounding layout;
 * beginUpdate() and endUpdate() hold that back while rows are being added. Conditions are handed
 * straight to and from the root, which walks its rows recursively.
 */
#include "KrvFilterEditor.h"

#include "KrvDpi.h"
#include "KrvFilterEditorGroupWidget.h"
#include "KrvFilterEditorValueWidget.h"
#include "KrvGridColumnHelperWidgets.h"
#include "KrvGridFilterGroupCondition.h"
#include "KrvGridShadeButtonPrimitive.h"
#include "KrvGridThemeManager.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvTextLink.h"

#include <QPainter>

namespace Korvan {

namespace {

// These sizes are unscaled; each goes through krv_DPIScaled() where it is used.
constexpr QSize EditorHint(400, 200);
constexpr int AddButtonPadding = 5;
constexpr int RemoveButtonSide = 17;

} // namespace

// The root's constructor already reads operatorColor() from this half-built editor, so
// m_operatorColor must stay declared before m_root.
FilterEditor::FilterEditor(GridViewBase *view, QWidget *parent)
    : QWidget(parent), m_view(view), m_root(new FilterEditorGroupWidget(this, this))
{}

FilterEditor::~FilterEditor()
{
    // The rows point back to the editor, so they go while it is still whole; otherwise ~QWidget()
    // would delete them later.
    delete m_root;
}

GridFilter *FilterEditor::filter() const
{
    return m_view ? m_view->filter() : nullptr;
}

void FilterEditor::beginUpdate()
{
    ++m_updateCount;
}

void FilterEditor::endUpdate()
{
    // An unmatched call is ignored, so the count cannot fall below zero.
    if (m_updateCount == 0)
        return;
    if (--m_updateCount == 0)
        updateLayout();
}

void FilterEditor::updateLayout()
{
    if (m_updateCount > 0)
        return;
    // The root works out its own size and puts itself at 0, 0, so it can be moved inside the
    // margins only afterwards.
    m_root->updateLayout();
    const QMargins margins = contentsMargins();
    m_root->setGeometry(margins.left(), margins.top(), m_root->width(), m_root->height());
    orderTabs();
    // minimumSizeHint() follows the root's size, so the surrounding layout has to be told to ask
    // again.
    updateGeometry();
}

QList<QWidget *> FilterEditor::tabStops() const
{
    QList<QWidget *> stops;
    m_root->appendTabStops(stops);
    return stops;
}

void FilterEditor::orderTabs()
{
    // The root's operator button stays where the window's chain had it; each stop after it moves behind the one
    // before. Qt leaves a widget that takes no focus where it is.
    const QList<QWidget *> stops = tabStops();
    QWidget *previous = nullptr;
    for (QWidget *stop : stops) {
        if (stop->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            setTabOrder(previous, stop);
        previous = stop;
    }
}

// The stops come in reading order, so the first column list found belongs to the topmost value row
// at any depth. A group's own buttons have a group as parent, and the cast passes over them.
QWidget *FilterEditor::startWidget() const
{
    const QList<QWidget *> stops = tabStops();
    for (QWidget *stop : stops) {
        const auto *row = qobject_cast<FilterEditorValueWidget *>(stop->parentWidget());
        if (row && stop == row->columnList())
            return stop;
    }
    return m_root->addButton();
}

GridFilterGroupCondition *FilterEditor::createCondition() const
{
    return m_root->createCondition();
}

void FilterEditor::applyCondition(GridFilterGroupCondition *group)
{
    beginUpdate();
    m_root->applyCondition(group);
    endUpdate();
}

// With a scaled hint of 400 x 200 and conditions that need 450 x 120, the result is 450 x 200.
QSize FilterEditor::sizeHint() const
{
    // The scaled size alone cuts the conditions where fonts do not follow the resolution the kit scales by.
    return krv_DPIScaled(EditorHint, this).expandedTo(minimumSizeHint());
}

// This is the size from the last layout, so it can be out of date while an update is open.
QSize FilterEditor::minimumSizeHint() const
{
    return m_root->size().grownBy(contentsMargins());
}

void FilterEditor::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (const GridViewOptions *options = m_view ? m_view->optionsref() : nullptr) {
        // The colour goes first so that it shows through wherever the brush does not cover it.
        painter.fillRect(rect(), options->backgroundColor());
        painter.fillRect(rect(), options->groupsHeaderBrush());
    }
}

void FilterEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateLayout();
}

// A square as high as a capital and a descender plus the padding: text 14 pixels high gives 19 x
// 19 at a scale of one.
QSize AddButton::sizeHint() const
{
    const int side = fontMetrics().boundingRect(QStringLiteral("Ag")).height() + krv_DPIScaled(AddButtonPadding, this);
    return {side, side};
}

void AddButton::paintEvent(QPaintEvent *)
{
    const QPixmap pixmap = krv_theme_icon(GridThemeManager::FilterAddConditionIcon, size(), nullptr);
    QPainter painter(this);
    if (isDown() && underMouse()) {
        const int shift = krv_DPIScaled(1, this);
        painter.translate(shift, shift);
    }
    painter.drawPixmap(0, 0, pixmap);
    // The pressed icon's shift must not move the focus frame.
    painter.resetTransform();
    krv_paint_focus_frame(this, painter);
}

QSize RemoveButton::sizeHint() const
{
    return krv_DPIScaled(QSize(RemoveButtonSide, RemoveButtonSide), this);
}

void RemoveButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    GridCloseButtonPrimitive::paint(painter, rect(), isDown(), underMouse(), this);
    krv_paint_focus_frame(this, painter);
}

} // namespace Korvan
