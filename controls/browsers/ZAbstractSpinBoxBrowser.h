#pragma once

#include "ZAbstractBrowser.h"

#include <QAbstractSpinBox>

/// What the number, date and time browsers share: the properties and slots of their inner spin box.
class ZAbstractSpinBoxBrowser : public ZAbstractBrowser
{
    Q_OBJECT
    Q_PROPERTY(bool wrapping READ wrapping WRITE setWrapping)
    Q_PROPERTY(bool frame READ hasFrame WRITE setFrame)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(QAbstractSpinBox::ButtonSymbols buttonSymbols READ buttonSymbols WRITE setButtonSymbols)
    Q_PROPERTY(QString specialValueText READ specialValueText WRITE setSpecialValueText)
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(bool accelerated READ isAccelerated WRITE setAccelerated)
    Q_PROPERTY(QAbstractSpinBox::CorrectionMode correctionMode READ correctionMode WRITE setCorrectionMode)
    Q_PROPERTY(bool acceptableInput READ hasAcceptableInput)
    Q_PROPERTY(bool keyboardTracking READ keyboardTracking WRITE setKeyboardTracking)
    Q_PROPERTY(bool focus READ editorHasFocus)
public:
    using ZAbstractBrowser::setRebotarEventos;
    using ZAbstractBrowser::setSizePolicyFullExpanding;
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

    bool wrapping() const { return m_spinBox->wrapping(); }
    void setWrapping(bool bWrapping) { m_spinBox->setWrapping(bWrapping); }
    bool hasFrame() const { return m_spinBox->hasFrame(); }
    void setFrame(bool bFrame) { m_spinBox->setFrame(bFrame); }
    Qt::Alignment alignment() const { return m_spinBox->alignment(); }
    void setAlignment(Qt::Alignment alignment) { m_spinBox->setAlignment(alignment); }
    bool isReadOnly() const { return m_spinBox->isReadOnly(); }
    void setReadOnly(bool bReadOnly);
    QAbstractSpinBox::ButtonSymbols buttonSymbols() const { return m_spinBox->buttonSymbols(); }
    void setButtonSymbols(QAbstractSpinBox::ButtonSymbols symbols) { m_spinBox->setButtonSymbols(symbols); }
    QString specialValueText() const { return m_spinBox->specialValueText(); }
    void setSpecialValueText(const QString &szText) { m_spinBox->setSpecialValueText(szText); }
    QString text() const { return m_spinBox->text(); }
    bool isAccelerated() const { return m_spinBox->isAccelerated(); }
    void setAccelerated(bool bOn) { m_spinBox->setAccelerated(bOn); }
    QAbstractSpinBox::CorrectionMode correctionMode() const { return m_spinBox->correctionMode(); }
    void setCorrectionMode(QAbstractSpinBox::CorrectionMode mode) { m_spinBox->setCorrectionMode(mode); }
    bool hasAcceptableInput() const { return m_spinBox->hasAcceptableInput(); }
    bool keyboardTracking() const { return m_spinBox->keyboardTracking(); }
    void setKeyboardTracking(bool bOn) { m_spinBox->setKeyboardTracking(bOn); }
    bool editorHasFocus() const { return m_spinBox->hasFocus(); }

public slots:
    void clear() { m_spinBox->clear(); }
    void selectAll() { m_spinBox->selectAll(); }
    void stepDown() { m_spinBox->stepDown(); }
    void stepUp() { m_spinBox->stepUp(); }

protected:
    /// Takes the spin box as its inner editor.
    ZAbstractSpinBoxBrowser(QAbstractSpinBox *pSpinBox, QWidget *pParent, bool bFocusOnButton);

    QAbstractSpinBox *spinBox() const { return m_spinBox; }

private:
    QAbstractSpinBox *m_spinBox;
};
