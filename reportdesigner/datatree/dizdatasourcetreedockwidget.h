#pragma once

#include <QDockWidget>

#include <memory>

class DIZDataSourceTree;

namespace Ui {
class DIZDataSourceTreeDockWidget;
}

/// The dock "Data Source Manager" of the designer main window, holding one data-source tree.
class DIZDataSourceTreeDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit DIZDataSourceTreeDockWidget(QWidget *parent = nullptr);
    ~DIZDataSourceTreeDockWidget() override;

    DIZDataSourceTree *tree();

private:
    std::unique_ptr<Ui::DIZDataSourceTreeDockWidget> m_ui;
};
