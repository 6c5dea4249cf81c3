#pragma once

#include <QComboBox>

/// A combo box that leaves drags to the host.
class ZCDragComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ZCDragComboBox(QWidget *pParent = nullptr);

signals:
    /// At every move of the held left button that is a drag's distance or more from where it was pressed.
    void iniciarDrag(QWidget *pWidgetSource);

protected:
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    void watchPopup(bool watch);

    QPoint m_pressPoint;
};
