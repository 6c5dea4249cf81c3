/*
 * Supplies no embedded widgets for graph items and, after the parameters were written, copies the
 * "classID" parameter into the item.
 */
#include "dizgraphitemdialogfactory.h"

#include "vedadographitem.h"

#include "dizlog.h"

namespace {

const QString classIdParameter = QStringLiteral("classID");

} // namespace

DIZGraphItemDialogFactory::DIZGraphItemDialogFactory(QObject *parent) : DIZItemWidgetFactory(parent) {}

DIZGraphItemDialogFactory::~DIZGraphItemDialogFactory()
{
    qCDebug(lcDesigner, "delete DIZGraphItemDialogFactory");
}

QWidget *DIZGraphItemDialogFactory::createWidget(VedadoItem *item, DIZItemWidgetFactory::WidgetType type,
                                                 QWidget *parent)
{
    Q_UNUSED(item)
    Q_UNUSED(type)
    Q_UNUSED(parent)
    return nullptr;
}

void DIZGraphItemDialogFactory::afterUpdateData(VedadoItem *item)
{
    // Relies on updateData() having stored the parameter before. An empty value, or an item that
    // is not a graph item, changes nothing, so an existing class id survives.
    const QString classId = item->parameter(classIdParameter).toString();
    auto *graphItem = dynamic_cast<VedadoGraphItem *>(item);
    if (!classId.isEmpty() && graphItem)
        graphItem->setClassID(classId);
}
