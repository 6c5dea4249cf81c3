/*
 * Builds the options widget from its form and deletes the form object with it.
 */
#include "diztestfieldmainwidget2.h"

#include "ui_diztestfieldmainwidget2.h"

DIZTestFieldMainWidget2::DIZTestFieldMainWidget2(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui_DIZTestFieldMainWidget2>())
{
    m_ui->setupUi(this);
}

DIZTestFieldMainWidget2::~DIZTestFieldMainWidget2() = default;
