#pragma once

#include "ZCTableView.h"

/// A table view that leaves drags to the host. It needs setDragEnabled(true), and items that can be dragged.
class ZCDragTableView : public ZCTableView
{
    Q_OBJECT
public:
    explicit ZCDragTableView(QWidget *pParent = nullptr);

signals:
    /// The user has begun to drag the selection.
    void iniciarDrag(QWidget *pWidgetSource);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
};
