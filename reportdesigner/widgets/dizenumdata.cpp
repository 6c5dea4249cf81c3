/*
 * Translates between combo indexes and Qt's enumerations. Horizontal indexes go through an array
 * and vertical ones through a switch, while the way back and the display names share one search of
 * a single table.
 */
#include "dizenumdata.h"

#include <QCoreApplication>

namespace {

// The position is the index and must agree with the index column of alignmentNames, or a flag
// would not survive the round trip.
constexpr Qt::AlignmentFlag horizontalByIndex[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignJustify};

struct AlignmentName
{
    Qt::AlignmentFlag flag;
    int index;
    const char *text;
};

// Both directions count from 0, so an index alone is ambiguous: 2 belongs to H.Center and to
// V.Center.
constexpr AlignmentName alignmentNames[] = {
    {Qt::AlignLeft, 0, QT_TRANSLATE_NOOP("QObject", "Left")},
    {Qt::AlignRight, 1, QT_TRANSLATE_NOOP("QObject", "Right")},
    {Qt::AlignHCenter, 2, QT_TRANSLATE_NOOP("QObject", "H.Center")},
    {Qt::AlignJustify, 3, QT_TRANSLATE_NOOP("QObject", "Justify")},
    {Qt::AlignTop, 0, QT_TRANSLATE_NOOP("QObject", "Top")},
    {Qt::AlignBottom, 1, QT_TRANSLATE_NOOP("QObject", "Bottom")},
    {Qt::AlignVCenter, 2, QT_TRANSLATE_NOOP("QObject", "V.Center")},
};

// Compares the whole value, so AlignLeft | AlignTop matches no entry; the callers turn the null
// result into 0 or an empty string.
const AlignmentName *findAlignment(Qt::Alignment alignment)
{
    for (const AlignmentName &name : alignmentNames)
        if (alignment == name.flag)
            return &name;
    return nullptr;
}

enum VerticalIndex : int { TopIndex = 0, BottomIndex = 1, CenterIndex = 2 };

} // namespace

Qt::Alignment DIZEnumData::indexToAlignH(int index)
{
    return index >= 0 && index < int(std::size(horizontalByIndex)) ? horizontalByIndex[index] : Qt::AlignLeft;
}

Qt::Alignment DIZEnumData::indexToAlignV(int index)
{
    switch (index) {
    case BottomIndex:
        return Qt::AlignBottom;
    case CenterIndex:
        return Qt::AlignVCenter;
    default:
        return Qt::AlignTop;
    }
}

int DIZEnumData::alignToIndex(Qt::Alignment alignment)
{
    const AlignmentName *name = findAlignment(alignment);
    return name ? name->index : 0;
}

QString DIZEnumData::alignToText(Qt::Alignment alignment)
{
    const AlignmentName *name = findAlignment(alignment);
    // The table holds source texts, translated at each call in the context they were marked with.
    return name ? QCoreApplication::translate("QObject", name->text) : QString();
}

Qt::BrushStyle DIZEnumData::indexToBrushStyle(int index)
{
    // The range ends at 17, so index 18 gives Qt::NoBrush and not Qt::TexturePattern, whose value
    // is 24.
    return index >= Qt::NoBrush && index <= Qt::ConicalGradientPattern ? static_cast<Qt::BrushStyle>(index)
                                                                       : Qt::NoBrush;
}

Qt::BGMode DIZEnumData::indexToBGMode(int index)
{
    return static_cast<Qt::BGMode>(index);
}

int DIZEnumData::indexToDataType(int index)
{
    return index;
}

Qt::PenStyle DIZEnumData::indexToPenStyle(int index)
{
    return static_cast<Qt::PenStyle>(index);
}
