#include "KrvGridColumn.h"

#include "KrvGrid.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"

#include <QFontMetrics>

#include <cmath>

namespace Korvan {

namespace {

constexpr int TextButtonPadding = 3;
const QLatin1String MeasureText("Ag");

} // namespace

int GridCellButtonInfo::getButtonWidth() const
{
    GridViewOptions *options = column->view()->optionsref();
    const double zoom = options->zoomFactor();
    const QFont font = options->cellFont();
    const QFontMetrics metrics(font);
    int result;
    if (width > 0)
        result = int(std::round(width * zoom));
    else if (options->cellButtonWidth() > 0)
        result = int(std::round(options->cellButtonWidth() * zoom));
    else
        result = metrics.boundingRect(MeasureText).height();
    if (!text.isEmpty())
        result += metrics.horizontalAdvance(text) + TextButtonPadding;
    return result;
}

} // namespace Korvan
