#pragma once

#include <QFrame>

/// A coloured frame with one line of text, written across or upwards and cut with "..." when it does not fit.
class ZCFrameColor : public QFrame
{
    Q_OBJECT
public:
    explicit ZCFrameColor(QWidget *pParent = nullptr);

    void setColorFondo(const QColor &color);
    QColor getColorFondo() const;
    void setColorTexto(const QColor &color);
    QColor getColorTexto() const;

    /// The font of the text; the widget's own font stays as it is.
    void setFont(const QFont &font);
    void setTexto(const QString &szText, Qt::Orientation orientation = Qt::Horizontal);

    int heightForWidth(int nWidth) const override;

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    void setRoleColor(QPalette::ColorRole role, const QColor &color);

    QString m_text;
    Qt::Orientation m_orientation = Qt::Horizontal;
    QFont m_textFont;
};
