/*
 * Hands its arguments to QSlider, which is vertical when no orientation is given.
 */
#include "ZSlider.h"

ZSlider::ZSlider(QWidget *pParent) : QSlider(pParent) {}

ZSlider::ZSlider(Qt::Orientation orientation, QWidget *pParent) : QSlider(orientation, pParent) {}
