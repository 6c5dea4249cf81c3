#pragma once

#include <QVariant>
#include <QVector>

#include <optional>

class QSqlQuery;

/// Reads a query that can only move forward. It keeps copies of two rows, so it can step back once, look ahead, and
/// stay on the last row when the query has run off its end.
class VedadoSqlForwardCursor
{
public:
    /// The query has just been executed, and outlives the cursor.
    VedadoSqlForwardCursor(QSqlQuery &query, int columnCount);

    bool first();
    bool next();
    bool previous();
    bool hasNext();
    /// Reaches the rows ahead and the buffered one.
    bool seek(int row);
    /// Makes the newest row the one that previous() steps back to.
    void saveBuffer() { m_buffer = m_newest; }

    /// False until a row has been read.
    bool hasRow() const { return m_state != NoRowRead; }
    int row() const { return m_state == OnBuffer && !m_atEnd ? m_newestRow - 1 : m_newestRow; }
    QVariant value(int column) const { return (m_state == OnBuffer ? m_buffer : m_newest).value(column); }

private:
    enum State { NoRowRead, OnNewest, OnBuffer };

    QSqlQuery &m_query;
    State m_state = NoRowRead;
    QVector<QVariant> m_newest;
    QVector<QVariant> m_buffer;
    int m_newestRow = -1;
    bool m_atEnd = false;
    /// Set once the query has been moved beyond the newest row: whether it found another.
    std::optional<bool> m_lookAhead;
};
