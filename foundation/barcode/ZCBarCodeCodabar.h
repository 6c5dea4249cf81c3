#pragma once

#include "ZCBarCode.h"

/// Codabar. Nothing is added: the data itself begins and ends with one of A, B, C and D.
class ZCBarCodeCodabar : public ZCBarCode
{
public:
    ZCBarCodeCodabar();

    void Draw(QPainter *pPainter, const QRect &rect) override;

    /// A character's seven elements and its gap, 'n' for narrow and 'w' for wide; null when it has no pattern.
    static const char *RetrievePattern(char c);
};
