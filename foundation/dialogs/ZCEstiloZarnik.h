#pragma once

#include <QSize>

class QAbstractSpinBox;
class QBoxLayout;
class QLayout;
class QWidget;

/// The house layout metrics: the application style's pixel metrics, enlarged and rounded to units of ten pixels.
class ZCEstiloZarnik
{
public:
    /// Rounds to a multiple of ten: down for a remainder below four, otherwise up.
    static int AjustarAUnidadMinima(int n);

    /// Gives a layout the house margins.
    static void AplicarEstilo(QLayout *pLayout);
    /// Aligns a spin box to the right and gives it the house minimum width.
    static void AplicarEstilo(QAbstractSpinBox *pSpinBox);

    /// What must be added to the style's own spacing to reach the house spacing.
    static int GetHorizontalSpacing();
    static int GetVerticalSpacing();
    static void AddHorizontalSpacing(QBoxLayout *pLayout);
    static void AddVerticalSpacing(QBoxLayout *pLayout);
    static void SetHorizontalSpacing(QBoxLayout *pLayout);
    static void SetVerticalSpacing(QBoxLayout *pLayout);

    /// Keeps a widget from growing sideways and makes it at least nMin wide, or its rounded hint when that is wider.
    static void AjustarWidthMinimo(QWidget *pWidget, int nMin);
    static QSize GetPropertyExtraSize(const QSize &size);
    /// Resizes to the size hint, but no wider than nWidth and no shorter than nHeight; -1 sets no limit.
    static void Resize(QWidget *pWidget, int nWidth, int nHeight);
};
