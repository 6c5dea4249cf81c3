#pragma once

#include "dizitemwidgetfactory.h"

/// The demonstration field item widget factory: fields of the tool 1024 get the Data widgets in place of the
/// expression editor and a page of Value widgets, those of the tool 1025 the Options widgets. A non-empty
/// parameter "fieldTxt" becomes the field's text.
class DIZTestFieldDemoWidgetFactory : public DIZItemWidgetFactory
{
    Q_OBJECT
public:
    DIZTestFieldDemoWidgetFactory();

public slots:
    QWidget *createWidget(VedadoItem *item, DIZItemWidgetFactory::WidgetType type, QWidget *parent) override;
    void afterUpdateData(VedadoItem *item) override;
};
