/*
 * Picks a label's text by language, restyles and measures it during a run, and draws it on an
 * output or in the designer. In a run, updateValue() applies the conditional format, adjustSize()
 * turns the measured text into a real size, and paint() draws it. Measuring and drawing share
 * textFlags() and printableText(), so the two agree on line breaks. The size-adjusted flag saves
 * repeated measuring, and a font change in updateValue() clears it.
 */
#include "vedadolabelitem.h"

#include "vedadoconditionalformat.h"
#include "vedadodef.h"
#include "vedadooutput.h"
#include "vedadovariablemodifier.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

constexpr QSizeF defaultSize(120, 18);
constexpr double extraTextHeightMM = 0.7;

QFont screenFont(QFont font)
{
    VedadoOutput::adjustFont(font, VedadoScale());
    return font;
}

} // namespace

VedadoLabelItem::VedadoLabelItem(int objectType, VedadoDef *def, QGraphicsItem *parent) : VedadoItem(parent)
{
    if (objectType == Label)
        setItemData(std::make_unique<VedadoLabelData>(Label, QStringLiteral("label"), def));
}

QString VedadoLabelItem::text() const
{
    QHash<QString, QString> &texts = labelData()->texts;
    const VedadoDef *def = reportDef();
    if (!def)
        return texts[VedadoPageOption::noLanguage()];

    const VedadoPageOption *option = def->option();
    // Looked up for every record: find it without the detaching operator[] when it is there.
    if (const auto found = qAsConst(texts).find(option->currentLanguage()); found != texts.cend() && !found->isEmpty())
        return *found;
    // operator[] enters an empty text for a missing language. With "de" current but missing and
    // "en" the default, "de" is entered empty and the "en" text is returned if the role allows it.
    // The second lookup can rehash, so this reference must not be used after it.
    const QString &current = texts[option->currentLanguage()];
    if (current.isEmpty() && option->languageRole() == VedadoPageOption::UseDefaultLanguage)
        return texts[option->defaultLanguage()];
    return current;
}

// The text goes to the base item and into the table; an empty language means the report's current
// one, or the no-language key without a report.
void VedadoLabelItem::setText(const QString &text, const QString &language)
{
    VedadoItem::setText(text, language);
    const QString current = reportDef() ? reportDef()->option()->currentLanguage() : VedadoPageOption::noLanguage();
    translations().insert(language.isEmpty() ? current : language, text);
}

QString VedadoLabelItem::printableText() const
{
    switch (objectType()) {
    case Label:
        return text();
    case Field:
        return displayValue();
    default:
        return QString();
    }
}

bool VedadoLabelItem::isEmpty() const
{
    return text().isEmpty();
}

void VedadoLabelItem::saveTextStyle()
{
    labelData()->savedTextStyle = textStyle();
}

void VedadoLabelItem::restoreTextStyle()
{
    setTextStyle(labelData()->savedTextStyle);
}

int VedadoLabelItem::textFlags() const
{
    return int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0) | (wrapAnywhere() ? Qt::TextWrapAnywhere : 0);
}

// The format comes first. If it changes the font, a size measured with the old one no longer
// holds, so adjustSize() has to measure again.
void VedadoLabelItem::updateValue(VedadoOutput *output, VedadoEvaluator *evaluator)
{
    if (hasCode()) {
        const QFont measuredFont = font();
        applyConditionalFormat(evaluator);
        if (font() != measuredFont)
            setSizeAdjusted(false);
    }
    VedadoItem::updateValue(output, evaluator);
}

// Evaluation starts from the current font. On failure the whole saved style comes back; on success
// just the parts reported as changed are written, and the rest stay as they are.
void VedadoLabelItem::applyConditionalFormat(VedadoEvaluator *evaluator)
{
    VedadoConditionalFormat format;
    format.setFont(font());
    if (!format.evaluate(code(), evaluator)) {
        restoreTextStyle();
        return;
    }
    if (format.fontChanged())
        setFont(format.font());
    if (format.colorChanged())
        setForeColor(format.color());
    if (format.backColorChanged())
        setBackColor(format.backColor());
}

void VedadoLabelItem::printWhenTrueAction(VedadoEvaluator *evaluator)
{
    if (hasCode())
        VedadoVariableModifier().modifyValue(code(), evaluator);
}

void VedadoLabelItem::adjustSize(VedadoOutput *output)
{
    if (isSizeAdjusted() || !(isAutoHeight() || pinToLeft() || pinToRight()))
        return;

    const VedadoScale *scale = output->scale();
    // Pinned left only, an item at 20 mm and 50 mm wide measures 70 mm here, and taking off its 20
    // mm leaves 50 mm. The subtraction needs the same reportDef() test as outputRect(), which
    // ignores the pins without a report.
    QSizeF size = outputRect(output).size();
    // The real size starts at the item's own position: itemRect() adds what the left pin gains.
    if (pinToLeft() && reportDef())
        size.rwidth() -= scale->mmToPixel(metricPosition().x());
    setRealSize(scale->sizeToMM(size));
    // A measurement on the Null output does not count as final, so the next output measures again.
    setSizeAdjusted(output->outputType() != VedadoOutput::Null);
}

