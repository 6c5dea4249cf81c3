/*
 * Builds the dialog from its form; the destructor stands where the form class is complete.
 */
#include "dizgraphitemtestdialog.h"

#include "ui_dizgraphitemtestdialog.h"

DIZGraphItemTestDialog::DIZGraphItemTestDialog(QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui_DIZGraphItemTestDialog>())
{
    m_ui->setupUi(this);
}

DIZGraphItemTestDialog::~DIZGraphItemTestDialog() = default;
