#pragma once

#include "ZCDosCapasWidget.h"

#include <QFont>

/// What every meter has: a range with its nominal and critical marks, a value, and a scale of eight round divisions
/// that covers the range.
class ZCMedidorWidget : public ZCDosCapasWidget
{
    Q_OBJECT
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(double nominal READ nominal WRITE setNominal)
    Q_PROPERTY(double critical READ critical WRITE setCritical)
    Q_PROPERTY(double value READ value WRITE setValue)
    Q_PROPERTY(QString prefix READ prefix WRITE setPrefix)
    Q_PROPERTY(QString suffix READ suffix WRITE setSuffix)
public:
    static constexpr int ScaleDivisions = 8;

    explicit ZCMedidorWidget(QWidget *pParent = nullptr);

    /// A bound that would leave a range of 0.00001 or less, or one that is not finite, is ignored.
    double minimum() const { return m_dMinimum; }
    void setMinimum(double dMinimum);
    double maximum() const { return m_dMaximum; }
    void setMaximum(double dMaximum);

    /// Where the nominal zone starts.
    double nominal() const { return m_dNominal; }
    void setNominal(double dNominal);
    /// Where the critical zone starts.
    double critical() const { return m_dCritical; }
    void setCritical(double dCritical);

    /// The value is not limited to the range.
    double value() const { return m_dValue; }

    QString prefix() const { return m_szPrefix; }
    void setPrefix(const QString &szPrefix);
    QString suffix() const { return m_szSuffix; }
    void setSuffix(const QString &szSuffix);

    double scaleMinimum() const { return m_dScaleMinimum; }
    double scaleMaximum() const { return m_dScaleMaximum; }

    /// Fits the scale to the range. True when the two differ.
    bool calcMaxMin();

signals:
    void valueChanged(int nVal);
    void valueChanged(double dVal);

public slots:
    void setValue(int nVal);
    void setValue(double dVal);

protected:
    /// How far along a scale of the given length a value lies.
    double scalePosition(double dValue, double dLength) const;
    /// The number at one of the scale's marks, 0 to ScaleDivisions.
    QString scaleText(int nMark) const;
    QString valueText() const;

    /// Each meter gives the two positions its own meaning; 0 leaves the text out.
    double m_dValuePosition = 0;
    double m_dLabelPosition = 1;
    QFont m_fontValue;
    QFont m_fontDigits;

private:
    void setRange(double dMinimum, double dMaximum);

    double m_dScaleMinimum = 0;
    double m_dScaleMaximum = 1;
    double m_dMinimum = 0;
    double m_dMaximum = 1;
    double m_dValue = 0;
    double m_dNominal = 0.25;
    double m_dCritical = 0.75;
    QString m_szPrefix;
    QString m_szSuffix;
};
