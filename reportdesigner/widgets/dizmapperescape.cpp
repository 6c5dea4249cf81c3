/*
 * Puts one event filter, owned by the dialog, on the mapped fields of a data widget mapper and
 * turns a plain Escape there into the dialog's reject().
 */
#include "dizmapperescape.h"

#include <QAbstractItemModel>
#include <QDataWidgetMapper>
#include <QDialog>
#include <QKeyEvent>

DIZMapperEscape::DIZMapperEscape(QDialog *dialog) : QObject(dialog), m_dialog(dialog) {}

void DIZMapperEscape::install(QDataWidgetMapper *mapper, QDialog *dialog)
{
    const QAbstractItemModel *model = mapper ? mapper->model() : nullptr;
    if (!model || !dialog)
        return;
    // A horizontal mapper maps columns to widgets and a vertical one maps rows, so the sections
    // are counted in that direction.
    const int sections = mapper->orientation() == Qt::Horizontal ? model->columnCount(mapper->rootIndex())
                                                                 : model->rowCount(mapper->rootIndex());
    auto filter = new DIZMapperEscape(dialog);
    for (int section = 0; section < sections; ++section) {
        // A section without a mapped widget yields null.
        if (QWidget *widget = mapper->mappedWidgetAt(section))
            widget->installEventFilter(filter);
    }
}

bool DIZMapperEscape::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && m_dialog) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            m_dialog->reject();
            // True ends the event here, so filters installed earlier on the field do not see the
            // key.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
