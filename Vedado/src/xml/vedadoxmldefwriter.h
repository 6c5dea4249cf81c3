#pragma once

#include "vedadoxmlwriter.h"

class VedadoDef;
class VedadoGroup;

/// Writes a whole report definition, except for its parameters. Variables and scripts go in the order of their ids,
/// so an unchanged definition always gives the same text.
class VedadoXMLDefWriter : public VedadoXMLWriter
{
public:
    VedadoXMLDefWriter();
    explicit VedadoXMLDefWriter(QString *target);

    /// Must be set before write().
    void setReportDef(VedadoDef *def) { m_def = def; }
    VedadoDef *reportDef() const { return m_def; }

protected:
    QString reportName() const override;
    QString reportType() const override;

    void writeOptions() override;
    void writeDataSources() override;
    void writeDataSource(VedadoDataSource *source) override;
    void writeVariables() override;
    void writeVariable(VedadoVariable *variable) override;
    void writeScripts() override;
    void writePageHeader() override;
    void writePageFooter() override;
    void writeReportHeader() override;
    void writeReportFooter() override;
    /// A detail without a data source is given the definition's first.
    void writeDetails() override;
    virtual void writeGroups(VedadoSection *detail);

private:
    void writeBand(const QString &tag, VedadoSection *section);
    void writeDetail(VedadoSection *detail);
    void writeGroup(const VedadoGroup *group);
    void writeFlag(const QString &name, bool on);

    VedadoDef *m_def = nullptr;
};
