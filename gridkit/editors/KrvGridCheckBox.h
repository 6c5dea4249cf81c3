#pragma once

#include <QCheckBox>

class QStyleOptionButton;
class QStylePainter;

namespace Korvan {

class Grid;

/// The check box of cells, panels and value lists: the style's check box, the style's radio button, or the grid
/// theme's own pictures, placed inside the widget by its alignment.
class GridCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    enum Appearance {
        /// The theme's check box pictures on a transparent background.
        ThemeIcons = 0,
        StyleCheckBox = 1,
        StyleRadioButton = 2
    };

    explicit GridCheckBox(QWidget *parent = nullptr);

    /// The grid that supplies the theme pictures and the zoom factor.
    void setOwner(Grid *grid);
    Grid *owner() const;
    Appearance appearance() const { return m_appearance; }
    /// ThemeIcons also makes the background transparent, which stays after switching away.
    void setAppearance(Appearance appearance);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    /// A click anywhere in the widget toggles it, not only on the box.
    bool hitAnywhereEnabled() const { return m_hitAnywhere; }
    void setHitAnywhereEnabled(bool enabled) { m_hitAnywhere = enabled; }
    bool isMouseOverPaintEnabled() const { return m_mouseOverPaint; }
    void setMouseOverPaintEnabled(bool enabled) { m_mouseOverPaint = enabled; }

    /// The theme's picture and the style's box grow and shrink with the owner's zoom, as the cells do; the style's box
    /// also shrinks into a widget too low for it. A box on a panel, which keeps its size at every zoom, fills its own
    /// widget instead.
    bool isZoomFollowed() const { return m_zoomFollowed; }
    void setZoomFollowed(bool followed);

    QSize sizeHint() const override;

protected:
    /// The box's option with its rectangle placed by the alignment.
    void initStyleOption(QStyleOptionButton *option) const;
    bool hitButton(const QPoint &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    /// Where the style's box and its label stand when the box is drawn at another size than the style's own.
    struct ScaledBox
    {
        double scale = 1;
        QRect indicator;
        QRect label;
    };

    ScaledBox scaledBox(const QStyleOptionButton &option) const;
    void paintScaledBox(QStylePainter &painter, const QStyleOptionButton &option, const ScaledBox &box);
    void paintThemeIcon(QPainter &painter);

    Grid *m_owner = nullptr;
    Appearance m_appearance = StyleCheckBox;
    Qt::Alignment m_alignment;
    bool m_hitAnywhere = false;
    bool m_mouseOverPaint = true;
    bool m_zoomFollowed = true;
};

} // namespace Korvan
