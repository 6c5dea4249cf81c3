#include "vedadosqlforwardcursor_p.h"

#include <QSqlQuery>

VedadoSqlForwardCursor::VedadoSqlForwardCursor(QSqlQuery &query, int columnCount)
    : m_query(query), m_newest(columnCount), m_buffer(columnCount)
{}

bool VedadoSqlForwardCursor::first()
{
    return m_state == NoRowRead && next();
}

bool VedadoSqlForwardCursor::next()
{
    if (m_state == OnBuffer && !m_atEnd) {
        m_state = OnNewest;
        return true;
    }

    if (!hasNext()) {
        saveBuffer();
        previous();
        m_atEnd = true;
        return false;
    }

    m_buffer.swap(m_newest);
    for (int column = 0; column < m_newest.size(); ++column)
        m_newest[column] = m_query.value(column);
    m_lookAhead.reset();
    ++m_newestRow;
    m_state = OnNewest;
    return true;
}

bool VedadoSqlForwardCursor::previous()
{
    if (m_state != OnNewest || m_buffer.isEmpty())
        return false;
    m_state = OnBuffer;
    return true;
}

bool VedadoSqlForwardCursor::hasNext()
{
    if (m_state == OnBuffer)
        return !m_atEnd;
    if (!m_lookAhead)
        m_lookAhead = m_query.next();
    return *m_lookAhead;
}

bool VedadoSqlForwardCursor::seek(int target)
{
    if (target == row() - 1)
        previous();
    while (row() < target && next()) {
    }
    return target >= 0 && row() == target;
}
