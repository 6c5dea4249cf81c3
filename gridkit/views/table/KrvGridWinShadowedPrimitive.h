#pragma once

#include "KrvGraphicPrimitive.h"

#include <QImage>
#include <QPixmap>

namespace Korvan {

class GridShadowPrimitive;

/// A floating window of the primitive tree, with a drop shadow. Its body is painted by its shadow, a sibling one level
/// below, through paintBackground(); the window itself paints only what lies on top of the body. Neither scrolls.
class GridWinShadowedPrimitive : public GraphicPrimitive
{
public:
    explicit GridWinShadowedPrimitive(GraphicPrimitive *parent);

    GridShadowPrimitive *shadow() const { return m_shadow; }
    /// Shows or hides the window with its shadow.
    void setWinVisible(bool visible);

    void resizeEvent(const QRect &rect) override;
    virtual void paintBackground(QPainter &painter) = 0;

private:
    GridShadowPrimitive *m_shadow;
};

/// The room around a shadowed window in which its shadow is drawn, 50 pixels on each side.
class GridShadowPrimitive : public GraphicPrimitive
{
public:
    GridShadowPrimitive(GridWinShadowedPrimitive *window, GraphicPrimitive *parent);

    void paintEvent(QPainter &painter) override;
    void drawBorder(QPainter &painter) override;

private:
    GridWinShadowedPrimitive *m_window;
    /// The last body and its shadow: blurring is dear, and the body seldom changes.
    QImage m_body;
    QPixmap m_shadowed;
};

/// Shows an override cursor for as long as it lives.
class AutoOverrideCursor
{
public:
    explicit AutoOverrideCursor(const QCursor &cursor);
    virtual ~AutoOverrideCursor();

private:
    Q_DISABLE_COPY(AutoOverrideCursor)
    bool m_installed = false;
};

} // namespace Korvan
