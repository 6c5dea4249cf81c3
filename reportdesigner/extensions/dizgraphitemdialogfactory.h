#pragma once

#include "dizitemwidgetfactory.h"

class QDialog;

/// The host's dialog for graph items. The designer builds it with createDialog(), fills it with updateWidget(),
/// runs it and, when it is accepted, writes it back with updateData() and afterUpdateData(). A widget named
/// "classID" thus chooses the item's renderer.
class DIZGraphItemDialogFactory : public DIZItemWidgetFactory
{
    Q_OBJECT
public:
    explicit DIZGraphItemDialogFactory(QObject *parent = nullptr);
    ~DIZGraphItemDialogFactory() override;

public slots:
    /// None: a graph item's dialog is made whole by createDialog().
    QWidget *createWidget(VedadoItem *item, DIZItemWidgetFactory::WidgetType type, QWidget *parent) override;
    /// A non-empty parameter "classID" becomes the item's renderer class id.
    void afterUpdateData(VedadoItem *item) override;
    /// The dialog for the graph item, or null for none; the caller runs and deletes it.
    virtual QDialog *createDialog(VedadoItem *item, QWidget *parent) = 0;
};
