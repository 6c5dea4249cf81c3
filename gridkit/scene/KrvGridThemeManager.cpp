/*
 * Holds the look that the grids share: a shade palette, a background brush and icons tinted to
 * match. One instance is created on first use and destroyed with the application. getIcon() draws
 * an icon once for each kind and size and caches it. Changing the palette or the background, or
 * adding a grid, goes through updateViews(), which empties that cache and has the registered grids
 * lay themselves out and fetch their icons again. The free functions at the end do the tinting,
 * the gradient and the layered painting of paths.
 */
#include "KrvGridThemeManager.h"

#include "KrvGrid.h"
#include "KrvGridViewBase.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace Korvan {
namespace {

using Theme = GridThemeManager;

// getIcon() returns a null pixmap for a kind without a row, so a new kind needs one here. The
// filter check boxes share their images with the ordinary ones; drawIcon() tells them apart by
// colour.
constexpr std::pair<Theme::IconKind, const char *> builtInImages[] = {
    {Theme::QuickButtonIcon, ":res/Grid/quickbutton.png"},
    {Theme::FocusRowIndicatorIcon, ":res/Grid/focusrowselect.png"},
    {Theme::FilterToolIcon, ":res/Grid/filter48.png"},
    {Theme::FilterToolBoldIcon, ":res/Grid/filter_over48.png"},
    {Theme::ColumnMenuToolIcon, ":res/grid_menu_button_icon.png"},
    {Theme::SortAscendingIcon, ":res/grid_sort_indicator_asc.png"},
    {Theme::SortDescendingIcon, ":res/grid_sort_indicator_desc.png"},
    {Theme::PinOnIcon, ":res/grid_frozen_pin_on.png"},
    {Theme::PinOffIcon, ":res/grid_frozen_pin_off.png"},
    {Theme::FrozenPlaceTopIcon, ":res/grid_frozen_place_top.png"},
    {Theme::FrozenPlaceBottomIcon, ":res/grid_frozen_place_bottom.png"},
    {Theme::DragDropIcon, ":res/grid_dragdrop_icon.png"},
    {Theme::RowEditIcon, ":res/grid_rowedit_icon.png"},
    {Theme::RowEditModifyIcon, ":res/grid_rowedit_modify_icon.png"},
    {Theme::RowEditValidIcon, ":res/grid_rowedit_valid_icon.png"},
    {Theme::ZoomInIcon, ":res/grid_zoom_in_icon.png"},
    {Theme::ZoomOutIcon, ":res/grid_zoom_out_icon.png"},
    {Theme::NewRowIcon, ":res/grid_newrow_icon.png"},
    {Theme::TextButtonIcon, ":res/grid_text_btn.png"},
    {Theme::ClearButtonIcon, ":res/grid_clear_btn.png"},
    {Theme::ChoiceButtonIcon, ":res/grid_choice_btn.png"},
    {Theme::SettingsButtonIcon, ":res/grid_settings_btn.png"},
    {Theme::SelectButtonIcon, ":res/grid_select_btn.png"},
    {Theme::FieldChooserIcon, ":res/grid_fieldchooser_icon.png"},
    {Theme::GroupByBoxIcon, ":res/grid_groupbybox_icon.png"},
    {Theme::GroupByFieldIcon, ":res/grid_groupbyfield_icon.png"},
    {Theme::AlignLeftIcon, ":res/grid_align_left_icon.png"},
    {Theme::AlignCenterIcon, ":res/grid_align_center_icon.png"},
    {Theme::AlignRightIcon, ":res/grid_align_right_icon.png"},
    {Theme::FixedLeftIcon, ":res/grid_fixed_left_icon.png"},
    {Theme::FixedRightIcon, ":res/grid_fixed_right_icon.png"},
    {Theme::CheckBoxOnIcon, ":res/Grid/checkbox_on.png"},
    {Theme::CheckBoxOffIcon, ":res/Grid/checkbox_off.png"},
    {Theme::FilterCheckBoxOnIcon, ":res/Grid/checkbox_on.png"},
    {Theme::FilterCheckBoxOffIcon, ":res/Grid/checkbox_off.png"},
    {Theme::PreviewExpandPlusIcon, ":res/Grid/preview_row_expand_plus.png"},
    {Theme::PreviewExpandMinusIcon, ":res/Grid/preview_row_expand_minus.png"},
    {Theme::FilterAddConditionIcon, ":res/Grid/filter_add_condition_button64.png"},
    {Theme::FilterEditorIcon, ":res/Grid/filter_editor64.png"},
    {Theme::FilterClearIcon, ":res/Grid/filter_clear64.png"},
};

const char *builtInImage(Theme::IconKind kind)
{
    for (const auto &[imageKind, path] : builtInImages) {
        if (imageKind == kind)
            return path;
    }
    return nullptr;
}

QPixmap faintNoise()
{
    constexpr double opacity = 0.05;
    const QPixmap noise(QStringLiteral(":/res/acrylic_noise.png"));
    QPixmap faint(noise.size());
    // A new pixmap has undefined content, and the noise at 5% opacity would blend with it.
    faint.fill(Qt::transparent);
    QPainter painter(&faint);
    painter.setOpacity(opacity);
    painter.fillRect(faint.rect(), noise);
    return faint;
}

bool isLight(const QColor &color)
{
    // Weighted brightness from 0 to 255, with green counting most. Qt::darkGray, at 128 for each
    // channel, gives 128 and is not light.
    return 0.299 * color.red() + 0.587 * color.green() + 0.114 * color.blue() > 150;
}

GridThemeManager *theTheme = nullptr;

} // namespace

