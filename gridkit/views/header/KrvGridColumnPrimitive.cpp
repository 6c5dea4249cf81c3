/*
 * Lays out the header of a grid column and turns mouse input on it into clicks, link activation,
 * drags and tool tips. updateLayout() first makes or removes the inner buttons to match the
 * visibility predicates, then places them, and an in-header editor gets what is left between them.
 * sizeHint() reckons the same room without placing anything. The rich-text document, kept only
 * while the column has a visible HTML caption, serves measuring, painting and the search for
 * links; that search relies on the text rectangle that the last paint stored.
 */
#include "KrvGridColumnPrimitive.h"

#include "KrvDpi.h"
#include "KrvGrid.h"
#include "KrvGridCheckBox.h"
#include "KrvGridColumn.h"
#include "KrvGridColumnEditor.h"
#include "KrvGridColumnEditorPrimitive.h"
#include "KrvGridColumnHeaderButtons.h"
#include "KrvGridColumnHeaderLayout.h"
#include "KrvGridDropZones.h"
#include "KrvGridEmbedControlPrimitives.h"
#include "KrvGridEventArgs.h"
#include "KrvGridScaling.h"
#include "KrvGridTableDragColumnObject.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"
#include "KrvRichText_p.h"

#include <QAbstractTextDocumentLayout>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTextDocument>
#include <QToolTip>

