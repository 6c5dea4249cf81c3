/*
 * Copies values between an item's parameters and widgets, in either direction, through a mapper
 * made for that one pass. The overloads without a widget repeat the pass for every registered
 * widget, and all of them end in map().
 */
#include "dizitemwidgetfactory.h"

#include "dizwidgetmapper.h"
#include "vedadoitem.h"

#include "dizlog.h"

DIZItemWidgetFactory::DIZItemWidgetFactory(QObject *parent) : QObject(parent) {}

DIZItemWidgetFactory::~DIZItemWidgetFactory()
{
    qCDebug(lcDesigner, "delete DIZItemWidgetFactory");
}

void DIZItemWidgetFactory::updateWidget(QWidget *widget, VedadoItem *item)
{
    map(widget, item, false);
}

void DIZItemWidgetFactory::updateData(QWidget *widget, VedadoItem *item)
{
    map(widget, item, true);
}

void DIZItemWidgetFactory::updateWidget(VedadoItem *item)
{
    for (QWidget *widget : qAsConst(m_widgets))
        updateWidget(widget, item);
}

void DIZItemWidgetFactory::updateData(VedadoItem *item)
{
    for (QWidget *widget : qAsConst(m_widgets))
        updateData(widget, item);
}

DIZWidgetMapper *DIZItemWidgetFactory::createMapper(VedadoItem *item, QObject *parent)
{
    Q_UNUSED(item)
    return new DIZWidgetMapper(parent);
}

void DIZItemWidgetFactory::afterUpdateData(VedadoItem *item)
{
    Q_UNUSED(item)
}

void DIZItemWidgetFactory::map(QWidget *widget, VedadoItem *item, bool toData)
{
    // Made without a parent because the unique pointer deletes it on return. An override of
    // createMapper() must therefore hand over a new object each time; null leaves widget and item
    // untouched.
    const std::unique_ptr<DIZWidgetMapper> mapper(createMapper(item, nullptr));
    if (!mapper)
        return;
    mapper->setWidget(widget);
    mapper->setDataContainer(&item->parametersRef());
    if (toData)
        mapper->updateData();
    else
        mapper->updateWidget();
}
