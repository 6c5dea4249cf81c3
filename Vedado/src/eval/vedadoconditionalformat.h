#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QVariant>

class VedadoEvaluator;

/// Evaluates the lines "tag: value" that restyle a label or a field for the current record.
/// A value may hold tokens, and is a script when it begins with a brace:
///
///     color: { $D{amount} < 0 ? 'red' : 'black' }
///     font-bold: $P{emphasis}
///
/// Lines that begin with "$V{" belong to VedadoVariableModifier and are skipped.
class VedadoConditionalFormat
{
public:
    /// False when any line fails; the other lines are still applied.
    bool evaluate(const QString &code, VedadoEvaluator *evaluator);
    /// False for an unknown tag.
    bool evaluateTag(const QString &tag, const QVariant &value);

    /// The font that the font tags start from.
    void setFont(const QFont &font) { m_font = font; }
    QFont font() const { return m_font; }
    QFont &fontRef() { return m_font; }
    QColor color() const { return m_color; }
    QColor backColor() const { return m_backColor; }

    bool fontChanged() const { return m_fontChanged; }
    bool colorChanged() const { return m_colorChanged; }
    bool backColorChanged() const { return m_backColorChanged; }

    QString errorMsg() const { return m_errorMsg; }
    void setError(const QString &message) { m_errorMsg = message; }

private:
    bool evaluateLine(const QString &line, int number, VedadoEvaluator *evaluator);

    bool m_fontChanged = false;
    bool m_colorChanged = false;
    bool m_backColorChanged = false;
    QFont m_font;
    QColor m_backColor;
    QColor m_color;
    QString m_errorMsg;
};
