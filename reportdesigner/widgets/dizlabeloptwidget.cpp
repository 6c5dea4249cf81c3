/*
 * Builds the form; label mode then hides the six widgets that matter to fields only.
 */
#include "dizlabeloptwidget.h"

DIZLabelOptWidget::DIZLabelOptWidget(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
}

void DIZLabelOptWidget::setLabelMode()
{
    for (QWidget *fieldOnly :
         std::initializer_list<QWidget *>{lblDescr, lblArg, leDescription, argText, cbHideRepeated, cbUseDsAppRoles})
        fieldOnly->hide();
}
