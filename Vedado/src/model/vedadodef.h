#pragma once

#include "vedadodatasource.h"
#include "vedadoerror.h"
#include "vedadopageoption.h"
#include "vedadoscript.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>

class QAbstractItemModel;
class QAbstractItemView;
class QGraphicsView;
class VedadoCustomDSProvider;
class VedadoDataSourceFactory;
class VedadoDummyDataSourceFactory;
class VedadoFieldItem;
class VedadoGraphRenderer;
class VedadoGroup;
class VedadoItem;
class VedadoSection;
class VedadoUserFunction;
class VedadoVariable;

/// A report in memory: what its document describes, and the objects that the host has registered for it by name.
/// It owns its sections, groups and variables, and its data sources unless told not to. It owns none of the
/// registered objects.
class VedadoDef : public QObject
{
    Q_OBJECT
public:
    using DataSourceMap = QMap<QString, QPointer<VedadoDataSource>>;

    explicit VedadoDef(QObject *parent = nullptr);
    ~VedadoDef() override;

    VedadoPageOption *option() { return &m_option; }
    const VedadoPageOption *option() const { return &m_option; }
    VedadoError *error() { return &m_error; }
    const VedadoError *error() const { return &m_error; }

    /// Deletes the sections and variables, removes the data sources as removeDataSources() does, and empties the
    /// tables whose flags are set. Options, scripts and all other registries stay.
    void reset(bool renderers, bool parameters, bool userFunctions, bool stringLists, bool keepCustomDataSources);
    void reset(bool all);
    /// The reset before and after a run: as reset(false), but the data sources that the host added stay. Only those
    /// of addDocumentDataSource() go.
    void resetForRun();

    /// Makes every section of this definition.
    virtual VedadoSection *createReportSection();
    VedadoSection *addSection();
    /// Deletes the given section first.
    VedadoSection *addSection(VedadoSection *replaced);
    /// Also takes the section out of whichever place it has in the definition.
    void deleteSection(VedadoSection *section);
    /// Has no effect: the reader links child sections to their parents.
    void detectChildSections() {}

    /// These four replace an existing section of their kind.
    VedadoSection *addPageHeader();
    VedadoSection *addPageFooter();
    VedadoSection *addReportHeader();
    VedadoSection *addReportFooter();
    void removePageHeader();
    void removePageFooter();
    void removeReportHeader();
    void removeReportFooter();
    VedadoSection *pageHeader() const { return m_pageHeader; }
    VedadoSection *pageFooter() const { return m_pageFooter; }
    VedadoSection *reportHeader() const { return m_reportHeader; }
    VedadoSection *reportFooter() const { return m_reportFooter; }

    VedadoSection *addDetail();
    /// Deletes the detail with its groups. The other details are not renumbered.
    void removeDetail(VedadoSection *detail);
    /// For reordering: these two neither delete nor renumber.
    void appendDetails(VedadoSection *detail) { m_details.append(detail); }
    void clearDetails() { m_details.clear(); }
    /// Gives the details and their group sections their layout order, and an id to each detail without one.
    void reindexDetails();
    const QList<VedadoSection *> &details() const { return m_details; }

    VedadoGroup *addGroup(VedadoSection *detail);
    void removeGroup(VedadoSection *detail, VedadoGroup *group);
    void removeAllGroups(VedadoSection *detail);
    /// Orders the groups by nesting level, unless two have the same.
    void sortGroups(VedadoSection *detail);
    VedadoSection *addGroupHeader(VedadoGroup *group);
    VedadoSection *addGroupFooter(VedadoGroup *group);
    void removeGroupHeader(VedadoGroup *group);
    void removeGroupFooter(VedadoGroup *group);
    /// The layout order for a section of the group at that position in its detail; -1 for a null group.
    int groupHeaderIndex(VedadoGroup *group, int position) const;
    int groupFooterIndex(VedadoGroup *group, int position) const;
    const QList<VedadoSection *> &groupSections() const { return m_groupSections; }

    /// The items belong to their sections, and leave these lists when they are deleted.
    void addFieldItem(VedadoFieldItem *item) { m_fieldItems.append(item); }
    const QList<VedadoFieldItem *> &fieldItems() const { return m_fieldItems; }
    void addDynamicItem(VedadoItem *item) { m_dynamicItems.append(item); }
    const QList<VedadoItem *> &dynamicItems() const { return m_dynamicItems; }

