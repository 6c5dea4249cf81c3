#pragma once

#include "KrvGridViewLayoutItemPrimitive.h"
#include "KrvScrollableGraphicPrimitive.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace Korvan {

/// The height of the strip that stays in sight of a footer that hides itself.
inline constexpr int KrvGridFilterPanelPeer = 5;

/// The root of a view's primitives. It divides the view into six areas, none of which moves when the view scrolls:
/// the header at the top, the footer at the bottom and, between them, the columns, the top rows, the central rows and
/// the bottom rows. Those four follow each other downwards in Qt::Vertical and rightwards in Qt::Horizontal.
class GridViewLayoutPrimitive : public QObject, public ScrollableGraphicPrimitive
{
    Q_OBJECT
public:
    explicit GridViewLayoutPrimitive(GraphicControl *control);

    GridViewLayoutItemPrimitive *headerArea() const { return m_headerArea; }
    GridViewLayoutItemPrimitive *columnsArea() const { return m_columnsArea; }
    GridViewLayoutItemPrimitive *topRowsArea() const { return m_topRowsArea; }
    GridViewLayoutItemPrimitive *centralRowsArea() const { return m_centralRowsArea; }
    GridViewLayoutItemPrimitive *bottomRowsArea() const { return m_bottomRowsArea; }
    /// Hidden at first.
    GridViewLayoutItemPrimitive *footerArea() const { return m_footerArea; }

    Qt::Orientation orientation() const { return m_orientation; }
    void setOrientation(Qt::Orientation orientation);

    /// The strip that is kept free for the footer. Both are -1 until the first layout.
    int footerTop() const { return m_footerTop; }
    int footerReservedHeight() const { return m_footerReservedHeight; }
    /// A footer that hides itself slides out over the rows for showFooter(), and back a while after hideFooter().
    bool isFooterAutoHide() const { return m_footerAutoHide; }
    void setFooterAutoHide(bool autoHide);
    bool isFooterShown() const { return m_footerShown; }
    void showFooter();
    void hideFooter();
    /// Puts such a footer where its slide has got to.
    void updateFooterAutoHideRect(bool repaint);

    void updateLayout() override;
    void resizeEvent(const QRect &rect) override;
    /// Paints the background of the header area or the footer area.
    virtual void paintHeaderBackground(QPainter &painter, const QRect &rect) = 0;

protected:
    virtual void orientationChanged() = 0;

private Q_SLOTS:
    void footerUpdateTimeout();

private:
    void measureAreas();
    void stackRowAreas(const QRect &room);
    void lineUpRowAreas(const QRect &room);

    // In the order of the children.
    GridViewLayoutItemPrimitive *m_footerArea;
    GridViewLayoutItemPrimitive *m_headerArea;
    GridViewLayoutItemPrimitive *m_columnsArea;
    GridViewLayoutItemPrimitive *m_topRowsArea;
    GridViewLayoutItemPrimitive *m_bottomRowsArea;
    GridViewLayoutItemPrimitive *m_centralRowsArea;

    Qt::Orientation m_orientation = Qt::Vertical;
    int m_footerTop = -1;
    int m_footerReservedHeight = -1;
    bool m_footerAutoHide = false;
    bool m_footerShown = false;
    /// Invalid while a slide waits for its first step.
    QElapsedTimer m_footerSlideStart;
    QTimer m_footerTimer{this};
};

} // namespace Korvan
