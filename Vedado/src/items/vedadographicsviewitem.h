#pragma once

#include "vedadoitem.h"

class QGraphicsView;
class VedadoGraphicsViewItem;

/// The data record of a graphics-view item.
class VedadoGraphicsViewItemPrivate : public VedadoItemData
{
public:
    using VedadoItemData::VedadoItemData;

    VedadoGraphicsViewItem *item = nullptr;
    QString classID;
};

/// Prints what a QGraphicsView of the host shows at the moment the item is painted.
class VedadoGraphicsViewItem : public VedadoItem
{
public:
    explicit VedadoGraphicsViewItem(VedadoDef *def, QGraphicsItem *parent = nullptr);

    VedadoGraphicsViewItemPrivate *viewData() { return static_cast<VedadoGraphicsViewItemPrivate *>(itemData()); }
    const VedadoGraphicsViewItemPrivate *viewData() const
    {
        return static_cast<const VedadoGraphicsViewItemPrivate *>(itemData());
    }

    /// The name under which the view is registered with the report definition.
    QString classID() const { return viewData()->classID; }
    void setClassID(const QString &id) { viewData()->classID = id; }
    /// Looked up anew at every call; null when there is none.
    QGraphicsView *graphicsView() const;

    bool isDynamic() const override;
    bool read(VedadoXMLReader *reader) override;
    bool write(VedadoXMLWriter *writer) override;

    /// The view has the item's size in output pixels while it is rendered.
    void paint(VedadoOutput *output, const QPointF &origin) override;

    void setDefaultForEditor() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    /// Draws what stands for a missing view in the designer.
    void paintEditor(QPainter *painter, const QRectF &rect);
};
