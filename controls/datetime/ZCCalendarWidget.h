#pragma once

#include "ZFont.h"

#include <QCalendarWidget>

/// The drop-down calendar of the date editors. It marks today, and opens on it unless it has a date.
class ZCCalendarWidget : public QCalendarWidget
{
    Q_OBJECT
    Q_PROPERTY(ZFont *font READ scriptFont WRITE setScriptFont)
public:
    explicit ZCCalendarWidget(QWidget *pParent = nullptr);

    void SetIsValidDate(bool bValid) { m_hasDate = bValid; }

    ZFont *scriptFont() const { return ZFont::FromWidget(this); }
    void setScriptFont(const ZFont *pFont) { ZFont::ApplyTo(this, pFont); }

protected:
    void keyPressEvent(QKeyEvent *pEvent) override;
    void showEvent(QShowEvent *pEvent) override;

private:
    QWidget *editorPopup() const;

    bool m_hasDate = false;
    QDate m_markedToday;
};
