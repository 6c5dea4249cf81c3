#include "vedadobarcodeitem.h"

#include "vedadobarcoderenderer.h"
#include "vedadodef.h"
#include "vedadoevaluator.h"
#include "vedadolog.h"
#include "vedadooutput.h"
#include "vedadoxmlattributes_p.h"

#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QtMath>

#include <zint.h>

using namespace VedadoXMLAttributes;

namespace {

// Milliseconds, applied separately to the start and to the end of the program, so
// updateBarcodeCL() may block for up to a minute.
constexpr int programTimeout = 30000;
const QString editorCode = QStringLiteral("503102187159");

// Reports may hold a name or a number here: "EANX" gives VedadoZint::Ean, "58" gives 58, and any
// other text that is no number gives 0.
unsigned int symbologyFrom(const QString &text)
{
    if (text == QLatin1String("EAN") || text == QLatin1String("EAN13") || text == QLatin1String("EANX"))
        return VedadoZint::Ean;
    return text.toUInt();
}

} // namespace

VedadoBarcodeItem::VedadoBarcodeItem(VedadoDef *def, QGraphicsItem *parent) : VedadoItem(parent)
{
    // barcodeData() casts the item data without a check, so the data object has to be a
    // VedadoBarcodeData.
    setItemData(std::make_unique<VedadoBarcodeData>(Barcode, QStringLiteral("barcode"), def));
}

bool VedadoBarcodeItem::read(VedadoXMLReader *reader)
{
    VedadoItem::read(reader);
    VedadoBarcodeData *data = barcodeData();
    if (reader->isAttrib("barcodeType"))
        data->barcodeType = symbologyFrom(reader->attribToString("barcodeType"));
    if (reader->isAttrib("code"))
        setValue(reader->attribToString("code"));
    // The height's older name.
    readIfPresent(reader, "heightFactor", data->heightRatio);
    // Read after the older name, so this attribute wins when a report holds both.
    readIfPresent(reader, "heightRatio", data->heightRatio);
    readIfPresent(reader, "whiteSpace", data->whiteSpace);
    readIfPresent(reader, "borderType", data->borderType);
    readIfPresent(reader, "borderWidth", data->borderWidth);
    reader->readColor("foreColor", data->foreColor);
    reader->readColor("backColor", data->backColor);
    readIfPresent(reader, "scale", data->scale);
    readIfPresent(reader, "rotation", data->rotation);
    readIfPresent(reader, "cols", data->cols);
    readIfPresent(reader, "vers", data->vers);
    readIfPresent(reader, "secure", data->secure);
    readIfPresent(reader, "primary", data->primary);
    readIfPresent(reader, "mode", data->mode);
    readIfPresent(reader, "showText", data->showText);
    data->text = reader->readElementText();
    updateBarcode();
    return true;
}

// What is skipped here must equal the initial value in VedadoBarcodeData, because a missing
// attribute leaves the field as constructed. A default changed there also changes how reports
// stored without the attribute load.
bool VedadoBarcodeItem::write(VedadoXMLWriter *writer)
{
    const VedadoBarcodeData *data = barcodeData();
    writer->writeStartElement(tag());
    VedadoItem::write(writer);
    writer->writeAttribute("barcodeType", QString::number(data->barcodeType));
    writer->writeAttribute("code", value().toString());
    if (data->heightRatio != VedadoZint::DefaultHeight)
        writer->writeInt("heightRatio", data->heightRatio);
    writeIfSet(writer, "whiteSpace", data->whiteSpace);
    // The width is stored with a border only; a width set without one is not kept.
    if (data->borderType != VedadoBarcodeData::NoBorder) {
        writer->writeInt("borderType", data->borderType);
        writer->writeInt("borderWidth", data->borderWidth);
    }
    if (data->foreColor != Qt::black)
        writer->writeAttribute("foreColor", data->foreColor.name());
    if (data->backColor != Qt::white)
        writer->writeAttribute("backColor", data->backColor.name());
    if (data->scale != 0)
        writer->writeAttribute("scale", QString::number(data->scale, 'f', 2));
    writeIfSet(writer, "rotation", data->rotation);
    writeIfSet(writer, "cols", data->cols);
    writeIfSet(writer, "vers", data->vers);
    writeIfSet(writer, "secure", data->secure);
    writeIfSet(writer, "primary", data->primary);
    writeIfSet(writer, "mode", data->mode);
    if (!data->showText)
        writer->writeAttribute("showText", "false");
    writer->writeCharacters(data->text);
    writer->writeEndElement();
    return true;
}

