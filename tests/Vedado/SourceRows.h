#pragma once

#include "vedadodatasource.h"

/// The values of the current row, joined by "|".
inline QString currentRowOf(const VedadoDataSource &source)
{
    QStringList values;
    for (int column = 0; column < source.columnCount(); ++column) {
        const QVariant value = source.value(column);
        values.append(value.isNull() ? QString() : value.toString());
    }
    return values.join('|');
}

/// Walks an open source from its first row to its last.
inline QStringList rowsOf(VedadoDataSource &source)
{
    QStringList rows;
    for (bool more = source.first() && source.isValid(); more; more = source.next())
        rows.append(currentRowOf(source));
    return rows;
}

/// Makes moves such as "first next seek:2 hasNext" and gives for each "+" or "-" and the first value of the row after
/// it.
inline QString traceMoves(VedadoDataSource &source, const QString &moves)
{
    static const QHash<QString, bool (VedadoDataSource::*)()> operations = {
        {"first", &VedadoDataSource::first},     {"last", &VedadoDataSource::last},
        {"next", &VedadoDataSource::next},       {"previous", &VedadoDataSource::previous},
        {"hasNext", &VedadoDataSource::hasNext}, {"update", &VedadoDataSource::update}};

    QStringList trace;
    for (const QString &move : moves.split(' ')) {
        const bool moved =
            move.startsWith("seek:") ? source.seek(move.midRef(5).toInt()) : (source.*operations[move])();
        trace.append((moved ? '+' : '-') + source.value(0).toString());
    }
    return trace.join(' ');
}
