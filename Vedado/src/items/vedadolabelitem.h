#pragma once

#include "vedadoitem.h"
#include "vedadotextstyle.h"

/// The data record of a label. The accessors of VedadoLabelItem describe the fields.
class VedadoLabelData : public VedadoItemData
{
public:
    using VedadoItemData::VedadoItemData;

    mutable QHash<QString, QString> texts; ///< The label's text() enters each language that it looks up.
    bool multiLanguage = false;
    QString code;
    VedadoTextStyle textStyle;
    VedadoTextStyle savedTextStyle;
    bool wordWrap = false;
    bool wrapAnywhere = false;
    int rotation = 0;
    bool hideRepeated = false;
    QChar fillChar = QLatin1Char(' ');
    QString displayValue;
    mutable QString lastValue; ///< Kept by the field's isEmpty().
};

/// A fixed text in one or more languages. Also the base of the field, which prints a value in the same way.
class VedadoLabelItem : public VedadoItem
{
public:
    /// Creates a data record only for the object type Label; a subclass with another type sets its own.
    VedadoLabelItem(int objectType, VedadoDef *def, QGraphicsItem *parent = nullptr);

    VedadoLabelData *labelData() { return static_cast<VedadoLabelData *>(itemData()); }
    const VedadoLabelData *labelData() const { return static_cast<const VedadoLabelData *>(itemData()); }

    /// The text in the report's current language or, where the language role allows, in its default language.
    QString text() const override;
    void setText(const QString &text, const QString &language = QString()) override;
    /// The texts by language code; "00" is that of a report in one language.
    QHash<QString, QString> &translations() { return labelData()->texts; }
    const QHash<QString, QString> &translations() const { return labelData()->texts; }
    /// Whether the document keeps the texts by language. Set by reading and by writing.
    bool isMultiLanguage() const { return labelData()->multiLanguage; }
    void setMultiLanguage(bool on) { labelData()->multiLanguage = on; }
    /// A label's text, or a field's display value.
    QString printableText() const;
    bool isEmpty() const override;

    /// Conditional-format lines, which restyle the item for each record, and "$V{" lines, which change variables
    /// each time it prints.
    QString code() const { return labelData()->code; }
    void setCode(const QString &code) { labelData()->code = code; }
    bool hasCode() const { return !labelData()->code.isEmpty(); }

    const VedadoTextStyle &textStyle() const { return labelData()->textStyle; }
    void setTextStyle(const VedadoTextStyle &style) { labelData()->textStyle = style; }
    QFont &fontRef() { return labelData()->textStyle.font; }
    QFont font() const { return labelData()->textStyle.font; }
    void setFont(const QFont &font) { labelData()->textStyle.font = font; }
    QColor foreColor() const { return labelData()->textStyle.foreColor; }
    void setForeColor(const QColor &color) { labelData()->textStyle.foreColor = color; }
    QColor backColor() const { return labelData()->textStyle.backColor; }
    void setBackColor(const QColor &color) { labelData()->textStyle.backColor = color; }
    VedadoTextStyle::BackgroundMode backgroundMode() const { return labelData()->textStyle.backgroundMode; }
    void setBackgroundMode(VedadoTextStyle::BackgroundMode mode) { labelData()->textStyle.backgroundMode = mode; }
    bool designerBackground() const { return labelData()->textStyle.designerBackground; }
    void setDesignerBackground(bool on) { labelData()->textStyle.designerBackground = on; }
    Qt::Alignment alignment() const { return labelData()->textStyle.alignment; }
    void setAlignment(Qt::Alignment alignment) { labelData()->textStyle.alignment = alignment; }
    /// The style as read; what restoreTextStyle() puts back.
    const VedadoTextStyle &savedTextStyle() const { return labelData()->savedTextStyle; }
    void setSavedTextStyle(const VedadoTextStyle &style) { labelData()->savedTextStyle = style; }
    /// Reading saves the style; it is restored when the code fails.
    virtual void saveTextStyle();
    virtual void restoreTextStyle();

    bool wordWrap() const { return labelData()->wordWrap; }
    void setWordWrap(bool on) { labelData()->wordWrap = on; }
    bool wrapAnywhere() const { return labelData()->wrapAnywhere; }
    void setWrapAnywhere(bool on) { labelData()->wrapAnywhere = on; }
    /// In degrees. Unlike QGraphicsItem::rotation() it turns the text only.
    int textRotation() const { return labelData()->rotation; }
    void setTextRotation(int degrees) { labelData()->rotation = degrees; }

    /// The rest of these serve the field: what fills its value up, and what it prints and last printed.
    QChar fillChar() const { return labelData()->fillChar; }
    void setFillChar(QChar character) { labelData()->fillChar = character; }
    bool hideRepeated() const { return labelData()->hideRepeated; }
    void setHideRepeated(bool on) { labelData()->hideRepeated = on; }
    QString displayValue() const { return labelData()->displayValue; }
    void setDisplayValue(const QString &text) { labelData()->displayValue = text; }
    QString lastValue() const { return labelData()->lastValue; }
    void setLastValue(const QString &text) { labelData()->lastValue = text; }
    void clearLastValue() { labelData()->lastValue.clear(); }

    bool read(VedadoXMLReader *reader) override;
    bool write(VedadoXMLWriter *writer) override;

    void updateValue(VedadoOutput *output, VedadoEvaluator *evaluator) override;
    void printWhenTrueAction(VedadoEvaluator *evaluator) override;
    void adjustSize(VedadoOutput *output) override;
    /// In the output's pixels: as wide as the item is painted, and as high as its text needs.
    virtual QRectF outputRect(VedadoOutput *output) const;
    void paint(VedadoOutput *output, const QPointF &origin) override;

    void setDefaultForEditor() override;
    /// Only ever grows the item.
    void adjustSize() override;
    /// The bounds of the text in the designer.
    virtual QRectF screenRect() const;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    /// For the attributes of a subclass.
    virtual void readProps(VedadoXMLReader *reader);
    virtual void writeProps(VedadoXMLWriter *writer);
    /// The children that hold the texts by language and the code. Reading takes the parameters among them too.
    virtual void readSubElements(VedadoXMLReader *reader);
    virtual void writeSubElements(VedadoXMLWriter *writer);
    /// The "value" child, which holds the text of an item with parameters.
    virtual void readValue(VedadoXMLReader *reader);
    virtual void writeValue(VedadoXMLWriter *writer);

    virtual void rotateText(QPainter *painter, const QPointF &topLeft, const QSizeF &size);
    virtual void rotateForDesigner(int angle, QPainter *painter, const QPointF &topLeft, const QSizeF &size);
    void paintInDesigner(QPainter *painter, const QColor &frameColor, const QString &caption);

private:
    int textFlags() const;
    QString plainContent() const;
    void readStyle(VedadoXMLReader *reader);
    void writeStyle(VedadoXMLWriter *writer) const;
    void applyConditionalFormat(VedadoEvaluator *evaluator);
    void drawText(VedadoOutput *output, const QRectF &rect);
};
