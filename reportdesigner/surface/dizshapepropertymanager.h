#pragma once

#include "dizpropertymanager.h"

#include <QBrush>
#include <QColor>
#include <QPen>

class DIZFillPatternCombo;
class DIZLineStyleCombo;
class QAction;
class QDoubleSpinBox;

/// Line style, width and colour, fill pattern and colour of lines, rectangles and ellipses: the "Shape properties"
/// toolbar.
class DIZShapePropertyManager : public DIZPropertyManager
{
    Q_OBJECT
public:
    explicit DIZShapePropertyManager(DIZMainWindow *mainWindow);

    void setEnabled(bool enabled) override;
    void buildMenu(QMenu *menu) override;
    void buildToolBar(QToolBar *toolbar) override;
    /// Only lines, rectangles and ellipses; a code of the text manager reaches none of them.
    void applyChangesToItem(VedadoItem *item, int change) override;
    /// Shows the item's formatting without sending it anywhere.
    void applyChangesToManager(VedadoItem *item) override;
    void reset() override;

    void penChanged(const QPen &pen);
    void brushChanged(const QBrush &brush);
    void lineWidthChanged(double mm);
    void lineColorChanged(const QColor &color);
    void fillColorChanged(const QColor &color);
    QPen pen() const { return m_pen; }
    QBrush brush() const { return m_brush; }
    QColor currentLineColor() const { return m_lineColor; }
    QColor currentFillColor() const { return m_fillColor; }
    DIZLineStyleCombo *lineStyleCombo() const { return m_lineStyleCombo; }
    DIZFillPatternCombo *fillPatternCombo() const { return m_fillPatternCombo; }
    QDoubleSpinBox *lineWidthSpinBox() const { return m_lineWidthSpinBox; }
    QAction *lineColorAction() const { return m_actionLineColor; }
    QAction *fillColorAction() const { return m_actionFillColor; }

public slots:
    void lineStyle(int index);
    void lineWidth(double mm);
    void lineColor();
    void fillPattern(int index);
    void fillColor();

private:
    QAction *m_actionLineColor;
    QAction *m_actionFillColor;
    DIZLineStyleCombo *m_lineStyleCombo = nullptr;
    DIZFillPatternCombo *m_fillPatternCombo = nullptr;
    QDoubleSpinBox *m_lineWidthSpinBox = nullptr;
    QPen m_pen;
    QBrush m_brush;
    QColor m_lineColor;
    QColor m_fillColor;
};
