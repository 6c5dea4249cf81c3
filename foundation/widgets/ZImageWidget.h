#pragma once

#include "ZFont.h"

#include <QFrame>

/// A frame that shows an image in one of six fit modes. It repaints only when asked: call update() after a change.
class ZImageWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(ZFont *font READ scriptFont WRITE setScriptFont)
public:
    /// The numbers are those of EMIAspectoDibujoGeneric.
    enum EViewMode {
        ViewModeOriginalCenter = 0,
        ViewModeStrechShrink = 1,
        ViewModeProportionalNotStrech = 2,
        ViewModeProportional = 3,
        ViewModeTile = 4,
        ViewModeOriginalLeftTop = 5
    };
    Q_ENUM(EViewMode)

    explicit ZImageWidget(QWidget *pParent = nullptr);

    /// The image stays the caller's and must live as long as it is set. Null shows nothing.
    void setImage(const QImage *pImage);
    const QImage *image() const { return m_image; }

    void setFocusFrame(bool bShow) { m_focusFrame = bShow; }
    bool hasFocusFrame() const { return m_focusFrame; }

    ZFont *scriptFont() const { return ZFont::FromWidget(this); }
    void setScriptFont(const ZFont *pFont) { ZFont::ApplyTo(this, pFont); }

    QSize sizeHint() const override;

public slots:
    int viewMode() const { return m_viewMode; }
    void setViewMode(int nMode) { m_viewMode = nMode; }

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    bool hasImage() const;

    const QImage *m_image = nullptr;
    int m_viewMode = ViewModeOriginalCenter;
    bool m_focusFrame = true;
};
