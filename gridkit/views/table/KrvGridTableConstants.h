#pragma once

#include <QSize>

namespace Korvan {

/// The close cross of panels and tabs, before DPI scaling.
inline constexpr QSize KrvGridCloseButtonSize(13, 13);
/// The quick buttons of a row indicator, before DPI scaling; also the check box pictures at zoom 1.
inline constexpr QSize KrvRowsQuickFrozenButtonSize(20, 20);
/// How far from a header's edge a press resizes the column, before DPI scaling.
inline constexpr int KrvGridColumnResizerIndent = 4;
/// What the compact group row style adds to a group row's height.
inline constexpr int KrvGridOffice11GroupRowHeightIncrement = 13;

} // namespace Korvan
