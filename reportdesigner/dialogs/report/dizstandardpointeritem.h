#pragma once

#include <QStandardItem>

class VedadoGroup;
class VedadoSection;

/// The hidden cell that ties a row of the group or detail dialog to what it edits: the detail (which owns the group,
/// or is itself the edited detail), the group (null for a detail) and whether it was made while the dialog is open.
/// The item owns neither.
class DIZStandardPointerItem : public QStandardItem
{
public:
    DIZStandardPointerItem(VedadoSection *section, VedadoGroup *group, bool isNew)
        : m_section(section), m_group(group), m_new(isNew)
    {}
    ~DIZStandardPointerItem() override;

    VedadoSection *section() const { return m_section; }
    VedadoGroup *group() const { return m_group; }
    bool isNew() const { return m_new; }
    void setNew(bool isNew) { m_new = isNew; }

private:
    VedadoSection *m_section;
    VedadoGroup *m_group;
    bool m_new;
};
