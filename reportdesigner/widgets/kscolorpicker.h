#pragma once

#include <QColor>
#include <QWidget>

class QLineEdit;
class QToolButton;

/// A compact colour editor: a line edit for a colour in the form #RRGGBB and a button with a swatch that opens the
/// colour dialog. It always holds a valid colour, black until another is set; a partly typed value changes nothing.
class KSColorPicker : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    explicit KSColorPicker(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    /// So that a host can map the colour's text to a model.
    QLineEdit *colorEdit() { return m_colorEdit; }

public slots:
    /// An invalid colour is ignored.
    void setColor(const QColor &color);

signals:
    void colorChanged(const QColor &color);

private slots:
    void colorDia();
    /// Only the forms #RGB and #RRGGBB are taken.
    void textChanged(const QString &text);

private:
    void changeColor(const QColor &color, bool rewriteText);

    QLineEdit *m_colorEdit;
    QToolButton *m_chooseButton;
    QColor m_color;
};