void VedadoBarcodeItem::setDefaultForEditor()
{
    setValue(editorCode);
    resize(QSizeF(110, 50));
    updateBarcode();
}

QList<int> VedadoBarcodeItem::availableSourceTypes() const
{
    return {Static, DataSource, Parameter, Template, Expression};
}

bool VedadoBarcodeItem::isEmpty() const
{
    return value().toString().isEmpty();
}

bool VedadoBarcodeItem::isComposite() const
{
    const unsigned int type = barcodeData()->barcodeType;
    return type >= VedadoZint::EanComposite && type <= VedadoZint::LastComposite;
}

void VedadoBarcodeItem::updateValue(VedadoOutput *output, VedadoEvaluator *evaluator)
{
    if (!isValueFromRun())
        return;
    evaluator->evaluateDynamicBarcode(this);
    VedadoItem::updateValue(output, evaluator);
}

// The item's text says what to fetch. It is worked on as a copy, so the template or expression is
// still there for the next record.
bool VedadoEvaluator::evaluateDynamicBarcode(VedadoItem *item)
{
    QVariant value = item->value();
    QString text = item->text();
    bool found = true;
    switch (item->sourceType()) {
    case VedadoItem::DataSource:
        found = getDataSourceValue(text, value);
        break;
    case VedadoItem::Parameter:
        getParameterValue(text, value);
        break;
    case VedadoItem::Expression:
        found = evaluateScriptExpression(text, value);
        break;
    case VedadoItem::Template:
        quoteMarkReplace(text, false);
        evaluate(text);
        value = text;
        break;
    default:
        return true;
    }

    // No barcode is better than the previous record's, or one that spells an error message.
    const QString previous = item->value().toString();
    // An invalid QVariant reads as an empty string, so isEmpty() turns true and nothing is drawn
    // in a run.
    item->setValue(found ? value : QVariant());
    // Encoding is repeated only for a changed string. The type test has to precede the cast, since
    // any VedadoItem can be passed in.
    if (item->objectType() == VedadoItem::Barcode && item->value().toString() != previous)
        static_cast<VedadoBarcodeItem *>(item)->updateBarcode();
    return true;
}

bool VedadoBarcodeItem::updateBarcode()
{
    VedadoBarcodeData *data = barcodeData();
    applySettings(data->zint);
    data->zint.setText(value().toString());
    applySettings(data->standIn);
    data->standInDue = true;
    return true;
}

void VedadoBarcodeItem::applySettings(VedadoZint &zint) const
{
    const VedadoBarcodeData *data = barcodeData();
    zint.setSymbol(int(data->barcodeType));
    zint.setHideText(!data->showText);
    zint.setForeColor(data->foreColor);
    zint.setBackColor(data->backColor);
    zint.setHeight(data->heightRatio != 0 ? data->heightRatio : VedadoZint::DefaultHeight);
    zint.setWhitespace(data->whiteSpace);
    switch (data->borderType) {
    case VedadoBarcodeData::NoBorder:
        zint.setBorderType(VedadoZint::NoBorder);
        break;
    case VedadoBarcodeData::Bind:
        zint.setBorderType(VedadoZint::Bind);
        break;
    case VedadoBarcodeData::Box:
        zint.setBorderType(VedadoZint::Box);
        break;
    }
    zint.setBorderWidth(data->borderWidth);
    // The encoder has one level for two settings, and mode goes first: mode 4 with secure 2 gives
    // 4, mode 0 with secure 2 gives 2, and two zeros give AutomaticLevel.
    const int level = data->mode != 0 ? data->mode : data->secure;
    zint.setSecurityLevel(level != 0 ? level : VedadoZint::AutomaticLevel);
    zint.setPrimaryMessage(data->primary);
}

VedadoZint &VedadoBarcodeItem::standIn()
{
    VedadoBarcodeData *data = barcodeData();
    if (!data->standInDue && data->standInSource == text())
        return data->standIn;
    data->standInDue = false;
    data->standInSource = text();
    data->standIn.setText(text());
    // Encoded at once, because the error code is needed to choose the text. Codes below ZINT_ERROR
    // are warnings, and the symbol is kept.
    data->standIn.encode();
    if (text().isEmpty() || data->standIn.getError() >= ZINT_ERROR)
        data->standIn.setText(editorCode);
    return data->standIn;
}

