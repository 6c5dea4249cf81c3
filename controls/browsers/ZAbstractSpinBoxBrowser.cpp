#include "ZAbstractSpinBoxBrowser.h"

ZAbstractSpinBoxBrowser::ZAbstractSpinBoxBrowser(QAbstractSpinBox *pSpinBox, QWidget *pParent, bool bFocusOnButton)
    : ZAbstractBrowser(pParent), m_spinBox(pSpinBox)
{
    SetWidget(m_spinBox, bFocusOnButton);
}

void ZAbstractSpinBoxBrowser::setReadOnly(bool bReadOnly)
{
    m_spinBox->setReadOnly(bReadOnly);
    setBotonMenuReadOnly(bReadOnly);
}

bool ZAbstractSpinBoxBrowser::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    bounceMouseEvent(pWatched, pEvent);
    return ZAbstractBrowser::eventFilter(pWatched, pEvent);
}
