/*
 * Searches the grid for the text typed into a panel that slides in and out, and can also hide the
 * rows without a match. The search text and the matcher's pattern belong together: findNext uses
 * them to move the cell focus, and FindFilterCondition reads them through the panel to decide
 * which rows stay. Both rebuild the column lists first, since a position in those lists is the
 * cursor that findNext and getNextCell pass between them. The panel's visible flag gates the
 * search, so the order in which it changes and the text is cleared matters.
 */
#include "KrvGridFindPanelPrimitive.h"

#include "KrvGridCheckBox.h"
#include "KrvGridColumn.h"
#include "KrvGridEditorRepository.h"
#include "KrvGridEmbedControlPrimitives.h"
#include "KrvGridFilter.h"
#include "KrvGridModelController.h"
#include "KrvGridModelDataBinding.h"
#include "KrvGridRowsPrimitive.h"
#include "KrvGridShadeButtonPrimitive.h"
#include "KrvGridTexts.h"
#include "KrvGridViewBase.h"
#include "KrvGridViewOptions.h"
#include "KrvGridViewPrimitiveBase.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace Korvan {

namespace {
// In milliseconds: a slide takes 150 with a tick about every 10, so roughly fifteen steps.
constexpr int animationDuration = 150;
constexpr int animationStep = 10;
constexpr double shownOpacity = 0.7;
constexpr int spacing = 3;

QString gridText(const char *text)
{
    return QCoreApplication::translate("Korvan::Grid", text);
}

GridCheckBoxPrimitive *createBox(GraphicPrimitive *parent, const char *text)
{
    auto *box = new GridCheckBoxPrimitive(parent, true);
    box->setText(gridText(text));
    return box;
}
} // namespace

GridFindPanelPrimitive::GridFindPanelPrimitive(GraphicPrimitive *parent, GridViewBase *view)
    : GraphicPrimitive(parent), m_view(view), m_timer(std::make_unique<QTimer>()),
      m_rememberedCell(view->modelController())
{
    m_lineEdit = new GridLineEditPrimitive(this);
    m_lineEdit->setPlaceholderText(view->optionsref()->findPanelPlaceholderText());
    m_backButton = new GridPushButtonPrimitive(this);
    m_backButton->setText(gridText(KrvGridBackString));
    m_forwardButton = new GridPushButtonPrimitive(this);
    m_forwardButton->setText(gridText(KrvGridForwardString));
    m_caseBox = createBox(this, KrvGridCaseSensitiveString);
    m_filterBox = createBox(this, KrvGridFilterString);
    m_closeButton = new GridCloseButtonPrimitive(this);
    // The timer fires once per start; updateLayoutTimeout starts it again for as long as the slide
    // lasts.
    m_timer->setSingleShot(true);
    m_matcher.setCaseSensitivity(m_caseSensitivity);

    // textEdited is sent for the user's typing but not for setText, which is why setSelectedText
    // has to call the slot itself.
    connect(m_lineEdit->lineEdit(), &QLineEdit::textEdited, this, &GridFindPanelPrimitive::textEdited);
    connect(m_backButton, &GridShadeButtonPrimitive::clicked, this, &GridFindPanelPrimitive::backClicked);
    connect(m_forwardButton, &GridShadeButtonPrimitive::clicked, this, &GridFindPanelPrimitive::forwardClicked);
    // toggled is sent for setChecked too, so the setters of this class that only set a check mark
    // still run the slots behind the boxes. A call that changes nothing sends nothing.
    connect(m_caseBox->checkBox(), &QAbstractButton::toggled, this, &GridFindPanelPrimitive::caseSensitiveClicked);
    connect(m_filterBox->checkBox(), &QAbstractButton::toggled, this, &GridFindPanelPrimitive::filterClicked);
    connect(m_closeButton, &GridShadeButtonPrimitive::clicked, this, [this] { m_view->hideFindPanel(); });
    connect(m_timer.get(), &QTimer::timeout, this, &GridFindPanelPrimitive::updateLayoutTimeout);
    // The filter compares the columns that are shown: a column hidden or shown again changes which rows it keeps.
    connect(view, &GridViewBase::columnVisibleChanged, this, [this] {
        // With an empty search text or an inactive filter every row is kept, so the change of
        // columns cannot matter and the refresh is skipped.
        if (!m_selectedText.isEmpty() && m_view->modelController()->findFilter()->isActive())
            m_view->modelController()->refresh();
    });
    updateOptions();
}

