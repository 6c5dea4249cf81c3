/*
 * Supplies a base whose slot ignores its three arguments.
 */
#include "ZCVedadoDatasourceControl.h"

ZCVedadoDatasourceControl::ZCVedadoDatasourceControl(QWidget *parent) : QWidget(parent) {}

void ZCVedadoDatasourceControl::SetContenido(QString, QString, QString) {}
