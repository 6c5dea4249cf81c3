#pragma once

#include <QBrush>
#include <QHash>
#include <QPalette>
#include <QPen>
#include <QPixmap>

class QPainter;
class QPainterPath;

namespace Korvan {

class Grid;

/// What all grids of the process have in common: a palette, a pen and a gradient derived from one shade colour, the
/// background of their panels, and their icons, drawn in that colour.
class GridThemeManager
{
public:
    /// Kinds that follow a state are neighbours, so that the state can be added to the first.
    enum IconKind : int {
        QuickButtonIcon = 1,
        FocusRowIndicatorIcon = 2,
        FilterToolIcon = 3,
        FilterToolBoldIcon = 4,
        ColumnMenuToolIcon = 5,
        SortAscendingIcon = 6,
        SortDescendingIcon = 7,
        PinOnIcon = 8,
        PinOffIcon = 9,
        FrozenPlaceTopIcon = 10,
        FrozenPlaceBottomIcon = 11,
        DragDropIcon = 12,
        RowEditIcon = 13,
        RowEditModifyIcon = 14,
        RowEditValidIcon = 15,
        ZoomInIcon = 16,
        ZoomOutIcon = 17,
        NewRowIcon = 18,
        TextButtonIcon = 19,
        ClearButtonIcon = 20,
        ChoiceButtonIcon = 21,
        SettingsButtonIcon = 22,
        SelectButtonIcon = 23,
        FieldChooserIcon = 24,
        GroupByBoxIcon = 25,
        GroupByFieldIcon = 26,
        AlignLeftIcon = 27,
        AlignCenterIcon = 28,
        AlignRightIcon = 29,
        FixedLeftIcon = 30,
        FixedRightIcon = 31,
        CheckBoxOnIcon = 32,
        CheckBoxOffIcon = 33,
        FilterCheckBoxOnIcon = 34,
        FilterCheckBoxOffIcon = 35,
        PreviewExpandPlusIcon = 36,
        PreviewExpandMinusIcon = 37,
        FilterAddConditionIcon = 38,
        FilterEditorIcon = 39,
        FilterClearIcon = 40,
        EditorPopupOkIcon = 41,
        EditorPopupCancelIcon = 42,
        EditorPopupCrossIcon = 43,
    };

    GridThemeManager();

    /// The theme of the process, created on first use.
    static GridThemeManager *instance();
    /// For when the last grid has gone. The next instance() starts from the defaults.
    static void destroyInstance();

    void addGrid(Grid *grid);
    void removeGrid(Grid *grid);
    bool hasGrid() const { return !m_grids.isEmpty(); }
    /// Drops the cached icons and has every grid lay out and take its action icons again; nothing while no icon is
    /// cached.
    void updateViews();

    QColor shadeColor() const { return m_shadePalette.color(QPalette::Base); }
    void setShadeColor(const QColor &color);
    const QPalette &shadePalette() const { return m_shadePalette; }
    void setShadePalette(const QPalette &palette);
    const QPen &shadePen() const { return m_shadePen; }
    const QBrush &shadeBackgroundBrush() const { return m_shadeBackground; }
    void setShadeBackgroundBrush(const QBrush &brush);
    void setShadeBackground(const QPixmap &texture);
    QLinearGradient shadeGradient(const QRect &rect) const;
    /// The palette of the group rows at a nesting level. The levels repeat after ten.
    QPalette createGroupPalette(int level) const;

    /// Valid until the next updateViews(). Null for a kind without a built-in image.
    const QPixmap &getIcon(IconKind kind, const QSize &size) const;
    /// Replaces a built-in image, untinted; a null pixmap brings it back. Cached sizes stay until updateViews().
    void setIcon(IconKind kind, const QPixmap &pixmap);

private:
    Q_DISABLE_COPY(GridThemeManager)

    QPixmap drawIcon(IconKind kind, const QSize &size) const;

    QList<Grid *> m_grids;
    QPalette m_shadePalette;
    QPen m_shadePen;
    QBrush m_shadeBackground;
    /// By kind, then by width and height.
    mutable QHash<IconKind, QHash<QPair<int, int>, QPixmap>> m_iconCache;
    QHash<IconKind, QPixmap> m_ownIcons;
};

/// Gives the black pixels of the image the colour. They keep their alpha.
void krv_set_shadecolor(QImage &image, const QColor &color);

/// From a dark form of the colour at (0, 0) to a faint one at the rectangle's size.
QLinearGradient krv_create_gradient(const QColor &color, const QRect &rect);

/// Fills the path with `brush` over white and outlines it in `color`; with `shade` the theme's gradient goes on top.
/// Leaves the painter's pen, brush, opacity and antialiasing changed.
void krv_draw_path(QPainter &painter, QPainterPath &path, const QBrush &brush, const QColor &color, bool shade);

} // namespace Korvan