bool VedadoBarcodeItem::updateBarcodeCL()
{
    if (isEmpty()) {
        barcodeData()->svg.clear();
        return false;
    }

    const QStringList arguments = programArguments();
    qCDebug(lcVedadoTrace, "zint %s", qUtf8Printable(arguments.join(QLatin1Char(' '))));
    VedadoDef *def = reportDef();
    const QString folder = def ? def->zintPath() : QString();

    QProcess program;
    // The arguments go to the program as a list and not through a shell, so spaces in the data
    // need no escaping. Without a folder the system's search path decides which program runs.
    program.start(folder.isEmpty() ? QStringLiteral("zint") : folder + QLatin1String("/zint"), arguments);
    if (!program.waitForStarted(programTimeout)) {
        if (def)
            def->emitZintNotFound();
        return false;
    }
    // The QProcess destructor kills a program that is still running.
    if (!program.waitForFinished(programTimeout))
        return false;

    const QByteArray drawing = program.readAllStandardOutput();
    // An error text is kept where the drawing would be; VedadoBarcodeRenderer recognises it by its
    // beginning and can show it.
    barcodeData()->svg = drawing.isEmpty() ? program.readAllStandardError() : drawing;
    return true;
}

/// The rotation is not among them: the painter turns the drawing, and by any angle.
QStringList VedadoBarcodeItem::programArguments() const
{
    const VedadoBarcodeData *data = barcodeData();
    QStringList arguments{QStringLiteral("--barcode=%1").arg(data->barcodeType), "--direct", "--filetype=svg"};
    const auto addUnless = [&arguments](const QString &option, int value, int usual = 0) {
        if (value != usual)
            arguments << option.arg(value);
    };

    addUnless("--height=%1", data->heightRatio, VedadoZint::DefaultHeight);
    addUnless("--whitesp=%1", data->whiteSpace);
    if (data->borderType == VedadoBarcodeData::Bind)
        arguments << "--bind";
    if (data->borderType == VedadoBarcodeData::Box)
        arguments << "--box";
    if (data->borderType > VedadoBarcodeData::NoBorder)
        arguments << QStringLiteral("--border=%1").arg(data->borderWidth);
    // The option takes the digits without the number sign: "#ff0000" becomes "ff0000".
    if (data->foreColor != Qt::black)
        arguments << QStringLiteral("--fg=%1").arg(data->foreColor.name().right(6));
    if (data->backColor != Qt::white)
        arguments << QStringLiteral("--bg=%1").arg(data->backColor.name().right(6));
    if (data->barcodeType == VedadoZint::MaxiCode)
        arguments << "--scale=10";
    addUnless("--cols=%1", data->cols);
    addUnless("--vers=%1", data->vers);
    addUnless("--secure=%1", data->secure);
    if (!data->primary.isEmpty())
        arguments << QStringLiteral("--primary=%1").arg(data->primary);
    addUnless("--mode=%1", data->mode);
    return arguments << QStringLiteral("--data=%1").arg(value().toString());
}

void VedadoBarcodeItem::paint(VedadoOutput *output, const QPointF &origin)
{
    const VedadoScale *scale = output->scale();
    const QRectF rect(scale->mmToPoint(metricPosition() + origin), scale->mmToSize(metricSize()));
    if (output->isPainting())
        directZintRender(output->painter(), rect, false);
    output->renderItem(this, rect);
}

/// A value that comes in a run is not there to draw: its place shows a symbol like the one that will print.
void VedadoBarcodeItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF rect(QPointF(), currentSize());
    if (isEmpty() && isValueFromRun())
        drawSymbol(painter, rect, standIn(), true);
    else
        directZintRender(painter, rect, true);
    paintSelection(painter);
}

void VedadoBarcodeItem::directZintRender(QPainter *painter, const QRectF &rect, bool showMessages)
{
    if (!isEmpty())
        drawSymbol(painter, rect, barcodeData()->zint, showMessages);
}

