/*
 * Translates between the vertical part of a Qt::Alignment and the index of the form's vertical
 * alignment combo. The horizontal part has no widget here, so getAlignment() takes it from its
 * argument.
 */
#include "dizspectextoptwidget.h"

namespace {

enum VerticalEntry : int { TopEntry = 0, CenterEntry = 1, BottomEntry = 2 };

} // namespace

DIZSpecTextOptWidget::DIZSpecTextOptWidget(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
}

void DIZSpecTextOptWidget::setAlignment(Qt::Alignment alignment)
{
    int entry = TopEntry;
    if (alignment & Qt::AlignTop)
        entry = TopEntry;
    else if (alignment & Qt::AlignVCenter)
        entry = CenterEntry;
    else if (alignment & Qt::AlignBottom)
        entry = BottomEntry;
    comboVAlign->setCurrentIndex(entry);
}

Qt::Alignment DIZSpecTextOptWidget::getAlignment(Qt::Alignment alignment) const
{
    Qt::Alignment result;
    switch (comboVAlign->currentIndex()) {
    case CenterEntry:
        result = Qt::AlignVCenter;
        break;
    case BottomEntry:
        result = Qt::AlignBottom;
        break;
    // Also covers a combo without a current entry, index -1.
    default:
        result = Qt::AlignTop;
    }
    // Justify is the toolbar's fourth horizontal choice, so it survives when none of the other three is set.
    for (Qt::AlignmentFlag horizontal : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify}) {
        // Only the first horizontal flag found is kept. With the centre entry chosen, AlignRight |
        // AlignBottom returns AlignRight | AlignVCenter: the vertical part of the argument is
        // ignored.
        if (alignment & horizontal) {
            result |= horizontal;
            break;
        }
    }
    return result;
}

void DIZSpecTextOptWidget::setLabelMode() {}
