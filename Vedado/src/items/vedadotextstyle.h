#pragma once

#include <QColor>
#include <QFont>

/// The look of the text of a label, field or text item.
class VedadoTextStyle
{
public:
    enum BackgroundMode : int { Transparent = 0, Filled = 1 };

    QColor foreColor = Qt::black;
    QColor backColor = Qt::white;
    QFont font;
    BackgroundMode backgroundMode = Transparent;
    /// The designer fills the background even when it is printed transparent.
    bool designerBackground = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};
