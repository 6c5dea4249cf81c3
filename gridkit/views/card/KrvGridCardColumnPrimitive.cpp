/*
 * Draws a field's caption inside a card and passes a click on it to the matching value. Painting
 * fills a header style option, adapts it to the card and hands it to the shared routine for header
 * contents, with room left for the menu and filter buttons. The click becomes a cell focus request
 * with the row index of the parent row's slot and the index of this column.
 */
#include "KrvGridCardColumnPrimitive.h"

#include "KrvDpi.h"
#include "KrvGridColumnEditorPrimitive.h"
#include "KrvGridColumnHeaderButtons.h"
#include "KrvGridRowLayoutItem.h"
#include "KrvGridRowPrimitive.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace Korvan {

GridCardColumnPrimitive::GridCardColumnPrimitive(GridDataRowPrimitive *parent, GridColumn *column)
    : GridColumnPrimitive(parent, column)
{}

GridColumn *GridCardColumnPrimitive::column() const
{
    return static_cast<GridColumn *>(GridColumnPrimitive::column());
}

void GridCardColumnPrimitive::paintEvent(QPainter &painter)
{
    QStyleOptionHeader option;
    initStyleOption(option);
    GridColumnBase *field = GridColumnPrimitive::column();
    const QFont font = view()->getColumnFont(field);
    painter.setFont(font);
    option.fontMetrics = QFontMetrics(font);
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.sortIndicator = QStyleOptionHeader::None;
    option.text += QLatin1Char(':');
    // The caption lights up while the mouse is over its editor graphic.
    if (editorGraphic() && editorGraphic()->isMouseOver())
        option.state |= QStyle::State_MouseOver;
    // Clearing comes after the colon was added, so a hidden caption leaves no lone colon behind.
    if (!field->isCaptionVisible() || captionDocument())
        option.text.clear();
    const QPen pen = view()->getColumnPen(field);
    option.palette.setBrush(QPalette::ButtonText, pen.brush());
    painter.setPen(pen);
    const double zoom = view()->optionsref()->zoomFactor();
    const int margin = qRound(krv_getPixelMetric(QStyle::PM_HeaderMargin, control()) * zoom);
    // QRect::right() is the last pixel inside, so a button over pixels 0 to 15 gives an indent of
    // 16.
    const int leftIndent = menuButton() ? menuButton()->rect().right() + 1 : 0;
    const int rightIndent = filterButton() ? margin + filterButton()->width() : 0;
    paint_column_header_contents(view()->grid(), this, &painter, option, field->textElideMode(), false, leftIndent,
                                 rightIndent, zoom);
}

void GridCardColumnPrimitive::mousePressEvent(const QPoint &, QMouseEvent *event)
{
    event->setAccepted(false);
    update();
    if (event->isAccepted() || !checkClickEvent(event, false))
        return;
    // The constructor accepts only a data row as parent, which this cast relies on.
    auto *row = static_cast<GridDataRowPrimitive *>(parentGP());
    view()->setCellFocus(row->rowLayoutItem()->rowIndex(), column()->index(), event->modifiers(),
                         GridEditor::ActivationPolicyFlag{});
}

} // namespace Korvan
