#include "ZCEditBrowserFont.h"

#include "ZCIcon.h"

#include <QFontDialog>

ZCEditBrowserFont::ZCEditBrowserFont(QWidget *pParent) : ZLineEditBrowser(pParent, true)
{
    setReadOnly(true);
    SetIcono(ZCIcon(QStringLiteral(":/Resources/tg_fuente.png")));
}

void ZCEditBrowserFont::onPressBrowser()
{
    bool accepted = false;
    m_chosenFont = QFontDialog::getFont(&accepted, m_chosenFont, this, QString(), QFontDialog::DontUseNativeDialog);
    if (accepted)
        setText(m_chosenFont.toString());
}
