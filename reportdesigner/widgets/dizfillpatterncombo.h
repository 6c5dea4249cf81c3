#pragma once

#include <QComboBox>

/// A combo box of the nineteen fill patterns. Indexes 0 to 15 are the Qt::BrushStyle of that number; the last three
/// entries name the conical gradient, the radial gradient and a texture, which a host maps itself.
class DIZFillPatternCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit DIZFillPatternCombo(QWidget *parent = nullptr);
};
