/*
 * Hands the parent to QDial, which supplies the dial's behaviour.
 */
#include "ZDial.h"

ZDial::ZDial(QWidget *pParent) : QDial(pParent) {}
