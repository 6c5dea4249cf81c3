#pragma once

#include <QColor>
#include <QGraphicsScene>
#include <QList>
#include <QPointer>

class VedadoDataSource;
class VedadoGroup;
class VedadoItem;
class VedadoXMLReader;
class VedadoXMLWriter;

/// One band of a report. To the run it is a list of items with layout options; the designer edits it as a scene.
/// It owns its items and, when it is a detail, its groups.
class VedadoSection : public QGraphicsScene
{
    Q_OBJECT
public:
    enum Type : int {
        PageHeader = 0,
        PageFooter = 1,
        GroupHeader = 2,
        GroupFooter = 3,
        Detail = 4,
        ReportHeader = 5,
        ReportFooter = 6,
        Custom = 7
    };
    /// What must fit on the page for the section to be printed there.
    enum BreakRole : int { SectionOnly = 0, SectionPlusDetail = 1, OrphanTolerance = 2 };
    enum AlternateRowMode : int { NoAlternateRows = 0, OddRows = 1, EvenRows = 2 };

    explicit VedadoSection(QObject *parent = nullptr);
    ~VedadoSection() override;

    /// Reads the attributes of the current element, without consuming it.
    void read(VedadoXMLReader *reader);
    /// Writes the attributes onto the started element.
    void write(VedadoXMLWriter *writer) const;

    /// The translated name that the designer shows.
    QString caption() const;

    /// Does nothing here; the designer's section puts the item on the scene.
    virtual void addItemForEditor(VedadoItem *item, bool assignZValue);
    /// Takes ownership. An item leaves the list when it is deleted.
    virtual void addItemForEngine(VedadoItem *item);
    /// Hands the item back to the caller.
    void removeItemForEngine(VedadoItem *item);
    const QList<VedadoItem *> &engineItems() const { return m_engineItems; }
    /// Called by an item that the user moves or resizes; both do nothing here.
    virtual void emitContentChanged();
    virtual void emitItemChanged(VedadoItem *item);

