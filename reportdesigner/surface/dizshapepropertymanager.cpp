#include "dizshapepropertymanager.h"

DIZShapePropertyManager::DIZShapePropertyManager(DIZMainWindow *mainWindow) : DIZPropertyManager(mainWindow) {}
void DIZShapePropertyManager::setEnabled(bool) {}
void DIZShapePropertyManager::buildMenu(QMenu *) {}
void DIZShapePropertyManager::buildToolBar(QToolBar *) {}
void DIZShapePropertyManager::applyChangesToItem(VedadoItem *, int) {}
void DIZShapePropertyManager::applyChangesToManager(VedadoItem *) {}
void DIZShapePropertyManager::reset() {}
void DIZShapePropertyManager::penChanged(const QPen &) {}
void DIZShapePropertyManager::brushChanged(const QBrush &) {}
void DIZShapePropertyManager::lineWidthChanged(double) {}
void DIZShapePropertyManager::lineColorChanged(const QColor &) {}
void DIZShapePropertyManager::fillColorChanged(const QColor &) {}
void DIZShapePropertyManager::lineStyle(int) {}
void DIZShapePropertyManager::lineWidth(double) {}
void DIZShapePropertyManager::lineColor() {}
void DIZShapePropertyManager::fillPattern(int) {}
void DIZShapePropertyManager::fillColor() {}
