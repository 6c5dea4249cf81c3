/*
 * Builds a page from graphic primitives: a header field that sets the theme's shade colour, a
 * scrolling gallery of icon tiles and a caption in the footer. Each primitive joins the tree by
 * naming its parent in its constructor, and the finished tree is handed to the control as its
 * root. Hovering starts an effect on a tile, which the tile's painting looks up again to find how
 * far the fade has come. Dropping one tile on another exchanges what they show and leaves both
 * where they are. The shade colour lives in the shared theme manager, so it is not a setting of
 * this page alone.
 */
#include "Pages.h"

#include <KrvEffects.h>
#include <KrvEmbedGraphicPrimitive.h>
#include <KrvGraphicControl.h>
#include <KrvGridDragDropObject.h>
#include <KrvGridPaintHelpers.h>
#include <KrvGridThemeManager.h>
#include <KrvGridViewLayoutPrimitive.h>

#include <QLineEdit>
#include <QPainter>

using namespace Korvan;

namespace {

using Icon = GridThemeManager::IconKind;

/// What each icon stands for in a grid.
const std::pair<Icon, const char *> iconNames[] = {
    {GridThemeManager::QuickButtonIcon, "Quick menu"},
    {GridThemeManager::FocusRowIndicatorIcon, "Current row"},
    {GridThemeManager::FilterToolIcon, "Filter"},
    {GridThemeManager::FilterToolBoldIcon, "Filtered"},
    {GridThemeManager::ColumnMenuToolIcon, "Options"},
    {GridThemeManager::SortAscendingIcon, "Ascending"},
    {GridThemeManager::SortDescendingIcon, "Descending"},
    {GridThemeManager::PinOnIcon, "Pinned"},
    {GridThemeManager::PinOffIcon, "Pin"},
    {GridThemeManager::FrozenPlaceTopIcon, "Fix at top"},
    {GridThemeManager::FrozenPlaceBottomIcon, "Fix below"},
    {GridThemeManager::DragDropIcon, "Drag"},
    {GridThemeManager::RowEditIcon, "Edit row"},
    {GridThemeManager::RowEditModifyIcon, "Row changed"},
    {GridThemeManager::RowEditValidIcon, "Row saved"},
    {GridThemeManager::ZoomInIcon, "Zoom in"},
    {GridThemeManager::ZoomOutIcon, "Zoom out"},
    {GridThemeManager::NewRowIcon, "New row"},
    {GridThemeManager::TextButtonIcon, "Text"},
    {GridThemeManager::ClearButtonIcon, "Clear"},
    {GridThemeManager::ChoiceButtonIcon, "Choose"},
    {GridThemeManager::SettingsButtonIcon, "Settings"},
    {GridThemeManager::SelectButtonIcon, "Drop down"},
    {GridThemeManager::FieldChooserIcon, "Columns"},
    {GridThemeManager::GroupByBoxIcon, "Group panel"},
    {GridThemeManager::GroupByFieldIcon, "Group by"},
    {GridThemeManager::AlignLeftIcon, "Align left"},
    {GridThemeManager::AlignCenterIcon, "Centre"},
    {GridThemeManager::AlignRightIcon, "Align right"},
    {GridThemeManager::FixedLeftIcon, "Fix left"},
    {GridThemeManager::FixedRightIcon, "Fix right"},
    {GridThemeManager::CheckBoxOnIcon, "Checked"},
    {GridThemeManager::CheckBoxOffIcon, "Unchecked"},
    {GridThemeManager::FilterCheckBoxOnIcon, "In filter"},
    {GridThemeManager::FilterCheckBoxOffIcon, "Left out"},
    {GridThemeManager::PreviewExpandPlusIcon, "Expand"},
    {GridThemeManager::PreviewExpandMinusIcon, "Collapse"},
    {GridThemeManager::FilterAddConditionIcon, "Add rule"},
    {GridThemeManager::FilterEditorIcon, "Filter editor"},
    {GridThemeManager::FilterClearIcon, "Clear filter"},
};

/// The filter's check boxes are white: they are drawn on the shade colour.
bool isWhite(Icon kind)
{
    return kind == GridThemeManager::FilterCheckBoxOnIcon || kind == GridThemeManager::FilterCheckBoxOffIcon;
}

// A tile and its gap repeat every 126 by 94 pixels. The caption's bottom edge is at 84 - 10 = 74,
// below an icon that spans 14 to 46, so a taller icon or a lower tile needs both checked.
constexpr QSize TileSize(116, 84);
constexpr QSize IconSize(32, 32);
constexpr int Gap = 10;
constexpr int HoverFadeDuration = 150;

/// One of the theme's icons. It lights up under the mouse, and trades places with a tile that is dropped on it.
class IconTile : public GraphicPrimitive
{
public:
    IconTile(GraphicPrimitive *parent, Icon kind, const char *name)
        : GraphicPrimitive(parent), m_kind(kind), m_name(name)
    {
        setBorder(1);
        setBorderColor(control()->palette().color(QPalette::Mid));
        setCursor(Qt::OpenHandCursor);
    }

