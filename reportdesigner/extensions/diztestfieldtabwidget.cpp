/*
 * Builds the page from its form; the form object lives as long as the page.
 */
#include "diztestfieldtabwidget.h"

#include "ui_diztestfieldtabwidget.h"

DIZTestFieldTabWidget::DIZTestFieldTabWidget(QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui_DIZTestFieldTabWidget>())
{
    m_ui->setupUi(this);
}

DIZTestFieldTabWidget::~DIZTestFieldTabWidget() = default;
