/*
 * Builds the widget from its form; the destructor stands where the form class is complete.
 */
#include "diztestfieldmainwidget.h"

#include "ui_diztestfieldmainwidget.h"

DIZTestFieldMainWidget::DIZTestFieldMainWidget(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui_DIZTestFieldMainWidget>())
{
    m_ui->setupUi(this);
}

DIZTestFieldMainWidget::~DIZTestFieldMainWidget() = default;
