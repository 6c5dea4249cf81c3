#pragma once

#include "dizgraphitemdialogfactory.h"

/// The demonstration graph item dialog factory: the test dialog for every graph item but those of the renderer
/// "GT01", which are not edited; items of the tools 750 and 751 get the tool's number in the title.
class DIZTestDialogFactory : public DIZGraphItemDialogFactory
{
    Q_OBJECT
public:
    explicit DIZTestDialogFactory(QObject *parent = nullptr);

public slots:
    QDialog *createDialog(VedadoItem *item, QWidget *parent) override;
};
