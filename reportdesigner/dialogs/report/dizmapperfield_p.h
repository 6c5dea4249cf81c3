#pragma once

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QDataWidgetMapper>
#include <QWidget>

/// Writes the focused field of the mapper into its model. Return presses a dialog's default button before the
/// field loses the focus, which is when the mapper would write it.
inline void commitFocusedField(QDataWidgetMapper *mapper)
{
    for (QWidget *widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (mapper->mappedSection(widget) >= 0) {
            emit mapper->itemDelegate()->commitData(widget);
            return;
        }
        if (widget->isWindow())
            return;
    }
}
