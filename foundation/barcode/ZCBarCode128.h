#pragma once

#include "ZCBarCode.h"

#include <QList>

/// Code 128. The first character of the data names the start set (A, B or C), and the rest may hold escapes:
/// `#{A|`, `#{B|` and `#{C|` switch sets, `#{S|` shifts one character, `#{1|` to `#{4|` are the function codes.
/// An invalid text draws nothing.
class ZCBarCode128 : public ZCBarCode
{
public:
    enum CodeSet { SetA = 0, SetB = 1, SetC = 2 };
    enum Escape { SwitchToA = 0, SwitchToB = 1, SwitchToC = 2, Shift = 3, Fnc1 = 4, Fnc2 = 5, Fnc3 = 6, Fnc4 = 7 };

    ZCBarCode128();

    void Draw(QPainter *pPainter, const QRect &rect) override;

    /// The check value of the data, or -1 when the data is invalid.
    int CalculaCheck();

    /// Draws the symbol of a value, 0 to 106.
    void DrawPatron(QPainter *pPainter, int nValue);
    void DrawStartChar(QPainter *pPainter, int nSet);
    void DrawStopChar(QPainter *pPainter);

    /// Appends the data values of the first nCount characters and returns the start set; -1 for an invalid text,
    /// which appends nothing.
    static int InterpretaDato(const QString &szDato, int nCount, QList<unsigned char> &values);
    /// The value of a character in a set, or -1. Set C has values only for pairs of digits.
    static int CalculaPatronChar(int nSet, unsigned char c);
    /// The value of an Escape in a set, or -1.
    static int CalculaPatronEspecial(int nSet, int nEscape);
    static int CalculaPatronCheck(int nStartSet, QList<unsigned char> &values);

private:
    /// As InterpretaDato(), over the whole text, but keeps no more than \a mostKept values.
    static int parse(QStringView text, QList<unsigned char> &values, int mostKept);
    /// Takes one character, or in set C two digits, from the front of the text; -1 when the set cannot encode it.
    static int takeData(QStringView &text, int set);
};