    Type type() const { return m_type; }
    void setType(Type type) { m_type = type; }
    QString id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    /// The name of the element that the section was read from.
    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }
    /// Sorts the sections of a definition from top to bottom.
    int layoutIndex() const { return m_layoutIndex; }
    void setLayoutIndex(int index) { m_layoutIndex = index; }
    /// The designed height in millimetres. Hides QGraphicsScene::height(), which is in pixels.
    double height() const { return m_height; }
    void setHeight(double mm);
    bool autoHeight() const { return m_autoHeight; }
    void setAutoHeight(bool on) { m_autoHeight = on; }
    bool hideIfBlank() const { return m_hideIfBlank; }
    void setHideIfBlank(bool on) { m_hideIfBlank = on; }
    bool isShown() const { return m_shown; }
    void setShown(bool shown) { m_shown = shown; }
    QString printWhen() const { return m_printWhen; }
    void setPrintWhen(const QString &expression) { m_printWhen = expression; }
    BreakRole breakRole() const { return m_breakRole; }
    void setBreakRole(BreakRole role) { m_breakRole = role; }
    double orphanedTolerance() const { return m_orphanedTolerance; }
    void setOrphanedTolerance(double mm) { m_orphanedTolerance = mm; }
    QString pageBreakExp() const { return m_pageBreakExp; }
    void setPageBreakExp(const QString &expression) { m_pageBreakExp = expression; }
    bool startsOnNewPage() const { return m_startsOnNewPage; }
    void setStartsOnNewPage(bool on) { m_startsOnNewPage = on; }
    bool anchorToPageFooter() const { return m_anchorToPageFooter; }
    void setAnchorToPageFooter(bool on) { m_anchorToPageFooter = on; }
    /// A group header that is never the last section of a page.
    bool notAlone() const { return m_notAlone; }
    void setNotAlone(bool on) { m_notAlone = on; }
    QString htmlOpt() const { return m_htmlOpt; }
    void setHtmlOpt(const QString &options) { m_htmlOpt = options; }
    /// The expression that describes the section in the table of contents.
    QString descriptor() const { return m_descriptor; }
    void setDescriptor(const QString &expression) { m_descriptor = expression; }

    AlternateRowMode alternateRowMode() const { return m_alternateRowMode; }
    void setAlternateRowMode(AlternateRowMode mode) { m_alternateRowMode = mode; }
    QColor alternateRowColor() const { return m_alternateRowColor; }
    void setAlternateRowColor(const QColor &color) { m_alternateRowColor = color; }
    bool useDefaultAlternateRowColor() const { return m_useDefaultAlternateRowColor; }
    void setUseDefaultAlternateRowColor(bool on) { m_useDefaultAlternateRowColor = on; }

    /// The data source that drives a detail, and a second one that is stepped with it.
    QString dataSourceId() const { return m_dataSourceId; }
    void setDataSourceId(const QString &id) { m_dataSourceId = id; }
    QString secondaryDataSourceId() const { return m_secondaryDataSourceId; }
    void setSecondaryDataSourceId(const QString &id) { m_secondaryDataSourceId = id; }
    VedadoDataSource *dataSource() const;
    void setDataSource(VedadoDataSource *source);

    /// The groups of a detail, outermost first. The definition adds, sorts and removes them.
    const QList<VedadoGroup *> &groups() const { return m_groups; }
    /// The group of a group header or footer.
    VedadoGroup *group() const { return m_group; }
    void setGroup(VedadoGroup *group) { m_group = group; }

    /// The id of the section that this one is printed after.
    QString parentId() const { return m_parentId; }
    void setParentId(const QString &id) { m_parentId = id; }
    /// Not owned. A section leaves the list when it is deleted.
    void addChildSection(VedadoSection *section);
    const QList<VedadoSection *> &childSections() const { return m_childSections; }

    /// Run state: a detail's records and its closing group footers are done.
    bool isFinished() const { return m_finished; }
    void setFinished(bool finished) { m_finished = finished; }
    /// Run state: the section is skipped.
    bool printLock() const { return m_printLock; }
    void setPrintLock(bool locked) { m_printLock = locked; }

    /// The designer's grid, in pixels.
    bool showGrid() const { return m_showGrid; }
    void setShowGrid(bool on) { m_showGrid = on; }
    bool snapX() const { return m_snapX; }
    void setSnapX(bool on) { m_snapX = on; }
    bool snapY() const { return m_snapY; }
    void setSnapY(bool on) { m_snapY = on; }
    int gridX() const { return m_gridX; }
    void setGridX(int step);
    int gridY() const { return m_gridY; }
    void setGridY(int step);
    /// The nearest multiple of the step; of two equally near, the one nearer to zero.
    int snapValue(int value, int step) const;
    /// These three give whole pixels even with snapping off.
    double snapToX(double x) const;
    double snapToY(double y) const;
    QPointF snapToPoint(const QPointF &point) const;

    int nextZValue() { return m_zCounter++; }
    void resetZValue() { m_zCounter = 0; }

private:
    friend class VedadoDef;

    Type m_type = Custom;
    QString m_id;
    QString m_tag;
    int m_layoutIndex = -1;
    double m_height = 10;
    bool m_autoHeight = false;
    bool m_hideIfBlank = false;
    bool m_shown = true;
    QString m_printWhen;
    BreakRole m_breakRole = SectionOnly;
    double m_orphanedTolerance = 0;
    QString m_pageBreakExp;
    bool m_startsOnNewPage = false;
    bool m_anchorToPageFooter = false;
    bool m_notAlone = false;
    QString m_htmlOpt;
    QString m_descriptor;
    AlternateRowMode m_alternateRowMode = NoAlternateRows;
    QColor m_alternateRowColor{220, 220, 220};
    bool m_useDefaultAlternateRowColor = true;
    QString m_dataSourceId;
    QString m_secondaryDataSourceId;
    QPointer<VedadoDataSource> m_dataSource;
    QString m_parentId;

    QList<VedadoItem *> m_engineItems;
    QList<VedadoGroup *> m_groups;
    VedadoGroup *m_group = nullptr;
    QList<VedadoSection *> m_childSections;

    bool m_finished = false;
    bool m_printLock = false;

    bool m_showGrid = false;
    bool m_snapX = false;
    bool m_snapY = false;
    int m_gridX = 6;
    int m_gridY = 6;
    int m_zCounter = 0;
};
