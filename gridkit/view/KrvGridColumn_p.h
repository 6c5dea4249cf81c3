#pragma once

#include "KrvDpi.h"

#include <QStyle>
#include <QStyleOptionHeader>

namespace Korvan {

/// The kit style's metric for a button beside a header's caption.
inline constexpr int KrvGridHeaderButtonMetric = int(QStyle::PM_CustomBase) + 9;

/// The room that one header button takes beside the caption.
inline int krv_header_button_room(const QWidget *widget)
{
    return krv_getPixelMetric(QStyle::PM_HeaderMargin, widget) + krv_getPixelMetric(KrvGridHeaderButtonMetric, widget);
}

/// The section position of a header that shows first, last, both or neither in its header row.
inline QStyleOptionHeader::SectionPosition krv_header_section_position(bool first, bool last)
{
    if (first && last)
        return QStyleOptionHeader::OnlyOneSection;
    if (first)
        return QStyleOptionHeader::Beginning;
    return last ? QStyleOptionHeader::End : QStyleOptionHeader::Middle;
}

} // namespace Korvan
