/*
 * Works out how the grid's columns, border and cells look. Fonts, pens and colours come in layers:
 * the view's options give the base, which a column's own settings or, with modelDecoration() on,
 * the model's roles may replace. krv_init_editor_option() joins this for one cell: state and
 * colour group first, then the model's colours and font, and the zoom last.
 */
#include "KrvGridViewBase.h"

#include "KrvGridFindPanelPrimitive.h"
#include "KrvGridPaintHelpers.h"
#include "KrvGridScaling.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"

#include <QStyle>

namespace Korvan {

QFont GridViewBase::getColumnFont(const GridColumnBase *column)
{
    const QFont &base = m_options->columnFont();
    if (!column)
        return base;
    QFont font = column->font().resolve(base);
    // resolve(base) fills in what the column's font leaves open, but marks only the column's own
    // attributes as set. With both masks joined, a bold from the column and a size from the
    // options both survive when the font is resolved again.
    font.resolve(column->font().resolve() | base.resolve());
    return font;
}

// The first pen found wins: the column's own, then the model's header foreground, then the view's.
// A pen equal to QPen() counts as unset in the first two steps.
QPen GridViewBase::getColumnPen(const GridColumnBase *column)
{
    if (column && column->pen() != QPen())
        return column->pen();
    GridModelDataBinding *binding = getDataBinding(column);
    QAbstractItemModel *model = this->model();
    if (m_options->modelDecoration() && binding && model) {
        const QVariant value = model->headerData(binding->column(), Qt::Horizontal, Qt::ForegroundRole);
        QPen pen;
        if (value.canConvert<QPen>() && value.userType() == qMetaTypeId<QPen>())
            pen = value.value<QPen>();
        else if (value.userType() == QMetaType::QColor)
            pen.setColor(value.value<QColor>());
        else if (value.userType() == QMetaType::QBrush)
            pen.setBrush(value.value<QBrush>());
        if (pen != QPen())
            return pen;
    }
    return m_options->columnPen();
}

int GridViewBase::getColumnHeight(const GridColumnBase *)
{
    return m_options->columnHeight();
}

void GridViewBase::updateBorder()
{
    if (!m_layout || !m_options)
        return;
    const QMargins &margins = m_options->borderMargins();
    // setBorder() is given left, right, top, bottom, which is not the order of QMargins: margins
    // of (1, 2, 3, 4) are passed as 1, 3, 2, 4.
    m_layout->setBorder(margins.left(), margins.right(), margins.top(), margins.bottom());
    m_layout->setBorderColor(m_options->borderColor());
}

namespace {

constexpr QPalette::ColorGroup ColorGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

void setAllGroups(QPalette &palette, QPalette::ColorRole role, const QBrush &brush)
{
    for (QPalette::ColorGroup group : ColorGroups)
        palette.setBrush(group, role, brush);
}

/// The cell palette with clear base colours. Every cell painted asks for it, and clearing a palette copies all
/// its brushes, so the last one is kept while the grid's palette stays the same.
QPalette clearedCellPalette(const QPalette &palette)
{
    // A single entry shared by all views, so grids with different palettes displace each other's.
    // There is no lock: this relies on painting staying in the GUI thread.
    static QPalette given;
    static QPalette cleared;
    // isCopyOf() compares the shared data, not the colours. As given holds on to that data, a
    // palette that is changed must detach and is noticed. The resolve mask lies outside the shared
    // data and is compared separately.
    if (!given.isCopyOf(palette) || given.resolve() != palette.resolve()) {
        given = palette;
        cleared = palette;
        const QBrush clear(Qt::transparent);
        setAllGroups(cleared, QPalette::Base, clear);
        setAllGroups(cleared, QPalette::AlternateBase, clear);
    }
    // Returned as a copy: it detaches when the model's colours are written into it, and the kept
    // palette stays clear.
    return cleared;
}

/// A colour or a brush; false for anything else.
bool toBrush(const QVariant &value, QBrush &brush)
{
    if (value.userType() == QMetaType::QColor) {
        brush = QBrush(value.value<QColor>());
        return true;
    }
    if (value.userType() == QMetaType::QBrush) {
        brush = value.value<QBrush>();
        return true;
    }
    return false;
}

// Clears as well as sets, because initFrom() has already put the grid's own focus, hover and
// enabled flags into the state.
void setFlag(QStyle::State &state, QStyle::StateFlag flag, bool on)
{
    if (on)
        state |= flag;
    else
        state &= ~QStyle::State(flag);
}

/// The model's colours, icon, alignment and font for the cell. Returns the font.
QFont applyModelDecoration(GridViewBase *view, GridEditorStyleOption *option, GridModelDataBinding *binding,
                           int modelRow, Qt::Alignment &alignment)
{
    const auto read = [&](Qt::ItemDataRole role) {
        QVariant value;
        return binding->getValue(modelRow, role, value) && value.isValid() ? value : QVariant();
    };
    QPalette &palette = option->palette;
    QBrush foreground;
    const bool hasForeground = toBrush(read(Qt::ForegroundRole), foreground);
    QBrush background;
    bool hasBackground = false;
    QIcon icon;
    const QVariant decoration = read(Qt::DecorationRole);
    if (toBrush(decoration, background)) {
        hasBackground = true;
    } else if (decoration.userType() == QMetaType::QIcon) {
        icon = decoration.value<QIcon>();
    } else if (decoration.isValid()) {
        QPixmap pixmap;
        if (krv_qvariant_to_pixmap(decoration, pixmap) && !pixmap.isNull())
            icon = QIcon(pixmap);
    }
    QBrush backgroundRole;
    // Tested after the decoration, so BackgroundRole wins over a colour given as DecorationRole.
    if (toBrush(read(Qt::BackgroundRole), backgroundRole)) {
        background = backgroundRole;
        hasBackground = true;
    }
    if (hasForeground) {
        const QColor color = foreground.color();
        setAllGroups(palette, QPalette::Text, QBrush(color));
        setAllGroups(palette, QPalette::WindowText, QBrush(color));
        setAllGroups(palette, QPalette::HighlightedText,
                     QBrush(krv_qcolor_mix_cmy(palette.color(QPalette::HighlightedText), color)));
    }
    if (hasBackground) {
        // The selection colour is mixed with the cell's own, so that both play a part in a
        // selected cell. color() reads the current colour group, which the caller must have set by
        // now, and the result goes to all three groups.
        QBrush highlight = background;
        highlight.setColor(krv_qcolor_mix_cmy(palette.color(QPalette::Highlight), background.color()));
        setAllGroups(palette, QPalette::Highlight, highlight);
        setAllGroups(palette, QPalette::Base, background);
        setAllGroups(palette, QPalette::AlternateBase, background);
        setAllGroups(palette, QPalette::Window, background);
    }
    if (!icon.isNull()) {
        option->icon = icon;
        const int side = view->grid()->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view->grid());
        option->iconSize = QSize(side, side);
    }
    const QVariant textAlignment = read(Qt::TextAlignmentRole);
    if (textAlignment.isValid())
        alignment = Qt::Alignment(textAlignment.toInt());
    const QVariant font = read(Qt::FontRole);
    if (font.isValid())
        return font.canConvert<QFont>() ? font.value<QFont>() : QFont();
    return view->optionsref()->cellFont();
}

} // namespace

