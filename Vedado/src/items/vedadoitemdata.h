#pragma once

#include "vedadodata.h"

#include <QHash>
#include <QPointer>
#include <QRectF>

class VedadoDef;
class VedadoDirector;
class VedadoSection;

/// What every item stores; each kind of item derives its own record from it.
/// Lengths are millimetres unless noted. The accessors of VedadoItem describe the fields.
class VedadoItemData : public VedadoData
{
public:
    VedadoItemData() = default;
    VedadoItemData(int itemType, const QString &elementName, VedadoDef *def);
    virtual ~VedadoItemData();

    int objectType = 0; ///< A VedadoItem::ObjectType.
    QString tag;
    QPointer<VedadoDef> reportDef;
    QPointer<VedadoSection> engineSection;

    int customToolId = 0;
    int sourceType = 0; ///< A VedadoItem::SourceType.
    QString text;
    bool isTemplate = false;
    QString printWhen;
    QString description;
    QString htmlOptions;
    QString functionId;
    QHash<QString, QVariant> parameters;
    int zoneId = 0;
    bool clickable = false;
    bool pageBreakAfter = false;
    bool canBreak = false;

    QPointF position;
    QSizeF size{0, 0};
    bool autoHeight = false;
    bool pinToLeft = false;
    bool pinToRight = false;
    int fitTarget = 0; ///< A VedadoItem::FitTarget.

    QString dynamicX;
    QString dynamicY;
    QString dynamicWidth;
    QString dynamicHeight;
    bool dynamicOffset = false;

    // The state of a run.
    VedadoDirector *director = nullptr;
    QPointF dynamicPosition;
    QSizeF dynamicSize{0, 0};
    QPointF zoneOffset;
    QSizeF realSize{0, 0};
    QSizeF sectionSize{0, 0};
    QSizeF zoneSize{-1, -1};
    bool sizeAdjusted = false;
    bool printWhenResult = true;
    bool valueConstant = false;
    QRectF paintRect; ///< In output pixels.
    QRectF breakRect; ///< In output pixels.

    // The state in the designer.
    bool inDesigner = false;
    bool locked = false;
    QSizeF currentSize{0, 0}; ///< In screen pixels.
};