GridThemeManager::GridThemeManager() : m_shadeBackground(faintNoise())
{
    // Goes through updateViews(), which returns at once here because no icon has been cached yet.
    setShadeColor(Qt::darkGray);
}

GridThemeManager *GridThemeManager::instance()
{
    if (!theTheme) {
        theTheme = new GridThemeManager;
        // Pixmaps must not outlive the application.
        qRemovePostRoutine(destroyInstance);
        // The routine is taken off the list first, so a theme created again after
        // destroyInstance() is still registered once.
        qAddPostRoutine(destroyInstance);
    }
    return theTheme;
}

void GridThemeManager::destroyInstance()
{
    // The pointer is null before the destructor runs, and a second call deletes nothing.
    delete std::exchange(theTheme, nullptr);
}

void GridThemeManager::addGrid(Grid *grid)
{
    // Appended before the update, so that the new grid is refreshed along with the others.
    m_grids.append(grid);
    updateViews();
}

void GridThemeManager::removeGrid(Grid *grid)
{
    m_grids.removeAll(grid);
}

void GridThemeManager::updateViews()
{
    // Nothing has been drawn by getIcon() since the last clearing, so no outdated icon has to be
    // replaced.
    if (m_iconCache.isEmpty())
        return;
    // Must come before the loop: views that ask for icons while updating would otherwise get the
    // old ones back.
    m_iconCache.clear();
    // A grid may go while another re-lays out, so the list is walked as it stands at each step.
    const QList<Grid *> grids = m_grids;
    for (Grid *grid : grids) {
        // Looks only at the address, before the grid is used: removeGrid() may have taken it off
        // the list during an earlier step.
        if (!m_grids.contains(grid))
            continue;
        GridViewBase *view = grid->rootView();
        if (!view || view->isDestroying())
            continue;
        view->requestUpdateLayout();
        view->setActionIcons();
    }
}

void GridThemeManager::setShadeColor(const QColor &color)
{
    // Roles not set below keep the application's colours for grids. The factors are percentages of
    // brightness: from a grey of 128, darker(200) gives 64 and lighter(150) gives 192, while
    // lighter(350) exceeds the range and ends up white.
    QPalette palette = QApplication::palette("Korvan::Grid");
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Dark, color.darker(300));
    palette.setColor(QPalette::Light, color.lighter(350));
    palette.setColor(QPalette::Window, color.darker(200));
    palette.setColor(QPalette::WindowText, color.lighter(150));
    palette.setColor(QPalette::Mid, color);
    palette.setColor(QPalette::BrightText, color.lighter(380));
    setShadePalette(palette);
}

void GridThemeManager::setShadePalette(const QPalette &palette)
{
    m_shadePalette = palette;
    m_shadePen.setColor(shadeColor().darker(180));
    // Cached icons have the previous shade colour painted into them and must be drawn again.
    updateViews();
}

void GridThemeManager::setShadeBackgroundBrush(const QBrush &brush)
{
    m_shadeBackground = brush;
    updateViews();
}

void GridThemeManager::setShadeBackground(const QPixmap &texture)
{
    setShadeBackgroundBrush(QBrush(texture));
}

QLinearGradient GridThemeManager::shadeGradient(const QRect &rect) const
{
    return krv_create_gradient(shadeColor(), rect);
}