void krv_init_editor_option(GridViewBase *view, GridEditorStyleOption *option, GridModelDataBinding *binding,
                            const GridRow &row, int column, bool alternate, bool newRowItem, bool selected,
                            bool enabled, bool rowFocused, bool mouseOver, const QRect &rect, Qt::Alignment alignment)
{
    Q_UNUSED(rowFocused)
    Grid *grid = view->grid();
    GridViewOptions *options = view->optionsref();
    GridModelController *controller = view->modelController();
    option->initFrom(grid);
    option->palette = clearedCellPalette(options->cellPalette());

    QStyle::State &state = option->state;
    setFlag(state, QStyle::State_Active, grid->hasFocus());
    setFlag(state, QStyle::State_On, alternate && !newRowItem);
    setFlag(state, QStyle::State_Enabled, enabled);
    const bool focused =
        newRowItem ? column == controller->focusedColumnIndex() : controller->isCellFocused(row, column);
    setFlag(state, QStyle::State_HasFocus, focused);
    const bool editingNewRow = view->isNewRowEditing() && controller->isRowFocused(row);
    setFlag(state, QStyle::State_Selected, selected && !editingNewRow);
    setFlag(state, QStyle::State_MouseOver, mouseOver);

    option->rect = rect;
    // Disabled is tested first, so a disabled cell in a focused grid takes the Disabled colours.
    // The group must be set before applyModelDecoration(), whose mixing reads it.
    if (!state.testFlag(QStyle::State_Enabled))
        option->palette.setCurrentColorGroup(QPalette::Disabled);
    else if (state.testFlag(QStyle::State_Active))
        option->palette.setCurrentColorGroup(QPalette::Active);
    else
        option->palette.setCurrentColorGroup(QPalette::Inactive);

    QFont font = options->cellFont();
    Qt::Alignment content = alignment;
    if (options->modelDecoration() && row.isValid() && binding)
        font = applyModelDecoration(view, option, binding, row.modelRowIndex(), content);
    // Scaled after the font is chosen, so that a model's font zooms too; the metrics must come
    // from the scaled font.
    option->font = krv_font_apply_scale(font, options->zoomFactor());
    option->decorationAlignment = content;
    option->fontMetrics = QFontMetrics(option->font);

    // Without a layout or a find panel, the text is empty and case is ignored.
    GridFindPanelPrimitive *find = view->layout() ? view->layout()->findPanel() : nullptr;
    option->findText = find ? find->selectedText() : QString();
    option->findCaseSensitivity = find ? find->selectedCaseSensitivity() : Qt::CaseInsensitive;
}

} // namespace Korvan
