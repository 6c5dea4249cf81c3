#pragma once

#include "vedadoitem.h"
#include "vedadotextstyle.h"

#include <QImage>
#include <QTextDocument>

#include <optional>

/// The data record of a text item. The accessors of VedadoTextItem describe the fields.
class VedadoTextData : public VedadoItemData
{
public:
    using VedadoItemData::VedadoItemData;

    std::unique_ptr<QTextDocument> document = std::make_unique<QTextDocument>();
    bool useDefaultFont = true;
    bool defaultPosAndSize = false;
    bool sizeFix = false;
    bool plainText = false;
    bool markdown = false;
    QString fileName;
    QString documentTemplate;
    VedadoTextStyle textStyle;
    VedadoTextStyle defaultTextStyle;
    bool useDataSourceAppearanceRoles = false;
};

/// A block of rich text, which can continue across pages line by line: breakTo() picks the lines that fit, the next
/// paint() prints them, and isBroken() holds until the last line is printed.
class VedadoTextItem : public VedadoItem
{
public:
    explicit VedadoTextItem(VedadoDef *def, QGraphicsItem *parent = nullptr);
    ~VedadoTextItem() override;

    VedadoTextData *textData() { return static_cast<VedadoTextData *>(itemData()); }
    const VedadoTextData *textData() const { return static_cast<const VedadoTextData *>(itemData()); }

    // Content

    QTextDocument *document() const { return textData()->document.get(); }
    /// The text that the document is made from, with its tokens when isTemplate().
    QString documentTemplate() const { return textData()->documentTemplate; }
    QString &documentTemplateRef() { return textData()->documentTemplate; }
    void setDocumentTemplate(const QString &text) { textData()->documentTemplate = text; }
    /// Fills the document. With isPlainText() the argument is plain text.
    void setHtml(const QString &html);
    QString convertPlainTextToHtml(const QString &text) const;
    /// What the markup outputs write. It is always HTML: plain text comes converted.
    QString htmlContent() const;
    QString toHtml() const;
    bool isEmpty() const override;
    QList<int> availableSourceTypes() const override;

    bool isPlainText() const { return textData()->plainText; }
    void setPlainText(bool on) { textData()->plainText = on; }
    /// Only stored: it changes nothing in the layout.
    bool isMarkdown() const { return textData()->markdown; }
    void setMarkdown(bool on) { textData()->markdown = on; }
    /// Kept for callers; the file that the item loads is named by text().
    QString fileName() const { return textData()->fileName; }
    void setFileName(const QString &name) { textData()->fileName = name; }
    /// The document is laid out as pages of the item's size, in place of growing downwards.
    bool isSizeFix() const { return textData()->sizeFix; }
    void setSizeFix(bool on) { textData()->sizeFix = on; }
    /// In a text-document report the item leaves the position and the width to the other items.
    bool isDefaultPosAndSize() const { return textData()->defaultPosAndSize; }
    void setDefaultPosAndSize(bool on) { textData()->defaultPosAndSize = on; }

    // Style

    /// Whether setHtml() makes the item's font, colour and alignment the document's defaults.
    bool isUsedDefaultFont() const { return textData()->useDefaultFont; }
    void setUseDefaultFont(bool on) { textData()->useDefaultFont = on; }
    QFont font() const { return textData()->textStyle.font; }
    void setFont(const QFont &font) { textData()->textStyle.font = font; }
    QColor foreColor() const { return textData()->textStyle.foreColor; }
    void setForeColor(const QColor &color) { textData()->textStyle.foreColor = color; }
    Qt::Alignment alignment() const { return textData()->textStyle.alignment; }
    void setAlignment(Qt::Alignment alignment) { textData()->textStyle.alignment = alignment; }
    /// Goes back to the style as it was read.
    void restoreDefaultTextStyle() { textData()->textStyle = textData()->defaultTextStyle; }
    /// Whether the data source may set the font, the alignment and the text colour.
    bool useDataSourceAppearanceRoles() const { return textData()->useDataSourceAppearanceRoles; }
    void setUseDatasourceAppearanceRoles(bool on) { textData()->useDataSourceAppearanceRoles = on; }

    /// Scales sizes such as "font-size:12.00" for the screen, when the output is the preview or null.
    virtual void adjustFontF2(QString &html, VedadoOutput *output);
    /// Rewrites sizes such as "font-size:12pt;" in pixels, reading the number as millimetres.
    virtual void adjustFontF3(QString &html, VedadoOutput *output);

    /// Loads the text of a file or a URL at once.
    bool read(VedadoXMLReader *reader) override;
    bool write(VedadoXMLWriter *writer) override;
    /// The item has no further attributes: these two do nothing.
    void readProps(VedadoXMLReader *reader);
    void writeProps(VedadoXMLWriter *writer);

    // The run

    void updateValue(VedadoOutput *output, VedadoEvaluator *evaluator) override;
    void adjustSize(VedadoOutput *output) override;
    /// -1 when not even one line fits, which also ends the break.
    double breakTo(double height, VedadoOutput *output) override;
    bool isBroken() const override;
    void paint(VedadoOutput *output, const QPointF &origin) override;
    void dummyPaint(VedadoOutput *output, const QPointF &origin) override;
    /// Prints the lines that breakTo() picked, from `pos` in output pixels, and moves `pos` below them.
    void partialPaint(VedadoOutput *output, QPointF &pos, bool dummy);

    // The designer

    void setDefaultForEditor() override;
    void adjustSize() override;
    void resize(const QSizeF &size) override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    friend class VedadoEvaluator;

    /// From the first line still to be printed to the last line of the next part.
    struct BreakPosition
    {
        int startBlock = -1;
        int startLine = -1;
        int endBlock = -1;
        int endLine = -1;
    };

    /// Everything that setHtml() made the document from.
    struct Content
    {
        QString text;
        bool plainText;
        bool useDefaultFont;
        VedadoTextStyle style;
    };

    void refreshDocument(const QString &text);
    void readContent(VedadoXMLReader *reader);
    void loadFile();
    void loadTemplate(const QString &text);
    void setLayoutResolution(const QSize &dpi);
    void setLayoutSize(const QSizeF &size);
    void drawDocument(QPainter *painter, const QRectF &rect) const;
    QString caption() const;

    BreakPosition m_break;
    std::optional<Content> m_content;
    QImage m_layoutDevice;
};
