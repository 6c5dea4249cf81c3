/*
 * Builds the widget from its form, and destroys it where the form class is complete.
 */
#include "dizitemsourceselector.h"

#include "ui_dizitemsourceselector.h"

DIZItemSourceSelector::DIZItemSourceSelector(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::DIZItemSourceSelector>())
{
    m_ui->setupUi(this);
}

DIZItemSourceSelector::~DIZItemSourceSelector() = default;
