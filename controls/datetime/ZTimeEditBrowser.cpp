#include "ZTimeEditBrowser.h"

ZTimeEditBrowser::ZTimeEditBrowser(QWidget *pParent, bool bFocusOnButton)
    : ZAbstractDateTimeBrowser(new ZTimeEdit, pParent, bFocusOnButton)
{
    connect(editor(), &ZTimeEdit::timeChanged, this, &ZTimeEditBrowser::timeChanged);
}
