#pragma once

#include <QTableView>

/// A table view in which Space activates the current item, and neither selects nor checks it.
class ZCTableView : public QTableView
{
    Q_OBJECT
public:
    explicit ZCTableView(QWidget *pParent = nullptr);

signals:
    /// For a subclass that recognises the tap-and-hold gesture to emit: on an item, and on empty space.
    void signalTapAndHold(const QModelIndex &index);
    void signalTapAndHoldNoIndex();

protected:
    void keyPressEvent(QKeyEvent *pEvent) override;
};
