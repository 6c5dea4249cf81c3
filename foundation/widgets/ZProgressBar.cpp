/*
 * Hands the parent to QProgressBar, which does the rest.
 */
#include "ZProgressBar.h"

ZProgressBar::ZProgressBar(QWidget *pParent) : QProgressBar(pParent) {}
