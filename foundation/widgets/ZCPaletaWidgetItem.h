#pragma once

#include <QFrame>

class ZCPaletaWidget;

/// One cell of a ZCPaletaWidget.
class ZCPaletaWidgetItem : public QFrame
{
    Q_OBJECT
public:
    ZCPaletaWidgetItem(ZCPaletaWidget *pPalette, const QColor &color);

    QColor getColor() const { return m_color; }
    void setColor(const QColor &color);

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent *pEvent) override;
    void keyPressEvent(QKeyEvent *pEvent) override;
    void enterEvent(QEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;

private:
    ZCPaletaWidget *m_palette;
    QColor m_color;
};
