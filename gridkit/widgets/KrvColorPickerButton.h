#pragma once

#include <QPushButton>

namespace Korvan {

/// A push button that shows a colour and opens the colour dialog to change it.
class ColorPickerButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ColorPickerButton(const QColor &color, QWidget *parent = nullptr);

    QColor color() const { return m_color; }

public Q_SLOTS:
    void setColor(const QColor &color);
    void selectColor();
    void paintEvent(QPaintEvent *event) override;

Q_SIGNALS:
    void colorChanged(const QColor &color);
    /// The user has confirmed the dialog, perhaps with the same colour as before.
    void colorSelected(const QColor &color);

private:
    QColor m_color;
};

} // namespace Korvan
