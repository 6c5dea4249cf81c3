/*
 * Supplies the translated texts of the columns list and reads its columns from the view at each
 * call, so no copy here can go stale.
 */
#include "KrvGridFieldChooserProvider.h"

#include "KrvGrid.h"
#include "KrvGridTexts.h"
#include "KrvGridViewBase.h"

namespace Korvan {

QString GridFieldChooserColumnProvider::title() const
{
    return Grid::tr_compatible(KrvGridColumnsString);
}

QString GridFieldChooserColumnProvider::description() const
{
    return Grid::tr_compatible(KrvGridEmptyFieldChooserColumnString);
}

QList<GridColumnBase *> GridFieldChooserColumnProvider::fields() const
{
    return view()->columns();
}

} // namespace Korvan
