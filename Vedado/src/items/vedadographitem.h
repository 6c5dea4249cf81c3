#pragma once

#include "vedadoitem.h"

class VedadoGraphRenderer;

/// The data record of a graph. The accessors of VedadoGraphItem describe the fields.
class VedadoGraphData : public VedadoItemData
{
public:
    using VedadoItemData::VedadoItemData;

    QString graphText;
    QString classID = QStringLiteral("none");
};

/// A box that a VedadoGraphRenderer of the host draws, from a text or from the item's own parameters.
class VedadoGraphItem : public VedadoItem
{
public:
    explicit VedadoGraphItem(VedadoDef *def, QGraphicsItem *parent = nullptr);

    VedadoGraphData *graphData() { return static_cast<VedadoGraphData *>(itemData()); }
    const VedadoGraphData *graphData() const { return static_cast<const VedadoGraphData *>(itemData()); }

    /// What the renderer draws from: the static definition, or the current value of the item's column.
    QString graphText() const { return graphData()->graphText; }
    void setGraphText(const QString &text) { graphData()->graphText = text; }
    QString classID() const { return graphData()->classID; }
    void setClassID(const QString &id) { graphData()->classID = id; }

    /// The renderer registered under the custom tool id, else under the class id; null without one.
    VedadoGraphRenderer *renderer() const;
    /// The item has parameters. After an update parameters() holds their values for the current record.
    bool isParameterMode() const { return hasParameter(); }
    bool isDynamic() const override;
    bool isValidLocation(int sectionType) const override;

    bool read(VedadoXMLReader *reader) override;
    bool write(VedadoXMLWriter *writer) override;

    void updateValue(VedadoOutput *output, VedadoEvaluator *evaluator) override;
    using VedadoItem::adjustSize;
    /// With automatic height the renderer gives the size, once for the whole run.
    void adjustSize(VedadoOutput *output) override;
    void paint(VedadoOutput *output, const QPointF &origin) override;

    void setDefaultForEditor() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    /// Draws the bar chart that stands for the content in the designer.
    void paintEditor(QPainter *painter, const QRectF &rect);

private:
    struct EvaluatedParameter
    {
        QString expression;
        QString value;
    };

    VedadoGraphRenderer *boundRenderer();
    QHash<QString, QVariant> designedParameters() const;
    void evaluateParameters(VedadoEvaluator *evaluator);

    QHash<QString, EvaluatedParameter> m_evaluatedParameters;
};
