#pragma once

#include "ZFont.h"

#include <QProgressBar>

/// A progress bar whose font scripts can read and write.
class ZProgressBar : public QProgressBar
{
    Q_OBJECT
    Q_PROPERTY(ZFont *font READ scriptFont WRITE setScriptFont)
public:
    explicit ZProgressBar(QWidget *pParent = nullptr);

    ZFont *scriptFont() const { return ZFont::FromWidget(this); }
    void setScriptFont(const ZFont *pFont) { ZFont::ApplyTo(this, pFont); }
};
