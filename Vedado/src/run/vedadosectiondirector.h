#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QSet>
#include <QSizeF>

class VedadoDirector;
class VedadoEvaluator;
class VedadoGroup;
class VedadoItem;
class VedadoOutput;
class VedadoSection;

/// One attempt to render a section at the director's paint position. Lengths are millimetres.
///
/// A section of fixed height prints its items where they were designed. One with automatic height is laid out in
/// zones, which stack and, if the page options allow, go on over the next pages.
class VedadoSectionDirector
{
    Q_DECLARE_TR_FUNCTIONS(VedadoSectionDirector)
public:
    /// The printing items of one zone id.
    struct VedadoZone
    {
        int id = 0;
        double top = 0;
        double bottom = 0;     ///< With the zone spacing; for a broken zone, where its first part ends.
        double fullBottom = 0; ///< The bottom before any breaking.
        bool hasItems = false;
        bool fits = false;
        double heightSoFar = 0; ///< Of this and all earlier zones.
        QList<VedadoItem *> items;

        double height() const { return bottom - top; }
    };

    VedadoSectionDirector(VedadoDirector *director, VedadoSection *section, VedadoGroup *group = nullptr);

    /// False when the section does not fit, which sets the director's NoSpace flag, or when the output refuses it.
    bool renderSection();
    /// For the page footer: no space is checked and the paint position stays.
    bool simpleRenderSection(bool &printed);
    bool checkSectionIsPrinted(VedadoSection *section) const;
    /// No further page will be tried, so a text that has to be broken anyway may start here.
    void setLastAttempt(bool last) { m_lastAttempt = last; }

    /// Whether a section of this height fits under its break role.
    bool checkSpace(double height);
    /// Moves a "notAlone" group header to the next page when nothing followed it on this one in the first pass.
    void aloneSectionProtection();
    void addSectionInfo(double height);

    bool renderItems();
    /// Paints at the paint position, and then breaks the page if the item asks for it.
    void paintItem(VedadoItem *item);
    void paintItem(VedadoItem *item, const QPointF &position);
    void paintAlternateRowBackground(const QPointF &position, const VedadoZone &zone);

    /// Updates and measures the items; false when the section does not fit.
    bool loadZones();
    /// True when the whole zone fits. Otherwise `fits` says whether a first part of it does.
    bool checkZoneSpace(VedadoZone &zone);
    bool renderZones();
    bool renderZonesNormal();
    bool renderZonesBreakable();
    bool renderZoneItems(const VedadoZone &zone);
    double increaseTotalZoneHeight(const VedadoZone &zone, short sign);
    /// Set once a zone of the section has gone to another page.
    void setPageBreakStop(bool stop) { m_pageBreakStop = stop; }
    bool isPageBreakStop() const { return m_pageBreakStop; }

    QSizeF staticSectionMetricSize() const;
    QSizeF autoSectionMetricSize() const;
    QSizeF zoneMetricSize(const VedadoZone &zone) const;
    QSizeF zoneMetricSizeWithSpacing(const VedadoZone &zone) const;

    // Reserved: the rendering neither consults nor calls these.
    void setItemHidden(VedadoItem *item) { m_hiddenItems.insert(item); }
    bool itemIsHidden(VedadoItem *item) const { return m_hiddenItems.contains(item); }
    void adjustSize(VedadoItem *) {}
    void reset() {}

private:
    bool isRepeat() const;
    bool layOutAndPaint();
    bool paintAtDesignedPlaces();
    bool prepareItem(VedadoItem *item, const QSizeF &sectionSize);

    void collectZones();
    bool breakZone(VedadoZone &zone, double space);
    void unbreakZone(VedadoZone &zone);
    void breakPageInsideSection();
    void fitZoneAfterBreak(VedadoZone &zone);
    void continueBrokenItems(const VedadoZone &zone);
    double breakContinuations(const VedadoZone &zone);
    void paintContinuations(const VedadoZone &zone, double height);

    VedadoDirector *m_director;
    VedadoSection *m_section;
    VedadoGroup *m_group;
    VedadoOutput *m_output;
    VedadoEvaluator *m_evaluator;
    double m_zoneSpacing;
    bool m_zonesAreBreakable;
    double m_total = 0; ///< The height of the zones laid out so far.
    bool m_lastAttempt = false;
    bool m_pageBreakStop = false;
    QMap<int, VedadoZone> m_zones;
    QSet<VedadoItem *> m_hiddenItems;
};