GridFindPanelPrimitive::~GridFindPanelPrimitive()
{
    m_rememberedCell.clear();
}

// Showing and hiding

void GridFindPanelPrimitive::setPanelVisible(bool visible, bool restoreFocus)
{
    if (visible) {
        if (!m_view->optionsref()->isFindEnabled())
            return;
        // Comes before the test for an open panel, so that asking again for a panel already shown
        // brings the keyboard back to the search box.
        m_lineEdit->setFocus();
        // Shown from a host's button, the grid does not have the keyboard yet: what is typed next goes to the box.
        if (QWidget *grid = control())
            grid->setFocus(Qt::OtherFocusReason);
        if (m_panelVisible)
            return;
        m_panelVisible = true;
        if (m_timer->isActive() && !m_startTime.isValid()) {
            // A hide that has not ticked yet is dropped: the panel stays as it is.
            m_startTime.start();
            m_timer->stop();
            return;
        }
        startAnimation();
        // Taken before any search moves the focus, so that hiding the panel can put it back.
        m_rememberedCell.set(m_view->focusedRow());
        m_rememberedCell.setColumnIndex(m_view->focusedColumnIndex());
        return;
    }
    if (!m_panelVisible)
        return;
    // The flag drops before clear() runs. Clearing goes through textEdited to findNext, which
    // returns at once for a hidden panel; with the flag still set, emptying the box could move the
    // cell focus.
    m_panelVisible = false;
    startAnimation();
    clear();
    if (restoreFocus && m_rememberedCell.isValid())
        m_view->setCellFocus(m_rememberedCell.rowIndex(), m_rememberedCell.columnIndex(), Qt::NoModifier,
                             GridEditor::ActivationPolicyFlag(0));
}

void GridFindPanelPrimitive::startAnimation()
{
    // A reversal keeps the running clock, so the panel turns back from where it is.
    if (!m_timer->isActive())
        m_startTime.invalidate();
    m_duration = animationDuration;
    m_timer->start(animationStep);
}

void GridFindPanelPrimitive::updateLayoutTimeout()
{
    // The clock starts at the first tick, not when the slide is requested, so a slow start does
    // not swallow part of the movement.
    if (!m_startTime.isValid())
        m_startTime.start();
    const int full = sizeHintForHeight();
    const qint64 elapsed = m_startTime.elapsed();
    double opacity;
    // While showing a panel of 30, a tick at 75 ms gives f = 0.5, a height of 15 and an opacity of
    // 0.35.
    if (m_duration != 0 && elapsed <= m_duration) {
        m_timer->start(animationStep);
        const double f = double(elapsed) / m_duration;
        m_height = m_panelVisible ? int(full * f) : full - int(full * f);
        opacity = shownOpacity * (m_panelVisible ? f : 1 - f);
    } else {
        // The tick after the duration sets the exact end values and does not start the timer
        // again, which ends the slide. The opacity then goes from about 0.7 to a full 1.
        m_height = m_panelVisible ? full : 0;
        opacity = m_panelVisible ? 1.0 : 0.0;
    }
    setOpacity(opacity);
    // The new height takes effect only when the view lays itself out again.
    m_view->requestUpdateLayout();
}

int GridFindPanelPrimitive::sizeHintForHeight()
{
    // The extra 6 leaves 3 above and 3 below the taller of the two, as resizeEvent centers the
    // children on half this height.
    return qMax(m_lineEdit->sizeHint().height(), m_backButton->sizeHint().height()) + 6;
}

