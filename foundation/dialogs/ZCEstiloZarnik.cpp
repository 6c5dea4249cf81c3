/*
 * Derives margins and spacings from the application's current style. Each metric is read anew on
 * every call, multiplied by a factor and rounded to tens by AjustarAUnidadMinima(), which the
 * minimum-width helper shares. Nothing is cached, so a layout keeps the values it was given until
 * it is styled again.
 */
#include "ZCEstiloZarnik.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QStyle>

namespace {

constexpr int Unit = 10;
constexpr int RoundUpFrom = 4;
constexpr int MarginFactor = 3;
constexpr int SpacingFactor = 5;
constexpr int SpinBoxMinimumWidth = 120;
constexpr int PropertyExtraHeight = 6;

int houseMargin(QStyle::PixelMetric metric)
{
    return ZCEstiloZarnik::AjustarAUnidadMinima(MarginFactor * QApplication::style()->pixelMetric(metric));
}

// Returns the rounded target less the style's own spacing: a metric of 6 gives 30 - 6 = 24.
int houseSpacing(QStyle::PixelMetric metric)
{
    const int spacing = QApplication::style()->pixelMetric(metric);
    return ZCEstiloZarnik::AjustarAUnidadMinima(SpacingFactor * spacing) - spacing;
}

} // namespace

int ZCEstiloZarnik::AjustarAUnidadMinima(int n)
{
    // So 13 gives 10 and 14 gives 20. A negative n has a negative remainder and goes towards zero:
    // -17 gives -10.
    const int remainder = n % Unit;
    return n - remainder + (remainder < RoundUpFrom ? 0 : Unit);
}

void ZCEstiloZarnik::AplicarEstilo(QLayout *pLayout)
{
    pLayout->setContentsMargins(houseMargin(QStyle::PM_LayoutLeftMargin), houseMargin(QStyle::PM_LayoutTopMargin),
                                houseMargin(QStyle::PM_LayoutRightMargin), houseMargin(QStyle::PM_LayoutBottomMargin));
}

void ZCEstiloZarnik::AplicarEstilo(QAbstractSpinBox *pSpinBox)
{
    pSpinBox->setAlignment(Qt::AlignRight);
    AjustarWidthMinimo(pSpinBox, SpinBoxMinimumWidth);
}

int ZCEstiloZarnik::GetHorizontalSpacing()
{
    return houseSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int ZCEstiloZarnik::GetVerticalSpacing()
{
    return houseSpacing(QStyle::PM_LayoutVerticalSpacing);
}

void ZCEstiloZarnik::AddHorizontalSpacing(QBoxLayout *pLayout)
{
    pLayout->addSpacing(GetHorizontalSpacing());
}

void ZCEstiloZarnik::AddVerticalSpacing(QBoxLayout *pLayout)
{
    pLayout->addSpacing(GetVerticalSpacing());
}

void ZCEstiloZarnik::SetHorizontalSpacing(QBoxLayout *pLayout)
{
    pLayout->setSpacing(GetHorizontalSpacing());
}

void ZCEstiloZarnik::SetVerticalSpacing(QBoxLayout *pLayout)
{
    pLayout->setSpacing(GetVerticalSpacing());
}

void ZCEstiloZarnik::AjustarWidthMinimo(QWidget *pWidget, int nMin)
{
    QSizePolicy policy = pWidget->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Maximum);
    pWidget->setSizePolicy(policy);

    // nMin is used as it is, but a wider hint is rounded and can lose up to 3 pixels: with nMin
    // 120, a hint of 123 gives 120 and one of 127 gives 130.
    const int hint = pWidget->sizeHint().width();
    pWidget->setMinimumWidth(nMin < hint ? AjustarAUnidadMinima(hint) : nMin);
}

QSize ZCEstiloZarnik::GetPropertyExtraSize(const QSize &size)
{
    return size + QSize(0, PropertyExtraHeight);
}

void ZCEstiloZarnik::Resize(QWidget *pWidget, int nWidth, int nHeight)
{
    // For a hint of 500x300, arguments 400 and 350 give 400x350, while 600 and 200 give 500x300.
    const QSize hint = pWidget->sizeHint();
    pWidget->resize(nWidth == -1 ? hint.width() : qMin(nWidth, hint.width()),
                    nHeight == -1 ? hint.height() : qMax(nHeight, hint.height()));
}
