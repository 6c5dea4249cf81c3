#pragma once

#include <QWidget>

/// A grip in its parent's bottom-right corner that resizes the parent, whether a window or not.
/// The arrow keys that reach the parent resize it too: by one pixel, or by five with Control.
class ZCSizeGrip : public QWidget
{
public:
    explicit ZCSizeGrip(QWidget *pParent);

    QSize sizeHint() const override;

protected:
    /// The parent's geometry at the last press, and the global position of the last press or release.
    QRect pressGeometry() const { return m_pressGeometry; }
    QPoint pressPoint() const { return m_pressPoint; }

    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;
    void mousePressEvent(QMouseEvent *pEvent) override;
    void mouseReleaseEvent(QMouseEvent *pEvent) override;
    void mouseMoveEvent(QMouseEvent *pEvent) override;
    void paintEvent(QPaintEvent *pEvent) override;

private:
    void moveToCorner();

    QRect m_pressGeometry;
    QPoint m_pressPoint;
    int m_side;
};
