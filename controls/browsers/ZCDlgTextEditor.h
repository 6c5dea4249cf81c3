#pragma once

#include "ZCDialog.h"

class ZTextEdit;

/// The dialog in which ZCEditBrowserTexto edits its text. It opens in the size that it last had.
class ZCDlgTextEditor : public ZCDialog
{
public:
    ZCDlgTextEditor(const QString &szTitle, QWidget *pParent, bool bRichText);

    ZTextEdit *GetEditor() const { return m_editor; }

private:
    ZTextEdit *m_editor;
};
