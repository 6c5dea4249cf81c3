/*
 * Shows a number in a locale format and swaps that for plainer text while the user edits.
 * textFromValue() writes the formatted text; when focus arrives, dropFormat() strips it with
 * unformatted() and lets editableText() fall back to the base class's text if validation rejects
 * the result. m_keypadPeriod carries a fact from keyPressEvent() to validate(), which runs while
 * that same key is handled.
 */
#include "ZNumberSpinBox.h"

#include <QKeyEvent>
#include <QLineEdit>

ZNumberSpinBox::ZNumberSpinBox(QWidget *pParent) : QDoubleSpinBox(pParent)
{
    // Spin boxes accept focus from the wheel by default, and then hasFocus() in wheelEvent() would
    // hold as soon as the wheel turned.
    setFocusPolicy(Qt::StrongFocus);
}

QString ZNumberSpinBox::textFromValue(double value) const
{
    switch (m_format) {
    case NFormatNone:
        return QDoubleSpinBox::textFromValue(value);
    case NFormatLocal:
        return locale().toString(value, 'f', decimals());
    case NFormatLocalCurrency:
        return locale().toCurrencyString(value, QStringLiteral(" ")).trimmed();
    // setNumericFormat() takes any int; one outside the enum, such as 7, shows an empty text.
    default:
        return {};
    }
}

double ZNumberSpinBox::valueFromText(const QString &text) const
{
    // An amount may show fewer decimals than the value has. Until it is edited it stands for the whole value.
    if (m_format == NFormatLocalCurrency && !lineEdit()->isModified()
        && unformatted(text) == unformatted(prefix() + textFromValue(value()) + suffix()))
        return value();
    return QDoubleSpinBox::valueFromText(text);
}

QValidator::State ZNumberSpinBox::validate(QString &input, int &pos) const
{
    // A period just typed stands left of the cursor: with a decimal comma, "12." at position 3
    // becomes "12,".
    if (m_keypadPeriod && pos > 0 && pos <= input.size() && input.at(pos - 1) == QLatin1Char('.'))
        input[pos - 1] = locale().decimalPoint();
    return QDoubleSpinBox::validate(input, pos);
}

void ZNumberSpinBox::fixup(QString &input) const
{
    if (input.simplified().isEmpty())
        input = editableText(textFromValue(0.0), 0.0);
    QDoubleSpinBox::fixup(input);
}

QString ZNumberSpinBox::unformatted(QString text) const
{
    return text.remove(locale().currencySymbol(QLocale::CurrencySymbol)).remove(locale().groupSeparator());
}

// The spin box cannot read back every amount: not one in brackets, nor one with more decimals than its own.
QString ZNumberSpinBox::editableText(const QString &szNumber, double value) const
{
    QString input = szNumber;
    int pos = 0;
    if (m_format == NFormatLocalCurrency && QDoubleSpinBox::validate(input, pos) == QValidator::Invalid)
        return unformatted(QDoubleSpinBox::textFromValue(value));
    return szNumber;
}

void ZNumberSpinBox::dropFormat()
{
    QLineEdit *edit = lineEdit();
    // In a US English locale "1,234.50" becomes "1234.50".
    const QString number = editableText(unformatted(cleanText()), value());
    if (number == cleanText() || edit->text() == specialValueText())
        return;

    const QString text = prefix() + number + suffix();
    const QString selection = edit->selectedText() == cleanText() ? number : unformatted(edit->selectedText());
    {
        // Unblocked, the new text would be read back as the value and could lose decimals.
        // setText() also leaves the edit unmodified, which valueFromText() relies on.
        const QSignalBlocker keepValue(edit);
        edit->setText(text);
    }
    if (const int start = text.indexOf(selection); start >= 0)
        edit->setSelection(start, selection.size());
}

void ZNumberSpinBox::focusInEvent(QFocusEvent *pEvent)
{
    // Done before the base class handles the focus, so that a selection it makes on Tab covers the
    // plain text.
    if (m_format != NFormatNone)
        dropFormat();
    QDoubleSpinBox::focusInEvent(pEvent);
}

void ZNumberSpinBox::keyPressEvent(QKeyEvent *pEvent)
{
    m_keypadPeriod = pEvent->key() == Qt::Key_Period && pEvent->modifiers().testFlag(Qt::KeypadModifier);
    QDoubleSpinBox::keyPressEvent(pEvent);
}

void ZNumberSpinBox::wheelEvent(QWheelEvent *pEvent)
{
    // An ignored event goes on to the parent, so a scroll area round the editor still scrolls.
    if (hasFocus())
        QDoubleSpinBox::wheelEvent(pEvent);
    else
        pEvent->ignore();
}
