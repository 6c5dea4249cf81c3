#pragma once

#include "vedadodatasource.h"
#include "vedadoxmlreader.h"

class VedadoGroup;

/// Fills a report definition from its document. It adds to what the definition holds: reset that first.
class VedadoXMLDefReader : public VedadoXMLReader
{
public:
    explicit VedadoXMLDefReader(VedadoDef *def);

    using VedadoXMLReader::readParameters;

protected:
    void init() override;
    void setDefaultFont(QFont &font) override;

    void readDataSources() override;
    void readDataSource() override;
    void readVariables() override;
    void readVariable() override;
    void readScripts() override;
    void readScript() override;
    void readParameters() override;
    void readPageHeader() override;
    void readPageFooter() override;
    void readReportHeader() override;
    void readReportFooter() override;
    void readDetails() override;
    virtual void readDetail();
    virtual void readGroups(VedadoSection *detail);
    virtual void readGroup(VedadoSection *detail);
    virtual void readGroupHeader(VedadoGroup *group);
    virtual void readGroupFooter(VedadoGroup *group);

    void readField(VedadoFieldItem *item) override;
    void afterReadItem(VedadoItem *item) override;
    /// Links the sections that name a parent to it.
    void afterRead() override;

    /// The source for an element of the type "custom"; null leaves the element out.
    virtual VedadoDataSource *createCustomDataSource(const QString &id);
    /// The first section read that has this id.
    VedadoSection *locateParentSection(const QString &id);
    /// Links the child sources to their parents.
    void organizeDataSources();

private:
    template <typename Read>
    void readChildren(const char *tag, Read readChild);
    void readBand(VedadoSection *section);
    VedadoDataSource *obtainDataSource(const QString &id, VedadoDataSource::DataSourceType type);
    void readDataSourceAttributes(VedadoDataSource *source);
    void readDataSourceText(VedadoDataSource *source);
};
