/*
 * Fills combo boxes with a view's filterable columns and with the value operators. What a choice
 * means sits in the entry's data and not in its position, which can differ from the column index.
 */
#include "KrvGridFilterLists.h"

#include "KrvGridColumn.h"
#include "KrvGridFilterCondition.h"
#include "KrvGridTexts.h"
#include "KrvGridViewBase.h"

#include <QComboBox>

namespace {

using Condition = Korvan::GridFilterCondition;

// The order here is the order in the list. The texts are translated when a combo box is filled.
constexpr struct
{
    const char *text;
    Condition::ValueOperator valueOperator;
} operatorItems[] = {
    {Korvan::KrvGridFilterEqualString, Condition::Equal},
    {Korvan::KrvGridFilterNotEqualString, Condition::NotEqual},
    {Korvan::KrvGridFilterLikekString, Condition::Like},
    {Korvan::KrvGridFilterNotLikekString, Condition::NotLike},
    {Korvan::KrvGridFilterLessString, Condition::Less},
    {Korvan::KrvGridFilterLessOrEqualString, Condition::LessOrEqual},
    {Korvan::KrvGridFilterGreaterString, Condition::Greater},
    {Korvan::KrvGridFilterGreaterOrEqualString, Condition::GreaterOrEqual},
};

} // namespace

void krv_add_operator_items(QComboBox *combo)
{
    for (const auto &item : operatorItems)
        combo->addItem(QIcon(), Korvan::Grid::tr_compatible(item.text), int(item.valueOperator));
}

namespace Korvan {

void krv_fillColumns(GridViewBase *view, QComboBox *combo, bool selectFocused)
{
    for (int i = 0; i < view->getColumnCount(); ++i) {
        auto *column = qobject_cast<GridColumn *>(view->getColumn(i));
        if (column && column->isFilterButtonVisible())
            combo->addItem(QIcon(), column->caption(), i);
    }
    if (!selectFocused)
        return;
    const int focused = view->modelController()->focusedColumnIndex();
    if (focused >= 0) {
        // With the button of column 1 hidden, columns 0 and 2 become entries 0 and 1, so a focused
        // column 2 is found at entry 1. A focused column without an entry leaves the current one.
        const int entry = combo->findData(focused);
        if (entry >= 0)
            combo->setCurrentIndex(entry);
    }
}

} // namespace Korvan