    /// Files the source under its id. A source that it replaces is not deleted.
    void addDataSource(VedadoDataSource *source);
    /// The same for a source that the reader has created, which resetForRun() may therefore free.
    void addDocumentDataSource(VedadoDataSource *source);
    void addDataSources(const QList<VedadoDataSource *> &sources);
    /// These two replace the whole map.
    void addDataSources(const DataSourceMap &sources) { setDataSources(sources); }
    void setDataSources(const DataSourceMap &sources) { m_dataSources = sources; }
    /// An entry whose source was deleted elsewhere is null.
    const DataSourceMap &dataSources() const { return m_dataSources; }
    VedadoDataSource *dataSource(const QString &id) const;
    /// Creates an empty entry for an unknown id.
    QPointer<VedadoDataSource> &dataSourceRef(const QString &id) { return m_dataSources[id]; }
    /// The ids of the enabled sources.
    QStringList dataSourceIdList() const;
    QStringList dataSourceIdList(VedadoDataSource::OpenRoles role) const;
    /// Deletes the source, whatever isDeleteDataSources() says.
    void removeDataSource(VedadoDataSource *source);
    /// With keepCustom, custom sources stay and the others are deleted only when isDeleteDataSources().
    /// Without it, all are deleted.
    void removeDataSources(bool keepCustom);
    void removeDataSourcesNoDelete();
    bool isDeleteDataSources() const { return m_deleteDataSources; }
    void setDeleteDataSources(bool on) { m_deleteDataSources = on; }
    VedadoDataSourceFactory *dataSourceFactory() const { return m_dataSourceFactory; }
    void setDataSourceFactory(VedadoDataSourceFactory *factory) { m_dataSourceFactory = factory; }
    VedadoCustomDSProvider *customDSProvider() const;
    void setCustomDSProvider(VedadoCustomDSProvider *provider);
    /// The source of expressions that name none.
    QString defaultDataSourceName() const { return m_defaultDataSourceName; }
    void setDefaultDataSourceName(const QString &name) { m_defaultDataSourceName = name; }
    /// The database connection of the SQL sources that name none.
    QString connectionID() const { return m_connectionID; }
    void setConnectionID(const QString &id) { m_connectionID = id; }

    QVariant parameter(const QString &name) const { return m_parameters.value(name); }
    const QHash<QString, QVariant> &parameters() const { return m_parameters; }
    QHash<QString, QVariant> &parametersRef() { return m_parameters; }
    QStringList parameterIdList() const { return m_parameters.keys(); }
    void addParameter(const QString &name, const QVariant &value) { m_parameters.insert(name, value); }
    void addParameters(const QHash<QString, QVariant> &parameters, bool clearFirst);
    void addParameters(const QMap<QString, QVariant> &parameters, bool clearFirst);
    void setParameters(const QHash<QString, QVariant> &parameters) { m_parameters = parameters; }
    int removeParameter(const QString &name) { return m_parameters.remove(name); }

    /// Takes ownership, unless there is a variable of that id: that one then becomes a copy of the given one,
    /// which stays the caller's.
    void addVariable(VedadoVariable *variable);
    /// Deletes the variable when its id is in the table.
    void removeVariable(VedadoVariable *variable);
    /// Gives a variable of this definition a new id and files it there. False when another one has that id.
    bool renameVariable(VedadoVariable *variable, const QString &id);
    VedadoVariable *variable(const QString &id) const { return m_variables.value(id); }
    const QHash<QString, VedadoVariable *> &variables() const { return m_variables; }
    QStringList variableIdList() const { return m_variables.keys(); }

    void addScript(const VedadoScript &script) { m_scripts.insert(script.id(), script); }
    int removeScript(const QString &id) { return m_scripts.remove(id); }
    VedadoScript script(const QString &id) const { return m_scripts.value(id); }
    const QHash<QString, VedadoScript> &scripts() const { return m_scripts; }

    void addUserFunction(const QString &name, VedadoUserFunction *function) { m_userFunctions.insert(name, function); }
    /// Replaces the whole table.
    void addUserFunctions(const QHash<QString, VedadoUserFunction *> &functions) { m_userFunctions = functions; }
    VedadoUserFunction *userFunction(const QString &name) const { return m_userFunctions.value(name); }
    const QHash<QString, VedadoUserFunction *> &userFunctions() const { return m_userFunctions; }

    void addGraphItemRenderer(VedadoGraphRenderer *renderer);
    void addGraphItemRenderers(const QList<VedadoGraphRenderer *> &renderers);
    /// Replaces the whole table.
    void addGraphItemRenderers(const QHash<QString, VedadoGraphRenderer *> &renderers) { m_renderers = renderers; }
    const QHash<QString, VedadoGraphRenderer *> &itemRenderers() const { return m_renderers; }

