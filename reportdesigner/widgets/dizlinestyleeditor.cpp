/*
 * Lays out a check box, a style combo, a width box and a colour picker in one row without outer
 * margins, and sets the limits of the width. No signal connects the four parts.
 */
#include "dizlinestyleeditor.h"

#include "dizlinestylecombo.h"
#include "kscolorpicker.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>

namespace {

constexpr double maximumWidthMM = 10;
constexpr double widthStepMM = 0.1;
constexpr int spacing = 3;

} // namespace

DIZLineStyleEditor::DIZLineStyleEditor(QWidget *parent)
    : QWidget(parent), m_enabledCheckBox(new QCheckBox(tr("Enabled"), this)),
      m_lineStyleCombo(new DIZLineStyleCombo(this)), m_lineWidthSpinBox(new QDoubleSpinBox(this)),
      m_colorPicker(new KSColorPicker(this))
{
    m_lineWidthSpinBox->setRange(0, maximumWidthMM);
    // Two decimals let a width such as 0.25 be typed, although one arrow step changes it by 0.1.
    m_lineWidthSpinBox->setDecimals(2);
    m_lineWidthSpinBox->setSingleStep(widthStepMM);
    m_lineWidthSpinBox->setSuffix(tr(" mm"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    layout->addWidget(m_enabledCheckBox);
    layout->addWidget(m_lineStyleCombo);
    layout->addWidget(m_lineWidthSpinBox);
    layout->addWidget(m_colorPicker);
}
