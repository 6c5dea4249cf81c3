/*
 * Builds the dock from its form and hands out the tree that the form created.
 */
#include "dizdatasourcetreedockwidget.h"

#include "ui_dizdatasourcetreedockwidget.h"

DIZDataSourceTreeDockWidget::DIZDataSourceTreeDockWidget(QWidget *parent)
    : QDockWidget(parent), m_ui(std::make_unique<Ui::DIZDataSourceTreeDockWidget>())
{
    m_ui->setupUi(this);
}

// Defined here, where the form class is complete, because the unique_ptr needs the full type to
// delete it.
DIZDataSourceTreeDockWidget::~DIZDataSourceTreeDockWidget() = default;

DIZDataSourceTree *DIZDataSourceTreeDockWidget::tree()
{
    return m_ui->treeWidget;
}
