/*
 * Gives the base class a ZDateTimeEdit and passes on its dateTimeChanged().
 */
#include "ZDateTimeEditBrowser.h"

ZDateTimeEditBrowser::ZDateTimeEditBrowser(QWidget *pParent, bool bFocusOnButton)
    : ZAbstractDateTimeBrowser(new ZDateTimeEdit, pParent, bFocusOnButton)
{
    connect(editor(), &ZDateTimeEdit::dateTimeChanged, this, &ZDateTimeEditBrowser::dateTimeChanged);
}
