#pragma once

#include "ZFont.h"

#include <QDoubleSpinBox>

/// A number editor that shows its value in the format of its locale and drops that format while it is edited.
/// The keypad's period types the locale's decimal point, an emptied field becomes zero, and the wheel acts only while
/// the editor has the focus.
class ZNumberSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
    Q_PROPERTY(ZFont *font READ scriptFont WRITE setScriptFont)
public:
    enum NumericFormat {
        NFormatNone = 0,
        NFormatLocal = 1,        ///< with group separators
        NFormatLocalCurrency = 2 ///< as an amount of money, without the currency's sign
    };
    Q_ENUM(NumericFormat)

    explicit ZNumberSpinBox(QWidget *pParent = nullptr);

    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
    QString textFromValue(double value) const override;
    double valueFromText(const QString &text) const override;

    ZFont *scriptFont() const { return ZFont::FromWidget(this); }
    void setScriptFont(const ZFont *pFont) { ZFont::ApplyTo(this, pFont); }

public slots:
    /// Shows at the next update of the text.
    void setNumericFormat(int nNumericFormat) { m_format = nNumericFormat; }
    int numericFormat() const { return m_format; }

protected:
    void wheelEvent(QWheelEvent *pEvent) override;
    void keyPressEvent(QKeyEvent *pEvent) override;
    void focusInEvent(QFocusEvent *pEvent) override;

private:
    QString unformatted(QString text) const;
    QString editableText(const QString &szNumber, double value) const;
    void dropFormat();

    int m_format = NFormatNone;
    bool m_keypadPeriod = false;
};
