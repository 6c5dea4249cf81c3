#pragma once

#include "vedadohtmloutput.h"

/// Writes a report as HTML that spreadsheet programs open as a worksheet. There is no style sheet: the cells carry
/// their own formats, and numeric fields are written as numbers. Images go to files.
///
/// Here an item's HTML options are further attributes of its cell, such as "colspan=2".
class VedadoExcelHtmlOutput : public VedadoHtmlOutput
{
    Q_OBJECT
public:
    explicit VedadoExcelHtmlOutput(QObject *parent = nullptr);
    ~VedadoExcelHtmlOutput() override;

    /// The value of an align attribute; empty without a horizontal flag.
    QString alignmentName(Qt::Alignment alignment) const;
    /// These two write the opening and the closing tags for the label's font.
    void setFontAttributesStart(VedadoLabelItem *item);
    void setFontAttributesEnd(VedadoLabelItem *item);
    /// Wraps the text in the tags for the label's font, bold innermost.
    void setFontAttributes(VedadoLabelItem *item, QString &text);
    /// Removes the spaces from a number, and turns a decimal comma into a point.
    void fixNumericStringValue(QString &text);

protected:
    void writeHeader() override;
    void writeSectionStart(VedadoSection *section) override;
    void writeSectionEnd(VedadoSection *section) override;
    void writeRowStart(VedadoSection *section) override;
    void writeSpace(VedadoSection *section, int row, int width) override;
    void cellStarts(VedadoItem *item, QTextStream &cellStyle) override;
    void cellEnds(VedadoItem *item) override;
    void writeLabel(VedadoLabelItem *item, QTextStream &cellStyle) override;
    void writeText(VedadoTextItem *item) override;

private:
    void writeSheetTableStart(const VedadoSection *section);
    /// The letters of the font's tags, in the order in which they are opened.
    static QString fontTags(const VedadoLabelItem *item);
};
