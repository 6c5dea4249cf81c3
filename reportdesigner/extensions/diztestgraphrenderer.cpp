/*
 * Paints a translucent bar pattern with a frame and a centred text, the same way for output and
 * for the editor. Colours and column count come from the item's parameters, colour 1 possibly from
 * a data source, and defaults fill what is missing. It accepts any location but the page footer.
 */
#include "diztestgraphrenderer.h"

#include "dizlog.h"
#include "vedadodatasource.h"
#include "vedadodef.h"
#include "vedadographitem.h"
#include "vedadosection.h"
#include "vedadovariable.h"

#include <QPainter>

namespace {

constexpr int defaultColor1 = 0x2B65EC;
constexpr int defaultColor2 = 0x8D38C9;
constexpr int defaultColor3 = 0x659EC7;
constexpr int defaultColumns = 6;
constexpr int barAlpha = 128;
constexpr int fontPointSize = 8;
constexpr double tallFactor = 0.8;
constexpr double middleFactor = 0.6;
constexpr double shortFactor = 0.4;
const QString colorDataSource = QStringLiteral("D2");

int roundHalfUp(double value)
{
    return int(std::floor(value + 0.5));
}

// Reads the text as hexadecimal, so "FF0000" gives 0xFF0000. Text that is no number, or too large
// for an int, gives 0, which paintGraph() takes as unset.
int hexParameter(const VedadoGraphItem *item, const QString &name)
{
    bool ok = false;
    const int value = item->parameter(name).toString().toInt(&ok, 16);
    return ok ? value : 0;
}

} // namespace

void DIZTestGraphRenderer::paintItem(QPainter *painter, VedadoOutput *output, const QRectF &rect, const QString &text)
{
    qCDebug(lcDesigner, "DIZTestGraphRenderer::paintItem(%p,%p,rect(%f,%f,%f,%f),'%s')", static_cast<void *>(painter),
            static_cast<void *>(output), rect.x(), rect.y(), rect.width(), rect.height(), qUtf8Printable(text));
    paintGraph(painter, rect, text);
}

void DIZTestGraphRenderer::paintEditorItem(QPainter *painter, const QRectF &rect, const QString &text)
{
    paintGraph(painter, rect, text);
}

bool DIZTestGraphRenderer::isValidLocation(int location) const
{
    return location != VedadoSection::PageFooter;
}

void DIZTestGraphRenderer::paintGraph(QPainter *painter, const QRectF &rect, const QString &text)
{
    qCDebug(lcDesigner, "DIZTestGraphRenderer::paintMyself...");
    const VedadoGraphItem *graphItem = item();
    int color1 = graphItem ? hexParameter(graphItem, QStringLiteral("color1")) : 0;
    int color2 = graphItem ? hexParameter(graphItem, QStringLiteral("color2")) : 0;
    int color3 = graphItem ? hexParameter(graphItem, QStringLiteral("color3")) : 0;
    int columns = graphItem ? graphItem->parameter(QStringLiteral("numCols")).toInt() : 0;

    int myVar1 = 0;
    // Without an item or a definition myVar1 stays 0. An opened source "D2" takes precedence over
    // the parameter "color1".
    if (const VedadoDef *definition = graphItem ? graphItem->reportDef() : nullptr) {
        if (const VedadoVariable *variable = definition->variable(QStringLiteral("myVar1")))
            myVar1 = variable->value().toInt();
        if (const VedadoDataSource *source = definition->dataSource(colorDataSource); source && source->isOpened())
            color1 = source->value(0).toInt();
    }

    // Zero means unset, so black cannot be chosen: it turns into the default. This comes after the
    // data source, whose 0 is replaced too. A positive column count also keeps the division below
    // valid.
    if (color1 == 0)
        color1 = defaultColor1;
    if (color2 == 0)
        color2 = defaultColor2;
    if (color3 == 0)
        color3 = defaultColor3;
    if (columns <= 0)
        columns = defaultColumns;

    // One whole-pixel width for all bars, so their sum may differ from the rectangle: 200 / 6
    // gives 33 and 198 in total.
    const int width = roundHalfUp(rect.width() / columns);
    painter->save();
    painter->setPen(Qt::NoPen);
    for (int i = 0; i < columns; ++i) {
        int rgb = color2;
        double factor = shortFactor;
        // The test for 3 wins over the one for odd numbers: columns 0 to 5 come out tall, middle,
        // short, tall, short, middle.
        if (i % 3 == 0) {
            rgb = color1;
            factor = tallFactor;
        } else if (i % 2 == 1) {
            rgb = color3;
            factor = middleFactor;
        }
        const int height = roundHalfUp(rect.height() * factor);
        QColor color = QColor::fromRgb(QRgb(rgb));
        // Set afterwards, because fromRgb() ignores any alpha and gives an opaque colour.
        color.setAlpha(barAlpha);
        const int left = int(rect.x() + i * width);
        // Bars stand on the bottom edge: with y 10 and height 100 a tall bar is 80 high and starts
        // at 100 + 10 - 80 = 30.
        const int top = int(roundHalfUp(rect.height()) + rect.y() - height);
        painter->fillRect(QRect(left, top, width, height), color);
    }
    // Frame and text follow the bars so that they lie on top.
    painter->setPen(Qt::black);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);
    painter->setFont(QFont(QStringLiteral("Arial"), fontPointSize));
    // arg() applies to the literal alone, so a "%1" within the item's text stays as it is.
    painter->drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, text + QStringLiteral("MyVar1: %1").arg(myVar1));
    painter->restore();
}
