#pragma once

#include "ZFont.h"

#include <QAbstractSlider>

#include <memory>

class ZThumbWheelPrivate;

/// A slider drawn as a ribbed wheel seen from the side. A drag changes the value by how far it turns the wheel,
/// wherever it starts.
class ZThumbWheel : public QAbstractSlider
{
    Q_OBJECT
    Q_PROPERTY(double transmissionRatio READ transmissionRatio WRITE setTransmissionRatio)
    Q_PROPERTY(bool wrapsAround READ wrapsAround WRITE setWrapsAround)
    Q_PROPERTY(int cogCount READ cogCount WRITE setCogCount)
    Q_PROPERTY(bool limitedDrag READ limitedDrag WRITE setLimitedDrag)
    Q_PROPERTY(ZFont *font READ scriptFont WRITE setScriptFont)
public:
    explicit ZThumbWheel(QWidget *pParent = nullptr);
    ZThumbWheel(int nMinimum, int nMaximum, int nPageStep, int nValue, Qt::Orientation orientation,
                QWidget *pParent = nullptr);
    ~ZThumbWheel() override;

    /// The ribs on the visible half of the wheel. A count below 1 is ignored.
    int cogCount() const;
    void setCogCount(int nCount);

    /// How many turns a drag needs to cover the range. One sweep across the widget is half a turn.
    double transmissionRatio() const;
    virtual void setTransmissionRatio(double dRatio);

    /// Whether a drag past one end of the range comes back in at the other.
    bool wrapsAround() const;
    void setWrapsAround(bool bWraps);

    /// Whether the wheel stops turning when the pointer leaves it.
    bool limitedDrag() const;
    void setLimitedDrag(bool bLimited);

    ZFont *scriptFont() const { return ZFont::FromWidget(this); }
    void setScriptFont(const ZFont *pFont) { ZFont::ApplyTo(this, pFont); }

    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void wheelEvent(QWheelEvent *pEvent) override;
    void keyPressEvent(QKeyEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;

private:
    std::unique_ptr<ZThumbWheelPrivate> d;
};