namespace Korvan {

namespace {

constexpr int ColumnHeaderId = 4;
/// The grid's metric of the small buttons inside a header.
constexpr int HeaderButtonMetric = 0xF0000009;
/// The menu button's distance from the header's top left corner, before zoom.
constexpr int MenuButtonInset = 2;

// Rounds to the nearest pixel, so 15 at a zoom of 1.25 is 18.75 and becomes 19. Lengths are
// rounded one by one and then added, here and in updateLayout(); rounding a sum instead could
// differ by a pixel.
int scaled(int length, double zoom)
{
    return qRound(length * zoom);
}

/// The width beside the caption that the header's menu button, check box and filter button take at the zoom.
int buttonsRoom(GridColumnPrimitive &header, double zoom)
{
    const int margin = scaled(krv_getPixelMetric(QStyle::PM_HeaderMargin, header.control()), zoom);
    const int button = scaled(krv_getPixelMetric(HeaderButtonMetric, header.control()), zoom);
    // The terms mirror updateLayout(): the menu button stands at its own inset, the filter button
    // adds a margin. With a margin of 4 and buttons of 16 at zoom 1, both together take 2 + 16 + 4
    // + 16 = 38.
    int room = 0;
    if (header.isMenuButtonVisible())
        room += scaled(MenuButtonInset, zoom) + button;
    if (header.isFilterButtonVisible())
        room += margin + button;
    if (header.isCheckBoxVisible()) {
        // A size hint can be asked for before the first layout, and the width comes from the box
        // itself, so the box has to exist by now.
        header.createCheckBoxButton();
        room += scaled(header.checkBox()->sizeHint().width(), zoom);
    }
    return room;
}

} // namespace

// The inner buttons are left to updateLayout(): called from this constructor, the virtual
// predicates would not reach a subclass's overrides. The column is only pointed to, not owned.
GridColumnPrimitive::GridColumnPrimitive(GraphicPrimitive *parent, GridColumnBase *column)
    : GridColumnPrimitiveBase(parent), m_column(column)
{
    setId(ColumnHeaderId);
    updateHTMLDocument();
}

// Defined here, where QTextDocument is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
GridColumnPrimitive::~GridColumnPrimitive() = default;

GridViewBase *GridColumnPrimitive::view() const
{
    return m_column->view();
}

double GridColumnPrimitive::zoomFactor() const
{
    return view()->optionsref()->zoomFactor();
}

QFont GridColumnPrimitive::getFont() const
{
    return krv_font_apply_scale(m_column->font(), zoomFactor());
}

void GridColumnPrimitive::createEditorGraphic()
{
    GridColumnEditor *editor = m_column->columnEditor();
    if (!editor)
        return;
    // The former graphic goes first, so a repeated call replaces it instead of leaking it.
    deleteEditorGraphic();
    m_editorGraphic = new GridColumnEditorPrimitive(this, m_column);
    m_editorGraphic->setBorder(editor->borderThickness());
    // An editor may give no widget; the graphic then stays, with its border but without a widget.
    if (QWidget *widget = editor->createWidget(m_column)) {
        widget->setAttribute(Qt::WA_NoSystemBackground);
        m_editorGraphic->setWidget(widget);
    }
}

void GridColumnPrimitive::deleteEditorGraphic()
{
    // The member is null before the destructor runs, so code reached from there finds no
    // half-destroyed editor. Deleting null does nothing, so no check is needed.
    delete std::exchange(m_editorGraphic, nullptr);
}

// Brings the button in line with the predicate, and can be called at any time: a button that is
// still wanted is kept, not remade. The menu button and the check box follow the same pattern.
void GridColumnPrimitive::createFilterButton()
{
    if (!isFilterButtonVisible()) {
        delete std::exchange(m_filterButton, nullptr);
    } else if (!m_filterButton) {
        // The cast is unchecked. An override of isFilterButtonVisible() may return true only for a
        // GridColumn, which checkFilterButtonVisible() makes sure of.
        m_filterButton = new GridTableColumnFilterButton(static_cast<GridColumn *>(m_column), this);
    }
}

void GridColumnPrimitive::createMenuButton()
{
    if (!isMenuButtonVisible())
        delete std::exchange(m_menuButton, nullptr);
    else if (!m_menuButton)
        m_menuButton = new GridTableColumnMenuButton(m_column, this);
}

void GridColumnPrimitive::createCheckBoxButton()
{
    if (!isCheckBoxVisible()) {
        delete std::exchange(m_checkBox, nullptr);
        return;
    }
    if (m_checkBox)
        return;
    // The connection is made once, together with the box. clicked() is emitted for user clicks but
    // not for setChecked(), so updateLayout() can copy the column's state into the box without it
    // coming back as a change.
    m_checkBox = new GridCheckBoxPrimitive(this, false);
    if (auto *column = qobject_cast<GridColumn *>(m_column))
        QObject::connect(m_checkBox->checkBox(), &QAbstractButton::clicked, column, &GridColumn::setChecked);
}

// A null column, or one that is not a GridColumn, gives false, since qobject_cast turns both into
// null.
bool GridColumnPrimitive::checkFilterButtonVisible(const GridColumnBase *column)
{
    const auto *dataColumn = qobject_cast<const GridColumn *>(column);
    return dataColumn && dataColumn->isFilterButtonVisible();
}

bool GridColumnPrimitive::checkMenuButtonVisible(const GridColumnBase *column)
{
    return qobject_cast<const GridColumn *>(column) && column->isMenuButtonVisible();
}

// This predicate and the next two answer false here, so a plain header gets no inner buttons; a
// subclass switches them on by overriding.
bool GridColumnPrimitive::isCheckBoxVisible() const
{
    return false;
}

bool GridColumnPrimitive::isMenuButtonVisible() const
{
    return false;
}

bool GridColumnPrimitive::isFilterButtonVisible() const
{
    return false;
}

void GridColumnPrimitive::updateHTMLDocument()
{
    const QString html = m_column->htmlCaption();
    if (!m_column->isCaptionVisible() || html.isEmpty()) {
        // A null document is the sign of a plain or hidden caption; painting, measuring and the
        // link search all test for it.
        m_document.reset();
        return;
    }
    if (!m_document) {
        m_document = std::make_unique<GridTextDocument>();
        // Without a margin the text begins right at the corner of the text rectangle, so mouse
        // points need no further offset.
        m_document->setDocumentMargin(0);
    }
    krv_set_document_html(m_document.get(), html);
}

// Vertical text runs upwards, so the distance from the bottom of the rectangle becomes x and the
// distance from its left side becomes y. With a rectangle at (10, 5) of 20 x 100, the point (13,
// 95) has dx 3 and dy 90 and gives (100 - 90, 3) = (10, 3).
QPoint GridColumnPrimitive::translateMouseToTextDocument(const QPoint &point) const
{
    const int dx = point.x() - m_textRect.left();
    const int dy = point.y() - m_textRect.top();
    if (m_column->textOrientation() == Qt::Vertical)
        return {m_textRect.height() - dy, dx};
    return {dx, dy};
}

QString GridColumnPrimitive::anchorAt(const QPoint &point) const
{
    if (!m_document)
        return {};
    return m_document->documentLayout()->anchorAt(translateMouseToTextDocument(point));
}

void GridColumnPrimitive::updateLinkCursor(const QPoint &point)
{
    const bool overLink = m_document && !anchorAt(point).isEmpty();
    setCursor(overLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void GridColumnPrimitive::updateLayout()
{
    // The buttons come first, because the placing below goes by which of the members are set.
    createFilterButton();
    createMenuButton();
    createCheckBoxButton();
    if (m_checkBox) {
        if (auto *column = qobject_cast<GridColumn *>(m_column))
            m_checkBox->setChecked(column->isChecked());
    }

    const double zoom = zoomFactor();
    const int margin = scaled(krv_getPixelMetric(QStyle::PM_HeaderMargin, control()), zoom);
    const int iconSize = scaled(krv_getPixelMetric(QStyle::PM_SmallIconSize, control()), zoom);
    const int button = scaled(krv_getPixelMetric(HeaderButtonMetric, control()), zoom);
    int x = margin;
    if (m_menuButton) {
        const int corner = scaled(MenuButtonInset, zoom);
        m_menuButton->setRect(QRect(corner, corner, button, button));
        // QRect::right() is the last pixel inside: a button of 16 at 2 ends at 17, and the next
        // item starts at 18.
        x = m_menuButton->rect().right() + 1;
    }
    if (m_checkBox) {
        m_checkBox->setNativeStyle(false);
        const QSize hint = m_checkBox->sizeHint();
        const QSize box(scaled(hint.width(), zoom), scaled(hint.height(), zoom));
        m_checkBox->setRect(QRect(QPoint(x, (height() - box.height()) / 2), box));
        x += box.width();
    }
    int rightReserve = margin;
    if (m_filterButton) {
        m_filterButton->setRect(QRect(width() - button - margin, margin, button, button));
        // Keeps a margin on both sides of the button. In a header 200 wide with a margin of 4 and
        // a button of 16, the button covers 180 to 195 and the editor ends at 200 - 1 - 24 = 175.
        rightReserve = m_filterButton->width() + 2 * margin;
    }
    if (m_editorGraphic) {
        const auto *column = qobject_cast<const GridColumn *>(m_column);
        // The sort mark is painted before the editor, so a sorted column moves the editor right by
        // the mark and its margin.
        if (column && column->sortOrder() != SortNone)
            x += margin + iconSize;
        m_editorGraphic->setRect(QRect(QPoint(x, margin), QPoint(width() - 1 - rightReserve, height() - 1 - margin)));
    }
}

QSize GridColumnPrimitive::sizeHint()
{
    const double zoom = zoomFactor();
    const QSize caption = krv_get_column_sizeHint(m_column, control(), view()->getColumnFont(m_column), zoom,
                                                  m_column->caption(), m_document.get());
    const int fixedHeight = scaled(view()->getColumnHeight(m_column), zoom);
    // A column height that comes to less than 1 after zoom sets nothing, and the caption decides.
    const int height = fixedHeight >= 1 ? fixedHeight : caption.height();
    // The column counts its header buttons at their unzoomed size, while the caption is laid out beside them at the
    // zoom: a header fitted to its hint keeps at least the room they take there, so that they leave the caption whole.
    int extra = qMax(m_column->extraWidth(), buttonsRoom(*this, zoom));
    if (m_editorGraphic) {
        const int margin = scaled(krv_getPixelMetric(QStyle::PM_HeaderMargin, control()), zoom);
        extra += scaled(m_editorGraphic->sizeHint().width(), zoom) + 2 * margin + 2;
    }
    // Along a vertical caption the text length counts as height, while the room for the buttons is
    // still added to the width.
    if (m_column->textOrientation() == Qt::Vertical)
        return {height + extra, caption.width()};
    return {caption.width() + extra, height};
}

void GridColumnPrimitive::mouseMoveEvent(const QPoint &point, QMouseEvent *)
{
    updateLinkCursor(point);
}

void GridColumnPrimitive::mousePressEvent(const QPoint &, QMouseEvent *)
{
    update();
}

void GridColumnPrimitive::mouseDoubleClickEvent(const QPoint &point, QMouseEvent *event)
{
    // Qt sends a double click in place of the second press, so it has to count as a press too.
    mousePressEvent(point, event);
}

void GridColumnPrimitive::mouseReleaseEvent(const QPoint &point, QMouseEvent *event)
{
    update();
    if (!checkClickEvent(event, false))
        return;
    const QString anchor = anchorAt(point);
    if (!anchor.isEmpty()) {
        ColumnLinkEventArgs args(m_column, anchor);
        // Handled is the default: a receiver must clear it to let the click go on to the column,
        // and with no receiver a click on a link does not reach doClick(). The arguments live on
        // the stack and are valid only during the emit.
        args.setHandled(true);
        Q_EMIT view()->columnLinkActivated(&args);
        if (args.isHandled()) {
            event->accept();
            return;
        }
    }
    doClick(event);
}

void GridColumnPrimitive::doClick(QMouseEvent *event)
{
    m_column->click(event);
}

void GridColumnPrimitive::mouseOverEvent(const QPoint &)
{
    update();
}

void GridColumnPrimitive::mouseOutEvent()
{
    update();
}

ColumnMovePosition GridColumnPrimitive::getMovePositionByPoint(const QPoint &point, bool edgeZones) const
{
    // The zone number is cast as it is, so the values of ColumnMovePosition must agree with what
    // the function returns.
    return ColumnMovePosition(krv_get_column_layout_zone(this, point, view()->layout()->orientation(), edgeZones));
}

bool GridColumnPrimitive::checkDragDropEvent(const QPoint &point, GridDragDropObject *object)
{
    // A null object or another kind of drag gives null here and is refused.
    auto *drag = qobject_cast<GridTableDragColumnObject *>(object);
    return drag && drag->checkDropColumnTarget(point, this);
}

void GridColumnPrimitive::toolTipEvent(const QPoint &, QHelpEvent *event)
{
    const QString text = krv_shown_tool_tip(m_column->getToolTipText(), event->globalPos());
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), text, control());
}

GridDragDropObject *GridColumnPrimitive::createDragDropObject(const QPoint &point)
{
    update();
    // A null result means that the view does not let this column be moved.
    if (!view()->checkMove(m_column))
        return nullptr;
    return view()->layout()->createDragDropColumnObject(m_column, point, this);
}

} // namespace Korvan
