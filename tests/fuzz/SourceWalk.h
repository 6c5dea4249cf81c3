/*
 * Drives a data source through its whole life: open, forward, backward, jumps, close. Values are
 * read at each stop, also when opening failed and after closing, so a source has to bear reads
 * without a current row.
 */
#pragma once

#include "Fuzzing.h"

#include <vedadodatasource.h>
#include <vedadoerror.h>

/// Opens a source, reads it in every direction and beyond its ends, and closes it.
inline void walk(VedadoDataSource &source)
{
    VedadoError error;
    source.setErrorHandler(&error);
    source.keywordList();
    Fuzzing::require(source.open() || error.error(), "a source that does not open gives an error");

    const QStringList names = source.columnNames().mid(0, 8) << "col1"
                                                             << "col-2147483648";
    const auto readRow = [&] {
        for (const QString &name : names)
            source.value(name);
        // With three columns this reads -1, 0, 2 and 3, so both ends and one step past each.
        for (const int column : {-1, 0, source.columnCount() - 1, source.columnCount()})
            source.value(column);
        source.primaryKeyValue();
    };

    source.first();
    do {
        readRow();
    } while (source.hasNext() && source.next());
    source.last();
    while (source.previous())
        readRow();
    for (const int row : {-2, -1, 1, 1 << 30}) {
        source.seek(row);
        readRow();
    }
    source.close();
    readRow();
    // The error object is local, so the source must let go of it before it goes out of scope.
    source.setErrorHandler(nullptr);
}
