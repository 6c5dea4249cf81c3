/*
 * Holds a pen, a brush and their two colours as the current shape formatting and moves them in two
 * directions. The methods ending in Changed, called by applyChangesToManager and reset, load
 * formatting into the controls and the stored values. The slots take what the user picks, store it
 * and call applyChanges with a change code; applyChangesToItem then writes the values belonging to
 * that code to one item. The line width in millimetres lives in the spin box, while the pen
 * carries it converted to pixels. The two colour actions exist from construction, the combos and
 * the spin box only once buildToolBar has been given a toolbar.
 */
#include "dizshapepropertymanager.h"

#include "dizfillpatterncombo.h"
#include "dizlinestylecombo.h"
#include "dizmainwindow.h"
#include "vedadoscale.h"
#include "vedadoshapeitem.h"

#include <QAction>
#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QPixmap>
#include <QSignalBlocker>
#include <QToolBar>

namespace {

constexpr int swatchSide = 14;
constexpr double maximumLineWidth = 10;
constexpr double lineWidthStep = 0.05;
// In millimetres. reset shows it, and applyChangesToItem falls back on it when there is no spin
// box.
constexpr double defaultLineWidth = 0.1;

QIcon swatch(const QColor &color)
{
    QPixmap pixmap(swatchSide, swatchSide);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// Guards the casts to VedadoShapeItem, so every type numbered from Line to Ellipse has to be one.
bool isShapeKind(int type)
{
    return type >= VedadoItem::Line && type <= VedadoItem::Ellipse;
}

} // namespace

DIZShapePropertyManager::DIZShapePropertyManager(DIZMainWindow *mainWindow) : DIZPropertyManager(mainWindow)
{
    m_actionLineColor = new QAction(swatch(Qt::black), tr("Line &color..."), this);
    connect(m_actionLineColor, &QAction::triggered, this, &DIZShapePropertyManager::lineColor);
    m_actionFillColor = new QAction(swatch(Qt::black), tr("Fill &color..."), this);
    connect(m_actionFillColor, &QAction::triggered, this, &DIZShapePropertyManager::fillColor);
}

void DIZShapePropertyManager::buildToolBar(QToolBar *toolbar)
{
    m_toolbar = toolbar;
    if (toolbar) {
        m_lineWidthSpinBox = new QDoubleSpinBox(toolbar);
        m_lineWidthSpinBox->setRange(0, maximumLineWidth);
        // The step of 0.05 needs two decimals: one click up from 0.10 gives 0.15, which a single
        // decimal could not hold.
        m_lineWidthSpinBox->setDecimals(2);
        m_lineWidthSpinBox->setSingleStep(lineWidthStep);
        m_lineWidthSpinBox->setSuffix(QStringLiteral(" mm"));
        // valueChanged also fires when code sets a new value, unlike activated of the two combos,
        // which answers the user alone. This is why applyChangesToManager and reset block the spin
        // box's signals.
        connect(m_lineWidthSpinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &DIZShapePropertyManager::lineWidth);
        m_lineStyleCombo = new DIZLineStyleCombo(toolbar);
        connect(m_lineStyleCombo, QOverload<int>::of(&QComboBox::activated), this, &DIZShapePropertyManager::lineStyle);
        // The enum value serves as the list index: Qt::SolidLine is 1, the second entry. The
        // combos therefore have to list their styles in the order of Qt's enums.
        m_lineStyleCombo->setCurrentIndex(Qt::SolidLine);
        m_fillPatternCombo = new DIZFillPatternCombo(toolbar);
        connect(m_fillPatternCombo, QOverload<int>::of(&QComboBox::activated), this,
                &DIZShapePropertyManager::fillPattern);
        m_fillPatternCombo->setCurrentIndex(Qt::NoBrush);

        toolbar->addWidget(m_lineStyleCombo);
        toolbar->addWidget(m_lineWidthSpinBox);
        toolbar->addAction(m_actionLineColor);
        toolbar->addSeparator();
        toolbar->addWidget(m_fillPatternCombo);
        toolbar->addAction(m_actionFillColor);
    }
    // The controls stay off until applyChangesToManager has a shape to show.
    setEnabled(false);
}

void DIZShapePropertyManager::buildMenu(QMenu *) {}

void DIZShapePropertyManager::setEnabled(bool enabled)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{m_lineStyleCombo, m_fillPatternCombo, m_lineWidthSpinBox}) {
        if (widget)
            widget->setEnabled(enabled);
    }
    m_actionLineColor->setEnabled(enabled);
    m_actionFillColor->setEnabled(enabled);
}

// Showing

void DIZShapePropertyManager::penChanged(const QPen &pen)
{
    // This replaces the colour and width of the stored pen as well, so a caller that wants others
    // sets them after this call.
    m_pen = pen;
    if (m_lineStyleCombo) {
        const Qt::PenStyle style = pen.style();
        // Qt::DashLine (2) selects entry 2; Qt::NoPen and styles outside the range select entry 0.
        m_lineStyleCombo->setCurrentIndex(style >= Qt::SolidLine && style <= Qt::CustomDashLine ? style : 0);
    }
}

