/*
 * Builds the inside of a column's filter popup and carries out its links. The constructor sets up
 * the table view, gives it the value model, adjusts the two columns once the model is in place,
 * and then puts the links above the grid. The Blanks and No blanks links act on the popup itself
 * and close it. Select All and Unselect All change the model's ticks and the view's selection
 * together, since the two have to agree, and do not close the popup.
 */
#include "KrvFilterPopupWidget.h"

#include "KrvFilterValueModel.h"
#include "KrvGridCheckBox.h"
#include "KrvGridCheckBoxEditor.h"
#include "KrvGridColumn.h"
#include "KrvGridColumnFilterPopup.h"
#include "KrvGridColumnsQuickCustomization.h"
#include "KrvGridEditor.h"
#include "KrvGridModelController.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridTableView.h"
#include "KrvGridTableViewOptions.h"
#include "KrvGridTexts.h"
#include "KrvGridThemeManager.h"
#include "KrvGridViewPrimitiveBase.h"
#include "KrvTextLink.h"

#include <QVBoxLayout>

namespace Korvan {

namespace {

constexpr int WidgetMargin = 10;
// These must match the column numbers of FilterValueModel, which has the tick in 0 and the text in
// 1.
constexpr int CheckColumn = 0;
constexpr int TextColumn = 1;

// A palette holds a brush for each colour group, so all three are set to keep the look the same
// when the window is inactive or the grid disabled.
void setRoleInAllGroups(QPalette &palette, QPalette::ColorRole role, const QBrush &brush)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, role, brush);
}

} // namespace

// qobject_cast and findChildren go by this meta-object, so casting a value grid to Grid that way
// gives null, although it is one in C++.
const QMetaObject *FilterValueGrid::metaObject() const
{
    return &GraphicControl::staticMetaObject;
}

FilterPopupWidget::FilterPopupWidget(QWidget *parent, GridColumn *column)
    : QWidget(parent), m_column(column), m_grid(new FilterValueGrid(this))
{
    // Must come first: configureView uses the root view as a GridTableView without checking the
    // cast.
    m_grid->setViewType(Grid::TableView);
    configureView();
    getGridView()->setModel(createModel());
    connect(getGridView(), &GridViewBase::editorCreated, this, &FilterPopupWidget::editorCreated);
    configureColumns();
    addLinks();
    m_grid->setFocus(Qt::OtherFocusReason);
}

GridViewBase *FilterPopupWidget::getGridView() const
{
    return qobject_cast<GridViewBase *>(m_grid->rootView());
}

FilterValueModel *FilterPopupWidget::createModel()
{
    // The parent matters beyond ownership: the model's setData casts it to FilterPopupWidget to
    // reach the view whose rows it selects.
    auto *model = new FilterValueModel(this);
    model->build(m_column);
    m_model = model;
    return model;
}

void FilterPopupWidget::configureView()
{
    auto *view = qobject_cast<GridTableView *>(getGridView());
    GridTableViewOptions *options = view->options();
    options->setColumnAutoWidth(true);
    options->setColumnsQuickCustomization(false);
    options->setGroupingEnabled(false);
    options->setGroupsHeader(false);
    options->setColumnsHeader(false);
    options->setFocusFollowsMouse(true);
    options->setColumnHidingEnabled(false);
    options->setGridLines(LinesNone);
    options->setFilterEnabled(false);
    options->setBorderWidth(0);
    options->setAlternatingRowColors(false);
    options->setTransparentBackground(true);
    options->setBackgroundColor(Qt::transparent);
    options->setMainMenuDisabled(true);
    options->setSelectionPolicy(GridViewOptions::NoSelection);
    options->setFindEnabled(false);

    // Ticked rows are selected, and show it by their box alone.
    QPalette palette = options->cellPalette();
    setRoleInAllGroups(palette, QPalette::Highlight, QBrush(Qt::transparent));
    const QPalette &shade = Grid::themeManager()->shadePalette();
    setRoleInAllGroups(palette, QPalette::Text, QBrush(shade.color(shade.currentColorGroup(), QPalette::Light)));
    options->setCellPalette(palette);
}

