#pragma once

#include "vedadodata.h"

#include <QString>
#include <QVariant>

class VedadoEvaluator;
class VedadoFieldItem;

/// Turns a typed value into the text that a field or a cross-tab cell shows. Its users set the members directly.
class VedadoDataFormat
{
public:
    /// The evaluator, which may be null, resolves tokens in the date format.
    explicit VedadoDataFormat(VedadoEvaluator *evaluator = nullptr);

    /// Takes the value and the settings from the field, and sets its display value.
    void formatField(VedadoFieldItem *item);
    QString formattedData() const;
    /// Formats by the data type, then applies the template and the padding.
    void formatData(QString &text) const;

    void formatString(QString &text) const;
    void formatNumber(QString &text) const;
    void formatDate(QString &text) const;
    void formatDateTime(QString &text) const;
    /// With the date format "format|unit" the value counts units (s, z, m or h) since midnight.
    void formatTime(QString &text) const;
    void formatBool(QString &text) const;

    VedadoData::DataType dataType = VedadoData::Text;
    QVariant value;
    VedadoEvaluator *evaluator;
    /// Whether numbers go through QString::arg() with the next five members. Padding uses the fill character anyway.
    bool numFormat = false;
    bool localized = false;
    int fieldWidth = 0;
    char format = 'f';
    int precision = -1;
    QChar fillChar = QLatin1Char(' ');
    bool blankIfZero = false;
    /// Left- or right-aligned text is padded to this length with the fill character; it is never cut.
    int numCharacters = 0;
    QString dateFormat;
    /// A template whose "%1" receives the formatted value.
    QString arg;
    Qt::Alignment alignment = Qt::AlignLeft;

private:
    QString evaluatedDateFormat() const;
};