QRectF VedadoLabelItem::outputRect(VedadoOutput *output) const
{
    const VedadoScale *scale = output->scale();
    QRectF rect(scale->mmToPoint(metricPosition()), scale->mmToSize(metricSize()));
    if (const VedadoDef *def = reportDef()) {
        // Positions count from the left margin.
        if (pinToLeft())
            rect.setLeft(0);
        if (pinToRight())
            rect.setRight(scale->mmToRealPixel(def->option()->purePageSize().width()));
    }

    QFont outputFont = font();
    adjustFont(outputFont, output);
    // The bounds hug the text, so the width is put back to that of the item, stretched by its
    // pins, while the height stays what the text needs plus a small extra.
    QRectF bounds = QFontMetricsF(outputFont, output->device()).boundingRect(rect, textFlags(), printableText());
    bounds.setWidth(rect.width());
    bounds.setHeight(bounds.height() + scale->mmToPixel(extraTextHeightMM));
    return bounds;
}

void VedadoLabelItem::paint(VedadoOutput *output, const QPointF &origin)
{
    const QRectF rect = itemRect(output, origin);
    if (output->isPainting())
        drawText(output, rect);
    output->renderItem(this, rect);
}

void VedadoLabelItem::drawText(VedadoOutput *output, const QRectF &rect)
{
    QPainter *painter = output->painter();
    const VedadoTextStyle &style = textStyle();
    QFont outputFont = style.font;
    adjustFont(outputFont, output);
    // A painter takes every font for a new one: it looks its engine up again, and a preview page records it.
    output->setPainterFont(outputFont);

    // The turn precedes the background fill, so the fill turns with the text; save() and restore()
    // confine the transform to this item.
    const bool rotated = textRotation() != 0;
    if (rotated) {
        painter->save();
        rotateText(painter, rect.topLeft(), outputRect(output).size());
    }
    if (style.backgroundMode == VedadoTextStyle::Filled)
        painter->fillRect(rect, style.backColor);
    output->setPainterPen(style.foreColor);
    painter->drawText(rect, textFlags(), printableText());
    if (rotated)
        painter->restore();
}

void VedadoLabelItem::rotateText(QPainter *painter, const QPointF &topLeft, const QSizeF &size)
{
    rotateForDesigner(textRotation(), painter, topLeft, size);
}

// Turns the painter about a pivot set in from the top left by half the text height times the sine
// of the angle. For 90 degrees and a height of 20 the inset is 10: the text's top left lands 20 to
// the right of the given corner, and the text runs down from there.
void VedadoLabelItem::rotateForDesigner(int angle, QPainter *painter, const QPointF &topLeft, const QSizeF &size)
{
    // Stored reports place their turned texts by exactly this pivot and these offsets.
    const double inset = std::sin(static_cast<float>(angle * 3.14159 / 180)) * size.height() * 0.5;
    const QPointF pivot = topLeft + QPointF(inset, inset);
    painter->translate(pivot);
    painter->rotate(angle);
    painter->translate(-pivot);

    // These shifts run along the turned axes. A 100 by 20 text at 180 degrees is shifted by -100
    // and -20, which brings it back over its unturned place. Angles not listed keep the plain
    // turn.
    switch (angle) {
    case 180:
        painter->translate(-size.width(), -size.height());
        break;
    case 270:
        painter->translate(-size.width(), 0);
        break;
    case 315:
        painter->translate(-size.width() / 2, 2 * size.height());
        break;
    }
}

void VedadoLabelItem::setDefaultForEditor()
{
    resize(defaultSize);
    setText(objectType() == Field ? QObject::tr("Field") : QObject::tr("Text label"));
}

void VedadoLabelItem::adjustSize()
{
    // An item of 120 by 18 whose text needs 150 by 16 becomes 150 by 18. Outside a section scene
    // nothing happens.
    if (sectionScene())
        resize(currentSize().expandedTo(screenRect().size()));
}

QRectF VedadoLabelItem::screenRect() const
{
    return QFontMetricsF(screenFont(font()))
        .boundingRect(QRectF(QPointF(), currentSize()), textFlags(), printableText());
}

void VedadoLabelItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    paintInDesigner(painter, Qt::darkGray, text());
}

void VedadoLabelItem::paintInDesigner(QPainter *painter, const QColor &frameColor, const QString &caption)
{
    const VedadoTextStyle &style = textStyle();
    const QFont captionFont = screenFont(style.font);
    painter->setFont(captionFont);

    const QRectF frame(QPointF(), currentSize());
    const bool filled = style.backgroundMode == VedadoTextStyle::Filled || style.designerBackground;
    painter->setPen(QPen(frameColor, 1, Qt::DotLine));
    painter->setBrush(filled ? QBrush(style.backColor) : QBrush());
    painter->drawRect(frame);

    const QRectF textRect = frame.adjusted(1, 0, 0, 0);
    painter->setPen(style.foreColor);
    painter->save();
    if (textRotation() != 0) {
        // Set before the turn, so the clip stays aligned with the frame; restore() drops both
        // before the selection is painted.
        painter->setClipRect(textRect);
        // By the size of what is drawn here; with any other it would leave the frame.
        rotateText(painter, QPointF(), QFontMetricsF(captionFont).boundingRect(frame, textFlags(), caption).size());
    }
    painter->drawText(textRect, textFlags(), caption);
    painter->restore();

    paintSelection(painter);
}
