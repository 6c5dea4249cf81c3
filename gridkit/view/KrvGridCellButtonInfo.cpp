#include "KrvGridColumn.h"

#include "KrvDpi.h"
#include "KrvGrid.h"
#include "KrvGridScaling.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"

#include <QFontMetrics>
#include <QStyle>

namespace Korvan {

namespace {

constexpr int TextButtonPadding = 3;
const QLatin1String MeasureText("Ag");

/// The height of one header line of "Ag" in the font at the zoom, margins included, as a header measures it.
int textLineHeight(const QWidget *grid, const QFont &font, double zoom)
{
    const int margin = qRound(krv_getPixelMetric(QStyle::PM_HeaderMargin, grid) * zoom);
    const int iconSize = qRound(krv_getPixelMetric(QStyle::PM_SmallIconSize, grid) * zoom);
    const QFontMetrics metrics(krv_font_apply_scale(font, zoom));
    return qMax(metrics.size(Qt::TextSingleLine, MeasureText).height(), iconSize) + 2 * margin;
}

} // namespace

int GridCellButtonInfo::getButtonWidth() const
{
    const GridViewBase *view = column->view();
    const GridViewOptions *options = view->optionsref();
    const double zoom = options->zoomFactor();
    if (width != -1)
        return qRound(width * zoom);
    // Without a width of its own an icon-only button is square with the text line.
    const int buttonWidth = options->cellButtonWidth() > 0 ? qRound(options->cellButtonWidth() * zoom)
                                                           : textLineHeight(view->grid(), options->cellFont(), zoom);
    if (text.isEmpty())
        return buttonWidth;
    const QFontMetrics metrics(krv_font_apply_scale(view->grid()->font(), zoom));
    return buttonWidth + metrics.size(Qt::TextSingleLine, text).width() + TextButtonPadding;
}

} // namespace Korvan