QPalette GridThemeManager::createGroupPalette(int level) const
{
    QPalette palette = m_shadePalette;
    palette.setColor(QPalette::BrightText, m_shadePalette.color(QPalette::BrightText));
    const QColor base = shadeColor();
    // Levels repeat after ten. A light base starts at half brightness and gets lighter with depth,
    // level 3 using darker(140); a dark base starts unchanged and gets darker, level 3 using
    // darker(160). On a light base level 5 reaches the base colour itself, and deeper levels pass
    // it, as a factor below 100 brightens.
    const int step = 20 * (level % 10);
    palette.setColor(QPalette::Dark, base.darker(isLight(base) ? 200 - step : 100 + step));
    return palette;
}

const QPixmap &GridThemeManager::getIcon(IconKind kind, const QSize &size) const
{
    if (!builtInImage(kind)) {
        // Static because the function returns a reference.
        static const QPixmap none;
        return none;
    }
    auto &sizes = m_iconCache[kind];
    const QPair<int, int> key(size.width(), size.height());
    const auto cached = sizes.constFind(key);
    // The reference points into the cache, which updateViews() empties, so a caller that keeps the
    // icon should copy the pixmap.
    return cached != sizes.cend() ? *cached : *sizes.insert(key, drawIcon(kind, size));
}

QPixmap GridThemeManager::drawIcon(IconKind kind, const QSize &size) const
{
    // An icon set by setIcon() is scaled but keeps its own colours. Since the aspect ratio is
    // kept, the result can be smaller than asked for: a square image in 16 by 20 comes out as 16
    // by 16.
    if (m_ownIcons.contains(kind))
        return m_ownIcons.value(kind).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QImage image(QString::fromLatin1(builtInImage(kind)));
    const bool onDarkGround = kind == FilterCheckBoxOnIcon || kind == FilterCheckBoxOffIcon;
    // Tinting precedes scaling, because smooth scaling blends neighbouring pixels and the tint
    // only takes on pixels that are exactly black.
    krv_set_shadecolor(image, onDarkGround ? QColor(Qt::white) : shadeColor());
    return QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void GridThemeManager::setIcon(IconKind kind, const QPixmap &pixmap)
{
    // A null pixmap brings the built-in image back.
    if (pixmap.isNull())
        m_ownIcons.remove(kind);
    else
        m_ownIcons.insert(kind, pixmap);
}

void krv_set_shadecolor(QImage &image, const QColor &color)
{
    const QImage::Format format = image.format();
    // An image of less depth, such as one with a colour table, might be unable to hold the tint,
    // so it stays in ARGB32.
    const bool holdsAnyColor = image.depth() >= 24;
    image.convertTo(QImage::Format_ARGB32);
    const QRgb tint = color.rgb() & RGB_MASK;
    for (int y = 0; y < image.height(); ++y) {
        auto *pixels = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Only pure black that is not fully transparent is coloured. Its colour bits are zero,
            // so OR sets them and leaves the alpha alone: 0x80000000 with the tint 0xff8000
            // becomes 0x80ff8000, and soft edges stay soft.
            if (qAlpha(pixels[x]) != 0 && (pixels[x] & RGB_MASK) == 0)
                pixels[x] |= tint;
        }
    }
    if (holdsAnyColor)
        image.convertTo(format);
}

QLinearGradient krv_create_gradient(const QColor &color, const QRect &rect)
{
    QColor faint = color;
    faint.setAlpha(90);
    // Runs diagonally from the painter's origin; only the rectangle's size counts, not its
    // position.
    QLinearGradient gradient(0, 0, rect.width(), rect.height());
    gradient.setColorAt(0, color.darker(200));
    gradient.setColorAt(1, faint);
    return gradient;
}

void krv_draw_path(QPainter &painter, QPainterPath &path, const QBrush &brush, const QColor &color, bool shade)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // The white layer comes first, so that a translucent brush is seen over white and not over
    // what was painted before. The pen, brush, render hint and, with shade, the opacity stay
    // changed on the painter, so a caller that needs the old ones must save and restore them.
    painter.setPen(QPen(color, 1));
    painter.setBrush(Qt::white);
    painter.drawPath(path);

    painter.setPen(QPen(color, 0));
    painter.setBrush(brush);
    painter.drawPath(path);
    if (!shade)
        return;

    const QRectF bounds = path.boundingRect();
    // The second corner of a QRect is inclusive, hence the subtraction: bounds from (0, 0) to (10,
    // 10) give corners (0, 0) and (9, 9), which is 10 wide.
    const QRect rounded(bounds.topLeft().toPoint(), bounds.bottomRight().toPoint() - QPoint(1, 1));
    painter.setOpacity(0.85);
    painter.setBrush(GridThemeManager::instance()->shadeGradient(rounded));
    painter.drawPath(path);
}

} // namespace Korvan