void VedadoBarcodeItem::drawSymbol(QPainter *painter, const QRectF &rect, VedadoZint &zint, bool showMessages)
{
    painter->save();
    // An error is drawn with the painter's pen, which the item before may have left invisible.
    painter->setPen(Qt::black);
    rotateBarCode(painter, rect);
    zint.render(*painter, rect, VedadoZint::KeepAspectRatio);
    if (showMessages && zint.hasErrors())
        painter->drawText(rect, Qt::AlignCenter, zint.lastError());
    painter->restore();
}

// Empty values draw nothing. Without SVG text the library draws; with it, MaxiCode goes to Qt's
// SVG renderer, because VedadoBarcodeRenderer paints rectangles and texts but no hexagons. That
// route does not apply the rotation, and toImage() counts on this.
void VedadoBarcodeItem::render(QPainter *painter, const QRectF &rect, bool showError)
{
    const VedadoBarcodeData *data = barcodeData();
    if (isEmpty())
        return;
    if (!isDrawnByProgram()) {
        directZintRender(painter, rect, false);
    } else if (data->barcodeType == VedadoZint::MaxiCode) {
        renderSvg(painter, rect);
    } else {
        painter->save();
        rotateBarCode(painter, rect);
        VedadoBarcodeRenderer(painter, data->svg, rect).render(data->showText, showError);
        painter->restore();
    }
}

void VedadoBarcodeItem::renderSvg(QPainter *painter, const QRectF &rect)
{
    QSvgRenderer renderer(barcodeData()->svg);
    const QSizeF size = QSizeF(renderer.defaultSize()).scaled(rect.size(), Qt::KeepAspectRatio);
    renderer.render(painter, QRectF(rect.topLeft(), size));
}

void VedadoBarcodeItem::rotateBarCode(QPainter *painter, QRectF rect) const
{
    // Combined with the painter's present transform, since replacing it would lose the item's
    // place on the page.
    if (barcodeData()->rotation != 0)
        painter->setTransform(rotationFor(rect), true);
}

/// Stored reports are laid out around these offsets.
QTransform VedadoBarcodeItem::rotationFor(const QRectF &rect) const
{
    const int degrees = barcodeData()->rotation;
    // With a rectangle of 100 by 40 at the origin and 90 degrees, the offset is 20 and the pivot
    // (20, 20). The extra shift of 20 below then puts the symbol at x from -20 to 20 and y from 0
    // to 100, partly left of its rectangle. At 180 degrees the offset is 0 and the symbol covers
    // its own rectangle.
    const double offset = std::sin(qDegreesToRadians(double(degrees))) * rect.height() / 2;
    const QPointF pivot = rect.topLeft() + QPointF(offset, offset);

    QTransform turn;
    // Calls on a QTransform act on points in reverse order: the pivot goes to the origin, the turn
    // is made, and the pivot goes back. A shift added later therefore acts before the turn.
    turn.translate(pivot.x(), pivot.y()).rotate(degrees).translate(-pivot.x(), -pivot.y());
    if (degrees == 90)
        turn.translate(0, rect.height() / 2);
    else if (degrees == 180)
        turn.translate(-rect.width(), -rect.height());
    else if (degrees == 270)
        turn.translate(-2 * rect.width(), 0);
    return turn;
}

QPixmap VedadoBarcodeItem::toPixmap(const QSize &size)
{
    return QPixmap::fromImage(toImage(size));
}

QImage VedadoBarcodeItem::toImage(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);

    QPainter painter(&image);
    const QRectF rect = image.rect();
    // Matches render(), which leaves MaxiCode from SVG text unturned.
    const bool isTurned = !isDrawnByProgram() || barcodeData()->barcodeType != VedadoZint::MaxiCode;
    if (isTurned && barcodeData()->rotation != 0) {
        // On a page a turned symbol may leave its rectangle. A picture would cut it off there.
        const QRectF turned = rotationFor(rect).mapRect(rect);
        // For a picture of 200 by 100 turned by 90 degrees the bounds are 100 by 200, so the scale
        // is min(2, 0.5) = 0.5.
        const double scale = std::min(rect.width() / turned.width(), rect.height() / turned.height());
        // These act from the last to the first: the turned symbol's centre goes to the origin, is
        // scaled there and ends in the picture's centre.
        painter.translate(rect.center());
        painter.scale(scale, scale);
        painter.translate(-turned.center());
    }
    render(&painter, rect, true);
    return image;
}