void FilterPopupWidget::configureColumns()
{
    GridViewBase *view = getGridView();
    if (auto *box = qobject_cast<GridColumn *>(view->getColumn(CheckColumn))) {
        // Equal minimum and maximum widths hold the check column to one cell height, although
        // automatic column width is on for the view.
        const int side = krv_get_cell_height(m_grid, view->optionsref());
        box->setHorSizingEnabled(false);
        box->setMinWidth(side);
        box->setMaxWidth(side);
        // Set before the repository is fetched, because the settings below apply only to a check
        // box repository.
        box->setEditorType(GridEditor::CheckBox);
        if (auto *repository = qobject_cast<GridCheckBoxEditorRepository *>(box->editorRepository())) {
            repository->setAppearance(GridCheckBox::ThemeIcons);
            repository->setImmediatePost(true);
            repository->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        }
    }
    if (auto *text = qobject_cast<GridColumn *>(view->getColumn(TextColumn))) {
        text->setCaption(Grid::tr_compatible(KrvGridSetFilterTitleString));
        if (GridEditorRepository *repository = text->editorRepository())
            repository->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void FilterPopupWidget::addLinks()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(WidgetMargin, WidgetMargin, WidgetMargin, WidgetMargin);
    // Each text is paired with its slot, and the order here is the order of the links from top to
    // bottom.
    const std::pair<const char *, void (FilterPopupWidget::*)()> links[] = {
        {KrvGridFilterBlanksString, &FilterPopupWidget::selectBlanksClicked},
        {KrvGridFilterNoBlanksString, &FilterPopupWidget::selectNoBlanksClicked},
        {KrvGridFilterSelectAllString, &FilterPopupWidget::selectClicked},
        {KrvGridFilterUnselectAllString, &FilterPopupWidget::unselectClicked},
    };
    for (const auto &[text, slot] : links) {
        TextLinkButton *button = krv_link_button(text, this);
        connect(button, &QAbstractButton::clicked, this, slot);
        layout->addWidget(button, 0);
    }
    // The grid's stretch of 1 against the links' 0 gives it the height that the links leave over.
    layout->addWidget(m_grid, 1);
}

void FilterPopupWidget::selectBlanksClicked()
{
    // The popup is reached through parentWidget(), so under any other kind of parent the click
    // does nothing.
    if (auto *popup = qobject_cast<GridColumnFilterPopup *>(parentWidget())) {
        popup->setBlanksFilter();
        popup->close();
    }
}

void FilterPopupWidget::selectNoBlanksClicked()
{
    if (auto *popup = qobject_cast<GridColumnFilterPopup *>(parentWidget())) {
        popup->setNoBlanksFilter();
        popup->close();
    }
}

void FilterPopupWidget::selectClicked()
{
    // setAllChecked does not touch the view, so the selection is brought into step here. For 500
    // rows that takes one selectAll rather than the 500 selectRow calls that ticking through
    // setData would make.
    m_model->setAllChecked(true);
    getGridView()->selectAll();
    getGridView()->modelController()->refresh();
}

void FilterPopupWidget::unselectClicked()
{
    // Ticks and selection are cleared together, for the same reason as in selectClicked.
    m_model->setAllChecked(false);
    getGridView()->deselectAll();
    getGridView()->modelController()->refresh();
}

void FilterPopupWidget::editorCreated(GridEditor *editor)
{
    GridEditorSite *site = editor->site();
    // Only check column editors go on from here; an editor without a site or a binding is left as
    // it is.
    if (!site || !site->dataBinding() || site->dataBinding()->column() != CheckColumn)
        return;
    if (auto *box = qobject_cast<GridCheckBox *>(editor->getCellWidget())) {
        box->setProperty("krv_filter_value", true);
        // The owner is the grid of the filtered column, not the value grid that the box sits in.
        box->setOwner(m_column->view()->grid());
    }
}

} // namespace Korvan
