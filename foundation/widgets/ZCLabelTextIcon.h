#pragma once

#include <QWidget>

class QLabel;

/// An icon and a text side by side.
class ZCLabelTextIcon : public QWidget
{
    Q_OBJECT
public:
    explicit ZCLabelTextIcon(QWidget *pParent = nullptr);

    void setTexto(const QString &szText);
    QString getTexto() const;
    /// The icon is scaled down to a square that suits the text's font, a multiple of 24 pixels.
    void setIcono(const QPixmap &pixmap);
    QPixmap getIcono() const;
    void setBold(bool bBold);

private:
    QLabel *m_text;
    QLabel *m_icon;
};