void GridFindPanelPrimitive::resizeEvent(const QRect &rect)
{
    GraphicPrimitive::resizeEvent(rect);
    const int middle = sizeHintForHeight() / 2;
    const auto place = [middle](GraphicPrimitive *child, int left, const QSize &size) {
        child->setRect(QRect(left, middle - size.height() / 2, size.width(), size.height()));
    };
    const QFontMetrics metrics(m_lineEdit->lineEdit()->font());
    const int buttonWidth = qMax(m_backButton->sizeHint().width(), m_forwardButton->sizeHint().width());
    const QSize caseSize = m_caseBox->sizeHint();
    const QSize filterSize = m_filterBox->sizeHint();
    const QSize close = m_closeButton->sizeHint();
    // Leaves 3 pixels free at the right edge: in a panel 600 wide, a cross of 16 starts at 581.
    const int closeLeft = width() - 1 - close.width() - 2;

    // In a grid too narrow for the whole row the search box gives up width, down to the line edit's own minimum,
    // so that the boxes end before the cross; narrower still, the cross follows the boxes instead of covering them.
    const int afterEdit = 9 + 2 * buttonWidth + spacing + caseSize.width() + spacing + filterSize.width() + spacing;
    // afterEdit is everything in the row apart from the search box's own width. With buttons of 60
    // and boxes of 90 and 50 it is 9 + 120 + 3 + 90 + 3 + 50 + 3 = 278.
    const int fullWidth =
        qMax(KrvGridFindEditBoxMinWidth, metrics.horizontalAdvance(m_lineEdit->placeholderText()) + 10);
    // With the cross at 500 and 278 taken by the rest, the search box gets at most 222, even if
    // its full width is larger. The outer qMax applies last, so the line edit's minimum wins over
    // the fit.
    const int editWidth =
        qMax(qMin(fullWidth, closeLeft - afterEdit), m_lineEdit->lineEdit()->minimumSizeHint().width());
    place(m_lineEdit, spacing, QSize(editWidth, m_lineEdit->sizeHint().height()));

    place(m_backButton, editWidth + 6, QSize(buttonWidth, m_backButton->sizeHint().height()));
    const int forwardLeft = editWidth + 9 + buttonWidth;
    place(m_forwardButton, forwardLeft, QSize(buttonWidth, m_forwardButton->sizeHint().height()));

    const int caseLeft = forwardLeft + buttonWidth + spacing;
    place(m_caseBox, caseLeft, caseSize);
    const int filterLeft = caseLeft + caseSize.width() + spacing;
    place(m_filterBox, filterLeft, filterSize);
    // Normally at the right edge; when the row does not fit, right behind the filter box.
    place(m_closeButton, qMax(closeLeft, filterLeft + filterSize.width() + spacing), close);
}

void GridFindPanelPrimitive::paintEvent(QPainter &painter)
{
    GraphicPrimitive::paintEvent(painter);
}

void GridFindPanelPrimitive::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        m_view->hideFindPanel(true);
        return;
    }
    GraphicPrimitive::keyPressEvent(event);
}

// Options and state

void GridFindPanelPrimitive::updateOptions()
{
    const GridViewOptions *options = m_view->optionsref();
    for (GridCheckBoxPrimitive *box : {m_caseBox, m_filterBox}) {
        box->setFont(control()->font());
        // Copied, changed in one role and set back, so the box keeps its other colors.
        QPalette palette = box->checkBox()->palette();
        palette.setColor(QPalette::WindowText, options->groupsHeaderTextColor());
        box->checkBox()->setPalette(palette);
    }
}

void GridFindPanelPrimitive::setSelectedText(const QString &text)
{
    m_lineEdit->setText(text);
    // Emptied first so that findNext takes a given text as new and searches from the top, even if
    // it is the text searched last. For a hidden panel, where findNext stores nothing, this line
    // is also what drops the old text.
    m_selectedText.clear();
    textEdited(text);
}

