#pragma once

#include <QListView>

/// A list view in which Space activates the current item, and neither selects nor checks it.
class ZCListView : public QListView
{
    Q_OBJECT
public:
    explicit ZCListView(QWidget *pParent = nullptr);

signals:
    /// For a subclass that recognises the tap-and-hold gesture to emit: on an item, and on empty space.
    void signalTapAndHold(const QModelIndex &index);
    void signalTapAndHoldNoIndex();

protected:
    void keyPressEvent(QKeyEvent *pEvent) override;
};
