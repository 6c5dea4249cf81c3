#pragma once

#include "ZFont.h"

#include <QDial>

/// A dial whose font scripts can read and write.
class ZDial : public QDial
{
    Q_OBJECT
    Q_PROPERTY(ZFont *font READ scriptFont WRITE setScriptFont)
public:
    explicit ZDial(QWidget *pParent = nullptr);

    ZFont *scriptFont() const { return ZFont::FromWidget(this); }
    void setScriptFont(const ZFont *pFont) { ZFont::ApplyTo(this, pFont); }
};
