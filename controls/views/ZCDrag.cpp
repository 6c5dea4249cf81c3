#include "ZCDrag.h"

#include <QWidget>

ZCDrag::ZCDrag(QWidget *pWidgetSource) : QDrag(pWidgetSource) {}
