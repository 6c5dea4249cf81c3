#pragma once

#include <QtGlobal>

// The English source texts of the grid. Show them through tr_compatible().

namespace Korvan {

// Filters
inline constexpr char KrvGridFilterEqualString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Equal");
inline constexpr char KrvGridFilterNotEqualString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Not Equal");
inline constexpr char KrvGridFilterLessString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Less");
inline constexpr char KrvGridFilterLessOrEqualString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Less or Equal");
inline constexpr char KrvGridFilterGreaterString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Greater");
inline constexpr char KrvGridFilterGreaterOrEqualString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Greater or Equal");
inline constexpr char KrvGridFilterLikekString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Like");
inline constexpr char KrvGridFilterNotLikekString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Not Like");
inline constexpr char KrvGridFilteIsBlankString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "is Blank");
inline constexpr char KrvGridFilterIsNotBlankString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "is not Blank");
inline constexpr char KrvGridFilterORString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "OR");
inline constexpr char KrvGridFilterANDString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "AND");
inline constexpr char KrvGridFilterNOTString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "NOT");
inline constexpr char KrvGridFilterANDNOTString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "AND NOT");
inline constexpr char KrvGridEmptyFilterString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "Filter is Empty");

// Summaries
inline constexpr char KrvGridSumTextString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "SUM");
inline constexpr char KrvGridMinTextString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "MIN");
inline constexpr char KrvGridMaxTextString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "MAX");
inline constexpr char KrvGridAverageTextString[] = QT_TRANSLATE_NOOP("Korvan::Grid", "AVG");

} // namespace Korvan
