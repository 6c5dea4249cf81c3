#pragma once

#include "vedadographrenderer.h"

/// A demonstration renderer: a bar chart in three colours drawn from the graph item's parameters "color1",
/// "color2", "color3" (hexadecimal) and "numCols", with the text and the report variable myVar1 over it. An open
/// data source "D2" gives the first colour from its column 0. It refuses the page footer.
class DIZTestGraphRenderer : public VedadoGraphRenderer
{
public:
    DIZTestGraphRenderer() = default;

    void paintItem(QPainter *painter, VedadoOutput *output, const QRectF &rect, const QString &text) override;
    void paintEditorItem(QPainter *painter, const QRectF &rect, const QString &text) override;
    bool isValidLocation(int location) const override;

    void paintGraph(QPainter *painter, const QRectF &rect, const QString &text);
};
