#pragma once

#include <QString>
#include <QtGlobal>

/// Conversions between the indexes of the designer's choice combos and Qt's enumerations.
class DIZEnumData
{
public:
    DIZEnumData() = default;

    /// 0 left, 1 right, 2 centre, 3 justify; any other index left.
    static Qt::Alignment indexToAlignH(int index);
    /// 1 bottom, 2 centre; any other index top.
    static Qt::Alignment indexToAlignV(int index);
    /// The index of a single flag, horizontal or vertical; 0 for any other value, combinations included.
    static int alignToIndex(Qt::Alignment alignment);
    /// The name of a single flag; empty for any other value.
    static QString alignToText(Qt::Alignment alignment);
    /// 0 to 17 are the Qt::BrushStyle of that number; any other index is Qt::NoBrush.
    static Qt::BrushStyle indexToBrushStyle(int index);
    static Qt::BGMode indexToBGMode(int index);
    static int indexToDataType(int index);
    static Qt::PenStyle indexToPenStyle(int index);
};
