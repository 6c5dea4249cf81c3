#pragma once

#include "ZLineEditBrowser.h"

/// Chooses a font in the font dialog and shows it as QFont::toString() does.
class ZCEditBrowserFont : public ZLineEditBrowser
{
public:
    explicit ZCEditBrowserFont(QWidget *pParent = nullptr);

    QFont GetChosenFont() const { return m_chosenFont; }

protected:
    void onPressBrowser() override;

private:
    QFont m_chosenFont;
};
