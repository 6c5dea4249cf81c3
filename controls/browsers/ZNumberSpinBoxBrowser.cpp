/*
 * Builds the browser round a new ZNumberSpinBox and passes that editor's valueChanged on as its
 * own.
 */
#include "ZNumberSpinBoxBrowser.h"

ZNumberSpinBoxBrowser::ZNumberSpinBoxBrowser(QWidget *pParent, bool bFocusOnButton)
    : ZAbstractSpinBoxBrowser(new ZNumberSpinBox, pParent, bFocusOnButton)
{
    connect(editor(), qOverload<double>(&ZNumberSpinBox::valueChanged), this, &ZNumberSpinBoxBrowser::valueChanged);
}
