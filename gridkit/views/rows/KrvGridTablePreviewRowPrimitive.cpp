/*
 * Shows a record's preview as rich text or as an embedded widget, together with the button that
 * expands and collapses it. Loading decides between widget, plain text, markup and a notice, but
 * text with content reaches the document only at the paint, cut to the visible area. The paint
 * also records the text rectangle that link lookup for moves and clicks relies on. The expanded
 * state lives in the view's layout, where the button toggles it, and the static size calculation
 * reads it from there as well.
 */
#include "KrvGridTablePreviewRowPrimitive.h"

#include "KrvDpi.h"
#include "KrvGraphicControl.h"
#include "KrvGrid.h"
#include "KrvGridColumnHelperWidgets.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridPaintHelpers.h"
#include "KrvGridRowConstants_p.h"
#include "KrvGridRowLayoutItem.h"
#include "KrvGridScaling.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"
#include "KrvRichText_p.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>

namespace Korvan {

namespace {

constexpr int KrvGridPreviewCellPrimitiveId = 9;
/// The room between the preview's text and its edges.
constexpr int KrvGridPreviewTextMargin = 3;
/// The width that the expand button adds to its caption, at zoom 1.
constexpr int KrvGridPreviewButtonTextIndent = 30;
constexpr double KrvGridPreviewButtonTextOpacity = 0.6;

const char emptyPreviewText[] = "<b><font color='#FF0000'>Preview is empty.</font></b>";
// A text that the grid does not lay out shows why, as a preview without a text does.
const char refusedPreviewText[] = "<b><font color='#FF0000'>%1</font></b>";

bool isVerticalRows(GridViewBase *view)
{
    return view->layout()->orientation() == Qt::Vertical;
}

int zoomedMargin(GridViewBase *view)
{
    return qRound(view->optionsref()->zoomFactor() * krv_getPixelMetric(QStyle::PM_HeaderMargin, view->grid()));
}

/// Maps a rectangle into a painter rotated by -90 degrees.
QRect rotatedRect(const QRect &rect)
{
    // The rotation swaps the axes and turns the old vertical one negative; the -1 terms allow for
    // QRect's inclusive bottom and right. A rectangle at (0, 0) of 20 by 100 becomes one at (-100,
    // 0) of 100 by 20, which the rotated painter puts back on the same pixels.
    return QRect(QPoint(-rect.bottom() - 1, rect.left()), QPoint(-rect.top() - 1, rect.right()));
}

} // namespace

GridTablePreviewRowPrimitive::GridTablePreviewRowPrimitive(GridViewBase *view, GraphicPrimitive *parent,
                                                           GridRowLayoutItem *item)
    : GridTableCellPrimitiveAbstract(view, parent, item, nullptr),
      m_expandButton(new GridPreviewExpandButtonPrimitive(this, this))
{
    setId(KrvGridPreviewCellPrimitiveId);
}

GridTablePreviewRowPrimitive::~GridTablePreviewRowPrimitive() = default;

QTextDocument *GridTablePreviewRowPrimitive::document()
{
    if (!m_document) {
        m_document = std::make_unique<GridTextDocument>();
        // The paint insets the text by its own margin and anchorAt takes the same amount off a
        // point. A document margin would come on top of that and shift the links.
        m_document->setDocumentMargin(0);
    }
    return m_document.get();
}

// Without an expand style there is no way to collapse a preview, so the state kept in the layout
// is not asked.
bool GridTablePreviewRowPrimitive::isExpanded() const
{
    if (view()->optionsref()->previewRowExpandStyle() == GridViewOptions::PreviewExpandNone)
        return true;
    return view()->layout()->isPreviewRowExpanded(gridRow());
}

void GridTablePreviewRowPrimitive::setExpanded(bool expanded)
{
    view()->layout()->setPreviewRowExpanded(gridRow(), expanded);
}

// Relies on the rectangle of the last paint. Before the first one it is a null rectangle at the
// origin, and the point comes back unchanged.
QPoint GridTablePreviewRowPrimitive::translateMouseToTextDocument(const QPoint &point) const
{
    return point - m_textRect.topLeft();
}

// Static, so a row can be measured without its primitive. The zoom applies to the preview but not
// to the line: a height of 50 at zoom 1.5 with a line of 1 gives 76. With the button style a
// collapsed row keeps the height of the button, which would otherwise be out of reach; with the
// other styles it takes 0, without a line.
int GridTablePreviewRowPrimitive::calculateSize(GridViewBase *view, const GridRow &row, int lineWidth)
{
    GridViewOptions *options = view->optionsref();
    const bool expanded = options->previewRowExpandStyle() == GridViewOptions::PreviewExpandNone
                          || view->layout()->isPreviewRowExpanded(row);
    int height = 0;
    if (options->previewRowExpandStyle() == GridViewOptions::PreviewExpandButton)
        height = expanded ? options->previewRowHeight() : KrvGridPreviewExpandButtonHeight;
    else
        height = expanded ? options->previewRowHeight() : 0;
    if (height == 0)
        return 0;
    return lineWidth + qRound(options->zoomFactor() * height);
}

// Asks the view's listeners for a widget first and reads the data binding only when none is set.
// An invalid row leaves the present content as it is.
void GridTablePreviewRowPrimitive::loadData()
{
    m_dataDirty = false;
    QWidget *embedded = widget();
    const GridRow row = gridRow();
    if (!row.isValid())
        return;
    // The arguments start out with the current widget, so a listener that handles the signal
    // without choosing another one keeps it.
    PreviewRowArgs args(row, embedded);
    emit view()->previewRowChanged(&args);
    if (args.isHandled()) {
        QWidget *chosen = args.widget();
        if (chosen != embedded) {
            if (chosen)
                chosen->setAttribute(Qt::WA_NoSystemBackground);
            // The new widget is set before the old one is deleted, so the primitive does not hold
            // a pointer to a dead widget in between.
            setWidget(chosen);
            delete embedded;
        }
    } else if (embedded) {
        // Nobody claimed the preview this time, so a widget from an earlier load is taken out and
        // the row falls back to text.
        setWidget(nullptr);
        delete embedded;
    }
    if (widget())
        return;
    QVariant value;
    GridModelDataBinding *binding = view()->modelController()->previewRowDataBinding();
    const bool read = binding && binding->getValue(row.modelRowIndex(), binding->displayRole(), value);
    // Forgets the former text and how much of it was shown. The length of -1 and the empty size
    // make the next paint fill the document anew, even if its area has not changed.
    m_text = QString();
    m_shownLength = -1;
    m_richText = QString();
    m_richShown = QSize();
    m_richWhole = false;
    // Both texts are null here, which keeps the paint from replacing the notice that is put into
    // the document directly.
    if (!read || !value.isValid()) {
        document()->setHtml(QString::fromLatin1(emptyPreviewText));
        return;
    }
    const QString text = value.toString();
    // Text without < and & can hold neither tags nor entities, so it may be cut at any character.
    // "Total 5" goes this way, while "a < b" is handled as markup. An empty but non-null string is
    // plain text too.
    if (!text.isNull() && !text.contains(QLatin1Char('<')) && !text.contains(QLatin1Char('&'))) {
        m_text = text;
        return;
    }
    // Markup goes into the document at the paint as well: Qt lays out at once what a document that has been drawn is
    // given.
    const QString problem = krv_rich_text_problem(text);
    if (problem.isEmpty())
        m_richText = text;
    else
        document()->setHtml(QString::fromLatin1(refusedPreviewText).arg(problem.toHtmlEscaped()));
}

// Refills the document only when the visible part changes. The same area returns at once; a new
// area has the length computed again, and if that comes out equal the document keeps its layout.
void GridTablePreviewRowPrimitive::showText(const QRect &area, const QFont &font)
{
    if (m_text.isNull()) {
        showRichText(area.size());
        return;
    }
    // Finding the length reads the whole paragraph that it ends in.
    if (m_shownLength >= 0 && area.size() == m_textAsked)
        return;
    m_textAsked = area.size();
    const int length = krv_wrapped_text_shown_length(m_text, area.size(), font, true);
    if (length == m_shownLength)
        return;
    // The plain text goes in as HTML, where line breaks count as ordinary white space.
    document()->setHtml(length < m_text.size() ? m_text.left(length) : m_text);
    m_shownLength = length;
}

// Cuts markup for the given area unless the document already serves it. After a cut for 200 by 80,
// an area of 200 by 60 needs nothing, while 200 by 120 or 180 by 80 is cut again. Once the whole
// text is in, no area needs another cut.
void GridTablePreviewRowPrimitive::showRichText(const QSize &size)
{
    // What is cut for an area shows the same in a lower one of the same width.
    if (m_richText.isNull() || m_richWhole
        || (m_richShown.width() == size.width() && m_richShown.height() >= size.height()))
        return;
    m_richWhole = krv_set_document_html_shown(document(), m_richText, size);
    m_richShown = size;
}

void GridTablePreviewRowPrimitive::initEditorOption(GridEditorStyleOption &option) const
{
    GridRowLayoutItem *item = rowLayoutItem();
    const int policy = view()->optionsref()->selectionPolicy();
    // Under a cell policy the preview is not drawn as selected, even when its row item reports a
    // selected row.
    const bool cellPolicy = policy == GridViewOptions::CellSelection || policy == GridViewOptions::MultiCellSelection;
    const GridRow row = gridRow();
    krv_init_editor_option(view(), &option, view()->modelController()->previewRowDataBinding(), row, -1,
                           view()->layout()->alternatingRowColors(row),
                           item && item->type() == GridRowLayoutItem::NewRowItem,
                           !cellPolicy && item && item->isRowSelected(), true, item && item->isRowFocused(),
                           isMouseOver(), boundedRect(), Qt::Alignment());
}

// Draws the embedded widget or the text, and nothing when collapsed. The order of the text steps
// matters: the font is settled first because the cut depends on it, then the text goes in, and
// then the width is set for the drawing.
void GridTablePreviewRowPrimitive::doPaintContent(QPainter &painter, GridEditorStyleOption &option)
{
    if (!isExpanded())
        return;
    if (widget()) {
        EmbedGraphicPrimitive::paintEvent(painter);
        return;
    }
    // The visible button takes its strip from the bottom when rows run vertically, and from the
    // right otherwise.
    QRect text = boundedRect();
    if (isVerticalRows(view()))
        text.setBottom(text.bottom() - (m_expandButton->visibility() ? m_expandButton->height() : 0));
    else
        text.setRight(text.right() - (m_expandButton->visibility() ? m_expandButton->width() : 0));
    // Stored before the text margin comes off, which is why anchorAt has to subtract that margin
    // itself.
    m_textRect = text;
    const QRect area = text.adjusted(KrvGridPreviewTextMargin, KrvGridPreviewTextMargin, -KrvGridPreviewTextMargin,
                                     -KrvGridPreviewTextMargin);
    QTextDocument *content = document();
    const QFont font = krv_font_apply_scale(painter.font(), view()->optionsref()->zoomFactor());
    if (content->defaultFont() != font) {
        content->setDefaultFont(font);
        // Cuts made with the old font no longer fit. A default QSize is -1 by -1 and matches no
        // real area, so showText measures again. Markup that is already in the document as a whole
        // needs no new cut.
        m_richShown = QSize();
        m_textAsked = QSize();
    }
    showText(area, font);
    // Setting the width lays the document out again, so it is done only on a real change.
    if (!qFuzzyCompare(content->textWidth(), qreal(area.width())))
        content->setTextWidth(area.width());
    krv_QTextDocument_draw(painter, content, option.palette, area);
}

// Places the button and sets the margins that keep an embedded widget clear of it. Each branch
// ends in updateWidgetGeometry, which has to come after the margins it works with.
void GridTablePreviewRowPrimitive::updateLayout()
{
    const int indent = KrvGridPreviewWidgetIndent;
    const int style = view()->optionsref()->previewRowExpandStyle();
    const Qt::LayoutDirection direction = view()->grid()->layoutDirection();
    if (style == GridViewOptions::PreviewExpandNone) {
        // A hidden button also gets an empty rectangle, and the widget has the same indent on all
        // four sides.
        m_expandButton->setVisibility(false);
        m_expandButton->setRect(QRect());
        setMargins(indent, indent, indent, indent);
        updateWidgetGeometry();
        return;
    }
    m_expandButton->setVisibility(true);
    const QSize size = m_expandButton->sizeHint();
    if (style == GridViewOptions::PreviewExpandButton) {
        if (isVerticalRows(view())) {
            m_expandButton->setRect(
                QStyle::alignedRect(direction, Qt::AlignBottom | Qt::AlignHCenter, size, boundedRect()));
            // The side that holds the button gets the button's extent as its margin, so the widget
            // ends where the button begins.
            setMargins(indent, 0, indent, size.height());
        } else {
            m_expandButton->setRect(
                QStyle::alignedRect(direction, Qt::AlignRight | Qt::AlignVCenter, size, boundedRect()));
            setMargins(0, indent, size.width(), indent);
        }
    } else {
        // The button sits in its parent's coordinates, so the strip starts at (0, 0) and has the
        // parent's height. It is as wide as the button, which thus ends up centred along the
        // height at the left edge.
        GraphicPrimitive *owner = m_expandButton->parentGP();
        const QRect parentRect = owner ? QRect(QPoint(0, 0), owner->rect().size()) : boundedRect();
        const QRect strip(parentRect.left(), parentRect.top(), size.width(), parentRect.height());
        m_expandButton->setRect(QStyle::alignedRect(direction, Qt::AlignCenter, size, strip));
        setMargins(indent, indent, indent, indent);
    }
    updateWidgetGeometry();
}

// Finds the link under a point, or an empty string when there is none or no document exists yet.
// With the text rectangle at the origin, the point (13, 23) is looked up at (10, 20).
QString GridTablePreviewRowPrimitive::anchorAt(const QPoint &point) const
{
    if (!m_document || !m_document->documentLayout())
        return {};
    const QPoint inDocument =
        translateMouseToTextDocument(point) - QPoint(KrvGridPreviewTextMargin, KrvGridPreviewTextMargin);
    return m_document->documentLayout()->anchorAt(inDocument);
}

void GridTablePreviewRowPrimitive::mouseMoveEvent(const QPoint &point, QMouseEvent *event)
{
    if (widget()) {
        EmbedGraphicPrimitive::mouseMoveEvent(point, event);
        return;
    }
    setCursor(anchorAt(point).isEmpty() ? QCursor(Qt::ArrowCursor) : QCursor(Qt::PointingHandCursor));
}

void GridTablePreviewRowPrimitive::handler_mouseReleaseEvent(const QPoint &point, QMouseEvent *event)
{
    if (!widget() && checkClickEvent(event)) {
        const QString anchor = anchorAt(point);
        if (!anchor.isEmpty()) {
            PreviewRowLinkEventArgs args(gridRow(), anchor);
            // Handled is the default, so a link click ends here unless a listener clears the flag.
            // Only then does the release go on to the base class as an ordinary click.
            args.setHandled(true);
            emit view()->previewLinkActivated(&args);
            if (args.isHandled()) {
                event->accept();
                update();
                return;
            }
        }
    }
    GridTableCellPrimitiveAbstract::handler_mouseReleaseEvent(point, event);
}

GridPreviewExpandButtonPrimitive::GridPreviewExpandButtonPrimitive(GridTablePreviewRowPrimitive *previewRow,
                                                                   GraphicPrimitive *parent)
    : GridShadeButtonPrimitive(parent), m_previewRow(previewRow)
{
    setCursor(Qt::PointingHandCursor);
}

// The button style is sized by its caption, the other styles by a square icon with a margin on
// each side.
QSize GridPreviewExpandButtonPrimitive::sizeHint()
{
    GridViewBase *view = m_previewRow->view();
    GridViewOptions *options = view->optionsref();
    const double zoom = options->zoomFactor();
    if (options->previewRowExpandStyle() == GridViewOptions::PreviewExpandButton) {
        const int h = qRound(zoom * KrvGridPreviewExpandButtonHeight);
        QFont font = view->grid()->font();
        // The letters take two thirds of the height: 24 gives 16 pixels. The lower bound of 1 is
        // there because QFont needs a pixel size above 0 even at a tiny zoom.
        font.setPixelSize(qMax(1, int(h / 1.5)));
        font.setWeight(QFont::Bold);
        const int w = QFontMetrics(font).horizontalAdvance(options->previewRowText())
                      + qRound(zoom * KrvGridPreviewButtonTextIndent);
        // With rows side by side the caption runs along the height, so the two extents swap.
        return isVerticalRows(view) ? QSize(w, h) : QSize(h, w);
    }
    const int side = qRound(zoom * KrvGridPreviewExpandButtonHeight) + 2 * zoomedMargin(view);
    return {side, side};
}

void GridPreviewExpandButtonPrimitive::mouseReleaseEvent(const QPoint &point, QMouseEvent *event)
{
    // The click is judged before the base class processes the release, and the preview is toggled
    // only after it is done.
    const bool click = checkClickEvent(event);
    GridShadeButtonPrimitive::mouseReleaseEvent(point, event);
    if (click)
        m_previewRow->setExpanded(!m_previewRow->isExpanded());
}

void GridPreviewExpandButtonPrimitive::paintEvent(QPainter &painter)
{
    GridViewBase *view = m_previewRow->view();
    GridViewOptions *options = view->optionsref();
    const QRect bounds = boundedRect();
    if (options->previewRowExpandStyle() == GridViewOptions::PreviewExpandButton) {
        GridShadeButtonPrimitive::paintEvent(painter);
        painter.save();
        QFont font = painter.font();
        font.setPixelSize(qMax(1, int(height() / 1.5)));
        font.setWeight(QFont::Bold);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.setOpacity(KrvGridPreviewButtonTextOpacity);
        QRect text = bounds;
        if (!isVerticalRows(view)) {
            painter.rotate(-90);
            text = rotatedRect(bounds);
        }
        painter.drawText(text, Qt::AlignCenter, options->previewRowText());
        painter.restore();
        return;
    }
    const int margin = zoomedMargin(view);
    // Takes off the margins that sizeHint added, which leaves the icon its zoomed size. A button
    // too small for its margins draws nothing.
    const QSize size = bounds.size() - QSize(2 * margin, 2 * margin);
    if (size.isEmpty())
        return;
    const QPixmap icon = krv_theme_icon(m_previewRow->isExpanded() ? GridThemeManager::PreviewExpandMinusIcon
                                                                   : GridThemeManager::PreviewExpandPlusIcon,
                                        size, view->grid());
    painter.drawPixmap(QRect(QPoint(bounds.left() + margin, bounds.top() + margin), size), icon);
}

void GridPreviewExpandButtonPrimitive::paintTexture(QPainter &painter, const QColor &color, const QRect &rect)
{
    // Loaded at the first paint, since a QPixmap needs the application object to exist.
    static const QPixmap image(QStringLiteral(":res/grid_preview_row_button.png"));
    if (image.isNull())
        return;
    // The tinted texture depends only on the colour.
    static QColor cachedColor;
    // One copy serves all the buttons. Buttons painted in the same colour share it, while a change
    // of colour builds it again.
    static QPixmap cached;
    if (cached.isNull() || cachedColor != color) {
        cached = QPixmap(image.size());
        cached.fill(color);
        // The mask cuts the filled pixmap to the outline of the image. It is set before a painter
        // opens on the pixmap, because Qt does not allow a mask to change while the pixmap is
        // painted on. The image then goes over the colour, which shows through wherever the image
        // is translucent.
        cached.setMask(image.createHeuristicMask(true));
        QPainter into(&cached);
        into.drawPixmap(0, 0, image);
        cachedColor = color;
    }
    painter.save();
    QRect target = rect;
    if (!isVerticalRows(m_previewRow->view())) {
        painter.rotate(-90);
        target = rotatedRect(rect);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, cached);
    painter.restore();
}

QPalette GridPreviewExpandButtonPrimitive::getButtonPalette() const
{
    return GridShadeButtonPrimitive::getButtonPalette();
}

} // namespace Korvan
