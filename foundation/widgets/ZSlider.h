#pragma once

#include "ZFont.h"

#include <QSlider>

/// A slider whose font scripts can read and write.
class ZSlider : public QSlider
{
    Q_OBJECT
    Q_PROPERTY(ZFont *font READ scriptFont WRITE setScriptFont)
public:
    explicit ZSlider(QWidget *pParent = nullptr);
    explicit ZSlider(Qt::Orientation orientation, QWidget *pParent = nullptr);

    ZFont *scriptFont() const { return ZFont::FromWidget(this); }
    void setScriptFont(const ZFont *pFont) { ZFont::ApplyTo(this, pFont); }
};