void GridFindPanelPrimitive::setSelectedCaseSensitivity(Qt::CaseSensitivity sensitivity) const
{
    // Only the box is set; its toggled signal runs caseSensitiveClicked, which updates the matcher
    // and searches again.
    m_caseBox->setChecked(sensitivity == Qt::CaseSensitive);
}

bool GridFindPanelPrimitive::isFilterActive() const
{
    return m_filterBox->isChecked();
}

void GridFindPanelPrimitive::setFilterActive(bool active)
{
    m_filterBox->setChecked(active);
}

bool GridFindPanelPrimitive::hasEditFocus() const
{
    return m_panelVisible && m_lineEdit->hasFocus();
}

void GridFindPanelPrimitive::clear()
{
    // The text goes first. Unchecking the filter box then removes the find filter through
    // filterClicked.
    setSelectedText(QString());
    m_filterBox->setChecked(false);
    m_caseBox->setChecked(false);
}

void GridFindPanelPrimitive::backClicked()
{
    // Passing the stored text marks this as a repeat, so findNext goes on from the focused cell
    // instead of starting at the top.
    findNext(m_selectedText, false);
}

void GridFindPanelPrimitive::forwardClicked()
{
    findNext(m_selectedText, true);
}

void GridFindPanelPrimitive::textEdited(const QString &text)
{
    GridModelController *controller = m_view->modelController();
    // With the filter on, the rows themselves depend on the text, so this decides whether and when
    // they are refreshed around the search.
    const bool filtering = controller->findFilter()->isActive();
    if (filtering && m_panelVisible) {
        // The rows are filtered by the new text before they are searched: searched first, the rows of the old
        // text would hide the first match among those that a shorter text brings back.
        const QString searched = std::exchange(m_selectedText, text);
        m_matcher.setPattern(text);
        controller->refresh();
        // The old text is put back so that findNext sees the new one as a change. Otherwise it
        // would take the call for a repeat and start behind the focused cell.
        m_selectedText = searched;
        m_matcher.setPattern(searched);
    }
    findNext(text, true);
    // For a hidden panel the search did nothing, and setSelectedText has emptied the stored text,
    // so this refresh brings back the rows the filter had hidden.
    if (filtering && !m_panelVisible)
        controller->refresh();
    if (GridViewPrimitiveBase *layout = m_view->layout())
        if (GridRowsPrimitiveAbstract *rows = layout->rowsPanel())
            rows->update();
}

void GridFindPanelPrimitive::caseSensitiveClicked(bool checked)
{
    m_caseSensitivity = checked ? Qt::CaseSensitive : Qt::CaseInsensitive;
    m_matcher.setCaseSensitivity(m_caseSensitivity);
    // A copy, because the member is emptied on the next line. Emptying it makes findNext start
    // over from the first cell, as matches may have come or gone anywhere.
    const QString text = m_selectedText;
    m_selectedText.clear();
    textEdited(text);
}

void GridFindPanelPrimitive::filterClicked(bool checked)
{
    GridFilter *findFilter = m_view->modelController()->findFilter();
    if (!checked) {
        findFilter->clear();
        findFilter->setActive(false);
        return;
    }
    if (findFilter->isActive())
        return;
    auto *group = new GridFilterGroupCondition(findFilter);
    // The condition keeps the panel, not the text, and reads the current text each time it is
    // evaluated. Typing therefore needs only a refresh and no new condition.
    group->addCondition(new FindFilterCondition(findFilter, this));
    findFilter->setCondition(group, false);
    findFilter->setActive(true);
}

// Searching

bool GridFindPanelPrimitive::isSearchable(const GridColumn *column) const
{
    return m_searchableColumns.contains(column);
}

