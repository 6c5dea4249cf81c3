#pragma once

#include "ZCBarCode.h"

/// Interleaved 2 of 5 without a check digit. An odd number of digits is drawn with a leading zero.
class ZCBarCodeInterleaved25 : public ZCBarCode
{
public:
    ZCBarCodeInterleaved25();

    bool IsDatoOK() override;
    void Draw(QPainter *pPainter, const QRect &rect) override;
};
