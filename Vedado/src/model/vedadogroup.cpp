/*
 * Notices when a group's value changes from one record to the next, and keeps which records the
 * running group and the one before it cover.
 */
#include "vedadogroup.h"

#include "vedadodatasource.h"
#include "vedadosection.h"

VedadoGroup::VedadoGroup()
{
    reset();
}

void VedadoGroup::reset()
{
    // Stands for "no record seen yet", and shows as that in messages.
    m_value = QStringLiteral("**CC**");
    m_groupChanged = true;
    m_currentMetaInfo.firstValue.clear();
    m_currentMetaInfo.lastValue.clear();
    m_counter = 0;
}

void VedadoGroup::setValue(const QString &value)
{
    const VedadoDataSource *source = m_detail ? m_detail->dataSource() : nullptr;

    m_groupChanged = value != m_value;
    m_value = value;
    if (m_groupChanged) {
        ++m_counter;
        // Must come before the next lines overwrite the running group: for the values A, A, B the
        // copy keeps both A records.
        m_lastMetaInfo = m_currentMetaInfo;
        m_currentMetaInfo.firstValue = m_value;
        if (source)
            m_currentMetaInfo.firstRow = source->currentRow();
    }
    m_currentMetaInfo.lastValue = m_value;
    if (source)
        m_currentMetaInfo.lastRow = source->currentRow();
}