    void paintEvent(QPainter &painter) override
    {
        // Without a running fade the progress counts as 1, which gives the resting state: alpha
        // 0.25 under the mouse and 0 elsewhere. During a fade the same factor serves both
        // directions: at 0.4 a tile being entered has alpha 0.10 and one being left has 0.15.
        SmoothEffect *fade = control()->effects()->findEffect(this);
        const double progress = fade ? fade->nextFactor() : 1.0;
        QColor light = control()->palette().color(QPalette::Highlight);
        light.setAlphaF(0.25 * (isMouseOver() ? progress : 1.0 - progress));
        painter.fillRect(boundedRect(), light);

        const QPixmap &icon = GridThemeManager::instance()->getIcon(m_kind, IconSize);
        // Centred by the pixmap's own width, so an icon that comes back in another size than the
        // one asked for still sits in the middle.
        const QRect place(QPoint((width() - icon.width()) / 2, 14), icon.size());
        // The backing reaches 4 pixels past the icon on each side and has to be painted before the
        // pixmap, or it would cover it.
        if (isWhite(m_kind))
            painter.fillRect(place.adjusted(-4, -4, 4, 4), GridThemeManager::instance()->shadeColor());
        painter.drawPixmap(place.topLeft(), icon);
        krv_draw_text(painter, m_name, boundedRect().adjusted(0, 0, 0, -Gap), Qt::AlignHCenter | Qt::AlignBottom);
    }

    void mouseOverEvent(const QPoint &) override { startFade(); }
    void mouseOutEvent() override { startFade(); }

    // The drag object carries this tile as its source, which is how the tile under the mouse
    // learns what is being dropped on it.
    GridDragDropObject *createDragDropObject(const QPoint &) override
    {
        auto *drag = new GridDragDropObject(this);
        drag->setAcceptedCursor(Qt::ClosedHandCursor);
        return drag;
    }
    // A tile refuses itself but lets any other source through, so the type of the source is
    // checked at the drop.
    bool checkDragDropEvent(const QPoint &, GridDragDropObject *drag) override { return drag->source() != this; }
    void acceptDragDropEvent(const QPoint &, GridDragDropObject *drag) override
    {
        // The kinds and names are swapped, not the primitives: a tile's place follows from its
        // index among the gallery's children, so no new layout is needed. A source that is no tile
        // changes nothing.
        if (auto *other = dynamic_cast<IconTile *>(drag->source())) {
            std::swap(m_kind, other->m_kind);
            std::swap(m_name, other->m_name);
        }
        // Two tiles have changed, so their common parent is repainted and not just the one that
        // took the drop.
        parentGP()->update();
    }

private:
    // Entering and leaving both start a fresh effect; the direction is not stored, since painting
    // takes it from isMouseOver(). The effect is created for this tile, and that is the key by
    // which paintEvent finds it.
    void startFade()
    {
        auto *fade = new SmoothEffect(this);
        fade->startEffect(HoverFadeDuration);
        control()->effects()->run(fade);
    }

    Icon m_kind;
    QString m_name;
};

// Lays its children out in rows, in the order of the icon table. Every child is placed as a tile,
// so another kind of primitive added here would be sized and positioned like one.
class Gallery : public ScrollableGraphicPrimitive
{
public:
    explicit Gallery(GraphicPrimitive *parent) : ScrollableGraphicPrimitive(parent)
    {
        for (const auto &[kind, name] : iconNames)
            new IconTile(this, kind, name);
        setUpdateOnScrolling(true);
        setOverflowY(OverflowAuto);
        scrollVer()->setSingleStep(2 * Gap);
    }

    void paintEvent(QPainter &painter) override { painter.fillRect(boundedRect(), control()->palette().base()); }

