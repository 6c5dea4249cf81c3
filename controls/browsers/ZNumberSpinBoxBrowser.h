/*
 * Offers the number editor's settings as properties of the composite widget, read and written
 * through editor() so that nothing is stored twice. It relies on the constructor handing a
 * ZNumberSpinBox to the base class.
 */
#pragma once

#include "ZAbstractSpinBoxBrowser.h"
#include "ZNumberSpinBox.h"

/// A ZNumberSpinBox with a browse button, to which a subclass gives a meaning.
class ZNumberSpinBoxBrowser : public ZAbstractSpinBoxBrowser
{
    Q_OBJECT
    Q_PROPERTY(QString prefix READ prefix WRITE setPrefix)
    Q_PROPERTY(QString suffix READ suffix WRITE setSuffix)
    Q_PROPERTY(QString cleanText READ cleanText)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(double singleStep READ singleStep WRITE setSingleStep)
    Q_PROPERTY(double value READ value WRITE setValue)
public:
    explicit ZNumberSpinBoxBrowser(QWidget *pParent = nullptr, bool bFocusOnButton = false);

    QString prefix() const { return editor()->prefix(); }
    void setPrefix(const QString &szPrefix) { editor()->setPrefix(szPrefix); }
    QString suffix() const { return editor()->suffix(); }
    void setSuffix(const QString &szSuffix) { editor()->setSuffix(szSuffix); }
    QString cleanText() const { return editor()->cleanText(); }
    int decimals() const { return editor()->decimals(); }
    // Also rounds the value and the range, so it belongs before setValue(): with two decimals
    // 1.234 is kept as 1.23.
    void setDecimals(int nDecimals) { editor()->setDecimals(nDecimals); }
    double minimum() const { return editor()->minimum(); }
    void setMinimum(double dMinimum) { editor()->setMinimum(dMinimum); }
    double maximum() const { return editor()->maximum(); }
    void setMaximum(double dMaximum) { editor()->setMaximum(dMaximum); }
    double singleStep() const { return editor()->singleStep(); }
    void setSingleStep(double dStep) { editor()->setSingleStep(dStep); }
    double value() const { return editor()->value(); }
    // The value is forced into the range, so set that first: under a QDoubleSpinBox's default
    // maximum of 99.99, 250 becomes 99.99.
    void setValue(double dValue) { editor()->setValue(dValue); }

signals:
    void valueChanged(double d);

private:
    // The cast is unchecked and holds only while spinBox() returns the object made in the
    // constructor.
    ZNumberSpinBox *editor() const { return static_cast<ZNumberSpinBox *>(spinBox()); }
};