// Fills three lists: the view's columns in the order the view steps through them, the grouping
// columns, and the set of those that may be searched. They must be rebuilt before they are used,
// as columns can move, hide or be deleted between searches.
void GridFindPanelPrimitive::creatColumnOrderList()
{
    m_columnOrder.clear();
    m_groupColumns.clear();
    m_searchableColumns.clear();
    const QStringList &names = m_view->optionsref()->findColumnList();
    const auto searchable = [&names](const GridColumn *column) {
        // An empty list in the options means that every column may be searched; otherwise the
        // names must match exactly, including case.
        return names.isEmpty() || names.contains(column->dataBinding()->columnName(), Qt::CaseSensitive);
    };
    for (GridColumn *column = m_view->getFirstColumn(); column; column = m_view->getNextColumn(column)) {
        // Columns that are not searchable are listed too, so that the focused cell has a position
        // to start from even in such a column.
        m_columnOrder.append(column);
        if (searchable(column))
            m_searchableColumns.insert(column);
    }
    for (GridColumnBase *base : m_view->groupColumns()) {
        auto *column = qobject_cast<GridColumn *>(base);
        if (!column)
            continue;
        m_groupColumns.append(column);
        if (searchable(column))
            m_searchableColumns.insert(column);
    }
}

// Translates the view's column index into a position in m_columnOrder, or -1 if the column is not
// in it. The two differ once columns stand in another order than their indexes.
int GridFindPanelPrimitive::getColumnOrderListIndex(int columnIndex) const
{
    for (int i = 0; i < m_columnOrder.size(); ++i)
        if (m_columnOrder[i] && m_columnOrder[i]->index() == columnIndex)
            return i;
    return -1;
}

GridColumn *GridFindPanelPrimitive::getOrderColumn(const GridRow &row, int index) const
{
    if (!row.isValid() || index < 0)
        return nullptr;
    // The same index means different things by row type: a position among the grouping columns on
    // a group row, and among the view's columns on a data row.
    const QVector<QPointer<GridColumn>> &list = row.type() == GridRow::GroupRowType ? m_groupColumns : m_columnOrder;
    return index < list.size() ? list[index].data() : nullptr;
}

// Turns an index into one that fits the given row. A group row ignores the index passed in and
// answers the position of the column it groups by; a data row keeps an index within the list. The
// answer is -1 where the row offers no cell.
int GridFindPanelPrimitive::checkColumnOrderIndex(const GridRow &row, int index) const
{
    if (!row.isValid())
        return -1;
    if (row.type() == GridRow::GroupRowType) {
        const GridModelGroup *group = row.modelGroup();
        for (int i = 0; i < m_groupColumns.size(); ++i)
            if (m_groupColumns[i] && group && m_groupColumns[i]->dataBinding() == group->binding)
                return i;
        return -1;
    }
    return index >= 0 && index < m_columnOrder.size() ? index : -1;
}

// Moves the cursor by one cell and wraps around at both ends of the grid. It does not notice a
// full round, so the caller has to remember where it started.
bool GridFindPanelPrimitive::getNextCell(int &rowIndex, int &index, bool forward)
{
    const GridModelController *controller = m_view->modelController();
    const GridRow row = controller->getGridRow(rowIndex);
    if (!row.isValid())
        return false;
    const int rows = controller->getGridRowCount();
    const bool group = row.type() == GridRow::GroupRowType;
    if (forward) {
        // An index of -1 stands for a row without a cell and is not counted up, or it would turn
        // into the first column.
        if (index >= 0)
            ++index;
        // A group row has a single cell, so each step leaves it. From the last column of row 9 in
        // a grid of ten rows the cursor goes to row 0.
        if (group || index >= m_columnOrder.size()) {
            index = 0;
            rowIndex = rowIndex + 1 >= rows ? 0 : rowIndex + 1;
        }
    } else {
        if (index >= 0)
            --index;
        if (group || index < 0) {
            // Going back, a row is entered at its last column.
            index = m_columnOrder.size() - 1;
            rowIndex = rowIndex - 1 < 0 ? rows - 1 : rowIndex - 1;
        }
    }
    // The index above was chosen for a data row. If the cursor lands on a row of the second
    // grouping column, this turns it into 1.
    index = checkColumnOrderIndex(controller->getGridRow(rowIndex), index);
    return true;
}

