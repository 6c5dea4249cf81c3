/*
 * Gives the base class a ZDateEdit and passes on its dateChanged().
 */
#include "ZDateEditBrowser.h"

ZDateEditBrowser::ZDateEditBrowser(QWidget *pParent, bool bFocusOnButton)
    : ZAbstractDateTimeBrowser(new ZDateEdit, pParent, bFocusOnButton)
{
    connect(editor(), &ZDateEdit::dateChanged, this, &ZDateEditBrowser::dateChanged);
}
