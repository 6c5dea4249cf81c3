/*
 * Chooses the demonstration widgets by the item's tool number and the requested place, and
 * registers them so that the base class maps them to the item's parameters.
 */
#include "diztestfielddemowidgetfactory.h"

#include "diztestfieldmainwidget.h"
#include "diztestfieldmainwidget2.h"
#include "diztestfieldtabwidget.h"
#include "vedadoitem.h"

namespace {

constexpr int dataTool = 1024;
constexpr int optionsTool = 1025;
const QString fieldTextParameter = QStringLiteral("fieldTxt");

} // namespace

DIZTestFieldDemoWidgetFactory::DIZTestFieldDemoWidgetFactory() : DIZItemWidgetFactory(nullptr) {}

QWidget *DIZTestFieldDemoWidgetFactory::createWidget(VedadoItem *item, DIZItemWidgetFactory::WidgetType type,
                                                     QWidget *parent)
{
    QWidget *widget = nullptr;
    const int tool = item->customToolId();
    if (tool == dataTool && type == MainWidget)
        widget = new DIZTestFieldMainWidget(parent);
    else if (tool == dataTool && type == ExtraTab1)
        widget = new DIZTestFieldTabWidget(parent);
    else if (tool == optionsTool && type == MainWidget)
        widget = new DIZTestFieldMainWidget2(parent);
    // Other combinations, such as tool 1025 with ExtraTab1, give null, which must not enter the
    // list that the base class walks through.
    if (widget)
        addWidget(widget);
    return widget;
}

void DIZTestFieldDemoWidgetFactory::afterUpdateData(VedadoItem *item)
{
    // Read after the mapping has filled the parameters; an empty value keeps the item's present
    // text.
    const QString text = item->parameter(fieldTextParameter).toString();
    if (!text.isEmpty())
        item->setText(text, QString());
}
