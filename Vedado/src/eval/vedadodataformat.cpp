/*
 * Turns a typed value into display text in three steps: conversion by data type, an optional
 * template, then padding. A field item can supply the value and all settings and receive the
 * result; other callers set the members and ask for the text. The settings stay in the object
 * between calls, and formatting itself changes none of them.
 */
#include "vedadodataformat.h"

#include "vedadoevaluator.h"
#include "vedadofielditem.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>

#include <algorithm>

namespace {

/// No page shows more, and Qt ends the program over a count for which it has no memory.
int boundedCount(int characters)
{
    constexpr int MostCharacters = 32767;
    // Both signs are bounded because QString::arg() takes a negative width as left alignment.
    // 40000 becomes 32767, while the default precision of -1 passes unchanged.
    return std::clamp(characters, -MostCharacters, MostCharacters);
}

QTime timeAfterMidnight(qint64 count, const QString &unit)
{
    constexpr qint64 MillisecondsPerDay = 24 * 60 * 60 * 1000;
    // The first of these letters that the unit holds decides.
    constexpr std::pair<char16_t, int> units[] = {{u's', 1000}, {u'z', 1}, {u'm', 60 * 1000}, {u'h', 60 * 60 * 1000}};
    // Seconds are tried first and hours last, so the unit "hms" counts seconds and "min" counts
    // minutes.
    for (const auto &[letter, milliseconds] : units) {
        // Reducing the count to one day first keeps the product within 64 bits without changing
        // the result. 90 minutes give 5,400,000 ms, or 01:30; 25 hours give 90,000,000 ms, which
        // wraps to 01:00.
        if (unit.contains(letter))
            return QTime(0, 0).addMSecs(int(count % MillisecondsPerDay * milliseconds % MillisecondsPerDay));
    }
    return QTime(0, 0);
}

} // namespace

VedadoDataFormat::VedadoDataFormat(VedadoEvaluator *evaluator) : evaluator(evaluator) {}

void VedadoDataFormat::formatField(VedadoFieldItem *item)
{
    dataType = item->dataType();
    value = item->value();
    numFormat = item->isNumFormat();
    localized = item->isLocalized();
    fieldWidth = item->fieldWidth();
    format = item->format();
    precision = item->precision();
    fillChar = item->fillChar();
    blankIfZero = item->isNumBlankIfZero();
    dateFormat = item->dateFormat();
    arg = item->arg();
    numCharacters = item->numCharacters();
    alignment = item->alignment();
    item->setDisplayValue(formattedData());
}

QString VedadoDataFormat::formattedData() const
{
    QString text;
    formatData(text);
    return text;
}

void VedadoDataFormat::formatData(QString &text) const
{
    switch (dataType) {
    case VedadoData::Text:
        formatString(text);
        break;
    case VedadoData::Numeric:
        formatNumber(text);
        break;
    case VedadoData::Date:
        formatDate(text);
        break;
    case VedadoData::DateTime:
        formatDateTime(text);
        break;
    case VedadoData::Time:
        formatTime(text);
        break;
    case VedadoData::Boolean:
        formatBool(text);
        break;
    // These types write nothing, so the text stays as the caller passed it.
    case VedadoData::Image:
    case VedadoData::Custom:
        break;
    }

    // A template without a percent sign has no place for the value and is ignored. "%1 kg" turns
    // "5" into "5 kg".
    if (arg.contains(u'%'))
        text = arg.arg(text);
    // Padding comes after the template, so the template's characters count towards the length.
    // With length 5 and fill "*", "abc" becomes "abc**" or "**abc". Centred text is not padded.
    if (numCharacters > 0 && alignment.testFlag(Qt::AlignLeft))
        text = text.leftJustified(boundedCount(numCharacters), fillChar);
    else if (numCharacters > 0 && alignment.testFlag(Qt::AlignRight))
        text = text.rightJustified(boundedCount(numCharacters), fillChar);
}

void VedadoDataFormat::formatString(QString &text) const
{
    text = value.toString();
}

void VedadoDataFormat::formatNumber(QString &text) const
{
    // A value that does not convert to a number gives 0 here, so it is blanked as well.
    if (blankIfZero && value.toDouble() == 0) {
        text.clear();
    } else if (numFormat) {
        const QString place = localized ? QStringLiteral("%L1") : QStringLiteral("%1");
        // With width 10, format 'f', precision 2 and a space as fill, 1234.5 becomes "1234.50"
        // behind three spaces.
        text = place.arg(value.toDouble(), boundedCount(fieldWidth), format, boundedCount(precision), fillChar);
    } else {
        text = value.toString();
    }
}

void VedadoDataFormat::formatDate(QString &text) const
{
    const QDate date = value.toDate();
    text = dateFormat.isEmpty() ? QLocale().toString(date, QLocale::ShortFormat)
                                : QLocale().toString(date, evaluatedDateFormat());
}

void VedadoDataFormat::formatDateTime(QString &text) const
{
    const QDateTime moment = value.toDateTime();
    text = dateFormat.isEmpty() ? QLocale().toString(moment, QLocale::ShortFormat)
                                : QLocale().toString(moment, evaluatedDateFormat());
}

void VedadoDataFormat::formatTime(QString &text) const
{
    // "hh:mm|m" with the value 90 gives "01:30". The bar is reserved for this form, and tokens in
    // such a format are not replaced.
    if (dateFormat.contains(u'|')) {
        const QTime time = timeAfterMidnight(value.toLongLong(), dateFormat.section(u'|', 1, 1));
        text = QLocale().toString(time, dateFormat.section(u'|', 0, 0).trimmed());
        return;
    }
    const QTime time = value.toTime();
    text = dateFormat.isEmpty() ? QLocale().toString(time, QLocale::ShortFormat)
                                : QLocale().toString(time, evaluatedDateFormat());
}

void VedadoDataFormat::formatBool(QString &text) const
{
    text = value.toBool() ? QObject::tr("true") : QObject::tr("false");
}

QString VedadoDataFormat::evaluatedDateFormat() const
{
    // The tokens are replaced in a copy, so the format is evaluated afresh for the next value.
    QString result = dateFormat;
    const auto holds = [&result](const char *token) { return result.contains(QLatin1String(token)); };
    // The full evaluation also handles script blocks and scans, so a format without a token mark
    // is spared it.
    if (evaluator && (holds("$D") || holds("$P") || holds("$V")))
        evaluator->evaluate(result);
    return result;
}
