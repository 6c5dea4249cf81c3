#pragma once

#include "ZCBarCode.h"

/// What EAN-13, EAN-8 and UPC-A share. The data includes the check digit, which is verified and never added.
class ZCBarCodeEanUpc : public ZCBarCode
{
public:
    enum CodeSet { SetL = 0, SetG = 1, SetR = 2 };

    bool IsDatoOK() override;

    /// The check digit of the data. With bCheckLength, a space when there are too few digits to compute it.
    char CalculaCheck(bool bCheckLength);
    /// Draws the seven modules of a digit; blank for an unknown CodeSet.
    void DrawDigit(QPainter *pPainter, char digit, int nSet);

protected:
    using ZCBarCode::ZCBarCode;

    /// Draws the guards and the digits from the position `first` on. `parity` has one bit for each digit of the
    /// left half, highest first: a set bit chooses set G.
    void drawSymbol(QPainter *painter, const QRect &rect, int first = 0, int parity = 0);
    /// The character of the data at a position; NUL beyond its end.
    char charAt(int position) const;
};

class ZCBarCodeEan13 : public ZCBarCodeEanUpc
{
public:
    ZCBarCodeEan13();
    void Draw(QPainter *pPainter, const QRect &rect) override;
};

class ZCBarCodeEan8 : public ZCBarCodeEanUpc
{
public:
    ZCBarCodeEan8();
    void Draw(QPainter *pPainter, const QRect &rect) override;
};

class ZCBarCodeUPC : public ZCBarCodeEanUpc
{
public:
    ZCBarCodeUPC();
    void Draw(QPainter *pPainter, const QRect &rect) override;
};
