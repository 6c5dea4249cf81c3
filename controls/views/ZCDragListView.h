#pragma once

#include "ZCListView.h"

/// A list view that leaves drags to the host, whatever its own drag settings.
class ZCDragListView : public ZCListView
{
    Q_OBJECT
public:
    explicit ZCDragListView(QWidget *pParent = nullptr);

signals:
    /// At every move of the held left button that is a drag's distance or more from where it was pressed.
    void iniciarDrag(QWidget *pWidgetSource);

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;

private:
    QPoint m_pressPoint;
};
