/*
 * Adds nothing to QComboBox beyond passing the parent on.
 */
#include "dizdatasourcecombo.h"

DIZDataSourceCombo::DIZDataSourceCombo(QWidget *parent) : QComboBox(parent) {}