bool GridFindPanelPrimitive::matches(const QString &text) const
{
    // An empty text matches everything; otherwise the text may occur anywhere in the value.
    return m_selectedText.isEmpty() || m_matcher.indexIn(text) >= 0;
}

bool GridFindPanelPrimitive::checkValue(GridColumn *column, const QVariant &value) const
{
    if (m_selectedText.isEmpty())
        return true;
    if (!column)
        return matches(value.toString());
    GridEditorRepository *repository = column->editorRepository();
    // Compares the text the column's editor repository writes for the value, and the plain
    // conversion only where there is no repository.
    return matches(repository ? repository->valueToText(value) : value.toString());
}

QVariant GridFindPanelPrimitive::cellValue(const GridRow &row, GridColumn *column) const
{
    // A group row carries its value itself, so the column's data binding is not asked.
    if (row.type() == GridRow::GroupRowType)
        return row.groupValue();
    QVariant value;
    GridModelDataBinding *binding = column->dataBinding();
    if (!binding->getValue(row.modelRowIndex(), binding->displayRole(), value))
        return {};
    return value;
}

void GridFindPanelPrimitive::findNext(const QString &text, bool forward)
{
    if (!m_panelVisible)
        return;
    creatColumnOrderList();
    const bool same = m_selectedText == text;
    // A changed text is always searched forward from the first cell, whatever direction was asked
    // for.
    if (!same)
        forward = true;
    // Stored before the test for an empty grid, so the text is kept even when there is nothing to
    // search.
    m_selectedText = text;
    m_matcher.setPattern(text);

    const GridModelController *controller = m_view->modelController();
    if (controller->getGridRowCount() == 0 || m_columnOrder.isEmpty())
        return;

    int rowIndex = 0;
    int index = 0;
    if (same) {
        const GridRow focused = controller->focusedRow();
        if (!focused.isValid())
            return;
        rowIndex = focused.rowIndex();
        index = focused.type() == GridRow::GroupRowType ? checkColumnOrderIndex(focused, -1)
                                                        : getColumnOrderListIndex(m_view->focusedColumnIndex());
        // A repeat starts at the cell next to the focused one; starting on the focused cell would
        // find the same match again and never move on.
        if (index == -1 || !getNextCell(rowIndex, index, forward))
            return;
    }
    const int startRow = rowIndex;
    const int startIndex = index;
    // The bindings and repositories are looked up once for the whole search instead of once for
    // each cell visited.
    const std::vector<SearchCell> cells = searchCells();
    QVariant value;
    // Answers a reference to the one shared variable, so a value is good only until the next call.
    const auto displayValue = [&value](const SearchCell &cell, int modelRow) -> const QVariant & {
        // A failed read empties the variable, or the previous cell's value would be compared
        // again.
        if (!cell.binding->getValue(modelRow, cell.binding->displayRole(), value))
            value = QVariant();
        return value;
    };
    for (;;) {
        const GridRow row = controller->getGridRow(rowIndex);
        if (row.type() == GridRow::DataRowType && index >= 0 && index < int(cells.size())) {
            // The cells of a data row are visited in turn with the row looked up once; the cursor leaves the row
            // only through getNextCell.
            const int modelRow = row.modelRowIndex();
            const int step = forward ? 1 : -1;
            for (; index >= 0 && index < int(cells.size()); index += step) {
                const SearchCell &cell = cells[index];
                if (cell.column && cell.searchable && matchesValue(cell, displayValue(cell, modelRow))) {
                    // The cursor's index is a position in m_columnOrder, while the view expects
                    // the column's own index.
                    m_view->setCellFocus(rowIndex, cell.column->index(), Qt::NoModifier,
                                         GridEditor::ActivationPolicyFlag(0));
                    return;
                }
                // Ends the search in front of the start cell after a full round. Started at
                // position 2 and going forward, the second visit to the row checks 0 and 1 and
                // stops there.
                if (rowIndex == startRow && index + step == startIndex)
                    return;
            }
            // The loop ended one step outside the row. Stepping back puts the cursor on the last
            // cell visited, as getNextCell makes the step out itself: with five columns, 5 goes
            // back to 4 and on to the next row.
            index -= step;
        } else {
            GridColumn *column = getOrderColumn(row, index);
            if (column && isSearchable(column) && checkValue(column, cellValue(row, column))) {
                m_view->setCellFocus(rowIndex, column->index(), Qt::NoModifier, GridEditor::ActivationPolicyFlag(0));
                return;
            }
        }
        if (!getNextCell(rowIndex, index, forward))
            return;
        // Back on the start row the search is over once the start cell is reached again; the row just left does
        // not count, or the cells of the start row before the start would go unsearched after a group row.
        if (rowIndex == startRow
            && (controller->getGridRow(rowIndex).type() == GridRow::GroupRowType || index == startIndex))
            return;
    }
}

