#pragma once

#include <QProxyStyle>

/// The house style: any Qt style, with disabled icons drawn fainter.
class ZCProxyStyle : public QProxyStyle
{
public:
    /// Around the desktop's default style.
    ZCProxyStyle();
    /// Takes over the base style and its object name.
    explicit ZCProxyStyle(QStyle *pBaseStyle);

    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap &pixmap, const QStyleOption *pOption) const override;
};
