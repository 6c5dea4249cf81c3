/*
 * Paints the SVG text of a barcode by reading it as a stream, without building a document. The
 * constructor decides whether the input is an error message or a drawing; render() finds the svg
 * element and renderContents() walks its children, painting bars and texts with one scale. The
 * scale and the text anchor are members shared by these steps, and the painter's state is restored
 * at the end of a drawing.
 */
#include "vedadobarcoderenderer.h"

#include "vedadonumbers_p.h"

#include <QPainter>

VedadoBarcodeRenderer::VedadoBarcodeRenderer(QPainter *painter, const QByteArray &svg, const QRectF &rect)
    : QXmlStreamReader(svg), m_painter(painter), m_target(rect)
{
    if (svg.isEmpty())
        m_errorText = tr("Barcode error");
    else if (svg.startsWith("error") || svg.startsWith("Error"))
        m_errorText = QString::fromLatin1(svg.constData());
}

bool VedadoBarcodeRenderer::render(bool showText, bool showError)
{
    if (!m_errorText.isEmpty()) {
        if (showError)
            paintError();
        return false;
    }

    m_painter->save();
    m_showText = showText;
    while (!atEnd()) {
        if (readNext() != StartElement)
            continue;
        if (name() == QLatin1String("svg"))
            renderContents();
        else
            raiseError(tr("Invalid SVG stream"));
    }
    m_painter->restore();
    return !hasError();
}

void VedadoBarcodeRenderer::renderContents()
{
    const int width = attributes().value(QLatin1String("width")).toInt();
    const int height = attributes().value(QLatin1String("height")).toInt();
    // A drawing of 200 by 100 in a target of 100 by 40 first gets 0.5 from its width; 100 * 0.5 is
    // more than 40, so the height decides and gives 0.4. A missing width gives 0 instead of a
    // division by zero.
    m_scale = width > 0 ? m_target.width() / width : 0;
    if (height * m_scale > m_target.height())
        m_scale = m_target.height() / height;
    m_painter->setClipRect(m_target.adjusted(0, 0, 1, 1));

    QColor fill = Qt::black;
    // The loop ends at the first end tag it meets. Rectangles, texts and descriptions are
    // therefore read through their own end tags; otherwise the first bar would end the drawing. A
    // group is entered and not skipped, so its fill passes to the elements inside.
    while (!atEnd() && readNext() != EndElement) {
        if (!isStartElement())
            continue;
        if (name() == QLatin1String("g")) {
            fill = fillOr(fill);
        } else if (name() == QLatin1String("rect")) {
            QRectF rect(rc("x"), rc("y"), rc("width"), rc("height"));
            paintElement(rect, fillOr(fill));
            skipCurrentElement();
        } else if (name() == QLatin1String("text") && m_showText) {
            renderText();
        } else if (name() == QLatin1String("text") || name() == QLatin1String("desc")) {
            skipCurrentElement();
        }
    }
}

void VedadoBarcodeRenderer::renderText()
{
    const QString anchor = attributes().value(QLatin1String("text-anchor")).toString();
    if (anchor == QLatin1String("start"))
        m_textAnchor = Qt::AlignLeft;
    else if (anchor == QLatin1String("end"))
        m_textAnchor = Qt::AlignRight;

    QPointF position(rc("x"), rc("y") - 1);
    const QString family = attributes().value(QLatin1String("font-family")).toString();
    const double size = rc("font-size");
    const QColor color = fillOr(Qt::black);
    // Moves the reader past the start tag, so the attributes have to be read before it.
    QString text = readElementText();
    fixText(text);
    paintText(text, position, family, size, color);
    // The anchor is a member, and the next text may not name one.
    m_textAnchor = Qt::AlignHCenter;
}

void VedadoBarcodeRenderer::paintElement(QRectF &rect, const QColor &color)
{
    rect = QRectF(rect.topLeft() * m_scale + m_target.topLeft(), rect.size() * m_scale);
    m_painter->fillRect(rect, color);
}

void VedadoBarcodeRenderer::paintText(const QString &text, QPointF &position, const QString &fontFamily,
                                      double fontSize, const QColor &color)
{
    const QString shown = text.trimmed();
    QFont font(fontFamily);
    // QFont does not accept a pixel size of zero, which a small scale could give.
    font.setPixelSize(std::max(1, truncatedToInt(fontSize * m_scale)));
    const int width = QFontMetrics(font, m_painter->device()).horizontalAdvance(shown);

    position = position * m_scale + m_target.topLeft();
    // A text 30 wide moves left by 30 when it ends at the position and by 15 when it is centred.
    if (m_textAnchor != Qt::AlignLeft)
        position.rx() -= m_textAnchor == Qt::AlignRight ? width : width / 2;
    m_painter->setFont(font);
    m_painter->setPen(color);
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawText(position, shown);
}

void VedadoBarcodeRenderer::paintError()
{
    constexpr int pointSize = 8;
    m_painter->setFont(QFont(QStringLiteral("Arial"), pointSize));
    m_painter->setPen(Qt::black);
    m_painter->drawText(m_target, Qt::AlignCenter | Qt::TextWordWrap, m_errorText);
}

void VedadoBarcodeRenderer::fixText(QString &text) const
{
    text = text.trimmed();
    if (m_textRemover.isValid() && !m_textRemover.isEmpty())
        text.remove(m_textRemover);
}

double VedadoBarcodeRenderer::rc(const char *name) const
{
    return attributes().value(QLatin1String(name)).toDouble();
}

QColor VedadoBarcodeRenderer::fillOr(const QColor &inherited) const
{
    const QString fill = attributes().value(QLatin1String("fill")).toString();
    return fill.isEmpty() ? inherited : QColor(fill);
}
