#pragma once

#include "vedadolabelitem.h"

class VedadoDataSource;

/// The data record of a field. The accessors of VedadoFieldItem describe the fields.
class VedadoFieldData : public VedadoLabelData
{
public:
    using VedadoLabelData::VedadoLabelData;

    bool numFormat = false;
    int precision = -1;
    int fieldWidth = 0;
    char format = 'f';
    bool localized = false;
    bool blankIfZero = false;
    QString dateFormat;
    QString arg;
    int numCharacters = 0;
    bool useAppearanceRoles = false;

    QPointer<VedadoDataSource> dataSource;
    int dataColumn = -1;
    int dataRole = -1;
};

/// Prints a formatted value. Its text() names the column, parameter, variable or expression that gives the value.
class VedadoFieldItem : public VedadoLabelItem
{
public:
    explicit VedadoFieldItem(VedadoDef *def, QGraphicsItem *parent = nullptr);
    ~VedadoFieldItem() override;

    VedadoFieldData *fieldData() { return static_cast<VedadoFieldData *>(itemData()); }
    const VedadoFieldData *fieldData() const { return static_cast<const VedadoFieldData *>(itemData()); }

    /// Whether numbers are formatted with the width, format and precision, as QString::arg() takes them.
    bool isNumFormat() const { return fieldData()->numFormat; }
    void setNumFormat(bool on) { fieldData()->numFormat = on; }
    int fieldWidth() const { return fieldData()->fieldWidth; }
    void setFieldWidth(int width) { fieldData()->fieldWidth = width; }
    char format() const { return fieldData()->format; }
    void setFormat(char format) { fieldData()->format = format; }
    int precision() const { return fieldData()->precision; }
    void setPrecision(int digits) { fieldData()->precision = digits; }
    bool isLocalized() const { return fieldData()->localized; }
    void setLocalized(bool on) { fieldData()->localized = on; }
    bool isNumBlankIfZero() const { return fieldData()->blankIfZero; }
    void setNumBlankIfZero(bool on) { fieldData()->blankIfZero = on; }
    QString dateFormat() const { return fieldData()->dateFormat; }
    void setDateFormat(const QString &format) { fieldData()->dateFormat = format; }
    /// A text whose %1 is replaced by the formatted value.
    QString arg() const { return fieldData()->arg; }
    void setArg(const QString &text) { fieldData()->arg = text; }
    /// Shorter values are filled up to this length; longer ones are not cut.
    int numCharacters() const { return fieldData()->numCharacters; }
    void setNumberOfCharacters(int count) { fieldData()->numCharacters = count; }
    /// Whether the data source may set the font, the alignment and the colours.
    bool useDataSourceAppearanceRoles() const { return fieldData()->useAppearanceRoles; }
    void setUseDatasourceAppearanceRoles(bool on) { fieldData()->useAppearanceRoles = on; }

    /// Where the evaluator found the first value, so that later records need no look-up; null and -1 until then.
    VedadoDataSource *dataSource() const;
    void setDataSource(VedadoDataSource *source);
    int dataColumn() const { return fieldData()->dataColumn; }
    void setDataColumn(int column) { fieldData()->dataColumn = column; }
    int dataRole() const { return fieldData()->dataRole; }
    void setDataRole(int role) { fieldData()->dataRole = role; }

    void setReportDef(VedadoDef *def) override;
    QList<int> availableSourceTypes() const override;
    void updateValue(VedadoOutput *output, VedadoEvaluator *evaluator) override;
    /// With hideRepeated(), a value equal to that of the previous call counts as empty: ask once for each record.
    bool isEmpty() const override;

    using VedadoLabelItem::adjustSize;
    /// Does nothing: the field's text is not what it prints.
    void adjustSize() override;
    using VedadoLabelItem::paint;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void readProps(VedadoXMLReader *reader) override;
    void writeProps(VedadoXMLWriter *writer) override;
};