    void resizeEvent(const QRect &rect) override
    {
        const QSize pitch = TileSize + QSize(Gap, Gap);
        // At a width of 500 this gives (500 - 10) / 126 = 3 columns, and the tile with index 4
        // lands in column 1 of row 1, at (136, 104). The lower limit of 1 keeps the divisions
        // below from dividing by zero in a very narrow gallery.
        const int columns = qMax(1, (minBoundedSize().width() - Gap) / pitch.width());
        for (int i = 0; i < childrenGP().size(); ++i) {
            const QPoint corner(Gap + i % columns * pitch.width(), Gap + i / columns * pitch.height());
            childrenGP().at(i)->setRect(QRect(corner, TileSize));
        }
        // The last tile is also in the lowest row. QRect::bottom() is the last pixel inside, hence
        // the 1: a last tile at y 104 ends at 187, and the content is 198 high. There must be at
        // least one child, which the constructor provides. The width is left at 0 because the
        // columns are fitted to the gallery.
        setViewSize(QSize(0, childrenGP().last()->rect().bottom() + 1 + Gap));
        updateScrollBars();
        ScrollableGraphicPrimitive::resizeEvent(rect);
    }
};

// Brings a real line edit into the tree of primitives.
class Field : public EmbedGraphicPrimitive
{
public:
    Field(GraphicPrimitive *parent, QLineEdit *editor) : EmbedGraphicPrimitive(parent->control(), parent)
    {
        setMargins(Gap, Gap, Gap, Gap);
        setWidget(editor);
    }

    // The two gaps match the top and bottom margins set in the constructor; if one changes without
    // the other, the editor no longer gets its own height.
    QSize sizeHint() override { return {420, widget()->sizeHint().height() + 2 * Gap}; }
    void mousePressEvent(const QPoint &point, QMouseEvent *event) override
    {
        setFocus();
        EmbedGraphicPrimitive::mousePressEvent(point, event);
    }
};

class Caption : public GraphicPrimitive
{
public:
    Caption(GraphicPrimitive *parent, const QString &text) : GraphicPrimitive(parent), m_text(text)
    {
        setTransparent(true);
    }

    QSize sizeHint() override { return {0, control()->fontMetrics().height() + 2 * Gap}; }
    void paintEvent(QPainter &painter) override
    {
        krv_draw_text(painter, m_text, boundedRect().adjusted(Gap, 0, 0, 0), Qt::AlignVCenter);
    }

private:
    QString m_text;
};

class GalleryLayout : public GridViewLayoutPrimitive
{
public:
    using GridViewLayoutPrimitive::GridViewLayoutPrimitive;

    void paintHeaderBackground(QPainter &painter, const QRect &rect) override
    {
        // The window colour goes first, so that it shows wherever the shade brush is not opaque.
        painter.fillRect(rect, control()->palette().window());
        painter.fillRect(rect, GridThemeManager::instance()->shadeBackgroundBrush());
    }

protected:
    void orientationChanged() override { updateLayout(); }
};

class GridScenePage : public GraphicControl
{
public:
    GridScenePage()
    {
        auto *colorName = new QLineEdit;
        colorName->setPlaceholderText("Type a shade colour, such as teal or #1f6fc5");
        connect(colorName, &QLineEdit::textChanged, this, [this](const QString &name) {
            // Runs at each keystroke, so an unfinished name such as "te", or an empty field, falls
            // back to dark grey until the text is a valid colour. The manager does not belong to
            // this page, so the page asks for its own repaint afterwards.
            GridThemeManager::instance()->setShadeColor(QColor::isValidColor(name) ? QColor(name) : Qt::darkGray);
            update();
        });

        auto *layout = new GalleryLayout(this);
        layout->setBorder(1);
        layout->setBorderColor(palette().color(QPalette::Mid));
        new Field(layout->headerArea(), colorName);
        new Gallery(layout->centralRowsArea());
        new Caption(layout->footerArea(), "Drag a tile onto another to swap them. Escape cancels.");
        layout->footerArea()->setVisibility(true);
        setRoot(layout);
    }

    // Lets go of the root while the control is still whole. After this body the base destructors
    // run, and primitives that reach for their control then would find it partly destroyed.
    ~GridScenePage() override { setRoot(nullptr); }
};

} // namespace

QWidget *createGridScenePage()
{
    return new GridScenePage;
}
