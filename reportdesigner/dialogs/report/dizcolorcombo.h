#pragma once

#include <QColor>
#include <QComboBox>

/// A combo box of Qt's named colours, each entry painted with a swatch of its colour. It has no entry for other
/// colours: setColor() with one of those leaves no entry current, and color() is then invalid.
class DIZColorCombo : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor USER true)
public:
    explicit DIZColorCombo(QWidget *parent = nullptr);

    void populateList();
    QColor color() const;
    /// Selects the first entry of exactly that colour.
    void setColor(const QColor &color);
};
