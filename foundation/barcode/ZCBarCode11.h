#pragma once

#include "ZCBarCode.h"

/// Code 11. The data ends with its two check characters, C and K, which are verified and never added.
class ZCBarCode11 : public ZCBarCode
{
public:
    ZCBarCode11();

    bool IsDatoOK() override;
    void Draw(QPainter *pPainter, const QRect &rect) override;

    /// Draws five elements, highest bit first; a set bit is a wide element.
    void DrawPatron(QPainter *pPainter, int nPatron);

    /// The check character over the first nCount characters of a text that has room for both checks at its end:
    /// the K check when exactly one character follows them, otherwise the C check.
    static char CalculaCheck(const QString &szDato, int nCount);
};
