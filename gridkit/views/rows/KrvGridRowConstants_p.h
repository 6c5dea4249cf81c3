#pragma once

namespace Korvan {

/// The splitter between the new-row panel or a frozen band and the scroll area.
inline constexpr int KrvGridNewRowIndent = 5;
/// The room between doubled grid lines.
inline constexpr int KrvGridDoubleLinesIndent = 1;
/// The strip of a collapsed preview under its expand button.
inline constexpr int KrvGridPreviewExpandButtonHeight = 16;
/// The margin of a widget that a host puts into a preview.
inline constexpr int KrvGridPreviewWidgetIndent = 5;
/// The side of the row state icons at zoom 1.
inline constexpr int KrvGridNewRowIconSize = 11;
/// What the second group row style adds to the line under a group row.
inline constexpr int KrvGridOffice11GroupRowBorderIncrement = 1;

} // namespace Korvan
