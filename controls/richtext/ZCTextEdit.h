#pragma once

#include "ZFont.h"

#include <QTextEdit>

/// A text edit in which Tab can move the focus while Ctrl+Tab still types a tab character.
class ZCTextEdit : public QTextEdit
{
    Q_OBJECT
    Q_PROPERTY(ZFont *font READ scriptFont WRITE setScriptFont)
public:
    explicit ZCTextEdit(QWidget *pParent = nullptr);

    /// It replaces QTextEdit's, so call it on the ZCTextEdit itself.
    void setTabChangesFocus(bool bOn);

    ZFont *scriptFont() const { return ZFont::FromWidget(this); }
    void setScriptFont(const ZFont *pFont) { ZFont::ApplyTo(this, pFont); }

protected:
    bool event(QEvent *pEvent) override;

private:
    bool m_tabMovesFocus = false;
};
