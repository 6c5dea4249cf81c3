#pragma once

#include "KrvDpi.h"

#include <QStyle>

namespace Korvan {

/// The kit style's metric for a button beside a header's caption.
inline constexpr int KrvGridHeaderButtonMetric = int(QStyle::PM_CustomBase) + 9;

/// The room that one header button takes beside the caption.
inline int krv_header_button_room(const QWidget *widget)
{
    return krv_getPixelMetric(QStyle::PM_HeaderMargin, widget) + krv_getPixelMetric(KrvGridHeaderButtonMetric, widget);
}

} // namespace Korvan
