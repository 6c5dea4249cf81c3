// Label sheets: the first detail once per record, in a grid.

#include "vedado.h"
#include "vedadodef.h"
#include "vedadodirector.h"

// Opens the first sheet, lets placeLabels fill it with one record per cell, and breaks the page
// until finish() is called or an error is set. A source without records finishes at once and
// leaves a page without labels.
bool VedadoDirector::labelProcess()
{
    if (!m_currentDataSource) {
        setError(tr("The report has no detail section with a data source."));
        return false;
    }
    const Vedado::LabelDirection direction = option().labelDirection();
    // placeLabels divides by these counts, so zero must not get past this point.
    if (option().labelRowCount() < 1 || option().labelColumnCount() < 1
        || (direction != Vedado::Horizontal && direction != Vedado::Vertical)) {
        fatalError(tr("Invalid label layout: a sheet needs a direction and at least one row and one column."));
        return false;
    }

    pageBegin();
    if (!m_currentDataSource->isValid())
        finish();
    int placed = 0;
    while (!isFinished() && !hasError()) {
        placeLabels(placed);
        // Breaking only while records remain avoids an empty sheet after the last label.
        if (!isFinished())
            pageBreak(false, false);
    }
    pageEnd();
    return true;
}

/// Fills one sheet, and adds its labels to the count.
void VedadoDirector::placeLabels(int &placed)
{
    const VedadoPageOption &sheet = option();
    const qint64 rows = sheet.labelRowCount();
    const qint64 columns = sheet.labelColumnCount();
    const bool byRows = sheet.labelDirection() == Vedado::Horizontal;
    const QSizeF pitch = sheet.labelSize() + QSizeF(sheet.labelHorizontalGap(), sheet.labelVerticalGap());

    for (qint64 label = 0; label < rows * columns && !isFinished() && !hasError(); ++label) {
        // Label 4 on a sheet of 2 rows and 3 columns lands in row 1, column 1 when filled by rows,
        // and in row 0, column 2 when filled by columns.
        const auto row = static_cast<double>(byRows ? label / columns : label % rows);
        const auto column = static_cast<double>(byRows ? label % columns : label / rows);
        m_paintPos = {sheet.leftMarginMM() + column * pitch.width(), sheet.topMarginMM() + row * pitch.height()};
        if (!renderSection(m_currentDetail) || !checkRecordCount(placed++) || !nextRecord())
            finish();
    }
}