void DIZShapePropertyManager::brushChanged(const QBrush &brush)
{
    m_brush = brush;
    if (m_fillPatternCombo) {
        const Qt::BrushStyle style = brush.style();
        // Qt::CrossPattern (11) selects entry 11. Gradients and textures are numbered above
        // Qt::DiagCrossPattern (14) and show as entry 0.
        m_fillPatternCombo->setCurrentIndex(style >= Qt::SolidPattern && style <= Qt::DiagCrossPattern ? style : 0);
    }
}

void DIZShapePropertyManager::lineWidthChanged(double mm)
{
    if (m_lineWidthSpinBox)
        m_lineWidthSpinBox->setValue(mm);
}

void DIZShapePropertyManager::lineColorChanged(const QColor &color)
{
    m_actionLineColor->setIcon(swatch(color));
    m_lineColor = color;
    // Keeps the pen in step with m_lineColor: items receive the pen, while the colour dialog opens
    // with m_lineColor.
    m_pen.setColor(color);
}

void DIZShapePropertyManager::fillColorChanged(const QColor &color)
{
    m_actionFillColor->setIcon(swatch(color));
    m_fillColor = color;
    m_brush.setColor(color);
}

void DIZShapePropertyManager::applyChangesToManager(VedadoItem *item)
{
    if (!item || !isShapeKind(item->type()))
        return;
    const auto *shape = static_cast<VedadoShapeItem *>(item);
    penChanged(shape->pen());
    brushChanged(shape->brush());
    lineColorChanged(shape->pen().color());
    {
        // Showing the item's width is not a change of it, nor of the other selected shapes.
        const QSignalBlocker blocker(m_lineWidthSpinBox);
        lineWidthChanged(shape->lineWidth());
        // With its signals blocked the spin box does not call lineWidth, so the pen's pixel width
        // is set here.
        m_pen.setWidth(VedadoScale().mmToPixel(shape->lineWidth()));
    }
    fillColorChanged(shape->brush().color());
    setEnabled(true);
}

void DIZShapePropertyManager::reset()
{
    penChanged(QPen());
    brushChanged(QBrush());
    // Has to follow brushChanged, because a default QBrush is black and would replace the white.
    fillColorChanged(Qt::white);
    lineColorChanged(Qt::black);
    const QSignalBlocker blocker(m_lineWidthSpinBox);
    lineWidthChanged(defaultLineWidth);
    m_pen.setWidth(VedadoScale().mmToPixel(defaultLineWidth));
}

// Changing

void DIZShapePropertyManager::lineStyle(int index)
{
    m_pen.setStyle(index >= Qt::NoPen && index <= Qt::CustomDashLine ? static_cast<Qt::PenStyle>(index)
                                                                     : Qt::SolidLine);
    applyChanges(LineStyle);
}

void DIZShapePropertyManager::lineWidth(double mm)
{
    m_pen.setWidth(VedadoScale().mmToPixel(mm));
    applyChanges(LineWidth);
}

void DIZShapePropertyManager::lineColor()
{
    const QColor color = QColorDialog::getColor(m_lineColor, mainWindow(), QString());
    // The dialog returns an invalid colour when it is cancelled; nothing is stored or sent then.
    if (!color.isValid())
        return;
    lineColorChanged(color);
    applyChanges(LineColor);
}

void DIZShapePropertyManager::fillPattern(int index)
{
    m_brush.setStyle(index >= Qt::SolidPattern && index <= Qt::DiagCrossPattern ? static_cast<Qt::BrushStyle>(index)
                                                                                : Qt::NoBrush);
    applyChanges(FillPattern);
}

void DIZShapePropertyManager::fillColor()
{
    const QColor color = QColorDialog::getColor(m_fillColor, mainWindow(), QString());
    if (!color.isValid())
        return;
    fillColorChanged(color);
    applyChanges(FillColor);
}

void DIZShapePropertyManager::applyChangesToItem(VedadoItem *item, int change)
{
    if (!item || !isShapeKind(item->type()))
        return;
    auto *shape = static_cast<VedadoShapeItem *>(item);
    const double width = m_lineWidthSpinBox ? m_lineWidthSpinBox->value() : defaultLineWidth;
    switch (change) {
    case Everything:
        shape->setBrush(m_brush);
        shape->setLineWidth(width);
        break;
    case LineColor:
    // Both codes hand over the whole stored pen, so a change of colour carries the current style
    // with it, and the reverse.
    case LineStyle:
        shape->setPen(m_pen);
        break;
    case LineWidth:
        shape->setLineWidth(width);
        break;
    case FillColor:
    case FillPattern:
        shape->setBrush(m_brush);
        break;
    default:
        // A change of the text manager is none of a shape's business.
        return;
    }
    itemChanged(item);
}
