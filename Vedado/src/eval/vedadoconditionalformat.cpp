/*
 * Applies style lines to a font and two colours and records which of the three were touched. A
 * line is split into tag and value, the value has its tokens replaced or is run as a script, and
 * the tag then picks the setter. A failing line leaves its message and the following lines still
 * run. The change flags are not reset here, so they add up over calls on one object.
 */
#include "vedadoconditionalformat.h"

#include "vedadoevaluator.h"
#include "vedadoscale.h"

#include <QObject>

namespace {

// Ties a tag to the font setter it calls. Where a positive value is needed, zero, negative and
// non-numeric values leave the font alone, though the tag still counts as known.
struct FontTag
{
    const char *name;
    void (*apply)(QFont &font, const QVariant &value);
    bool needsPositiveValue = false;
};

// The top of the weight scale that QFont accepts in Qt 5.
constexpr int MaxFontWeight = 99;

constexpr FontTag fontTags[] = {
    {"font-family", [](QFont &font, const QVariant &value) { font.setFamily(value.toString()); }},
    {"font-bold", [](QFont &font, const QVariant &value) { font.setBold(value.toBool()); }},
    {"font-italic", [](QFont &font, const QVariant &value) { font.setItalic(value.toBool()); }},
    {"font-underline", [](QFont &font, const QVariant &value) { font.setUnderline(value.toBool()); }},
    {"font-size",
     [](QFont &font, const QVariant &value) {
         font.setPointSize(qMin(value.toInt(), static_cast<int>(VedadoScale::LargestFontSize)));
     },
     true},
    {"font-weight", [](QFont &font, const QVariant &value) { font.setWeight(qMin(value.toInt(), MaxFontWeight)); },
     true},
    {"font-strikeout", [](QFont &font, const QVariant &value) { font.setStrikeOut(value.toBool()); }},
    {"letter-spacing",
     [](QFont &font, const QVariant &value) { font.setLetterSpacing(QFont::PercentageSpacing, value.toInt()); }},
    {"capitalization", [](QFont &font, const QVariant &value) {
         const int code = value.toInt();
         // A number outside the enumeration must not be cast to it: 9 becomes MixedCase, and so
         // does text, which converts to 0.
         const bool known = code >= QFont::MixedCase && code <= QFont::Capitalize;
         font.setCapitalization(known ? static_cast<QFont::Capitalization>(code) : QFont::MixedCase);
     }}};

void takeColor(const QVariant &value, QColor &color, bool &changed)
{
    // An unknown colour name keeps the earlier colour and leaves the flag as it was; the line does
    // not fail for it.
    const QColor named(value.toString());
    if (named.isValid()) {
        color = named;
        changed = true;
    }
}

/// Replaces the tokens of a value and tells whether it is a script. The report's author makes it one, and so can
/// a parameter; a column that happens to begin with a brace stays a text.
bool resolveValue(QString &value, VedadoEvaluator *evaluator)
{
    if (!value.startsWith(u'{')) {
        QString text = value;
        for (const auto type : {VedadoItem::DataSource, VedadoItem::Parameter, VedadoItem::Variable})
            evaluator->evaluate(text, type);
        // For "$P{style}" whose value begins with a brace, the text is a script; the same content
        // from "$D{note}" is plain text. In the script case the value still holds its token, and
        // the call below gets it in that form.
        if (!text.startsWith(u'{') || !value.startsWith(QLatin1String("$P{"))) {
            value = text;
            return false;
        }
    }
    evaluator->insertScriptValues(value);
    return true;
}

} // namespace

bool VedadoConditionalFormat::evaluate(const QString &code, VedadoEvaluator *evaluator)
{
    bool ok = true;
    int number = 0;
    for (QStringRef line : code.splitRef(u'\n')) {
        // Skipped lines are counted too, so that messages give the position in the whole code.
        ++number;
        if (line.endsWith(u'\r'))
            line.chop(1);
        // The call stands before "&& ok" so that a line runs even after an earlier one has failed.
        if (!line.isEmpty() && !line.startsWith(QLatin1String("$V{")))
            ok = evaluateLine(line.toString(), number, evaluator) && ok;
    }
    return ok;
}

bool VedadoConditionalFormat::evaluateLine(const QString &line, int number, VedadoEvaluator *evaluator)
{
    bool ok = true;
    const auto fail = [this, &ok](const QString &message) {
        // A later failure overwrites the message, so the last one remains.
        setError(message);
        ok = false;
    };

    // Only the first colon splits the line, so a script such as { a ? 'red' : 'black' } keeps its
    // own.
    const int colon = line.indexOf(u':');
    const QString tag = line.left(colon).trimmed();
    if (colon < 0 || tag.isEmpty())
        fail(QObject::tr("Invalid tag or missing colon at line %1").arg(number));
    if (colon < 0)
        return ok;

    QString text = line.mid(colon + 1).trimmed();
    const bool isScript = evaluator && resolveValue(text, evaluator);
    // A value that is empty, or whose tokens resolve to nothing, leaves the style as it is and is
    // no error.
    if (text.isEmpty())
        return ok;

    QVariant value;
    if (!isScript)
        value = text;
    else if (!evaluator->evaluateScript(text, value))
        fail(QObject::tr("Error in script expression at line %1: %2").arg(number).arg(value.toString()));
    if (!evaluateTag(tag, value))
        fail(QObject::tr("Invalid tag: %1").arg(tag));
    return ok;
}

bool VedadoConditionalFormat::evaluateTag(const QString &tag, const QVariant &value)
{
    const auto is = [&tag](const char *name) { return tag.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("color")) {
        takeColor(value, m_color, m_colorChanged);
        return true;
    }
    if (is("background-color")) {
        takeColor(value, m_backColor, m_backColorChanged);
        return true;
    }
    for (const FontTag &fontTag : fontTags) {
        if (!is(fontTag.name))
            continue;
        if (!fontTag.needsPositiveValue || value.toInt() > 0) {
            fontTag.apply(m_font, value);
            m_fontChanged = true;
        }
        return true;
    }
    return false;
}
