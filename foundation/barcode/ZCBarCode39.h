#pragma once

#include "ZCBarCode.h"

/// Code 39 without a check character. A character that has no symbol leaves only its gap.
class ZCBarCode39 : public ZCBarCode
{
public:
    ZCBarCode39();

    bool IsDatoOK() override;
    void Draw(QPainter *pPainter, const QRect &rect) override;

    /// The symbol number, 0 to 42, of a character in either case; -1 when it has none.
    static int AsciiToCode39(char c);
    /// Draws nine elements, highest bit first; a set bit is a wide element.
    void DrawPatron(QPainter *pPainter, int nPatron);
    void DrawChar(QPainter *pPainter, char c);

protected:
    explicit ZCBarCode39(EMITipoBarCode kind);
};

/// Code 39 for the whole of ASCII: what the basic alphabet lacks is written as a pair of characters.
class ZCBarCode39Ext : public ZCBarCode39
{
public:
    ZCBarCode39Ext();

    void Draw(QPainter *pPainter, const QRect &rect) override;

    /// Rewrites the data in the basic alphabet. Draw() does this itself.
    void CovertirDatoExt();
};