// Must be called after creatColumnOrderList and used at once, as the entries point at columns and
// bindings that are not kept alive by it.
std::vector<GridFindPanelPrimitive::SearchCell> GridFindPanelPrimitive::searchCells() const
{
    std::vector<SearchCell> cells;
    cells.reserve(m_columnOrder.size());
    for (const QPointer<GridColumn> &column : m_columnOrder) {
        if (column)
            cells.push_back({column, column->dataBinding(), column->editorRepository(), isSearchable(column)});
        else
            cells.push_back({});
    }
    return cells;
}

bool GridFindPanelPrimitive::matchesValue(const SearchCell &cell, const QVariant &value) const
{
    return matches(cell.repository ? cell.repository->valueToText(value) : value.toString());
}

// The find filter

FindFilterCondition::FindFilterCondition(GridFilter *filter, GridFindPanelPrimitive *panel)
    : GridFilterCondition(filter), m_panel(panel)
{}

bool FindFilterCondition::isTrue(int modelRow) const
{
    // Goes through the batch test with a single row, so both ways of asking follow the same rule.
    // The column lists are rebuilt for each call, which makes keepTrueRows the better choice for
    // many rows.
    std::vector<int> rows{modelRow};
    keepTrueRows(rows);
    return !rows.empty();
}

void FindFilterCondition::keepTrueRows(std::vector<int> &modelRows) const
{
    // Without a panel or a search text the condition holds for every row, and the list is left as
    // it is.
    if (!m_panel || m_panel->selectedText().isEmpty())
        return;
    // The columns are taken afresh: those of an earlier search may have gone with a model reset.
    m_panel->creatColumnOrderList();
    std::vector<GridFindPanelPrimitive::SearchCell> cells = m_panel->searchCells();
    // Every column of the order counts here, searchable or not.
    cells.erase(std::remove_if(cells.begin(), cells.end(), [](const auto &cell) { return !cell.column; }), cells.end());
    QVariant value;
    const auto holds = [&](int modelRow) {
        for (const auto &cell : cells)
            if (cell.binding->getValue(modelRow, cell.binding->displayRole(), value)
                && m_panel->matchesValue(cell, value))
                return true;
        return false;
    };
    // The rows kept stay in their order: from 2, 5, 7 and 9 with matches in 5 and 9, the list
    // becomes 5 and 9.
    modelRows.erase(std::remove_if(modelRows.begin(), modelRows.end(), [&](int row) { return !holds(row); }),
                    modelRows.end());
}

QString FindFilterCondition::createPresentation() const
{
    return QStringLiteral("find filter: row in ()");
}

int FindFilterCondition::conditionCount() const
{
    // Counts the columns as of the last time the order was built, including those left out of the
    // search.
    return m_panel ? m_panel->columnOrder().size() : 0;
}

} // namespace Korvan