    void addStringList(const QString &name, const QStringList &list) { m_stringLists.insert(name, list); }
    /// These two replace the whole table.
    void addStringLists(const QHash<QString, QStringList> &lists) { setStringLists(lists); }
    void setStringLists(const QHash<QString, QStringList> &lists) { m_stringLists = lists; }
    const QHash<QString, QStringList> &stringLists() const { return m_stringLists; }

    void addItemModel(const QString &name, QAbstractItemModel *model) { m_itemModels.insert(name, model); }
    void setItemModels(const QHash<QString, QAbstractItemModel *> &models) { m_itemModels = models; }
    const QHash<QString, QAbstractItemModel *> &itemModels() const { return m_itemModels; }
    void addItemView(const QString &name, QAbstractItemView *view) { m_itemViews.insert(name, view); }
    const QHash<QString, QAbstractItemView *> &itemViews() const { return m_itemViews; }
    void addGraphicsView(const QString &name, QGraphicsView *view) { m_graphicsViews.insert(name, view); }
    QGraphicsView *graphicsView(const QString &name) const { return m_graphicsViews.value(name); }

    /// Names an item-model role, for column references that end in ":name".
    void registerDataSourceRole(const QString &name, int role) { m_dataSourceRoles.insert(name, role); }
    int dataSourceRole(const QString &name) const { return m_dataSourceRoles.value(name, -1); }
    bool hasDataSourceRole() const { return !m_dataSourceRoles.isEmpty(); }
    int defaultDataSourceRole() const { return m_defaultDataSourceRole; }
    void setDefaultDataSourceRole(int role) { m_defaultDataSourceRole = role; }
    /// The role at which table items read the link of a cell.
    int itemModelLinkRole() const { return m_itemModelLinkRole; }
    void setItemModelLinkRole(int role) { m_itemModelLinkRole = role; }

    QString templateDir() const { return m_templateDir; }
    void setTemplateDir(const QString &path) { m_templateDir = path; }
    /// The folder of the external barcode program.
    QString zintPath() const { return m_zintPath; }
    void setZintPath(const QString &path) { m_zintPath = path; }
    static QString zintInstallPath();
    void emitZintNotFound();

signals:
    /// The external barcode program could not be started.
    void zintNotFound();

private:
    /// Gives the nth detail and its group sections their layout order, and an id when it has none.
    void indexDetail(int n);
    bool isDetailIndexed(int n) const;

    friend class VedadoFieldItem;
    friend class VedadoItem;

    VedadoSection *addGroupSection(VedadoGroup *group);
    /// The group's place in its detail's list, found without searching it.
    static int groupPosition(const VedadoGroup *group);
    static void numberGroups(VedadoSection *detail, int from = 0);
    void deleteContent();
    void deleteDetailsAndGroups();
    void releaseDataSources(bool documentOnly);

    static VedadoDummyDataSourceFactory m_dummyDataSourcefactory;

    VedadoPageOption m_option;
    VedadoError m_error;

    VedadoSection *m_pageHeader = nullptr;
    VedadoSection *m_pageFooter = nullptr;
    VedadoSection *m_reportHeader = nullptr;
    VedadoSection *m_reportFooter = nullptr;
    QList<VedadoSection *> m_details;
    QList<VedadoSection *> m_groupSections;
    QList<VedadoFieldItem *> m_fieldItems;
    QList<VedadoItem *> m_dynamicItems;

    DataSourceMap m_dataSources;
    QList<QPointer<VedadoDataSource>> m_documentDataSources;
    bool m_deleteDataSources = true;
    VedadoDataSourceFactory *m_dataSourceFactory;
    QPointer<VedadoCustomDSProvider> m_customDSProvider;
    QString m_defaultDataSourceName;
    QString m_connectionID;

    QHash<QString, QVariant> m_parameters;
    QHash<QString, VedadoVariable *> m_variables;
    QHash<QString, VedadoScript> m_scripts;

    QHash<QString, VedadoUserFunction *> m_userFunctions;
    QHash<QString, VedadoGraphRenderer *> m_renderers;
    QHash<QString, QStringList> m_stringLists;
    QHash<QString, QAbstractItemModel *> m_itemModels;
    QHash<QString, QAbstractItemView *> m_itemViews;
    QHash<QString, QGraphicsView *> m_graphicsViews;
    QHash<QString, int> m_dataSourceRoles;
    int m_defaultDataSourceRole = Qt::EditRole;
    int m_itemModelLinkRole = Qt::UserRole + 7;
    QString m_templateDir;
    QString m_zintPath = zintInstallPath();
};
