#pragma once

#include <QString>

/// One entry of the designer's test data: a named value handed to a report that runs from the designer.
struct DIZTestData
{
    enum Type : int { StringList = 0, ItemModel = 1, StringParameter = 2 };

    /// The columns of the test-data entry model.
    enum Column : int { IdColumn = 0, TypeColumn = 1, EnabledColumn = 2, ContentColumn = 3, ColumnCount = 4 };

    QString id;
    int type = StringList;
    bool enabled = false;
    /// One line per list element, per model row (cells separated by tabs) or per line of the parameter.
    QString content;
};
