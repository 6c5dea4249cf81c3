#pragma once

#include <QString>

class VedadoSection;

/// One grouping level of a detail section: a new group starts whenever the value of its expression changes.
/// Created by VedadoDef::addGroup() and owned by its detail.
class VedadoGroup
{
public:
    enum HeaderState : int { HeaderNotPrinted = 0, HeaderPrinted = 1 };

    /// The first and the last record of a group; rows are those of the detail's data source.
    struct MetaInfo
    {
        int firstRow = -1;
        int lastRow = -1;
        QString firstValue;
        QString lastValue;
    };

    VedadoGroup();

    VedadoSection *header() const { return m_header; }
    VedadoSection *footer() const { return m_footer; }
    VedadoSection *detail() const { return m_detail; }

    const QString &groupId() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    QString expression() const { return m_expression; }
    void setGroupExp(const QString &expression) { m_expression = expression; }
    /// The comma-separated ids of the variables that are reset when a group ends.
    QString resetVarList() const { return m_resetVarList; }
    void setResetVarList(const QString &ids) { m_resetVarList = ids; }
    QString pageBreakExp() const { return m_pageBreakExp; }
    void setPageBreakExp(const QString &expression) { m_pageBreakExp = expression; }
    bool repeatHeaderOnNextPage() const { return m_reprintHeader; }
    void setReprintHeaderOnNextPage(bool on) { m_reprintHeader = on; }
    bool startsOnNewPage() const { return m_startsOnNewPage; }
    void setStartsOnNewPage(bool on) { m_startsOnNewPage = on; }
    bool isResetPageNo() const { return m_resetPageNo; }
    void setResetPageNo(bool on) { m_resetPageNo = on; }
    /// 0 for the outermost group of a detail.
    short nestedLevel() const { return m_nestedLevel; }
    void setNestedLevel(short level) { m_nestedLevel = level; }

    /// Prepares for a new pass, whose first record counts as a change.
    void reset();
    /// Takes the value of the current record and finds out whether it starts a new group.
    void setValue(const QString &value);
    QString value() const { return m_value; }
    QString currentValue() const { return m_value; }
    bool isGroupChanged() const { return m_groupChanged; }
    void setGroupChanged(bool changed) { m_groupChanged = changed; }
    /// The number of changes since the last reset.
    int counter() const { return m_counter; }
    const MetaInfo &currentMetaInfo() const { return m_currentMetaInfo; }
    /// Describes the group before the one in progress.
    const MetaInfo &lastMetaInfo() const { return m_lastMetaInfo; }

    bool initialPrintDone() const { return m_initialPrintDone; }
    void setInitialPrintDone(bool done) { m_initialPrintDone = done; }
    bool printLock() const { return m_printLock; }
    void setPrintLock(bool locked) { m_printLock = locked; }
    HeaderState headerState() const { return m_headerState; }
    void setHeaderState(HeaderState state) { m_headerState = state; }

private:
    friend class VedadoDef;

    VedadoSection *m_header = nullptr;
    VedadoSection *m_footer = nullptr;
    VedadoSection *m_detail = nullptr;
    QString m_id;
    QString m_expression;
    QString m_resetVarList;
    QString m_pageBreakExp;
    bool m_reprintHeader = false;
    bool m_startsOnNewPage = false;
    bool m_resetPageNo = false;
    short m_nestedLevel = 0;
    int m_position = -1; ///< In its detail's list of groups; kept by the definition, which checks it before use.

    QString m_value;
    bool m_groupChanged = true;
    int m_counter = 0;
    MetaInfo m_currentMetaInfo;
    MetaInfo m_lastMetaInfo;
    bool m_initialPrintDone = false;
    bool m_printLock = false;
    HeaderState m_headerState = HeaderNotPrinted;
};
