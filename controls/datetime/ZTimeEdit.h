#pragma once

#include "ZFont.h"

#include <QTimeEdit>

/// A time editor that takes the wheel only while it has the focus. It is never empty.
class ZTimeEdit : public QTimeEdit
{
    Q_OBJECT
    Q_PROPERTY(ZFont *font READ scriptFont WRITE setScriptFont)
public:
    explicit ZTimeEdit(QWidget *pParent = nullptr);
    explicit ZTimeEdit(const QTime &time, QWidget *pParent = nullptr);

    ZFont *scriptFont() const { return ZFont::FromWidget(this); }
    void setScriptFont(const ZFont *pFont) { ZFont::ApplyTo(this, pFont); }

protected:
    void wheelEvent(QWheelEvent *pEvent) override;
};
