#pragma once

#include <QPixmap>
#include <QWidget>

/// A widget painted in two layers: a background drawn once into a pixmap, and a foreground drawn over it on every
/// paint.
class ZCDosCapasWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZCDosCapasWidget(QWidget *pParent = nullptr);

    /// Draws the cached background, rebuilding it first when it is dirty or the widget has changed size.
    void drawBackground(QPainter &painter);
    void createPixmapBackground();

protected:
    virtual void paintForeground(QPainter &painter) = 0;
    virtual void paintBackground(QPainter &painter) = 0;

    void paintEvent(QPaintEvent *pEvent) override;

    /// Marks the background dirty and repaints.
    void updateWithBackground();

private:
    QPixmap m_background;
    bool m_bBackgroundDirty = true;
};
